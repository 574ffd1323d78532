// The outputs of the shopping and job window on the offscreen platform: the buttons, the files
// that the save and the job-line export write (the spreadsheet read back from its sheet XML), the
// dealer-system file, the e-mail handed to a launcher stand-in and the printout to a PDF file.

#include "../core_windows/test_frmWindows.h"
#include "FileSizeLimit.h"
#include "JobTestSupport.h"
#include "TestSupport.h"

#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "platform/GridFiles.h"
#include "platform/Launcher.h"
#include "platform/widgets/Grid.h"
#include "shopping/ShopOutputs.h"
#include "shopping/frmShopJob.h"
#include "ui/imgButton.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

using namespace shopping;
using frmtest::ModalWindows;
using platform::Dialogs;
using platform::MsgAnswer;
using platform::MsgIcon;

namespace {

// The window is declared after the temporary folder and is therefore destroyed before it. Tests
// send their output into this folder and then compare files() with what may be there, so a stray
// file makes them fail.
struct OutputWindow : shoptest::JobState {
    ModalWindows modal;
    testsupport::TempFolder out;
    std::unique_ptr<frmShopJob> w;

    // Test mode is on from the start, so a test can queue file names and answers before it opens
    // the window.
    OutputWindow() { Dialogs::enableTestMode(); }

    // A bag line with its own car name, part name and PNC.
    void bagLine(const QString& partNo, int qty, const QString& car, const QString& name, const QString& pnc,
                 int seq) {
        // The numbered values follow the column order, where the PNC comes before the part name,
        // while the arguments of bagLine() have them the other way round. Seq decides the place in
        // the list, because open() sets the sort to order of entry.
        s.g_DbUser->execute(
            "INSERT INTO SHOPLIST (PARTNO, BPCNO, CARNAME, PNC, PARTNAME, QTY, PRICE, SHOPYM, SHOPSEQ)"
            " VALUES (?1, 'A100', ?2, ?3, ?4, ?5, 0, '202612', ?6)",
            {partNo, car, pnc, name, qty, seq});
    }
    // Korean names, a comma, a double quote and a long part number, in order of entry.
    void sampleBag() {
        bagLine("2811325000", 3, QStringLiteral("쏘나타"), QStringLiteral("에어 필터, 엔진"), "28113", 1);
        bagLine("P2", 1234, "Van \"L\"", "Seal", "", 2);
        // This number has 24 characters. The text file cuts it to 21, the mail to a column of 18,
        // CSV and spreadsheet keep it whole, and the dealer file refuses it.
        bagLine("ABCDEFGHIJKLMNOPQRSTUVWX", 7, "Truck", "Long", "X1", 3);
        price("2811325000", 12.5, 0.1, 11.25);
    }
    void open(int tab = 0) {
        // The sort setting is written before the window is built, so the list is in this order
        // from its first load.
        core::WriteIni(core::keys::kShopJob, core::keys::kSortType, "1", s.g_IniPath); // order of entry
        w = std::make_unique<frmShopJob>(s);
        w->SelectJobShop(tab);
        w->show();
    }
    // the label's text as the label table holds it (not through the program's look-up)
    QString label(const char* type, int index) { return testsupport::LabelText(type, index, s.g_Lang); }
    QString setting(const char* key) { return core::ReadIni(core::keys::kDirs, key, s.g_IniPath); }
    // The search runs from the newest request back and skips the file dialogs; without a message
    // the result is null. The pointer leads into the recorded requests, so tests ask again after a
    // click instead of keeping it.
    const platform::DialogRequest* lastMessage() const {
        const auto& r = Dialogs::requests();
        for (auto it = r.crbegin(); it != r.crend(); ++it)
            if (it->kind == platform::DialogKind::Message) return &*it;
        return nullptr;
    }
    QStringList files() const {
        // Hidden files are included so that a leftover temporary file shows up. Folders are left
        // out, and the names come sorted without regard to case, so expected lists are written in
        // that order.
        return QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// The cells of the first sheet by reference ("A1"), each read through the shared strings; a cell
// that is not a shared string reads as "<type:value>".
QMap<QString, QString> sheetTexts(const QString& xlsx) {
    // The shared strings are collected first, because the cells refer to them by position. An "si"
    // element opens a new entry and its "t" elements are appended, since one entry may be split
    // into several runs.
    QStringList strings;
    QXmlStreamReader shared(testsupport::unzipMember(xlsx, "xl/sharedStrings.xml"));
    while (!shared.atEnd()) {
        shared.readNext();
        if (shared.isStartElement() && shared.name() == QLatin1String("si")) strings << QString();
        if (shared.isStartElement() && shared.name() == QLatin1String("t"))
            strings.last() += shared.readElementText();
    }
    QMap<QString, QString> cells;
    QXmlStreamReader sheet(testsupport::unzipMember(xlsx, "xl/worksheets/sheet1.xml"));
    // Reference and type stand on the "c" element but the value comes later in its child "v", so
    // both are kept between the two steps. A cell without a value does not get into the map.
    QString ref, type;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (!sheet.isStartElement()) continue;
        if (sheet.name() == QLatin1String("c")) {
            ref = sheet.attributes().value("r").toString();
            type = sheet.attributes().value("t").toString();
        } else if (sheet.name() == QLatin1String("v")) {
            const QString v = sheet.readElementText();
            // For type "s" the value is an index: 0 gives the first shared string, and an index
            // out of range gives an empty text. A plain number 12 without a type would read
            // "<:12>", which a test can tell by its first character.
            cells[ref] = type == "s" ? strings.value(v.toInt()) : "<" + type + ":" + v + ">";
        }
    }
    return cells;
}

// Pages are counted in the raw bytes, read as Latin-1 so that each byte becomes one character. The
// (?!s) leaves out "/Type /Pages", the page tree. This relies on page objects standing
// uncompressed in the file. A file that cannot be opened gives -1, which no check takes for a page
// count.
int pdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

// Replaces the starter for the whole program while it lives, so that no mail program really runs.
// Tests create it before the click and list in failing the programs whose start should go wrong.
struct LauncherStandIn {
    QList<QStringList> starts; // program, then its arguments
    QStringList failing;
    LauncherStandIn() {
        platform::Launcher::setStarter(
            [this](const QString& program, const QStringList& args, QString* error) {
                // The attempt is recorded before its outcome is decided, so failed starts are
                // counted too.
                starts << (QStringList{program} + args);
                if (!failing.contains(program)) return true;
                if (error) *error = program + " is missing";
                return false;
            });
    }
    ~LauncherStandIn() { platform::Launcher::setStarter({}); }
};

} // namespace

TEST(frmShopJobOutputs, ButtonsFollowTheListsAndTheDealerButtonsTheCatalogueType) {
    for (const char* type : {"1", "2", "3", "4"}) {
        OutputWindow t;
        // The catalogue type is set before open(), hence a new window for each type.
        t.s.g_SelType = type;
        t.open();
        for (ui::imgButton* b :
             {t.w->panShop->btnPrint, t.w->panShop->btnEmail, t.w->panShop->btnSave, t.w->panShop->btnOmvex})
            EXPECT_FALSE(b->isEnabled()) << "an empty bag has no output";
        EXPECT_TRUE(t.w->jobTab()->btnSaveJobList->isEnabled()) << "an empty job can still be exported";
        EXPECT_FALSE(t.w->jobTab()->btnJobOmvex->isEnabled());
        const bool dealer = QString(type) == "2" || QString(type) == "4";
        // isHidden() tells whether the button itself was hidden. isVisible() would also be false
        // for a button whose panel is not on screen, as with the job tab here.
        EXPECT_EQ(!t.w->panShop->btnOmvex->isHidden(), dealer) << type;
        EXPECT_EQ(!t.w->jobTab()->btnJobOmvex->isHidden(), dealer) << type;

        t.sampleBag();
        // The rows went straight into the table, so the window has to be told to load the list
        // again before its buttons can follow.
        t.w->LoadShopList();
        for (ui::imgButton* b :
             {t.w->panShop->btnPrint, t.w->panShop->btnEmail, t.w->panShop->btnSave, t.w->panShop->btnOmvex})
            EXPECT_TRUE(b->isEnabled());
    }
}

TEST(frmShopJobOutputs, TheOutputButtonsTellTheirUseWithTheIconTexts) {
    OutputWindow t;
    t.open();
    EXPECT_EQ(t.w->panShop->btnSave->toolTip(), t.label("ICON", 17));
    EXPECT_EQ(t.w->panShop->btnPrint->toolTip(), t.label("ICON", 21));
    EXPECT_EQ(t.w->panShop->btnEmail->toolTip(), t.label("ICON", 26));
    // The comparisons above would also hold if both sides were empty; this rules that out for the
    // last one.
    EXPECT_FALSE(t.label("ICON", 26).isEmpty());
}

TEST(frmShopJobOutputs, SaveWritesTheTextAndCsvFilesAndRemembersTheFolder) {
    OutputWindow t;
    t.sampleBag();
    t.open();
    Dialogs::queueFileName(t.out.file("bag.txt"));
    t.w->panShop->btnSave_Click();
    // Fixed columns: five digits of line number, the part number filled up or cut to 21
    // characters, five digits of quantity. So 1234 becomes 01234, and the 24-character number
    // loses its VWX.
    EXPECT_EQ(t.out.read("bag.txt"), QByteArray("000012811325000           00003\r\n"
                                                "00002P2                   01234\r\n"
                                                "00003ABCDEFGHIJKLMNOPQRSTU00007\r\n"));
    // The folder is stored with its closing slash, the form in which the next dialog gets it back.
    EXPECT_EQ(t.setting(core::keys::kShopSave), t.out.path() + "/");
    ASSERT_FALSE(Dialogs::requests().isEmpty());
    EXPECT_EQ(Dialogs::requests().first().kind, platform::DialogKind::SaveFile);
    EXPECT_TRUE(Dialogs::requests().first().filter.contains("*.csv"));

    Dialogs::clearRequests();
    // The ending in capitals must select the CSV form all the same.
    Dialogs::queueFileName(t.out.file("bag.CSV"));
    t.w->panShop->btnSave_Click();
    EXPECT_EQ(Dialogs::requests().first().text, t.out.path() + "/") << "the dialog starts in the folder";
    // The car name is quoted in every row, the part name only where it holds a comma, with its
    // leading blank inside the quotes. Inner quotes are doubled: Van "L" becomes "Van ""L""". The
    // quantity is filled up to five places with blanks, and the long part number is not cut.
    EXPECT_EQ(t.out.read("bag.CSV"),
              QStringLiteral("\"쏘나타\",2811325000, 28113,\" 에어 필터, 엔진\", 3    \r\n"
                             "\"Van \"\"L\"\"\",P2, , Seal, 1234 \r\n"
                             "\"Truck\",ABCDEFGHIJKLMNOPQRSTUVWX, X1, Long, 7    \r\n")
                  .toUtf8());
    EXPECT_EQ(t.lastMessage(), nullptr) << "a save that worked says nothing";
    EXPECT_EQ(t.files(), (QStringList{"bag.CSV", "bag.txt"}));
}

TEST(frmShopJobOutputs, AnExistingFileIsReplacedOnlyAfterYes) {
    OutputWindow t;
    t.sampleBag();
    t.open();
    // The old content tells the two answers apart: after No it is still there, after Yes the file
    // begins with the first line number.
    t.out.write("bag.txt", "keep");
    Dialogs::queueFileName(t.out.file("bag.txt"));
    Dialogs::queueAnswer(MsgAnswer::No);
    t.w->panShop->btnSave_Click();
    ASSERT_NE(t.lastMessage(), nullptr);
    // This label marks the place of the file name with a bare "%", unlike others that use "%s".
    EXPECT_EQ(t.lastMessage()->text, t.label("FORM", 56).replace("%", t.out.file("bag.txt")));
    EXPECT_EQ(t.lastMessage()->icon, MsgIcon::Critical);
    EXPECT_EQ(t.lastMessage()->buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(t.out.read("bag.txt"), "keep");

    Dialogs::queueFileName(t.out.file("bag.txt"));
    Dialogs::queueAnswer(MsgAnswer::Yes);
    t.w->panShop->btnSave_Click();
    EXPECT_TRUE(t.out.read("bag.txt").startsWith("00001"));
}

TEST(frmShopJobOutputs, AnUnknownEndingIsToldAndWritesNothing) {
    OutputWindow t;
    t.sampleBag();
    t.open();
    Dialogs::queueFileName(t.out.file("bag.doc"));
    t.w->panShop->btnSave_Click();
    ASSERT_NE(t.lastMessage(), nullptr);
    EXPECT_EQ(t.lastMessage()->text, core::FormatLabel(t.label("OUTPUTS", 10), "%s", t.out.file("bag.doc")));
    EXPECT_TRUE(t.files().isEmpty());
    EXPECT_EQ(t.setting(core::keys::kShopSave), t.out.path() + "/") << "the folder is still remembered";
}

TEST(frmShopJobOutputs, AFailedSaveIsReportedAndLeavesNothing) {
    OutputWindow t;
    t.sampleBag();
    t.open();
    // A file cannot take the place of a folder, so the write fails. The folder itself does not
    // appear in files(), so the empty list at the end means that no temporary file was left.
    QDir(t.out.path()).mkpath("bag.txt"); // a folder where the file should go
    Dialogs::queueFileName(t.out.file("bag.txt"));
    t.w->panShop->btnSave_Click();
    ASSERT_NE(t.lastMessage(), nullptr);
    // Only the text before the %s is compared, since the reason filled in there comes from the
    // failure itself.
    EXPECT_TRUE(t.lastMessage()->text.startsWith(t.label("OUTPUTS", 11).section("%s", 0, 0)))
        << qPrintable(t.lastMessage()->text);
    EXPECT_TRUE(t.files().isEmpty());
}

TEST(frmShopJobOutputs, XlsAndXlsxNamesGetASpreadsheetOfTextCells) {
    OutputWindow t;
    t.sampleBag();
    t.open();
    Dialogs::queueFileName(t.out.file("bag.xls"));
    t.w->panShop->btnSave_Click();
    EXPECT_EQ(t.files(), QStringList{"bag.xlsx"}) << "written as .xlsx";
    const QMap<QString, QString> cells = sheetTexts(t.out.file("bag.xlsx"));
    EXPECT_EQ(cells.value("A1"), t.label("SPREAD", 28));
    EXPECT_EQ(cells.value("A2"), QStringLiteral("쏘나타"));
    // The spreadsheet shows part numbers with the blank after the fifth character, as the grid
    // does, where the text and CSV files have them without.
    EXPECT_EQ(cells.value("B2"), "28113 25000");
    EXPECT_EQ(cells.value("D2"), QStringLiteral("에어 필터, 엔진"));
    EXPECT_EQ(cells.value("E3"), "1234") << "a number stays a text";
    EXPECT_EQ(cells.value("A3"), "Van \"L\"");
    EXPECT_EQ(cells.value("B4"), "ABCDE FGHIJKLMNOPQRSTUVWX");
    // Quantities included, each cell must be a shared string; sheetTexts() marks other cells with
    // a leading "<".
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        EXPECT_FALSE(it.value().startsWith("<")) << qPrintable(it.key()) << " is not a text";

    // An ending that is already right is kept as typed, capitals included.
    Dialogs::queueFileName(t.out.file("second.XLSX"));
    t.w->panShop->btnSave_Click();
    EXPECT_EQ(sheetTexts(t.out.file("second.XLSX")).value("A2"), QStringLiteral("쏘나타"));
}

TEST(frmShopJobOutputs, JobLinesExportAsASpreadsheetWithTheirOwnFolder) {
    OutputWindow t;
    t.job("J1", "PART NUMBER");
    t.jobLine("J1", "2811325000", "28113", 2, QStringLiteral("그랜저"));
    t.open(1);
    ASSERT_EQ(t.w->panJob->sprJobList->maxRows(), 1);
    // The existing file is jobs.xlsx while the name entered is jobs.xls. The question must
    // therefore come after the ending has been changed, or the old file would be replaced unasked.
    t.out.write("jobs.xlsx", "old");
    Dialogs::queueFileName(t.out.file("jobs.xls"));
    Dialogs::queueAnswer(MsgAnswer::Yes);
    t.w->panJob->btnSaveJobList_Click();
    EXPECT_EQ(t.lastMessage()->text, t.label("FORM", 56).replace("%", t.out.file("jobs.xlsx")))
        << "the question names the file that is written";
    const QMap<QString, QString> cells = sheetTexts(t.out.file("jobs.xlsx"));
    EXPECT_EQ(cells.value("A2"), QStringLiteral("그랜저"));
    EXPECT_EQ(cells.value("B2"), "28113 25000");
    EXPECT_EQ(cells.value("F2"), "A100");
    EXPECT_EQ(t.setting(core::keys::kJobSave), t.out.path() + "/");
    // Bag and job lines remember their folders under separate keys, so an export of job lines
    // leaves the bag's folder unset.
    EXPECT_TRUE(t.setting(core::keys::kShopSave).isEmpty());
}

TEST(frmShopJobOutputs, DealerFileTakesTheTickedRowsAndTellsTheCount) {
    OutputWindow t;
    t.s.g_SelType = "2";
    t.bagLine("2811325000", 3, "Sedan", "Filter", "28113", 1);
    t.bagLine("P2", 1234, "Van", "Seal", "", 2);
    t.bagLine("P3", 5, "Van", "Seal", "", 3);
    // The dealer file is written to the path in the settings, without a file dialog, so the test
    // points that path into its own folder.
    core::WriteIniQuoted(core::keys::kDirs, core::keys::kDealerFile, t.out.file("omvex.txt"), t.s.g_IniPath);
    t.open();
    // Rows 1 and 2 are ticked and row 3 is not, so P3 must be missing from the file.
    t.w->panShop->sprShop->setRowSelected(1, true);
    t.w->panShop->sprShop->setRowSelected(2, true);
    t.w->panShop->btnOmvex_Click();
    // A line is a "1", the part number filled up to 18 places and the quantity with at least three
    // digits: 3 becomes 003, while 1234 keeps its four and makes the line one character longer.
    EXPECT_EQ(t.out.read("omvex.txt"), QByteArray("12811325000        003\r\n"
                                                  "1P2                1234\r\n"));
    ASSERT_NE(t.lastMessage(), nullptr);
    EXPECT_EQ(t.lastMessage()->text, QStringLiteral("2개의 DATA 생성 완료"));
    EXPECT_EQ(t.lastMessage()->title, QStringLiteral("생성"));
    EXPECT_EQ(t.lastMessage()->icon, MsgIcon::Information);

    t.w->panShop->sprShop->clearSelection();
    t.w->panShop->btnOmvex_Click();
    // The two lines of the first run must be gone: the file is written anew, not added to.
    EXPECT_EQ(t.out.read("omvex.txt"), QByteArray()) << "no tick: an empty file";
    EXPECT_EQ(t.lastMessage()->text, QStringLiteral("0개의 DATA 생성 완료"));
}

TEST(frmShopJobOutputs, DealerFileGoesToTheDataFolderByDefault) {
    OutputWindow t;
    t.s.g_SelType = "4";
    t.job("J1", "PART NUMBER");
    t.jobLine("J1", "2811325000", "28113", 2);
    t.jobLine("J1", "P9", "P", 10);
    t.open(1);
    ASSERT_EQ(t.w->panJob->sprJobList->maxRows(), 2);
    t.w->panJob->btnJobOmvex_Click(); // the lines of a job shown are all ticked
    // No path was set, so the file goes next to the program's data. g_DataPath already ends in a
    // separator, so the name is simply appended.
    QFile file(t.s.g_DataPath + "omvex.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("12811325000        002\r\n"
                                         "1P9                010\r\n"));
    EXPECT_EQ(t.lastMessage()->text, QStringLiteral("2개의 DATA 생성 완료"));
}

TEST(frmShopJobOutputs, DealerFileRefusesLongPartNumbersAndReportsWriteFailures) {
    OutputWindow t;
    t.s.g_SelType = "2";
    t.sampleBag();
    core::WriteIniQuoted(core::keys::kDirs, core::keys::kDealerFile, t.out.file("omvex.txt"), t.s.g_IniPath);
    t.open();
    // Ticking every row brings in the 24-character number, more than the 18 places of the file.
    // One such number stops the whole file, even though the other two rows would fit.
    t.w->panShop->chkSelAll->setChecked(true);
    t.w->panShop->chkSelAll_Click();
    t.w->panShop->btnOmvex_Click();
    ASSERT_NE(t.lastMessage(), nullptr);
    EXPECT_EQ(t.lastMessage()->text,
              core::FormatLabel(t.label("OUTPUTS", 12), "%s", "ABCDEFGHIJKLMNOPQRSTUVWX"));
    EXPECT_TRUE(t.files().isEmpty()) << "nothing is cut and nothing written";

    core::WriteIniQuoted(core::keys::kDirs, core::keys::kDealerFile, t.out.file("missing/omvex.txt"),
                         t.s.g_IniPath);
    // Without the long number the check passes and the write itself is reached. It fails because
    // the folder "missing" does not exist and is not made.
    t.w->panShop->sprShop->setRowSelected(3, false);
    t.w->panShop->btnOmvex_Click();
    EXPECT_TRUE(t.lastMessage()->text.startsWith(t.label("OUTPUTS", 11).section("%s", 0, 0)))
        << qPrintable(t.lastMessage()->text);
    EXPECT_EQ(t.lastMessage()->icon, MsgIcon::Critical);
}

TEST(frmShopJobOutputs, EmailHandsTheBodyToTheMailProgram) {
    OutputWindow t;
    t.sampleBag();
    t.open();
    t.w->panShop->txtJumunNo->setText("A-1");
    // These characters would mean something to a shell. They have to arrive unchanged, as part of
    // a single argument.
    t.w->panShop->txtNextNo->setText("R; $(x)");
    t.w->panShop->txtRemark->setText(QStringLiteral("급함"));
    LauncherStandIn launcher;
    t.w->panShop->btnEmail_Click();
    ASSERT_EQ(launcher.starts.size(), 1);
    const QString rule(100, '-');
    // The columns are car 30, blank, part number 18, blank, PNC 11, quantity 5, then the part name
    // without filling. Widths count characters, so the three Korean letters get 27 blanks. The
    // long number gets its blank first and is cut afterwards, leaving ABCDE FGHIJKLMNOPQ.
    const QString body = "Order NO : A-1\r\nREF NO : R; $(x)\r\n" + QStringLiteral("REMARK : 급함\r\n") +
                         rule + "\r\n" + QStringLiteral("쏘나타") + QString(27, ' ') + " " + "28113 25000" +
                         QString(7, ' ') + " " + "28113" + QString(6, ' ') + "3    " +
                         QStringLiteral("에어 필터, 엔진") + "\r\n" + "Van \"L\"" + QString(23, ' ') + " " +
                         "P2" + QString(16, ' ') + " " + QString(11, ' ') + "1234 " + "Seal" + "\r\n" +
                         "Truck" + QString(25, ' ') + " " + "ABCDE FGHIJKLMNOPQ" + " " + "X1" +
                         QString(9, ' ') + "7    " + "Long" + "\r\n" + rule + "\r\n";
    EXPECT_EQ(launcher.starts[0],
              (QStringList{"xdg-email", "--subject", "Parts buy specification", "--body", body}));
    EXPECT_EQ(t.lastMessage(), nullptr);
}

TEST(frmShopJobOutputs, EmailFailureShowsMailError) {
    OutputWindow t;
    t.sampleBag();
    t.open();
    LauncherStandIn launcher;
    // Both programs fail: xdg-email is tried first, then xdg-open with a mailto: address. That
    // makes two starts, and the message carries the error of the second.
    launcher.failing << "xdg-email"
                     << "xdg-open";
    t.w->panShop->btnEmail_Click();
    ASSERT_EQ(launcher.starts.size(), 2);
    // Position 0 is the program, so position 1 is its first argument, the address. Blanks in the
    // subject are escaped as %20.
    EXPECT_TRUE(launcher.starts[1].value(1).startsWith("mailto:?subject=Parts%20buy%20specification&body="));
    ASSERT_NE(t.lastMessage(), nullptr);
    EXPECT_EQ(t.lastMessage()->title, "Mail Error");
    EXPECT_EQ(t.lastMessage()->icon, MsgIcon::Critical);
    EXPECT_TRUE(t.lastMessage()->text.contains("xdg-open is missing"));
}

TEST(frmShopJobOutputs, PrintWritesAPdfWithNewPagesForALongBag) {
    OutputWindow t;
    t.sampleBag();
    t.open();
    Dialogs::queueFileName(t.out.file("bag.pdf"));
    t.w->panShop->btnPrint_Click();
    EXPECT_TRUE(t.out.read("bag.pdf").startsWith("%PDF"));
    EXPECT_EQ(pdfPageCount(t.out.file("bag.pdf")), 1);
    EXPECT_EQ(t.lastMessage(), nullptr);

    // The added lines are numbered from 10, behind the three of the sample bag, and need a reload
    // before they can be printed.
    for (int i = 0; i < 150; ++i)
        t.bagLine(QString("Q%1").arg(i, 4, 10, QChar('0')), 1, "Sedan", "Bolt", "B", 10 + i);
    t.w->LoadShopList();
    Dialogs::queueFileName(t.out.file("long.pdf"));
    t.w->panShop->btnPrint_Click();
    EXPECT_GT(pdfPageCount(t.out.file("long.pdf")), 1);
    EXPECT_EQ(t.files(), (QStringList{"bag.pdf", "long.pdf"})) << "no temporary file stays";
}

TEST(frmShopJobOutputs, PrintCancelledOrFailedLeavesNoFile) {
    OutputWindow t;
    t.sampleBag();
    t.open();
    // The Cancel answers the print dialog itself, so no file name is queued.
    Dialogs::queueAnswer(MsgAnswer::Cancel);
    t.w->panShop->btnPrint_Click();
    EXPECT_EQ(t.lastMessage(), nullptr) << "a cancel says nothing";

    // The target folder does not exist, so the print fails after the dialog. It is reported with
    // its own label, 13, not with the 11 of the saves.
    Dialogs::queueFileName(t.out.file("missing/bag.pdf"));
    t.w->panShop->btnPrint_Click();
    ASSERT_NE(t.lastMessage(), nullptr);
    EXPECT_TRUE(t.lastMessage()->text.startsWith(t.label("OUTPUTS", 13).section("%s", 0, 0)));
    EXPECT_TRUE(t.files().isEmpty());
}

namespace {

// A bag of 3,000 lines: about 100 KB as a text file, far more as a mailto: address.
void longBag(OutputWindow& t) {
    // Call this before open(), so that the window loads the lines. Quantities run from 1 to 9 (i =
    // 8 gives 9, i = 9 gives 1). In the text file a line takes 33 bytes with its line end, so the
    // list comes to 99,000 bytes, far over the limit set in the full-disk test.
    platform::Transaction tx(*t.s.g_DbUser);
    for (int i = 1; i <= 3000; ++i)
        t.bagLine(QString("PART%1").arg(i, 6, 10, QChar('0')), 1 + i % 9, "Sedan 2.0 automatic",
                  "Air cleaner filter element", "28113", i);
    tx.commit();
}

} // namespace

TEST(frmShopJobOutputs, ASaveOntoAFullDiskSaysWhyAndKeepsTheOldFile) {
    OutputWindow t;
    longBag(t);
    t.open();
    for (const char* name : {"bag.txt", "bag.csv", "bag.xlsx"}) {
        // An old file is laid down for each of the three formats. It must survive, so the new list
        // may take its place only after it has been written in full.
        t.out.write(name, "the old list");
        Dialogs::clearRequests();
        Dialogs::queueFileName(t.out.file(name));
        Dialogs::queueAnswer(MsgAnswer::Yes); // replace it
        {
            // the settings file (the folder of the save) still fits, the list does not
            testsupport::FileSizeLimit limit(4096);
            // The limit covers just the click. Its block ends before the results are read and the
            // next old file is written.
            frmtest::click(t.w->panShop->btnSave);
        }
        ASSERT_NE(t.lastMessage(), nullptr) << name;
        const QString text = t.lastMessage()->text;
        EXPECT_TRUE(text.startsWith(t.label("OUTPUTS", 11).section("%s", 0, 0))) << qPrintable(text);
        // EFBIG is the system's error for a file that grows past the size allowed, so the message
        // must give that reason and not merely say that the save failed.
        EXPECT_TRUE(text.contains(platform::SystemReason(EFBIG))) << qPrintable(text);
        EXPECT_FALSE(text.contains("Unknown error")) << name;
        EXPECT_EQ(t.out.read(name), "the old list") << name;
    }
    EXPECT_EQ(t.files(), (QStringList{"bag.csv", "bag.txt", "bag.xlsx"})) << "no temporary file left";
}

TEST(frmShopJobOutputs, ABagListTooLongForTheMailProgramIsToldInTheClerksWords) {
    OutputWindow t;
    longBag(t);
    t.open();
    LauncherStandIn launcher;
    frmtest::click(t.w->panShop->btnEmail);
    EXPECT_TRUE(launcher.starts.isEmpty()) << "no mail program is started with what it cannot take";
    ASSERT_NE(t.lastMessage(), nullptr);
    EXPECT_EQ(t.lastMessage()->text, t.label("OUTPUTS", 14));
    EXPECT_FALSE(t.label("OUTPUTS", 14).isEmpty());
    // The counterpart: a body with one line is not too long, so the refusal above really depends
    // on the length.
    EXPECT_FALSE(MailTooLong(kMailSubject, MailBody({}, {{"Sedan", "P1", "X", "Filter", "1", "", false}})));
}

// A name typed without an ending is saved as the type chosen in the dialog, in the bag, the job
// lines and the job backup alike.
TEST(frmShopJobOutputs, ANameWithoutEndingIsSavedAsTheChosenType) {
    // One row of the table: the tab to open, the type picked in the dialog and the name the file
    // must end up with. The name entered is "bag" in every case.
    struct Case {
        int tab;
        const char* type;
        const char* file;
    };
    const Case cases[] = {
        {0, "CSV File (*.csv)", "bag.csv"},           {0, "Text File (*.txt)", "bag.txt"},
        {0, "Excel File (*.xlsx *.xls)", "bag.xlsx"}, {0, "", "bag.txt"}, // the dialog's first type
        {1, "Excel File (*.xlsx *.xls)", "bag.xlsx"}, {1, "Job Back File (*.jbk)", "bag.jbk"},
    };
    for (const Case& c : cases) {
        OutputWindow t;
        // Bag and job are both filled whichever tab is opened. With an empty bag the save button
        // would be disabled and the click would do nothing.
        t.sampleBag();
        t.job("J1", "PART NUMBER");
        t.jobLine("J1", "2811325000", "28113", 2, QStringLiteral("그랜저"));
        t.open(c.tab);
        Dialogs::clearRequests();
        // The second argument is the type chosen in the dialog; empty stands for no choice, which
        // has to give the text file.
        Dialogs::queueFileName(t.out.file("bag"), c.type);
        const bool backup = QString(c.file).endsWith(".jbk");
        // The job tab has two buttons that write files, so the expected ending decides which one
        // is clicked.
        frmtest::click(c.tab == 0 ? t.w->panShop->btnSave
                       : backup   ? t.w->panJob->btnjobBackup
                                  : t.w->panJob->btnSaveJobList);
        EXPECT_EQ(t.files(), QStringList{c.file}) << c.type;
        const QStringList said = frmtest::messages();
        if (backup)
            EXPECT_EQ(said, QStringList{t.label("FORM", 5)}); // the backup says it is done
        else
            EXPECT_TRUE(said.isEmpty()) << qPrintable(said.join(" | "));
        ASSERT_FALSE(Dialogs::requests().isEmpty());
        EXPECT_EQ(Dialogs::requests().first().kind, platform::DialogKind::SaveFile);
        // The case without a type is skipped, because every text contains the empty string and the
        // check would prove nothing.
        if (*c.type) {
            EXPECT_TRUE(Dialogs::requests().first().filter.contains(c.type)) << c.type;
        }
    }
}
