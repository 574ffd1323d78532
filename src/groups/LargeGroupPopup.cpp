/*
 * Shows the unit groups of a large group as a two-level popup menu and opens the one picked.
 * ShowLargeGroupPopup runs the steps in order: LargeGroupPopupRows queries and filters by the
 * unit-group match map, BuildLargeGroupMenu turns the rows into sub-menus, and the picked item's
 * Tag goes to OpenUGr. The menu builder relies on the row order that the query sets.
 */
#include "LargeGroupPopup.h"

#include "GroupFilter.h"

#include "core/AppState.h"
#include "core/Codes.h"
#include "platform/Database.h"
#include "platform/widgets/GridColor.h"
#include "platform/widgets/MessageHook.h"
#include "ui/clsMenu.h"

#include <QPoint>
#include <QWidget>

namespace groups {

using platform::Database;

namespace {

constexpr int kFirstId = 100;
constexpr int kHeadingColor = platform::bgr(0, 0, 0);
constexpr int kFitColor = platform::bgr(0, 0, 255);
constexpr int kNoFitColor = platform::bgr(255, 0, 0);
constexpr int kSelectedBack = platform::bgr(255, 230, 190);

} // namespace

std::vector<PopupRow> LargeGroupPopupRows(AppState& s, int largeGroupIndex) {
    const QString nameColumn =
        QStringLiteral("GNLG") +
        Database::checkOneOf(core::columnLanguage(s.g_Lang, s.g_SelType), core::languageCodes(), "language");
    const QString sql =
        QStringLiteral("SELECT DISTINCT substr(UIUGNO, 1, 2) AS MIDUGR, UIUGNO, UILRPG, %1 FROM MDBUGIPF A"
                       " LEFT JOIN MDBGNMPF B ON A.UIGRTY = B.GNGRTY AND A.UIUGNO = B.GNUGNO"
                       " WHERE UIGRTY = ?1 AND UILRCD = ?2 AND GNREG1 = ?3 ORDER BY UIUGNO, UILRPG")
            .arg(nameColumn);
    auto rs = s.pcDb().query(sql, {s.car.i_Sgmt, LargeGroupCode(largeGroupIndex), s.car.i_Reg1});
    std::vector<PopupRow> rows;
    QString last;
    while (rs.next()) {
        const QString unit = rs.field(1).trimmed();
        // `last` starts out empty, so the test for an empty list keeps a first unit with an empty
        // number from passing as a repeat. It holds the last accepted unit; repeats of a rejected
        // one fail the map lookup again.
        if (!rows.empty() && unit == last) continue;
        const QString match = s.ugrMatchMap.value(unit);
        if (match.isEmpty()) continue;
        last = unit;
        rows.push_back({rs.field(0), unit, rs.field(3), match});
    }
    return rows;
}

void BuildLargeGroupMenu(ui::clsMenu& root, const std::vector<PopupRow>& rows) {
    ui::clsMenu* sub = nullptr;
    int id = kFirstId;
    for (const PopupRow& row : rows) {
        // A sub-menu starts when the heading changes, which works because rows of one heading are
        // adjacent. Units "20-1", "20-2" and "21-1" give sub-menus "20" and "21"; unsorted rows
        // could give "20" twice.
        if (!sub || sub->Caption != row.heading) {
            sub = root.InsertPopup(row.heading);
            sub->ForeColor = kHeadingColor;
        }
        ui::clsMenu* item = sub->Insert(row.unitGroup + QChar('\t') + row.name, id++);
        item->Tag = row.unitGroup;
        const int colour = row.match == QLatin1String("1") ? kFitColor : kNoFitColor;
        item->ForeColor = colour;
        item->SelectedForeColor = colour;
        item->SelectedBackColor = kSelectedBack;
    }
}

bool ShowLargeGroupPopup(AppState& s, QWidget* owner, int largeGroupIndex, const QPoint& globalPos,
                         const GroupPageHook& openPage) {
    if (!s.g_DbPC) return false; // no catalogue open: nothing to list
    const std::vector<PopupRow> rows = LargeGroupPopupRows(s, largeGroupIndex);
    if (rows.empty()) return false;
    // The tag is copied out of the menu because the items end with this block. Menu and hook are
    // gone before OpenUGr runs, which may show a modal chooser.
    QString chosen;
    {
        platform::MessageHook hook;
        hook.Attach(owner);
        ui::clsMenu root;
        root.CreatePopup(&hook);
        BuildLargeGroupMenu(root, rows);
        if (ui::clsMenu* item = root.TrackPopup(globalPos.x(), globalPos.y())) chosen = item->Tag;
        hook.Detach();
    }
    if (chosen.isEmpty()) return false;
    return OpenUGr(s, owner, chosen, openPage);
}

} // namespace groups
