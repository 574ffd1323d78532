#pragma once

#include "ui/CaptionlessDialog.h"
#include <QDialog>
#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;

namespace core {
struct AppState;
struct WebReply;
} // namespace core

namespace ui {
class imgButton;
}

namespace core_windows {

using core::AppState;
using core::WebReply;
class frmLogin;
class frmQEVlogin;

// The user registration window: registers the local user in the user list Usr.mdb, edits the
// registered user, or (mode "QEV", opened by the web log-in after "unknown user") registers the
// user with the web catalogue service. Caption-less, dragged by its background; Esc and btnCancel
// close it.
//
// Local mode, no account yet: the boxes make the account; OK saves it and logs in through the
// log-in window (loginWindow) with the id and password typed.
// Local mode, an account exists: the boxes show the account (never its password); the id cannot
// change. txtPSWD / txtPWChk take a new password (both empty keep the old one) and txtCurPW the
// current password, without which nothing is changed and no log-in follows.
// Web mode: OK logs in with the service account (ZELVOMALL, its password from the setting
// [QEV] SVCPW of TKTAV.INI; empty = web registration not set up), sends the registration and,
// when the service takes it, stores the contact data in the local account and logs in to the web
// service through the web log-in window (webLoginWindow).
class frmUserInfo : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    // The hidden text that selects web mode.
    static constexpr const char* kWebMode = "QEV";
    // The service account of the web registration and the setting that holds its password.
    static constexpr const char* kServiceAccount = "ZELVOMALL";

    explicit frmUserInfo(AppState& s, QWidget* parent = nullptr);

    void SetLang() override;

    // The hidden text ("QEV" for web mode, anything else local).
    void setMode(const QString& tag);
    QString mode() const { return m_tag; }
    bool isWebMode() const { return m_tag == QLatin1String(kWebMode); }
    // An account exists and the window edits it (local mode).
    bool isEditing() const { return m_accountExists && !isWebMode(); }

    // Fills the boxes from the registered account (the password boxes stay empty).
    void LoadUser();

    void btnOK_Click();
    void btnCancel_Click();
    // Acts on the answer to a web registration.
    void ChkAddQevUser(const WebReply& reply);

    // The windows this one logs in through after saving; set by the window that opens it.
    QPointer<frmLogin> loginWindow;
    QPointer<frmQEVlogin> webLoginWindow;

    QLabel* lblVinInfoCaption = nullptr;
    QLabel* lbl_UsrID = nullptr;
    QLabel* lbl_CurPW = nullptr;
    QLabel* lbl_UsrPW = nullptr;
    QLabel* lbl_ChkPW = nullptr;
    QLabel* lbl_DistCode = nullptr;
    QLabel* lbl_DelearNm = nullptr;
    QLabel* lbl_UsrNm = nullptr;
    QLabel* lbl_EMail = nullptr;
    QLabel* lbl_UsrAddress = nullptr;
    QLabel* lbl_Tel = nullptr;
    QLabel* lbl_IDPW = nullptr;
    QLineEdit* txtUSID = nullptr;
    QLineEdit* txtCurPW = nullptr;
    QLineEdit* txtPSWD = nullptr;
    QLineEdit* txtPWChk = nullptr;
    QLineEdit* txtDIST = nullptr;
    QLineEdit* txtDEAR = nullptr;
    QLineEdit* txtUSNM = nullptr;
    QLineEdit* txtEMAL = nullptr;
    QLineEdit* txtADDR = nullptr;
    QLineEdit* txtTLNO = nullptr;
    ui::imgButton* btnOK = nullptr;
    ui::imgButton* btnCancel = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void saveLocal();
    void registerOnWeb();
    void layoutBoxes();

    AppState& m_s;
    QString m_tag;
    bool m_accountExists = false;
};

} // namespace core_windows
