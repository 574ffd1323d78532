#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace core {
struct AppState;
}

namespace ui {

// Shows an error that stopped one step of the program: what failed, in the user's language, and
// that the program goes on.
void ShowError(core::AppState& s, const QString& what);

// The program's application object: the one place where an error that escapes an event handler
// (a database error, a file error) is caught. The user is shown what failed and the program goes
// on with the next event.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // The state whose language the error message speaks (without one it is English).
    void setState(core::AppState* s) { m_state = s; }

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs one delivery of an event; an error it throws is shown (in the language of s when given)
    // and the delivery counts as handled.
    static bool deliverGuarded(core::AppState* s, const std::function<bool()>& deliver);

private:
    core::AppState* m_state = nullptr;
};

} // namespace ui
