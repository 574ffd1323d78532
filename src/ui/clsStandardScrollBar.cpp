#include "ui/clsStandardScrollBar.h"

#include "platform/widgets/MessageHook.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace ui {

clsStandardScrollBar::clsStandardScrollBar(QObject* parent) : QObject(parent) {}

clsStandardScrollBar::~clsStandardScrollBar() {
    if (m_bar) m_bar->removeEventFilter(this);
}

bool clsStandardScrollBar::Initialize(platform::MessageHook* subclass, Bar bar, int min, int max,
                                      int smallChange, int largeChange, int wheelChange) {
    if (m_hook) disconnect(m_hook, nullptr, this, nullptr);
    if (m_bar) {
        disconnect(m_bar, nullptr, this, nullptr);
        m_bar->removeEventFilter(this);
    }
    m_hook = subclass;
    m_which = bar;
    m_area = nullptr;
    m_bar = nullptr;
    QWidget* window = subclass ? subclass->hWnd() : nullptr;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(window)) {
        m_area = area;
        m_bar = bar == Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    } else {
        m_bar = qobject_cast<QScrollBar*>(window);
    }
    if (!m_bar) return false;

    m_bar->setRange(min, max);
    m_bar->setPageStep(largeChange);
    m_bar->setSingleStep(smallChange);
    m_bar->setValue(0);
    m_bar->setTracking(true);
    m_smallChange = smallChange;
    m_wheelChange = wheelChange;
    setEnabled(true);
    setVisible(true);

    connect(subclass, &platform::MessageHook::Message, this, &clsStandardScrollBar::onMessage);
    connect(m_bar, &QAbstractSlider::actionTriggered, this, &clsStandardScrollBar::onAction);
    m_bar->installEventFilter(this);
    return true;
}

bool clsStandardScrollBar::hooked() const {
    return m_hook && m_hook->hWnd();
}

int clsStandardScrollBar::Min() const {
    return m_bar ? m_bar->minimum() : 0;
}

void clsStandardScrollBar::setMin(int value) {
    if (m_bar) m_bar->setMinimum(value);
}

int clsStandardScrollBar::Max() const {
    return m_bar ? m_bar->maximum() : 0;
}

void clsStandardScrollBar::setMax(int value) {
    if (!m_bar) return;
    m_bar->setMaximum(value);
    raise(false);
}

int clsStandardScrollBar::Value() const {
    return m_bar ? m_bar->value() : 0;
}

void clsStandardScrollBar::setValue(int value) {
    if (!m_bar || value == m_bar->value()) return;
    m_bar->setValue(value);
    raise(false);
}

void clsStandardScrollBar::setSmallChange(int value) {
    m_smallChange = value;
    if (m_bar) m_bar->setSingleStep(value);
}

int clsStandardScrollBar::LargeChange() const {
    return m_bar ? m_bar->pageStep() : 0;
}

void clsStandardScrollBar::setLargeChange(int value) {
    // Qt's maximum is already the largest value, so a new page leaves Max as it is.
    if (m_bar) m_bar->setPageStep(value);
}

void clsStandardScrollBar::setEnabled(bool on) {
    m_enabled = on;
    if (m_bar) m_bar->setEnabled(on);
}

void clsStandardScrollBar::setVisible(bool on) {
    m_visible = on;
    if (m_area) {
        const auto policy = on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (m_which == Horizontal)
            m_area->setHorizontalScrollBarPolicy(policy);
        else
            m_area->setVerticalScrollBarPolicy(policy);
    } else if (m_bar) {
        m_bar->setVisible(on);
    }
}

bool clsStandardScrollBar::Wheel(int notches) {
    if (!active()) return false;
    const int moved = m_bar->value() - notches * m_wheelChange;
    m_bar->setValue(std::max(std::min(moved, m_bar->maximum()), m_bar->minimum()));
    raise(false);
    return true;
}

void clsStandardScrollBar::onAction(int action) {
    if (!active() || !hooked()) return;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepAdd:
    case QAbstractSlider::SliderPageStepSub:
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum:
        // The slider already stands where the action puts it; the value follows at once so that
        // the handler of Change reads the new one.
        m_bar->setValue(m_bar->sliderPosition());
        raise(false);
        break;
    case QAbstractSlider::SliderMove:
        m_bar->setValue(m_bar->sliderPosition());
        raise(true);
        break;
    default:
        break;
    }
}

void clsStandardScrollBar::raise(bool scroll) {
    if (!m_bar || m_bar->value() == m_lastValue) return;
    if (scroll)
        emit Scroll();
    else
        emit Change();
}

namespace {

// Whole notches of a wheel event; positive when turned away from the user.
int wheelNotches(const QWheelEvent* wheel) {
    const QPoint delta = wheel->angleDelta();
    const int d = delta.y() != 0 ? delta.y() : delta.x();
    return d / QWheelEvent::DefaultDeltasPerStep;
}

} // namespace

void clsStandardScrollBar::onMessage(const platform::HookMessage& msg, bool& handled) {
    if (msg.kind != platform::HookMessage::Event || msg.type() != QEvent::Wheel) return;
    if (Wheel(wheelNotches(static_cast<QWheelEvent*>(msg.event)))) handled = true;
}

bool clsStandardScrollBar::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over the bar itself (the area also hands its own wheel to the bar) moves it by
    // the same step as over the client area. While the bar is hidden or disabled the wheel moves
    // nothing at all, as a window without a working bar does not scroll.
    // (the event's type first: a bar being destroyed must not be looked at through its pointer)
    if (event->type() == QEvent::Wheel && watched == m_bar && hooked()) {
        if (active()) Wheel(wheelNotches(static_cast<QWheelEvent*>(event)));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
