#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace platform {

// One message of a hooked window as the listeners see it.
struct HookMessage {
    enum Kind {
        Event,         // an event of the window (or of its client area, see MessageHook::Attach)
        EndMoveResize, // the user stopped moving or resizing the window
    };
    Kind kind = Event;
    QEvent* event = nullptr;     // the event itself for Kind::Event, null otherwise
    QObject* receiver = nullptr; // the window, or its viewport when the event arrived there

    // The event type for Kind::Event, QEvent::None otherwise.
    QEvent::Type type() const { return event ? event->type() : QEvent::None; }
};

// Hooks one window and hands every event it receives to its listeners before the window itself
// sees it. Several hooks may be attached to one window at once, and each hook may have several
// listeners (connections to Message); every listener sees every message in connection order,
// also one an earlier listener marked as handled. A message that is handled when all listeners
// have seen it never reaches the window.
//
// Qt has no message for the end of a move or resize loop, so the hook makes one: every move and
// resize of the window restarts a short single-shot timer, and when the window has kept still
// for that long the listeners get one EndMoveResize message.
//
// For a scroll area (QAbstractScrollArea) the events of its viewport count as the window's own:
// the viewport is the area's client area, where the mouse wheel turns.
class MessageHook : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultSettleMs = 200;

    explicit MessageHook(QObject* parent = nullptr);
    ~MessageHook() override;

    // Starts hooking the window (detaching from a window hooked before). False for no window.
    bool Attach(QWidget* window);
    // Stops hooking; no message arrives afterwards, not even a pending EndMoveResize.
    void Detach();
    // The hooked window; null when detached or when the window is gone.
    QWidget* hWnd() const { return m_window.data(); }
    bool isAttached() const { return !m_window.isNull(); }

    // How long the window must keep still after a move or resize before EndMoveResize.
    int settleInterval() const { return m_settle.interval(); }
    void setSettleInterval(int ms) { m_settle.setInterval(ms); }
    // True while a move or resize is waiting for its EndMoveResize.
    bool moveResizePending() const { return m_settle.isActive(); }
    // Ends that wait now, as if the window had kept still long enough: a pending EndMoveResize
    // goes out at once. Nothing happens when none is pending.
    void settleNow();

signals:
    // bHandled starts false; a listener that consumes the message sets it to true.
    void Message(const platform::HookMessage& msg, bool& bHandled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settled();
    void unhook();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_viewport;
    QTimer m_settle;
};

} // namespace platform
