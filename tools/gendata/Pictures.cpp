/*
 * Draws illustration pages, unit-group thumbnails and car pictures into memory images and returns
 * them as PNG bytes. Pages and thumbnails each start their own random generator from the seed and
 * a text naming the picture, so no generator state passes from one picture to the next. Both get
 * their line art from one part-drawing helper, which takes its choices from the caller's
 * generator; adding or moving a random draw therefore changes what follows in that picture. The
 * car picture uses no randomness and depends on the catalogue alone.
 */
#include "Pictures.h"

#include "Random.h"

#include <QBuffer>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace gendata {

namespace {

// PNG with light compression: the pages are line art and compress well anyway.
QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG is lossless, so the quality value costs no detail. Qt reads a high value as little
    // compression effort, which trades file size for speed.
    image.save(&buffer, "PNG", 80);
    return bytes;
}

QFont font(int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(6, pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// One part of an exploded view, centred on c, about r pixels across.
void drawPart(QPainter& p, Random& rng, QPointF c, double r) {
    // The shape is drawn around the origin with the caller's pen and brush, and save and restore
    // undo the shift, the rotation and pen changes. Most shapes reach about r to each side, but
    // the bolt's shank ends at 1.55 r, which matters when placing parts near an edge. Two random
    // draws are used per part, one for the angle in steps of 22.5 degrees and one for the shape.
    p.save();
    p.translate(c);
    p.rotate(rng.below(8) * 22.5);
    switch (rng.below(6)) {
    case 0: // bearing or pulley
        p.drawEllipse(QPointF(0, 0), r, r);
        p.drawEllipse(QPointF(0, 0), r * 0.55, r * 0.55);
        p.drawEllipse(QPointF(0, 0), r * 0.2, r * 0.2);
        break;
    case 1: { // bolt: hexagon head and shank
        QPolygonF hex;
        for (int i = 0; i < 6; ++i)
            hex << QPointF(r * 0.45 * std::cos(i * M_PI / 3), r * 0.45 * std::sin(i * M_PI / 3));
        p.drawPolygon(hex);
        p.drawRect(QRectF(r * 0.45, -r * 0.18, r * 1.1, r * 0.36));
        // Five slanted strokes stand for the thread. The last ends at 1.43 r, still inside the
        // shank.
        for (int i = 1; i < 6; ++i)
            p.drawLine(QPointF(r * 0.45 + i * r * 0.18, -r * 0.18),
                       QPointF(r * 0.45 + i * r * 0.18 + r * 0.08, r * 0.18));
        break;
    }
    case 2: { // bracket: plate with holes
        QPainterPath path;
        path.addRoundedRect(QRectF(-r, -r * 0.6, r * 2, r * 1.2), r * 0.2, r * 0.2);
        p.drawPath(path);
        p.drawEllipse(QPointF(-r * 0.6, 0), r * 0.15, r * 0.15);
        p.drawEllipse(QPointF(r * 0.6, 0), r * 0.15, r * 0.15);
        p.drawLine(QPointF(-r * 0.2, -r * 0.6), QPointF(-r * 0.2, r * 0.6));
        break;
    }
    case 3: { // hose
        QPainterPath path(QPointF(-r, -r * 0.3));
        path.cubicTo(QPointF(-r * 0.3, -r * 1.2), QPointF(r * 0.3, r * 1.2), QPointF(r, r * 0.3));
        QPen pen = p.pen();
        const QPen thin = pen;
        // The same curve is stroked twice, wide in black and then 3 units narrower in white, which
        // leaves a black edge of 1.5 units on both sides. The inner width is positive only for r
        // above about 8.6; the smallest value the callers use at half scale is 11, giving 0.85.
        pen.setWidthF(r * 0.35);
        pen.setColor(Qt::black);
        p.setPen(pen);
        p.drawPath(path);
        pen.setWidthF(r * 0.35 - 3);
        pen.setColor(Qt::white);
        p.setPen(pen);
        p.drawPath(path);
        p.setPen(thin);
        break;
    }
    case 4: { // housing: box with ribs and a flange
        p.drawRect(QRectF(-r, -r * 0.7, r * 2, r * 1.4));
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(-r + i * r * 0.5, -r * 0.7), QPointF(-r + i * r * 0.5, r * 0.7));
        p.drawRect(QRectF(-r * 1.15, -r * 0.85, r * 0.15, r * 1.7));
        break;
    }
    default: { // cover: domed shape
        QPainterPath path(QPointF(-r, r * 0.4));
        path.quadTo(QPointF(0, -r * 1.3), QPointF(r, r * 0.4));
        path.closeSubpath();
        p.drawPath(path);
        p.drawLine(QPointF(-r * 0.6, r * 0.1), QPointF(r * 0.6, r * 0.1));
        break;
    }
    }
    p.restore();
}

} // namespace

QByteArray drawPage(const CataloguePlan& c, const Group& g, const Page& page, std::uint64_t seed) {
    Random rng(
        Random::derive(seed, QStringLiteral("page %1/%2/%3").arg(c.number, g.number).arg(page.number)));
    const int w = page.size.width(), h = page.size.height();
    // The scale follows from the width alone: 1200 wide in landscape or 850 in portrait gives 1,
    // and 425 in portrait gives 0.5. A square page counts as portrait. Lengths below are
    // multiplied by s so that both sizes show the same layout.
    const double s = w > h ? w / 1200.0 : w / 850.0; // 1 for full-size pages, 0.5 for the small ones
    // line art: grey levels are enough. One buffer per thread and page size, reused page after page.
    static thread_local QHash<qint64, QImage> buffers;
    // Width goes into the upper 32 bits and height into the lower, so 850 x 1100 and 1100 x 850
    // get separate buffers. Reuse works because the function returns encoded bytes and never the
    // image itself.
    QImage& image = buffers[(qint64(w) << 32) | h];
    if (image.isNull()) image = QImage(page.size, QImage::Format_Grayscale8);
    // Wipes the previous page of this size from the reused buffer.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(90, 90, 90), 2 * s));
    p.drawRect(QRectF(6 * s, 6 * s, w - 12 * s, h - 12 * s));

    // the drawing area between the label columns, above the title block
    const QRectF area(130 * s, 90 * s, w - 260 * s, h - 270 * s);
    p.setPen(QPen(Qt::black, 1.6 * s));
    // the assembly behind the parts: a large outline
    {
        QPainterPath body;
        body.addRoundedRect(area.adjusted(area.width() * 0.18, area.height() * 0.22, -area.width() * 0.18,
                                          -area.height() * 0.22),
                            40 * s, 40 * s);
        // Drawn before the parts, whose white filling then hides the dashed outline where they
        // overlap.
        p.setPen(QPen(QColor(150, 150, 150), 1.2 * s, Qt::DashLine));
        p.drawPath(body);
    }
    // These pointers refer to g.callouts, which must stay unchanged while the page is drawn.
    std::vector<const Callout*> onPage;
    for (const Callout& co : g.callouts)
        if (co.page == page.number) onPage.push_back(&co);
    // one part per key, inside the drawing area on the side of its (first) label, so that the
    // leader lines stay short
    QHash<QString, QPointF> partAt;
    for (const Callout* co : onPage) {
        // A key with several labels on the page gets one part, placed by its first label; the
        // later labels only add leader lines to it.
        if (partAt.contains(co->key)) continue;
        const QPointF label = QRectF(co->rect).center();
        QPointF centre;
        if (label.y() < area.top()) { // a label along the top
            centre = QPointF(
                std::clamp(label.x() + rng.range(-60, 60) * s, area.left() + 30 * s, area.right() - 30 * s),
                area.top() + area.height() * rng.range(5, 40) / 100.0);
        } else {
            // At most 42 percent of the width is used, so a part stays in its label's half. With
            // an area 590 wide, 10 percent puts the centre 59 pixels in from that side.
            const double depth = area.width() * rng.range(4, 42) / 100.0;
            // The clamp keeps the centre 30 * s inside the area. It needs a lower bound not above
            // the upper one, so the page has to be at least 330 * s high.
            centre = QPointF(
                label.x() < w / 2.0 ? area.left() + depth : area.right() - depth,
                std::clamp(label.y() + rng.range(-50, 50) * s, area.top() + 30 * s, area.bottom() - 30 * s));
        }
        partAt.insert(co->key, centre);
        p.setPen(QPen(Qt::black, 1.8 * s));
        p.setBrush(Qt::white);
        drawPart(p, rng, centre, rng.range(22, 40) * s);
    }
    // leader lines and labels: the label text sits inside the callout rectangle
    p.setBrush(Qt::NoBrush);
    const QFont labelFont = font(int(std::lround(18 * s)), true);
    // A second pass, after the parts are finished, so that no part covers a leader line or label.
    // By now partAt has an entry for each key on the page.
    for (const Callout* co : onPage) {
        const QRectF r(co->rect);
        const QPointF target = partAt.value(co->key);
        // The line leaves from the label edge that faces the part: the right edge if the part lies
        // further right, otherwise the left.
        const QPointF from(r.center().x() < target.x() ? r.right() : r.left(), r.center().y());
        p.setPen(QPen(Qt::black, 1.0 * s));
        p.drawLine(from, target);
        p.setPen(QPen(Qt::black, 1.4 * s));
        // The half-pixel inset keeps the frame's stroke from spreading much beyond the callout
        // rectangle.
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setFont(labelFont);
        p.drawText(r, Qt::AlignCenter, co->key);
    }
    // title block
    const QRectF title(w - 420 * s, h - 100 * s, 400 * s, 80 * s);
    // The title block ends 20 * s from the right and bottom page edges and is split into two rows
    // of 40 * s, the group above and the catalogue with the page count below.
    p.setPen(QPen(Qt::black, 1.4 * s));
    p.drawRect(title);
    p.drawLine(QPointF(title.left(), title.top() + 40 * s), QPointF(title.right(), title.top() + 40 * s));
    p.setFont(font(int(std::lround(16 * s)), true));
    p.drawText(title.adjusted(10 * s, 0, -10 * s, -40 * s), Qt::AlignVCenter | Qt::AlignLeft,
               g.number + QStringLiteral("  ") + g.name(1).toUpper());
    p.setFont(font(int(std::lround(14 * s)), false));
    p.drawText(title.adjusted(10 * s, 40 * s, -10 * s, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("%1   PAGE %2/%3").arg(c.number).arg(page.number).arg(g.pages.size()));
    // Painting has to end before the image is encoded.
    p.end();
    return png(image);
}

// Segment and group number select the random sequence, so the same group number in another segment
// gets its own arrangement.
QByteArray drawThumbnail(const QString& segment, const UnitGroupUse& use, std::uint64_t seed) {
    Random rng(Random::derive(seed, QStringLiteral("thumb %1/%2").arg(segment, use.number)));
    QImage image(274, 206, QImage::Format_RGB32);
    const UnitGroupDef& u = unitGroups()[size_t(use.unit)];
    static const QColor tints[] = {QColor(236, 242, 250), QColor(240, 246, 236), QColor(250, 244, 232),
                                   QColor(244, 238, 248), QColor(250, 238, 238), QColor(236, 248, 248)};
    // Groups with the same large value share a background. The divisor must equal the number of
    // tints: a value of 8 picks index 2.
    image.fill(tints[int(u.large) % 6]);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    p.setBrush(Qt::white);
    const int parts = rng.range(3, 5);
    for (int i = 0; i < parts; ++i)
        drawPart(p, rng, QPointF(40 + rng.below(190), 34 + rng.below(110)), rng.range(16, 30));
    p.setPen(QColor(30, 30, 30));
    p.setFont(font(15, true));
    // The caption comes last because a part can reach into its strip: a centre at y = 140 with
    // radius 30 extends to 170, while the strip starts at 164.
    p.drawText(QRectF(8, 164, 258, 36), Qt::AlignLeft | Qt::AlignVCenter,
               use.number + QStringLiteral("  ") + u.name.english());
    p.end();
    return png(image);
}

QByteArray drawCar(const CataloguePlan& c) {
    QImage image(480, 240, QImage::Format_RGB32);
    image.fill(QColor(244, 246, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // This grey remains if the catalogue has no exterior colours or its first code isn't in the
    // colour table; value(0) yields an empty string for an empty list.
    QColor paint(120, 120, 120);
    for (const ExteriorColourDef& e : exteriorColours())
        if (c.exterior.value(0) == QLatin1String(e.code)) paint = QColor(e.rgb1[0], e.rgb1[1], e.rgb1[2]);
    QPainterPath body;
    QPainterPath glass;
    // Any style other than 1 or 2 gets the sedan. The outlines use fixed coordinates for the 480 x
    // 240 image, with the lower edge at 168 to 172 so that it meets the axle height used below.
    switch (c.imageStyle) {
    case 1: // SUV
        body.moveTo(40, 170);
        body.lineTo(40, 120);
        body.lineTo(110, 110);
        body.lineTo(150, 60);
        body.lineTo(380, 58);
        body.lineTo(430, 110);
        body.lineTo(445, 170);
        body.closeSubpath();
        glass.moveTo(160, 68);
        glass.lineTo(375, 66);
        glass.lineTo(410, 108);
        glass.lineTo(130, 110);
        glass.closeSubpath();
        break;
    case 2: // van
        body.moveTo(40, 172);
        body.lineTo(40, 70);
        body.lineTo(60, 40);
        body.lineTo(360, 40);
        body.lineTo(420, 100);
        body.lineTo(445, 118);
        body.lineTo(445, 172);
        body.closeSubpath();
        glass.moveTo(330, 52);
        glass.lineTo(365, 52);
        glass.lineTo(410, 100);
        glass.lineTo(330, 100);
        glass.closeSubpath();
        break;
    default: // sedan
        body.moveTo(35, 168);
        body.lineTo(38, 130);
        body.lineTo(120, 112);
        body.lineTo(180, 70);
        body.lineTo(320, 68);
        body.lineTo(380, 112);
        body.lineTo(445, 124);
        body.lineTo(448, 168);
        body.closeSubpath();
        glass.moveTo(190, 78);
        glass.lineTo(312, 76);
        glass.lineTo(360, 110);
        glass.lineTo(140, 112);
        glass.closeSubpath();
        break;
    }
    // The outline is a darker shade of the paint, so it stays visible on light and strong colours
    // alike.
    p.setPen(QPen(paint.darker(160), 2));
    p.setBrush(paint);
    p.drawPath(body);
    p.setBrush(QColor(180, 210, 235));
    p.drawPath(glass);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(40, 40, 44));
    // Both wheels sit at the same places for the three shapes and are drawn over the body's lower
    // edge. With centre 170 and radius 32 they end at 202, just above the name at 205.
    for (int x : {120, 370})
        p.drawEllipse(QPointF(x, 170), 32, 32);
    p.setBrush(QColor(170, 170, 175));
    for (int x : {120, 370})
        p.drawEllipse(QPointF(x, 170), 14, 14);
    p.setPen(QColor(40, 40, 60));
    p.setFont(font(18, true));
    p.drawText(QRectF(0, 205, 480, 30), Qt::AlignCenter, c.carName);
    p.end();
    return png(image);
}

} // namespace gendata
