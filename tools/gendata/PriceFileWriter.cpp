// The demo price file: the maker's fixed-width price records for part of the catalogue's parts,
// for trying the price file import on the demo data.

#include "Writers.h"

#include "platform/Database.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace gendata {

namespace {

// A stable number from a text (FNV-1a), so the same parts get the same prices on every run.
quint32 stableHash(const QString& text) {
    quint32 h = 2166136261u;
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

} // namespace

void writeDemoPriceFile(const QString& dataDir) {
    auto tav = platform::Database::open(QDir(dataDir).filePath(QStringLiteral("TAV.mdb")), true);
    QByteArray bytes;
    int n = 0;
    platform::Recordset rs = tav->query(QStringLiteral("SELECT ITPTNO FROM MDBITMPF ORDER BY ITPTNO"));
    while (rs.next() && n < 6000) {
        const QString part = rs.field(0);
        if (++n % 2 == 0 || part.size() > 15) continue;
        const quint32 h = stableHash(part);
        // positions 1..10 a dealer code, 11..25 the part number, 26..36 the whole units, 37 a point,
        // 38..39 the hundredths, 40..41 the discount rate in percent
        const QString record = QStringLiteral("DEMO%1").arg(n, 6, 10, QLatin1Char('0')) +
                               part.leftJustified(15) + QString::number(5 + h % 900).rightJustified(11) +
                               QLatin1Char('.') +
                               QString::number((h / 900) % 100).rightJustified(2, QLatin1Char('0')) +
                               QString::number((h / 90000) % 4 * 5).rightJustified(2, QLatin1Char('0'));
        bytes += record.toLatin1() + "\r\n";
    }
    QSaveFile f(QDir(dataDir).filePath(QStringLiteral("PRICE_DEMO.txt")));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error("cannot write the demo price file");
}

} // namespace gendata
