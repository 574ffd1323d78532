#pragma once

#include <QObject>
#include <QPointer>

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace platform {
class MessageHook;
struct HookMessage;
} // namespace platform

namespace ui {

// Gives the own scroll bar of a scroll area the behaviour of a scroll-bar control: Min, Max,
// Value, SmallChange, LargeChange, a wheel step, Enabled, Visible and the events Scroll (while
// the thumb is dragged) and Change (after every other move).
//
// The window is the one a MessageHook is attached to; it must be a QAbstractScrollArea (its
// horizontal or vertical bar is used) or a QScrollBar itself. The range belongs to this object:
// the area must not lay its bar out by itself (use a plain QAbstractScrollArea, or a QScrollArea
// without setWidget, and move the content on Change and Scroll).
//
// Max is the largest Value: the bar's range runs from Min to Max + LargeChange - 1 with a page of
// LargeChange, as Qt's QScrollBar keeps it. Arrows move by SmallChange, the track by
// LargeChange, the bar's Top and Bottom go to Min and Max, and one notch of the wheel over the
// area or the bar moves by the wheel step (towards the user: down, to Max). The event follows
// every such action, also one that left the value where it was. While the bar is hidden or
// disabled the wheel moves nothing. Once the hook is detached this object raises no events.
class clsStandardScrollBar : public QObject {
    Q_OBJECT
public:
    enum Bar { Horizontal = 0, Vertical = 1 };

    explicit clsStandardScrollBar(QObject* parent = nullptr);
    ~clsStandardScrollBar() override;

    // Listens to the hook and takes its window's bar. False when the window has no such bar.
    bool Initialize(platform::MessageHook* subclass, Bar bar, int min, int max, int smallChange,
                    int largeChange, int wheelChange);

    int Min() const;
    void setMin(int value); // no event
    int Max() const;
    void setMax(int value); // always raises Change
    int Value() const;
    void setValue(int value); // raises Change when the value changes
    int SmallChange() const { return m_smallChange; }
    void setSmallChange(int value);
    int LargeChange() const;
    void setLargeChange(int value); // Max stays
    int WheelChange() const { return m_wheelChange; }
    void setWheelChange(int value) { m_wheelChange = value; }
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);
    bool Visible() const { return m_visible; }
    void setVisible(bool on);

    // The bar that is driven; null before Initialize.
    QScrollBar* bar() const { return m_bar.data(); }

    // Turns the wheel by a number of notches (positive: away from the user), as the hooked window
    // would; false when the bar is hidden or disabled and nothing was done.
    bool Wheel(int notches);

signals:
    void Scroll();
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onMessage(const platform::HookMessage& msg, bool& handled);
    void onAction(int action);
    void raise(bool scroll);
    bool active() const { return m_bar && m_visible && m_enabled; }
    bool hooked() const;

    QPointer<platform::MessageHook> m_hook;
    QPointer<QAbstractScrollArea> m_area;
    QPointer<QScrollBar> m_bar;
    Bar m_which = Vertical;
    int m_smallChange = 1;
    int m_wheelChange = 1;
    bool m_enabled = true;
    bool m_visible = true;
    // Events are raised when the position differs from this value; it never changes, so every
    // action raises its event (positions are never negative in use).
    const int m_lastValue = -1;
};

} // namespace ui
