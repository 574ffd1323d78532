// The memo windows over a user database of 10,000 part memos and 10,000 callout memos: the memo
// manager's text search and date search with the list filled, beside the bare SQLite query; and
// the memo editor's save of one part's memos (ten memos rewritten in one transaction).

#include "BenchSupport.h"

#include "core/AppState.h"
#include "core/Startup.h"
#include "part_search/Memos.h"
#include "part_search/frmMemoManage.h"
#include "platform/Database.h"
#include "platform/widgets/Grid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

// Fills a temporary user database once with kMemos rows in PARTMEMO and as many in GRMEMO, then
// shares it among the benchmarks. The searches through the window run on the object from state(),
// while bareQuery opens a second, read-only connection to the same file and calls state() first,
// because the file does not exist before that. The save benchmark writes to the same database, but
// its memo texts lack the word searched for, so they add no hits to the text search.
constexpr int kMemos = 10000;

QTemporaryDir& tempDir() {
    static QTemporaryDir dir;
    return dir;
}

QString userPath() {
    return tempDir().filePath(QStringLiteral("USER_TAV.mdb"));
}

// The large data set's state, its user database replaced by one with the memos.
core::AppState& state() {
    // Google Benchmark may call a benchmark function several times to settle its iteration count,
    // so the data sits in a static and is built once, before any timed loop. userPath() creates
    // the temporary folder while this initialiser runs, so the folder is destroyed after the state
    // that uses it.
    static std::unique_ptr<core::AppState> s = [] {
        auto st = std::make_unique<core::AppState>();
        core::Main(*st, benchsupport::largeAppFolder());
        st->g_Lang = QStringLiteral("EG");
        QFile::copy(QStringLiteral(TAV_STAGE_DIR) + QStringLiteral("/USER_BASE.mdb"), userPath());
        auto user = platform::Database::open(userPath());
        {
            // One transaction holds all 20,000 inserts; without it SQLite would commit each of
            // them separately.
            platform::Transaction tx(*user);
            for (int i = 0; i < kMemos; ++i) {
                // Each number is distinct and padded to ten digits: i = 3 gives 0010000021.
                const QString part = QStringLiteral("%1").arg(10000000 + i * 7, 10, 10, QLatin1Char('0'));
                // The day stays within 1 to 28, so the date exists in every month: i = 13 gives
                // 20250214.
                const QString date = QStringLiteral("2025%1%2")
                                         .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                         .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
                // Multiples of 50 get the other word, so 200 memos say special and a search for
                // usual matches 9,800.
                const QString memo =
                    QStringLiteral("note %1 on the %2 fitting").arg(i).arg(i % 50 ? "usual" : "special");
                user->execute(
                    QStringLiteral(
                        "INSERT INTO PARTMEMO (PMPTNO, PMSEQ, PMDATE, PMMEMO) VALUES (?1, ?2, ?3, ?4)"),
                    {part, 1 + i % 3, date, memo});
                user->execute(
                    QStringLiteral(
                        "INSERT INTO GRMEMO (GMBPNO, GMGRNO, GMILPG, GMPNCD, GMSEQ, GMDATE, GMMEMO) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
                    {QStringLiteral("B%1").arg(i % 40), QStringLiteral("%1").arg(100 + i % 300), i % 5,
                     QStringLiteral("%1").arg(20000 + i), 1, date, memo});
            }
            tx.commit();
        }
        st->g_DbUser = std::move(user);
        return st;
    }();
    return *s;
}

void bareQuery(benchmark::State& st, const char* sql, const char* param) {
    state();
    sqlite3* db = nullptr;
    sqlite3_open_v2(userPath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    for (auto _ : st) {
        // A statement that has been stepped must be reset before it can be bound again; on the
        // first pass this changes nothing.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, param, -1, SQLITE_STATIC);
        int rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // Columns count from 0, so the query passed in needs at least four, with the memo text
            // last.
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 3));
            ++rows;
        }
        st.counters["rows"] = rows;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

void BM_MemoManager_TextSearchShown(benchmark::State& st) {
    core::AppState& s = state();
    part_search::frmMemoManage w(s);
    w.show();
    QCoreApplication::processEvents();
    w.txtFindMemo->setText(QStringLiteral("usual"));
    for (auto _ : st) {
        w.FindMemo();
        QCoreApplication::processEvents();
    }
    st.counters["rows"] = w.sprPartMemo->maxRows();
}
BENCHMARK(BM_MemoManager_TextSearchShown)->Unit(benchmark::kMillisecond);

void BM_MemoManager_TextSearch_BareSqlite(benchmark::State& st) {
    bareQuery(st, "SELECT PMDATE, PMPTNO, PMSEQ, PMMEMO FROM PARTMEMO WHERE PMMEMO LIKE ?1 ESCAPE '\\'",
              "%usual%");
}
BENCHMARK(BM_MemoManager_TextSearch_BareSqlite)->Unit(benchmark::kMillisecond);

void BM_MemoManager_CalloutDateSearchShown(benchmark::State& st) {
    core::AppState& s = state();
    part_search::frmMemoManage w(s);
    w.show();
    w.SwitchTab(4000);
    QCoreApplication::processEvents();
    // The stored dates run from 20250101 to 20251228, so this range spans every callout memo.
    w.txtStartDate->setText(QStringLiteral("20250101"));
    w.txtEndDate->setText(QStringLiteral("20251231"));
    for (auto _ : st) {
        w.FindDate();
        QCoreApplication::processEvents();
    }
    st.counters["rows"] = w.sprGroupMemo->maxRows();
}
BENCHMARK(BM_MemoManager_CalloutDateSearchShown)->Unit(benchmark::kMillisecond);

void BM_MemoEditor_SavePartMemos(benchmark::State& st) {
    core::AppState& s = state();
    // The stored part numbers are all digits, so this key matches none of them.
    const part_search::MemoKey key = part_search::MemoKey::part(QStringLiteral("BENCHPART1"));
    std::vector<part_search::StoredMemo> memos;
    for (int i = 0; i < 10; ++i)
        memos.push_back({QStringLiteral("20260101"), QStringLiteral("memo %1 of the part").arg(i), i + 1});
    for (auto _ : st)
        part_search::ReplaceMemos(s.userDb(), key, memos);
}
BENCHMARK(BM_MemoEditor_SavePartMemos)->Unit(benchmark::kMillisecond);

} // namespace

TAV_BENCHMARK_MAIN()
