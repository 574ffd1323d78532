// The VIN candidate list on 5,000,000 VINs: opening it for a three-character prefix until its
// first page is on screen, and reading the next page as the user scrolls down, beside the bare
// SQLite query of one page.

#include "BenchSupport.h"
#include "core/AppState.h"
#include "core/Startup.h"
#include "platform/widgets/Grid.h"
#include "vehicle/frmVINList.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

core::AppState& state() {
    static std::unique_ptr<core::AppState> s = [] {
        auto st = std::make_unique<core::AppState>();
        core::Main(*st, benchsupport::largeAppFolder());
        return st;
    }();
    return *s;
}

// The generator's VINs all begin with the maker's code: the prefix matches millions of them.
const QString kPrefix = QStringLiteral("TVK");

void BM_VinList_FirstPageShown(benchmark::State& st) {
    core::AppState& s = state();
    for (auto _ : st) {
        vehicle::frmVINList list(s);
        list.m_Tag = vehicle::frmVINList::Opener::ModelFinder;
        list.viewVinSerial(kPrefix, 1, QStringLiteral("C"));
        list.show();
        QCoreApplication::processEvents();
        if (list.shownVins() < vehicle::frmVINList::kPageVins) st.SkipWithError("fewer than 50 VINs shown");
        benchmark::DoNotOptimize(list.sprVINList->maxRows());
        st.PauseTiming(); // closing the window is not part of the opening
        list.hide();
        QCoreApplication::processEvents();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_VinList_FirstPageShown)->Unit(benchmark::kMillisecond);

void BM_VinList_NextPage(benchmark::State& st) {
    core::AppState& s = state();
    vehicle::frmVINList list(s);
    list.m_Tag = vehicle::frmVINList::Opener::ModelFinder;
    list.viewVinSerial(kPrefix, 1, QStringLiteral("C"));
    list.show();
    QCoreApplication::processEvents();
    for (auto _ : st) {
        if (list.pageAtEnd()) {
            st.SkipWithError("ran out of VINs");
            break;
        }
        const int before = list.shownVins();
        // the first visible row reaches the end of the list: the paging handler reads on
        list.sprVINList_TopLeftChange(list.sprVINList->maxRows());
        QCoreApplication::processEvents();
        if (list.shownVins() <= before) st.SkipWithError("no further VINs read");
        benchmark::DoNotOptimize(list.sprVINList->maxRows());
    }
    st.counters["vins_shown"] = list.shownVins();
}
BENCHMARK(BM_VinList_NextPage)->Unit(benchmark::kMillisecond);

void BM_VinList_PageBareSqlite(benchmark::State& st) {
    const std::string path = (benchsupport::largeDataFolder() + QStringLiteral("/D_VIN.mdb")).toStdString();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        st.SkipWithError("cannot open D_VIN.mdb");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT VDVIN, VDVINS, VDMICD, VDPDAT FROM MDBVNDPF WHERE VDVIN >= 'TVK' AND "
                       "VDVIN < 'tvl' ORDER BY VDVIN, VDVINS LIMIT 50",
                       -1, &q, nullptr);
    int rows = 0;
    for (auto _ : st) {
        rows = 0;
        while (sqlite3_step(q) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(q, 0));
            ++rows;
        }
        sqlite3_reset(q);
    }
    st.counters["rows"] = rows;
    sqlite3_finalize(q);
    sqlite3_close(db);
}
BENCHMARK(BM_VinList_PageBareSqlite)->Unit(benchmark::kMillisecond);

} // namespace

TAV_BENCHMARK_MAIN()
