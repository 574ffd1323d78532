// Jobs: backing up and restoring 500 jobs with 10,000 lines, beside the bare SQLite copy of the
// same rows; and turning a PNC job of 200 lines into bag lines for a vehicle of the large
// catalogue (every PNC with several candidates answered in the chooser), beside the bare reads of
// the candidates.

#include "BenchSupport.h"
#include "core/AppState.h"
#include "core/CatalogDb.h"
#include "core/Startup.h"
#include "platform/Database.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "shopping/JobBackup.h"
#include "shopping/JobToShop.h"
#include "shopping/Jobs.h"
#include "shopping/frmAddShopPNC.h"
#include "shopping/frmShopJob.h"
#include "ui/ModalDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

// 500 jobs of 20 lines give the 10,000 lines. BM_Jobs_Restore also checks its result against
// kJobs, while kPncLines is only an upper limit for the PNC job.
constexpr int kJobs = 500, kLinesPerJob = 20, kPncLines = 200;

// A state with the shipped labels and a user database made from the template.
struct UserData {
    // Declared before the state so that it is destroyed after it: the databases are closed before
    // their folder is removed.
    QTemporaryDir dir;
    core::AppState s;
    QString stage = QStringLiteral(TAV_STAGE_DIR);
    UserData() {
        s.appFolder = dir.path();
        s.g_IniPath = dir.filePath(QStringLiteral("TKTAV.INI"));
        s.g_DbLabel = platform::Database::openUnchanging(QDir(stage).filePath(QStringLiteral("LABEL.mdb")));
        s.g_DbUser = freshUserDb(QStringLiteral("USER_TAV.mdb"));
    }
    // Makes a new copy of the template under the given name and opens it. QFile::copy does not
    // overwrite, so an earlier file of that name has to go first, and a caller must have closed
    // its own connection to that file.
    std::unique_ptr<platform::Database> freshUserDb(const QString& name) {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        QFile::copy(QDir(stage).filePath(QStringLiteral("USER_BASE.mdb")), path);
        return platform::Database::open(path);
    }
};

// 500 jobs of 20 lines.
void fillJobs(UserData& u) {
    // One transaction around all 10,500 inserts, so that SQLite does not commit each row by
    // itself.
    platform::Transaction tx(*u.s.g_DbUser);
    for (int j = 0; j < kJobs; ++j) {
        const QString code = QStringLiteral("JOB%1").arg(j, 4, 10, QLatin1Char('0'));
        // Odd jobs are PNC jobs and even ones part number jobs, so half of the 500 are of each
        // kind.
        u.s.g_DbUser->execute(
            QStringLiteral(
                "INSERT INTO JOBTITLE (JTCODE, JTDESC, JTDATE, JTMODE) VALUES (?1, ?2, '20261231', ?3)"),
            {code, QStringLiteral("Service %1").arg(j),
             j % 2 ? shopping::kJobModePnc : shopping::kJobModePartNo});
        for (int l = 0; l < kLinesPerJob; ++l) {
            u.s.g_DbUser->execute(
                QStringLiteral("INSERT INTO JOBLIST (JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, "
                               "JCPNC, JCQTY) VALUES (?1, 'A100', 'Sedan', ?2, 'Part', ?3, 1)"),
                {code, QStringLiteral("%1").arg(j * 100 + l, 10, 10, QLatin1Char('0')),
                 QStringLiteral("%1").arg(l, 5, 10, QLatin1Char('0'))});
        }
    }
    tx.commit();
}

UserData& jobs() {
    static UserData d;
    // Filled once, on the first call, whichever benchmark makes it; the comma expression only
    // gives the static something to hold. Later calls return the same filled database.
    static const bool filled = (fillJobs(d), true);
    (void)filled;
    return d;
}

void BM_Jobs_Backup(benchmark::State& st) {
    UserData& u = jobs();
    const QString path = u.dir.filePath(QStringLiteral("jobs.jbk"));
    for (auto _ : st) {
        if (shopping::BackupJobs(u.s, path) != shopping::JobFileResult::Done)
            st.SkipWithError("backup failed");
    }
}
BENCHMARK(BM_Jobs_Backup)->Unit(benchmark::kMillisecond);

void BM_Jobs_Restore(benchmark::State& st) {
    UserData& u = jobs();
    const QString path = u.dir.filePath(QStringLiteral("restore.jbk"));
    // Written once before the timed loop, so that only the restoring is measured.
    shopping::BackupJobs(u.s, path);
    core::AppState target;
    for (auto _ : st) {
        st.PauseTiming(); // into an empty user database each time
        // The old connection is closed first. Assigning straight away would run freshUserDb, which
        // removes and replaces the file, while the old database still had it open.
        target.g_DbUser.reset();
        target.g_DbUser = u.freshUserDb(QStringLiteral("TARGET.mdb"));
        st.ResumeTiming();
        int restored = 0;
        // The count is compared with the 500 jobs, not with their 10,000 lines.
        if (shopping::RestoreJobs(target, path, &restored) != shopping::JobFileResult::Done ||
            restored != kJobs)
            st.SkipWithError("restore failed");
    }
}
BENCHMARK(BM_Jobs_Restore)->Unit(benchmark::kMillisecond);

// The bare copy of the same rows with SQLite alone: both tables into an attached new file.
void BM_Jobs_BackupBareSqlite(benchmark::State& st) {
    UserData& u = jobs();
    const std::string user = u.s.g_DbUser->path().toStdString();
    const QString target = u.dir.filePath(QStringLiteral("bare.jbk"));
    for (auto _ : st) {
        st.PauseTiming();
        // CREATE TABLE would fail on the tables left by the round before; the removal is not
        // timed.
        QFile::remove(target);
        st.ResumeTiming();
        sqlite3* db = nullptr;
        // A connection of its own beside the one the state holds. ATTACH takes over the flags of
        // this open, so without SQLITE_OPEN_CREATE the new target file could not be made. Opening
        // and closing count in the measured time.
        sqlite3_open_v2(user.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // All rows go over in one transaction. The index exists before the rows are inserted, so
        // its upkeep is part of the measured copy.
        const std::string sql =
            "ATTACH '" + target.toStdString() +
            "' AS b; BEGIN; CREATE TABLE b.JOBTITLE (JTCODE TEXT PRIMARY KEY, JTDESC TEXT, JTDATE TEXT, "
            "JTMODE TEXT);"
            "CREATE TABLE b.JOBLIST (JCCODE TEXT, JCBPCNO TEXT, JCCARNM TEXT, JCPTNO TEXT, JCPNAME TEXT, "
            "JCPNC TEXT,"
            " JCQTY INTEGER); CREATE INDEX b.JOBLIST_JCCODE ON JOBLIST (JCCODE);"
            "INSERT INTO b.JOBTITLE SELECT JTCODE, JTDESC, JTDATE, JTMODE FROM main.JOBTITLE;"
            "INSERT INTO b.JOBLIST SELECT JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, JCPNC, JCQTY FROM "
            "main.JOBLIST;"
            "COMMIT;";
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            st.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
    }
}
BENCHMARK(BM_Jobs_BackupBareSqlite)->Unit(benchmark::kMillisecond);

// ---- a PNC job for a vehicle of the large catalogue ----

core::AppState& catalogueState() {
    // Built once and shared by the conversion and the bare reads, so both work on the same vehicle
    // and the same job lines.
    static std::unique_ptr<core::AppState> s = [] {
        platform::Dialogs::enableTestMode(); // a part met twice is answered, not asked on screen
        auto st = std::make_unique<core::AppState>();
        core::Main(*st, benchsupport::largeAppFolder());
        QFile::link(QDir(QStringLiteral(TAV_STAGE_DIR)).filePath(QStringLiteral("pictures")),
                    QDir(st->appFolder).filePath(QStringLiteral("pictures")));
        auto rs = st->catalogDb().query(
            QStringLiteral("SELECT CMBPNO, CMCRNM, CMPKGB, CMCRGB, CMPCGB FROM MDBCATPF"));
        while (rs.next()) {
            // Takes the first catalogue whose detail database opens and leaves that one open; the
            // vehicle fields are set only for it.
            if (!core::OpenPcDb(*st, rs.field(0))) continue;
            st->car.i_BPCNo = rs.field(0);
            st->car.i_CarNm = rs.field(1);
            st->car.i_PKGb = rs.field(2);
            st->car.i_CarGB = rs.field(3);
            st->car.i_optCarGB = rs.field(4);
            break;
        }
        // a PNC job of 200 lines of the catalogue's PNCs
        st->userDb().execute(QStringLiteral("DELETE FROM JOBLIST"));
        // With titles and lines both emptied, PNCJOB is the only job and its lines are the only
        // ones.
        st->userDb().execute(QStringLiteral("DELETE FROM JOBTITLE"));
        st->userDb().execute(QStringLiteral("INSERT INTO JOBTITLE (JTCODE, JTDESC, JTDATE, JTMODE) "
                                            "VALUES ('PNCJOB', 'Bench', '20261231', 'PNC')"));
        // The %1 is filled in by QString with the limit, while ?1 stays for SQLite to bind.
        // DISTINCT keeps a PNC from coming twice, and a catalogue with 150 PNCs would give a job
        // of 150 lines.
        auto pncs = st->pcDb().query(
            QStringLiteral("SELECT DISTINCT CDPNCD FROM MDBCDM03 WHERE CDBPNO = ?1 LIMIT %1").arg(kPncLines),
            {st->car.i_BPCNo});
        platform::Transaction tx(st->userDb());
        while (pncs.next()) {
            st->userDb().execute(
                QStringLiteral("INSERT INTO JOBLIST (JCCODE, JCPNC, JCQTY) VALUES ('PNCJOB', ?1, 1)"),
                {pncs.field(0)});
        }
        tx.commit();
        return st;
    }();
    return *s;
}

void BM_Jobs_ConvertPncJob(benchmark::State& st) {
    core::AppState& s = catalogueState();
    if (s.car.i_BPCNo.isEmpty()) {
        st.SkipWithError("no catalogue with a detail database");
        return;
    }
    int choosers = 0;
    // the user takes the first candidate of every chooser
    ui::SetModalRunner([&choosers](QDialog& d) {
        // Stands in for the user: the row has to be selected before OK is pressed. Any other
        // dialog is just answered with 1, the value of QDialog::Accepted.
        if (auto* c = qobject_cast<shopping::frmAddShopPNC*>(&d)) {
            ++choosers;
            c->sprPNoList->setRowSelected(1, true);
            c->btnOK_Click();
        }
        return 1;
    });
    shopping::frmShopJob w(s);
    w.SelectJobShop(1);
    for (auto _ : st) {
        st.PauseTiming();
        // Every round starts with an empty bag, so no round meets the parts the one before put in.
        // The counter is zeroed too and ends up holding the choosers of a single round.
        s.userDb().execute(QStringLiteral("DELETE FROM SHOPLIST"));
        platform::Dialogs::clearRequests();
        choosers = 0;
        st.ResumeTiming();
        w.panJob->btnJob2Shop_Click();
    }
    st.counters["lines"] = w.panJob->sprJobList->maxRows();
    st.counters["choosers"] = choosers;
    // The bag is emptied at the start of a round, not at its end, so the last round's lines are
    // still there to count.
    st.counters["bag"] = double(s.userDb().scalar(QStringLiteral("SELECT COUNT(*) FROM SHOPLIST")).toInt());
    // The runner holds a reference to the local counter and must not outlive this function.
    ui::SetModalRunner({});
}
BENCHMARK(BM_Jobs_ConvertPncJob)->Unit(benchmark::kMillisecond);

// The bare reads: the job's lines, then the candidates of each PNC, one query per line.
void BM_Jobs_PncCandidatesBareSqlite(benchmark::State& st) {
    core::AppState& s = catalogueState();
    sqlite3* db = nullptr;
    sqlite3_open_v2(s.pcDb().path().toStdString().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* q = nullptr;
    // Prepared once and run again for each PNC, so preparing the statement is not in the measured
    // time.
    sqlite3_prepare_v2(
        db, "SELECT * FROM MDBCDM03 WHERE CDBPNO = ?1 AND CDPNCD = ?2 ORDER BY CDGRNO, CDKEY1, CDOPCT DESC",
        -1, &q, nullptr);
    QStringList pncs;
    // The job's lines are read before the loop; the timed part is the candidate queries alone.
    auto rs = s.userDb().query(QStringLiteral("SELECT JCPNC FROM JOBLIST WHERE JCCODE = 'PNCJOB'"));
    while (rs.next())
        pncs << rs.field(0);
    const std::string catalog = s.car.i_BPCNo.toStdString();
    int rows = 0;
    for (auto _ : st) {
        rows = 0;
        for (const QString& p : pncs) {
            const std::string pnc = p.toStdString();
            // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on pnc,
            // which ends with each pass.
            sqlite3_bind_text(q, 1, catalog.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(q, 2, pnc.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(q) == SQLITE_ROW)
                ++rows;
            // A statement that has been stepped takes new bindings only after a reset.
            sqlite3_reset(q);
        }
    }
    st.counters["rows"] = rows;
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(q);
    sqlite3_close(db);
}
BENCHMARK(BM_Jobs_PncCandidatesBareSqlite)->Unit(benchmark::kMillisecond);

} // namespace

TAV_BENCHMARK_MAIN()
