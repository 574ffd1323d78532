#include "ui/FormLayout.h"

#include "ui/WindowRoutines.h"

namespace ui {

using namespace core;

void DrawTitleBand(QPainter& p, int innerWidthTwips, int color) {
    DrawRoundBox(p, true, true, true, true, 120, 120, innerWidthTwips - 240, 525, 105, color, color);
}

} // namespace ui
