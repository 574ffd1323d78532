/*
 * Shows a button made of pictures and turns the left mouse button, Return, Enter and Space into
 * Click. The event handlers mostly just change flags and request a repaint, and paintEvent picks
 * the picture from those flags. m_pressed is the look, while m_mouseHeld and m_spaceHeld record
 * which input is holding the button down. The widget's size follows the enabled or disabled
 * picture, whichever applies.
 */
#include "ui/imgButton.h"

#include "platform/widgets/GridColor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

imgButton::imgButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without pictures yet, this makes the widget 0 x 0; it gets its size when a picture is set.
    RefreshPicture();
}

imgButton::imgButton(const ButtonPictures& pictures, QWidget* parent) : imgButton(parent) {
    setPictures(pictures);
}

void imgButton::setBackColor(int bgr) {
    m_backColor = bgr & 0xFFFFFF;
    update();
}

void imgButton::setEnablePicture(const QPixmap& picture) {
    m_upPicture = picture;
    RefreshPicture();
}

void imgButton::setDisablePicture(const QPixmap& picture) {
    m_disabledPicture = picture;
    RefreshPicture();
}

void imgButton::setHoverPicture(const QPixmap& picture) {
    m_hoverPicture = picture;
    // Hover and down pictures do not decide the size, so a repaint is enough; a picture larger
    // than the button is cut off at its edges.
    update();
}

void imgButton::setDownPicture(const QPixmap& picture) {
    m_downPicture = picture;
    update();
}

void imgButton::setPictures(const ButtonPictures& pictures) {
    m_upPicture = pictures.up;
    m_hoverPicture = pictures.hover;
    m_downPicture = pictures.down;
    m_disabledPicture = pictures.disabled;
    RefreshPicture();
}

QPixmap imgButton::shownPicture() const {
    return isEnabled() ? m_upPicture : m_disabledPicture;
}

void imgButton::RefreshPicture() {
    fitToPicture();
    update();
}

void imgButton::fitToPicture() {
    // The size is in logical pixels: a 200 x 60 picture with a device pixel ratio of 2 gives a 100
    // x 30 button.
    const QSize size = shownPicture().deviceIndependentSize().toSize();
    if (size != QWidget::size()) resize(size);
    // Tells a surrounding layout that sizeHint may have changed; with the fixed size policy the
    // layout goes by that hint.
    updateGeometry();
}

QSize imgButton::sizeHint() const {
    return shownPicture().deviceIndependentSize().toSize();
}

void imgButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(m_backColor));
    QPixmap picture = shownPicture();
    QPoint at(0, 0);
    if (isEnabled()) {
        // Pressed wins over hovered. Without a down picture the normal one is moved one pixel
        // right and down to look pressed.
        if (m_pressed) {
            if (!m_downPicture.isNull())
                picture = m_downPicture;
            else
                at = QPoint(1, 1);
        } else if (m_hovered && !m_hoverPicture.isNull()) {
            picture = m_hoverPicture;
        }
    }
    if (!picture.isNull()) p.drawPixmap(at, picture);
    if (m_focusShown && width() > 5 && height() > 5) {
        // Two pixels wide, one pixel in from every edge, its corners rounded like the pictures'.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(platform::colorFromBgr(kFocusColor), 2));
        p.setBrush(Qt::NoBrush);
        // The pen is centred on this rectangle: at width 100 it runs from 2 to 98 and the stroke
        // covers 1 to 99. The size check above keeps the rectangle at least 2 pixels wide and
        // high.
        p.drawRoundedRect(QRectF(2, 2, width() - 4, height() - 4), 2.5, 2.5);
    }
}

void imgButton::pressDown() {
    m_pressed = true;
    update();
}

void imgButton::pressUp() {
    m_pressed = false;
    update();
}

void imgButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_mouseHeld = true;
    pressDown();
    event->accept();
}

void imgButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only when the press began on this button.
    if (event->button() != Qt::LeftButton || !m_mouseHeld) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_mouseHeld = false;
    pressUp();
    event->accept();
    // Qt keeps sending mouse events here while the button is held, so a release outside arrives
    // too and cancels the click. Click comes last, when the flags are already reset for its
    // handler.
    if (rect().contains(event->position().toPoint())) emit Click();
}

void imgButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click presses the button again, so that two quick clicks
    // are two clicks.
    if (event->button() == Qt::LeftButton) {
        m_mouseHeld = true;
        pressDown();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void imgButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the numeric pad carries KeypadModifier, which is therefore ignored; with Ctrl,
        // Shift or Alt the key goes on to the base class.
        if (event->modifiers() & ~Qt::KeypadModifier) break;
        event->accept();
        emit Click();
        return;
    case Qt::Key_Space:
        event->accept();
        // Key repeat sends further presses while Space is down; only the first one changes
        // anything, and Click waits for the release.
        if (!m_spaceHeld) {
            m_spaceHeld = true;
            pressDown();
        }
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void imgButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        event->accept();
        if (event->isAutoRepeat()) return; // the key is still held
        if (!m_spaceHeld) return;          // pressed elsewhere, released here
        m_spaceHeld = false;
        pressUp();
        emit Click();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void imgButton::focusInEvent(QFocusEvent* event) {
    m_focusShown = true;
    update();
    QWidget::focusInEvent(event);
}

void imgButton::focusOutEvent(QFocusEvent* event) {
    m_focusShown = false;
    // Losing the focus with Space held must not leave the button pressed.
    if (m_spaceHeld) {
        m_spaceHeld = false;
        // The mouse may still hold the button down. With m_spaceHeld cleared, a later release of
        // Space raises no Click.
        if (!m_mouseHeld) pressUp();
    }
    update();
    QWidget::focusOutEvent(event);
}

void imgButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void imgButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void imgButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            // Forgetting held input keeps a release that arrives after disabling and enabling
            // again from raising Click.
            m_mouseHeld = m_spaceHeld = false;
            m_pressed = false;
        }
        // The enabled and disabled pictures may differ in size, so the button is fitted again as
        // well as repainted.
        RefreshPicture();
    }
    QWidget::changeEvent(event);
}

} // namespace ui
