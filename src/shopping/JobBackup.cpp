/*
 * Copies the jobs of the user database to a separate SQLite file and merges such a file back.
 * BackupJobs fills a temporary file and renames it to the target as its last step. RestoreJobs
 * reads the file twice: the first pass only checks the rows, the second checks them again while
 * adding jobs in one transaction. RowCheck holds the row rules for both passes, while one deadline
 * and one cancel flag, shared by the lambdas of RestoreJobs, can end either of them.
 */
#include "shopping/JobBackup.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "platform/Database.h"
#include "shopping/Jobs.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <filesystem>

namespace shopping {

using platform::Database;
using platform::DbError;

namespace {

// JTCODE is unique without regard to ASCII case, while JOBLIST has a plain index only, so a job
// may hold several equal lines.
const char* const kBackupSchema =
    "CREATE TABLE JOBTITLE (JTCODE TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, JTDESC TEXT DEFAULT '', "
    "JTDATE TEXT DEFAULT '', JTMODE TEXT DEFAULT '');"
    "CREATE TABLE JOBLIST (JCCODE TEXT COLLATE NOCASE NOT NULL, JCBPCNO TEXT DEFAULT '', JCCARNM TEXT "
    "DEFAULT '', "
    "JCPTNO TEXT DEFAULT '', JCPNAME TEXT DEFAULT '', JCPNC TEXT DEFAULT '', JCQTY INTEGER DEFAULT 0);"
    "CREATE INDEX JOBLIST_JCCODE ON JOBLIST (JCCODE);";

// The columns isJobBackup asks for; a file with further columns is still accepted, as the reading
// queries name theirs.
const QStringList kTitleColumns{QStringLiteral("JTCODE"), QStringLiteral("JTDESC"), QStringLiteral("JTDATE"),
                                QStringLiteral("JTMODE")};
const QStringList kLineColumns{QStringLiteral("JCCODE"), QStringLiteral("JCBPCNO"), QStringLiteral("JCCARNM"),
                               QStringLiteral("JCPTNO"), QStringLiteral("JCPNAME"), QStringLiteral("JCPNC"),
                               QStringLiteral("JCQTY")};

// Resolves links so that two spellings of one file compare equal. canonicalFilePath is empty for a
// file that does not exist, which is usual for a new backup, hence the fallback to the absolute
// path.
QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString c = info.canonicalFilePath();
    return c.isEmpty() ? info.absoluteFilePath() : c;
}

// Judges the tables and columns only; the values are left to RowCheck. A DbError thrown in here is
// caught by RestoreJobs, which answers NotABackup.
bool isJobBackup(Database& db) {
    // tables of their own only: a view or a module's table could compute without end
    for (const char* table : {"JOBTITLE", "JOBLIST"})
        if (db.tableKind(QString::fromLatin1(table)) != QLatin1String("table") ||
            db.hasGeneratedColumns(QString::fromLatin1(table)))
            return false;
    for (const QString& c : kTitleColumns)
        if (!db.hasColumn(QStringLiteral("JOBTITLE"), c)) return false;
    for (const QString& c : kLineColumns)
        if (!db.hasColumn(QStringLiteral("JOBLIST"), c)) return false;
    return true;
}

// A code as the user database's NOCASE comparison sees it: ASCII letters folded.
QString codeKey(const QString& code) {
    // "Ab1" becomes "ab1" (A is 65, a is 97), but "Ä" stays as it is. QString::toLower would fold
    // that too and so join codes the database keeps apart.
    QString key = code;
    for (QChar& c : key)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return key;
}

// Checks the rows of a backup against the rules of the job windows; the first fault becomes the
// reason of the refusal.
class RowCheck {
public:
    // Use a new object for each table and each pass: the row number starts at 0 and nextRow comes
    // before a row's fields, so the first row is reported as 1.
    RowCheck(AppState& s, const char* table) : m_s(s), m_table(QString::fromLatin1(table)) {}
    void nextRow() { ++m_row; }
    // A text field: not a blob, no control character, at most `length` characters, not empty
    // when required. Returns the text.
    QString text(const platform::Recordset& rs, int index, const char* column, int length, bool required) {
        // Once a fault is found the remaining checks do nothing, which keeps the first fault and
        // its row number in the message.
        if (m_failed) return {};
        using Type = platform::Recordset::FieldType;
        if (rs.fieldType(index) == Type::Blob) return fail(4, column), QString();
        const QString value = rs.field(index);
        if (required && value.isEmpty()) return fail(1, column), QString();
        // The size counts UTF-16 units, so a character outside the basic plane counts as two. A
        // text of exactly the given length passes.
        if (value.size() > length) return fail(2, column, length), QString();
        // This also refuses tabs and line breaks, which lie below 0x20.
        for (const QChar c : value)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) return fail(3, column), QString();
        return value;
    }
    void mode(const QString& value) {
        if (!m_failed && !IsJobMode(value)) fail(5, "JTMODE");
    }
    qint64 quantity(const platform::Recordset& rs, int index) {
        if (m_failed) return 0;
        // a whole number as the table stores one, in the range the line editor takes
        const qint64 q =
            rs.fieldType(index) == platform::Recordset::FieldType::Integer ? rs.value(index).toLongLong() : 0;
        // A value that is not stored as an integer, such as 2.5, arrives here as 0 and fails the
        // lower bound. The value is returned even then, so callers must ask ok().
        if (q < 1 || q > kMaxJobQuantity) fail(6, "JCQTY");
        return q;
    }
    bool ok() const { return !m_failed; }
    QString fault() const { return m_fault; }

private:
    // Does not look at m_failed itself; text, mode and quantity test it first, or a later fault
    // would replace the earlier one.
    void fail(int label, const char* column, int length = 0) {
        m_failed = true;
        QString text = core::GetLabel(m_s, "JOBBACKUP", label);
        text = core::FormatLabel(text, QStringLiteral("%d"), QString::number(m_row));
        text = core::FormatLabel(text, QStringLiteral("%t"), m_table);
        text = core::FormatLabel(text, QStringLiteral("%c"), QString::fromLatin1(column));
        m_fault = core::FormatLabel(text, QStringLiteral("%n"), QString::number(length));
    }

    AppState& m_s;
    QString m_table;
    qint64 m_row = 0;
    bool m_failed = false;
    QString m_fault;
};

// The values of a title and of a line, checked.
struct TitleRow {
    QString code, description, date, mode;
};
struct LineRow {
    QString code, catalogNo, carName, partNo, partName, pnc;
    qint64 quantity = 0;
};

// The indexes are the column positions in kReadTitles, so the two must change together. After a
// fault the remaining fields come back empty; the row counts only while check.ok() holds.
TitleRow readTitle(RowCheck& check, const platform::Recordset& rs) {
    check.nextRow();
    TitleRow t;
    t.code = check.text(rs, 0, "JTCODE", kJobCodeLength, true);
    t.description = check.text(rs, 1, "JTDESC", kJobTextLength, false);
    t.date = check.text(rs, 2, "JTDATE", kJobDateLength, false);
    t.mode = check.text(rs, 3, "JTMODE", kJobTextLength, false);
    check.mode(t.mode);
    return t;
}

// Tied to the column order of kReadLines in the same way as readTitle is to its query.
LineRow readLine(RowCheck& check, const platform::Recordset& rs) {
    check.nextRow();
    LineRow l;
    l.code = check.text(rs, 0, "JCCODE", kJobCodeLength, true);
    l.catalogNo = check.text(rs, 1, "JCBPCNO", kJobCatalogLength, false);
    l.carName = check.text(rs, 2, "JCCARNM", kJobTextLength, false);
    l.partNo = check.text(rs, 3, "JCPTNO", kJobPartNoLength, false);
    l.partName = check.text(rs, 4, "JCPNAME", kJobTextLength, false);
    l.pnc = check.text(rs, 5, "JCPNC", kJobPncLength, false);
    l.quantity = check.quantity(rs, 6);
    return l;
}

const char* const kReadTitles = "SELECT JTCODE, JTDESC, JTDATE, JTMODE FROM JOBTITLE";
const char* const kReadLines = "SELECT JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, JCPNC, JCQTY FROM JOBLIST";

} // namespace

bool IsOpenDatabase(const AppState& s, const QString& path) {
    const QString target = canonical(path);
    for (const auto* db : {&s.g_DbDVin, &s.g_Db5Vin, &s.g_DbEVin, &s.g_DbOldVin, &s.g_DbCatalog, &s.g_DbLabel,
                           &s.g_DbPC, &s.g_DbUser}) {
        // A database that is not open is a null pointer and is passed over.
        if (*db && canonical((*db)->path()) == target) return true;
    }
    return false;
}

JobFileResult BackupJobs(AppState& s, const QString& path, QString* error) {
    if (IsOpenDatabase(s, path)) return JobFileResult::OpenDatabase;
    const QFileInfo target(path);
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system. The random part keeps two backups to the same target apart: "jobs.db" gives
    // ".jobs.db.", 32 hex digits and ".tmp".
    const QString temp =
        QDir(target.absolutePath())
            .filePath(QStringLiteral(".%1.%2.tmp")
                          .arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
    try {
        {
            std::unique_ptr<Database> file = Database::create(temp);
            file->executeScript(QString::fromLatin1(kBackupSchema));
            // One transaction for all rows; otherwise SQLite would commit after every single
            // insert.
            platform::Transaction tx(*file);
            auto titles =
                s.userDb().query(QStringLiteral("SELECT JTCODE, JTDESC, JTDATE, JTMODE FROM JOBTITLE"));
            while (titles.next()) {
                file->execute(
                    QStringLiteral(
                        "INSERT INTO JOBTITLE (JTCODE, JTDESC, JTDATE, JTMODE) VALUES (?1, ?2, ?3, ?4)"),
                    {titles.value(0), titles.field(1), titles.field(2), titles.field(3)});
            }
            auto lines = s.userDb().query(QStringLiteral(
                "SELECT JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, JCPNC, JCQTY FROM JOBLIST"));
            while (lines.next()) {
                file->execute(
                    QStringLiteral("INSERT INTO JOBLIST (JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, JCPNC, "
                                   "JCQTY) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
                    {lines.field(0), lines.field(1), lines.field(2), lines.field(3), lines.field(4),
                     lines.field(5), lines.value(6).toLongLong()});
            }
            tx.commit();
        } // the file is closed here
        std::error_code ec;
        // Unlike QFile::rename, this replaces an existing target, so an earlier backup stays in
        // place until the new one is complete.
        std::filesystem::rename(QFile::encodeName(temp).toStdString(), QFile::encodeName(path).toStdString(),
                                ec);
        // Turned into a DbError so that a failed rename takes the same path as a failed query:
        // remove the temporary file, pass on the reason.
        if (ec) throw DbError(QStringLiteral("%1: %2").arg(path, QString::fromStdString(ec.message())));
    } catch (const DbError& e) {
        QFile::remove(temp);
        if (error) *error = e.text();
        return JobFileResult::Failed;
    }
    return JobFileResult::Done;
}

JobFileResult RestoreJobs(AppState& s, const QString& path, int* restored, QString* error,
                          const RestoreProgress& progress, int timeLimitMs) {
    // Set first, so that each early return leaves 0 behind.
    if (restored) *restored = 0;
    auto tell = [error](const QString& why) {
        if (error) *error = why;
    };
    std::unique_ptr<Database> file;
    try {
        file = Database::openUntrusted(path, kMaxBackupValueBytes);
        if (!isJobBackup(*file)) return JobFileResult::NotABackup;
    } catch (const DbError& e) {
        tell(e.text());
        return JobFileResult::NotABackup;
    }
    // every read of the file ends in time or on the user's cancel
    const QDeadlineTimer deadline(std::max(0, timeLimitMs));
    bool cancelled = false;
    // Needed besides step(), which runs only between rows: a statement that works for long without
    // giving a row can be ended only from within.
    file->setInterrupt([&] { return cancelled || deadline.hasExpired(); });
    qint64 total = 0, done = 0;
    struct Stop {};
    // counts a row, reports every few hundred, and stops on a cancel or when the time is up
    auto step = [&]() {
        ++done;
        // Called at rows 256, 512 and so on, so a restore that reads fewer than 256 rows in both
        // passes together reports nothing. An empty progress function is skipped.
        if (done % 256 == 0 && progress && !progress(done, total)) cancelled = true;
        if (cancelled || deadline.hasExpired()) throw Stop{};
        // Always true, so that it can stand in a loop condition after rs.next(); stopping is done
        // by the throw.
        return true;
    };
    // the end of a restore that was stopped, or that the engine ended with its reason
    auto stopped = [&](const QString& reason) {
        // The flags decide, not the exception, since an interrupted query arrives as a DbError
        // too. Cancel comes first and leaves *error alone, even if the time has also run out.
        if (cancelled) return JobFileResult::Cancelled;
        if (deadline.hasExpired()) {
            tell(core::FormatLabel(core::GetLabel(s, "JOBBACKUP", 7), QStringLiteral("%n"),
                                   QString::number(timeLimitMs / 1000)));
        } else {
            tell(reason);
        }
        return JobFileResult::Failed;
    };

    // first every row is checked: a file that breaks a rule is refused before anything is added
    try {
        // Twice the row count, because both passes count their rows: 100 titles and 900 lines give
        // 2000, and progress is called 7 times, last at 1792.
        total = 2 * (file->scalar(QStringLiteral("SELECT COUNT(*) FROM JOBTITLE")).toLongLong() +
                     file->scalar(QStringLiteral("SELECT COUNT(*) FROM JOBLIST")).toLongLong());
        RowCheck titles(s, "JOBTITLE");
        for (auto rs = file->query(QString::fromLatin1(kReadTitles)); rs.next() && step();) {
            // Only the verdict matters in this pass; the values are read again when they are
            // added.
            readTitle(titles, rs);
            if (!titles.ok()) return tell(titles.fault()), JobFileResult::Refused;
        }
        RowCheck lines(s, "JOBLIST");
        for (auto rs = file->query(QString::fromLatin1(kReadLines)); rs.next() && step();) {
            readLine(lines, rs);
            if (!lines.ok()) return tell(lines.fault()), JobFileResult::Refused;
        }
    } catch (const Stop&) {
        return stopped(QString());
    } catch (const DbError& e) {
        return stopped(e.text());
    }

    Database& user = s.userDb();
    int added = 0;
    try {
        // The commit is reached only when both loops have ended and both checks hold; a stop, an
        // error or a refusal leaves the block before it.
        platform::Transaction tx(user);
        // This also finds titles added earlier in the same transaction, so a code that appears
        // twice in the file is added once, with the first title's values.
        platform::Statement exists(user, QStringLiteral("SELECT 1 FROM JOBTITLE WHERE JTCODE = ?1"));
        platform::Statement addTitle(
            user,
            QStringLiteral("INSERT INTO JOBTITLE (JTCODE, JTDESC, JTDATE, JTMODE) VALUES (?1, ?2, ?3, ?4)"));
        platform::Statement addLine(
            user, QStringLiteral("INSERT INTO JOBLIST (JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, "
                                 "JCPNC, JCQTY) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
        // the codes of the jobs added: their lines follow them, those of the jobs skipped do not
        QSet<QString> addedCodes;
        RowCheck titles(s, "JOBTITLE");
        for (auto rs = file->query(QString::fromLatin1(kReadTitles)); rs.next() && step();) {
            // A fault does not end this loop: the fields after it come back empty, and the test
            // after both loops keeps such rows from being committed.
            const TitleRow t = readTitle(titles, rs);
            // A job the user already has stays as it is. Its code is not put in addedCodes, so
            // restoring one file twice does not double its lines.
            if (exists.query({t.code}).next()) continue;
            addTitle.execute({t.code, t.description, t.date, t.mode});
            addedCodes.insert(codeKey(t.code));
            ++added;
        }
        RowCheck lines(s, "JOBLIST");
        for (auto rs = file->query(QString::fromLatin1(kReadLines)); rs.next() && step();) {
            const LineRow l = readLine(lines, rs);
            // Also drops lines whose code has no title in the file.
            if (!addedCodes.contains(codeKey(l.code))) continue;
            addLine.execute({l.code, l.catalogNo, l.carName, l.partNo, l.partName, l.pnc, l.quantity});
        }
        // a file changed since its check is refused all the same
        if (!titles.ok() || !lines.ok())
            return tell(titles.ok() ? lines.fault() : titles.fault()), JobFileResult::Refused;
        tx.commit();
    } catch (const Stop&) {
        return stopped(QString());
    } catch (const DbError& e) {
        return stopped(e.text());
    }
    // Counts jobs, not lines, and is set only after the commit. Done with 0 means that there was
    // no new job in the file.
    if (restored) *restored = added;
    return JobFileResult::Done;
}

} // namespace shopping
