#pragma once

#include "ui/CaptionlessDialog.h"
#include <QDialog>
#include <QPixmap>

class QLabel;

namespace core {
struct AppState;
}

namespace ui {
class imgButton;
}

namespace core_windows {

using core::AppState;

// The about box: a caption-less window with the product's picture and the legal notice from the
// message table. Esc and btnClose close it; it is dragged by its background.
class frmAbout : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    // The window's outline (pixels): a polygon that leaves a thin step at the top-right and the
    // bottom-left corners.
    static const QPolygon& outline();
    static constexpr int kWidth = 413;
    static constexpr int kHeight = 343;

    explicit frmAbout(AppState& s, QWidget* parent = nullptr);

    // Shows the about box modally over the owner.
    static void ShowModal(AppState& s, QWidget* owner);

    void SetLang() override;
    void btnClose_Click();

    QLabel* lblNotice = nullptr;
    ui::imgButton* btnClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppState& m_s;
    QPixmap m_background;
};

} // namespace core_windows
