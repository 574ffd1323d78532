#pragma once

#include "GroupOpener.h"

#include <QString>

#include <vector>

class QPoint;
class QWidget;

namespace ui {
class clsMenu;
}

namespace groups {

// One unit group of the large-group popup.
struct PopupRow {
    QString heading;   // the first two characters of the unit group: its sub-menu
    QString unitGroup; // trimmed
    QString name;      // in the current language
    QString match;     // "1" fits, else present but not fitting
};

// The unit groups of a large group (0..5) for the popup, in number order: those of the vehicle's
// segment and region that the unit-group map holds, one per unit group. Throws DbError when the
// query fails.
std::vector<PopupRow> LargeGroupPopupRows(AppState& s, int largeGroupIndex);

// Fills a root popup: one sub-menu per heading (black), under it one item per unit group, "number
// <tab> name", blue when it fits and red otherwise, on a light orange when selected; item ids from
// 100 on, the unit group in each item's Tag.
void BuildLargeGroupMenu(ui::clsMenu& root, const std::vector<PopupRow>& rows);

// The popup of a right click on a large-group picture: lists the unit groups at the screen
// position and opens the one chosen (OpenUGr). Nothing is opened when nothing is chosen or the
// large group has no row. True when a page was opened.
bool ShowLargeGroupPopup(AppState& s, QWidget* owner, int largeGroupIndex, const QPoint& globalPos,
                         const GroupPageHook& openPage);

} // namespace groups
