/*
 * Drives clsStandardScrollBar on the vertical bar of a real scroll area and counts its two
 * signals. Change follows property writes, bar actions and the wheel, while Scroll follows a drag
 * of the thumb. Input comes in two ways: through the QScrollBar itself, and as wheel events sent
 * to the viewport, which the attached message hook lets the class take. Most tests first put the
 * bar at a known value and clear the counts, so that only the step under test is counted.
 */
#include "platform/widgets/MessageHook.h"
#include "ui/clsStandardScrollBar.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using ui::clsStandardScrollBar;

namespace {

// A scroll area whose vertical bar runs 0..100, small change 2, page 10, wheel step 5.
struct Area {
    // The order of these members matters: the spies need `bar` to exist, and since members are
    // destroyed in reverse, the area outlives the objects that work on it.
    QAbstractScrollArea area;
    platform::MessageHook hook;
    clsStandardScrollBar bar;
    QSignalSpy changes{&bar, &clsStandardScrollBar::Change};
    QSignalSpy scrolls{&bar, &clsStandardScrollBar::Scroll};

    Area() {
        area.resize(200, 200);
        // Initialize finds the scroll area through the hook, so the hook is attached first.
        hook.Attach(&area);
        EXPECT_TRUE(bar.Initialize(&hook, clsStandardScrollBar::Vertical, 0, 100, 2, 10, 5));
        area.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
    }
    // Setting the value can raise signals itself, so the spies are cleared after it and not
    // before.
    void reset(int value) {
        bar.bar()->setValue(value);
        changes.clear();
        scrolls.clear();
    }
    // Turns the wheel over the area's client area; true when the area did not see the event.
    bool wheel(int notches) {
        const QPointF at(50, 50);
        // Qt counts 120 units for one notch of a wheel, positive when turned away from the user.
        QWheelEvent e(at, area.viewport()->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        return QApplication::sendEvent(area.viewport(), &e);
    }
};

} // namespace

TEST(clsStandardScrollBar, InitializeMapsTheRangeSoThatMaxIsTheLargestValue) {
    Area a;
    EXPECT_EQ(a.bar.Min(), 0);
    // Max is a value the bar can really reach. The page of 10 is not taken off the top of the
    // range.
    EXPECT_EQ(a.bar.Max(), 100);
    EXPECT_EQ(a.bar.LargeChange(), 10);
    EXPECT_EQ(a.bar.SmallChange(), 2);
    EXPECT_EQ(a.bar.Value(), 0);
    EXPECT_TRUE(a.bar.Visible());
    EXPECT_TRUE(a.bar.Enabled());
    // The class works on the area's own scroll bar and does not make another.
    EXPECT_EQ(a.bar.bar(), a.area.verticalScrollBar());
    EXPECT_TRUE(a.area.verticalScrollBar()->isVisible());
}

TEST(clsStandardScrollBar, InitializeFailsWithoutAScrollArea) {
    QWidget plain;
    platform::MessageHook hook;
    hook.Attach(&plain);
    clsStandardScrollBar bar;
    // A plain widget has no scroll bar to take over. Initialize then returns false and bar() stays
    // null, so callers must look at the result before using the bar.
    EXPECT_FALSE(bar.Initialize(&hook, clsStandardScrollBar::Vertical, 0, 10, 1, 1, 1));
    EXPECT_EQ(bar.bar(), nullptr);
}

TEST(clsStandardScrollBar, WritingPropertiesRaisesChangeAsAScrollBarControlDoes) {
    Area a;
    // The counts below add up through the test, as the spy is not cleared between steps: 30 raises
    // the first Change, writing Max the second, and Min none.
    a.bar.setValue(0);
    EXPECT_EQ(a.changes.count(), 0) << "the same value raises nothing";
    a.bar.setValue(30);
    EXPECT_EQ(a.changes.count(), 1);
    EXPECT_EQ(a.bar.Value(), 30);
    a.bar.setMax(100);
    EXPECT_EQ(a.changes.count(), 2) << "Max raises Change even when unchanged";
    a.bar.setMin(10);
    EXPECT_EQ(a.changes.count(), 2) << "Min raises nothing";
    a.bar.setLargeChange(25);
    EXPECT_EQ(a.bar.Max(), 100) << "a new page keeps Max";
    EXPECT_EQ(a.bar.LargeChange(), 25);
    EXPECT_EQ(a.scrolls.count(), 0);
}

TEST(clsStandardScrollBar, EachBarActionMovesAndRaisesItsEvent) {
    struct Case {
        QAbstractSlider::SliderAction action;
        int from;
        int to;
    } cases[] = {
        {QAbstractSlider::SliderSingleStepAdd, 50, 52},   {QAbstractSlider::SliderSingleStepSub, 50, 48},
        {QAbstractSlider::SliderPageStepAdd, 50, 60},     {QAbstractSlider::SliderPageStepSub, 50, 40},
        {QAbstractSlider::SliderToMinimum, 50, 0},        {QAbstractSlider::SliderToMaximum, 50, 100},
        {QAbstractSlider::SliderSingleStepAdd, 100, 100}, // at Max: stays, still raises Change
        {QAbstractSlider::SliderSingleStepSub, 1, 0},     {QAbstractSlider::SliderPageStepAdd, 95, 100},
    };
    Area a;
    for (const Case& c : cases) {
        a.reset(c.from);
        // -1 lies outside the range, so it can only remain if Change was not raised.
        int seen = -1;
        // The value is read inside the handler, which shows that it is already new when Change
        // arrives. The lambda holds `seen` by reference, and `seen` lives for one round only, so
        // the connection ends with its first call.
        QObject::connect(
            &a.bar, &clsStandardScrollBar::Change, &a.bar, [&] { seen = a.bar.Value(); },
            Qt::SingleShotConnection);
        // Moves stop at the ends of the range: 1 less a small change of 2 gives 0, and 95 plus a
        // page of 10 gives 100. A step at 100 moves nothing and is still reported once.
        a.bar.bar()->triggerAction(c.action);
        EXPECT_EQ(a.bar.Value(), c.to) << c.action << " from " << c.from;
        EXPECT_EQ(seen, c.to) << "Change sees the new value";
        EXPECT_EQ(a.changes.count(), 1) << c.action;
        EXPECT_EQ(a.scrolls.count(), 0) << c.action;
    }
}

TEST(clsStandardScrollBar, DraggingTheThumbRaisesScroll) {
    Area a;
    a.reset(0);
    // While the thumb is held down, a new position counts as a drag: the value follows at once,
    // but only Scroll is raised.
    a.bar.bar()->setSliderDown(true);
    a.bar.bar()->setSliderPosition(70);
    EXPECT_EQ(a.bar.Value(), 70);
    EXPECT_EQ(a.scrolls.count(), 1);
    EXPECT_EQ(a.changes.count(), 0);
    a.bar.bar()->setSliderDown(false);
    EXPECT_EQ(a.changes.count(), 0) << "the end of the drag raises nothing";
}

TEST(clsStandardScrollBar, ClickingTheBarsArrowMovesBySmallChange) {
    Area a;
    a.reset(10);
    QScrollBar* sb = a.bar.bar();
    // Where the arrow lies depends on the style, so the style is asked for it, with an option that
    // carries the bar's present range, value and page.
    QStyleOptionSlider opt;
    opt.initFrom(sb);
    opt.orientation = Qt::Vertical;
    opt.minimum = sb->minimum();
    opt.maximum = sb->maximum();
    opt.sliderPosition = sb->sliderPosition();
    opt.sliderValue = sb->value();
    opt.pageStep = sb->pageStep();
    opt.singleStep = sb->singleStep();
    const QRect down =
        sb->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, sb);
    ASSERT_TRUE(down.isValid());
    QTest::mouseClick(sb, Qt::LeftButton, {}, down.center());
    EXPECT_EQ(a.bar.Value(), 12);
    // Only a lower bound is checked here, unlike the exact counts in the other tests.
    EXPECT_GE(a.changes.count(), 1);
}

TEST(clsStandardScrollBar, WheelMovesByTheWheelStepTowardsMaxWhenTurnedTowardsTheUser) {
    struct Case {
        int from;
        int notches; // positive: away from the user
        // The target is `from` less 5 for each notch, kept within 0 to 100: -3 notches from 50
        // give 65, and -1 from 98 stops at 100.
        int to;
    } cases[] = {{50, -1, 55}, {50, 2, 40}, {98, -1, 100}, {3, 1, 0}, {50, -3, 65}};
    Area a;
    for (const Case& c : cases) {
        a.reset(c.from);
        EXPECT_TRUE(a.wheel(c.notches)) << "the area itself does not scroll";
        EXPECT_EQ(a.bar.Value(), c.to) << c.from << " " << c.notches;
        // One wheel event raises one Change, even when it carries several notches.
        EXPECT_EQ(a.changes.count(), 1);
    }
}

TEST(clsStandardScrollBar, HiddenOrDisabledBarIsNotMovedByTheWheel) {
    Area a;
    a.reset(50);
    a.bar.setVisible(false);
    EXPECT_FALSE(a.area.verticalScrollBar()->isVisible());
    a.wheel(-1);
    EXPECT_EQ(a.bar.Value(), 50);
    EXPECT_EQ(a.changes.count(), 0);
    // Wheel reports false when it leaves the bar where it is.
    EXPECT_FALSE(a.bar.Wheel(-1));

    // The bar is shown again before it is disabled, so that each state is seen to stop the wheel
    // by itself.
    a.bar.setVisible(true);
    a.bar.setEnabled(false);
    EXPECT_FALSE(a.area.verticalScrollBar()->isEnabled());
    a.wheel(-1);
    EXPECT_EQ(a.bar.Value(), 50);
    EXPECT_EQ(a.changes.count(), 0);

    a.bar.setEnabled(true);
    a.wheel(-1);
    // The same turn moves the bar once it is both visible and enabled, so the earlier standstill
    // came from its state.
    EXPECT_EQ(a.bar.Value(), 55);
}

TEST(clsStandardScrollBar, NoEventsAfterTheHookIsDetached) {
    Area a;
    a.reset(50);
    a.hook.Detach();
    a.wheel(-1);
    // Detaching silences more than the wheel: an action on the QScrollBar itself is no longer
    // reported either.
    a.bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(a.changes.count(), 0);
    EXPECT_EQ(a.scrolls.count(), 0);
}
