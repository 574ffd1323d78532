// The part search window and its prefix list on the offscreen platform, over the part fixture,
// with a stand-in frame.

#include "PartSearchSupport.h"

#include "core/Labels.h"
#include "core/Settings.h"
#include "core_windows/frmHelp.h"
#include "part_search/frmPartList.h"
#include "part_search/frmPartSearch.h"
#include "platform/widgets/Grid.h"
#include "shopping/frmAddPtPrice.h"
#include "ui/Label_VCenter.h"
#include "ui/ModalDialog.h"
#include "ui/imgButton.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

using core::GetLabel;
using part_search::CataloguePageRequest;
using part_search::frmPartList;
using part_search::frmPartSearch;

namespace {

// Drives the part search window and the prefix list it opens, and checks the value boxes, the
// where-used grid, the history, the bag and the jump into a catalogue. The fixture starts the
// application on the part data, builds the window on a recording frame and replaces the window's
// hooks for modal dialogs, catalogue pages and the vehicle view with functions that write down
// what was asked. A search without an exact hit reaches the list through the showModal hook, where
// a test's onList acts as the user before the search goes on with the result. Message boxes are
// gathered by messages(), which also empties the record, so each check sees what was said since
// the one before.
class PartSearchWindow : public pstest::PartSearchData {
protected:
    void SetUp() override {
        PartSearchData::SetUp();
        s.lastStatusText.clear();
        s.showStatusText = [this](const QString& text) { status = text; };
        w = std::make_unique<frmPartSearch>(s, frame);
        // the prefix list is driven by the test instead of its own event loop
        w->showModal = [this](QDialog& d) {
            // The list is noted and shown before onList runs, since a test may send it keys or ask
            // whether it is visible. Without an onList the dialog result is returned at once, as
            // if the user had picked nothing.
            auto* list = qobject_cast<frmPartList*>(&d);
            shownLists << list;
            d.show();
            if (onList) onList(*list);
            return d.result();
        };
        w->openCataloguePage = [this](const CataloguePageRequest& r) {
            pages << QStringList{r.groupNo, r.groupName, r.partNo}.join('|');
        };
        // Goes into the same record as the frame's own calls, so that a test can compare which of
        // them came first.
        w->showVehicle = [this] { frame.calls << "showVehicle"; };
        w->resize(1000, 700);
        w->show();
        // Drops what was recorded while the window was set up, so a test starts with no messages.
        messages();
    }

    // Types into the combo as a user, then presses Enter.
    void typeAndEnter(const QString& text) {
        // The keys are added to what the field holds, so the former number has to go first.
        w->cboPtNo->setEditText(QString());
        QTest::keyClicks(w->cboPtNo->lineEdit(), text);
        QTest::keyClick(w->cboPtNo->lineEdit(), Qt::Key_Return);
    }
    // Skips the keyboard: the text is set as it stands and searched directly, without passing
    // through the typing that turns letters into capitals.
    void search(const QString& text) {
        w->cboPtNo->setEditText(text);
        w->G_FindPartNo(text);
    }
    QString box(int i) const { return w->txtPinfo[size_t(i)]->Caption(); }
    QStringList history() const {
        QStringList items;
        for (int i = 0; i < w->cboPtNo->count(); ++i)
            items << w->cboPtNo->itemText(i);
        return items;
    }
    // the label's text as the label table holds it (not through the program's look-up)
    QString label(const char* type, int index) { return testsupport::LabelText(type, index, s.g_Lang); }

    // Declared before w, so it is destroyed after the window that was built on it.
    pstest::StandInFrame frame;
    std::unique_ptr<frmPartSearch> w;
    QString status;
    QStringList pages;
    QList<frmPartList*> shownLists;
    std::function<void(frmPartList&)> onList;
};

TEST_F(PartSearchWindow, ExactHitShowsDetailsPriceMemosAndWhereUsed) {
    // The discount price is the list price less the rate: 12.5 less a tenth is 11.25. The two
    // differ, so the price box tells which one was taken.
    s.userDb().execute(
        "INSERT INTO PARTPRICE (PARTNO, PRICE, DCRATE, DCPRICE) VALUES ('2811025000', 12.5, 0.1, 11.25)");
    auto& user = s.userDb();
    user.execute("INSERT INTO PARTMEMO VALUES ('2811025000', 1, '20240101', 'first\r\nline')");
    user.execute("INSERT INTO PARTMEMO VALUES ('2811025000', 2, '20240202', 'B\r\nC')");
    user.execute("INSERT INTO PARTMEMO VALUES ('2811025000', 3, '20240303', 'it`s')");
    search("2811025000");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(w->foundPartNo(), "2811025000");
    EXPECT_EQ(box(0), "28113");
    EXPECT_EQ(box(1), "2015/01/01");
    // A date without a value still shows its slashes, with blanks for the digits.
    EXPECT_EQ(box(2), "    /  /  ");
    EXPECT_EQ(box(3), "Air cleaner filter");
    // One entry per memo, date first, with CR LF shown as a plain line feed. The second line of
    // the first memo starts at the margin, while that of the second memo is set in by 11 blanks,
    // the width of "20240202 : ".
    EXPECT_EQ(box(4), "20240101 : first\nline\n20240202 : B\n           C\n20240303 : it`s");
    for (int i = 5; i <= 10; ++i)
        EXPECT_EQ(box(i), "") << i;
    EXPECT_EQ(box(11), "12.5"); // the list price while orders take it
    EXPECT_EQ(status, label("MESSAGE", 18));
    ASSERT_EQ(w->sprPCParts->maxRows(), 3);
    // cellText takes the column first, then the row. The columns hold the car name, the catalogue
    // number, the group number and the name code.
    EXPECT_EQ(w->sprPCParts->cellText(1, 1), "Sedan");
    EXPECT_EQ(w->sprPCParts->cellText(3, 2), "28120");
    EXPECT_EQ(w->sprPCParts->cellText(2, 3), "B200");
    EXPECT_EQ(w->sprPCParts->cellText(4, 3), "28113");
    // The bold state is read from the current cell, so column and row have to be set before it is
    // asked for.
    w->sprPCParts->setCol(1);
    w->sprPCParts->setRow(2);
    EXPECT_TRUE(w->sprPCParts->fontBold());
    EXPECT_EQ(w->sprPCParts->rowHeight(1), 13);
    EXPECT_EQ(history(), QStringList{"2811025000"});
    EXPECT_EQ(w->cboPtNo->currentText(), "2811025000");

    // with orders at the discount price the box shows that one
    s.g_OdrPrice = "1";
    // The price is chosen during the search, so the same number is looked up again after the
    // setting changed.
    search("2811025000");
    EXPECT_EQ(box(11), "11.25");
    // a part without price row and without memos: both boxes empty
    search("AB12");
    EXPECT_EQ(box(11), "");
    EXPECT_EQ(box(4), "");
    EXPECT_EQ(box(2), "2020/12/31");
}

TEST_F(PartSearchWindow, BlankTextAsksForTextAndLeavesTheResult) {
    search("AB12");
    for (const char* blank : {"", "   "}) {
        w->cboPtNo->setEditText(QString::fromLatin1(blank));
        // Three blanks are treated like an empty field, yet a blank in front of a number is kept
        // and searched for, as the test on typing shows.
        w->btnPartFind_Click();
        EXPECT_EQ(messages(), QStringList{label("MESSAGE", 2)}) << blank;
        EXPECT_EQ(box(0), "11410") << "the previous result stays";
        EXPECT_EQ(w->sprPCParts->maxRows(), 3);
        EXPECT_EQ(w->foundPartNo(), "") << "but no part counts as found";
    }
    // The button goes by the found part, not by the boxes: they still show AB12, but the search
    // with blank text has cleared the found number.
    w->btnAddShop_Click();
    EXPECT_EQ(messages(), QStringList{label("MSG", 8)});
}

TEST_F(PartSearchWindow, SearchThatFindsNothingEmptiesTheResult) {
    search("AB12");
    search("ZZZ999");
    EXPECT_EQ(messages(), QStringList{label("MESSAGE", 7)});
    // Unlike blank text, a search that ran and found nothing empties the boxes and the grid.
    for (int i = 0; i < frmPartSearch::kValueBoxes; ++i)
        EXPECT_EQ(box(i), "") << i;
    EXPECT_EQ(w->sprPCParts->maxRows(), 0);
    EXPECT_EQ(w->foundPartNo(), "");
    EXPECT_FALSE(w->btnPtPrice->isEnabled());
    EXPECT_EQ(status, label("MESSAGE", 6)) << "the searching text stays";
    EXPECT_EQ(history(), QStringList{"AB12"}) << "only hits go into the history";
    w->btnAddShop_Click();
    // Adds nothing to the messages: the one expected below comes from the bag button, and the
    // double click on the price box is silent without a found part.
    w->txtPinfo_DblClick(11);
    EXPECT_EQ(messages(), QStringList{label("MSG", 8)});
}

TEST_F(PartSearchWindow, TypedLettersBecomeCapitalsAndEnterSearches) {
    // Typed in small letters on purpose; the fixture part is AB12, and the field has to hold
    // capitals by the time Enter starts the search.
    typeAndEnter("ab12");
    EXPECT_EQ(w->cboPtNo->currentText(), "AB12");
    EXPECT_EQ(w->foundPartNo(), "AB12");
    // a leading blank is searched as typed: no exact hit, and no number begins with it
    typeAndEnter(" AB12");
    EXPECT_EQ(w->foundPartNo(), "");
    EXPECT_EQ(messages(), QStringList{label("MESSAGE", 7)});
    // a part whose name code has no name row is not found
    typeAndEnter("NONAME001");
    EXPECT_EQ(w->foundPartNo(), "");
    EXPECT_EQ(messages(), QStringList{label("MESSAGE", 7)});
}

TEST_F(PartSearchWindow, HistoryKeepsTwentyNewestFirstAndDoesNotReorder) {
    // Searches QA001 to QA020, padded to three digits. Each is an exact hit, so each enters the
    // history, the last one on top.
    for (int i = 1; i <= 20; ++i)
        search(QStringLiteral("QA%1").arg(i, 3, 10, QLatin1Char('0')));
    ASSERT_EQ(history().size(), 20);
    EXPECT_EQ(history().first(), "QA020");
    search("QA005"); // already held: the order stays
    EXPECT_EQ(history().first(), "QA020");
    // The text in the field is the number searched for, which here is not the top entry of the
    // history.
    EXPECT_EQ(w->cboPtNo->currentText(), "QA005");
    search("QB001"); // a new one on a full list: on top, the oldest goes
    EXPECT_EQ(history().size(), 20);
    EXPECT_EQ(history().first(), "QB001");
    // QA001 was the first one in and so the oldest. The search for QA005 in between did not change
    // the order.
    EXPECT_FALSE(history().contains("QA001"));
    EXPECT_EQ(w->cboPtNo->currentText(), "QB001");
    // a newly loaded window has the stored history and empty boxes
    frmPartSearch again(s, frame);
    EXPECT_EQ(again.cboPtNo->count(), 20);
    EXPECT_EQ(again.cboPtNo->itemText(0), "QB001");
    // The history comes from storage, but the result does not: the new window starts without the
    // part the first one is showing.
    EXPECT_EQ(again.txtPinfo[0]->Caption(), "");
}

TEST_F(PartSearchWindow, BagButtonAddsTheFoundPartForTheFirstWhereUsedRow) {
    s.userDb().execute(
        "INSERT INTO PARTPRICE (PARTNO, PRICE, DCRATE, DCPRICE) VALUES ('2811025000', 12.5, 0.1, 11.25)");
    search("2811025000");
    w->sprPCParts->setRowSelected(3, true); // the first row counts, whichever is selected
    EXPECT_TRUE(w->btnAddShop->isEnabled());
    w->btnAddShop_Click();
    EXPECT_EQ(messages(), QStringList{label("FORM", 5)});
    EXPECT_EQ(status, label("FORM", 5));
    auto rs = s.userDb().query("SELECT PARTNO, BPCNO, CARNAME, PNC, PARTNAME, QTY, PRICE FROM SHOPLIST");
    ASSERT_TRUE(rs.next());
    // The values are those of row 1, A100 and Sedan, although row 3 with B200 and Van is selected.
    EXPECT_EQ(rs.field(0), "2811025000");
    EXPECT_EQ(rs.field(1), "A100");
    EXPECT_EQ(rs.field(2), "Sedan");
    EXPECT_EQ(rs.field(3), "28113");
    EXPECT_EQ(rs.field(4), "Air cleaner filter");
    EXPECT_EQ(rs.field(5), "1");
    EXPECT_EQ(rs.fieldDouble("PRICE"), 12.5);
    EXPECT_FALSE(rs.next());

    // already in the bag: Yes raises the quantity and says so, No keeps it and says nothing
    platform::Dialogs::queueAnswer(platform::MsgAnswer::Yes);
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    w->btnAddShop_Click();
    QStringList said = messages();
    ASSERT_EQ(said.size(), 2);
    // The question carries the part number in place of %s. The confirmation follows as a second
    // message after Yes.
    EXPECT_EQ(said[0], core::FormatLabel(label("FORM", 2), "%s", "2811025000"));
    EXPECT_EQ(said[1], label("FORM", 5));
    EXPECT_EQ(s.userDb().scalar("SELECT QTY FROM SHOPLIST").toInt(), 2);
    platform::Dialogs::queueAnswer(platform::MsgAnswer::No);
    w->btnAddShop_Click();
    EXPECT_EQ(messages().size(), 1) << "only the question";
    EXPECT_EQ(s.userDb().scalar("SELECT QTY FROM SHOPLIST").toInt(), 2);

    // a found part that no catalogue uses
    search("9999900001");
    // 9999900001 is found but has no where-used row to take the catalogue and car from, so a
    // message is given and the bag keeps its single row.
    w->btnAddShop_Click();
    EXPECT_EQ(messages(), QStringList{label("MSG", 5)});
    EXPECT_EQ(s.userDb().scalar("SELECT count(*) FROM SHOPLIST").toInt(), 1);
}

TEST_F(PartSearchWindow, PriceEditorOpensOnTheFoundPartAndItsPriceShowsAtOnce) {
    EXPECT_FALSE(w->btnPtPrice->isEnabled());
    int opened = 0;
    // Modal dialogs now run this function instead of waiting for a user. It fills in the editor
    // and confirms it, so the caller goes on as after a real entry.
    ui::SetModalRunner([&](QDialog& d) {
        ++opened;
        auto* editor = qobject_cast<shopping::frmAddPtPrice*>(&d);
        EXPECT_NE(editor, nullptr);
        // EXPECT_NE does not stop the test, so the null pointer must be caught here. An ASSERT
        // cannot be used, as it returns without a value from a function that has to give an int.
        if (!editor) return 0;
        EXPECT_EQ(editor->txtPtNo->text(), "AB12");
        editor->txtPrice->setText("20");
        editor->txtDC->setText("0.25");
        editor->btnOK_Click();
        return 1;
    });
    search("AB12");
    EXPECT_TRUE(w->btnPtPrice->isEnabled());
    w->btnPtPrice_Click();
    EXPECT_EQ(opened, 1);
    // The box shows the new list price without another search.
    EXPECT_EQ(box(11), "20");
    s.g_OdrPrice = "1";
    w->txtPinfo_DblClick(11);
    EXPECT_EQ(opened, 2);
    // The order price is now the discount price, and the editor stored 20 less a quarter, which is
    // 15.
    EXPECT_EQ(box(11), "15");
    w->txtPinfo_DblClick(3); // another box does nothing
    EXPECT_EQ(opened, 2);
    search("ZZZ999");
    w->txtPinfo_DblClick(11); // without a found part nothing opens
    w->btnPtPrice_Click();
    EXPECT_EQ(opened, 2);
    // The runner refers to the local variable opened and would outlive it, so it is taken out
    // before the test ends.
    ui::SetModalRunner({});
}

TEST_F(PartSearchWindow, TextsComeFromTheLabelTable) {
    EXPECT_EQ(w->lblPtNo->text(), label("FRMOTHERSEARCH", 10));
    EXPECT_EQ(w->lbl_PartInfoCaption->text(), label("FRMOTHERSEARCH", 30));
    // Position i holds the label index of caption i. The numbers follow the label table, not the
    // order on the window, so a caption that is added or moved needs its entry here.
    const int indexes[] = {26, 21, 12, 13, 6, 17, 20, 14, 1, 2};
    for (int i = 0; i < frmPartSearch::kCaptions; ++i) {
        // Without this check a missing label would pass, since two empty texts compare equal.
        EXPECT_FALSE(w->lblPinfo[size_t(i)]->text().isEmpty()) << i;
        EXPECT_EQ(w->lblPinfo[size_t(i)]->text(), label("FRMOTHERSEARCH", indexes[i])) << i;
    }
    EXPECT_EQ(w->btnAddShop->toolTip(), label("ICON", 4));
    EXPECT_EQ(w->btnPtPrice->toolTip(), label("FRMUPDATE", 1));
    EXPECT_EQ(w->sprPCParts->cellText(1, 0), label("SPREAD", 28));
    EXPECT_EQ(w->sprPCParts->cellText(3, 0), label("SPREAD", 3));
    s.g_Lang = "GE";
    // The window is already open, so its texts have to be loaded again after the language changed.
    w->SetLang();
    EXPECT_EQ(w->lblPtNo->text(), QString::fromUtf8("TEILENR."));
}

TEST_F(PartSearchWindow, ActivationMarksTabThreeAndHelpOpensItsPage) {
    // Nothing has been done in this test yet: the call was recorded when SetUp showed the window.
    EXPECT_TRUE(frame.calls.contains("G_LeftTab_Click 3"));
    // The page has to exist in the application folder before the help button is clicked. Its
    // folder carries the language in small letters.
    folder.write("Dhelp/eg/vhelp04.htm", "<html><body>part search</body></html>");
    // Guarded pointers turn null when a dialog is deleted, so a help window destroyed after the
    // runner returned would be noticed and not touched.
    QList<QPointer<QDialog>> shownModally;
    ui::SetModalRunner([&shownModally](QDialog& d) {
        shownModally << QPointer<QDialog>(&d);
        d.show();
        return 0;
    });
    w->show();
    QTest::mouseClick(w->btnPtSearchHelp, Qt::LeftButton, {}, w->btnPtSearchHelp->rect().center());
    ui::SetModalRunner({});
    ASSERT_EQ(shownModally.size(), 1) << "the help window is shown modally";
    auto* help = qobject_cast<core_windows::frmHelp*>(shownModally[0].data());
    ASSERT_TRUE(help);
    EXPECT_EQ(help->parentWidget(), w.get()) << "owned by the part search";
    EXPECT_TRUE(help->currentPage().endsWith("/Dhelp/eg/vhelp04.htm")) << qPrintable(help->currentPage());
    help->close();
}

TEST_F(PartSearchWindow, CatalogueJumpWithAMissingDatabaseKeepsTheVehicle) {
    s.car.i_BPCNo = "A100";
    s.car.i_CarNm = "Sedan";
    s.car.i_VIN = "KMHVIN00000000001";
    search("AB12");
    ASSERT_EQ(w->sprPCParts->maxRows(), 3);
    // The row is looked up by its catalogue number. If D400 were missing, row would stay 0, the
    // heading, and the test stops there instead of double-clicking a row that does nothing.
    int row = 0;
    for (int r = 1; r <= 3; ++r)
        if (w->sprPCParts->cellText(2, r) == "D400") row = r;
    ASSERT_GT(row, 0);
    w->sprPCParts_DblClick(1, row);
    EXPECT_EQ(messages(), QStringList{label("MSG", 7)});
    // The database has to be found before anything is changed: the vehicle, its VIN and its open
    // windows are left alone, and no page is asked for.
    EXPECT_EQ(s.car.i_BPCNo, "A100");
    EXPECT_EQ(s.car.i_VIN, "KMHVIN00000000001");
    EXPECT_FALSE(frame.calls.contains("CloseVehicleWindows"));
    EXPECT_TRUE(pages.isEmpty());
    // the header row does nothing
    w->sprPCParts_DblClick(1, 0);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(s.car.i_BPCNo, "A100");
}

TEST_F(PartSearchWindow, CatalogueJumpMakesTheCatalogueTheVehicleAndOpensTheGroup) {
    // The VIN belongs to the vehicle chosen earlier and must not stay with the catalogue that
    // replaces it.
    s.car.i_VIN = "KMHVIN00000000001";
    search("2811025000");
    w->sprPCParts_DblClick(2, 3); // Van, B200, 28110
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(s.car.i_BPCNo, "B200");
    EXPECT_EQ(s.car.i_CarNm, "Van");
    EXPECT_EQ(s.car.i_VIN, "");
    EXPECT_EQ(s.pcCatalog, "B200");
    EXPECT_EQ(pages, QStringList{"28110|Air cleaner|2811025000"});
    // indexOf gives -1 for a call that was not made. That fails the check on closed, and a missing
    // showVehicle fails the comparison after it, which also fixes the order: old windows close
    // before the new vehicle is shown.
    const int closed = int(frame.calls.indexOf("CloseVehicleWindows"));
    ASSERT_GE(closed, 0);
    EXPECT_GT(frame.calls.indexOf("showVehicle"), closed);
}

// ---- the prefix list ----

TEST_F(PartSearchWindow, NoExactHitOpensThePrefixListAndThePickComesBack) {
    // Turns null when the list is deleted, which proves after the search that it is gone and not
    // merely closed.
    QPointer<frmPartList> seen;
    onList = [&](frmPartList& list) {
        seen = &list;
        EXPECT_EQ(list.txtFindText->text(), "QC");
        EXPECT_EQ(list.sprPartList->maxRows(), 100);
        // The list shows the number padded with blanks, while the pick comes back as plain QC007.
        EXPECT_EQ(list.sprPartList->cellText(1, 1), "QC001              ");
        EXPECT_EQ(list.sprPartList->cellText(2, 1), "11410");
        EXPECT_EQ(list.sprPartList->cellText(3, 1), "Bolt");
        list.sprPartList_DblClick(1, 7);
    };
    // Runs the whole path in one call: no exact hit, list shown, onList picks row 7, list closed,
    // picked number searched.
    search("QC");
    ASSERT_EQ(shownLists.size(), 1);
    EXPECT_EQ(w->foundPartNo(), "QC007");
    EXPECT_EQ(w->cboPtNo->currentText(), "QC007");
    EXPECT_EQ(box(0), "11410");
    EXPECT_EQ(w->partList(), nullptr) << "the list is gone after the hand-over";
    EXPECT_TRUE(seen.isNull());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PartSearchWindow, PrefixListPagesAHundredRowsAtATime) {
    const struct {
        const char* prefix;
        // The next hundred is read once the top row is within 20 of the rows shown. For QA with
        // 250 numbers, top 80 brings 200, 179 changes nothing and 180 brings the last 50.
        std::vector<std::pair<int, int>> steps; // top row reached, rows shown afterwards
    } cases[] = {
        {"QB", {{80, 100}, {99, 100}}},            // exactly 100: all at once, nothing more
        {"QC", {{79, 100}, {80, 101}, {81, 101}}}, // 101: the last one at the first step to 80
        {"QA", {{80, 200}, {179, 200}, {180, 250}, {230, 250}}},
    };
    for (const auto& c : cases) {
        onList = [&](frmPartList& list) {
            EXPECT_EQ(list.sprPartList->maxRows(), 100) << c.prefix;
            for (const auto& [top, shown] : c.steps) {
                list.sprPartList_TopLeftChange(top);
                EXPECT_EQ(list.sprPartList->maxRows(), shown) << c.prefix << " top " << top;
            }
            // Must hold for QB as well: exactly 100 rows fill the first batch, and the list still
            // knows that nothing follows.
            EXPECT_FALSE(list.hasMoreRows()) << c.prefix;
            list.btnClose_Click();
        };
        search(QString::fromLatin1(c.prefix));
    }
    EXPECT_EQ(shownLists.size(), 3);
    EXPECT_EQ(w->foundPartNo(), "");
}

TEST_F(PartSearchWindow, PrefixListRowsAlternateAcrossBatchesAndScrollingReadsOn) {
    onList = [&](frmPartList& list) {
        // The colour is read from the current cell, so the helper moves there first.
        auto back = [&](int row) {
            list.sprPartList->setCol(1);
            list.sprPartList->setRow(row);
            return list.sprPartList->backColor();
        };
        // the real scroll bar: scrolled to its end (the last row in view), the next hundred come
        list.sprPartList->setTopRow(60);
        // Lets pending events run before the rows are counted, so that reading on has had its
        // chance.
        QCoreApplication::processEvents();
        EXPECT_EQ(list.sprPartList->maxRows(), 100) << "row 100 is not in view yet";
        list.sprPartList->setTopRow(100);
        QCoreApplication::processEvents();
        EXPECT_EQ(list.sprPartList->maxRows(), 200);
        EXPECT_EQ(back(1), 0xFFFFFF);
        EXPECT_EQ(back(100), 0xF8F8F8);
        // The colours go on across the border of two batches: odd rows are white, even rows grey,
        // and 101 follows the grey row 100 as white.
        EXPECT_EQ(back(101), 0xFFFFFF);
        EXPECT_EQ(back(102), 0xF8F8F8);
        list.btnClose_Click();
    };
    search("QA");
}

TEST_F(PartSearchWindow, PrefixListSearchesAgainByPartNumberOrNameCode) {
    onList = [&](frmPartList& list) {
        // an empty text asks for one and keeps the rows
        list.txtFindText->clear();
        QTest::keyClick(list.txtFindText, Qt::Key_Return);
        EXPECT_EQ(messages(), QStringList{label("MESSAGE", 2)});
        EXPECT_EQ(list.sprPartList->maxRows(), 100);
        // typed letters become capitals; a quote is a plain character
        QTest::keyClicks(list.txtFindText, "o'r");
        EXPECT_EQ(list.txtFindText->text(), "O'R");
        list.btnSearch_Click();
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(list.sprPartList->maxRows(), 1);
        EXPECT_EQ(list.sprPartList->cellText(1, 1), "O'RIN G1           ");
        // by name code: the part numbers of the code
        list.cboFindType->setCurrentIndex(frmPartList::kByPnc);
        list.txtFindText->setText("8630");
        list.btnSearch_Click();
        EXPECT_EQ(list.sprPartList->maxRows(), 100);
        // The text is a beginning here too: 8630 finds the numbers whose name code is 86300.
        EXPECT_EQ(list.sprPartList->cellText(2, 1), "86300");
        EXPECT_TRUE(list.hasMoreRows());
        // nothing matches: the grid empties and the dialog stays
        list.txtFindText->setText("ZZ");
        list.btnSearch_Click();
        EXPECT_EQ(messages(), QStringList{label("MESSAGE", 7)});
        // A search without a hit empties the grid, whereas an empty text kept the rows.
        EXPECT_EQ(list.sprPartList->maxRows(), 0);
        EXPECT_FALSE(list.hasMoreRows());
        EXPECT_TRUE(list.isVisible());
        // OK without a selected row hands nothing over
        list.btnOK_Click();
    };
    search("QA");
    EXPECT_EQ(w->foundPartNo(), "");
    // The boxes are empty because no part was found in this test, neither by the search nor from
    // the list.
    EXPECT_EQ(box(0), "");
}

TEST_F(PartSearchWindow, PrefixListOkHandsOverTheSelectedRowAndEscapeCloses) {
    onList = [&](frmPartList& list) {
        list.sprPartList->setRowSelected(3, true);
        list.btnOK_Click();
    };
    search("A");
    // Row 3 is not named here; what counts is that the number taken over is the one standing in
    // the field.
    EXPECT_EQ(w->foundPartNo(), w->cboPtNo->currentText());
    EXPECT_FALSE(w->foundPartNo().isEmpty());
    onList = [&](frmPartList& list) { QTest::keyClick(&list, Qt::Key_Escape); };
    search("QB");
    // The part found through "A" is dropped by the new search, and leaving the list with Escape
    // does not bring it back.
    EXPECT_EQ(w->foundPartNo(), "");
    EXPECT_EQ(shownLists.size(), 2);
}

TEST_F(PartSearchWindow, PrefixListTextsComeFromTheLabelTable) {
    onList = [&](frmPartList& list) {
        EXPECT_EQ(list.lblVinInfoCaption->text(), label("FRMPARTLIST", 1));
        EXPECT_EQ(list.cboFindType->count(), 2);
        EXPECT_EQ(list.cboFindType->itemText(0), label("SPREAD", 13));
        EXPECT_EQ(list.cboFindType->itemText(1), label("SPREAD", 33));
        EXPECT_EQ(list.cboFindType->currentIndex(), frmPartList::kByPartNo);
        // Row 0 holds the column headings.
        EXPECT_EQ(list.sprPartList->cellText(3, 0), label("SPREAD", 12));
        EXPECT_EQ(list.btnOK->toolTip(), label("BUTTON", 8));
        list.btnClose_Click();
    };
    search("QA");
}

} // namespace
