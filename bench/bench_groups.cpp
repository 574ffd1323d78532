// The group browser on the large data set's catalogue with several hundred unit groups in one
// large group: opening it (the window with its tiles and the thumbnail pack, then the fill with
// every thumbnail decoded and every tile placed) in the match modes ON and ALL and for a text
// search, beside the bare SQLite query of the same filter and the bare decoding of the same
// thumbnails; and laying the tiles out again when the window is resized.

#include "BenchSupport.h"
#include "QuietFrame.h"
#include "core/AppState.h"
#include "core/CatalogDb.h"
#include "core/GroupMatch.h"
#include "core/Startup.h"
#include "groups/GroupFilter.h"
#include "groups/frmUGrSearch.h"
#include "ui/FrameHost.h"
#include "vehicle/ModelLookups.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

const QString kCatalogue = QStringLiteral("AVD19");

core::AppState& state() {
    static std::unique_ptr<core::AppState> s = [] {
        auto st = std::make_unique<core::AppState>();
        core::Main(*st, benchsupport::largeAppFolder());
        st->g_Lang = QStringLiteral("EG"); // the text search looks in the English names
        st->car.i_BPCNo = kCatalogue;
        vehicle::LoadCatalogHeader(*st, kCatalogue);
        core::OpenPcDb(*st, kCatalogue);
        core::MatchSubGroups(*st);
        return st;
    }();
    return *s;
}

// The frame as the browser sees it.
class BenchHost : public testsupport::QuietFrame {
public:
    BenchHost() { frame.resize(1600, 1000); }
};

enum class Fill { On, All, Text };
const QString kText = QStringLiteral("assembly"); // the name of the run of unit groups

void openBrowser(benchmark::State& st, Fill fill) {
    core::AppState& s = state();
    BenchHost host;
    int shown = 0, pictures = 0;
    for (auto _ : st) {
        auto w = std::make_unique<groups::frmUGrSearch>(s, host);
        w->resize(1560, 900);
        w->show();
        switch (fill) {
        case Fill::On:
            w->UGrMatch(0);
            break;
        case Fill::All:
            w->UGrMatchAll(0);
            break;
        case Fill::Text:
            w->UGrStrMatch(kText);
            break;
        }
        QCoreApplication::processEvents(); // the tiles painted
        shown = w->shownTileCount();
        pictures = 0;
        for (int i = 0; i < shown; ++i)
            pictures += w->tileThumbnail(i).isNull() ? 0 : 1;
        st.PauseTiming(); // closing the window is not part of the opening
        w.reset();
        QCoreApplication::processEvents();
        st.ResumeTiming();
    }
    if (shown < 300) st.SkipWithError("fewer than 300 tiles shown");
    st.counters["tiles"] = shown;
    st.counters["thumbnails"] = pictures; // those in view; the others are read when scrolled to
}

void BM_GroupBrowser_OpenOn(benchmark::State& st) {
    openBrowser(st, Fill::On);
}
BENCHMARK(BM_GroupBrowser_OpenOn)->Unit(benchmark::kMillisecond);

void BM_GroupBrowser_OpenAll(benchmark::State& st) {
    openBrowser(st, Fill::All);
}
BENCHMARK(BM_GroupBrowser_OpenAll)->Unit(benchmark::kMillisecond);

void BM_GroupBrowser_OpenText(benchmark::State& st) {
    openBrowser(st, Fill::Text);
}
BENCHMARK(BM_GroupBrowser_OpenText)->Unit(benchmark::kMillisecond);

// One paint of what the opening puts on screen (the window with its tiles), the pixels recorded
// once from the opening itself: what any window showing them must do.
void BM_GroupBrowser_OnePaint(benchmark::State& st) {
    core::AppState& s = state();
    BenchHost host;
    std::unique_ptr<groups::frmUGrSearch> w;
    const benchsupport::PaintRecord painted = benchsupport::recordPaints([&] {
        w = std::make_unique<groups::frmUGrSearch>(s, host);
        w->resize(1560, 900);
        w->show();
        w->UGrMatch(0);
    });
    for (auto _ : st)
        benchsupport::paintAgain(painted);
    st.counters["tiles"] = w->shownTileCount();
    st.counters["widgets"] = double(painted.size());
}
BENCHMARK(BM_GroupBrowser_OnePaint)->Unit(benchmark::kMillisecond);

// The window's repaint(), for comparison only (not a floor): Qt leaves opaque children as the
// backing store holds them.
void BM_GroupBrowser_WindowRepaint(benchmark::State& st) {
    core::AppState& s = state();
    BenchHost host;
    groups::frmUGrSearch w(s, host);
    w.resize(1560, 900);
    w.show();
    w.UGrMatch(0);
    QCoreApplication::processEvents();
    for (auto _ : st)
        w.repaint();
}
BENCHMARK(BM_GroupBrowser_WindowRepaint)->Unit(benchmark::kMillisecond);

// The same filter again on a browser that is open (its thumbnails decoded once).
void BM_GroupBrowser_RefillAll(benchmark::State& st) {
    core::AppState& s = state();
    BenchHost host;
    groups::frmUGrSearch w(s, host);
    w.resize(1560, 900);
    w.show();
    w.UGrMatchAll(0);
    for (auto _ : st) {
        w.UGrMatchAll(0);
        QCoreApplication::processEvents();
    }
    st.counters["tiles"] = w.shownTileCount();
}
BENCHMARK(BM_GroupBrowser_RefillAll)->Unit(benchmark::kMillisecond);

void BM_GroupBrowser_Relayout(benchmark::State& st) {
    core::AppState& s = state();
    BenchHost host;
    groups::frmUGrSearch w(s, host);
    w.resize(1560, 900);
    w.show();
    w.UGrMatch(0);
    QCoreApplication::processEvents();
    bool wide = false;
    int moved = 0;
    for (auto _ : st) {
        const int last = w.madeTileCount() - 1;
        const QPoint before = w.tileRect(last, groups::TilePart::Base).topLeft();
        w.resize(wide ? 1560 : 1100, 900); // another column count each time
        wide = !wide;
        QCoreApplication::processEvents(); // and painted
        moved += w.tileRect(last, groups::TilePart::Base).topLeft() != before ? 1 : 0;
    }
    if (moved != int(st.iterations())) st.SkipWithError("a resize left the tiles where they were");
    st.counters["tiles"] = double(w.madeTileCount());
    st.counters["columns"] = w.columnCount();
}
BENCHMARK(BM_GroupBrowser_Relayout)->Unit(benchmark::kMillisecond);

// ---- the bare work beside it ----

sqlite3* openRaw(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

void bareQuery(benchmark::State& st, const char* sql, const std::string& third) {
    core::AppState& s = state();
    sqlite3* db = openRaw(s.pcDb().path());
    if (!db) {
        st.SkipWithError("cannot open the catalogue");
        return;
    }
    const std::string segment = s.car.i_Sgmt.toStdString(), region = s.car.i_Reg1.toStdString();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    int rows = 0;
    for (auto _ : st) {
        rows = 0;
        sqlite3_bind_text(stmt, 1, segment.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, third.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 3, region.c_str(), -1, SQLITE_STATIC);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 3));
            ++rows;
        }
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    st.counters["rows"] = rows;
}

void BM_BareSqlite_LargeGroupQuery(benchmark::State& st) {
    bareQuery(st,
              "SELECT DISTINCT UIUGNO, UILRCD, UILRPG, GNLGEG FROM MDBUGIPF A LEFT JOIN MDBGNMPF B"
              " ON A.UIGRTY = B.GNGRTY AND A.UIUGNO = B.GNUGNO WHERE UIGRTY = ?1 AND UILRCD = ?2"
              " AND GNREG1 = ?3 ORDER BY UIUGNO, UILRPG",
              "EN");
}
BENCHMARK(BM_BareSqlite_LargeGroupQuery)->Unit(benchmark::kMillisecond);

// SQLite's own LIKE (ASCII case only) over the names.
void BM_BareSqlite_TextQuery(benchmark::State& st) {
    bareQuery(st,
              "SELECT DISTINCT UIUGNO, UILRCD, UILRPG, GNLGEG FROM MDBUGIPF A LEFT JOIN MDBGNMPF B"
              " ON A.UIGRTY = B.GNGRTY AND A.UIUGNO = B.GNUGNO WHERE ?1 = ?1 AND GNLGEG LIKE ?2"
              " AND GNREG1 = ?3 ORDER BY UIUGNO, UILRPG",
              "%" + kText.toStdString() + "%");
}
BENCHMARK(BM_BareSqlite_TextQuery)->Unit(benchmark::kMillisecond);

// Reading and decoding the thumbnails the ON fill shows, straight from the pack: the first n
// (those a new window shows in view), or all (0).
void BM_BareDecode_Thumbnails(benchmark::State& st) {
    core::AppState& s = state();
    const auto rows = groups::LargeGroupTiles(s, 0, false);
    if (!rows) {
        st.SkipWithError("no tiles");
        return;
    }
    sqlite3* db = openRaw(groups::ThumbnailPackPath(s));
    if (!db) {
        st.SkipWithError("cannot open the thumbnail pack");
        return;
    }
    std::vector<std::string> names;
    for (const groups::TileRow& r : *rows)
        if (st.range(0) == 0 || int(names.size()) < st.range(0))
            names.push_back(groups::ThumbnailName(s.car.i_Sgmt, r).toStdString());
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT data FROM entry WHERE name = ?1", -1, &stmt, nullptr);
    int decoded = 0;
    for (auto _ : st) {
        decoded = 0;
        for (const std::string& name : names) {
            sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                const QImage image = QImage::fromData(static_cast<const uchar*>(sqlite3_column_blob(stmt, 0)),
                                                      sqlite3_column_bytes(stmt, 0));
                decoded += image.isNull() ? 0 : 1;
            }
            sqlite3_reset(stmt);
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    st.counters["thumbnails"] = decoded;
}
BENCHMARK(BM_BareDecode_Thumbnails)->Arg(48)->Arg(0)->Unit(benchmark::kMillisecond);

TAV_BENCHMARK_FLOOR("BM_GroupBrowser_OpenOn", 1.5, "BM_BareSqlite_LargeGroupQuery",
                    "BM_BareDecode_Thumbnails/48", "BM_GroupBrowser_OnePaint");
TAV_BENCHMARK_FLOOR("BM_GroupBrowser_OpenAll", 1.5, "BM_BareSqlite_LargeGroupQuery",
                    "BM_BareDecode_Thumbnails/48", "BM_GroupBrowser_OnePaint");
TAV_BENCHMARK_FLOOR("BM_GroupBrowser_OpenText", 1.5, "BM_BareSqlite_TextQuery", "BM_BareDecode_Thumbnails/48",
                    "BM_GroupBrowser_OnePaint");
TAV_BENCHMARK_FLOOR("BM_GroupBrowser_RefillAll", 0, "BM_BareSqlite_LargeGroupQuery",
                    "BM_GroupBrowser_OnePaint");
TAV_BENCHMARK_FLOOR("BM_GroupBrowser_Relayout", 0, "BM_GroupBrowser_OnePaint");

} // namespace

TAV_BENCHMARK_MAIN()
