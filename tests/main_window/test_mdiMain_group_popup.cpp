// The right click on a large-group picture: the popup of its unit groups, and the unit group
// chosen there opening through the frame's group-page hook.

#include "CoreFixture.h"
#include "core/AppState.h"
#include "core/GroupMatch.h"
#include "main_window/mdiMain.h"
#include "ui/clsMenu.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// Delivers both halves of a right click with sendEvent, which runs the target's handlers before it
// returns, so the caller can check results on the next line. The point (2, 2) is in the target's
// own coordinates.
void rightClick(QWidget* target) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The buttons argument is NoButton here because Qt reports the state after the event, when the
    // right button is already up.
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

} // namespace

TEST(MainWindowGroupPopup, TheChosenUnitGroupOpensItsPage) {
    testsupport::AppFolder app;
    core::AppState s;
    testsupport::startUp(s, app);
    main_window::mdiMain w(s);
    // a vehicle of the small group catalogue
    s.g_DbPC = testsupport::makeDatabase(app.file("K10.mdb"), testsupport::fixture("group_catalog.sql"));
    s.pcCatalog = s.car.i_BPCNo = "K10";
    s.car.i_Sgmt = "S1";
    s.car.i_Reg1 = "GEN";
    s.g_Lang = "EG";
    w.DispCarInfo();
    ASSERT_TRUE(w.VehicleShown());
    core::MatchSubGroups(s);

    std::vector<groups::GroupPageOpen> opened;
    w.openGroupPage = [&](const groups::GroupPageOpen& p) { opened.push_back(p); };
    QStringList offered;
    QString pick;
    // Stands in for showing the menu: it walks the two levels, notes each item's text up to the
    // tab, and returns the item to choose, or null for a menu dismissed without a choice.
    ui::clsMenu::SetTrackRunner([&](QMenu& menu, const QPoint&) -> QAction* {
        QAction* chosen = nullptr;
        for (QAction* sub : menu.actions())
            for (QAction* item : sub->menu()->actions()) {
                offered << item->text().section('\t', 0, 0);
                // The empty check matters, since every text starts with an empty string. With pick
                // "110", only the first of the five offered items matches.
                if (!pick.isEmpty() && item->text().startsWith(pick)) chosen = item;
            }
        return chosen;
    });
    const QString before = w.lblNowIDX->text();
    rightClick(w.imgTopGr[0]);
    EXPECT_EQ(offered, (QStringList{"110", "115", "120", "130", "140"}));
    EXPECT_TRUE(opened.empty()) << "nothing chosen, nothing opened";
    pick = "110";
    rightClick(w.imgTopGr[0]);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].group, "11010");
    EXPECT_EQ(w.lblNowIDX->text(), before) << "the large group stays";
    // The runner captures offered and pick by reference, so it must be removed before these locals
    // go.
    ui::clsMenu::SetTrackRunner({});
}
