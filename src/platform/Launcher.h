#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Starts another program of the desktop (the mail program, a viewer) without waiting for it. The
// program and its arguments go to the system as a list, never through a shell, so no text of the
// user's is ever read as a command. Tests put a stand-in in place of the real start.
class Launcher {
public:
    // Returns true when the program was started; false with the reason in *error otherwise.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments, QString* error)>;

    static bool startDetached(const QString& program, const QStringList& arguments, QString* error = nullptr);

    // True when the program and its arguments fit on one command line of this system: each
    // argument within the system's bound for one argument and all of them, with the environment,
    // within its bound for the whole. What does not fit cannot be started ("Argument list too
    // long").
    static bool fitsCommandLine(const QString& program, const QStringList& arguments);

    // Replaces the real start; an empty starter gives it back.
    static void setStarter(Starter starter);
};

} // namespace platform
