/*
 * Works out where the lists, splitters and illustration area go, from sizes passed in by the
 * caller; nothing is stored between calls. The drag functions give a limited splitter position,
 * which SplitColumns or SplitRows can take as split to place what lies on either side. ResizeForm
 * covers a changed window and, apart from the splitter height, sets only the values its flags call
 * for.
 */
#include "catalogue_page/PageLayout.h"

#include <algorithm>

namespace catalogue_page::page_layout {

Columns SplitColumns(int innerWidth, int split) {
    Columns c;
    c.listWidth = split - kSplitterGap;
    // For innerWidth 12000 and split 6000 this is 12000 - 6000 - 135 - 120 = 5745, so the viewer
    // is shown, starting at 6060.
    const int free = innerWidth - split - kSplitterGap - 120;
    c.viewerShown = free > kViewerRoom;
    c.viewerLeft = split + kSplitterSize;
    c.viewerWidth = std::max(0, free);
    c.toolLeft = c.viewerLeft + 60;
    return c;
}

Rows SplitRows(int innerHeight, int split, int listWidth, bool keyPartsShown) {
    Rows r;
    if (!keyPartsShown) {
        r.parts = {kListLeft, kListTop, listWidth, innerHeight - kListTop - kBottomMargin};
        return r;
    }
    r.parts = {kListLeft, kListTop, listWidth, split - kListTop};
    // The height is what the parts list leaves: with innerHeight 9000 and split 5000 the parts
    // take 4220 and the key parts 3760 from 5060, ending at 8820, kBottomMargin above the bottom.
    r.keyParts =
        TwipsBox{kListLeft, split + kSplitterSize, listWidth,
                 innerHeight - std::max(0, r.parts.height) - kListTop - kSplitterSize - kBottomMargin};
    return r;
}

Resize ResizeForm(int innerWidth, int innerHeight, bool illView, bool viewerHidden, bool keyPartsShown) {
    Resize r;
    r.hSplitterHeight = innerHeight - kListTop - kBottomMargin;
    if (!illView) r.hSplitterLeft = innerWidth - 195;
    if (viewerHidden) r.listWidth = innerWidth - 360;
    if (!keyPartsShown) {
        r.ySplitterTop = innerHeight - kBottomMargin;
        r.partsHeight = innerHeight - kListTop - kBottomMargin;
    }
    return r;
}

int DragHSplitter(int innerWidth, int left, int grab, int pointer, int rightRoom, bool illView) {
    if (!illView) return innerWidth - kSplitterGap - kSplitterSize;
    int to = pointer - grab + left;
    if (to < kHSplitterMin) to = kHSplitterMin;
    // Applied last, so the right limit wins where a narrow window cannot meet both.
    if (to > innerWidth - rightRoom) to = innerWidth - rightRoom;
    return to;
}

int DragYSplitter(int innerHeight, int top, int grab, int pointer) {
    int to = pointer - grab + top;
    if (to < kYSplitterMin) to = kYSplitterMin;
    if (to > innerHeight - kYSplitterFromBottom) to = innerHeight - kYSplitterFromBottom;
    return to;
}

} // namespace catalogue_page::page_layout
