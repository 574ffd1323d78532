#include "ui/frmTTip.h"

#include "platform/Twips.h"
#include "platform/widgets/GridColor.h"

#include <QPainter>

namespace ui {

TipLabel::TipLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

void TipLabel::setText(const QString& text) {
    QLabel::setText(text);
    adjustSize();
}

frmTTip::frmTTip(QWidget* owner, const FontApplier& applyFont)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput) {
    // the pointer goes through the tip to what lies below it: a tip that took the pointer would
    // end the hover that shows it
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("frmTTip"));
    // design size 1620 x 270 twips, design font the Korean fixed-width face at 9.75 point
    resize(platform::twipsToPixels(1620), platform::twipsToPixels(270));
    QFont design(QStringLiteral("GulimChe"));
    design.setPointSizeF(9.75);
    design.setStyleHint(QFont::TypeWriter);
    setFont(design);

    lblTip = new TipLabel(this);
    lblTip->setObjectName(QStringLiteral("lblTip"));
    lblTip->move(0, 0);
    QPalette pal = lblTip->palette();
    pal.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    lblTip->setPalette(pal);

    if (applyFont) applyFont(this, QStringLiteral("GulimChe"));
}

void frmTTip::paintEvent(QPaintEvent*) {
    // the whole window is drawn afresh: the back colour and the frame one pixel (15 twips)
    // inside the right and bottom edges
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(kBackColor));
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

void frmTTip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

} // namespace ui
