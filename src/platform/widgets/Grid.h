#pragma once

#include "platform/widgets/GridColor.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <iterator>
#include <memory>
#include <vector>

class QPrinter;
class QPainter;
class QPageLayout;
class QLabel;
class QKeyEvent;

namespace platform {

class GridModel;
class TextArena;
class GridView;
class GridHeader;
struct GridBlock;
struct GridPrintPlan;

// The list control of every window: a table of text cells with colours, fonts, pictures, joined
// cells, row selection flags, sorting, printing and export.
//
// Addressing, as the window code uses it:
// - data rows and columns count from 1; row 0 is the (first) column-heading row and column 0 the
//   row header (row numbers unless a text is written into it);
// - with more than one heading row (setColHeaderRows), heading row n is SpreadHeader + n;
//   SpreadHeader alone and 0 both address the first one;
// - -1 for a row or a column means "all of them" (all data rows, all data columns).
// The cursor Row/Col (and Row2/Col2 with BlockMode) says which cell or block the next text,
// colour, font, alignment or picture setting addresses. A cursor outside the grid addresses
// nothing: the setting is ignored and a read gives an empty or default value.
//
// Units: ColWidth is in characters (the width of "0" in the grid's font); RowHeight is in points
// (1 point = 20 twips = 4/3 pixel at 96 dpi). CellFromPoint and MouseMove use twips relative to
// the grid's top-left corner (15 twips = 1 pixel); RightClick reports pixels.
// Colours are 24-bit blue-green-red values (GridColor.h).
//
// The last shown column reaches to the right edge of the view when the columns leave room there
// (fitColumnsToTexts lets the columns whose texts are cut take that room first).
//
// A new grid has no rows and no columns, one heading row, the row header shown, SingleRow
// selection, read-only cells and cell tips on (a tip shows only when a TextTipFetch handler
// supplies one).
class Grid : public QWidget {
    Q_OBJECT
public:
    static constexpr int SpreadHeader = -1000;

    // Which clicks select rows. MultiRow: a click toggles the clicked row and leaves the others;
    // SingleRow: a click or a cursor key selects just that row; ExtendedRow: as SingleRow, Ctrl
    // toggles, Shift extends; Cell: a click selects the cell as a block (setSelection); None.
    enum class SelectMode { None, Cell, SingleRow, MultiRow, ExtendedRow };
    enum class SortOrder { None = 0, Ascending = 1, Descending = 2 };
    enum class PrintOrientation { Portrait = 1, Landscape = 2 };
    enum class HAlign { Default = 0, Left = 1, Right = 2, Center = 3 };
    enum class VAlign { Default = 0, Top = 1, Bottom = 2, Center = 3 };
    struct SortKey {
        int col = 1;
        SortOrder order = SortOrder::Ascending;
    };

    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // ---- size and headings ----
    int maxRows() const;
    void setMaxRows(int rows); // 0 empties the grid; a higher value appends empty rows
    int maxCols() const;
    void setMaxCols(int cols);
    int colHeaderRows() const;
    void setColHeaderRows(int rows); // at least 1
    bool colHeadersShow() const;
    void setColHeadersShow(bool show);
    bool rowHeadersShow() const;
    void setRowHeadersShow(bool show);

    // ---- the cursor ----
    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int col() const { return m_col; }
    void setCol(int col) { m_col = col; }
    int row2() const { return m_row2; }
    void setRow2(int row) { m_row2 = row; }
    int col2() const { return m_col2; }
    void setCol2(int col) { m_col2 = col; }
    bool blockMode() const { return m_blockMode; }
    void setBlockMode(bool on) { m_blockMode = on; }

    // Text of the cursor cell (of every cell of the block with BlockMode).
    QString text() const;
    void setText(const QString& text);
    // The same for one cell, leaving the cursor alone.
    QString cellText(int col, int row) const;
    void setCellText(int col, int row, const QString& text);
    // The data rows were filled with texts of the arena (a long list's, without an allocation per
    // text): the grid keeps it until its rows go.
    void keepTexts(std::shared_ptr<const TextArena> arena);

    // Look of the cursor cell or block. The getters read the cursor cell (Col, Row).
    int backColor() const;
    void setBackColor(int bgr);
    int foreColor() const;
    void setForeColor(int bgr);
    bool fontBold() const;
    void setFontBold(bool bold);
    bool fontUnderline() const;
    void setFontUnderline(bool underline);
    HAlign typeHAlign() const;
    void setTypeHAlign(HAlign align);
    VAlign typeVAlign() const;
    void setTypeVAlign(VAlign align);
    QPixmap cellPicture() const;
    void setCellPicture(const QPixmap& picture); // a null pixmap removes the picture

    // ---- rows and columns ----
    double rowHeight(int row) const; // points
    void setRowHeight(int row, double points);
    double colWidth(int col) const;          // characters
    void setColWidth(int col, double chars); // 0 hides the column (column 0: the row header)
    bool colHidden(int col) const;
    void setColHidden(int col, bool hidden);
    bool colEditable(int col) const;
    void setColEditable(int col, bool editable); // cells can be edited only in such columns

    // ---- selection, active cell, scrolling ----
    SelectMode selectMode() const { return m_selectMode; }
    void setSelectMode(SelectMode mode);
    bool rowSelected(int row) const;
    void setRowSelected(int row, bool selected);
    QList<int> selectedRows() const;
    void setSelection(int col, int row, int col2, int row2); // a block; -1 = all
    void clearSelection();                                   // the block and every row flag
    int selBlockCol() const;
    int selBlockRow() const;
    int selBlockCol2() const;
    int selBlockRow2() const;

    int activeRow() const { return m_activeRow; }
    int activeCol() const { return m_activeCol; }
    void setActiveCell(int col, int row);
    int topRow() const;
    void setTopRow(int row);
    int leftCol() const;
    void setLeftCol(int col);

    // ReDraw off: no painting of the cells and headings and no per-change model traffic until it is
    // switched on again; on again, what changed on show is painted once, by the event loop (not at
    // once). Rows added below the view and filled in the meantime paint nothing but the scroll bar.
    bool reDraw() const { return m_reDraw; }
    void setReDraw(bool on);

    // ---- methods ----
    // The cell under a point given in twips from the grid's top-left corner: row 0 for the
    // column headings, col 0 for the row header, -1 for a point beside the cells.
    void cellFromPoint(int x, int y, int& col, int& row) const;
    // The rectangle of a cell in pixels of the grid (row 0 / SpreadHeader + n: heading cells).
    QRect cellRect(int col, int row) const;
    // The font a cell's text is painted in, and the room the text has: the cell (the whole block
    // for the top-left cell of joined cells) less the text margins. Rows as in cellRect.
    QFont cellFont(int col, int row) const;
    QRect cellTextRect(int col, int row) const;
    // True when a data cell's text is wider than its room: it is painted cut short with an
    // ellipsis, and its tip shows the whole text unless a TextTipFetch handler gives another.
    bool cellTextElided(int col, int row) const;
    // Measures every shown column's headings and the longest text of its data cells: a column
    // is at least as wide as its own headings, and while the columns leave room in the view, a
    // column whose data texts are wider than it takes what they need of that room (for a list
    // filled at once, or new headings; measured again at the next call and when the font
    // changes). Once called, every switch of ReDraw back on measures again. Without it only the
    // last shown column takes the room left.
    void fitColumnsToTexts();
    // Sorts data rows row..row2 (-1: all) by the keys, first key first; equal rows keep their
    // order. Text is compared without regard to case. Keys with SortOrder::None (or another
    // value) and keys outside the columns are passed over; false when no key is left.
    bool sort(int row, int row2, const QList<SortKey>& keys);
    // Joins numCols x numRows cells with (col, row) at the top-left; row may be a heading row.
    // An overlapping older span gives way; a 1 x 1 span removes the span at that cell.
    void addCellSpan(int col, int row, int numCols, int numRows);
    void removeCellSpan(int col, int row);
    // Removes the rows; the rows below move up and MaxRows drops by the number removed.
    void deleteRows(int row, int count);

    // ---- printing and export ----
    PrintOrientation printOrientation() const { return m_printOrientation; }
    void setPrintOrientation(PrintOrientation orientation) { m_printOrientation = orientation; }
    bool printRowHeaders() const { return m_printRowHeaders; }
    void setPrintRowHeaders(bool on) { m_printRowHeaders = on; }
    // Shows the printer dialog (preset to PrintOrientation, which then takes the user's choice)
    // and prints the visible columns with the headings repeated on every page. False when the
    // user cancels (lastError empty) or printing failed (lastError says why).
    bool printSheet();
    // Prints without a dialog. A PDF is written under a temporary name and renamed at the end.
    bool printTo(QPrinter& printer);
    int lastPageCount() const { return m_lastPageCount; }
    // The pages a print on paper of this layout takes, and one of them (from 0) painted with the
    // painter's origin at the top-left of the printable area: for a preview.
    int printPageCount(const QPageLayout& layout, int resolution) const;
    void paintPrintPage(QPainter& painter, const QPageLayout& layout, int resolution, int page) const;

    // Writes the heading rows and every data row, visible columns only, as an .xlsx workbook;
    // every cell is written as a text, never as a formula. Nothing is left behind on failure.
    bool exportToExcel(const QString& path, const QString& sheetName = QString());
    // The same as comma-separated UTF-8 text (RFC 4180 quoting, CR LF line ends).
    bool exportToCsv(const QString& path);
    // True for a name ending in .xls or .xlsx (any case): the names the spreadsheet export takes.
    static bool isSpreadsheetFileName(const QString& fileName);
    QString lastError() const { return m_lastError; }

    // ---- cell tips ----
    bool textTipEnabled() const { return m_tipEnabled; }
    void setTextTipEnabled(bool on);
    void setTipAppearance(const QFont& font, int backBgr, int foreBgr);
    QString shownTipText() const; // the tip on screen, empty when none
    void hideTextTip();

    // Windows key code (VK_...) of a Qt key, as KeyDown reports it; 0 for keys without one.
    static int virtualKey(int qtKey);

signals:
    void Click(int col, int row);
    void DblClick(int col, int row);
    // Before the active cell moves; setting cancel keeps it where it is.
    void LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    // clickType 1 single, 2 double; mouseX, mouseY in pixels of the grid.
    void RightClick(int clickType, int col, int row, int mouseX, int mouseY);
    void TopLeftChange(int oldLeft, int oldTop, int newLeft, int newTop);
    // Asked when the pointer rests on a cell; a handler sets showTip and tipText (plain text) and
    // may set tipWidth (twips) to wrap the text at that width.
    void TextTipFetch(int col, int row, int& tipWidth, QString& tipText, bool& showTip);
    // The user changed the text of an editable cell.
    void Change(int col, int row);
    // keyCode is a Windows key code, shift 1 Shift | 2 Ctrl | 4 Alt; setting keyCode (keyAscii) to
    // 0 keeps the key from the grid.
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    // button 1 left | 2 right | 4 middle; x, y in twips from the grid's top-left corner.
    void MouseMove(int button, int shift, int x, int y);
    void GotFocus();
    void LostFocus();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridView;
    friend class GridHeader;

    // cursor resolution
    bool resolveRows(int a, int b, GridBlock& block) const;
    bool resolveCols(int a, int b, GridBlock& block) const;
    GridBlock cursorBlock() const;
    static int modelRow(int row, bool& ok);
    void applyStyleField(int field, int value);

    // view synchronisation
    double charWidthPx() const;
    int defaultRowPx() const;
    int rowPx(double points) const;
    int colPx(int col) const;
    void syncColumn(int col);
    void syncAllColumns();
    // The room that the columns leave in the view: the columns measured by fitColumnsToTexts
    // take what their longest texts need of it, left to right, and the last shown column takes
    // what is left. No column gets narrower than its own width.
    void fillLastColumn();
    void syncRowHeight(int row);
    void syncRowHeights(int first, int last);
    void syncSpans();
    void syncHeader();
    void afterReset();
    // True while ReDraw is off: the cells and headings are not painted then (a paint asked for
    // meanwhile is made when ReDraw is switched on).
    bool heldPaint();

    // events from the view and the headers
    bool pressCell(int col, int row, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint gridPos);
    void releaseCell(int col, int row, Qt::MouseButton button);
    void doubleClickCell(int col, int row, Qt::MouseButton button, QPoint gridPos);
    bool keyDown(QKeyEvent* event);
    bool allowMove(int col, int row, int newCol, int newRow);
    void currentMoved(int col, int row, bool byKey, Qt::KeyboardModifiers mods);
    void selectByClick(int row, Qt::KeyboardModifiers mods);
    void mouseMoved(QWidget* source, QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    bool toolTipAt(QWidget* source, QPoint pos, QPoint globalPos);
    void scrolled();
    void cellAtWidget(QWidget* source, QPoint pos, int& col, int& row) const;
    void focusChanged(bool in);

    bool writeXlsx(const QString& target, const QString& sheetName);
    bool writeCsv(const QString& target);
    GridPrintPlan planPrint(const QPageLayout& layout, int resolution) const;
    void paintPlannedPage(QPainter& painter, const GridPrintPlan& plan, int page) const;

    GridModel* m_model = nullptr;
    GridView* m_view = nullptr;
    GridHeader* m_hHeader = nullptr;
    GridHeader* m_vHeader = nullptr;

    int m_row = 1, m_col = 1, m_row2 = 1, m_col2 = 1;
    bool m_blockMode = false;
    SelectMode m_selectMode = SelectMode::SingleRow;
    int m_activeRow = 1, m_activeCol = 1;
    int m_anchorRow = 1;
    int m_lastTop = 1, m_lastLeft = 1;
    int m_pressCol = -1, m_pressRow = -1;
    bool m_reDraw = true;
    bool m_colHeadersShow = true;
    bool m_rowHeadersShow = true;
    double m_rowHeaderWidth = -1;   // characters; -1 = wide enough for the row numbers
    std::vector<int> m_textNeed;    // pixels each column's data texts need (fitColumnsToTexts), by column
    std::vector<int> m_headingNeed; // pixels each column's own headings need (fitColumnsToTexts)
    double m_defaultRowHeight = 0;  // points; 0 = from the font
    bool m_syncing = false;
    int m_resetTop = 1;
    int m_batchSpanLow = 0, m_batchHeightLow = 0; // lowest row given a span or height during ReDraw off
    int m_batchRowsBefore = 0;                    // MaxRows when ReDraw went off
    bool m_paintHeld = false;                     // a paint was asked for during ReDraw off

    PrintOrientation m_printOrientation = PrintOrientation::Portrait;
    bool m_printRowHeaders = false;
    int m_lastPageCount = 0;
    QString m_lastError;

    bool m_tipEnabled = true;
    QLabel* m_tip = nullptr;
    int m_tipCol = -1, m_tipRow = -1;
    QFont m_tipFont;
    int m_tipBack = 0xE1FFFF, m_tipFore = 0;
    bool m_tipFontSet = false;
};

// Repainting of a grid suspended for a scope (ReDraw off): when the guard ends, also through an
// error, the grid paints once. A guard inside another, or on a grid whose ReDraw is already off,
// leaves it off; the outer one switches it on.
class ReDrawOff {
public:
    explicit ReDrawOff(Grid& grid) : m_grid(grid), m_wasOn(grid.reDraw()) { grid.setReDraw(false); }
    ~ReDrawOff() {
        if (m_wasOn) m_grid.setReDraw(true);
    }
    ReDrawOff(const ReDrawOff&) = delete;
    ReDrawOff& operator=(const ReDrawOff&) = delete;

private:
    Grid& m_grid;
    bool m_wasOn;
};

// Fills the grid with one row per item of `items`, with repainting suspended: the old rows go,
// then fillRow(row, item) writes each row (rows from 1).
template <class Items, class FillRow> void FillRows(Grid& grid, const Items& items, FillRow fillRow) {
    ReDrawOff quiet(grid);
    grid.setMaxRows(0);
    grid.setMaxRows(int(std::size(items)));
    int row = 0;
    for (const auto& item : items)
        fillRow(++row, item);
}

} // namespace platform
