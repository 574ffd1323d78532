#pragma once

#include <QString>

#include <functional>

namespace core {

struct AppState;

// The log-in to the web catalogue service as the program shows it: "ON" after a log-in that the
// service accepted, "OFF" after a refused one or a log-out. Windows that may ask the service read
// loggedIn; the log-out sends userId (the id of the log-in, in capitals).
//
// The main window keeps the one session of the program and passes it to the web log-in window;
// it sets onChanged to bring its log-in button (picture, tooltip) and its log-in / log-out menu
// entries in line with the state.
struct WebSession {
    bool loggedIn = false;
    QString userId;

    // Called after every change of the state; the session is passed as it now is.
    std::function<void(const WebSession&)> onChanged;

    // "ON" or "OFF".
    QString stateText() const { return loggedIn ? QStringLiteral("ON") : QStringLiteral("OFF"); }

    // Logged in as the id (in capitals).
    void setLoggedIn(const QString& id);
    // Logged out; the id of the last log-in stays (a log-out empties it, WebLogout).
    void setLoggedOut();
};

// Logs the session's user out of the service (the answer is not read: the session is off
// afterwards whatever the service says) and empties the id. The confirmation question is the
// caller's.
void WebLogout(AppState& s, WebSession& session);

} // namespace core
