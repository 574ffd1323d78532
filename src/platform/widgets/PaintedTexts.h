#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace platform {

// A control that paints texts itself, not through child controls, tells where it draws each text
// it shows, so that the checks that texts show whole can measure them like a label's.
class PaintedTexts {
public:
    struct Text {
        QString text;
        QRect box; // in the control's coordinates
        int flags; // the alignment and text flags given to QPainter::drawText
    };
    // The texts shown now, drawn in the control's font.
    virtual QList<Text> paintedTexts() const = 0;

protected:
    ~PaintedTexts() = default;
};

} // namespace platform
