#pragma once

#include <optional>

namespace catalogue_page {

// The layout of the catalogue page as plain arithmetic in twips: the parts list (`sprParts2`)
// over the key-parts list (`sprKeyParts`) on the left, split by `picYGubun`; the illustration
// area (`panImgView`, with its tool strip `panGroupViewerTool`) on the right, split from the
// lists by `picHGubun`. The window measures its inner size and the splitters, asks here, and
// applies the result.
namespace page_layout {

inline constexpr int kListLeft = 150;             // left edge of both lists
inline constexpr int kListTop = 780;              // top of the parts list
inline constexpr int kBottomMargin = 180;         // below the lists
inline constexpr int kSplitterGap = 135;          // from a list's right edge to the vertical splitter
inline constexpr int kSplitterSize = 60;          // thickness of either splitter
inline constexpr int kViewerTop = 1260;           // top of the illustration area
inline constexpr int kViewerRoom = 300;           // the illustration area shows only when wider than this
inline constexpr int kYSplitterMin = 2280;        // highest the horizontal splitter may go
inline constexpr int kYSplitterFromBottom = 1740; // lowest: this far above the bottom
inline constexpr int kHSplitterMin = 1000;        // leftmost the vertical splitter may go

// A rectangle in twips.
struct TwipsBox {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsBox&) const = default;
};

// G_HGubun: the vertical splitter settled at `split` (its left edge) in a window `innerWidth`
// wide.
struct Columns {
    int listWidth = 0;        // both lists and the horizontal splitter
    bool viewerShown = false; // the illustration area, its tool strip and page numbers
    int viewerLeft = 0;
    int viewerWidth = 0; // never below 0
    int toolLeft = 0;    // the tool strip, 60 twips into the illustration area
    bool operator==(const Columns&) const = default;
};
Columns SplitColumns(int innerWidth, int split);

// G_YGubunExe: the lists at the horizontal splitter's top `split` in a window `innerHeight`
// high; `listWidth` is kept. Without the key-parts list the parts list takes the whole height.
struct Rows {
    TwipsBox parts;
    std::optional<TwipsBox> keyParts;
    bool operator==(const Rows&) const = default;
};
Rows SplitRows(int innerHeight, int split, int listWidth, bool keyPartsShown);

// G_FormResize: what a new inner size changes before the splitters are applied again.
struct Resize {
    int hSplitterHeight = 0;
    std::optional<int> hSplitterLeft; // without the illustration view: at the right edge
    std::optional<int> listWidth;     // with the illustration area hidden: the whole width
    std::optional<int> ySplitterTop;  // without the key-parts list: at the bottom
    std::optional<int> partsHeight;   // without the key-parts list: the whole height
    bool operator==(const Resize&) const = default;
};
Resize ResizeForm(int innerWidth, int innerHeight, bool illView, bool viewerHidden, bool keyPartsShown);

// The vertical splitter dragged: its left edge for the pointer at `pointer` (twips in the
// splitter) grabbed at `grab`, from `left`. It stays 1000 twips from the left and `rightRoom`
// (the page numbers, the tool strip and 540) from the right; without the illustration view it
// stays at the right edge.
int DragHSplitter(int innerWidth, int left, int grab, int pointer, int rightRoom, bool illView);

// The horizontal splitter dragged: its top for the pointer at `pointer` grabbed at `grab`, from
// `top`, kept between 2280 twips and 1740 twips above the bottom.
int DragYSplitter(int innerHeight, int top, int grab, int pointer);

} // namespace page_layout

} // namespace catalogue_page
