#pragma once

#include <QString>

namespace core {
struct AppState;
}

namespace shopping {

using core::AppState;

// Job backup files (".jbk"): an SQLite database of the two job tables, JOBTITLE (JTCODE key,
// JTDESC, JTDATE, JTMODE) and JOBLIST (JCCODE indexed, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, JCPNC,
// JCQTY), without the user database's month and sequence of the lines.

// What a backup or restore did.
enum class JobFileResult {
    Done,
    OpenDatabase, // the path is a database the program has open: never replaced
    NotABackup,   // the file is no job backup (not a database, or without the job tables)
    Failed,       // the file system or the database refused; see the error text
};

// Writes every job of the user database into a new backup file at `path`: the file is written
// under a temporary name beside it and takes its name only when complete (replacing a file of
// that name). `error` receives the reason of a failure.
JobFileResult BackupJobs(AppState& s, const QString& path, QString* error = nullptr);

// Adds the jobs of a backup file whose codes the user database does not hold (codes compare
// without regard to case), all or nothing. The file is read read-only and checked first.
// `restored` receives the number of jobs added.
JobFileResult RestoreJobs(AppState& s, const QString& path, int* restored = nullptr,
                          QString* error = nullptr);

// True when the path names one of the databases the program has open.
bool IsOpenDatabase(const AppState& s, const QString& path);

} // namespace shopping
