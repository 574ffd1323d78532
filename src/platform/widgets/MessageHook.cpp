/*
 * Passes the events of one window, and of its viewport if it has one, to listeners through an
 * event filter. Attach always detaches first, so a hook serves one window at a time. Moves and
 * resizes also start a timer, whose end sends a message that carries no event.
 */
#include "platform/widgets/MessageHook.h"

#include <QAbstractScrollArea>
#include <QWidget>

namespace platform {

MessageHook::MessageHook(QObject* parent) : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kDefaultSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &MessageHook::settled);
}

MessageHook::~MessageHook() {
    unhook();
}

bool MessageHook::Attach(QWidget* window) {
    Detach();
    if (!window) return false;
    m_window = window;
    window->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(window)) {
        m_viewport = area->viewport();
        if (m_viewport) m_viewport->installEventFilter(this);
    }
    // A window that goes away takes the hook with it.
    connect(window, &QObject::destroyed, this, [this] {
        m_settle.stop();
        m_window = nullptr;
        m_viewport = nullptr;
    });
    return true;
}

void MessageHook::Detach() {
    unhook();
}

void MessageHook::unhook() {
    m_settle.stop();
    if (m_window) {
        m_window->removeEventFilter(this);
        // Without this, attaching to the same window again would leave the earlier destroyed
        // connection in place beside the new one.
        disconnect(m_window, &QObject::destroyed, this, nullptr);
    }
    if (m_viewport) m_viewport->removeEventFilter(this);
    m_window = nullptr;
    m_viewport = nullptr;
}

bool MessageHook::eventFilter(QObject* watched, QEvent* event) {
    if (!m_window || (watched != m_window && watched != m_viewport)) return false;
    // Starting a running timer restarts it, so only the last move of a series counts; resizes of
    // the viewport do not.
    if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        m_settle.start();
    HookMessage msg;
    msg.kind = HookMessage::Event;
    msg.event = event;
    msg.receiver = watched;
    bool handled = false;
    emit Message(msg, handled);
    return handled;
}

void MessageHook::settleNow() {
    if (!m_settle.isActive()) return;
    m_settle.stop();
    settled();
}

void MessageHook::settled() {
    if (!m_window) return;
    HookMessage msg;
    msg.kind = HookMessage::EndMoveResize;
    msg.receiver = m_window;
    bool handled = false;
    // The answer is dropped here, as there is no event to withhold.
    emit Message(msg, handled);
}

} // namespace platform
