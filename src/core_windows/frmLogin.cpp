#include "core_windows/frmLogin.h"
#include "core/TextRoutines.h"
#include "core_windows/CredentialBoxes.h"
#include "ui/FormLayout.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/LocalAccounts.h"
#include "core_windows/frmHelp.h"
#include "core_windows/frmUserInfo.h"
#include "ui/CapitalLetters.h"
#include "ui/ModalDialog.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/GridColor.h"
#include "ui/imgButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <exception>

namespace core_windows {

using namespace core;
using namespace ui;

using platform::Dialogs;
using platform::MsgIcon;
using platform::twipsToPixels;

namespace {

const char* const kTitle = "Torvanik TAV";

} // namespace

frmLogin::frmLogin(AppState& s, QWidget* parent)
    : ui::CaptionlessDialog(s,
                            {"frmLogin", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)), -1,
                             Qt::Dialog | Qt::FramelessWindowHint, false, true},
                            parent),
      m_s(s) {

    const CredentialBoxes boxes =
        MakeCredentialBoxes(this, {2100, 1900, 4050, 2800, 1770, 2310}, kLocalCredentialLength);
    lbl_UsrID = boxes.lbl_UsrID;
    txtID = boxes.txtID;
    lbl_UsrPW = boxes.lbl_UsrPW;
    txtPW = boxes.txtPW;

    btnTAVLogin =
        NewControl<ui::imgButton>(this, "btnTAVLogin", LoadButtonPictures(s, QStringLiteral("btn_ok")));
    btnTAVLogin->setBackColor(colors::kPanel);
    MoveTwips(btnTAVLogin, 7050, 1800);
    btnCancel =
        NewControl<ui::imgButton>(this, "btnCancel", LoadButtonPictures(s, QStringLiteral("btn_cancel")));
    btnCancel->setBackColor(colors::kPanel);
    MoveTwips(btnCancel, 7050, 2340);

    // the two share a place: the one that fits the user list shows
    btnAddUserInfo =
        NewControl<ui::imgButton>(this, "btnAddUserInfo", LoadButtonPictures(s, QStringLiteral("btn_go")));
    btnAddUserInfo->setBackColor(colors::kPanel);
    MoveTwips(btnAddUserInfo, 4050, 3000);
    btnChangePW =
        NewControl<ui::imgButton>(this, "btnChangePW", LoadButtonPictures(s, QStringLiteral("btn_go")));
    btnChangePW->setBackColor(colors::kPanel);
    MoveTwips(btnChangePW, 4050, 3000);

    btnLoginHelp =
        NewControl<ui::imgButton>(this, "btnLoginHelp", LoadButtonPictures(s, QStringLiteral("btn_help")));
    btnLoginHelp->setBackColor(colors::kTitleBand);
    btnLoginHelp->move(width() - twipsToPixels(300) - btnLoginHelp->width(),
                       twipsToPixels(120 + 525 / 2) - btnLoginHelp->height() / 2);

    chkIDSave = NewControl<QCheckBox>(this, "chkIDSave");
    chkIDSave->hide();
    lbl_IDSave = NewControl<QLabel>(this, "lbl_IDSave", QStringLiteral("SAVE ID"));
    lbl_IDSave->hide();
    tmrUnload = NewControl<QTimer>(this, "tmrUnload");
    tmrUnload->setInterval(3000);

    setTabOrder(txtID, txtPW);
    setTabOrder(txtPW, btnTAVLogin);
    setTabOrder(btnTAVLogin, btnCancel);

    connect(txtID, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(txtPW, &QLineEdit::returnPressed, this, &frmLogin::G_LoginClick);
    connect(btnTAVLogin, &ui::imgButton::Click, this, &frmLogin::btnTAVLogin_Click);
    connect(btnCancel, &ui::imgButton::Click, this, &frmLogin::btnCancel_Click);
    connect(btnAddUserInfo, &ui::imgButton::Click, this, &frmLogin::btnAddUserInfo_Click);
    connect(btnChangePW, &ui::imgButton::Click, this, &frmLogin::btnChangePW_Click);
    connect(btnLoginHelp, &ui::imgButton::Click, this, &frmLogin::btnLoginHelp_Click);

    // dragged by its background; Esc does nothing here (the program ends only by btnCancel)
    mover()->setEscapeAction([] {});

    RefreshAccountButtons();
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(kTitle));
    setWindowTitle(QString::fromLatin1(kTitle));
    finishSetup();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    txtID->setFocus();
}

frmLogin::~frmLogin() = default;

frmUserInfo* frmLogin::userInfoWindow() const {
    return m_userInfo.data();
}

void frmLogin::SetLang() {
    btnAddUserInfo->setToolTip(GetLabel(m_s, "FRMUSERINFO", 1));
    btnChangePW->setToolTip(GetLabel(m_s, "FRMUSERINFO", 18));
    btnTAVLogin->setToolTip(GetLabel(m_s, "BUTTON", 8));
    btnCancel->setToolTip(GetLabel(m_s, "BUTTON", 7));
    btnLoginHelp->setToolTip(GetLabel(m_s, "FRMHELP", 1));
    lbl_UsrID->setText(GetLabel(m_s, "FRMQEVLOGIN", 1));
    lbl_UsrPW->setText(GetLabel(m_s, "FRMQEVLOGIN", 2));
}

int frmLogin::checkUser(const QString& id, const QString& password) {
    try {
        return CheckLocalUser(m_s, id, password);
    } catch (const std::exception& e) {
        Dialogs::message(
            this,
            FormatLabel(GetLabel(m_s, "FRMUSERINFO", 15), QStringLiteral("%s"), QString::fromUtf8(e.what())),
            QString(), MsgIcon::Critical);
        return -1;
    }
}

void frmLogin::RefreshAccountButtons() {
    const bool none = checkUser(QString(), QString()) == LoginResult::NoAccount;
    btnAddUserInfo->setVisible(none);
    btnChangePW->setVisible(!none);
}

void frmLogin::G_LoginClick() {
    if (txtID->text().isEmpty() || txtPW->text().isEmpty()) {
        Dialogs::message(this, GetLabel(m_s, "FRMUSERINFO", 11), QString(), MsgIcon::Information);
        return;
    }
    switch (checkUser(txtID->text(), txtPW->text())) {
    case LoginResult::NoAccount:
        openUserInfo();
        return;
    case LoginResult::UnknownId:
        Dialogs::message(this, GetLabel(m_s, "FORM", 41), QString(), MsgIcon::Information);
        return;
    case LoginResult::WrongPassword:
        Dialogs::message(this, GetLabel(m_s, "FORM", 21), QString(), MsgIcon::Information);
        return;
    case LoginResult::Accepted:
        break;
    default: // the user list could not be read; already told
        return;
    }
    txtPW->clear();
    if (onLoggedIn) onLoggedIn();
    if (m_userInfo) m_userInfo->close();
    close();
}

void frmLogin::btnCancel_Click() {
    if (onCancelled)
        onCancelled();
    else
        QCoreApplication::exit(0);
}

void frmLogin::btnAddUserInfo_Click() {
    if (checkUser(QString(), QString()) == LoginResult::NoAccount) openUserInfo();
}

void frmLogin::btnChangePW_Click() {
    openUserInfo();
}

void frmLogin::btnLoginHelp_Click() {
    frmHelp::Open(m_s, this, QStringLiteral("vhelp_login.htm"));
}

void frmLogin::openUserInfo() {
    if (m_userInfo) { // already open (a test's runner does not wait for it)
        m_userInfo->raise();
        return;
    }
    auto* info = new frmUserInfo(m_s, this);
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->loginWindow = this;
    m_userInfo = info;
    // back from the registration: the account may exist now
    connect(info, &QDialog::finished, this, [this] {
        if (isVisible()) RefreshAccountButtons();
    });
    ShowModal(*info);
}

void frmLogin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(colors::kDialogBack));
    p.setPen(platform::colorFromBgr(colors::kBorder));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int w = kWidthTwips;
    DrawTitleBand(p, w);
    DrawRoundBox(p, true, true, true, true, 1500, 1350, w - 3000, 2700, 105, colors::kPanel, colors::kPanel);
    p.setPen(Qt::white);
    QFont f = font();
    f.setBold(true);
    f.setPointSize(11);
    p.setFont(f);
    p.drawText(QRect(twipsToPixels(300), twipsToPixels(120), twipsToPixels(w - 2000), twipsToPixels(525)),
               Qt::AlignVCenter | Qt::AlignLeft, QString::fromLatin1(kTitle));
}

} // namespace core_windows
