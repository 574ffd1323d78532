#pragma once

#include <QPoint>
#include <QRect>

namespace groups {

// The body of the group browser as plain arithmetic in twips: the tile frame (`picSBatang`, with
// its scroll bar) under the header band, the match and help buttons on the band, and the tiles in
// rows and columns inside the body (`picSBody`). The window measures itself, asks here and
// applies the result.
namespace browser_layout {

// One tile's cell: a tile is 2565 x 2370 twips, 150 twips apart.
inline constexpr int kTilePitchX = 2715, kTilePitchY = 2520;
// The scroll bar's width, kept free beside the body.
inline constexpr int kScrollBarWidth = 285;

// The window `width` x `height` twips: the tile frame and the lefts of the buttons on the band.
struct Frame {
    QRect tiles; // twips, never of negative size
    int helpLeft = 0, matchOnLeft = 0, matchAllLeft = 0;
    int buttonTop = 240;
    bool operator==(const Frame&) const = default;
};
Frame Place(int width, int height);

// Columns of tiles in a body `bodyWidth` twips wide; a body narrower than one tile shows one.
int Columns(int bodyWidth);
// The top-left corner of tile `index` (from 0) with `columns` columns.
QPoint TileCorner(int index, int columns);
// The rows that `tiles` tiles take (one for none).
int Rows(int tiles, int columns);
// The body's height after a fill of `tiles` tiles, and after a re-layout of a new width (which
// measures its rows with the column pitch).
int FilledBodyHeight(int tiles, int columns);
int ReLaidBodyHeight(int tiles, int columns);

} // namespace browser_layout

} // namespace groups
