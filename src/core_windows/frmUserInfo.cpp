#include "core_windows/frmUserInfo.h"
#include "ui/FormLayout.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/LocalAccounts.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/WebService.h"
#include "core_windows/frmLogin.h"
#include "core_windows/frmQEVlogin.h"
#include "ui/CapitalLetters.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/GridColor.h"
#include "ui/imgButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

#include <exception>

namespace core_windows {

using namespace core;
using namespace ui;

using platform::Dialogs;
using platform::MsgIcon;
using platform::twipsToPixels;

namespace {

constexpr int kWidthTwips = 8100;
constexpr int kLabelLeft = 300, kLabelWidth = 3400;
constexpr int kBoxLeft = 3800, kBoxWidth = 4000, kBoxHeight = 345;
constexpr int kFirstRow = 960, kRowStep = 435;

QLineEdit* makeBox(QWidget* parent, const char* name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    return box;
}

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

frmUserInfo::frmUserInfo(AppState& s, QWidget* parent)
    : ui::CaptionlessDialog(
          s, {"frmUserInfo", QSize(), -1, Qt::Dialog | Qt::FramelessWindowHint, false, true}, parent),
      m_s(s) {

    lblVinInfoCaption = makeLabel(this, "lblVinInfoCaption");
    ui::StyleBandCaption(lblVinInfoCaption);

    lbl_UsrID = makeLabel(this, "lbl_UsrID");
    txtUSID = makeBox(this, "txtUSID", 10);
    lbl_CurPW = makeLabel(this, "lbl_CurPW");
    txtCurPW = makeBox(this, "txtCurPW", 10);
    lbl_UsrPW = makeLabel(this, "lbl_UsrPW");
    txtPSWD = makeBox(this, "txtPSWD", 10);
    lbl_ChkPW = makeLabel(this, "lbl_ChkPW");
    txtPWChk = makeBox(this, "txtPWChk", 10);
    lbl_DistCode = makeLabel(this, "lbl_DistCode");
    txtDIST = makeBox(this, "txtDIST", 10);
    lbl_DelearNm = makeLabel(this, "lbl_DelearNm");
    txtDEAR = makeBox(this, "txtDEAR", 30);
    lbl_UsrNm = makeLabel(this, "lbl_UsrNm");
    txtUSNM = makeBox(this, "txtUSNM", 30);
    lbl_EMail = makeLabel(this, "lbl_EMail");
    txtEMAL = makeBox(this, "txtEMAL", 50);
    lbl_UsrAddress = makeLabel(this, "lbl_UsrAddress");
    txtADDR = makeBox(this, "txtADDR", 100);
    lbl_Tel = makeLabel(this, "lbl_Tel");
    txtTLNO = makeBox(this, "txtTLNO", 30);
    lbl_IDPW = makeLabel(this, "lbl_IDPW");
    lbl_IDPW->setStyleSheet(QStringLiteral("color: #d01010;"));
    lbl_IDPW->setWordWrap(true);

    for (QLineEdit* pw : {txtCurPW, txtPSWD, txtPWChk})
        pw->setEchoMode(QLineEdit::Password);
    for (QLineEdit* caps : {txtUSID, txtCurPW, txtPSWD, txtPWChk, txtDIST})
        TypeInCapitals(caps);

    btnOK = NewControl<ui::imgButton>(this, "btnOK", LoadButtonPictures(s, QStringLiteral("btn_ok")));
    btnOK->setBackColor(colors::kDialogBack);
    btnCancel =
        NewControl<ui::imgButton>(this, "btnCancel", LoadButtonPictures(s, QStringLiteral("btn_cancel")));
    btnCancel->setBackColor(colors::kDialogBack);
    connect(btnOK, &ui::imgButton::Click, this, &frmUserInfo::btnOK_Click);
    connect(btnCancel, &ui::imgButton::Click, this, &frmUserInfo::btnCancel_Click);

    LoadUser();
    ui::StyleBandCaption(lblVinInfoCaption);
    finishSetup();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmUserInfo::SetLang() {
    lblVinInfoCaption->setText(GetLabel(m_s, "FRMUSERINFO", 1));
    lbl_UsrID->setText(GetLabel(m_s, "FRMUSERINFO", 2));
    lbl_CurPW->setText(GetLabel(m_s, "FRMUSERINFO", 12));
    // editing an account, the password boxes take the new password
    lbl_UsrPW->setText(isEditing() ? GetLabel(m_s, "FRMUSERINFO", 19) : GetLabel(m_s, "FRMUSERINFO", 3));
    lbl_ChkPW->setText(GetLabel(m_s, "FRMUSERINFO", 4));
    lbl_DistCode->setText(GetLabel(m_s, "FRMUSERINFO", 5));
    lbl_DelearNm->setText(GetLabel(m_s, "FRMUSERINFO", 6));
    lbl_UsrNm->setText(GetLabel(m_s, "FRMUSERINFO", 7));
    lbl_EMail->setText(GetLabel(m_s, "FRMUSERINFO", 8));
    lbl_UsrAddress->setText(GetLabel(m_s, "FRMUSERINFO", 9));
    lbl_Tel->setText(GetLabel(m_s, "FRMUSERINFO", 10));
    lbl_IDPW->setText(isEditing() ? GetLabel(m_s, "FRMUSERINFO", 13) : GetLabel(m_s, "FRMUSERINFO", 11));
    btnOK->setToolTip(GetLabel(m_s, "BUTTON", 8));
    btnCancel->setToolTip(GetLabel(m_s, "BUTTON", 7));
}

void frmUserInfo::setMode(const QString& tag) {
    m_tag = tag;
    layoutBoxes();
    SetLang();
    if (isVisible()) lbl_IDPW->setVisible(!isWebMode());
}

void frmUserInfo::LoadUser() {
    std::optional<LocalUser> user;
    try {
        user = LoadLocalUser(m_s);
    } catch (const std::exception& e) {
        Dialogs::message(
            this,
            FormatLabel(GetLabel(m_s, "FRMUSERINFO", 15), QStringLiteral("%s"), QString::fromUtf8(e.what())),
            QString(), MsgIcon::Critical);
    }
    m_accountExists = user.has_value();
    txtUSID->setEnabled(!m_accountExists);
    const LocalUser u = user.value_or(LocalUser{});
    txtUSID->setText(u.id);
    txtDIST->setText(u.distributor);
    txtUSNM->setText(u.userName);
    txtDEAR->setText(u.dealer);
    txtTLNO->setText(u.telephone);
    txtADDR->setText(u.address);
    txtEMAL->setText(u.email);
    // the password is never read back: it is typed again
    txtCurPW->clear();
    txtPSWD->clear();
    txtPWChk->clear();
    layoutBoxes();
}

void frmUserInfo::layoutBoxes() {
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {lbl_UsrID, txtUSID},      {lbl_CurPW, txtCurPW},   {lbl_UsrPW, txtPSWD}, {lbl_ChkPW, txtPWChk},
        {lbl_DistCode, txtDIST},   {lbl_DelearNm, txtDEAR}, {lbl_UsrNm, txtUSNM}, {lbl_EMail, txtEMAL},
        {lbl_UsrAddress, txtADDR}, {lbl_Tel, txtTLNO}};
    const bool current = isEditing();
    lbl_CurPW->setVisible(current);
    txtCurPW->setVisible(current);
    int top = kFirstRow;
    QWidget* previous = nullptr;
    for (const auto& [label, box] : rows) {
        if (box == txtCurPW && !current) continue;
        PlaceTwips(label, kLabelLeft, top, kLabelWidth, kBoxHeight);
        PlaceTwips(box, kBoxLeft, top, kBoxWidth, kBoxHeight);
        if (previous) setTabOrder(previous, box);
        previous = box;
        top += kRowStep;
    }
    PlaceTwips(lbl_IDPW, kLabelLeft, top, kWidthTwips - 600, 450);
    top += 570;
    const int gap = 150;
    const int buttons = btnOK->width() + btnCancel->width() + twipsToPixels(gap);
    const int left = (twipsToPixels(kWidthTwips) - buttons) / 2;
    btnOK->move(left, twipsToPixels(top));
    btnCancel->move(left + btnOK->width() + twipsToPixels(gap), twipsToPixels(top));
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(top) + btnOK->height() + twipsToPixels(300));
    PlaceTwips(lblVinInfoCaption, 300, 120, kWidthTwips - 600, 525);
}

void frmUserInfo::btnOK_Click() {
    const QString id = txtUSID->text().trimmed();
    if (isEditing()) {
        // a new password is optional; the current one is not
        if (id.isEmpty()) {
            Dialogs::message(this, GetLabel(m_s, "FRMUSERINFO", 11), QString(), MsgIcon::Information);
            return;
        }
    } else if (id.isEmpty() || txtPSWD->text().trimmed().isEmpty()) {
        Dialogs::message(this, GetLabel(m_s, "FRMUSERINFO", 11), QString(), MsgIcon::Information);
        return;
    }
    if (txtPSWD->text() != txtPWChk->text()) {
        Dialogs::message(this, GetLabel(m_s, "FRMUSERINFO", 4), QString(), MsgIcon::Information);
        return;
    }
    if (isWebMode())
        registerOnWeb();
    else
        saveLocal();
}

void frmUserInfo::saveLocal() {
    const bool editing = isEditing();
    if (editing && txtCurPW->text().isEmpty()) {
        Dialogs::message(this, GetLabel(m_s, "FRMUSERINFO", 13), QString(), MsgIcon::Information);
        txtCurPW->setFocus();
        return;
    }
    LocalUser u;
    u.id = txtUSID->text().trimmed();
    u.distributor = txtDIST->text().trimmed();
    u.userName = txtUSNM->text().trimmed();
    u.dealer = txtDEAR->text().trimmed();
    u.telephone = txtTLNO->text().trimmed();
    u.address = txtADDR->text().trimmed();
    u.email = txtEMAL->text().trimmed();
    const QString current = editing ? txtCurPW->text() : QString();
    SaveUserResult result = SaveUserResult::Failed;
    QString why;
    try {
        result = SaveLocalUser(m_s, u, txtPSWD->text(), current);
    } catch (const std::exception& e) {
        why = QString::fromUtf8(e.what());
    }
    switch (result) {
    case SaveUserResult::Created:
    case SaveUserResult::Updated:
        break;
    case SaveUserResult::CurrentPasswordWrong:
        Dialogs::message(this, GetLabel(m_s, "FRMUSERINFO", 14), QString(), MsgIcon::Information);
        txtCurPW->clear();
        txtCurPW->setFocus();
        return;
    case SaveUserResult::Failed:
        Dialogs::message(this, FormatLabel(GetLabel(m_s, "FRMUSERINFO", 15), QStringLiteral("%s"), why),
                         QString(), MsgIcon::Critical);
        return;
    }
    // log in with what was just saved (the password kept when no new one was typed)
    const QString password = txtPSWD->text().isEmpty() ? current : txtPSWD->text();
    if (!loginWindow) {
        close();
        return;
    }
    loginWindow->txtID->setText(u.id);
    loginWindow->txtPW->setText(password);
    loginWindow->G_LoginClick();
}

void frmUserInfo::registerOnWeb() {
    const QLineEdit* required[] = {txtUSID, txtPSWD, txtDIST, txtDEAR, txtTLNO, txtADDR, txtEMAL};
    for (const QLineEdit* box : required) {
        if (box->text().trimmed().isEmpty()) {
            Dialogs::message(this, GetLabel(m_s, "FRMUSERINFO", 20), QString(), MsgIcon::Information);
            return;
        }
    }
    const QString servicePassword = ReadIni(keys::kQev, keys::kServicePassword, m_s.g_IniPath);
    if (servicePassword.isEmpty()) {
        Dialogs::message(this, GetLabel(m_s, "FRMUSERINFO", 16), QString(), MsgIcon::Information);
        return;
    }
    const QString account = QString::fromLatin1(kServiceAccount);
    const WebReply service = QevLogin(m_s, account, servicePassword);
    if (!service.reached) {
        Dialogs::message(this,
                         FormatLabel(GetLabel(m_s, "FRMQEVLOGIN", 4), QStringLiteral("%s"), service.error),
                         QString(), MsgIcon::Information);
        return;
    }
    if (!service.results.contains(QStringLiteral("9"))) {
        Dialogs::message(this, GetLabel(m_s, "FRMUSERINFO", 21), QString(), MsgIcon::Information);
        return;
    }
    WebRegistration r;
    r.id = txtUSID->text();
    r.password = txtPSWD->text();
    r.distributor = txtDIST->text();
    r.dealer = txtDEAR->text();
    r.telephone = txtTLNO->text();
    r.address = txtADDR->text();
    r.email = txtEMAL->text();
    const WebReply answer = RegisterWebUser(m_s, r);
    // the service account's session ends whatever the answer
    QevLogout(m_s, account);
    if (!answer.reached) {
        Dialogs::message(this,
                         FormatLabel(GetLabel(m_s, "FRMQEVLOGIN", 4), QStringLiteral("%s"), answer.error),
                         QString(), MsgIcon::Information);
        return;
    }
    ChkAddQevUser(answer);
}

void frmUserInfo::ChkAddQevUser(const WebReply& reply) {
    if (!reply.results.contains(QStringLiteral("9"))) {
        Dialogs::message(this, GetLabel(m_s, "FRMUSERINFO", 17), QString(), MsgIcon::Information);
        return;
    }
    LocalUser u;
    u.distributor = txtDIST->text().trimmed();
    u.userName = txtUSNM->text().trimmed();
    u.dealer = txtDEAR->text().trimmed();
    u.telephone = txtTLNO->text().trimmed();
    u.address = txtADDR->text().trimmed();
    u.email = txtEMAL->text().trimmed();
    try {
        UpdateLocalUserContact(m_s, u);
    } catch (const std::exception& e) {
        // the web registration stands; only the local copy of the contact data is missing
        Dialogs::message(
            this,
            FormatLabel(GetLabel(m_s, "FRMUSERINFO", 15), QStringLiteral("%s"), QString::fromUtf8(e.what())),
            QString(), MsgIcon::Warning);
    }
    hide();
    if (!webLoginWindow) {
        close();
        return;
    }
    webLoginWindow->txtID->setText(txtUSID->text().trimmed());
    webLoginWindow->txtPW->setText(txtPSWD->text().trimmed());
    webLoginWindow->G_QevlogIn();
}

void frmUserInfo::btnCancel_Click() {
    close();
}

void frmUserInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    lbl_IDPW->setVisible(!isWebMode());
}

void frmUserInfo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(colors::kDialogBack));
    p.setPen(platform::colorFromBgr(colors::kBorder));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    DrawTitleBand(p, kWidthTwips);
}

} // namespace core_windows
