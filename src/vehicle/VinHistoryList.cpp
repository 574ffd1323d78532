/*
 * Builds, fills and opens the drop-down grid of recently used VINs. Make() creates it hidden and
 * wires its events, Load() fills and sizes it, and Drop() shows it with the focus inside. That
 * focus matters, because losing it is what closes the list again.
 */
#include "vehicle/VinHistoryList.h"

#include "vehicle/ModelLookups.h"

#include "platform/Twips.h"
#include "platform/widgets/Grid.h"
#include "ui/FormLayout.h"
#include "ui/GridFit.h"
#include "ui/LoadOrTell.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace vehicle::vin_history {

using platform::Grid;

platform::Grid* Make(QWidget* window, const QRect& twips, double carNameChars,
                     std::function<void(int row)> take) {
    auto* list =
        ui::NewControl<Grid>(window, "sprCarNm", twips.left(), twips.top(), twips.width(), twips.height());
    list->setMaxCols(2);
    list->setColHeadersShow(false);
    list->setRowHeadersShow(false);
    list->setSelectMode(Grid::SelectMode::SingleRow);
    list->setColWidth(1, 22);
    list->setColWidth(2, carNameChars);
    list->setTextTipEnabled(false);
    list->hide();
    QObject::connect(list, &Grid::Click, list, [take](int, int row) { take(row); });
    QObject::connect(list, &Grid::MouseMove, list,
                     [list](int, int, int x, int y) { ui::SelectRowUnderPointer(*list, x, y); });
    QObject::connect(list, &Grid::KeyDown, list, [list, take](int& key, int) {
        // 13 is the Enter key. Setting `key`, a reference, to 0 marks the key as used up.
        if (key == 13) {
            take(list->activeRow());
            key = 0;
        }
    });
    QObject::connect(list, &Grid::LostFocus, list, [list] {
        // a click inside the list moves the focus within it; leaving it hides it
        QTimer::singleShot(0, list, [list] {
            if (!list->isAncestorOf(QApplication::focusWidget())) list->hide();
        });
    });
    return list;
}

// Three rows of 300 twips give 930, and 25 rows are cut to ten and give 3030; the extra 30 are
// added once.
int HeightTwips(int rows, int rowTwips) {
    return std::clamp(rows, 0, kVisibleRows) * rowTwips + 30;
}

void Load(core::AppState& s, platform::Grid& list) {
    const auto entries = ui::LoadOrTell(s, [&s] { return VinHistory(s); });
    // Past this point there is at least one row, which the rowHeight(1) call below relies on.
    if (entries.empty()) return;
    platform::FillRows(list, entries, [&list](int row, const VinHistoryEntry& e) {
        list.setCellText(1, row, e.vin);
        list.setCellText(2, row, e.carName);
    });
    // The factor 20 turns points into twips.
    const int rowTwips = int(list.rowHeight(1) * 20);
    list.resize(list.width(), platform::twipsToPixels(HeightTwips(list.maxRows(), rowTwips)));
}

void Drop(platform::Grid& list) {
    if (list.maxRows() < 1) {
        list.hide();
        return;
    }
    list.show();
    list.raise();
    list.setFocus();
}

} // namespace vehicle::vin_history
