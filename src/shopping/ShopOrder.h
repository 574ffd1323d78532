#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace platform {
class Grid;
}

class QWidget;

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
// lines: the quantity is 1 when the cell holds no whole number above 0, the price the discount price when
// g_OdrPrice is not "0", else the list price (0 when the cell holds no number).
std::vector<OrderLine> SelectedOrderLines(const AppState& s, const platform::Grid& grid);

// Asked for a part already in the bag: true raises its quantity by the ordered one.
using RaiseQuantityQuestion = std::function<bool(const QString& partNo)>;

// The largest quantity one bag line holds.
inline constexpr int kMaxShopQuantity = 32766;

// One part to put into the bag, with the values its window has for it: the part number without
// blanks, the catalogue and car it was found for, its part-name code and name, and a quantity of
// at least 1.
struct ShopEntry {
    QString partNo;
    QString catalogNo;
    QString carName;
    QString pnc;
    QString partName;
    int quantity = 1;
};

// What adding one part did.
enum class AddOutcome {
    Added,    // a new line
    Raised,   // the part was in the bag and its quantity was raised
    Kept,     // the part was in the bag and the user kept its quantity
    TooLarge, // raising would take the quantity over kMaxShopQuantity: nothing changed
    Failed,   // the database refused the change: nothing changed
};

// The add rule for one part: a new line (priced from the price list: the discount price when
// g_OdrPrice is not "0", else the list price, 0 without a price row; this month and its next
// sequence number), or, for a part already in the bag, its quantity raised when `raise` says so.
// The bag picture follows. Database failures raise DbError; nothing is half-written.
AddOutcome AddToShopList(AppState& s, const ShopEntry& entry, const RaiseQuantityQuestion& raise);

// The same as the windows use it: the question is asked in a message box, a quantity over the
// limit and a database failure are told in one. This is the entry for every window that puts a
// part into the bag (part search, job and PNC conversions, the bag's own add dialog).
AddOutcome AddPartToShopList(AppState& s, const ShopEntry& entry, QWidget* parent = nullptr);

// The question asked for a part already in the bag (Yes raises its quantity).
bool AskRaiseQuantity(AppState& s, const QString& partNo, QWidget* parent = nullptr);

// Orders the lines into the shopping bag for the current vehicle. A part already in the bag asks
// before its quantity is raised. The whole order is one change: when a line cannot be stored
// nothing is stored and the user is told. Returns the number of lines that changed the bag (added,
// or raised after a Yes; a No or a quantity over the limit changes nothing; -1 when the order
// failed) and shows it in the status bar.
int AddRowsToShopList(AppState& s, const std::vector<OrderLine>& lines, const RaiseQuantityQuestion& raise);
// The same for the selected rows of a grid, asking in a message box.
int AddRowsToShopList(AppState& s, const platform::Grid& grid);

// The highest sequence number of this month's bag lines (0 when there is none).
int GetMaxShopSeq(AppState& s);

// Shows the full or the empty bag picture on the main window.
void RefreshShopIcon(AppState& s);
// The same when the caller has just read the bag: full when it holds a line.
void ShowShopIcon(AppState& s, bool full);

// Today's month as "YYYYMM" (the clock can be set by tests).
QString CurrentShopMonth(const AppState& s);

} // namespace shopping
