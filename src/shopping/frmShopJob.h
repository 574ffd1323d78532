#pragma once

#include "shopping/JobToShop.h"
#include "shopping/ShopList.h"
#include "shopping/ShopOutputs.h"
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
class frmAddJob;
class frmEditJobInfo;
class frmEditJobPartNo;
class frmAddShopPNC;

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

// The columns of the job title grid and the job line grid.
enum JobTitleColumn : int { kJobColMode = 1, kJobColCode = 2, kJobColDesc = 3, kJobColDate = 4 };
enum JobLineColumn : int {
    kLineColCarName = 1,
    kLineColPartNo = 2, // display form
    kLineColPnc = 3,
    kLineColPartName = 4,
    kLineColQuantity = 5,
    kLineColCatalogNo = 6,
};

// The shopping and job window: a modal window with two tabs on one strip. The bag tab lists the
// shopping bag with live prices, amounts and the total; the user sorts it by part number or by
// order of entry, adds a part (frmAddShop), changes a line's quantity by a double-click
// (frmUpQty), deletes the marked lines and saves the bag as a job (frmAddJob). Unit prices and
// both amounts stay in their (hidden) columns for the outputs. The job tab lists the jobs (PNC
// jobs only while a vehicle is chosen) and the lines of the job on screen; it edits descriptions
// and lines, deletes jobs and lines, turns the job on screen into bag lines for the current
// vehicle (frmAddShopPNC for a PNC with several candidates) and backs the jobs up to a file and
// restores them. Esc and the close buttons close the window.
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
    void btnShop2Job_Click();

    // ---- the outputs ----
    void btnPrint_Click();
    void btnEmail_Click();
    void btnSave_Click();
    void btnOmvex_Click();
    void btnSaveJobList_Click();
    void btnJobOmvex_Click();
    // The bag as a file; a file of that name is replaced. False, with the reason, when the file
    // could not be written (nothing is left half-written).
    bool SaveShopListTxt(const QString& path, QString* error = nullptr);
    bool SaveShopListCsv(const QString& path, QString* error = nullptr);
    bool SaveShopListXls(const QString& path, QString* error = nullptr);
    // The rows of the bag grid or of the job-line grid as they are shown, with their ticks.
    std::vector<OutputRow> shopRows() const;
    std::vector<OutputRow> jobLineRows() const;
    // The printout of the bag as it stands.
    PrintSheet shopPrintSheet() const;

    // ---- the job tab ----
    // Lists the job titles (both filters empty: every job) and shows the first job's lines.
    void FindJobTitles(const QString& codeFilter, const QString& descFilter);
    void LoadJobLines(const QString& code);
    void sprJobTitle_Click(int col, int row);
    void sprJobTitle_DblClick(int col, int row);
    void sprJobList_DblClick(int col, int row);
    void btnFindJob_Click();
    void btnAddJobPart_Click();
    void btnJobDel_Click();
    void btnJobListDel_Click();
    void chkSelAllJobList_Click();
    // The job on screen into the bag: every line, or the marked lines of a part number job.
    void btnJob2Shop_Click();
    void btnJob2ShopSelect_Click();
    void btnjobBackup_Click();
    void btnJobRestore_Click();
    void btnJobClose_Click();

    // The dialogs opened from the bag, while they are open.
    frmAddShop* addShopWindow() const;
    frmUpQty* upQtyWindow() const;
    frmAddJob* addJobWindow() const;
    frmEditJobInfo* editJobInfoWindow() const;
    frmEditJobPartNo* editJobLineWindow() const;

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
    ui::imgButton* btnShop2Job = nullptr;
    ui::imgButton* btnPrint = nullptr;
    ui::imgButton* btnEmail = nullptr;
    ui::imgButton* btnSave = nullptr;
    ui::imgButton* btnOmvex = nullptr;

    QWidget* panJob = nullptr;
    QLabel* lbl_JobCD = nullptr;
    QLineEdit* txtFindJobCD = nullptr;
    QLabel* lbl_JobDesc = nullptr;
    QLineEdit* txtFindJobDesc = nullptr;
    ui::imgButton* btnFindJob = nullptr;
    ui::imgButton* btnJob2Shop = nullptr;
    ui::imgButton* btnJobDel = nullptr;
    ui::imgButton* btnjobBackup = nullptr;
    ui::imgButton* btnJobRestore = nullptr;
    platform::Grid* sprJobTitle = nullptr;
    ui::imgButton* btnAddJobPart = nullptr;
    ui::imgButton* btnJob2ShopSelect = nullptr;
    ui::imgButton* btnJobListDel = nullptr;
    QCheckBox* chkSelAllJobList = nullptr;
    platform::Grid* sprJobList = nullptr;
    ui::imgButton* btnJobClose = nullptr;
    ui::imgButton* btnSaveJobList = nullptr;
    ui::imgButton* btnJobOmvex = nullptr;
    QLabel* lblSelJobCode = nullptr; // hidden: the job on screen
    QLabel* lblSelJobType = nullptr; // hidden: its mode

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBagTab();
    void showJobTab();
    void buildJobTab(int panelWidth, int panelHeight);
    void convertJob(bool markedOnly);
    int resolvePncLine(const QString& pnc, const std::vector<PncCandidate>& candidates);
    // A dialog of this window placed at an offset in twips from the window's top-left corner.
    void placeDialog(QWidget* dialog, int leftTwips, int topTwips) const;
    void fillSortItems();
    void setColumnWidths();
    void tellFailure(const QString& reason);
    // The save dialog of an output, with the folder of the last file chosen (the setting `dirKey`
    // of [TKDIR], written back once a file is chosen); empty when cancelled.
    QString chooseOutputFile(const char* dirKey, const QString& filter);
    // The question before an existing file is replaced: true to go on.
    bool mayReplace(const QString& path);
    void tellWriteFailure(const QString& reason);
    void writeDealerFile(const std::vector<OutputRow>& rows);

    core::AppState& m_s;
    QString m_sortType = kSortByPartNo;
    int m_tab = -1;
    double m_total = 0.0;
    QPointer<frmAddShop> m_addShop;
    QPointer<frmUpQty> m_upQty;
    QPointer<frmAddJob> m_addJob;
    QPointer<frmEditJobInfo> m_editJobInfo;
    QPointer<frmEditJobPartNo> m_editJobLine;
    int m_pncAdded = 0;                // lines the PNC choosers of one conversion added
    QPointer<frmAddShopPNC> m_chooser; // the chooser of the conversion running
};

// Opens the shopping and job window modally on the tab (0 bag, 1 jobs) with `owner` (the main
// window) as its owner.
void OpenShopJob(core::AppState& s, QWidget* owner, int tab);

} // namespace shopping
