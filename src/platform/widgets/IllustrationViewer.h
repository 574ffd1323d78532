#pragma once

#include <QGraphicsView>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QGraphicsPixmapItem;
class QGraphicsScene;

namespace platform {

class ImagePack;
class AnnotationLayer;

// The illustration viewer: one page image of a picture pack with zoom, pan and clickable, coloured
// hotspots (annotations).
//
// - A page is loaded by naming the pack (setContainerFile) and the entry (setImageName), then
//   LoadImage(); every load starts without annotations. A pack that cannot be opened or an entry
//   that cannot be decoded leaves the viewer empty, ImageLoaded() false and lastError() saying why.
// - An annotation has a key and a text and one or more rectangles in image pixels; a key may be
//   added more than once. AddAnnotation makes the new one current; setAnnotationColor and
//   AddAnnotationRect act on the current ones; SelectAnnotation(key) makes every annotation of the
//   key current and SetSelectedColor recolours them. The fill is multiplied into the image, so the
//   drawn callout numbers stay readable under it.
// - Mouse modes: Pointer (hotspot events), ZoomBox (a dragged box is zoomed to), Pan (dragging
//   moves the page).
// - Events carry the pointer position in twips from the control's top-left corner (15 twips = 1
//   pixel). A click is a press and release of the left button over the same annotation. In pointer
//   mode the pointer entering an annotation raises AnnotationMouseIn once and leaving it
//   AnnotationMouseOut; ViewerMouseMove comes only for moves over no annotation.
// Colours are 24-bit blue-green-red values.
class IllustrationViewer : public QGraphicsView {
    Q_OBJECT
public:
    enum MouseMode { Pointer = 0, ZoomBox = 1, Pan = 3 };
    enum SaveFormat { Gif = 2 };
    static constexpr double kMinZoom = 1;    // percent
    static constexpr double kMaxZoom = 3200; // percent

    explicit IllustrationViewer(QWidget* parent = nullptr);
    ~IllustrationViewer() override;

    // ---- the page ----
    QString ContainerFile() const { return m_containerFile; }
    void setContainerFile(const QString& path);
    QString ImageName() const { return m_imageName; }
    void setImageName(const QString& name) { m_imageName = name; }
    // Loads ImageName from ContainerFile; false (lastError says why) when it cannot.
    bool LoadImage();
    // Shows an image that is already decoded (the page of another source); no annotations.
    void setImage(const QImage& image);
    // Empties the viewer.
    void Clear();
    bool ImageLoaded() const { return !m_image.isNull(); }
    int ImageWidth() const { return m_image.width(); }
    int ImageHeight() const { return m_image.height(); }
    // The page image (without hotspots), for printing.
    QImage Picture() const { return m_image; }
    QString lastError() const { return m_lastError; }

    // ---- view ----
    // 1: the whole page in the view; 2: the page's width fills the view, from its top.
    void FitImage(int mode);
    // Percent of image pixels to screen pixels.
    double Zoom() const;
    void setZoom(double percent); // clamped to kMinZoom..kMaxZoom, kept centred
    int mouseMode() const { return m_mouseMode; }
    void setMouseMode(int mode);
    void setViewerBackColor(int bgr);
    int viewerBackColor() const { return m_backColor; }
    void Redraw();

    // Writes the page image to a file; format Gif (2) is the only one. Written under a temporary
    // name and renamed; false (lastError says why) on failure, leaving no file behind.
    bool SaveImage(const QString& fileName, int format);

    // ---- annotations ----
    void AddAnnotation(const QString& key, const QString& text);
    void setAnnotationColor(int bgr);
    void AddAnnotationRect(int x, int y, int width, int height);
    // The number of annotations of the key, now current (0 for an unknown key: none is current).
    int SelectAnnotation(const QString& key);
    void SetSelectedColor(int bgr);
    void ClearAnnotations();

    int annotationCount() const { return int(m_annotations.size()); }
    // The colour of the first annotation of the key, -1 when there is none.
    int annotationColor(const QString& key) const;
    // The rectangles of all annotations of the key, in image pixels.
    QList<QRect> annotationRects(const QString& key) const;
    // The key of the annotation under a point of the control (pixels), "" when none.
    QString annotationAt(const QPoint& viewPos) const;
    // Where an image point lies in the control (pixels).
    QPoint viewPointOf(const QPointF& imagePoint) const;

signals:
    void AnnotationClick(const QString& key, const QString& text);
    void AnnotationDblClick(const QString& key, const QString& text);
    void AnnotationMouseIn(const QString& key, const QString& text, int button, int shift, int x, int y);
    void AnnotationMouseOut(const QString& key, const QString& text, int button, int shift, int x, int y);
    void ViewerMouseMove(int button, int shift, int x, int y);
    // The zoom changed (a zoom step, a box, a fit).
    void ZoomChanged(double percent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class AnnotationLayer;
    // One hotspot: its key, text, colour and rectangles (image pixels).
    struct Annotation {
        QString key, text;
        int colour = 0xFFFFFF;
        QList<QRect> rects;
        QRect bounds;
    };
    static constexpr int kNone = -1;

    int itemAt(const QPoint& viewPos) const; // the annotation's index, kNone
    void hoverTo(int annotation, QMouseEvent* event);
    void zoomToBox(const QRectF& sceneRect);
    void showImage(const QImage& image);
    void colour(int annotation, int bgr);

    QGraphicsScene* m_scene = nullptr;
    QGraphicsPixmapItem* m_pixmap = nullptr;
    QImage m_image;
    QString m_containerFile;
    QString m_imageName;
    QString m_lastError;
    std::unique_ptr<ImagePack> m_pack; // kept open while the container stays the same
    // The hotspots, painted by one item over the page (not an item each: a page may carry tens of
    // thousands), and found by key through their index.
    std::vector<Annotation> m_annotations;
    QHash<QString, std::vector<int>> m_byKey;
    AnnotationLayer* m_layer = nullptr;
    std::vector<int> m_current;
    int m_hover = kNone;
    int m_pressed = kNone;
    quint64 m_clears = 0; // ClearAnnotations so far: tells a handler's clearing from none
    int m_mouseMode = Pointer;
    int m_backColor = 0xFFFFFF;
    QRectF m_lastBox;
};

} // namespace platform
