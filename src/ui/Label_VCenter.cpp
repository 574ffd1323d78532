#include "ui/Label_VCenter.h"

#include "ui/DataText.h"

#include "platform/widgets/GridColor.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace ui {

Label_VCenter::Label_VCenter(QWidget* parent) : QWidget(parent) {
    lbl = new QLabel(this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setAttribute(Qt::WA_TranslucentBackground);
    lbl->setAutoFillBackground(false);
    lbl->setTextFormat(Qt::PlainText);
    lbl->setWordWrap(false);
    lbl->move(kCaptionLeft, 1);
    setForeColor(kDefaultForeColor);
    centre();
}

Label_VCenter::Label_VCenter(const QString& caption, QWidget* parent) : Label_VCenter(parent) {
    setCaption(caption);
}

QString Label_VCenter::Caption() const {
    return m_caption;
}

void Label_VCenter::setCaption(const QString& caption) {
    m_caption = caption;
    if (m_elide) setToolTip(caption);
    centre();
}

void Label_VCenter::setElidesCaption(bool on) {
    m_elide = on;
    setToolTip(on ? m_caption : QString());
    centre();
}

void Label_VCenter::setBackColor(int bgr) {
    m_backColor = bgr & 0xFFFFFF;
    update();
}

void Label_VCenter::setForeColor(int bgr) {
    m_foreColor = bgr & 0xFFFFFF;
    QPalette pal = lbl->palette();
    pal.setColor(QPalette::WindowText, platform::colorFromBgr(m_foreColor));
    lbl->setPalette(pal);
}

void Label_VCenter::setBorderColor(int bgr) {
    m_borderColor = bgr & 0xFFFFFF;
    m_borderSet = true;
    update();
}

QFont Label_VCenter::Font() const {
    return lbl->font();
}

void Label_VCenter::setMousePointer(const QCursor& cursor) {
    setCursor(cursor);
    lbl->setCursor(cursor);
}

void Label_VCenter::centre() {
    // the caption runs from its left place to the border
    const QString shown =
        m_elide ? ElidedText(m_caption, lbl->font(), width() - kCaptionLeft - 1) : m_caption;
    if (lbl->text() != shown) lbl->setText(shown);
    lbl->adjustSize();
    const double b = std::round((height() - lbl->height()) * 0.5);
    lbl->move(kCaptionLeft, b < 0 ? 1 : int(b) + 1);
}

void Label_VCenter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(m_backColor));
    if (width() < 1 || height() < 1) return;
    p.setPen(QPen(platform::colorFromBgr(BorderColor()), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

void Label_VCenter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    centre();
}

void Label_VCenter::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        lbl->setFont(font());
        centre();
    }
}

void Label_VCenter::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit DblClick();
}

} // namespace ui
