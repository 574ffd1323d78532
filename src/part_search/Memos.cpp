/*
 * Stores, lists, searches and deletes memos in two parallel tables, PARTMEMO for part numbers and
 * GRMEMO for callouts of a catalogue page. A MemoKey picks the table, and filterOf turns it into a
 * condition whose parameters start at ?1, so a statement appends its own values behind them.
 * StoredMemoText gives text its database form and MemoBoxText its screen form. The searches work
 * in two steps: a function builds a MemoFilter, then FindPartMemos or FindCalloutMemos runs it. A
 * filter names columns of one table, so it must be built for the table it is run on.
 */
#include "part_search/Memos.h"

#include "platform/Database.h"

#include <QDate>

namespace part_search {

using platform::Database;
using platform::SqlParams;

namespace {

// The WHERE clause selecting the memos of the key, with its parameters from ?1.
struct KeyFilter {
    QString where;
    SqlParams params;
};

// A part key yields one parameter, a callout key four. Other functions depend on that count and
// order: the next free number is ?2 or ?5, and the key columns of the INSERT in ReplaceMemos stand
// in the same order.
KeyFilter filterOf(const MemoKey& key) {
    if (!key.callout) return {QStringLiteral("PMPTNO = ?1"), {key.partNo}};
    return {QStringLiteral("GMBPNO = ?1 AND GMGRNO = ?2 AND GMILPG = ?3 AND GMPNCD = ?4"),
            {key.catalogNo, key.groupNo, key.page, key.calloutKey}};
}

// Table and column names cannot be bound as parameters, so this and seqColumn supply them as fixed
// words for the SQL text.
QString table(const MemoKey& key) {
    return key.callout ? QStringLiteral("GRMEMO") : QStringLiteral("PARTMEMO");
}
QString seqColumn(const MemoKey& key) {
    return key.callout ? QStringLiteral("GMSEQ") : QStringLiteral("PMSEQ");
}

} // namespace

// The page is a number without an empty state, so it is not tested and its default 0 passes. The
// database functions below do not ask this themselves; it is for their callers to check.
bool MemoKey::complete() const {
    if (!callout) return !partNo.isEmpty();
    return !catalogNo.isEmpty() && !groupNo.isEmpty() && !calloutKey.isEmpty();
}

QString StoredMemoText(const QString& typed) {
    QString text = typed;
    text.replace(QLatin1Char('\''), QChar(0x60));
    // CR LF must shrink to LF before lone CRs are handled, or its CR and LF would count as two
    // breaks. After both steps a break is one LF, which the last step widens to CR LF, so text
    // already in stored form comes out unchanged.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

QString MemoBoxText(const QString& stored) {
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int MemoLength(const QString& typed) {
    // Bringing the breaks to LF first makes the count independent of how they arrived: "ab", CR
    // LF, "cd" becomes 5 characters with one LF, and 5 + 1 = 6, the size of the stored text.
    return int(MemoBoxText(typed).size() + MemoBoxText(typed).count(QLatin1Char('\n')));
}

QString TodayText() {
    // Year first with padded month and day makes text order equal date order, which DateFilter
    // relies on.
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

std::vector<StoredMemo> ListMemos(Database& db, const MemoKey& key) {
    const KeyFilter f = filterOf(key);
    // rowid settles the order of memos that share a number. Both statements select date, text and
    // number in this order because the StoredMemo fields are filled by position.
    const QString sql =
        key.callout
            ? QStringLiteral("SELECT GMDATE, GMMEMO, GMSEQ FROM GRMEMO WHERE %1 ORDER BY GMSEQ, rowid")
            : QStringLiteral("SELECT PMDATE, PMMEMO, PMSEQ FROM PARTMEMO WHERE %1 ORDER BY PMSEQ, rowid");
    std::vector<StoredMemo> memos;
    auto rs = db.query(sql.arg(f.where), f.params);
    while (rs.next())
        memos.push_back({rs.field(0), rs.field(1), rs.value(2).toInt()});
    return memos;
}

bool HasMemos(Database& db, const MemoKey& key) {
    const KeyFilter f = filterOf(key);
    // The 1 is only a marker: when no row matches, the scalar is an invalid value.
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(table(key), f.where), f.params)
        .isValid();
}

void ReplaceMemos(Database& db, const MemoKey& key, const std::vector<StoredMemo>& memos) {
    const KeyFilter f = filterOf(key);
    // The old memos are deleted before the new ones go in, so both steps need one transaction.
    // With an empty list only the delete runs and the key ends up without memos.
    platform::Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table(key), f.where), f.params);
    const QString insert =
        key.callout
            ? QStringLiteral("INSERT INTO GRMEMO (GMBPNO, GMGRNO, GMILPG, GMPNCD, GMSEQ, GMDATE, GMMEMO) "
                             "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            : QStringLiteral("INSERT INTO PARTMEMO (PMPTNO, PMSEQ, PMDATE, PMMEMO) VALUES (?1, ?2, ?3, ?4)");
    int seq = 0;
    for (const StoredMemo& m : memos) {
        // Each row starts from a new copy of the key values. Appending to one shared list would
        // leave the first row's values in the places of the second.
        SqlParams params = f.params;
        params.push_back(++seq);
        params.push_back(m.date);
        // Converting here lets callers pass typed or already stored text alike.
        params.push_back(StoredMemoText(m.memo));
        db.execute(insert, params);
    }
    tx.commit();
}

// Unlike ReplaceMemos, this writes the text as given, so the caller must run it through
// StoredMemoText first. A position without a memo matches no row and changes nothing.
void UpdateMemo(Database& db, const MemoKey& key, int seq, const QString& storedText, const QString& date) {
    const KeyFilter f = filterOf(key);
    const QString sql =
        key.callout ? QStringLiteral("UPDATE GRMEMO SET GMMEMO = ?5, GMDATE = ?6 WHERE %1 AND GMSEQ = ?7")
                    : QStringLiteral("UPDATE PARTMEMO SET PMMEMO = ?2, PMDATE = ?3 WHERE %1 AND PMSEQ = ?4");
    SqlParams params = f.params;
    // The push order must follow the numbers in the SQL: text, date, position are ?5, ?6, ?7
    // behind a callout key and ?2, ?3, ?4 behind a part key.
    params.push_back(storedText);
    params.push_back(date);
    params.push_back(seq);
    db.execute(sql.arg(f.where), params);
}

void DeleteMemo(Database& db, const MemoKey& key, int seq) {
    const KeyFilter f = filterOf(key);
    // The key takes 1 or 4 parameters, so the position is bound as ?2 or ?5. Both statements below
    // use the same list.
    const QString next = QStringLiteral("?%1").arg(f.params.size() + 1);
    SqlParams params = f.params;
    params.push_back(seq);
    platform::Transaction tx(db);
    db.execute(
        QStringLiteral("DELETE FROM %1 WHERE %2 AND %3 = %4").arg(table(key), f.where, seqColumn(key), next),
        params);
    // With memos 1 to 4 and seq 2, the delete leaves 1, 3, 4 and this step makes them 1, 2, 3. Run
    // before the delete, it would turn memo 3 into a second number 2 and both would be deleted.
    db.execute(QStringLiteral("UPDATE %1 SET %3 = %3 - 1 WHERE %2 AND %3 > %4")
                   .arg(table(key), f.where, seqColumn(key), next),
               params);
    tx.commit();
}

} // namespace part_search

namespace part_search {

namespace {
// Tells LIKE that the backslash ContainsPattern writes before a literal wildcard is an escape, so
// it belongs behind each condition that uses such a pattern.
const QString kEscape = QStringLiteral(" ESCAPE '\\'");
}

// Typed A*5_ becomes %A%5\_%. Empty text becomes %%, which matches any text.
QString ContainsPattern(const QString& typed) {
    QString p;
    p.reserve(typed.size() + 2);
    p += u'%';
    for (QChar c : typed) {
        if (c == u'*')
            p += u'%';
        else if (c == u'%' || c == u'_' || c == u'\\')
            p += QLatin1Char('\\') + c;
        else
            p += c;
    }
    p += u'%';
    return p;
}

MemoFilter DateFilter(bool callout, const QString& from, const QString& to) {
    return {callout ? QStringLiteral("GMDATE >= ?1 AND GMDATE <= ?2")
                    : QStringLiteral("PMDATE >= ?1 AND PMDATE <= ?2"),
            {from, to}};
}

MemoFilter MemoTextFilter(bool callout, const QString& text) {
    // memos are stored with their quotes as grave accents: the typed text is looked for as stored
    return {(callout ? QStringLiteral("GMMEMO LIKE ?1") : QStringLiteral("PMMEMO LIKE ?1")) + kEscape,
            {ContainsPattern(StoredMemoText(text))}};
}

MemoFilter PartNoFilter(const QString& text) {
    return {QStringLiteral("PMPTNO LIKE ?1") + kEscape, {ContainsPattern(text.toUpper())}};
}

MemoFilter CalloutFilter(const QString& catalogText, const QString& findText, bool byKey) {
    MemoFilter f;
    QStringList parts;
    // Trimming only decides whether the text counts as blank; the pattern keeps the blanks that
    // were typed.
    if (!catalogText.trimmed().isEmpty()) {
        f.params.push_back(ContainsPattern(catalogText.toUpper()));
        parts << QStringLiteral("GMBPNO LIKE ?%1").arg(f.params.size()) + kEscape;
    }
    if (!findText.trimmed().isEmpty()) {
        // The value is pushed before its number is read, so size() is its own position: ?2 behind
        // a catalogue text, ?1 without one.
        f.params.push_back(ContainsPattern(findText.toUpper()));
        parts << QStringLiteral("%1 LIKE ?%2")
                         .arg(byKey ? QStringLiteral("GMPNCD") : QStringLiteral("GMGRNO"))
                         .arg(f.params.size()) +
                     kEscape;
    }
    // Two blank texts join to an empty condition, which FindCalloutMemos runs without a WHERE.
    f.where = parts.join(QStringLiteral(" AND "));
    return f;
}

std::vector<PartMemoRow> FindPartMemos(Database& db, const MemoFilter& filter) {
    QString sql = QStringLiteral("SELECT PMDATE, PMPTNO, PMSEQ, PMMEMO FROM PARTMEMO");
    if (!filter.where.isEmpty()) sql += QStringLiteral(" WHERE ") + filter.where;
    std::vector<PartMemoRow> rows;
    auto rs = db.query(sql, filter.params);
    while (rs.next())
        rows.push_back({rs.field(0), rs.field(1), rs.value(2).toInt(), rs.field(3)});
    return rows;
}

std::vector<CalloutMemoRow> FindCalloutMemos(Database& db, const MemoFilter& filter) {
    QString sql = QStringLiteral("SELECT GMDATE, GMBPNO, GMGRNO, GMILPG, GMPNCD, GMSEQ, GMMEMO FROM GRMEMO");
    if (!filter.where.isEmpty()) sql += QStringLiteral(" WHERE ") + filter.where;
    std::vector<CalloutMemoRow> rows;
    auto rs = db.query(sql, filter.params);
    while (rs.next())
        rows.push_back({rs.field(0), rs.field(1), rs.field(2), rs.value(3).toInt(), rs.field(4),
                        rs.value(5).toInt(), rs.field(6)});
    return rows;
}

void DeletePartMemos(Database& db, const std::vector<PartMemoRow>& rows) {
    // The numbers must stay put between the deletes: with memos 2 and 3 listed, closing the gap
    // after the first would turn 3 into 2 and the second delete would miss it.
    platform::Transaction tx(db);
    for (const PartMemoRow& r : rows)
        db.execute(QStringLiteral("DELETE FROM PARTMEMO WHERE PMPTNO = ?1 AND PMSEQ = ?2"),
                   {r.partNo, r.seq});
    tx.commit();
}

void DeleteCalloutMemos(Database& db, const std::vector<CalloutMemoRow>& rows) {
    platform::Transaction tx(db);
    // ReplaceMemos numbers the memos of each key from 1, so the number alone does not identify a
    // row and the whole key goes with it.
    for (const CalloutMemoRow& r : rows)
        db.execute(QStringLiteral("DELETE FROM GRMEMO WHERE GMBPNO = ?1 AND GMGRNO = ?2 AND GMILPG = ?3 AND "
                                  "GMPNCD = ?4 AND GMSEQ = ?5"),
                   {r.catalogNo, r.groupNo, r.page, r.callout, r.seq});
    tx.commit();
}

std::vector<std::pair<QString, QString>> MemoCatalogues(Database& user, Database& catalog) {
    // Memos and catalogue names are read through two Database objects, so the numbers are
    // collected here and bound to a second query instead of being joined.
    std::vector<QVariant> numbers;
    auto rs = user.query(QStringLiteral("SELECT DISTINCT GMBPNO FROM GRMEMO"));
    while (rs.next())
        numbers.push_back(rs.field(0));
    std::vector<std::pair<QString, QString>> list;
    // Without this the IN list below would have no members.
    if (numbers.empty()) return list;
    QStringList marks;
    // Parameter numbers start at 1: three catalogues give ?1,?2,?3, with numbers[0] bound to ?1.
    for (size_t i = 1; i <= numbers.size(); ++i)
        marks << QStringLiteral("?%1").arg(i);
    auto cat = catalog.query(
        QStringLiteral("SELECT CMCRNM, CMBPNO FROM MDBCATPF WHERE CMBPNO IN (%1) ORDER BY CMCRNM")
            .arg(marks.join(u',')),
        numbers);
    // A number that has no row in MDBCATPF yields no entry.
    while (cat.next())
        list.emplace_back(cat.field(0), cat.field(1));
    return list;
}

} // namespace part_search
