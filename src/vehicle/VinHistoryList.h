#pragma once

#include <QRect>

#include <functional>

class QWidget;

namespace core {
struct AppState;
}
namespace platform {
class Grid;
}

namespace vehicle {

// The drop-down list of the VIN history under a VIN box (the model finder's and the VIN
// search's `sprCarNm`): the VIN and the car name of the VINs used last, newest first. The row
// under the pointer is selected, a click or Enter on a row takes it, and leaving the list hides it.
namespace vin_history {

// Rows shown at most; more scroll.
inline constexpr int kVisibleRows = 10;

// Makes the list as the window's control `sprCarNm`, hidden, at `twips` (left, top, width,
// height), the car-name column `carNameChars` wide. `take(row)` runs for the row clicked or
// entered.
platform::Grid* Make(QWidget* window, const QRect& twips, double carNameChars,
                     std::function<void(int row)> take);

// Fills the list from the VIN history and sizes it to its rows (ten at most). A database error is
// told to the user; an empty history, or one that cannot be read, leaves the list as it was.
void Load(core::AppState& s, platform::Grid& list);

// Opens the list over the window with the focus in it; an empty list stays closed.
void Drop(platform::Grid& list);

// The height in twips of a list that shows `rows` rows of `rowTwips` each (ten at most).
int HeightTwips(int rows, int rowTwips);

} // namespace vin_history

} // namespace vehicle
