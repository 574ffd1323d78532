#pragma once

#include "ui/CaptionlessDialog.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {
class imgButton;
}
namespace core {
struct AppState;
}

namespace shopping {

// The add dialog of the bag: a caption-less modal dialog in which the user picks a car (every
// catalogue of the master, by car name), types a part number and a quantity, and OK puts the part
// into the bag by the add rule (AddPartToShopList). A part number that no catalogue lists is told
// and the dialog stays open with its entries; so does a quantity that is no whole number within
// the limit (an empty box or 0 is 1). After an addition (or a No to the question for a part
// already in the bag) onChanged runs (the bag window reloads) and the dialog closes. Esc and
// btnCancel close it without storing.
class frmAddShop : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 5535;
    static constexpr int kHeightTwips = 2700;

    explicit frmAddShop(core::AppState& s, QWidget* parent = nullptr);
    ~frmAddShop() override;

    void SetLang() override;
    // Fills cboCarNm (names) and cboBPcNo (the catalogue of each name, item for item).
    void LoadCars();

    void btnOK_Click();
    void btnCancel_Click();

    // Runs after the part went into the bag (or was kept there by the user's No).
    std::function<void()> onChanged;

    QLabel* lblFormCaption = nullptr;
    QLabel* lblFMsg = nullptr;
    QLabel* lblCarNm = nullptr;
    QLabel* lblPartNo = nullptr;
    QLabel* lblQty = nullptr;
    QComboBox* cboCarNm = nullptr;
    QComboBox* cboBPcNo = nullptr; // hidden
    QLineEdit* txtPartNo = nullptr;
    QLineEdit* txtQty = nullptr;
    ui::imgButton* btnOK = nullptr;
    ui::imgButton* btnCancel = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::AppState& m_s;
};

} // namespace shopping
