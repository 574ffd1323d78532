#pragma once

#include "platform/widgets/PaintedTexts.h"

#include <QAccessible>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace groups {

// The elements of a tile, from back to front: the background, the selection frame, the caption
// and the thumbnail.
enum class TilePart { Base, Select, Caption, Thumb };

// One tile of the group browser.
struct Tile {
    QPoint corner;         // twips, in the body
    bool shown = false;    // the background, the caption and the thumbnail
    bool selected = false; // the selection frame
    int colour = 0xFF0000; // of the caption, blue-green-red
    QString tag;           // the unit group
    QString text;          // the caption
    QString tip;           // the tooltip of the caption and the thumbnail
    QPixmap thumbnail;     // stretched to its box; none: nothing drawn
};

// The body of the group browser (`picSBody`): one control that paints every tile and takes their
// mouse events. Each element lies at its fixed offset from its tile's corner; only the tiles in the
// exposed part are painted. A press on any element takes the focus, the release of a left press on
// the thumbnail or the background clicks its tile, a left double click on the thumbnail or the
// selection frame double-clicks it; the caption and the thumbnail show the tile's tooltip.
class TileBody : public QWidget, public platform::PaintedTexts {
    Q_OBJECT
public:
    explicit TileBody(QWidget* parent);
    ~TileBody() override;

    std::vector<Tile> tiles;
    QPixmap basePicture, selectPicture;
    std::function<void(int index)> clicked, doubleClicked;

    // Tile `index`, or nullptr outside the tiles made.
    const Tile* tile(int index) const {
        return index >= 0 && index < int(tiles.size()) ? &tiles[size_t(index)] : nullptr;
    }
    // An element's rectangle in the body, in pixels.
    static QRect partRect(const QPoint& cornerTwips, TilePart part);
    QRect partRect(int index, TilePart part) const;
    // The element on top at a point of the body: the tile's index and the element, or -1.
    int hit(const QPoint& pos, TilePart* part) const;
    // Asks for a paint of one element (of a tile that exists).
    void updatePart(int index, TilePart part);
    // After a fill: the whole body is painted again, and screen readers learn of the new tiles.
    void refilled();
    // The tiles as screen readers see them: the body is a list whose items are the shown tiles
    // (their captions as names, their selection frames as their selected state).
    int shownCount() const;
    QAccessible::Id accessibleItem(int index) const;

    QList<Text> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // the element a press went to: its release goes there as well
    int m_pressed = -1;
    TilePart m_pressedPart = TilePart::Base;
    mutable std::vector<QAccessible::Id> m_accessibleItems; // made when first asked for, by tile
};

} // namespace groups
