#include "PartLineMatch.h"

#include "AppState.h"
#include "Applicability.h"
#include "LineOrder.h"

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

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

// Puts the lines that fit into the part-line map and the part-line group map.
class LineMapper {
public:
    explicit LineMapper(AppState& s) : m_s(s) {}
    void add(QByteArrayView group, QByteArrayView key1, QByteArrayView key2, QByteArrayView key3,
             QByteArrayView partNo) {
        m_key.assign(group.data(), size_t(group.size()));
        for (const QByteArrayView part : {key1, key2, key3, partNo}) {
            m_key.push_back('|');
            m_key.append(part.data(), size_t(part.size()));
        }
        m_s.partLineMap.insertUtf8(QByteArrayView(m_key.data(), qsizetype(m_key.size())));
        // lines come mostly by group: a group just mapped is not looked up again
        if (!m_haveGroup || group != QByteArrayView(m_group.data(), qsizetype(m_group.size()))) {
            m_s.partLineGroupMap.insert(QString::fromUtf8(group), m_kO);
            m_group.assign(group.data(), size_t(group.size()));
            m_haveGroup = true;
        }
    }

private:
    AppState& m_s;
    const QString m_kO = QStringLiteral("O");
    std::string m_key, m_group;
    bool m_haveGroup = false;
};

// The lines that fit, in the query's scan order, sorted afterwards into the part-line order of
// PartLineQuery::orderBy. Sorting these few fields costs far less than having the database sort
// every row of the query with all its columns. Each line keeps its raw fields (for the maps and the
// option-count rule) and its sort terms as SQLite orders them: storage class first (Null, numbers,
// texts, blobs), numbers by value, texts by their collation (BINARY bytes, or NOCASE: ASCII letters
// folded to lower case, then bytes), blobs by bytes; shorter before longer on equal bytes. Lines
// the order does not tell apart keep the scan order, as the database's sort keeps them.
//
// The terms of a line are encoded into one byte string whose byte order is that order, so that two
// lines compare with one memcmp: each term is its class byte and then, for a text or a blob, its
// bytes with 0x00 written 0x00 0xFF and 0x00 0x00 at the end; for a number, its value as a double
// and what an integer has beyond it, both as order-keeping big-endian bytes. The descending
// option count is complemented.
class SortedLines {
public:
    enum Raw { rGroup, rKey1, rKey2, rKey3, rPart, rCount, kRaws };
    enum Term { tGroup, tKey1, tCount, tKey2, tKey3, kTerms };
    // Whether the database's ORDER BY of the rule's order could be reproduced: every sort column
    // declares BINARY or NOCASE.
    static bool supported(platform::Database& db, bool padsFirstKey, std::array<bool, kTerms>& nocase) {
        const char* const columns[kTerms] = {"CDGRNO", "CDKEY1", "CDOPCT", "CDKEY2", "CDKEY3"};
        for (int t = 0; t < kTerms; ++t) {
            if (t == tKey1 && padsFirstKey) {
                nocase[size_t(t)] = true; // the ORDER BY names the collation itself
                continue;
            }
            const QString c = db.columnCollation(QStringLiteral("MDBCDMPF"), QLatin1String(columns[t]));
            if (c != QLatin1String("BINARY") && c != QLatin1String("NOCASE")) return false;
            nocase[size_t(t)] = c == QLatin1String("NOCASE");
        }
        return true;
    }

    SortedLines(bool padsFirstKey, const std::array<bool, kTerms>& nocase)
        : m_padsFirstKey(padsFirstKey), m_nocase(nocase) {}

    // The storage classes of the sort columns of the current row, read before its fields.
    void readTypes(const platform::Recordset& rs) {
        for (int t = 0; t < kTerms; ++t) {
            const FieldType type = rs.fieldType(columnOf(Term(t)));
            m_types[size_t(t)] = type;
            if (type != FieldType::Integer && type != FieldType::Float) continue;
            const QVariant v = rs.value(columnOf(Term(t)));
            m_numbers[size_t(t)] = {v.toLongLong(), v.toDouble()};
        }
        if (m_padsFirstKey) m_types[tKey1] = FieldType::Text; // printf() gives a text
    }

    // Keeps the current row's line (readTypes() was called for the row).
    void add(const DetailLine& line) {
        Line l;
        const QByteArrayView raws[kRaws] = {line.group, line.key1,   line.key2,
                                            line.key3,  line.partNo, line.optionCount};
        for (int r = 0; r < kRaws; ++r)
            l.raw[size_t(r)] = append(raws[r]);
        QByteArrayView key1 = line.key1;
        if (m_padsFirstKey) { // printf('%3s', CDKEY1): the key's bytes up to a zero byte, padded
            if (const qsizetype zero = key1.indexOf('\0'); zero >= 0) key1 = key1.first(zero);
            if (key1.size() < 3) {
                m_padded.assign(size_t(3 - key1.size()), ' ');
                m_padded.append(key1.data(), size_t(key1.size()));
                key1 = QByteArrayView(m_padded.data(), qsizetype(m_padded.size()));
            }
        }
        const QByteArrayView terms[kTerms] = {line.group, key1, line.optionCount, line.key2, line.key3};
        const size_t start = m_bytes.size();
        for (int t = 0; t < kTerms; ++t)
            encode(Term(t), terms[t]);
        l.key = Span{quint32(start), quint32(m_bytes.size() - start)};
        m_lines.push_back(l);
    }

    // The lines in part-line order.
    void sort() {
        m_order.resize(m_lines.size());
        for (size_t i = 0; i < m_order.size(); ++i)
            m_order[i] = quint32(i);
        std::sort(m_order.begin(), m_order.end(), [this](quint32 a, quint32 b) {
            const QByteArrayView x = view(m_lines[a].key), y = view(m_lines[b].key);
            const int c = std::memcmp(x.data(), y.data(), size_t(std::min(x.size(), y.size())));
            if (c != 0) return c < 0;
            if (x.size() != y.size()) return x.size() < y.size();
            return a < b; // the scan order
        });
    }
    size_t size() const { return m_order.size(); }
    QByteArrayView raw(size_t sortedIndex, Raw r) const {
        return view(m_lines[m_order[sortedIndex]].raw[size_t(r)]);
    }

private:
    using FieldType = platform::Recordset::FieldType;
    struct Span {
        quint32 start = 0, size = 0;
    };
    struct Number {
        qint64 integer = 0;
        double real = 0;
    };
    struct Line {
        std::array<Span, kRaws> raw;
        Span key; // the encoded terms
    };

    static int columnOf(Term t) {
        constexpr int columns[kTerms] = {cGroup, cKey1, cCount, cKey2, cKey3};
        return columns[t];
    }

    QByteArrayView view(Span s) const { return QByteArrayView(m_bytes.data() + s.start, s.size); }

    Span append(QByteArrayView b) {
        const size_t start = m_bytes.size();
        m_bytes.append(b.data(), size_t(b.size()));
        return Span{quint32(start), quint32(b.size())};
    }
    void appendBigEndian(quint64 v) {
        for (int shift = 56; shift >= 0; shift -= 8)
            m_bytes.push_back(char((v >> shift) & 0xFF));
    }

    void encode(Term t, QByteArrayView b) {
        const size_t start = m_bytes.size();
        const FieldType type = m_types[size_t(t)];
        switch (type) {
        case FieldType::Null:
            m_bytes.push_back(1);
            break;
        case FieldType::Integer:
        case FieldType::Float: {
            m_bytes.push_back(2);
            const Number& n = m_numbers[size_t(t)];
            double real = type == FieldType::Integer ? double(n.integer) : n.real;
            if (real == 0) real = 0; // -0 is 0
            quint64 bits = std::bit_cast<quint64>(real);
            bits = (bits >> 63) ? ~bits : bits ^ (quint64(1) << 63);
            appendBigEndian(bits);
            // an integer beyond what its double holds (from 2^53 on)
            qint64 beyond = 0;
            if (type == FieldType::Integer && std::abs(real) < 9.2e18) beyond = n.integer - qint64(real);
            appendBigEndian(quint64(beyond) ^ (quint64(1) << 63));
            break;
        }
        case FieldType::Text:
        case FieldType::Blob: {
            m_bytes.push_back(type == FieldType::Text ? 3 : 4);
            const bool fold = type == FieldType::Text && m_nocase[size_t(t)];
            for (const char c : b) {
                m_bytes.push_back(fold && c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
                if (c == '\0') m_bytes.push_back(char(0xFF));
            }
            m_bytes.append(2, '\0');
            break;
        }
        }
        if (t == tCount) { // descending
            for (size_t i = start; i < m_bytes.size(); ++i)
                m_bytes[i] = char(~m_bytes[i]);
        }
    }

    bool m_padsFirstKey;
    std::array<bool, kTerms> m_nocase;
    std::array<FieldType, kTerms> m_types{};
    std::array<Number, kTerms> m_numbers{};
    std::string m_bytes, m_padded;
    std::vector<Line> m_lines;
    std::vector<quint32> m_order;
};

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
    q.padsFirstKey = LineOrderPadsFirstKey(car.i_PKGb);
    q.orderBy = LineOrderBy(LineList::PartLineMap, car.i_PKGb);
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

    LineFit fit(s.car, s.nationCodeSet);
    PaintTicker ticker(keepPainted);
    LineMapper mapper(s);
    DetailLine line;
    // The rows are compared as the database's UTF-8 bytes, and the keys of the lines that fit
    // are kept as such.
    std::array<bool, SortedLines::kTerms> nocase{};
    if (q.readsConditions && SortedLines::supported(db, q.padsFirstKey, nocase)) {
        // the option-count rule over the fitting lines, sorted here rather than by the database
        SortedLines sorted(q.padsFirstKey, nocase);
        auto rs = db.query(q.sql, q.params);
        while (rs.next()) {
            ticker.tick();
            sorted.readTypes(rs);
            readLine(rs, q.readsConditions, line);
            if (fit.fits(line)) sorted.add(line);
        }
        sorted.sort();
        OptionCountRule rule;
        using R = SortedLines::Raw;
        for (size_t i = 0; i < sorted.size(); ++i) {
            ticker.tick();
            if (!rule.admits(sorted.raw(i, R::rGroup), sorted.raw(i, R::rKey1), sorted.raw(i, R::rCount)))
                continue;
            mapper.add(sorted.raw(i, R::rGroup), sorted.raw(i, R::rKey1), sorted.raw(i, R::rKey2),
                       sorted.raw(i, R::rKey3), sorted.raw(i, R::rPart));
        }
        return;
    }
    // in the database's order when the rule needs one it cannot be sorted into here
    auto rs = db.query(q.sql + q.orderBy, q.params);
    while (rs.next()) {
        ticker.tick();
        readLine(rs, q.readsConditions, line);
        if (fit.next(line)) mapper.add(line.group, line.key1, line.key2, line.key3, line.partNo);
    }
}

} // namespace core
