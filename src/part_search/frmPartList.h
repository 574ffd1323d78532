#pragma once

#include "part_search/PartLookups.h"

#include "platform/Database.h"
#include "ui/CaptionlessDialog.h"

#include <QPointer>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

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

class frmPartSearch;

// The prefix list: a small modal dialog listing the parts whose number (or name code) begins with
// a text, and handing the one the user picks back to the part search, which looks it up while the
// list is still open. The matches are read 100 at a time from one statement that stays open while
// the dialog is: the next 100 when the first visible row comes within 20 rows of the last row, or
// the last row comes into view.
class frmPartList : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kBatchRows = 100;
    static constexpr int kPagingMargin = 20;
    static constexpr int kWidthTwips = 7380;
    static constexpr int kHeightTwips = 8625;
    enum FindType { kByPartNo = 0, kByPnc = 1 };

    explicit frmPartList(core::AppState& s, QWidget* parent = nullptr);
    ~frmPartList() override;

    // The window the picked part goes back to.
    QPointer<frmPartSearch> partSearch;

    // Searches the text in the mode cboFindType shows and shows the first 100 matches.
    void FindPart(const QString& text);
    void SetLang() override;
    // True while the held matches have rows not yet shown.
    bool hasMoreRows() const;

    // ---- event handlers ----
    void btnSearch_Click();
    void txtFindText_Enter();
    void sprPartList_TopLeftChange(int newTop);
    void sprPartList_DblClick(int col, int row);
    void btnOK_Click();
    void btnClose_Click();

    // ---- controls ----
    QLabel* Image1 = nullptr;
    QLabel* lblVinInfoCaption = nullptr;
    QComboBox* cboFindType = nullptr;
    QLineEdit* txtFindText = nullptr;
    ui::imgButton* btnSearch = nullptr;
    platform::Grid* sprPartList = nullptr;
    ui::imgButton* btnOK = nullptr;
    ui::imgButton* btnClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void appendBatch();
    void handBack(int row);

    core::AppState& m_s;
    std::optional<platform::Recordset> m_rows; // positioned on the first row not yet shown
    bool m_rowsEnd = true;
    bool m_reading = false;
};

} // namespace part_search
