// The catalogue page in the frame: the find box's Go, tab 1 and the parts popup's Save and Print.

#include "../catalogue_page/PageTestSupport.h"
#include "catalogue_page/PartsList.h"
#include "catalogue_page/frmTxtSearch.h"
#include "groups/GroupOpener.h"
#include "main_window/mdiMain.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/IllustrationViewer.h"
#include "ui/imgButton.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using catalogue_page::frmTxtSearch;
using platform::Dialogs;

namespace {

// A main window over a page state with two parts, BOLT and PAN, so that a search text can pick out
// exactly one of them. The vehicle is shown from the start.
struct Frame : pagetest::PageState {
    std::unique_ptr<main_window::mdiMain> w;
    Frame() {
        // Test mode comes before the window, so that dialogs are recorded in Dialogs::requests()
        // and take queued answers instead of waiting for a user.
        Dialogs::enableTestMode();
        add({{"CDKEY1", "1"}, {"CDPTNO", "11403A1000"}, {"CDPNCD", "11403"}, {"PNLGEG", "BOLT"}});
        add({{"CDKEY1", "2"}, {"CDPTNO", "21510B2000"}, {"CDPNCD", "21510"}, {"PNLGEG", "PAN"}});
        w = std::make_unique<main_window::mdiMain>(s);
        w->endProgram = [] {};
        s.car.i_CarNm = "Sedan";
        w->DispCarInfo();
    }
    ~Frame() {
        // The window was built on the state of the base class, so it goes first; the events it
        // leaves behind then run while that state still exists.
        w.reset();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(CataloguePageInFrame, GoSearchesTheFindBoxTextOnThePageAndTheTabShowsIt) {
    Frame f;
    f.w->cboFindType->setCurrentIndex(catalogue_page::FindPartName);
    f.w->cboFindStr->setEditText("bol");
    f.w->btnGo_Click();
    frmTxtSearch* page = f.w->CataloguePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Tag, catalogue_page::PageTag::TextSearch);
    // Row 1 is the header, so the first part is in row 2. The lower-case "bol" finds BOLT but not
    // PAN, which makes two rows in all, and 11403A1000 is displayed with a space after five
    // characters.
    EXPECT_EQ(page->sprParts2->cellText(catalogue_page::colPartNo, 2), "11403 A1000");
    EXPECT_EQ(page->sprParts2->maxRows(), 2);
    ASSERT_NE(f.w->mdiArea->activeSubWindow(), nullptr);
    EXPECT_EQ(f.w->mdiArea->activeSubWindow()->widget(), page);
    // the same page again, not a second one
    f.w->imgLeftTab_Click(1);
    EXPECT_EQ(f.w->CataloguePage(), page);
    EXPECT_EQ(f.w->mdiArea->subWindowList().size(), 1);
}

// Go lists parts of every group, so the large group chosen before no longer looks chosen; the
// focus comes back to the find box for the next text.
TEST(CataloguePageInFrame, GoShowsNoLargeGroupChosenAndGivesTheFocusBackToTheFindBox) {
    Frame f;
    f.w->show();
    // Qt reports a focus widget only for an active window, and the check at the end reads it.
    QApplication::setActiveWindow(f.w.get());
    f.w->lblNowIDX->setText("3");
    f.w->G_TopTab_Click(3);
    // Equal cache keys mean that the label holds the very same pixmap, so no pixels need
    // comparing.
    ASSERT_EQ(f.w->imgTopGr[3]->pixmap().cacheKey(), f.w->pictures.bsTopGrO[3].cacheKey());
    f.w->cboFindType->setCurrentIndex(catalogue_page::FindPartName);
    f.w->cboFindStr->setEditText(QString());
    // Key and mouse events are used here instead of calling btnGo_Click(), because the movement of
    // the focus is what is tested.
    QTest::keyClicks(f.w->cboFindStr, "bol");
    QTest::mouseClick(f.w->btnGo, Qt::LeftButton, {}, f.w->btnGo->rect().center());
    frmTxtSearch* page = f.w->CataloguePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Tag, catalogue_page::PageTag::TextSearch);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f.w->imgTopGr[size_t(i)]->pixmap().cacheKey(), f.w->pictures.bsTopGrX[size_t(i)].cacheKey())
            << i;
    EXPECT_EQ(f.w->lblNowIDX->text(), "3") << "the large group itself is kept";
    QWidget* focus = QApplication::focusWidget();
    // The focus may lie in the combo box or in a child such as its line edit, and both count.
    EXPECT_TRUE(focus == f.w->cboFindStr || (focus && f.w->cboFindStr->isAncestorOf(focus)))
        << (focus ? qPrintable(focus->objectName()) : "no focus");
}

TEST(CataloguePageInFrame, ThePopupSavesTheListThatWasRightClicked) {
    Frame f;
    f.w->cboFindType->setCurrentIndex(catalogue_page::FindPartName);
    f.w->cboFindStr->setEditText("pan");
    f.w->btnGo_Click();
    frmTxtSearch* page = f.w->CataloguePage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(f.w->mnuTxtSave->isEnabled());
    // a right click on the list's header row: the part below it in the popup's first item
    page->spr_RightClick(page->sprParts2, 1, QPoint(5, 5));
    // The click was on row 1, but the popup takes row 2, and the part number is kept without the
    // display space.
    EXPECT_EQ(f.w->g_PopPartNo, "21510B2000");
    EXPECT_EQ(f.w->g_PopRow, 2);
    EXPECT_EQ(f.w->mnuPNITEM->text(), "21510 B2000        ");
    f.w->mnuShopbag->hide();
    ASSERT_EQ(f.w->g_PopSpread, page->sprParts2);
    Dialogs::clearRequests();
    // The file name has to be queued before the command runs, because the dialog is answered while
    // trigger() is still executing.
    Dialogs::queueFileName(f.folder.file("pan.csv"));
    f.w->mnuTxtSave->trigger();
    // One line is expected: the part row alone, without the header row, ended by CR LF.
    EXPECT_EQ(f.folder.dir.read("pan.csv"), "11010,2,,21510 B2000,PAN,,          -          ,\"\",,,,\r\n");
    // print: the printer dialog is asked for (and cancelled here)
    Dialogs::clearRequests();
    f.w->mnuTxtPrint->trigger();
    ASSERT_EQ(Dialogs::requests().size(), 1);
    EXPECT_EQ(Dialogs::requests()[0].kind, platform::DialogKind::Print);
}

TEST(CataloguePageInFrame, TheGroupPageHookOpensTheGroupOnThePage) {
    Frame f;
    ASSERT_TRUE(f.w->openGroupPage);
    // The second pass opens the same group on the same page. Four rows both times shows that the
    // list is refilled and not appended to.
    for (bool chosen : {false, true}) {
        f.w->openGroupPage({"11010", "11010 : ENGINE", chosen});
        frmTxtSearch* page = f.w->CataloguePage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Tag, catalogue_page::PageTag::Illustration);
        EXPECT_EQ(page->fState, catalogue_page::PageFill::UnitGroup);
        EXPECT_EQ(page->lblGrNmDesc->text(), "11010 : ENGINE");
        EXPECT_TRUE(page->GroupViewer->ImageLoaded()) << chosen;
        EXPECT_EQ(page->sprParts2->maxRows(), 4) << chosen;
        EXPECT_TRUE(page->sprKeyParts->isHidden());
    }
}
