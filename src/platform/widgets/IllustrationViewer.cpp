/*
 * Shows one picture in a zoomable view and lays coloured, clickable hotspots over it. The scene
 * uses the picture's pixels as coordinates, so hotspot rectangles need no conversion when the zoom
 * changes. The hotspots live in one list in the viewer; a single graphics item above the picture
 * paints them, and hit testing walks the same list. Other places refer to them by index, which
 * holds because they are removed all at once. Signal handlers may clear the list, so the mouse
 * code copies a hotspot before it emits. Loading, setting or clearing a picture drops the hotspots
 * too.
 */
#include "platform/widgets/IllustrationViewer.h"

#include "platform/GridFiles.h"
#include "platform/Twips.h"
#include "platform/widgets/GridColor.h"
#include "platform/widgets/ImagePack.h"

#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>

#include <gif_lib.h>

#include <algorithm>
#include <cmath>

namespace platform {

// Every hotspot of the page in one item above it, each painted multiplied into the page.
class AnnotationLayer : public QGraphicsItem {
public:
    // Keeps a reference to the viewer and reads its hotspot list when painting, so a colour change
    // needs an update() but no copying.
    explicit AnnotationLayer(const IllustrationViewer& viewer) : m_viewer(viewer) {
        setZValue(1);
        setFlag(QGraphicsItem::ItemUsesExtendedStyleOption); // paint gets the exposed part
    }
    enum { Type = UserType + 108 };
    int type() const override { return Type; }

    // The layer covers every rectangle given to it (it only grows until cleared).
    void cover(const QRect& r) {
        if (m_bounds.contains(QRectF(r))) return;
        // Must come before the bounds change: the scene uses the old bounds to find and repaint
        // the item's former area.
        prepareGeometryChange();
        m_bounds = m_bounds.united(QRectF(r));
    }
    void clearBounds() {
        prepareGeometryChange();
        m_bounds = QRectF();
    }

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override {
        const QRectF exposed = option->exposedRect;
        // The view runs with DontSavePainterState, so the item has to restore the painter itself;
        // otherwise the multiply mode would carry over to whatever is drawn next.
        painter->save();
        // multiplied, not covered: the black of the drawn numbers stays black under any fill
        painter->setCompositionMode(QPainter::CompositionMode_Multiply);
        // Multiplying by white changes nothing, so a hotspot in white is invisible. Yellow (255,
        // 255, 0) turns white paper yellow and leaves black lines black.
        for (const IllustrationViewer::Annotation& a : m_viewer.m_annotations) {
            if (!exposed.intersects(QRectF(a.bounds))) continue;
            const QColor fill = colorFromBgr(a.colour);
            for (const QRect& r : a.rects)
                painter->fillRect(r, fill);
        }
        painter->restore();
    }

private:
    const IllustrationViewer& m_viewer;
    QRectF m_bounds;
};

namespace {

// Writes an image as a GIF file (256 colours at most, chosen by Qt's palette reduction).
bool writeGifFile(const QImage& source, const QString& path, QString* error) {
    QImage indexed =
        source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::NoOpaqueDetection);
    if (indexed.isNull()) {
        *error = QStringLiteral("the picture could not be reduced to 256 colours.");
        return false;
    }
    const QList<QRgb> table = indexed.colorTable();
    int bits = 1;
    // GIF colour tables have a power of two as their size. 200 colours need 8 bits, as 128 is too
    // few, and the 56 entries left over are filled with black.
    while ((1 << bits) < table.size())
        ++bits;
    ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
    if (!map) {
        *error = QStringLiteral("out of memory.");
        return false;
    }
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        map->Colors[i].Red = GifByteType(qRed(c));
        map->Colors[i].Green = GifByteType(qGreen(c));
        map->Colors[i].Blue = GifByteType(qBlue(c));
    }
    int err = 0;
    // The false allows an existing file to be overwritten, as the target may already have been
    // created as a temporary file.
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &err);
    if (!gif) {
        GifFreeMapObject(map);
        *error = QString::fromUtf8(GifErrorString(err));
        return false;
    }
    // The version is written together with the screen description, so it has to be set before
    // that.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), bits, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    // Stops at the first line that fails, and does not start at all if one of the descriptions
    // failed.
    for (int y = 0; ok && y < indexed.height(); ++y)
        ok = EGifPutLine(gif, const_cast<GifPixelType*>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
    // Closing frees the GIF object, so its error code is read first. The colour map can be freed
    // here because the library made its own copy for the screen description.
    const int writeError = gif->Error;
    GifFreeMapObject(map);
    // Closed even after a failed write, to release the file. Closing writes the end of the file,
    // so its failure counts as a failed save as well.
    const bool closed = EGifCloseFile(gif, &err) == GIF_OK;
    if (!ok || !closed) {
        *error = QString::fromUtf8(GifErrorString(ok ? err : writeError));
        return false;
    }
    return true;
}

// Packs the modifiers into bits: Shift 1, Ctrl 2, Alt 4. Shift with Alt gives 5.
int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// Packs the held buttons into bits: left 1, right 2, middle 4. Left and right together give 3.
int buttonsOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

} // namespace

IllustrationViewer::IllustrationViewer(QWidget* parent) : QGraphicsView(parent) {
    m_scene = new QGraphicsScene(this);
    setScene(m_scene);
    m_layer = new AnnotationLayer(*this);
    m_scene->addItem(m_layer);
    setFrameShape(QFrame::NoFrame);
    // Changing the zoom keeps the middle of the view in place; code that wants another spot calls
    // centerOn afterwards.
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setViewerBackColor(m_backColor);
    // Qt reports the rubber band while it is dragged and sends an empty rectangle when the drag
    // ends. The last real box is therefore remembered and used for the zoom at the end. A click
    // without a drag leaves no box and changes nothing.
    connect(this, &QGraphicsView::rubberBandChanged, this, [this](QRect viewRect, QPointF from, QPointF to) {
        if (!viewRect.isNull()) {
            m_lastBox = QRectF(from, to).normalized();
        } else if (!m_lastBox.isEmpty()) {
            const QRectF box = m_lastBox;
            m_lastBox = QRectF();
            zoomToBox(box);
        }
    });
}

IllustrationViewer::~IllustrationViewer() = default;

void IllustrationViewer::setContainerFile(const QString& path) {
    // The opened pack is kept while the path stays the same, so loading several pictures from one
    // container opens it once. A new path drops the pack, and the next LoadImage opens the new
    // one.
    if (path != m_containerFile) m_pack.reset();
    m_containerFile = path;
}

bool IllustrationViewer::LoadImage() {
    // The old picture goes first, so a failed load leaves the viewer empty, with the reason in
    // m_lastError.
    Clear();
    m_lastError.clear();
    if (!m_pack) {
        std::optional<ImagePack> pack = ImagePack::open(m_containerFile, &m_lastError);
        if (!pack) return false;
        m_pack = std::make_unique<ImagePack>(std::move(*pack));
    }
    const QImage image = m_pack->image(m_imageName, &m_lastError);
    if (image.isNull()) return false;
    showImage(image);
    return true;
}

void IllustrationViewer::setImage(const QImage& image) {
    Clear();
    m_lastError.clear();
    if (!image.isNull()) showImage(image);
}

// Expects a cleared viewer, as both callers provide: it sets m_pixmap without removing an earlier
// item from the scene.
void IllustrationViewer::showImage(const QImage& image) {
    m_image = image;
    m_pixmap = m_scene->addPixmap(QPixmap::fromImage(image));
    m_pixmap->setTransformationMode(Qt::SmoothTransformation);
    m_pixmap->setZValue(0);
    // One scene unit is one image pixel, with the origin at the top left; zoom boxes and hotspot
    // rectangles rely on this.
    m_scene->setSceneRect(QRectF(0, 0, image.width(), image.height()));
}

void IllustrationViewer::Clear() {
    ClearAnnotations();
    if (m_pixmap) {
        // Removing an item hands its ownership back from the scene, so it is deleted here.
        m_scene->removeItem(m_pixmap);
        delete m_pixmap;
        m_pixmap = nullptr;
    }
    m_image = QImage();
    m_scene->setSceneRect(QRectF());
}

// Mode 2 fits the width and shows the top of the page; any other value fits the whole page. For a
// page of 1000x1400 in a view of 800x600 the whole page gives min(0.8, 0.43) = 0.43.
void IllustrationViewer::FitImage(int mode) {
    if (!ImageLoaded()) return;
    const QRectF page(0, 0, m_image.width(), m_image.height());
    const QSize area = viewport()->size();
    if (area.isEmpty()) return;
    double scale = 1;
    if (mode == 2) {
        scale = double(area.width()) / page.width();
        // a vertical scroll bar takes part of the width when the page is then taller than the view
        if (page.height() * scale > area.height()) {
            const int bar = verticalScrollBar()->sizeHint().width();
            // In the same example the width alone gives 0.8 and a page 1120 high, more than 600.
            // With a scroll bar 15 pixels wide the scale becomes 785 / 1000 = 0.785, so no
            // horizontal scrolling is needed.
            scale = double(std::max(1, area.width() - bar)) / page.width();
        }
    } else {
        scale = std::min(area.width() / page.width(), area.height() / page.height());
    }
    // The limits are in percent while the scale is a factor, hence the step through 100 and back.
    scale = std::clamp(scale * 100, kMinZoom, kMaxZoom) / 100;
    setTransform(QTransform::fromScale(scale, scale));
    if (mode == 2)
        centerOn(page.center().x(), mapToScene(viewport()->rect()).boundingRect().height() / 2);
    else
        centerOn(page.center());
    emit ZoomChanged(Zoom());
}

double IllustrationViewer::Zoom() const {
    return transform().m11() * 100;
}

void IllustrationViewer::setZoom(double percent) {
    // A NaN would pass through the clamp unchanged and spoil the transform. Finite values out of
    // range, zero and negative ones included, are brought to the nearest limit.
    if (!std::isfinite(percent)) return;
    const double z = std::clamp(percent, kMinZoom, kMaxZoom) / 100;
    // Replaces the transform instead of multiplying it, so repeated calls do not add up.
    setTransform(QTransform::fromScale(z, z));
    emit ZoomChanged(Zoom());
}

void IllustrationViewer::zoomToBox(const QRectF& box) {
    // Boxes under two image pixels in either direction are taken as no real selection; this also
    // keeps the divisions below away from zero.
    if (box.width() < 2 || box.height() < 2) return;
    const QSize area = viewport()->size();
    const double scale = std::min(area.width() / box.width(), area.height() / box.height());
    // A box of 200x100 in a view of 800x600 gives min(4, 6) = 4, so 400 percent, within the limits
    // of setZoom. Centring comes after it because the scroll range depends on the new scale.
    setZoom(scale * 100);
    centerOn(box.center());
}

void IllustrationViewer::setMouseMode(int mode) {
    // An unknown mode falls back to Pointer, the mode in which hotspots react to the mouse.
    m_mouseMode = (mode == ZoomBox || mode == Pan) ? mode : Pointer;
    setDragMode(m_mouseMode == ZoomBox ? QGraphicsView::RubberBandDrag
                : m_mouseMode == Pan   ? QGraphicsView::ScrollHandDrag
                                       : QGraphicsView::NoDrag);
    if (m_mouseMode == Pointer) viewport()->unsetCursor();
    // Set after setDragMode, because leaving the hand drag resets the viewport's cursor and would
    // take the cross away.
    if (m_mouseMode == ZoomBox) viewport()->setCursor(Qt::CrossCursor);
}

void IllustrationViewer::setViewerBackColor(int bgr) {
    m_backColor = bgr;
    setBackgroundBrush(colorFromBgr(bgr));
}

void IllustrationViewer::Redraw() {
    viewport()->update();
}

bool IllustrationViewer::SaveImage(const QString& fileName, int format) {
    m_lastError.clear();
    if (format != Gif) {
        m_lastError = QStringLiteral("Only GIF files can be written.");
        return false;
    }
    if (!ImageLoaded()) {
        m_lastError = QStringLiteral("No picture is shown.");
        return false;
    }
    // The picture is written to a temporary path, and commit runs only after a complete write.
    // Both error returns above it leave the commit undone.
    GridPendingFile pending;
    if (!pending.open(fileName, &m_lastError)) return false;
    QString why;
    if (!writeGifFile(m_image, pending.tempPath(), &why)) {
        m_lastError = QStringLiteral("Cannot write %1: %2").arg(fileName, why);
        return false;
    }
    return pending.commit(&m_lastError);
}

// ---- annotations ----

void IllustrationViewer::AddAnnotation(const QString& key, const QString& text) {
    // Keys need not be unique: the map holds a list of indexes per key. The new hotspot becomes
    // the current selection, so the rectangles and colour that follow go to it. It starts white,
    // without rectangles, and so shows nothing yet.
    const int index = int(m_annotations.size());
    m_annotations.push_back({key, text, 0xFFFFFF, {}, {}});
    m_byKey[key].push_back(index);
    m_current = {index};
}

void IllustrationViewer::colour(int annotation, int bgr) {
    Annotation& a = m_annotations[size_t(annotation)];
    if (a.colour == bgr) return;
    a.colour = bgr;
    // A hotspot without rectangles covers no area, so there is nothing to repaint.
    if (!a.bounds.isEmpty()) m_layer->update(QRectF(a.bounds));
}

void IllustrationViewer::setAnnotationColor(int bgr) {
    for (const int a : m_current)
        colour(a, bgr);
}

// Adds the rectangle to every selected hotspot, in image pixels. Sizes of zero or less are
// ignored. The united bounds serve painting and hit testing as a quick first check.
void IllustrationViewer::AddAnnotationRect(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    const QRect r(x, y, width, height);
    for (const int index : m_current) {
        Annotation& a = m_annotations[size_t(index)];
        a.rects.push_back(r);
        a.bounds = a.bounds.united(r);
        m_layer->cover(r);
    }
    m_layer->update(QRectF(r));
}

// Selects all hotspots with the key and returns their number. An unknown key selects none, and
// colour changes and rectangles then have no effect until the next selection.
int IllustrationViewer::SelectAnnotation(const QString& key) {
    m_current = m_byKey.value(key);
    return int(m_current.size());
}

void IllustrationViewer::SetSelectedColor(int bgr) {
    setAnnotationColor(bgr);
}

void IllustrationViewer::ClearAnnotations() {
    m_current.clear();
    m_hover = kNone;
    m_pressed = kNone;
    // Counted even when the list is already empty. hoverTo compares this number around a signal to
    // learn whether its indexes still hold.
    ++m_clears;
    if (m_annotations.empty()) return;
    // Asked for while the layer still has its old bounds, as these tell the scene which area to
    // repaint.
    m_layer->update();
    m_annotations.clear();
    m_byKey.clear();
    m_layer->clearBounds();
}

int IllustrationViewer::annotationColor(const QString& key) const {
    const auto it = m_byKey.constFind(key);
    // Hotspots sharing a key can differ in colour; the first one added answers. A key enters the
    // map together with an index, so its list is never empty and front() is valid.
    return it == m_byKey.cend() ? -1 : m_annotations[size_t(it->front())].colour;
}

QList<QRect> IllustrationViewer::annotationRects(const QString& key) const {
    QList<QRect> out;
    for (const int a : m_byKey.value(key))
        out += m_annotations[size_t(a)].rects;
    return out;
}

// Returns the index of the topmost hotspot under a view position, or kNone. The bounds alone do
// not decide: with rectangles of 10x10 at (0, 0) and (100, 100), the point (50, 50) lies within
// the bounds but hits neither.
int IllustrationViewer::itemAt(const QPoint& viewPos) const {
    const QPointF p = mapToScene(viewPos);
    // the one added last lies on top
    for (int i = int(m_annotations.size()) - 1; i >= 0; --i) {
        const Annotation& a = m_annotations[size_t(i)];
        if (!QRectF(a.bounds).contains(p)) continue;
        for (const QRect& r : a.rects)
            if (QRectF(r).contains(p)) return i;
    }
    return kNone;
}

QString IllustrationViewer::annotationAt(const QPoint& viewPos) const {
    const int a = itemAt(viewPos);
    return a == kNone ? QString() : m_annotations[size_t(a)].key;
}

QPoint IllustrationViewer::viewPointOf(const QPointF& imagePoint) const {
    return mapFromScene(imagePoint);
}

// ---- mouse ----

void IllustrationViewer::hoverTo(int annotation, QMouseEvent* event) {
    if (annotation == m_hover) return;
    const QPoint pos = event ? event->position().toPoint() : QPoint();
    const int x = pixelsToTwips(pos.x()), y = pixelsToTwips(pos.y());
    const int button = event ? buttonsOf(event->buttons()) : 0;
    const int shift = event ? shiftOf(event->modifiers()) : 0;
    if (m_hover != kNone) {
        // copies: a handler may clear the hotspots
        const Annotation old = m_annotations[size_t(m_hover)];
        // Reset before the signal, so that a handler calling back into the viewer does not find
        // the old hotspot still hovered.
        m_hover = kNone;
        const quint64 page = m_clears;
        emit AnnotationMouseOut(old.key, old.text, button, shift, x, y);
        // After a clear the index passed in refers to a list that is gone, so the enter signal is
        // dropped; the next mouse move finds the hotspot afresh.
        if (m_clears != page) return; // the handler cleared the hotspots
    }
    m_hover = annotation;
    if (annotation != kNone) {
        const Annotation a = m_annotations[size_t(annotation)];
        emit AnnotationMouseIn(a.key, a.text, button, shift, x, y);
    }
}

void IllustrationViewer::mousePressEvent(QMouseEvent* event) {
    if (m_mouseMode == Pointer && event->button() == Qt::LeftButton)
        m_pressed = itemAt(event->position().toPoint());
    QGraphicsView::mousePressEvent(event);
}

void IllustrationViewer::mouseMoveEvent(QMouseEvent* event) {
    QGraphicsView::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    // The hover is brought up to date before the check below, so leaving a hotspot sends its leave
    // signal and then the plain move in one event.
    if (m_mouseMode == Pointer) hoverTo(itemAt(pos), event);
    // a move over a hotspot is the hotspot's: the page keeps the hotspot's tip up meanwhile
    if (m_hover != kNone) return;
    emit ViewerMouseMove(buttonsOf(event->buttons()), shiftOf(event->modifiers()), pixelsToTwips(pos.x()),
                         pixelsToTwips(pos.y()));
}

void IllustrationViewer::mouseReleaseEvent(QMouseEvent* event) {
    QGraphicsView::mouseReleaseEvent(event);
    if (m_mouseMode != Pointer || event->button() != Qt::LeftButton) return;
    // A click needs press and release on the same hotspot. The remembered press is cleared before
    // the signal goes out; a clear of the hotspots in between also resets it, so the index used
    // here is still valid.
    const int pressed = m_pressed;
    m_pressed = kNone;
    if (pressed != kNone && pressed == itemAt(event->position().toPoint())) {
        const Annotation a = m_annotations[size_t(pressed)];
        emit AnnotationClick(a.key, a.text);
    }
}

// A double click arrives as click, then double click: the first release has already emitted
// AnnotationClick.
void IllustrationViewer::mouseDoubleClickEvent(QMouseEvent* event) {
    QGraphicsView::mouseDoubleClickEvent(event);
    if (m_mouseMode != Pointer || event->button() != Qt::LeftButton) return;
    const int hit = itemAt(event->position().toPoint());
    if (hit != kNone) {
        // the release that follows is no click of its own
        m_pressed = kNone;
        const Annotation a = m_annotations[size_t(hit)];
        emit AnnotationDblClick(a.key, a.text);
    }
}

void IllustrationViewer::leaveEvent(QEvent* event) {
    QGraphicsView::leaveEvent(event);
    // No mouse move arrives after the pointer has left, so the hover has to be ended here.
    hoverTo(kNone, nullptr);
}

void IllustrationViewer::wheelEvent(QWheelEvent* event) {
    // the wheel scrolls; Ctrl and the wheel zoom by steps of a quarter
    if (event->modifiers() & Qt::ControlModifier) {
        // One notch of a common wheel is 120 units. A notch up takes 100 percent to 125, a notch
        // down to 80; finer devices send fractions, which the power turns into smaller steps. A
        // purely sideways turn gives 0 and leaves the zoom alone.
        const double steps = event->angleDelta().y() / 120.0;
        if (steps != 0) setZoom(Zoom() * std::pow(1.25, steps));
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

} // namespace platform
