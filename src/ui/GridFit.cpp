#include "ui/GridFit.h"

#include "platform/widgets/Grid.h"

#include <algorithm>
#include <cmath>

namespace ui {

void GrowGridToRows(platform::Grid& grid, int rowsShown) {
    auto px = [](double points) { return int(std::lround(points * 4.0 / 3.0)); };
    int height = px(grid.rowHeight(0)) + 6;
    for (int row = 1; row <= std::min(grid.maxRows(), rowsShown); ++row)
        height += px(grid.rowHeight(row));
    if (height > grid.height()) grid.resize(grid.width(), height);
}

void SelectRowUnderPointer(platform::Grid& list, int xTwips, int yTwips) {
    int col = -1, row = -1;
    list.cellFromPoint(xTwips, yTwips, col, row);
    if (row < 1 || row > list.maxRows()) return;
    list.clearSelection();
    list.setRowSelected(row, true);
    list.setActiveCell(1, row);
}

} // namespace ui
