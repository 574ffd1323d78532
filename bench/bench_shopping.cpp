// The shopping bag with 1,000 and with 10,000 lines: opening the bag window until its lines, live
// prices, amounts and total are on screen, reloading it, and a quantity change as the quantity
// dialog stores it, beside the bare SQLite queries that read the same lines and prices and one
// paint of the window.

#include "BenchSupport.h"
#include "core/AppState.h"
#include "core/PriceNumbers.h"
#include "platform/Database.h"
#include "platform/widgets/Grid.h"
#include "shopping/ShopList.h"
#include "shopping/frmShopJob.h"
#include "ui/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kLines = 1000;
constexpr int kManyLines = 10000;

QString partNo(int i) {
    return QStringLiteral("%1").arg(98765 * (i + 1) % 1000003, 10, 10, QLatin1Char('0'));
}

// A state with the shipped labels and a user database whose bag holds `lines` lines, nine in ten
// of them priced (the template's own indexes only). Discount prices are stored as the price import
// and the price window store them: rounded to cents.
struct BagData {
    QTemporaryDir dir;
    core::AppState s;
    explicit BagData(int lines) {
        const QString stage = QStringLiteral(TAV_STAGE_DIR);
        s.appFolder = dir.path();
        s.g_IniPath = dir.filePath(QStringLiteral("TKTAV.INI"));
        // the application folder's pictures, as the program's own folder holds them
        QFile::link(QDir(stage).filePath(QStringLiteral("pictures")),
                    dir.filePath(QStringLiteral("pictures")));
        ui::Pictures::setFolder(dir.filePath(QStringLiteral("pictures")));
        s.g_DbLabel = platform::Database::openUnchanging(QDir(stage).filePath(QStringLiteral("LABEL.mdb")));
        const QString user = dir.filePath(QStringLiteral("USER_TAV.mdb"));
        QFile::copy(QDir(stage).filePath(QStringLiteral("USER_BASE.mdb")), user);
        s.g_DbUser = platform::Database::open(user);
        platform::Transaction tx(*s.g_DbUser);
        for (int i = 0; i < lines; ++i) {
            s.g_DbUser->execute(
                QStringLiteral(
                    "INSERT INTO SHOPLIST (PARTNO, BPCNO, CARNAME, PNC, PARTNAME, QTY, PRICE, SHOPYM, "
                    "SHOPSEQ) VALUES (?1, 'A100', 'Sedan', '28113', 'Air cleaner filter', ?2, 0, "
                    "'202612', ?3)"),
                {partNo(i), 1 + i % 7, i + 1});
            if (i % 10 != 9)
                s.g_DbUser->execute(
                    QStringLiteral(
                        "INSERT INTO PARTPRICE (PARTNO, PRICE, DCRATE, DCPRICE) VALUES (?1, ?2, ?3, ?4)"),
                    {partNo(i), core::ToSingle(10.05 + i), core::ToSingle(0.15),
                     core::ToSingle(
                         core::RoundToCents((1.0 - core::ToSingle(0.15)) * core::ToSingle(10.05 + i)))});
        }
        tx.commit();
    }
};

BagData& data(int lines = kLines) {
    static std::map<int, BagData*> made;
    BagData*& d = made[lines];
    if (!d) {
        d = new BagData(lines);
        BagData* made = d;
        benchsupport::atEnd([made] { delete made; });
    }
    return *d;
}

void BM_ShopBag_OpenWindow(benchmark::State& st) {
    const int lines = int(st.range(0));
    core::AppState& s = data(lines).s;
    for (auto _ : st) {
        auto w = std::make_unique<shopping::frmShopJob>(s);
        w->SelectJobShop(0);
        w->show();
        QCoreApplication::processEvents();
        if (w->panShop->sprShop->maxRows() != lines) st.SkipWithError("not every line listed");
        benchmark::DoNotOptimize(w->panShop->total());
        st.PauseTiming(); // closing is not part of the opening
        w.reset();
        QCoreApplication::processEvents();
        st.ResumeTiming();
    }
}
// lines:0 is the window's own making and showing, with an empty bag
BENCHMARK(BM_ShopBag_OpenWindow)
    ->Arg(0)
    ->Arg(kLines)
    ->Arg(kManyLines)
    ->ArgNames({"lines"})
    ->Unit(benchmark::kMillisecond);

// One paint of the open bag window: the pixels its opening puts on screen, painted again once.
// This is what any window showing the bag must do (the cells of the grid among them).
void BM_ShopBag_OnePaint(benchmark::State& st) {
    const int lines = int(st.range(0));
    shopping::frmShopJob w(data(lines).s);
    const benchsupport::PaintRecord painted = benchsupport::recordPaints([&] {
        w.SelectJobShop(0);
        w.show();
    });
    for (auto _ : st)
        benchsupport::paintAgain(painted);
    st.counters["widgets"] = double(painted.size());
}
BENCHMARK(BM_ShopBag_OnePaint)
    ->Arg(kLines)
    ->Arg(kManyLines)
    ->ArgNames({"lines"})
    ->Unit(benchmark::kMillisecond);

// The window's repaint(), for comparison only (not a floor): Qt paints what lies behind the opaque
// children and leaves the grid's cells and headings as the backing store holds them.
void BM_ShopBag_WindowRepaint(benchmark::State& st) {
    shopping::frmShopJob w(data().s);
    w.SelectJobShop(0);
    w.show();
    QCoreApplication::processEvents();
    for (auto _ : st)
        w.repaint();
}
BENCHMARK(BM_ShopBag_WindowRepaint)->Unit(benchmark::kMillisecond);

// One paint of what a reload of the open bag puts on screen (the grid, the count and the total).
void BM_ShopBag_ReloadOnePaint(benchmark::State& st) {
    shopping::frmShopJob w(data().s);
    w.SelectJobShop(0);
    w.show();
    QCoreApplication::processEvents();
    const benchsupport::PaintRecord painted = benchsupport::recordPaints([&] { w.LoadShopList(); });
    for (auto _ : st)
        benchsupport::paintAgain(painted);
    st.counters["widgets"] = double(painted.size());
}
BENCHMARK(BM_ShopBag_ReloadOnePaint)->Unit(benchmark::kMillisecond);

void BM_ShopBag_Reload(benchmark::State& st) {
    core::AppState& s = data().s;
    shopping::frmShopJob w(s);
    w.show();
    QCoreApplication::processEvents();
    for (auto _ : st) {
        w.LoadShopList();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.panShop->total());
    }
}
BENCHMARK(BM_ShopBag_Reload)->Unit(benchmark::kMillisecond);

// What OK of the quantity dialog does: store the quantity and reload the bag.
void BM_ShopBag_QuantityChange(benchmark::State& st) {
    core::AppState& s = data().s;
    shopping::frmShopJob w(s);
    w.show();
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : st) {
        shopping::SetShopQuantity(s, partNo(n % kLines), 1 + n % 9);
        w.reViewShop();
        QCoreApplication::processEvents();
        ++n;
    }
}
BENCHMARK(BM_ShopBag_QuantityChange)->Unit(benchmark::kMillisecond);

// The rule alone: the lines with their prices and amounts, without the window.
void BM_ShopBag_ReadLines(benchmark::State& st) {
    core::AppState& s = data(int(st.range(0))).s;
    for (auto _ : st)
        benchmark::DoNotOptimize(shopping::ReadShopList(s, shopping::kSortByPartNo).size());
}
BENCHMARK(BM_ShopBag_ReadLines)
    ->Arg(kLines)
    ->Arg(kManyLines)
    ->ArgNames({"lines"})
    ->Unit(benchmark::kMillisecond);

// The same reads in bare SQLite: the bag lines by part number and one price look-up per line.
void BM_ShopBag_BareSqlite(benchmark::State& st) {
    const std::string path = data(int(st.range(0))).s.g_DbUser->path().toStdString();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        st.SkipWithError("cannot open the user database");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* lines = nullptr;
    sqlite3_stmt* price = nullptr;
    sqlite3_prepare_v2(db, "SELECT CARNAME, PARTNO, PNC, PARTNAME, QTY FROM SHOPLIST ORDER BY PARTNO", -1,
                       &lines, nullptr);
    sqlite3_prepare_v2(db, "SELECT PRICE, DCRATE, DCPRICE FROM PARTPRICE WHERE PARTNO = ?1", -1, &price,
                       nullptr);
    int rows = 0;
    for (auto _ : st) {
        rows = 0;
        while (sqlite3_step(lines) == SQLITE_ROW) {
            sqlite3_bind_text(price, 1, reinterpret_cast<const char*>(sqlite3_column_text(lines, 1)), -1,
                              SQLITE_TRANSIENT);
            if (sqlite3_step(price) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_double(price, 0));
            sqlite3_reset(price);
            ++rows;
        }
        sqlite3_reset(lines);
    }
    st.counters["rows"] = rows;
    sqlite3_finalize(price);
    sqlite3_finalize(lines);
    sqlite3_close(db);
}
BENCHMARK(BM_ShopBag_BareSqlite)
    ->Arg(kLines)
    ->Arg(kManyLines)
    ->ArgNames({"lines"})
    ->Unit(benchmark::kMillisecond);

TAV_BENCHMARK_FLOOR("BM_ShopBag_OpenWindow/lines:1000", 1.5, "BM_ShopBag_BareSqlite/lines:1000",
                    "BM_ShopBag_OnePaint/lines:1000");
TAV_BENCHMARK_FLOOR("BM_ShopBag_OpenWindow/lines:10000", 1.5, "BM_ShopBag_BareSqlite/lines:10000",
                    "BM_ShopBag_OnePaint/lines:10000");
TAV_BENCHMARK_FLOOR("BM_ShopBag_Reload", 0, "BM_ShopBag_BareSqlite/lines:1000", "BM_ShopBag_ReloadOnePaint");
TAV_BENCHMARK_FLOOR("BM_ShopBag_QuantityChange", 0, "BM_ShopBag_BareSqlite/lines:1000",
                    "BM_ShopBag_ReloadOnePaint");

} // namespace

TAV_BENCHMARK_MAIN()
