#pragma once

#include "ui/CaptionlessDialog.h"
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace core {
struct AppState;
struct WebSession;
} // namespace core

namespace ui {
class imgButton;
}

namespace core_windows {

using core::AppState;
using core::WebSession;
class frmUserInfo;

// The log-in to the web catalogue service: a caption-less window (dragged by its background, Esc
// and btnCancel close it) with the web user id and password (letters typed in capitals) and the
// choice to remember the id ([TAV] ID of TKTAV.INI).
//
// OK sends the log-in and writes the result into the session: accepted, the session is on, the
// part-photo set is loaded afresh and the window closes; an unknown user opens the registration
// window in web mode (modally, through ShowModal); a wrong password says so and the window stays.
// A server that cannot be reached, or answers without a log-in result, is told once; the session
// stays as it was.
class frmQEVlogin : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 5250;
    static constexpr int kHeightTwips = 3495;

    frmQEVlogin(AppState& s, WebSession& session, QWidget* parent = nullptr);

    void SetLang() override;

    void btnOK_Click();
    void btnCancel_Click();
    // Closes the registration window and logs in with the boxes (the registration window calls
    // it after the service took a new user).
    void G_QevlogIn();

    // The registration window while it is open (null otherwise).
    frmUserInfo* userInfoWindow() const;

    QLabel* lbl_UsrID = nullptr;
    QLabel* lbl_UsrPW = nullptr;
    QLineEdit* txtID = nullptr;
    QLineEdit* txtPW = nullptr;
    QCheckBox* chkIDSave = nullptr;
    QLabel* lbl_IDSave = nullptr;
    ui::imgButton* btnOK = nullptr;
    ui::imgButton* btnCancel = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openRegistration();

    AppState& m_s;
    WebSession& m_session;
    QPointer<frmUserInfo> m_userInfo;
    QString m_caption;
    bool m_enterDown = false; // Enter went down in txtPW (OK runs when it comes up)
};

} // namespace core_windows
