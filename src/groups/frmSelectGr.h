#pragma once

#include "GroupOpener.h"
#include "platform/widgets/Grid.h"
#include "ui/CaptionlessDialog.h"
#include "ui/clsSpread.h"

#include <vector>

class QLabel;

namespace ui {
class imgButton;
}
namespace platform {
class Grid;
}

namespace groups {

// The group chooser: when a unit group has several group pages for the vehicle, the user picks
// one row of sprGrList (fitting groups in blue, the others in red; the first blue row is
// selected when the window comes up) and opens it with btnOK or a double click; btnCancel (or
// Esc) closes it and nothing is opened.
class frmSelectGr : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 11220;
    static constexpr int kHeightTwips = 6855;
    static constexpr int kBlue = 0xFF0000; // blue-green-red
    static constexpr int kRed = 0x0000FF;

    explicit frmSelectGr(core::AppState& s, QWidget* parent = nullptr);
    ~frmSelectGr() override;

    // Empties the grid and lists the rows: group number, name, condition text.
    void Fill(const std::vector<GroupRow>& rows);
    // Dialog height = grid height + 1560 twips; the buttons 150 twips under the grid.
    void setFrmSize();
    Q_INVOKABLE void SetLang() override;

    // Selects the first blue row (none when no row is blue).
    void Form_Activate();
    // Opens the selected row's page (the last one when several are selected) and closes the
    // window; without a selected row nothing happens and the window stays.
    void btnOK_Click();
    void btnCancel_Click();
    void sprGrList_DblClick(int col, int row);

    // Where the chosen group goes (the catalogue page).
    GroupPageHook openPage;
    // True once a row was opened.
    bool opened() const { return m_opened; }
    // The rows listed, in grid order.
    const std::vector<GroupRow>& rows() const { return m_rows; }

    QLabel* Image1 = nullptr;
    QLabel* lblSelGrCaption = nullptr;
    platform::Grid* sprGrList = nullptr;
    ui::imgButton* btnOK = nullptr;
    ui::imgButton* btnCancel = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    core::AppState& m_s;
    ui::clsSpread m_spread;
    std::vector<GroupRow> m_rows;
    bool m_opened = false;
};

} // namespace groups
