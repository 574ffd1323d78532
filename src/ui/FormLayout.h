#pragma once

#include "platform/Twips.h"

#include <QColor>
#include <QRect>
#include <QWidget>

class QPainter;

namespace ui {

// The colours the windows share (24-bit blue-green-red values).
namespace colors {
inline constexpr int kTitleBand = 13542227; // RGB(83, 163, 206): the band behind a dialog's title
inline constexpr int kPanel = 14863278;     // RGB(174, 203, 226): a panel below the band
inline constexpr int kDialogBack = 0xF4F1EE;
inline constexpr int kBorder = 0x8C8C8C;
inline constexpr int kLightGrey = 15066597; // RGB(229, 229, 229)
} // namespace colors

// A rectangle given by its left, top, width and height in twips, in pixels.
inline QRect TwipsRect(int left, int top, int width, int height) {
    using platform::twipsToPixels;
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Places a control by its left, top, width and height in twips.
inline void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsRect(left, top, width, height));
}

// Moves a control (one that keeps its own size, such as a picture button) to a point in twips.
inline void MoveTwips(QWidget* w, int left, int top) {
    w->move(platform::twipsToPixels(left), platform::twipsToPixels(top));
}

// A control of a window, named as the window's code names it (the name is what the language
// fonts, the tests and the window registry find it by).
template <class W, class... Args> W* NewControl(QWidget* parent, const char* name, Args&&... args) {
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The same, placed in twips.
template <class W, class... Args>
W* NewControl(QWidget* parent, const char* name, int left, int top, int width, int height, Args&&... args) {
    W* w = NewControl<W>(parent, name, std::forward<Args>(args)...);
    PlaceTwips(w, left, top, width, height);
    return w;
}

// Fills a widget's background with a colour (a 24-bit blue-green-red value, or a QColor).
void FillBackground(QWidget* w, int bgr);
void FillBackground(QWidget* w, const QColor& colour);
inline void FillBackground(QWidget* w, Qt::GlobalColor colour) {
    FillBackground(w, QColor(colour));
}

// The rounded title band of a caption-less dialog: 120 twips in from the left, top and right,
// 525 twips high, corners of 105.
void DrawTitleBand(QPainter& p, int innerWidthTwips, int color = colors::kTitleBand);

} // namespace ui
