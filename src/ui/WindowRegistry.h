#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <QMdiArea>

namespace core {
struct AppState;
}

namespace ui {

using core::AppState;

// The loaded windows of the program, by name: what lets one window reach another by its name
// ("every loaded window whose name is FRMTXTSEARCH") and the language switch reach them all.
//
// A window registers itself when it is made (its name is its class name, e.g. "frmWait") and
// leaves the registry by itself when it is destroyed. Names are compared in capitals. Public
// operations that other windows call by name are declared Q_INVOKABLE without arguments
// (SetLang, G_FormResize); a window without the operation is passed over.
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
    // The loaded windows of one name (any case), and the first of them (null when none).
    QList<QWidget*> find(const QString& name) const;
    QWidget* first(const QString& name) const;
    bool isLoaded(const QString& name) const { return first(name) != nullptr; }
    // The name a window is registered under, in capitals; "" when it is not registered.
    QString nameOf(const QWidget* window) const;

    // Calls the public operation (no arguments) on every loaded window of that name that has it;
    // the number of windows called.
    int callOn(const QString& name, const char* operation) const;
    // Calls the operation on every loaded window that has it; the number called.
    int callOnAll(const char* operation) const;

    // After a language change: SetLang on every loaded window that has it (the others are passed
    // over); the number of windows whose SetLang ran.
    int SetLangAll() const;
    // The same, and then the language fonts on every loaded window (SetFormFont, "GulimChe").
    int ApplyLanguage(AppState& s) const;

    // The main window's area of child windows, for the active child.
    void setMdiArea(QMdiArea* area) { m_mdi = area; }
    // The active child window of the main window (the widget shown in the active sub-window),
    // and its registered name in capitals; null and "" when there is none.
    QWidget* activeChild() const;
    QString activeChildName() const;

    // True when a window has a public operation of that name without arguments.
    static bool hasOperation(const QWidget* window, const char* operation);
    // Calls it; false when the window has none.
    static bool invoke(QWidget* window, const char* operation);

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
