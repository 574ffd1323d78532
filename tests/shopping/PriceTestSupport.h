#pragma once

// Price file lines and a started application folder whose catalogue master knows a few parts,
// for the tests of the price list and the price file import.

#include "CoreFixture.h"

#include "platform/Database.h"
#include "platform/widgets/Dialogs.h"

#include <QString>

namespace pricetest {

// A record of the price file: the part number in positions 11..25, the list price in 26..36, the
// hundredths in 38..39 and the rate in 40..41, each field given as it stands in the file (padded
// or cut to its width; numbers right-aligned).
inline QString record(const QString& partNo, const QString& price, const QString& cents,
                      const QString& rate) {
    auto right = [](const QString& text, int width) { return text.rightJustified(width, ' ', true); };
    return QStringLiteral("DLR0000001") + partNo.leftJustified(15, ' ', true) + right(price, 11) + "." +
           right(cents, 2) + right(rate, 2);
}

// The price file of the lines, each ended by `lineEnd`.
inline QByteArray priceFile(const QStringList& lines, const QByteArray& lineEnd = "\r\n") {
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toUtf8() + lineEnd;
    return bytes;
}

// A started state on a folder whose catalogue master has the parts 28113-2B000 (PNC 28113, with
// names in all eight languages) and 28113-3C000 (a PNC without names).
struct PriceFolder {
    PriceFolder() {
        {
            auto tav = platform::Database::open(app.data("TAV.mdb"));
            tav->executeScript(
                "CREATE TABLE IF NOT EXISTS MDBITMPF (ITPTNO TEXT, ITOPNC TEXT, ITEFIN TEXT, ITEFOT TEXT);"
                "INSERT INTO MDBITMPF VALUES ('281132B000', '28113', '', ''), ('281133C000', '99999', '', "
                "'');");
        }
        testsupport::startUp(s, app);
        s.g_Lang = QStringLiteral("EG");
        platform::Dialogs::clearRequests();
    }
    platform::Database& user() { return *s.g_DbUser; }
    QVariant value(const QString& sql, const platform::SqlParams& params = {}) {
        return s.g_DbUser->scalar(sql, params);
    }
    int priceRows() { return value("SELECT COUNT(*) FROM PARTPRICE").toInt(); }
    // Writes a file into the application folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        app.write(name, bytes);
        return app.file(name);
    }

    testsupport::AppFolder app;
    core::AppState s;
};

} // namespace pricetest
