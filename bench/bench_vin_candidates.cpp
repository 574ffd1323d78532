// Paging through the VINs that begin with a short prefix, on 5,000,000 VINs, beside the bare
// SQLite query of one page.

#include "BenchSupport.h"
#include "core/AppState.h"
#include "core/Startup.h"
#include "vehicle/VinCandidates.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

// The first call starts the application on the large data folder; later calls return the same
// object. Both cursor benchmarks call it before their loops, so that start is not in their times.
core::AppState& state() {
    static std::unique_ptr<core::AppState> s = [] {
        auto st = std::make_unique<core::AppState>();
        core::Main(*st, benchsupport::largeAppFolder());
        return st;
    }();
    return *s;
}

// The generator's VINs all begin with the maker's code; its first three characters match
// millions of them.
const QString kPrefix = QStringLiteral("TVK");

void BM_FirstPage(benchmark::State& st) {
    core::AppState& s = state();
    for (auto _ : st) {
        // A new cursor on each pass makes its set-up part of the measured time, and each pass asks
        // for the first page again.
        vehicle::VinCandidateCursor c(s, kPrefix, QStringLiteral("C"));
        auto page = c.next(50);
        if (page.size() != 50) st.SkipWithError("fewer than 50 VINs");
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_FirstPage)->Unit(benchmark::kMicrosecond);

void BM_NextPage(benchmark::State& st) {
    core::AppState& s = state();
    vehicle::VinCandidateCursor c(s, kPrefix, QStringLiteral("C"));
    // Read outside the timing, so the loop measures only going on from an earlier page. The cursor
    // is kept, so pass n reads page n + 1: 1,000 passes need 50,050 matching VINs.
    c.next(50);
    for (auto _ : st) {
        auto page = c.next(50);
        if (page.size() != 50) st.SkipWithError("ran out of VINs");
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_NextPage)->Unit(benchmark::kMicrosecond);

void BM_FirstPage_BareSqlite(benchmark::State& st) {
    const std::string path = (benchsupport::largeDataFolder() + QStringLiteral("/D_VIN.mdb")).toStdString();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT VDVIN, VDVINS, VDMICD, VDPDAT FROM MDBVNDPF WHERE VDVIN >= ?1 AND VDVIN < ?2 "
                       "ORDER BY VDVIN, VDVINS LIMIT 50",
                       -1, &q, nullptr);
    for (auto _ : st) {
        // SQLite refuses to bind while a statement is part-way through its rows, so this relies on
        // the reset at the end of each pass.
        sqlite3_bind_text(q, 1, "TVK", -1, SQLITE_STATIC);
        sqlite3_bind_text(q, 2, "tvl", -1, SQLITE_STATIC);
        while (sqlite3_step(q) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(q, 0));
        sqlite3_reset(q);
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
}
BENCHMARK(BM_FirstPage_BareSqlite)->Unit(benchmark::kMicrosecond);

} // namespace

TAV_BENCHMARK_MAIN()
