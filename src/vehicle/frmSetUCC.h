#pragma once

#include "ui/CaptionlessDialog.h"
#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QRadioButton;

namespace ui {
class imgButton;
}
namespace core {
struct AppState;
}

namespace vehicle {

class VehicleHost;

// The attribute-code dialog: a small caption-less, non-modal window in which the user refines the
// current vehicle's drive type and attribute codes 01..05 by hand, one column of option buttons
// per position, each button one code of the current catalogue's model rows. OK stores the chosen
// codes, rebuilds the applicability maps (for a VIN vehicle the part-line maps first, then the
// group maps) and refreshes the search window that is active in the main window.
class frmSetUCC : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 7155;
    static constexpr int kHeightTwips = 4065;
    static constexpr int kOptionStep = 435;
    // Columns: 0 = drive type (optUCDT), 1..5 = optUC01..optUC05.
    static constexpr int kColumns = 6;

    frmSetUCC(core::AppState& s, VehicleHost& host, QWidget* parent = nullptr);
    ~frmSetUCC() override;

    // Builds the six columns from the catalogue's model rows, then ApplyUCC.
    void SetUCC(const QString& catalogNo, const QString& carGroup);
    // Selects in each column the button of the current vehicle's code.
    void ApplyUCC();
    void SetLang() override;

    // The code of a column's selected button ("" when none is selected).
    QString selectedCode(int column) const;
    // The number of buttons with a code in a column.
    int codeCount(int column) const;

    // The diagnostics window opened by a click beside the buttons (default: frmChkMem, modal).
    std::function<void()> openDiagnostics;

    // ---- event handlers ----
    void btnOK_Click();
    void btnCancel_Click();
    void panBase_Click();

    // ---- controls ----
    QWidget* panBase = nullptr;
    std::array<QWidget*, kColumns> panUCC{};
    // [0] = optUCDT, [k] = optUC0k; each button keeps its code in the property "code".
    std::array<std::vector<QRadioButton*>, kColumns> optUCC;
    // Headings 0..4 over optUC01..optUC05, 5 over the drive type; written by the opener.
    std::array<QLabel*, 6> lblUCCHead{};
    QLabel* lblFormCaption = nullptr;
    ui::imgButton* btnOK = nullptr;
    ui::imgButton* btnCancel = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClearOptArray(int column);
    void SaveUCC();
    void refreshActiveWindow();
    QString& fieldOf(int column);

    core::AppState& m_s;
    VehicleHost& m_host;
};

} // namespace vehicle
