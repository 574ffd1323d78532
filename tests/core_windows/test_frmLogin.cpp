/*
 * Drives the log-in window and the account window it opens, by typing and clicking as a user
 * would, against a started application folder. Without an account the log-in window leads to
 * registration; with one it checks id and password or opens the account for a change. Saving in
 * the account window also logs in, which the tests see through the onLoggedIn callback. What was
 * stored is checked past the windows, with CheckLocalUser and LoadLocalUser, and refusals through
 * the recorded messages.
 */
#include "test_frmWindows.h"

#include "core/LocalAccounts.h"
#include "core_windows/frmHelp.h"
#include "core_windows/frmLogin.h"
#include "core_windows/frmUserInfo.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

using core_windows::frmLogin;
using core_windows::frmUserInfo;
using frmtest::click;
using frmtest::messages;
using frmtest::type;

namespace {

// Builds the account data without a password, which is handed to SaveLocalUser separately.
core::LocalUser account(const QString& id) {
    core::LocalUser u;
    u.id = id;
    u.dealer = "Main St Motors";
    u.email = "parts@example.test";
    return u;
}

// A log-in window over a started folder, counting the log-ins it lets through.
struct LoginWindow : frmtest::StartedApp {
    frmtest::ModalWindows modal;
    // Counts on over several calls of open(), so a test that opens the window twice expects 2
    // unless it sets the count back.
    int loggedIn = 0;
    std::unique_ptr<frmLogin> login;

    // Replaces a window left from before. The messages are cleared last, so that a test sees just
    // what its own actions cause.
    void open() {
        login = std::make_unique<frmLogin>(s);
        login->onLoggedIn = [this] { ++loggedIn; };
        login->show();
        platform::Dialogs::clearRequests();
    }
};

} // namespace

TEST(frmLogin, FirstStartRegistersTheAccountAndLogsInWithIt) {
    LoginWindow w;
    w.open();
    EXPECT_TRUE(w.login->btnAddUserInfo->isVisible());
    EXPECT_FALSE(w.login->btnChangePW->isVisible());

    // with no account any log-in leads to the registration, without a message
    type(w.login->txtID, "anyone");
    type(w.login->txtPW, "x");
    click(w.login->btnTAVLogin);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_EQ(w.loggedIn, 0);
    // A QPointer turns null when the window is deleted, so the check further down can tell deleted
    // from hidden without touching freed memory.
    QPointer<frmUserInfo> info = w.login->userInfoWindow();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(info->isWebMode());
    EXPECT_TRUE(info->txtUSID->isEnabled());
    EXPECT_FALSE(info->txtCurPW->isVisible()) << "a new account has no current password";
    EXPECT_TRUE(info->lbl_IDPW->isVisible());

    type(info->txtUSID, "dealer1");
    // The apostrophe has to survive the way into the database and back, and the small letters must
    // be stored as capitals; both show in the check for PA'SS below.
    type(info->txtPSWD, "pa'ss");
    type(info->txtPWChk, "pa'ss");
    type(info->txtDIST, "d01");
    type(info->txtDEAR, "Main St Motors");
    type(info->txtEMAL, "parts@example.test");
    EXPECT_EQ(info->txtDIST->text(), "D01");
    EXPECT_EQ(info->txtDEAR->text(), "Main St Motors")
        << "only the id, password and distributor boxes raise letters";
    click(info->btnOK);

    // Registering is enough to be logged in; the user does not return to the log-in window.
    EXPECT_EQ(w.loggedIn, 1) << messages().join('|').toStdString();
    EXPECT_FALSE(w.login->isVisible()) << "the log-in window goes after the log-in";
    // The registration window is deleted a little later than it closes, so its pointer is looked
    // at after settle().
    frmtest::ModalWindows::settle();
    EXPECT_FALSE(info) << "the registration window goes with it";
    EXPECT_EQ(core::CheckLocalUser(w.s, "DEALER1", "PA'SS"), core::Accepted);
    const auto stored = core::LoadLocalUser(w.s);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->distributor, "D01");
    EXPECT_EQ(stored->email, "parts@example.test");

    // the next start offers the change of the account instead
    w.open();
    EXPECT_FALSE(w.login->btnAddUserInfo->isVisible());
    EXPECT_TRUE(w.login->btnChangePW->isVisible());
    // The button is hidden by now, and even a click sent to it must not open a registration while
    // an account exists.
    click(w.login->btnAddUserInfo);
    EXPECT_FALSE(w.login->userInfoWindow()) << "no second account";
}

TEST(frmLogin, RegistrationRefusesMissingOrDifferentPasswords) {
    LoginWindow w;
    w.open();
    click(w.login->btnAddUserInfo);
    frmUserInfo* info = w.login->userInfoWindow();
    ASSERT_TRUE(info);
    // An id of spaces counts as missing, as does an empty password even though its repetition
    // matches. A repetition that differs by one letter gets another message.
    struct Case {
        const char *id, *password, *check;
        QString message;
    } cases[] = {
        {"", "SECRET", "SECRET", core::GetLabel(w.s, "FRMUSERINFO", 11)},
        {"   ", "SECRET", "SECRET", core::GetLabel(w.s, "FRMUSERINFO", 11)},
        {"DEALER", "", "", core::GetLabel(w.s, "FRMUSERINFO", 11)},
        {"DEALER", "SECRET", "SECRE", core::GetLabel(w.s, "FRMUSERINFO", 4)},
    };
    // The same window serves all rows, so a refusal has to leave it open and usable for the next
    // try.
    for (const Case& c : cases) {
        // Cleared for each row, since the check below expects exactly one message.
        platform::Dialogs::clearRequests();
        type(info->txtUSID, c.id);
        type(info->txtPSWD, c.password);
        type(info->txtPWChk, c.check);
        click(info->btnOK);
        EXPECT_EQ(messages(), QStringList{c.message}) << c.id << "/" << c.password << "/" << c.check;
        EXPECT_TRUE(info->isVisible());
    }
    // NoAccount is the answer while nothing is registered, so even empty arguments are enough to
    // show that no row was stored.
    EXPECT_EQ(core::CheckLocalUser(w.s, "", ""), core::NoAccount) << "nothing was stored";
    EXPECT_EQ(w.loggedIn, 0);

    // Esc leaves without storing anything
    QPointer<frmUserInfo> gone = info;
    // Sent to a text box inside the window, so the key must reach the window from a field that has
    // no use for it.
    QTest::keyClick(info->txtDEAR, Qt::Key_Escape);
    frmtest::ModalWindows::settle();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(w.login->isVisible());
    EXPECT_EQ(core::CheckLocalUser(w.s, "", ""), core::NoAccount);
}

TEST(frmLogin, LogInAnswersByAccountAndKeepsTheTypedTexts) {
    LoginWindow w;
    ASSERT_EQ(core::SaveLocalUser(w.s, account("O'NEIL"), "PA'SS", ""), core::SaveUserResult::Created);
    // A missing id or password, an unknown id and a wrong password get three different messages.
    // Quotes are ordinary characters: the fourth row is just an unknown id and the sixth just a
    // wrong password, though both would change the meaning of an SQL text they were pasted into.
    struct Case {
        const char* id;
        const char* password;
        QString message; // empty: accepted
    } cases[] = {
        {"", "PA'SS", core::GetLabel(w.s, "FRMUSERINFO", 11)},
        {"O'NEIL", "", core::GetLabel(w.s, "FRMUSERINFO", 11)},
        {"NOBODY", "PA'SS", core::GetLabel(w.s, "FORM", 41)},
        {"'OR''='", "PA'SS", core::GetLabel(w.s, "FORM", 41)},
        {"O'NEIL", "PASS", core::GetLabel(w.s, "FORM", 21)},
        {"O'NEIL", "' OR ''='", core::GetLabel(w.s, "FORM", 21)},
        {"o'neil", "pa'ss", QString()}, // typed in lower case, sent in capitals
    };
    for (const Case& c : cases) {
        // An accepted log-in closes the window, so every row starts with a new one.
        w.open();
        // The count is not reset by open().
        w.loggedIn = 0;
        type(w.login->txtID, c.id);
        type(w.login->txtPW, c.password);
        click(w.login->btnTAVLogin);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
            EXPECT_EQ(w.loggedIn, 1) << c.id;
            EXPECT_FALSE(w.login->isVisible());
        } else {
            EXPECT_EQ(messages(), QStringList{c.message}) << c.id << "/" << c.password;
            EXPECT_EQ(w.loggedIn, 0) << c.id << "/" << c.password;
            EXPECT_TRUE(w.login->isVisible());
            // After a refusal the boxes keep what was typed, raised to capitals, so the user can
            // correct it instead of typing it again.
            EXPECT_EQ(w.login->txtID->text(), QString(c.id).toUpper());
            EXPECT_EQ(w.login->txtPW->text(), QString(c.password).toUpper());
        }
        EXPECT_FALSE(w.login->userInfoWindow()) << "an account exists: no registration";
    }
}

TEST(frmLogin, EnterMovesFromIdToPasswordAndLogsInFromThere) {
    LoginWindow w;
    ASSERT_EQ(core::SaveLocalUser(w.s, account("DEALER"), "SECRET", ""), core::SaveUserResult::Created);
    w.open();
    w.login->txtID->setFocus();
    QTest::keyClicks(w.login->txtID, "dealer");
    QTest::keyClick(w.login->txtID, Qt::Key_Return);
    // Asks the window for its own focus widget, which does not depend on the window being the
    // active one on the desktop.
    EXPECT_EQ(w.login->focusWidget(), w.login->txtPW);
    // Enter in the id box moves on without trying to log in; a try with the empty password would
    // have brought up a message.
    EXPECT_EQ(w.loggedIn, 0);
    QTest::keyClicks(w.login->txtPW, "secret");
    EXPECT_EQ(w.login->txtPW->text(), "SECRET");
    QTest::keyClick(w.login->txtPW, Qt::Key_Return);
    EXPECT_EQ(w.loggedIn, 1) << messages().join('|').toStdString();
}

namespace {

// Opens the registered account for a change from the log-in window.
frmUserInfo* openChange(LoginWindow& w) {
    // The result may be null if the window did not open, so the callers check it before use.
    w.open();
    click(w.login->btnChangePW);
    return w.login->userInfoWindow();
}

} // namespace

TEST(frmLogin, AccountChangesOnlyWithItsCurrentPassword) {
    LoginWindow w;
    ASSERT_EQ(core::SaveLocalUser(w.s, account("DEALER"), "OLD", ""), core::SaveUserResult::Created);

    frmUserInfo* info = openChange(w);
    ASSERT_TRUE(info);
    // The id is shown but locked: a change applies to the registered account and cannot turn it
    // into another one.
    EXPECT_FALSE(info->txtUSID->isEnabled());
    EXPECT_EQ(info->txtUSID->text(), "DEALER");
    EXPECT_EQ(info->txtEMAL->text(), "parts@example.test");
    EXPECT_EQ(info->txtDEAR->text(), "Main St Motors");
    EXPECT_TRUE(info->txtPSWD->text().isEmpty()) << "a password is never read back";
    EXPECT_TRUE(info->txtCurPW->isVisible());

    // without the current password, or with a wrong one, nothing changes and no log-in follows
    struct Refused {
        // One row without a current password and one with a wrong one, each with its own message.
        const char* current;
        QString message;
    } refused[] = {{"", core::GetLabel(w.s, "FRMUSERINFO", 13)},
                   {"old2", core::GetLabel(w.s, "FRMUSERINFO", 14)}};
    for (const Refused& r : refused) {
        platform::Dialogs::clearRequests();
        type(info->txtCurPW, r.current);
        type(info->txtPSWD, "new");
        type(info->txtPWChk, "new");
        // A new address goes in along with the new password, so the checks below would notice if a
        // refused change were stored in part.
        type(info->txtEMAL, "changed@example.test");
        click(info->btnOK);
        EXPECT_EQ(messages(), QStringList{r.message}) << r.current;
        EXPECT_TRUE(info->isVisible());
        EXPECT_EQ(w.loggedIn, 0);
        // The old password must still be accepted after the refusal.
        EXPECT_EQ(core::CheckLocalUser(w.s, "DEALER", "OLD"), core::Accepted);
        EXPECT_EQ(core::LoadLocalUser(w.s)->email, "parts@example.test");
    }

    // with it: the data changes, the new password holds and the log-in follows
    platform::Dialogs::clearRequests();
    // Just the current password is typed again. The new password, its repetition and the new
    // address are still in the boxes from the refused rounds, and the checks below show that they
    // are saved now.
    type(info->txtCurPW, "old");
    click(info->btnOK);
    EXPECT_EQ(w.loggedIn, 1) << messages().join('|').toStdString();
    EXPECT_EQ(core::CheckLocalUser(w.s, "DEALER", "NEW"), core::Accepted);
    EXPECT_EQ(core::CheckLocalUser(w.s, "DEALER", "OLD"), core::WrongPassword);
    EXPECT_EQ(core::LoadLocalUser(w.s)->email, "changed@example.test");

    // no new password keeps the current one
    info = openChange(w);
    ASSERT_TRUE(info);
    // The password changed above is the current one from here on. Both boxes for a new password
    // stay empty, which means keep it and is no error in a change, unlike in a registration.
    type(info->txtCurPW, "new");
    type(info->txtDEAR, "Side St Motors");
    click(info->btnOK);
    // The second log-in on the same counter, as opening the window again did not reset it.
    EXPECT_EQ(w.loggedIn, 2) << messages().join('|').toStdString();
    EXPECT_EQ(core::CheckLocalUser(w.s, "DEALER", "NEW"), core::Accepted);
    EXPECT_EQ(core::LoadLocalUser(w.s)->dealer, "Side St Motors");
}

TEST(frmLogin, CancelEndsTheProgramWithoutALogIn) {
    LoginWindow w;
    ASSERT_EQ(core::SaveLocalUser(w.s, account("DEALER"), "SECRET", ""), core::SaveUserResult::Created);
    w.open();
    int cancelled = 0;
    // Set after open(), because open() makes a new window each time.
    w.login->onCancelled = [&] { ++cancelled; };
    type(w.login->txtID, "DEALER");
    // Valid data is in the boxes, so a cancel that logged in by mistake would show in the count.
    type(w.login->txtPW, "SECRET");
    click(w.login->btnCancel);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(w.loggedIn, 0);
}

TEST(frmLogin, HelpOpensTheLogInPageOfTheLanguage) {
    LoginWindow w;
    // Both pages exist, so opening the folder of the wrong language would show in the path instead
    // of failing for want of a file.
    w.app.write("Dhelp/kr/vhelp_login.htm", "<p>kr</p>");
    w.app.write("Dhelp/eg/vhelp_login.htm", "<p>eg</p>");
    // Set before the window opens, so that the window and its help run in the same language.
    w.s.g_Lang = "KR";
    w.open();
    click(w.login->btnLoginHelp);
    ASSERT_EQ(w.modal.opened().size(), 1);
    // The cast gives null if the opened window is of another kind, which the next line catches.
    auto* help = qobject_cast<core_windows::frmHelp*>(w.modal.opened().first().data());
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->currentPage().endsWith("Dhelp/kr/vhelp_login.htm"))
        << help->currentPage().toStdString();
}

TEST(frmLogin, DraggedByItsBackgroundAndEscLeavesItOpen) {
    LoginWindow w;
    w.open();
    const QPoint start = w.login->pos();
    QTest::mousePress(w.login.get(), Qt::LeftButton, {}, QPoint(10, 200));
    QTest::mouseMove(w.login.get(), QPoint(40, 220));
    QTest::mouseRelease(w.login.get(), Qt::LeftButton, {}, QPoint(40, 220));
    // The window follows the pointer by the distance from where the button went down: 40 - 10 = 30
    // to the right and 220 - 200 = 20 down.
    EXPECT_EQ(w.login->pos(), start + QPoint(30, 20));
    // Unlike the registration window, this one ignores Esc.
    QTest::keyClick(w.login->txtID, Qt::Key_Escape);
    EXPECT_TRUE(w.login->isVisible());
    EXPECT_FALSE(w.login->chkIDSave->isVisible());
}

// Both boxes hold 10 characters and drop the rest while typing: the 14 of "workshop.north" end
// after the n, the 15 of "longer-password" after "pas". A longer text would otherwise be accepted
// here and not match the stored account.
TEST(frmLogin, TheBoxesTakeAsManyCharactersAsTheLocalAccountHolds) {
    LoginWindow w;
    w.open();
    type(w.login->txtID, "workshop.north");
    type(w.login->txtPW, "longer-password");
    EXPECT_EQ(w.login->txtID->text(), "WORKSHOP.N");
    EXPECT_EQ(w.login->txtPW->text(), "LONGER-PAS");
}
