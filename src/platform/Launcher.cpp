/*
 * Judges whether a command line fits the system's limits and starts a detached process, or hands
 * the start to a replacement kept in one process-wide slot. startDetached() does not call
 * fitsCommandLine() itself, so the limit check is a separate step for the caller.
 */
#include "platform/Launcher.h"

#include <QProcess>

#include <cstring>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

Launcher::Starter& starter() {
    static Launcher::Starter s;
    return s;
}

} // namespace

bool Launcher::fitsCommandLine(const QString& program, const QStringList& arguments) {
    // Linux bounds one argument by 32 pages and the whole (arguments, environment and their
    // pointers) by ARG_MAX
    const long page = ::sysconf(_SC_PAGESIZE);
    const qint64 perArgument = 32 * qint64(page > 0 ? page : 4096);
    const long argMax = ::sysconf(_SC_ARG_MAX);
    const qint64 whole = argMax > 0 ? qint64(argMax) : 128 * 1024;
    qint64 total = 0;
    for (const QString& a : QStringList(program) + arguments) {
        // The size is that of the UTF-8 bytes and the closing NUL: with 4096-byte pages the bound
        // is 131072, so an argument of 131071 bytes passes and one of 131072 does not.
        const qint64 bytes = a.toUtf8().size() + 1;
        if (bytes > perArgument) return false;
        total += bytes + qint64(sizeof(char*));
    }
    for (char** e = environ; e && *e; ++e)
        total += qint64(std::strlen(*e)) + 1 + qint64(sizeof(char*));
    return total < whole;
}

bool Launcher::startDetached(const QString& program, const QStringList& arguments, QString* error) {
    if (starter()) return starter()(program, arguments, error);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The null device keeps the started program from reading this process's standard input.
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached()) return true;
    if (error) *error = QStringLiteral("%1 could not be started: %2").arg(program, process.errorString());
    return false;
}

void Launcher::setStarter(Starter starter_) {
    starter() = std::move(starter_);
}

} // namespace platform
