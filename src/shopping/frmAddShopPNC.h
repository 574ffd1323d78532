#pragma once

#include "shopping/JobToShop.h"
#include "ui/CaptionlessDialog.h"

#include <functional>
#include <vector>

class QLabel;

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

// The PNC candidate chooser: the catalogue lines that one PNC job line may become, blue where a
// line fits the current vehicle and red where it does not; OK puts every selected row into the
// bag for the current vehicle (red rows too), Cancel adds nothing. It closes only by its buttons.
class frmAddShopPNC : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 11760;
    static constexpr int kHeightTwips = 5880;
    static constexpr int kFitColour = 0xFF0000;   // blue
    static constexpr int kNoFitColour = 0x0000FF; // red

    explicit frmAddShopPNC(core::AppState& s, QWidget* parent = nullptr);
    void SetLang() override;

    // Fills the grid with the candidates of a PNC line, testing each for fit in order (the rows of
    // an earlier line are removed).
    void Offer(const std::vector<PncCandidate>& candidates, const QString& jobPnc);
    // Whether row r fits (its colour).
    bool rowFits(int row) const;

    void btnOK_Click();
    void btnCancel_Click();

    // The lines OK added or raised.
    int added() const { return m_added; }
    // Runs when OK has added, with the number of lines added or raised.
    std::function<void(int)> onAdded;

    QLabel* lblFormCaption = nullptr;
    QLabel* lblMsg = nullptr;
    platform::Grid* sprPNoList = nullptr;
    ui::imgButton* btnOK = nullptr;
    ui::imgButton* btnCancel = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    core::AppState& m_s;
    int m_added = 0;
};

} // namespace shopping
