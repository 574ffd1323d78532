#include "ui/FormLayout.h"

#include "ui/WindowRoutines.h"

#include "platform/widgets/GridColor.h"

#include <QPalette>

namespace ui {

using namespace core;

void FillBackground(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}

void FillBackground(QWidget* w, int bgr) {
    FillBackground(w, platform::colorFromBgr(bgr));
}

void DrawTitleBand(QPainter& p, int innerWidthTwips, int color) {
    DrawRoundBox(p, true, true, true, true, 120, 120, innerWidthTwips - 240, 525, 105, color, color);
}

} // namespace ui
