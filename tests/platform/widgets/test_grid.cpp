/*
 * Drives a Grid from outside, through its setters and through mouse, key and help events sent
 * straight to its child widgets, and compares what it answers with the Qt model, the view and the
 * painted pixels beneath it. The grid numbers data cells from 1 and uses 0 for the headings, while
 * the model and the view count from 0, so an index expected there is one less than the grid's.
 * Tests that click, hover or read pixels show the grid first, because cells have real places only
 * after layout. The last part counts paint events around a batch of changes held back by
 * ReDrawOff.
 */
#include "platform/widgets/Grid.h"

#include "platform/TextArena.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QThread>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

using platform::bgr;
using platform::Grid;

namespace {

// Sends the event synchronously: the grid's handlers have run when this returns, so a test can
// check the outcome on its next line.
inline void sendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::KeyboardModifiers mods = {}) {
    // Qt's buttons value is the state after the event, so a released button is no longer in it. A
    // move sent with NoButton reads as a move with nothing held down.
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent ev(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, mods);
    QApplication::sendEvent(w, &ev);
}

// The widget of the grid under a point of the grid (pixels) and the point in its coordinates.
inline QWidget* widgetAt(platform::Grid& g, QPoint p, QPoint& local) {
    QWidget* w = g.childAt(p);
    // The point is written only when a child was found, so look at the returned widget before
    // using it.
    if (w) local = w->mapFrom(&g, p);
    return w;
}

inline void clickAt(platform::Grid& g, QPoint p, Qt::MouseButton b = Qt::LeftButton,
                    Qt::KeyboardModifiers m = {}) {
    QPoint local;
    QWidget* w = widgetAt(g, p, local);
    // A failed ASSERT returns from this helper alone; the test is marked as failed but goes on
    // after the call.
    ASSERT_NE(w, nullptr) << p.x() << "," << p.y();
    sendMouse(w, QEvent::MouseButtonPress, local, b, m);
    sendMouse(w, QEvent::MouseButtonRelease, local, b, m);
}

// Row 0 and column 0 work here too: their rectangles lie on the headings, and clickAt then finds
// the header's widget instead of that of the cells.
inline void clickCell(platform::Grid& g, int col, int row, Qt::MouseButton b = Qt::LeftButton,
                      Qt::KeyboardModifiers m = {}) {
    const QRect r = g.cellRect(col, row);
    ASSERT_TRUE(r.isValid()) << col << "," << row;
    clickAt(g, r.center(), b, m);
}

// Follows the order in which Qt delivers a double click: the second press arrives as
// MouseButtonDblClick and not as another MouseButtonPress. A test of toggling depends on this,
// since a second press event could toggle the row twice.
inline void doubleClickCell(platform::Grid& g, int col, int row) {
    QPoint local;
    QWidget* w = widgetAt(g, g.cellRect(col, row).center(), local);
    ASSERT_NE(w, nullptr);
    sendMouse(w, QEvent::MouseButtonPress, local, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, local, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonDblClick, local, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, local, Qt::LeftButton);
}

// Gives the Qt view inside the grid, for checks against its own indexes and geometry, which start
// at 0.
inline QTableView* viewOf(platform::Grid& g) {
    return g.findChild<QTableView*>();
}

// The events go to the inner view whatever has the focus. The text is the character the key types
// and has to be passed for a key that should give one; arrow keys leave it empty.
inline void pressKey(platform::Grid& g, int key, Qt::KeyboardModifiers mods = {}, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(viewOf(g), &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(viewOf(g), &release);
}

// A shown grid of cols x rows whose cells read "r<row>c<col>".
inline void fill(platform::Grid& g, int cols, int rows) {
    g.setMaxCols(cols);
    g.setMaxRows(rows);
    // Mind the order: the call takes the column first, the text names the row first. Column 3 of
    // row 2 reads "r2c3".
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            g.setCellText(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
}

inline void showGrid(platform::Grid& g, QSize size = QSize(700, 400)) {
    g.resize(size);
    g.show();
    QApplication::setActiveWindow(&g);
    g.setFocus();
    // Runs the pending show, resize and paint events, so that rectangles and widgets under a point
    // are final before a test uses them.
    QApplication::processEvents();
}

// Paints the widget afresh into an image. It shows what the grid would paint now, not what the
// event loop has put on the screen; screenPixel reads the latter.
QImage shot(Grid& g) {
    return g.grab().toImage();
}

// A pixel of a cell away from its text and grid lines.
QColor cellPixel(Grid& g, const QImage& img, int col, int row) {
    const QRect r = g.cellRect(col, row);
    return img.pixelColor(r.left() + 2, r.top() + 2);
}

} // namespace

// ---- filling and addressing ----

TEST(Grid, RowsFilledFromAnArenaKeepItUntilTheyGoAndHandOutTextsOfTheirOwn) {
    // Rows can go in two ways, by deleteRows and by lowering the row count, and both have to let
    // go of the arena.
    for (const bool byDelete : {false, true}) {
        Grid g;
        g.setMaxCols(2);
        g.setMaxRows(3);
        auto arena = std::make_shared<platform::TextArena>();
        for (int row = 1; row <= 3; ++row)
            g.setCellText(1, row, arena->fromUtf8(QByteArray("row ") + QByteArray::number(row)));
        g.keepTexts(arena);
        // After the reset below the test owns nothing of the arena any more, so the weak pointer
        // tells whether the grid still holds it.
        const std::weak_ptr<platform::TextArena> kept = arena;
        arena.reset();
        ASSERT_FALSE(kept.expired()) << "the rows still read it";

        // what leaves the grid has storage of its own: it outlives the rows
        const QString text = g.cellText(1, 2);
        const QAbstractItemModel* model = g.findChild<QTableView*>()->model();
        // Index (2, 0) is the grid's row 3, column 1.
        const QString shown = model->data(model->index(2, 0)).toString();
        // A QString that merely points at foreign memory, as arena texts do, has no data block of
        // its own and is not mutable. True therefore means that the characters were copied out.
        EXPECT_TRUE(text.data_ptr().isMutable());
        EXPECT_TRUE(shown.data_ptr().isMutable());

        g.setCellText(1, 1, "typed"); // one cell written again: the others still read the arena
        EXPECT_FALSE(kept.expired());
        EXPECT_EQ(g.cellText(1, 3), "row 3");

        if (byDelete)
            g.deleteRows(1, 3);
        else
            g.setMaxRows(0);
        EXPECT_TRUE(kept.expired()) << "no row left that reads it";
        // The arena is gone at this point, so a string still pointing into it would read freed
        // memory.
        EXPECT_EQ(text, "row 2");
        EXPECT_EQ(shown, "row 3");
    }
}

TEST(Grid, FillWritesCellsThroughTheCursorAndMaxRowsResizes) {
    Grid g;
    g.setMaxCols(3);
    g.setMaxRows(2);
    // setRow and setCol move a cursor that text and setText work on; setCellText and cellText take
    // the address directly. Both ways must reach the same cell.
    g.setRow(2);
    g.setCol(3);
    g.setText("x");
    EXPECT_EQ(g.text(), "x");
    EXPECT_EQ(g.cellText(3, 2), "x");
    QAbstractItemModel* m = viewOf(g)->model();
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->columnCount(), 3);
    // Row 2, column 3 of the grid is index (1, 2) of the model.
    EXPECT_EQ(m->data(m->index(1, 2)).toString(), "x");

    g.setMaxRows(4); // raising appends empty rows
    EXPECT_EQ(g.cellText(3, 2), "x");
    EXPECT_EQ(g.cellText(3, 4), "");
    g.setMaxRows(1); // lowering drops rows; raising again does not bring them back
    g.setMaxRows(2);
    EXPECT_EQ(g.cellText(3, 2), "");
    g.setMaxRows(0);
    EXPECT_EQ(m->rowCount(), 0);
    EXPECT_EQ(g.maxRows(), 0);
}

TEST(Grid, HeadingRowsAndRowHeaderAreAddressedAsRowAndColumnZero) {
    Grid g;
    fill(g, 3, 4);
    g.setColHeaderRows(2);
    g.setCellText(1, 0, "first");
    // Heading rows count up from SpreadHeader, and row 0 is another name for the first one. The
    // text written to row 0 is therefore read back through SpreadHeader below, and this line
    // writes to the second heading row.
    g.setCellText(1, Grid::SpreadHeader + 1, "second");
    EXPECT_EQ(g.cellText(1, Grid::SpreadHeader), "first");
    EXPECT_EQ(g.cellText(1, Grid::SpreadHeader + 1), "second");
    QAbstractItemModel* m = viewOf(g)->model();
    // The model's horizontal header carries the first heading row; section 0 is column 1.
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "first");
    // the row header shows the row number until a text is written into column 0
    EXPECT_EQ(m->headerData(2, Qt::Vertical).toString(), "3");
    g.setCellText(0, 3, "X");
    EXPECT_EQ(m->headerData(2, Qt::Vertical).toString(), "X");
    EXPECT_EQ(g.cellText(0, 3), "X");
}

TEST(Grid, ACursorOutsideTheGridAddressesNothing) {
    Grid g;
    fill(g, 3, 5);
    g.setColHeaderRows(2);
    // Reads the text and look of both heading rows, the row header and the data cells, 7 rows by 4
    // columns. A bad address that was clipped to a neighbouring cell instead of being ignored
    // would show up as a difference. Reading moves the cursor, so the cursor must be set again
    // afterwards.
    auto snapshot = [&] {
        std::vector<std::tuple<QString, int, int, bool>> cells;
        for (int r : {Grid::SpreadHeader, Grid::SpreadHeader + 1, 1, 2, 3, 4, 5})
            for (int c = 0; c <= 3; ++c) {
                g.setRow(r);
                g.setCol(c);
                cells.emplace_back(g.text(), g.backColor(), g.foreColor(), g.fontBold());
            }
        return cells;
    };
    const auto before = snapshot();
    QPixmap pm(4, 4);
    pm.fill(Qt::red);
    const struct {
        const char* what;
        int col, row;
        bool badRow; // else the column is the bad one
    } cases[] = {
        {"row past MaxRows", 1, 6, true},
        {"column past MaxCols", 4, 1, false},
        {"negative row", 1, -5, true},
        {"negative column", -7, 2, false},
        {"heading row that does not exist", 1, Grid::SpreadHeader + 2, true},
        {"below the heading numbers", 1, Grid::SpreadHeader - 1, true},
        {"largest row", 1, INT_MAX, true},
        {"smallest column", INT_MIN, 1, false},
    };
    for (const auto& c : cases) {
        // Runs with block mode off and on, since setters may take another path for a block. Both
        // corners of the block are set to the same bad cell.
        for (bool block : {false, true}) {
            g.setRow(c.row);
            g.setCol(c.col);
            g.setRow2(c.row);
            g.setCol2(c.col);
            g.setBlockMode(block);
            g.setText("bad");
            g.setBackColor(bgr(255, 0, 0));
            g.setForeColor(bgr(0, 255, 0));
            g.setFontBold(true);
            g.setFontUnderline(true);
            g.setCellPicture(pm);
            // Reading at a bad address gives an empty text and a null picture, also right after a
            // write to it.
            EXPECT_EQ(g.text(), "") << c.what;
            EXPECT_TRUE(g.cellPicture().isNull()) << c.what;
            // These two take the address as arguments and do not go through the cursor. Their
            // outcome is checked after the loop: the active row is still 1 and no data cell is
            // joined.
            g.setActiveCell(c.col, c.row);
            g.addCellSpan(c.col, c.row, 2, 2);
            g.setBlockMode(false);
        }
        // Calls that take a row alone or a column alone get just the bad half of the pair. For
        // "column past MaxCols" the row is 1, a real one, and deleteRows(1, 1) would rightly
        // remove it.
        if (c.badRow) {
            EXPECT_FALSE(g.rowSelected(c.row)) << c.what;
            g.setRowSelected(c.row, true);
            g.deleteRows(c.row, 1);
            g.setRowHeight(c.row, 20);
        } else {
            g.setColWidth(c.col, 3);
            g.setColHidden(c.col, true);
        }
    }
    EXPECT_EQ(g.maxRows(), 5);
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_TRUE(g.selectedRows().isEmpty());
    EXPECT_EQ(snapshot(), before);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(viewOf(g)->columnSpan(r, c), 1);

    // The grid has 3 columns, so neither key names a data column; with no usable key left the sort
    // reports false.
    EXPECT_FALSE(g.sort(1, 5, {{9, Grid::SortOrder::Ascending}, {0, Grid::SortOrder::Descending}}));
    // A negative count removes nothing, even from a row that exists.
    g.deleteRows(2, -3);
    EXPECT_EQ(g.maxRows(), 5);
    // The variables start at 0, a valid heading address, so the -1 pair shows that cellFromPoint
    // wrote both of them.
    int col = 0, row = 0;
    g.cellFromPoint(-100000, 5, col, row);
    EXPECT_EQ(std::pair(col, row), std::pair(-1, -1));
    g.setSelection(-5, -5, 100, 100); // clipped to the cells
    EXPECT_EQ(g.selBlockCol(), 1);
    EXPECT_EQ(g.selBlockRow2(), 5);
}

// ---- colours and fonts ----

TEST(Grid, BlockModeSetsTheLookOfExactlyTheBlock) {
    Grid g;
    fill(g, 5, 6);
    const int red = bgr(255, 0, 0), green = bgr(0, 160, 0);
    // The block runs from (col, row) to (col2, row2): columns 2 to 3 of rows 2 to 4, six cells.
    // The corners matter to the setters only while block mode is on.
    g.setRow(2);
    g.setRow2(4);
    g.setCol(2);
    g.setCol2(3);
    g.setBlockMode(true);
    g.setBackColor(red);
    g.setFontBold(true);
    g.setBlockMode(false);
    g.setForeColor(green); // without block mode: the cursor cell (2, 2) alone
    // Goes over the row header and one row and column beyond the block on each side, so a block
    // that is one too large is caught.
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c <= 5; ++c) {
            g.setRow(r);
            g.setCol(c);
            const bool inside = r >= 2 && r <= 4 && c >= 2 && c <= 3;
            EXPECT_EQ(g.backColor() == red, inside) << c << "," << r;
            EXPECT_EQ(g.fontBold(), inside) << c << "," << r;
            EXPECT_EQ(g.foreColor() == green, c == 2 && r == 2) << c << "," << r;
        }
    // -1 is every row, and rows added later take the column's look as well
    g.setRow(-1);
    g.setCol(4);
    g.setFontUnderline(true);
    g.setMaxRows(8);
    // Row 6 was there when the underline was set, row 8 came later. Marking just the rows present
    // at that time would pass for 1 and 6 and fail for 8.
    for (int r : {1, 6, 8}) {
        g.setRow(r);
        g.setCol(4);
        EXPECT_TRUE(g.fontUnderline()) << r;
        g.setCol(5);
        EXPECT_FALSE(g.fontUnderline()) << r;
    }
}

TEST(Grid, ColoursArePaintedIncludingTheRowHeader) {
    Grid g;
    fill(g, 3, 4);
    showGrid(g);
    // Taken before any colour is set, as the reference for a row outside the block.
    const QColor plain = cellPixel(g, shot(g), 2, 3);
    g.setReDraw(false);
    g.setRow(2);
    g.setRow2(2);
    // The block starts at column 0, so the row header takes the colour along with the data cells
    // of row 2.
    g.setCol(0);
    g.setCol2(3);
    g.setBlockMode(true);
    g.setBackColor(bgr(0, 0, 255));
    g.setBlockMode(false);
    g.setReDraw(true);
    const QImage img = shot(g);
    EXPECT_EQ(cellPixel(g, img, 2, 2), QColor(0, 0, 255));
    EXPECT_EQ(cellPixel(g, img, 0, 2), QColor(0, 0, 255));
    EXPECT_EQ(cellPixel(g, img, 2, 3), plain);
    // If the plain colour were blue itself, the line before would prove nothing.
    EXPECT_NE(plain, QColor(0, 0, 255));
}

TEST(Grid, ACellPictureIsKeptAndPainted) {
    Grid g;
    fill(g, 3, 3);
    g.setRowHeight(-1, 15); // 20 px: room for the picture
    showGrid(g);
    QPixmap red(8, 8);
    red.fill(Qt::red);
    g.setRow(2);
    g.setCol(2);
    // The text is emptied so that no glyph covers the centre of the cell, where the picture is
    // looked for.
    g.setText("");
    g.setCellPicture(red);
    // Copies of a QPixmap share one cache key until one is changed, so equal keys mean that the
    // grid kept this very picture and not a redrawn or scaled one.
    EXPECT_EQ(g.cellPicture().cacheKey(), red.cacheKey());
    const QRect r = g.cellRect(2, 2);
    EXPECT_EQ(shot(g).pixelColor(r.center()), QColor(Qt::red));
    // A null pixmap takes the picture away again, from the stored cell as well as from the
    // painting.
    g.setCellPicture(QPixmap());
    EXPECT_TRUE(g.cellPicture().isNull());
    EXPECT_NE(shot(g).pixelColor(r.center()), QColor(Qt::red));
}

// ---- selection and clicks ----

TEST(Grid, AClickTogglesTheRowInMultiRowMode) {
    Grid g;
    fill(g, 3, 6);
    g.setSelectMode(Grid::SelectMode::MultiRow);
    showGrid(g);
    std::vector<std::tuple<int, int, bool>> clicks;
    // The handler asks for the selection while the signal is being sent, so the test also fixes
    // the order: a row is toggled first and Click is sent afterwards.
    QObject::connect(&g, &Grid::Click,
                     [&](int col, int row) { clicks.emplace_back(col, row, g.rowSelected(row)); });

    clickCell(g, 2, 2);
    clickCell(g, 2, 4);
    EXPECT_EQ(g.selectedRows(), QList<int>({2, 4}));
    // The column does not matter for toggling: row 2 was selected through column 2 and is released
    // through column 1. It becomes the active row although it is no longer selected.
    clickCell(g, 1, 2);
    EXPECT_EQ(g.selectedRows(), QList<int>({4}));
    EXPECT_EQ(g.activeRow(), 2);
    clickCell(g, 2, 0); // a column heading selects nothing
    EXPECT_EQ(g.selectedRows(), QList<int>({4}));
    const std::vector<std::tuple<int, int, bool>> expected = {
        {2, 2, true}, {2, 4, true}, {1, 2, false}, {2, 0, false}};
    // The click on the heading is reported like the others, with row 0 and nothing selected.
    EXPECT_EQ(clicks, expected);
}

TEST(Grid, TheSelectModeDecidesWhatClicksSelect) {
    const auto none = Qt::KeyboardModifiers();
    // Each case lists its clicks as pairs of row and modifier keys. With ctrl in extended mode,
    // the clicks on 2, 4 and 2 give {2}, then {2, 4}, then {4}. In multi-row mode the rows come
    // back in grid order, {1, 5}, although 5 was clicked first.
    const struct {
        const char* what;
        Grid::SelectMode mode;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> clicks;
        QList<int> selected;
    } cases[] = {
        {"single row: the last click", Grid::SelectMode::SingleRow, {{2, none}, {4, none}}, {4}},
        {"extended: shift extends",
         Grid::SelectMode::ExtendedRow,
         {{2, none}, {4, Qt::ShiftModifier}},
         {2, 3, 4}},
        {"extended: ctrl toggles",
         Grid::SelectMode::ExtendedRow,
         {{2, none}, {4, Qt::ControlModifier}, {2, Qt::ControlModifier}},
         {4}},
        {"extended: a plain click starts again",
         Grid::SelectMode::ExtendedRow,
         {{2, none}, {3, Qt::ShiftModifier}, {5, none}},
         {5}},
        {"multi: clicks add up", Grid::SelectMode::MultiRow, {{5, none}, {1, none}}, {1, 5}},
        {"none", Grid::SelectMode::None, {{2, none}}, {}},
    };
    for (const auto& c : cases) {
        // A new grid for each case, so that no selection or shift anchor is carried over.
        Grid g;
        fill(g, 3, 6);
        g.setSelectMode(c.mode);
        showGrid(g);
        for (const auto& [row, mods] : c.clicks)
            clickCell(g, 2, row, Qt::LeftButton, mods);
        EXPECT_EQ(g.selectedRows(), c.selected) << c.what;
    }
    // cell mode selects the clicked cell as a block and no row
    Grid g;
    fill(g, 3, 6);
    g.setSelectMode(Grid::SelectMode::Cell);
    showGrid(g);
    clickCell(g, 3, 4);
    EXPECT_TRUE(g.selectedRows().isEmpty());
    // A single cell is a block whose two corners are the same.
    EXPECT_EQ(std::tuple(g.selBlockCol(), g.selBlockRow(), g.selBlockCol2(), g.selBlockRow2()),
              std::tuple(3, 4, 3, 4));
    g.clearSelection();
    // Without a block its corners read 0, which no data cell has as its number.
    EXPECT_EQ(g.selBlockCol2(), 0);
}

TEST(Grid, AClickOnTheRowHeaderSelectsAndActivatesTheRow) {
    Grid g;
    fill(g, 3, 6);
    g.setSelectMode(Grid::SelectMode::MultiRow);
    showGrid(g);
    std::vector<std::pair<int, int>> clicks;
    QObject::connect(&g, &Grid::Click, [&](int col, int row) { clicks.emplace_back(col, row); });
    // Column 0 belongs to the view's vertical header, a different widget from the one with the
    // cells. Selecting, activating and sending Click must work from there too.
    clickCell(g, 0, 5);
    EXPECT_EQ(g.selectedRows(), QList<int>({5}));
    EXPECT_EQ(g.activeRow(), 5);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 5}}));
}

TEST(Grid, ClearSelectionClearsEveryRowAndTheBlock) {
    Grid g;
    fill(g, 3, 6);
    // Selected rows and the block are two separate things to the caller; one call has to clear
    // both.
    g.setRowSelected(2, true);
    g.setRowSelected(5, true);
    g.setSelection(1, 1, 2, 3);
    EXPECT_TRUE(g.rowSelected(5));
    g.clearSelection();
    EXPECT_TRUE(g.selectedRows().isEmpty());
    EXPECT_EQ(g.selBlockRow2(), 0);
}

TEST(Grid, RightClickAndDoubleClickReportTheirCell) {
    Grid g;
    fill(g, 4, 6);
    g.setSelectMode(Grid::SelectMode::MultiRow);
    showGrid(g);
    QStringList events;
    QObject::connect(&g, &Grid::Click,
                     [&](int c, int r) { events << QStringLiteral("click %1,%2").arg(c).arg(r); });
    QObject::connect(&g, &Grid::DblClick,
                     [&](int c, int r) { events << QStringLiteral("dbl %1,%2").arg(c).arg(r); });
    QPoint at;
    // The coordinates are pixels of the grid, as the comparison with the centre of cellRect shows.
    // This differs from MouseMove, which reports twips.
    QObject::connect(&g, &Grid::RightClick, [&](int type, int c, int r, int x, int y) {
        events << QStringLiteral("right %1 %2,%3").arg(type).arg(c).arg(r);
        at = QPoint(x, y);
    });
    clickCell(g, 3, 2, Qt::RightButton);
    EXPECT_EQ(at, g.cellRect(3, 2).center());
    EXPECT_TRUE(g.selectedRows().isEmpty()) << "a right click leaves the selection to the handler";
    // The right click has not moved the active cell either; it is still in row 1, where a new grid
    // starts.
    EXPECT_EQ(g.activeRow(), 1);
    doubleClickCell(g, 2, 5);
    // The double click gives one Click and one DblClick, in this order. The right click gives no
    // Click.
    EXPECT_EQ(events, QStringList({"right 1 3,2", "click 2,5", "dbl 2,5"}));
    EXPECT_EQ(g.selectedRows(), QList<int>({5})) << "the double click does not toggle the row back";
}

TEST(Grid, LeaveCellCanKeepTheActiveCellWhereItIs) {
    Grid g;
    fill(g, 3, 6);
    g.setSelectMode(Grid::SelectMode::SingleRow);
    showGrid(g);
    std::vector<std::tuple<int, int, int, int>> leaves;
    QObject::connect(&g, &Grid::LeaveCell, [&](int c, int r, int nc, int nr, bool& cancel) {
        leaves.emplace_back(c, r, nc, nr);
        // The handler refuses a move through its reference argument: whatever the move comes from,
        // row 4 cannot be entered.
        cancel = nr == 4;
    });
    int clicks = 0;
    QObject::connect(&g, &Grid::Click, [&] { ++clicks; });
    clickCell(g, 2, 3);
    EXPECT_EQ(std::pair(g.activeCol(), g.activeRow()), std::pair(2, 3));
    // A refused click has no effect at all: the active cell and the selection stay on row 3, and
    // Click is not sent, so the counter remains at 1.
    clickCell(g, 2, 4);
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.selectedRows(), QList<int>({3}));
    EXPECT_EQ(clicks, 1);
    // The Down key would go from row 3 to row 4 and is refused in the same way as the click.
    pressKey(g, Qt::Key_Down);
    EXPECT_EQ(g.activeRow(), 3);
    pressKey(g, Qt::Key_Up);
    EXPECT_EQ(g.activeRow(), 2);
    // The first move starts from (1, 1), the active cell of a new grid. Refused moves are reported
    // too, and the next report names (2, 3) again because the cell was not left.
    const std::vector<std::tuple<int, int, int, int>> expected = {
        {1, 1, 2, 3}, {2, 3, 2, 4}, {2, 3, 2, 4}, {2, 3, 2, 2}};
    EXPECT_EQ(leaves, expected);
}

TEST(Grid, KeyDownGetsWindowsKeyCodesAndCanSwallowTheKey) {
    Grid g;
    fill(g, 3, 6);
    g.setSelectMode(Grid::SelectMode::SingleRow);
    showGrid(g);
    g.setActiveCell(1, 2);
    std::vector<std::pair<int, int>> downs;
    bool swallow = false;
    QObject::connect(&g, &Grid::KeyDown, [&](int& code, int shift) {
        downs.emplace_back(code, shift);
        // The code is passed by reference, and setting it to 0 keeps the key from the grid. It is
        // recorded before that, so the swallowed press is in the list as well.
        if (swallow) code = 0;
    });
    int ascii = 0;
    QObject::connect(&g, &Grid::KeyPress, [&](int& a) { ascii = a; });

    // The active row goes from 2 to 3, with shift to 4, and stays at 4 for the swallowed press.
    pressKey(g, Qt::Key_Down);
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.selectedRows(), QList<int>({3})) << "in single-row mode the selection follows the keys";
    pressKey(g, Qt::Key_Down, Qt::ShiftModifier);
    swallow = true;
    pressKey(g, Qt::Key_Down);
    EXPECT_EQ(g.activeRow(), 4);
    swallow = false;
    // KeyDown reports the key, 65 for A whatever its case, while KeyPress reports the character
    // typed, here 97 for "a".
    pressKey(g, Qt::Key_A, {}, "a");
    EXPECT_EQ(ascii, 'a');
    EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{{40, 0}, {40, 1}, {40, 0}, {65, 0}}));
}

TEST(Grid, CellFromPointFindsTheCellUnderATwipsPoint) {
    Grid g;
    fill(g, 6, 40);
    // Joins columns 4 to 6 of row 3. A point in any of them belongs to the joined cell, which is
    // named by its first column.
    g.addCellSpan(4, 3, 3, 1);
    g.setColWidth(2, 0);
    showGrid(g);
    QTableView* v = viewOf(g);
    // The origin of the cells in the grid's coordinates; to its left lies the row header, above it
    // the headings.
    const QPoint vp = v->viewport()->mapTo(&g, QPoint(0, 0));
    auto dataPoint = [&](int col, int row) { // the middle of a cell, from the view's own geometry
        return vp + QPoint(v->columnViewportPosition(col - 1) + v->columnWidth(col - 1) / 2,
                           v->rowViewportPosition(row - 1) + v->rowHeight(row - 1) / 2);
    };
    // A pixel is 15 twips, as 1440 twips to the inch divided by 96 pixels give.
    auto twips = [](QPoint p) { return p * 15; };
    const int lastX = vp.x() + v->columnViewportPosition(5) + v->columnWidth(5);
    // Points are in pixels of the grid. For the one past the hidden column, half of column 1's
    // width plus 2 is added to its middle, which ends just beyond its right edge; column 2 has no
    // width, so column 3 is there. Places without a cell or heading give -1 for both numbers.
    const struct {
        const char* what;
        QPoint px;
        int col, row;
    } cases[] = {
        {"data cell", dataPoint(3, 5), 3, 5},
        {"first cell", dataPoint(1, 1), 1, 1},
        {"past the hidden column", dataPoint(1, 2) + QPoint(v->columnWidth(0) / 2 + 2, 0), 3, 2},
        {"joined cell", dataPoint(6, 3), 4, 3},
        {"column heading", QPoint(dataPoint(5, 1).x(), vp.y() / 2), 5, 0},
        {"row header", QPoint(vp.x() / 2, dataPoint(1, 7).y()), 0, 7},
        {"corner", QPoint(vp.x() / 2, vp.y() / 2), 0, 0},
        {"right of the last column", QPoint(lastX + 5, dataPoint(1, 2).y()), -1, -1},
        {"outside the grid", QPoint(-5, -5), -1, -1},
    };
    std::vector<std::pair<int, int>> clicked;
    QObject::connect(&g, &Grid::Click, [&](int c, int r) { clicked.emplace_back(c, r); });
    for (const auto& c : cases) {
        // Starts from numbers that no case expects, so a call that writes nothing fails.
        int col = 99, row = 99;
        g.cellFromPoint(twips(c.px).x(), twips(c.px).y(), col, row);
        EXPECT_EQ(std::pair(col, row), std::pair(c.col, c.row)) << c.what;
        if (c.row >= 1 && c.col >= 1) { // a click at that point reaches the same cell
            clicked.clear();
            clickAt(g, c.px);
            EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{c.col, c.row}})) << c.what;
        }
    }
    // after scrolling, the first visible row is under the top of the cells
    g.setTopRow(10);
    int col = 0, row = 0;
    // Three pixels inside the top left corner of the cells, clear of the edge. Had scrolling been
    // left out of the sum, this would give row 1.
    g.cellFromPoint(twips(vp + QPoint(3, 3)).x(), twips(vp + QPoint(3, 3)).y(), col, row);
    EXPECT_EQ(std::pair(col, row), std::pair(1, 10));
}

TEST(Grid, MouseMoveGivesTwipsThatCellFromPointTurnsBackIntoTheCell) {
    Grid g;
    fill(g, 5, 30);
    showGrid(g);
    std::vector<std::pair<int, int>> cells;
    // The point goes to cellFromPoint unchanged, so the signal and that method must agree on both
    // unit and origin.
    QObject::connect(&g, &Grid::MouseMove, [&](int button, int shift, int x, int y) {
        EXPECT_EQ(button, 0);
        EXPECT_EQ(shift, 0);
        int col = 0, row = 0;
        g.cellFromPoint(x, y, col, row);
        cells.emplace_back(col, row);
    });
    // Includes a heading and a row header. These are widgets with coordinates of their own, which
    // the signal must first turn into those of the grid.
    for (auto [col, row] : {std::pair(4, 7), std::pair(1, 1), std::pair(3, 0), std::pair(0, 12)}) {
        QPoint local;
        QWidget* w = widgetAt(g, g.cellRect(col, row).center(), local);
        ASSERT_NE(w, nullptr);
        sendMouse(w, QEvent::MouseMove, local, Qt::NoButton);
    }
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{4, 7}, {1, 1}, {3, 0}, {0, 12}}));
}

// ---- sort ----

TEST(Grid, SortOrdersRowsByEveryKeyAndKeepsEqualRowsInOrder) {
    Grid g;
    g.setMaxCols(3);
    // The third column names each row, so its order after a sort can be read off. "A" and "a"
    // differ only in case and count as equal keys, which puts "A" with 2 ahead of both "a" rows
    // with 1.
    const char* rows[][3] = {{"b", "1", "b1 first"},  {"A", "2", "a2"},        {"a", "1", "a1 first"},
                             {"b", "1", "b1 second"}, {"a", "1", "a1 second"}, {"c", "0", "c0"}};
    g.setMaxRows(6);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c)
            g.setCellText(c + 1, r + 1, rows[r][c]);
    g.setRow(6); // the look and the selection flag travel with the row
    g.setCol(-1);
    g.setBackColor(bgr(255, 0, 0));
    g.setRowSelected(2, true);
    // This is the row "a1 first"; the height has to move with it to row 2.
    g.setRowHeight(3, 30);

    ASSERT_TRUE(g.sort(-1, -1,
                       {{1, Grid::SortOrder::Ascending},
                        {5, Grid::SortOrder::Ascending},
                        {3, Grid::SortOrder::None},
                        {2, Grid::SortOrder::Descending}}));
    // Two of the four keys do nothing: column 5 does not exist and the key on column 3 has no
    // order. What remains is column 1 ascending, then column 2 descending, with ties left in the
    // order they had.
    QStringList order;
    for (int r = 1; r <= 6; ++r)
        order << g.cellText(3, r);
    EXPECT_EQ(order, QStringList({"a2", "a1 first", "a1 second", "b1 first", "b1 second", "c0"}));
    // "a2" was row 2 and selected; it is now row 1.
    EXPECT_EQ(g.selectedRows(), QList<int>({1}));
    g.setRow(6);
    g.setCol(2);
    EXPECT_EQ(g.backColor(), bgr(255, 0, 0));
    EXPECT_EQ(g.rowHeight(2), 30);
    // Row 2 is index 1 of the view, and 30 points are 30 * 96 / 72 = 40 pixels.
    EXPECT_EQ(viewOf(g)->rowHeight(1), 40);

    // a range: rows outside it stay
    ASSERT_TRUE(g.sort(2, 4, {{3, Grid::SortOrder::Descending}}));
    order.clear();
    // Rows 2 to 4 held "a1 first", "a1 second" and "b1 first"; descending by the third column
    // turns them round, while rows 1, 5 and 6 stay.
    for (int r = 1; r <= 6; ++r)
        order << g.cellText(3, r);
    EXPECT_EQ(order, QStringList({"a2", "b1 first", "a1 second", "a1 first", "b1 second", "c0"}));

    // the order codes other than ascending and descending name no order: nothing moves
    EXPECT_FALSE(g.sort(-1, -1, {{1, Grid::SortOrder(3)}}));
    EXPECT_EQ(g.cellText(3, 2), "b1 first");

    // 40 rows with one key (a handful of rows sort stably by any method): none moves
    Grid many;
    many.setMaxCols(2);
    many.setMaxRows(40);
    QStringList before;
    for (int r = 1; r <= 40; ++r) {
        // The key alternates between the two cases, so the rows are equal only if case is ignored.
        // A comparison that minds case would separate odd from even rows.
        many.setCellText(1, r, r % 2 ? "x" : "X");
        many.setCellText(2, r, QString::number(r));
        before << QString::number(r);
    }
    ASSERT_TRUE(many.sort(-1, -1, {{1, Grid::SortOrder::Ascending}}));
    QStringList after;
    for (int r = 1; r <= 40; ++r)
        after << many.cellText(2, r);
    EXPECT_EQ(after, before);
}

// ---- spans ----

TEST(Grid, HeadingSpansJoinTheCellsOfTheirHeadingRow) {
    Grid g;
    fill(g, 8, 3);
    g.setColHeaderRows(2);
    // The arguments are column, row, columns and rows: columns 1 to 4 of the first heading row.
    // The next span joins columns 4 to 6 of the second, so the two overlap in column 4 but in
    // different heading rows.
    g.addCellSpan(1, Grid::SpreadHeader, 4, 1);
    g.addCellSpan(4, Grid::SpreadHeader + 1, 3, 1);
    g.setCellText(1, 0, "over one to four");
    showGrid(g);
    const QImage img = shot(g);
    auto border = [&](int col, int headRow) { // right edge of a heading cell
        // Relies on cellRect giving a column's own rectangle even inside a joined heading;
        // otherwise columns 1 and 3 would be probed at the end of the join. Two pixels below the
        // top the sample is clear of the horizontal line.
        const QRect r = g.cellRect(col, Grid::SpreadHeader + headRow);
        return img.pixelColor(r.right(), r.top() + 2);
    };
    // The line's colour is taken from a border known to be drawn, so the test does not depend on
    // the style's colours.
    const QColor line = border(1, 1); // the second heading row is not joined over 1 | 2
    EXPECT_NE(border(1, 0), line) << "no border inside the joined heading";
    EXPECT_NE(border(3, 0), line);
    EXPECT_EQ(border(4, 0), line) << "the joined heading ends after column 4";
    EXPECT_NE(border(4, 1), line);
    EXPECT_NE(border(5, 1), line);
    EXPECT_EQ(border(6, 1), line);
    EXPECT_EQ(border(7, 0), line);
}

TEST(Grid, DataSpansJoinCellsAndFollowTheirRow) {
    Grid g;
    fill(g, 6, 5);
    const char* keys[] = {"e", "d", "a", "c", "b"};
    for (int r = 1; r <= 5; ++r)
        g.setCellText(1, r, keys[r - 1]);
    g.addCellSpan(4, 3, 3, 1);
    QTableView* v = viewOf(g);
    // Grid row 3, column 4 is (2, 3) in the view.
    EXPECT_EQ(v->columnSpan(2, 3), 3);

    g.sort(-1, -1, {{1, Grid::SortOrder::Ascending}}); // row 3 ("a") becomes row 1
    EXPECT_EQ(v->columnSpan(0, 3), 3);
    EXPECT_EQ(v->columnSpan(2, 3), 1);

    g.addCellSpan(2, 2, 3, 1);
    g.addCellSpan(3, 2, 2, 1); // overlaps the one before, which gives way
    // The older span is dropped as a whole and not cut back: it covered columns 2 to 4, and column
    // 2 now stands alone beside the new join of 3 and 4.
    EXPECT_EQ(v->columnSpan(1, 1), 1);
    EXPECT_EQ(v->columnSpan(1, 2), 2);

    g.deleteRows(1, 1); // the span of the removed row goes with it, the other moves up
    EXPECT_EQ(g.maxRows(), 4);
    // Column 6 is probed and not column 4, because column 4 now lies in the join that moved up
    // from row 2. Column 6 was covered by the removed row's span alone.
    EXPECT_EQ(v->columnSpan(0, 5), 1) << "column 6 is no longer joined";
    EXPECT_EQ(v->columnSpan(0, 2), 2);
    g.addCellSpan(3, 1, 1, 1); // 1 x 1 removes it
    EXPECT_EQ(v->columnSpan(0, 2), 1);
}

// ---- sizes ----

TEST(Grid, ColWidthZeroHidesAColumnAndWidthsAreInCharacters) {
    Grid g;
    fill(g, 4, 3);
    showGrid(g);
    QTableView* v = viewOf(g);
    // One unit of column width is the advance of "0" in the grid's font, kept as a fraction.
    const double zero = QFontMetricsF(g.font()).horizontalAdvance(QLatin1Char('0'));
    // Width 0 hides the column, and any later width above 0, as below, shows it again.
    g.setColWidth(2, 0);
    EXPECT_TRUE(g.colHidden(2));
    EXPECT_TRUE(v->isColumnHidden(1));
    g.setColWidth(2, 12);
    EXPECT_FALSE(v->isColumnHidden(1));
    // Rounding comes after multiplying. With a digit 7.4 pixels wide, 12 units are 88.8 and so 89
    // pixels; rounding the digit first would give 84.
    EXPECT_EQ(v->columnWidth(1), std::lround(12 * zero));
    EXPECT_EQ(g.colWidth(2), 12);
    g.setColHidden(3, true);
    EXPECT_TRUE(v->isColumnHidden(2));
    g.setColWidth(0, 0); // column 0: the row header
    EXPECT_FALSE(v->verticalHeader()->isVisible());
}

TEST(Grid, RowHeightIsInPoints) {
    Grid g;
    fill(g, 2, 4);
    showGrid(g);
    QTableView* v = viewOf(g);
    g.setRowHeight(2, 18);
    // 18 points at 96 pixels to 72 points are 24 pixels.
    EXPECT_EQ(v->rowHeight(1), 24);
    EXPECT_EQ(g.rowHeight(2), 18);
    g.setRowHeight(0, 18); // the heading row
    EXPECT_EQ(g.cellRect(1, 0).height(), 24);
    g.setRowHeight(-1, 12.95); // every data row
    // 12.95 * 96 / 72 is 17.27, rounded to 17 pixels.
    EXPECT_EQ(v->rowHeight(1), 17);
    EXPECT_EQ(v->rowHeight(3), 17);
    // The height reads back as it was set. Worked out from the 17 pixels it would be 12.75.
    EXPECT_DOUBLE_EQ(g.rowHeight(4), 12.95);
}

TEST(Grid, ReDrawOffPublishesTheRowsInOneGo) {
    Grid g;
    g.setMaxCols(6);
    showGrid(g);
    QAbstractItemModel* m = viewOf(g)->model();
    int inserts = 0;
    // Counts how often the model announces new rows, which is what makes the view do its work
    // again.
    QObject::connect(m, &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
    g.setReDraw(false);
    for (int r = 1; r <= 100; ++r) {
        g.setMaxRows(r);
        g.setCellText(1, r, QString::number(r));
        g.addCellSpan(4, r, 3, 1);
    }
    g.setRowHeight(50, 30);
    // The grid has taken 100 rows, but the model still reports none. Until drawing is resumed, the
    // view's indexes and spans cannot be used for the new rows.
    EXPECT_EQ(m->rowCount(), 0);
    g.setReDraw(true);
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(m->rowCount(), 100);
    // The span and the height were set when the view did not have these rows; they must be kept
    // and applied after the rows are announced.
    EXPECT_EQ(viewOf(g)->columnSpan(99, 3), 3);
    EXPECT_EQ(viewOf(g)->rowHeight(49), 40);

    // painting resumed at a row and suspended again: the later rows still get their spans
    g.setReDraw(false);
    // Covers both kinds of waiting span in one batch: row 101 is new to the view, row 2 has been
    // there since the first batch.
    g.setMaxRows(101);
    g.addCellSpan(4, 101, 3, 1);
    g.addCellSpan(1, 2, 2, 1); // a row that the view already has
    g.setReDraw(true);
    EXPECT_EQ(viewOf(g)->columnSpan(100, 3), 3);
    EXPECT_EQ(viewOf(g)->columnSpan(1, 0), 2);
}

TEST(Grid, TopRowScrollsAndScrollingIsReported) {
    Grid g;
    fill(g, 3, 200);
    showGrid(g);
    std::vector<std::tuple<int, int, int, int>> changes;
    // The arguments are the old left column and top row, then the new ones.
    QObject::connect(&g, &Grid::TopLeftChange,
                     [&](int ol, int ot, int nl, int nt) { changes.emplace_back(ol, ot, nl, nt); });
    g.setTopRow(50);
    EXPECT_EQ(g.topRow(), 50);
    // The scroll bar counts rows from 0, so 59 puts row 60 at the top.
    viewOf(g)->verticalScrollBar()->setValue(59); // as the user scrolls
    EXPECT_EQ(g.topRow(), 60);
    // Scrolling by setTopRow is reported just as scrolling by the bar is. Each report starts from
    // where the last one ended.
    const std::vector<std::tuple<int, int, int, int>> expected = {{1, 1, 1, 50}, {1, 50, 1, 60}};
    EXPECT_EQ(changes, expected);
    g.setMaxRows(0); // emptying the list is not a scroll of the user's
    EXPECT_EQ(g.topRow(), 1);
    EXPECT_EQ(changes.size(), 2u);
}

// ---- tips and editing ----

TEST(Grid, TheCellTipShowsTheHandlersTextAsPlainText) {
    Grid g;
    fill(g, 4, 5);
    showGrid(g);
    // Holds markup, an ampersand, a line break and leading spaces, which rich text would interpret
    // or collapse.
    const QString tip = "2024 : A & <b>B</b>\r\n           second line";
    std::vector<std::pair<int, int>> asked;
    int width = 0;
    // The handler answers through its reference arguments. No tip appears unless it sets show, and
    // a width of 0 is what it hands back on the first hover.
    QObject::connect(&g, &Grid::TextTipFetch,
                     [&](int col, int row, int& tipWidth, QString& text, bool& show) {
                         asked.emplace_back(col, row);
                         if (col == 3 && row == 2) {
                             text = tip;
                             show = true;
                             tipWidth = width;
                         }
                     });
    auto hover = [&](int col, int row) {
        QPoint local;
        QWidget* w = widgetAt(g, g.cellRect(col, row).center(), local);
        // Sends the tooltip event directly, so the test needs neither a resting pointer nor Qt's
        // delay.
        QHelpEvent ev(QEvent::ToolTip, local, w->mapToGlobal(local));
        QApplication::sendEvent(w, &ev);
    };
    hover(3, 2);
    EXPECT_EQ(g.shownTipText(), tip);
    auto* label = g.findChild<QLabel*>("gridTextTip");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    QPoint local;
    QWidget* w = widgetAt(g, g.cellRect(4, 4).center(), local);
    sendMouse(w, QEvent::MouseMove, local, Qt::NoButton); // the pointer leaves the cell: the tip goes
    EXPECT_EQ(g.shownTipText(), "");
    hover(1, 1); // the handler gives no tip here
    EXPECT_EQ(g.shownTipText(), "");
    // Hovering over a heading asks the handler too, with row 0, as the list below shows.
    hover(2, 0);
    width = 1500; // twips
    hover(3, 2);
    // 1500 twips divided by 15 are 100 pixels.
    EXPECT_EQ(label->width(), 100);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{3, 2}, {1, 1}, {2, 0}, {3, 2}}));
    g.setTextTipEnabled(false);
    hover(3, 2);
    EXPECT_EQ(g.shownTipText(), "");
}

// A text from data wider than its column is painted cut short with an ellipsis and shows whole in
// the cell's tip, unless a handler gives a tip of its own; a text that fits has no tip. A joined
// block gives its text the whole block's room.
TEST(Grid, ATextWiderThanItsColumnEndsInAnEllipsisAndShowsWholeInTheTip) {
    Grid g;
    fill(g, 3, 3);
    for (int c = 1; c <= 3; ++c)
        g.setColWidth(c, 8);
    // Far longer than the 8 characters the column has room for, while "AB" in column 2 fits with
    // ease.
    const QString name = QStringLiteral("Seven-seat people carrier with a long wheelbase");
    g.setCellText(1, 1, name);
    g.setCellText(2, 1, QStringLiteral("AB"));
    g.setCellText(1, Grid::SpreadHeader, QStringLiteral("A heading over two columns"));
    showGrid(g);
    EXPECT_TRUE(g.cellTextElided(1, 1));
    EXPECT_FALSE(g.cellTextElided(2, 1));
    EXPECT_FALSE(g.cellTextElided(1, 0)) << "headings are not data";
    // Both rectangles are taken before the columns are joined; united, they give the room expected
    // for the joined heading. The text keeps 3 pixels free at the left and right, of the single
    // cell as well as of the join.
    const QRect first = g.cellRect(1, Grid::SpreadHeader), second = g.cellRect(2, Grid::SpreadHeader);
    EXPECT_EQ(g.cellTextRect(1, Grid::SpreadHeader), first.adjusted(3, 0, -3, 0));
    g.addCellSpan(1, Grid::SpreadHeader, 2, 1);
    EXPECT_EQ(g.cellTextRect(1, Grid::SpreadHeader), first.united(second).adjusted(3, 0, -3, 0));

    // the painted cell ends in an ellipsis: no text between its room and its right edge
    const QImage img = shot(g);
    const QRect cell = g.cellRect(1, 1), room = g.cellTextRect(1, 1);
    // Looks for a dark pixel between two x positions. The cell's first and last pixel rows are
    // left out, so horizontal grid lines do not count as text.
    auto inkIn = [&](int x1, int x2) {
        for (int x = x1; x <= x2; ++x)
            for (int y = cell.top() + 1; y < cell.bottom(); ++y)
                if (qGray(img.pixel(x, y)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(inkIn(room.left(), room.right()));
    // Stops one pixel short of the cell's right edge, where the vertical grid line may be.
    EXPECT_FALSE(inkIn(room.right() + 1, cell.right() - 1));

    auto hover = [&](int col, int row) {
        QPoint local;
        QWidget* w = widgetAt(g, g.cellRect(col, row).center(), local);
        QHelpEvent ev(QEvent::ToolTip, local, w->mapToGlobal(local));
        QApplication::sendEvent(w, &ev);
        return g.shownTipText();
    };
    EXPECT_EQ(hover(1, 1), name);
    EXPECT_EQ(hover(2, 1), "");
    QString handlerTip;
    QObject::connect(&g, &Grid::TextTipFetch, [&](int col, int row, int&, QString& text, bool& show) {
        // While the handler has no text it leaves show as it was, which is how it declines; the
        // grid is then free to show its own tip for a cut text.
        if (col == 1 && row == 1 && !handlerTip.isEmpty()) {
            text = handlerTip;
            show = true;
        }
    });
    handlerTip = QStringLiteral("the handler's own");
    EXPECT_EQ(hover(1, 1), handlerTip);
    g.setTextTipEnabled(false);
    // Turning tips off silences the handler's tip and the grid's own alike.
    EXPECT_EQ(hover(1, 1), "");
}

TEST(Grid, CellsCanBeEditedOnlyInEditableColumns) {
    Grid g;
    fill(g, 3, 3);
    g.setColEditable(2, true);
    showGrid(g);
    std::vector<std::pair<int, int>> changes;
    QObject::connect(&g, &Grid::Change, [&](int c, int r) { changes.emplace_back(c, r); });
    auto editor = [&] {
        // Hidden line edits may exist among the grid's children, so only a visible one counts as
        // an open editor.
        for (QLineEdit* e : g.findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        // The cast gives both returns of the lambda one type; a bare nullptr would not compile
        // beside the QLineEdit pointer.
        return static_cast<QLineEdit*>(nullptr);
    };
    doubleClickCell(g, 1, 1);
    EXPECT_EQ(editor(), nullptr);
    doubleClickCell(g, 2, 3);
    QLineEdit* e = editor();
    ASSERT_NE(e, nullptr);
    e->setText("typed");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(e, &enter);
    // Qt's delegates commit an editor on Return through a queued call, so the event loop has to
    // run before the cell has the new text.
    QApplication::processEvents();
    EXPECT_EQ(g.cellText(2, 3), "typed");
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 3}}));
}

// The scoped guard suspends repainting until it ends, also when the fill throws; a guard inside
// another leaves it off until the outer one ends. FillRows replaces the rows with one per item.
TEST(Grid, ReDrawOffEndsWithItsScopeAndFillRowsWritesOneRowPerItem) {
    Grid g;
    g.setMaxCols(2);
    showGrid(g);
    QAbstractItemModel* m = viewOf(g)->model();
    {
        platform::ReDrawOff outer(g);
        EXPECT_FALSE(g.reDraw());
        {
            platform::ReDrawOff inner(g);
            // The row count is changed inside the inner guard. Its end must not publish the rows,
            // so the model is still empty two lines further on; they come when the outer guard
            // ends.
            g.setMaxRows(3);
        }
        EXPECT_FALSE(g.reDraw());
        EXPECT_EQ(m->rowCount(), 0);
    }
    EXPECT_TRUE(g.reDraw());
    EXPECT_EQ(m->rowCount(), 3);

    // The guard is released while the exception unwinds. The five rows set before the throw stay
    // and are published: nothing is rolled back.
    EXPECT_THROW(
        {
            platform::ReDrawOff quiet(g);
            g.setMaxRows(5);
            throw std::runtime_error("read failed");
        },
        std::runtime_error);
    EXPECT_TRUE(g.reDraw());
    EXPECT_EQ(m->rowCount(), 5);

    const std::vector<QString> items{"A", "B"};
    std::vector<int> rows;
    // The callback gets row numbers from 1 and runs while drawing is off. The five rows left from
    // before are replaced, so two remain.
    platform::FillRows(g, items, [&](int row, const QString& item) {
        EXPECT_FALSE(g.reDraw());
        rows.push_back(row);
        g.setCellText(1, row, item);
    });
    EXPECT_TRUE(g.reDraw());
    EXPECT_EQ(rows, (std::vector<int>{1, 2}));
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.cellText(1, 2), "B");
    EXPECT_EQ(m->rowCount(), 2);
}

// ---- what a batch paints ----

namespace {

// Counts the paints of the cells, the headings and the scroll bar; the screen shows what the
// event loop painted (the window as the platform holds it).
struct PaintCount : QObject {
    // Refers to the grid without owning it. Declare the counter after its grid, so that it is
    // destroyed and its filter removed first.
    Grid& g;
    int cells = 0, headings = 0, scrollBar = 0;
    // A filter on the application sees the events of all widgets before they do, so a paint event
    // can be counted for the inner widgets without touching them.
    explicit PaintCount(Grid& grid) : g(grid) { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        QTableView* view = viewOf(g);
        if (watched == view->viewport()) ++cells;
        if (watched == view->horizontalHeader()->viewport()) ++headings;
        if (watched == view->verticalScrollBar()) ++scrollBar;
        // False lets the event go on to its widget; true would stop the painting that is being
        // counted.
        return false;
    }
};

// The event loop's rounds after a step, timers that Qt's views set for themselves included.
void settleGrid() {
    // The short sleeps let timers of a few milliseconds fall due, so their paints are counted with
    // the step that caused them.
    for (int round = 0; round < 5; ++round) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    QApplication::processEvents();
}

QColor screenPixel(Grid& g, int col, int row) {
    const QRect r = g.cellRect(col, row);
    // The picture taken below is of the whole window, so the point is mapped from the grid to the
    // window first.
    const QPoint at = g.mapTo(g.window(), r.topLeft() + QPoint(2, 2));
    // Reads what is already on the screen and causes no paint of the grid, unlike shot. A change
    // that was never painted therefore still shows the old colour.
    return g.screen()->grabWindow(g.window()->winId()).toImage().pixelColor(at);
}

} // namespace

// ReDraw on paints what the batch changed on show, once, through the event loop: rows added below
// the view paint the scroll bar only; a shown cell or heading changed in the batch is painted; a
// paint asked for while the batch lasts (the event loop ran inside it) waits for its end.
TEST(Grid, ABatchPaintsOnceWhatItChangedOnShow) {
    enum Change { AppendBelow, AppendInView, ShownColour, Heading, EventLoopInside };
    struct Case {
        Change change;
        int cellsPainted; // 1 yes, 0 no, -1 either (Qt's view lays its rows out again after new headings)
        bool headingsPainted;
    };
    for (const Case& c :
         {Case{AppendBelow, 0, false}, Case{AppendInView, 1, false}, Case{ShownColour, 1, false},
          Case{Heading, -1, true}, Case{EventLoopInside, 1, true}}) {
        SCOPED_TRACE(int(c.change));
        Grid g;
        // With one row there is free room in view, so rows 2 and 3 appear on show. Forty rows are
        // more than a grid 200 pixels high can show, so rows from 41 on are out of sight.
        const int rowsBefore = c.change == AppendInView ? 1 : 40;
        fill(g, 3, rowsBefore);
        showGrid(g, QSize(400, 200));
        settleGrid();
        // For AppendInView row 2 does not exist yet; that case expects blue at the end and does
        // not use this colour.
        const QColor plain = screenPixel(g, 2, 2);
        // Counting starts after the grid has settled, so the paints of its first showing are left
        // out.
        PaintCount painted(g);
        int cellsInside = -1;
        {
            // Ends with the inner block, before settleGrid runs: the paints counted there come
            // from publishing the whole batch.
            platform::ReDrawOff quiet(g);
            switch (c.change) {
            case AppendBelow:
                g.setMaxRows(90);
                for (int r = 41; r <= 90; ++r)
                    g.setCellText(1, r, QString::number(r));
                break;
            case AppendInView:
                g.setMaxRows(3);
                g.setRow(2);
                g.setCol(2);
                g.setBackColor(bgr(0, 0, 255));
                break;
            case ShownColour:
                g.setRow(2);
                g.setCol(2);
                g.setBackColor(bgr(0, 0, 255));
                break;
            case Heading:
                g.setCellText(1, 0, QStringLiteral("new heading"));
                break;
            case EventLoopInside:
                // Empties the grid, asks for a paint and lets the event loop deliver it in the
                // middle of the batch. The rows are then put back, so in the end row 2, column 2
                // differs from before by its colour.
                g.setMaxRows(0);
                viewOf(g)->viewport()->update();
                QApplication::processEvents();
                cellsInside = painted.cells;
                g.setMaxRows(40);
                g.setRow(2);
                g.setCol(2);
                g.setBackColor(bgr(0, 0, 255));
                break;
            }
        }
        settleGrid();
        if (c.change == EventLoopInside) {
            EXPECT_EQ(cellsInside, 1); // the event came, and nothing was painted
        }
        if (c.cellsPainted >= 0) {
            // In the case with the event loop inside, one paint event was already counted during
            // the batch, so a second is needed to show that the cells were painted after it. In
            // the other cases the first is enough.
            EXPECT_EQ(painted.cells > (c.change == EventLoopInside ? 1 : 0), c.cellsPainted == 1);
        }
        EXPECT_EQ(painted.headings > 0, c.headingsPainted);
        if (c.change == AppendBelow) {
            // Going from 40 to 90 rows changes the range of the bar, which has to be redrawn
            // although no visible cell changed.
            EXPECT_GT(painted.scrollBar, 0);
        }
        const bool blue = c.change == AppendInView || c.change == ShownColour || c.change == EventLoopInside;
        // The counters show that paint events came; this shows that the right picture reached the
        // screen.
        EXPECT_EQ(screenPixel(g, 2, 2), blue ? QColor(0, 0, 255) : plain);
        EXPECT_EQ(g.maxRows(), c.change == AppendBelow ? 90 : c.change == AppendInView ? 3 : 40);
    }
}
