#pragma once

#include <QAbstractTableModel>
#include <QBrush>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class TextArena;

// The look of one cell. Colours are 24-bit blue-green-red values; -1 is "the grid's default".
struct GridStyle {
    int back = -1;
    int fore = -1;
    bool bold = false;
    bool underline = false;
    uint8_t hAlign = 0; // Grid::HAlign
    uint8_t vAlign = 0; // Grid::VAlign

    bool operator==(const GridStyle& o) const {
        return back == o.back && fore == o.fore && bold == o.bold && underline == o.underline &&
               hAlign == o.hAlign && vAlign == o.vAlign;
    }
};
size_t qHash(const GridStyle& s, size_t seed = 0);

// One entry of the shared style table, with what painting needs made once.
struct GridStyleEntry {
    GridStyle style;
    QBrush backBrush; // NoBrush when the default applies
    QBrush foreBrush;
    QFont font; // the grid's font with bold and underline applied
    int alignment = 0;
    // `font` resolved for the screen it was last painted on (its dots per inch), made at the first
    // paint: every cell of the style shares its font engine instead of looking one up per text.
    mutable QFont screenFont;
    mutable int screenDpi = 0;
};

// One cell: its text and two small indexes, into the style table and into the picture table
// (0 = no picture).
struct GridCell {
    QString text;
    uint32_t style = 0;
    uint32_t picture = 0;
};

// A joined block of cells, anchored at its top-left cell (1-based col; row as the model counts).
struct GridSpan {
    int col = 0;
    int row = 0;
    int numCols = 1;
    int numRows = 1;
};

struct GridRowInfo {
    float height = 0; // points; 0 = the default height
    bool selected = false;
    std::vector<GridSpan> spans; // the spans anchored in this row
};

struct GridColInfo {
    double width = -1; // characters; -1 = the default width
    bool hidden = false;
    bool editable = false;
    uint32_t defaultStyle = 0; // given to the cells of rows added later
};

// A rectangle of cells in model terms: heading rows (0 = first) and data rows (1-based), and
// columns 0 (the row header) to maxCols.
struct GridBlock {
    int headFirst = 0, headLast = -1; // empty when headLast < headFirst
    int dataFirst = 1, dataLast = 0;  // empty when dataLast < dataFirst
    int colFirst = 1, colLast = 0;
    bool allRows = false; // the block was given as "every row": also sets the column defaults
    bool empty() const { return colLast < colFirst || (headLast < headFirst && dataLast < dataFirst); }
};

enum class GridStyleField : uint8_t { Back, Fore, Bold, Underline, HAlign, VAlign };

// What ending a batch did to the published rows, so the grid can bring the view's spans and
// row heights up to date.
struct GridBatchResult {
    bool reset = false;
    int insertedFirst = 1, insertedLast = 0; // data rows newly published
};

// The cells of a grid. Data rows and columns are 1-based here as in the grid's interface; the Qt
// model index of data cell (col, row) is (row - 1, col - 1); column 0 is the vertical header and
// the heading rows are the horizontal header.
//
// Cells are kept in one flat vector (rows x (maxCols + 1)), each a QString and two indexes, so a
// fill of many rows makes no allocation per cell beyond its text, and data() copies only the text
// or a cached brush or font. During a batch (the grid's ReDraw off) no model signal is sent; the
// rows are published to the view in one go when the batch ends.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // size
    int maxRows() const { return m_rows; }
    int maxCols() const { return m_cols; }
    int headerRows() const { return m_headRows; }
    void setMaxRows(int rows);
    void setMaxCols(int cols);
    void setHeaderRows(int rows);
    void deleteRows(int row, int count);

    // batches
    void beginBatch();
    GridBatchResult endBatch();
    bool inBatch() const { return m_batch; }
    bool batchResets() const { return m_batch && m_batchReset; } // ending the batch resets the view

    // cells; row <= 0 is heading row -row, row >= 1 a data row; nullptr when outside the grid
    const GridCell* cell(int col, int row) const;
    bool validCell(int col, int row) const;
    void setText(const GridBlock& block, const QString& text);
    // The data rows' texts read an arena in place: it is kept until the data rows go (maxRows 0).
    // Heading cells never take its texts.
    void keepTexts(std::shared_ptr<const TextArena> arena);
    // A cell's text as a QString of its own, for keeping outside the grid (an arena's text is
    // copied out of it).
    static QString ownText(const QString& text);
    void applyStyle(const GridBlock& block, GridStyleField field, int value);
    void setPicture(const GridBlock& block, const QPixmap& picture);
    QString rowHeaderText(int row) const; // col 0 text, or the row number

    const GridStyleEntry& styleEntry(uint32_t index) const { return m_styles[index]; }
    const GridStyleEntry& styleOf(const GridCell& c) const { return m_styles[c.style]; }
    const QPixmap& picture(uint32_t index) const { return m_pictures[index]; }
    size_t styleCount() const { return m_styles.size(); }
    size_t pictureCount() const { return m_pictures.size(); }
    void setBaseFont(const QFont& font);
    const QFont& baseFont() const { return m_baseFont; }

    // rows and columns
    GridRowInfo* rowInfo(int row); // data rows only
    const GridRowInfo* rowInfo(int row) const;
    float headerHeight(int headRow) const;
    void setHeaderHeight(int headRow, float points);
    GridColInfo* colInfo(int col); // 0..maxCols
    const GridColInfo* colInfo(int col) const;
    bool anyCustomRowHeight() const { return m_anyRowHeight; }
    void noteCustomRowHeight() { m_anyRowHeight = true; }

    // selection
    bool rowSelected(int row) const;
    void setRowSelected(int row, bool selected);
    void setRowsSelected(int first, int last, bool selected);
    void clearRowSelection();
    bool isCellSelected(int col, int row) const;
    void setSelectionBlock(int col, int row, int col2, int row2); // already clipped; col2 < col = none
    void clearSelectionBlock();
    bool hasSelectionBlock() const { return m_selCol2 >= m_selCol && m_selRow2 >= m_selRow; }
    int selCol() const { return m_selCol; }
    int selRow() const { return m_selRow; }
    int selCol2() const { return m_selCol2; }
    int selRow2() const { return m_selRow2; }

    // spans (row as cell(): <= 0 heading rows)
    bool addSpan(int col, int row, int numCols, int numRows);
    bool removeSpan(int col, int row);
    // The span that covers the cell, or nullptr.
    const GridSpan* spanAt(int col, int row) const;
    template <class F> void forEachDataSpan(F&& f) const {
        for (const GridRowInfo& ri : m_rowInfo)
            for (const GridSpan& s : ri.spans)
                f(s);
    }
    template <class F> void forEachHeaderSpan(F&& f) const {
        for (const auto& list : m_headSpans)
            for (const GridSpan& s : list)
                f(s);
    }

    // Stable sort of data rows first..last by the keys (column, descending); rows move whole.
    struct Key {
        int col;
        bool descending;
    };
    void sortRows(int first, int last, const std::vector<Key>& keys);

signals:
    void cellEdited(int col, int row);

private:
    GridCell* cellPtr(int col, int row);
    uint32_t internStyle(const GridStyle& s);
    uint32_t derive(uint32_t from, GridStyleField field, int value);
    uint32_t internPicture(const QPixmap& p);
    void compactTables(); // the styles and pictures no cell uses go (when the tables have grown)
    void rebuildStyleCache(GridStyleEntry& e) const;
    void notifyBlock(const GridBlock& b);
    void resizeColumns(int cols);
    void fillNewRows(int from, int to);

    int m_rows = 0;
    int m_published = 0;
    int m_cols = 0;
    int m_publishedCols = 0;
    int m_headRows = 1;
    std::vector<GridCell> m_cells; // data rows, stride m_cols + 1
    std::vector<GridCell> m_head;  // heading rows, same stride
    std::vector<GridRowInfo> m_rowInfo;
    std::vector<float> m_headHeights;
    std::vector<std::vector<GridSpan>> m_headSpans;
    std::vector<GridColInfo> m_colInfo;
    int m_maxSpanRows = 1;
    bool m_anyRowHeight = false;

    std::vector<GridStyleEntry> m_styles;
    QHash<GridStyle, uint32_t> m_styleIndex;
    std::vector<QPixmap> m_pictures;
    QHash<qint64, uint32_t> m_pictureIndex;
    QFont m_baseFont;
    std::vector<std::shared_ptr<const TextArena>> m_arenas; // of the data rows' texts

    int m_selCol = 1, m_selRow = 1, m_selCol2 = 0, m_selRow2 = 0;

    bool m_batch = false;
    bool m_batchReset = false;
    bool m_batchHeads = false;                           // heading cells changed in the batch
    int m_batchDataFirst = INT_MAX, m_batchDataLast = 0; // published data rows changed in the batch
    bool m_batchRowHeads = false;                        // and their row header among them
};

} // namespace platform
