/*
 * Paints the cells and headings of a table and turns Qt's mouse, key and focus events into calls
 * on the owning Grid. Body cells reach the shared cell painter through the delegate, headings
 * through the header's section painting, so both get their look from the model's styles. Qt counts
 * sections from 0 while the model counts from 1 and keeps 0 and below for headings, hence the many
 * +1 and -1 steps. The grid is asked before a press or cursor move takes effect and may refuse it.
 * A few flags carry state between events, mainly to tell the release after a double click from a
 * plain one.
 */
#include "platform/widgets/GridView.h"

#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <climits>
#include <limits>

namespace platform {

namespace {

// Mixes two colours channel by channel: t = 0 gives a, t = 1 gives b. With t = 0.45, a channel of
// 255 in a and 0 in b becomes 255 * 0.55 = 140.25, rounded to 140.
QColor blend(const QColor& a, const QColor& b, double t) {
    return QColor(qRound(a.red() * (1 - t) + b.red() * t), qRound(a.green() * (1 - t) + b.green() * t),
                  qRound(a.blue() * (1 - t) + b.blue() * t));
}

} // namespace

// Works from back to front: fill, picture, then text over both. The text goes one of two ways:
// text that fits is placed by hand from its measured size, while longer text is handed to drawText
// in shortened form.
void paintGridCell(QPainter& p, const QRect& rect, const GridModel& model, const GridCell& cell,
                   const QColor& defaultBack, const QColor& defaultFore, int defaultAlign,
                   const QFont* printFont, const QColor* highlight) {
    const GridStyleEntry& st = model.styleOf(cell);
    QColor back = st.style.back < 0 ? defaultBack : st.backBrush.color();
    // a selected cell keeps its text colour on a tinted background, so that colour-coded rows
    // stay readable while selected
    if (highlight) back = blend(back, *highlight, 0.45);
    p.fillRect(rect, back);

    // A picture is shrunk to the cell less one pixel on each side, but never enlarged. A 40x20
    // picture in a 22x22 cell has 20x20 of room, so it is drawn 20x10 and starts 5 pixels below
    // the top of that room.
    if (cell.picture) {
        const QPixmap& pm = model.picture(cell.picture);
        const QRect room = rect.adjusted(1, 1, -1, -1);
        QSize size = pm.deviceIndependentSize().toSize();
        if (size.width() > room.width() || size.height() > room.height())
            size.scale(room.size(), Qt::KeepAspectRatio);
        // Scaling into a cell without room can leave an empty size; there is nothing to draw then.
        if (!size.isEmpty()) {
            const QRect target(room.x() + (room.width() - size.width()) / 2,
                               room.y() + (room.height() - size.height()) / 2, size.width(), size.height());
            p.drawPixmap(target, pm);
        }
    }

    if (cell.text.isEmpty()) return;
    int align = st.alignment;
    // The horizontal and vertical parts are filled in separately, so a style that sets just one of
    // them still takes the other from the default.
    if (!(align & Qt::AlignHorizontal_Mask)) align |= defaultAlign & Qt::AlignHorizontal_Mask;
    if (!(align & Qt::AlignVertical_Mask)) align |= defaultAlign & Qt::AlignVertical_Mask;
    QFont font;
    if (printFont) {
        font = *printFont;
        if (st.style.bold) font.setBold(true);
        if (st.style.underline) font.setUnderline(true);
        font = QFont(font, p.device());
    } else {
        const int dpi = p.device()->logicalDpiY();
        // The screen font is kept in the style entry and rebuilt when the device's DPI differs
        // from the one it was made for. Cells sharing a style then share one font, and a change of
        // screen resolution is picked up at the next paint.
        if (st.screenDpi != dpi) {
            st.screenFont = QFont(st.font, p.device());
            st.screenDpi = dpi;
        }
        font = st.screenFont;
    }
    p.setPen(st.style.fore < 0 ? defaultFore : st.foreBrush.color());
    const QRect room = rect.adjusted(kGridTextPad, 0, -kGridTextPad, 0);
    // One layout of the text both measures and draws it, so the text is shaped once (the layout
    // keeps its glyphs for the drawing). Line breaks show as blanks: a cell is one line.
    QString text = cell.text;
    if (text.contains(u'\n') || text.contains(u'\r'))
        for (QChar& c : text)
            if (c == u'\n' || c == u'\r') c = u' ';
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The line must be too wide for any text to reach, yet fit Qt's fixed-point layout numbers,
    // which count in 1/64 pixel. INT_MAX / 256 is about 8.4 million pixels, or some 537 million
    // such units, well within 32 bits.
    line.setLineWidth(std::numeric_limits<int>::max() / 256.0);
    layout.endLayout();
    const qreal width = line.naturalTextWidth();
    // Measured against the room inside the side padding, so a text can be shortened although it is
    // narrower than the cell itself. The vertical alignment stays as chosen above.
    if (width > room.width()) {
        // a text wider than its cell keeps its beginning in view and ends in an ellipsis
        align = (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        p.setFont(font);
        p.drawText(room, align | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
        return;
    }
    // Left and top are the starting point, and the other alignments add the free space or half of
    // it. With a room 20 high and a line of 14, centred text starts 3 pixels down. For a line
    // higher than the room the offset turns negative, so the overhang is split between top and
    // bottom and the clip below cuts it off.
    qreal x = room.x(), y = room.y();
    if (align & Qt::AlignRight)
        x += room.width() - width;
    else if (align & Qt::AlignHCenter)
        x += (room.width() - width) / 2;
    if (align & Qt::AlignBottom)
        y += room.height() - line.height();
    else if (align & Qt::AlignVCenter)
        y += (room.height() - line.height()) / 2;
    // a row lower than the font keeps the text inside its cell
    const bool clip = line.height() > room.height();
    if (clip) {
        p.save();
        // Intersected with the clip already set, so that a partial repaint is not widened; the
        // restore after drawing brings the former clip back for the next cell.
        p.setClipRect(room, Qt::IntersectClip);
    }
    line.draw(&p, QPointF(x, y));
    if (clip) p.restore();
}

// ---- delegate ----

GridDelegate::GridDelegate(Grid* grid, GridModel* model)
    : QStyledItemDelegate(grid), m_grid(grid), m_model(model) {}

// Takes the selection from the model and not from the option's state, because the view itself runs
// with NoSelection.
void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const int col = index.column() + 1, row = index.row() + 1;
    const GridCell* cell = m_model->cell(col, row);
    if (!cell) return;
    const QColor base = option.palette.color(QPalette::Base);
    const QColor hl = option.palette.color(QPalette::Highlight);
    const bool selected = m_model->isCellSelected(col, row);
    paintGridCell(*painter, option.rect, *m_model, *cell, base, option.palette.color(QPalette::Text),
                  Qt::AlignLeft | Qt::AlignVCenter, nullptr, selected ? &hl : nullptr);
    if (option.state & QStyle::State_HasFocus) {
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are
        // reduced by one to keep the dotted frame inside the cell.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

// ---- view ----

GridView::GridView(Grid* grid, GridModel* model) : QTableView(grid), m_grid(grid), m_model(model) {
    // Both headers are installed before setModel, which then passes the model on to them.
    setHorizontalHeader(new GridHeader(Qt::Horizontal, grid, model));
    setVerticalHeader(new GridHeader(Qt::Vertical, grid, model));
    setModel(model);
    setItemDelegate(new GridDelegate(grid, model));
    // Qt keeps no selection of its own here: the model holds it, and a press or move is reported
    // to the grid instead.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    viewport()->setMouseTracking(true);
}

// A paint event skipped during a hold is used up, so the area needs a new update() once the hold
// ends.
void GridView::paintEvent(QPaintEvent* event) {
    if (m_grid->heldPaint()) return;
    QTableView::paintEvent(event);
}

// Qt asks here where a navigation key leads. The grid can veto the move, and returning the current
// index then leaves the cursor in place. An accepted move is marked as made by key, with its
// modifiers, for currentChanged to pass on.
QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    const QModelIndex cur = currentIndex();
    // without a current cell (the view asks this when it first gets the focus) nothing is left
    if (!cur.isValid()) return next;
    if (next.isValid() && next != cur &&
        !m_grid->allowMove(cur.column() + 1, cur.row() + 1, next.column() + 1, next.row() + 1))
        return cur;
    m_byKey = true;
    m_keyMods = modifiers;
    return next;
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid()) m_grid->currentMoved(current.column() + 1, current.row() + 1, m_byKey, m_keyMods);
    // The mark counts for one move; a later change by mouse or by program must not inherit it.
    m_byKey = false;
}

void GridView::mousePressEvent(QMouseEvent* event) {
    // Qt's double-click handling may call mousePressEvent itself. That inner press goes straight
    // to Qt, so the grid does not get a press on top of the double click.
    if (m_inDoubleClick) {
        QTableView::mousePressEvent(event);
        return;
    }
    // A new press starts a new click. A mark left over from a double click whose release never
    // came here would otherwise swallow the release of this one.
    m_afterDoubleClick = false;
    const QPoint pos = event->position().toPoint();
    const QModelIndex idx = indexAt(pos);
    const int col = idx.isValid() ? idx.column() + 1 : -1, row = idx.isValid() ? idx.row() + 1 : -1;
    // A press beside the cells is reported too, as -1, -1, with the position in the grid's own
    // coordinates. If the grid answers false, Qt never sees the press and the current cell stays,
    // but the view still takes the focus.
    if (!m_grid->pressCell(col, row, event->button(), event->modifiers(), viewport()->mapTo(m_grid, pos))) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    // Qt sends press, release, double click, release. The last release belongs to the double click
    // and is not reported to the grid.
    if (m_afterDoubleClick) {
        m_afterDoubleClick = false;
        return;
    }
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (idx.isValid()) m_grid->releaseCell(idx.column() + 1, idx.row() + 1, event->button());
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QModelIndex idx = indexAt(pos);
    m_afterDoubleClick = true;
    // The grid hears of the double click before Qt acts on it, and Qt's part can open the cell
    // editor.
    if (idx.isValid())
        m_grid->doubleClickCell(idx.column() + 1, idx.row() + 1, event->button(),
                                viewport()->mapTo(m_grid, pos));
    m_inDoubleClick = true;
    QTableView::mouseDoubleClickEvent(event);
    m_inDoubleClick = false;
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // The grid sees the key first; a key it handles does not reach Qt's navigation or editing.
    if (m_grid->keyDown(event)) {
        event->accept();
        return;
    }
    m_byKey = false;
    QTableView::keyPressEvent(event);
    // At the last row, for example, moveCursor can set the mark without the current cell changing,
    // so currentChanged never clears it. Clearing it here keeps the next mouse move from counting
    // as a key move.
    m_byKey = false;
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    m_grid->focusChanged(true);
}

void GridView::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // the cell editor taking the focus is no loss of focus for the grid
    const QWidget* f = QApplication::focusWidget();
    if (f && m_grid->isAncestorOf(f)) return;
    m_grid->focusChanged(false);
}

// ---- headers ----

GridHeader::GridHeader(Qt::Orientation orientation, Grid* grid, GridModel* model)
    : QHeaderView(orientation, grid), m_grid(grid), m_model(model) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    setDefaultAlignment(Qt::AlignCenter);
    // Column widths can be dragged by the user, row heights cannot; onHandle follows the same
    // split.
    if (orientation == Qt::Vertical)
        setSectionResizeMode(QHeaderView::Fixed);
    else
        setSectionResizeMode(QHeaderView::Interactive);
    viewport()->setMouseTracking(true);
}

// A height of zero or less in the model stands for the default row height. Positive heights are in
// points and are converted to pixels by the grid.
int GridHeader::headRowHeight(int headRow) const {
    const float pt = m_model->headerHeight(headRow);
    return pt > 0 ? m_grid->rowPx(pt) : m_grid->defaultRowPx();
}

// Adds up the rows above. With heights 20 and 30, row 1 starts at 20, and asking for row 2 gives
// 50, which totalHeight uses as the full height.
int GridHeader::headRowTop(int headRow) const {
    int y = 0;
    for (int k = 0; k < headRow; ++k)
        y += headRowHeight(k);
    return y;
}

int GridHeader::totalHeight() const {
    return headRowTop(m_model->headerRows());
}

int GridHeader::headRowAt(int y) const {
    int top = 0;
    for (int k = 0; k < m_model->headerRows(); ++k) {
        const int h = headRowHeight(k);
        // The lower edge belongs to the next row: with heights 20 and 30, y = 19 is row 0 and y =
        // 20 is row 1.
        if (y >= top && y < top + h) return k;
        top += h;
    }
    return -1;
}

QSize GridHeader::sizeHint() const {
    if (orientation() == Qt::Horizontal) return QSize(length(), totalHeight());
    // A width of zero or more is a number of characters; a negative one asks for the automatic
    // width below.
    if (m_grid->m_rowHeaderWidth >= 0)
        return QSize(qRound(m_grid->m_rowHeaderWidth * m_grid->charWidthPx()), length());
    // wide enough for the largest row number
    const int digits = std::max(3, int(QString::number(std::max(1, m_model->maxRows())).size()));
    // With 12000 rows and characters 7 pixels wide this is 5 * 7 + 10 = 45. Counting at least
    // three digits keeps a short table's header from becoming very narrow.
    return QSize(qRound(digits * m_grid->charWidthPx()) + 10, length());
}

void GridHeader::refresh() {
    updateGeometry();
    // The table view listens to this signal and lays out its headers again, which is when a new
    // size hint takes effect.
    emit geometriesChanged();
    viewport()->update();
}

void GridHeader::paintEvent(QPaintEvent* event) {
    if (m_grid->heldPaint()) return;
    QHeaderView::paintEvent(event);
}

// Qt calls this per section, while a joined heading spans several. Every section therefore works
// out the full rectangle of the heading, paints it whole and clips it to its own strip, so the
// strips fit together into one picture with the text centred over all columns.
void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const QColor back = palette().color(QPalette::Button);
    const QColor fore = palette().color(QPalette::ButtonText);
    const QColor line = palette().color(QPalette::Mid);
    // Draws just the right and bottom edges; the left and top lines come from the neighbouring
    // cells, so lines are not doubled.
    auto frame = [&](const QRect& r) {
        painter->setPen(line);
        painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    };

    if (orientation() == Qt::Vertical) {
        const int row = logicalIndex + 1;
        const GridCell* c = m_model->cell(0, row);
        if (!c) return;
        // A temporary cell joins the stored style and picture with the text the model supplies for
        // the row, which leaves the model's own cell unchanged.
        GridCell shown;
        shown.style = c->style;
        shown.picture = c->picture;
        shown.text = m_model->rowHeaderText(row);
        paintGridCell(*painter, rect, *m_model, shown, back, fore, Qt::AlignCenter, nullptr, nullptr);
        frame(rect);
        return;
    }

    const int col = logicalIndex + 1;
    const int here = sectionViewportPosition(logicalIndex);
    for (int k = 0; k < m_model->headerRows(); ++k) {
        int anchorCol = col, anchorRow = k, numCols = 1, numRows = 1;
        if (const GridSpan* sp = m_model->spanAt(col, -k)) {
            anchorCol = sp->col;
            anchorRow = sp->row;
            numCols = sp->numCols;
            numRows = sp->numRows;
        }
        if (anchorRow != k) continue; // painted with the heading row it starts in
        int x1 = INT_MAX, x2 = INT_MIN;
        for (int c = anchorCol; c < anchorCol + numCols; ++c) {
            if (isSectionHidden(c - 1)) continue;
            // Positions are taken relative to the section being painted. For columns 1 to 3
            // joined, 50 pixels wide each, painting column 2 at x = 50 gives x1 = 0 and x2 = 150,
            // and the clip lets 50 to 99 through.
            const int p = sectionViewportPosition(c - 1) - here + rect.x();
            x1 = std::min(x1, p);
            x2 = std::max(x2, p + sectionSize(c - 1));
        }
        // With all joined columns hidden, x1 and x2 keep their starting values and nothing is
        // painted.
        if (x1 >= x2) continue;
        int height = 0;
        for (int r = k; r < k + numRows; ++r)
            height += headRowHeight(r);
        const QRect cellRect(x1, rect.y() + headRowTop(k), x2 - x1, height);
        const GridCell* c = m_model->cell(anchorCol, -k);
        if (!c) continue;
        painter->save();
        painter->setClipRect(rect.intersected(cellRect));
        paintGridCell(*painter, cellRect, *m_model, *c, back, fore, Qt::AlignCenter, nullptr, nullptr);
        frame(cellRect);
        painter->restore();
    }
}

// Tells whether a position lies on a border where Qt starts a width drag. With a grip of 4 and a
// section from 100 to 180, that is up to 104 or from 176 on. The first visible position has no
// left border to drag.
bool GridHeader::onHandle(int pos) const {
    if (orientation() != Qt::Horizontal) return false;
    const int logical = logicalIndexAt(pos);
    if (logical < 0) return false;
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    const int start = sectionViewportPosition(logical), end = start + sectionSize(logical);
    return end - pos <= grip || (pos - start <= grip && visualIndex(logical) > 0);
}

// Translates a position into the grid's numbering and returns nonzero on a hit. All heading rows
// are reported as row 0, and the row header as column 0; -1 marks a miss.
int GridHeader::cellAt(QPoint pos, int& col, int& row) const {
    if (orientation() == Qt::Horizontal) {
        const int logical = logicalIndexAt(pos.x());
        col = logical < 0 ? -1 : logical + 1;
        row = headRowAt(pos.y()) < 0 ? -1 : 0;
    } else {
        const int logical = logicalIndexAt(pos.y());
        col = 0;
        row = logical < 0 ? -1 : logical + 1;
    }
    return col >= 0 && row >= 0;
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    m_afterDoubleClick = false;
    // A left press on a border is left to Qt for resizing and is not reported as a press on a
    // heading.
    m_pressOnHandle = event->button() == Qt::LeftButton && onHandle(pos.x());
    if (m_pressOnHandle) {
        QHeaderView::mousePressEvent(event);
        return;
    }
    int col, row;
    // Forgets the former press first, so that a press outside the cells cannot pair with a later
    // release.
    m_pressCol = m_pressRow = -1;
    if (cellAt(pos, col, row)) {
        m_pressCol = col;
        m_pressRow = row;
        m_grid->pressCell(col, row, event->button(), event->modifiers(), viewport()->mapTo(m_grid, pos));
    }
    event->accept();
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event) {
    if (m_pressOnHandle) {
        m_pressOnHandle = false;
        QHeaderView::mouseReleaseEvent(event);
        return;
    }
    if (m_afterDoubleClick) {
        m_afterDoubleClick = false;
        return;
    }
    int col, row;
    // Unlike in the table body, a release counts only over the heading cell that was pressed.
    if (cellAt(event->position().toPoint(), col, row) && col == m_pressCol && row == m_pressRow)
        m_grid->releaseCell(col, row, event->button());
    event->accept();
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A double click on a border stays with Qt, like the press, and does not reach the grid.
    if (event->button() == Qt::LeftButton && onHandle(pos.x())) {
        QHeaderView::mouseDoubleClickEvent(event);
        return;
    }
    m_afterDoubleClick = true;
    int col, row;
    if (cellAt(pos, col, row))
        m_grid->doubleClickCell(col, row, event->button(), viewport()->mapTo(m_grid, pos));
    event->accept();
}

} // namespace platform
