#pragma once

#include <QRect>

#include <vector>

namespace shopping {

// The layout of the bag and job window's two panels as plain arithmetic in twips, from the
// panel's size: both grids stretch across the panel, the rows of buttons end at its right edge
// and the last rows keep to its bottom. The window asks here and applies the result.
namespace shop_job_layout {

// The bag panel: the bag grid from `gridTop` down to the output row (print, e-mail, save and
// the dealer file), the bottom row (count, total, sort order and the bag's buttons) below it.
struct BagPanel {
    QRect grid; // twips
    int outputRowTop = 0;
    int bottomRowTop = 0;
    bool operator==(const BagPanel&) const = default;
};
BagPanel Bag(int panelWidth, int panelHeight, int gridTop);

// The job panel: the job titles, the lines of the job on screen and the bottom row of buttons.
struct JobPanel {
    QRect titles; // twips
    QRect lines;  // twips
    int bottomRowTop = 0;
    bool operator==(const JobPanel&) const = default;
};
JobPanel Job(int panelWidth, int panelHeight);

// A row of buttons ending 150 twips from the right edge of a panel `panelWidth` twips wide,
// 90 twips apart: the left edges in pixels of buttons `widths` pixels wide, from right to left.
std::vector<int> RightAlignedLefts(int panelWidth, const std::vector<int>& widths);

} // namespace shop_job_layout

} // namespace shopping
