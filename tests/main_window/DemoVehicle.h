#pragma once

// The demo catalogue's first car as a VIN look-up leaves it in the main window's panel: its name,
// attribute codes and colours (for the tests that look at the panel in every language).

#include "core/AppState.h"
#include "main_window/mdiMain.h"

#include <QColor>
#include <QStringList>

#include <gtest/gtest.h>

namespace maintest {

inline QColor rgb(const QString& r, const QString& g, const QString& b) {
    return QColor(r.toInt(), g.toInt(), b.toInt());
}

inline void showDemoVehicle(core::AppState& s, main_window::mdiMain& w) {
    core::CurrentVehicle& car = s.car;
    car.i_VIN = "TVKAVAG15HT000101";
    car.i_BPCNo = "AVD15";
    car.i_CarGB = "AV";
    car.i_CarNm = s.catalogDb().scalar("SELECT CMCRNM FROM MDBCATPF WHERE CMBPNO = 'AVD15'").toString();
    car.i_PDate = "20170614";
    car.i_OptStr = "*A1*B2*KOR01*A99*";
    const QStringList codes{"", "G4FG", "A6", "PR", "4D", "LH"};
    for (int k = 1; k < codes.size(); ++k)
        car.i_VinUCC[size_t(k)] = codes[k];
    w.ShowVinPanel(true);
    w.DispCarInfo();
    auto ex = s.catalogDb().query("SELECT * FROM MDBEXRPF WHERE ERHKGB = 'HK1' AND ERECRD = 'WNK'");
    ASSERT_TRUE(ex.next());
    w.ShowExterior(ex.field("ERECR1"), ex.field("ERECR2"), ex.field("ERUCRN") + ", " + ex.field("ERDCRN"),
                   rgb(ex.field("ERRG11"), ex.field("ERRG12"), ex.field("ERRG13")),
                   rgb(ex.field("ERRG21"), ex.field("ERRG22"), ex.field("ERRG23")));
    auto in = s.catalogDb().query("SELECT * FROM MDBICRPF WHERE INICRD = 'GRY'");
    ASSERT_TRUE(in.next());
    w.ShowInterior("GRY", in.field("INICRN"),
                   rgb(in.field("INRGB1"), in.field("INRGB2"), in.field("INRGB3")));
}

} // namespace maintest
