/*
 * Draws the program's pictures with QPainter and writes them as PNG files. makeStock ties each
 * name and logical size to a drawing function, pictureStock builds that list once, render runs one
 * drawing on a clear image at a given scale, and writeStock saves every picture at single and
 * double size. Drawings use logical pixels from the top left corner; pictograms have a square of
 * units of their own, which inBox fits into place. render gives each picture a new painter, so the
 * outermost drawing functions may leave pen and brush changed, while helpers used in the middle of
 * a drawing save and restore it.
 */
#include "PictureArt.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

// The program's pictures, drawn in one style: rounded shapes, a blue family taken from the main
// window's strip (RGB 109, 142, 197) and the dialogs' header band (RGB 83, 163, 206), white
// pictograms with a soft shadow on coloured buttons, amber for what is selected.

namespace gallery {

namespace {

// ---- palette ----

const QColor kNavy(0x1F, 0x3D, 0x66);
// The main hue of buttons such as btn_ok and btn_search, and the colour of what is switched on:
// the active mode button, the view switch and the pictogram of a selected tab.
const QColor kBlue(0x3F, 0x6F, 0xB5);
// The strip's own colour. A tab that isn't selected is drawn a shade darker than this, so it
// stands out from a strip of the same colour.
const QColor kStrip(109, 142, 197);
const QColor kBand(83, 163, 206);
// The neutral hue: closing and cancelling, the illustration toolbar, and states that are off.
const QColor kSlate(0x6B, 0x77, 0x85);
const QColor kTeal(0x2E, 0x8F, 0xA3);
// Marks a selection, as in the large groups, the tab's bar and the tile's frame; it also fills the
// full bag and underlines the application icon.
const QColor kAmber(0xF2, 0xA3, 0x3A);
const QColor kAmberDark(0xC4, 0x7A, 0x12);
const QColor kGreen(0x3F, 0xA3, 0x5B);
const QColor kRed(0xC8, 0x41, 0x3B);
const QColor kPaleBlue(0xEE, 0xF3, 0xFA);
const QColor kLine(0xC9, 0xD3, 0xE0);
const QColor kGreyFill(0xE5, 0xE5, 0xE5);
// A disabled button has this one flat face whatever its hue, so the four looks of a button differ
// in shape of shading as well as in colour.
const QColor kDisabledFill(0xD9, 0xDD, 0xE2);
const QColor kDisabledInk(0x9A, 0xA3, 0xAD);

// The size is set in pixels, so it doesn't depend on the resolution of the image, and is rounded
// to a whole number: 12.5 gives 13 and 7.4 gives 7. Hinting is off so that letters keep their
// shape when the painter is scaled. Fonts need a running QGuiApplication.
QFont uiFont(qreal pixels, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(std::lround(pixels)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Draws one text in a rectangle and puts the painter's font and pen back afterwards, so callers
// can go on with their own. The size counts in the painter's current units: inside inBox it is
// scaled along with the drawing.
void text(QPainter& p, const QRectF& r, const QString& s, qreal pixels, bool bold, const QColor& c,
          int flags = Qt::AlignCenter) {
    p.save();
    p.setFont(uiFont(pixels, bold));
    p.setPen(c);
    p.drawText(r, flags, s);
    p.restore();
}

// Runs a drawing made in a square of `units` into the target rectangle (kept square, centred).
void inBox(QPainter& p, const QRectF& target, qreal units, const std::function<void()>& draw) {
    // The shorter side decides the scale. A target 40 wide and 20 high gives a side of 20, placed
    // 10 in from the left; with 32 units, one unit is then 0.625 pixels. Pen widths shrink and
    // grow with it. The units must not be zero.
    p.save();
    const qreal side = std::min(target.width(), target.height());
    // Moving comes before scaling, because the offset is measured in the target's coordinates; the
    // other way round it would be scaled too.
    p.translate(target.center().x() - side / 2, target.center().y() - side / 2);
    p.scale(side / units, side / units);
    draw();
    p.restore();
}

// ---- pictograms (32 x 32 units, filled in one colour) ----

enum class Glyph {
    // Each value has its case in drawGlyph, and the switch there has no default. A new value
    // without a case would draw nothing.
    Engine,
    Gear,
    Chassis,
    Body,
    Seat,
    Bolt, // the six large groups
    Check,
    Cross,
    Question,
    Arrow,
    Magnifier,
    Reload,
    Ucc,
    BagPlus,
    Info,
    Pointer, // the illustration toolbar
    Hand,
    ZoomBox,
    ZoomIn,
    ZoomOut,
    ZoomFit,
    Save,
    Print,
    PriceTag,
    ArrowLeft,
    // Printer and Disk leave real holes, through which the button's face shows. Print and Save,
    // their counterparts for the illustration toolbar, paint those places white.
    Printer,
    Mail,
    Disk,
    Dealer,
};

// Builds the car seen from the side as one path, so it can be filled in a see-through colour
// without overlaps showing. The body's lower edge lies at y 22, at the height of the wheel
// centres, so the arches cut half circles out of it.
QPainterPath carBody() {
    QPainterPath body;
    body.moveTo(2, 22);
    body.lineTo(2, 17.5);
    body.quadTo(2.5, 14.2, 7, 13.6);
    body.lineTo(10.5, 13.1);
    body.lineTo(14.2, 8.9);
    body.quadTo(15, 8, 16.4, 8);
    body.lineTo(23, 8);
    body.quadTo(24.6, 8, 25.6, 9.4);
    body.lineTo(28.2, 13.2);
    body.quadTo(30.6, 14, 30.6, 17.4);
    body.lineTo(30.6, 22);
    body.closeSubpath();
    QPainterPath windows;
    windows.moveTo(12, 13);
    windows.lineTo(15.2, 9.7);
    windows.lineTo(19.6, 9.7);
    windows.lineTo(19.6, 13);
    windows.closeSubpath();
    // A second moveTo starts a new outline in the same path, so both windows are cut out in one
    // step.
    windows.moveTo(21, 9.7);
    windows.lineTo(24.4, 9.7);
    windows.lineTo(26.8, 13);
    windows.lineTo(21, 13);
    windows.closeSubpath();
    QPainterPath arches;
    arches.addEllipse(QPointF(9, 22), 4.6, 4.6);
    arches.addEllipse(QPointF(24, 22), 4.6, 4.6);
    QPainterPath wheels;
    wheels.addEllipse(QPointF(9, 22), 3.4, 3.4);
    wheels.addEllipse(QPointF(24, 22), 3.4, 3.4);
    QPainterPath hubs;
    hubs.addEllipse(QPointF(9, 22), 1.2, 1.2);
    hubs.addEllipse(QPointF(24, 22), 1.2, 1.2);
    // The arches are cut before the wheels are added; the other way round the wheels would be cut
    // away as well. Arches of radius 4.6 around wheels of 3.4 leave a clear ring 1.2 wide.
    return body.subtracted(windows).subtracted(arches).united(wheels.subtracted(hubs));
}

// Builds a gear around c from four points a tooth: root, two tip corners, root. outer and inner
// are the radii of tips and roots, hole is that of the bore. teeth must be above zero, as it
// divides the circle.
QPainterPath gearPath(QPointF c, qreal outer, qreal inner, qreal hole, int teeth) {
    QPainterPath gear;
    QPolygonF poly;
    const qreal step = 2 * M_PI / teeth;
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * step;
        // With 10 teeth a step is 36 degrees and w is 7.92. The tip then reaches 8.7 degrees to
        // either side of the tooth's middle and the root 10.1, so teeth narrow outwards and the
        // points go round in order without crossing.
        const qreal w = step * 0.22;
        poly << c + QPointF(std::cos(a - step / 2 + w) * inner, std::sin(a - step / 2 + w) * inner);
        poly << c + QPointF(std::cos(a - w * 1.1) * outer, std::sin(a - w * 1.1) * outer);
        poly << c + QPointF(std::cos(a + w * 1.1) * outer, std::sin(a + w * 1.1) * outer);
        poly << c + QPointF(std::cos(a + step / 2 - w) * inner, std::sin(a + step / 2 - w) * inner);
    }
    gear.addPolygon(poly);
    gear.closeSubpath();
    QPainterPath h;
    h.addEllipse(c, hole, hole);
    return gear.subtracted(h);
}

// Draws one pictogram in the colour c within 32 by 32 units; the caller places it with inBox. It
// starts with a filled brush and no pen. Cases that draw lines switch to a pen, and the closing
// restore undoes that for the next drawing.
void drawGlyph(QPainter& p, Glyph g, const QColor& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The width counts in units: on a button whose pictogram is 19 pixels wide, 3.2 units come to
    // 1.9 pixels.
    QPen stroke(c, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (g) {
    case Glyph::Engine: {
        QPainterPath e;
        e.addRoundedRect(QRectF(7, 13, 18, 12), 1.5, 1.5);
        e.addRect(QRectF(9, 8.5, 14, 5));
        for (qreal x : {10.0, 14.5, 19.0})
            e.addRoundedRect(QRectF(x, 5, 3, 4), 0.8, 0.8);
        e.addEllipse(QPointF(4.8, 19), 3, 3);
        e.addRect(QRectF(4.8, 18, 3, 2));
        e.addRect(QRectF(25, 16, 3.5, 3));
        e.addRoundedRect(QRectF(27.5, 13.5, 2.5, 8), 1, 1);
        QPolygonF pan;
        pan << QPointF(9, 25) << QPointF(23, 25) << QPointF(21, 28.5) << QPointF(11, 28.5);
        e.addPolygon(pan);
        // The pieces overlap, as the block begins at y 13 and the part above it ends at 13.5. With
        // the default odd-even rule such overlaps would turn into holes, so the winding rule is
        // set before simplified merges the pieces.
        e.setFillRule(Qt::WindingFill);
        QPainterPath vents;
        for (qreal x : {11.0, 15.0, 19.0})
            vents.addRoundedRect(QRectF(x, 16, 2, 6), 1, 1);
        // The vents are cut from the merged outline, so they stay open and show what lies behind.
        // One path also keeps overlaps from showing brighter when the start picture draws the
        // engine in see-through white.
        p.drawPath(e.simplified().subtracted(vents));
        break;
    }
    case Glyph::Gear: {
        // The centres lie about 15.3 apart while the outer radii add up to 17.5, so the gears can
        // touch. Uniting the outlines keeps a shared area filled.
        QPainterPath big = gearPath(QPointF(13, 17), 11.5, 8.8, 3.6, 10);
        QPainterPath small = gearPath(QPointF(25, 7.5), 6, 4.4, 1.8, 7);
        p.drawPath(big.united(small));
        break;
    }
    case Glyph::Chassis: {
        QPainterPath f;
        f.setFillRule(Qt::WindingFill);
        f.addRoundedRect(QRectF(9, 3, 3, 26), 1, 1);
        f.addRoundedRect(QRectF(20, 3, 3, 26), 1, 1);
        // The cross members run from x 11 to 21 and so reach one unit into both rails, which end
        // at 12 and begin at 20. No seam shows after merging.
        for (qreal y : {7.0, 14.8, 22.5})
            f.addRect(QRectF(11, y, 10, 2.6));
        for (QPointF w : {QPointF(2.5, 5), QPointF(24.5, 5), QPointF(2.5, 19.5), QPointF(24.5, 19.5)})
            f.addRoundedRect(QRectF(w, QSizeF(5, 8)), 1.6, 1.6);
        // Four short stubs bridge the gap between the rails and the wheels.
        f.addRect(QRectF(7, 8, 3, 2));
        f.addRect(QRectF(22, 8, 3, 2));
        f.addRect(QRectF(7, 22.5, 3, 2));
        f.addRect(QRectF(22, 22.5, 3, 2));
        p.drawPath(f.simplified());
        break;
    }
    case Glyph::Body:
        p.drawPath(carBody());
        break;
    case Glyph::Seat: {
        QPainterPath s;
        s.setFillRule(Qt::WindingFill);
        s.addRoundedRect(QRectF(10.5, 2, 7.5, 5), 2.2, 2.2);
        QTransform t;
        // The back is drawn around the origin and then turned and moved, so it turns about its own
        // middle. Ten degrees the negative way tilts its top to the left. In Qt the call made last
        // acts on the points first, hence translate before rotate.
        t.translate(14.2, 14.6);
        t.rotate(-10);
        QPainterPath back;
        back.addRoundedRect(QRectF(-4.2, -6.8, 8.4, 14.5), 2.8, 2.8);
        s.addPath(t.map(back));
        s.addRoundedRect(QRectF(9, 20.2, 16.5, 5.6), 2.6, 2.6);
        s.addRect(QRectF(13.2, 6.4, 1.6, 2.4));
        s.addRoundedRect(QRectF(10.5, 27, 14.5, 1.9), 0.9, 0.9);
        s.addRect(QRectF(12.5, 25.5, 1.8, 2));
        s.addRect(QRectF(21, 25.5, 1.8, 2));
        p.drawPath(s.simplified());
        break;
    }
    case Glyph::Bolt: {
        QPolygonF b;
        b << QPointF(19.5, 1.5) << QPointF(7.5, 18) << QPointF(14.8, 18) << QPointF(12, 30.5)
          << QPointF(25, 12.8) << QPointF(17.6, 12.8) << QPointF(21.6, 1.5);
        p.drawPolygon(b);
        break;
    }
    case Glyph::Check:
        p.setPen(stroke);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(7, 16.5), QPointF(13.5, 23), QPointF(25.5, 9.5)}));
        break;
    case Glyph::Cross:
        p.setPen(stroke);
        p.drawLine(QPointF(9, 9), QPointF(23, 23));
        p.drawLine(QPointF(23, 9), QPointF(9, 23));
        break;
    case Glyph::Question: {
        p.setPen(stroke);
        p.setBrush(Qt::NoBrush);
        QPainterPath q;
        q.moveTo(10.5, 11.5);
        q.cubicTo(10.5, 5.5, 21.5, 5.5, 21.5, 11.5);
        q.cubicTo(21.5, 15.5, 16, 15.5, 16, 20);
        p.drawPath(q);
        // The pen goes off before the dot is drawn; otherwise the stroke would make it 1.6 units
        // larger all round.
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(16, 25.8), 2.1, 2.1);
        break;
    }
    case Glyph::Arrow: {
        p.setPen(stroke);
        // The shaft ends at 22, well inside the head that begins at 18. Its round end reaches
        // 23.6, where the head is still wide enough to hide it.
        p.drawLine(QPointF(6, 16), QPointF(22, 16));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(18, 8), QPointF(27.5, 16), QPointF(18, 24)}));
        break;
    }
    case Glyph::ArrowLeft: {
        // the arrow of Arrow, pointing the other way
        p.setPen(stroke);
        // Every x is 32 minus the one in Arrow: 6 becomes 26, 22 becomes 10 and 27.5 becomes 4.5.
        // A change to one arrow needs the same change in the other.
        p.drawLine(QPointF(26, 16), QPointF(10, 16));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(14, 8), QPointF(4.5, 16), QPointF(14, 24)}));
        break;
    }
    case Glyph::Magnifier: {
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(13.5, 13.5), 7, 7);
        p.setPen(QPen(c, 4.2, Qt::SolidLine, Qt::RoundCap));
        // The handle starts 7.8 units from the lens centre, within the ring's stroke of 5.5 to
        // 8.5, so its round end joins the ring without reaching into the glass.
        p.drawLine(QPointF(19, 19), QPointF(26, 26));
        break;
    }
    case Glyph::Reload: {
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc starts at 60 degrees and sweeps 280, to 340, which leaves a gap of 80 degrees.
        p.drawArc(QRectF(7, 7, 18, 18), 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // The head at the arc's start (60 degrees), pointing along the turn.
        p.drawPolygon(QPolygonF({QPointF(17.5, 3), QPointF(25.5, 8.5), QPointF(17, 13.2)}));
        break;
    }
    case Glyph::Ucc:
        // The size of 12.5 units is rounded to 13 by uiFont and then scaled: with a pictogram side
        // of 28 the letters are about 11.4 pixels high.
        text(p, QRectF(0, 0, 32, 32), QStringLiteral("UCC"), 12.5, true, c);
        break;
    case Glyph::BagPlus: {
        // A shopping cart with a plus in its basket.
        QPainterPath basket;
        basket.moveTo(8, 8.5);
        basket.lineTo(29, 8.5);
        basket.lineTo(26.5, 19);
        basket.lineTo(10.6, 19);
        basket.closeSubpath();
        QPainterPath plus;
        plus.addRect(QRectF(17.4, 10, 2.6, 7.6));
        plus.addRect(QRectF(14.9, 12.5, 7.6, 2.6));
        p.drawPath(basket.subtracted(plus.simplified()));
        p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // One stroke makes the handle, the slope behind the basket and the bar under it. Its end
        // at y 22.5 leaves room for the wheels below.
        p.drawPolyline(QPolygonF({QPointF(2.5, 5), QPointF(6.5, 5), QPointF(10.5, 22.5), QPointF(26, 22.5)}));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(12.5, 27), 2.5, 2.5);
        p.drawEllipse(QPointF(24, 27), 2.5, 2.5);
        break;
    }
    case Glyph::Printer: {
        // paper in, the body, paper out
        QPainterPath body;
        body.addRoundedRect(QRectF(4, 11, 24, 11), 2, 2);
        QPainterPath slot;
        // The slot is one unit wider than the paper on either side and starts two units above it,
        // so a clear edge separates the sheet from the body.
        slot.addRect(QRectF(9, 18, 14, 6));
        p.drawPath(body.subtracted(slot));
        p.drawRect(QRectF(10, 5, 12, 4.5));
        p.drawRect(QRectF(10, 20, 12, 7.5));
        break;
    }
    case Glyph::Mail: {
        QPainterPath envelope;
        envelope.addRoundedRect(QRectF(4, 8, 24, 16), 1.5, 1.5);
        QPainterPath flap;
        // The flap is a V-shaped band three units high. It is cut out of the envelope, so the fold
        // shows in the colour of the ground.
        flap.moveTo(4, 9.5);
        flap.lineTo(16, 18);
        flap.lineTo(28, 9.5);
        flap.lineTo(28, 12.5);
        flap.lineTo(16, 21);
        flap.lineTo(4, 12.5);
        flap.closeSubpath();
        p.drawPath(envelope.subtracted(flap));
        break;
    }
    case Glyph::Disk: {
        QPainterPath disk;
        disk.addRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
        QPainterPath holes;
        holes.addRect(QRectF(10, 5, 12, 7));
        holes.addRect(QRectF(9, 16, 14, 8));
        p.drawPath(disk.subtracted(holes));
        // Puts a small bar back into the upper of the two holes just cut, as the opening in the
        // disk's shutter.
        p.drawRect(QRectF(18, 6.5, 2.5, 4));
        break;
    }
    case Glyph::Dealer: {
        // a page of records with an arrow leaving it
        QPainterPath page;
        page.addRoundedRect(QRectF(5, 4, 15, 24), 1.5, 1.5);
        QPainterPath lines;
        // The four lines start at y 8.5, 13, 17.5 and 22 and are cut out of the page, not drawn on
        // it.
        for (int i = 0; i < 4; ++i)
            lines.addRect(QRectF(8, 8.5 + i * 4.5, 9, 1.8));
        p.drawPath(page.subtracted(lines));
        p.setPen(QPen(c, 2.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 16), QPointF(25, 16));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(23.5, 11), QPointF(29.5, 16), QPointF(23.5, 21)}));
        break;
    }
    case Glyph::Info: {
        p.drawEllipse(QPointF(16, 8), 2.6, 2.6);
        p.drawRoundedRect(QRectF(13.6, 12.5, 4.8, 14.5), 1.5, 1.5);
        p.drawRect(QRectF(11.5, 12.5, 4, 2.5));
        p.drawRect(QRectF(11.5, 24.5, 9, 2.5));
        break;
    }
    case Glyph::Pointer:
        p.drawPolygon(QPolygonF({QPointF(9, 4), QPointF(9, 26), QPointF(14, 21), QPointF(18, 29),
                                 QPointF(22, 27), QPointF(18, 19.5), QPointF(25, 19.5)}));
        break;
    case Glyph::Hand:
        // The fingers start at x 8, 12.6, 17.2 and 21.8, the outer two three units lower than the
        // middle ones. The last ends at 25.4, exactly where the palm ends.
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(8 + i * 4.6, 5 + (i == 0 || i == 3 ? 3 : 0), 3.6, 14), 1.8, 1.8);
        p.drawRoundedRect(QRectF(8, 14, 17.4, 13), 4, 4);
        p.drawPolygon(QPolygonF({QPointF(8, 22), QPointF(3, 15), QPointF(5.5, 13.5), QPointF(10, 17)}));
        break;
    case Glyph::ZoomBox:
        p.setPen(QPen(c, 2.4, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(5, 5, 22, 22));
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(QPointF(15, 15), 5, 5);
        p.drawLine(QPointF(19, 19), QPointF(24, 24));
        break;
    // The three share lens and handle. ZoomFit puts a square in the lens, ZoomOut a horizontal
    // bar, and ZoomIn adds the vertical bar that makes it a plus. The marks are centred on 13.5,
    // the centre of the lens.
    case Glyph::ZoomIn:
    case Glyph::ZoomOut:
    case Glyph::ZoomFit:
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(13.5, 13.5), 8, 8);
        p.setPen(QPen(c, 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 20), QPointF(27, 27));
        p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::RoundCap));
        if (g == Glyph::ZoomFit) {
            p.drawRect(QRectF(10, 10, 7, 7));
        } else {
            p.drawLine(QPointF(9.5, 13.5), QPointF(17.5, 13.5));
            if (g == Glyph::ZoomIn) p.drawLine(QPointF(13.5, 9.5), QPointF(13.5, 17.5));
        }
        break;
    case Glyph::Save:
        p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
        // The white areas are painted and not cut out, so they stay white on any face. The brush
        // must return to c before the small bar is drawn on them.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(10, 5, 12, 8));
        p.drawRect(QRectF(9, 17, 14, 10));
        p.setBrush(c);
        p.drawRect(QRectF(18, 6.5, 2.5, 5));
        break;
    case Glyph::Print:
        p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
        p.setBrush(Qt::white);
        // The thin pen gives both sheets an outline in the colour of the body, without which the
        // white paper would have no edge on a light ground.
        p.setPen(QPen(c, 1.6));
        p.drawRect(QRectF(9, 4, 14, 9));
        p.drawRect(QRectF(9, 19, 14, 9));
        break;
    case Glyph::PriceTag: {
        // A price tag hanging on its corner, with the hole of its string.
        QPainterPath tag;
        tag.moveTo(16, 3);
        tag.lineTo(29, 3);
        tag.lineTo(29, 16);
        tag.lineTo(15.5, 29.5);
        tag.lineTo(2.5, 16.5);
        tag.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(QPointF(23.5, 8.5), 2.6, 2.6);
        p.drawPath(tag.subtracted(hole));
        break;
    }
    }
    p.restore();
}

// The shadow is the same pictogram in black at 70 of 255, drawn first so that the coloured one
// covers it. The shift of 0.8 is applied to the box before scaling, so it counts in the caller's
// units whatever the size of the pictogram.
void glyphWithShadow(QPainter& p, const QRectF& box, Glyph g, const QColor& c, bool shadow = true) {
    if (shadow) inBox(p, box.translated(0, 0.8), 32, [&] { drawGlyph(p, g, QColor(0, 0, 0, 70)); });
    inBox(p, box, 32, [&] { drawGlyph(p, g, c); });
}

// ---- picture buttons ----

enum class Look { Up, Hover, Down, Disabled };

// Paints a button's face for one look. Up, Hover and Down are shades of the same hue; Disabled
// ignores the hue and returns early, so that branch needs a restore of its own to match the save.
void buttonFace(QPainter& p, const QRectF& r, const QColor& hue, Look look, qreal radius = 4) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A pen one pixel wide lies half to each side of its line. Pulling the edge in by 0.5 lets the
    // border fall on whole pixels and keeps it inside the picture.
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    if (look == Look::Disabled) {
        p.setPen(QPen(QColor(0xB8, 0xBE, 0xC6), 1));
        p.setBrush(kDisabledFill);
        p.drawRoundedRect(body, radius, radius);
        p.restore();
        return;
    }
    // lighter(132) raises the brightness to 132 percent and darker(112) divides it by 1.12. The
    // light therefore seems to come from above.
    QColor top = hue.lighter(132), mid = hue, bottom = hue.darker(112);
    if (look == Look::Hover) {
        top = hue.lighter(150);
        mid = hue.lighter(115);
        bottom = hue;
    } else if (look == Look::Down) {
        // Pressed, the shading is turned round, dark at the top and the plain hue at the bottom,
        // so the face looks sunken.
        top = hue.darker(125);
        mid = hue.darker(110);
        bottom = hue;
    }
    QLinearGradient grad(body.topLeft(), body.bottomLeft());
    grad.setColorAt(0, top);
    grad.setColorAt(0.5, mid);
    grad.setColorAt(1, bottom);
    p.setPen(QPen(hue.darker(150), 1));
    p.setBrush(grad);
    p.drawRoundedRect(body, radius, radius);
    // The faint line of light along the top belongs to a raised face, so a pressed one goes
    // without it. It starts and ends one radius in, to stay clear of the round corners.
    if (look != Look::Down) {
        p.setPen(QPen(QColor(255, 255, 255, 90), 1));
        p.drawLine(QPointF(body.left() + radius, body.top() + 1),
                   QPointF(body.right() - radius, body.top() + 1));
    }
    p.restore();
}

// What sets one button apart; its four looks are derived from this. The name has no suffix yet, as
// makeStock adds it. It points to a string literal, so copies of the struct remain valid after the
// table is gone.
struct ButtonArt {
    const char* name;
    QSize size;
    QColor hue;
    Glyph glyph;
    qreal glyphSide; // pixels
};

// Face first, then the pictogram centred on it. For btn_ok, 29 by 23 with a side of 19, the
// pictogram starts at x 5 and y 2.
void drawButton(QPainter& p, const ButtonArt& b, Look look) {
    const QRectF r(QPointF(0, 0), QSizeF(b.size));
    buttonFace(p, r, b.hue, look);
    QRectF box(0, 0, b.glyphSide, b.glyphSide);
    box.moveCenter(r.center());
    // The pictogram moves one pixel right and down with the pressed face, so the whole button
    // seems to give way.
    if (look == Look::Down) box.translate(1, 1);
    if (look == Look::Disabled)
        glyphWithShadow(p, box, b.glyph, kDisabledInk, false);
    else
        glyphWithShadow(p, box, b.glyph, Qt::white);
}

// ---- tabs, large groups, small pictures ----

void largeGroup(QPainter& p, Glyph g, bool selected) {
    p.setRenderHint(QPainter::Antialiasing);
    // With the half pixel on each side this fills the picture's 81 by 47 pixels, the size given in
    // makeStock. The two must change together.
    const QRectF r(0.5, 0.5, 80, 46);
    QLinearGradient grad(r.topLeft(), r.bottomLeft());
    if (selected) {
        grad.setColorAt(0, QColor(0xFF, 0xD6, 0x85));
        grad.setColorAt(1, kAmber);
        p.setPen(QPen(kAmberDark, 1));
    } else {
        grad.setColorAt(0, Qt::white);
        grad.setColorAt(1, QColor(0xE3, 0xEA, 0xF5));
        p.setPen(QPen(QColor(0x8F, 0xA8, 0xCF), 1));
    }
    p.setBrush(grad);
    p.drawRoundedRect(r, 6, 6);
    // A square of 34 around (40.5, 23.5), the middle of the picture.
    const QRectF box(40.5 - 17, 23.5 - 17, 34, 34);
    if (selected)
        glyphWithShadow(p, box, g, Qt::white);
    else
        inBox(p, box, 32, [&] { drawGlyph(p, g, kNavy); });
}

// Draws a tab that is rounded on the left and runs straight to the picture's right edge, so it can
// join whatever lies beside it. The area outside the shape stays clear.
void tabShape(QPainter& p, QSizeF size, bool selected) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tab;
    // For the 47 by 58 picture the tab covers x 4 to 47 and y 3 to 55.
    const qreal r = 7, left = 4, top = 3, bottom = size.height() - 3, right = size.width();
    tab.moveTo(right, top);
    tab.lineTo(left + r, top);
    tab.quadTo(left, top, left, top + r);
    tab.lineTo(left, bottom - r);
    tab.quadTo(left, bottom, left + r, bottom);
    tab.lineTo(right, bottom);
    tab.closeSubpath();
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(kStrip.darker(112));
    }
    p.drawPath(tab);
    if (selected) {
        p.setPen(QPen(kAmber, 3, Qt::SolidLine, Qt::RoundCap));
        // The bar is three wide and covers x 4 to 7, flush with the tab's left edge. It keeps to
        // the straight part between the rounded corners, from y 10 to 48.
        p.drawLine(QPointF(left + 1.5, top + r), QPointF(left + 1.5, bottom - r));
    }
}

enum class TabGlyph { Groups, Page, Vin, Parts };

// Does for the tabs what drawGlyph does for buttons, with thinner lines. Each case sets its own
// pen and brush, since the shapes differ in being filled or outlined.
void tabGlyph(QPainter& p, TabGlyph g, const QColor& c) {
    // 24 x 24 units
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(c, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (g) {
    case TabGlyph::Groups:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        for (QPointF at : {QPointF(2, 2), QPointF(13, 2), QPointF(2, 13), QPointF(13, 13)})
            p.drawRoundedRect(QRectF(at, QSizeF(9, 9)), 2, 2);
        break;
    case TabGlyph::Page:
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3.5, 1.5, 17, 21), 1.5, 1.5);
        p.drawEllipse(QPointF(9.5, 8), 3, 3);
        p.drawLine(QPointF(12.3, 7), QPointF(17, 5.5));
        p.drawLine(QPointF(7, 15), QPointF(17, 15));
        p.drawLine(QPointF(7, 18.5), QPointF(14, 18.5));
        break;
    case TabGlyph::Vin:
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1, 6.5, 22, 11), 2.2, 2.2);
        text(p, QRectF(1, 6.5, 22, 11), QStringLiteral("VIN"), 7.4, true, c);
        break;
    case TabGlyph::Parts: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        QPolygonF hex;
        for (int i = 0; i < 6; ++i) {
            // Corners lie at 30, 90, 150 degrees and so on, which puts one at the top and one at
            // the bottom of the nut. With y pointing down, 90 degrees is the lowest point, (9,
            // 16.3).
            const qreal a = M_PI / 6 + i * M_PI / 3;
            hex << QPointF(9 + 6.8 * std::cos(a), 9.5 + 6.8 * std::sin(a));
        }
        QPainterPath nut;
        nut.addPolygon(hex);
        nut.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(QPointF(9, 9.5), 2.6, 2.6);
        p.drawPath(nut.subtracted(hole));
        p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(15.5, 15), 4.3, 4.3);
        p.setPen(QPen(c, 2.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18.8, 18.3), QPointF(22.5, 22));
        break;
    }
    }
    p.restore();
}

void tab(QPainter& p, TabGlyph g, bool selected) {
    const QSizeF size(47, 58);
    tabShape(p, size, selected);
    QRectF box(0, 0, 26, 26);
    // The tab starts at x 4, so its middle is 4 + 43 / 2 = 25.5 and not the picture's 23.5; 29 is
    // half the height.
    box.moveCenter(QPointF(4 + (47 - 4) / 2.0, 29));
    inBox(p, box, 24, [&] { tabGlyph(p, g, selected ? kBlue : QColor(255, 255, 255, 235)); });
}

// Draws a globe in lines: the outline, a narrow ellipse for the meridians, the two axes and two
// parallels. The ellipse is as high as the circle, so they touch at the poles.
void globe(QPainter& p, const QPointF& c, qreal r, const QColor& ink) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.drawEllipse(c, r * 0.42, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    // Half the length of a parallel follows from Pythagoras, so its ends meet the circle. With r
    // 10, dy is 5.5 and dx is about 8.35.
    const qreal dy = r * 0.55, dx = std::sqrt(r * r - dy * dy);
    p.drawLine(QPointF(c.x() - dx, c.y() - dy), QPointF(c.x() + dx, c.y() - dy));
    p.drawLine(QPointF(c.x() - dx, c.y() + dy), QPointF(c.x() + dx, c.y() + dy));
    p.restore();
}

void login(QPainter& p, bool on) {
    const QRectF r(0, 0, 53, 36);
    // The state shows in three places that must agree: the face, the small lamp and the word. All
    // three hang on the same flag.
    buttonFace(p, r, on ? kGreen : kSlate, Look::Up, 6);
    globe(p, QPointF(17, 18), 10, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(on ? QColor(0x9C, 0xF0, 0x7A) : QColor(0xA9, 0xB1, 0xBB));
    p.drawEllipse(QPointF(40, 11), 3.6, 3.6);
    text(p, QRectF(30, 17, 21, 14), on ? QStringLiteral("ON") : QStringLiteral("OFF"), 8.2, true, Qt::white);
}

// Draws the shopping bag mostly in white on a clear ground, so it needs a coloured surface behind
// it to be seen. The outline is shared; the full bag gets goods, an amber filling and a badge.
void bag(QPainter& p, bool full) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.moveTo(7, 15);
    body.lineTo(33, 15);
    body.lineTo(31, 35);
    body.quadTo(30.8, 36.5, 29.2, 36.5);
    body.lineTo(10.8, 36.5);
    body.quadTo(9.2, 36.5, 9, 35);
    body.closeSubpath();
    if (full) {
        // The goods are drawn before the bag. They reach down to y 17.5 while the bag starts at
        // 15, so its solid front hides their lower ends.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRoundedRect(QRectF(12, 8.5, 7, 9), 1, 1);
        p.drawRoundedRect(QRectF(20.5, 6.5, 6, 11), 1, 1);
        p.setBrush(kAmber);
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(body);
    } else {
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawPath(body);
    }
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starts at nine o'clock and sweeps 180 degrees anticlockwise, through the bottom: the handle
    // hangs down in front.
    p.drawArc(QRectF(14, 19, 12, 10), 180 * 16, 180 * 16);
    if (full) {
        // The badge comes last, over the goods and the bag's corner, with a plus of two lines
        // centred in it.
        p.setPen(QPen(Qt::white, 1.4));
        p.setBrush(kRed);
        p.drawEllipse(QPointF(31.5, 9), 5.8, 5.8);
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(31.5, 6), QPointF(31.5, 12));
        p.drawLine(QPointF(28.5, 9), QPointF(34.5, 9));
    }
}

// Draws a clipboard, white on a clear ground like the bag. The clip follows the board so that it
// covers the board's upper edge.
void job(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(QRectF(8, 6, 24, 30), 2.5, 2.5);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(14, 3.5, 12, 5.5), 1.5, 1.5);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Three entries, each a tick and a line at the same height.
    for (qreal y : {15.0, 22.0, 29.0}) {
        p.drawPolyline(QPolygonF({QPointF(12, y), QPointF(13.8, y + 1.8), QPointF(17, y - 1.8)}));
        p.drawLine(QPointF(20, y), QPointF(28, y));
    }
}

void modeButton(QPainter& p, const QString& label, bool active) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, 23, 23);
    if (active) {
        QLinearGradient grad(r.topLeft(), r.bottomLeft());
        grad.setColorAt(0, kBlue.lighter(130));
        grad.setColorAt(1, kBlue.darker(108));
        p.setPen(QPen(kBlue.darker(150), 1));
        p.setBrush(grad);
    } else {
        p.setPen(QPen(QColor(0xAE, 0xB8, 0xC5), 1));
        p.setBrush(QColor(0xF3, 0xF5, 0xF8));
    }
    p.drawRoundedRect(r, 4.5, 4.5);
    // Three letters need a smaller size to fit the 24 pixels. After rounding in uiFont, ON is set
    // at 9 pixels, ALL and UCC at 8.
    text(p, QRectF(0, 0, 24, 24), label, label.size() > 2 ? 7.6 : 8.6, true, active ? Qt::white : kSlate);
}

void viewSwitch(QPainter& p, bool on) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(1, 3, 46, 17);
    p.setPen(QPen(on ? kBlue.darker(140) : QColor(0xA9, 0xB1, 0xBB), 1));
    p.setBrush(on ? kBlue : QColor(0xD2, 0xD8, 0xDF));
    p.drawRoundedRect(track, 8.5, 8.5);
    // These are the centres of the track's round ends: 1 + 8.5 = 9.5 and 47 - 8.5 = 38.5, at
    // height 3 + 8.5 = 11.5. A change of the track moves the knob's places too.
    const QPointF knob(on ? 38.5 : 9.5, 11.5);
    p.setPen(QPen(QColor(0, 0, 0, 50), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(knob, 7, 7);
    // A small picture on the knob: a frame with a hill and a sun.
    const QColor ink = on ? kBlue : kSlate;
    p.setPen(QPen(ink, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(knob.x() - 4.2, knob.y() - 3.4, 8.4, 6.8));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(
        QPolygonF({QPointF(knob.x() - 3.6, knob.y() + 2.8), QPointF(knob.x() - 1, knob.y() - 0.6),
                   QPointF(knob.x() + 1.2, knob.y() + 1.2), QPointF(knob.x() + 3.6, knob.y() + 2.8)}));
    p.drawEllipse(QPointF(knob.x() + 1.8, knob.y() - 1.4), 1, 1);
    // The label takes the side the knob has left. Switched on, it ends at 31 while the knob begins
    // at 31.5; switched off, it begins at 17 while the knob ends at 16.5.
    const QRectF label = on ? QRectF(5, 3, 26, 17) : QRectF(17, 3, 28, 17);
    text(p, label, on ? QStringLiteral("ON") : QStringLiteral("OFF"), 7.8, true,
         on ? Qt::white : QColor(0x5A, 0x64, 0x70));
}

void memo(QPainter& p, bool has) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath note;
    // The lower right corner is cut off at an angle. The two short lines drawn later turn it into
    // a folded corner, with the pen chosen for the state.
    note.moveTo(2.5, 2.5);
    note.lineTo(13.5, 2.5);
    note.lineTo(13.5, 10);
    note.lineTo(10, 13.5);
    note.lineTo(2.5, 13.5);
    note.closeSubpath();
    if (has) {
        p.setPen(QPen(QColor(0xB8, 0x8A, 0x10), 1));
        p.setBrush(QColor(0xFF, 0xD8, 0x66));
    } else {
        p.setPen(QPen(QColor(0xC8, 0xCE, 0xD6), 1));
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(note);
    p.drawLine(QPointF(13.5, 10), QPointF(10, 10));
    p.drawLine(QPointF(10, 10), QPointF(10, 13.5));
    if (has) {
        p.setPen(QPen(QColor(0x8A, 0x66, 0x00), 1));
        p.drawLine(QPointF(4.5, 5.5), QPointF(11.5, 5.5));
        p.drawLine(QPointF(4.5, 8), QPointF(9, 8));
    }
}

// Declared ahead because noPhoto, which comes first, draws its camera with it.
void photo(QPainter& p, bool has);

// The picture shown where a part has no photo: a pale camera on a light panel.
void noPhoto(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xC8, 0xCE, 0xD6), 1));
    p.setBrush(QColor(0xF4, 0xF6, 0xF9));
    p.drawRoundedRect(QRectF(0.5, 0.5, 95, 55), 4, 4);
    p.save();
    // The camera is made for 16 by 16 units. Doubled, it takes 32 by 32 from (32, 12), which is
    // the exact middle of the 96 by 56 picture.
    p.translate(32, 12);
    p.scale(2, 2);
    photo(p, false);
    p.restore();
}

// Draws a camera, solid blue when there is a photo and a pale outline when there is none. noPhoto
// uses the outline too, scaled up.
void photo(QPainter& p, bool has) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = has ? kBlue : QColor(0xC8, 0xCE, 0xD6);
    QPainterPath cam;
    cam.addRoundedRect(QRectF(1.5, 4.5, 13, 9), 1.5, 1.5);
    cam.addRect(QRectF(5, 3, 5, 2));
    // The bump at the top overlaps the case by half a unit. The winding rule makes simplified join
    // them instead of leaving a slit.
    cam.setFillRule(Qt::WindingFill);
    if (has) {
        QPainterPath lens;
        lens.addEllipse(QPointF(8, 9), 2.6, 2.6);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The lens is cut out with radius 2.6 and a dot of 1.3 is put back into it, which leaves a
        // clear ring between the two.
        p.drawPath(cam.simplified().subtracted(lens));
        p.drawEllipse(QPointF(8, 9), 1.3, 1.3);
    } else {
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cam.simplified());
        p.drawEllipse(QPointF(8, 9), 2.4, 2.4);
    }
}

void noCar(QPainter& p) {
    p.fillRect(QRectF(0, 0, 129, 77), Qt::white);
    // The box of 101 is larger than the picture's height of 77, but the car fills just part of its
    // square: it lies at about y 13 to 68 and x 20 to 111. The dashed line at 67.5 therefore runs
    // along the bottom of the wheels.
    inBox(p, QRectF(14, -12, 101, 101), 32, [&] { drawGlyph(p, Glyph::Body, QColor(0xD5, 0xDB, 0xE3)); });
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xD5, 0xDB, 0xE3), 1.5, Qt::DashLine));
    p.drawLine(QPointF(12, 67.5), QPointF(117, 67.5));
}

void wordmark(QPainter& p, const QRectF& r, qreal pixels, const QColor& c) {
    QFont f = uiFont(pixels, true);
    // The letters are set four percent wider than normal. text has no setting for this, which is
    // why the word is drawn here directly.
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TORVANIK"));
    p.restore();
}

// Every measure is a share of r, so the emblem keeps its proportions at any size. With r 9.5 the
// ring is about 1.5 thick. The stroke lies half outside, so the emblem reaches 1.08 times r from
// its centre.
void emblem(QPainter& p, const QPointF& c, qreal r, const QColor& ink) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, r * 0.16));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Crossbar and stem start at the same height and overlap there, which is why the ink should be
    // solid.
    p.drawRect(QRectF(c.x() - r * 0.55, c.y() - r * 0.5, r * 1.1, r * 0.26));
    p.drawRect(QRectF(c.x() - r * 0.13, c.y() - r * 0.5, r * 0.26, r * 1.1));
    p.restore();
}

// White on a clear ground, for a dark surface. The emblem ends at about x 21.8 and the word begins
// at 25; both are centred on y 13.5.
void logo(QPainter& p) {
    emblem(p, QPointF(11.5, 13.5), 9.5, Qt::white);
    wordmark(p, QRectF(25, 0, 72, 27), 10.5, Qt::white);
}

// A gradient from left to right, dark on the side where the white titles stand. The start picture
// and the about box share it, so they look alike.
void bannerBackground(QPainter& p, const QRectF& r, qreal radius) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grad(r.topLeft(), r.topRight());
    grad.setColorAt(0, kNavy);
    grad.setColorAt(0.55, QColor(0x35, 0x5E, 0x9E));
    grad.setColorAt(1, kStrip);
    p.setPen(Qt::NoPen);
    p.setBrush(grad);
    p.drawRoundedRect(r, radius, radius);
}

void startPicture(QPainter& p) {
    const QRectF r(0, 0, 411, 87);
    bannerBackground(p, r, 4);
    p.save();
    // The car's box runs from y -52 to 138, and the car itself from about -4.5 to 99. Roof and
    // wheels are cut off by the banner's edges. The restore below lifts the clip again.
    p.setClipRect(r);
    inBox(p, QRectF(236, -52, 190, 190), 32, [&] { drawGlyph(p, Glyph::Body, QColor(255, 255, 255, 46)); });
    inBox(p, QRectF(196, 30, 62, 62), 32, [&] { drawGlyph(p, Glyph::Gear, QColor(255, 255, 255, 30)); });
    p.restore();
    text(p, QRectF(20, 10, 200, 44), QStringLiteral("TAV"), 38, true, Qt::white,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(22, 52, 260, 18), QStringLiteral("Electronic Parts Catalogue"), 12.5, false,
         QColor(255, 255, 255, 225), Qt::AlignLeft | Qt::AlignVCenter);
    // The six large groups in a row, as a hint of what lies behind.
    const Glyph groups[] = {Glyph::Engine, Glyph::Gear, Glyph::Chassis,
                            Glyph::Body,   Glyph::Seat, Glyph::Bolt};
    // The pictograms are 16 wide and 21 apart, from x 120 to 241, level with the big title.
    for (int i = 0; i < 6; ++i)
        inBox(p, QRectF(120 + i * 21, 17, 16, 16), 32,
              [&] { drawGlyph(p, groups[i], QColor(255, 255, 255, 150)); });
}

void waitBackground(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, 239, 69);
    QLinearGradient grad(r.topLeft(), r.bottomLeft());
    grad.setColorAt(0, Qt::white);
    grad.setColorAt(1, kPaleBlue);
    p.setPen(QPen(QColor(0x8F, 0xA8, 0xCF), 1));
    p.setBrush(grad);
    p.drawRoundedRect(r, 6, 6);
    // The track of the bar (the bar itself runs from x 16, y 45, 8 high, up to 207 wide).
    p.setPen(QPen(QColor(0xB8, 0xC4, 0xD6), 1));
    p.setBrush(QColor(0xDD, 0xE4, 0xEE));
    // The track leaves 1.5 around the bar on the left, above and below. If the bar's place or size
    // changes, this rectangle must follow.
    p.drawRoundedRect(QRectF(14.5, 43.5, 211, 11), 2, 2);
}

void aboutBackground(QPainter& p) {
    const QRectF all(0, 0, 413, 343);
    p.fillRect(all, kGreyFill);
    // The banner is set in by one pixel, which leaves room for the frame drawn at the end.
    bannerBackground(p, QRectF(1, 1, 411, 182), 0);
    p.save();
    // The car's box reaches to x 465 and y 190, beyond the banner, so drawing is held to the
    // banner while the car is painted.
    p.setClipRect(QRectF(1, 1, 411, 182));
    inBox(p, QRectF(205, -70, 260, 260), 32, [&] { drawGlyph(p, Glyph::Body, QColor(255, 255, 255, 40)); });
    p.restore();
    emblem(p, QPointF(38, 40), 17, Qt::white);
    wordmark(p, QRectF(64, 22, 200, 36), 20, Qt::white);
    text(p, QRectF(22, 70, 300, 60), QStringLiteral("TAV"), 50, true, Qt::white,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(24, 130, 330, 22), QStringLiteral("Electronic Parts Catalogue"), 15, false,
         QColor(255, 255, 255, 230), Qt::AlignLeft | Qt::AlignVCenter);
    const Glyph groups[] = {Glyph::Engine, Glyph::Gear, Glyph::Chassis,
                            Glyph::Body,   Glyph::Seat, Glyph::Bolt};
    for (int i = 0; i < 6; ++i)
        inBox(p, QRectF(24 + i * 26, 156, 18, 18), 32,
              [&] { drawGlyph(p, groups[i], QColor(255, 255, 255, 170)); });
    // The white panel of the notice (the label lies at 24, 206, 365 x 84).
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xC3, 0xCA, 0xD3), 1));
    p.setBrush(Qt::white);
    // The panel leaves 9.5 around the label at the left, top and right, and 4.5 below it.
    p.drawRoundedRect(QRectF(14.5, 196.5, 384, 98), 5, 5);
    p.setPen(QPen(QColor(0x8C, 0x8C, 0x8C), 1));
    p.setBrush(Qt::NoBrush);
    // The frame comes last so that nothing covers it.
    p.drawRect(QRectF(0.5, 0.5, 412, 342));
}

void tileBase(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, 170, 157);
    p.setPen(QPen(kLine, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 6, 6);
    // The name band at the top (the label lies at 6, 10, 159 x 28).
    QPainterPath band;
    band.addRoundedRect(QRectF(1, 1, 169, 40), 5.5, 5.5);
    QPainterPath lower;
    // A plain rectangle over the lower half squares off the band's bottom corners. The union is
    // round at the top, like the tile, and meets the line at 41.5 with a straight edge.
    lower.addRect(QRectF(1, 20, 169, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(kPaleBlue);
    p.drawPath(band.united(lower));
    p.setPen(QPen(kLine, 1));
    p.drawLine(QPointF(1, 41.5), QPointF(170, 41.5));
    // The well of the thumbnail (at 18, 48, 137 x 103).
    p.setPen(QPen(QColor(0xE1, 0xE6, 0xED), 1));
    p.setBrush(QColor(0xF7, 0xF9, 0xFB));
    // Leaves 1.5 on every side of the thumbnail: x 16.5 against 18, and 156.5 against 155.
    p.drawRect(QRectF(16.5, 46.5, 140, 106));
}

// Just a frame: the inside stays clear, so a tile beneath it remains visible. The picture is as
// wide as tile_base, 171 pixels.
void tileSelect(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAmber, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10.5, 1.5, 150, 111), 4, 4);
}

void appIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grad(0, 0, 32, 32);
    grad.setColorAt(0, kNavy);
    grad.setColorAt(1, kStrip);
    p.setPen(Qt::NoPen);
    p.setBrush(grad);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    // The car's wheels end at about y 22.6, which leaves a gap above the amber bar at 25.
    inBox(p, QRectF(3, 2, 26, 26), 32, [&] { drawGlyph(p, Glyph::Body, Qt::white); });
    p.setBrush(kAmber);
    p.drawRoundedRect(QRectF(6, 25, 20, 3), 1.5, 1.5);
}

// Lists every picture with its name, its logical size and the function that draws it. The name
// becomes the file name, so it must be unique, or a later picture would overwrite an earlier one.
// The size must match the coordinates in the drawing function, as most of those are fixed numbers.
QList<PictureArt> makeStock() {
    QList<PictureArt> stock;
    const ButtonArt buttons[] = {
        {"btn_ok", QSize(29, 23), kBlue, Glyph::Check, 19},
        {"btn_cancel", QSize(29, 23), kSlate, Glyph::Cross, 18},
        {"btn_close", QSize(30, 23), kSlate, Glyph::Cross, 18},
        {"btn_help", QSize(23, 23), kTeal, Glyph::Question, 19},
        {"btn_go", QSize(37, 23), kBlue, Glyph::Arrow, 19},
        {"btn_search", QSize(37, 23), kBlue, Glyph::Magnifier, 18},
        {"btn_reload", QSize(53, 36), kBlue, Glyph::Reload, 28},
        {"btn_ucc", QSize(37, 23), kTeal, Glyph::Ucc, 28},
        {"btn_addshop", QSize(37, 23), kAmberDark, Glyph::BagPlus, 21},
        {"btn_shopdel", QSize(37, 23), kRed, Glyph::Cross, 18},
        {"btn_shop2job", QSize(37, 23), kTeal, Glyph::Arrow, 19},
        {"btn_jobpart", QSize(37, 23), kGreen, Glyph::Check, 19},
        {"btn_jobbackup", QSize(37, 23), kNavy, Glyph::Arrow, 19},
        {"btn_jobrestore", QSize(37, 23), kGreen, Glyph::Reload, 19},
        {"btn_vindetail", QSize(30, 33), kBlue, Glyph::Info, 22},
        {"ill_pointer", QSize(25, 25), kSlate, Glyph::Pointer, 19},
        {"ill_pan", QSize(25, 25), kSlate, Glyph::Hand, 19},
        {"ill_zoombox", QSize(25, 25), kSlate, Glyph::ZoomBox, 19},
        {"ill_zoomin", QSize(25, 25), kSlate, Glyph::ZoomIn, 19},
        {"ill_zoomout", QSize(25, 25), kSlate, Glyph::ZoomOut, 19},
        {"ill_zoomfit", QSize(25, 25), kSlate, Glyph::ZoomFit, 19},
        {"ill_save", QSize(25, 25), kSlate, Glyph::Save, 19},
        {"ill_print", QSize(25, 25), kSlate, Glyph::Print, 19},
        {"btn_price", QSize(37, 23), kAmberDark, Glyph::PriceTag, 19},
        {"btn_prev", QSize(13, 13), kSlate, Glyph::ArrowLeft, 11},
        {"btn_next", QSize(13, 13), kSlate, Glyph::Arrow, 11},
        {"btn_print", QSize(37, 23), kBlue, Glyph::Printer, 19},
        {"btn_email", QSize(37, 23), kTeal, Glyph::Mail, 19},
        {"btn_save", QSize(37, 23), kNavy, Glyph::Disk, 18},
        {"btn_omvex", QSize(37, 23), kAmberDark, Glyph::Dealer, 19},
    };
    const std::pair<const char*, Look> looks[] = {
        {"", Look::Up}, {"_hover", Look::Hover}, {"_down", Look::Down}, {"_disabled", Look::Disabled}};
    for (const ButtonArt& b : buttons) {
        // Each button is listed once for each look, so the thirty buttons give 120 pictures. The
        // raised look has no suffix: btn_ok, btn_ok_hover, btn_ok_down, btn_ok_disabled.
        for (const auto& [suffix, look] : looks) {
            // The button is captured by value because the table is gone once makeStock returns.
            // look is copied under its own name since a structured binding can't be captured
            // directly before C++20.
            stock.append({QString::fromLatin1(b.name) + QLatin1String(suffix), b.size,
                          [b, look = look](QPainter& p) { drawButton(p, b, look); }});
        }
    }

    const std::pair<const char*, Glyph> groups[] = {{"en", Glyph::Engine},  {"mi", Glyph::Gear},
                                                    {"ch", Glyph::Chassis}, {"bo", Glyph::Body},
                                                    {"tr", Glyph::Seat},    {"el", Glyph::Bolt}};
    for (const auto& [code, glyph] : groups) {
        // A plain copy for the lambdas to capture, for the same reason as look above. The tabs
        // below do likewise.
        const Glyph g = glyph;
        stock.append({QStringLiteral("lgr_") + QLatin1String(code), QSize(81, 47),
                      [g](QPainter& p) { largeGroup(p, g, false); }});
        stock.append({QStringLiteral("lgr_") + QLatin1String(code) + QStringLiteral("_on"), QSize(81, 47),
                      [g](QPainter& p) { largeGroup(p, g, true); }});
    }

    const std::pair<const char*, TabGlyph> tabs[] = {{"groups", TabGlyph::Groups},
                                                     {"page", TabGlyph::Page},
                                                     {"vin", TabGlyph::Vin},
                                                     {"parts", TabGlyph::Parts}};
    for (const auto& [name, glyph] : tabs) {
        const TabGlyph g = glyph;
        stock.append({QStringLiteral("tab_") + QLatin1String(name), QSize(47, 58),
                      [g](QPainter& p) { tab(p, g, false); }});
        stock.append({QStringLiteral("tab_") + QLatin1String(name) + QStringLiteral("_on"), QSize(47, 58),
                      [g](QPainter& p) { tab(p, g, true); }});
    }

    stock.append({"login_off", QSize(53, 36), [](QPainter& p) { login(p, false); }});
    stock.append({"login_on", QSize(53, 36), [](QPainter& p) { login(p, true); }});
    stock.append({"bag_empty", QSize(40, 40), [](QPainter& p) { bag(p, false); }});
    stock.append({"bag_full", QSize(40, 40), [](QPainter& p) { bag(p, true); }});
    stock.append({"job", QSize(40, 40), [](QPainter& p) { job(p); }});
    stock.append({"nocar", QSize(129, 77), [](QPainter& p) { noCar(p); }});
    stock.append({"start", QSize(411, 87), [](QPainter& p) { startPicture(p); }});
    stock.append({"logo", QSize(97, 27), [](QPainter& p) { logo(p); }});

    // Here the end of the name, such as _on or _all, says which mode the button stands for.
    // Whether it is active follows in a second suffix: _x for inactive, _o for active, so
    // ugrmode_on_x is the ON button while another mode holds.
    const std::pair<const char*, const char*> modes[] = {{"ugrmode_on", "ON"},
                                                         {"ugrmode_all", "ALL"},
                                                         {"txtmode_on", "ON"},
                                                         {"txtmode_ucc", "UCC"},
                                                         {"txtmode_all", "ALL"}};
    for (const auto& [name, label] : modes) {
        const QString l = QString::fromLatin1(label);
        stock.append({QString::fromLatin1(name) + QStringLiteral("_x"), QSize(24, 24),
                      [l](QPainter& p) { modeButton(p, l, false); }});
        stock.append({QString::fromLatin1(name) + QStringLiteral("_o"), QSize(24, 24),
                      [l](QPainter& p) { modeButton(p, l, true); }});
    }
    stock.append({"view_x", QSize(48, 23), [](QPainter& p) { viewSwitch(p, false); }});
    stock.append({"view_o", QSize(48, 23), [](QPainter& p) { viewSwitch(p, true); }});
    stock.append({"memo_0", QSize(16, 16), [](QPainter& p) { memo(p, false); }});
    stock.append({"memo_1", QSize(16, 16), [](QPainter& p) { memo(p, true); }});
    stock.append({"photo_0", QSize(16, 16), [](QPainter& p) { photo(p, false); }});
    stock.append({"photo_1", QSize(16, 16), [](QPainter& p) { photo(p, true); }});
    stock.append({"nophoto", QSize(96, 56), [](QPainter& p) { noPhoto(p); }});
    stock.append({"tile_base", QSize(171, 158), [](QPainter& p) { tileBase(p); }});
    stock.append({"tile_select", QSize(171, 116), [](QPainter& p) { tileSelect(p); }});
    stock.append({"dlg_wait", QSize(240, 70), [](QPainter& p) { waitBackground(p); }});
    stock.append({"dlg_about", QSize(413, 343), [](QPainter& p) { aboutBackground(p); }});
    stock.append({"icon_app", QSize(32, 32), [](QPainter& p) { appIcon(p); }});
    return stock;
}

} // namespace

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid. C++ makes the setup of a local static happen once even when threads meet here.
const QList<PictureArt>& pictureStock() {
    static const QList<PictureArt> stock = makeStock();
    return stock;
}

// Returns the picture at scale times its logical size: btn_ok at scale 2 is 58 by 46 pixels. The
// drawing is run afresh at that size and not enlarged from a small image, so edges stay sharp.
// scale must be at least 1, as an image without size can't be painted on.
QImage render(const PictureArt& art, int scale) {
    QImage img(art.size * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without this, whatever a drawing leaves uncovered would
    // show random colours.
    img.fill(Qt::transparent);
    QPainter p(&img);
    // From here on the drawing function works in logical pixels and needn't know the scale.
    p.scale(scale, scale);
    art.draw(p);
    // The painter must let go of the image before it is handed back.
    p.end();
    return img;
}

// Writes the whole stock into the folder, creating it if needed, and returns the number of files:
// 170 pictures at two sizes make 340. The first failure ends the run with -1, and files written up
// to then stay. Existing files of the same name are replaced.
int writeStock(const QString& folder) {
    if (!QDir().mkpath(folder)) return -1;
    int written = 0;
    for (const PictureArt& art : pictureStock()) {
        // The @2x ending is Qt's convention for high-resolution pictures: given the plain name,
        // QIcon finds the double-sized file beside it by itself.
        for (int scale : {1, 2}) {
            const QString file = QDir(folder).filePath(
                art.name + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
            if (!render(art, scale).save(file, "PNG", 0)) return -1; // 0: the smallest file
            ++written;
        }
    }
    return written;
}

} // namespace gallery
