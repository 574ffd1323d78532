/*
 * Keeps the jobs in the user database: a title row in JOBTITLE and its lines in JOBLIST, tied
 * together by the job code. A job starts as a copy of the shopping list, and its lines are then
 * read, added, changed or deleted one call at a time. The mode of a job decides how its lines are
 * copied and which column, PNC or part number, picks the lines to delete. Writes that belong
 * together run in one transaction and count once it is committed.
 */
#include "shopping/Jobs.h"

#include "core/AppState.h"
#include "platform/Database.h"
#include "shopping/ShopOrder.h"

#include <QDate>

#include <algorithm>

namespace shopping {

using platform::Database;

namespace {

// A filter as a LIKE pattern: its own % and _ are taken literally, the user's * and ? are the
// wildcards.
QString likePattern(const QString& filter) {
    // The backslash is escaped too, since the queries name it as their escape character. The outer
    // % signs make the filter match anywhere in the text: "5%a*" becomes "%5\%a%%", and an empty
    // filter becomes "%%", which matches every text.
    QString p;
    for (QChar c : filter) {
        if (c == u'%' || c == u'_' || c == u'\\')
            p += u'\\', p += c;
        else if (c == u'*')
            p += u'%';
        else if (c == u'?')
            p += u'_';
        else
            p += c;
    }
    return QStringLiteral("%") + p + QStringLiteral("%");
}

QString today(const AppState& s, const char* format) {
    // A valid date in the state takes precedence over the system clock.
    const QDate d = s.today.isValid() ? s.today : QDate::currentDate();
    return d.toString(QString::fromLatin1(format));
}

} // namespace

bool IsJobMode(const QString& mode) {
    return mode == kJobModePartNo || mode == kJobModePnc;
}

std::vector<JobTitle> FindJobTitles(AppState& s, const QString& codeFilter, const QString& descFilter) {
    const bool vehicle = !s.car.i_BPCNo.isEmpty();
    // The condition that is always true lets each later one be appended with AND, whichever of
    // them apply.
    QString sql = QStringLiteral("SELECT JTMODE, JTCODE, JTDESC, JTDATE FROM JOBTITLE WHERE 1 = 1");
    platform::SqlParams params;
    // One filled filter is enough to add both conditions; the empty one then matches every text.
    if (!codeFilter.isEmpty() || !descFilter.isEmpty()) {
        sql += QStringLiteral(" AND JTCODE LIKE ?1 ESCAPE '\\' AND JTDESC LIKE ?2 ESCAPE '\\'");
        params = {likePattern(codeFilter), likePattern(descFilter)};
    }
    if (!vehicle) {
        // The placeholder number follows the values already bound: ?1 without filters, ?3 with
        // them.
        sql += QStringLiteral(" AND JTMODE = ?%1").arg(params.size() + 1);
        params.push_back(kJobModePartNo);
    }
    std::vector<JobTitle> titles;
    auto rs = s.userDb().query(sql, params);
    while (rs.next())
        titles.push_back({rs.field(0), rs.field(1), rs.field(2), rs.field(3)});
    return titles;
}

std::vector<JobLine> ReadJobLines(AppState& s, const QString& code) {
    std::vector<JobLine> lines;
    auto rs =
        s.userDb().query(QStringLiteral("SELECT JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, JCPNC, JCQTY "
                                        "FROM JOBLIST WHERE JCCODE = ?1"),
                         {code});
    while (rs.next()) {
        // The values fill the JobLine by position, so the order of the SELECT must follow the
        // order of its members.
        lines.push_back({rs.field(0), rs.field(1), rs.field(2), rs.field(3), rs.field(4), rs.field(5),
                         int(rs.value(6).toLongLong())});
    }
    return lines;
}

// The shopping list is only read. An empty or existing code returns before anything is written.
NewJobResult MakeJobFromShopList(AppState& s, const QString& code, const QString& description,
                                 const QString& mode) {
    const QString key = code.trimmed();
    if (key.isEmpty()) return NewJobResult::EmptyCode;
    Database& db = s.userDb();
    platform::Transaction tx(db);
    if (db.scalar(QStringLiteral("SELECT 1 FROM JOBTITLE WHERE JTCODE = ?1"), {key}).isValid())
        return NewJobResult::CodeExists;
    // A mode other than the PNC one makes a part number job.
    const QString jobMode = mode == kJobModePnc ? kJobModePnc : kJobModePartNo;
    db.execute(
        QStringLiteral("INSERT INTO JOBTITLE (JTCODE, JTDESC, JTDATE, JTMODE) VALUES (?1, ?2, ?3, ?4)"),
        {key, description.trimmed(), today(s, "yyyyMMdd"), jobMode});
    if (jobMode == kJobModePartNo) {
        db.execute(
            QStringLiteral("INSERT INTO JOBLIST (JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, JCPNC, JCQTY) "
                           "SELECT ?1, BPCNO, CARNAME, PARTNO, PARTNAME, PNC, QTY FROM SHOPLIST"),
            {key});
    } else {
        // A PNC job keeps no vehicle and no part number, so the same PNC bought for two cars would
        // appear twice; DISTINCT folds such rows. The quantity takes part in the comparison: two
        // rows with quantity 1 become one line, but quantities 1 and 2 stay two lines.
        db.execute(
            QStringLiteral("INSERT INTO JOBLIST (JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, JCPNC, JCQTY) "
                           "SELECT DISTINCT ?1, '', '', '', PARTNAME, PNC, QTY FROM SHOPLIST"),
            {key});
    }
    tx.commit();
    return NewJobResult::Made;
}

void DeleteJob(AppState& s, const QString& code) {
    Database& db = s.userDb();
    platform::Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM JOBLIST WHERE JCCODE = ?1"), {code});
    db.execute(QStringLiteral("DELETE FROM JOBTITLE WHERE JTCODE = ?1"), {code});
    tx.commit();
}

// Lines are deleted by value, not by row: one key removes every line of the job that carries it,
// so the count returned can exceed the number of keys. A repeated key finds nothing the second
// time.
int DeleteJobLines(AppState& s, const QString& code, const QString& mode, const QStringList& keys) {
    Database& db = s.userDb();
    const bool pnc = mode == kJobModePnc;
    const QString sql = pnc ? QStringLiteral("DELETE FROM JOBLIST WHERE JCCODE = ?1 AND JCPNC = ?2")
                            : QStringLiteral("DELETE FROM JOBLIST WHERE JCCODE = ?1 AND JCPTNO = ?2");
    platform::Transaction tx(db);
    int deleted = 0;
    for (const QString& key : keys) {
        // In a part number job an empty key would remove all lines that have an empty part number.
        if (!pnc && key.isEmpty()) continue;
        deleted += db.execute(sql, {code, key});
    }
    tx.commit();
    return deleted;
}

void SetJobDescription(AppState& s, const QString& code, const QString& description) {
    s.userDb().execute(QStringLiteral("UPDATE JOBTITLE SET JTDESC = ?1 WHERE JTCODE = ?2"),
                       {description, code});
}

// Numbering runs per job and month, so the first line added in a new month finds no maximum and
// gets 0 here, which AddJobLine raises to 1.
int GetMaxJobSeq(AppState& s, const QString& code) {
    const QVariant v =
        s.userDb().scalar(QStringLiteral("SELECT MAX(JCSEQ) FROM JOBLIST WHERE JCCODE = ?1 AND JCYM = ?2"),
                          {code, today(s, "yyyyMM")});
    return v.isValid() ? v.toInt() : 0;
}

// Accepts plain digits with blanks around them: " 007 " gives 7, while "+3", "1.5" and "0" are
// refused.
std::optional<int> ReadJobQuantity(const QString& text) {
    const QString t = text.trimmed();
    // Nine digits reach at most 999999999, which fits an int, so the conversion below cannot
    // overflow. Leading zeros count towards the nine.
    if (t.isEmpty() || t.size() > 9) return std::nullopt;
    for (QChar c : t) {
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    const int value = t.toInt();
    if (value < 1 || value > kMaxJobQuantity) return std::nullopt;
    return value;
}

void AddJobLine(AppState& s, const JobLineEdit& line) {
    Database& db = s.userDb();
    platform::Transaction tx(db);
    // The sequence number is read inside the transaction that uses it. Apostrophes in the car name
    // are stored as backquotes, as EditJobLines does too, so both write a name the same way.
    db.execute(
        QStringLiteral("INSERT INTO JOBLIST (JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, JCPNC, JCQTY, JCYM, "
                       "JCSEQ) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
        {line.code, line.catalogNo, QString(line.carName).replace(u'\'', u'`'), line.partNo, line.partName,
         line.pnc, line.quantity, today(s, "yyyyMM"), GetMaxJobSeq(s, line.code) + 1});
    tx.commit();
}

// Lines are found by the part number they had before the edit, so all lines of the job with that
// number receive the new values. The catalogue number, month and sequence stay as they were.
int EditJobLines(AppState& s, const JobLineEdit& line) {
    return s.userDb().execute(
        QStringLiteral("UPDATE JOBLIST SET JCPTNO = ?1, JCPNC = ?2, JCPNAME = ?3, JCCARNM = ?4, JCQTY = ?5 "
                       "WHERE JCCODE = ?6 AND JCPTNO = ?7"),
        {line.partNo, line.pnc, line.partName, QString(line.carName).replace(u'\'', u'`'), line.quantity,
         line.code, line.oldPartNo});
}

QString JobDateText(const QString& date) {
    // "@@@@/@@/@@": the characters fill the eight places from the right
    const QString d = date.rightJustified(8, u' ', true);
    return d.left(4) + u'/' + d.mid(4, 2) + u'/' + d.mid(6, 2);
}

} // namespace shopping
