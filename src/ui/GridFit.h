#pragma once

namespace platform {
class Grid;
}

namespace ui {

// Makes a list grid tall enough to show its heading and up to `rowsShown` data rows (more rows
// scroll); a grid that is taller already keeps its height.
void GrowGridToRows(platform::Grid& grid, int rowsShown);

} // namespace ui
