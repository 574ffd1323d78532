#include "PartLineMatch.h"

#include "core/AppState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <string>

#include <vector>

namespace main_window {

using core::AppState;

namespace {

constexpr int kOptionRuleMinimum = 20; // the option conditions count from this many codes on
constexpr int kPaintIntervalMs = 50;
constexpr int kRowsPerClockRead = 16;
constexpr qint64 kMaxReserved = 1 << 21;

using Bytes = QByteArrayView;

bool isAscii(Bytes b) {
    for (char c : b)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Text order as QString compares (UTF-16 code units); ASCII, what the columns hold, compares by
// its bytes.
bool textLess(Bytes a, Bytes b) {
    if (isAscii(a) && isAscii(b)) return a.compare(b) < 0;
    return QString::fromUtf8(a) < QString::fromUtf8(b);
}

bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

Bytes trimmed(Bytes b) {
    while (!b.isEmpty() && isWhite(b.front()))
        b = b.sliced(1);
    while (!b.isEmpty() && isWhite(b.back()))
        b.chop(1);
    return b;
}

// The colour key holds 3-character colour codes run together; the line fits when one of them is
// the exterior or the interior colour.
bool colourFits(Bytes key, Bytes exterior, Bytes interior, const QString& ex, const QString& in) {
    const Bytes c = trimmed(key);
    if (c.isEmpty() || (exterior.isEmpty() && interior.isEmpty())) return true;
    if (!isAscii(c)) { // pieces of three characters, not bytes
        const QString text = QString::fromUtf8(c).trimmed();
        if (text.isEmpty()) return true;
        for (qsizetype i = 0; i < text.size(); i += 3) {
            const QString piece = text.mid(i, 3).trimmed();
            if (piece == ex || piece == in) return true;
        }
        return false;
    }
    for (qsizetype i = 0; i < c.size(); i += 3) {
        const Bytes piece = trimmed(c.sliced(i, std::min<qsizetype>(3, c.size() - i)));
        if (piece == exterior || piece == interior) return true;
    }
    return false;
}

// "*code*" in the option string.
class OptionString {
public:
    explicit OptionString(const QString& text) : m_text(text.toUtf8()) {}
    bool has(Bytes code) {
        m_needle.assign(1, '*');
        m_needle.append(code.data(), size_t(code.size()));
        m_needle.push_back('*');
        return Bytes(m_text).indexOf(Bytes(m_needle.data(), qsizetype(m_needle.size()))) >= 0;
    }

private:
    QByteArray m_text;
    std::string m_needle;
};

// A condition without every `mark` in it.
Bytes without(Bytes cond, char mark, std::string& buffer) {
    if (!cond.contains(mark)) return cond;
    buffer.clear();
    for (char c : cond)
        if (c != mark) buffer.push_back(c);
    return Bytes(buffer.data(), qsizetype(buffer.size()));
}

} // namespace

int OptionCodeCount(const QString& optionString) {
    if (optionString.isEmpty()) return 0;
    // splitting "*a*b*N*A*" gives an empty first and last piece around the codes, nation and area
    return int(optionString.count(QChar('*'))) - 3;
}

void GetMatchParts(AppState& s, const std::function<void()>& keepPainted) {
    s.partLineMap.clear();
    s.partLineGroupMap.clear();
    const auto& car = s.car;
    const bool optionRule = OptionCodeCount(car.i_OptStr) >= kOptionRuleMinimum;

    platform::SqlParams params;
    QString sql = QStringLiteral("SELECT * FROM MDBCDMPF");
    if (car.i_VinTag == QLatin1String("5")) {
        sql += QStringLiteral(" WHERE CDBPNO = ?1");
        params.push_back(car.i_BPCNo);
    } else {
        sql += QStringLiteral(" WHERE (CDEFIN = '' OR CDEFIN <= ?1) AND (CDEFOT = '' OR CDEFOT >= ?1)");
        params.push_back(car.i_PDate);
    }
    for (int k = 1; k <= 10; ++k) {
        const QString& code = car.i_VinUCC[size_t(k)];
        if (code.isEmpty()) continue;
        params.push_back(code);
        sql +=
            QStringLiteral(" AND (CDUC%1 = '' OR CDUC%1 = ?%2)").arg(k, 2, 10, QChar('0')).arg(params.size());
    }
    if (car.i_PKGb == QLatin1String("P"))
        sql += QStringLiteral(" ORDER BY CDGRNO, CDKEY1, CDOPCT DESC, CDKEY2, CDKEY3");
    else // keys right-aligned to three characters, so that "9" comes before "10"
        sql += QStringLiteral(" ORDER BY CDGRNO, printf('%3s', CDKEY1), CDOPCT DESC, CDKEY2, CDKEY3");

    // room for every line of the catalogue at once, rather than growing the map step by step
    const qint64 lines = s.pcDb().scalar(QStringLiteral("SELECT MAX(rowid) FROM MDBCDMPF")).toLongLong();
    if (lines > 0) s.partLineMap.reserve(qsizetype(std::min<qint64>(lines, kMaxReserved)));

    auto rs = s.pcDb().query(sql, params);
    const int cGrno = rs.columnIndex(QStringLiteral("CDGRNO"));
    const int cKey1 = rs.columnIndex(QStringLiteral("CDKEY1"));
    const int cKey2 = rs.columnIndex(QStringLiteral("CDKEY2"));
    const int cKey3 = rs.columnIndex(QStringLiteral("CDKEY3"));
    const int cPart = rs.columnIndex(QStringLiteral("CDPTNO"));
    const int cDt = rs.columnIndex(QStringLiteral("CDUCDT"));
    const int cWt = rs.columnIndex(QStringLiteral("CDUCWT"));
    const int cColour = rs.columnIndex(QStringLiteral("CDKYCL"));
    const int cOpct = rs.columnIndex(QStringLiteral("CDOPCT"));
    std::vector<int> cOptions;
    for (int i = 1; i <= 30; ++i) {
        const int c = rs.columnIndex(QStringLiteral("CDOP%1").arg(i, 2, 10, QChar('0')));
        if (c < 0) break;
        cOptions.push_back(c);
    }
    for (int c : {cGrno, cKey1, cKey2, cKey3, cPart, cDt, cWt, cColour, cOpct}) {
        if (c < 0)
            throw platform::DbError(QStringLiteral("The detail lines of %1 lack a column.").arg(car.i_BPCNo));
    }

    // The rows are compared as the database's UTF-8 bytes; a text is made only for the key of a
    // line that fits.
    const QByteArray dt = car.i_DT.toUtf8(), wt = car.i_WT.toUtf8();
    const QByteArray exterior = car.i_ExColor.toUtf8(), interior = car.i_InColor.toUtf8();
    OptionString options(car.i_OptStr);
    QSet<QByteArray> nationCodes;
    const QString kO = QStringLiteral("O");
    for (auto it = s.nationCodeSet.cbegin(); it != s.nationCodeSet.cend(); ++it)
        if (it.value() == kO) nationCodes.insert(it.key().toUtf8());
    const bool tHost = car.i_TPGB == QLatin1String("T");

    std::string lastGroup, lastKey1, lastOpct, mappedGroup, plain, key;
    bool haveLast = false, haveMappedGroup = false;
    QElapsedTimer sincePaint;
    sincePaint.start();
    int untilClock = kRowsPerClockRead;

    while (rs.next()) {
        if (keepPainted && --untilClock == 0) {
            untilClock = kRowsPerClockRead;
            if (sincePaint.elapsed() >= kPaintIntervalMs) {
                keepPainted();
                sincePaint.restart();
            }
        }
        const Bytes rowDt = rs.fieldView(cDt);
        if (!dt.isEmpty() && !rowDt.isEmpty() && rowDt != Bytes(dt)) continue;
        const Bytes rowWt = rs.fieldView(cWt);
        if (!wt.isEmpty() && !rowWt.isEmpty() && rowWt != Bytes(wt)) continue;
        if (!colourFits(rs.fieldView(cColour), exterior, interior, car.i_ExColor, car.i_InColor)) continue;

        const Bytes group = rs.fieldView(cGrno);
        const Bytes key1 = rs.fieldView(cKey1);
        const Bytes opct = rs.fieldView(cOpct);
        if (optionRule) {
            // Required codes must all be in the option string, excluded ones none of them, and of
            // the nation codes a "+" names on a "T" catalogue one at least.
            bool fits = true, anyOfSeen = false, anyOfHit = false;
            for (int c : cOptions) {
                const Bytes cond = rs.fieldView(c);
                if (cond.isEmpty()) break;
                if (cond.front() == '-') {
                    if (options.has(without(cond, '-', plain))) fits = false;
                } else {
                    const Bytes bare = without(cond, '+', plain);
                    const bool anyOf =
                        tHost && cond.front() == '+' &&
                        nationCodes.contains(QByteArray::fromRawData(bare.data(), bare.size()));
                    if (anyOf) {
                        anyOfSeen = true;
                        if (!anyOfHit && options.has(bare)) anyOfHit = true;
                    } else if (!options.has(bare)) {
                        fits = false;
                    }
                }
                if (!fits) break;
            }
            if (!fits || (anyOfSeen && !anyOfHit)) continue;
            // of the lines of one group and first key only those with the highest option count stay
            if (haveLast && group == Bytes(lastGroup.data(), qsizetype(lastGroup.size())) &&
                key1 == Bytes(lastKey1.data(), qsizetype(lastKey1.size())) &&
                textLess(opct, Bytes(lastOpct.data(), qsizetype(lastOpct.size()))))
                continue;
            lastOpct.assign(opct.data(), size_t(opct.size()));
        }
        key.assign(group.data(), size_t(group.size()));
        for (const Bytes part : {key1, rs.fieldView(cKey2), rs.fieldView(cKey3), rs.fieldView(cPart)}) {
            key.push_back('|');
            key.append(part.data(), size_t(part.size()));
        }
        s.partLineMap.insert(QString::fromUtf8(key.data(), qsizetype(key.size())), kO);
        // rows come by group: the group map takes each group once
        if (!haveMappedGroup || group != Bytes(mappedGroup.data(), qsizetype(mappedGroup.size()))) {
            s.partLineGroupMap.insert(QString::fromUtf8(group), kO);
            mappedGroup.assign(group.data(), size_t(group.size()));
            haveMappedGroup = true;
        }
        lastGroup.assign(group.data(), size_t(group.size()));
        lastKey1.assign(key1.data(), size_t(key1.size()));
        haveLast = true;
    }
}

} // namespace main_window
