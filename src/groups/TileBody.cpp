/*
 * Draws the tiles of the group browser in a single widget and turns mouse, tooltip and
 * screen-reader requests back into tile indexes. The `tiles` vector is the shared state: painting,
 * hit testing and the accessible list read it afresh, and partRect gives them the same rectangles.
 * Tile corners are kept in twips and converted to pixels when a rectangle is asked for. Clicks
 * leave through the callbacks `clicked` and `doubleClicked`, which may be unset. After the tiles
 * have been replaced, refilled() has to be called so that the screen and screen readers follow.
 */
#include "TileBody.h"

#include "platform/Twips.h"
#include "platform/widgets/GridColor.h"

#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

namespace groups {

using platform::twipsToPixels;

namespace {

// the elements: offset from the tile's corner and size, in twips
struct PartPlace {
    int dx, dy, w, h;
};
// Indexed by the numeric value of TilePart, so the rows must keep the order of that enum.
constexpr PartPlace kPlaces[] = {
    {0, 0, 2565, 2370},     // Base
    {0, 630, 2565, 1740},   // Select
    {90, 150, 2385, 420},   // Caption
    {270, 720, 2055, 1545}, // Thumb
};

// Shared by paintEvent and paintedTexts, so the reported layout of a caption stays the drawn one.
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
    // The comparison uses the size in device-independent pixels, the unit of the box, so a
    // high-density picture that fits exactly also takes the quick path.
    if (picture.deviceIndependentSize() == QSizeF(box.size())) {
        p.drawPixmap(box.topLeft(), picture);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawPixmap(box, picture);
    // The painter is shared by the whole paint event, so the hint is taken back for the pictures
    // that follow.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// A shown tile as screen readers see it: an item of the body's list.
class TileItemAccessible : public QAccessibleInterface {
public:
    // The interface may outlive both a fill and the body itself: the guarded pointer turns null
    // with the body, and an index past the shown count makes the item invalid until a larger fill
    // covers it again.
    TileItemAccessible(TileBody* body, int index) : m_body(body), m_index(index) {}

    bool isValid() const override { return m_body && m_index < m_body->shownCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_body ? m_body->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_body ? QAccessible::queryAccessibleInterface(m_body.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return {};
        return m_body->tiles[size_t(m_index)].text;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = m_body->partRect(m_index, TilePart::Base);
        return QRect(m_body->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State st;
        st.selectable = true;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        st.selected = m_body->tiles[size_t(m_index)].selected;
        // The visible region leaves out what parent widgets clip away, so a tile scrolled out of
        // the frame counts as off screen.
        const QRect shown = m_body->visibleRegion().boundingRect();
        st.offscreen = !shown.intersects(m_body->partRect(m_index, TilePart::Base));
        return st;
    }

private:
    QPointer<TileBody> m_body;
    int m_index;
};

// The body as screen readers see it: a list of the shown tiles.
class TileBodyAccessible : public QAccessibleWidget {
public:
    explicit TileBodyAccessible(TileBody* body) : QAccessibleWidget(body, QAccessible::List) {}

    int childCount() const override { return body()->shownCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return QAccessible::accessibleInterface(body()->accessibleItem(index));
    }
    // The search goes through the registered ids, so it compares the same interface objects that
    // child() hands out.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessible::accessibleInterface(body()->accessibleItem(i)) == child) return i;
        return -1;
    }
    // A hit can land on a tile that is selected but not shown, which may lie past the accessible
    // children; hence the range check.
    QAccessibleInterface* childAt(int x, int y) const override {
        TilePart part = TilePart::Base;
        const int index = body()->hit(body()->mapFromGlobal(QPoint(x, y)), &part);
        return index >= 0 && index < childCount() ? child(index) : nullptr;
    }

private:
    TileBody* body() const { return static_cast<TileBody*>(widget()); }
};

// Returning null for other classes lets Qt go on to its other factories.
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TileBody::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new TileBodyAccessible(static_cast<TileBody*>(object));
    return nullptr;
}

} // namespace

TileBody::TileBody(QWidget* parent) : QWidget(parent) {
    // A static initialiser runs once, so the factory is installed with the first body and not
    // again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)installed;
}

// The ids were registered by this body, so it also removes them; 0 marks a tile whose interface
// was never asked for.
TileBody::~TileBody() {
    for (QAccessible::Id id : m_accessibleItems)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

// Counting stops at the first hidden tile: shown, shown, hidden, shown gives 2. Accessible
// children are therefore numbered like the tiles.
int TileBody::shownCount() const {
    // a fill shows tiles 0 to its count - 1
    int n = 0;
    while (n < int(tiles.size()) && tiles[size_t(n)].shown)
        ++n;
    return n;
}

// Interfaces are made on first request and kept, so a screen reader gets the same object for an
// index each time. The id list grows with the tiles and never shrinks, which lets the destructor
// find ids from a larger, earlier fill.
QAccessible::Id TileBody::accessibleItem(int index) const {
    if (index < 0 || index >= int(tiles.size())) return 0;
    if (m_accessibleItems.size() < tiles.size()) m_accessibleItems.resize(tiles.size(), 0);
    QAccessible::Id& id = m_accessibleItems[size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new TileItemAccessible(const_cast<TileBody*>(this), index));
    return id;
}

void TileBody::refilled() {
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

// Corner and offset are added in twips and converted once, so no rounding from two conversions
// adds up. For a tile at (2715, 0) the thumbnail starts at twips (2985, 720).
QRect TileBody::partRect(const QPoint& corner, TilePart part) {
    const PartPlace& p = kPlaces[int(part)];
    return {twipsToPixels(corner.x() + p.dx), twipsToPixels(corner.y() + p.dy), twipsToPixels(p.w),
            twipsToPixels(p.h)};
}

// Without such a tile the rectangle is empty, and updatePart then repaints nothing.
QRect TileBody::partRect(int index, TilePart part) const {
    const Tile* t = tile(index);
    return t ? partRect(t->corner, part) : QRect();
}

// The search runs against the painting order, so the topmost element wins. At twips (100, 700)
// from the corner the point is left of the thumbnail and below the caption: it is Select on a
// selected tile, else Base. `part` is written on a hit and left alone otherwise.
int TileBody::hit(const QPoint& pos, TilePart* part) const {
    // a later tile lies over an earlier one; within a tile the thumbnail is on top
    for (int i = int(tiles.size()) - 1; i >= 0; --i) {
        const Tile& t = tiles[size_t(i)];
        if (!t.shown && !t.selected) continue;
        for (TilePart p : {TilePart::Thumb, TilePart::Caption, TilePart::Select, TilePart::Base}) {
            // Select depends on the selection alone, the other parts on `shown`; a hidden but
            // selected tile can still be hit on its selection area.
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

// Later tiles are painted over earlier ones, and inside a tile the order is base, selection,
// caption, thumbnail; hit() relies on this order. A tile that is selected but hidden gets its
// selection picture and nothing else.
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

// Tile and part are remembered for whichever button is pressed; the release handler decides by
// them and does not look at its own position.
void TileBody::mousePressEvent(QMouseEvent* event) {
    m_pressed = hit(event->position().toPoint(), &m_pressedPart);
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void TileBody::mouseReleaseEvent(QMouseEvent* event) {
    const int index = m_pressed;
    // Cleared before the callback, so the press is used up whatever `clicked` does, and for other
    // buttons too.
    m_pressed = -1;
    if (event->button() != Qt::LeftButton || index < 0) return;
    if ((m_pressedPart == TilePart::Thumb || m_pressedPart == TilePart::Base) && clicked) clicked(index);
}

// Qt sends this event in place of the second press, so it has to record the hit itself; the
// release that follows reads it.
void TileBody::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressed = hit(event->position().toPoint(), &m_pressedPart);
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton || m_pressed < 0) return;
    // On a selected tile the Select part lies over Base from 630 twips down, so a second press
    // beside the thumbnail reports Select there. That is why Select counts here and Base does not.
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
            // The rectangle passed along makes Qt hide the tip once the pointer leaves that part.
            QToolTip::showText(help->globalPos(), tiles[size_t(index)].tip, this, partRect(index, part));
        } else {
            QToolTip::hideText();
            // An ignored tooltip event goes on to the parent widget, which may have a tip of its
            // own.
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace groups
