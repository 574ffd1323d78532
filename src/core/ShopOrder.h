#pragma once

#include <QString>

namespace platform {
class Grid;
}

namespace core {

struct AppState;

// The columns of a parts grid in the search-list layout that an order reads.
enum PartsListColumn : int {
    kColPartNo = 2,
    kColQuantity = 8,
    kColListPrice = 9,
    kColDiscountPrice = 11,
    kColPnc = 16,
    kColPartName = 17,
};

// Orders the selected rows of a parts grid (search-list layout) into the shopping bag. A part
// already in the bag asks before its quantity is raised. The whole order is one change: when a
// row cannot be stored nothing is stored and the user is told. Returns the number of rows ordered
// (-1 when the order failed) and shows it in the status bar.
int AddRowsToShopList(AppState& s, platform::Grid& grid);

// The highest sequence number of this month's bag lines (0 when there is none).
int GetMaxShopSeq(AppState& s);

// Shows the full or the empty bag picture on the main window.
void RefreshShopIcon(AppState& s);

// Today's month as "YYYYMM" (the clock can be set by tests).
QString CurrentShopMonth(const AppState& s);

} // namespace core
