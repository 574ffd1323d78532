// The bag's and the jobs' outputs as plain values: the text, CSV and dealer-system records and the
// e-mail body byte for byte, the cut to a width, the file endings, the files written whole and the
// hand-over to the mail program.

#include "TestSupport.h"

#include "core/AppState.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "platform/Launcher.h"
#include "shopping/ShopOutputs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace shopping;
using testsupport::TempFolder;

namespace {

// A bag of three rows: a Korean car name with a comma in its part name, a car name holding a
// double quote, and a part number longer than the text file's 21 characters.
std::vector<OutputRow> sampleRows() {
    // The values stand for car name, part number, PNC, part name, quantity, price and tick. The
    // second row is the one without a tick and has neither PNC nor price, so it tests empty fields
    // as well. Tests change their own copy.
    return {
        {QStringLiteral("쏘나타 2.0"), "28113 25000", "28113", QStringLiteral("에어 필터, 엔진"), "3", "12.5",
         true},
        {"Van \"L\"", "P2", "", "Seal \"A\"", "1234", "", false},
        {"Truck", "ABCDE FGHIJKLMNOPQRSTUVWX", "X1", "Line\nbreak", "7", "0.13", true},
    };
}

// Lists hidden files too, so that a temporary file whose name starts with a dot is noticed.
// Folders are left out.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Records the programs started in place of the real start; the programs named in `failing`
// cannot be started.
struct LauncherStandIn {
    struct Start {
        QString program;
        QStringList arguments;
    };
    QList<Start> starts;
    QStringList failing;
    LauncherStandIn() {
        platform::Launcher::setStarter(
            [this](const QString& program, const QStringList& args, QString* error) {
                // The start is recorded before the failure check, so failed attempts count in
                // starts as well.
                starts << Start{program, args};
                if (!failing.contains(program)) return true;
                if (error) *error = program + " is not installed";
                return false;
            });
    }
    ~LauncherStandIn() { platform::Launcher::setStarter({}); }
};

} // namespace

TEST(ShopOutputs, TextFileHasNumberPartNumberWithoutBlanksAndQuantityInFixedColumns) {
    // A record is a five-digit row number, the part number filled with blanks to 21 characters and
    // a five-digit quantity, 31 characters before the line end. The third number has 24 letters
    // without its blank and is cut after the U, with no error.
    EXPECT_EQ(ShopListTxt(sampleRows()), QByteArray("00001"
                                                    "2811325000           "
                                                    "00003\r\n"
                                                    "00002"
                                                    "P2                   "
                                                    "01234\r\n"
                                                    "00003"
                                                    "ABCDEFGHIJKLMNOPQRSTU"
                                                    "00007\r\n"));
    EXPECT_EQ(ShopListTxt({}), QByteArray());
}

TEST(ShopOutputs, CsvQuotesTheCarNameAndEveryFieldHoldingACommaQuoteOrLineBreak) {
    // The car name is always quoted, the other fields only when they need it. The blank in front
    // of PNC, part name and quantity is part of the field and so lands inside the quotes. Inner
    // quotes are doubled, the quantity is filled to five characters, and the long part number is
    // not cut here.
    const QByteArray expected =
        QStringLiteral("\"쏘나타 2.0\",2811325000, 28113,\" 에어 필터, 엔진\", 3    \r\n"
                       "\"Van \"\"L\"\"\",P2, ,\" Seal \"\"A\"\"\", 1234 \r\n"
                       "\"Truck\",ABCDEFGHIJKLMNOPQRSTUVWX, X1,\" Line\nbreak\", 7    \r\n")
            .toUtf8();
    EXPECT_EQ(ShopListCsv(sampleRows()), expected);
}

TEST(ShopOutputs, DealerRecordsTakeTheTickedRowsOnly) {
    // The sample's third number is too long for this file and would refuse it whole, so it is
    // replaced by one of exactly the allowed length.
    std::vector<OutputRow> rows = sampleRows();
    rows[2].partNo = "ABCDE FGHIJKLMNOPQR"; // 19 characters shown, 18 without the blank
    // The quantity has at least three digits but is never cut: 12345 takes five, which makes this
    // record 24 characters long where the others have 22.
    rows.push_back({"Bus", "12345 67", "", "", "12345", "", true});
    const DealerFile file = DealerRecords(rows);
    EXPECT_TRUE(file.tooLong.isEmpty());
    EXPECT_EQ(file.records, 3);
    // A record is a 1, the part number without blanks filled to 18 characters, and the quantity.
    // The unticked row P2 leaves no gap and no record.
    EXPECT_EQ(file.bytes, QByteArray("12811325000        003\r\n"
                                     "1ABCDEFGHIJKLMNOPQR007\r\n"
                                     "11234567           12345\r\n"));
}

// One ticked number that is too long refuses the file whole: the first row would be valid, but
// records stays 0. The text file differs, as it cuts the same number. tooLong returns the number
// without its blanks, 24 characters here.
TEST(ShopOutputs, DealerRecordsRefuseAPartNumberLongerThan18Characters) {
    const DealerFile file = DealerRecords(sampleRows());
    EXPECT_EQ(file.tooLong, "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(file.records, 0);
    EXPECT_TRUE(file.bytes.isEmpty()) << "nothing cut, nothing written";
    // an unticked long part number is no concern of the file
    std::vector<OutputRow> rows = sampleRows();
    rows[2].ticked = false;
    EXPECT_TRUE(DealerRecords(rows).tooLong.isEmpty());
    EXPECT_EQ(DealerRecords(rows).records, 1);
}

TEST(ShopOutputs, NoTickedRowGivesAnEmptyDealerFile) {
    std::vector<OutputRow> rows = sampleRows();
    for (OutputRow& r : rows)
        r.ticked = false;
    // No records with an empty tooLong means that nothing was ticked; a refusal also has no
    // records, but names the part.
    const DealerFile file = DealerRecords(rows);
    EXPECT_EQ(file.records, 0);
    EXPECT_TRUE(file.bytes.isEmpty());
    EXPECT_TRUE(file.tooLong.isEmpty());
}

TEST(ShopOutputs, MailBodyLinesUpTheBagAfterTheThreeBoxes) {
    const QString rule(100, '-');
    // The columns are counted in characters: car name 30, a blank, part number 18, a blank, PNC
    // 11, quantity 5, then the part name uncut. The Korean car name has 7 characters and so gets
    // 23 blanks. The part number keeps its inner blank and is cut at 18, after the Q. An empty box
    // still gets its line.
    const QString expected = "Order NO : A-1\r\n"
                             "REF NO : \r\n"
                             "REMARK : 급함, \"today\"\r\n" +
                             rule + "\r\n" + QStringLiteral("쏘나타 2.0") + QString(23, ' ') + " " +
                             "28113 25000       " + " " + "28113      " + "3    " +
                             QStringLiteral("에어 필터, 엔진") + "\r\n" + "Van \"L\"" + QString(23, ' ') +
                             " " + "P2                " + " " + "           " + "1234 " + "Seal \"A\"" +
                             "\r\n" + "Truck                         " + " " + "ABCDE FGHIJKLMNOPQ" + " " +
                             "X1         " + "7    " + "Line\nbreak" + "\r\n" + rule + "\r\n";
    EXPECT_EQ(MailBody({"A-1", "", QStringLiteral("급함, \"today\"")}, sampleRows()).toUtf8(),
              expected.toUtf8());
}

TEST(ShopOutputs, FitToBytesCountsADoubleByteCharacterTwice) {
    // The width follows a double-byte character set, not UTF-8: a Hangul character and the euro
    // sign count 2 each, so "Prix €" is 5 + 2 = 7 and fits exactly. In a width of 3 the second
    // Hangul character would be cut in half, and a blank takes its first byte, which keeps the
    // result at the full width.
    struct Case {
        QString text;
        int n;
        QString fitted;
    } cases[] = {
        {"Qty", 5, "Qty  "},
        {"Quantity", 5, "Quant"},
        {QStringLiteral("수량"), 5, QStringLiteral("수량 ")},
        {QStringLiteral("수량"), 4, QStringLiteral("수량")},
        {QStringLiteral("수량"), 3, QStringLiteral("수 ")}, // the split character becomes a blank
        {QStringLiteral("단가금액"), 5, QStringLiteral("단가 ")},
        {QStringLiteral("Prix €"), 7, QStringLiteral("Prix €")},
        {QString(), 3, "   "},
        {"abc", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitTextToBytes(c.text, c.n), c.fitted) << qPrintable(c.text) << " in " << c.n;
}

TEST(ShopOutputs, FitToCharactersNeverSplitsACharacter) {
    EXPECT_EQ(FitText("abc", 5), "abc  ");
    EXPECT_EQ(FitText("abcdef", 3), "abc");
    // The emoji takes two QChars in a QString but counts as one character. Cutting at two QChars
    // would leave half of a surrogate pair, so the result here is three QChars long for a width of
    // 2.
    EXPECT_EQ(FitText(QStringLiteral("a😀b"), 2), QStringLiteral("a😀"));
    EXPECT_EQ(FitText(QStringLiteral("😀"), 3), QStringLiteral("😀  "));
}

// Only the last ending counts, in either case, and it needs its dot: "bag.txt.bak" and a file
// named just "xls" are unknown. SpreadsheetTarget adds an x in the case of the ending given, and
// returns paths with another ending unchanged.
TEST(ShopOutputs, EndingsChooseWhatIsWrittenAndXlsIsWrittenAsXlsx) {
    struct Case {
        const char* path;
        SaveKind kind;
        const char* spreadsheet;
    } cases[] = {
        {"/a/bag.txt", SaveKind::Text, "/a/bag.txt"},
        {"/a/bag.TXT", SaveKind::Text, "/a/bag.TXT"},
        {"/a/bag.csv", SaveKind::Csv, "/a/bag.csv"},
        {"/a/bag.xls", SaveKind::Spreadsheet, "/a/bag.xlsx"},
        {"/a/bag.XLS", SaveKind::Spreadsheet, "/a/bag.XLSX"},
        {"/a/bag.xlsx", SaveKind::Spreadsheet, "/a/bag.xlsx"},
        {"/a/bag", SaveKind::Unknown, "/a/bag"},
        {"/a/bag.doc", SaveKind::Unknown, "/a/bag.doc"},
        {"/a/bag.txt.bak", SaveKind::Unknown, "/a/bag.txt.bak"},
        {"/a/xls", SaveKind::Unknown, "/a/xls"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveKindOf(c.path), c.kind) << c.path;
        EXPECT_EQ(SpreadsheetTarget(c.path), c.spreadsheet) << c.path;
    }
}

TEST(ShopOutputs, OutputFileReplacesTheTargetWholeAndLeavesNothingOnFailure) {
    TempFolder dir;
    dir.write("bag.txt", "old");
    QString error;
    ASSERT_TRUE(WriteOutputFile(dir.file("bag.txt"), "new\r\n", &error)) << qPrintable(error);
    EXPECT_EQ(dir.read("bag.txt"), "new\r\n");
    EXPECT_EQ(entries(dir.path()), QStringList{"bag.txt"}) << "no temporary file stays";

    // A missing folder is not created; the write fails and gives a reason.
    EXPECT_FALSE(WriteOutputFile(dir.file("missing/bag.txt"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    QDir(dir.path()).mkpath("sub");
    // Without this the text from the failure before would satisfy the next check, even if this
    // failure gave no reason.
    error.clear();
    EXPECT_FALSE(WriteOutputFile(dir.file("sub"), "newer", &error)) << "a folder of that name";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(dir.read("bag.txt"), "new\r\n");
    // The folder "sub" is not in this list, because entries() returns files only.
    EXPECT_EQ(entries(dir.path()), QStringList{"bag.txt"}) << "no temporary file stays";
}

TEST(ShopOutputs, DealerFileLiesInTheDataFolderUnlessTheSettingNamesAnother) {
    TempFolder dir;
    core::AppState s;
    s.g_DataPath = dir.path() + "/DATA/";
    s.g_IniPath = dir.file("TKTAV.INI");
    // Without a setting the name is omvex.txt. A relative path is joined to the data folder, which
    // already ends with a slash, and an absolute path is taken as it is. Only the path is worked
    // out: none of these files exists here.
    EXPECT_EQ(DealerFilePath(s), dir.path() + "/DATA/omvex.txt");
    core::WriteIniQuoted(core::keys::kDirs, core::keys::kDealerFile, "dealer/out.txt", s.g_IniPath);
    EXPECT_EQ(DealerFilePath(s), dir.path() + "/DATA/dealer/out.txt");
    core::WriteIniQuoted(core::keys::kDirs, core::keys::kDealerFile, dir.file("x/omvex.txt"), s.g_IniPath);
    EXPECT_EQ(DealerFilePath(s), dir.file("x/omvex.txt"));
}

TEST(ShopOutputs, MailGoesToTheMailProgramAsArgumentsNotAShellLine) {
    LauncherStandIn launcher;
    // A shell would act on the $( ), the backquotes, the semicolon and the quotes. The body has to
    // arrive as one argument, character for character, line end included.
    const QString body = "Order NO : $(rm -rf ~); `x` 'q' \"d\"\r\n";
    QString error;
    ASSERT_TRUE(SendMail(kMailSubject, body, &error));
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(launcher.starts[0].program, "xdg-email");
    EXPECT_EQ(launcher.starts[0].arguments,
              (QStringList{"--subject", "Parts buy specification", "--body", body}));
}

TEST(ShopOutputs, WithoutTheMailProgramAMailtoAddressCarriesSubjectAndBody) {
    LauncherStandIn launcher;
    launcher.failing << "xdg-email";
    // In an address & and = separate the query's items and # ends the query, so each must be
    // encoded for the body to come back whole. The Hangul and the line end must survive the same
    // way.
    const QString body = QStringLiteral("Order NO : 1&2=3 #4 +5 한글\r\n");
    QString error;
    ASSERT_TRUE(SendMail(kMailSubject, body, &error));
    // Two starts: the failed one of xdg-email and then xdg-open, which gets the whole mail in a
    // single argument.
    ASSERT_EQ(launcher.starts.size(), 2);
    EXPECT_EQ(launcher.starts[1].program, "xdg-open");
    ASSERT_EQ(launcher.starts[1].arguments.size(), 1);
    const QUrl url(launcher.starts[1].arguments[0]);
    EXPECT_EQ(url.scheme(), "mailto");
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), kMailSubject);
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), body);

    // With both programs failing, the error must name both reasons, so the second must not
    // overwrite the first.
    launcher.failing << "xdg-open";
    EXPECT_FALSE(SendMail(kMailSubject, body, &error));
    EXPECT_TRUE(error.contains("xdg-email is not installed")) << qPrintable(error);
    EXPECT_TRUE(error.contains("xdg-open is not installed")) << qPrintable(error);
}

TEST(ShopOutputs, PrintLinesPlaceEachColumnAtItsPosition) {
    PrintSheet sheet;
    sheet.boxCaptions = {"Order no.", "Reference no.", "Remark"};
    sheet.boxTexts = {"A-1", "R", ""};
    sheet.headings = {"Car name", "Part number", "PNC", "Part name", QStringLiteral("수량합"), "Price"};
    sheet.rows = sampleRows();
    const std::vector<PrintLine> lines = ShopPrintLines(sheet);
    // Nine lines stand before the rows. Index 1 is the title, 3 to 5 are the boxes, 7 is the
    // headings and 8 the rule, so the first bag row is index 9 and the third is 11.
    ASSERT_EQ(lines.size(), size_t(9 + 3));
    EXPECT_TRUE(lines[0].pieces.empty());
    EXPECT_EQ(lines[1].pieces.at(0).text, "TAV Shopping Bag");
    EXPECT_EQ(lines[1].points, 10);
    EXPECT_EQ(lines[3].pieces.at(0).text, "Order no. : A-1");
    EXPECT_EQ(lines[5].pieces.at(0).text, "Remark : ");
    EXPECT_EQ(lines[5].points, 8);

    const PrintLine& head = lines[7];
    EXPECT_TRUE(head.bold);
    std::vector<int> xs;
    for (const PrintPiece& p : head.pieces)
        xs.push_back(p.xTwips);
    // Seven pieces for six headings, because the row number comes first with its own "No". The
    // positions are in twips, 1440 to the inch.
    EXPECT_EQ(xs, (std::vector<int>{0, 800, 5696, 7808, 8968, 14228, 15108}));
    EXPECT_EQ(head.pieces[0].text, "   No");
    // The car name column is 51 characters wide: 8 letters and 43 blanks.
    EXPECT_EQ(head.pieces[1].text, "Car name" + QString(43, ' '));
    // The three Hangul characters need 6 bytes. At 5 the third is split and becomes a blank, which
    // leaves 3 characters, and three more blanks fill them to 6.
    EXPECT_EQ(head.pieces[5].text, QStringLiteral("수량 ") + "   ") << "cut to 5 bytes, then 6 characters";
    EXPECT_EQ(head.pieces[6].text, "Price     ");
    EXPECT_EQ(lines[8].pieces.at(0).text, QString(180, '-'));
    EXPECT_FALSE(lines[8].bold);

    const PrintLine& row = lines[9];
    EXPECT_FALSE(row.bold);
    xs.clear();
    for (const PrintPiece& p : row.pieces)
        xs.push_back(p.xTwips);
    // The last two columns start further left than their headings, at 13928 and 14408 against
    // 14228 and 15108. Their values are filled with blanks on the left, to 6 and 12 characters, so
    // that the numbers line up at the right.
    EXPECT_EQ(xs, (std::vector<int>{0, 800, 5696, 7808, 8968, 13928, 14408}));
    EXPECT_EQ(row.pieces[0].text, "    1");
    EXPECT_EQ(row.pieces[2].text, "28113 25000" + QString(15, ' ')) << "the part number as shown";
    EXPECT_EQ(row.pieces[5].text, "     3");
    EXPECT_EQ(row.pieces[6].text, "        12.5");
    // The printed column holds 26 characters, so this number keeps its blank and its full length,
    // where the mail body cuts it at 18 and the text file at 21.
    EXPECT_EQ(lines[11].pieces[2].text, "ABCDE FGHIJKLMNOPQRSTUVWX ") << "25 characters and a blank";
}
