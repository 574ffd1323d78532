// The illustration of the catalogue page and the lists at work, on the offscreen platform: page
// turning, hotspot colours and highlight, hotspot clicks, the memo tooltip, zoom steps and keys,
// save and print of a page, the key-parts list, and the list clicks, tips and keys.

#include "PageTestSupport.h"
#include "catalogue_page/PartsList.h"
#include "catalogue_page/frmTxtSearch.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/IllustrationViewer.h"
#include "ui/frmTTip.h"

#include <QImageReader>
#include <QLabel>
#include <QPrinter>
#include <QTest>

#include <gtest/gtest.h>

using namespace catalogue_page;
using platform::Dialogs;
using platform::Grid;
using platform::twipsToPixels;

namespace {

constexpr int kMemoGreen = 0xFF00, kPlain = 0xFFE7CE, kPink = 0xB4B4FF;

// Group 11010 has three pages: page 1 (image code 10) with keys 1 (two rectangles), 2 (two memos)
// and 9 (a rectangle outside the image), page 2 (code 12, landscape print) with key 3 in three
// rectangles, page 3 (code 11) whose image the pack lacks. Group 11020 has one page, no callouts.
struct Illustrated : pagetest::PageState {
    pagetest::StandInFrame frame;
    std::unique_ptr<frmTxtSearch> page;
    Illustrated() {
        Dialogs::enableTestMode();
        detail->execute("DELETE FROM MDBGILPF");
        for (const auto& [group, pg, code] :
             {std::tuple{"11010", 1, 10}, {"11010", 2, 12}, {"11010", 3, 11}, {"11020", 1, 10}})
            detail->execute("INSERT INTO MDBGILPF VALUES ('K10', ?1, ?2, ?3)", {QString(group), pg, code});
        auto pack = platform::Database::open(folder.data("GROUP/K10.tkf"));
        pack->execute("INSERT INTO entry VALUES (?1, ?2)",
                      {QString("11010212.tif"), pagetest::pagePng(800, 500)});
        pack->execute("INSERT INTO entry VALUES (?1, ?2)",
                      {QString("11020110.tif"), pagetest::pagePng(400, 300)});
        struct Callout {
            const char* find;
            int page;
            const char* key;
            int x, y;
        };
        for (const Callout& c : {Callout{"110101", 1, "1", 100, 100},
                                 {"110101", 1, "1", 300, 300},
                                 {"110101", 1, "2", 200, 100},
                                 {"110101", 1, "9", 5000, 5000},
                                 {"110102", 2, "3", 10, 10},
                                 {"110102", 2, "3", 100, 10},
                                 {"110102", 2, "3", 200, 10}})
            detail->execute("INSERT INTO MDBOCRPF VALUES (?1, '11010', ?2, ?3, ?4, ?5, 40, 20)",
                            {QString(c.find), c.page, QString(c.key), c.x, c.y});
        add({{"CDKEY1", "1"}, {"CDPTNO", "11403A1000"}, {"CDPNCD", "11403"}, {"PNLGEG", "BOLT"}});
        add({{"CDKEY1", "2"}, {"CDPTNO", "21510B2000"}, {"CDPNCD", "21510"}, {"PNLGEG", "PAN"}});
        add({{"CDKEY1", "2"}, {"CDPTNO", "21510C3000"}, {"CDPNCD", "21510"}, {"PNLGEG", "PAN"}});
        add({{"CDKEY1", "3"}, {"CDPTNO", "31110D4000"}, {"CDPNCD", "31110"}, {"PNLGEG", "PUMP"}});
        add({{"CDGRNO", "11020"},
             {"CDKEY1", "1"},
             {"CDPTNO", "11403A1000"},
             {"CDPNCD", "11403"},
             {"PNLGEG", "BOLT"}});
        auto& user = s.userDb();
        user.execute("INSERT INTO GRMEMO VALUES ('K10', '11010', 1, '2', 1, '20200101', 'first\r\nline')");
        user.execute("INSERT INTO GRMEMO VALUES ('K10', '11010', 1, '2', 2, '20200202', 'second\r\nmore')");
        user.execute("INSERT INTO PARTMEMO VALUES ('21510B2000', 1, '20210101', 'check')");
        user.execute("INSERT INTO PARTMEMO VALUES ('21510B2000', 2, '20210202', 'two\r\nlines')");
        page = std::make_unique<frmTxtSearch>(s, frame);
        frame.ShowChild(*page);
    }
    platform::IllustrationViewer& viewer() { return *page->GroupViewer; }
    Grid& list() { return *page->sprParts2; }
    // the row of a part in a list
    static int rowOf(const Grid& g, const QString& shownPart) {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.cellText(colPartNo, r) == shownPart) return r;
        return 0;
    }
};

} // namespace

TEST(IllustrationPage, ThePageSelectorShowsTheGroupsPagesAndMarksTheOneOnScreen) {
    Illustrated t;
    t.page->G_OpenGroup("11010", "");
    EXPECT_EQ(t.page->panIPage->width(), twipsToPixels(945));
    EXPECT_EQ(t.page->panIPage->x(), twipsToPixels(t.page->scaleWidth() - 945 - 300));
    auto colour = [&](int i) { return t.page->lblNowPage[size_t(i)]->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(0), platform::colorFromBgr(0x241CED));
    EXPECT_EQ(colour(1), platform::colorFromBgr(0xB39A80));

    t.page->lblNowPage_Click(1);
    EXPECT_EQ(t.page->lblPage->text(), "2");
    EXPECT_TRUE(t.viewer().ImageLoaded());
    EXPECT_EQ(t.viewer().ImageName(), "11010212.tif");
    EXPECT_EQ(t.viewer().annotationRects("3").size(), 3);
    EXPECT_EQ(colour(1), platform::colorFromBgr(0x241CED));

    // a page whose image the pack lacks: no picture, no hotspots
    t.page->lblNowPage_Click(2);
    EXPECT_EQ(t.page->lblPage->text(), "3");
    EXPECT_FALSE(t.viewer().ImageLoaded());
    EXPECT_EQ(t.viewer().annotationCount(), 0);

    // a page without its row: the labels move on, the picture shown stays
    t.page->lblNowPage_Click(0);
    ASSERT_EQ(t.viewer().annotationCount(), 4);
    EXPECT_FALSE(t.page->ShowIllustPage("K10", "11010", 4));
    EXPECT_EQ(t.page->lblPage->text(), "4");
    EXPECT_EQ(t.viewer().ImageName(), "11010110.tif");
    EXPECT_EQ(t.viewer().annotationCount(), 4);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(colour(i), platform::colorFromBgr(i == 3 ? 0x241CED : 0xB39A80)) << i;

    // a group without callouts shows its page without hotspots
    t.page->G_OpenGroup("11020", "");
    EXPECT_TRUE(t.viewer().ImageLoaded());
    EXPECT_EQ(t.viewer().annotationCount(), 0);
}

TEST(IllustrationPage, HotspotsAreColouredByMemoAndOneHighlightAtATime) {
    Illustrated t;
    t.page->G_OpenGroup("11010", "");
    EXPECT_EQ(t.viewer().annotationColor("1"), kPlain);
    EXPECT_EQ(t.viewer().annotationColor("2"), kMemoGreen);
    EXPECT_EQ(t.page->hotspotNames.value("2"), "PAN");
    t.page->ShowHS("1");
    EXPECT_EQ(t.viewer().annotationColor("1"), kPink);
    t.page->ShowHS("2");
    EXPECT_EQ(t.viewer().annotationColor("1"), kPlain);
    EXPECT_EQ(t.viewer().annotationColor("2"), kPink);
    t.page->ShowHS("1");
    EXPECT_EQ(t.viewer().annotationColor("2"), kMemoGreen);
    EXPECT_EQ(t.page->lstNowHS, QStringList{"1"});
    t.page->ShowHS("no such key"); // nothing to colour, no harm
    EXPECT_EQ(t.viewer().annotationColor("1"), kPlain);
}

TEST(IllustrationPage, AHotspotClickSelectsItsBlockInGroupStateAndListsItsKeyInTextState) {
    Illustrated t;
    t.page->G_OpenGroup("11010", "");
    t.viewer().setZoom(100);
    t.viewer().centerOn(200, 110);
    // a real click on key 2's rectangle
    QTest::mouseClick(t.viewer().viewport(), Qt::LeftButton, {}, t.viewer().viewPointOf(QPointF(220, 110)));
    EXPECT_EQ(t.viewer().annotationColor("2"), kPink);
    EXPECT_EQ(t.list().selectedRows(), QList<int>({3, 4, 5}));

    // text state: the key-parts list opens under the parts list, 2040 twips above the bottom
    t.page->fState = catalogue_page::PageFill::TextSearch;
    ASSERT_TRUE(t.page->sprKeyParts->isHidden());
    t.page->GroupViewer_AnnotationClick("2", "PAN");
    EXPECT_FALSE(t.page->sprKeyParts->isHidden());
    EXPECT_EQ(t.page->picYGubun->y(), twipsToPixels(t.page->scaleHeight() - 2040));
    ASSERT_EQ(t.page->sprKeyParts->maxRows(), 3);
    EXPECT_EQ(t.page->sprKeyParts->cellText(colPartNo, 2), "21510 B2000");
    // a key without lines empties it
    t.page->GroupViewer_AnnotationClick("9", "");
    EXPECT_EQ(t.page->sprKeyParts->maxRows(), 0);
}

TEST(IllustrationPage, TheMemoTipShowsTheNameAndOneLinePerMemoAndStaysOnTheScreen) {
    Illustrated t;
    t.page->G_OpenGroup("11010", "");
    t.s.g_ScreenWidth = 1000000;
    t.page->GroupViewer_AnnotationMouseIn("2", "PAN", 150, 150);
    ASSERT_NE(t.page->memoTip(), nullptr);
    EXPECT_TRUE(t.page->fTipShown);
    EXPECT_FALSE(t.page->memoTip()->isHidden());
    EXPECT_EQ(t.page->memoTip()->lblTip->text(),
              "PAN\r\n20200101 : first\r\nline\r\n20200202 : second\r\n           more");
    EXPECT_EQ(t.page->memoTip()->lblTip->textFormat(), Qt::PlainText);
    // a name that looks like markup stays text
    t.page->GroupViewer_AnnotationMouseIn("1", "<img src=x>", 150, 150);
    EXPECT_EQ(t.page->memoTip()->lblTip->text(), "<img src=x>");
    // near the right edge it moves left until it ends at the edge
    t.s.g_ScreenWidth = platform::pixelsToTwips(t.page->memoTip()->width() + 40);
    t.page->GroupViewer_AnnotationMouseIn("2", "PAN", 3000, 150);
    EXPECT_NEAR(t.page->memoTip()->geometry().right() + 1, twipsToPixels(t.s.g_ScreenWidth), 1);
    t.page->HideMemoTip();
    EXPECT_FALSE(t.page->fTipShown);
    EXPECT_TRUE(t.page->memoTip()->isHidden());
}

TEST(IllustrationPage, ThePointerOnAHotspotShowsItsTipBesideTheViewerUntilItLeaves) {
    Illustrated t;
    t.frame.frame.move(90, 60);
    t.page->G_OpenGroup("11010", "");
    t.s.g_ScreenWidth = 1000000;
    t.viewer().setZoom(100);
    t.viewer().centerOn(200, 110);
    QWidget* port = t.viewer().viewport();
    const QPoint beside = t.viewer().viewPointOf(QPointF(170, 160));
    const QPoint on = t.viewer().viewPointOf(QPointF(210, 105));
    const QPoint further = t.viewer().viewPointOf(QPointF(232, 115));
    ASSERT_EQ(t.viewer().annotationAt(on), "2");
    ASSERT_EQ(t.viewer().annotationAt(further), "2");
    ASSERT_EQ(t.viewer().annotationAt(beside), "");
    QTest::mouseMove(port, beside);
    QTest::mouseMove(port, on);
    ASSERT_NE(t.page->memoTip(), nullptr);
    EXPECT_TRUE(t.page->memoTip()->isVisible());
    EXPECT_TRUE(t.page->fTipShown);
    EXPECT_EQ(t.page->memoTip()->lblTip->text(),
              "PAN\r\n20200101 : first\r\nline\r\n20200202 : second\r\n           more");
    // the viewer's place in the panel, the panel's on the page and the frame's on the screen, then
    // the pointer and the fixed offsets
    const auto twips = [](int px) { return platform::pixelsToTwips(px); };
    const int left =
        twips(t.page->GroupViewer->x()) + twips(t.page->panImgView->x()) + twips(90) + twips(on.x()) + 765;
    const int top = twips(t.page->GroupViewer->y()) + twips(60) + 2760 + twips(on.y()) + 930;
    EXPECT_EQ(t.page->memoTip()->pos(), QPoint(twipsToPixels(left), twipsToPixels(top)));
    // moving on inside the hotspot keeps it up; leaving the hotspot takes it away
    QTest::mouseMove(port, further);
    EXPECT_TRUE(t.page->memoTip()->isVisible());
    QTest::mouseMove(port, beside);
    EXPECT_FALSE(t.page->memoTip()->isVisible());
    EXPECT_FALSE(t.page->fTipShown);
}

TEST(IllustrationPage, ZoomStepsByTensBetweenTwentyAndTwoHundred) {
    Illustrated t;
    t.page->G_OpenGroup("11010", "");
    struct Case {
        double from;
        bool in;
        double to;
    };
    for (const Case& c : {Case{37, true, 40},
                          {37, false, 20},
                          {200, true, 200},
                          {195, true, 200},
                          {25, false, 25},
                          {29.5, false, 20} /* 29.5 rounds to 30, the even neighbour */,
                          {12, true, 20},
                          {12, false, 12}}) {
        t.viewer().setZoom(c.from);
        c.in ? t.page->ZoomIn() : t.page->ZoomOut();
        EXPECT_DOUBLE_EQ(t.viewer().Zoom(), c.to) << c.from << (c.in ? " in" : " out");
    }
}

TEST(IllustrationPage, KeyShortcutsZoomFitAndChangeTheMouseMode) {
    Illustrated t;
    t.page->G_OpenGroup("11010", "");
    const double fitted = t.viewer().Zoom();
    t.viewer().setZoom(50);
    QTest::keyClick(t.viewer().viewport(), '+');
    EXPECT_DOUBLE_EQ(t.viewer().Zoom(), 60);
    t.page->Form_KeyPress("-");
    EXPECT_DOUBLE_EQ(t.viewer().Zoom(), 50);
    for (const char* key : {"f", "F"}) {
        t.viewer().setZoom(50);
        t.page->Form_KeyPress(key);
        EXPECT_DOUBLE_EQ(t.viewer().Zoom(), fitted) << key;
    }
    using V = platform::IllustrationViewer;
    for (const auto& [key, mode] : {std::pair{"p", int(V::Pan)},
                                    {"Z", int(V::ZoomBox)},
                                    {"x", int(V::ZoomBox)},
                                    {"N", int(V::Pointer)}}) {
        t.page->Form_KeyPress(key);
        EXPECT_EQ(t.viewer().mouseMode(), mode) << key;
    }
    t.page->Form_KeyPress("p");
    t.page->FitIllust(); // a fit goes back to the pointer
    EXPECT_EQ(t.viewer().mouseMode(), int(V::Pointer));
}

TEST(IllustrationPage, ThePageSavesAsGifAndPrintsInItsOwnOrientationInsideThePaper) {
    Illustrated t;
    t.page->G_OpenGroup("11010", "");
    Dialogs::clearRequests();
    Dialogs::queueFileName(t.folder.file("page.gif"));
    t.page->btnillSave_Click();
    QImageReader gif(t.folder.file("page.gif"));
    EXPECT_EQ(gif.read().size(), QSize(700, 500));
    t.page->btnillSave_Click(); // cancelled: nothing
    EXPECT_EQ(Dialogs::requests().size(), 2);

    for (const auto& [pageNo, orientation] :
         {std::pair{1, QPageLayout::Portrait}, {2, QPageLayout::Landscape}}) {
        t.page->lblNowPage_Click(pageNo - 1);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = t.folder.file(QString("page%1.pdf").arg(pageNo));
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(orientation == QPageLayout::Portrait ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
        ASSERT_TRUE(t.page->PrintIllustration(printer));
        EXPECT_EQ(printer.pageLayout().orientation(), orientation) << pageNo;
        EXPECT_TRUE(t.folder.dir.read(QString("page%1.pdf").arg(pageNo)).startsWith("%PDF"));
    }
    // nothing to print without a picture
    t.page->lblNowPage_Click(2);
    QPrinter printer;
    EXPECT_FALSE(t.page->PrintIllustration(printer));
}

TEST(IllustrationPage, TheKeyPartsListFollowsTheModeAndItsOwnDateRule) {
    Illustrated t;
    t.add({{"CDKEY1", "2"},
           {"CDPTNO", "21510E5000"},
           {"CDPNCD", "21510"},
           {"PNLGEG", "PAN"},
           {"CDEFOT", "20190101"}});
    t.s.car.i_VIN = "KMHVIN00000000001";
    t.s.car.i_VinTag = "5"; // built overseas: the parts list lifts the date window, this list does not
    t.page->G_OpenGroup("11010", "");
    t.page->fState = catalogue_page::PageFill::TextSearch;
    Grid& keys = *t.page->sprKeyParts;
    t.page->GroupViewer_AnnotationClick("2", "PAN");
    ASSERT_EQ(keys.maxRows(), 3); // one header row and the two lines of the window
    EXPECT_EQ(keys.cellText(colOrdinal, 2), "");
    EXPECT_EQ(keys.cellText(colHotspot, 1), "2");
    keys.setRow(1);
    keys.setCol(1);
    EXPECT_EQ(keys.backColor(), kBlockWhite);
    const QString status = t.statusTexts.isEmpty() ? QString() : t.statusTexts.last();
    t.page->btnMatchAll_Click(); // a mode switch leaves the key-parts list as it is
    EXPECT_EQ(keys.maxRows(), 3);
    t.page->GroupViewer_AnnotationClick("2", "PAN");
    ASSERT_EQ(keys.maxRows(), 4);
    EXPECT_EQ(keys.cellText(colOrdinal, 4), "3");
    keys.setRow(4);
    keys.setCol(1);
    EXPECT_EQ(keys.foreColor(), kFitGrey);
    EXPECT_EQ(keys.backColor(), kBlockTint);
    EXPECT_EQ(t.statusTexts.last(), "3 item(s) found.");
    (void)status;
}

TEST(IllustrationPage, TheKeyPartsHeaderOfAPCatalogueHoldsTheFirstKeyInOnAndUcc) {
    Illustrated t;
    t.s.car.i_PKGb = "P"; // key 2's lines have the part-name code 21510
    t.page->G_OpenGroup("11010", "");
    t.page->fState = catalogue_page::PageFill::TextSearch;
    t.viewer().setZoom(100);
    t.viewer().centerOn(200, 110);
    Grid& keys = *t.page->sprKeyParts;
    for (const auto& [mode, header] : {std::pair{"ON", "2"}, {"UCC", "2"}, {"ALL", "21510"}}) {
        t.s.g_TxtMatchMode = mode;
        keys.setMaxRows(0);
        QTest::mouseClick(t.viewer().viewport(), Qt::LeftButton, {},
                          t.viewer().viewPointOf(QPointF(220, 110)));
        ASSERT_EQ(keys.maxRows(), 3) << mode;
        EXPECT_EQ(keys.cellText(colHotspot, 1), header) << mode;
        EXPECT_EQ(keys.cellText(colHotspot, 2), "21510") << mode;
    }
}

TEST(IllustrationPage, AListClickTurnsToTheRowsPageAndHighlightsOrRestoresItsHotspot) {
    Illustrated t;
    t.frame.findText = "pump";
    t.frame.findType = FindPartName;
    t.page->G_TextSearch();
    t.s.g_IllView = true;
    const int row = Illustrated::rowOf(t.list(), "31110 D4000");
    ASSERT_EQ(row, 2);
    t.list().setRowSelected(row, true);
    t.page->G_sprPartClick(2, row);
    // the illustration side was squeezed: it opens at 8200 twips
    EXPECT_EQ(t.page->picHGubun->x(), twipsToPixels(8200));
    EXPECT_EQ(t.page->lblPage->text(), "2");
    EXPECT_EQ(t.viewer().annotationColor("3"), kPink);
    EXPECT_TRUE(t.list().rowSelected(1)) << "the block's header row goes with its part row";
    // deselected: its own colour back, the page is not loaded again
    t.list().setRowSelected(row, false);
    t.page->G_sprPartClick(2, row);
    EXPECT_EQ(t.viewer().annotationColor("3"), kPlain);
    EXPECT_FALSE(t.list().rowSelected(1));
    // a header row clicks the part row below with its own selection
    t.list().setRowSelected(1, true);
    t.page->sprParts2_Click(1, 1);
    EXPECT_TRUE(t.list().rowSelected(2));
    EXPECT_EQ(t.viewer().annotationColor("3"), kPink);
    // the memo column moves the header's selection but leaves the picture
    t.list().setRowSelected(2, false);
    t.page->sprParts2_Click(colMemo, 2);
    EXPECT_FALSE(t.list().rowSelected(1));
    EXPECT_EQ(t.viewer().annotationColor("3"), kPink);
    t.page->sprParts2_Click(1, 0); // a heading: nothing
}

TEST(IllustrationPage, RightClickTipsDownKeyAndMemoMarksOnBothLists) {
    Illustrated t;
    t.page->G_OpenGroup("11010", "");
    Grid& list = t.list();
    // a right click on a header row: the part below, both rows selected, earlier ones kept
    list.setRowSelected(1, true);
    t.page->spr_RightClick(&list, 3, QPoint(10, 10));
    EXPECT_EQ(t.frame.popupPart, "21510B2000");
    EXPECT_EQ(list.selectedRows(), QList<int>({1, 3, 4}));

    // the cell tip of a part with two memos, the second over two lines
    int width = 0;
    QString tip;
    bool show = false;
    t.page->sprParts2_TextTipFetch(colPartNo, 4, width, tip, show);
    ASSERT_TRUE(show);
    EXPECT_EQ(tip, "20210101 : check\r\n20210202 : two\r\n           lines");
    EXPECT_GT(width, 300);
    for (const auto& [col, row] : {std::pair{colPartNo, 3}, {colQty, 4}, {colPartNo, 0}, {colPartNo, 2}}) {
        show = true;
        t.page->sprParts2_TextTipFetch(col, row, width, tip, show);
        EXPECT_FALSE(show) << col << "/" << row;
    }

    // Down: the active row alone; with Shift the grid is left alone
    list.setActiveCell(2, 5);
    t.page->sprParts2_KeyDown(40, 1);
    EXPECT_EQ(list.selectedRows(), QList<int>({1, 3, 4}));
    t.page->sprParts2_KeyDown(40, 0);
    EXPECT_EQ(list.selectedRows(), QList<int>({5}));

    // a memo written for a part marks its rows in both lists
    t.page->fState = catalogue_page::PageFill::TextSearch;
    t.page->GroupViewer_AnnotationClick("2", "PAN");
    t.page->G_PartMemoChanged("21510C3000", true);
    auto mark = [&](Grid& g, int row) {
        g.setRow(row);
        g.setCol(colMemo);
        return g.cellPicture().toImage();
    };
    EXPECT_EQ(mark(list, 5), t.frame.pictures.imgMemo[1].toImage());
    EXPECT_EQ(mark(*t.page->sprKeyParts, 3), t.frame.pictures.imgMemo[1].toImage());
    EXPECT_EQ(mark(list, 4), t.frame.pictures.imgMemo[0].toImage());
    EXPECT_EQ(t.s.partMemoMap.value("21510C3000"), "O");
}

TEST(IllustrationPage, DoubleClicksOpenTheMemoAndThePartSearchThroughTheirHooks) {
    Illustrated t;
    t.page->G_OpenGroup("11010", "");
    QStringList opened;
    t.page->openPartMemo = [&](Grid&, int row, const QString& part) {
        opened << QString("memo %1 %2").arg(row).arg(part);
    };
    t.page->openCalloutMemo = [&](const QString& g, int p, const QString& k) {
        opened << QString("callout %1 %2 %3").arg(g).arg(p).arg(k);
    };
    t.s.partPhotoSet.insert("21510B2000");
    t.page->spr_DblClick(&t.list(), colPhoto, 4);
    t.page->spr_DblClick(&t.list(), colPhoto, 5); // no photo
    t.page->spr_DblClick(&t.list(), colMemo, 5);
    t.page->spr_DblClick(&t.list(), colMemo, 3); // a header row
    t.page->GroupViewer_AnnotationDblClick("2", "PAN");
    EXPECT_EQ(t.frame.searchedPart, "21510B2000");
    EXPECT_EQ(opened, QStringList({"memo 5 21510C3000", "callout 11010 1 2"}));
    // the editor's answer recolours the hotspot
    t.page->G_CalloutMemoChanged("1", true);
    EXPECT_EQ(t.viewer().annotationColor("1"), kMemoGreen);
    t.page->G_CalloutMemoChanged("2", false);
    EXPECT_EQ(t.viewer().annotationColor("2"), kPlain);
}

TEST(IllustrationPage, ACalloutMemoWrittenFromTheIllustrationColoursItsHotspotAtOnce) {
    Illustrated t;
    t.page->G_OpenGroup("11010", "");
    t.viewer().setZoom(100);
    t.viewer().centerOn(120, 110);
    // the editor as the program wires it: it writes a memo and says so when it closes
    t.page->openCalloutMemo = [&](const QString& g, int p, const QString& k) {
        t.s.userDb().execute("INSERT INTO GRMEMO VALUES ('K10', ?1, ?2, ?3, 1, '20240101', 'new')",
                             {g, p, k});
        t.page->G_CalloutMemoChanged(k, true);
    };
    ASSERT_EQ(t.viewer().annotationColor("1"), kPlain);
    const QPoint on = t.viewer().viewPointOf(QPointF(110, 110));
    QTest::mouseClick(t.viewer().viewport(), Qt::LeftButton, {}, on);
    EXPECT_EQ(t.viewer().annotationColor("1"), kPink);
    QTest::mouseDClick(t.viewer().viewport(), Qt::LeftButton, {}, on);
    // still the one highlighted, it takes the memo colour at once
    EXPECT_EQ(t.page->lstNowHS, QStringList{"1"});
    EXPECT_EQ(t.viewer().annotationColor("1"), kMemoGreen);
    EXPECT_EQ(t.s.pageMemoMap.value("1"), "O");
    // the next highlight leaves it green
    t.page->ShowHS("2");
    EXPECT_EQ(t.viewer().annotationColor("1"), kMemoGreen);
}

TEST(IllustrationPage, ThePartSearchJumpClicksThePartsFirstRow) {
    Illustrated t;
    t.page->G_OpenGroup("11010", "");
    EXPECT_FALSE(t.page->G_ShowPartRow("99999X"));
    ASSERT_TRUE(t.page->G_ShowPartRow("21510 C3000"));
    EXPECT_TRUE(t.list().rowSelected(5));
    EXPECT_EQ(t.viewer().annotationColor("2"), kPink);
}
