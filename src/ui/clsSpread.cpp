/*
 * Formats parts of a platform::Grid by moving its block selection and setting one property while
 * block mode is on. No formatting is stored here; it all goes straight to the grid, whose previous
 * selection is not restored.
 */
#include "ui/clsSpread.h"

#include "platform/widgets/Grid.h"

namespace ui {

namespace {

void setBlock(platform::Grid& g, int col, int col2, int row, int row2) {
    g.setCol(col);
    g.setCol2(col2);
    g.setRow(row);
    g.setRow2(row2);
}

} // namespace

void clsSpread::SetRowBackColor(int row, int colour) {
    if (!m_grid) return;
    setBlock(*m_grid, 0, m_grid->maxCols(), row, row);
    m_grid->setBlockMode(true);
    m_grid->setBackColor(colour);
    m_grid->setBlockMode(false);
}

// lastRow is written before the grid is checked, so the caller gets it back even without a grid.
// With row 3 and lastRow 0 it becomes 3 and one row is coloured; a caller reusing the variable
// must reset it to 0 to get a single row again.
void clsSpread::SetRowForeColor(int row, int colour, int& lastRow) {
    if (lastRow == 0) lastRow = row;
    if (!m_grid) return;
    setBlock(*m_grid, 0, m_grid->maxCols(), row, lastRow);
    m_grid->setBlockMode(true);
    m_grid->setForeColor(colour);
    m_grid->setBlockMode(false);
}

void clsSpread::SetCellBackColor(int col, int row, int colour) {
    if (!m_grid) return;
    setBlock(*m_grid, col, col, row, row);
    m_grid->setBlockMode(true);
    m_grid->setBackColor(colour);
    m_grid->setBlockMode(false);
}

void clsSpread::SetCellFontBold(int col, int row, bool bold) {
    if (!m_grid) return;
    // Block mode goes on before the selection here and after it in the colour calls; either way
    // both are in place when the property is set.
    m_grid->setBlockMode(true);
    setBlock(*m_grid, col, col, row, row);
    m_grid->setFontBold(bold);
    m_grid->setBlockMode(false);
}

void clsSpread::SetCellFontUnderline(int col, int row, bool underline) {
    if (!m_grid) return;
    m_grid->setBlockMode(true);
    setBlock(*m_grid, col, col, row, row);
    m_grid->setFontUnderline(underline);
    m_grid->setBlockMode(false);
}

} // namespace ui
