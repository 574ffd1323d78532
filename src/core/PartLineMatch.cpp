#include "PartLineMatch.h"

#include "AppState.h"
#include "Applicability.h"

#include <QElapsedTimer>

#include <algorithm>
#include <string>

namespace core {

namespace {

constexpr int kPaintIntervalMs = 50;
constexpr int kRowsPerClockRead = 16;
constexpr qint64 kMaxReserved = 1 << 21;

// The columns of the query, in this order; the option conditions follow when it reads them.
enum Column { cGroup, cKey1, cKey2, cKey3, cPart, cDriveType, cWeight, cColour, cCount, kColumns };

// Calls `keepPainted` at most every kPaintIntervalMs, reading the clock every few rows only.
class PaintTicker {
public:
    explicit PaintTicker(const std::function<void()>& keepPainted) : m_keepPainted(keepPainted) {
        m_sincePaint.start();
    }
    void tick() {
        if (!m_keepPainted || --m_untilClock > 0) return;
        m_untilClock = kRowsPerClockRead;
        if (m_sincePaint.elapsed() < kPaintIntervalMs) return;
        m_keepPainted();
        m_sincePaint.restart();
    }

private:
    const std::function<void()>& m_keepPainted;
    QElapsedTimer m_sincePaint;
    int m_untilClock = kRowsPerClockRead;
};

// The current row of the part-line query into a detail line (views into the row, valid until
// the next row).
void readLine(const platform::Recordset& rs, bool conditions, DetailLine& line) {
    line.group = rs.fieldView(cGroup);
    line.key1 = rs.fieldView(cKey1);
    line.key2 = rs.fieldView(cKey2);
    line.key3 = rs.fieldView(cKey3);
    line.partNo = rs.fieldView(cPart);
    line.driveType = rs.fieldView(cDriveType);
    line.weight = rs.fieldView(cWeight);
    line.colourKey = rs.fieldView(cColour);
    line.optionCount = rs.fieldView(cCount);
    if (!conditions) return;
    int i = 0; // up to the first empty one, which ends the list
    for (; i < kLineConditions; ++i) {
        line.conditions[size_t(i)] = rs.fieldView(kColumns + i);
        if (line.conditions[size_t(i)].isEmpty()) break;
    }
}

} // namespace

PartLineQuery BuildPartLineQuery(const CurrentVehicle& car) {
    PartLineQuery q;
    q.readsConditions = OptionCodeCount(car.i_OptStr) >= kOptionRuleMinimum;
    q.sql = QStringLiteral("SELECT CDGRNO, CDKEY1, CDKEY2, CDKEY3, CDPTNO, CDUCDT, CDUCWT, CDKYCL, CDOPCT");
    if (q.readsConditions) {
        for (int i = 1; i <= kLineConditions; ++i)
            q.sql += QStringLiteral(", CDOP%1").arg(i, 2, 10, QChar('0'));
    }
    q.sql += QStringLiteral(" FROM MDBCDMPF");
    if (car.i_VinTag == QLatin1String("5")) {
        q.sql += QStringLiteral(" WHERE CDBPNO = ?1");
        q.params.push_back(car.i_BPCNo);
    } else {
        q.sql += QStringLiteral(" WHERE (CDEFIN = '' OR CDEFIN <= ?1) AND (CDEFOT = '' OR CDEFOT >= ?1)");
        q.params.push_back(car.i_PDate);
    }
    for (int k = 1; k <= kAttributeSlots; ++k) {
        const QString& code = car.i_VinUCC[size_t(k)];
        if (code.isEmpty()) continue;
        q.params.push_back(code);
        q.sql += QStringLiteral(" AND (CDUC%1 = '' OR CDUC%1 = ?%2)")
                     .arg(k, 2, 10, QChar('0'))
                     .arg(q.params.size());
    }
    if (!q.readsConditions) return q; // without the option-count rule the order decides nothing
    if (car.i_PKGb == QLatin1String("P"))
        q.sql += QStringLiteral(" ORDER BY CDGRNO, CDKEY1, CDOPCT DESC, CDKEY2, CDKEY3");
    else
        q.sql += QStringLiteral(
            " ORDER BY CDGRNO, printf('%3s', CDKEY1) COLLATE NOCASE, CDOPCT DESC, CDKEY2, CDKEY3");
    return q;
}

bool DetailDatabaseIsTheVehicles(const AppState& s) {
    return s.g_DbPC && !s.car.i_BPCNo.isEmpty() &&
           s.pcCatalog.compare(s.car.i_BPCNo, Qt::CaseInsensitive) == 0;
}

void GetMatchParts(AppState& s, const std::function<void()>& keepPainted) {
    s.partLineMap.clear();
    s.partLineGroupMap.clear();
    if (!DetailDatabaseIsTheVehicles(s)) return; // no lines rather than another catalogue's

    const PartLineQuery q = BuildPartLineQuery(s.car);
    platform::Database& db = s.pcDb();
    // room for every line of the catalogue at once, rather than growing the map step by step
    const qint64 lines = db.scalar(QStringLiteral("SELECT MAX(rowid) FROM MDBCDMPF")).toLongLong();
    if (lines > 0) s.partLineMap.reserve(qsizetype(std::min<qint64>(lines, kMaxReserved)));

    auto rs = db.query(q.sql, q.params);
    LineFit fit(s.car, s.nationCodeSet);
    PaintTicker ticker(keepPainted);
    const QString kO = QStringLiteral("O");
    DetailLine line;
    std::string key, mappedGroup;
    bool haveMappedGroup = false;
    // The rows are compared as the database's UTF-8 bytes, and the keys of the lines that fit
    // are kept as such.
    while (rs.next()) {
        ticker.tick();
        readLine(rs, q.readsConditions, line);
        if (!fit.next(line)) continue;
        key.assign(line.group.data(), size_t(line.group.size()));
        for (const QByteArrayView part : {line.key1, line.key2, line.key3, line.partNo}) {
            key.push_back('|');
            key.append(part.data(), size_t(part.size()));
        }
        s.partLineMap.insertUtf8(QByteArrayView(key.data(), qsizetype(key.size())));
        // lines come mostly by group: a group just mapped is not looked up again
        if (!haveMappedGroup ||
            line.group != QByteArrayView(mappedGroup.data(), qsizetype(mappedGroup.size()))) {
            s.partLineGroupMap.insert(QString::fromUtf8(line.group), kO);
            mappedGroup.assign(line.group.data(), size_t(line.group.size()));
            haveMappedGroup = true;
        }
    }
}

} // namespace core
