/*
 * Checks the formatting calls of clsSpread on a small real grid. Each call is made on a fresh
 * grid, and then the whole grid is read back cell by cell, so formatting that spills over its
 * block is found as well as formatting that is missing. Further tests cover taking a format off,
 * the in-out last row of SetRowForeColor, and calls made with no grid or after the grid is gone.
 */
#include "platform/widgets/Grid.h"
#include "ui/clsSpread.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::bgr;
using platform::Grid;
using ui::clsSpread;

namespace {

constexpr int kRed = bgr(255, 0, 0);
constexpr int kBlue = bgr(0, 108, 255);

std::unique_ptr<Grid> grid4x6() {
    auto g = std::make_unique<Grid>();
    g->setMaxCols(4);
    g->setMaxRows(6);
    return g;
}

} // namespace

TEST(clsSpread, EachCallSetsItsBlockAndLeavesBlockModeOff) {
    using Probe = std::function<bool(Grid&)>; // the property, read at the cursor cell
    // The grid gives its properties for the cell at its cursor, so the row and column must be set
    // before a probe is called.
    const Probe back = [](Grid& g) { return g.backColor() == kRed; };
    const Probe fore = [](Grid& g) { return g.foreColor() == kBlue; };
    const Probe bold = [](Grid& g) { return g.fontBold(); };
    const Probe underline = [](Grid& g) { return g.fontUnderline(); };
    const struct {
        const char* what;
        std::function<void(clsSpread&)> call;
        Probe probe;
        std::function<bool(int col, int row)> inside;
    } cases[] = {
        {"row back colour, row header included", [](clsSpread& s) { s.SetRowBackColor(3, kRed); }, back,
         [](int, int r) { return r == 3; }},
        {"row fore colour over rows 2 to 4",
         [](clsSpread& s) {
             // The last row is passed by reference and can be written to, so it needs a variable
             // and not a bare 4.
             int last = 4;
             s.SetRowForeColor(2, kBlue, last);
         },
         fore, [](int, int r) { return r >= 2 && r <= 4; }},
        {"cell back colour", [](clsSpread& s) { s.SetCellBackColor(2, 5, kRed); }, back,
         [](int c, int r) { return c == 2 && r == 5; }},
        {"bold cell", [](clsSpread& s) { s.SetCellFontBold(3, 1, true); }, bold,
         [](int c, int r) { return c == 3 && r == 1; }},
        {"underlined cell", [](clsSpread& s) { s.SetCellFontUnderline(4, 6, true); }, underline,
         [](int c, int r) { return c == 4 && r == 6; }},
    };
    // Column 0 is the row header, so 30 cells are read for each case. The row cases ignore the
    // column in `inside` and so expect the header to be coloured too, while the cell cases expect
    // exactly one cell.
    for (const auto& c : cases) {
        auto g = grid4x6();
        clsSpread s;
        s.SetSpread(g.get());
        c.call(s);
        EXPECT_FALSE(g->blockMode()) << c.what;
        for (int r = 1; r <= 6; ++r)
            for (int col = 0; col <= 4; ++col) {
                g->setRow(r);
                g->setCol(col);
                EXPECT_EQ(c.probe(*g), c.inside(col, r)) << c.what << " at " << col << "," << r;
            }
    }
}

TEST(clsSpread, BoldAndUnderlineCanBeTakenOffAgain) {
    auto g = grid4x6();
    clsSpread s;
    s.SetSpread(g.get());
    s.SetCellFontBold(2, 2, true);
    s.SetCellFontUnderline(2, 2, true);
    // Only bold is taken off; the underline set on the same cell must stay.
    s.SetCellFontBold(2, 2, false);
    g->setRow(2);
    g->setCol(2);
    EXPECT_FALSE(g->fontBold());
    EXPECT_TRUE(g->fontUnderline());
}

TEST(clsSpread, ARowForeColourWithLastRowZeroColoursOneRowAndReportsTheRow) {
    auto g = grid4x6();
    clsSpread s;
    s.SetSpread(g.get());
    int last = 0;
    s.SetRowForeColor(5, kBlue, last);
    // Zero stands for "the first row only", and the call writes the row it used back: 0 goes in, 5
    // comes out.
    EXPECT_EQ(last, 5);
    for (int r = 1; r <= 6; ++r) {
        g->setRow(r);
        g->setCol(1);
        EXPECT_EQ(g->foreColor() == kBlue, r == 5) << r;
    }
}

TEST(clsSpread, WithoutItsGridTheCallsDoNothing) {
    clsSpread s;
    s.SetRowBackColor(1, kRed);
    int last = 0;
    s.SetRowForeColor(2, kRed, last);
    // The last row is filled in even when there is no grid to colour, so a caller can rely on it
    // either way.
    EXPECT_EQ(last, 2);
    auto g = grid4x6();
    s.SetSpread(g.get());
    // Destroying the grid must clear the pointer that clsSpread holds. The two calls below would
    // otherwise write to a deleted object.
    g.reset(); // the grid's window closed
    EXPECT_EQ(s.Spread(), nullptr);
    s.SetCellBackColor(1, 1, kRed);
    s.SetCellFontBold(1, 1, true);
}
