#pragma once

#include "ui/CaptionlessDialog.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;

namespace ui {
class imgButton;
}
namespace core {
struct AppState;
}
namespace platform {
class Grid;
}

namespace shopping {

// The three texts of a part's price as the price editor stored them: list price, discount rate
// (a fraction 0..1) and discount price.
struct PriceTexts {
    QString price;
    QString dcRate;
    QString dcPrice;
};

// The part price editor: a small modal dialog in which the dealer sets one part's list price and
// discount rate; the discount price follows as (1 - rate) x price rounded to cents ("#" while the
// entries are no valid price and rate, a rate outside 0..1 included). OK stores the three values
// in the price list (the part's row, or a new row with the part's names in the eight languages
// from the catalogue master), hands the texts to onStored (the opener shows them) and closes;
// invalid entries are told and the dialog stays open. Cancel and Esc close without storing.
//
// Opened through EditPartPrice below.
class frmAddPtPrice : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 4440;
    static constexpr int kHeightTwips = 2445;

    explicit frmAddPtPrice(core::AppState& s, QWidget* parent = nullptr);
    ~frmAddPtPrice() override;

    // Shows the stored values of the part (three empty boxes for a part without a price row).
    void G_ViewPrice(const QString& partNo);
    // Stores the values of the three boxes for the part; an empty part number stores nothing.
    // Raises DbError when the database refuses.
    void G_AddPtPrice(const QString& partNo);
    void SetLang() override;

    // The discount price box follows the list price and the rate.
    void RecomputeDiscount();
    // True while the boxes hold a price and a rate from 0 to 1.
    bool EntriesValid() const;

    void btnOK_Click();
    void btnCancel_Click();

    // Runs after OK stored the values, with the boxes' texts.
    std::function<void(const PriceTexts&)> onStored;

    QLabel* lbl_PtNo = nullptr;
    QLineEdit* txtPtNo = nullptr;
    QLabel* lbl_Price = nullptr;
    QLineEdit* txtPrice = nullptr;
    QLabel* lbl_DC = nullptr;
    QLineEdit* txtDC = nullptr;
    QLabel* Image1 = nullptr; // "0 <= a <= 1" beside the rate
    QLabel* lbl_DCPrice = nullptr;
    QLineEdit* txtDCPrice = nullptr;
    ui::imgButton* btnOK = nullptr;
    ui::imgButton* btnCancel = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::AppState& m_s;
};

// Opens the price editor modally on a part (owned by `owner`, the main window); when the user
// stores a price, writeBack gets the texts so that the opener shows them at once. This is the
// entry for the part search (its price box: OrderPriceText) and the parts-list popup (the row's
// price columns: ShowPricesInPartsRow).
void EditPartPrice(core::AppState& s, QWidget* owner, const QString& partNo,
                   std::function<void(const PriceTexts&)> writeBack);

// The price that orders use: the discount price when g_OdrPrice is not "0", else the list price.
QString OrderPriceText(const core::AppState& s, const PriceTexts& texts);

// Writes the texts into columns 9 (list price), 10 (discount rate) and 11 (discount price) of a
// parts-list row.
void ShowPricesInPartsRow(platform::Grid& grid, int row, const PriceTexts& texts);

} // namespace shopping
