#include "TileBody.h"

#include "platform/Twips.h"
#include "platform/widgets/GridColor.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace groups {

using platform::twipsToPixels;

namespace {

// the elements: offset from the tile's corner and size, in twips
struct PartPlace {
    int dx, dy, w, h;
};
constexpr PartPlace kPlaces[] = {
    {0, 0, 2565, 2370},     // Base
    {0, 630, 2565, 1740},   // Select
    {90, 150, 2385, 420},   // Caption
    {270, 720, 2055, 1545}, // Thumb
};

constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// The part of a tile that any of its elements covers.
QRect tileBounds(const QPoint& corner) {
    QRect r;
    for (TilePart part : {TilePart::Base, TilePart::Select, TilePart::Caption, TilePart::Thumb})
        r |= TileBody::partRect(corner, part);
    return r;
}

// A picture stretched to its box; one of the box's own size is copied as it is (the painter's
// quick path, which a smooth-scaling hint would turn off).
void drawStretched(QPainter& p, const QRect& box, const QPixmap& picture) {
    if (picture.isNull()) return;
    if (picture.deviceIndependentSize() == QSizeF(box.size())) {
        p.drawPixmap(box.topLeft(), picture);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawPixmap(box, picture);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

} // namespace

TileBody::TileBody(QWidget* parent) : QWidget(parent) {}

QRect TileBody::partRect(const QPoint& corner, TilePart part) {
    const PartPlace& p = kPlaces[int(part)];
    return {twipsToPixels(corner.x() + p.dx), twipsToPixels(corner.y() + p.dy), twipsToPixels(p.w),
            twipsToPixels(p.h)};
}

QRect TileBody::partRect(int index, TilePart part) const {
    if (index < 0 || index >= int(tiles.size())) return {};
    return partRect(tiles[size_t(index)].corner, part);
}

int TileBody::hit(const QPoint& pos, TilePart* part) const {
    // a later tile lies over an earlier one; within a tile the thumbnail is on top
    for (int i = int(tiles.size()) - 1; i >= 0; --i) {
        const Tile& t = tiles[size_t(i)];
        if (!t.shown && !t.selected) continue;
        for (TilePart p : {TilePart::Thumb, TilePart::Caption, TilePart::Select, TilePart::Base}) {
            if (!(p == TilePart::Select ? t.selected : t.shown)) continue;
            if (partRect(t.corner, p).contains(pos)) {
                *part = p;
                return i;
            }
        }
    }
    return -1;
}

void TileBody::updatePart(int index, TilePart part) {
    update(partRect(index, part));
}

QList<platform::PaintedTexts::Text> TileBody::paintedTexts() const {
    QList<Text> out;
    for (const Tile& t : tiles)
        if (t.shown && !t.text.isEmpty())
            out.push_back({t.text, partRect(t.corner, TilePart::Caption), kCaptionFlags});
    return out;
}

void TileBody::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect dirty = event->rect();
    for (const Tile& t : tiles) {
        if (!t.shown && !t.selected) continue;
        if (!tileBounds(t.corner).intersects(dirty)) continue;
        if (t.shown) drawStretched(p, partRect(t.corner, TilePart::Base), basePicture);
        if (t.selected) drawStretched(p, partRect(t.corner, TilePart::Select), selectPicture);
        if (!t.shown) continue;
        if (!t.text.isEmpty()) {
            p.setPen(platform::colorFromBgr(t.colour));
            p.drawText(partRect(t.corner, TilePart::Caption), kCaptionFlags, t.text);
        }
        drawStretched(p, partRect(t.corner, TilePart::Thumb), t.thumbnail);
    }
}

void TileBody::mousePressEvent(QMouseEvent* event) {
    m_pressed = hit(event->position().toPoint(), &m_pressedPart);
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void TileBody::mouseReleaseEvent(QMouseEvent* event) {
    const int index = m_pressed;
    m_pressed = -1;
    if (event->button() != Qt::LeftButton || index < 0) return;
    if ((m_pressedPart == TilePart::Thumb || m_pressedPart == TilePart::Base) && clicked) clicked(index);
}

void TileBody::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressed = hit(event->position().toPoint(), &m_pressedPart);
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton || m_pressed < 0) return;
    if ((m_pressedPart == TilePart::Thumb || m_pressedPart == TilePart::Select) && doubleClicked)
        doubleClicked(m_pressed);
}

bool TileBody::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        TilePart part = TilePart::Base;
        const int index = hit(help->pos(), &part);
        if (index >= 0 && (part == TilePart::Thumb || part == TilePart::Caption) &&
            !tiles[size_t(index)].tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tiles[size_t(index)].tip, this, partRect(index, part));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace groups
