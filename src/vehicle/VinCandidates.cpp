/*
 * Pages through the VINs that match a serial or a VIN beginning, one database stage after another.
 * The cursor keeps the stage and the last VIN it read. next() turns them into a bounded, ordered
 * query and goes on to the following stage once a query yields fewer rows than it asked for.
 * PrefixUpperBound supplies the exclusive end of a prefix range, so a prefix is matched by plain
 * comparisons and no character in it acts as a wildcard.
 */
#include "VinCandidates.h"

#include "core/AppState.h"

namespace vehicle {

using core::AppState;
using platform::Database;

namespace {

// The table and column names of one VIN layout. They are pasted into the SQL text, so they have to
// stay constants; typed text goes in as bound parameters instead.
struct StageTable {
    const char* table;
    const char* head;
    const char* serial;
    const char* model;
    const char* date;
};

const StageTable kDomestic{"MDBVNDPF", "VDVIN", "VDVINS", "VDMICD", "VDPDAT"};
const StageTable kOld{"MDBOVMPF", "OVVIN", "OVVINS", "OVMICD", "OVPDAT"};
const StageTable kExport{"MDBVNEPF", "VEVIN", "VEVINS", "VEMICD", "VEPDAT"};

// Null for a stage whose database is not there, which next() takes as a stage to skip.
Database* stageDb(AppState& s, int stage) {
    switch (stage) {
    case 1:
        return s.g_Db5Vin.get();
    case 2:
        return s.g_DbDVin.get();
    case 3:
        return s.g_DbOldVin.get();
    case 4:
        return s.g_DbEVin.get();
    default:
        return nullptr;
    }
}

// Stages 1 and 2 are two databases with the same table layout, so both fall through to kDomestic.
const StageTable& stageTable(int stage) {
    return stage == 3 ? kOld : stage == 4 ? kExport : kDomestic;
}

} // namespace

// "KMH" becomes "kmh" and then "kmi": whatever begins with KMH sorts below it. A null string, for
// an empty prefix, tells the caller to leave out the upper condition.
QString PrefixUpperBound(const QString& prefix) {
    // The VIN columns compare with ASCII capitals folded to small letters, so their order knows
    // no A-Z: fold the prefix the same way and bump its last character to the next folded one.
    QString bound = prefix;
    for (QChar& c : bound) {
        if (c >= QChar('A') && c <= QChar('Z')) c = QChar(char16_t(c.unicode() - 'A' + 'a'));
    }
    while (!bound.isEmpty()) {
        char16_t last = bound.back().unicode();
        if (last < 0xFFFF) {
            ++last;
            // The character after '@' is 'A', which the column order treats as 'a'; the next one
            // that sorts directly above '@' is '['.
            if (last >= u'A' && last <= u'Z') last = u'[';
            bound.back() = QChar(last);
            return bound;
        }
        // 0xFFFF cannot be raised, so it is dropped and the character before it is raised instead.
        bound.chop(1);
    }
    return QString(); // no upper bound
}

VinCandidateCursor::VinCandidateCursor(AppState& s, const QString& text, const QString& kind)
    : m_s(s), m_text(text), m_kind(kind) {}

// The loop runs until the page is full or the stages are used up, so one page may hold VINs of
// several databases. A page that fills exactly leaves the stage open; the next call may then read
// no row there and move on.
std::vector<VinCandidate> VinCandidateCursor::next(int count) {
    std::vector<VinCandidate> out;
    while (int(out.size()) < count && !atEnd()) {
        Database* db = stageDb(m_s, m_stage);
        if (!db) {
            ++m_stage;
            m_havePosition = false;
            continue;
        }
        const StageTable& t = stageTable(m_stage);
        const QString head = QString::fromLatin1(t.head);
        const QString serial = QString::fromLatin1(t.serial);
        QString where;
        platform::SqlParams params;
        // Returns the placeholder that belongs to the value just stored. Number and value are tied
        // together here, so the order in which the compiler evaluates several bind() calls in one
        // argument list does not matter.
        auto bind = [&params](const QVariant& v) {
            params.push_back(v);
            return QStringLiteral("?%1").arg(params.size());
        };
        // The position of the last VIN read becomes the lower end of the index range, so a page
        // starts where the previous one stopped instead of counting its way there.
        if (m_kind == QLatin1String("N")) {
            where = QStringLiteral("%1 = %2").arg(serial, bind(m_text));
            // With the serial fixed, the head alone gives the position within the stage.
            if (m_havePosition) where += QStringLiteral(" AND %1 > %2").arg(head, bind(m_lastHead));
        } else if (m_text.size() <= 11) {
            // Later pages compare head and serial as a pair, because one head can carry many
            // serials and a page may end between them.
            if (m_havePosition) {
                where = QStringLiteral("(%1, %2) > (%3, %4)")
                            .arg(head, serial, bind(m_lastHead), bind(m_lastSerial));
            } else {
                where = QStringLiteral("%1 >= %2").arg(head, bind(m_text));
            }
            const QString upper = PrefixUpperBound(m_text);
            if (!upper.isEmpty()) where += QStringLiteral(" AND %1 < %2").arg(head, bind(upper));
        } else {
            // For a text of 13 characters ending in "00" the head must equal the first 11, and the
            // serial runs from "00" up to but not including "01".
            const QString rest = m_text.mid(11);
            where = QStringLiteral("%1 = %2 AND %3 %4 %5")
                        .arg(head, bind(m_text.left(11)), serial,
                             m_havePosition ? QStringLiteral(">") : QStringLiteral(">="),
                             bind(m_havePosition ? m_lastSerial : rest));
            const QString upper = PrefixUpperBound(rest);
            if (!upper.isEmpty()) where += QStringLiteral(" AND %1 < %2").arg(serial, bind(upper));
        }
        const int want = count - int(out.size());
        // The six-argument arg() fills its places in one pass and the second fills %7. `where`
        // holds placeholders such as ?1 and no typed text, so a percent sign in the input cannot
        // disturb this.
        const QString sql = QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 ORDER BY %1, %2 LIMIT %7")
                                .arg(head, serial, QString::fromLatin1(t.model), QString::fromLatin1(t.date),
                                     QString::fromLatin1(t.table), where)
                                .arg(want);
        int read = 0;
        auto rs = db->query(sql, params);
        while (rs.next()) {
            VinCandidate c{rs.field(0), rs.field(1), rs.field(2), rs.field(3)};
            m_lastHead = c.head;
            m_lastSerial = c.serial;
            m_havePosition = true;
            out.push_back(std::move(c));
            ++read;
        }
        // Fewer rows than the limit means this stage is exhausted. The position must go too, or
        // the next table would start behind a VIN of this one.
        if (read < want) {
            ++m_stage;
            m_havePosition = false;
        }
    }
    return out;
}

} // namespace vehicle
