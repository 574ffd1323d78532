/*
 * Builds menus out of clsMenu items and checks how items are found by key, what a tracked popup
 * returns, and how entries are coloured and measured. Each item with a sub-menu has its own QMenu,
 * and other items are only an action in their parent's menu. Tracking goes through a runner
 * function that the tests replace, so no menu waits for a user. Drawing is checked on a grabbed
 * image of a menu that is really popped up.
 */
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

// Answers TrackPopup with the action that `pick` returns, for as long as this object lives. The
// runner is static and so shared by all menus; the destructor clears it, or the next test would
// still get this answer.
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
    // The menu belongs to the widget that the hook is attached to, so the hook must be attached
    // before CreatePopup.
    EXPECT_EQ(root.hMenu()->parentWidget(), &owner);
    clsMenu* plain = root.Insert("top", 7);
    clsMenu* sub = root.InsertPopup("11");
    clsMenu* deep = sub->Insert("110\tEngine", 100);
    EXPECT_EQ(root.Item("7"), plain);
    // InsertPopup takes no number, so the key is the address of the sub-menu's QMenu written in
    // decimal.
    EXPECT_EQ(root.Item(QString::number(quintptr(sub->hMenu()))), sub) << "a sub-menu is keyed by its menu";
    // Item throws for an unknown key, while ItemAll searches the sub-menus too and gives nullptr
    // when nothing matches.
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
        // Each runner has a block of its own, so it is cleared before the next one is set.
        Runner r([](QMenu&) { return nullptr; });
        EXPECT_EQ(root.TrackPopup(5, 5), nullptr);
    }
    {
        // The action is a real entry of the root menu, but it only opens a sub-menu, so the result
        // is the same as for no choice.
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
    // The default selected colour has to go through PlainColor before it can be compared, which
    // turns it into the palette's highlight colour. A plain colour such as 0x123456 passes through
    // unchanged.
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
    // The popup must be laid out and painted before an entry is made active, and painted again
    // after that, so events are processed both times.
    QCoreApplication::processEvents();
    menu->setActiveAction(b->action());
    QCoreApplication::processEvents();
    const QImage shot = menu->grab().toImage();
    const QRect ra = menu->actionGeometry(a->action()), rb = menu->actionGeometry(b->action());
    // Two pixels inside the right edge, at half height, lies beyond these short captions, so the
    // pixel shows the entry's back colour.
    EXPECT_EQ(QColor(shot.pixel(ra.right() - 2, ra.center().y())), QColor(0, 200, 0));
    EXPECT_EQ(QColor(shot.pixel(rb.right() - 2, rb.center().y())), QColor(255, 230, 190)) << "selected";
    menu->hide();
}

TEST(clsMenu, EachItemMeasuresItsCaptionInTheMenuFontWithRoomBesideIt) {
    clsMenu root;
    root.CreatePopup(nullptr);
    QMenu& menu = *root.hMenu();
    QFont font = QApplication::font("QMenu");
    // A face larger than the default makes the check fail for entries measured in any other font.
    font.setPointSize(font.pointSize() + 5); // the menu font, whatever its size
    menu.setFont(font);
    const QStringList captions = {"11", "110\tEngine and transmission", "111\tBody"};
    for (int i = 0; i < captions.size(); ++i)
        root.Insert(captions[i], 100 + i);
    clsMenu* sub = root.InsertPopup("a longer sub-menu caption");
    const QFontMetrics fm(font);
    const auto measured = [&](const QString& caption) {
        // Captions hold tabs, so the width depends on the tab stops, here five average characters
        // apart.
        return fm.size(Qt::TextSingleLine | Qt::TextExpandTabs, caption, 5 * fm.averageCharWidth());
    };
    int widest = 0;
    for (const QString& c : captions + QStringList{sub->Caption})
        widest = std::max(widest, measured(c).width());
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 4);
    for (int i = 0; i < actions.size(); ++i) {
        const QString caption = i < captions.size() ? captions[i] : sub->Caption;
        const QRect r = menu.actionGeometry(actions[i]);
        // The height is the entry's own, the text plus 6, but the width is shared. If the widest
        // caption takes 150 pixels, all four entries are 175 wide, "11" included.
        EXPECT_EQ(r.height(), measured(caption).height() + 6) << caption.toStdString();
        // the menu is as wide as its widest entry
        EXPECT_EQ(r.width(), widest + 25) << caption.toStdString();
    }
}
