#include "GroupsTestSupport.h"
#include "ImageBytes.h"
#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/TextRoutines.h"
#include "core_windows/frmHelp.h"
#include "groups/frmUGrSearch.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/GridColor.h"
#include "ui/ModalDialog.h"
#include "ui/clsStandardScrollBar.h"
#include "ui/imgButton.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

#include <gtest/gtest.h>

using groups::frmUGrSearch;
using groups::TilePart;
using platform::twipsToPixels;

namespace {

// The thumbnails of the large group EN, but for 140.
const QStringList kThumbs = {"S1EN1110.gif", "S1EN1115.gif", "S1EN120.gif", "S1EN3130.gif"};

struct Browser {
    // With pack false a window is still made, only without thumbnails. A test that needs a special
    // pack writes it afterwards and calls make() again, so that a new window meets it.
    explicit Browser(bool pack = true) {
        if (pack) cat.writePack(kThumbs);
        make();
    }
    // Replaces any earlier window. The events are processed before returning, so the resize and
    // the activation that follow from show() are done before a test looks at the window.
    void make() {
        w = std::make_unique<frmUGrSearch>(cat.s, host);
        w->openPage = [this](const groups::GroupPageOpen& p) { opened.push_back(p); };
        w->resize(1200, 760);
        w->show();
        QCoreApplication::processEvents();
    }
    // Walks all made tiles, not just the first shownTileCount(), so a tile left visible by an
    // earlier fill would turn up in the list.
    QStringList shownTags() const {
        QStringList out;
        for (int i = 0; i < w->madeTileCount(); ++i)
            if (w->tileShown(i)) out << w->tileTag(i);
        return out;
    }
    // Converts to the BGR number form in which kBlue and kRed are compared.
    int captionColour(int i) const { return platform::bgrFromColor(w->tileCaptionColor(i)); }
    // A point of a tile's element in the body, (3, 3) from its corner or its centre.
    QPoint at(int i, TilePart part, bool centre = false) const {
        const QRect r = w->tileRect(i, part);
        return centre ? r.center() : r.topLeft() + QPoint(3, 3);
    }
    // The tooltip that shows over a point of the body (none: no control took the request).
    QString tipAt(const QPoint& pos) const {
        // The event goes straight to the body, without the hover delay. Both checks are needed:
        // hideText() need not close a tip at once, so one from an earlier call may still be
        // visible when the body refuses this request.
        QHelpEvent help(QEvent::ToolTip, pos, w->picSBody->mapToGlobal(pos));
        QCoreApplication::sendEvent(w->picSBody, &help);
        const QString tip = help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return tip;
    }

    // The order of these members matters: the window is built on cat.s and host, and members are
    // destroyed in reverse, so the window goes before both.
    grouptest::Catalogue cat;
    grouptest::StubHost host;
    std::unique_ptr<frmUGrSearch> w;
    std::vector<groups::GroupPageOpen> opened;
};

} // namespace

TEST(GroupBrowser, LoadsOneHiddenTilePerUnitGroup) {
    Browser b;
    // The nine unit groups cover all large groups of the catalogue. One tile more than that is
    // made, with indexes 0 to 9, and none is shown until a first fill.
    EXPECT_EQ(b.w->tileCount(), 9);
    EXPECT_EQ(b.w->madeTileCount(), 10) << "tiles 0 to the tile count";
    EXPECT_TRUE(b.shownTags().isEmpty());
    EXPECT_FALSE(b.w->layoutReady());
    EXPECT_FALSE(b.w->ShowsTiles());
    EXPECT_FALSE(b.w->HasLargeGroup());
    EXPECT_TRUE(b.w->hasThumbnailPack());
    EXPECT_FALSE(b.w->lblGrSearch->text().isEmpty());
    EXPECT_FALSE(b.w->btnUgrSearch->toolTip().isEmpty());
}

TEST(GroupBrowser, WithoutACatalogueOnlyTileZeroExists) {
    grouptest::Catalogue cat;
    // The catalogue number must be cleared before the window is constructed, because the tiles are
    // made there. With a count of 0 the rule of count plus one still leaves tile 0.
    cat.s.car.i_BPCNo.clear();
    grouptest::StubHost host;
    frmUGrSearch w(cat.s, host);
    EXPECT_EQ(w.tileCount(), 0);
    EXPECT_EQ(w.madeTileCount(), 1);
    EXPECT_FALSE(w.hasThumbnailPack());
}

TEST(GroupBrowser, ALargeGroupShowsItsTilesInBothModes) {
    Browser b;
    // The second argument chooses the mode: false shows only the groups that fit the vehicle, true
    // shows the ones that do not fit as well.
    b.w->ShowLargeGroup(0, false);
    EXPECT_EQ(b.w->fState, groups::frmUGrSearch::State::LargeGroup);
    EXPECT_EQ(b.shownTags(), (QStringList{"110", "115", "130", "140"}));
    EXPECT_EQ(b.w->shownTileCount(), 4);
    EXPECT_TRUE(b.w->layoutReady());
    EXPECT_TRUE(b.w->ShowsTiles());
    EXPECT_GE(b.host.shownChildren, 1) << "brought to the front";
    EXPECT_EQ(b.w->tileCaption(0), "110 : Engine & block") << "& as typed";
    EXPECT_EQ(b.captionColour(0), frmUGrSearch::kBlue);
    ASSERT_FALSE(b.cat.statusTexts.isEmpty());
    EXPECT_TRUE(b.cat.statusTexts.back().contains("4"));

    // The group that does not fit takes its place in number order, so 120 gets index 2 and 130 and
    // 140 move up by one. Tests that use an index depend on which mode filled the tiles.
    b.w->ShowLargeGroup(0, true);
    EXPECT_EQ(b.shownTags(), (QStringList{"110", "115", "120", "130", "140"}));
    EXPECT_EQ(b.captionColour(2), frmUGrSearch::kRed);
    // This group has no name to show, and the caption keeps its separator all the same.
    EXPECT_EQ(b.w->tileCaption(2), "120 : ");
    EXPECT_FALSE(b.w->tileShown(5));
}

TEST(GroupBrowser, ThumbnailsComeFromThePack) {
    Browser b;
    // In this mode indexes 0 to 3 are 110, 115, 120 and 130, the four groups with an entry in
    // kThumbs; index 4 is 140.
    b.w->ShowLargeGroup(0, true);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(b.w->tileThumbnail(i).isNull()) << i;
    EXPECT_TRUE(b.w->tileThumbnail(4).isNull()) << "140 is missing from the pack";
}

TEST(GroupBrowser, ThumbnailsAreKeptAtTheSizeOfTheirTileAndHugePicturesAreRefused) {
    Browser b(false);
    // The entry for 110 is left out because name is the primary key and the INSERT below would
    // collide with it. The one for 115 must exist, or the UPDATE below would change no row.
    b.cat.writePack({"S1EN1115.gif", "S1EN120.gif", "S1EN3130.gif"});
    {
        auto pack = platform::Database::open(b.cat.dir.file("DATA/UGROUP/S1.tkf"));
        // a large photo, and a small file that claims 8000 x 8000 pixels when decoded
        QImage large(1600, 1200, QImage::Format_RGB32);
        large.fill(Qt::darkCyan);
        // One bit per pixel makes 8,000,000 bytes of raw data, but a plain area compresses to very
        // little.
        QImage huge(8000, 8000, QImage::Format_Mono);
        huge.fill(1);
        const QByteArray hugeBytes = testsupport::imageBytes(huge);
        // Keeps the case meaningful: the stored bytes must be few, so that the refusal has to come
        // from the picture's dimensions.
        ASSERT_LT(hugeBytes.size(), 200 * 1024);
        pack->execute("INSERT INTO entry VALUES ('S1EN1110.gif', ?1)", {testsupport::imageBytes(large)});
        pack->execute("UPDATE entry SET data = ?1 WHERE name = 'S1EN1115.gif'", {hugeBytes});
    }
    // The pack handle above has gone out of scope by now, and the new window reads the changed
    // entries.
    b.make();
    b.w->ShowLargeGroup(0, true);
    const QSize tile = b.w->tileRect(0, TilePart::Thumb).size();
    EXPECT_EQ(b.w->tileThumbnail(0).size(), tile) << "the large photo, scaled to its tile";
    EXPECT_TRUE(b.w->tileThumbnail(1).isNull()) << "8000 x 8000 is no thumbnail";
    for (int i = 0; i < 4; ++i) {
        const QSize kept = b.w->tileThumbnail(i).size();
        EXPECT_LE(kept.width(), tile.width()) << i;
        EXPECT_LE(kept.height(), tile.height()) << i;
    }
    EXPECT_FALSE(b.w->tileThumbnail(2).isNull());
}

TEST(GroupBrowser, AMissingOrDamagedPackLeavesTheTilesWithoutPictures) {
    // Variant 0 has no pack file, variant 1 a file that is no database, and variant 2 a sound
    // database whose entry is no picture. Only the last counts as a pack, yet in all three the
    // tiles themselves must still appear.
    for (int variant = 0; variant < 3; ++variant) {
        Browser b(false);
        if (variant == 1) b.cat.dir.write("DATA/UGROUP/S1.tkf", QByteArray(4096, 'x'));
        if (variant == 2) {
            b.cat.writePack({});
            auto pack = platform::Database::open(b.cat.dir.file("DATA/UGROUP/S1.tkf"));
            pack->execute("INSERT INTO entry VALUES ('S1EN1110.gif', ?1)", {QByteArray(300, '\x89')});
        }
        b.make();
        b.w->ShowLargeGroup(0, false);
        EXPECT_EQ(b.w->shownTileCount(), 4) << variant;
        EXPECT_EQ(b.w->hasThumbnailPack(), variant == 2) << variant;
        EXPECT_TRUE(b.w->tileThumbnail(0).isNull()) << variant;
    }
}

TEST(GroupBrowser, TooltipsArePlainText) {
    Browser b;
    b.w->ShowLargeGroup(0, false);
    // Qt shows a tooltip as rich text when it looks like markup, so a group name with a tag in it
    // has to be escaped to appear literally. The name with a bare ampersand below stays as it is.
    const QString tip = b.tipAt(b.at(2, TilePart::Thumb, true)); // 130 "Wheels <img src=x>"
    EXPECT_TRUE(tip.contains("&lt;img src=x&gt;")) << tip.toStdString();
    EXPECT_EQ(b.tipAt(b.at(2, TilePart::Caption, true)), tip);
    EXPECT_EQ(b.tipAt(b.at(0, TilePart::Caption, true)), "110 : Engine & block");
}

TEST(GroupBrowser, TilesFollowTheColumnsOfTheBody) {
    Browser b;
    b.w->ShowLargeGroup(0, true);
    for (int width : {900, 700, 120}) { // each a resize: the re-layout places every tile
        b.w->resize(width, 760);
        QCoreApplication::processEvents();
        const int columns = b.w->columnCount();
        EXPECT_GE(columns, 1);
        // Whole tiles only, and at least one column: a body of 13920 twips gives 13920 / 2715 = 5,
        // while 120 pixels are just 1800 twips and would give 0 without the max.
        EXPECT_EQ(columns, std::max(1, platform::pixelsToTwips(b.w->picSBody->width()) / 2715)) << width;
        // Hidden tiles are checked too, since a re-layout moves them along with the shown ones.
        for (int k = 0; k < b.w->madeTileCount(); ++k) {
            const QPoint corner = frmUGrSearch::tileCorner(k, columns);
            EXPECT_EQ(b.w->tileRect(k, TilePart::Base).topLeft(),
                      QPoint(twipsToPixels(corner.x()), twipsToPixels(corner.y())));
            EXPECT_EQ(b.w->tileRect(k, TilePart::Thumb).topLeft(),
                      QPoint(twipsToPixels(corner.x() + 270), twipsToPixels(corner.y() + 720)));
        }
        // Rounds up the rows for the five shown tiles: 4 columns give 4 / 4 + 1 = 2, 5 columns
        // give 4 / 5 + 1 = 1.
        const int rows = (5 - 1) / columns + 1;
        // A re-layout counts 2715 twips per row here, though the rows stand 2520 apart; a fill
        // counts 2520. Two rows are thus 5580 twips high after a resize and 5190 after a fill, so
        // a test must know which of them came last.
        EXPECT_EQ(b.w->bodyHeightTwips(), rows * 2715 + 150) << "the re-layout's body height";
    }
    EXPECT_EQ(b.w->columnCount(), 1) << "a narrow window keeps one column";
}

TEST(GroupBrowser, FourTilesInThreeColumnsStartASecondRow) {
    // The row is index / columns and the column is the remainder: 3 / 3 = 1 with remainder 0 gives
    // the start of the second row.
    EXPECT_EQ(frmUGrSearch::tileCorner(3, 3), QPoint(0, 2520));
    EXPECT_EQ(frmUGrSearch::tileCorner(2, 3), QPoint(2 * 2715, 0));
    EXPECT_EQ(frmUGrSearch::tileCorner(5, 1), QPoint(0, 5 * 2520));
}

TEST(GroupBrowser, ASmallFrameLeavesTheTilesWhereTheyAre) {
    Browser b;
    b.w->ShowLargeGroup(0, true);
    // Tile 4 is a telling choice: at 300 pixels there is room for one column only, and a re-layout
    // would put this tile 4 * 2520 = 10080 twips down.
    const QPoint before = b.w->tileRect(4, TilePart::Base).topLeft();
    // The limit is measured on the frame window, not on the browser. 800 x 600 pixels are 12000 x
    // 9000 twips, below it in both directions, and the change has to come before the browser's own
    // resize.
    b.host.frame.resize(800, 600); // under 15360 x 10800 twips
    b.w->resize(300, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(b.w->tileRect(4, TilePart::Base).topLeft(), before);
}

TEST(GroupBrowser, TheScrollBarMovesTheBody) {
    Browser b;
    b.w->resize(300, 400); // one column: five rows of tiles are taller than the frame
    QCoreApplication::processEvents();
    // The fill comes after the resize on purpose, so that its body height of 12750 twips is the
    // one in force and not the 13725 of a re-layout.
    b.w->ShowLargeGroup(0, true);
    EXPECT_EQ(b.w->bodyHeightTwips(), 5 * 2520 + 150) << "the fill's body height";
    ASSERT_TRUE(b.w->m_oScroll->Enabled());
    const int inner = platform::pixelsToTwips(b.w->picSBatang->height());
    // The range ends where the last row's lower edge meets the bottom of the frame: the body's
    // height less the visible height.
    EXPECT_EQ(b.w->m_oScroll->Max(), 5 * 2520 + 150 - inner);
    // In one column tile 3 starts at 3 * 2520 = 7560 twips, or 504 pixels, which is below the end
    // of a window 400 pixels high.
    EXPECT_TRUE(b.w->tileThumbnail(3).isNull()) << "a tile out of view has no picture yet";
    b.w->m_oScroll->setValue(2520);
    EXPECT_EQ(b.w->picSBody->y(), -twipsToPixels(2520));
    EXPECT_FALSE(b.w->tileThumbnail(3).isNull()) << "read when it comes into view";
    // A negative step scrolls down, from 2520 by one row to 5040.
    EXPECT_TRUE(b.w->m_oScroll->Wheel(-1));
    EXPECT_EQ(b.w->m_oScroll->Value(), 5040) << "one tile row per notch";

    // a fill moves the body back to the top; one row fits: the bar is off
    b.w->resize(1200, 760);
    QCoreApplication::processEvents();
    // The body was scrolled down when this fill starts, so a y of 0 shows that the fill itself
    // resets the position.
    b.w->ShowLargeGroup(1, false);
    EXPECT_EQ(b.w->picSBody->y(), 0);
    EXPECT_FALSE(b.w->m_oScroll->Enabled());
}

TEST(GroupBrowser, AClickSelectsOneTile) {
    Browser b;
    b.w->ShowLargeGroup(0, false);
    // Selection is exclusive: the thumbnail and the background both select their tile, and the
    // tile selected before loses its mark.
    QTest::mouseClick(b.w->picSBody, Qt::LeftButton, {}, b.at(1, TilePart::Thumb, true));
    EXPECT_TRUE(b.w->tileSelected(1));
    QTest::mouseClick(b.w->picSBody, Qt::LeftButton, {}, b.at(2, TilePart::Base));
    EXPECT_FALSE(b.w->tileSelected(1));
    EXPECT_TRUE(b.w->tileSelected(2));
    EXPECT_EQ(b.w->lblBackIDX->text(), "2");
    QTest::mouseClick(b.w->picSBody, Qt::LeftButton, {}, b.at(3, TilePart::Caption, true));
    EXPECT_FALSE(b.w->tileSelected(3)) << "the caption only takes the focus";
    b.w->ShowLargeGroup(0, true);
    // The loop covers the hidden tiles as well, so no mark can wait there and reappear with a
    // later fill.
    for (int i = 0; i < b.w->madeTileCount(); ++i)
        EXPECT_FALSE(b.w->tileSelected(i)) << "a fill hides the selection";
}

TEST(GroupBrowser, APressTakesTheFocusAndItsReleaseClicksTheElementPressed) {
    Browser b;
    // Filling with five groups and then with four leaves tile 4 hidden but with a known rectangle,
    // which the last tooltip check needs.
    b.w->ShowLargeGroup(0, true);
    b.w->ShowLargeGroup(0, false); // the fifth tile hidden in its place
    // Puts the focus elsewhere first; otherwise the check after the click could pass without the
    // click having moved it.
    b.w->txtFindText->setFocus();
    QTest::mouseClick(b.w->picSBody, Qt::LeftButton, {}, b.at(3, TilePart::Caption, true));
    EXPECT_EQ(b.w->focusWidget(), b.w->picSBody) << "the caption takes the focus";
    // as with a control that holds the mouse from its press on: the release counts for the tile pressed
    QTest::mousePress(b.w->picSBody, Qt::LeftButton, {}, b.at(1, TilePart::Thumb, true));
    // The press was on tile 1, so the release over tile 2 has to count for tile 1.
    QTest::mouseRelease(b.w->picSBody, Qt::LeftButton, {}, b.at(2, TilePart::Base));
    EXPECT_TRUE(b.w->tileSelected(1));
    EXPECT_FALSE(b.w->tileSelected(2));
    QTest::mouseClick(b.w->picSBody, Qt::RightButton, {}, b.at(2, TilePart::Thumb, true));
    EXPECT_FALSE(b.w->tileSelected(2)) << "the right button selects nothing";
    // Five pixels past the lower right corner of tile 0 lies in the gap before the next column and
    // row, where no tile takes the mouse.
    const QPoint between = b.w->tileRect(0, TilePart::Base).bottomRight() + QPoint(5, 5);
    QTest::mouseClick(b.w->picSBody, Qt::LeftButton, {}, between);
    EXPECT_TRUE(b.w->tileSelected(1)) << "a click between the tiles changes nothing";
    EXPECT_TRUE(b.tipAt(b.at(0, TilePart::Base)).isEmpty()) << "the background has no tooltip";
    EXPECT_TRUE(b.tipAt(between).isEmpty());
    EXPECT_TRUE(b.tipAt(b.at(4, TilePart::Thumb, true)).isEmpty()) << "nor has a hidden tile";
}

namespace {

// How a tile's background, with the selection frame or without it, shows over the white body.
QImage tileLook(const groups::TileBody& body, bool selected) {
    // Asked for with a corner of (0, 0), partRect gives the places within a single tile, so the
    // picture's coordinates are offsets from the tile's corner.
    const QRect base = groups::TileBody::partRect(QPoint(), TilePart::Base);
    QImage image(base.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawPixmap(0, 0, body.basePicture);
    if (selected)
        p.drawPixmap(groups::TileBody::partRect(QPoint(), TilePart::Select).topLeft(), body.selectPicture);
    return image;
}

// The margin of 100 lets softened text edges count: blue mixed half with white is about (128, 128,
// 255) and passes, while greys, with equal parts, fail.
bool bluish(QRgb c) {
    return qBlue(c) > qRed(c) + 100 && qBlue(c) > qGreen(c) + 100;
}
bool reddish(QRgb c) {
    return qRed(c) > qBlue(c) + 100 && qRed(c) > qGreen(c) + 100;
}
// Whether the shot shows a pixel in r that passes the test where the tile's own look does not.
bool anyPixel(const QImage& shot, const QRect& r, const QPoint& corner, const QImage& look,
              bool (*test)(QRgb)) {
    // Both edges are inclusive, as QRect's bottom() and right() name the last row and column
    // inside. Subtracting the corner turns a body position into one within the tile's look, so
    // colours of the background itself do not count as caption text.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(shot.pixel(x, y)) && !test(look.pixel(QPoint(x, y) - corner))) return true;
    return false;
}

} // namespace

TEST(GroupBrowser, TheBodyPaintsTheShownElementsOfEachTileInTheirPlaces) {
    Browser b;
    b.w->ShowLargeGroup(0, true); // 110, 115, 120 (does not fit), 130, 140 (no thumbnail)
    const groups::TileBody& body = *b.w->picSBody;
    // The expected pixels are composed from the body's own pictures, so the test holds for
    // whatever those pictures look like.
    const QImage plain = tileLook(body, false), selected = tileLook(body, true);
    // a point of the selection frame, away from the caption and the thumbnail, that shows
    QPoint frame(-1, -1);
    const QRect caption = groups::TileBody::partRect(QPoint(), TilePart::Caption);
    const QRect thumb = groups::TileBody::partRect(QPoint(), TilePart::Thumb);
    // Stops at the first pixel that differs between the two looks. Caption and thumbnail areas are
    // left out because what is painted there would cover the frame.
    for (int y = 0; y < plain.height() && frame.x() < 0; ++y)
        for (int x = 0; x < plain.width() && frame.x() < 0; ++x)
            if (plain.pixel(x, y) != selected.pixel(x, y) && !caption.contains(x, y) && !thumb.contains(x, y))
                frame = QPoint(x, y);
    ASSERT_GE(frame.x(), 0) << "the selection frame shows over the background";

    // The shot is read at widget coordinates, which match its pixels at a device pixel ratio of 1.
    QImage shot = b.w->picSBody->grab().toImage();
    const QPoint corner1 = b.w->tileRect(1, TilePart::Base).topLeft();
    EXPECT_EQ(shot.pixel(corner1 + QPoint(3, 3)), plain.pixel(3, 3)) << "the background";
    EXPECT_EQ(shot.pixel(corner1 + frame), plain.pixel(frame)) << "no frame before a click";
    EXPECT_EQ(shot.pixel(b.w->tileRect(0, TilePart::Thumb).center()), QColor(Qt::darkCyan).rgb())
        << "the thumbnail";
    EXPECT_EQ(shot.pixel(b.w->tileRect(4, TilePart::Thumb).center()), plain.pixel(thumb.center()))
        << "no thumbnail: the background shows";
    // Reads shot by reference, so it judges the latest grab. Each caption is tested for both
    // colours, to show that it has the right one and not the other.
    const auto captionShows = [&](int i, bool (*test)(QRgb)) {
        return anyPixel(shot, b.w->tileRect(i, TilePart::Caption), b.w->tileRect(i, TilePart::Base).topLeft(),
                        plain, test);
    };
    EXPECT_TRUE(captionShows(0, bluish)) << "a fitting group's caption";
    EXPECT_FALSE(captionShows(0, reddish));
    EXPECT_TRUE(captionShows(2, reddish)) << "one that does not fit";
    EXPECT_FALSE(captionShows(2, bluish));

    QTest::mouseClick(b.w->picSBody, Qt::LeftButton, {}, b.at(1, TilePart::Thumb, true));
    shot = b.w->picSBody->grab().toImage();
    EXPECT_EQ(shot.pixel(corner1 + frame), selected.pixel(frame)) << "the selection frame";
    EXPECT_EQ(shot.pixel(corner1 + QPoint(3, 3)), plain.pixel(3, 3));

    // The selected tile 1 remains shown in this fill, so the missing frame comes from the fill and
    // not from the tile being hidden.
    b.w->ShowLargeGroup(0, false); // 110, 115, 130, 140: the fifth tile is hidden
    shot = b.w->picSBody->grab().toImage();
    EXPECT_EQ(shot.pixel(corner1 + frame), plain.pixel(frame)) << "a fill hides the frame";
    const QRect hidden = b.w->tileRect(4, TilePart::Base);
    EXPECT_EQ(shot.pixel(hidden.topLeft() + QPoint(3, 3)), QColor(Qt::white).rgb()) << "a hidden tile";
    EXPECT_EQ(shot.pixel(hidden.center()), QColor(Qt::white).rgb());
}

TEST(GroupBrowser, ScreenReadersSeeTheShownTilesAsAListOfTheirCaptions) {
    Browser b;
    b.w->ShowLargeGroup(0, true);
    // The second fill leaves a fifth tile placed but hidden; the list must count only the four
    // shown.
    b.w->ShowLargeGroup(0, false); // four of the five
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(b.w->picSBody);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 4);
    QAccessibleInterface* first = list->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->role(), QAccessible::ListItem);
    EXPECT_EQ(first->text(QAccessible::Name), "110 : Engine & block");
    EXPECT_EQ(first->parent(), list);
    EXPECT_EQ(list->child(4), nullptr) << "a hidden tile is no item";
    // This check and the one with childAt compare pointers, so the list has to hand out the same
    // object each time it is asked for the same tile.
    EXPECT_EQ(list->indexOfChild(list->child(2)), 2);
    const QRect third = b.w->tileRect(2, TilePart::Base);
    // Accessibility rectangles are in screen coordinates, so the tile's place in the body has to
    // be mapped.
    EXPECT_EQ(list->child(2)->rect(), QRect(b.w->picSBody->mapToGlobal(third.topLeft()), third.size()));
    const QPoint onSecond = b.w->picSBody->mapToGlobal(b.at(1, TilePart::Thumb, true));
    EXPECT_EQ(list->childAt(onSecond.x(), onSecond.y()), list->child(1));

    EXPECT_FALSE(list->child(1)->state().selected);
    QTest::mouseClick(b.w->picSBody, Qt::LeftButton, {}, b.at(1, TilePart::Thumb, true));
    EXPECT_TRUE(list->child(1)->state().selected);

    b.w->txtFindText->setText("clutch");
    QTest::keyClick(b.w->txtFindText, Qt::Key_Return);
    // The interface fetched at the start is used again after the text search: the number of
    // children follows the tiles now shown.
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), b.w->tileCaption(0));
    EXPECT_FALSE(list->child(0)->state().selected) << "a fill hides the selection";
}

TEST(GroupBrowser, ADoubleClickOpensTheUnitGroup) {
    Browser b;
    b.w->ShowLargeGroup(0, false);
    QTest::mouseDClick(b.w->picSBody, Qt::LeftButton, {}, b.at(0, TilePart::Base));
    EXPECT_TRUE(b.opened.empty()) << "the background does not open";
    QTest::mouseDClick(b.w->picSBody, Qt::LeftButton, {}, b.at(0, TilePart::Thumb, true));
    ASSERT_EQ(b.opened.size(), 1u);
    // The page request carries the full unit group number 11010, not the tag 110 that the tile
    // shows.
    EXPECT_EQ(b.opened[0].group, "11010");
    // Selecting the tile first puts its selection frame on show, so that there is a Select element
    // to take the double click.
    b.w->imgUGr_Click(0);
    QTest::mouseDClick(b.w->picSBody, Qt::LeftButton, {}, b.at(0, TilePart::Select));
    EXPECT_EQ(b.opened.size(), 2u) << "the selection frame opens as well";
}

TEST(GroupBrowser, TheTextSearch) {
    Browser b;
    b.w->ShowLargeGroup(0, false);
    const QStringList before = b.shownTags();
    const QString status = b.cat.statusTexts.back();

    // The recorded requests are kept outside the window, so older ones must go before the count
    // below means anything.
    platform::Dialogs::clearRequests();
    // Blanks alone count as no text: the user gets one message and the tiles stay.
    b.w->txtFindText->setText("   ");
    b.w->G_UGrClick();
    ASSERT_EQ(platform::Dialogs::requests().size(), 1);
    EXPECT_FALSE(platform::Dialogs::requests().front().text.isEmpty());
    EXPECT_EQ(b.shownTags(), before);

    b.w->txtFindText->setText("no such group");
    b.w->btnUgrSearch->click();
    EXPECT_EQ(b.shownTags(), before) << "no hit changes nothing";
    EXPECT_EQ(b.cat.statusTexts.back(), status);
    EXPECT_TRUE(b.host.topTabs.empty());
    EXPECT_TRUE(b.w->btnUgrSearch->isEnabled());

    // The blanks around the word are ignored, and the hit, 210, lies outside the large group shown
    // before, so the search covers the whole catalogue.
    b.w->txtFindText->setText(" clutch ");
    QTest::keyClick(b.w->txtFindText, Qt::Key_Return);
    EXPECT_EQ(b.shownTags(), QStringList{"210"});
    // Exactly one entry also proves that neither the blank text nor the search without a hit
    // touched the tabs.
    EXPECT_EQ(b.host.topTabs, std::vector<int>{-1}) << "the large group is shown plain";

    QTest::keyClick(b.w->txtFindText, Qt::Key_Escape);
    EXPECT_TRUE(b.w->txtFindText->text().isEmpty());
    EXPECT_EQ(b.shownTags(), QStringList{"210"}) << "Esc refills nothing";
}

namespace {

// The colour of a match-mode button's picture.
QRgb pictureOf(const QLabel* button) {
    return button->pixmap().toImage().pixel(1, 1);
}
QRgb pictureOf(const QPixmap& p) {
    return p.toImage().pixel(1, 1);
}

} // namespace

TEST(GroupBrowser, TheMatchButtonsSwitchTheModeAndRefill) {
    Browser b;
    const auto& pics = b.host.pictures;
    // In the host's pictures index 0 belongs to the ON button and 1 to the ALL button; the O set
    // marks the active mode, the X set the other one.
    EXPECT_EQ(pictureOf(b.w->btnUgrMatchOn), pictureOf(pics.imgUgrMTypeO[0])) << "an empty mode is ON";
    EXPECT_EQ(pictureOf(b.w->btnUgrMatchAll), pictureOf(pics.imgUgrMTypeX[1]));
    b.host.largeGroup = 0;
    b.w->ShowLargeGroup(0, false);
    QTest::mouseClick(b.w->btnUgrMatchAll, Qt::LeftButton);
    EXPECT_EQ(pictureOf(b.w->btnUgrMatchOn), pictureOf(pics.imgUgrMTypeX[0]));
    EXPECT_EQ(pictureOf(b.w->btnUgrMatchAll), pictureOf(pics.imgUgrMTypeO[1]));
    EXPECT_EQ(b.cat.s.g_UGrMatchMode, "ALL");
    // The mode is written to the settings file as well as to the state.
    EXPECT_EQ(core::ReadIni(core::keys::kTav, core::keys::kUGrMatch, b.cat.s.g_IniPath), "ALL");
    EXPECT_EQ(b.w->shownTileCount(), 5);

    b.w->txtFindText->setText("1*0");
    QTest::mouseClick(b.w->btnUgrMatchOn, Qt::LeftButton);
    EXPECT_EQ(b.cat.s.g_UGrMatchMode, "ON");
    // The star stands for any characters: 115 fails for its last digit, and 120 matches the
    // pattern but does not fit the vehicle, which ON leaves out. 150 is not in large group 0, so
    // the text and not the group was refilled.
    EXPECT_EQ(b.shownTags(), (QStringList{"110", "130", "140", "150"})) << "the text is refilled";

    // the ALL text search follows the mode
    b.cat.s.g_UGrMatchMode = "ALL";
    b.w->txtFindText->setText("12");
    b.w->G_UGrClick();
    EXPECT_EQ(b.shownTags(), QStringList{"120"});
}

TEST(GroupBrowser, TextsFollowTheLanguage) {
    Browser b;
    const QString english = b.w->lblGrSearch->text();
    const QString tip = b.w->btnSetUCC->toolTip();
    b.cat.s.g_Lang = "RU";
    // Changing g_Lang alone alters nothing on screen; SetLang reads it and sets the texts again.
    b.w->SetLang();
    EXPECT_FALSE(b.w->lblGrSearch->text().isEmpty());
    EXPECT_NE(b.w->lblGrSearch->text(), english);
    EXPECT_NE(b.w->btnSetUCC->toolTip(), tip);
    EXPECT_EQ(b.w->windowTitle(), b.w->lblGrSearch->text());
}

TEST(GroupBrowser, ActivationMarksTheTabAndAVinHidesTheCodesButton) {
    Browser b;
    // No call is needed here: showing the window in make() has already activated it.
    EXPECT_FALSE(b.host.leftTabs.empty());
    EXPECT_EQ(b.host.leftTabs.back(), 0);
    EXPECT_FALSE(b.w->btnSetUCC->isHidden());
    b.cat.s.car.i_VIN = "KMHAB12CD34567890";
    // The VIN takes effect on the button only at the next activation. isHidden() looks at the
    // button's own flag, whatever the state of its parents.
    b.w->Form_Activate();
    EXPECT_TRUE(b.w->btnSetUCC->isHidden());
}

TEST(GroupBrowser, ChangedCodesShowAgainWhatIsOnScreen) {
    Browser b;
    // What is shown again depends on the search box: when it is empty the browser leaves the
    // refill to the frame, otherwise it repeats the search itself.
    b.w->VehicleChanged();
    EXPECT_EQ(b.host.lgrClicks, 1) << "no text: the frame's large group";
    b.w->txtFindText->setText("Clutch");
    b.w->VehicleChanged();
    EXPECT_EQ(b.host.lgrClicks, 1);
    EXPECT_EQ(b.shownTags(), QStringList{"210"});
}

TEST(GroupBrowser, TheCodesDialogOpensBesideItsButtonAndClosesWithTheBrowser) {
    Browser b;
    QPointer<QWidget> dialog;
    QPoint at;
    // Stands in for the real dialog: it notes the position asked for and returns a widget without
    // a parent, which the browser then has to dispose of.
    b.w->openSetUCC = [&](const QPoint& p) -> QWidget* {
        at = p;
        dialog = new QWidget;
        return dialog;
    };
    b.w->btnSetUCC->click();
    ASSERT_TRUE(dialog);
    // The offset of 2100 twips is 140 pixels, added to the button's x and to the frame's top edge,
    // so the point is in the frame's coordinates and not in the browser's.
    EXPECT_EQ(at,
              b.host.frame.pos() + QPoint(b.w->btnSetUCC->x() + twipsToPixels(2100), twipsToPixels(2100)));
    b.w.reset();
    // No events run between the reset and this check, so the dialog must be deleted at once; a
    // deleteLater() would still be pending.
    EXPECT_FALSE(dialog);
}

TEST(GroupBrowser, HelpIsShownModallyOverTheBrowser) {
    Browser b;
    QList<QPointer<QDialog>> shownModally;
    // Replaces the blocking modal loop with one that shows the dialog and returns at once, so the
    // test can go on and examine it.
    ui::SetModalRunner([&shownModally](QDialog& d) {
        shownModally << QPointer<QDialog>(&d);
        d.show();
        return 0;
    });
    QTest::mouseClick(b.w->btnUgrHelp, Qt::LeftButton, {}, b.w->btnUgrHelp->rect().center());
    // Restored before the first ASSERT, since a failing one leaves the test at once and the runner
    // holds a reference to the local list.
    ui::SetModalRunner({});
    ASSERT_EQ(shownModally.size(), 1) << "the help window is shown modally";
    auto* help = qobject_cast<core_windows::frmHelp*>(shownModally[0].data());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->parentWidget(), b.w.get()) << "owned by the group browser";
    EXPECT_EQ(help->size(), QSize(653, 720)) << "9795 x 10800 twips";
    EXPECT_TRUE(help->windowTitle() == core::GetLabel(b.cat.s, "FRMHELP", 1));
    const QString page = core::HelpPagePath(b.cat.s, "vhelp01.htm");
    // Accepts either outcome: the page is the current one, or the window's text names the path it
    // was to show.
    EXPECT_TRUE(help->currentPage() == page || help->WebBrowser1->toPlainText().contains(page));
    help->close();
}
