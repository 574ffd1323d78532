#pragma once

// The parts grids of the catalogue page: their 18 columns with two heading rows, and the fill of a
// planned list into one of them.

#include "catalogue_page/PartsListRules.h"

#include <QPixmap>

#include <array>

namespace platform {
class Grid;
}

namespace catalogue_page {

// The grid's columns (from 1).
enum PartsColumn {
    colName = 1,      // header: the part name (joined over 1-4); detail: CDGITC
    colPartNo = 2,    // the part number as shown
    colValidity = 3,  // first and last date
    colDesc = 4,      // attribute and option texts (joined over 4-6 in detail rows)
    colKey = 5,       // header: the key and part-name code
    colGroup = 6,     // header: the group number
    colRemark = 7,    //
    colQty = 8,       //
    colPrice = 9,     // list price
    colDcRate = 10,   // discount rate
    colDcPrice = 11,  // discount price
    colMemo = 12,     // memo picture
    colPhoto = 13,    // photo picture
    colGroupKey = 14, // hidden from here on: group number
    colHotspot = 15,  // hotspot key
    colPnc = 16,      // part-name code (detail rows)
    colPartName = 17, // part name (detail rows)
    colOrdinal = 18,  // the line's place in the query's result
    kPartsColumns = 18
};

// The marks the cells of columns 12 and 13 show: a part without and with a memo, without and with
// a photo.
struct ListPictures {
    std::array<QPixmap, 2> memo, photo;
};

// Columns, heading rows, widths and the hidden key columns of a parts grid; then SetHeaderSpans.
void SetUpPartsGrid(platform::Grid& grid);
// Joins the heading cells: columns 1-4 and 7-14 of the first heading row, 4-6 and 12-13 of the
// second.
void SetHeaderSpans(platform::Grid& grid);
// The heading texts in the current language; then FitHeadingWidths.
void SetHeaderTexts(core::AppState& s, platform::Grid& grid);
// Widens the shown columns whose heading (or joined heading) would be cut in the grid's font;
// never narrows one below its design width.
void FitHeadingWidths(platform::Grid& grid);

// Writes the planned rows into the grid (emptied first), painting suspended: header rows with the
// part name and keys, detail rows with every column, block and fit colours on whole rows, prices,
// memo and photo marks.
void WriteList(core::AppState& s, platform::Grid& grid, const std::vector<PageLine>& lines,
               const ListPlan& plan, const ListPictures& pictures);

} // namespace catalogue_page
