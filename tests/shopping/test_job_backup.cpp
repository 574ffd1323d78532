// Job backup files: the round trip, jobs that exist already, files that are no backup, and the
// databases the program has open.

#include "FileSizeLimit.h"
#include "JobTestSupport.h"

#include "core/Labels.h"

#include "platform/Database.h"
#include "shopping/JobBackup.h"
#include "shopping/Jobs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace shopping;
using shoptest::JobState;

namespace {

// Each object has its own folder and user database, so two of them stand for two separate
// installations. A backup gets from one to the other by copying the file between their path()
// values.
struct Backup : JobState {
    QString path() const { return app.file("jobs.jbk"); }
    QStringList files() const {
        // Hidden files are listed too, so a temporary file left beside the backup would show up in
        // the result.
        return QDir(app.path()).entryList({"*.jbk*", ".jobs*"}, QDir::Files | QDir::Hidden);
    }
};

} // namespace

TEST(JobBackup, RoundTripIntoAFreshUserDatabase) {
    Backup b;
    // The quote in the code has to survive the backup, the restore and the comparison with
    // existing jobs.
    b.job("A'1", kJobModePartNo, "Quoted");
    b.jobLine("A'1", "P1", "X", 2);
    b.jobLine("A'1", "P2", "Y", 3);
    b.job("EMPTY", kJobModePnc);
    // Gives the source lines a month and a sequence, so the last check of this test can show that
    // neither comes back with a restore.
    b.s.g_DbUser->execute("UPDATE JOBLIST SET JCYM = '202612', JCSEQ = 4");
    ASSERT_EQ(BackupJobs(b.s, b.path()), JobFileResult::Done);
    EXPECT_EQ(b.files(), QStringList{"jobs.jbk"}) << "no temporary file left";

    Backup fresh;
    fresh.job("a'1", kJobModePartNo, "kept"); // the same code in another case
    // QFile::copy does not overwrite, so the target folder must not hold a jobs.jbk yet.
    QFile::copy(b.path(), fresh.path());
    // Starts at a value no restore can count to, so a count that was never written would be
    // noticed.
    int restored = -1;
    ASSERT_EQ(RestoreJobs(fresh.s, fresh.path(), &restored), JobFileResult::Done);
    EXPECT_EQ(restored, 1) << "the job whose code exists is skipped";
    // The query asks for A'1 and finds the row entered as a'1, as codes compare without regard to
    // case. The description is still the old one, not Quoted from the backup.
    EXPECT_EQ(fresh.value("SELECT JTDESC FROM JOBTITLE WHERE JTCODE = 'A''1'"), "kept");
    EXPECT_EQ(fresh.jobLines(), 0) << "none of the skipped job's lines";
    EXPECT_EQ(fresh.value("SELECT JTMODE FROM JOBTITLE WHERE JTCODE = 'EMPTY'"), "PNC") << "a title alone";

    Backup third;
    QFile::copy(b.path(), third.path());
    ASSERT_EQ(RestoreJobs(third.s, third.path(), &restored), JobFileResult::Done);
    EXPECT_EQ(restored, 2);
    // Each line reads part:quantity:month:sequence. The month is empty text and the sequence 0,
    // not NULL: in SQLite a NULL would make the whole joined text NULL and group_concat would
    // leave the line out.
    EXPECT_EQ(third.value(
                  "SELECT group_concat(JCPTNO || ':' || JCQTY || ':' || JCYM || ':' || JCSEQ) FROM JOBLIST"),
              "P1:2::0,P2:3::0")
        << "restored lines have no month and sequence";
}

TEST(JobBackup, ReplacingAFileAndRefusingOpenDatabases) {
    Backup b;
    b.job("A", kJobModePartNo);
    // Something that is no database already stands at the target, so the backup has to replace the
    // file and cannot add to it.
    b.app.write("jobs.jbk", "old contents");
    ASSERT_EQ(BackupJobs(b.s, b.path()), JobFileResult::Done);
    auto file = platform::Database::open(b.path(), true);
    EXPECT_EQ(file->scalar("SELECT JTCODE FROM JOBTITLE").toString(), "A") << "replaced by a complete backup";
    // Closes the backup file before the test goes on.
    file.reset();

    const QString user = b.s.g_DbUser->path();
    const QByteArray before = b.app.dir.read(QFileInfo(user).fileName());
    // The user database and the catalog are both open in the program; naming either one as the
    // target is refused with a result of its own, apart from Failed.
    EXPECT_EQ(BackupJobs(b.s, user), JobFileResult::OpenDatabase);
    EXPECT_EQ(BackupJobs(b.s, b.s.g_DbCatalog->path()), JobFileResult::OpenDatabase);
    EXPECT_TRUE(b.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid()) << "the user database is untouched";

    QString error;
    // A folder that does not exist is an ordinary failure, and the caller gets a text to show.
    EXPECT_EQ(BackupJobs(b.s, b.app.file("no/such/folder/jobs.jbk"), &error), JobFileResult::Failed);
    EXPECT_FALSE(error.isEmpty());
}

TEST(JobBackup, FilesThatAreNoBackupRestoreNothing) {
    // make puts the file of the case at the given path; the last case writes nothing, so the path
    // stays empty.
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"not a database",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(4096, 'x'));
         }},
        {"a database without the job tables",
         [](const QString& p) { testsupport::makeDatabase(p, "CREATE TABLE OTHER (A TEXT);"); }},
        {"a job table without its columns",
         [](const QString& p) {
             // The table names are right but the columns are not, so looking for the tables alone
             // would not be enough.
             testsupport::makeDatabase(
                 p, "CREATE TABLE JOBTITLE (JTCODE TEXT); CREATE TABLE JOBLIST (JCCODE TEXT);");
         }},
        {"a damaged backup",
         [](const QString& p) {
             // Starts as a complete backup with one job and is damaged afterwards.
             testsupport::makeDatabase(
                 p, "CREATE TABLE JOBTITLE (JTCODE TEXT, JTDESC TEXT, JTDATE TEXT, JTMODE TEXT);"
                    "CREATE TABLE JOBLIST (JCCODE TEXT, JCBPCNO TEXT, JCCARNM TEXT, JCPTNO TEXT,"
                    " JCPNAME TEXT, JCPNC TEXT, JCQTY INTEGER);"
                    "INSERT INTO JOBTITLE VALUES ('A', '', '', 'PNC');");
             QFile f(p);
             f.open(QIODevice::ReadWrite);
             // The SQLite header takes the first 100 bytes and stays whole, so the file still
             // looks like a database. Bytes 100 to 3099 behind it are overwritten.
             f.seek(100);
             f.write(QByteArray(3000, '\xff'));
         }},
        {"missing", [](const QString&) {}},
    };
    for (const Case& c : cases) {
        Backup b;
        c.make(b.path());
        const JobFileResult r = RestoreJobs(b.s, b.path());
        // The cases may fail in different ways, so only Done is ruled out here; what they share is
        // that no job arrives.
        EXPECT_NE(r, JobFileResult::Done) << c.name;
        EXPECT_FALSE(b.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid())
            << c.name << ": nothing restored";
    }
}

TEST(JobBackup, RestoreIsAllOrNothing) {
    Backup b;
    b.job("A", kJobModePartNo);
    b.job("B", kJobModePartNo);
    // Only B has a line. A can be added without trouble, and the failure comes at the line of B.
    b.jobLine("B", "P1", "X");
    ASSERT_EQ(BackupJobs(b.s, b.path()), JobFileResult::Done);
    Backup target;
    QFile::copy(b.path(), target.path());
    // The trigger sits on the lines, not on the titles, so titles can already be in when it fires.
    // ABORT undoes only the failing statement; taking the titles back is left to the restore
    // itself.
    target.s.g_DbUser->execute(
        "CREATE TRIGGER full BEFORE INSERT ON JOBLIST BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    QString error;
    EXPECT_EQ(RestoreJobs(target.s, target.path(), nullptr, &error), JobFileResult::Failed);
    // The text raised by the trigger has to reach the caller unchanged enough to be recognised.
    EXPECT_TRUE(error.contains("disk full"));
    EXPECT_FALSE(target.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid()) << "job A was not kept alone";
}

namespace {

// A backup of two good jobs (A with one line, B with none) that a case then spoils.
QString goodBackup(Backup& b) {
    // The order matters to the cases that use this: A is row 1 and B row 2 of JOBTITLE, and the
    // line of A is row 1 of JOBLIST.
    b.job("A", kJobModePartNo, "Brakes");
    b.jobLine("A", "P1", "X", 2);
    b.job("B", kJobModePnc);
    // EXPECT and not ASSERT, because a function that returns a value cannot use the asserting
    // form.
    EXPECT_EQ(BackupJobs(b.s, b.path()), JobFileResult::Done);
    return b.path();
}

void spoil(const QString& path, const QString& sql) {
    // The connection ends with this function, so the change is complete in the file before the
    // caller copies it.
    auto file = platform::Database::open(path);
    file->executeScript(sql);
}

} // namespace

TEST(JobBackup, AJobTableThatIsNoTableOfItsOwnIsNoBackup) {
    // All three keep the expected table and column names, so a check by name would let them pass.
    // The view has to be recognised before its rows are read, since counting them would never end.
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        // a view over a query that never ends
        {"a view", "DROP TABLE JOBTITLE; CREATE VIEW JOBTITLE AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                   "SELECT i + 1 FROM n) SELECT 'A' || i AS JTCODE, '' AS JTDESC, '' AS JTDATE, 'PNC' AS "
                   "JTMODE FROM n;"},
        {"a module's table", "DROP TABLE JOBLIST; CREATE VIRTUAL TABLE JOBLIST USING fts5(JCCODE, JCBPCNO, "
                             "JCCARNM, JCPTNO, JCPNAME, JCPNC, JCQTY);"},
        {"a computed column", "DROP TABLE JOBTITLE; CREATE TABLE JOBTITLE (JTCODE TEXT, JTDESC TEXT AS "
                              "(JTCODE || JTCODE), "
                              "JTDATE TEXT, JTMODE TEXT);"},
    };
    for (const auto& c : cases) {
        Backup source;
        const QString path = goodBackup(source);
        spoil(path, c.sql);
        // The restore goes into a second, empty user database; the one of source already holds A
        // and B and could not show that nothing was added.
        Backup b;
        QFile::copy(path, b.path());
        EXPECT_EQ(RestoreJobs(b.s, b.path()), JobFileResult::NotABackup) << c.name;
        EXPECT_FALSE(b.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid()) << c.name;
    }
}

TEST(JobBackup, ARowThatBreaksTheRulesOfTheJobWindowsRefusesTheWholeFile) {
    // label is the index of the reason in the JOBBACKUP labels, and row, table and column name the
    // place it must report. length is the limit for the too long cases and 0 for the others. Where
    // a statement spoils several rows, as the blob does, the first one is reported. The line for
    // ELSEWHERE belongs to no job in the file and is still checked, as row 2.
    const struct {
        const char* name;
        const char* sql;
        int label;
        int row;
        const char* table;
        const char* column;
        int length;
    } cases[] = {
        {"a negative quantity", "UPDATE JOBLIST SET JCQTY = -5", 6, 1, "JOBLIST", "JCQTY", 0},
        {"a quantity beyond 32767", "UPDATE JOBLIST SET JCQTY = 99999999999", 6, 1, "JOBLIST", "JCQTY", 0},
        {"a quantity of words", "UPDATE JOBLIST SET JCQTY = 'lots'", 6, 1, "JOBLIST", "JCQTY", 0},
        {"a quantity of 0", "UPDATE JOBLIST SET JCQTY = 0", 6, 1, "JOBLIST", "JCQTY", 0},
        {"an empty job code", "UPDATE JOBTITLE SET JTCODE = '' WHERE JTCODE = 'B'", 1, 2, "JOBTITLE",
         "JTCODE", 0},
        {"a NUL in a code", "UPDATE JOBLIST SET JCCODE = 'A' || char(0) || 'B'", 3, 1, "JOBLIST", "JCCODE",
         0},
        {"a code of 10,000 characters",
         "UPDATE JOBTITLE SET JTCODE = printf('%.10000c', 'X') WHERE JTCODE = 'B'", 2, 2, "JOBTITLE",
         "JTCODE", kJobCodeLength},
        {"a part number too long", "UPDATE JOBLIST SET JCPTNO = printf('%.19c', '1')", 2, 1, "JOBLIST",
         "JCPTNO", kJobPartNoLength},
        {"an unknown kind of job", "UPDATE JOBTITLE SET JTMODE = 'EVERYTHING' WHERE JTCODE = 'A'", 5, 1,
         "JOBTITLE", "JTMODE", 0},
        {"a description that is a blob", "UPDATE JOBTITLE SET JTDESC = x'00ff'", 4, 1, "JOBTITLE", "JTDESC",
         0},
        {"a description too long", "UPDATE JOBTITLE SET JTDESC = printf('%.256c', 'd') WHERE JTCODE = 'B'", 2,
         2, "JOBTITLE", "JTDESC", kJobTextLength},
        {"a line of a job that is not restored",
         "INSERT INTO JOBLIST (JCCODE, JCQTY) VALUES ('ELSEWHERE', -1)", 6, 2, "JOBLIST", "JCQTY", 0},
    };
    for (const auto& c : cases) {
        Backup source;
        const QString path = goodBackup(source);
        spoil(path, c.sql);
        Backup b;
        QFile::copy(path, b.path());
        QString error;
        // Set to -1 so that the 0 expected below must have been written by the refused restore.
        int restored = -1;
        EXPECT_EQ(RestoreJobs(b.s, b.path(), &restored, &error), JobFileResult::Refused) << c.name;
        // Builds the reason from the label table. For the quantity of -5 that is label 6 with 1
        // for %d, JOBLIST for %t, JCQTY for %c and 0 for %n.
        QString expected = core::GetLabel(b.s, "JOBBACKUP", c.label);
        expected = core::FormatLabel(expected, "%d", QString::number(c.row));
        expected = core::FormatLabel(expected, "%t", c.table);
        expected = core::FormatLabel(expected, "%c", c.column);
        expected = core::FormatLabel(expected, "%n", QString::number(c.length));
        EXPECT_EQ(error, expected) << c.name;
        EXPECT_EQ(restored, 0) << c.name;
        EXPECT_FALSE(b.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid())
            << c.name << ": nothing restored";
        // Lines are checked as well as titles, since a line could be left behind without its job.
        EXPECT_EQ(b.jobLines(), 0) << c.name;
    }
}

TEST(JobBackup, AValueLargerThanABackupHoldsIsNeverReadWhole) {
    // 8 MB in one description: the read is refused by the engine's own bound, nothing restored
    Backup source;
    const QString path = goodBackup(source);
    // Joining the blob with an empty text turns it into text, so the value has the type of a
    // description and only its size is wrong.
    spoil(path, "UPDATE JOBTITLE SET JTDESC = zeroblob(8000000) || '' WHERE JTCODE = 'B'");
    Backup b;
    QFile::copy(path, b.path());
    QString error;
    // Failed and not Refused: the value never gets as far as the check of the rows.
    EXPECT_EQ(RestoreJobs(b.s, b.path(), nullptr, &error), JobFileResult::Failed);
    EXPECT_TRUE(error.contains("too big")) << qPrintable(error);
    EXPECT_FALSE(b.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid());
}

TEST(JobBackup, ARestoreThatRunsTooLongIsStoppedWithItsReason) {
    Backup source;
    // One transaction for all the jobs, as committing each insert by itself would be slow. It has
    // to be committed before the backup is made.
    platform::Transaction tx(*source.s.g_DbUser);
    for (int i = 0; i < 3000; ++i)
        source.job(QString("J%1").arg(i), kJobModePnc);
    tx.commit();
    ASSERT_EQ(BackupJobs(source.s, source.path()), JobFileResult::Done);
    Backup b;
    QFile::copy(source.path(), b.path());
    QString error;
    // no time at all: the first look at the clock stops it
    EXPECT_EQ(RestoreJobs(b.s, b.path(), nullptr, &error, {}, 0), JobFileResult::Failed);
    // The limit passed to the restore, 0, is the number shown in the reason.
    EXPECT_EQ(error, core::FormatLabel(core::GetLabel(b.s, "JOBBACKUP", 7), "%n", "0"));
    EXPECT_FALSE(b.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid());
}

TEST(JobBackup, ARestoreReportsItsProgressAndACancelRestoresNothing) {
    Backup source;
    platform::Transaction tx(*source.s.g_DbUser);
    // 1000 titles and 1000 lines make 2000 rows. Each row counts twice, once when checked and once
    // when restored, which gives the total of 4000 below.
    for (int i = 0; i < 1000; ++i) {
        source.job(QString("J%1").arg(i), kJobModePartNo);
        source.jobLine(QString("J%1").arg(i), "P1", "X", 1);
    }
    tx.commit();
    ASSERT_EQ(BackupJobs(source.s, source.path()), JobFileResult::Done);
    {
        Backup b;
        QFile::copy(source.path(), b.path());
        std::vector<std::pair<qint64, qint64>> reports;
        EXPECT_EQ(RestoreJobs(b.s, b.path(), nullptr, nullptr,
                              [&](qint64 done, qint64 total) {
                                  reports.push_back({done, total});
                                  // true lets the restore go on; false cancels it.
                                  return true;
                              }),
                  JobFileResult::Done);
        // An assertion, because back() on an empty vector is undefined.
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back().second, 4000) << "each row checked, then restored";
        // The last report need not be at the very end, so the test asks only that it lies well
        // inside the second pass.
        EXPECT_GT(reports.back().first, 3500);
        EXPECT_EQ(b.jobLines(), 1000);
    }
    // A new target, because the first one now holds all the jobs and would have them skipped.
    Backup b;
    QFile::copy(source.path(), b.path());
    int calls = 0;
    EXPECT_EQ(RestoreJobs(b.s, b.path(), nullptr, nullptr,
                          [&](qint64 done, qint64) {
                              ++calls;
                              // Checking takes the first 2000 steps, so the cancel at 2500 or
                              // later falls into the second pass, when there are rows to take
                              // back.
                              return done < 2500; // a cancel while jobs are being added
                          }),
              JobFileResult::Cancelled);
    // More than one call shows that the restore went on after the first report and was stopped by
    // a later one.
    EXPECT_GT(calls, 1);
    EXPECT_FALSE(b.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid());
    EXPECT_EQ(b.jobLines(), 0);
}

TEST(JobBackup, ABackupOntoAFullDiskSaysSoAndKeepsTheOldFile) {
    Backup b;
    {
        platform::Transaction tx(*b.s.g_DbUser);
        for (int i = 0; i < 3000; ++i) {
            // The descriptions alone come to 3000 x 50 = 150,000 characters, well above the limit
            // of 65,536 bytes set below, so the backup cannot be completed.
            b.job(QString("J%1").arg(i), kJobModePartNo, QString(50, 'd'));
            b.jobLine(QString("J%1").arg(i), "P1", "X", 1);
        }
        tx.commit();
    }
    b.app.write("jobs.jbk", "the old backup");
    QString error;
    {
        // The limit lasts only for this block, so it covers the backup and not the checks after
        // it.
        testsupport::FileSizeLimit limit(64 * 1024);
        EXPECT_EQ(BackupJobs(b.s, b.path(), &error), JobFileResult::Failed);
    }
    // the engine's own words: "disk I/O error" for a file that may grow no more, "database or disk
    // is full" on a full disk
    EXPECT_TRUE(error.contains("disk")) << qPrintable(error);
    EXPECT_FALSE(error.contains("Unknown error")) << qPrintable(error);
    // The old file is whole, so a backup may take the place of an earlier one only once it is
    // complete.
    EXPECT_EQ(b.app.dir.read("jobs.jbk"), "the old backup");
    EXPECT_EQ(b.files(), QStringList{"jobs.jbk"}) << "no temporary file left";
}
