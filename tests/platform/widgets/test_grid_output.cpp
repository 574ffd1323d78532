/*
 * Checks what leaves a grid: pages painted to a printer or an image, and workbook and CSV files.
 * The print and export tests fill a grid in memory, let it write into a temporary folder, and read
 * the result back as raw PDF, XML or CSV bytes instead of asking the grid. Failure tests list the
 * target folder before and after the attempt, so a stray temporary file counts as an error just
 * like a missing message. The dialog state is shared by the whole process, so the test that queues
 * answers there clears the requests before and after itself.
 */
#include "FileSizeLimit.h"
#include "TestSupport.h"
#include "platform/GridFiles.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cerrno>

using platform::Dialogs;
using platform::Grid;
using testsupport::TempFolder;

namespace {

// Row 0 takes the headings and data rows start at 1, so the text of a cell names its own place:
// column 2 of row 3 holds "r3c2". Tests that compare painted pages rely on no two cells having the
// same text.
void fill(Grid& g, int cols, int rows) {
    g.setMaxCols(cols);
    g.setMaxRows(rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            g.setCellText(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
    for (int c = 1; c <= cols; ++c)
        g.setCellText(c, 0, QStringLiteral("head %1").arg(c));
}

// Page objects of a PDF ("/Type /Page", not the "/Type /Pages" tree).
int pdfPageCount(const QString& path) {
    // Gives -1 for a file that cannot be opened, so a missing PDF never passes for one with 0
    // pages. Latin-1 maps each byte to one character, which lets the pattern run over binary
    // content; the lookahead (?!s) leaves out the page tree.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString pdf = QString::fromLatin1(f.readAll());
    return int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// The position in the returned list is the index that the sheet's text cells refer to, so an entry
// without text must still be added. Texts of several "t" runs inside one "si" are joined into one
// string.
QStringList sharedStrings(const QByteArray& xml) {
    QStringList out;
    QXmlStreamReader r(xml);
    QString current;
    bool inSi = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) {
            inSi = true;
            current.clear();
        } else if (r.isStartElement() && r.name() == QLatin1String("t") && inSi) {
            current += r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
            inSi = false;
            out << current;
        }
    }
    return out;
}

// The sheet's cells by reference ("A1") with their type attribute and value, and whether any cell
// holds a formula.
struct SheetCell {
    QString type;
    QString value;
};

// "v" and "f" come inside their "c" element, so ref still names the cell they belong to when they
// are read. hasFormula is reset here, but merges is only appended to, so the caller passes an
// empty list.
QMap<QString, SheetCell> sheetCells(const QByteArray& xml, bool& hasFormula, QStringList& merges) {
    QMap<QString, SheetCell> cells;
    hasFormula = false;
    QXmlStreamReader r(xml);
    QString ref;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        if (r.name() == QLatin1String("c")) {
            ref = r.attributes().value("r").toString();
            cells[ref].type = r.attributes().value("t").toString();
        } else if (r.name() == QLatin1String("v")) {
            cells[ref].value = r.readElementText();
        } else if (r.name() == QLatin1String("f")) {
            hasFormula = true;
        } else if (r.name() == QLatin1String("mergeCell")) {
            merges << r.attributes().value("ref").toString();
        }
    }
    return cells;
}

// Hidden and system entries are included because a temporary file with a leading dot would
// otherwise go unnoticed in the before and after comparisons.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QPageLayout a4NoMargins(QPageLayout::Orientation o = QPageLayout::Portrait) {
    return QPageLayout(QPageSize(QPageSize::A4), o, QMarginsF(0, 0, 0, 0));
}

// Places that cannot be written: each gives the target and the folder that must stay as it was.
struct BadTarget {
    const char* what;
    QString path;
    QString folder;
};

// Creates plain.txt and the folder sub in dir as a side effect, so a caller must take its listing
// of the folder after this call. Calling it again for the same folder leaves the same entries.
std::vector<BadTarget> badTargets(const TempFolder& dir, const QString& name) {
    dir.write("plain.txt", "x");
    QDir(dir.path()).mkpath("sub");
    return {
        {"folder that does not exist", dir.file("missing/" + name), dir.path()},
        {"folder that is a file", dir.file("plain.txt/" + name), dir.path()},
        {"target that is a folder", dir.file("sub"), dir.path()},
        {"no name", QString(), dir.path()},
    };
}

} // namespace

// ---- printing ----

TEST(GridPrint, VisibleColumnsSpreadOverPagesWithTheHeadingsOnEveryPage) {
    Grid g;
    fill(g, 20, 200);
    // Heights are in points: 15 pt * 96 / 72 = 20 px at 96 dpi. The heading row is set on its own
    // in the next line.
    g.setRowHeight(-1, 15); // 20 px
    g.setRowHeight(0, 15);
    // Column widths count in widths of the digit 0 in the grid's font, so dividing 100 by that
    // width gives 100 px whatever font the machine has.
    const double zero = QFontMetricsF(g.font()).horizontalAdvance(QLatin1Char('0'));
    g.setColWidth(-1, 100 / zero); // 100 px
    for (int c = 15; c <= 20; ++c)
        g.setColWidth(c, 0);
    // A4 without margins at 96 dpi: 793 x 1122 px, so 7 of the 14 visible columns per band and
    // (1122 - 20) / 20 = 55 rows per page: 2 bands x 4 runs of rows
    const QPageLayout layout = a4NoMargins();
    // Seven columns of 100 px fit into 793 px, so 14 columns make 2 bands; 200 rows at 55 a page
    // make 4 runs, the last with 35 rows. 2 * 4 = 8.
    EXPECT_EQ(g.printPageCount(layout, 96), 8);

    TempFolder dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(layout);
    printer.setOutputFileName(dir.file("list.pdf"));
    ASSERT_TRUE(g.printTo(printer)) << qPrintable(g.lastError());
    // The printer has a much finer resolution than the 96 dpi used above, yet the division into
    // pages must come out the same.
    EXPECT_EQ(pdfPageCount(dir.file("list.pdf")), 8);
    EXPECT_EQ(g.lastPageCount(), 8);
    EXPECT_EQ(entries(dir.path()), QStringList({"list.pdf"}));

    // Paints one page, counted from 0, into an image of exactly the paper's size in pixels. The
    // white fill is needed because a new QImage has undefined content, which would make equal
    // pages compare as different.
    auto page = [&](int n) {
        QImage img(793, 1122, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        g.paintPrintPage(p, layout, 96, n);
        return img;
    };
    // Pages go across the bands first and then down the rows: page 0 is band 1 with rows 1 to 55,
    // page 1 is band 2 with the same rows, page 2 is band 1 with rows 56 to 110.
    const QImage first = page(0), secondBand = page(1), secondRun = page(2);
    auto band = [](const QImage& img, int top, int height) { return img.copy(0, top, 793, height); };
    EXPECT_EQ(band(first, 0, 20), band(secondRun, 0, 20)) << "the same headings over the next rows";
    EXPECT_NE(band(first, 20, 200), band(secondRun, 20, 200)) << "but other rows";
    EXPECT_NE(band(first, 0, 20), band(secondBand, 0, 20))
        << "the second band has the headings of its columns";
    // Page 7 is the last one, band 2 of the fourth run, so its headings must match those of page
    // 1.
    EXPECT_EQ(band(page(7), 0, 20), band(secondBand, 0, 20));
}

TEST(GridPrint, PrintSheetAsksForThePrinterAndTakesTheChosenOrientation) {
    Grid g;
    fill(g, 3, 10);
    g.setPrintOrientation(Grid::PrintOrientation::Landscape);
    TempFolder dir;
    Dialogs::clearRequests();
    // The queued name is the answer the print dialog gets, so it has to be queued before
    // printSheet is called; an empty name stands for cancelling.
    Dialogs::queueFileName(dir.file("out.pdf"));
    ASSERT_TRUE(g.printSheet()) << qPrintable(g.lastError());
    ASSERT_FALSE(Dialogs::requests().isEmpty());
    EXPECT_EQ(Dialogs::requests().last().kind, platform::DialogKind::Print);
    EXPECT_EQ(pdfPageCount(dir.file("out.pdf")), 1);
    QFile f(dir.file("out.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The MediaBox gives the paper's width and height in the file itself, so landscape shows as
    // the first number being larger than the second.
    const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                         .match(QString::fromLatin1(f.readAll()));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble()) << "landscape paper";
    EXPECT_EQ(g.printOrientation(), Grid::PrintOrientation::Landscape);

    // cancelling the dialog prints nothing and is no error
    Dialogs::queueFileName(QString());
    EXPECT_FALSE(g.printSheet());
    EXPECT_EQ(g.lastError(), "");
    Dialogs::clearRequests();
}

TEST(GridPrint, APdfThatCannotBeWrittenGivesAnErrorAndNoFile) {
    Grid g;
    fill(g, 3, 5);
    TempFolder dir;
    for (const BadTarget& t : badTargets(dir, "out.pdf")) {
        if (t.path.isEmpty()) continue; // without a name the printer is no file print
        // Taken inside the loop because badTargets has already added its own entries to the folder
        // by then.
        const QStringList before = entries(t.folder);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(t.path);
        EXPECT_FALSE(g.printTo(printer)) << t.what;
        EXPECT_FALSE(g.lastError().isEmpty()) << t.what;
        EXPECT_EQ(entries(t.folder), before) << t.what;
    }
}

// ---- export ----

TEST(GridExport, ExcelWorkbookHoldsEveryCellAsTextWithHeadingsAndJoins) {
    Grid g;
    g.setMaxCols(6);
    g.setMaxRows(3);
    g.setColHeaderRows(2);
    g.setCellText(1, 0, "over 1-4");
    g.addCellSpan(1, 0, 4, 1);
    for (int c = 1; c <= 6; ++c)
        g.setCellText(c, Grid::SpreadHeader + 1, QStringLiteral("h%1").arg(c));
    // Texts that a spreadsheet would change if they were not stored as text: a leading =, + or @
    // could start a formula, and 0012 as a number would lose its zeros.
    const QStringList row1 = {"=SUM(A1:A2)", "hidden text", "0012", "부품 名", "+1", "@cmd"};
    for (int c = 1; c <= 6; ++c)
        g.setCellText(c, 1, row1[c - 1]);
    g.setCellText(1, 2, "-3");
    g.setCellText(3, 3, "joined 3-5");
    g.addCellSpan(3, 3, 3, 1);
    g.setColWidth(2, 0);
    // Colours row 2, where only column 1 has text, so the sheet can hold cells with a style and no
    // value. The type check further down skips cells without a value for that reason.
    g.setRow(2);
    g.setCol(-1);
    g.setBackColor(platform::bgr(0, 108, 255));

    TempFolder dir;
    const QString file =
        dir.file("parts.xls"); // the ".xls" names that the windows use take the same workbook
    ASSERT_TRUE(g.exportToExcel(file, "Parts [list]")) << qPrintable(g.lastError());
    EXPECT_EQ(entries(dir.path()), QStringList({"parts.xls"}));

    const QStringList strings = sharedStrings(testsupport::unzipMember(file, "xl/sharedStrings.xml"));
    // Starts as true so that the check below passes only if sheetCells has really run and found no
    // formula.
    bool formula = true;
    QStringList merges;
    const QMap<QString, SheetCell> cells =
        sheetCells(testsupport::unzipMember(file, "xl/worksheets/sheet1.xml"), formula, merges);
    EXPECT_FALSE(formula);
    // Type "s" means that the value is an index into the shared strings. A reference missing from
    // the sheet gives an empty SheetCell, so the type check reports it.
    auto text = [&](const QString& ref) {
        const SheetCell c = cells.value(ref);
        EXPECT_EQ(c.type, "s") << qPrintable(ref) << " is not a text cell";
        return strings.value(c.value.toInt());
    };
    // headings in rows 1 and 2, data from row 3; the hidden column 2 is left out
    EXPECT_EQ(text("A1"), "over 1-4");
    EXPECT_EQ(text("A2"), "h1");
    EXPECT_EQ(text("B2"), "h3");
    const QStringList shownRow1 = {"=SUM(A1:A2)", "0012", "부품 名", "+1", "@cmd"};
    for (int i = 0; i < shownRow1.size(); ++i)
        EXPECT_EQ(text(QStringLiteral("%1%2").arg(QChar('A' + i)).arg(3)), shownRow1[i]);
    EXPECT_EQ(text("A4"), "-3");
    // The text of a hidden column must not be in the file at all, not even as a shared string that
    // no cell uses.
    EXPECT_FALSE(strings.contains("hidden text"));
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        if (!it.value().value.isEmpty()) {
            EXPECT_EQ(it.value().type, "s") << qPrintable(it.key());
        }
    }
    // the joined heading over columns 1-4 is three sheet columns (2 is hidden); the data join 3-5
    EXPECT_TRUE(merges.contains("A1:C1")) << qPrintable(merges.join(' '));
    // Data row 3 is sheet row 5 after two heading rows, and columns 3 to 5 move one to the left
    // for the hidden column 2, giving B to D.
    EXPECT_TRUE(merges.contains("B5:D5")) << qPrintable(merges.join(' '));
    // Excel does not allow square brackets in a sheet name, so each becomes an underscore.
    EXPECT_TRUE(testsupport::unzipMember(file, "xl/workbook.xml").contains("name=\"Parts _list_\""));
}

// Only the last suffix counts, in either case: "a.xls.txt" is refused, and so is "xls", which has
// no dot.
TEST(GridExport, SpreadsheetNamesEndInXlsOrXlsx) {
    const struct {
        const char* name;
        bool ok;
    } cases[] = {{"a.xls", true},   {"a.XLSX", true}, {"C:/x/b.Xls", true}, {"a.csv", false},
                 {"a.xlsm", false}, {"xls", false},   {"a.xls.txt", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Grid::isSpreadsheetFileName(c.name), c.ok) << c.name;
}

TEST(GridExport, CsvQuotesWhatNeedsItAndLeavesHiddenColumnsOut) {
    Grid g;
    g.setMaxCols(4);
    g.setMaxRows(2);
    g.setCellText(1, 0, "Part No");
    g.setCellText(3, 0, "Name, full");
    g.setCellText(1, 1, "12345 67890");
    g.setCellText(2, 1, "secret");
    g.setCellText(3, 1, "say \"hi\"");
    g.setCellText(4, 1, "two\nlines");
    g.setCellText(1, 2, "부품");
    g.setColWidth(2, 0);
    TempFolder dir;
    ASSERT_TRUE(g.exportToCsv(dir.file("list.csv"))) << qPrintable(g.lastError());
    // Comma, quote and line break cause quoting, with inner quotes doubled, while a plain space
    // does not. Empty cells keep their comma, so the visible columns 1, 3 and 4 give two
    // separators in each record. Comparing whole bytes also fixes the CRLF ends and UTF-8 without
    // a byte order mark.
    EXPECT_EQ(dir.read("list.csv"),
              QByteArray("Part No,\"Name, full\",\r\n12345 67890,\"say \"\"hi\"\"\",\"two\nlines\"\r\n") +
                  QString("부품,,\r\n").toUtf8());
    // a second export replaces the file as a whole
    g.setMaxRows(0);
    ASSERT_TRUE(g.exportToCsv(dir.file("list.csv")));
    EXPECT_EQ(dir.read("list.csv"), QByteArray("Part No,\"Name, full\",\r\n"));
}

TEST(GridExport, AnExportThatCannotBeWrittenGivesAnErrorAndLeavesNoFile) {
    Grid g;
    fill(g, 3, 5);
    TempFolder dir;
    for (const char* kind : {"xlsx", "csv"}) {
        // The empty name is tried here too, unlike in the PDF test, since an export without a name
        // must fail with a message.
        for (const BadTarget& t : badTargets(dir, QStringLiteral("out.") + kind)) {
            const QStringList before = entries(t.folder);
            const bool ok =
                QString(kind) == "xlsx" ? g.exportToExcel(t.path, "Sheet1") : g.exportToCsv(t.path);
            EXPECT_FALSE(ok) << kind << ": " << t.what;
            EXPECT_FALSE(g.lastError().isEmpty()) << kind << ": " << t.what;
            EXPECT_EQ(entries(t.folder), before) << kind << ": " << t.what;
        }
    }
}

TEST(GridExport, LeftoversOfAnExportStoppedMidwayGoAtTheNextExportToTheFolder) {
    TempFolder dir, other;
    // a process that has ended, as one killed in the middle of an export
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForStarted());
    // The id has to be read before waitForFinished, because QProcess reports 0 once the program
    // has ended.
    const QString deadPid = QString::number(gone.processId());
    ASSERT_TRUE(gone.waitForFinished());
    const QString livePid = QString::number(QCoreApplication::applicationPid());

    // the temporary name an export of this process uses, and the same for the ended process
    QString ours;
    {
        // Opened only to learn the form of the temporary name; the block ends the pending file
        // before files are written under such names.
        platform::GridPendingFile pending;
        QString error;
        ASSERT_TRUE(pending.open(dir.file("list.csv"), &error)) << error.toStdString();
        ours = QFileInfo(pending.tempPath()).fileName();
    }
    ASSERT_TRUE(ours.contains("-" + livePid + ".")) << ours.toStdString();
    const QString leftover = QString(ours).replace("-" + livePid + ".", "-" + deadPid + ".");
    // Alters the part after ".tav-", so the name keeps the ended process id but seems to come from
    // another machine, where that id says nothing. Were the mark absent, this name would equal
    // leftover and the checks below would contradict each other.
    const QString otherMachine = QString(leftover).replace(".tav-", ".tav-elsewhere");
    // What the clean-up must spare: a file of a running process, one of another machine, two
    // hidden files with other name patterns, and an ordinary file.
    const QStringList kept = {ours, otherMachine, ".list.csv.Ab12Cd", ".notes.swp", "keep.csv"};
    for (const QString& name : kept + QStringList{leftover})
        dir.write(name, "partial");
    other.write(leftover, "partial");

    Grid g;
    fill(g, 2, 2);
    ASSERT_TRUE(g.exportToCsv(dir.file("list.csv"))) << g.lastError().toStdString();
    EXPECT_FALSE(QFile::exists(dir.file(leftover)));
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(dir.file(name))) << name.toStdString();
    EXPECT_TRUE(QFile::exists(other.file(leftover))) << "only the folder of the export is cleaned";
    EXPECT_TRUE(dir.read("list.csv").startsWith("head 1,head 2"));
}

TEST(GridExport, AnExportOntoAFullDiskGivesTheSystemsReasonAndKeepsTheOldFile) {
    // a grid of about 2 MB of text and a disk that takes 2 KiB more
    Grid g;
    g.setMaxCols(4);
    g.setMaxRows(5000);
    for (int r = 1; r <= 5000; ++r)
        for (int c = 1; c <= 4; ++c)
            g.setCellText(c, r, QString("row %1 column %2 ").arg(r).arg(c).repeated(5));
    TempFolder dir;
    for (const char* kind : {"xlsx", "csv"}) {
        const QString path = dir.file(QStringLiteral("out.") + kind);
        dir.write(QStringLiteral("out.") + kind, "the old file");
        bool ok = true;
        {
            // The limit holds only inside this block, so the checks and the next round run without
            // it. Even the compressed workbook is larger than 2048 bytes, so both kinds fail while
            // writing, with EFBIG as the system's reason.
            testsupport::FileSizeLimit limit(2048);
            ok = QString(kind) == "xlsx" ? g.exportToExcel(path, "Sheet1") : g.exportToCsv(path);
        }
        EXPECT_FALSE(ok) << kind;
        EXPECT_TRUE(g.lastError().contains(platform::SystemReason(EFBIG)))
            << kind << ": " << qPrintable(g.lastError());
        EXPECT_FALSE(g.lastError().contains("Unknown error")) << kind;
        EXPECT_EQ(dir.read(QStringLiteral("out.") + kind), "the old file") << kind;
    }
    // Hidden files are listed as well, so a half-written temporary file left by either kind would
    // show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"out.csv", "out.xlsx"}));
}
