#pragma once

#include "ui/CaptionlessDialog.h"
#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>

class QLabel;

namespace ui {
class imgButton;
class Label_VCenter;
} // namespace ui
namespace core {
struct AppState;
}
namespace platform {
class Grid;
}

namespace vehicle {

// The vehicle information window: a small modeless, caption-less window beside the main
// window's vehicle panel that shows the details of a vehicle found by VIN - model code, nation,
// exterior and interior colours with swatches, and its option codes, either as a two-column
// list with their texts (LIST) or as a sorted table of bare codes (TABLE) whose cell under the
// pointer has its text shown below the table. The chosen view is kept in the settings file
// ([TAV] VOPTVIEWTYPE). The window only reads the current vehicle.
//
// The opener moves it beside the vehicle panel, calls G_TabClick with ListViewSetting,
// ShowVinInfo, and shows it. Dragged by its background; Esc and btnClose close it.
class frmVinInfo : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 5130;
    static constexpr int kHeightTwips = 8940;
    // A mouse-up on the tab strip at or right of this point selects the TABLE view.
    static constexpr int kTableTabLeft = 2130;
    // The rows of the LIST view alternate between these back colours (odd, even); the columns of
    // the TABLE view likewise.
    static constexpr int kOddBack = 16777215;
    static constexpr int kEvenBack = 16316664;

    frmVinInfo(core::AppState& s, QWidget* parent = nullptr);
    ~frmVinInfo() override;

    // True unless the settings file asks for the TABLE view: the argument of G_TabClick at opening.
    static bool ListViewSetting(const core::AppState& s);

    // Fills the window from the current vehicle.
    void ShowVinInfo();
    // Selects the LIST view (true) or the TABLE view (false), as a click on its tab would, and
    // stores the choice in the settings file.
    void G_TabClick(bool listView);
    void SetLang() override;

    bool isListView() const { return m_listView; }
    // The codes of the TABLE view in their sorted order (the hidden sorted list of the window).
    const QStringList& lstVINOpt() const { return m_sortedCodes; }

    // ---- event handlers ----
    // A mouse-up on the tab strip at x (twips from its left).
    void picTab_MouseUp(int xTwips);
    // The pointer over the TABLE grid at (x, y) twips from its top-left corner.
    void sprVINOpt2_MouseMove(int xTwips, int yTwips);
    // The TABLE grid's active cell moves to (newCol, newRow).
    void sprVINOpt2_LeaveCell(int newCol, int newRow);
    void btnClose_Click();

    // ---- controls ----
    QLabel* Image1 = nullptr;
    QLabel* lblVinInfoCaption = nullptr;
    QLabel* lbl_MI = nullptr;
    QLabel* lblMI = nullptr;
    QLabel* lbl_Nation = nullptr;
    QLabel* lblNation = nullptr;
    QLabel* lbl_ExColor = nullptr;
    std::array<QWidget*, 2> picExColor{};
    std::array<QLabel*, 2> lblExColor{};
    std::array<QLabel*, 2> lblExColorDesc{};
    QLabel* lbl_InColor = nullptr;
    QWidget* picInColor = nullptr;
    QLabel* lblInColor = nullptr;
    QLabel* lblInColorDesc = nullptr;
    QLabel* picTab = nullptr;
    QLabel* lbl_ListType = nullptr;
    QLabel* lbl_TableType = nullptr;
    std::array<QPixmap, 2> imgTab; // 0: LIST selected, 1: TABLE selected
    platform::Grid* sprVinOpt = nullptr;
    platform::Grid* sprVINOpt2 = nullptr;
    ui::Label_VCenter* clblOptDesc = nullptr;
    ui::imgButton* btnClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowExColor(const QString& code, const QString& keyGroup);
    void ShowInColor(const QString& code);
    void FillVinOptions();
    void ShowOptDesc(int col, int row);
    QString optionText(const QString& code);

    core::AppState& m_s;
    QStringList m_sortedCodes;
    bool m_listView = true;
};

} // namespace vehicle
