#include "ui/WindowRegistry.h"

#include "ui/WindowRoutines.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>

namespace ui {

using namespace core;

namespace {

constexpr char kRegisteredProperty[] = "tavRegisteredWindow";

} // namespace

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::Register(QWidget* window, const QString& name) {
    instance().add(window, name);
}

bool WindowRegistry::isRegisteredWindow(const QWidget* widget) {
    return widget && widget->property(kRegisteredProperty).toBool();
}

void WindowRegistry::add(QWidget* window, const QString& name) {
    if (!window) return;
    QString given = name;
    if (given.isEmpty()) given = window->objectName();
    if (given.isEmpty())
        given = QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1);
    if (window->objectName().isEmpty()) window->setObjectName(given);
    window->setProperty(kRegisteredProperty, true);
    for (Entry& e : m_entries) {
        if (e.window == window) {
            e.name = given.toUpper();
            return;
        }
    }
    m_entries.append({window, given.toUpper()});
}

void WindowRegistry::remove(QWidget* window) {
    m_entries.removeIf([window](const Entry& e) { return e.window.isNull() || e.window == window; });
}

QList<WindowRegistry::Entry> WindowRegistry::liveEntries() const {
    m_entries.removeIf([](const Entry& e) { return e.window.isNull(); });
    return m_entries;
}

QList<QWidget*> WindowRegistry::loaded() const {
    QList<QWidget*> out;
    for (const Entry& e : liveEntries())
        out.append(e.window);
    return out;
}

QList<QWidget*> WindowRegistry::find(const QString& name) const {
    const QString key = name.toUpper();
    QList<QWidget*> out;
    for (const Entry& e : liveEntries()) {
        if (e.name == key) out.append(e.window);
    }
    return out;
}

QWidget* WindowRegistry::first(const QString& name) const {
    const QList<QWidget*> all = find(name);
    return all.isEmpty() ? nullptr : all.first();
}

QString WindowRegistry::nameOf(const QWidget* window) const {
    for (const Entry& e : liveEntries()) {
        if (e.window == window) return e.name;
    }
    return QString();
}

bool WindowRegistry::hasOperation(const QWidget* window, const char* operation) {
    if (!window) return false;
    const QByteArray signature = QByteArray(operation) + "()";
    return window->metaObject()->indexOfMethod(signature.constData()) >= 0;
}

bool WindowRegistry::invoke(QWidget* window, const char* operation) {
    if (!hasOperation(window, operation)) return false;
    return QMetaObject::invokeMethod(window, operation, Qt::DirectConnection);
}

namespace {

// Guarded copies: an operation may unload other windows while the list is walked.
QList<QPointer<QWidget>> guarded(const QList<QWidget*>& windows) {
    QList<QPointer<QWidget>> out;
    for (QWidget* w : windows)
        out.append(w);
    return out;
}

} // namespace

int WindowRegistry::callOn(const QString& name, const char* operation) const {
    int called = 0;
    for (const QPointer<QWidget>& w : guarded(find(name))) {
        if (w && invoke(w, operation)) ++called;
    }
    return called;
}

int WindowRegistry::callOnAll(const char* operation) const {
    int called = 0;
    for (const QPointer<QWidget>& w : guarded(loaded())) {
        if (w && invoke(w, operation)) ++called;
    }
    return called;
}

int WindowRegistry::SetLangAll() const {
    return callOnAll("SetLang");
}

int WindowRegistry::ApplyLanguage(AppState& s) const {
    int called = 0;
    for (const QPointer<QWidget>& w : guarded(loaded())) {
        if (w && invoke(w, "SetLang")) ++called;
        if (w) SetFormFont(s, w, QStringLiteral("GulimChe"));
    }
    return called;
}

QWidget* WindowRegistry::activeChild() const {
    if (!m_mdi) return nullptr;
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (!sub) sub = m_mdi->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

QString WindowRegistry::activeChildName() const {
    QWidget* child = activeChild();
    if (!child) return QString();
    const QString name = nameOf(child);
    return name.isEmpty() ? child->objectName().toUpper() : name;
}

} // namespace ui
