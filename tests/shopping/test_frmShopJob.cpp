// The shopping bag window on the offscreen platform: what it lists, the sort, the marks and the
// delete, and the add and quantity dialogs it opens.

#include "../core_windows/test_frmWindows.h"
#include "GridClicks.h"
#include "ShopTestSupport.h"

#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "platform/Twips.h"
#include "platform/widgets/Grid.h"
#include "shopping/ShopList.h"
#include "shopping/frmAddShop.h"
#include "shopping/frmShopJob.h"
#include "shopping/frmUpQty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace shopping;
using frmtest::ModalWindows;
using platform::Dialogs;
using platform::MsgAnswer;

namespace {

// Tests the shopping bag window against real SHOPLIST and PARTPRICE tables. A test fills the
// tables, opens the window, works it through its handlers or simulated clicks and keys, and
// compares the grid with the tables. The bag rows hold the quantities, while the prices shown come
// from PARTPRICE when the bag is read. The grid is a copy: rows must be in the tables before
// open(), or the bag must be reloaded, for them to show. Row 0 of the grid is the heading, and
// lines count from 1.
struct BagWindow : shoptest::BagState {
    ModalWindows modal;
    // Declared last and so destroyed first, before the dialog tracker and the state it was built
    // on.
    std::unique_ptr<frmShopJob> w;

    void open() {
        // The new window is constructed before an earlier one is released, so a test that opens
        // twice resets `w` in between.
        w = std::make_unique<frmShopJob>(s);
        w->SelectJobShop(0);
        w->show();
    }
    // The column comes first and the row second, as in the grid's own calls.
    QString cell(int col, int row) const { return w->panShop->sprShop->cellText(col, row); }
    // Reads the lines from top to bottom without the heading, so comparing the result checks both
    // the order and the number of lines.
    QStringList column(int col) const {
        QStringList texts;
        for (int row = 1; row <= w->panShop->sprShop->maxRows(); ++row)
            texts << cell(col, row);
        return texts;
    }
    // the label's text as the label table holds it (not through the program's look-up)
    QString label(const char* type, int index) { return testsupport::LabelText(type, index, s.g_Lang); }
};

} // namespace

TEST(frmShopJob, EmptyBagShowsNothingAndDisablesDelete) {
    BagWindow b;
    b.open();
    EXPECT_EQ(b.w->panShop->sprShop->maxRows(), 0);
    EXPECT_EQ(b.w->panShop->lblItems->text(), b.label("FRMSHOPJOB", 1) + " : 0");
    EXPECT_EQ(b.w->panShop->lblAmount->text(), b.label("FRMSHOPJOB", 6) + " : 0");
    EXPECT_FALSE(b.w->panShop->btnShopDel->isEnabled());
    EXPECT_TRUE(b.w->panShop->btnShopAdd->isEnabled());
    // The fallback is the opposite of the expected value, so the check also fails if the bag
    // picture was never told anything.
    EXPECT_EQ(b.pictures.value(b.pictures.size() - 1, true), false) << "the bag picture shows empty";
    EXPECT_EQ(b.w->windowTitle(), b.label("FRMSHOPJOB", 3));
    EXPECT_EQ(b.w->panShop->sprShop->cellText(2, 0), b.label("SPREAD", 13));
}

TEST(frmShopJob, LinesShowWithLivePricesAndTheOrderPriceAmount) {
    // "0" has the bag work with list prices, "1" with discount prices; the cells hold the same
    // values either way, and only the visible column and the total differ.
    for (const char* order : {"0", "1"}) {
        BagWindow b;
        b.s.g_OdrPrice = order;
        b.line("2811025000", 3, "202612", 1, "Sedan");
        b.line("P2", 1, "202612", 2, "Van");
        // Chosen to need rounding: 3 x 0.125 = 0.375 shows as 0.38, while the discount amount is 3
        // x 0.1 = 0.3.
        b.price("2811025000", 0.125, 0.2, 0.1);
        b.open();
        ASSERT_EQ(b.w->panShop->sprShop->maxRows(), 2);
        EXPECT_EQ(b.cell(kShopColCarName, 1), "Sedan");
        EXPECT_EQ(b.cell(kShopColPartNo, 1), "28110 25000");
        EXPECT_EQ(b.cell(kShopColQuantity, 1), "3");
        EXPECT_EQ(b.cell(kShopColListPrice, 1), "0.125");
        EXPECT_EQ(b.cell(kShopColDiscountPrice, 1), "0.1");
        EXPECT_EQ(b.cell(kShopColListAmount, 1), "0.38");
        EXPECT_EQ(b.cell(kShopColDiscountAmount, 1), "0.3");
        EXPECT_EQ(b.cell(kShopColListPrice, 2), "") << "a part without a price row";
        // Without a price row the price stays blank but the amount is 0, so the line can still be
        // part of the total.
        EXPECT_EQ(b.cell(kShopColListAmount, 2), "0");

        const bool discount = QString(order) == "1";
        const int shown = discount ? kShopColDiscountAmount : kShopColListAmount;
        // Walks the price and amount columns, which lie side by side. The hidden ones have a width
        // of 0 yet keep their texts, which is why the cells above could be read in both modes.
        for (int col = kShopColListPrice; col <= kShopColDiscountAmount; ++col)
            EXPECT_EQ(b.w->panShop->sprShop->colWidth(col) > 0, col == shown) << order << " column " << col;
        // The second line has no price and adds 0, so the total equals the amount of the first.
        EXPECT_EQ(b.w->panShop->lblAmount->text(),
                  b.label("FRMSHOPJOB", 6) + (discount ? " : 0.3" : " : 0.38"));
        EXPECT_EQ(b.w->panShop->lblItems->text(), b.label("FRMSHOPJOB", 1) + " : 2");
        EXPECT_TRUE(b.w->panShop->btnShopDel->isEnabled());
        EXPECT_EQ(b.pictures.value(b.pictures.size() - 1), true);
    }
}

TEST(frmShopJob, TextsOfEveryKindShowAsStoredAndStayAcrossReloads) {
    BagWindow b;
    b.line("2811025000", 2, "202612", 1, QStringLiteral("Limousine \u00dc"));
    b.line("P2", 1, "202612", 2, QStringLiteral("\u8f7f\u8f66"));
    b.line("P3", 4);
    // A very long name, to show that the grid cuts nothing off.
    const QString longName(2000, u'n');
    b.s.g_DbUser->execute("UPDATE SHOPLIST SET PARTNAME = ?1 WHERE PARTNO = 'P2'", {longName});
    // A NULL has to show as an empty cell, and a quantity stored as text still has to count as 4.
    b.s.g_DbUser->execute("UPDATE SHOPLIST SET QTY = '4', PNC = NULL WHERE PARTNO = 'P3'"); // as texts
    b.price("P2", 12345.67, 0.1, 11111.1);
    // A price that is no number is shown as it stands but counts as 0. The list amount of P3 is
    // therefore 0, while its discount amount is 4 x 7 = 28.
    b.s.g_DbUser->execute("INSERT INTO PARTPRICE (PARTNO, PRICE, DCPRICE) VALUES ('P3', 'n/a', 7)");
    b.open();
    // One row for each bag line, sorted by part number, with the texts in the order of `cols`
    // below. Both lists must be changed together.
    const QStringList expected[] = {
        {"Limousine \u00dc", "28110 25000", "P", "Name", "2", "", "", "0", "0"},
        {"\u8f7f\u8f66", "P2", "P", longName, "1", "12345.67", "11111.1", "12345.67", "11111.1"},
        {"Sedan", "P3", "", "Name", "4", "n/a", "7", "0", "28"},
    };
    const int cols[] = {kShopColCarName,       kShopColPartNo,     kShopColPnc,
                        kShopColPartName,      kShopColQuantity,   kShopColListPrice,
                        kShopColDiscountPrice, kShopColListAmount, kShopColDiscountAmount};
    // Read before the reloads and compared after the last of them.
    const QString kept = b.cell(kShopColCarName, 2);
    for (int reload = 0; reload < 3; ++reload) {
        ASSERT_EQ(b.w->panShop->sprShop->maxRows(), 3);
        for (int row = 1; row <= 3; ++row)
            for (int i = 0; i < 9; ++i)
                EXPECT_EQ(b.cell(cols[i], row), expected[row - 1][i])
                    << reload << " row " << row << " col " << cols[i];
        b.w->reViewShop();
    }
    EXPECT_EQ(kept, QStringLiteral("\u8f7f\u8f66")) << "a text read from the grid outlives its rows";
}

TEST(frmShopJob, SortChoiceReordersAtOnceAndStays) {
    BagWindow b;
    // Part numbers and sequence numbers run in opposite directions, so the two sort orders cannot
    // be mistaken for each other: by part number A1 comes first, by sequence C3.
    b.line("C3", 1, "202612", 1);
    b.line("A1", 1, "202612", 2);
    b.open();
    EXPECT_EQ(b.w->panShop->cboSortType->currentIndex(), 0);
    EXPECT_EQ(b.column(kShopColPartNo), QStringList({"A1", "C3"}));
    b.w->panShop->cboSortType->setCurrentIndex(1);
    // The handler is called directly after the index is set in code; the next test goes through
    // the box with a key press instead.
    b.w->panShop->cboSortType_Click(1);
    EXPECT_EQ(b.column(kShopColPartNo), QStringList({"C3", "A1"}));
    EXPECT_EQ(ReadSortType(b.s), "1");

    // Closes the first window completely, so the second can know the choice only from the stored
    // setting.
    b.w.reset();
    b.open();
    EXPECT_EQ(b.w->panShop->cboSortType->currentIndex(), 1) << "the choice stays for the next opening";
    EXPECT_EQ(b.column(kShopColPartNo), QStringList({"C3", "A1"}));
}

TEST(frmShopJob, OpeningWritesNoSettingAndTheUsersChoiceIsStored) {
    BagWindow b;
    b.line("C3", 1, "202612", 1);
    b.line("A1", 1, "202612", 2);
    // The stored choice is not the default one, so a window that ignored the setting would show
    // the lines in the other order.
    core::WriteIni(core::keys::kShopJob, core::keys::kSortType, "1", b.s.g_IniPath);
    QFile ini(b.s.g_IniPath);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray before = ini.readAll();
    ini.close();
    // The time is kept besides the content, because writing the same content again would leave the
    // bytes equal and still touch the file. It must be read before the window opens.
    const QDateTime written = QFileInfo(b.s.g_IniPath).lastModified();
    b.open();
    EXPECT_EQ(b.column(kShopColPartNo), QStringList({"C3", "A1"})) << "the stored order";
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), before) << "opening the bag leaves the settings as they are";
    ini.close();
    EXPECT_EQ(QFileInfo(b.s.g_IniPath).lastModified(), written);

    // the user picks the other order in the box
    b.w->panShop->cboSortType->setFocus();
    // From the second entry one step up selects the first, and this time the box itself has to
    // trigger the new order and the storing.
    QTest::keyClick(b.w->panShop->cboSortType, Qt::Key_Up);
    EXPECT_EQ(b.w->panShop->cboSortType->currentIndex(), 0);
    EXPECT_EQ(b.column(kShopColPartNo), QStringList({"A1", "C3"}));
    EXPECT_EQ(ReadSortType(b.s), "0");
}

TEST(frmShopJob, DeleteRemovesTheMarkedLinesOnly) {
    BagWindow b;
    // The three lines have the same month and sequence number and differ in part number alone, so
    // the delete has to tell them apart by it.
    for (const char* p : {"P1", "P2", "P3"})
        b.line(p, 1);
    b.open();
    b.w->panShop->btnShopDel_Click();
    EXPECT_EQ(b.count(), 3) << "nothing marked, nothing deleted";
    EXPECT_TRUE(Dialogs::requests().isEmpty()) << "no question is asked";

    // Two lines that are not neighbours are marked: once the first is gone the rows below may move
    // up, and P2 between them must not be hit.
    b.w->panShop->sprShop->setRowSelected(1, true);
    b.w->panShop->sprShop->setRowSelected(3, true);
    b.w->panShop->btnShopDel_Click();
    EXPECT_EQ(b.column(kShopColPartNo), QStringList({"P2"}));
    EXPECT_EQ(b.count(), 1);

    // Setting the box in code is followed by its handler, which marks the rows; the delete then
    // works on those marks.
    b.w->panShop->chkSelAll->setChecked(true);
    b.w->panShop->chkSelAll_Click();
    EXPECT_TRUE(b.w->panShop->sprShop->rowSelected(1));
    b.w->panShop->btnShopDel_Click();
    EXPECT_EQ(b.count(), 0);
    EXPECT_FALSE(b.w->panShop->btnShopDel->isEnabled());
    // Emptying the bag must also be reported to the bag picture, in the same way as opening an
    // empty one.
    EXPECT_EQ(b.pictures.value(b.pictures.size() - 1), false);
}

TEST(frmShopJob, TabsSwitchByNumberAndByPosition) {
    BagWindow b;
    b.open();
    b.w->SelectJobShop(1);
    EXPECT_EQ(b.w->shownTab(), 1);
    EXPECT_TRUE(b.w->panJob->isVisible());
    EXPECT_FALSE(b.w->panShop->isVisible());
    EXPECT_EQ(b.w->windowTitle(), b.label("FRMSHOPJOB", 7));
    // There is no tab 7; the number must be ignored and the shown tab kept.
    b.w->SelectJobShop(7);
    EXPECT_EQ(b.w->shownTab(), 1) << "another value changes nothing";
    // The handler takes the horizontal position in twips. 9400 lies to the right of the tabs and
    // 100 within the first one.
    b.w->picTab_MouseUp(9400);
    EXPECT_EQ(b.w->shownTab(), 1) << "beside the tabs";
    b.w->picTab_MouseUp(100);
    EXPECT_EQ(b.w->shownTab(), 0);
    EXPECT_TRUE(b.w->panShop->isVisible());
    EXPECT_EQ(b.w->windowTitle(), b.label("FRMSHOPJOB", 3));
}

TEST(frmShopJob, TheJobTabIsMadeWhenFirstShownWithTheWindowsFontsAndTexts) {
    BagWindow b;
    b.open();
    // Until the second tab is first shown this pointer is null, so code that reaches for the job
    // tab has to check it.
    EXPECT_EQ(b.w->panJob, nullptr) << "showing the bag makes no job tab";
    // Clicks on the tab picture itself, so the whole path from the mouse event to the switch is
    // covered. Mouse events use pixels, hence the conversion from twips.
    const auto clickTab = [&](int xTwips) {
        QTest::mouseClick(b.w->picTab, Qt::LeftButton, {}, QPoint(platform::twipsToPixels(xTwips), 10));
    };
    clickTab(6000);
    ASSERT_NE(b.w->panJob, nullptr);
    // Kept so that the end of the test can compare it with the tab shown after switching away and
    // back.
    JobTab* jobs = b.w->panJob;
    EXPECT_EQ(b.w->shownTab(), 1);
    EXPECT_TRUE(jobs->isVisible());
    EXPECT_FALSE(b.w->panShop->isVisible());
    // Pairs a control of the late-made tab with a similar one of the bag tab. The job tab is made
    // after the window is already open, so it has to be given the fonts, texts and tool tips at
    // that moment.
    for (const auto& [made, there] : {std::pair<QWidget*, QWidget*>{jobs, b.w->panShop},
                                      {jobs->lbl_JobCD, b.w->panShop->lblJumunNo},
                                      {jobs->txtFindJobCD, b.w->panShop->txtJumunNo},
                                      {jobs->sprJobTitle, b.w->panShop->sprShop}}) {
        EXPECT_EQ(made->font().family(), there->font().family()) << qPrintable(made->objectName());
        EXPECT_EQ(made->font().pointSize(), there->font().pointSize()) << qPrintable(made->objectName());
    }
    EXPECT_EQ(jobs->lbl_JobCD->text(), b.label("FRMSHOPJOB", 7));
    EXPECT_EQ(jobs->sprJobTitle->cellText(kJobColCode, 0), b.label("SPREAD", 38));
    EXPECT_EQ(jobs->btnJobDel->toolTip(), b.label("ICON", 13));
    EXPECT_FALSE(jobs->btnJobDel->isEnabled()) << "no job to delete";
    EXPECT_TRUE(jobs->btnSaveJobList->isEnabled());

    clickTab(100);
    EXPECT_EQ(b.w->shownTab(), 0);
    EXPECT_FALSE(jobs->isVisible());
    clickTab(6000);
    // The same object comes back, so what the job tab holds is not lost when the user switches
    // between the tabs.
    EXPECT_EQ(b.w->panJob, jobs) << "made once";
}

TEST(frmShopJob, QuantityDialogStoresWithinTheLimit) {
    struct Case {
        const char* typed;
        bool stored;
        int quantity; // afterwards
    };
    // 32766 is the largest quantity accepted and 32767 the first one refused, which leaves the old
    // 5 in place. An empty box and 0 are not refused but stored as 1.
    const Case cases[] = {{"32766", true, 32766}, {"0", true, 1},      {"", true, 1},
                          {"12", true, 12},       {"32767", false, 5}, {"99999", false, 5}};
    for (const Case& c : cases) {
        BagWindow b;
        b.line("2811025000", 5);
        b.open();
        // A double click on a line opens the dialog for the part in that row.
        testsupport::doubleClickCell(*b.w->panShop->sprShop, kShopColPartNo, 1);
        frmUpQty* q = b.w->panShop->upQtyWindow();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->lblPtNo->text(), "2811025000") << "the part number without its blank";
        EXPECT_EQ(q->txtQty->text(), "5");
        frmtest::type(q->txtQty, c.typed);
        // Clears earlier requests, so a message counted below comes from the Return key.
        Dialogs::clearRequests();
        QTest::keyClick(q->txtQty, Qt::Key_Return);
        ModalWindows::settle();
        EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST").toInt(), c.quantity) << c.typed;
        // After a refusal the dialog has to stay open, so the user can correct the number.
        EXPECT_EQ(b.w->panShop->upQtyWindow() == nullptr, c.stored) << c.typed << ": closed after storing";
        EXPECT_EQ(frmtest::messages().size(), c.stored ? 0 : 1) << c.typed << ": a refused quantity is told";
        if (c.stored) {
            EXPECT_EQ(b.cell(kShopColQuantity, 1), QString::number(c.quantity)) << "the bag reloaded";
        }
    }
}

TEST(frmShopJob, QuantityBoxTakesDigitsOnly) {
    BagWindow b;
    b.line("P1", 5);
    b.open();
    testsupport::doubleClickCell(*b.w->panShop->sprShop, 1, 1);
    frmUpQty* q = b.w->panShop->upQtyWindow();
    ASSERT_NE(q, nullptr);
    // Letters, the minus sign and the point are dropped one by one and the digits close up, so
    // "1a-2.3" leaves 123.
    frmtest::type(q->txtQty, "1a-2.3");
    EXPECT_EQ(q->txtQty->text(), "123");
    // Row 0 is the heading. The dialog opened before must stay the current one, neither replaced
    // nor closed.
    b.w->panShop->sprShop_DblClick(1, 0);
    EXPECT_EQ(b.w->panShop->upQtyWindow(), q) << "the heading row opens nothing";
}

TEST(frmShopJob, AddDialogPutsACatalogPartIntoTheBag) {
    BagWindow b;
    b.price("2811025000", 10.05, 0, 10.05);
    b.open();
    b.w->panShop->btnShopAdd_Click();
    frmAddShop* a = b.w->panShop->addShopWindow();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->cboCarNm->count(), 3);
    // With no car chosen the index is -1, so code that reads the selection has to allow for that.
    EXPECT_EQ(a->cboCarNm->currentIndex(), -1) << "no car is chosen at start";
    EXPECT_EQ(a->txtQty->text(), "1");

    // a part that no catalogue lists is told; the dialog keeps its entries
    frmtest::type(a->txtPartNo, "nosuch");
    EXPECT_EQ(a->txtPartNo->text(), "NOSUCH") << "typed in capitals";
    // The part is looked up before anything is stored; a failed look-up leaves the dialog open.
    a->btnOK_Click();
    EXPECT_EQ(frmtest::messages(), QStringList{b.label("FORM", 42)});
    EXPECT_EQ(b.w->panShop->addShopWindow(), a);
    EXPECT_EQ(a->txtPartNo->text(), "NOSUCH");

    // a quantity that is no whole number is told too
    Dialogs::clearRequests();
    // Typed with the blank that the grid shows; the bag row further down has the number without
    // it.
    frmtest::type(a->txtPartNo, "28110 25000");
    // This box lets a point through, unlike the quantity dialog, so the number is not judged until
    // OK is pressed.
    frmtest::type(a->txtQty, "2.5");
    a->btnOK_Click();
    EXPECT_EQ(frmtest::messages(), QStringList{b.label("SHOPMSG", 1)});
    EXPECT_EQ(b.count(), 0);

    // Choosing the car by its name also settles the BPCNO of the new row, which is B200 for this
    // car.
    a->cboCarNm->setCurrentIndex(a->cboCarNm->findText("Van"));
    frmtest::type(a->txtQty, "");
    a->btnOK_Click();
    ModalWindows::settle();
    EXPECT_EQ(b.w->panShop->addShopWindow(), nullptr);
    EXPECT_EQ(
        b.value("SELECT PARTNO || '/' || BPCNO || '/' || CARNAME || '/' || PNC || '/' || PARTNAME || '/' || "
                "QTY FROM SHOPLIST"),
        "2811025000/B200/Van/28113/Air cleaner filter/1")
        << "an empty quantity is 1";
    EXPECT_EQ(b.column(kShopColPartNo), QStringList{"28110 25000"}) << "the bag reloaded";
    // One piece at the list price of 10.05; the price was in the table already and needs no entry
    // in the dialog.
    EXPECT_EQ(b.cell(kShopColListAmount, 1), "10.05");
}

TEST(frmShopJob, AddingAPartAlreadyInTheBagAsks) {
    for (const bool yes : {true, false}) {
        BagWindow b;
        // This line belongs to the month of the fixture's date and has a car, while the dialog
        // below chooses none. The part is still recognised as being in the bag.
        b.line("2811025000", 2);
        b.open();
        b.w->panShop->btnShopAdd_Click();
        frmAddShop* a = b.w->panShop->addShopWindow();
        ASSERT_NE(a, nullptr);
        frmtest::type(a->txtPartNo, "2811025000");
        frmtest::type(a->txtQty, "3");
        // The answer has to be queued before OK, because the question is asked and answered inside
        // that call.
        Dialogs::queueAnswer(yes ? MsgAnswer::Yes : MsgAnswer::No);
        a->btnOK_Click();
        ModalWindows::settle();
        // Yes adds the new quantity to the old one, 2 + 3 = 5; No leaves the 2 as they were.
        EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST").toInt(), yes ? 5 : 2);
        EXPECT_EQ(b.w->panShop->addShopWindow(), nullptr) << "closed after either answer";
    }
}

TEST(frmShopJob, EscapeClosesTheWindow) {
    BagWindow b;
    b.open();
    QTest::keyClick(b.w.get(), Qt::Key_Escape);
    // The key hides the window but does not delete it: `w` still owns it, so it can be asked for
    // its state here.
    EXPECT_FALSE(b.w->isVisible());
}
