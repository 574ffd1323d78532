// The catalogue page window on the offscreen platform: its two states, the fills and their mode
// buttons and settings, the splitters' limits, the view switch, and a fill that fails.

#include "PageTestSupport.h"
#include "catalogue_page/PartsList.h"
#include "catalogue_page/frmTxtSearch.h"
#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/TextRoutines.h"
#include "core_windows/frmHelp.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/IllustrationViewer.h"
#include "ui/ModalDialog.h"
#include "ui/imgButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using catalogue_page::frmTxtSearch;
using namespace catalogue_page;
using pagetest::PageState;
using pagetest::StandInFrame;
using platform::twipsToPixels;

namespace {

// A page window on the K10 state with four part lines: three in group 11010 and one in group
// 11020. The mode tests count on exactly these lines: ALL lists three for 11010, ON lists two.
struct Page : PageState {
    StandInFrame frame;
    // Has to stay below frame. ShowChild makes the page a child of the frame's widget, and members
    // are destroyed in reverse order, so the page is deleted here first and not a second time by
    // its parent.
    std::unique_ptr<frmTxtSearch> page;
    Page() {
        platform::Dialogs::enableTestMode();
        // two blocks of group 11010: key 1 fits by attributes, key 2 has a line of another code
        add({{"CDKEY1", "1"},
             {"CDPTNO", "11403A1000"},
             {"CDPNCD", "11403"},
             {"PNLGEG", "BOLT"},
             {"CDCQTY", "02"}});
        // Its CDUC01 is B while the vehicle's code 1 is set to A below, so mode ON drops this line
        // and keeps 21510C3000 of the same block.
        add({{"CDKEY1", "2"},
             {"CDPTNO", "21510B2000"},
             {"CDPNCD", "21510"},
             {"PNLGEG", "PAN"},
             {"CDUC01", "B"}});
        add({{"CDKEY1", "2"},
             {"CDPTNO", "21510C3000"},
             {"CDPNCD", "21510"},
             {"PNLGEG", "PAN"},
             {"CDUC01", "A"}});
        // Shares key 1 and the word BOLT with the first line but lies in another group, which lets
        // a text search cross groups.
        add({{"CDGRNO", "11020"},
             {"CDKEY1", "1"},
             {"CDPTNO", "31110D4000"},
             {"CDPNCD", "31110"},
             {"PNLGEG", "BOLT-PUMP"}});
        s.car.i_VinUCC[1] = "A";
        page = std::make_unique<frmTxtSearch>(s, frame);
    }
    platform::Grid& list() { return *page->sprParts2; }
    // The part numbers from top to bottom. Grid rows count from 1, and the heading row of a block
    // has no part number, so it is skipped: four rows can give two numbers.
    QStringList partNumbers() {
        QStringList out;
        for (int r = 1; r <= list().maxRows(); ++r)
            if (!list().cellText(colPartNo, r).isEmpty()) out << list().cellText(colPartNo, r);
        return out;
    }
};

} // namespace

TEST(frmTxtSearch, AGroupPageShowsItsImageAndItsFittingLinesInModeOn) {
    Page p;
    p.page->G_OpenGroup("11010", "11010 : ENGINE");
    EXPECT_EQ(p.page->Tag, catalogue_page::PageTag::Illustration);
    EXPECT_EQ(p.page->fState, catalogue_page::PageFill::UnitGroup);
    EXPECT_EQ(p.frame.shown, 1);
    EXPECT_EQ(p.frame.lastTab, 1);
    EXPECT_EQ(p.page->lblGrNmDesc->text(), "11010 : ENGINE");
    EXPECT_TRUE(p.page->GroupViewer->ImageLoaded());
    EXPECT_EQ(p.page->GroupViewer->ImageName(), "11010110.tif");
    // The stored 11403A1000 is shown with a space after the fifth character. 21510B2000 is absent
    // because of its code B.
    EXPECT_EQ(p.partNumbers(), QStringList({"11403 A1000", "21510 C3000"}));
    // Two blocks, each with a heading row and one part line: BOLT in rows 1 and 2, PAN in rows 3
    // and 4.
    EXPECT_EQ(p.list().maxRows(), 4);
    EXPECT_EQ(p.list().cellText(colName, 1), " BOLT");
    EXPECT_EQ(p.list().cellText(colKey, 1), "  1 / 11403");
    // Stored as 02; the leading zero is not shown.
    EXPECT_EQ(p.list().cellText(colQty, 2), "2");
    // The index key is the group followed by the block's key, 11010 and 2, and it leads to the
    // part line in row 4, not to the heading in row 3.
    EXPECT_EQ(p.page->rowIndex.value("110102"), 4);
    EXPECT_EQ(p.statusTexts.last(), "2 item(s) found.");
}

TEST(frmTxtSearch, TheModeButtonsRefillTheGroupOnScreenAndRecordTheMode) {
    Page p;
    p.page->G_OpenGroup("11010", "11010 : ENGINE");
    p.frame.findText = "pump"; // a group page refresh does not read the find box
    p.page->btnMatchAll_Click();
    EXPECT_EQ(p.s.g_TxtMatchMode, "ALL");
    // The click writes the mode to the settings file at once, not when the window closes.
    EXPECT_EQ(core::ReadIni(core::keys::kTav, core::keys::kTxtMatch, p.s.g_IniPath), "ALL");
    EXPECT_EQ(p.partNumbers().size(), 3);
    EXPECT_EQ(p.page->btnMatchAll->pixmap().toImage(), p.frame.pictures.imgTxtMTypeO[2].toImage());
    EXPECT_EQ(p.page->btnMatchOn->pixmap().toImage(), p.frame.pictures.imgTxtMTypeX[0].toImage());
    // the mode already active still refreshes
    p.detail->execute("DELETE FROM MDBCDM03 WHERE CDPTNO = '21510B2000'");
    // The line was deleted behind the page's back, so a drop from 3 to 2 proves that the database
    // was read again.
    p.page->btnMatchAll_Click();
    EXPECT_EQ(p.partNumbers().size(), 2);
    p.page->btnMatchOn_Click();
    EXPECT_EQ(p.s.g_TxtMatchMode, "ON");
    // The deleted line was the one that did not fit, so ON now lists as many as ALL.
    EXPECT_EQ(p.partNumbers().size(), 2);
}

TEST(frmTxtSearch, EachFillIsItsOwnOperationAndAGroupPageOfAnotherModeListsAll) {
    Page p;
    p.page->G_OpenGroup("11010", "11010 : ENGINE");
    // the three fills, as other windows call them
    p.page->datMatchAll_Plus("11010");
    // Called directly, a fill lists by its own rule and does not follow the current mode, which no
    // button has changed here.
    EXPECT_EQ(p.partNumbers().size(), 3);
    p.page->datMatch_Plus("11010");
    EXPECT_EQ(p.partNumbers(), QStringList({"11403 A1000", "21510 C3000"}));
    p.frame.findText = "pan";
    p.frame.findType = FindPartName;
    p.page->datMatchAll_Plus(QString()); // an empty group: the find box's search
    EXPECT_EQ(p.partNumbers(), QStringList({"21510 B2000", "21510 C3000"}));
    // a mode that is none of "", ON and UCC: a group page lists every line, a text search the
    // fitting ones
    p.s.g_TxtMatchMode = "XYZ";
    p.page->dispGR("11010");
    EXPECT_EQ(p.partNumbers().size(), 3);
    EXPECT_EQ(p.page->plan().count, 3);
    // The find box still holds "pan". Of the two PAN lines only the one with code A fits, so the
    // unknown mode gives one line here and three above.
    p.page->dispTxt();
    EXPECT_EQ(p.partNumbers(), QStringList({"21510 C3000"}));
}

TEST(frmTxtSearch, UccIsOfferedOnlyForAVehicleWithVinAndOptions) {
    Page p;
    p.page->resize(1000, 700);
    p.page->show();
    const int sw = p.page->scaleWidth();
    EXPECT_TRUE(p.page->btnMatchUCC->isHidden());
    // Positions are in twips, 15 to the pixel. With a scale width of 15000 the button stands at
    // 8910 twips, pixel 594.
    EXPECT_EQ(p.page->btnMatchAll->x() * 15, sw - 6090);
    p.s.car.i_VIN = "KMHVIN00000000001";
    p.s.car.i_OptStr = "*X01*";
    // Resized by one pixel because Qt sends no resize event for an unchanged size, and the buttons
    // are laid out again only on such an event here.
    p.page->resize(1001, 700);
    EXPECT_FALSE(p.page->btnMatchUCC->isHidden());
    // With UCC offered the button stands 420 twips, or 28 pixels, further right than before.
    EXPECT_EQ(p.page->btnMatchAll->x() * 15, p.page->scaleWidth() - 5670);
    p.page->Form_Activate();
    EXPECT_TRUE(p.page->btnSetUCC->isHidden());
}

TEST(frmTxtSearch, ATextSearchListsItsHitsAcrossGroupsAndClosesTheIllustration) {
    Page p;
    p.frame.findText = "bolt";
    p.frame.findType = FindPartName;
    p.page->G_TextSearch();
    EXPECT_EQ(p.page->Tag, catalogue_page::PageTag::TextSearch);
    EXPECT_EQ(p.page->fState, catalogue_page::PageFill::TextSearch);
    // The lower-case "bolt" finds both BOLT and BOLT-PUMP, so case does not matter and part of a
    // name is enough.
    EXPECT_EQ(p.partNumbers(), QStringList({"11403 A1000", "31110 D4000"}));
    // a new block for the other group although the key is the same
    EXPECT_EQ(p.list().maxRows(), 4);
    EXPECT_TRUE(p.page->panImgView->isHidden());
    // With the illustration closed, the list takes the page's width up to a margin of less than 40
    // pixels.
    EXPECT_GT(p.page->sprParts2->width(), p.page->width() - 40);
    // the refresh reads the find box as it is now
    p.frame.findText = "pan";
    p.page->btnMatchOn_Click();
    EXPECT_EQ(p.partNumbers(), QStringList({"21510 C3000"}));
    // a text that lists nothing leaves the rows
    p.frame.findText = " ";
    p.page->dispTxt();
    EXPECT_EQ(p.partNumbers(), QStringList({"21510 C3000"}));
    // The index is emptied although the rows stay, so code that uses rowIndex cannot count on an
    // entry for a row on screen.
    EXPECT_TRUE(p.page->rowIndex.isEmpty());
}

TEST(frmTxtSearch, ARefreshThatFindsNothingEmptiesTheList) {
    Page p;
    p.page->G_OpenGroup("11010", "");
    ASSERT_GT(p.list().maxRows(), 0);
    // No line has this group. Unlike the blank search text, a fill that runs and finds nothing
    // does clear the old rows.
    p.page->dispGR("99999");
    EXPECT_EQ(p.list().maxRows(), 0);
    EXPECT_EQ(p.statusTexts.last(), "0 item(s) found.");
}

TEST(frmTxtSearch, AFailedFillEmptiesTheListAndSaysWhatFailed) {
    Page p;
    p.page->G_OpenGroup("11010", "");
    ASSERT_GT(p.list().maxRows(), 0);
    // The page has to cope with a null database: the click must not throw, and the old rows must
    // not stay as if they answered the new mode.
    p.s.g_DbPC.reset(); // the detail database is gone
    p.page->btnMatchAll_Click();
    EXPECT_EQ(p.list().maxRows(), 0);
    EXPECT_FALSE(p.page->lastFillError().isEmpty());
    EXPECT_TRUE(p.statusTexts.last().startsWith("The parts list could not be read:"))
        << qPrintable(p.statusTexts.last());
}

TEST(frmTxtSearch, AGroupWithoutPageImageOrADamagedPackShowsTheListWithoutAnImage) {
    Page p;
    // The pack holds a single image, 11010110.tif, so this group's list has to fill without one.
    p.page->G_OpenGroup("11020", ""); // its page row names an image the pack does not hold
    EXPECT_FALSE(p.page->GroupViewer->ImageLoaded());
    EXPECT_EQ(p.partNumbers(), QStringList({"31110 D4000"}));
    QFile::remove(p.folder.data("GROUP/K10.tkf"));
    p.folder.write("DATA/GROUP/K10.tkf", "not a pack");
    // A new page, so that nothing the first one has already loaded can hide the damaged pack.
    frmTxtSearch other(p.s, p.frame);
    other.G_OpenGroup("11010", "");
    EXPECT_FALSE(other.GroupViewer->ImageLoaded());
    EXPECT_EQ(other.sprParts2->maxRows(), 4);
}

TEST(frmTxtSearch, TheVerticalSplitterStopsAtItsLimitsAndStaysPinnedWithTheViewOff) {
    Page p;
    p.page->G_OpenGroup("11010", "");
    p.page->resize(1000, 700);
    const int sw = p.page->scaleWidth();
    // The room kept to the right of the splitter, in twips: the page strip, the viewer's tools and
    // 540 more.
    const int margin = p.page->panIPage->width() * 15 + p.page->panGroupViewerTool->width() * 15 + 540;
    p.page->picHGubun_MouseDown(30);
    p.page->picHGubun_MouseMove(-100000);
    // Moves far beyond the window are cut to the limits, 1000 twips on the left and the margin on
    // the right, not ignored.
    EXPECT_EQ(p.page->picHGubun->x(), twipsToPixels(1000));
    p.page->picHGubun_MouseMove(100000);
    EXPECT_EQ(p.page->picHGubun->x(), twipsToPixels(sw - margin));
    p.page->picHGubun_MouseUp();
    // The list follows on release and ends 135 twips, 9 pixels, before the splitter.
    EXPECT_EQ(p.page->sprParts2->width(), twipsToPixels(p.page->picHGubun->x() * 15 - 135));
    p.page->imgChkView_Click(); // the view goes off
    EXPECT_FALSE(p.s.g_IllView);
    EXPECT_EQ(core::ReadIni(core::keys::kTav, core::keys::kIllView, p.s.g_IniPath), "0");
    EXPECT_TRUE(p.page->panImgView->isHidden());
    p.page->picHGubun_MouseDown(0);
    p.page->picHGubun_MouseMove(-3000);
    // With the view off there is nothing to divide, so the drag has no effect and the splitter
    // stays 195 twips, 13 pixels, from the right edge.
    EXPECT_EQ(p.page->picHGubun->x(), twipsToPixels(sw - 195));
    p.page->picHGubun_MouseUp();
    p.page->imgChkView_Click(); // on again: the splitter at 8200 and the illustration shown
    // A fixed place: the position it was dragged to before the view went off is not restored.
    EXPECT_EQ(p.page->picHGubun->x(), twipsToPixels(8200));
    EXPECT_FALSE(p.page->panImgView->isHidden());
    EXPECT_FALSE(p.page->panGroupViewerTool->isHidden());
}

TEST(frmTxtSearch, TheHorizontalSplitterMovesOnlyWhileTheKeyPartsListShowsAndKeepsBothLists) {
    Page p;
    p.page->resize(1000, 700);
    const int sh = p.page->scaleHeight();
    const int before = p.page->picYGubun->y();
    p.page->picYGubun_MouseDown(0);
    p.page->picYGubun_MouseMove(-5000);
    // The key parts list is still hidden, so the drag is ignored.
    EXPECT_EQ(p.page->picYGubun->y(), before);
    p.page->sprKeyParts->show();
    p.page->picYGubun_MouseDown(0);
    p.page->picYGubun_MouseMove(-100000);
    // The upper list keeps its room above 2280 twips, pixel 152; the lower limit is 1740 twips,
    // 116 pixels, from the bottom.
    EXPECT_EQ(p.page->picYGubun->y(), twipsToPixels(2280));
    p.page->picYGubun_MouseMove(100000);
    EXPECT_EQ(p.page->picYGubun->y(), twipsToPixels(sh - 1740));
    p.page->picYGubun_MouseUp();
    EXPECT_EQ(p.page->sprKeyParts->y(), p.page->picYGubun->y() + 4);
    // The lower list keeps about 1500 twips; the 30 allow two pixels for rounding.
    EXPECT_GE(p.page->sprKeyParts->height() * 15, 1500 - 30);
}

TEST(frmTxtSearch, TheAttributeButtonOpensTheDialogThroughItsHook) {
    Page p;
    // A value the hook is not expected to pass, so any change shows that it was called.
    QPoint asked(-1, -1);
    p.page->openAttributeDialog = [&](const QPoint& at) -> QWidget* {
        asked = at;
        // The hook may return null, for no dialog, and the page has to accept that.
        return nullptr;
    };
    QTest::mouseClick(p.page->btnSetUCC, Qt::LeftButton);
    EXPECT_NE(asked, QPoint(-1, -1));
    p.page->VehicleChanged(); // nothing on screen: the find box is empty, nothing happens
    EXPECT_EQ(p.list().maxRows(), 0);
}

TEST(frmTxtSearch, HelpIsShownModallyOverTheFrame) {
    Page p;
    const QString page = core::HelpPagePath(p.s, "vhelp02.htm");
    // The help page is written into the test's own folder so that the window has a real file to
    // open.
    QDir().mkpath(QFileInfo(page).absolutePath());
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body>catalogue page</body></html>");
    f.close();
    p.page->G_OpenGroup("11010", "11010 : ENGINE");
    QList<QPointer<QDialog>> shownModally;
    // Replaces the blocking modal loop: the dialog is shown and control returns at once, so the
    // test can inspect it while it is open.
    ui::SetModalRunner([&shownModally](QDialog& d) {
        shownModally << QPointer<QDialog>(&d);
        d.show();
        return 0;
    });
    QTest::mouseClick(p.page->btnTxtSearchHelp, Qt::LeftButton, {},
                      p.page->btnTxtSearchHelp->rect().center());
    // Put back before the first ASSERT, which would leave the test early with a runner that refers
    // to a local list.
    ui::SetModalRunner({});
    ASSERT_EQ(shownModally.size(), 1) << "the help window is shown modally";
    auto* help = qobject_cast<core_windows::frmHelp*>(shownModally[0].data());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->parentWidget(), &p.frame.frame) << "owned by the main window";
    EXPECT_EQ(help->currentPage(), page);
    help->close();
}

TEST(frmTxtSearch, TheAttributeDialogIsOneAtATimeAndClosesWithThePage) {
    Page p;
    p.frame.ShowChild(*p.page);
    std::vector<QPointer<QWidget>> dialogs;
    p.page->openAttributeDialog = [&](const QPoint&) -> QWidget* {
        // Owned by the frame's window and not by the page, so Qt does not delete it together with
        // the page; the page has to do that itself.
        auto* d = new QWidget(&p.frame.frame, Qt::Tool);
        d->show();
        dialogs.emplace_back(d);
        return d;
    };
    QTest::mouseClick(p.page->btnSetUCC, Qt::LeftButton);
    QTest::mouseClick(p.page->btnSetUCC, Qt::LeftButton);
    ASSERT_EQ(dialogs.size(), 2u);
    // No event loop runs between the clicks and this check, so the first dialog must have been
    // deleted directly and not by deleteLater.
    EXPECT_TRUE(dialogs[0].isNull()) << "a second click replaces the first dialog";
    ASSERT_FALSE(dialogs[1].isNull());
    // the page unloads: its dialog goes with it, at once
    p.page->close();
    EXPECT_TRUE(dialogs[1].isNull());
    // Closing does not destroy the page, and it can open a dialog again.
    QTest::mouseClick(p.page->btnSetUCC, Qt::LeftButton);
    ASSERT_EQ(dialogs.size(), 3u);
    // Destruction without a close has to take the dialog along too.
    p.page.reset();
    EXPECT_TRUE(dialogs[2].isNull());
}

TEST(frmTxtSearch, SetLangWritesTheHeadingsOfBothLists) {
    Page p;
    p.s.g_Lang = "GE";
    p.page->SetLang();
    // Both lists have two heading rows, addressed from SpreadHeader on, and take their texts from
    // the same labels.
    for (platform::Grid* g : {p.page->sprParts2, p.page->sprKeyParts}) {
        EXPECT_EQ(g->cellText(2, platform::Grid::SpreadHeader + 1), core::GetLabel(p.s, "SPREAD", 13));
        // Guards against a lookup that falls back to English, which the comparison with GetLabel
        // alone would not notice.
        EXPECT_NE(g->cellText(2, platform::Grid::SpreadHeader + 1), "Part number");
        EXPECT_EQ(g->cellText(1, platform::Grid::SpreadHeader), core::GetLabel(p.s, "SPREAD", 12));
    }
    EXPECT_EQ(p.page->btnZoomIn->toolTip(), "Vergrößern");
}
