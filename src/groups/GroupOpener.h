#pragma once

#include <QString>

#include <array>
#include <functional>
#include <vector>

class QWidget;

namespace core {
struct AppState;
}

namespace groups {

using core::AppState;

// One group page of a unit group, as the opener and the group chooser offer it.
struct GroupRow {
    QString group;     // GDGRNO
    QString name;      // the group's name in the current language
    QString condition; // the attribute and option texts the row stands for
    bool fits = false; // the group is in the group map (shown blue, else red)
};

// How the opener hands a group to the catalogue page. `chosen` tells the page that the user
// picked the group in the chooser (the page then fills its list before it shows the
// illustration, and leaves the view switch alone) rather than the unit group having only this
// one page.
struct GroupPageOpen {
    QString group;
    QString caption; // lblGrNmDesc: group, " : ", name, and "(condition)" when there is one
    bool chosen = false;
};
using GroupPageHook = std::function<void(const GroupPageOpen&)>;

// The group rows of a unit group for the current vehicle: the catalogue's group rows of the unit
// group joined with their group names of the vehicle's segment and region. In the match mode ON
// (or empty) a row must also fit the vehicle's drive type, weight slot and attribute codes 1 to
// 10, where the vehicle has one (an empty column fits any). Rows come in the database's order.
// Throws DbError when the query fails.
std::vector<GroupRow> UnitGroupRows(AppState& s, const QString& unitGroup);

// The condition text of a group row from its attribute columns (DT, WT, 01..10, each text
// followed by " >") and its five option columns ("[a,b]").
QString ConditionText(const AppState& s, const std::array<QString, 12>& attributeCodes,
                      const std::array<QString, 5>& optionCodes);
// The caption of a group page.
QString PageCaption(const GroupRow& row);

// Opens a unit group: nothing when it has no group row for the vehicle, the page at once when it
// has one, else the group chooser (modal) and the page of the row chosen there. The page is
// opened through the hook (nothing is opened while it is unset). True when a page was opened.
bool OpenUGr(AppState& s, QWidget* owner, const QString& unitGroup, const GroupPageHook& openPage);

} // namespace groups
