#pragma once

#include <QString>

#include <functional>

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
    NotABackup,   // the file is no job backup (not a database, without the job tables, or a
                  // job table that is not a table of its own: a view, a module's table, computed
                  // columns)
    Refused,      // a row breaks the rules of the job windows; the error text names the first
    Cancelled,    // the user stopped the restore
    Failed,       // the file system or the database refused, or the time ran out; see the error text
};

// Writes every job of the user database into a new backup file at `path`: the file is written
// under a temporary name beside it and takes its name only when complete (replacing a file of
// that name). `error` receives the reason of a failure.
JobFileResult BackupJobs(AppState& s, const QString& path, QString* error = nullptr);

// Told how far a restore has got: `done` of `total` steps (every row of the file is checked, then
// restored). Returns false to cancel the restore. Called every few hundred rows.
using RestoreProgress = std::function<bool(qint64 done, qint64 total)>;

// The longest a restore may run, and the largest text a backup's value may hold.
inline constexpr int kRestoreTimeLimitMs = 5 * 60 * 1000;
inline constexpr int kMaxBackupValueBytes = 64 * 1024;

// Adds the jobs of a backup file whose codes the user database does not hold (codes compare
// without regard to case), all or nothing. The file is opened read-only as untrusted data, and
// every row is checked against the rules of the job windows before anything is added: a file
// with a row that breaks them is refused whole, with the first such row as the reason. A restore
// that runs longer than `timeLimitMs` is stopped with that reason. `restored` receives the number
// of jobs added.
JobFileResult RestoreJobs(AppState& s, const QString& path, int* restored = nullptr, QString* error = nullptr,
                          const RestoreProgress& progress = {}, int timeLimitMs = kRestoreTimeLimitMs);

// True when the path names one of the databases the program has open.
bool IsOpenDatabase(const AppState& s, const QString& path);

} // namespace shopping
