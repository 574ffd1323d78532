// Printing of a grid: the visible columns in bands as wide as the paper, the rows in pages as
// long as the paper, the heading rows at the top of every page. Pages run across the bands of
// one run of rows, then on to the next rows.

#include "platform/GridFiles.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/GridView.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

const QColor kPaper(Qt::white);
const QColor kInk(Qt::black);
const QColor kHeadingBack(235, 235, 235);
const QColor kLine(160, 160, 160);

} // namespace

// The layout that planPrint works out and paintPlannedPage draws. Positions and sizes stay in
// screen pixels until the painter is scaled, so one plan describes a page at any resolution.
struct GridPrintPlan {
    struct Lane {
        int key; // a column, a heading row index or a data row
        int pos; // x or y in screen pixels
        int size;
    };
    double scale = 1;
    QFont font;
    std::vector<std::vector<Lane>> bands; // columns, x within the page
    std::vector<Lane> heads;              // heading rows, y from the top
    std::vector<std::vector<Lane>> runs;  // data rows, y below the headings
    // planPrint puts at least one band and one run in a plan, so a grid without data rows still
    // gives a page with its headings.
    int pages() const { return int(bands.size() * runs.size()); }
};

bool Grid::printSheet() {
    m_lastError.clear();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(m_printOrientation == PrintOrientation::Landscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
    // Cancelling returns false with m_lastError still as cleared above, which tells it apart from
    // a failed print. Otherwise the orientation picked in the dialog is kept for the next call,
    // even if printing then fails.
    if (!Dialogs::print(this, printer)) return false;
    m_printOrientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                             ? PrintOrientation::Landscape
                             : PrintOrientation::Portrait;
    return printTo(printer);
}

bool Grid::printTo(QPrinter& printer) {
    m_lastError.clear();
    m_lastPageCount = 0;
    GridPendingFile pending;
    const QString target =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    // Output to a named PDF goes to the pending file's temporary path and is committed only after
    // a clean finish. From here on, each way out has to give the printer its own file name back.
    if (!target.isEmpty()) {
        if (!pending.open(target, &m_lastError)) return false;
        printer.setOutputFileName(pending.tempPath());
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        printer.setOutputFileName(target);
        m_lastError = target.isEmpty() ? QStringLiteral("The printer could not be started.")
                                       : QStringLiteral("Cannot write %1.").arg(target);
        return false;
    }
    const GridPrintPlan plan = planPrint(printer.pageLayout(), printer.resolution());
    for (int page = 0; page < plan.pages(); ++page) {
        if (page > 0) printer.newPage();
        paintPlannedPage(painter, plan, page);
    }
    m_lastPageCount = plan.pages();
    // The painter must end before the name is restored and the file committed: ending finishes the
    // document, and the printer refuses a new file name while it is being painted on.
    const bool ended = painter.end();
    if (!target.isEmpty()) printer.setOutputFileName(target);
    if (!ended || printer.printerState() == QPrinter::Error) {
        m_lastError = QStringLiteral("Printing failed.");
        return false;
    }
    return target.isEmpty() || pending.commit(&m_lastError);
}

GridPrintPlan Grid::planPrint(const QPageLayout& layout, int resolution) const {
    // everything is laid out in screen pixels (96 to the inch) and scaled to the paper
    GridPrintPlan plan;
    // At 1200 dots per inch the scale is 12.5, so a printable width of 9600 device pixels holds
    // 768 screen pixels of columns.
    plan.scale = std::max(1, resolution) / 96.0;
    const QRectF paint = layout.paintRectPixels(std::max(1, resolution));
    const int pageW = std::max(1, int(paint.width() / plan.scale));
    const int pageH = std::max(1, int(paint.height() / plan.scale));

    plan.font = font();
    // The painter's scale already enlarges the text, so the font is fixed in pixels; a point size
    // would be resolved against the printer's resolution and then scaled again. 10 points become
    // 13 pixels. A font already set in pixels reports no positive point size and is left alone.
    if (plan.font.pointSizeF() > 0)
        plan.font.setPixelSize(std::max(1, int(std::lround(plan.font.pointSizeF() * 96.0 / 72.0))));

    plan.bands.resize(1);
    int x = 0;
    auto addColumn = [&](int col, int width) {
        // A column is never split between bands. With a page width of 700, widths 300, 300 and 200
        // give a band of two columns and a second band starting at x 0. The test for x > 0 lets a
        // column wider than the page have a band of its own without leaving an empty one before
        // it.
        if (x > 0 && x + width > pageW) {
            plan.bands.emplace_back();
            x = 0;
        }
        plan.bands.back().push_back({col, x, width});
        x += width;
    };
    // The row header takes key 0 and is added first, so it appears in the first band only and is
    // not repeated on the later ones.
    if (m_printRowHeaders && m_rowHeadersShow && m_rowHeaderWidth != 0)
        addColumn(0, m_vHeader->sizeHint().width());
    for (int c = 1; c <= m_model->maxCols(); ++c)
        if (!colHidden(c)) addColumn(c, colPx(c));

    int headH = 0;
    if (m_colHeadersShow)
        for (int k = 0; k < m_model->headerRows(); ++k) {
            plan.heads.push_back({k, headH, m_hHeader->headRowHeight(k)});
            headH += plan.heads.back().size;
        }
    plan.runs.resize(1);
    int y = headH;
    for (int r = 1; r <= m_model->maxRows(); ++r) {
        const GridRowInfo* ri = m_model->rowInfo(r);
        const int h = ri->height > 0 ? rowPx(ri->height) : defaultRowPx();
        // Testing for an empty run, not for y, matters because y starts below the headings. A row
        // too tall for the page, or any row under headings that fill it, still gets a place, so
        // each run moves forward by at least one row.
        if (!plan.runs.back().empty() && y + h > pageH) {
            plan.runs.emplace_back();
            y = headH;
        }
        plan.runs.back().push_back({r, y, h});
        y += h;
    }
    return plan;
}

void Grid::paintPlannedPage(QPainter& painter, const GridPrintPlan& plan, int page) const {
    if (page < 0 || page >= plan.pages()) return;
    // With 3 bands, page 4 is band 1 of run 1, both counted from 0. The range check above also
    // keeps an empty plan from dividing by zero here.
    const std::vector<GridPrintPlan::Lane>& band = plan.bands[page % plan.bands.size()];
    const std::vector<GridPrintPlan::Lane>& run = plan.runs[page / plan.bands.size()];

    // Draws the cells of rows x band. A joined block is drawn once, at its first cell on the page,
    // over as much of it as the page holds.
    auto drawCells = [&](const std::vector<GridPrintPlan::Lane>& rows, bool heading) {
        if (rows.empty() || band.empty()) return;
        for (size_t i = 0; i < rows.size(); ++i) {
            for (size_t j = 0; j < band.size(); ++j) {
                const int col = band[j].key, key = rows[i].key;
                int aCol = col, aKey = key, nCols = 1, nRows = 1;
                if (col > 0)
                    if (const GridSpan* s = m_model->spanAt(col, heading ? -key : key)) {
                        aCol = s->col;
                        aKey = s->row;
                        nCols = s->numCols;
                        nRows = s->numRows;
                    }
                // A block of 5 rows anchored at row 8, on a page that starts at row 10, is drawn
                // at row 10 over rows 10 to 12, with the text of its anchor cell.
                const int firstKey = std::max(aKey, rows.front().key);
                size_t firstJ = j;
                // Hidden columns are missing from the band, so the block's first column here is
                // found by walking back, not by comparing with aCol. If columns 2 to 4 are joined
                // and 2 is hidden, the block starts at column 3. The walk stops before the row
                // header, key 0.
                while (firstJ > 0 && band[firstJ - 1].key >= aCol && band[firstJ - 1].key > 0)
                    --firstJ;
                if (key != firstKey || firstJ != j) continue;
                size_t lastJ = j;
                while (lastJ + 1 < band.size() && band[lastJ + 1].key < aCol + nCols)
                    ++lastJ;
                size_t lastI = i;
                while (lastI + 1 < rows.size() && rows[lastI + 1].key < aKey + nRows)
                    ++lastI;
                const QRect rect(band[j].pos, rows[i].pos, band[lastJ].pos + band[lastJ].size - band[j].pos,
                                 rows[lastI].pos + rows[lastI].size - rows[i].pos);
                const GridCell* cell = m_model->cell(aCol, heading ? -aKey : aKey);
                if (!cell) continue;
                painter.save();
                painter.setClipRect(rect);
                if (col == 0 && !heading) {
                    // Works on a copy because the text shown may be the row number, which the
                    // stored cell does not hold.
                    GridCell shown = *cell;
                    shown.text = m_model->rowHeaderText(key);
                    paintGridCell(painter, rect, *m_model, shown, kHeadingBack, kInk, Qt::AlignCenter,
                                  &plan.font, nullptr);
                } else {
                    paintGridCell(painter, rect, *m_model, *cell, heading ? kHeadingBack : kPaper, kInk,
                                  heading ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter),
                                  &plan.font, nullptr);
                }
                painter.restore();
                // each cell draws its right and bottom edge; the first row and column their others
                painter.setPen(QPen(kLine, 0));
                const QRectF edge = QRectF(rect).adjusted(0, 0, -0.5, -0.5);
                painter.drawLine(edge.topRight(), edge.bottomRight());
                painter.drawLine(edge.bottomLeft(), edge.bottomRight());
                if (j == 0) painter.drawLine(edge.topLeft(), edge.bottomLeft());
                // Under printed headings the first data row leaves out its top edge, since the
                // bottom edge of the headings already lies there.
                if (i == 0 && (heading || plan.heads.empty()))
                    painter.drawLine(edge.topLeft(), edge.topRight());
            }
        }
    };

    // The scale is undone after each page; printTo() uses one painter for the whole job, and the
    // scales would otherwise multiply from page to page.
    painter.save();
    painter.scale(plan.scale, plan.scale);
    drawCells(plan.heads, true);
    drawCells(run, false);
    painter.restore();
}

int Grid::printPageCount(const QPageLayout& layout, int resolution) const {
    return planPrint(layout, resolution).pages();
}

// Plans the whole grid again on every call, as printPageCount() does. Page numbers count from 0
// and match that count only for the same layout and resolution; a page out of range draws nothing.
void Grid::paintPrintPage(QPainter& painter, const QPageLayout& layout, int resolution, int page) const {
    paintPlannedPage(painter, planPrint(layout, resolution), page);
}

} // namespace platform
