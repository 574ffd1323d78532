/*
 * Stateless integer arithmetic in twips. Columns never returns less than one, which keeps the
 * divisions by a column count in TileCorner and Rows defined.
 */
#include "groups/GroupBrowserLayout.h"

#include <algorithm>

namespace groups::browser_layout {

Frame Place(int width, int height) {
    Frame f;
    f.tiles = QRect(150, 795, std::max(0, width - 345), std::max(0, height - 1020));
    f.helpLeft = width - 660;
    f.matchOnLeft = width - 6510;
    f.matchAllLeft = width - 6090;
    return f;
}

int Columns(int bodyWidth) {
    return std::max(1, bodyWidth / kTilePitchX);
}

// Tiles fill row by row: with 3 columns, index 7 is column 1 of row 2, so its corner is (2715,
// 5040).
QPoint TileCorner(int index, int columns) {
    const int c = index % columns, r = index / columns;
    return QPoint(c * kTilePitchX, r * kTilePitchY);
}

int Rows(int tiles, int columns) {
    return (tiles - 1) / columns + 1;
}

int FilledBodyHeight(int tiles, int columns) {
    return Rows(tiles, columns) * kTilePitchY + 150;
}

int ReLaidBodyHeight(int tiles, int columns) {
    return Rows(tiles, columns) * kTilePitchX + 150;
}

} // namespace groups::browser_layout
