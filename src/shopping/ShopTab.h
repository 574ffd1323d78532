#pragma once

#include "shopping/ShopJobPanel.h"
#include "shopping/ShopList.h"
#include "shopping/ShopOutputs.h"

#include <QPointer>
#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace platform {
class Grid;
}

namespace shopping {

class frmAddShop;
class frmUpQty;
class frmAddJob;

// The columns of the bag grid.
enum ShopColumn : int {
    kShopColCarName = 1,
    kShopColPartNo = 2, // display form
    kShopColPnc = 3,
    kShopColPartName = 4,
    kShopColQuantity = 5,
    kShopColListPrice = 6,     // unit prices and amounts: hidden, except the amount the order
    kShopColDiscountPrice = 7, // price setting picks
    kShopColListAmount = 8,
    kShopColDiscountAmount = 9,
    kShopColumns = 9,
};

// The bag tab of the shopping and job window (`panShop`): the shopping bag with live prices,
// amounts and the total, sorted by part number or by order of entry; it adds a part (frmAddShop),
// changes a line's quantity by a double-click (frmUpQty), deletes the marked lines, saves the bag
// as a job (frmAddJob) and hands the bag on as a printout, an e-mail, a file or the dealer file.
// Unit prices and both amounts stay in their (hidden) columns for the outputs.
class ShopTab : public ShopJobPanel {
    Q_OBJECT
public:
    ShopTab(frmShopJob& window, core::AppState& s);
    ~ShopTab() override;

    // Fills the bag grid, the item count and the total, the buttons and the main window's bag
    // picture.
    void LoadShopList();
    // The buttons of this tab by the bag's row count.
    void setButtons();
    void SetLang();

    // The sort order, "0" (part number) or "1" (order of entry).
    QString sortType() const { return m_sortType; }
    // The total of the visible amounts, as shown.
    double total() const { return m_total; }

    // ---- event handlers ----
    void sprShop_Click(int col, int row);
    void sprShop_DblClick(int col, int row);
    void btnShopDel_Click();
    void chkSelAll_Click();
    void cboSortType_Click(int index);
    void btnShopAdd_Click();
    void btnShopClose_Click();
    void btnShop2Job_Click();

    // ---- the outputs ----
    void btnPrint_Click();
    void btnEmail_Click();
    void btnSave_Click();
    void btnOmvex_Click();
    // The bag as a file; a file of that name is replaced. False, with the reason, when the file
    // could not be written (nothing is left half-written).
    bool SaveShopListTxt(const QString& path, QString* error = nullptr);
    bool SaveShopListCsv(const QString& path, QString* error = nullptr);
    bool SaveShopListXls(const QString& path, QString* error = nullptr);
    // The rows of the bag grid as they are shown, with their ticks.
    std::vector<OutputRow> shopRows() const;
    // The printout of the bag as it stands.
    PrintSheet shopPrintSheet() const;

    // The dialogs opened from the bag, while they are open.
    frmAddShop* addShopWindow() const;
    frmUpQty* upQtyWindow() const;
    frmAddJob* addJobWindow() const;

    // ---- controls ----
    QLabel* lblJumunNo = nullptr;
    QLineEdit* txtJumunNo = nullptr;
    QLabel* lblNextNo = nullptr;
    QLineEdit* txtNextNo = nullptr;
    QLabel* lblRemark = nullptr;
    QLineEdit* txtRemark = nullptr;
    platform::Grid* sprShop = nullptr;
    QCheckBox* chkSelAll = nullptr;
    QLabel* lblItems = nullptr;
    QLabel* lblAmount = nullptr;
    QComboBox* cboSortType = nullptr;
    ui::imgButton* btnShopAdd = nullptr;
    ui::imgButton* btnShopDel = nullptr;
    ui::imgButton* btnShopClose = nullptr;
    ui::imgButton* btnShop2Job = nullptr;
    ui::imgButton* btnPrint = nullptr;
    ui::imgButton* btnEmail = nullptr;
    ui::imgButton* btnSave = nullptr;
    ui::imgButton* btnOmvex = nullptr;

private:
    void fillSortItems();
    void setColumnWidths();

    QString m_sortType = kSortByPartNo;
    double m_total = 0.0;
    QPointer<frmAddShop> m_addShop;
    QPointer<frmUpQty> m_upQty;
    QPointer<frmAddJob> m_addJob;
};

} // namespace shopping
