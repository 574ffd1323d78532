// Start-up and label look-up on the large data set, each beside the bare SQLite work it needs,
// so that the cost of our own layers shows as the difference.

#include "BenchSupport.h"
#include "core/AppState.h"
#include "core/Labels.h"
#include "core/Startup.h"

#include <QDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

// Times two pairs of work against the same application folder, which is resolved once on first use
// and then shared. The benchmarks fetch it before their timed loops, so resolving it is never
// measured. The start-up pair opens its databases anew in each iteration, while the label pair
// does its opening once and times the look-ups alone. Within a pair, both sides must keep doing
// the same reads, or the difference between them loses its meaning.
QString appFolder() {
    static const QString folder = [] { return benchsupport::largeAppFolder(); }();
    return folder;
}

void BM_Startup(benchmark::State& state) {
    const QString app = appFolder();
    for (auto _ : state) {
        // A new state per iteration makes start-up begin from nothing; its destruction at the end
        // of the body is timed as well.
        core::AppState s;
        if (core::Main(s, app) != core::StartupOutcome::Ready) state.SkipWithError("start-up did not finish");
        benchmark::DoNotOptimize(s.g_RegionList);
    }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

// The queries of the same start-up, straight on SQLite: open each database, read one row of each
// probe, fill the three description maps and the memo maps, count the regions.
void BM_Startup_BareSqlite(benchmark::State& state) {
    const std::string app = appFolder().toStdString();
    const std::string data = benchsupport::largeDataFolder().toStdString() + "/";
    struct Step {
        std::string file;
        std::vector<std::string> queries;
    };
    // Built outside the loop so that assembling the strings is not timed. In the region query each
    // comparison yields 1 or 0, so a SUM counts the matching rows and one scan gives all nine
    // counts.
    const std::vector<Step> steps{
        {data + "D_VIN.mdb", {"SELECT VDVIN FROM MDBVNDPF LIMIT 1"}},
        {data + "E_VIN.mdb", {"SELECT VEVIN FROM MDBVNEPF LIMIT 1"}},
        {data + "5_VIN.mdb", {"SELECT VDVIN FROM MDBVNDPF LIMIT 1"}},
        {data + "OLD_VIN.mdb", {"SELECT OVVIN FROM MDBOVMPF LIMIT 1"}},
        {data + "TAV.mdb",
         {"SELECT * FROM MDBVNOPF LIMIT 1", "SELECT UCCRGB, UCUCTP, UCUCCD, UCLGEG FROM MDBUCCPF",
          "SELECT OMOPCD, OMCRGB, OMLGEG FROM MDBOPTPF", "SELECT NANACD, NAAREA FROM MDBNATPF",
          "SELECT SUM(CMRDOM = 'Y'), SUM(CMRAUS = 'Y'), SUM(CMRCAN = 'Y'), SUM(CMREUR = 'Y'), SUM(CMRGEN = "
          "'Y'), "
          "SUM(CMRMES = 'Y'), SUM(CMRUSA = 'Y'), SUM(CMRCHN = 'Y'), SUM(CMRCIS = 'Y') FROM MDBCATPF"}},
        {app + "/LABEL.mdb", {"SELECT LBLEG FROM FORMLABEL LIMIT 1"}},
        {app + "/USER_TAV.mdb",
         {"SELECT PMPTNO FROM PARTMEMO", "SELECT GMBPNO, GMGRNO, GMILPG, GMPNCD FROM GRMEMO",
          "SELECT name FROM pragma_index_list('SHOPLIST')"}},
    };
    for (auto _ : state) {
        for (const Step& step : steps) {
            sqlite3* db = nullptr;
            // Opening stays inside the timing because start-up pays for it too. Without the CREATE
            // flag, a missing file is an error instead of a new empty database.
            sqlite3_open_v2(step.file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
            for (const std::string& q : step.queries) {
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(db, q.c_str(), -1, &st, nullptr);
                while (sqlite3_step(st) == SQLITE_ROW)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
                // Must come before the close: sqlite3_close refuses a connection that still has
                // unfinalized statements.
                sqlite3_finalize(st);
            }
            sqlite3_close(db);
        }
    }
}
BENCHMARK(BM_Startup_BareSqlite)->Unit(benchmark::kMillisecond);

void BM_GetLabel(benchmark::State& state) {
    const QString app = appFolder();
    core::AppState s;
    core::Main(s, app);
    s.g_Lang = QStringLiteral("GE");
    int index = 0;
    const int indexes[] = {1, 3, 6, 7};
    for (auto _ : state) {
        // The mask cycles through the four entries: a counter of 5 gives 5 & 3 = 1, hence label
        // index 3. It relies on the array length being a power of two.
        benchmark::DoNotOptimize(core::GetLabel(s, "MESSAGE", indexes[index++ & 3]));
    }
}
BENCHMARK(BM_GetLabel);

void BM_GetLabel_BareSqlite(benchmark::State& state) {
    const std::string path = appFolder().toStdString() + "/LABEL.mdb";
    sqlite3* db = nullptr;
    // immutable=1 lets SQLite skip locking and change checks; it is only honoured because
    // SQLITE_OPEN_URI is passed.
    const std::string uri = "file:" + path + "?immutable=1";
    sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT LBLEG, LBLGE FROM FORMLABEL WHERE LBLTYPE = ?1 AND TINDEX = ?2", -1, &st,
                       nullptr);
    int index = 0;
    const int indexes[] = {1, 3, 6, 7};
    for (auto _ : state) {
        sqlite3_bind_text(st, 1, "MESSAGE", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 2, indexes[index++ & 3]);
        if (sqlite3_step(st) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
        // A stepped statement must be reset before the next iteration can bind new values to it.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_GetLabel_BareSqlite);

} // namespace

TAV_BENCHMARK_MAIN()
