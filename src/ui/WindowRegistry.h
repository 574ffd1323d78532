#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QMdiArea>

namespace core {
struct AppState;
}

namespace ui {

using core::AppState;

// The loaded windows of the program: what lets the language switch reach them all (every window
// that is ui::Localized gets its SetLang), and the help command find the active child window.
//
// A window registers itself when it is made (its name is its class name, e.g. "frmWait") and
// leaves the registry by itself when it is destroyed. Windows reach each other through typed
// pointers and interfaces, never through this registry.
class WindowRegistry {
public:
    // The program's registry.
    static WindowRegistry& instance();
    // Registers the window in the program's registry under a name (its objectName when empty,
    // else its class name; the objectName is set to the name when it has none).
    static void Register(QWidget* window, const QString& name = QString());
    // True for a widget that is a registered window (in any registry).
    static bool isRegisteredWindow(const QWidget* widget);

    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    void add(QWidget* window, const QString& name = QString());
    void remove(QWidget* window);

    // Every loaded window, in the order they were registered.
    QList<QWidget*> loaded() const;
    // The name a window is registered under, in capitals; "" when it is not registered.
    QString nameOf(const QWidget* window) const;

    // After a language change: SetLang on every loaded window that is ui::Localized (the others
    // are passed over); the number of windows whose SetLang ran. A window whose SetLang fails
    // does not stop the others: its error, naming the window, is added to *errors.
    int SetLangAll(QStringList* errors = nullptr) const;
    // The same, and then the language fonts on every loaded window (SetFormFont, "GulimChe").
    int ApplyLanguage(AppState& s, QStringList* errors = nullptr) const;

    // The main window's area of child windows, for the active child.
    void setMdiArea(QMdiArea* area) { m_mdi = area; }
    // The active child window of the main window (the widget shown in the active sub-window),
    // and its registered name in capitals; null and "" when there is none.
    QWidget* activeChild() const;
    QString activeChildName() const;

private:
    struct Entry {
        QPointer<QWidget> window;
        QString name; // in capitals
    };
    QList<Entry> liveEntries() const;

    mutable QList<Entry> m_entries;
    QPointer<QMdiArea> m_mdi;
};

} // namespace ui
