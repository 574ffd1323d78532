#pragma once

#include "ui/CaptionlessDialog.h"
#include <QDialog>

#include <functional>

class QLabel;
class QTimer;

namespace ui {
class imgButton;
}

namespace core {
struct AppState;
}

namespace core_windows {

using core::AppState;

// The busy window shown while a long operation runs: a caption-less rounded box with a message
// and a bar that keeps growing and starting again. The caller shows it (owned by the main window,
// not modal), lets pending window events run while it works, and unloads it when done; a
// double-click unloads it too.
//
//     QPointer<frmWait> wait = frmWait::Open(s, this);
//     ... work, calling QCoreApplication::processEvents() now and then ...
//     if (wait) wait->Unload();
//
// A work that can be stopped opens it with a cancel: the window is then taller, with a Cancel
// button below the bar, and application-modal, so that the work may let every pending event run
// (user input included) while no other window takes input. The button, Esc and a double-click
// call the cancel once; the work ends itself and unloads the window.
class frmWait : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    // The bar in twips: it starts 105 wide and grows by 150 on every tick; a width that would
    // reach the end of the track (3255, a whole 217 pixels) starts again at 105, so the bar runs
    // 105, 255, ..., 3105, 105, ...
    static constexpr int kBarStart = 105;
    static constexpr int kBarStep = 150;
    static constexpr int kBarLimit = 3255;
    static constexpr int kTickMs = 100;
    // The window's size in twips.
    static constexpr int kWidth = 3600;
    static constexpr int kHeight = 1050;
    static constexpr int kCancelHeight = 1500; // with the Cancel button

    explicit frmWait(AppState& s, QWidget* parent = nullptr, std::function<void()> onCancel = {});

    // Makes, shows and paints the window at once.
    static frmWait* Open(AppState& s, QWidget* owner, std::function<void()> onCancel = {});

    void SetLang() override;
    // One tick of Timer1: the bar grows.
    void Timer1_Timer();
    // Double-click on the window: unloads it.
    void Form_DblClick();
    // Closes the window and deletes it once pending events have run.
    void Unload();

    // The bar's width in twips.
    int progressWidth() const { return m_barWidth; }

    // The Cancel button's click (once; then the button is disabled).
    void btnCancel_Click();
    bool cancelled() const { return m_cancelled; }

    QLabel* lblMsg = nullptr;
    QLabel* lblProgress = nullptr;
    QTimer* Timer1 = nullptr;
    ui::imgButton* btnCancel = nullptr; // only with a cancel

    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setBarWidth(int twips);

    AppState& m_s;
    QPixmap m_background;
    int m_barWidth = kBarStart;
    std::function<void()> m_onCancel;
    bool m_cancelled = false;
};

} // namespace core_windows
