// tav: the parts catalogue.
//   tav                  starts the program on the data folder named by DBPATH.ini and shows the
//                        log-in window
//   tav --check-startup  runs the whole start-up without a window; exits 0, or prints the
//                        start-up error and exits 1

#include "core/AppState.h"
#include "core/Startup.h"
#include "core_windows/frmLogin.h"
#include "main_window/ProgramWiring.h"
#include "platform/HeapPolicy.h"
#include "platform/widgets/Dialogs.h"
#include "ui/ErrorBoundary.h"
#include "ui/QtLanguage.h"
#include "ui/WindowRoutines.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

using platform::Dialogs;

int main(int argc, char** argv) {
    platform::KeepFreedHeap();
    bool checkOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check-startup") == 0) checkOnly = true;
    }
    // the check needs no screen, so it runs on machines without one
    if (checkOnly && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TAV"));
    if (checkOnly) {
        Dialogs::setHandler([](const platform::DialogRequest& r) {
            std::fprintf(stderr, "%s\n", qPrintable(r.text));
            return platform::DialogReply{};
        });
    }

    // messages asked below the windows (settings, start-up) show as message boxes too
    Dialogs::installPresenter();

    core::AppState state;
    app.setState(&state);
    ui::MeasureScreen(state);
    try {
        if (core::Main(state, QCoreApplication::applicationDirPath()) ==
            core::StartupOutcome::AlreadyRunning) {
            if (checkOnly) std::fprintf(stderr, "Another copy of the program is running on this folder.\n");
            return checkOnly ? 1 : 0;
        }
    } catch (const core::StartupError& e) {
        ui::UseQtLanguage(state.g_Lang);
        Dialogs::message(nullptr, e.text(), QString(), platform::MsgIcon::Critical);
        return 1;
    }
    // the message boxes' own buttons speak the program's language
    ui::UseQtLanguage(state.g_Lang);

    std::printf("%s\n", qPrintable(core::StartupReport(state)));
    if (checkOnly) return 0;

    // the log-in window leads on to the main window, or ends the program (btnCancel)
    auto* login = new core_windows::frmLogin(state);
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->onLoggedIn = [&state] { main_window::ShowMainWindow(state); };
    login->show();
    return app.exec();
}
