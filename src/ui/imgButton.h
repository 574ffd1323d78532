#pragma once

#include "ui/Pictures.h"

#include <QPixmap>
#include <QWidget>

namespace ui {

// A button drawn only by its picture, used in place of command buttons in every window.
//
// - The button always takes the size of the picture it shows (the enabled picture, or the
//   disabled picture when disabled; an empty picture gives an empty button).
// - Pressed (mouse button held, or Space held) it shows the down picture, or the enabled picture
//   shifted one pixel right and down when there is none. The button itself does not move, so it
//   behaves the same inside a layout.
// - Under the mouse it shows the hover picture when there is one.
// - It takes the focus by Tab and by click; with the focus it shows a grey (#808080) frame
//   2 pixels wide, one pixel inside its edge, with slightly rounded corners. Enter clicks at once; Space
//   clicks when released (holding it down presses only once).
// - Click is raised by a left click released over the button, by the keys above and by click().
//
// Colours are 24-bit blue-green-red values, as everywhere in the windows.
class imgButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultBackColor = 0xFFFFFF;
    static constexpr int kFocusColor = 0x808080;

    explicit imgButton(QWidget* parent = nullptr);
    explicit imgButton(const ButtonPictures& pictures, QWidget* parent = nullptr);

    // Back colour behind transparent parts of the picture.
    int BackColor() const { return m_backColor; }
    void setBackColor(int bgr);

    QPixmap EnablePicture() const { return m_upPicture; }
    void setEnablePicture(const QPixmap& picture);
    QPixmap DisablePicture() const { return m_disabledPicture; }
    void setDisablePicture(const QPixmap& picture);
    QPixmap HoverPicture() const { return m_hoverPicture; }
    void setHoverPicture(const QPixmap& picture);
    QPixmap DownPicture() const { return m_downPicture; }
    void setDownPicture(const QPixmap& picture);
    // All four at once.
    void setPictures(const ButtonPictures& pictures);

    // Enabled is QWidget's own: setEnabled() switches the picture and the size with it.

    // Shows the picture of the current state and takes its size.
    void RefreshPicture();
    // The picture shown now (before the pressed shift).
    QPixmap shownPicture() const;

    bool isDown() const { return m_pressed; }
    bool isHovered() const { return m_hovered; }
    bool focusFrameShown() const { return m_focusShown; }

    // Raises Click as a user's click would (also when disabled: the caller decides).
    void click() { emit Click(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void pressDown();
    void pressUp();
    void fitToPicture();

    QPixmap m_upPicture, m_hoverPicture, m_downPicture, m_disabledPicture;
    int m_backColor = kDefaultBackColor;
    bool m_pressed = false;
    bool m_mouseHeld = false;
    bool m_spaceHeld = false;
    bool m_hovered = false;
    bool m_focusShown = false;
};

} // namespace ui
