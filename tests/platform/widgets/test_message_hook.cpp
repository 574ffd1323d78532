/*
 * These tests attach hooks to real widgets, cause window, mouse and key events, and record what
 * the hooks report through their Message signal. A run of moves or resizes is reported as one end
 * message, sent when a settle timer runs out or when settleNow is called. The tests set that timer
 * far too long and end the wait themselves, which keeps them independent of timing. The rest
 * covers the handled flag shared by listeners, the viewport of a scroll area, and detaching by
 * call or by destruction of the window.
 */
#include "platform/widgets/MessageHook.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using platform::HookMessage;
using platform::MessageHook;

namespace {

// A settle interval that never runs out within a test: the test ends the wait itself.
constexpr int kNever = 24 * 3600 * 1000;

// Counts the key presses that get as far as the window itself, which shows whether a hook has held
// one back.
class KeyWindow : public QWidget {
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// Counts the end-of-move-or-resize messages that one listener sees.
struct EndCounter {
    int ends = 0;
    // The connection holds a pointer to this counter, so the counter must not be moved or
    // destroyed while the hook can still send messages.
    void listen(MessageHook& hook) {
        QObject::connect(&hook, &MessageHook::Message, [this](const HookMessage& m, bool&) {
            if (m.kind == HookMessage::EndMoveResize) ++ends;
        });
    }
};

} // namespace

TEST(MessageHook, EndOfResizeReachesEveryListenerOnceAndNotAfterDetach) {
    QWidget window;
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Events left over from showing the window are used up before the hook is attached, so they
    // cannot count as a resize.
    QCoreApplication::processEvents();

    MessageHook hook;
    hook.setSettleInterval(kNever);
    ASSERT_TRUE(hook.Attach(&window));
    EXPECT_EQ(hook.hWnd(), &window);
    EndCounter first, second;
    first.listen(hook);
    second.listen(hook);

    // The user drags the frame: many sizes in a row, then lets go.
    for (int i = 1; i <= 5; ++i) {
        // Each pass gives a new size, from 310 x 205 to 350 x 225, and lets its events arrive.
        // Setting the same size again would cause no resize event.
        window.resize(300 + 10 * i, 200 + 5 * i);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(first.ends, 0) << "nothing while the size keeps changing";
    EXPECT_TRUE(hook.moveResizePending());
    hook.settleNow();
    EXPECT_EQ(first.ends, 1);
    EXPECT_EQ(second.ends, 1);
    EXPECT_FALSE(hook.moveResizePending());
    // Nothing is pending any more, so this second call must not send another end.
    hook.settleNow();
    EXPECT_EQ(first.ends, 1) << "one end for one drag";

    // the settle timer running out sends it as well
    hook.setSettleInterval(1);
    // The short interval has to be set before the move, since it is the move that starts the wait.
    window.move(window.pos() + QPoint(20, 10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.ends == 2; })) << "the end of a move counts as well";

    hook.setSettleInterval(kNever);
    hook.Detach();
    EXPECT_EQ(hook.hWnd(), nullptr);
    // The size differs from the last 350 x 225, so the window does get a resize event and the hook
    // must ignore it.
    window.resize(500, 400);
    QCoreApplication::processEvents();
    EXPECT_FALSE(hook.moveResizePending());
    hook.settleNow();
    EXPECT_EQ(first.ends, 2);
    EXPECT_EQ(second.ends, 2);
}

TEST(MessageHook, DetachCancelsAPendingEnd) {
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MessageHook hook;
    hook.setSettleInterval(kNever);
    hook.Attach(&window);
    EndCounter c;
    c.listen(hook);
    window.resize(window.width() + 30, window.height());
    QCoreApplication::processEvents();
    ASSERT_TRUE(hook.moveResizePending());
    hook.Detach();
    EXPECT_FALSE(hook.moveResizePending()) << "the settle timer is stopped";
    // Even a forced end sends nothing here, because detaching has already dropped the pending one.
    hook.settleNow();
    EXPECT_EQ(c.ends, 0);
}

TEST(MessageHook, EveryListenerOfEveryHookSeesTheMessageAndHandledKeepsItFromTheWindow) {
    KeyWindow window;
    MessageHook first, second;
    first.Attach(&window);
    second.Attach(&window);
    QList<bool> seenHandled;
    // The flag is passed by reference and Qt calls the listeners in the order they were connected.
    // This one notes false and sets true, and the next one then notes true.
    QObject::connect(&first, &MessageHook::Message, [&](const HookMessage& m, bool& handled) {
        if (m.type() != QEvent::KeyPress) return;
        seenHandled << handled;
        handled = true;
    });
    QObject::connect(&first, &MessageHook::Message, [&](const HookMessage& m, bool& handled) {
        if (m.type() == QEvent::KeyPress) seenHandled << handled;
    });
    int secondHookKeys = 0;
    QObject::connect(&second, &MessageHook::Message, [&](const HookMessage& m, bool&) {
        if (m.type() == QEvent::KeyPress) ++secondHookKeys;
    });

    QTest::keyClick(&window, Qt::Key_A);
    // The first hook marks the key as handled, yet the second hook still gets it. Handling keeps a
    // message from the window and not from other hooks.
    EXPECT_EQ(secondHookKeys, 1);
    EXPECT_EQ(seenHandled, (QList<bool>{false, true})) << "the later listener sees the earlier one's flag";
    EXPECT_EQ(window.keys, 0) << "a handled message does not reach the window";

    // With the first hook gone nobody handles the key, so it reaches the window, and the second
    // hook counts its second press.
    first.Detach();
    QTest::keyClick(&window, Qt::Key_B);
    EXPECT_EQ(window.keys, 1);
    EXPECT_EQ(secondHookKeys, 2);
}

TEST(MessageHook, ScrollAreaViewportEventsCountAsTheWindowsOwn) {
    QAbstractScrollArea area;
    MessageHook hook;
    hook.Attach(&area);
    QObject* receiver = nullptr;
    QObject::connect(&hook, &MessageHook::Message, [&](const HookMessage& m, bool&) {
        // Just the first receiver is kept. A press the viewport does not accept is passed on to
        // the scroll area and would otherwise overwrite it.
        if (m.type() == QEvent::MouseButtonPress && !receiver) receiver = m.receiver;
    });
    area.resize(100, 100);
    area.show();
    QTest::mousePress(area.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(receiver, area.viewport());
}

TEST(MessageHook, ADestroyedWindowDetachesTheHook) {
    MessageHook hook;
    {
        // The inner block destroys the window while the hook lives on, so the hook must drop its
        // pointer by itself.
        QWidget window;
        hook.Attach(&window);
        EXPECT_TRUE(hook.isAttached());
    }
    EXPECT_FALSE(hook.isAttached());
    EXPECT_EQ(hook.hWnd(), nullptr);
    hook.Detach(); // harmless
    EXPECT_FALSE(hook.Attach(nullptr));
}
