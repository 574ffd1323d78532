#pragma once

#include "ui/CaptionlessDialog.h"
#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace core {
struct AppState;
}

namespace ui {
class imgButton;
}

namespace core_windows {

using core::AppState;
class frmUserInfo;

// The local log-in window, the first window of the program: a caption-less window (dragged by its
// background) with the user id and password of the local account (letters typed in capitals).
//
// A log-in that the user list accepts calls onLoggedIn (the program shows its main window there)
// and closes this window. While no account exists, a log-in attempt and btnAddUserInfo open the
// registration window frmUserInfo; btnChangePW opens it on the registered account. frmUserInfo is
// shown modally through ShowModal (ModalDialog.h). btnCancel calls onCancelled, which by default
// ends the program's event loop.
class frmLogin : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    // The window's size in twips.
    static constexpr int kWidthTwips = 9555;
    static constexpr int kHeightTwips = 5535;

    explicit frmLogin(AppState& s, QWidget* parent = nullptr);
    ~frmLogin() override;

    void SetLang() override;

    // The log-in (btnTAVLogin, Enter in txtPW; the registration window calls it after saving).
    void G_LoginClick();
    void btnTAVLogin_Click() { G_LoginClick(); }
    void btnCancel_Click();
    void btnAddUserInfo_Click();
    void btnChangePW_Click();
    void btnLoginHelp_Click();

    // Shows btnAddUserInfo while no account exists, else btnChangePW.
    void RefreshAccountButtons();

    // The registration window while it is open (null otherwise).
    frmUserInfo* userInfoWindow() const;

    std::function<void()> onLoggedIn;
    std::function<void()> onCancelled;

    QLabel* lbl_UsrID = nullptr;
    QLabel* lbl_UsrPW = nullptr;
    QLineEdit* txtID = nullptr;
    QLineEdit* txtPW = nullptr;
    ui::imgButton* btnTAVLogin = nullptr;
    ui::imgButton* btnCancel = nullptr;
    ui::imgButton* btnAddUserInfo = nullptr;
    ui::imgButton* btnChangePW = nullptr;
    ui::imgButton* btnLoginHelp = nullptr;
    // Kept from the design, never shown or read: the local id is not remembered.
    QCheckBox* chkIDSave = nullptr;
    QLabel* lbl_IDSave = nullptr;
    QTimer* tmrUnload = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The log-in result, or -1 (after telling the user) when the user list cannot be read.
    int checkUser(const QString& id, const QString& password);
    void openUserInfo();

    AppState& m_s;
    QPointer<frmUserInfo> m_userInfo;
};

} // namespace core_windows
