#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace platform {
class Grid;
}

namespace core {
struct AppState;
}

namespace shopping {

using core::AppState;

// The columns of a parts grid in the search-list layout that an order reads.
enum PartsListColumn : int {
    kColPartNo = 2,
    kColQuantity = 8,
    kColListPrice = 9,
    kColDiscountPrice = 11,
    kColPnc = 16,
    kColPartName = 17,
};

// One line to order: the part number without blanks, as the list shows it otherwise.
struct OrderLine {
    QString partNo;
    QString pnc;
    QString partName;
    int quantity = 1;
    double price = 0.0;
};

// The selected rows of a parts grid (search-list layout) that carry a part number, as order
// lines: the quantity is 1 when the cell holds no whole number, the price the discount price when
// g_OdrPrice is not "0", else the list price (0 when the cell holds no number).
std::vector<OrderLine> SelectedOrderLines(const AppState& s, const platform::Grid& grid);

// Asked for a part already in the bag: true raises its quantity by the ordered one.
using RaiseQuantityQuestion = std::function<bool(const QString& partNo)>;

// Orders the lines into the shopping bag for the current vehicle. A part already in the bag asks
// before its quantity is raised. The whole order is one change: when a line cannot be stored
// nothing is stored and the user is told. Returns the number of lines ordered (-1 when the order
// failed) and shows it in the status bar.
int AddRowsToShopList(AppState& s, const std::vector<OrderLine>& lines, const RaiseQuantityQuestion& raise);
// The same for the selected rows of a grid, asking in a message box.
int AddRowsToShopList(AppState& s, const platform::Grid& grid);

// The highest sequence number of this month's bag lines (0 when there is none).
int GetMaxShopSeq(AppState& s);

// Shows the full or the empty bag picture on the main window.
void RefreshShopIcon(AppState& s);

// Today's month as "YYYYMM" (the clock can be set by tests).
QString CurrentShopMonth(const AppState& s);

} // namespace shopping
