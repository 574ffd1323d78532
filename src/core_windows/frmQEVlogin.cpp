#include "core_windows/frmQEVlogin.h"
#include "core_windows/CredentialBoxes.h"
#include "ui/FormLayout.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/WebService.h"
#include "core/WebSession.h"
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
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace core_windows {

using namespace core;
using namespace ui;

using platform::Dialogs;
using platform::MsgIcon;
using platform::twipsToPixels;

namespace {

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

frmQEVlogin::frmQEVlogin(AppState& s, WebSession& session, QWidget* parent)
    : ui::CaptionlessDialog(s,
                            {"frmQEVlogin", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                             -1, Qt::Dialog | Qt::FramelessWindowHint, false, true},
                            parent),
      m_s(s), m_session(session) {

    const CredentialBoxes boxes =
        MakeCredentialBoxes(this, {300, 1500, 1900, 2900, 930, 1410}, kWebCredentialLength);
    lbl_UsrID = boxes.lbl_UsrID;
    txtID = boxes.txtID;
    lbl_UsrPW = boxes.lbl_UsrPW;
    txtPW = boxes.txtPW;

    chkIDSave = NewControl<QCheckBox>(this, "chkIDSave");
    PlaceTwips(chkIDSave, 1900, 1920, 300, 300);
    lbl_IDSave = NewControl<QLabel>(this, "lbl_IDSave");
    lbl_IDSave->setBuddy(chkIDSave);
    PlaceTwips(lbl_IDSave, 2250, 1920, 2500, 300);

    btnOK = NewControl<ui::imgButton>(this, "btnOK", LoadButtonPictures(s, QStringLiteral("btn_ok")));
    btnOK->setBackColor(colors::kPanel);
    btnCancel =
        NewControl<ui::imgButton>(this, "btnCancel", LoadButtonPictures(s, QStringLiteral("btn_cancel")));
    btnCancel->setBackColor(colors::kPanel);
    const int gap = twipsToPixels(150);
    const int left = (width() - btnOK->width() - gap - btnCancel->width()) / 2;
    btnOK->move(left, twipsToPixels(2600));
    btnCancel->move(left + btnOK->width() + gap, twipsToPixels(2600));

    setTabOrder(txtID, txtPW);
    setTabOrder(txtPW, chkIDSave);
    setTabOrder(chkIDSave, btnOK);
    setTabOrder(btnOK, btnCancel);

    connect(btnOK, &ui::imgButton::Click, this, &frmQEVlogin::btnOK_Click);
    connect(btnCancel, &ui::imgButton::Click, this, &frmQEVlogin::btnCancel_Click);
    // OK runs when Enter comes up in txtPW (after it went down there, so the Enter that closed a
    // message box does not log in again)
    txtPW->installEventFilter(this);

    const QString remembered = ReadIni(keys::kTav, keys::kWebId, s.g_IniPath);
    chkIDSave->setChecked(!remembered.isEmpty());
    txtID->setText(remembered);

    finishSetup();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    if (remembered.isEmpty())
        txtID->setFocus();
    else
        txtPW->setFocus();
}

frmUserInfo* frmQEVlogin::userInfoWindow() const {
    return m_userInfo.data();
}

void frmQEVlogin::SetLang() {
    lbl_UsrID->setText(GetLabel(m_s, "FRMQEVLOGIN", 1));
    lbl_UsrPW->setText(GetLabel(m_s, "FRMQEVLOGIN", 2));
    lbl_IDSave->setText(GetLabel(m_s, "FRMQEVLOGIN", 3));
    m_caption = GetLabel(m_s, "FRMQEVLOGIN", 6);
    setWindowTitle(m_caption);
    btnOK->setToolTip(GetLabel(m_s, "BUTTON", 8));
    btnCancel->setToolTip(GetLabel(m_s, "BUTTON", 7));
    update();
}

void frmQEVlogin::btnOK_Click() {
    const QString id = txtID->text().trimmed();
    const WebReply reply = QevLogin(m_s, txtID->text(), txtPW->text());
    WriteIniQuoted(keys::kTav, keys::kWebId, chkIDSave->isChecked() ? id : QString(), m_s.g_IniPath);

    if (!reply.reached) {
        Dialogs::message(this,
                         FormatLabel(GetLabel(m_s, "FRMQEVLOGIN", 4), QStringLiteral("%s"), reply.error),
                         QString(), MsgIcon::Information);
        return;
    }
    if (reply.results.isEmpty()) {
        Dialogs::message(this, GetLabel(m_s, "FRMQEVLOGIN", 5), QString(), MsgIcon::Information);
        return;
    }
    for (const QString& result : reply.results) {
        if (result == QLatin1String("9")) {
            hide();
            m_session.setLoggedIn(id);
            QString why;
            if (!LoadPartPhotoSet(m_s, &why))
                qWarning("The part-photo set was not loaded: %s", qPrintable(why));
            Dialogs::message(this, GetLabel(m_s, "FORM", 13), QString(), MsgIcon::Information);
            close();
            return;
        }
        if (result == QLatin1String("1")) {
            m_session.setLoggedOut();
            Dialogs::message(this, GetLabel(m_s, "FORM", 41), QString(), MsgIcon::Information);
            openRegistration();
            continue;
        }
        if (result == QLatin1String("2"))
            Dialogs::message(this, GetLabel(m_s, "FORM", 21), QString(), MsgIcon::Information);
        m_session.setLoggedOut();
    }
}

void frmQEVlogin::btnCancel_Click() {
    close();
}

void frmQEVlogin::G_QevlogIn() {
    if (m_userInfo) m_userInfo->close();
    btnOK_Click();
}

void frmQEVlogin::openRegistration() {
    if (m_userInfo) { // already open (a test's runner does not wait for it)
        m_userInfo->raise();
        return;
    }
    auto* info = new frmUserInfo(m_s, this);
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->setMode(QString::fromLatin1(frmUserInfo::kWebMode));
    info->webLoginWindow = this;
    m_userInfo = info;
    ShowModal(*info);
}

bool frmQEVlogin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPW) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (isEnter(key)) {
                if (!key->isAutoRepeat()) m_enterDown = true;
                return true;
            }
            m_enterDown = false;
        } else if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (isEnter(key) && !key->isAutoRepeat()) {
                const bool armed = m_enterDown;
                m_enterDown = false;
                if (armed) btnOK_Click();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            m_enterDown = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmQEVlogin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(colors::kPanel));
    p.setPen(platform::colorFromBgr(colors::kBorder));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    DrawTitleBand(p, kWidthTwips);
    p.setPen(Qt::white);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(
        QRect(twipsToPixels(300), twipsToPixels(120), twipsToPixels(kWidthTwips - 600), twipsToPixels(525)),
        Qt::AlignVCenter | Qt::AlignLeft, m_caption);
}

} // namespace core_windows
