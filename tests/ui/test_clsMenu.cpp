#include "platform/widgets/GridColor.h"
#include "platform/widgets/MessageHook.h"
#include "ui/clsMenu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using ui::clsMenu;

namespace {

struct Runner {
    explicit Runner(std::function<QAction*(QMenu&)> pick) {
        clsMenu::SetTrackRunner([pick](QMenu& m, const QPoint&) { return pick(m); });
    }
    ~Runner() { clsMenu::SetTrackRunner({}); }
};

} // namespace

TEST(clsMenu, ItemsByKeyAndThroughTheSubMenus) {
    QWidget owner;
    platform::MessageHook hook;
    hook.Attach(&owner);
    clsMenu root;
    root.CreatePopup(&hook);
    EXPECT_EQ(root.hMenu()->parentWidget(), &owner);
    clsMenu* plain = root.Insert("top", 7);
    clsMenu* sub = root.InsertPopup("11");
    clsMenu* deep = sub->Insert("110\tEngine", 100);
    EXPECT_EQ(root.Item("7"), plain);
    EXPECT_EQ(root.Item(QString::number(quintptr(sub->hMenu()))), sub) << "a sub-menu is keyed by its menu";
    EXPECT_THROW(root.Item("100"), std::out_of_range) << "only direct children";
    EXPECT_EQ(root.ItemAll("100"), deep);
    EXPECT_EQ(root.ItemAll("999"), nullptr);
    EXPECT_EQ(root.hMenu()->actions().size(), 2);
    EXPECT_EQ(sub->hMenu()->actions().size(), 1);
    EXPECT_EQ(deep->hMenu(), nullptr);
}

TEST(clsMenu, TrackPopupGivesTheChosenItemOrNothing) {
    clsMenu root;
    root.CreatePopup(nullptr);
    clsMenu* sub = root.InsertPopup("11");
    clsMenu* deep = sub->Insert("110\tEngine", 100);
    {
        Runner r([](QMenu&) { return nullptr; });
        EXPECT_EQ(root.TrackPopup(5, 5), nullptr);
    }
    {
        Runner r([&](QMenu&) { return sub->action(); });
        EXPECT_EQ(root.TrackPopup(5, 5), nullptr) << "a sub-menu entry is no choice";
    }
    {
        Runner r([&](QMenu&) { return deep->action(); });
        EXPECT_EQ(root.TrackPopup(5, 5), deep) << "found through the sub-menus";
    }
}

TEST(clsMenu, DefaultColoursAndSystemColours) {
    clsMenu item;
    EXPECT_EQ(item.ForeColor, 0);
    EXPECT_EQ(item.BackColor, 0xFFFFFF);
    EXPECT_EQ(item.SelectedForeColor, 0xFFFFFF);
    EXPECT_EQ(clsMenu::PlainColor(item.SelectedBackColor),
              platform::bgrFromColor(QApplication::palette().color(QPalette::Highlight)));
    EXPECT_EQ(clsMenu::PlainColor(0x123456), 0x123456);
}

TEST(clsMenu, ItemsAreDrawnInTheirOwnColours) {
    clsMenu root;
    root.CreatePopup(nullptr);
    clsMenu* a = root.Insert("110\tEngine", 100);
    clsMenu* b = root.Insert("120\tOil", 101);
    a->BackColor = platform::bgr(0, 200, 0);
    b->ForeColor = platform::bgr(255, 0, 0);
    b->SelectedBackColor = platform::bgr(255, 230, 190);
    QMenu* menu = root.hMenu();
    menu->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    menu->setActiveAction(b->action());
    QCoreApplication::processEvents();
    const QImage shot = menu->grab().toImage();
    const QRect ra = menu->actionGeometry(a->action()), rb = menu->actionGeometry(b->action());
    EXPECT_EQ(QColor(shot.pixel(ra.right() - 2, ra.center().y())), QColor(0, 200, 0));
    EXPECT_EQ(QColor(shot.pixel(rb.right() - 2, rb.center().y())), QColor(255, 230, 190)) << "selected";
    menu->hide();
}
