// The room a joined heading cell gives its text, in either heading row.

#include "platform/widgets/Grid.h"

#include <gtest/gtest.h>

using platform::Grid;

TEST(GridHeadingRoom, AJoinedHeadingCellOfAnyHeadingRowSpansItsColumns) {
    Grid g;
    g.resize(800, 300);
    g.setMaxCols(6);
    g.setColHeaderRows(2);
    for (int c = 1; c <= 6; ++c)
        g.setColWidth(c, 5);
    g.show();
    const int one = g.cellTextRect(1, Grid::SpreadHeader + 1).width();
    ASSERT_GT(one, 0);
    for (int row : {Grid::SpreadHeader, Grid::SpreadHeader + 1}) {
        g.addCellSpan(2, row, 3, 1);
        EXPECT_GT(g.cellTextRect(2, row).width(), 2 * one) << row;
        g.setColHidden(3, true); // a hidden column gives no room
        EXPECT_LT(g.cellTextRect(2, row).width(), 2 * one + one / 2) << row;
        g.setColHidden(3, false);
    }
}
