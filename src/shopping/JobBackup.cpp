#include "shopping/JobBackup.h"

#include "core/AppState.h"
#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>

namespace shopping {

using platform::Database;
using platform::DbError;

namespace {

const char* const kBackupSchema =
    "CREATE TABLE JOBTITLE (JTCODE TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, JTDESC TEXT DEFAULT '', "
    "JTDATE TEXT DEFAULT '', JTMODE TEXT DEFAULT '');"
    "CREATE TABLE JOBLIST (JCCODE TEXT COLLATE NOCASE NOT NULL, JCBPCNO TEXT DEFAULT '', JCCARNM TEXT "
    "DEFAULT '', "
    "JCPTNO TEXT DEFAULT '', JCPNAME TEXT DEFAULT '', JCPNC TEXT DEFAULT '', JCQTY INTEGER DEFAULT 0);"
    "CREATE INDEX JOBLIST_JCCODE ON JOBLIST (JCCODE);";

const QStringList kTitleColumns{QStringLiteral("JTCODE"), QStringLiteral("JTDESC"), QStringLiteral("JTDATE"),
                                QStringLiteral("JTMODE")};
const QStringList kLineColumns{QStringLiteral("JCCODE"), QStringLiteral("JCBPCNO"), QStringLiteral("JCCARNM"),
                               QStringLiteral("JCPTNO"), QStringLiteral("JCPNAME"), QStringLiteral("JCPNC"),
                               QStringLiteral("JCQTY")};

QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString c = info.canonicalFilePath();
    return c.isEmpty() ? info.absoluteFilePath() : c;
}

bool isJobBackup(Database& db) {
    for (const QString& c : kTitleColumns)
        if (!db.hasColumn(QStringLiteral("JOBTITLE"), c)) return false;
    for (const QString& c : kLineColumns)
        if (!db.hasColumn(QStringLiteral("JOBLIST"), c)) return false;
    return true;
}

} // namespace

bool IsOpenDatabase(const AppState& s, const QString& path) {
    const QString target = canonical(path);
    for (const auto* db : {&s.g_DbDVin, &s.g_Db5Vin, &s.g_DbEVin, &s.g_DbOldVin, &s.g_DbCatalog, &s.g_DbLabel,
                           &s.g_DbPC, &s.g_DbUser}) {
        if (*db && canonical((*db)->path()) == target) return true;
    }
    return false;
}

JobFileResult BackupJobs(AppState& s, const QString& path, QString* error) {
    if (IsOpenDatabase(s, path)) return JobFileResult::OpenDatabase;
    const QFileInfo target(path);
    const QString temp =
        QDir(target.absolutePath())
            .filePath(QStringLiteral(".%1.%2.tmp")
                          .arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
    try {
        {
            std::unique_ptr<Database> file = Database::create(temp);
            file->executeScript(QString::fromLatin1(kBackupSchema));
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
        std::filesystem::rename(QFile::encodeName(temp).toStdString(), QFile::encodeName(path).toStdString(),
                                ec);
        if (ec) throw DbError(QStringLiteral("%1: %2").arg(path, QString::fromStdString(ec.message())));
    } catch (const DbError& e) {
        QFile::remove(temp);
        if (error) *error = e.text();
        return JobFileResult::Failed;
    }
    return JobFileResult::Done;
}

JobFileResult RestoreJobs(AppState& s, const QString& path, int* restored, QString* error) {
    if (restored) *restored = 0;
    std::unique_ptr<Database> file;
    try {
        file = Database::open(path, true);
        if (!isJobBackup(*file)) return JobFileResult::NotABackup;
    } catch (const DbError& e) {
        if (error) *error = e.text();
        return JobFileResult::NotABackup;
    }
    Database& user = s.userDb();
    int added = 0;
    try {
        platform::Transaction tx(user);
        auto titles = file->query(QStringLiteral("SELECT JTCODE, JTDESC, JTDATE, JTMODE FROM JOBTITLE"));
        while (titles.next()) {
            const QString code = titles.field(0);
            if (user.scalar(QStringLiteral("SELECT 1 FROM JOBTITLE WHERE JTCODE = ?1"), {code}).isValid())
                continue;
            user.execute(QStringLiteral(
                             "INSERT INTO JOBTITLE (JTCODE, JTDESC, JTDATE, JTMODE) VALUES (?1, ?2, ?3, ?4)"),
                         {code, titles.field(1), titles.field(2), titles.field(3)});
            auto lines =
                file->query(QStringLiteral("SELECT JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, JCPNC, JCQTY "
                                           "FROM JOBLIST WHERE JCCODE = ?1"),
                            {code});
            while (lines.next()) {
                user.execute(
                    QStringLiteral("INSERT INTO JOBLIST (JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, JCPNC, "
                                   "JCQTY) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
                    {lines.field(0), lines.field(1), lines.field(2), lines.field(3), lines.field(4),
                     lines.field(5), lines.value(6).toLongLong()});
            }
            ++added;
        }
        tx.commit();
    } catch (const DbError& e) {
        if (error) *error = e.text();
        return JobFileResult::Failed;
    }
    if (restored) *restored = added;
    return JobFileResult::Done;
}

} // namespace shopping
