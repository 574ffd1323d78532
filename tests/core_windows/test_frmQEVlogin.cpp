#include "NetSupport.h"
#include "test_frmWindows.h"

#include "core/LocalAccounts.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/WebSession.h"
#include "core_windows/CredentialBoxes.h"
#include "core_windows/frmQEVlogin.h"
#include "core_windows/frmUserInfo.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

using core_windows::frmQEVlogin;
using core_windows::frmUserInfo;
using frmtest::click;
using frmtest::messages;
using frmtest::type;

namespace {

constexpr const char* kServicePassword = "svc-pass1";

// A started folder talking to the stand-in service (with the registration's service account),
// and the program's web session, recording what the main window would be told.
struct WebLogin : frmtest::StartedApp {
    testsupport::TempFolder serviceDir;
    nettest::Webcat service;
    frmtest::ModalWindows modal;
    core::WebSession session;
    QList<bool> told; // loggedIn at each change
    std::unique_ptr<frmQEVlogin> window;

    // moreUsers: further web accounts of the service, each "ID=PASSWORD"
    explicit WebLogin(const QStringList& moreUsers = {}) : service(serviceDir.path(), usersOf(moreUsers)) {
        s.g_QevUrl = service.base();
        session.onChanged = [this](const core::WebSession& w) { told << w.loggedIn; };
    }
    void open() {
        window = std::make_unique<frmQEVlogin>(s, session);
        window->show();
        platform::Dialogs::clearRequests();
        told.clear();
    }
    void logIn(const QString& id, const QString& password) {
        type(window->txtID, id);
        type(window->txtPW, password);
        click(window->btnOK);
    }
    static QStringList usersOf(const QStringList& moreUsers) {
        QStringList args{"--user",
                         QStringLiteral("%1=%2").arg(frmUserInfo::kServiceAccount, kServicePassword)};
        for (const QString& user : moreUsers)
            args << "--user" << user;
        return args;
    }
    QByteArray settingsFile() const {
        QFile f(s.g_IniPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST(frmQEVlogin, AcceptedLogInTurnsTheSessionOnAndLoadsThePartPhotos) {
    WebLogin w;
    ASSERT_TRUE(w.service.ok()) << w.service.error().toStdString();
    w.open();
    w.window->chkIDSave->setChecked(true);
    w.logIn(" demo", "demo");
    EXPECT_EQ(w.window->txtID->text(), " DEMO") << "letters typed in capitals";
    EXPECT_EQ(messages(), QStringList{testsupport::LabelText("FORM", 13)});
    EXPECT_TRUE(w.session.loggedIn);
    EXPECT_EQ(w.session.stateText(), "ON");
    EXPECT_EQ(w.session.userId, "DEMO");
    EXPECT_EQ(w.told, QList<bool>{true});
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_TRUE(w.s.partPhotoSet.contains("2110023500"));
    EXPECT_TRUE(w.s.partPhotoSet.contains("58101A6A00"));
    EXPECT_TRUE(w.settingsFile().contains("ID=\"DEMO\"")) << w.settingsFile().toStdString();

    // the id is remembered for the next opening
    w.open();
    EXPECT_EQ(w.window->txtID->text(), "DEMO");
    EXPECT_TRUE(w.window->chkIDSave->isChecked());
}

TEST(frmQEVlogin, UntickedSaveIdStoresAnEmptyQuotedId) {
    WebLogin w;
    ASSERT_TRUE(w.service.ok());
    core::WriteIniQuoted(core::keys::kTav, core::keys::kWebId, "GUEST", w.s.g_IniPath);
    w.open();
    ASSERT_TRUE(w.window->chkIDSave->isChecked());
    w.window->chkIDSave->setChecked(false);
    w.logIn("GUEST", "guest");
    ASSERT_TRUE(w.session.loggedIn) << messages().join('|').toStdString();
    EXPECT_TRUE(w.settingsFile().contains("ID=\"\"")) << w.settingsFile().toStdString();
    w.open();
    EXPECT_EQ(w.window->txtID->text(), "");
    EXPECT_FALSE(w.window->chkIDSave->isChecked());
}

TEST(frmQEVlogin, LogOutAndASecondLogInRebuildThePartPhotoSet) {
    WebLogin w;
    ASSERT_TRUE(w.service.ok());
    w.open();
    w.logIn("DEMO", "DEMO");
    ASSERT_TRUE(w.session.loggedIn);
    w.s.partPhotoSet.insert("STALE");

    w.told.clear();
    core::WebLogout(w.s, w.session);
    EXPECT_FALSE(w.session.loggedIn);
    EXPECT_EQ(w.session.userId, "");
    EXPECT_EQ(w.told, QList<bool>{false});
    EXPECT_TRUE(w.s.partPhotoSet.contains("STALE")) << "the log-out leaves the set alone";

    w.open();
    w.logIn("GUEST", "GUEST");
    ASSERT_TRUE(w.session.loggedIn);
    EXPECT_EQ(w.session.userId, "GUEST");
    EXPECT_FALSE(w.s.partPhotoSet.contains("STALE"));
    EXPECT_TRUE(w.s.partPhotoSet.contains("2151023001"));
}

TEST(frmQEVlogin, WrongPasswordSaysSoAndTheWindowStays) {
    WebLogin w;
    ASSERT_TRUE(w.service.ok());
    w.open();
    w.logIn("DEMO", "wrong");
    EXPECT_EQ(messages(), QStringList{testsupport::LabelText("FORM", 21)});
    EXPECT_FALSE(w.session.loggedIn);
    EXPECT_EQ(w.told, QList<bool>{false});
    EXPECT_TRUE(w.window->isVisible());
    EXPECT_FALSE(w.window->userInfoWindow());
    EXPECT_TRUE(w.s.partPhotoSet.isEmpty());
}

// A web account is the service's: its id and password may be longer than a local account's ten
// characters, and both boxes take them whole.
TEST(frmQEVlogin, LongWebIdAndPasswordAreTypedWholeAndLogIn) {
    const QString id = "NORTHGARAGE.WORKSHOP42", password = "A-LONGER-PASSWORD-2027";
    WebLogin w({id + "=" + password});
    ASSERT_TRUE(w.service.ok()) << w.service.error().toStdString();
    w.open();
    w.logIn(id.toLower(), password.toLower());
    EXPECT_EQ(w.window->txtID->text(), id);
    EXPECT_EQ(w.window->txtPW->text(), password);
    EXPECT_EQ(messages(), QStringList{core::GetLabel(w.s, "FORM", 13)});
    EXPECT_TRUE(w.session.loggedIn);
    EXPECT_EQ(w.session.userId, id);

    // a pasted text far beyond any account is cut to the boxes' size
    w.open();
    type(w.window->txtID, QString(300, 'x'));
    EXPECT_EQ(w.window->txtID->text(), QString(core_windows::kWebCredentialLength, 'X'));
}

TEST(frmQEVlogin, EnterComingUpInThePasswordBoxLogsIn) {
    WebLogin w;
    ASSERT_TRUE(w.service.ok());
    w.open();
    type(w.window->txtID, "demo");
    type(w.window->txtPW, "demo");
    // an Enter that went down elsewhere (a message box closed by it) does nothing here
    QTest::keyRelease(w.window->txtPW, Qt::Key_Return);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(w.session.loggedIn);
    QTest::keyClick(w.window->txtPW, Qt::Key_Return);
    EXPECT_TRUE(w.session.loggedIn) << messages().join('|').toStdString();
}

TEST(frmQEVlogin, EscClosesWithoutAsking) {
    WebLogin w;
    ASSERT_TRUE(w.service.ok());
    w.open();
    type(w.window->txtID, "demo");
    QTest::keyClick(w.window->txtID, Qt::Key_Escape);
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_TRUE(w.told.isEmpty());
    EXPECT_TRUE(messages().isEmpty());
}

TEST(frmQEVlogin, UnreachableOrNonXmlServerIsToldOnceWithoutThePassword) {
    nettest::RawPeer html([](const QByteArray&) {
        return nettest::RawPeer::answer(200, "this is no XML answer", "text/plain");
    });
    const QString closed = QStringLiteral("127.0.0.1:%1").arg(nettest::closedPort());
    for (const QString& server : {closed, html.base()}) {
        WebLogin w;
        w.s.g_QevUrl = server;
        w.open();
        w.logIn("demo", "topsecret");
        const QStringList shown = messages();
        ASSERT_EQ(shown.size(), 1) << server.toStdString() << ": " << shown.join('|').toStdString();
        const QString head = core::GetLabel(w.s, "FRMQEVLOGIN", 4).section('\n', 0, 0);
        EXPECT_TRUE(shown[0].startsWith(head)) << shown[0].toStdString();
        EXPECT_FALSE(shown[0].contains("TOPSECRET", Qt::CaseInsensitive));
        EXPECT_FALSE(shown[0].contains("urpswd"));
        EXPECT_TRUE(w.told.isEmpty()) << "the session is left as it was";
        EXPECT_TRUE(w.window->isVisible());
    }
    EXPECT_EQ(html.connections(), 1) << "one request, not repeated";
}

// The reason shown under "cannot be reached" is in the user's language as well.
TEST(frmQEVlogin, WhyTheServerCannotBeAskedIsToldInTheUsersLanguage) {
    const QString closed = QStringLiteral("127.0.0.1:%1").arg(nettest::closedPort());
    for (const char* lang : {"KR", "GE", "RU"}) {
        for (const QString& server : {QString(), closed}) {
            WebLogin w;
            w.s.g_Lang = lang;
            w.s.g_QevUrl = server;
            w.open();
            w.logIn("demo", "demo");
            const QString reason = server.isEmpty()
                                       ? core::GetLabel(w.s, "WEBMSG", 13)
                                       : core::FormatLabel(core::GetLabel(w.s, "WEBMSG", 4), "%s", closed);
            EXPECT_EQ(messages(),
                      QStringList{core::FormatLabel(core::GetLabel(w.s, "FRMQEVLOGIN", 4), "%s", reason)})
                << lang << " " << server.toStdString();
        }
    }
}

// ---- the registration of an unknown user with the web service ----

namespace {

void fillRegistration(frmUserInfo* info, const QString& id, const QString& password) {
    if (info->txtUSID->isEnabled()) type(info->txtUSID, id);
    type(info->txtPSWD, password);
    type(info->txtPWChk, password);
    type(info->txtDIST, "d77");
    type(info->txtDEAR, "North Garage");
    type(info->txtUSNM, "Kim");
    type(info->txtTLNO, "555-0100");
    type(info->txtADDR, "1 North Road");
    type(info->txtEMAL, "north@example.test");
}

} // namespace

TEST(frmQEVlogin, UnknownUserOpensTheRegistrationForTheWebService) {
    WebLogin w;
    ASSERT_TRUE(w.service.ok());
    w.open();
    w.logIn("newbie", "x");
    EXPECT_EQ(messages(), QStringList{testsupport::LabelText("FORM", 41)});
    EXPECT_FALSE(w.session.loggedIn);
    EXPECT_EQ(w.told, QList<bool>{false});
    frmUserInfo* info = w.window->userInfoWindow();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->isWebMode());
    EXPECT_FALSE(info->lbl_IDPW->isVisible());
    EXPECT_FALSE(info->txtCurPW->isVisible());
}

TEST(frmQEVlogin, AcceptedRegistrationStoresTheContactAndLogsTheNewUserIn) {
    WebLogin w;
    ASSERT_TRUE(w.service.ok());
    core::LocalUser local;
    local.id = "NEWBIE";
    local.dealer = "Old Garage";
    ASSERT_EQ(core::SaveLocalUser(w.s, local, "LOCALPW", ""), core::SaveUserResult::Created);
    core::WriteIniQuoted(core::keys::kQev, core::keys::kServicePassword, kServicePassword, w.s.g_IniPath);
    w.open();
    w.logIn("newbie", "webpw");
    QPointer<frmUserInfo> info = w.window->userInfoWindow();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->txtUSID->isEnabled());
    EXPECT_EQ(info->txtUSID->text(), "NEWBIE");
    fillRegistration(info, QString(), "webpw");
    platform::Dialogs::clearRequests();
    w.told.clear();
    click(info->btnOK);

    EXPECT_EQ(messages(), QStringList{testsupport::LabelText("FORM", 13)});
    EXPECT_TRUE(w.session.loggedIn);
    EXPECT_EQ(w.session.userId, "NEWBIE");
    EXPECT_FALSE(w.window->isVisible());
    frmtest::ModalWindows::settle();
    EXPECT_FALSE(info) << "the registration window is gone";
    EXPECT_FALSE(w.s.partPhotoSet.isEmpty());
    const auto stored = core::LoadLocalUser(w.s);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->dealer, "North Garage");
    EXPECT_EQ(stored->distributor, "D77");
    EXPECT_EQ(stored->email, "north@example.test");
    EXPECT_EQ(core::CheckLocalUser(w.s, "NEWBIE", "LOCALPW"), core::Accepted) << "the local password stays";
}

TEST(frmQEVlogin, RefusedOrUnconfiguredRegistrationChangesNothing) {
    WebLogin w;
    ASSERT_TRUE(w.service.ok());
    struct Case {
        const char* servicePassword;
        const char* id;
        QString message;
    } cases[] = {
        {"", "NEWBIE", core::GetLabel(w.s, "FRMUSERINFO", 16)},      // no service account password set
        {"wrong", "NEWBIE", core::GetLabel(w.s, "FRMUSERINFO", 21)}, // the service refuses the account
        {kServicePassword, "guest", core::GetLabel(w.s, "FRMUSERINFO", 17)},  // the id is taken
        {kServicePassword, "BAD ID", core::GetLabel(w.s, "FRMUSERINFO", 17)}, // the service's own check
    };
    for (const Case& c : cases) {
        core::WriteIniQuoted(core::keys::kQev, core::keys::kServicePassword, c.servicePassword,
                             w.s.g_IniPath);
        w.open();
        w.logIn("nobody", "x");
        frmUserInfo* info = w.window->userInfoWindow();
        ASSERT_TRUE(info);
        fillRegistration(info, c.id, "webpw");
        platform::Dialogs::clearRequests();
        w.told.clear();
        click(info->btnOK);
        EXPECT_EQ(messages(), QStringList{c.message}) << c.id << " " << c.servicePassword;
        EXPECT_TRUE(info->isVisible());
        EXPECT_TRUE(w.told.isEmpty());
        EXPECT_FALSE(w.session.loggedIn);
        info->close();
    }
    EXPECT_FALSE(core::LoadLocalUser(w.s)) << "no local account was made";
    // none of the refused ids became a web user
    w.open();
    w.logIn("BAD ID", "webpw");
    EXPECT_FALSE(w.session.loggedIn);
}

TEST(frmQEVlogin, RegistrationAgainstAnUnreachableServerIsToldOnce) {
    WebLogin w;
    ASSERT_TRUE(w.service.ok());
    core::WriteIniQuoted(core::keys::kQev, core::keys::kServicePassword, kServicePassword, w.s.g_IniPath);
    w.open();
    w.logIn("nobody", "x");
    frmUserInfo* info = w.window->userInfoWindow();
    ASSERT_TRUE(info);
    fillRegistration(info, "NEWBIE", "webpw");
    w.s.g_QevUrl = QStringLiteral("127.0.0.1:%1").arg(nettest::closedPort());
    platform::Dialogs::clearRequests();
    click(info->btnOK);
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
    EXPECT_TRUE(shown[0].startsWith(core::GetLabel(w.s, "FRMQEVLOGIN", 4).section('\n', 0, 0)));
    EXPECT_FALSE(shown[0].contains(kServicePassword, Qt::CaseInsensitive));
    EXPECT_TRUE(info->isVisible());
}
