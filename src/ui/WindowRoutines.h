#pragma once

#include "ui/Pictures.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QMouseEvent;
class QPainter;
class QWidget;

namespace platform {
class Grid;
}

namespace core {
struct AppState;
}

namespace ui {

using core::AppState;

// ---- fonts ----

// The face a window asks for in a language: SimSun for Chinese, Arial for Russian, the design
// face (every window passes "GulimChe") for the others.
QString FormFace(const QString& lang, const QString& designFace);
// The installed family that stands for a face in a language. The design faces are Windows faces
// that Linux does not have; each maps to a family of the installed Noto CJK and Liberation fonts
// that covers the language's script:
//   GulimChe: Korean "Noto Sans CJK KR", Japanese "Noto Sans CJK JP", Chinese "Noto Sans CJK SC",
//             the Latin languages "Liberation Sans";
//   SimSun:   "Noto Sans CJK SC";   Arial: "Liberation Sans" (Latin and Cyrillic).
// Liberation Sans has Arial's metrics, so a caption takes the room it took in Arial; where it is
// missing, Arimo (the same design) or DejaVu Sans stand in.
// Another face is kept when it is installed, else the language's family is taken. When none of
// the candidates is installed the face is returned as it is and Qt substitutes.
QString InstalledFace(const QString& face, const QString& lang);

// The language font of a window and its controls: the window's own font gets the face (its size
// stays); every control (a named child widget, in the window's child order) gets the face at
// 9 points. A grid (a control whose name starts with "spr", in any case) also gets its cell tips
// in that face, 9 points, black on white. Child windows inside the window (windows registered in
// the WindowRegistry) keep their own fonts. Nothing here fails.
void SetFormFont(AppState& s, QWidget* window, const QString& designFace);
// The same for a control made after its window's SetFormFont ran (a tab built when it is first
// shown): the control and the controls inside it get what SetFormFont gives a window's controls.
void SetControlFonts(AppState& s, QWidget* control, const QString& designFace);

// ---- painting ----

// A filled panel with a one-pixel border, each corner square or rounded with the radius: four
// circles or corner boxes, the two bands that fill the middle, and the four straight edges. All
// positions are twips (15 to the pixel), the box runs from left to left + width inclusive (and
// likewise down); colours are 24-bit blue-green-red. Called from a window's paint event.
void DrawRoundBox(QPainter& p, bool roundTopLeft, bool roundTopRight, bool roundBottomLeft,
                  bool roundBottomRight, int left, int top, int width, int height, int radius, int fillColor,
                  int borderColor);

// A caption written on a window's coloured title band: white and bold.
void StyleBandCaption(QLabel* caption);

// ---- grids and combo boxes ----

// Columns 9 (list price), 10 (discount rate) and 11 (discount price) of a parts grid show only
// when their switch (g_VPrice, g_VDc, g_VDcPrice) is exactly "Y".
void ApplyPriceColumns(const AppState& s, platform::Grid& grid);

// The drop-down list of a combo box opens up to this many pixels tall.
constexpr int kComboDropHeight = 400;
void SetComboDropHeight(QComboBox* combo);

// ---- screen ----

// The primary screen's size in twips into g_ScreenWidth and g_ScreenHeight (left as they are when
// there is no screen).
void MeasureScreen(core::AppState& s);

// ---- pictures ----

// A picture of the program's picture folder (<app>/pictures), a placeholder when missing
// (ui::Pictures::load).
QPixmap Picture(const AppState& s, const QString& name, QSize placeholderSize = QSize(32, 32));
// The looks of a picture button from the picture folder (ui::Pictures::button).
ui::ButtonPictures LoadButtonPictures(const AppState& s, const QString& base);
// Points the picture loader at the application folder of the state.
void UsePictureFolder(const AppState& s);

// ---- panels ----

// True when a mouse event that reached the panel (its own, or passed up from a child that leaves
// the mouse alone, such as a label or a plain panel) happened on the panel's bare background:
// over none of its visible children.
bool OnBareBackground(const QWidget* panel, const QMouseEvent* event);

// ---- caption-less dialogs ----

// Lets the user drag a caption-less window by its background and close it with Esc. Installed
// once per window (it is a child of the window and goes with it):
// - a mouse button pressed on the window's background (or on a child that leaves the mouse
//   alone, such as a label) starts dragging; moving the mouse moves the window by as much; the
//   release ends it;
// - Esc pressed anywhere in the window (key preview: before the control with the focus sees it)
//   closes the window, or runs the window's own Esc action when it set one.
class DialogMover : public QObject {
    Q_OBJECT
public:
    static DialogMover* install(QWidget* window);

    // Replaces what Esc does (the default closes the window).
    void setEscapeAction(std::function<void()> action) { m_escape = std::move(action); }
    // Esc can be switched off for a window that must be closed by its buttons.
    void setEscapeEnabled(bool on) { m_escapeEnabled = on; }
    void setDragEnabled(bool on) { m_dragEnabled = on; }
    bool isDragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DialogMover(QWidget* window);

    QPointer<QWidget> m_window;
    std::function<void()> m_escape;
    bool m_escapeEnabled = true;
    bool m_dragEnabled = true;
    bool m_dragging = false;
    QPoint m_grabGlobal;
    QPoint m_grabPos;
};

} // namespace ui
