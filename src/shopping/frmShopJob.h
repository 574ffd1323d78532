#pragma once

#include "shopping/ShopList.h"
#include "ui/CaptionlessDialog.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;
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

class frmAddShop;
class frmUpQty;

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

// The shopping and job window: a modal window with two tabs on one strip. The bag tab lists the
// shopping bag with live prices, amounts and the total; the user sorts it by part number or by
// order of entry, adds a part (frmAddShop), changes a line's quantity by a double-click
// (frmUpQty) and deletes the marked lines. Unit prices and both amounts stay in their (hidden)
// columns for the outputs. Esc and btnShopClose close the window.
class frmShopJob : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 11520;
    static constexpr int kHeightTwips = 8100;

    explicit frmShopJob(core::AppState& s, QWidget* owner = nullptr);
    ~frmShopJob() override;

    // Shows the bag tab for 0 and the job tab for 1, as a click on that tab; other values change
    // nothing.
    void SelectJobShop(int aGubun);
    // The tab shown: 0 bag, 1 jobs.
    int shownTab() const { return m_tab; }
    // Reloads the bag (the bag's dialogs call it after every change).
    void reViewShop() { LoadShopList(); }
    // Fills the bag grid, the item count and the total, the buttons and the main window's bag
    // picture.
    void LoadShopList();
    void SetShopJobButtons();
    void SetLang() override;

    // The sort order, "0" (part number) or "1" (order of entry).
    QString sortType() const { return m_sortType; }
    // The total of the visible amounts, as shown.
    double total() const { return m_total; }

    // ---- event handlers ----
    // A mouse button released on the tab strip at a horizontal position in twips.
    void picTab_MouseUp(int xTwips);
    void sprShop_Click(int col, int row);
    void sprShop_DblClick(int col, int row);
    void btnShopDel_Click();
    void chkSelAll_Click();
    void cboSortType_Click(int index);
    void btnShopAdd_Click();
    void btnShopClose_Click();

    // The dialogs opened from the bag, while they are open.
    frmAddShop* addShopWindow() const;
    frmUpQty* upQtyWindow() const;

    // ---- controls ----
    QWidget* picTab = nullptr;
    QLabel* lblShopCaption = nullptr;
    QLabel* lblJobCaption = nullptr;
    QWidget* panShop = nullptr;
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

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The job tab comes with the job lists; until then it cannot be chosen.
    static bool JobTabAvailable() { return false; }
    void showBagTab();
    void fillSortItems();
    void setColumnWidths();
    void tellFailure(const QString& reason);

    core::AppState& m_s;
    QString m_sortType = kSortByPartNo;
    int m_tab = -1;
    double m_total = 0.0;
    QPointer<frmAddShop> m_addShop;
    QPointer<frmUpQty> m_upQty;
};

// Opens the shopping and job window modally on the tab (0 bag, 1 jobs) with `owner` (the main
// window) as its owner.
void OpenShopJob(core::AppState& s, QWidget* owner, int tab);

} // namespace shopping
