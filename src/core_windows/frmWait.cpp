#include "core_windows/frmWait.h"
#include "ui/FormLayout.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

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

frmWait::frmWait(AppState& s, QWidget* parent)
    : ui::CaptionlessDialog(s,
                            {"frmWait", QSize(twipsToPixels(kWidth), twipsToPixels(kHeight)), -1,
                             Qt::Dialog | Qt::FramelessWindowHint, false, false},
                            parent),
      m_s(s) {
    const int w = twipsToPixels(kWidth), h = twipsToPixels(kHeight);

    // A rounded window: corners of a 12 x 12 pixel ellipse.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, w + 1, h + 1), 6, 6);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));

    m_background = Picture(s, QStringLiteral("dlg_wait"), size());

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

    finishSetup();
}

frmWait* frmWait::Open(AppState& s, QWidget* owner) {
    auto* wait = new frmWait(s, owner);
    wait->show();
    wait->raise();
    QCoreApplication::processEvents();
    return wait;
}

void frmWait::SetLang() {
    lblMsg->setText(GetLabel(m_s, "MESSAGE", 6));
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
    Unload();
}

void frmWait::Unload() {
    Timer1->stop();
    close();
    deleteLater();
}

void frmWait::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
}

void frmWait::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    Form_DblClick();
}

} // namespace core_windows
