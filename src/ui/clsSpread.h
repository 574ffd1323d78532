#pragma once

#include <QPointer>

namespace platform {
class Grid;
}

namespace ui {

// Colours rows and cells of one grid and sets bold or underlined text in single cells.
//
// Every call selects a block with the grid's cursor (Col, Col2, Row, Row2), switches BlockMode
// on, sets one property and switches BlockMode off again; the cursor is left on that block. The
// row calls take the row header (column 0) in as well. Rows and columns count from 1; colours are
// 24-bit blue-green-red values. Without a grid (or once it is gone) the calls do nothing.
class clsSpread {
public:
    void SetSpread(platform::Grid* grid) { m_grid = grid; }
    platform::Grid* Spread() const { return m_grid; }

    // Back colour of the whole row.
    void SetRowBackColor(int row, int colour);
    // Text colour of the rows row..lastRow; a lastRow of 0 is first set to row.
    void SetRowForeColor(int row, int colour, int& lastRow);
    void SetCellBackColor(int col, int row, int colour);
    void SetCellFontBold(int col, int row, bool bold);
    void SetCellFontUnderline(int col, int row, bool underline);

private:
    QPointer<platform::Grid> m_grid;
};

} // namespace ui
