// Saving a parts list as CSV and as a workbook, and printing it to a PDF file.

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "catalogue_page/ListExport.h"
#include "catalogue_page/PartsList.h"
#include "catalogue_page/frmTxtSearch.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"

#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

using namespace catalogue_page;
using platform::Dialogs;
using platform::Grid;
using platform::MsgAnswer;

namespace {

// A parts grid with one header row and two part rows, as the page fills it.
struct List {
    Grid grid;
    List() {
        SetUpPartsGrid(grid);
        grid.setMaxRows(3);
        // Cells not named here stay empty, so each row shows how a missing value is written as
        // well as a filled one.
        auto row = [&](int r, std::initializer_list<std::pair<int, QString>> cells) {
            for (const auto& [c, t] : cells)
                grid.setCellText(c, r, t);
        };
        // Row 1 is a block header: it has a name, a key and a hotspot but no part number, and the
        // expected CSV has no line for it.
        row(1, {{colName, " BOLT"}, {colKey, "  1 / 11403"}, {colGroupKey, "11010"}, {colHotspot, "1"}});
        row(2, {{colName, "*"},
                {colPartNo, "11403 A1000"},
                {colValidity, "2020/01/01-          "},
                {colDesc, "2WD >[ABS,\"X\"]"},
                {colRemark, "LH, RH"},
                {colQty, "2"},
                {colPrice, "12.5"},
                {colGroupKey, "11010"},
                {colHotspot, "1"},
                {colPartName, "BOLT"}});
        // The quotes and the Korean letters in the name test quote doubling and UTF-8; quantity,
        // validity, description, remark and price are left out on purpose.
        row(3, {{colPartNo, "11403 B2000"},
                {colPartName, "볼트 \"M8\""},
                {colGroupKey, "11010"},
                {colHotspot, "1"}});
    }
};

} // namespace

// Both lines have twelve fields. The description is quoted even when empty, so row 3 gives ""
// there, while its empty remark stays bare. Elsewhere quotes appear where the text holds a comma
// or a quote: LH, RH is wrapped, and "M8" has its quotes doubled inside the wrapped name. The
// comparison is by bytes, so a byte-order mark or a bare line feed would fail it.
TEST(ListExport, TheCsvHasOneLinePerPartRowInItsOwnFieldOrder) {
    List l;
    const QByteArray expected = "11010,1,*,11403 A1000,BOLT,2,2020/01/01-          ,\"2WD >[ABS,\"\"X\"\"]\","
                                "\"LH, RH\",12.5,,\r\n"
                                "11010,1,,11403 B2000,\"" +
                                QString::fromUtf8("볼트").toUtf8() + " \"\"M8\"\"\",,,\"\",,,,\r\n";
    EXPECT_EQ(PartsCsv(l.grid), expected);
    Grid headersOnly;
    SetUpPartsGrid(headersOnly);
    headersOnly.setMaxRows(1);
    headersOnly.setCellText(colName, 1, " BOLT");
    // A grid of header rows alone gives no bytes at all, not even a line end.
    EXPECT_TRUE(PartsCsv(headersOnly).isEmpty());
}

TEST(ListExport, SaveWritesCsvOrAWorkbookByTheNameAndAsksOnceBeforeReplacing) {
    pagetest::PageState ps;
    Dialogs::enableTestMode();
    List l;
    // The capital ending checks that the file type is found without regard to case.
    const QString csv = ps.folder.file("list.CSV");
    Dialogs::clearRequests();
    Dialogs::queueFileName(csv);
    EXPECT_EQ(saveSpread(ps.s, nullptr, l.grid), SaveOutcome::Written);
    EXPECT_EQ(ps.folder.dir.read("list.CSV"), PartsCsv(l.grid));
    EXPECT_TRUE(Dialogs::requests().size() == 1); // the file dialog only

    // an existing file: one question, No leaves it alone
    ps.folder.write("list.CSV", "old");
    // Clearing first makes request 0 the file dialog and request 1 the question.
    Dialogs::clearRequests();
    Dialogs::queueFileName(csv);
    Dialogs::queueAnswer(MsgAnswer::No);
    EXPECT_EQ(saveSpread(ps.s, nullptr, l.grid), SaveOutcome::Declined);
    EXPECT_EQ(ps.folder.dir.read("list.CSV"), "old");
    ASSERT_EQ(Dialogs::requests().size(), 2);
    EXPECT_EQ(Dialogs::requests()[1].text, "The file " + csv + " already exists. Replace it?");

    // .Xls in any case is written as the .xlsx workbook it is, cells as texts
    Dialogs::queueFileName(ps.folder.file("list.Xls"));
    EXPECT_EQ(saveSpread(ps.s, nullptr, l.grid), SaveOutcome::Written);
    // Only an x is added and the typed letters keep their case: list.Xls becomes list.Xlsx.
    const QString book = ps.folder.file("list.Xlsx");
    ASSERT_TRUE(QFile::exists(book));
    const QByteArray strings = testsupport::unzipMember(book, "xl/sharedStrings.xml");
    EXPECT_TRUE(strings.contains("11403 A1000"));
    EXPECT_TRUE(strings.contains("LH, RH"));
    // An f element in the sheet would be a formula; cell texts must not turn into one.
    EXPECT_FALSE(testsupport::unzipMember(book, "xl/worksheets/sheet1.xml").contains("<f>"));

    // another kind of name writes nothing; a cancelled dialog neither
    Dialogs::queueFileName(ps.folder.file("list.txt"));
    EXPECT_EQ(saveSpread(ps.s, nullptr, l.grid), SaveOutcome::UnknownType);
    EXPECT_FALSE(QFile::exists(ps.folder.file("list.txt")));
    // No file name is queued any more, which the test dialog reports as cancelled.
    EXPECT_EQ(saveSpread(ps.s, nullptr, l.grid), SaveOutcome::Cancelled);
}

TEST(ListExport, AWriteThatFailsSaysSoAndLeavesNoFile) {
    pagetest::PageState ps;
    Dialogs::enableTestMode();
    List l;
    // The parent folder does not exist, so both writers fail, and no replace question comes
    // between the file dialog and the error message.
    for (const char* name : {"no/such/folder/list.csv", "no/such/folder/list.xlsx"}) {
        Dialogs::clearRequests();
        Dialogs::queueFileName(ps.folder.file(name));
        EXPECT_EQ(saveSpread(ps.s, nullptr, l.grid), SaveOutcome::Failed) << name;
        ASSERT_EQ(Dialogs::requests().size(), 2) << name;
        EXPECT_TRUE(Dialogs::requests()[1].text.startsWith("The list could not be saved:"));
    }
    QString error;
    // Called directly, the CSV writer reports failure by its result and the error text.
    EXPECT_FALSE(SaveSpreadCsv(ps.folder.file("no/such/list.csv"), l.grid, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ListExport, ThePopupPrintsTheGridItIsGivenToAPdf) {
    pagetest::PageState ps;
    pagetest::StandInFrame frame;
    // Declared after the state and the frame it is built on, the page is destroyed before them.
    frmTxtSearch page(ps.s, frame);
    page.sprKeyParts->setMaxRows(1);
    page.sprKeyParts->setCellText(colPartNo, 1, "99999 KEYPART");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = ps.folder.file("keyparts.pdf");
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(page.sprKeyParts->printTo(printer));
    EXPECT_TRUE(ps.folder.dir.read("keyparts.pdf").startsWith("%PDF"));
    EXPECT_GE(page.sprKeyParts->lastPageCount(), 1);
    // the printer dialog cancelled: nothing printed, nothing said
    Dialogs::enableTestMode();
    Dialogs::clearRequests();
    // With no answer queued the print dialog counts as cancelled, yet the grid is left set to
    // landscape.
    page.prtSpread(page.sprKeyParts);
    ASSERT_EQ(Dialogs::requests().size(), 1);
    EXPECT_EQ(Dialogs::requests()[0].kind, platform::DialogKind::Print);
    EXPECT_EQ(page.sprKeyParts->printOrientation(), Grid::PrintOrientation::Landscape);
}

TEST(ListExport, ANameWithoutEndingIsSavedAsTheChosenType) {
    pagetest::PageState ps;
    Dialogs::enableTestMode();
    List l;
    Dialogs::clearRequests();
    // The second argument is the chosen filter, which supplies the ending the typed name lacks.
    Dialogs::queueFileName(ps.folder.file("list"), "CSV File (*.csv)");
    EXPECT_EQ(saveSpread(ps.s, nullptr, l.grid), SaveOutcome::Written);
    EXPECT_EQ(ps.folder.dir.read("list.csv"), PartsCsv(l.grid));
    Dialogs::queueFileName(ps.folder.file("list"));
    // The CSV saved above has another ending, so list.xlsx is new and no answer to a replace
    // question has to be queued.
    EXPECT_EQ(saveSpread(ps.s, nullptr, l.grid), SaveOutcome::Written) << "the first type: the workbook";
    EXPECT_TRUE(
        testsupport::unzipMember(ps.folder.file("list.xlsx"), "xl/sharedStrings.xml").contains("LH, RH"));
}
