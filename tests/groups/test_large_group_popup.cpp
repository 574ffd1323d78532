/*
 * Tests the popup menu of a large group: its rows are read, sorted into sub-menus and shown, and
 * the chosen unit group is opened, with a hook receiving the page. A replaceable track runner
 * stands in for the user's pick and a modal runner for the chooser, so nothing waits for input.
 * Both runners are global and are reset once a test is done with them.
 */
#include "GroupsTestSupport.h"
#include "groups/LargeGroupPopup.h"
#include "platform/widgets/GridColor.h"
#include "ui/ModalDialog.h"
#include "ui/clsMenu.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

#include <gtest/gtest.h>

using groups::PopupRow;

namespace {

// Answers the popup with the action a chooser picks from the shown menu (null: nothing chosen).
struct TrackAnswer {
    explicit TrackAnswer(std::function<QAction*(QMenu&)> pick) {
        ui::clsMenu::SetTrackRunner([pick](QMenu& menu, const QPoint&) { return pick(menu); });
    }
    ~TrackAnswer() { ui::clsMenu::SetTrackRunner({}); }
};

// The item of a sub-menu by its caption's start.
QAction* itemStarting(QMenu& root, const QString& start) {
    // Only actions inside sub-menus are compared, so a heading itself is never returned. Without a
    // match the result is null, which the popup takes as nothing chosen.
    for (QAction* sub : root.actions())
        if (sub->menu())
            for (QAction* a : sub->menu()->actions())
                if (a->text().startsWith(start)) return a;
    return nullptr;
}

} // namespace

TEST(LargeGroupPopup, ListsTheUnitGroupsOfTheMapOncePerNumber) {
    grouptest::Catalogue cat;
    const auto rows = groups::LargeGroupPopupRows(cat.s, 0);
    QStringList units;
    for (const PopupRow& r : rows)
        units << r.unitGroup + "/" + r.heading + "/" + r.match;
    // Each entry reads unit group, heading and match mark: the heading is the first two
    // characters, and X marks 120, which does not fit the vehicle.
    EXPECT_EQ(units, (QStringList{"110/11/1", "115/11/1", "120/12/X", "130/13/1", "140/14/1"}))
        << "125 has no group rows; 150 and 160 belong to another type and region";
    EXPECT_TRUE(groups::LargeGroupPopupRows(cat.s, 7).empty());
}

TEST(LargeGroupPopup, SubMenusByTheFirstTwoCharactersInTheirColours) {
    grouptest::Catalogue cat;
    ui::clsMenu root;
    root.CreatePopup(nullptr);
    groups::BuildLargeGroupMenu(root, groups::LargeGroupPopupRows(cat.s, 0));
    QStringList headings;
    for (const auto& [key, sub] : root.items())
        headings << sub->Caption + ":" + QString::number(sub->items().size());
    EXPECT_EQ(headings, (QStringList{"11:2", "12:1", "13:1", "14:1"}));
    // Item keys run on across the sub-menus: 100 is the first item under 11, and 102 the third
    // overall, though it is the first under 12.
    const ui::clsMenu* first = root.ItemAll("100");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Caption, "110\tEngine & block");
    EXPECT_EQ(first->Tag, "110");
    EXPECT_EQ(first->ForeColor, platform::bgr(0, 0, 255));
    EXPECT_EQ(first->SelectedForeColor, platform::bgr(0, 0, 255));
    EXPECT_EQ(first->SelectedBackColor, platform::bgr(255, 230, 190));
    const ui::clsMenu* oil = root.ItemAll("102");
    ASSERT_TRUE(oil);
    EXPECT_EQ(oil->Tag, "120");
    // 120 has the match mark X, so it is red where the fitting 110 is blue.
    EXPECT_EQ(oil->ForeColor, platform::bgr(255, 0, 0));
    EXPECT_EQ(root.items().front().second->ForeColor, 0) << "headings in black";
}

TEST(LargeGroupPopup, TheChosenUnitGroupOpensAndNothingChosenOpensNothing) {
    grouptest::Catalogue cat;
    std::vector<groups::GroupPageOpen> opened;
    auto hook = [&](const groups::GroupPageOpen& p) { opened.push_back(p); };
    QWidget owner;
    {
        TrackAnswer answer([](QMenu&) { return nullptr; });
        EXPECT_FALSE(groups::ShowLargeGroupPopup(cat.s, &owner, 0, QPoint(10, 10), hook));
    }
    {
        // A heading only holds a sub-menu and names no unit group, so choosing it counts as no
        // choice.
        TrackAnswer answer([](QMenu& menu) { return menu.actions().front(); }); // a heading
        EXPECT_FALSE(groups::ShowLargeGroupPopup(cat.s, &owner, 0, QPoint(10, 10), hook));
    }
    EXPECT_TRUE(opened.empty());
    {
        TrackAnswer answer([](QMenu& menu) { return itemStarting(menu, "110"); });
        EXPECT_TRUE(groups::ShowLargeGroupPopup(cat.s, &owner, 0, QPoint(10, 10), hook));
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].group, "11010");
    {
        // a unit group with several pages goes through the chooser; closing it opens nothing
        ui::SetModalRunner([](QDialog& d) {
            d.reject();
            return d.result();
        });
        // In ON, 115 has the one fitting row 11510 and would open at once without reaching the
        // modal runner set above.
        cat.s.g_UGrMatchMode = "ALL";
        TrackAnswer answer([](QMenu& menu) { return itemStarting(menu, "115"); });
        EXPECT_FALSE(groups::ShowLargeGroupPopup(cat.s, &owner, 0, QPoint(10, 10), hook));
        ui::SetModalRunner({});
    }
    EXPECT_EQ(opened.size(), 1u);
}
