// tav: the parts catalogue.
//   tav                  starts the program on the data folder named by DBPATH.ini and shows the
//                        log-in window
//   tav --check-startup  runs the whole start-up without a window; exits 0, or prints the
//                        start-up error and exits 1

#include "core/AppState.h"
#include "core/Lookups.h"
#include "core/Startup.h"
#include "core_windows/frmLogin.h"
#include "groups/frmUGrSearch.h"
#include "main_window/mdiMain.h"
#include "platform/widgets/Dialogs.h"
#include "ui/ErrorBoundary.h"
#include "ui/QtLanguage.h"
#include "ui/WindowRoutines.h"
#include "vehicle/CandidateListHookup.h"
#include "vehicle/frmFindModel.h"
#include "vehicle/frmSetUCC.h"
#include "vehicle/frmVinInfo.h"
#include "vehicle/frmVinSearch.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <cstdio>
#include <cstring>

using platform::Dialogs;

namespace {

// What follows a successful local log-in: the main window, which lives until the program ends
// (closing it ends the program).
void ShowMainWindow(core::AppState& state) {
    auto* main = new main_window::mdiMain(state);
    main->setAttribute(Qt::WA_DeleteOnClose);
    // the model finder opens at once and whenever the user asks for another vehicle
    main->openModelFinder = [&state, main] {
        vehicle::frmFindModel finder(state, *main, main);
        vehicle::ConnectCandidateList(state, finder);
        finder.exec();
    };
    // tab 0: the group browser, made when it is not loaded; its groups open on the catalogue page
    // and its button opens the attribute-code dialog
    main->groupBrowserWindow = [&state, main]() -> ui::GroupBrowserChild* {
        auto* browser = new groups::frmUGrSearch(state, *main);
        browser->openPage = [main](const groups::GroupPageOpen& page) {
            if (main->openGroupPage) main->openGroupPage(page);
        };
        browser->openSetUCC = [&state, main](const QPoint& topLeft) -> QWidget* {
            auto* dialog = new vehicle::frmSetUCC(state, *main, main);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            const auto headings = core::UccHeadings(state, state.car.i_optCarGB);
            for (size_t i = 0; i < headings.size(); ++i)
                if (headings[i] && dialog->lblUCCHead[i]) dialog->lblUCCHead[i]->setText(*headings[i]);
            dialog->SetUCC(state.car.i_BPCNo, state.car.i_CarGB);
            dialog->move(topLeft);
            dialog->show();
            return dialog;
        };
        return browser;
    };
    // tab 2: the VIN search window, made when it is not loaded
    main->tabWindow[2] = [&state, main]() -> ui::FrameChild* {
        return new vehicle::frmVinSearch(state, *main);
    };
    // the vehicle information window beside the vehicle panel (one, refilled at each opening)
    main->openVehicleInfo = [&state, main, info = QPointer<vehicle::frmVinInfo>()](
                                const QPoint& topLeft, bool listView) mutable -> QWidget* {
        if (!info) info = new vehicle::frmVinInfo(state, main);
        info->move(topLeft);
        info->G_TabClick(listView);
        info->ShowVinInfo();
        info->show();
        info->raise();
        return info;
    };
    main->UpdateCommands();
    main->Start();
}

} // namespace

int main(int argc, char** argv) {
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
    login->onLoggedIn = [&state] { ShowMainWindow(state); };
    login->show();
    return app.exec();
}
