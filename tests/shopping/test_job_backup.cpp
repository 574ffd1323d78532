// Job backup files: the round trip, jobs that exist already, files that are no backup, and the
// databases the program has open.

#include "JobTestSupport.h"

#include "platform/Database.h"
#include "shopping/JobBackup.h"
#include "shopping/Jobs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace shopping;
using shoptest::JobState;

namespace {

struct Backup : JobState {
    QString path() const { return app.file("jobs.jbk"); }
    QStringList files() const {
        return QDir(app.path()).entryList({"*.jbk*", ".jobs*"}, QDir::Files | QDir::Hidden);
    }
};

} // namespace

TEST(JobBackup, RoundTripIntoAFreshUserDatabase) {
    Backup b;
    b.job("A'1", kJobModePartNo, "Quoted");
    b.jobLine("A'1", "P1", "X", 2);
    b.jobLine("A'1", "P2", "Y", 3);
    b.job("EMPTY", kJobModePnc);
    b.s.g_DbUser->execute("UPDATE JOBLIST SET JCYM = '202612', JCSEQ = 4");
    ASSERT_EQ(BackupJobs(b.s, b.path()), JobFileResult::Done);
    EXPECT_EQ(b.files(), QStringList{"jobs.jbk"}) << "no temporary file left";

    Backup fresh;
    fresh.job("a'1", kJobModePartNo, "kept"); // the same code in another case
    QFile::copy(b.path(), fresh.path());
    int restored = -1;
    ASSERT_EQ(RestoreJobs(fresh.s, fresh.path(), &restored), JobFileResult::Done);
    EXPECT_EQ(restored, 1) << "the job whose code exists is skipped";
    EXPECT_EQ(fresh.value("SELECT JTDESC FROM JOBTITLE WHERE JTCODE = 'A''1'"), "kept");
    EXPECT_EQ(fresh.jobLines(), 0) << "none of the skipped job's lines";
    EXPECT_EQ(fresh.value("SELECT JTMODE FROM JOBTITLE WHERE JTCODE = 'EMPTY'"), "PNC") << "a title alone";

    Backup third;
    QFile::copy(b.path(), third.path());
    ASSERT_EQ(RestoreJobs(third.s, third.path(), &restored), JobFileResult::Done);
    EXPECT_EQ(restored, 2);
    EXPECT_EQ(third.value(
                  "SELECT group_concat(JCPTNO || ':' || JCQTY || ':' || JCYM || ':' || JCSEQ) FROM JOBLIST"),
              "P1:2::0,P2:3::0")
        << "restored lines have no month and sequence";
}

TEST(JobBackup, ReplacingAFileAndRefusingOpenDatabases) {
    Backup b;
    b.job("A", kJobModePartNo);
    b.app.write("jobs.jbk", "old contents");
    ASSERT_EQ(BackupJobs(b.s, b.path()), JobFileResult::Done);
    auto file = platform::Database::open(b.path(), true);
    EXPECT_EQ(file->scalar("SELECT JTCODE FROM JOBTITLE").toString(), "A") << "replaced by a complete backup";
    file.reset();

    const QString user = b.s.g_DbUser->path();
    const QByteArray before = b.app.dir.read(QFileInfo(user).fileName());
    EXPECT_EQ(BackupJobs(b.s, user), JobFileResult::OpenDatabase);
    EXPECT_EQ(BackupJobs(b.s, b.s.g_DbCatalog->path()), JobFileResult::OpenDatabase);
    EXPECT_TRUE(b.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid()) << "the user database is untouched";

    QString error;
    EXPECT_EQ(BackupJobs(b.s, b.app.file("no/such/folder/jobs.jbk"), &error), JobFileResult::Failed);
    EXPECT_FALSE(error.isEmpty());
}

TEST(JobBackup, FilesThatAreNoBackupRestoreNothing) {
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
             testsupport::makeDatabase(
                 p, "CREATE TABLE JOBTITLE (JTCODE TEXT); CREATE TABLE JOBLIST (JCCODE TEXT);");
         }},
        {"a damaged backup",
         [](const QString& p) {
             testsupport::makeDatabase(
                 p, "CREATE TABLE JOBTITLE (JTCODE TEXT, JTDESC TEXT, JTDATE TEXT, JTMODE TEXT);"
                    "CREATE TABLE JOBLIST (JCCODE TEXT, JCBPCNO TEXT, JCCARNM TEXT, JCPTNO TEXT,"
                    " JCPNAME TEXT, JCPNC TEXT, JCQTY INTEGER);"
                    "INSERT INTO JOBTITLE VALUES ('A', '', '', 'PNC');");
             QFile f(p);
             f.open(QIODevice::ReadWrite);
             f.seek(100);
             f.write(QByteArray(3000, '\xff'));
         }},
        {"missing", [](const QString&) {}},
    };
    for (const Case& c : cases) {
        Backup b;
        c.make(b.path());
        const JobFileResult r = RestoreJobs(b.s, b.path());
        EXPECT_NE(r, JobFileResult::Done) << c.name;
        EXPECT_FALSE(b.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid())
            << c.name << ": nothing restored";
    }
}

TEST(JobBackup, RestoreIsAllOrNothing) {
    Backup b;
    b.job("A", kJobModePartNo);
    b.job("B", kJobModePartNo);
    b.jobLine("B", "P1", "X");
    ASSERT_EQ(BackupJobs(b.s, b.path()), JobFileResult::Done);
    Backup target;
    QFile::copy(b.path(), target.path());
    target.s.g_DbUser->execute(
        "CREATE TRIGGER full BEFORE INSERT ON JOBLIST BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    QString error;
    EXPECT_EQ(RestoreJobs(target.s, target.path(), nullptr, &error), JobFileResult::Failed);
    EXPECT_TRUE(error.contains("disk full"));
    EXPECT_FALSE(target.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid()) << "job A was not kept alone";
}
