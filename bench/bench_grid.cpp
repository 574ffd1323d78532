// The grid with a parts list of 10,000 rows x 18 columns: the fill with a colour per row and one
// repaint, the same with the parts list's joined cells, and the sort.

#include "BenchSupport.h"
#include "platform/widgets/Grid.h"

#include <QPixmap>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <vector>

using platform::bgr;
using platform::Grid;

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 18;

// The texts are made once: the benchmark measures the grid, not the making of strings.
const std::vector<QStringList>& texts() {
    static const std::vector<QStringList> t = [] {
        std::vector<QStringList> rows(kRows);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                rows[r] << (c == 1 ? QStringLiteral("%1 %2")
                                         .arg(87000 + (r * 7919) % 9973)
                                         .arg(r % 97, 6, 10, QLatin1Char('0'))
                                   : QStringLiteral("r%1 c%2").arg(r + 1).arg(c + 1));
        return rows;
    }();
    return t;
}

void rowColour(Grid& g, int row, int back, int fore) {
    g.setCol(0);
    g.setCol2(g.maxCols());
    g.setRow(row);
    g.setRow2(row);
    g.setBlockMode(true);
    g.setBackColor(back);
    g.setForeColor(fore);
    g.setBlockMode(false);
}

// As the catalogue page fills its list: MaxRows 0, painting off, one row at a time, a colour
// per row, painting on again, and one repaint.
void fillList(Grid& g, bool joined) {
    const auto& t = texts();
    g.setMaxRows(0);
    g.setReDraw(false);
    for (int r = 1; r <= kRows; ++r) {
        g.setMaxRows(r);
        g.setRow(r);
        rowColour(g, r, (r / 7) % 2 ? bgr(235, 240, 248) : bgr(255, 255, 255),
                  r % 3 ? bgr(0, 165, 74) : bgr(94, 94, 94));
        const QStringList& row = t[r - 1];
        for (int c = 1; c <= kCols; ++c) {
            g.setCol(c);
            g.setText(row[c - 1]);
        }
        if (joined) g.addCellSpan(r % 7 ? 4 : 1, r, r % 7 ? 3 : 4, 1);
    }
    g.setReDraw(true);
}

void makeGrid(Grid& g) {
    g.resize(1280, 800);
    g.setMaxCols(kCols);
    g.setColHeaderRows(2);
    for (int c = 1; c <= kCols; ++c)
        g.setCellText(c, 0, QStringLiteral("heading %1").arg(c));
    g.addCellSpan(1, 0, 4, 1);
    g.show();
}

void BM_FillColouredRowsAndRepaint(benchmark::State& state) {
    Grid g;
    makeGrid(g);
    const bool joined = state.range(0) != 0;
    for (auto _ : state) {
        fillList(g, joined);
        QPixmap shot = g.grab();
        benchmark::DoNotOptimize(shot);
    }
    state.SetLabel(joined ? "with joined cells in every row" : "plain rows");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FillColouredRowsAndRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SortTwoKeys(benchmark::State& state) {
    Grid g;
    makeGrid(g);
    fillList(g, state.range(0) != 0);
    bool descending = false;
    for (auto _ : state) {
        // each round sorts the order the round before left, by other keys
        descending = !descending;
        g.sort(-1, -1,
               {{2, descending ? Grid::SortOrder::Descending : Grid::SortOrder::Ascending},
                {descending ? 3 : 1, Grid::SortOrder::Ascending}});
    }
    state.SetLabel(state.range(0) ? "with joined cells in every row" : "plain rows");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SortTwoKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

TAV_BENCHMARK_MAIN()
