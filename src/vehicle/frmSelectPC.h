#pragma once

#include "CatalogMatch.h"
#include "ui/CaptionlessDialog.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace ui {
class imgButton;
}
namespace core {
struct AppState;
struct CurrentVehicle;
} // namespace core
namespace platform {
class Grid;
}

namespace vehicle {

// The catalogue chooser: when several catalogues fit a VIN, the user picks one row of sprPCNM and
// confirms with btnOK or a double-click. The chooser keeps the candidates the match found, one
// per row in the same order, and the row picked is the one taken: its catalogue fields and its
// attribute codes go into the vehicle value offered for (the current vehicle unless another is
// given), its detail database is opened, then onTaken runs (the model finder shows the colours
// there) and the window closes with Accepted.
//
// The window has no Cancel button. Closed any other way (the window manager's close, Esc) it ends
// with Rejected and nothing taken: the VIN look-up then ends without a vehicle.
//
//     frmSelectPC pc(s, owner);
//     pc.Offer(candidates, {});
//     pc.setFrmSize();
//     if (pc.exec() == QDialog::Accepted) ... pc.chosen() ...
class frmSelectPC : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    // Design size in twips; the height follows the grid (setFrmSize).
    static constexpr int kWidthTwips = 8130;
    static constexpr int kHeightTwips = 8505;

    explicit frmSelectPC(core::AppState& s, QWidget* parent = nullptr);
    ~frmSelectPC() override;

    // Fills sprPCNM: one row per candidate, column 1 the catalogue number, column 2 the car name.
    // `options` say what taking one writes besides the catalogue's own fields; `into` is the
    // vehicle value it is written into (null: the current vehicle).
    void Offer(std::vector<CatalogCandidate> candidates, TakeOptions options = {},
               core::CurrentVehicle* into = nullptr);
    // Window height = grid height + 1560 twips; btnOK 150 twips under the grid.
    void setFrmSize();
    void SetLang() override;

    // OK: takes the first selected row; without one nothing happens and the window stays open.
    void btnOK_Click();
    // A double-click on the grid does the same as OK.
    void sprPCNM_DblClick(int col, int row);

    // The candidates offered, in row order, and the one taken (none before OK).
    const std::vector<CatalogCandidate>& candidates() const { return m_candidates; }
    std::optional<CatalogCandidate> chosen() const;
    // Whether the detail database of the catalogue taken opened (false before OK).
    bool detailOpened() const { return m_detailOpened; }

    // Runs after a row was taken, before the window closes.
    std::function<void()> onTaken;

    platform::Grid* sprPCNM = nullptr;
    QLabel* lblSelPCCaption = nullptr;
    QLabel* Image1 = nullptr;
    ui::imgButton* btnOK = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    core::AppState& m_s;
    std::vector<CatalogCandidate> m_candidates;
    TakeOptions m_options;
    core::CurrentVehicle* m_into = nullptr;
    int m_chosen = -1;
    bool m_detailOpened = false;
};

} // namespace vehicle
