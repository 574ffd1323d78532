#include "platform/Launcher.h"

#include <QProcess>

namespace platform {

namespace {

Launcher::Starter& starter() {
    static Launcher::Starter s;
    return s;
}

} // namespace

bool Launcher::startDetached(const QString& program, const QStringList& arguments, QString* error) {
    if (starter()) return starter()(program, arguments, error);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached()) return true;
    if (error) *error = QStringLiteral("%1 could not be started: %2").arg(program, process.errorString());
    return false;
}

void Launcher::setStarter(Starter starter_) {
    starter() = std::move(starter_);
}

} // namespace platform
