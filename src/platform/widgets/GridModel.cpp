/*
 * Stores the grid's cells, row and column properties, merged spans and selection, and presents the
 * data rows to Qt views. Data rows count from 1, heading rows are 0, -1, -2 and so on, and column
 * 0 holds the row headings; Qt's indexes are one lower. Cells carry indexes into shared tables of
 * styles and pictures, which grow as new ones are set and are compacted when the grid is emptied.
 * Changes to cell blocks end in notifyBlock, which signals at once or, between beginBatch and
 * endBatch, collects them. During a batch m_published and m_publishedCols keep the size that views
 * were last told.
 */
#include "platform/widgets/GridModel.h"

#include "platform/TextArena.h"
#include "platform/widgets/GridColor.h"

#include <QHashFunctions>

#include <algorithm>
#include <climits>
#include <numeric>

namespace platform {

// Lets m_styleIndex find a style by value. Styles that compare equal must hash equal, so a field
// that equality ignores must not be mixed in.
size_t qHash(const GridStyle& s, size_t seed) {
    return qHashMulti(seed, s.back, s.fore, s.bold, s.underline, s.hAlign, s.vAlign);
}

namespace {

// Zero and unknown values give no flag; when both directions give none, data() returns no
// alignment and the view uses its own.
int hAlignFlag(uint8_t a) {
    switch (a) {
    case 1:
        return Qt::AlignLeft;
    case 2:
        return Qt::AlignRight;
    case 3:
        return Qt::AlignHCenter;
    default:
        return 0;
    }
}

int vAlignFlag(uint8_t a) {
    switch (a) {
    case 1:
        return Qt::AlignTop;
    case 2:
        return Qt::AlignBottom;
    case 3:
        return Qt::AlignVCenter;
    default:
        return 0;
    }
}

} // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {
    // Index 0 is reserved in both tables, for the default style and for no picture, and
    // compactTables keeps it so. The sizes below match a grid with no data columns and one heading
    // row, since column 0 always exists.
    m_styles.push_back({});
    rebuildStyleCache(m_styles.back());
    m_styleIndex.insert(GridStyle{}, 0);
    m_pictures.emplace_back(); // index 0: no picture
    m_colInfo.resize(1);
    m_head.resize(1);
    m_headHeights.assign(1, 0.f);
    m_headSpans.resize(1);
}

// ---- Qt model ----

int GridModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows. The published count is returned because a view must not see rows
    // that beginInsertRows has not yet announced.
    return parent.isValid() ? 0 : m_published;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_publishedCols;
}

// The grid paints from the cells directly; data() is for everything else that reads a model.
// It copies the text or a brush or font made once per style; only a picture is copied into the
// QVariant's own storage.
QVariant GridModel::data(const QModelIndex& index, int role) const {
    const GridCell* c = cell(index.column() + 1, index.row() + 1);
    // During a batch that removed rows or columns, rowCount and columnCount still report the old
    // size, so a view can ask for a cell that is gone.
    if (!c) return {};
    const GridStyleEntry& st = m_styles[c->style];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return ownText(c->text);
    case Qt::BackgroundRole:
        return st.style.back < 0 ? QVariant() : QVariant(st.backBrush);
    case Qt::ForegroundRole:
        return st.style.fore < 0 ? QVariant() : QVariant(st.foreBrush);
    case Qt::FontRole:
        return st.style.bold || st.style.underline ? QVariant(st.font) : QVariant();
    case Qt::TextAlignmentRole:
        return st.alignment ? QVariant(st.alignment) : QVariant();
    case Qt::DecorationRole:
        return c->picture ? QVariant(m_pictures[c->picture]) : QVariant();
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole) return false;
    const int col = index.column() + 1, row = index.row() + 1;
    GridCell* c = cellPtr(col, row);
    if (!c || !m_colInfo[col].editable) return false;
    const QString text = value.toString();
    // An unchanged text counts as success but emits nothing, so leaving an editor without a change
    // is not reported as an edit.
    if (text == c->text) return true;
    c->text = text;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    // Edits made through the Qt model are reported by cellEdited; setText changes texts without
    // it.
    emit cellEdited(col, row);
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        // Views get only heading row 0; further heading rows are reached through cell().
        const GridCell* c = cell(section + 1, 0);
        return c ? QVariant(c->text) : QVariant();
    }
    return rowHeaderText(section + 1);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    const int col = index.column() + 1;
    // The column check matters in a batch that dropped columns: views may still hold an index past
    // the end of m_colInfo.
    if (!index.isValid() || col > m_cols) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_colInfo[col].editable) f |= Qt::ItemIsEditable;
    return f;
}

// ---- size ----

void GridModel::fillNewRows(int from, int to) {
    const int stride = m_cols + 1;
    for (int r = from; r <= to; ++r) {
        GridCell* row = &m_cells[size_t(r - 1) * stride];
        for (int c = 0; c <= m_cols; ++c)
            row[c].style = m_colInfo[c].defaultStyle;
    }
}

void GridModel::setMaxRows(int rows) {
    rows = std::max(0, rows);
    if (rows == m_rows) return;
    const int stride = m_cols + 1;
    if (rows > m_rows) {
        const int old = m_rows;
        // Growing from 3 to 5 rows announces Qt rows 3 to 4 and then fills grid rows 4 to 5. In a
        // batch nothing needs noting, as endBatch finds the new rows by comparing m_rows with
        // m_published.
        if (!m_batch) beginInsertRows({}, old, rows - 1);
        m_cells.resize(size_t(rows) * stride);
        m_rowInfo.resize(rows);
        m_rows = rows;
        fillNewRows(old + 1, rows);
        if (!m_batch) {
            // This must be set before endInsertRows, during which views read rowCount again.
            m_published = rows;
            endInsertRows();
        }
        return;
    }
    if (!m_batch) beginResetModel();
    m_cells.resize(size_t(rows) * stride);
    m_rowInfo.resize(rows);
    m_rows = rows;
    // If the block began below the new last row, its end is now before its start, which makes it
    // empty.
    if (m_selRow2 > rows) m_selRow2 = rows;
    if (rows == 0) {
        // The data cells are already gone here, so only headings and column defaults decide which
        // entries stay, and the walk is short.
        compactTables();
        m_arenas.clear();
    }
    if (!m_batch) {
        m_published = rows;
        endResetModel();
    } else {
        // Removed rows cannot be told as an insertion, so the batch will end in a full reset.
        m_batchReset = true;
    }
}

// Cells lie row after row in one array, so another column count moves nearly all of them and both
// arrays are rebuilt. Going from 2 to 3 columns changes the stride from 3 to 4, and column 1 of
// the second row moves from slot 4 to slot 5. Cells past the new last column are dropped.
void GridModel::resizeColumns(int cols) {
    const int oldStride = m_cols + 1, stride = cols + 1;
    auto relayout = [&](std::vector<GridCell>& cells, int rows) {
        std::vector<GridCell> next(size_t(rows) * stride);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < stride; ++c) {
                GridCell& dst = next[size_t(r) * stride + c];
                if (c < oldStride)
                    dst = std::move(cells[size_t(r) * oldStride + c]);
                else
                    dst.style = m_colInfo[std::min<size_t>(c, m_colInfo.size() - 1)].defaultStyle;
            }
        }
        cells.swap(next);
    };
    // This comes before the relayout, which reads the default styles of the added columns.
    m_colInfo.resize(stride);
    relayout(m_cells, m_rows);
    relayout(m_head, m_headRows);
    m_cols = cols;
    auto clip = [&](std::vector<GridSpan>& spans) {
        // Spans that start past the last column go first, so the width left for the others is at
        // least 1. With 3 columns left, a span at column 2 that was 4 wide becomes 2 wide.
        std::erase_if(spans, [&](const GridSpan& s) { return s.col > cols; });
        for (GridSpan& s : spans)
            s.numCols = std::min(s.numCols, cols - s.col + 1);
    };
    for (GridRowInfo& ri : m_rowInfo)
        clip(ri.spans);
    for (auto& list : m_headSpans)
        clip(list);
    if (m_selCol2 > cols) m_selCol2 = cols;
}

void GridModel::setMaxCols(int cols) {
    cols = std::max(0, cols);
    if (cols == m_cols) return;
    // Both growing and shrinking are told as a reset, unlike setMaxRows, which announces added
    // rows as an insertion.
    if (!m_batch) beginResetModel();
    resizeColumns(cols);
    if (!m_batch) {
        m_publishedCols = cols;
        m_published = m_rows;
        endResetModel();
    } else {
        m_batchReset = true;
    }
}

void GridModel::setHeaderRows(int rows) {
    // One heading row always remains, since headerData reads row 0. The column count stays the
    // same, so m_head can be resized in place without moving cells.
    rows = std::max(1, rows);
    if (rows == m_headRows) return;
    m_head.resize(size_t(rows) * (m_cols + 1));
    m_headHeights.resize(rows, 0.f);
    m_headSpans.resize(rows);
    m_headRows = rows;
    for (auto& list : m_headSpans)
        std::erase_if(list, [&](const GridSpan& s) { return -s.row >= rows; });
    if (!m_batch)
        emit headerDataChanged(Qt::Horizontal, 0, std::max(0, m_cols - 1));
    else
        m_batchHeads = true;
}

void GridModel::deleteRows(int row, int count) {
    if (row < 1 || row > m_rows || count < 1) return;
    count = std::min(count, m_rows - row + 1);
    const int stride = m_cols + 1;
    // Qt wants the first and last row counted from 0: deleting 2 rows from row 3 announces rows 2
    // to 3.
    if (!m_batch) beginRemoveRows({}, row - 1, row + count - 2);
    m_cells.erase(m_cells.begin() + size_t(row - 1) * stride,
                  m_cells.begin() + size_t(row - 1 + count) * stride);
    m_rowInfo.erase(m_rowInfo.begin() + (row - 1), m_rowInfo.begin() + (row - 1 + count));
    m_rows -= count;
    if (m_rows == 0) m_arenas.clear();
    // spans are anchored by row number: renumber those below the gap
    for (int r = row; r <= m_rows; ++r)
        for (GridSpan& s : m_rowInfo[r - 1].spans)
            s.row = r;
    clearSelectionBlock();
    if (!m_batch) {
        m_published = m_rows;
        endRemoveRows();
    } else {
        m_batchReset = true;
    }
}

// ---- batches ----

void GridModel::beginBatch() {
    m_batch = true;
}

GridBatchResult GridModel::endBatch() {
    GridBatchResult result;
    if (!m_batch) return result;
    // Cleared before any signal goes out, so a change made by a connected slot is signalled
    // directly and not collected into a batch that is closing.
    m_batch = false;
    // A reset makes views read everything again, so the collected ranges are not signalled as
    // well.
    if (m_batchReset) {
        beginResetModel();
        m_published = m_rows;
        m_publishedCols = m_cols;
        endResetModel();
        result.reset = true;
    } else {
        // With 10 rows published and 15 present, the result names grid rows 11 to 15 while Qt is
        // told of rows 10 to 14.
        if (m_rows > m_published) {
            result.insertedFirst = m_published + 1;
            result.insertedLast = m_rows;
            beginInsertRows({}, m_published, m_rows - 1);
            m_published = m_rows;
            endInsertRows();
        }
        // only the rows that the view had before the batch and that changed in it are told of;
        // the rows published just now are new to the view
        if (m_batchDataFirst <= m_batchDataLast && m_cols > 0) {
            emit dataChanged(index(m_batchDataFirst - 1, 0), index(m_batchDataLast - 1, m_cols - 1));
            if (m_batchRowHeads)
                emit headerDataChanged(Qt::Vertical, m_batchDataFirst - 1, m_batchDataLast - 1);
        }
        if (m_batchHeads && m_cols > 0) emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    }
    m_batchReset = false;
    m_batchHeads = false;
    m_batchRowHeads = false;
    // INT_MAX and 0 form an empty range: the first min and max in notifyBlock replace them, and an
    // untouched range fails the first <= last test above.
    m_batchDataFirst = INT_MAX;
    m_batchDataLast = 0;
    return result;
}

// ---- cells ----

bool GridModel::validCell(int col, int row) const {
    if (col < 0 || col > m_cols) return false;
    return row >= 1 ? row <= m_rows : -row < m_headRows;
}

// With 3 columns the stride is 4, so column 2 of data row 3 is slot 2 * 4 + 2 = 10. The pointer
// goes into a vector and must not be kept across a change of the row, column or heading row count.
const GridCell* GridModel::cell(int col, int row) const {
    if (!validCell(col, row)) return nullptr;
    const size_t stride = size_t(m_cols) + 1;
    return row >= 1 ? &m_cells[size_t(row - 1) * stride + col] : &m_head[size_t(-row) * stride + col];
}

GridCell* GridModel::cellPtr(int col, int row) {
    return const_cast<GridCell*>(std::as_const(*this).cell(col, row));
}

QString GridModel::rowHeaderText(int row) const {
    const GridCell* c = cell(0, row);
    if (!c) return {};
    // A row without a heading text of its own shows its number.
    return c->text.isEmpty() ? QString::number(row) : ownText(c->text);
}

// Tells views that a block changed. In a batch only the outer row range is kept, clipped to the
// published rows: with 10 published, a block over rows 8 to 14 adds rows 8 to 10, and the
// insertion at the end covers the others.
void GridModel::notifyBlock(const GridBlock& b) {
    if (m_batch) {
        if (b.headLast >= b.headFirst) m_batchHeads = true;
        if (b.dataLast >= b.dataFirst && b.dataFirst <= m_published) {
            m_batchDataFirst = std::min(m_batchDataFirst, b.dataFirst);
            m_batchDataLast = std::max(m_batchDataLast, std::min(b.dataLast, m_published));
            if (b.colFirst == 0) m_batchRowHeads = true;
        }
        return;
    }
    if (b.headLast >= b.headFirst) {
        // Column 0 has no Qt section, so the range starts at column 1 at the earliest. A block of
        // column 0 alone gives c2 = -1 and sends nothing.
        const int c1 = std::max(b.colFirst, 1) - 1, c2 = b.colLast - 1;
        if (c2 >= c1 && m_cols > 0) emit headerDataChanged(Qt::Horizontal, c1, c2);
    }
    if (b.dataLast >= b.dataFirst) {
        // Column 0 is the vertical header in Qt, so it needs a signal apart from dataChanged.
        if (b.colFirst == 0) emit headerDataChanged(Qt::Vertical, b.dataFirst - 1, b.dataLast - 1);
        const int c1 = std::max(b.colFirst, 1);
        if (b.colLast >= c1)
            emit dataChanged(index(b.dataFirst - 1, c1 - 1), index(b.dataLast - 1, b.colLast - 1));
    }
}

// Calls f for the cells of a block. Heading rows count from 0 and data rows from 1, and a range
// whose last is below its first is skipped. Nothing is checked against the tables, so the block
// must already lie within them.
template <class F>
static void forBlock(const GridBlock& b, int stride, std::vector<GridCell>& head,
                     std::vector<GridCell>& cells, F&& f) {
    for (int h = b.headFirst; h <= b.headLast; ++h)
        for (int c = b.colFirst; c <= b.colLast; ++c)
            f(head[size_t(h) * stride + c]);
    for (int r = b.dataFirst; r <= b.dataLast; ++r) {
        GridCell* row = &cells[size_t(r - 1) * stride];
        for (int c = b.colFirst; c <= b.colLast; ++c)
            f(row[c]);
    }
}

// Cell texts can point straight into an arena's characters, so the model shares ownership to keep
// them in memory. An arena handed over twice is held once.
void GridModel::keepTexts(std::shared_ptr<const TextArena> arena) {
    if (arena && std::find(m_arenas.begin(), m_arenas.end(), arena) == m_arenas.end())
        m_arenas.push_back(std::move(arena));
}

QString GridModel::ownText(const QString& text) {
    // texts of an arena (and literals) have no storage of their own to share
    if (text.isEmpty() || text.data_ptr().isMutable()) return text;
    // A deep copy: the receiver may keep the text longer than the model keeps the arena.
    return QString(text.constData(), text.size());
}

void GridModel::setText(const GridBlock& b, const QString& text) {
    if (b.empty()) return;
    forBlock(b, m_cols + 1, m_head, m_cells, [&](GridCell& c) { c.text = text; });
    notifyBlock(b);
}

void GridModel::applyStyle(const GridBlock& b, GridStyleField field, int value) {
    if (b.empty()) return;
    // cells of one block mostly share a style: remember the last translation
    uint32_t lastFrom = UINT32_MAX, lastTo = 0;
    auto translate = [&](uint32_t from) {
        if (from != lastFrom) {
            lastFrom = from;
            lastTo = derive(from, field, value);
        }
        return lastTo;
    };
    forBlock(b, m_cols + 1, m_head, m_cells, [&](GridCell& c) { c.style = translate(c.style); });
    // A block over all rows also changes the column defaults, which fillNewRows gives to rows
    // added later.
    if (b.allRows)
        for (int c = b.colFirst; c <= b.colLast; ++c)
            m_colInfo[c].defaultStyle = translate(m_colInfo[c].defaultStyle);
    notifyBlock(b);
}

void GridModel::setPicture(const GridBlock& b, const QPixmap& picture) {
    if (b.empty()) return;
    // A null picture gets index 0, so setting one clears the picture from the block.
    const uint32_t idx = internPicture(picture);
    forBlock(b, m_cols + 1, m_head, m_cells, [&](GridCell& c) { c.picture = idx; });
    notifyBlock(b);
}

// ---- styles and pictures ----

void GridModel::rebuildStyleCache(GridStyleEntry& e) const {
    const GridStyle& s = e.style;
    e.backBrush = s.back < 0 ? QBrush() : QBrush(colorFromBgr(s.back));
    e.foreBrush = s.fore < 0 ? QBrush() : QBrush(colorFromBgr(s.fore));
    e.font = m_baseFont;
    if (s.bold) e.font.setBold(true);
    if (s.underline) e.font.setUnderline(true);
    e.screenDpi = 0;
    e.alignment = hAlignFlag(s.hAlign) | vAlignFlag(s.vAlign);
}

// Returns the index of an equal style, adding it with its brushes and font if it is new. Indexes
// stay valid until compactTables renumbers them.
uint32_t GridModel::internStyle(const GridStyle& s) {
    const auto it = m_styleIndex.constFind(s);
    if (it != m_styleIndex.cend()) return it.value();
    GridStyleEntry e;
    e.style = s;
    rebuildStyleCache(e);
    m_styles.push_back(std::move(e));
    const auto idx = uint32_t(m_styles.size() - 1);
    m_styleIndex.insert(s, idx);
    return idx;
}

uint32_t GridModel::derive(uint32_t from, GridStyleField field, int value) {
    // This has to be a copy: the shared entry also serves other cells, and internStyle may
    // reallocate m_styles while it still reads its argument.
    GridStyle s = m_styles[from].style;
    switch (field) {
    case GridStyleField::Back:
        // Any negative value means no colour and is stored as -1, so that equal styles stay equal;
        // other values keep their low 24 bits.
        s.back = value < 0 ? -1 : (value & 0xFFFFFF);
        break;
    case GridStyleField::Fore:
        s.fore = value < 0 ? -1 : (value & 0xFFFFFF);
        break;
    case GridStyleField::Bold:
        s.bold = value != 0;
        break;
    case GridStyleField::Underline:
        s.underline = value != 0;
        break;
    case GridStyleField::HAlign:
        // Out-of-range values go to the nearest end: 7 becomes 3 and -1 becomes 0, no alignment.
        s.hAlign = uint8_t(std::clamp(value, 0, 3));
        break;
    case GridStyleField::VAlign:
        s.vAlign = uint8_t(std::clamp(value, 0, 3));
        break;
    }
    if (s == m_styles[from].style) return from;
    return internStyle(s);
}

uint32_t GridModel::internPicture(const QPixmap& p) {
    if (p.isNull()) return 0;
    // Copies of one QPixmap share a cache key and are stored once. Pictures loaded separately have
    // different keys even if their pixels match.
    const auto it = m_pictureIndex.constFind(p.cacheKey());
    if (it != m_pictureIndex.cend()) return it.value();
    m_pictures.push_back(p);
    const auto idx = uint32_t(m_pictures.size() - 1);
    m_pictureIndex.insert(p.cacheKey(), idx);
    return idx;
}

void GridModel::compactTables() {
    // a grid filled again and again keeps only the styles and pictures its cells still use, so
    // that pictures made anew for each fill do not pile up
    constexpr size_t kSmall = 32;
    if (m_styles.size() <= kSmall && m_pictures.size() <= kSmall) return;
    std::vector<uint32_t> styleTo(m_styles.size(), UINT32_MAX), pictureTo(m_pictures.size(), UINT32_MAX);
    std::vector<GridStyleEntry> styles;
    std::vector<QPixmap> pictures;
    // Index 0 maps to itself, whether or not a cell uses it.
    styleTo[0] = 0;
    pictureTo[0] = 0;
    styles.push_back(std::move(m_styles[0]));
    pictures.push_back(QPixmap());
    auto keepStyle = [&](uint32_t& index) {
        // An entry gets the next free index when first met and is moved across just that once.
        // Cells with styles 0, 7, 3, 7 end up with 0, 1, 2, 1.
        if (styleTo[index] == UINT32_MAX) {
            styleTo[index] = uint32_t(styles.size());
            styles.push_back(std::move(m_styles[index]));
        }
        index = styleTo[index];
    };
    auto keep = [&](GridCell& c) {
        keepStyle(c.style);
        if (pictureTo[c.picture] == UINT32_MAX) {
            pictureTo[c.picture] = uint32_t(pictures.size());
            pictures.push_back(m_pictures[c.picture]);
        }
        c.picture = pictureTo[c.picture];
    };
    for (GridCell& c : m_head)
        keep(c);
    for (GridCell& c : m_cells)
        keep(c);
    // Column defaults are style indexes too; left alone, they would point into the old table when
    // rows are added next.
    for (GridColInfo& col : m_colInfo)
        keepStyle(col.defaultStyle);
    m_styles = std::move(styles);
    m_pictures = std::move(pictures);
    m_styleIndex.clear();
    for (size_t i = 0; i < m_styles.size(); ++i)
        m_styleIndex.insert(m_styles[i].style, uint32_t(i));
    m_pictureIndex.clear();
    // Starts at 1 because internPicture answers null pictures before it looks in the index.
    for (size_t i = 1; i < m_pictures.size(); ++i)
        m_pictureIndex.insert(m_pictures[i].cacheKey(), uint32_t(i));
}

void GridModel::setBaseFont(const QFont& font) {
    m_baseFont = font;
    // Each entry's font is derived from the base font, so all are made again. Cells keep their
    // indexes.
    for (GridStyleEntry& e : m_styles)
        rebuildStyleCache(e);
}

// ---- rows and columns ----

GridRowInfo* GridModel::rowInfo(int row) {
    return row >= 1 && row <= m_rows ? &m_rowInfo[row - 1] : nullptr;
}

const GridRowInfo* GridModel::rowInfo(int row) const {
    return row >= 1 && row <= m_rows ? &m_rowInfo[row - 1] : nullptr;
}

float GridModel::headerHeight(int headRow) const {
    return headRow >= 0 && headRow < m_headRows ? m_headHeights[headRow] : 0.f;
}

// Negative heights become 0 and unknown heading rows are ignored. No signal is sent from here.
void GridModel::setHeaderHeight(int headRow, float points) {
    if (headRow >= 0 && headRow < m_headRows) m_headHeights[headRow] = std::max(0.f, points);
}

GridColInfo* GridModel::colInfo(int col) {
    return col >= 0 && col <= m_cols ? &m_colInfo[col] : nullptr;
}

const GridColInfo* GridModel::colInfo(int col) const {
    return col >= 0 && col <= m_cols ? &m_colInfo[col] : nullptr;
}

// ---- selection ----

bool GridModel::rowSelected(int row) const {
    const GridRowInfo* ri = rowInfo(row);
    return ri && ri->selected;
}

void GridModel::setRowSelected(int row, bool selected) {
    setRowsSelected(row, row, selected);
}

void GridModel::setRowsSelected(int first, int last, bool selected) {
    first = std::max(first, 1);
    last = std::min(last, m_rows);
    if (last < first) return;
    for (int r = first; r <= last; ++r)
        m_rowInfo[r - 1].selected = selected;
    // The block starts at column 0 so that the row headings are refreshed along with the cells.
    GridBlock b;
    b.dataFirst = first;
    b.dataLast = last;
    b.colFirst = 0;
    b.colLast = m_cols;
    notifyBlock(b);
}

void GridModel::clearRowSelection() {
    int first = 0, last = -1;
    for (int r = 1; r <= m_rows; ++r) {
        if (!m_rowInfo[r - 1].selected) continue;
        m_rowInfo[r - 1].selected = false;
        if (!first) first = r;
        last = r;
    }
    // One block runs from the first to the last row that changed: clearing rows 2 and 9 reports 2
    // to 9, including the unselected rows between.
    if (first) {
        GridBlock b;
        b.dataFirst = first;
        b.dataLast = last;
        b.colFirst = 0;
        b.colLast = m_cols;
        notifyBlock(b);
    }
}

// A cell counts as selected through its whole row or through the block. The block needs its first
// corner at the top left; with the corners swapped no cell matches.
bool GridModel::isCellSelected(int col, int row) const {
    if (rowSelected(row)) return true;
    return col >= m_selCol && col <= m_selCol2 && row >= m_selRow && row <= m_selRow2;
}

void GridModel::setSelectionBlock(int col, int row, int col2, int row2) {
    // The old block is cleared first so that its cells are reported too and lose their highlight.
    clearSelectionBlock();
    m_selCol = col;
    m_selRow = row;
    m_selCol2 = col2;
    m_selRow2 = row2;
    if (hasSelectionBlock()) {
        GridBlock b;
        b.dataFirst = row;
        b.dataLast = row2;
        b.colFirst = col;
        b.colLast = col2;
        notifyBlock(b);
    }
}

void GridModel::clearSelectionBlock() {
    if (!hasSelectionBlock()) return;
    GridBlock b;
    // The block is noted before the fields are overwritten, and clipped because deleteRows calls
    // this after the row count has dropped. Start 1 with end 0 is the empty block.
    b.dataFirst = std::max(1, m_selRow);
    b.dataLast = std::min(m_rows, m_selRow2);
    b.colFirst = std::max(0, m_selCol);
    b.colLast = std::min(m_cols, m_selCol2);
    m_selCol = m_selRow = 1;
    m_selCol2 = m_selRow2 = 0;
    notifyBlock(b);
}

// ---- spans ----

namespace {

// Touching is not overlapping: a span over columns 1 and 2 and another from column 3 in the same
// row can both stay.
bool overlaps(const GridSpan& a, const GridSpan& b) {
    return a.col < b.col + b.numCols && b.col < a.col + a.numCols && a.row < b.row + b.numRows &&
           b.row < a.row + a.numRows;
}

} // namespace

bool GridModel::addSpan(int col, int row, int numCols, int numRows) {
    if (!validCell(col, row) || col < 1 || numCols < 1 || numRows < 1) return false;
    numCols = std::min(numCols, m_cols - col + 1);
    if (row >= 1)
        numRows = std::min(numRows, m_rows - row + 1);
    else
        numRows = std::min(numRows, m_headRows + row); // heading rows run -row .. headRows - 1
    // A span clipped or asked down to one cell is no span: the one that starts there is removed
    // and the result is false.
    if (numCols == 1 && numRows == 1) {
        removeSpan(col, row);
        return false;
    }
    // Heading spans are stored with the heading row as a positive index so that a span reaches
    // downwards over rows index .. index + numRows - 1, like data spans do.
    GridSpan span{col, row >= 1 ? row : -row, numCols, numRows};
    auto dropOverlaps = [&](std::vector<GridSpan>& list) {
        std::erase_if(list, [&](const GridSpan& s) { return overlaps(s, span); });
    };
    if (row >= 1) {
        // Spans are listed under their first row, so one that reaches into this area may start up
        // to m_maxSpanRows - 1 rows higher. With a maximum of 3, a two-row span at row 10 searches
        // rows 8 to 11.
        const int from = std::max(1, row - m_maxSpanRows + 1), to = row + numRows - 1;
        for (int r = from; r <= to; ++r)
            dropOverlaps(m_rowInfo[r - 1].spans);
        m_rowInfo[row - 1].spans.push_back(span);
        // This may exceed the tallest span left, which only lengthens searches, but it must not
        // fall below one, or spanAt would miss it.
        m_maxSpanRows = std::max(m_maxSpanRows, numRows);
    } else {
        for (auto& list : m_headSpans)
            dropOverlaps(list);
        m_headSpans[-row].push_back(span);
    }
    GridBlock b;
    if (row >= 1) {
        b.dataFirst = row;
        b.dataLast = row + numRows - 1;
    } else {
        b.headFirst = -row;
        b.headLast = -row + numRows - 1;
    }
    b.colFirst = col;
    b.colLast = col + numCols - 1;
    notifyBlock(b);
    return true;
}

bool GridModel::removeSpan(int col, int row) {
    if (!validCell(col, row)) return false;
    std::vector<GridSpan>& list = row >= 1 ? m_rowInfo[row - 1].spans : m_headSpans[-row];
    const auto before = list.size();
    // Only a span that starts at this very cell is removed; one that merely covers it stays. No
    // signal is sent.
    std::erase_if(list, [&](const GridSpan& s) { return s.col == col; });
    return list.size() != before;
}

const GridSpan* GridModel::spanAt(int col, int row) const {
    if (!validCell(col, row)) return nullptr;
    auto covers = [&](const GridSpan& s, int r) {
        return col >= s.col && col < s.col + s.numCols && r >= s.row && r < s.row + s.numRows;
    };
    if (row >= 1) {
        // Walks upwards from the row itself, as far as the tallest span could reach. The returned
        // pointer is into the row's list and ends with the next change to it.
        for (int r = row; r >= std::max(1, row - m_maxSpanRows + 1); --r)
            for (const GridSpan& s : m_rowInfo[r - 1].spans)
                if (covers(s, row)) return &s;
        return nullptr;
    }
    for (const auto& list : m_headSpans)
        for (const GridSpan& s : list)
            if (covers(s, -row)) return &s;
    return nullptr;
}

// ---- sort ----

void GridModel::sortRows(int first, int last, const std::vector<Key>& keys) {
    first = std::max(first, 1);
    last = std::min(last, m_rows);
    if (last <= first || keys.empty()) return;
    const int stride = m_cols + 1;
    std::vector<int> order(last - first + 1);
    std::iota(order.begin(), order.end(), first);
    // Sorts row numbers, not cells. Later keys count only when earlier ones tie, and full ties
    // keep their order: rows 2 to 4 with "b", "A", "b" give 3, 2, 4. Each key's column must exist,
    // as it is used directly as an index.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const GridCell* ra = &m_cells[size_t(a - 1) * stride];
        const GridCell* rb = &m_cells[size_t(b - 1) * stride];
        for (const Key& k : keys) {
            const int cmp = QString::compare(ra[k.col].text, rb[k.col].text, Qt::CaseInsensitive);
            if (cmp != 0) return k.descending ? cmp > 0 : cmp < 0;
        }
        return false;
    });
    if (!m_batch) emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Rows are moved out to a second array and then back, because moving them in place would
    // overwrite rows still waiting for their turn.
    std::vector<GridCell> cells(order.size() * stride);
    std::vector<GridRowInfo> infos(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        GridCell* src = &m_cells[size_t(order[i] - 1) * stride];
        std::move(src, src + stride, &cells[i * stride]);
        // Row properties, the selected flag and spans among them, travel with their row.
        infos[i] = std::move(m_rowInfo[order[i] - 1]);
    }
    std::move(cells.begin(), cells.end(), m_cells.begin() + size_t(first - 1) * stride);
    for (size_t i = 0; i < order.size(); ++i) {
        GridRowInfo& ri = m_rowInfo[first - 1 + i];
        ri = std::move(infos[i]);
        // A span moves with its first row and must carry that row's new number, or spanAt and the
        // export would place it wrongly.
        for (GridSpan& s : ri.spans)
            s.row = first + int(i);
    }
    if (!m_batch)
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    else
        m_batchReset = true;
}

} // namespace platform
