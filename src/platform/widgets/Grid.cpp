/*
 * Implements a spreadsheet-like grid widget, with data cells counted from 1 and headings at row or
 * column 0, over a GridModel that holds the contents and a GridView that shows them. Setters write
 * to the model, and the sync functions carry widths, heights, spans and headings on to the view.
 * Between setReDraw(false) and setReDraw(true) the model runs a batch: the lowest rows touched are
 * noted and the view is brought up to date at the end. m_syncing marks the grid's own changes so
 * that they are not taken for the user's. Mouse, key and scroll input leaves as signals, some of
 * which the receiver can cancel.
 */
#include "platform/widgets/Grid.h"

#include "platform/Twips.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/GridView.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

namespace platform {

namespace {

constexpr double kDefaultColWidth = 9; // characters
// Also the length of the address range from SpreadHeader on that modelRow reads as heading rows,
// so setColHeaderRows must not allow more.
constexpr int kMaxHeadRows = 100;

// The bits add up: Shift with Alt gives 1 + 4 = 5.
int shiftMask(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// Left and right held together give 3.
int buttonMask(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

} // namespace

// The order matters: the view needs the model, the headers come from the view, and the connections
// and event filters need all of them.
Grid::Grid(QWidget* parent) : QWidget(parent) {
    m_model = new GridModel(this);
    m_model->setBaseFont(font());
    m_view = new GridView(this, m_model);
    // The cast is unchecked: GridView has to have installed GridHeader objects as both of its
    // headers by now.
    m_hHeader = static_cast<GridHeader*>(m_view->horizontalHeader());
    m_vHeader = static_cast<GridHeader*>(m_view->verticalHeader());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Setting the focus on the grid gives it to the view, where the keys are handled.
    setFocusProxy(m_view);

    // A scroll area receives its mouse events on its viewport, so the filter sits on the viewports
    // and not on the view and headers themselves.
    for (QWidget* w : {m_view->viewport(), m_hHeader->viewport(), m_vHeader->viewport()})
        w->installEventFilter(this);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &Grid::scrolled);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Grid::scrolled);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // Stays set until afterReset has rebuilt the view, so that the scrolling and resizing in
        // between is not reported as the user's.
        m_syncing = true;
        // The view loses its scroll position in the reset; afterReset brings this row back to the
        // top.
        m_resetTop = m_lastTop;
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, &Grid::afterReset);
    connect(m_model, &GridModel::cellEdited, this, &Grid::Change);
    connect(m_hHeader, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // the user dragged a column border: keep the width in the grid's own unit
        if (m_syncing) return;
        // Sections count from 0, the grid's columns from 1. With a "0" of 7 pixels, a border
        // dragged to 70 pixels is stored as 10 characters.
        if (GridColInfo* ci = m_model->colInfo(logical + 1)) ci->width = size / charWidthPx();
    });

    // The tool tip flag makes the label a small window of its own, so it can reach past the grid's
    // edges.
    m_tip = new QLabel(this, Qt::ToolTip);
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setMargin(2);
    m_tip->setFrameShape(QFrame::Box);
    m_tip->setAutoFillBackground(true);
    m_tip->setObjectName(QStringLiteral("gridTextTip"));
    m_tip->hide();

    m_vHeader->setDefaultSectionSize(defaultRowPx());
    syncHeader();
}

Grid::~Grid() {
    // the view and its headers call back into the grid while they go: let them go while the grid
    // is still whole
    blockSignals(true);
    // The model is also a child of the grid and is deleted later with the other children, so the
    // view goes while its model still exists.
    disconnect(m_model, nullptr, this, nullptr);
    m_view->verticalScrollBar()->disconnect(this);
    m_view->horizontalScrollBar()->disconnect(this);
    m_hHeader->disconnect(this);
    for (QWidget* w : {m_view->viewport(), m_hHeader->viewport(), m_vHeader->viewport()})
        w->removeEventFilter(this);
    delete m_view;
    // eventFilter and changeEvent test m_view and leave the view alone from here on.
    m_view = nullptr;
    m_hHeader = m_vHeader = nullptr;
}

// ---- size and headings ----

int Grid::maxRows() const {
    return m_model->maxRows();
}

// Changes the number of data rows and refreshes the headers only when the row header needs another
// width.
void Grid::setMaxRows(int rows) {
    const int before = m_model->maxRows();
    const QString beforeDigits = QString::number(before);
    // The earlier value is put back rather than false, because the caller may itself be in the
    // middle of a sync.
    const bool quiet = m_syncing;
    m_syncing = true;
    m_model->setMaxRows(rows);
    m_syncing = quiet;
    // The row header is as wide as its longest number: going from 99 to 100 rows needs a refresh,
    // from 100 to 500 does not. In a batch setReDraw makes this check.
    if (!m_model->inBatch() && QString::number(m_model->maxRows()).size() != beforeDigits.size())
        syncHeader();
}

int Grid::maxCols() const {
    return m_model->maxCols();
}

void Grid::setMaxCols(int cols) {
    m_model->setMaxCols(cols);
    if (!m_model->inBatch()) syncAllColumns();
}

int Grid::colHeaderRows() const {
    return m_model->headerRows();
}

// At least one heading row remains, so 0 gives 1; the headings are hidden with setColHeadersShow
// instead.
void Grid::setColHeaderRows(int rows) {
    m_model->setHeaderRows(std::clamp(rows, 1, kMaxHeadRows));
    syncHeader();
}

bool Grid::colHeadersShow() const {
    return m_colHeadersShow;
}

void Grid::setColHeadersShow(bool show) {
    m_colHeadersShow = show;
    syncHeader();
}

bool Grid::rowHeadersShow() const {
    return m_rowHeadersShow;
}

void Grid::setRowHeadersShow(bool show) {
    m_rowHeadersShow = show;
    syncHeader();
}

// ---- cursor resolution ----

int Grid::modelRow(int row, bool& ok) {
    // Data rows keep their number, 0 is the first heading row, and SpreadHeader + n becomes -n, so
    // SpreadHeader + 2 is model row -2. For any other value ok is false and the returned 0 has no
    // meaning.
    ok = true;
    if (row >= 1) return row;
    if (row == 0) return 0;
    if (row >= SpreadHeader && row < SpreadHeader + kMaxHeadRows) return -(row - SpreadHeader);
    ok = false;
    return 0;
}

// Splits a row range, given in either order, into a heading part and a data part of the block.
// False means an address that is no row, and the block is then left as it was.
bool Grid::resolveRows(int a, int b, GridBlock& block) const {
    // -1 at either end means all data rows; the headings are not part of it.
    if (a == -1 || b == -1) {
        block.dataFirst = 1;
        block.dataLast = m_model->maxRows();
        block.allRows = true;
        return true;
    }
    bool okA, okB;
    const int ma = modelRow(a, okA), mb = modelRow(b, okB);
    if (!okA || !okB) return false;
    const int lo = std::min(ma, mb), hi = std::max(ma, mb);
    if (lo <= 0) {
        // model rows lo..min(hi, 0) are the heading rows -min(hi, 0) .. -lo
        block.headFirst = -std::min(hi, 0);
        // From SpreadHeader + 1 to row 3, lo is -1 and hi is 3: the headings are 0 to 1, as far as
        // they exist, and the data rows 1 to 3.
        block.headLast = std::min(-lo, m_model->headerRows() - 1);
    }
    if (hi >= 1) {
        block.dataFirst = std::max(lo, 1);
        // Cut to the existing rows; a range that starts past the end gets a last row before its
        // first and so is empty.
        block.dataLast = std::min(hi, m_model->maxRows());
    }
    return true;
}

// As resolveRows for columns: -1 takes all data columns without the row header, and 0 and
// SpreadHeader both mean the row header.
bool Grid::resolveCols(int a, int b, GridBlock& block) const {
    if (a == -1 || b == -1) {
        block.colFirst = 1;
        block.colLast = m_model->maxCols();
        return true;
    }
    auto map = [](int c, bool& ok) {
        ok = c >= 0 || c == SpreadHeader;
        return c == SpreadHeader ? 0 : c;
    };
    bool okA, okB;
    const int ca = map(a, okA), cb = map(b, okB);
    if (!okA || !okB) return false;
    block.colFirst = std::min(ca, cb);
    // In a grid of 10 columns, column 12 gives the range 12 to 10, which is empty.
    block.colLast = std::min(std::max(ca, cb), m_model->maxCols());
    return true;
}

GridBlock Grid::cursorBlock() const {
    GridBlock b;
    // The second corner counts only in block mode; otherwise the block is the one cell at m_col,
    // m_row, or a whole row or column where one of them is -1.
    const bool ok = resolveRows(m_row, m_blockMode ? m_row2 : m_row, b) &&
                    resolveCols(m_col, m_blockMode ? m_col2 : m_col, b);
    // An address that cannot be resolved becomes an empty column range, so no cell is in the
    // block.
    if (!ok) b.colLast = b.colFirst - 1;
    return b;
}

// ---- text and look ----

QString Grid::text() const {
    return cellText(m_col, m_row);
}

// Writes to the whole cursor block, while text() reads the one cell at m_col, m_row.
void Grid::setText(const QString& text) {
    m_model->setText(cursorBlock(), text);
}

// Ownership is shared: the grid passes its reference on to the model and keeps none itself.
void Grid::keepTexts(std::shared_ptr<const TextArena> arena) {
    m_model->keepTexts(std::move(arena));
}

QString Grid::cellText(int col, int row) const {
    bool ok;
    const int mr = modelRow(row, ok);
    // A row address that is not valid, or a cell the model does not hold, reads as an empty text.
    const GridCell* c = ok ? m_model->cell(col == SpreadHeader ? 0 : col, mr) : nullptr;
    return c ? GridModel::ownText(c->text) : QString();
}

void Grid::setCellText(int col, int row, const QString& text) {
    GridBlock b;
    // resolveRows and resolveCols would take -1 as "all" and fill a whole row or column, so it is
    // refused here.
    if (row == -1 || col == -1 || !resolveRows(row, row, b) || !resolveCols(col, col, b)) return;
    m_model->setText(b, text);
}

namespace {

// Reads row addresses as Grid::modelRow does. It returns null for an invalid row or a cell the
// model does not hold, and the callers then answer with a default of their own.
const GridCell* cursorCell(const GridModel* model, int col, int row) {
    bool ok = true;
    int mr = 0;
    if (row >= 1)
        mr = row;
    else if (row >= Grid::SpreadHeader && row < Grid::SpreadHeader + kMaxHeadRows)
        mr = -(row - Grid::SpreadHeader);
    else
        ok = row == 0;
    return ok ? model->cell(col == Grid::SpreadHeader ? 0 : col, mr) : nullptr;
}

} // namespace

// The style setters end here, so they change the whole cursor block, whereas the getters look at
// its first address alone.
void Grid::applyStyleField(int field, int value) {
    m_model->applyStyle(cursorBlock(), GridStyleField(field), value);
}

int Grid::backColor() const {
    const GridCell* c = cursorCell(m_model, m_col, m_row);
    // A negative colour means that none was set; the palette then answers, with one role for data
    // cells and another for headings.
    if (c && m_model->styleOf(*c).style.back >= 0) return m_model->styleOf(*c).style.back;
    return bgrFromColor(palette().color(m_row >= 1 && m_col >= 1 ? QPalette::Base : QPalette::Button));
}

void Grid::setBackColor(int bgr) {
    // Keeping the low 24 bits makes the stored value 0 or more, since a negative one would read as
    // "not set": -1 is stored as 0xFFFFFF.
    applyStyleField(int(GridStyleField::Back), bgr & 0xFFFFFF);
}

int Grid::foreColor() const {
    const GridCell* c = cursorCell(m_model, m_col, m_row);
    if (c && m_model->styleOf(*c).style.fore >= 0) return m_model->styleOf(*c).style.fore;
    return bgrFromColor(palette().color(m_row >= 1 && m_col >= 1 ? QPalette::Text : QPalette::ButtonText));
}

void Grid::setForeColor(int bgr) {
    applyStyleField(int(GridStyleField::Fore), bgr & 0xFFFFFF);
}

bool Grid::fontBold() const {
    const GridCell* c = cursorCell(m_model, m_col, m_row);
    return c && m_model->styleOf(*c).style.bold;
}

void Grid::setFontBold(bool bold) {
    applyStyleField(int(GridStyleField::Bold), bold);
}

bool Grid::fontUnderline() const {
    const GridCell* c = cursorCell(m_model, m_col, m_row);
    return c && m_model->styleOf(*c).style.underline;
}

void Grid::setFontUnderline(bool underline) {
    applyStyleField(int(GridStyleField::Underline), underline);
}

Grid::HAlign Grid::typeHAlign() const {
    const GridCell* c = cursorCell(m_model, m_col, m_row);
    return c ? HAlign(m_model->styleOf(*c).style.hAlign) : HAlign::Default;
}

void Grid::setTypeHAlign(HAlign align) {
    applyStyleField(int(GridStyleField::HAlign), int(align));
}

Grid::VAlign Grid::typeVAlign() const {
    const GridCell* c = cursorCell(m_model, m_col, m_row);
    return c ? VAlign(m_model->styleOf(*c).style.vAlign) : VAlign::Default;
}

void Grid::setTypeVAlign(VAlign align) {
    applyStyleField(int(GridStyleField::VAlign), int(align));
}

QPixmap Grid::cellPicture() const {
    const GridCell* c = cursorCell(m_model, m_col, m_row);
    // Picture number 0 stands for no picture and gives a null pixmap.
    return c && c->picture ? m_model->picture(c->picture) : QPixmap();
}

void Grid::setCellPicture(const QPixmap& picture) {
    m_model->setPicture(cursorBlock(), picture);
}

// ---- rows and columns ----

double Grid::charWidthPx() const {
    // Column widths are counted in this unit, the width of a "0" in the grid's font. It is at
    // least 1 because widths in pixels are divided by it.
    return std::max(1.0, QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0')));
}

int Grid::rowPx(double points) const {
    // Points to pixels at 96 per inch: 12 points are 16 pixels. The lower limit of 1 keeps a tiny
    // height from making the row vanish.
    return std::max(1, int(std::lround(points * 4.0 / 3.0)));
}

int Grid::defaultRowPx() const {
    // 0 means that no default height was set; the font then decides, with 17 pixels as the least.
    if (m_defaultRowHeight > 0) return rowPx(m_defaultRowHeight);
    return std::max(17, QFontMetrics(font()).height() + 4);
}

int Grid::colPx(int col) const {
    const GridColInfo* ci = m_model->colInfo(col);
    // A negative width means never set: 9 characters, or 63 pixels with a "0" of 7. Width 0 is a
    // real value and counts as hidden elsewhere.
    const double chars = ci && ci->width >= 0 ? ci->width : kDefaultColWidth;
    return std::max(1, int(std::lround(chars * charWidthPx())));
}

double Grid::rowHeight(int row) const {
    // The reverse of rowPx: 17 pixels are 12.75 points.
    const double fallback = m_defaultRowHeight > 0 ? m_defaultRowHeight : defaultRowPx() * 0.75;
    if (row == -1) return fallback;
    bool ok;
    const int mr = modelRow(row, ok);
    if (!ok) return 0;
    if (mr <= 0) {
        // A heading row beyond those in use has no height, just like a data row that does not
        // exist.
        if (-mr >= m_model->headerRows()) return 0;
        const float pt = m_model->headerHeight(-mr);
        return pt > 0 ? pt : fallback;
    }
    const GridRowInfo* ri = m_model->rowInfo(mr);
    if (!ri) return 0;
    return ri->height > 0 ? ri->height : fallback;
}

// Row -1 sets the default height and drops the heights of single rows. For one data row, 0 gives
// it back to the default; negative heights are ignored.
void Grid::setRowHeight(int row, double points) {
    if (points < 0) return;
    if (row == -1) {
        m_defaultRowHeight = points;
        // Without any height set by hand there is nothing to reset, and the walk over all rows is
        // saved.
        const bool custom = m_model->anyCustomRowHeight();
        for (int r = 1; custom && r <= m_model->maxRows(); ++r)
            m_model->rowInfo(r)->height = 0;
        m_vHeader->setDefaultSectionSize(defaultRowPx());
        // In a batch the view may not have all the rows yet, so row 1 is noted as the lowest one
        // changed and setReDraw goes over them all at the end.
        if (custom && m_model->inBatch())
            m_batchHeightLow = 1;
        else if (custom)
            syncRowHeights(1, m_model->maxRows());
        syncHeader();
        return;
    }
    bool ok;
    const int mr = modelRow(row, ok);
    if (!ok) return;
    if (mr <= 0) {
        if (-mr >= m_model->headerRows()) return;
        m_model->setHeaderHeight(-mr, float(points));
        syncHeader();
        return;
    }
    GridRowInfo* ri = m_model->rowInfo(mr);
    if (!ri) return;
    ri->height = float(points);
    // syncRowHeights returns at once unless the model knows of a custom height, so this has to
    // come before any sync.
    m_model->noteCustomRowHeight();
    if (m_model->inBatch())
        m_batchHeightLow = std::min(m_batchHeightLow, mr);
    else
        syncRowHeight(mr);
}

double Grid::colWidth(int col) const {
    if (col == 0 || col == SpreadHeader) {
        // Negative means automatic: the width the header asks for is then turned into characters.
        if (m_rowHeaderWidth >= 0) return m_rowHeaderWidth;
        return m_vHeader->sizeHint().width() / charWidthPx();
    }
    // -1 reads column 1 as the example for all columns, whereas the setter writes to each of them.
    const GridColInfo* ci = m_model->colInfo(col == -1 ? 1 : col);
    if (!ci) return 0;
    return ci->width >= 0 ? ci->width : kDefaultColWidth;
}

// Column -1 sets all columns, 0 or SpreadHeader the row header. The widths are in characters, and
// a negative one is ignored.
void Grid::setColWidth(int col, double chars) {
    if (chars < 0) return;
    if (col == 0 || col == SpreadHeader) {
        m_rowHeaderWidth = chars;
        syncHeader();
        return;
    }
    const int first = col == -1 ? 1 : col, last = col == -1 ? m_model->maxCols() : col;
    for (int c = first; c <= last; ++c) {
        GridColInfo* ci = m_model->colInfo(c);
        if (!ci) return;
        ci->width = chars;
        // A real width shows a hidden column again; width 0 leaves the flag alone, since it hides
        // the column by itself.
        if (chars > 0) ci->hidden = false;
        syncColumn(c);
    }
}

bool Grid::colHidden(int col) const {
    if (col == 0 || col == SpreadHeader) return !m_rowHeadersShow || m_rowHeaderWidth == 0;
    const GridColInfo* ci = m_model->colInfo(col);
    return ci && (ci->hidden || ci->width == 0);
}

// Showing a column whose width is 0 does not bring it into view, as that width hides it too;
// setColWidth with a positive width clears both causes.
void Grid::setColHidden(int col, bool hidden) {
    if (col == 0 || col == SpreadHeader) {
        setRowHeadersShow(!hidden);
        return;
    }
    const int first = col == -1 ? 1 : col, last = col == -1 ? m_model->maxCols() : col;
    for (int c = first; c <= last; ++c) {
        GridColInfo* ci = m_model->colInfo(c);
        if (!ci) return;
        ci->hidden = hidden;
        syncColumn(c);
    }
}

bool Grid::colEditable(int col) const {
    const GridColInfo* ci = m_model->colInfo(col);
    return col >= 1 && ci && ci->editable;
}

void Grid::setColEditable(int col, bool editable) {
    const int first = col == -1 ? 1 : col, last = col == -1 ? m_model->maxCols() : col;
    // Starts at 1 so that the row header cannot be marked as editable.
    for (int c = std::max(first, 1); c <= last; ++c)
        if (GridColInfo* ci = m_model->colInfo(c)) ci->editable = editable;
}

// ---- view synchronisation ----

void Grid::syncColumn(int col) {
    const GridColInfo* ci = m_model->colInfo(col);
    // A column that the view's model does not report has no header section to size.
    if (!ci || col < 1 || col > m_view->model()->columnCount()) return;
    const bool quiet = m_syncing;
    // Without this the resize would come back through sectionResized and overwrite the stored
    // width.
    m_syncing = true;
    const bool hidden = ci->hidden || ci->width == 0;
    m_view->setColumnHidden(col - 1, hidden);
    if (!hidden) m_hHeader->resizeSection(col - 1, colPx(col));
    m_syncing = quiet;
    // Any change of width or visibility alters the spare room, so it is shared out again.
    fillLastColumn();
}

void Grid::syncAllColumns() {
    for (int c = 1; c <= m_model->maxCols(); ++c)
        syncColumn(c);
    syncHeader();
}

void Grid::fitColumnsToTexts() {
    // Both lists are indexed by column number, so entry 0 is unused. From now on m_textNeed is not
    // empty, which tells setReDraw and changeEvent to measure again.
    m_textNeed.assign(size_t(m_model->maxCols() + 1), 0);
    m_headingNeed.assign(size_t(m_model->maxCols() + 1), 0);
    // Shaping every text of a long list costs more than the fill itself. Only a text wider than its
    // column counts (fillLastColumn never narrows a column), so a text is shaped only when an
    // estimate from its characters' own advances, with room for kerning and joined glyphs, could
    // reach past the column or past the widest text measured so far.
    struct Face {
        QFont font;
        QFontMetrics metrics;
        std::array<int, 256> latin; // advances of U+0000..U+00FF, -1 until measured
        QHash<char16_t, int> others;
    };
    std::vector<Face> faces;
    // Known faces are looked up by style number, so the fonts are compared just once for each
    // style.
    std::vector<int> faceOfStyle(m_model->styleCount(), -1); // style index -> face
    // The returned reference is good only until the next call, because a new face may make the
    // vector move its contents.
    auto faceOf = [&](uint32_t style) -> Face& {
        int& known = faceOfStyle[style];
        if (known >= 0) return faces[size_t(known)];
        const QFont& f = m_model->styleEntry(style).font;
        // Styles that differ in colour or alignment but have equal fonts share one face and its
        // measured advances.
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].font == f) {
                known = int(i);
                return faces[i];
            }
        faces.push_back({f, QFontMetrics(f), {}, {}});
        faces.back().latin.fill(-1);
        known = int(faces.size() - 1);
        return faces.back();
    };
    auto estimate = [](Face& face, const QString& text) {
        int sum = 0;
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            if (u < 256) {
                int& a = face.latin[u];
                if (a < 0) a = face.metrics.horizontalAdvance(ch);
                sum += a;
                continue;
            }
            auto it = face.others.constFind(u);
            if (it == face.others.constEnd()) it = face.others.insert(u, face.metrics.horizontalAdvance(ch));
            sum += *it;
        }
        // An eighth more and 4 pixels on top: characters adding up to 100 pixels are estimated at
        // 116.
        return sum + sum / 8 + 4;
    };
    for (int c = 1; c <= m_model->maxCols(); ++c) {
        // A hidden column keeps a need of 0 and is not measured, which saves the walk over its
        // rows.
        if (colHidden(c)) continue;
        // The room for text within the column's own width, without the padding on both sides and
        // the grid line.
        const int fits = colPx(c) - 2 * kGridTextPad - 1;
        int need = 0;
        for (int row = 1; row <= m_model->maxRows(); ++row) {
            const GridCell* cell = m_model->cell(c, row);
            if (!cell || cell->text.isEmpty()) continue;
            Face& face = faceOf(cell->style);
            // With room for 60 pixels, an estimate of 55 is passed over. Once a text of 90 has
            // been measured, only an estimate above 90 leads to another full measurement.
            if (estimate(face, cell->text) <= std::max(need, fits)) continue;
            need = std::max(need, face.metrics.horizontalAdvance(cell->text));
        }
        // the text, its margins and the grid line
        m_textNeed[size_t(c)] = need > 0 ? need + 2 * kGridTextPad + 1 : 0;
        // the headings of the column itself (a joined heading has the room of all its columns)
        int heading = 0;
        // Hidden headings need no room, so the loop does not run for them.
        for (int k = 0; m_colHeadersShow && k < m_model->headerRows(); ++k) {
            if (m_model->spanAt(c, -k)) continue;
            // Line breaks count as spaces, so a heading of several lines is measured as if it
            // stood on one.
            const QString text = cellText(c, SpreadHeader + k).replace(u'\n', u' ');
            if (!text.trimmed().isEmpty())
                heading =
                    std::max(heading, QFontMetrics(cellFont(c, SpreadHeader + k)).horizontalAdvance(text));
        }
        m_headingNeed[size_t(c)] = heading > 0 ? heading + 2 * kGridTextPad + 1 : 0;
    }
    fillLastColumn();
}

void Grid::fillLastColumn() {
    // Looks for the last visible column, which takes the width that is left. With all columns
    // hidden there is nothing to share out.
    int last = 0;
    for (int c = m_model->maxCols(); c >= 1 && !last; --c)
        if (!m_view->isColumnHidden(c - 1)) last = c;
    if (!last) return;
    // a measured column is at least as wide as its heading
    auto base = [this](int c) {
        // Until fitColumnsToTexts has run, the list of heading widths is empty and the plain
        // column width counts.
        return size_t(c) < m_headingNeed.size() ? std::max(colPx(c), m_headingNeed[size_t(c)]) : colPx(c);
    };
    int free = m_view->viewport()->width();
    for (int c = 1; c <= last; ++c)
        if (!m_view->isColumnHidden(c - 1)) free -= base(c);
    const bool quiet = m_syncing;
    // The extra width belongs to the view alone; stored as the column's own, it would grow further
    // with every pass.
    m_syncing = true;
    for (int c = 1; c <= last; ++c) {
        if (m_view->isColumnHidden(c - 1)) continue;
        int size = base(c);
        if (c == last) {
            // The last column takes all that remains, whatever its text needs. When the columns
            // are wider than the view, free is negative and it gets nothing.
            size += std::max(0, free);
        } else if (free > 0 && size_t(c) < m_textNeed.size() && m_textNeed[size_t(c)] > size) {
            // In a view of 300 pixels with three columns of 60, free is 120. A first column
            // needing 100 takes 40, a second needing 70 takes 10, and the last gets the other 70:
            // 100 + 70 + 130 = 300.
            const int extra = std::min(free, m_textNeed[size_t(c)] - size);
            size += extra;
            free -= extra;
        }
        // Sections that already have the right size are left alone, which saves resize signals and
        // a new layout.
        if (m_hHeader->sectionSize(c - 1) != size) m_hHeader->resizeSection(c - 1, size);
    }
    m_syncing = quiet;
}

void Grid::syncRowHeight(int row) {
    const GridRowInfo* ri = m_model->rowInfo(row);
    // During a batch the model can hold rows the view has not been told of; they have no section
    // yet.
    if (!ri || row > m_view->model()->rowCount()) return;
    m_vHeader->resizeSection(row - 1, ri->height > 0 ? rowPx(ri->height) : defaultRowPx());
}

void Grid::syncRowHeights(int first, int last) {
    // Without custom heights the header's default section size is right for every row, so a long
    // list costs nothing here.
    if (!m_model->anyCustomRowHeight()) return;
    for (int r = std::max(first, 1); r <= last; ++r)
        syncRowHeight(r);
}

// Builds the view's data spans anew from the model. The view keeps them by position, so this is
// needed whenever rows move or an older span may be gone.
void Grid::syncSpans() {
    m_view->clearSpans();
    const int rows = m_view->model()->rowCount();
    m_model->forEachDataSpan([&](const GridSpan& s) {
        if (s.row > rows) return;
        // A span must end within the rows the view knows: 5 rows from row 8 on, with 10 known,
        // become 3.
        const int numRows = std::min(s.numRows, rows - s.row + 1);
        // Qt does not accept a span of a single cell, so one that was cut to that size is left
        // out.
        if (numRows > 1 || s.numCols > 1) m_view->setSpan(s.row - 1, s.col - 1, numRows, s.numCols);
    });
    // Heading spans are not among the view's spans; the header reads them when it paints.
    m_hHeader->viewport()->update();
}

void Grid::syncHeader() {
    m_hHeader->setVisible(m_colHeadersShow);
    // Width 0 hides the row header, while a negative width means automatic and still shows it.
    m_vHeader->setVisible(m_rowHeadersShow && m_rowHeaderWidth != 0);
    m_hHeader->refresh();
    m_vHeader->refresh();
}

// Puts back what the view lost in a model reset: sizes, spans, headings, the current cell and the
// scroll position. It ends the state begun when the reset was announced.
void Grid::afterReset() {
    m_syncing = true;
    const int rows = m_model->maxRows(), cols = m_model->maxCols();
    // An upper limit of at least 1 keeps the clamp valid for an empty grid, whose active cell is
    // then 1, 1.
    m_activeRow = std::clamp(m_activeRow, 1, std::max(1, rows));
    m_activeCol = std::clamp(m_activeCol, 1, std::max(1, cols));
    m_vHeader->setDefaultSectionSize(defaultRowPx());
    for (int c = 1; c <= cols; ++c)
        syncColumn(c);
    syncRowHeights(1, rows);
    syncSpans();
    syncHeader();
    // NoUpdate moves the current cell without touching the selection.
    if (rows > 0 && cols > 0)
        m_view->selectionModel()->setCurrentIndex(m_model->index(m_activeRow - 1, m_activeCol - 1),
                                                  QItemSelectionModel::NoUpdate);
    // The scroll bar needs its new range first, or the value set next would be cut to the old one.
    m_view->refreshGeometries();
    // Row n is at scroll value n - 1. If row 40 was on top and 25 rows are left, the value becomes
    // 24, or the bar's maximum if that is lower.
    if (rows > 0 && m_resetTop > 1) m_view->verticalScrollBar()->setValue(std::min(m_resetTop, rows) - 1);
    // Noted afresh so that the next real scroll reports its move from where the view now stands.
    m_lastTop = topRow();
    m_lastLeft = leftCol();
    m_syncing = false;
}

void Grid::setReDraw(bool on) {
    // Calls do not nest: after two calls with false, a single true ends the batch.
    if (on == m_reDraw) return;
    m_reDraw = on;
    if (!on) {
        // The view keeps taking updates (they pile up into one paint after the batch) but paints
        // nothing while the batch lasts: see heldPaint.
        m_batchSpanLow = INT_MAX;
        // INT_MAX stands for "no row touched", as every real row number is lower.
        m_batchHeightLow = INT_MAX;
        m_batchRowsBefore = m_model->maxRows();
        m_paintHeld = false;
        m_model->beginBatch();
        return;
    }
    const bool quiet = m_syncing;
    m_syncing = true;
    GridBatchResult res;
    {
        // Rows published without a reset: the table view would repaint all the rows in view (after
        // any change of the row count it lays its items out again, on a timer). The grid brings the
        // scroll bar up to date itself below and repaints only when new rows come into view.
        std::optional<QSignalBlocker> rowCountQuiet;
        if (!m_model->batchResets()) rowCountQuiet.emplace(m_vHeader);
        res = m_model->endBatch();
    }
    m_syncing = quiet;
    // After a reset, afterReset has already set heights, spans and headings.
    if (!res.reset) {
        const bool inserted = res.insertedLast >= res.insertedFirst;
        const int firstNew = inserted ? res.insertedFirst : INT_MAX;
        // With new rows 101 to 150, a height changed in row 40 means syncing from 40 to the end.
        // One changed in row 120 is among the new rows, which the other branch covers.
        if (m_batchHeightLow < firstNew)
            syncRowHeights(m_batchHeightLow, m_model->maxRows());
        else if (inserted)
            syncRowHeights(res.insertedFirst, res.insertedLast);
        // A span changed among the older rows may have replaced others, so the list is rebuilt;
        // otherwise the spans of the new rows are simply added.
        if (m_batchSpanLow < firstNew) {
            syncSpans();
        } else if (inserted) {
            for (int r = res.insertedFirst; r <= res.insertedLast; ++r)
                for (const GridSpan& s : m_model->rowInfo(r)->spans) {
                    const int numRows = std::min(s.numRows, res.insertedLast - s.row + 1);
                    if (numRows > 1 || s.numCols > 1)
                        m_view->setSpan(s.row - 1, s.col - 1, numRows, s.numCols);
                }
        }
        // the scroll bar takes the new rows at once; the row header grows with the number of
        // digits of the last row
        if (inserted) {
            // Growing from 95 to 120 rows widens the row header by one digit.
            if (QString::number(m_model->maxRows()).size() != QString::number(m_batchRowsBefore).size())
                syncHeader();
            // The header's signals were blocked while the rows came in, so the view has to be told
            // to lay out its scroll bars.
            m_view->refreshGeometries();
            // Rows added below the visible part change nothing on show, and the repaint is saved.
            if (m_view->rowViewportPosition(res.insertedFirst - 1) < m_view->viewport()->height()) {
                m_view->viewport()->update();
                m_vHeader->viewport()->update();
            }
        }
    }
    // a list whose columns follow their texts is measured again after its fill
    if (!m_textNeed.empty()) fitColumnsToTexts();
    // What the batch changed on show is painted by the event loop, once: the model told the view of
    // the rows it published and of the shown cells it changed. A paint asked for during the batch
    // (the event loop ran inside it) was held back: the whole grid is painted then.
    if (m_paintHeld) {
        m_paintHeld = false;
        for (QWidget* w : {m_view->viewport(), m_hHeader->viewport(), m_vHeader->viewport()})
            w->update();
    }
}

// Asked before painting: true means that a batch is running and nothing is to be drawn. The
// request is noted so that setReDraw can make up for it.
bool Grid::heldPaint() {
    if (!m_model->inBatch()) return false;
    m_paintHeld = true;
    return true;
}

// ---- selection ----

void Grid::setSelectMode(SelectMode mode) {
    m_selectMode = mode;
    // Neither kind of selection, block or rows, is carried over into the new mode.
    clearSelection();
}

bool Grid::rowSelected(int row) const {
    return m_model->rowSelected(row);
}

void Grid::setRowSelected(int row, bool selected) {
    m_model->setRowSelected(row, selected);
}

QList<int> Grid::selectedRows() const {
    QList<int> rows;
    for (int r = 1; r <= m_model->maxRows(); ++r)
        if (m_model->rowSelected(r)) rows << r;
    return rows;
}

// Replaces the selected block. The corners may come in any order, -1 in either one of a pair means
// the whole range, and headings are cut off.
void Grid::setSelection(int col, int row, int col2, int row2) {
    const int rows = m_model->maxRows(), cols = m_model->maxCols();
    int c1 = col, c2 = col2, r1 = row, r2 = row2;
    if (c1 == -1 || c2 == -1) c1 = 1, c2 = cols;
    if (r1 == -1 || r2 == -1) r1 = 1, r2 = rows;
    if (c1 > c2) std::swap(c1, c2);
    if (r1 > r2) std::swap(r1, r2);
    c1 = std::max(c1, 1);
    r1 = std::max(r1, 1);
    c2 = std::min(c2, cols);
    r2 = std::min(r2, rows);
    // A block wholly outside the data removes the existing one instead of leaving it in place.
    if (c2 < c1 || r2 < r1) {
        m_model->clearSelectionBlock();
        return;
    }
    m_model->setSelectionBlock(c1, r1, c2, r2);
}

void Grid::clearSelection() {
    m_model->clearSelectionBlock();
    m_model->clearRowSelection();
}

// Rows and columns of a block start at 1, so 0 tells the caller that there is no block; the next
// three functions answer likewise.
int Grid::selBlockCol() const {
    return m_model->hasSelectionBlock() ? m_model->selCol() : 0;
}
int Grid::selBlockRow() const {
    return m_model->hasSelectionBlock() ? m_model->selRow() : 0;
}
int Grid::selBlockCol2() const {
    return m_model->hasSelectionBlock() ? m_model->selCol2() : 0;
}
int Grid::selBlockRow2() const {
    return m_model->hasSelectionBlock() ? m_model->selRow2() : 0;
}

// Moves the active cell from code: LeaveCell is not emitted, the selection stays, and a cell
// outside the grid is ignored.
void Grid::setActiveCell(int col, int row) {
    const int rows = m_model->maxRows(), cols = m_model->maxCols();
    if (col < 1 || row < 1 || col > cols || row > rows) return;
    const bool quiet = m_syncing;
    m_syncing = true;
    m_activeCol = col;
    m_activeRow = row;
    // In a batch the view may not have this row yet; the cell is then just remembered.
    if (row <= m_view->model()->rowCount() && col <= m_view->model()->columnCount())
        m_view->selectionModel()->setCurrentIndex(m_model->index(row - 1, col - 1),
                                                  QItemSelectionModel::NoUpdate);
    m_syncing = quiet;
}

int Grid::topRow() const {
    const int r = m_view->rowAt(0);
    // rowAt gives -1 when no row is there, as in an empty grid; that counts as row 1.
    return r < 0 ? 1 : r + 1;
}

void Grid::setTopRow(int row) {
    const int rows = m_view->model()->rowCount();
    if (rows < 1) return;
    row = std::clamp(row, 1, rows);
    // Rows added a moment ago may not be in the scroll range yet, and the value would be cut to
    // the old maximum.
    m_view->refreshGeometries();
    // The bar stops at its maximum, so one of the last rows may end up lower than the top.
    m_view->verticalScrollBar()->setValue(row - 1);
}

int Grid::leftCol() const {
    const int c = m_view->columnAt(0);
    return c < 0 ? 1 : c + 1;
}

void Grid::setLeftCol(int col) {
    const int cols = m_view->model()->columnCount();
    if (cols < 1) return;
    col = std::clamp(col, 1, cols);
    // The horizontal bar steps over visible columns: with column 2 hidden, column 5 has three
    // visible ones before it and needs the value 3.
    int visibleBefore = 0;
    for (int c = 1; c < col; ++c)
        if (!m_view->isColumnHidden(c - 1)) ++visibleBefore;
    m_view->refreshGeometries();
    m_view->horizontalScrollBar()->setValue(visibleBefore);
}

// ---- methods ----

void Grid::cellAtWidget(QWidget* source, QPoint pos, int& col, int& row) const {
    // -1, -1 tells the callers that no cell lies under the point.
    col = row = -1;
    if (source == m_view->viewport()) {
        const QModelIndex idx = m_view->indexAt(pos);
        if (idx.isValid()) {
            col = idx.column() + 1;
            row = idx.row() + 1;
        }
    } else if (source == m_hHeader->viewport()) {
        const int logical = m_hHeader->logicalIndexAt(pos.x());
        // The heading row is only tested for a hit; whichever was met, the answer is row 0.
        if (logical >= 0 && m_hHeader->headRowAt(pos.y()) >= 0) {
            col = logical + 1;
            row = 0;
        }
    } else if (source == m_vHeader->viewport()) {
        const int logical = m_vHeader->logicalIndexAt(pos.y());
        if (logical >= 0) {
            col = 0;
            row = logical + 1;
        }
    }
}

// Takes a point in twips from the grid's top left corner and answers 0, 0 for the corner between
// the headers and -1, -1 outside any cell.
void Grid::cellFromPoint(int x, int y, int& col, int& row) const {
    col = row = -1;
    const QPoint p(twipsToPixels(x), twipsToPixels(y));
    for (QWidget* w : {m_view->viewport(), m_hHeader->viewport(), m_vHeader->viewport()}) {
        // A hidden header keeps its last geometry and could claim a point that now belongs to the
        // data.
        if (!w->isVisible() && w != m_view->viewport()) continue;
        const QPoint local = w->mapFrom(this, p);
        if (w->rect().contains(local)) {
            cellAtWidget(w, local, col, row);
            return;
        }
    }
    // the corner above the row header
    const QPoint inView = m_view->mapFrom(this, p);
    const QRect vp = m_view->viewport()->geometry();
    if (m_view->rect().contains(inView) && inView.x() < vp.x() && inView.y() < vp.y()) col = row = 0;
}

// Answers in pixels of the grid widget, and with an empty rectangle for a cell that does not
// exist. Each branch works in the coordinates of one viewport and shifts the result.
QRect Grid::cellRect(int col, int row) const {
    bool ok;
    const int mr = modelRow(row, ok);
    if (!ok || col < 0) return {};
    if (mr >= 1 && col >= 1) {
        // The view's own counts matter here, as it has no position for rows not yet published to
        // it.
        if (mr > m_view->model()->rowCount() || col > m_view->model()->columnCount()) return {};
        const QRect r = m_view->visualRect(m_model->index(mr - 1, col - 1));
        return r.translated(m_view->viewport()->mapTo(this, QPoint(0, 0)));
    }
    if (mr >= 1 && col == 0) {
        if (mr > m_view->model()->rowCount()) return {};
        const QRect r(0, m_vHeader->sectionViewportPosition(mr - 1), m_vHeader->width(),
                      m_vHeader->sectionSize(mr - 1));
        return r.translated(m_vHeader->viewport()->mapTo(this, QPoint(0, 0)));
    }
    if (mr <= 0 && col >= 1 && col <= m_model->maxCols() && -mr < m_model->headerRows()) {
        const int k = -mr;
        // A heading gives the rectangle of its single cell; cellTextRect joins those of a span.
        const QRect r(m_hHeader->sectionViewportPosition(col - 1), m_hHeader->headRowTop(k),
                      m_hHeader->sectionSize(col - 1), m_hHeader->headRowHeight(k));
        return r.translated(m_hHeader->viewport()->mapTo(this, QPoint(0, 0)));
    }
    return {};
}

QFont Grid::cellFont(int col, int row) const {
    const GridCell* c = cursorCell(m_model, col, row);
    return c ? m_model->styleOf(*c).font : font();
}

QRect Grid::cellTextRect(int col, int row) const {
    QRect r = cellRect(col, row);
    if (r.isEmpty()) return r;
    bool ok;
    const int mr = modelRow(row, ok);
    // a heading span counts its rows from 0 (heading row n is model row -n)
    const int spanRow = mr >= 1 ? mr : -mr;
    // Only the top left cell of a span carries its text, so only that one gets the room of the
    // whole span.
    if (const GridSpan* sp = m_model->spanAt(col, mr); sp && sp->col == col && sp->row == spanRow) {
        for (int k = spanRow; k < spanRow + sp->numRows; ++k) {
            // cellRect expects the caller's addresses, so heading row k is turned back into
            // SpreadHeader + k.
            const int rowArg = mr >= 1 ? k : SpreadHeader + k;
            for (int c = col; c < col + sp->numCols; ++c)
                if (!colHidden(c)) r = r.united(cellRect(c, rowArg));
        }
    }
    return r.adjusted(kGridTextPad, 0, -kGridTextPad, 0);
}

bool Grid::cellTextElided(int col, int row) const {
    // Headings are never reported as cut short.
    if (col < 1 || row < 1) return false;
    const QString text = cellText(col, row);
    if (text.isEmpty()) return false;
    return QFontMetrics(cellFont(col, row)).horizontalAdvance(text) > cellTextRect(col, row).width();
}

// Sorts a range of rows by the keys in the order given. It returns false, with nothing moved, when
// no usable key is left.
bool Grid::sort(int row, int row2, const QList<SortKey>& keys) {
    std::vector<GridModel::Key> k;
    for (const SortKey& key : keys) {
        // Keys for columns that do not exist or without a direction are dropped and the others
        // still count.
        if (key.col < 1 || key.col > m_model->maxCols()) continue;
        if (key.order != SortOrder::Ascending && key.order != SortOrder::Descending) continue;
        k.push_back({key.col, key.order == SortOrder::Descending});
    }
    if (k.empty()) return false;
    int first = 1, last = m_model->maxRows();
    // -1 at either end sorts all rows; otherwise the two may come in any order.
    if (row != -1 && row2 != -1) {
        first = std::min(row, row2);
        last = std::max(row, row2);
    }
    m_model->sortRows(first, last, k);
    // The view keeps heights and spans by position, so both are set again once the rows have
    // changed places.
    if (!m_model->inBatch()) {
        syncSpans();
        syncRowHeights(first, last);
    }
    return true;
}

void Grid::addCellSpan(int col, int row, int numCols, int numRows) {
    bool ok;
    const int mr = modelRow(row, ok);
    if (!ok || !m_model->addSpan(col, mr, numCols, numRows)) {
        // A 1 x 1 request may have dissolved an older span even though it adds none, so the view's
        // spans are set anew.
        if (ok && numCols == 1 && numRows == 1 && mr >= 1 && !m_model->inBatch()) syncSpans();
        return;
    }
    if (mr <= 0) {
        m_hHeader->viewport()->update();
        return;
    }
    if (m_model->inBatch()) {
        // The view may lack these rows now; the lowest row touched tells setReDraw whether it must
        // rebuild all spans.
        m_batchSpanLow = std::min(m_batchSpanLow, mr);
        return;
    }
    // an older span may have given way: the view gets the whole list again only then
    const GridSpan* s = m_model->spanAt(col, mr);
    if (!s) return;
    // The view reports 1 x 1 for a cell outside any span; another size means that an older span
    // still covers this one.
    const QSize existing(m_view->columnSpan(mr - 1, col - 1), m_view->rowSpan(mr - 1, col - 1));
    if (existing != QSize(1, 1)) {
        syncSpans();
        return;
    }
    // The view's spans must not overlap, so setSpan alone will do only if no cell of the new area
    // belongs to one.
    bool clash = false;
    for (int r = mr; r < mr + s->numRows && !clash; ++r)
        for (int c = col; c < col + s->numCols && !clash; ++c)
            clash = m_view->rowSpan(r - 1, c - 1) != 1 || m_view->columnSpan(r - 1, c - 1) != 1;
    if (clash)
        syncSpans();
    else
        m_view->setSpan(mr - 1, col - 1, s->numRows, s->numCols);
}

// Does nothing when the model has no span to remove there. In a batch only the row is noted, as in
// addCellSpan.
void Grid::removeCellSpan(int col, int row) {
    bool ok;
    const int mr = modelRow(row, ok);
    if (!ok || !m_model->removeSpan(col, mr)) return;
    if (mr <= 0)
        m_hHeader->viewport()->update();
    else if (!m_model->inBatch())
        syncSpans();
    else
        m_batchSpanLow = std::min(m_batchSpanLow, mr);
}

void Grid::deleteRows(int row, int count) {
    const bool quiet = m_syncing;
    // Keeps the scrolling that the shorter list causes from being reported as the user's.
    m_syncing = true;
    m_model->deleteRows(row, count);
    m_syncing = quiet;
    if (m_model->inBatch()) return;
    // The active row may have been among those deleted; it moves up to the last one left, or to 1
    // in an empty grid.
    m_activeRow = std::clamp(m_activeRow, 1, std::max(1, m_model->maxRows()));
    syncSpans();
    syncHeader();
    // Otherwise the next scroll would report its move from a top row that no longer applies.
    m_lastTop = topRow();
}

// ---- events ----

bool Grid::allowMove(int col, int row, int newCol, int newRow) {
    // The receiver gets cancel by reference and keeps the active cell where it is by setting it to
    // true.
    bool cancel = false;
    emit LeaveCell(col, row, newCol, newRow, cancel);
    return !cancel;
}

void Grid::selectByClick(int row, Qt::KeyboardModifiers mods) {
    switch (m_selectMode) {
    case SelectMode::None:
    // In Cell mode the selection is a block, which pressCell and currentMoved set themselves.
    case SelectMode::Cell:
        return;
    case SelectMode::MultiRow:
        m_model->setRowSelected(row, !m_model->rowSelected(row));
        break;
    case SelectMode::SingleRow:
        m_model->clearRowSelection();
        m_model->setRowSelected(row, true);
        break;
    case SelectMode::ExtendedRow:
        if (mods & Qt::ControlModifier) {
            // Ctrl changes this row alone, and the row then becomes the anchor for a later Shift
            // click.
            m_model->setRowSelected(row, !m_model->rowSelected(row));
        } else if (mods & Qt::ShiftModifier) {
            // The range is built anew from the anchor: with anchor 4, Shift clicks on 9 and then 6
            // select 4 to 9 and then 4 to 6.
            m_model->clearRowSelection();
            m_model->setRowsSelected(std::min(m_anchorRow, row), std::max(m_anchorRow, row), true);
            return; // the anchor stays
        } else {
            m_model->clearRowSelection();
            m_model->setRowSelected(row, true);
        }
        break;
    }
    m_anchorRow = row;
}

// Handles a mouse press before the view does. True lets the view process it as well, false keeps
// it from the view. The pressed cell is noted so that releaseCell can emit Click.
bool Grid::pressCell(int col, int row, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint gridPos) {
    hideTextTip();
    // An earlier press that never got its release must not lead to a Click now.
    m_pressCol = m_pressRow = -1;
    if (col < 0 || row < 0) return true;
    if (button == Qt::RightButton) {
        emit RightClick(1, col, row, gridPos.x(), gridPos.y());
        return false;
    }
    if (button != Qt::LeftButton) return false;
    if (row == 0) { // column headings: no selection, no move; Click follows on release
        m_pressCol = col;
        m_pressRow = row;
        return false;
    }
    // A press on the row header changes the row and keeps the active column.
    const int newCol = col == 0 ? std::max(1, m_activeCol) : col;
    // When LeaveCell is cancelled nothing is selected, and no Click follows because no pressed
    // cell has been noted.
    if ((newCol != m_activeCol || row != m_activeRow) && !allowMove(m_activeCol, m_activeRow, newCol, row))
        return false;
    m_pressCol = col;
    m_pressRow = row;
    if (m_selectMode == SelectMode::Cell) {
        if (col >= 1)
            setSelection(col, row, col, row);
        else
            setSelection(-1, row, -1, row);
    } else {
        selectByClick(row, mods);
    }
    if (col == 0) { // row header: the row becomes active, the view does not see this press
        setActiveCell(newCol, row);
        m_view->setFocus(Qt::MouseFocusReason);
        return false;
    }
    return true;
}

void Grid::releaseCell(int col, int row, Qt::MouseButton button) {
    // A Click needs press and release on the same cell; dragging to another one gives none.
    if (button != Qt::LeftButton || col != m_pressCol || row != m_pressRow) return;
    // Cleared before the signal, so one press leads to one Click at most.
    m_pressCol = m_pressRow = -1;
    emit Click(col, row);
}

void Grid::doubleClickCell(int col, int row, Qt::MouseButton button, QPoint gridPos) {
    hideTextTip();
    if (col < 0 || row < 0) return;
    // The first argument tells the two apart: 1 for a single right click in pressCell, 2 for a
    // double one here.
    if (button == Qt::RightButton)
        emit RightClick(2, col, row, gridPos.x(), gridPos.y());
    else if (button == Qt::LeftButton)
        emit DblClick(col, row);
}

void Grid::currentMoved(int col, int row, bool byKey, Qt::KeyboardModifiers mods) {
    // The grid's own moves, as in setActiveCell, have set the active cell already and must not
    // select anything.
    if (m_syncing) return;
    m_activeCol = col;
    m_activeRow = row;
    // For a mouse press, pressCell has done the selecting.
    if (!byKey) return;
    switch (m_selectMode) {
    case SelectMode::SingleRow:
        selectByClick(row, {});
        break;
    case SelectMode::ExtendedRow:
        // With Ctrl held the active cell moves and the selection stays; Shift is passed on to
        // stretch the range from the anchor.
        if (!(mods & Qt::ControlModifier)) selectByClick(row, mods & Qt::ShiftModifier);
        break;
    case SelectMode::Cell:
        setSelection(col, row, col, row);
        break;
    default:
        break;
    }
}

// Offers a key to the window first. True means that the key is used up, either because a receiver
// cancelled it or because it toggled a row.
bool Grid::keyDown(QKeyEvent* event) {
    hideTextTip();
    const int vk = virtualKey(event->key());
    if (vk) {
        int code = vk;
        emit KeyDown(code, shiftMask(event->modifiers()));
        // A receiver swallows the key by setting the code to 0; KeyPress is then not sent either.
        if (code == 0) return true;
    }
    const QString t = event->text();
    if (!t.isEmpty()) {
        // Only the first UTF-16 unit of the typed text is passed on. Setting it to 0 swallows the
        // key as above.
        int ascii = t.at(0).unicode();
        emit KeyPress(ascii);
        if (ascii == 0) return true;
    }
    // In MultiRow mode moving by key selects nothing, so the space bar toggles the active row,
    // provided that row exists.
    if (m_selectMode == SelectMode::MultiRow && event->key() == Qt::Key_Space &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && m_model->rowInfo(m_activeRow)) {
        m_model->setRowSelected(m_activeRow, !m_model->rowSelected(m_activeRow));
        return true;
    }
    return false;
}

// Turns Qt's key numbers into Windows virtual-key codes: A gives 65 and F5 gives 0x70 + 4 = 116. 0
// means no code, and keyDown then skips KeyDown.
int Grid::virtualKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Qt reports Shift with Tab as a key of its own; the receiver tells it apart by the Shift bit.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

void Grid::mouseMoved(QWidget* source, QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    if (m_tip->isVisible()) {
        int col, row;
        cellAtWidget(source, pos, col, row);
        // The tip belongs to one cell and goes as soon as the pointer is over another.
        if (col != m_tipCol || row != m_tipRow) hideTextTip();
    }
    // The position is relative to one of the viewports, whereas the signal counts from the grid's
    // corner, in twips.
    const QPoint g = source->mapTo(this, pos);
    emit MouseMove(buttonMask(buttons), shiftMask(mods), pixelsToTwips(g.x()), pixelsToTwips(g.y()));
}

// Shows the text the window supplies for the cell under the pointer, or the cell's own text when
// that is cut short. True means the event has been dealt with, even if no tip shows.
bool Grid::toolTipAt(QWidget* source, QPoint pos, QPoint globalPos) {
    if (!m_tipEnabled) return false;
    int col, row;
    cellAtWidget(source, pos, col, row);
    if (col < 0 || row < 0) {
        hideTextTip();
        return true;
    }
    int tipWidth = 0;
    QString tipText;
    bool showTip = false;
    emit TextTipFetch(col, row, tipWidth, tipText, showTip);
    // a text cut short by its column shows whole in the tip
    if ((!showTip || tipText.isEmpty()) && cellTextElided(col, row)) {
        tipText = cellText(col, row);
        showTip = true;
    }
    if (!showTip || tipText.isEmpty()) {
        hideTextTip();
        return true;
    }
    QPalette pal = m_tip->palette();
    pal.setColor(QPalette::Window, colorFromBgr(m_tipBack));
    pal.setColor(QPalette::WindowText, colorFromBgr(m_tipFore));
    m_tip->setPalette(pal);
    m_tip->setFont(m_tipFontSet ? m_tipFont : font());
    m_tip->setText(tipText);
    if (tipWidth > 0) {
        m_tip->setWordWrap(true);
        // The width comes in twips; below 8 pixels the text could hardly be wrapped.
        m_tip->setFixedWidth(std::max(8, twipsToPixels(tipWidth)));
    } else {
        // Undoes the fixed width an earlier tip may have left, since setFixedWidth sets both the
        // minimum and the maximum.
        m_tip->setWordWrap(false);
        m_tip->setMinimumWidth(0);
        m_tip->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    m_tip->adjustSize();
    // Set off from the pointer so that it does not cover the start of the text.
    m_tip->move(globalPos + QPoint(2, 18));
    m_tip->show();
    m_tip->raise();
    // Remembered so that mouseMoved can tell when the pointer has left this cell.
    m_tipCol = col;
    m_tipRow = row;
    return true;
}

void Grid::setTextTipEnabled(bool on) {
    m_tipEnabled = on;
    if (!on) hideTextTip();
}

void Grid::setTipAppearance(const QFont& font, int backBgr, int foreBgr) {
    m_tipFont = font;
    // Until this is set the tip uses the grid's own font, and so follows its changes.
    m_tipFontSet = true;
    m_tipBack = backBgr & 0xFFFFFF;
    m_tipFore = foreBgr & 0xFFFFFF;
}

QString Grid::shownTipText() const {
    return m_tip->isVisible() ? m_tip->text() : QString();
}

void Grid::hideTextTip() {
    if (m_tip && m_tip->isVisible()) m_tip->hide();
    m_tipCol = m_tipRow = -1;
}

void Grid::scrolled() {
    hideTextTip();
    const int top = topRow(), left = leftCol();
    // Both scroll bars lead here, and a change that leaves the same cell in the corner is not
    // reported.
    if (top == m_lastTop && left == m_lastLeft) return;
    const int oldTop = m_lastTop, oldLeft = m_lastLeft;
    // Stored before the signal goes out, so a receiver that scrolls again starts from the new
    // position.
    m_lastTop = top;
    m_lastLeft = left;
    // scrolling that follows from emptying or refilling the grid is not the user's scrolling
    if (!m_syncing) emit TopLeftChange(oldLeft, oldTop, left, top);
}

void Grid::focusChanged(bool in) {
    if (in) {
        emit GotFocus();
    } else {
        hideTextTip();
        emit LostFocus();
    }
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    // The destructor clears m_view, and events may still arrive after that.
    if (!m_view) return QWidget::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    // The spare width depends on the viewport, so a resize shares it out again.
    if (w == m_view->viewport() && event->type() == QEvent::Resize) fillLastColumn();
    if (w && (w == m_view->viewport() || w == m_hHeader->viewport() || w == m_vHeader->viewport())) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            // The event is only observed here and goes on to its widget.
            mouseMoved(w, me->position().toPoint(), me->buttons(), me->modifiers());
            break;
        }
        case QEvent::ToolTip: {
            auto* he = static_cast<QHelpEvent*>(event);
            if (toolTipAt(w, he->pos(), he->globalPos())) return true;
            break;
        }
        case QEvent::Leave:
        case QEvent::Wheel:
            hideTextTip();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Grid::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange || !m_view) return;
    // The base font comes first, as the sizes and measurements below are to be made with the new
    // face.
    m_model->setBaseFont(font());
    m_vHeader->setDefaultSectionSize(defaultRowPx());
    // Widths are stored in characters, so a new character width changes every column's pixels.
    syncAllColumns();
    if (!m_textNeed.empty()) fitColumnsToTexts(); // the texts' widths in the new face
    syncRowHeights(1, m_model->maxRows());
    m_view->viewport()->update();
}

bool Grid::isSpreadsheetFileName(const QString& fileName) {
    // Only the part after the last dot counts, in any case: "LIST.XLSX" is a spreadsheet,
    // "list.xls.bak" is not.
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
}

} // namespace platform
