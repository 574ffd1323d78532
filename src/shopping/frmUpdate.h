#pragma once

#include "shopping/PriceList.h"
#include "ui/CaptionlessDialog.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <vector>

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

class frmProgress;

// The dealer's price list window: finds price rows by a piece of the part number and/or of the
// part name in the UI language ("*" and "?" act as wildcards), shows them in a grid where the
// list price and the discount rate can be typed over, the discount price following at once, and
// saves the changed rows after a question. A further button imports a price file (frmProgress).
//
// What is shown and what is stored come from one rule: price and rate are read as the price
// editor reads them (a point or the regional comma), the discount price is (1 - rate) x price
// rounded to cents, half-way to the even digit. Column 6 shows "#" while a row's price or rate is
// no number or the rate lies outside 0..1, and such a row is not saved.
//
// Modeless, owned by the main window; Esc and btnClose close it.
class frmUpdate : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 13395;
    static constexpr int kHeightTwips = 9405;
    // Rows are shown 100 at a time; the next 100 follow when the top visible row comes within 20
    // rows of the last row shown.
    static constexpr int kPageRows = 100;
    static constexpr int kPagingMargin = 20;
    // Grid columns.
    enum Column { kColMark = 1, kColPartNo, kColName, kColPrice, kColRate, kColDcPrice };

    // `owner` is the main window: it owns this window and the import window.
    explicit frmUpdate(core::AppState& s, QWidget* owner = nullptr);
    ~frmUpdate() override;

    void SetLang() override;

    // ---- event handlers ----
    // Find: the Click of btnFind and Enter in either box.
    void btnFind_Click();
    // Save the changed rows.
    void btnUpdate_Click();
    // Import a price file: opens the import window (or brings the running one to the front).
    void btnFileUp_Click();
    void btnClose_Click();
    void sprPrice_Click(int col, int row);
    void sprPrice_DblClick(int col, int row);
    // The user changed a cell: the row is marked and its discount price recomputed.
    void sprPrice_Change(int col, int row);
    // The grid scrolled to a new top row: the next rows are shown when it nears the last one.
    void sprPrice_TopLeftChange(int newTop);

    // True once the grid shows every row the last find matched.
    bool AllRowsShown() const { return m_findAtEnd; }

    // Row numbers of the changed rows, in the order they were first changed.
    const QList<int>& ChangedRows() const { return m_changedRows; }
    // True in cell-editing mode (after a double-click on a price or rate), false in row mode.
    bool CellEditMode() const { return m_cellEditMode; }
    // The import window while it is open.
    frmProgress* ImportWindow() const;

    // ---- controls ----
    QWidget* Picture1 = nullptr;
    QLabel* lblUpPriceCaption = nullptr;
    QWidget* panUpdate = nullptr;
    QLabel* lblPtNo = nullptr;
    QLineEdit* txtPartNo = nullptr;
    QLabel* lblPtNm = nullptr;
    QLineEdit* txtPartNm = nullptr;
    ui::imgButton* btnFind = nullptr;
    ui::imgButton* btnUpdate = nullptr;
    ui::imgButton* btnFileUp = nullptr;
    platform::Grid* sprPrice = nullptr;
    ui::imgButton* btnClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Appends the rows to the grid.
    void appendRows(const std::vector<PriceRow>& rows);
    void paintPanel();
    void dbFailed(const QString& reason);

    core::AppState& m_s;
    QWidget* m_owner = nullptr;
    QList<int> m_changedRows;
    // the last find that matched: its pieces, its language and the last row shown
    QString m_findPartNo, m_findName, m_findLang;
    qint64 m_lastRowId = 0;
    bool m_findAtEnd = true;
    bool m_cellEditMode = false;
    QPointer<frmProgress> m_import;
};

} // namespace shopping
