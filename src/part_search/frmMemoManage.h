#pragma once

#include "part_search/Memos.h"
#include "ui/CaptionlessDialog.h"

#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace core {
struct AppState;
}
namespace platform {
class Grid;
}
namespace ui {
class imgButton;
}

namespace part_search {

// The memo manager: the memos of all parts (tab "P") and of all callouts (tab "G"), found by a
// date range or a text inside the memo (the tab in front), by part number, or by catalogue with a
// group number or a callout key. A row click shows its whole memo below the list; the selected
// rows can be deleted (the other memos keep their numbers), and each list can be printed or
// written to an .xlsx workbook. A search that finds nothing leaves the list as it was.
class frmMemoManage : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 9795;
    static constexpr int kHeightTwips = 8310;

    explicit frmMemoManage(core::AppState& s, QWidget* parent = nullptr);
    ~frmMemoManage() override;

    void SetLang() override;
    // "P" while the part tab is in front, "G" for the callout tab.
    QString tabCode() const { return m_tab; }
    // A press on the tab strip at x twips: from 3090 on the callout tab.
    void SwitchTab(int xTwips);

    void FindDate();
    void FindMemo();
    void FindPartNo();
    void FindCallout();
    void ShowPartMemoList(const std::vector<PartMemoRow>& rows);
    void ShowGroupMemoList(const std::vector<CalloutMemoRow>& rows);
    void LoadMemoCatalogList();
    void DeletePartRows();
    void DeleteGroupRows();
    void PrintList(platform::Grid& grid);
    void SaveList(platform::Grid& grid);

    // Runs after a delete with the deleted memos, once the memo maps of the state were rebuilt
    // (the frame refreshes the marks of the catalogue page).
    std::function<void(const std::vector<PartMemoRow>&, const std::vector<CalloutMemoRow>&)> memosDeleted;

    QLabel* lbl_PartMemo = nullptr;
    QLabel* lbl_GroupMemo = nullptr;
    QWidget* imgTab = nullptr;
    QLabel* lbl_Date = nullptr;
    QLineEdit* txtStartDate = nullptr;
    QLineEdit* txtEndDate = nullptr;
    ui::imgButton* btnFindDate = nullptr;
    QLabel* lbl_Memo = nullptr;
    QLineEdit* txtFindMemo = nullptr;
    ui::imgButton* btnFindMemo = nullptr;
    QWidget* panPartMemo = nullptr;
    QWidget* panGroupMemo = nullptr;
    QLabel* lbl_PartNo = nullptr;
    QLineEdit* txtPartNo = nullptr;
    ui::imgButton* btnFindPartNo = nullptr;
    QLabel* lbl_CatalogNo = nullptr;
    QLineEdit* txtBPcNo = nullptr;
    QComboBox* cboFindType = nullptr;
    QLineEdit* txtFindChar = nullptr;
    ui::imgButton* btnFindillust = nullptr;
    ui::imgButton* imgFindCarNm = nullptr;
    platform::Grid* sprCarNm = nullptr;
    platform::Grid* sprPartMemo = nullptr;
    platform::Grid* sprGroupMemo = nullptr;
    QPlainTextEdit* txtPartMemoDetail = nullptr;
    QPlainTextEdit* txtGrMemoDetail = nullptr;
    ui::imgButton* btnPartMemoSave = nullptr;
    ui::imgButton* btnPartMemoPrint = nullptr;
    ui::imgButton* btnPartMemoDel = nullptr;
    ui::imgButton* btnGroupMemoSave = nullptr;
    ui::imgButton* btnGroupMemoPrint = nullptr;
    ui::imgButton* btnGroupMemoDel = nullptr;
    ui::imgButton* btnClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tellDbError(const QString& text);

    core::AppState& m_s;
    QString m_tab = QStringLiteral("P");
};

// Opens the memo manager modeless, owned by `owner`, with the caption of its menu command.
frmMemoManage* OpenMemoManager(core::AppState& s, QWidget* owner, const QString& caption);

} // namespace part_search
