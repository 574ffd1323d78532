#pragma once

#include "shopping/JobToShop.h"
#include "shopping/ShopJobPanel.h"
#include "shopping/ShopOutputs.h"

#include <QPointer>
#include <QString>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace platform {
class Grid;
}

namespace shopping {

class frmEditJobInfo;
class frmEditJobPartNo;
class frmAddShopPNC;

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

// The job tab of the shopping and job window (`panJob`): the jobs (PNC jobs only while a vehicle
// is chosen) and the lines of the job on screen. It edits descriptions and lines, deletes jobs
// and lines, turns the job on screen into bag lines for the current vehicle (frmAddShopPNC for a
// PNC with several candidates), backs the jobs up to a file and restores them, and hands the
// job's lines on as a spreadsheet or the dealer file.
class JobTab : public ShopJobPanel {
    Q_OBJECT
public:
    JobTab(frmShopJob& window, core::AppState& s);
    ~JobTab() override;

    // What the tab shows each time it is chosen: no lines, then every job title.
    void showJobs();
    // The buttons of this tab by the grids' row counts.
    void setButtons();
    void SetLang();

    // Lists the job titles (both filters empty: every job) and shows the first job's lines.
    void FindJobTitles(const QString& codeFilter, const QString& descFilter);
    void LoadJobLines(const QString& code);

    // ---- event handlers ----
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

    // ---- the outputs ----
    void btnSaveJobList_Click();
    void btnJobOmvex_Click();
    // The rows of the job-line grid as they are shown, with their ticks.
    std::vector<OutputRow> jobLineRows() const;

    // The dialogs opened from the job tab, while they are open.
    frmEditJobInfo* editJobInfoWindow() const;
    frmEditJobPartNo* editJobLineWindow() const;

    // ---- controls ----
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void convertJob(bool markedOnly);
    int resolvePncLine(const QString& pnc, const std::vector<PncCandidate>& candidates);

    QPointer<frmEditJobInfo> m_editJobInfo;
    QPointer<frmEditJobPartNo> m_editJobLine;
    int m_pncAdded = 0;                // lines the PNC choosers of one conversion added
    QPointer<frmAddShopPNC> m_chooser; // the chooser of the conversion running
};

} // namespace shopping
