#pragma once

// A started application folder with a bag to fill, for the tests of the bag's rules and windows.

#include "CoreFixture.h"
#include "core/AppState.h"
#include "core/PriceNumbers.h"
#include "platform/widgets/Dialogs.h"

#include <QList>
#include <QStringList>

namespace shoptest {

struct BagState {
    testsupport::AppFolder app;
    core::AppState s;
    QList<bool> pictures; // what the bag picture was told, in order

    BagState() {
        testsupport::startUp(s, app);
        s.today = QDate(2026, 12, 31);
        s.g_Lang = "EG";
        s.showBagFull = [this](bool full) { pictures << full; };
        platform::Dialogs::clearRequests();
        // the item table of the catalogue master, with one part of the fixture's PNC
        s.g_DbCatalog->executeScript("CREATE TABLE IF NOT EXISTS MDBITMPF (ITPTNO TEXT COLLATE NOCASE, "
                                     "ITOPNC TEXT, ITEFIN TEXT, ITEFOT TEXT);"
                                     "INSERT INTO MDBITMPF VALUES ('2811025000', '28113', '20200101', '');");
    }

    void line(const QString& partNo, int qty, const QString& ym = "202612", int seq = 1,
              const QString& car = "Sedan") {
        s.g_DbUser->execute(
            "INSERT INTO SHOPLIST (PARTNO, BPCNO, CARNAME, PNC, PARTNAME, QTY, PRICE, SHOPYM, SHOPSEQ)"
            " VALUES (?1, 'A100', ?2, 'P', 'Name', ?3, 0, ?4, ?5)",
            {partNo, car, qty, ym, seq});
    }
    void price(const QString& partNo, double list, double rate, double discount) {
        s.g_DbUser->execute("INSERT INTO PARTPRICE (PARTNO, PRICE, DCRATE, DCPRICE) VALUES (?1, ?2, ?3, ?4)",
                            {partNo, core::ToSingle(list), core::ToSingle(rate), core::ToSingle(discount)});
    }
    QString value(const QString& sql, const platform::SqlParams& params = {}) {
        return s.g_DbUser->scalar(sql, params).toString();
    }
    int count(const QString& where = "1") {
        return s.g_DbUser->scalar("SELECT COUNT(*) FROM SHOPLIST WHERE " + where).toInt();
    }
    QStringList messages() const {
        QStringList texts;
        for (const auto& r : platform::Dialogs::requests())
            texts << r.text;
        return texts;
    }
};

} // namespace shoptest
