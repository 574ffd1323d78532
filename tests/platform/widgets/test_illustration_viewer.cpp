// The illustration viewer: loading from a pack, fit and zoom, annotations and their events with
// synthetic mouse input, GIF export read back.

#include "ImageBytes.h"
#include "TestSupport.h"
#include "platform/widgets/GridColor.h"
#include "platform/widgets/IllustrationViewer.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include <gtest/gtest.h>

using platform::IllustrationViewer;

namespace {

// The number 12 is drawn inside the rectangle from (100, 100), 40 wide and 20 high, which is the
// very rectangle the test of the callout numbers later annotates. Changing one means changing the
// other. A page must be larger than 140 x 120 to hold the whole number.
QByteArray png(int w, int h, QColor fill = Qt::white) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawText(QRect(100, 100, 40, 20), Qt::AlignCenter, QStringLiteral("12"));
    // The painter has to be finished before the image is encoded, so that nothing is still
    // painting on it when it is read.
    p.end();
    return testsupport::imageBytes(img);
}

// The path is built from the folder, so the folder must stay declared before it. Both pages differ
// in shape on purpose: 400 x 300 fits the view of the tests, 200 x 600 is narrower and far taller.
struct Pack {
    testsupport::TempFolder dir;
    QString path = dir.file("K10.tkf");
    Pack() {
        auto db = testsupport::makeDatabase(
            path, "CREATE TABLE entry(name TEXT PRIMARY KEY COLLATE NOCASE, data BLOB);");
        db->execute("INSERT INTO entry VALUES (?1, ?2)", {QString("1101011.tif"), png(400, 300)});
        db->execute("INSERT INTO entry VALUES (?1, ?2)", {QString("1101020.tif"), png(200, 600)});
        // This row exists and only its bytes are bad, so a load finds the entry and fails while
        // decoding. A name that is not in the table fails one step earlier.
        db->execute("INSERT INTO entry VALUES (?1, ?2)", {QString("BROKEN.tif"), QByteArray("no picture")});
    }
};

// A viewer of 415 x 315 pixels showing the first page at 100 %.
struct Shown {
    // The pack comes before the viewer, so its file exists when the viewer is set up and its
    // folder is removed only after the viewer is gone.
    Pack pack;
    IllustrationViewer v;
    Shown() {
        // The view is 15 pixels larger than the page in each direction, which leaves room for all
        // of the page at 100 %. Tests can therefore send the mouse to any page position through
        // viewPointOf.
        v.resize(415, 315);
        v.show();
        v.setContainerFile(pack.path);
        // The entry is stored as 1101011.tif, so this load also depends on names being matched
        // without regard to case.
        v.setImageName("1101011.TIF");
        // An EXPECT and not an ASSERT, because the fatal kind returns from its function and does
        // not compile in a constructor. A failed load is reported, but the test goes on with an
        // empty viewer.
        EXPECT_TRUE(v.LoadImage()) << qPrintable(v.lastError());
        v.setZoom(100);
        // (200, 150) is the middle of the 400 x 300 page.
        v.centerOn(200, 150);
    }
};

} // namespace

TEST(IllustrationViewer, LoadsAPackEntryAndStartsEveryLoadWithoutAnnotations) {
    Shown s;
    EXPECT_TRUE(s.v.ImageLoaded());
    EXPECT_EQ(s.v.ImageWidth(), 400);
    EXPECT_EQ(s.v.ImageHeight(), 300);
    EXPECT_EQ(s.v.Picture().size(), QSize(400, 300));
    // AddAnnotation names the key and its text, and the rectangle that follows belongs to it. The
    // count goes by rectangles: one key with one rectangle gives 1.
    s.v.AddAnnotation("7", "BOLT");
    s.v.AddAnnotationRect(10, 10, 20, 20);
    ASSERT_EQ(s.v.annotationCount(), 1);
    s.v.setImageName("1101020.tif");
    ASSERT_TRUE(s.v.LoadImage());
    EXPECT_EQ(s.v.annotationCount(), 0);
    EXPECT_EQ(s.v.ImageHeight(), 600);
}

TEST(IllustrationViewer, ADamagedEntryAMissingEntryOrAMissingPackLeavesItEmptyWithAReason) {
    Pack pack;
    IllustrationViewer v;
    struct Case {
        QString file, entry;
    };
    // One viewer goes through all three cases, so each failure must set its own reason and none
    // may leave a picture behind.
    for (const Case& c : {Case{pack.path, "BROKEN.tif"}, Case{pack.path, "NONE.tif"},
                          Case{pack.dir.file("missing.tkf"), "1101011.tif"}}) {
        v.setContainerFile(c.file);
        v.setImageName(c.entry);
        EXPECT_FALSE(v.LoadImage()) << qPrintable(c.entry);
        EXPECT_FALSE(v.ImageLoaded());
        EXPECT_FALSE(v.lastError().isEmpty());
    }
    QTemporaryFile notAPack;
    ASSERT_TRUE(notAPack.open());
    notAPack.write("garbage that is no database at all");
    // The viewer opens the file by its name, so the buffered bytes must reach the disk first. The
    // entry name is still that of a good page from the last case, which leaves the file itself as
    // the cause of the failure.
    notAPack.flush();
    v.setContainerFile(notAPack.fileName());
    EXPECT_FALSE(v.LoadImage());
}

TEST(IllustrationViewer, FitModeOneShowsTheWholePageModeTwoItsWidth) {
    Shown s;
    s.v.setImageName("1101020.tif"); // 200 x 600, taller than the view
    ASSERT_TRUE(s.v.LoadImage());
    s.v.FitImage(1);
    // The height decides here: 315 / 600 gives 52.5 %, while the width alone would allow 415 /
    // 200, or 207.5 %. The tolerance takes up small differences in the usable view.
    EXPECT_NEAR(s.v.Zoom(), 100.0 * 315 / 600, 0.5);
    s.v.FitImage(2);
    // Fitted to the width, the page is about 1,200 pixels high in a view of 315, so a vertical
    // scroll bar appears. Its width must be taken off the 415 before dividing by the page's 200.
    const int bar = s.v.verticalScrollBar()->sizeHint().width();
    EXPECT_NEAR(s.v.Zoom(), 100.0 * (415 - bar) / 200, 0.5);
}

TEST(IllustrationViewer, ZoomIsClampedAndReported) {
    Shown s;
    // The spy starts after the fixture has set its own 100 %, so just the three changes below are
    // counted. A clamped request still counts as a change, since the zoom really moves to the
    // limit.
    QSignalSpy zoomed(&s.v, &IllustrationViewer::ZoomChanged);
    s.v.setZoom(250);
    EXPECT_DOUBLE_EQ(s.v.Zoom(), 250);
    s.v.setZoom(1e9);
    EXPECT_DOUBLE_EQ(s.v.Zoom(), IllustrationViewer::kMaxZoom);
    s.v.setZoom(0);
    EXPECT_DOUBLE_EQ(s.v.Zoom(), IllustrationViewer::kMinZoom);
    EXPECT_EQ(zoomed.count(), 3);
}

TEST(IllustrationViewer, AKeyWithSeveralRectanglesIsSelectedAndRecolouredAsOne) {
    Shown s;
    s.v.AddAnnotation("7", "BOLT");
    s.v.setAnnotationColor(platform::bgr(206, 231, 255));
    s.v.AddAnnotationRect(10, 10, 20, 20);
    // Naming a key again adds to it and does not replace it: the first rectangle stays and the
    // next one joins it, so the key ends up with two.
    s.v.AddAnnotation("7", "BOLT");
    s.v.AddAnnotationRect(300, 200, 20, 20);
    s.v.AddAnnotation("8", "NUT");
    s.v.AddAnnotationRect(100, 100, 40, 20);
    EXPECT_EQ(s.v.annotationRects("7").size(), 2);
    EXPECT_EQ(s.v.SelectAnnotation("7"), 2);
    s.v.SetSelectedColor(0xFF00);
    EXPECT_EQ(s.v.annotationColor("7"), 0xFF00);
    // The colour given to key 7 before its first rectangle did not carry over to key 8, which has
    // the default white.
    EXPECT_EQ(s.v.annotationColor("8"), 0xFFFFFF);
    EXPECT_EQ(s.v.SelectAnnotation("unknown"), 0);
    s.v.SetSelectedColor(0x0000FF); // nothing is current: nothing changes
    EXPECT_EQ(s.v.annotationColor("7"), 0xFF00);
    // a rectangle of no size is not added
    s.v.SelectAnnotation("8");
    // A width of zero is enough for the refusal, even with a height of 10. The key keeps the one
    // rectangle it had.
    s.v.AddAnnotationRect(0, 0, 0, 10);
    EXPECT_EQ(s.v.annotationRects("8").size(), 1);
}

TEST(IllustrationViewer, AmongManyHotspotsEachKeyFindsItsOwnAndTheTopOneTakesThePointer) {
    Shown s;
    // 4,000 small hotspots of 1,000 keys over the page, then one big hotspot on top of some
    for (int i = 0; i < 4000; ++i) {
        s.v.AddAnnotation(QString::number(i % 1000), QStringLiteral("part %1").arg(i % 1000));
        // The small hotspots stay on the page: x is at most 389 plus 6 wide, and y reaches 71 * 4
        // = 284 plus 3 high. Key 7 gets numbers 7, 1007, 2007 and 3007. The first of them lies at
        // 7 * 7 = 49 and 7 / 56 * 4 = 0, which is the rectangle expected below.
        s.v.AddAnnotationRect((i * 7) % 390, (i / 56) * 4 % 290, 6, 3);
    }
    s.v.AddAnnotation("top", "TOP");
    s.v.AddAnnotationRect(150, 120, 60, 40);
    EXPECT_EQ(s.v.annotationCount(), 4001);
    EXPECT_EQ(s.v.SelectAnnotation("7"), 4);
    s.v.SetSelectedColor(0xFF00);
    EXPECT_EQ(s.v.annotationColor("7"), 0xFF00);
    EXPECT_EQ(s.v.annotationColor("8"), 0xFFFFFF) << "another key keeps its colour";
    const QList<QRect> rects = s.v.annotationRects("7");
    ASSERT_EQ(rects.size(), 4);
    EXPECT_EQ(rects[0], QRect(49, 0, 6, 3)) << "in the order they were added";
    // A small hotspot lies here too: number 1807 starts at 1807 * 7 % 390 = 169 and 32 * 4 = 128,
    // so it covers (170, 130). The big one wins because it was added later. The click at (180,
    // 140) likewise lands on number 1975, at (175, 140).
    EXPECT_EQ(s.v.annotationAt(s.v.viewPointOf(QPointF(170, 130))), "top");

    QSignalSpy click(&s.v, &IllustrationViewer::AnnotationClick);
    QTest::mouseClick(s.v.viewport(), Qt::LeftButton, {}, s.v.viewPointOf(QPointF(180, 140)));
    ASSERT_EQ(click.count(), 1);
    EXPECT_EQ(click[0][0].toString(), "top");
    EXPECT_EQ(click[0][1].toString(), "TOP");

    s.v.ClearAnnotations();
    EXPECT_EQ(s.v.annotationCount(), 0);
    EXPECT_EQ(s.v.SelectAnnotation("7"), 0);
    // A key without annotations has the colour -1, which no real colour value can be mistaken for.
    EXPECT_EQ(s.v.annotationColor("7"), -1);
    EXPECT_TRUE(s.v.annotationAt(s.v.viewPointOf(QPointF(170, 130))).isEmpty());
}

TEST(IllustrationViewer, CalloutNumbersStayReadableUnderTheFill) {
    Shown s;
    s.v.AddAnnotation("12", "");
    s.v.setAnnotationColor(platform::bgr(255, 180, 180));
    s.v.AddAnnotationRect(100, 100, 40, 20);
    const QImage shot = s.v.viewport()->grab().toImage();
    // the number's ink stays dark, the paper beside it takes the fill
    int dark = 0;
    bool tinted = false;
    // At 100 % one page pixel is one view pixel, so the loops can walk the 40 x 20 hotspot from
    // its mapped corner without scaling.
    const QPoint topLeft = s.v.viewPointOf(QPointF(100, 100));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const QColor c = shot.pixelColor(topLeft + QPoint(x, y));
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ++dark;
            // Just the exact fill counts. White paper has to turn into precisely this colour, so a
            // fill that is mixed with white or drawn too faintly fails.
            if (c == QColor(255, 180, 180)) tinted = true;
        }
    EXPECT_GT(dark, 5);
    EXPECT_TRUE(tinted);
}

TEST(IllustrationViewer, PointerModeRaisesHotspotEventsWithTwipsPositions) {
    Shown s;
    s.v.AddAnnotation("7", "BOLT");
    s.v.AddAnnotationRect(100, 100, 40, 20);
    QSignalSpy in(&s.v, &IllustrationViewer::AnnotationMouseIn);
    QSignalSpy out(&s.v, &IllustrationViewer::AnnotationMouseOut);
    QSignalSpy click(&s.v, &IllustrationViewer::AnnotationClick);
    QSignalSpy dbl(&s.v, &IllustrationViewer::AnnotationDblClick);
    QSignalSpy moved(&s.v, &IllustrationViewer::ViewerMouseMove);
    QWidget* port = s.v.viewport();
    // Both points are converted once from page to view positions. The second is well clear of the
    // hotspot, which ends at (140, 120).
    const QPoint inside = s.v.viewPointOf(QPointF(110, 110));
    const QPoint outside = s.v.viewPointOf(QPointF(300, 250));
    QTest::mouseMove(port, outside);
    EXPECT_EQ(moved.count(), 1);
    QTest::mouseMove(port, inside);
    // a move over a hotspot is the hotspot's own: no move of the viewer comes with it
    EXPECT_EQ(moved.count(), 1);
    ASSERT_EQ(in.count(), 1);
    EXPECT_EQ(in[0][0].toString(), "7");
    EXPECT_EQ(in[0][1].toString(), "BOLT");
    // Positions are expected in twips of the viewport, 15 to a pixel: 1,440 to an inch at 96
    // pixels to an inch. A pointer at x = 117 is reported as 1755.
    EXPECT_EQ(in[0][4].toInt(), inside.x() * 15);
    EXPECT_EQ(in[0][5].toInt(), inside.y() * 15);
    QTest::mouseClick(port, Qt::LeftButton, {}, inside);
    ASSERT_EQ(click.count(), 1);
    EXPECT_EQ(click[0][0].toString(), "7");
    QTest::mouseDClick(port, Qt::LeftButton, {}, inside);
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(dbl[0][1].toString(), "BOLT");
    QTest::mouseMove(port, outside);
    EXPECT_EQ(out.count(), 1);
    // Clicks inside the hotspot do not make the pointer enter it again, so there is still one
    // entry for the one exit.
    EXPECT_EQ(in.count(), 1);
    EXPECT_EQ(moved.count(), 2);
    // a press on the hotspot released beside it is no click
    const int clicks = click.count();
    // The count is compared with the one taken just before, because the double click may have
    // added clicks of its own.
    QTest::mousePress(port, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(port, Qt::LeftButton, {}, outside);
    EXPECT_EQ(click.count(), clicks);
}

TEST(IllustrationViewer, PanAndZoomBoxModesRaiseNoHotspotClicks) {
    Shown s;
    s.v.AddAnnotation("7", "BOLT");
    s.v.AddAnnotationRect(100, 100, 40, 20);
    QSignalSpy click(&s.v, &IllustrationViewer::AnnotationClick);
    const QPoint inside = s.v.viewPointOf(QPointF(110, 110));
    // The same point on the same hotspot gives a click in pointer mode, so it is the mode alone
    // that keeps the signal back here.
    for (int mode : {int(IllustrationViewer::Pan), int(IllustrationViewer::ZoomBox)}) {
        s.v.setMouseMode(mode);
        QTest::mouseClick(s.v.viewport(), Qt::LeftButton, {}, inside);
    }
    EXPECT_EQ(click.count(), 0);
    s.v.setMouseMode(7); // not a mode: pointer
    EXPECT_EQ(s.v.mouseMode(), IllustrationViewer::Pointer);
}

TEST(IllustrationViewer, SavesTheImageAsAGifThatReadsBack) {
    Shown s;
    const QString file = s.pack.dir.file("page.gif");
    ASSERT_TRUE(s.v.SaveImage(file, IllustrationViewer::Gif)) << qPrintable(s.v.lastError());
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), "gif");
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(400, 300));
    // (5, 5) is blank paper far from the number. White must survive the reduction to a GIF palette
    // exactly.
    EXPECT_EQ(back.pixelColor(5, 5), QColor(Qt::white));
    // another format, no picture, an unwritable place: false, and no file left behind
    EXPECT_FALSE(s.v.SaveImage(s.pack.dir.file("page.bmp"), 1));
    EXPECT_FALSE(QFile::exists(s.pack.dir.file("page.bmp")));
    EXPECT_FALSE(s.v.SaveImage(s.pack.dir.file("no/such/folder/page.gif"), IllustrationViewer::Gif));
    EXPECT_FALSE(s.v.lastError().isEmpty());
    // This viewer never loaded anything, so there is no picture to write.
    IllustrationViewer empty;
    EXPECT_FALSE(empty.SaveImage(s.pack.dir.file("empty.gif"), IllustrationViewer::Gif));
}
