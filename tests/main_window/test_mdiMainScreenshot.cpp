// Renders the main window with a vehicle found by VIN on the demo catalogue, in Korean and in
// English. The pictures are written to the folder named by TAV_SCREENSHOT_DIR when it is set
// (for looking at them; they are not kept in the repository), else to a temporary folder.
//
//     TAV_SCREENSHOT_DIR=/tmp/shots build-main/bin/test_main_window --gtest_filter='mdiMainScreenshot.*'

#include "TestSupport.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SharedMaps.h"
#include "core/Startup.h"
#include "main_window/mdiMain.h"
#include "platform/widgets/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStatusBar>

#include <gtest/gtest.h>

using main_window::mdiMain;

namespace {

QColor rgb(const QString& r, const QString& g, const QString& b) {
    return QColor(r.toInt(), g.toInt(), b.toInt());
}

} // namespace

TEST(mdiMainScreenshot, RendersAVehicleInKoreanAndInEnglish) {
    testsupport::TempFolder app;
    QProcess gendata;
    gendata.start(testsupport::binPath("gendata"),
                  {"--out", app.file("DATA"), "--app-dir", app.path(), "--size", "demo"});
    ASSERT_TRUE(gendata.waitForFinished(120000) && gendata.exitCode() == 0)
        << gendata.readAllStandardError().constData();
    for (const char* name : {"LABEL.mdb", "USER_BASE.mdb"})
        ASSERT_TRUE(QFile::copy(testsupport::stagePath(name), app.file(name)));
    QFile::link(testsupport::stagePath("pictures"), app.file("pictures"));

    const QString folder = qEnvironmentVariableIsSet("TAV_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAV_SCREENSHOT_DIR")
                               : app.file("shots");
    QDir().mkpath(folder);

    for (const QString lang : {"KR", "EG"}) {
        core::AppState s;
        ASSERT_EQ(core::Main(s, app.path()), core::StartupOutcome::Ready);
        s.g_Lang = lang;
        core::LoadUccNames(s);
        mdiMain w(s);
        w.endProgram = [] {};
        w.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QDir(folder).filePath("mdiMain_" + lang + "_start.png")));

        // the vehicle as the VIN look-up leaves it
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
        w.SelectLargeGr(1);
        w.G_LeftTab_Click(0);
        core::ShowStatusLabel(s, "MESSAGE", 8);
        w.show();
        QCoreApplication::processEvents();

        const QImage shot = w.grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), w.size());
        const QString file = QDir(folder).filePath("mdiMain_" + lang + ".png");
        EXPECT_TRUE(shot.save(file)) << qPrintable(file);
        // the menu of the language items as well
        w.mnuLang->popup(w.mapToGlobal(QPoint(40, 40)));
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.mnuLang->grab().save(QDir(folder).filePath("mdiMain_" + lang + "_languages.png")));
        w.mnuLang->hide();
    }
}
