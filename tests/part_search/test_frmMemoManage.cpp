// The memo manager on the offscreen platform: its searches over both tables (dates as text, the
// user's "*", letters in any case, LIKE's own wildcards taken literally), a search without a hit,
// deletes that leave the other numbers alone and rebuild the memo maps, the catalogue drop-down,
// printing to a PDF and the workbook written and read back.

#include "../core_windows/test_frmWindows.h"
#include "TestSupport.h"

#include "core/SharedMaps.h"
#include "part_search/Memos.h"
#include "part_search/frmMemoManage.h"
#include "part_search/frmUserMemo.h"
#include "platform/Database.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using namespace part_search;
using platform::Dialogs;
using platform::Grid;
using platform::MsgAnswer;

namespace {

// Runs the memo manager window against a seeded database and checks its lists, the stored rows,
// the memo maps and the files it writes. Manager starts the application, inserts part and callout
// memos by plain SQL, loads the memo key maps from them and then builds the window. The tests fill
// the window's fields, call its search, delete, print and save methods, and read back the two
// grids or the tables. Dialogs take their answers from a queue, which has to be filled before the
// call that opens them.
struct Manager : frmtest::StartedApp {
    Manager() {
        auto& db = s.userDb();
        db.executeScript("INSERT INTO PARTMEMO (PMPTNO, PMSEQ, PMDATE, PMMEMO) VALUES "
                         "('281132B000', 1, '20260101', 'Check BOLT torque'),"
                         "('281132B000', 2, '20260115', 'ordered 2'),"
                         "('281132B000', 3, '20260131', 'arrived'),"
                         "('281132B000', 4, '20260201', '50% off'),"
                         "('281132B000', 5, '20251231', 'old note'),"
                         "('11403A1000', 1, '20260110', 'bolt_size M8');"
                         "INSERT INTO GRMEMO (GMBPNO, GMGRNO, GMILPG, GMPNCD, GMSEQ, GMDATE, GMMEMO) VALUES "
                         "('B200', '281', 1, '28113', 1, '20260105', 'callout bolt'),"
                         "('B200', '282', 2, '28213', 1, '20260301', 'second group'),"
                         "('C300', '281', 1, '28113A', 1, '20260110', 'other car');");
        s.catalogDb().executeScript(
            "CREATE TABLE IF NOT EXISTS MDBCATPF (CMBPNO TEXT, CMCRNM TEXT);"
            "INSERT OR REPLACE INTO MDBCATPF (CMBPNO, CMCRNM) VALUES ('C300', 'Alpha'), "
            "('B200', 'Zeta'), ('D400', 'Beta');");
        core::LoadPartMemoKeys(s);
        core::LoadGroupMemoKeys(s);
        w = std::make_unique<frmMemoManage>(s);
        w->show();
    }
    // Column `col` of every row of a list, joined by "|".
    static QString column(const Grid& g, int col) {
        // Rows count from 1, since row 0 holds the headings. The cells are sorted by character
        // code, so an expected string does not depend on the order of the list: digits come first,
        // then capitals, then small letters, as in "50% off|Check BOLT torque|arrived".
        QStringList cells;
        for (int r = 1; r <= g.maxRows(); ++r)
            cells << g.cellText(col, r);
        cells.sort();
        return cells.join('|');
    }
    std::unique_ptr<frmMemoManage> w;
};

} // namespace

TEST(frmMemoManage, SearchesOfBothTabs) {
    enum Kind { Date, Text, PartNo, Callout };
    struct Case {
        Kind kind;
        bool calloutTab;
        // Where a and b go depends on the kind: start and end date, memo text or part number in a
        // with b unused, or for a callout the catalogue number in a and the search characters in
        // b.
        const char* a;
        const char* b;
        // Read for callout cases alone, where it picks the second entry of cboFindType. With it
        // "13a" is looked for in the callout key and finds 28113A; without it "28" is matched
        // against the group numbers 281 and 282.
        bool byKey;
        const char* found; // sorted memos, "|"-joined; "" when nothing is found
    };
    // Both ends of a date range count: 20260101 and 20260131 are found. Typed with dashes nothing
    // matches, because the comparison is one of texts: "-" sorts before "0", so "2026-01-31" lies
    // below "20260101", while 20251231 lies below the start "2026-01-01".
    const Case cases[] = {
        {Date, false, "20260101", "20260131", false, "Check BOLT torque|arrived|bolt_size M8|ordered 2"},
        {Date, false, "2026-01-01", "2026-01-31", false, ""},
        {Date, true, "20260101", "20260131", false, "callout bolt|other car"},
        {Text, false, "bolt", "", false, "Check BOLT torque|bolt_size M8"},
        {Text, false, "50%", "", false, "50% off"}, // % is no wildcard
        {Text, false, "bolt_", "", false, "bolt_size M8"},
        {Text, false, "ch*torque", "", false, "Check BOLT torque"},
        {Text, false, "", "", false, "50% off|Check BOLT torque|arrived|bolt_size M8|old note|ordered 2"},
        {Text, true, "BOLT", "", false, "callout bolt"},
        {PartNo, false, "2b0", "", false, "50% off|Check BOLT torque|arrived|old note|ordered 2"},
        {Callout, true, "", "28", false, "callout bolt|other car|second group"},
        {Callout, true, "b2", "282", false, "second group"},
        {Callout, true, "", "13a", true, "other car"},
        {Callout, true, "  ", " ", false, "callout bolt|other car|second group"},
        {Callout, true, "X9", "", false, ""},
    };
    // A new window and database for each case. A search without a hit leaves the former rows
    // standing, so with a shared window the cases that expect "" would see the rows of the case
    // before.
    for (const Case& c : cases) {
        Manager m;
        frmMemoManage& w = *m.w;
        // The tab has to be set before the search: FindDate and FindMemo read the same fields on
        // both tabs, and the current tab decides which table is searched.
        w.SwitchTab(c.calloutTab ? 4000 : 100);
        ASSERT_EQ(w.tabCode(), c.calloutTab ? "G" : "P");
        switch (c.kind) {
        case Date:
            w.txtStartDate->setText(c.a);
            w.txtEndDate->setText(c.b);
            w.FindDate();
            break;
        case Text:
            w.txtFindMemo->setText(c.a);
            w.FindMemo();
            break;
        case PartNo:
            w.txtPartNo->setText(c.a);
            w.FindPartNo();
            break;
        case Callout:
            w.txtBPcNo->setText(c.a);
            w.txtFindChar->setText(c.b);
            w.cboFindType->setCurrentIndex(c.byKey ? 1 : 0);
            w.FindCallout();
            break;
        }
        // The memo text stands in column 7 of the callout list and in column 4 of the part list.
        const bool callout = c.calloutTab || c.kind == Callout;
        const Grid& g = callout ? *w.sprGroupMemo : *w.sprPartMemo;
        EXPECT_EQ(Manager::column(g, callout ? 7 : 4), c.found) << c.kind << " " << c.a << " " << c.b;
    }
}

TEST(frmMemoManage, AMemoTextSearchTypedWithAQuoteFindsTheMemoStoredWithAGraveAccent) {
    Manager m;
    // stored as the memo editor stores them: the quote becomes a grave accent
    ReplaceMemos(m.s.userDb(), MemoKey::part("58101A6A00"), {{"20260110", "don't overtighten", 0}});
    // A callout memo is addressed by four values, catalogue, group, page and callout number, where
    // a part memo needs the part number alone.
    ReplaceMemos(m.s.userDb(), MemoKey::ofCallout("B200", "281", 1, "28114"),
                 {{"20260110", "driver's side", 0}});
    const struct {
        bool calloutTab;
        const char* typed;
        const char* found;
    } cases[] = {
        {false, "don't", "don`t overtighten"}, {false, "'t over", "don`t overtighten"},
        {false, "don`t", "don`t overtighten"}, {true, "driver's", "driver`s side"},
        {true, "'s*side", "driver`s side"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m.w->SwitchTab(c.calloutTab ? 4000 : 100);
        // The window is shared by these cases and typed keys are added to the text already there,
        // so the field is emptied first.
        m.w->txtFindMemo->clear();
        QTest::keyClicks(m.w->txtFindMemo, QString::fromUtf8(c.typed));
        // Return starts the search, so the text takes the user's way through the line edit instead
        // of a direct call of FindMemo.
        QTest::keyClick(m.w->txtFindMemo, Qt::Key_Return);
        const Grid& g = c.calloutTab ? *m.w->sprGroupMemo : *m.w->sprPartMemo;
        EXPECT_EQ(Manager::column(g, c.calloutTab ? 7 : 4), QString::fromUtf8(c.found));
    }
}

TEST(frmMemoManage, ANewSearchWithoutHitsKeepsTheList) {
    Manager m;
    m.w->txtPartNo->setText("11403");
    m.w->FindPartNo();
    ASSERT_EQ(m.w->sprPartMemo->maxRows(), 1);
    m.w->txtPartNo->setText("NOTHING");
    m.w->FindPartNo();
    // The count is still that of the "11403" search. An emptied list would give 0 here and leave
    // no row for the click that follows.
    EXPECT_EQ(m.w->sprPartMemo->maxRows(), 1);
    // a row click shows its memo below the list
    emit m.w->sprPartMemo->Click(4, 1);
    EXPECT_EQ(m.w->txtPartMemoDetail->toPlainText(), "bolt_size M8");
}

TEST(frmMemoManage, DeletesKeepTheOtherNumbersAndRebuildTheMaps) {
    Manager m;
    // Keeps hold of the windows opened modally, so that the editor EditMemos opens further down
    // can be reached and operated from here.
    frmtest::ModalWindows modal;
    frmMemoManage& w = *m.w;
    // Filled by the memosDeleted callback, which receives the rows that were deleted; three are
    // expected after the first delete.
    std::vector<PartMemoRow> told;
    w.memosDeleted = [&](const std::vector<PartMemoRow>& parts, const std::vector<CalloutMemoRow>&) {
        told = parts;
    };
    w.txtPartNo->setText("281132B000");
    w.FindPartNo();
    ASSERT_EQ(w.sprPartMemo->maxRows(), 5);
    // the rows of the memos 2, 3 and 4
    for (int r = 1; r <= 5; ++r) {
        // The memo number is read from column 3 rather than taken from the row, so the selection
        // is right in whatever order the list shows the memos.
        const int seq = w.sprPartMemo->cellText(3, r).toInt();
        w.sprPartMemo->setRowSelected(r, seq >= 2 && seq <= 4);
    }
    w.DeletePartRows();
    EXPECT_EQ(w.sprPartMemo->maxRows(), 2);
    EXPECT_EQ(told.size(), 3u);
    QStringList left;
    for (const StoredMemo& s : ListMemos(m.s.userDb(), MemoKey::part("281132B000")))
        left << QString::number(s.seq) + ":" + s.memo;
    // The gap stays: memo 5 is not moved up to 2 by the delete.
    EXPECT_EQ(left, QStringList({"1:Check BOLT torque", "5:old note"}));
    // the editor then lists them in that order and its next Add numbers them afresh
    EditMemos(m.s, nullptr, MemoKey::part("281132B000"), {});
    auto* editor = qobject_cast<frmUserMemo*>(modal.opened().back().data());
    ASSERT_NE(editor, nullptr);
    editor->txtMemo->setPlainText("third");
    // Adding writes the whole list anew with numbers from 1, so the stored 1 and 5 become 1 and 2
    // and the new memo gets 3.
    editor->btnAdd_Click();
    left.clear();
    for (const StoredMemo& s : ListMemos(m.s.userDb(), MemoKey::part("281132B000")))
        left << QString::number(s.seq) + ":" + s.memo;
    EXPECT_EQ(left, QStringList({"1:Check BOLT torque", "2:old note", "3:third"}));

    // the last memo of a part gone: its map entry too
    w.txtPartNo->setText("11403");
    w.FindPartNo();
    w.sprPartMemo->setRowSelected(1, true);
    w.DeletePartRows();
    // 11403A1000 had a single memo, so its entry must go, while 281132B000 still has memos and
    // must keep its own.
    EXPECT_FALSE(m.s.partMemoMap.contains("11403A1000"));
    EXPECT_TRUE(m.s.partMemoMap.contains("281132B000"));

    // callout memos: all of the search, the map follows
    const QString key = core::groupMemoKey("B200", "282", 2, "28213");
    ASSERT_TRUE(m.s.groupMemoMap.contains(key));
    w.SwitchTab(4000);
    w.txtBPcNo->setText("B200");
    w.txtFindChar->setText("282");
    w.FindCallout();
    ASSERT_EQ(w.sprGroupMemo->maxRows(), 1);
    w.sprGroupMemo->setRowSelected(1, true);
    w.DeleteGroupRows();
    // Three callout memos were seeded and one was deleted. The other B200 memo, in group 281, is
    // among the two left.
    EXPECT_EQ(m.s.userDb().scalar("SELECT COUNT(*) FROM GRMEMO").toInt(), 2);
    EXPECT_FALSE(m.s.groupMemoMap.contains(key));
}

TEST(frmMemoManage, CatalogueDropDownListsCataloguesWithCalloutMemos) {
    Manager m;
    const Grid& g = *m.w->sprCarNm;
    // B200 has two callout memos but is listed once, and D400 has none and is left out, which
    // makes two rows.
    ASSERT_EQ(g.maxRows(), 2);
    // The order is by name, not by number: Alpha (C300) stands before Zeta (B200).
    EXPECT_EQ(g.cellText(1, 1), "Alpha");
    EXPECT_EQ(g.cellText(2, 1), "C300");
    EXPECT_EQ(g.cellText(2, 2), "B200");
    // Picking a row copies its catalogue number into the search field and closes the drop-down.
    emit m.w->sprCarNm->Click(1, 2);
    EXPECT_EQ(m.w->txtBPcNo->text(), "B200");
    EXPECT_TRUE(g.isHidden());
}

TEST(frmMemoManage, PrintsToPdfAndWritesTheWorkbook) {
    Manager m;
    frmMemoManage& w = *m.w;
    // An empty text matches every part memo, which gives the list something to print and save.
    w.txtFindMemo->setText("");
    w.FindMemo();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m.app.file("memos.pdf"));
    ASSERT_TRUE(w.sprPartMemo->printTo(printer));
    EXPECT_TRUE(m.app.dir.read("memos.pdf").startsWith("%PDF"));

    // From here on dialogs are recorded and answered from the queue instead of waiting for a user.
    Dialogs::enableTestMode();
    Dialogs::clearRequests();
    w.PrintList(*w.sprPartMemo); // the printer dialog cancelled: nothing said
    ASSERT_EQ(Dialogs::requests().size(), 1);
    EXPECT_EQ(Dialogs::requests()[0].kind, platform::DialogKind::Print);

    // .xls is written as .xlsx, texts only
    Dialogs::clearRequests();
    Dialogs::queueFileName(m.app.file("memos.xls"));
    w.SaveList(*w.sprPartMemo);
    const QString book = m.app.file("memos.xlsx");
    ASSERT_TRUE(QFile::exists(book));
    // A workbook is a zip archive that can keep its cell texts in this member, apart from the
    // sheet itself.
    const QByteArray strings = testsupport::unzipMember(book, "xl/sharedStrings.xml");
    EXPECT_TRUE(strings.contains("Check BOLT torque"));
    EXPECT_TRUE(strings.contains("281132B000"));
    // <f> is the element of a formula. Its absence shows that no memo or number was written as
    // one.
    EXPECT_FALSE(testsupport::unzipMember(book, "xl/worksheets/sheet1.xml").contains("<f>"));

    // over an existing file it asks first; No keeps the file
    QFile::remove(book);
    // The content "old" serves as a mark: if it can still be read after the save, the file was not
    // overwritten.
    m.app.write("memos.xlsx", "old");
    Dialogs::clearRequests();
    Dialogs::queueFileName(book);
    Dialogs::queueAnswer(MsgAnswer::No);
    w.SaveList(*w.sprPartMemo);
    EXPECT_EQ(m.app.dir.read("memos.xlsx"), "old");

    // another ending writes nothing and says so
    Dialogs::clearRequests();
    Dialogs::queueFileName(m.app.file("memos.txt"));
    w.SaveList(*w.sprPartMemo);
    EXPECT_FALSE(QFile::exists(m.app.file("memos.txt")));
    // The first request is the file dialog, the second the message about the ending.
    ASSERT_EQ(Dialogs::requests().size(), 2);
    EXPECT_TRUE(Dialogs::requests()[1].text.contains("Excel"));
}

TEST(frmMemoManage, ANameWithoutEndingIsSavedAsTheWorkbook) {
    Manager m;
    frmMemoManage& w = *m.w;
    w.txtFindMemo->setText("");
    w.FindMemo();
    ASSERT_GT(w.sprPartMemo->maxRows(), 0);
    Dialogs::enableTestMode();
    Dialogs::clearRequests();
    // The name has no ending although the filter offers two; the save has to add .xlsx itself and
    // do so without a message.
    Dialogs::queueFileName(m.app.file("memos"), "Excel File (*.xlsx *.xls)");
    frmtest::click(w.btnPartMemoSave);
    EXPECT_TRUE(frmtest::messages().isEmpty()) << qPrintable(frmtest::messages().join(" | "));
    EXPECT_TRUE(testsupport::unzipMember(m.app.file("memos.xlsx"), "xl/sharedStrings.xml")
                    .contains("Check BOLT torque"));
}
