#include "ui/ChildActivation.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace ui {

bool IsActiveChild(const QWidget* child) {
    if (!child) return false;
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(child->parentWidget()))
        return sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
    return child->isVisible();
}

namespace {

// Watches the window for its frame's activation and follows it into the sub-window it is put in.
class ActivationWatch : public QObject {
public:
    ActivationWatch(QWidget* child, std::function<void()> activated)
        : QObject(child), m_child(child), m_activated(std::move(activated)) {
        child->installEventFilter(this);
        followSubWindow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_child) return false;
        switch (event->type()) {
        case QEvent::WindowActivate:
            if (IsActiveChild(m_child)) m_activated();
            break;
        case QEvent::ParentChange:
        case QEvent::Show:
            followSubWindow();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void followSubWindow() {
        auto* sub = qobject_cast<QMdiSubWindow*>(m_child->parentWidget());
        if (sub == m_sub) return;
        if (m_sub) disconnect(m_sub, nullptr, this, nullptr);
        m_sub = sub;
        if (sub) connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] { m_activated(); });
    }

    QWidget* m_child;
    std::function<void()> m_activated;
    QPointer<QMdiSubWindow> m_sub;
};

} // namespace

void OnChildActivated(QWidget* child, std::function<void()> activated) {
    if (child && activated) new ActivationWatch(child, std::move(activated));
}

} // namespace ui
