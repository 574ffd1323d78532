// The language switch of the main window's menu with the main window and the core's small windows
// loaded: SetLang and the language fonts on every loaded window, the setting written, and the
// attribute-code and option name maps read again in the new language. Beside it, the two map
// reloads alone, which are the part that grows with the catalogue.

#include "BenchSupport.h"
#include "core/AppState.h"
#include "core/SharedMaps.h"
#include "core/Startup.h"
#include "core/TextRoutines.h"
#include "core_windows/frmAbout.h"
#include "core_windows/frmHelp.h"
#include "core_windows/frmQEVlogin.h"
#include "core_windows/frmWait.h"
#include "main_window/mdiMain.h"
#include "ui/WindowRegistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Session {
    core::AppState s;
    std::unique_ptr<main_window::mdiMain> main;
    bool ready = false;

    Session() {
        const QString app = benchsupport::largeAppFolder();
        if (core::Main(s, app) != core::StartupOutcome::Ready) return;
        main = std::make_unique<main_window::mdiMain>(s);
        main->endProgram = [] {};
        main->show();
        // a vehicle on screen, and every other window of the core that can be open beside it
        s.car.i_BPCNo =
            s.catalogDb().scalar(QStringLiteral("SELECT CMBPNO FROM MDBCATPF LIMIT 1")).toString();
        s.car.i_CarNm = QStringLiteral("bench car");
        main->DispCarInfo();
        auto* help = new core_windows::frmHelp(s, main.get());
        help->Navigate(core::HelpPagePath(s, QStringLiteral("vhelp00.htm")));
        help->show();
        (new core_windows::frmAbout(s, main.get()))->show();
        core_windows::frmWait::Open(s, main.get());
        (new core_windows::frmQEVlogin(s, s.web, main.get()))->show();
        main->mnuChkMem->trigger();
        main->mnuOpt->trigger();
        QCoreApplication::processEvents();
        ready = true;
    }
};

Session& session() {
    return benchsupport::shared<Session>();
}

void BM_LanguageSwitch(benchmark::State& state) {
    Session& b = session();
    if (!b.ready) {
        state.SkipWithError("start-up did not finish");
        return;
    }
    int item = 0;
    for (auto _ : state) {
        item = (item + 1) % 8;
        b.main->mnuSelLang[size_t(item)]->trigger();
        QCoreApplication::processEvents(); // the windows lay themselves out in the new fonts
    }
    state.counters["windows"] = double(ui::WindowRegistry::instance().loaded().size());
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

void BM_LanguageSwitch_NameMapsOnly(benchmark::State& state) {
    Session& b = session();
    if (!b.ready) {
        state.SkipWithError("start-up did not finish");
        return;
    }
    for (auto _ : state) {
        core::LoadUccNames(b.s);
        core::LoadOptionNames(b.s);
    }
    state.counters["names"] = double(b.s.uccNameMap.size() + b.s.optionNameMap.size());
}
BENCHMARK(BM_LanguageSwitch_NameMapsOnly)->Unit(benchmark::kMillisecond);

} // namespace

TAV_BENCHMARK_MAIN()
