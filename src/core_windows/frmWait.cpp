#include "core_windows/frmWait.h"
#include "ui/FormLayout.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include "platform/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace core_windows {

using namespace core;
using namespace ui;

using platform::twipsToPixels;

namespace {

// Places of the message and of the bar's track (pixels); the track is drawn in the background. The
// message runs across the window but for the rounded corners, room for the longest language.
constexpr QRect kMessage(9, 12, 222, 22);
constexpr QPoint kBarAt(16, 45);
constexpr int kBarHeight = 8;

} // namespace

frmWait::frmWait(AppState& s, QWidget* parent, std::function<void()> onCancel)
    : ui::CaptionlessDialog(s,
                            {"frmWait",
                             QSize(twipsToPixels(kWidth), twipsToPixels(onCancel ? kCancelHeight : kHeight)),
                             -1, Qt::Dialog | Qt::FramelessWindowHint, false, false},
                            parent),
      m_s(s), m_onCancel(std::move(onCancel)) {
    const int w = twipsToPixels(kWidth), h = height();

    // A rounded window: corners of a 12 x 12 pixel ellipse.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, w + 1, h + 1), 6, 6);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));

    m_background = Picture(s, QStringLiteral("dlg_wait"), QSize(w, twipsToPixels(kHeight)));

    lblMsg = NewControl<QLabel>(this, "lblMsg");
    lblMsg->setGeometry(kMessage);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblMsg->setStyleSheet(QStringLiteral("color: #1f3d66;"));

    lblProgress = NewControl<QLabel>(this, "lblProgress");
    FillBackground(lblProgress, QColor(0x3F, 0x6F, 0xB5));
    setBarWidth(kBarStart);

    Timer1 = NewControl<QTimer>(this, "Timer1");
    Timer1->setInterval(kTickMs);
    connect(Timer1, &QTimer::timeout, this, &frmWait::Timer1_Timer);
    Timer1->start();

    if (m_onCancel) {
        btnCancel =
            NewControl<imgButton>(this, "btnCancel", LoadButtonPictures(s, QStringLiteral("btn_cancel")));
        btnCancel->move((w - btnCancel->width()) / 2, kBarAt.y() + kBarHeight + 16);
        connect(btnCancel, &imgButton::Click, this, &frmWait::btnCancel_Click);
        // the work lets every event run: no other window may take input meanwhile
        setWindowModality(Qt::ApplicationModal);
    }

    finishSetup();
}

frmWait* frmWait::Open(AppState& s, QWidget* owner, std::function<void()> onCancel) {
    auto* wait = new frmWait(s, owner, std::move(onCancel));
    wait->show();
    wait->raise();
    QCoreApplication::processEvents();
    return wait;
}

void frmWait::SetLang() {
    lblMsg->setText(GetLabel(m_s, "MESSAGE", 6));
    if (btnCancel) btnCancel->setToolTip(GetLabel(m_s, "BUTTON", 7));
}

void frmWait::btnCancel_Click() {
    if (!m_onCancel || m_cancelled) return;
    m_cancelled = true;
    if (btnCancel) btnCancel->setEnabled(false);
    m_onCancel();
}

void frmWait::reject() {
    // Esc: a work that can be stopped is asked to stop, and unloads the window itself
    if (m_onCancel) {
        btnCancel_Click();
        return;
    }
    CaptionlessDialog::reject();
}

void frmWait::setBarWidth(int twips) {
    m_barWidth = twips;
    lblProgress->setGeometry(kBarAt.x(), kBarAt.y(), twipsToPixels(twips), kBarHeight);
}

void frmWait::Timer1_Timer() {
    const int next = m_barWidth + kBarStep;
    setBarWidth(next >= kBarLimit ? kBarStart : next);
}

void frmWait::Form_DblClick() {
    btnCancel_Click();
    Unload();
}

void frmWait::Unload() {
    Timer1->stop();
    close();
    deleteLater();
}

void frmWait::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int pictureHeight = m_background.height() / std::max(1, int(m_background.devicePixelRatio()));
    if (height() <= pictureHeight) {
        p.drawPixmap(0, 0, m_background);
        return;
    }
    // taller than the picture (the Cancel button below the bar): the picture's top with the bar,
    // its middle row stretched, and its bottom edge
    const qreal r = m_background.devicePixelRatio();
    const int w = width(), edge = 10, top = pictureHeight - edge;
    p.drawPixmap(QRect(0, 0, w, top), m_background, QRectF(0, 0, w * r, top * r).toRect());
    p.drawPixmap(QRect(0, top, w, height() - pictureHeight), m_background,
                 QRectF(0, (top - 2) * r, w * r, 1 * r).toRect());
    p.drawPixmap(QRect(0, height() - edge, w, edge), m_background,
                 QRectF(0, top * r, w * r, edge * r).toRect());
}

void frmWait::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    Form_DblClick();
}

} // namespace core_windows
