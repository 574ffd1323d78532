/*
 * Keeps a list of windows with their names and carries a language change to them. add() enters or
 * renames a window, and liveEntries() drops entries whose window is gone before loaded() and
 * nameOf() read the list. The language calls walk a guarded copy of loaded() and check each
 * pointer before use. The active child comes from the MDI area, and the list only supplies its
 * name.
 */
#include "ui/WindowRegistry.h"

#include "ui/Localized.h"
#include "ui/WindowRoutines.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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
    // The last part of the class name is taken: "ui::frmWait" gives "frmWait", stored as
    // "FRMWAIT".
    if (given.isEmpty())
        given = QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1);
    if (window->objectName().isEmpty()) window->setObjectName(given);
    window->setProperty(kRegisteredProperty, true);
    // Adding a window again only changes its name; it keeps its place in the order.
    for (Entry& e : m_entries) {
        if (e.window == window) {
            e.name = given.toUpper();
            return;
        }
    }
    m_entries.append({window, given.toUpper()});
}

void WindowRegistry::remove(QWidget* window) {
    // Entries of windows already destroyed go out along with the one asked for.
    m_entries.removeIf([window](const Entry& e) { return e.window.isNull() || e.window == window; });
}

QList<WindowRegistry::Entry> WindowRegistry::liveEntries() const {
    // The list is mutable so that this clearing can run inside const look-ups.
    m_entries.removeIf([](const Entry& e) { return e.window.isNull(); });
    return m_entries;
}

QList<QWidget*> WindowRegistry::loaded() const {
    QList<QWidget*> out;
    for (const Entry& e : liveEntries())
        out.append(e.window);
    return out;
}

QString WindowRegistry::nameOf(const QWidget* window) const {
    for (const Entry& e : liveEntries()) {
        if (e.window == window) return e.name;
    }
    return QString();
}

namespace {

// Guarded copies: a window's SetLang may unload other windows while the list is walked.
QList<QPointer<QWidget>> guarded(const QList<QWidget*>& windows) {
    QList<QPointer<QWidget>> out;
    for (QWidget* w : windows)
        out.append(w);
    return out;
}

// SetLang of one window; an error it meets is added to the list, naming the window.
bool setLang(QWidget* w, QStringList* errors) {
    auto* localized = dynamic_cast<Localized*>(w);
    if (!localized) return false;
    try {
        localized->SetLang();
    } catch (const std::exception& e) {
        if (errors) *errors << QStringLiteral("%1: %2").arg(w->objectName(), QString::fromUtf8(e.what()));
    }
    // A SetLang that threw still counts, since the result tells that it was called, not that it
    // succeeded.
    return true;
}

} // namespace

int WindowRegistry::SetLangAll(QStringList* errors) const {
    int called = 0;
    for (const QPointer<QWidget>& w : guarded(loaded())) {
        if (w && setLang(w, errors)) ++called;
    }
    return called;
}

int WindowRegistry::ApplyLanguage(AppState& s, QStringList* errors) const {
    int called = 0;
    for (const QPointer<QWidget>& w : guarded(loaded())) {
        if (w && setLang(w, errors)) ++called;
        // The pointer is checked again because SetLang may have destroyed the window itself.
        // Windows that are not Localized get the font too.
        if (w) SetFormFont(s, w, QStringLiteral("GulimChe"));
    }
    return called;
}

QWidget* WindowRegistry::activeChild() const {
    if (!m_mdi) return nullptr;
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    // Qt may report no active sub-window while the main window is not active itself; the current
    // one then stands in.
    if (!sub) sub = m_mdi->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

QString WindowRegistry::activeChildName() const {
    QWidget* child = activeChild();
    if (!child) return QString();
    const QString name = nameOf(child);
    // A child that was not registered answers with its objectName in capitals.
    return name.isEmpty() ? child->objectName().toUpper() : name;
}

} // namespace ui
