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

} // namespace ui
