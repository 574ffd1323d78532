// The part search on the large data set (a million parts, 1.2 million detail lines): the exact
// look-up of the part used by the most catalogues, with its details, price, memos and where-used
// list on screen; the prefix list's first hundred rows and each further hundred; each beside the
// bare SQLite queries it runs.

#include "BenchSupport.h"
#include "QuietFrame.h"

#include "core/AppState.h"
#include "core/Startup.h"
#include "core/WebSession.h"
#include "part_search/frmPartList.h"
#include "part_search/frmPartSearch.h"
#include "platform/widgets/Grid.h"
#include "ui/FrameHost.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

core::AppState& state() {
    static std::unique_ptr<core::AppState> s = [] {
        auto st = std::make_unique<core::AppState>();
        core::Main(*st, benchsupport::largeAppFolder());
        st->g_Lang = QStringLiteral("EG");
        return st;
    }();
    return *s;
}

using testsupport::QuietFrame;

// The part that the most catalogues list (found once, outside the timing).
const QString& widestPart() {
    static const QString part = [] {
        auto rs = state().catalogDb().query(
            QStringLiteral("SELECT CDPTNO FROM MDBCDMPF GROUP BY CDPTNO ORDER BY count(*) DESC LIMIT 1"));
        return rs.next() ? rs.field(0) : QString();
    }();
    return part;
}

// A beginning that hundreds of thousands of part numbers share.
const QString kWidePrefix = QStringLiteral("1");

void BM_PartSearch_ExactHitShown(benchmark::State& st) {
    core::AppState& s = state();
    QuietFrame frame;
    part_search::frmPartSearch w(s, frame);
    w.resize(1200, 800);
    w.show();
    QCoreApplication::processEvents();
    const QString part = widestPart();
    for (auto _ : st) {
        w.cboPtNo->setEditText(part);
        w.G_FindPartNo(part);
        QCoreApplication::processEvents();
        if (w.foundPartNo() != part) st.SkipWithError("the part was not found");
        benchmark::DoNotOptimize(w.sprPCParts->maxRows());
    }
    st.counters["where_used_rows"] = w.sprPCParts->maxRows();
}
BENCHMARK(BM_PartSearch_ExactHitShown)->Unit(benchmark::kMillisecond);

// One paint of what the exact hit puts on screen (the details, the photo, the where-used list with
// its cells): what any window showing the part must do. The pixels are those that the step itself
// paints, recorded once.
// The search window with the widest part found and shown.
struct ShownExactHit {
    QuietFrame frame;
    part_search::frmPartSearch w{state(), frame};
    const QString part = widestPart();
    ShownExactHit() {
        w.resize(1200, 800);
        w.show();
        w.cboPtNo->setEditText(part);
        w.G_FindPartNo(part);
        QCoreApplication::processEvents();
    }
};

void BM_PartSearch_OnePaint(benchmark::State& st) {
    ShownExactHit shown;
    auto& w = shown.w;
    const QString& part = shown.part;
    const benchsupport::PaintRecord painted = benchsupport::recordPaints([&] {
        w.cboPtNo->setEditText(part);
        w.G_FindPartNo(part);
    });
    for (auto _ : st)
        benchsupport::paintAgain(painted);
    st.counters["widgets"] = double(painted.size());
}
BENCHMARK(BM_PartSearch_OnePaint)->Unit(benchmark::kMillisecond);

// The window's repaint(), for comparison only (not a floor): Qt paints what lies behind the opaque
// children and leaves the list's cells and headings as the backing store holds them.
void BM_PartSearch_WindowRepaint(benchmark::State& st) {
    ShownExactHit shown;
    for (auto _ : st)
        shown.w.repaint();
}
BENCHMARK(BM_PartSearch_WindowRepaint)->Unit(benchmark::kMillisecond);

sqlite3* openMaster(benchmark::State& st) {
    const std::string path = (benchsupport::largeDataFolder() + QStringLiteral("/TAV.mdb")).toStdString();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        st.SkipWithError("cannot open TAV.mdb");
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

int stepAll(sqlite3_stmt* q, int limit = -1) {
    int rows = 0;
    while ((limit < 0 || rows < limit) && sqlite3_step(q) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_text(q, 0));
        ++rows;
    }
    return rows;
}

void BM_PartSearch_ExactHitBareSqlite(benchmark::State& st) {
    sqlite3* db = openMaster(st);
    if (!db) return;
    const std::string part = widestPart().toStdString();
    sqlite3_stmt* exact = nullptr;
    sqlite3_stmt* used = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT ITPTNO, ITOPNC, ITEFIN, ITEFOT, PNLGEG FROM MDBITMPF INNER JOIN MDBPNCPF ON "
                       "ITOPNC = PNPNCD WHERE ITPTNO = ?1",
                       -1, &exact, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT DISTINCT CMCRNM, CMBPNO, CDGRNO, CDPNCD FROM MDBCATPF INNER JOIN MDBCDMPF ON "
                       "CMBPNO = CDBPNO WHERE CDPTNO = ?1 ORDER BY CMCRNM, CMBPNO, CDGRNO, CDPNCD",
                       -1, &used, nullptr);
    int rows = 0;
    for (auto _ : st) {
        sqlite3_bind_text(exact, 1, part.c_str(), -1, SQLITE_STATIC);
        stepAll(exact);
        sqlite3_reset(exact);
        sqlite3_bind_text(used, 1, part.c_str(), -1, SQLITE_STATIC);
        rows = stepAll(used);
        sqlite3_reset(used);
    }
    st.counters["where_used_rows"] = rows;
    sqlite3_finalize(exact);
    sqlite3_finalize(used);
    sqlite3_close(db);
}
BENCHMARK(BM_PartSearch_ExactHitBareSqlite)->Unit(benchmark::kMillisecond);

void BM_PartList_FirstBatchShown(benchmark::State& st) {
    core::AppState& s = state();
    part_search::frmPartList list(s);
    list.show();
    QCoreApplication::processEvents();
    for (auto _ : st) {
        list.FindPart(kWidePrefix);
        QCoreApplication::processEvents();
        if (list.sprPartList->maxRows() != part_search::frmPartList::kBatchRows)
            st.SkipWithError("the first batch is not 100 rows");
    }
}
BENCHMARK(BM_PartList_FirstBatchShown)->Unit(benchmark::kMillisecond);

// One paint of the list with its first hundred rows: the pixels that showing the first batch
// paints, recorded once.
void BM_PartList_OnePaint(benchmark::State& st) {
    core::AppState& s = state();
    part_search::frmPartList list(s);
    list.show();
    list.FindPart(kWidePrefix);
    QCoreApplication::processEvents();
    const benchsupport::PaintRecord painted = benchsupport::recordPaints([&] { list.FindPart(kWidePrefix); });
    for (auto _ : st)
        benchsupport::paintAgain(painted);
    st.counters["widgets"] = double(painted.size());
}
BENCHMARK(BM_PartList_OnePaint)->Unit(benchmark::kMillisecond);

// The window's repaint(), for comparison only (not a floor; see BM_PartSearch_WindowRepaint).
void BM_PartList_WindowRepaint(benchmark::State& st) {
    core::AppState& s = state();
    part_search::frmPartList list(s);
    list.show();
    list.FindPart(kWidePrefix);
    QCoreApplication::processEvents();
    for (auto _ : st)
        list.repaint();
}
BENCHMARK(BM_PartList_WindowRepaint)->Unit(benchmark::kMillisecond);

void BM_PartList_NextBatch(benchmark::State& st) {
    core::AppState& s = state();
    part_search::frmPartList list(s);
    list.show();
    list.FindPart(kWidePrefix);
    QCoreApplication::processEvents();
    for (auto _ : st) {
        if (!list.hasMoreRows()) {
            st.SkipWithError("ran out of parts");
            break;
        }
        const int before = list.sprPartList->maxRows();
        // the first visible row reaches the end of the list: the paging handler reads on
        list.sprPartList_TopLeftChange(before);
        QCoreApplication::processEvents();
        if (list.sprPartList->maxRows() != before + part_search::frmPartList::kBatchRows)
            st.SkipWithError("no further batch read");
    }
    st.counters["rows_shown"] = list.sprPartList->maxRows();
}
BENCHMARK(BM_PartList_NextBatch)->Unit(benchmark::kMillisecond);

// One paint of what reading on must paint: the scroll bar (the rows in view stay as they were),
// recorded once. Qt's table view repaints the rows in view as well after any change of the row
// count; that is left out, as no program must do it.
void BM_PartList_NextBatchOnePaint(benchmark::State& st) {
    core::AppState& s = state();
    part_search::frmPartList list(s);
    list.show();
    list.FindPart(kWidePrefix);
    QCoreApplication::processEvents();
    benchsupport::PaintRecord painted =
        benchsupport::recordPaints([&] { list.sprPartList_TopLeftChange(list.sprPartList->maxRows()); });
    const QWidget* cells = list.sprPartList->findChild<QAbstractScrollArea*>()->viewport();
    std::erase_if(painted, [cells](const benchsupport::Painted& p) { return p.widget == cells; });
    for (auto _ : st)
        benchsupport::paintAgain(painted);
    st.counters["widgets"] = double(painted.size());
}
BENCHMARK(BM_PartList_NextBatchOnePaint)->Unit(benchmark::kMillisecond);

// The prefix statement: the first 100 rows from a fresh statement, and each further 100 from the
// statement left open.
void BM_PartList_BatchBareSqlite(benchmark::State& st) {
    sqlite3* db = openMaster(st);
    if (!db) return;
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT ITPTNO, PNPNCD, PNLGEG FROM MDBITMPF INNER JOIN MDBPNCPF ON ITOPNC = PNPNCD "
                       "WHERE ITPTNO LIKE ?1 ESCAPE '\\'",
                       -1, &q, nullptr);
    const bool first = st.range(0) == 0;
    int rows = 0;
    sqlite3_bind_text(q, 1, "1%", -1, SQLITE_STATIC);
    for (auto _ : st) {
        if (first) {
            sqlite3_reset(q);
            sqlite3_bind_text(q, 1, "1%", -1, SQLITE_STATIC);
        }
        rows = stepAll(q, 100);
        if (rows < 100) {
            // the statement reached its end: start it again, outside the timing
            st.PauseTiming();
            sqlite3_reset(q);
            sqlite3_bind_text(q, 1, "1%", -1, SQLITE_STATIC);
            st.ResumeTiming();
        }
    }
    st.counters["rows"] = rows;
    sqlite3_finalize(q);
    sqlite3_close(db);
}
BENCHMARK(BM_PartList_BatchBareSqlite)->Arg(0)->Arg(1)->ArgNames({"further"})->Unit(benchmark::kMillisecond);

TAV_BENCHMARK_FLOOR("BM_PartSearch_ExactHitShown", 1.5, "BM_PartSearch_ExactHitBareSqlite",
                    "BM_PartSearch_OnePaint");
TAV_BENCHMARK_FLOOR("BM_PartList_FirstBatchShown", 1.5, "BM_PartList_BatchBareSqlite/further:0",
                    "BM_PartList_OnePaint");
TAV_BENCHMARK_FLOOR("BM_PartList_NextBatch", 0, "BM_PartList_BatchBareSqlite/further:1",
                    "BM_PartList_NextBatchOnePaint");

} // namespace

TAV_BENCHMARK_MAIN()
