#pragma once

#include "ui/CaptionlessDialog.h"
#include <QDialog>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace core {
struct AppState;
}

namespace ui {
class imgButton;
}

namespace core_windows {

using core::AppState;

// The options window: the web catalogue server's address and the price switches of TKTAV.INI.
// Caption-less, dragged by its background. btnClose writes the settings, reloads the price
// switches and re-applies the price columns of the catalogue page when it is loaded; Esc closes
// without writing anything. The address in memory stays until the next start.
class frmOption : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    explicit frmOption(AppState& s, QWidget* parent = nullptr);

    void SetLang() override;

    void btnClose_Click();

    // Called after btnClose wrote the price switches, so the open lists show their price
    // columns at once.
    std::function<void()> onPriceSwitchesChanged;

    // The address as it is stored: lower case, without any "http://", without surrounding blanks.
    static QString NormalizedServerAddress(const QString& typed);

    QLabel* lbl_OptCaption = nullptr;
    QLabel* lbl_QEVURL = nullptr;
    QLineEdit* txtQEVURL = nullptr;
    QFrame* panVwPrice = nullptr;
    QLabel* lbl_Frame1 = nullptr;
    QCheckBox* chkPrice = nullptr;
    QCheckBox* chkDC = nullptr;
    QCheckBox* chkDCPrice = nullptr;
    QFrame* panShopPrice = nullptr;
    QLabel* lbl_Frame2 = nullptr;
    QRadioButton* optShopPrice[2] = {nullptr, nullptr};
    ui::imgButton* btnClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppState& m_s;
};

} // namespace core_windows
