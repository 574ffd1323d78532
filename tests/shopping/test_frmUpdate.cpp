// The price list window on the offscreen platform: finds by pieces of the part number and name
// with wildcards, the discount price that follows a typed price or rate, the save with its
// question, and the import button.

#include "GridClicks.h"
#include "PriceTestSupport.h"

#include "core/Labels.h"
#include "platform/widgets/Grid.h"
#include "shopping/frmProgress.h"
#include "shopping/frmUpdate.h"
#include "ui/imgButton.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

using platform::Dialogs;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using pricetest::PriceFolder;
using shopping::frmUpdate;

namespace {

// Each test builds its own fixture, so rows, language and changed marks do not carry over from one
// case to the next. The base class supplies the settings s, the folder app and the user database;
// this one adds five parts and an open window.
struct PriceList : PriceFolder {
    PriceList() {
        // The rows come in pairs that differ where a wildcard could go wrong: AB_1 and ABX1 differ
        // only at the underscore, Bolt 100% and Bolt 1000 only at the percent sign. The doubled
        // quote is SQL for K'Q. Only the first part has a Russian name.
        user().executeScript(
            "INSERT INTO PARTPRICE (PARTNO, PNAMEEG, PNAMERU, PRICE, DCRATE, DCPRICE) VALUES "
            "('281132B000', 'Air cleaner filter', 'Воздушный фильтр', 200, 0, 200),"
            "('281133C000', 'Air cleaner cover', '', 10.05, 0.1, 9.05),"
            "('AB_1', 'Bolt 100%', '', 1, 0, 1),"
            "('ABX1', 'Bolt 1000', '', 2, 0, 2),"
            "('K''Q', 'Quote''s part', '', 3, 0, 3);");
        QFile::link(testsupport::stagePath("pictures"), app.file("pictures"));
        w = std::make_unique<frmUpdate>(s);
        w->show();
        // Lets the events posted by show() run before a test touches the grid.
        QApplication::processEvents();
    }
    ~PriceList() {
        // The window goes first and its last events are run while the settings and the database of
        // the base class still exist; the base is destroyed only after this body ends.
        w.reset();
        QApplication::processEvents();
    }
    // Rows count from 1, as row 0 holds the headings. The list is sorted, so expected lists must
    // be in character order too: ABX1 stands before AB_1 because X sorts before the underscore.
    QStringList shownParts() const {
        QStringList parts;
        for (int r = 1; r <= w->sprPrice->maxRows(); ++r)
            parts << w->sprPrice->cellText(frmUpdate::kColPartNo, r);
        parts.sort();
        return parts;
    }
    // Price, rate and discount price of one row, in that order, as the text on screen; stored()
    // gives the same three from the database.
    QStringList rowValues(int row) const {
        return {w->sprPrice->cellText(frmUpdate::kColPrice, row),
                w->sprPrice->cellText(frmUpdate::kColRate, row),
                w->sprPrice->cellText(frmUpdate::kColDcPrice, row)};
    }
    // Fills both boxes each time, so an empty argument also clears what an earlier find left
    // there. The handler is called directly, without a mouse click.
    void find(const QString& partNo, const QString& name) {
        w->txtPartNo->setText(partNo);
        w->txtPartNm->setText(name);
        w->btnFind_Click();
    }
    // The user double-clicks a cell, types the text and presses Enter.
    void type(int col, int row, const QString& text) {
        platform::Grid& g = *w->sprPrice;
        testsupport::doubleClickCell(g, col, row);
        // The grid may hold several line edits, so the visible one is taken as the open editor.
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g.findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        // The assertion leaves only this helper, not the test that called it; the failure is
        // recorded and the test runs on.
        ASSERT_NE(editor, nullptr) << "no editor on column " << col;
        editor->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        // sendEvent delivers the key before it returns, which is why the event can live on the
        // stack. The call after it runs whatever the key press has posted.
        QApplication::sendEvent(editor, &enter);
        QApplication::processEvents();
    }
    // The row showing a part.
    int rowOf(const QString& partNo) const {
        // Tests look rows up by part and do not rely on the order of a find. A part that is not
        // shown gives 0, which is the heading row, so find the part before typing into its row.
        for (int r = 1; r <= w->sprPrice->maxRows(); ++r)
            if (w->sprPrice->cellText(frmUpdate::kColPartNo, r) == partNo) return r;
        return 0;
    }
    QVariantList stored(const QString& partNo) {
        // Reads past the window, straight from the table, to tell what was saved from what is only
        // shown. An unknown part gives an empty list, which equals none of the expected triples.
        auto rs = user().query("SELECT PRICE, DCRATE, DCPRICE FROM PARTPRICE WHERE PARTNO = ?1", {partNo});
        if (!rs.next()) return {};
        return {rs.value(0), rs.value(1), rs.value(2)};
    }
    // the label's text as the label table holds it (not through the program's look-up)
    QString label(const char* type, int index) { return testsupport::LabelText(type, index, s.g_Lang); }
    // Only message boxes count here; a file dialog is recorded in the same list but left out.
    // Requests pile up until clearRequests(), so tests clear them before the step they want to
    // look at.
    QStringList messages() const {
        QStringList out;
        for (const auto& r : Dialogs::requests())
            if (r.kind == platform::DialogKind::Message) out << r.text;
        return out;
    }

    // Held by pointer because the window is built after the rows are inserted and destroyed before
    // the base class.
    std::unique_ptr<frmUpdate> w;
};

} // namespace

TEST(PriceListWindow, OpensWithItsTextsFromTheLabelTable) {
    PriceList f;
    EXPECT_EQ(f.w->lblUpPriceCaption->text(), f.label("FRMUPDATE", 1));
    EXPECT_EQ(f.w->lblPtNo->text(), f.label("FRMUPDATE", 2));
    EXPECT_EQ(f.w->lblPtNm->text(), f.label("FRMUPDATE", 3));
    EXPECT_EQ(f.w->btnFileUp->toolTip(), f.label("ICON", 22));
    // Row 0 is the heading row of the grid.
    EXPECT_EQ(f.w->sprPrice->cellText(frmUpdate::kColDcPrice, 0), f.label("SPREAD", 23));
    // At 15 twips to the pixel, 13395 / 15 = 893 and 9405 / 15 = 627.
    EXPECT_EQ(f.w->size(), QSize(893, 627)); // 13395 x 9405 twips
    EXPECT_FALSE(f.w->isModal());
}

TEST(PriceListWindow, FindsByPiecesOfNumberAndNameWithTheUsersWildcards) {
    // Each case gives the two boxes, the language and the parts expected. The underscore and
    // percent cases would find more if the typed sign reached SQL LIKE as a wildcard: B_ would
    // also match ABX1, and 100% would also match Bolt 1000.
    const struct {
        const char* name;
        QString partNo, partName, lang;
        QStringList parts;
    } cases[] = {
        {"a piece of the number", "8113", "", "EG", {"281132B000", "281133C000"}},
        {"number and name together", "28113", "filter", "EG", {"281132B000"}},
        {"the name alone, without regard to case", "", "AIR CLEANER", "EG", {"281132B000", "281133C000"}},
        {"a star inside the number", "2*C", "", "EG", {"281133C000"}},
        {"a question mark for one character", "AB?1", "", "EG", {"ABX1", "AB_1"}},
        {"an underscore typed is an underscore", "B_", "", "EG", {"AB_1"}},
        {"a percent sign typed is a percent sign", "", "100%", "EG", {"AB_1"}},
        {"a quote typed is a quote", "K'Q", "", "EG", {"K'Q"}},
        {"the name in the language of the program", "", "фильтр", "RU", {"281132B000"}},
    };
    for (const auto& c : cases) {
        PriceList f;
        // The language changes after the window was built, so the find has to read it at the
        // moment of the search.
        f.s.g_Lang = c.lang;
        f.find(c.partNo, c.partName);
        EXPECT_EQ(f.shownParts().join(" "), c.parts.join(" ")) << c.name;
        EXPECT_TRUE(f.messages().isEmpty()) << c.name;
    }
}

TEST(PriceListWindow, RowsShowTheStoredValuesAndTheNameOfTheLanguage) {
    PriceList f;
    f.find("281133C000", "");
    ASSERT_EQ(f.w->sprPrice->maxRows(), 1);
    EXPECT_EQ(f.w->sprPrice->cellText(frmUpdate::kColName, 1), "Air cleaner cover");
    EXPECT_EQ(f.rowValues(1), (QStringList{"10.05", "0.1", "9.05"}));
    // The same part again in Russian: its Russian name is empty and the cell stays empty, with no
    // fallback to the English name.
    f.s.g_Lang = "RU";
    f.find("281133C000", "");
    EXPECT_EQ(f.w->sprPrice->cellText(frmUpdate::kColName, 1), "");
}

TEST(PriceListWindow, AFindWithoutTextOrWithoutMatchKeepsTheRowsOnScreen) {
    PriceList f;
    f.find("28113", "");
    // Marks one row as changed, so that the two finds below can show what each does to the marks.
    f.type(frmUpdate::kColRate, f.rowOf("281132B000"), "0.1");
    ASSERT_EQ(f.w->ChangedRows().size(), 1);
    // From here on the record holds only what the next find asks or says.
    Dialogs::clearRequests();

    f.find("", "");
    EXPECT_EQ(f.messages(), QStringList{f.label("MESSAGE", 2)});
    EXPECT_EQ(Dialogs::requests().first().icon, MsgIcon::Information);
    EXPECT_EQ(f.shownParts(), (QStringList{"281132B000", "281133C000"}));
    EXPECT_EQ(f.w->ChangedRows().size(), 1); // both boxes empty: the marks stay

    f.find("NO SUCH PART", "");
    EXPECT_EQ(f.shownParts(), (QStringList{"281132B000", "281133C000"}));
    EXPECT_TRUE(f.w->ChangedRows().isEmpty()); // the marks are forgotten
    Dialogs::clearRequests();
    // The rows are still on screen but none is marked, so the save stops at a single message and
    // asks no question.
    f.w->btnUpdate_Click();
    EXPECT_EQ(f.messages(), QStringList{f.label("FORM", 17)});
}

// Follows one edit through the whole path: the typed text, the recalculated cell, the stored
// numbers and the row as it reads after the save. For a rate of 0.1 on 200 that is 200 x (1 - 0.1)
// = 180.
TEST(PriceListWindow, TheDiscountPriceFollowsAndIsStoredAsShown) {
    const struct {
        const char* name;
        int col;
        QString typed;
        QString shown;         // column 6 after typing
        QStringList afterSave; // columns 4, 5, 6 after the save
        double price, rate, dcPrice;
    } cases[] = {
        {"a rate of 0.1 on 200", frmUpdate::kColRate, "0.1", "180", {"200", "0.1", "180"}, 200, 0.1f, 180},
        // (1 - 0.5) x 0.25 = 0.125: shown and stored alike, half-way to the even cent
        {"price 0.25 at rate 0.5",
         frmUpdate::kColPrice,
         "0.25",
         "0.12",
         {"0.25", "0.5", "0.12"},
         0.25,
         0.5,
         0.12f},
        {"a price typed with a comma",
         frmUpdate::kColPrice,
         "12,5",
         "6.25",
         {"12.5", "0.5", "6.25"},
         12.5,
         0.5,
         6.25},
    };
    for (const auto& c : cases) {
        PriceList f;
        // The price cases need a rate of 0.5 in the row, set before the find reads it. DCPRICE
        // stays 200 in the table, so the expected value can only come from the recalculation: 12.5
        // x 0.5 = 6.25.
        if (c.col == frmUpdate::kColPrice)
            f.user().execute("UPDATE PARTPRICE SET DCRATE = 0.5 WHERE PARTNO = '281132B000'");
        f.find("281132B000", "");
        f.type(c.col, 1, c.typed);
        EXPECT_EQ(f.w->sprPrice->cellText(frmUpdate::kColDcPrice, 1), c.shown) << c.name;
        Dialogs::clearRequests();
        // The answer is queued first because the question is asked and answered inside
        // btnUpdate_Click().
        Dialogs::queueAnswer(MsgAnswer::Yes);
        f.w->btnUpdate_Click();
        // Exactly the question and the closing message. This has to be an assertion, as the next
        // lines index both entries.
        ASSERT_EQ(Dialogs::requests().size(), 2) << c.name;
        EXPECT_EQ(Dialogs::requests()[0].buttons, MsgButtons::YesNo) << c.name;
        EXPECT_EQ(Dialogs::requests()[1].text, f.label("FORM", 37)) << c.name;
        // Values are saved in single precision and read back as doubles, so 0.1 returns as about
        // 0.1000000015. The expected numbers take the same way through float; comparing with a
        // plain 0.1 would fail.
        EXPECT_EQ(f.stored("281132B000"),
                  (QVariantList{double(float(c.price)), double(float(c.rate)), double(float(c.dcPrice))}))
            << c.name;
        // The row now reads as stored: a price typed as 12,5 stands there as 12.5.
        EXPECT_EQ(f.rowValues(1), c.afterSave) << c.name;
        EXPECT_TRUE(f.w->ChangedRows().isEmpty()) << c.name;
    }
}

TEST(PriceListWindow, TheSaveAsksWithTheCountOfChangedRowsAndWritesEachOnce) {
    PriceList f;
    f.find("28113", "");
    const int first = f.rowOf("281132B000"), second = f.rowOf("281133C000");
    f.type(frmUpdate::kColRate, first, "0.2");
    f.type(frmUpdate::kColPrice, first, "300");
    // Two edits in the same row leave one mark, so the question counts rows and not edits.
    EXPECT_EQ(f.w->ChangedRows(), QList<int>{first});
    // The count goes into the label with a blank behind it, and the expected text has to carry
    // that blank too.
    const QString askOne = core::FormatLabel(f.label("FORM", 1), "%d", "1 ");

    // No: nothing is stored and the marks stay for the next save
    Dialogs::clearRequests();
    Dialogs::queueAnswer(MsgAnswer::No);
    f.w->btnUpdate_Click();
    EXPECT_EQ(f.messages(), QStringList{askOne});
    EXPECT_EQ(f.stored("281132B000"), (QVariantList{200.0, 0.0, 200.0}));
    EXPECT_EQ(f.w->ChangedRows(), QList<int>{first});

    // A second marked row beside the one kept after the No, so the next question has to count 2.
    f.type(frmUpdate::kColPrice, second, "20");
    Dialogs::clearRequests();
    Dialogs::queueAnswer(MsgAnswer::Yes);
    f.w->btnUpdate_Click();
    // value(0) is the question; value() gives an empty string if there was no message, where an
    // index would be out of range.
    EXPECT_EQ(f.messages().value(0), core::FormatLabel(f.label("FORM", 1), "%d", "2 "));
    // Both edits of the first row arrive together: 300 x (1 - 0.2) = 240. In the second, 20 x (1 -
    // 0.1) = 18, and its untouched rate is rewritten in single precision as well.
    EXPECT_EQ(f.stored("281132B000"), (QVariantList{300.0, double(0.2f), 240.0}));
    EXPECT_EQ(f.stored("281133C000"), (QVariantList{20.0, double(0.1f), 18.0}));
}

TEST(PriceListWindow, ARowThatIsNoValidPriceIsShownAsSuchAndNothingIsSaved) {
    const struct {
        const char* name;
        int col;
        QString typed;
    } cases[] = {
        {"a rate above 1", frmUpdate::kColRate, "15"},
        {"letters in the price", frmUpdate::kColPrice, "12x"},
        {"two decimal separators", frmUpdate::kColPrice, "1.2.3"},
        {"a negative rate", frmUpdate::kColRate, "-0.1"},
    };
    for (const auto& c : cases) {
        PriceList f;
        f.find("28113", "");
        const int good = f.rowOf("281133C000"), bad = f.rowOf("281132B000");
        // A valid change in another row, to show that the bad row holds it back.
        f.type(frmUpdate::kColPrice, good, "50");
        f.type(c.col, bad, c.typed);
        EXPECT_EQ(f.w->sprPrice->cellText(frmUpdate::kColDcPrice, bad), "#") << c.name;
        Dialogs::clearRequests();
        Dialogs::queueAnswer(MsgAnswer::Yes);
        f.w->btnUpdate_Click();
        // The question still comes first; the second message names the part of the row that was
        // refused.
        EXPECT_EQ(f.messages().value(1), core::FormatLabel(f.label("FRMUPDATE", 4), "%s", "281132B000"))
            << c.name;
        // all or nothing: the good row is not stored either, and both stay marked
        EXPECT_EQ(f.stored("281133C000"), (QVariantList{10.05, 0.1, 9.05})) << c.name;
        // Neither row was written. The good row still holds 0.1 exactly as inserted, where a save
        // would have left the single precision value.
        EXPECT_EQ(f.stored("281132B000"), (QVariantList{200.0, 0.0, 200.0})) << c.name;
        EXPECT_EQ(f.w->ChangedRows().size(), 2) << c.name;
    }
}

TEST(PriceListWindow, LongResultsAreShownAHundredRowsAtATime) {
    PriceList f;
    {
        platform::Transaction tx(f.user());
        // The number is padded to three digits, PG001 to PG250, so that text order and number
        // order agree.
        for (int i = 1; i <= 250; ++i)
            f.user().execute("INSERT INTO PARTPRICE (PARTNO, PNAMEEG, PRICE) VALUES (?1, 'page', ?2)",
                             {QString("PG%1").arg(i, 3, 10, QChar('0')), i});
        tx.commit();
    }
    f.find("PG", "");
    EXPECT_EQ(f.w->sprPrice->maxRows(), 100);
    EXPECT_FALSE(f.w->AllRowsShown());
    // the top row still far from the last: nothing more is read
    f.w->sprPrice_TopLeftChange(79);
    EXPECT_EQ(f.w->sprPrice->maxRows(), 100);
    // With 100 rows loaded, 79 reads nothing and 80 reads the next page: reading starts once the
    // top row is within 20 of the last one loaded.
    f.w->sprPrice_TopLeftChange(80);
    EXPECT_EQ(f.w->sprPrice->maxRows(), 200);
    // a row changed on the first page stays marked while more are read
    f.type(frmUpdate::kColPrice, 3, "7");
    // 185 is past 180, the mark for 200 loaded rows. Only 50 rows are left, so this page is short
    // and ends the list.
    f.w->sprPrice_TopLeftChange(185);
    EXPECT_EQ(f.w->sprPrice->maxRows(), 250);
    EXPECT_TRUE(f.w->AllRowsShown());
    // Everything is loaded, so scrolling on must not add rows again.
    f.w->sprPrice_TopLeftChange(240);
    EXPECT_EQ(f.w->sprPrice->maxRows(), 250);
    QStringList expected;
    for (int i = 1; i <= 250; ++i)
        expected << QString("PG%1").arg(i, 3, 10, QChar('0'));
    // Compares all 250 numbers, since a row skipped or repeated where two pages meet could be
    // missed by the row count alone.
    EXPECT_EQ(f.shownParts().join(" "), expected.join(" ")); // each row once
    EXPECT_EQ(f.w->ChangedRows(), QList<int>{3});
    // a new find starts at its first rows again
    f.find("PG1", "");
    // PG1 matches PG100 to PG199, exactly one page of 100, so the first row must be PG100 and
    // nothing of the earlier result may remain.
    EXPECT_EQ(f.w->sprPrice->maxRows(), 100);
    EXPECT_EQ(f.w->sprPrice->cellText(frmUpdate::kColPartNo, 1), "PG100");
}

TEST(PriceListWindow, ClicksSwitchBetweenRowModeAndCellEditing) {
    PriceList f;
    f.find("28113", "");
    f.w->sprPrice_Click(4, 1);
    // The handlers are called directly with column and row. A double click on the rate starts cell
    // editing, a click on column 2 ends it, and a double click on the name does not start it.
    f.w->sprPrice_DblClick(frmUpdate::kColRate, 1);
    EXPECT_TRUE(f.w->CellEditMode());
    f.w->sprPrice_Click(2, 1);
    EXPECT_FALSE(f.w->CellEditMode());
    f.w->sprPrice_DblClick(frmUpdate::kColName, 1);
    EXPECT_FALSE(f.w->CellEditMode());
    // only the price and the rate take typing
    EXPECT_FALSE(f.w->sprPrice->colEditable(frmUpdate::kColPartNo));
    EXPECT_FALSE(f.w->sprPrice->colEditable(frmUpdate::kColDcPrice));
}

TEST(PriceListWindow, TheImportButtonOpensOneImportWindow) {
    PriceList f;
    f.w->btnFileUp_Click();
    shopping::frmProgress* import = f.w->ImportWindow();
    ASSERT_NE(import, nullptr);
    f.w->btnFileUp_Click();
    // The second click finds the open import window and gives back the same one.
    EXPECT_EQ(f.w->ImportWindow(), import);
    // no file chosen: the window closes without a message
    QApplication::processEvents();
    QApplication::processEvents();
    // One file dialog in spite of two clicks, and no other request.
    ASSERT_EQ(Dialogs::requests().size(), 1);
    EXPECT_EQ(Dialogs::requests()[0].kind, platform::DialogKind::OpenFile);
    EXPECT_EQ(Dialogs::requests()[0].filter, "Data file(*.txt)");
    // processEvents() does not carry out deleteLater() here, as no event loop is running, so the
    // deferred deletion is sent by hand. The pointer import must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.w->ImportWindow(), nullptr);
    EXPECT_TRUE(f.messages().isEmpty());
}

TEST(PriceListWindow, EscClosesTheWindow) {
    PriceList f;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the part number box, not to the window, so this also covers Esc pressed
    // while the user is typing there.
    QApplication::sendEvent(f.w->txtPartNo, &esc);
    EXPECT_FALSE(f.w->isVisible());
}
