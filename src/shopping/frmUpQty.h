#pragma once

#include "ui/CaptionlessDialog.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;

namespace ui {
class imgButton;
}
namespace core {
struct AppState;
}

namespace shopping {

// The quantity dialog of the bag: a small caption-less modal dialog that sets the quantity of one
// part's bag line. The opener writes the part number into lblPtNo and the line's quantity into
// txtQty before it shows the dialog; OK (or Enter in txtQty) stores the quantity, runs onChanged
// (the bag window reloads) and closes. The box takes digits only; an empty box or 0 stores 1; a
// quantity over the limit is told and the dialog stays open with the entry. There is no cancel:
// Esc also closes without storing.
class frmUpQty : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 3870;
    static constexpr int kHeightTwips = 2070;

    explicit frmUpQty(core::AppState& s, QWidget* parent = nullptr);
    ~frmUpQty() override;

    void SetLang() override;
    void btnOK_Click();

    // Runs after a quantity was stored.
    std::function<void()> onChanged;

    QLabel* lblTitle = nullptr;
    QLabel* lblQty = nullptr;
    QLabel* lblPtNo = nullptr; // hidden: the part of the line
    QLineEdit* txtQty = nullptr;
    ui::imgButton* btnOK = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    core::AppState& m_s;
};

} // namespace shopping
