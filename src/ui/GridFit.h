#pragma once

namespace platform {
class Grid;
}

namespace ui {

// Makes a list grid tall enough to show its heading and up to `rowsShown` data rows (more rows
// scroll); a grid that is taller already keeps its height.
void GrowGridToRows(platform::Grid& grid, int rowsShown);

// A drop-down list that follows the pointer: the data row under the point (twips from the grid's
// top-left corner, as its MouseMove gives it) becomes the only selected row, its first cell the
// active one. A point on no data row changes nothing.
void SelectRowUnderPointer(platform::Grid& list, int xTwips, int yTwips);

} // namespace ui
