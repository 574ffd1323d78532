/*
 * Shows how far a long piece of work on the UI thread has come and lets the user stop it.
 * WorkProgress::report() makes the window on its first call, hands the fraction and text to
 * showProgress(), and then lets events run. A click on Cancel handled there sets m_cancel, which
 * report() turns into its false result. The work itself must check that result and stop.
 */
#include "shopping/ProgressDialog.h"

#include "core/Labels.h"
#include "platform/Twips.h"
#include "platform/widgets/GridColor.h"
#include "ui/FormLayout.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace shopping {

using platform::pixelsToTwips;
using platform::twipsToPixels;
using namespace ui;

namespace {

// The constants given to colorFromBgr() have blue in the high byte and red in the low one.
constexpr int kBackColor = 0xE5E5E5;
constexpr int kBandColor = 0xCEA353;
constexpr int kButtonBack = 0xE0E0E0;
constexpr int kBarColor = 0xFF0000; // blue

} // namespace

ProgressStrip::ProgressStrip(QWidget* parent) : QWidget(parent) {
    FillBackground(this, kBackColor);
}

void ProgressStrip::setFraction(double fraction) {
    // Clamped so that the fill cannot pass the strip's end. Nothing is repainted here;
    // showProgress() does that.
    m_fraction = std::clamp(fraction, 0.0, 1.0);
}

void ProgressStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(platform::colorFromBgr(0x808080));
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's size, so the
    // rectangle is made smaller to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Adding 0.5 rounds to the nearest pixel: 0.25 of 485 pixels is 121.25 and fills 121. The fill
    // comes after the frame and covers it as far as it reaches.
    const int filled = int(m_fraction * width() + 0.5);
    if (filled > 0) p.fillRect(QRect(0, 0, filled, height()), platform::colorFromBgr(kBarColor));
}

ProgressDialog::ProgressDialog(core::AppState& s, const char* name, QWidget* owner, bool modal)
    : CaptionlessDialog(s,
                        {name, QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)), kBackColor,
                         Qt::Dialog | Qt::FramelessWindowHint, modal, true},
                        owner) {
    // only Cancel ends the work
    if (mover()) mover()->setEscapeEnabled(false);

    lblTitle = NewControl<QLabel>(this, "lblTitle", 300, 270, 6900, 255);
    lblTitle->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background: transparent;"));
    txtMsg = NewControl<QLineEdit>(this, "txtMsg", 240, 1170, 7125, 195);
    txtMsg->setFrame(false);
    txtMsg->setReadOnly(true);
    txtMsg->setFocusPolicy(Qt::NoFocus);
    QPalette pal = txtMsg->palette();
    pal.setColor(QPalette::Base, platform::colorFromBgr(kBackColor));
    txtMsg->setPalette(pal);
    picProgress = NewControl<ProgressStrip>(this, "picProgress", 180, 1440, 7275, 165);
    btnCancel = NewControl<imgButton>(this, "btnCancel", LoadButtonPictures(s, QStringLiteral("btn_cancel")));
    btnCancel->setBackColor(kButtonBack);
    MoveTwips(btnCancel, 3577, 1770);
    connect(btnCancel, &imgButton::Click, this, &ProgressDialog::btnCancel_Click);
    if (owner) move(owner->geometry().center() - rect().center());
}

void ProgressDialog::btnCancel_Click() {
    // Only the flag is set: the window stays open until the work notices it and ends.
    m_cancel = true;
}

void ProgressDialog::showProgress(double fraction, const QString& text) {
    txtMsg->setText(text);
    picProgress->setFraction(fraction);
    // repaint() draws at once, whereas update() would wait for the event loop, which the running
    // work holds up.
    picProgress->repaint();
    txtMsg->repaint();
}

void ProgressDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The 240 twips taken off the width are the left offset of 120 and an equal margin at the
    // right.
    DrawRoundBox(p, true, true, true, true, 120, 120, pixelsToTwips(width()) - 240, 525, 105, kBandColor,
                 kBandColor);
}

} // namespace shopping

namespace shopping {

namespace {

// A progress window with a title of its caller's.
class WorkProgressWindow : public ProgressDialog {
public:
    WorkProgressWindow(core::AppState& s, QWidget* owner, const QString& title)
        : ProgressDialog(s, "frmWorkProgress", owner, true), m_s(s), m_title(title) {
        // Called here and not in the base constructor, where a virtual call would not reach this
        // class's SetLang() and m_title would not be set yet.
        finishSetup();
    }
    void SetLang() override {
        lblTitle->setText(m_title);
        btnCancel->setToolTip(core::GetLabel(m_s, "BUTTON", 7));
    }

private:
    core::AppState& m_s;
    QString m_title;
};

} // namespace

struct WorkProgress::Private {
    core::AppState& s;
    QWidget* owner;
    QString title;
    std::unique_ptr<WorkProgressWindow> window;
    QElapsedTimer sinceRepaint;
};

WorkProgress::WorkProgress(core::AppState& s, QWidget* owner, const QString& title)
    : d(new Private{s, owner, title, nullptr, {}}) {}

// Defined here because deleting Private needs its full type, which the header only declares.
WorkProgress::~WorkProgress() = default;

ProgressDialog* WorkProgress::window() const {
    return d->window.get();
}

bool WorkProgress::report(qint64 done, qint64 total, const QString& text) {
    // A total of 0 counts as finished, which also avoids a division by zero.
    const double fraction = total > 0 ? double(done) / double(total) : 1.0;
    if (!d->window) {
        d->window = std::make_unique<WorkProgressWindow>(d->s, d->owner, d->title);
        d->window->show();
        d->window->showProgress(fraction, text);
        d->sinceRepaint.start();
    } else if (d->sinceRepaint.elapsed() >= kPauseMs) {
        // With reports 10 ms apart, about one in four is drawn; the others still let events run,
        // so Cancel does not wait for a repaint.
        d->window->showProgress(fraction, text);
        d->sinceRepaint.restart();
    }
    // the window is modal: of the user's input only its Cancel is taken
    QCoreApplication::processEvents();
    // Nothing here clears the flag, so later reports return false as well.
    return !d->window->CancelFlag();
}

} // namespace shopping
