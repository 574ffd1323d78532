#pragma once

// Inner parts of Grid: the table view, its two headers and the cell painter. Not for use outside
// Grid*.cpp.

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

namespace platform {

class Grid;
class GridModel;
struct GridCell;
struct GridStyleEntry;

// The room a cell's text keeps from the cell's left and right edges, in pixels.
inline constexpr int kGridTextPad = 3;

// Draws one cell (screen and paper alike): background, picture, text. defaultAlign is used for
// the parts of the alignment that the cell's style leaves open. A text wider than the cell is cut
// short with an ellipsis (its beginning kept in view).
// printFont: the font to derive bold and underline from when painting on paper; nullptr on
// screen, where the model's cached fonts are used. highlight: the selection colour, nullptr when
// the cell is not selected.
void paintGridCell(QPainter& p, const QRect& rect, const GridModel& model, const GridCell& cell,
                   const QColor& defaultBack, const QColor& defaultFore, int defaultAlign,
                   const QFont* printFont, const QColor* highlight);

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(Grid* grid, GridModel* model);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    Grid* m_grid;
    GridModel* m_model;
};

class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(Grid* grid, GridModel* model);
    void refreshGeometries() { updateGeometries(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Grid* m_grid;
    GridModel* m_model;
    bool m_byKey = false;
    bool m_inDoubleClick = false;
    bool m_afterDoubleClick = false;
    Qt::KeyboardModifiers m_keyMods;
};

// Horizontal: the column-heading rows with their joined cells. Vertical: the row header.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(Qt::Orientation orientation, Grid* grid, GridModel* model);
    QSize sizeHint() const override;
    // Heading row under a y position of the header (horizontal), -1 below the rows.
    int headRowAt(int y) const;
    int headRowTop(int headRow) const;
    int headRowHeight(int headRow) const;
    int totalHeight() const;
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool onHandle(int pos) const;
    int cellAt(QPoint pos, int& col, int& row) const;

    Grid* m_grid;
    GridModel* m_model;
    bool m_pressOnHandle = false;
    int m_pressCol = -1, m_pressRow = -1;
    bool m_afterDoubleClick = false;
};

} // namespace platform
