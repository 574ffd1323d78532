/*
 * Sets up the two-line heading of the parts grid and fills its rows from a plan. SetUpPartsGrid
 * comes first, since it sets the columns and heading lines that the others write to;
 * SetHeaderTexts then has the columns widened to fit its labels. WriteList replaces all rows: each
 * ListRow points by index into the page lines and becomes either a heading row or a part row.
 * Prices are fetched beforehand, so the row loop only looks them up.
 */
#include "catalogue_page/PartsList.h"

#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/TextRoutines.h"
#include "platform/widgets/Grid.h"
#include "ui/clsSpread.h"

#include <QFontMetricsF>
#include <QSet>

#include <algorithm>

namespace catalogue_page {

using platform::Grid;

namespace {

constexpr int kHead1 = Grid::SpreadHeader;
constexpr int kHead2 = Grid::SpreadHeader + 1;

// Widths in characters of the shown columns 1 to 13.
constexpr double kWidths[] = {0, 14, 15, 23, 30, 11, 7, 18, 5, 9, 6, 9, 3, 3};

} // namespace

void SetUpPartsGrid(Grid& grid) {
    grid.setMaxRows(0);
    grid.setMaxCols(kPartsColumns);
    grid.setColHeaderRows(2);
    grid.setRowHeadersShow(false);
    grid.setSelectMode(Grid::SelectMode::MultiRow);
    for (int c = 1; c <= colPhoto; ++c)
        grid.setColWidth(c, kWidths[c]);
    for (int c = colGroupKey; c <= kPartsColumns; ++c)
        grid.setColHidden(c, true);
    SetHeaderSpans(grid);
}

void SetHeaderSpans(Grid& grid) {
    // The arguments are first column, heading line, and the numbers of columns and lines joined:
    // this call joins columns 1 to 4 of the upper line.
    grid.addCellSpan(1, kHead1, 4, 1);
    grid.addCellSpan(7, kHead1, 8, 1);
    grid.addCellSpan(4, kHead2, 3, 1);
    grid.addCellSpan(12, kHead2, 2, 1);
}

void SetHeaderTexts(core::AppState& s, Grid& grid) {
    auto head = [&](int col, int row, int index) {
        grid.setCellText(col, row, core::GetLabel(s, "SPREAD", index));
    };
    // A joined cell gets its text at its first column, so columns 5 and 6 of the lower line get
    // none: they lie under the heading at 4.
    head(1, kHead1, 12);
    head(5, kHead1, 39);
    head(6, kHead1, 3);
    head(1, kHead2, 37);
    head(2, kHead2, 13);
    head(3, kHead2, 25);
    head(4, kHead2, 24);
    head(7, kHead2, 14);
    head(8, kHead2, 18);
    head(9, kHead2, 1);
    head(10, kHead2, 35);
    head(11, kHead2, 34);
    head(12, kHead2, 26);
    FitHeadingWidths(grid);
}

void FitHeadingWidths(Grid& grid) {
    struct Joined {
        int row, col, count;
    };
    // The same four spans as in SetHeaderSpans; a change there has to be made here too, or
    // headings are measured against the wrong columns.
    static constexpr Joined joined[] = {{kHead1, 1, 4}, {kHead1, 7, 8}, {kHead2, 4, 3}, {kHead2, 12, 2}};
    auto spanOf = [](int row, int col) -> const Joined* {
        for (const Joined& j : joined)
            if (j.row == row && col >= j.col && col < j.col + j.count) return &j;
        return nullptr;
    };
    // Texts are measured in pixels but column widths are set in characters, so the width of a 0
    // converts between them; the lower bound of 1 rules out a division by zero.
    const double charPx = std::max(1.0, QFontMetricsF(grid.font()).horizontalAdvance(QLatin1Char('0')));
    for (int row : {kHead1, kHead2}) {
        for (int col = 1; col <= colPhoto; ++col) {
            const Joined* j = spanOf(row, col);
            if (j && j->col != col) continue; // the joined cell is measured at its first column
            const QString text = grid.cellText(col, row);
            if (text.trimmed().isEmpty()) continue;
            const double need = QFontMetricsF(grid.cellFont(col, row)).horizontalAdvance(text) + 2;
            const int room = grid.cellTextRect(col, row).width();
            if (room <= 0 || need <= room) continue;
            // the missing width goes evenly to the shown columns under the heading
            QList<int> cols;
            for (int c = col; c < col + (j ? j->count : 1); ++c)
                if (!grid.colHidden(c)) cols << c;
            if (cols.isEmpty()) continue;
            // With need 130, room 100, charPx 6 and two shown columns, each gets 30 / 6 / 2 + 0.5
            // = 3 characters more. Since need exceeds room here, this method only widens columns.
            const double more = (need - room) / charPx / cols.size() + 0.5;
            for (int c : cols)
                grid.setColWidth(c, grid.colWidth(c) + more);
        }
    }
}

void WriteList(core::AppState& s, Grid& grid, const std::vector<PageLine>& lines, const ListPlan& plan,
               const ListPictures& pictures) {
    platform::ReDrawOff quiet(grid);
    grid.setMaxRows(0);
    grid.setMaxRows(int(plan.rows.size()));
    ui::clsSpread colours;
    colours.SetSpread(&grid);
    const QString& keyKind = s.car.i_PKGb;
    // the prices of the page's parts, read in one query
    QHash<QString, core::PartPrices> prices;
    {
        QStringList parts;
        QSet<QString> seen;
        for (const ListRow& r : plan.rows) {
            const QString& partNo = lines[size_t(r.line)].partNo;
            // Heading rows need no price, and a part that stands on several rows is asked for
            // once.
            if (!r.header && !seen.contains(partNo)) {
                seen.insert(partNo);
                parts << partNo;
            }
        }
        prices = core::GetPartPricesOf(s, parts);
    }
    int row = 0;
    for (const ListRow& r : plan.rows) {
        // Grid rows count from 1. The step is taken at the top because the heading branch leaves
        // by continue.
        ++row;
        const PageLine& line = lines[size_t(r.line)];
        const QString ordinal = r.ordinal > 0 ? QString::number(r.ordinal) : QString();
        colours.SetRowBackColor(row, r.back);
        int last = 0;
        colours.SetRowForeColor(row, r.fore, last);
        if (r.header) {
            grid.setCellText(colName, row, u' ' + line.name);
            grid.addCellSpan(colName, row, 4, 1);
            // setRow and setCol choose the cell that the alignment calls after them act on.
            grid.setRow(row);
            grid.setCol(colName);
            grid.setTypeHAlign(Grid::HAlign::Left);
            grid.setTypeVAlign(Grid::VAlign::Center);
            grid.setCellText(colKey, row, HeaderKeyText(keyKind, line));
            grid.setCellText(colGroup, row, line.group);
            grid.setCellText(colGroupKey, row, line.group);
            grid.setCellText(colHotspot, row, plan.headerKeyIsKey1 ? line.key1 : HotspotKey(keyKind, line));
            grid.setCellText(colOrdinal, row, ordinal);
            continue;
        }
        grid.setCellText(colName, row, line.mark);
        // Only the cell gets the shown form; prices, memo and photo are looked up by the unchanged
        // line.partNo.
        grid.setCellText(colPartNo, row, core::ShownPartNo(line.partNo));
        grid.setCellText(colValidity, row, ValidityText(line));
        grid.setCellText(colDesc, row, DescriptionText(s, line));
        grid.addCellSpan(colDesc, row, 3, 1);
        grid.setCellText(colRemark, row, line.remark);
        grid.setCellText(colQty, row, QuantityText(line.quantity));
        const core::PartPrices price = prices.value(line.partNo);
        grid.setCellText(colPrice, row, price.price);
        grid.setCellText(colDcRate, row, price.dcRate);
        grid.setCellText(colDcPrice, row, price.dcPrice);
        grid.setRow(row);
        grid.setCol(colMemo);
        // A part missing from the map yields an empty text and so picture 0; only O selects
        // picture 1.
        grid.setCellPicture(pictures.memo[s.partMemoMap.value(line.partNo) == QLatin1String("O") ? 1 : 0]);
        grid.setCol(colPhoto);
        grid.setCellPicture(pictures.photo[s.partPhotoSet.contains(line.partNo) ? 1 : 0]);
        // PartsCsv reads the group and hotspot key back from these cells, so they are filled
        // although SetUpPartsGrid hides colGroupKey and the columns after it.
        grid.setCellText(colGroupKey, row, line.group);
        grid.setCellText(colHotspot, row, HotspotKey(keyKind, line));
        grid.setCellText(colPnc, row, line.pnc);
        grid.setCellText(colPartName, row, line.name);
        grid.setCellText(colOrdinal, row, ordinal);
    }
}

} // namespace catalogue_page
