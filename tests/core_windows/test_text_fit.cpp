// The captions of the log-in, registration, web log-in, options, wait, diagnostics, about and help
// windows show whole in every language.

#include "TextFit.h"
#include "test_frmWindows.h"

#include "core/LocalAccounts.h"
#include "core/WebSession.h"
#include "core_windows/frmAbout.h"
#include "core_windows/frmChkMem.h"
#include "core_windows/frmHelp.h"
#include "core_windows/frmLogin.h"
#include "core_windows/frmOption.h"
#include "core_windows/frmQEVlogin.h"
#include "core_windows/frmUserInfo.h"
#include "core_windows/frmWait.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace core_windows;

namespace {

// Shows each listed window in each language and lets CaptionsFit() judge its captions. The table
// pairs a name for the failure message with a factory, because the windows differ in constructor
// arguments and mode. The first test walks the table with a fresh StartedApp per language; the
// second saves an account and loads it into a registration window. In both, g_Lang is set before a
// window is built, and events are processed after show() so that pending layout work is done
// before the captions are measured.
struct Shown {
    const char* name;
    // makes the window in the state's language and brings it into the state measured
    std::function<std::unique_ptr<QWidget>(core::AppState&, core::WebSession&)> make;
};

// Adapts a window whose constructor takes only the state to the signature of make; the session
// argument stays unused.
template <class W> std::unique_ptr<QWidget> plain(core::AppState& s, core::WebSession&) {
    return std::make_unique<W>(s);
}

std::unique_ptr<QWidget> userInfo(core::AppState& s, const QString& mode) {
    auto w = std::make_unique<frmUserInfo>(s);
    w->setMode(mode);
    return w;
}

const Shown kWindows[] = {
    {"frmLogin", plain<frmLogin>},
    {"frmUserInfo local", [](core::AppState& s, core::WebSession&) { return userInfo(s, QString()); }},
    {"frmUserInfo web", [](core::AppState& s, core::WebSession&) { return userInfo(s, "QEV"); }},
    {"frmQEVlogin",
     [](core::AppState& s, core::WebSession& web) -> std::unique_ptr<QWidget> {
         return std::make_unique<frmQEVlogin>(s, web);
     }},
    {"frmOption", plain<frmOption>},
    {"frmWait", plain<frmWait>},
    {"frmChkMem", plain<frmChkMem>},
    {"frmAbout", plain<frmAbout>},
    {"frmHelp", plain<frmHelp>},
};

} // namespace

TEST(TextFit, CaptionsOfTheFirstWindowsShowWholeInEveryLanguage) {
    frmtest::ModalWindows modal;
    for (const QString& lang : testsupport::AllLanguages()) {
        frmtest::StartedApp app;
        app.s.g_Lang = lang;
        core::WebSession web;
        for (const Shown& shown : kWindows) {
            // Owned by the loop body, so each window is gone before the next one is made, and
            // before web and app, to which it was given references, are destroyed.
            std::unique_ptr<QWidget> w = shown.make(app.s, web);
            w->show();
            QCoreApplication::processEvents();
            EXPECT_TRUE(testsupport::CaptionsFit(w.get(), lang)) << shown.name;
        }
    }
}

TEST(TextFit, RegistrationWindowOfAnExistingAccountShowsWhole) {
    frmtest::ModalWindows modal;
    for (const QString& lang : testsupport::AllLanguages()) {
        frmtest::StartedApp app;
        app.s.g_Lang = lang;
        core::LocalUser user;
        user.id = QStringLiteral("DEALER01");
        user.userName = QStringLiteral("Maximilian Oberhausen");
        user.email = QStringLiteral("maximilian.oberhausen@example.test");
        ASSERT_EQ(core::SaveLocalUser(app.s, user, QStringLiteral("SECRET1"), QString()),
                  core::SaveUserResult::Created);
        // Built after the account is saved, because LoadUser() is to fill the window from an
        // existing account; the ASSERT above ends the test if there is none.
        frmUserInfo w(app.s);
        w.LoadUser();
        w.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(testsupport::CaptionsFit(&w, lang));
    }
}
