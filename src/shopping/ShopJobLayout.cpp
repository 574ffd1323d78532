/*
 * Derives both panels' positions from their size by fixed twip margins, working up from the bottom
 * edge so that the grids take the height left over.
 */
#include "shopping/ShopJobLayout.h"

#include "platform/Twips.h"

namespace shopping::shop_job_layout {

BagPanel Bag(int panelWidth, int panelHeight, int gridTop) {
    BagPanel p;
    // For a height of 6000 and a grid top of 1000, the rows lie at 5460 and 5040 and the grid is
    // 3965 high.
    p.bottomRowTop = panelHeight - 540;
    p.outputRowTop = p.bottomRowTop - 420;
    p.grid = QRect(120, gridTop, panelWidth - 240, p.outputRowTop - gridTop - 75);
    return p;
}

JobPanel Job(int panelWidth, int panelHeight) {
    JobPanel p;
    p.bottomRowTop = panelHeight - 540;
    p.titles = QRect(120, 1140, panelWidth - 240, 2340);
    p.lines = QRect(120, 3960, panelWidth - 240, p.bottomRowTop - 3960 - 120);
    return p;
}

std::vector<int> RightAlignedLefts(int panelWidth, const std::vector<int>& widths) {
    std::vector<int> lefts;
    int right = platform::twipsToPixels(panelWidth - 150);
    for (int w : widths) {
        // With the right edge at 500 and gaps of 6 pixels, widths 80 and 60 give 420 and 354.
        right -= w;
        lefts.push_back(right);
        right -= platform::twipsToPixels(90);
    }
    return lefts;
}

} // namespace shopping::shop_job_layout
