// The parts list from the web catalogue service: the statement and the URL of each kind of search,
// the walk of the answer, the rows of the three fills, and the window against the stand-in service
// and against peers that fail, refuse, answer no XML or stall.

#include "NetSupport.h"
#include "PageTestSupport.h"
#include "TestSupport.h"
#include "catalogue_page/PartsList.h"
#include "catalogue_page/WebPartsSearch.h"
#include "catalogue_page/frmTxtSearch.h"
#include "core/Labels.h"
#include "platform/Charset.h"
#include "platform/XmlDocument.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"

#include <gtest/gtest.h>

using namespace catalogue_page;
using pagetest::PageState;
using pagetest::StandInFrame;

namespace {

// The text ends in WHERE without a blank, so the condition placed after it starts with one. The
// tests compare whole statements, so a column added or moved in the builder has to be changed here
// too.
const QString kColumns = QStringLiteral(
    "SELECT CDBPNO,CDGRNO,CDKEY1,CDKEY2,CDKEY3,CDKEY4,CDPTNO,CDPNCD,CDCQTY,CDGITC,CDEFIN,CDEFOT,CDREMK,"
    "CDNPNO,CDUCDT,CDUCWT,CDUC01,CDUC02,CDUC03,CDUC04,CDUC05,CDUC06,CDUC07,CDUC08,CDUC09,CDUC10,CDOPCT,"
    "CDOP01,CDOP02,CDOP03,CDOP04,CDOP05,CDOP06,CDOP07,CDOP08,CDOP09,CDOP10,CDOP11,CDOP12,CDOP13,CDOP14,"
    "CDOP15,"
    "CDOP16,CDOP17,CDOP18,CDOP19,CDOP20,CDOP21,CDOP22,CDOP23,CDOP24,CDOP25,CDOP26,CDOP27,CDOP28,CDOP29,"
    "CDOP30,"
    "CDEOP1,CDEOP2,CDEOP3,PNLGEG,PNLGKR,PNLGGE,PNLGFR,PNLGSP,PNLGJP,PNLGCH,PNLGRU FROM WOGAM0LIB.WOGCDM03 "
    "WHERE");
// The blanks pad the key to three places: "7" becomes "  7" and sorts before " 10", where plain
// text would put 10 first. CDOPCT runs downwards, as in the local list.
const QString kPadded =
    QStringLiteral(" ORDER BY CDGRNO ASC, (SPACE(3-LENGTH(TRIM(CDKEY1))) || CDKEY1) ASC, CDOPCT DESC");

} // namespace

TEST(WebStatement, ConditionsOfEachFindTypeQuoteTheText) {
    struct Case {
        QString text;
        int type;
        QString lang;
        std::optional<QString> expected;
    } cases[] = {
        {" o'k &#+ä ", FindPartName, "EG", QString(" PNLGEG LIKE '@O''K &#+Ä@' ")},
        {"ab", FindAuto, "RU", QString(" PNLGRU LIKE '@AB@' ")},
        {"a'1", FindAuto, "EG", QString("( CDPTNO LIKE '@A''1@' or CDPNCD LIKE '@A''1@')")},
        {"1", FindAuto, "EG", std::nullopt},
        {"  ", FindPartNo, "EG", std::nullopt},
        {"11403a#+", FindPartNo, "EG", QString(" CDPTNO LIKE '@11403A#+@' ")},
        {"114'", FindPnc, "EG", QString(" CDPNCD LIKE '@114''@' ")},
        {"abc", 7, "EG", std::nullopt},
        {"abc", FindPartName, "XX", std::nullopt},
    };
    // The text is trimmed and put in capitals, ä included, and each quote is doubled so that it
    // stays inside the literal: o'k becomes O''K. The signs &, # and + pass unchanged, since
    // encoding is left to WebSearchUrl. In an automatic search a digit decides: ab goes to the
    // language's name column, a'1 to part number and code, and a lone 1 gives no condition, like
    // blank text, an unknown type or an unknown language.
    for (const Case& c : cases)
        EXPECT_EQ(WebTextCondition(c.text, c.type, c.lang), c.expected)
            << c.text.toStdString() << " " << c.type;
    EXPECT_EQ(WebGroupCondition("11'010"), " CDGRNO = '11''010'");
}

TEST(WebStatement, TheVehicleFiltersAndTheDateWindowOnlyWithTheMatchFlag) {
    core::CurrentVehicle car;
    // Book, drive type and tenth code hold a quote to show that each is doubled on its way into
    // the statement. Codes 2 to 9 stay empty and must leave no filter behind.
    car.i_BPCNo = "K'10";
    car.i_PKGb = "K";
    car.i_DT = "D'";
    car.i_VinUCC[1] = "A";
    car.i_VinUCC[10] = "Z'";
    car.i_VIN = "KMH0000000001";
    car.i_PDate = "20200601";
    const QString where = " CDBPNO = 'K''10' AND CDGRNO = '11010' AND CDDFLG<>'D' AND CDEFIN<>'********'";
    // Drive type, codes and date are set on the vehicle, yet without the flag none of them reaches
    // the statement. The conditions on book, group, CDDFLG and CDEFIN stand either way.
    EXPECT_EQ(BuildWebStatement(car, WebGroupCondition("11010"), false), kColumns + where + kPadded);
    // In 'D''' the outer quotes enclose D and a doubled quote. Each filter also lets an empty
    // column through, so a line that names no drive type, code or date fits any vehicle, as
    // AttributesFit has it for the local list. Both ends of the date window count as valid.
    EXPECT_EQ(BuildWebStatement(car, WebGroupCondition("11010"), true),
              kColumns + where + " AND (CDUCDT = 'D''' OR CDUCDT = '')" +
                  " AND (CDUC01 = 'A' OR CDUC01 = '')" + " AND (CDUC10 = 'Z''' OR CDUC10 = '')" +
                  " AND ((CDEFIN='' OR CDEFIN<='20200601') AND (CDEFOT='' OR CDEFOT>='20200601'))" + kPadded);
    // built overseas, or chosen by model: no date window; keys that are part-name codes: plain order
    car.i_VinTag = "5";
    // The VIN is still set, so it is the tag that takes the date window away. Drive type and tenth
    // code are emptied below, which leaves the filter of the first code alone.
    car.i_PKGb = "P";
    car.i_DT.clear();
    car.i_VinUCC[10].clear();
    EXPECT_EQ(BuildWebStatement(car, WebGroupCondition("11010"), true),
              kColumns + where + " AND (CDUC01 = 'A' OR CDUC01 = '')" +
                  " ORDER BY CDGRNO ASC, CDKEY1 ASC, CDOPCT DESC ");
}

TEST(WebStatement, TheUrlCarriesTheWholeStatementEncodedAndTheCharsetOfTheLanguage) {
    const QString sql = "SELECT 'a&b#c+d=é%'";
    // A bare & would begin a new parameter, # would end the query and + can be read as a blank, so
    // they are encoded, as are = and %. The é goes out as its two UTF-8 bytes, C3 A9, whatever
    // charset is named in lang.
    const QByteArray query = "query=SELECT%20%27a%26b%23c%2Bd%3D%C3%A9%25%27&cmd=search&lang=";
    struct Case {
        QString lang;
        QByteArray charset;
    } cases[] = {{"KR", "euc-kr"},    {"EG", "iso-8859-1"}, {"SP", "iso-8859-1"},
                 {"JP", "Shift_JIS"}, {"CH", "GB2312"},     {"RU", "KOI8-I"},
                 {"XX", ""}};
    // An unknown language leaves lang= without a value; the rest of the URL is the same.
    for (const Case& c : cases)
        EXPECT_EQ(WebSearchUrl("127.0.0.1:8080", sql, c.lang),
                  "http://127.0.0.1:8080/SQLCommander?" + query + c.charset)
            << c.lang.toStdString();
}

namespace {

// EXPECT is used because ASSERT returns without a value and does not compile in a function that
// returns one. After a failed parse the document is still handed on, and the caller's own checks
// follow.
platform::XmlDocument parsed(const QByteArray& xml) {
    platform::XmlDocument d;
    EXPECT_TRUE(d.parse(xml)) << d.error().toStdString();
    return d;
}

QStringList partsOf(const WebAnswer& a) {
    QStringList out;
    for (const PageLine& l : a.lines)
        out << l.partNo;
    return out;
}

} // namespace

TEST(WebAnswerWalk, ThirdLevelItemsInOrderUntilACountBelowOne) {
    // A vo counts at the third level: straight under r it is too high, inside x or other too deep.
    // A vocnt below 1 ends the walk, and text that is no number counts as such; rows read before
    // it stay, so A is kept and B lost. A positive count is no cap: it says 2, yet A, B and C are
    // read, the last from a second group.
    struct Case {
        const char* what;
        QByteArray xml;
        QStringList parts;
    } cases[] = {
        {"count 0 first", "<r><s><vocnt>0</vocnt><vo><CDPTNO>A</CDPTNO></vo></s></r>", {}},
        {"rows before the count",
         "<r><s><vo><CDPTNO>A</CDPTNO></vo><vocnt>0</vocnt><vo><CDPTNO>B</CDPTNO></vo></s></r>",
         {"A"}},
        {"a count that is no number", "<r><s><vocnt>x</vocnt><vo><CDPTNO>A</CDPTNO></vo></s></r>", {}},
        {"count, rows, val and unknown items",
         "<r><s><vocnt>2</vocnt><result>9</result><vo><CDPTNO>A</CDPTNO></vo>"
         "<val a='1'/><other><vo><CDPTNO>X</CDPTNO></vo></other>"
         "<vo><CDPTNO>B</CDPTNO></vo></s><t><vo><CDPTNO>C</CDPTNO></vo></t></r>",
         {"A", "B", "C"}},
        {"rows at the wrong depth",
         "<r><vo><CDPTNO>A</CDPTNO></vo><s><x><vo><CDPTNO>B</CDPTNO></vo></x></s></r>",
         {}},
        {"no items", "<r/>", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(partsOf(ReadWebAnswer(parsed(c.xml), "EG")), c.parts) << c.what;
}

TEST(WebAnswerWalk, ColumnsByNameKeysTrimmedMissingOnesEmpty) {
    const WebAnswer a = ReadWebAnswer(parsed("<r><s><vo><PNLGEG>BOLT</PNLGEG><CDKEY1> 7 "
                                             "</CDKEY1><CDGRNO>11010 </CDGRNO><CDPTNO> 11403A </CDPTNO>"
                                             "<CDUC10>Z</CDUC10><CDOP01>O1</CDOP01><CDOP02>O2</"
                                             "CDOP02><CDOP04>O4</CDOP04><CDNEW>?</CDNEW></vo></s></r>"),
                                      "EG");
    ASSERT_TRUE(a.ok);
    ASSERT_EQ(a.lines.size(), 1u);
    const PageLine& l = a.lines[0];
    // The key loses its blanks, while group and part number keep theirs as sent. PlanWebList trims
    // them for its lookups; other code that compares them has to allow for the blanks.
    EXPECT_EQ(l.key1, "7");
    EXPECT_EQ(l.group, "11010 ");
    EXPECT_EQ(l.partNo, " 11403A ");
    EXPECT_EQ(l.name, "BOLT");
    EXPECT_EQ(l.uc[9], "Z");
    // CDOP03 is absent, so the list ends before O4, just as an empty code ends it in the local
    // database.
    EXPECT_EQ(l.options, QStringList({"O1", "O2"}));
    // A column the row lacks gives an empty string, which the rules read as open.
    EXPECT_TRUE(l.key2.isEmpty());
    EXPECT_TRUE(l.from.isEmpty());
    EXPECT_TRUE(l.pnc.isEmpty());
}

TEST(WebAnswerWalk, EachCharsetOfTheServiceIsDecoded) {
    struct Case {
        QString charset, lang, name;
    } cases[] = {{"euc-kr", "KR", "볼트"}, {"iso-8859-1", "FR", "Écrou"}, {"Shift_JIS", "JP", "ボルト"},
                 {"GB2312", "CH", "螺栓"}, {"KOI8-I", "RU", "Болт"},      {"UTF-8", "GE", "Schraube ß"}};
    for (const Case& c : cases) {
        // The declaration has to name the charset the bytes are really in, so both come from
        // c.charset. The language picks the name column, as in PNLGKR.
        const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"" + c.charset.toLatin1() +
                                "\"?><r><s><vo><PNLG" + c.lang.toLatin1() + ">" + c.name.toUtf8() + "</PNLG" +
                                c.lang.toLatin1() + "></vo></s></r>";
        const auto bytes = platform::Charset::fromUtf8(utf8, c.charset, false);
        // Stopping here keeps a failed conversion in the test from looking like a failed decoding
        // in the walk.
        ASSERT_TRUE(bytes) << c.charset.toStdString();
        const WebAnswer a = ReadWebAnswer(parsed(*bytes), c.lang);
        ASSERT_EQ(a.lines.size(), 1u) << c.charset.toStdString();
        EXPECT_EQ(a.lines[0].name, c.name) << c.charset.toStdString();
    }
}

namespace {

// An answer of n rows, each one part number (and, with extra, a crowd of columns no line reads).
QByteArray answerOfRows(int n, int extra = 0) {
    // The count goes ahead of the rows, so with n = 0 the walk meets a 0 and ends at once.
    QByteArray xml = "<r><s><vocnt>" + QByteArray::number(n) + "</vocnt>";
    // The extra columns are the same in each row, so their text is built once, outside the row
    // loop.
    QByteArray crowd;
    for (int i = 0; i < extra; ++i)
        crowd +=
            "<X" + QByteArray::number(i) + ">" + QByteArray(8, 'x') + "</X" + QByteArray::number(i) + ">";
    for (int i = 0; i < n; ++i)
        xml += "<vo><CDPTNO>P" + QByteArray::number(i) + "</CDPTNO>" + crowd + "</vo>";
    return xml + "</s></r>";
}

} // namespace

TEST(WebAnswerWalk, AnAnswerOfMoreLinesThanTheLimitFailsAndKeepsNone) {
    // The limit itself is allowed and one more is too many: 3 rows pass a limit of 3, 4 do not. A
    // limit of 0 means no rows, not no limit, so a single row fails it.
    struct Case {
        int rows, limit;
        bool ok;
    } cases[] = {{3, 3, true},
                 {4, 3, false},
                 {0, 0, true},
                 {1, 0, false},
                 {core::kWebRowLimit, core::kWebRowLimit, true},
                 {core::kWebRowLimit + 1, core::kWebRowLimit, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const WebAnswer a = ReadWebAnswer(parsed(answerOfRows(c.rows)), "EG", c.limit);
        EXPECT_EQ(a.ok, c.ok);
        EXPECT_EQ(a.tooManyRows, !c.ok);
        // Lines read before the limit was passed are dropped as well, so a cut list cannot be
        // taken for a whole one.
        EXPECT_EQ(a.lines.size(), c.ok ? size_t(c.rows) : 0u);
        EXPECT_EQ(a.error.isEmpty(), c.ok);
    }
    // the default is the service's limit
    EXPECT_TRUE(ReadWebAnswer(parsed(answerOfRows(core::kWebRowLimit + 1)), "EG").tooManyRows);
}

TEST(WebAnswerWalk, ALineKeepsOnlyTheColumnsItReads) {
    // many columns the list never shows: the line holds the part number, and nothing else grows
    const WebAnswer a = ReadWebAnswer(parsed(answerOfRows(2, 500)), "EG");
    ASSERT_TRUE(a.ok);
    ASSERT_EQ(a.lines.size(), 2u);
    EXPECT_EQ(a.lines[1].partNo, "P1");
    EXPECT_TRUE(a.lines[1].options.isEmpty());
    EXPECT_TRUE(a.lines[1].name.isEmpty());
}

namespace {

// The group is an argument here because a test needs one with a blank at its end. There is none
// for the first day, so a line made here can be out of date just by its last day.
PageLine line(const QString& group, const QString& key1, const QString& partNo, const QString& uc01 = {},
              const QString& to = {}, const QString& dt = {}) {
    PageLine l;
    l.group = group;
    l.key1 = key1;
    l.partNo = partNo;
    l.uc[0] = uc01;
    l.to = to;
    l.driveType = dt;
    return l;
}

// Holds what the tests check of a ListRow and can be compared, so that a whole plan, headers
// included, is checked in one step.
struct PlannedRow {
    bool header;
    int back, fore, ordinal;
    bool operator==(const PlannedRow&) const = default;
};
std::vector<PlannedRow> rowsOf(const ListPlan& p) {
    std::vector<PlannedRow> out;
    for (const ListRow& r : p.rows)
        out.push_back({r.header, r.back, r.fore, r.ordinal});
    return out;
}

} // namespace

TEST(WebFills, ChoiceOfFillByFlagAndMode) {
    // The flag decides first: without it both modes tried give All. With it UCC is picked by name,
    // and an empty mode counts as ON.
    EXPECT_EQ(WebFillOf(true, ""), WebFill::On);
    EXPECT_EQ(WebFillOf(true, "ON"), WebFill::On);
    EXPECT_EQ(WebFillOf(true, "UCC"), WebFill::Ucc);
    EXPECT_EQ(WebFillOf(false, "ALL"), WebFill::All);
    EXPECT_EQ(WebFillOf(false, ""), WebFill::All);
}

TEST(WebFills, OnTheOptionPathOnlyMappedLinesButEveryLineTakesAnOrdinal) {
    core::CurrentVehicle car;
    car.i_VIN = "V";
    // A VIN together with an option string puts the vehicle on the option path, where ON lists a
    // line by its entry in the map.
    car.i_OptStr = "*O1*";
    core::LineKeySet map;
    // The entry has no blanks, while its line holds "11010 " and " B "; it is found because the
    // lookup trims both.
    map.insert("11010|2|||B", "O");
    const std::vector<PageLine> lines = {line("11010", "1", "A"), line("11010 ", "2", " B ")};
    // A is not mapped and gets no row, yet it uses up ordinal 1, so B and its header carry 2. It
    // opens no block either, which leaves the first colour to B.
    const ListPlan on = PlanWebList(WebFill::On, car, map, lines);
    EXPECT_EQ(rowsOf(on),
              (std::vector<PlannedRow>{{true, kBlockTint, 0, 2}, {false, kBlockTint, kFitGreen, 2}}));
    EXPECT_EQ(on.count, 1);
    // the row index key is trimmed on both sides
    EXPECT_EQ(on.rowIndex, (QHash<QString, int>{{"110102", 2}}));
    // UCC lists every line: the mapped one green, the other blue
    const ListPlan ucc = PlanWebList(WebFill::Ucc, car, map, lines);
    EXPECT_EQ(rowsOf(ucc), (std::vector<PlannedRow>{{true, kBlockTint, 0, 1},
                                                    {false, kBlockTint, kFitBlue, 1},
                                                    {true, kBlockWhite, 0, 2},
                                                    {false, kBlockWhite, kFitGreen, 2}}));
    EXPECT_EQ(ucc.count, 2);
    // off the option path ON lists every line of the answer
    car.i_OptStr.clear();
    // Without an option string the map no longer holds lines back, so A is listed beside B
    // although it has no entry.
    EXPECT_EQ(PlanWebList(WebFill::On, car, map, lines).count, 2);
}

TEST(WebFills, ColoursOfAll) {
    core::CurrentVehicle car;
    car.i_VIN = "V";
    car.i_PDate = "20200601";
    car.i_DT = "D1";
    car.i_VinUCC[1] = "A";
    core::LineKeySet map;
    map.insert("G|1|||P1", "O");
    map.insert("G|1|||P4", "O");
    struct Case {
        const char* what;
        QString optStr;
        PageLine line;
        int fore;
    } cases[] = {
        {"off path: fits, last day is the production date", "", line("G", "1", "P1", "A", "20200601"),
         kFitGreen},
        {"off path: fits, date over", "", line("G", "1", "P1", "A", "20200531"), kFitBlue},
        {"off path: other drive type", "", line("G", "1", "P1", "A", "", "D2"), kFitGrey},
        {"off path: other code", "", line("G", "1", "P1", "B"), kFitGrey},
        {"path: mapped, codes and date fit", "*O*", line("G", "1", "P1", "A"), kFitGreen},
        {"path: mapped, date over", "*O*", line("G", "1", "P1", "A", "20200531"), kFitBlue},
        {"path: not mapped", "*O*", line("G", "1", "P2", ""), kFitBlue},
        {"path: drive type not asked", "*O*", line("G", "1", "P4", "A", "", "D2"), kFitGreen},
        {"path: other code", "*O*", line("G", "1", "P4", "B"), kFitGrey},
    };
    // A code that differs gives grey, even for the mapped P4. Off the path another drive type is
    // grey too; on it D2 is not asked about and P4 stays green. Of the rest, a last day that is
    // over gives blue, and so does a missing map entry on the path. The last day itself still
    // counts: 20200601 is green, 20200531 blue. The local list differs here: for a VIN without
    // options it greys a line outside its dates.
    for (const Case& c : cases) {
        car.i_OptStr = c.optStr;
        const ListPlan p = PlanWebList(WebFill::All, car, map, {c.line});
        // One line makes two rows, its header and itself, so the colour to check is in rows[1].
        ASSERT_EQ(p.rows.size(), 2u) << c.what;
        EXPECT_EQ(p.rows[1].fore, c.fore) << c.what;
    }
}

// ---- the window ----

namespace {

struct WebPage : PageState {
    // The page is built on s and frame, so it has to go first: members are destroyed in reverse
    // order, page before frame, and the PageState base with s after both.
    StandInFrame frame;
    std::unique_ptr<frmTxtSearch> page;
    WebPage() {
        platform::Dialogs::enableTestMode();
        add({{"CDKEY1", "1"}, {"CDPTNO", "11403A1000"}, {"CDPNCD", "11403"}, {"PNLGEG", "BOLT"}});
        // Two lines share key 2 and differ in CDUC01. With the vehicle's code A the matching modes
        // show 21510C3000 alone, and ALL shows both.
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
        add({{"CDGRNO", "11020"},
             {"CDKEY1", "1"},
             {"CDPTNO", "31110D4000"},
             {"CDPNCD", "31110"},
             {"PNLGEG", "O'RING"}});
        s.car.i_VinUCC[1] = "A";
        // Ample for the tests that expect an answer; those about failures lower the total to 300
        // ms before they ask.
        s.httpOptions.connectTimeoutMs = 2000;
        s.httpOptions.totalTimeoutMs = 10000;
        // Logged in, the page asks the service; logged out, it fills from the local database. The
        // failure tests log out for a first fill and in again to send the next one to the service.
        frame.web.setLoggedIn("DEMO");
        page = std::make_unique<frmTxtSearch>(s, frame);
    }
    platform::Grid& list() { return *page->sprParts2; }
    QStringList partNumbers() {
        QStringList out;
        // Grid rows count from 1. A header row has no part number and is passed over.
        for (int r = 1; r <= list().maxRows(); ++r)
            if (!list().cellText(colPartNo, r).isEmpty()) out << list().cellText(colPartNo, r);
        return out;
    }
    // Puts the reason into the page's own label, so a test can look at the reason first and then
    // check that the status line carries it whole.
    QString failureText(const QString& why) {
        return core::FormatLabel(core::GetLabel(s, "WEBSEARCH", 1), "%s", why);
    }
};

} // namespace

TEST(WebSearchWindow, TheListComesFromTheServiceInEveryMode) {
    WebPage p;
    testsupport::TempFolder dir;
    // The service imports the same file the local list reads, so both sources start from one
    // catalogue.
    nettest::Webcat server(dir.path(), {"--import-lines", p.folder.data("PC/K10.mdb")});
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    {
        // lines the service never hands out: withdrawn, never valid
        auto db = platform::Database::open(server.database(), false);
        // Both rows match book and group, so it is the conditions on CDDFLG and CDEFIN that keep
        // them out. Were one of these lost, a part number beginning with 99999 would turn up in
        // the ALL list below.
        db->execute("INSERT INTO WOGCDM03 (CDBPNO, CDGRNO, CDKEY1, CDPTNO, CDDFLG) VALUES "
                    "('K10', '11010', '3', '99999D0000', 'D'), ('K10', '11010', '3', '99999E0000', '')");
        db->execute("UPDATE WOGCDM03 SET CDEFIN = '********' WHERE CDPTNO = '99999E0000'");
    }
    // Set once the two rows are written, so that the first search already runs against them.
    p.s.g_QevUrl = server.base();

    p.page->G_OpenGroup("11010", "11010 : ENGINE");
    EXPECT_TRUE(p.page->lastFillError().isEmpty()) << p.page->lastFillError().toStdString();
    // ON: the statement holds the attribute code, every answered line is listed
    EXPECT_EQ(p.partNumbers(), QStringList({"11403 A1000", "21510 C3000"}));
    // The rows are header, 11403, header, 21510, so key 2 ends on row 4.
    EXPECT_EQ(p.page->rowIndex.value("110102"), 4);
    EXPECT_EQ(p.statusTexts.last(), core::FormatLabel(core::GetLabel(p.s, "MESSAGE", 3), "%d", "2"));

    p.page->btnMatchUCC_Click();
    // The code filter still holds in UCC, so 21510 B2000 stays out as it did in ON.
    EXPECT_EQ(p.partNumbers(), QStringList({"11403 A1000", "21510 C3000"}));
    ASSERT_GE(p.page->plan().rows.size(), 2u);
    EXPECT_EQ(p.page->plan().rows[1].fore, kFitBlue) << "not in the part-line map";

    p.page->btnMatchAll_Click();
    EXPECT_EQ(p.partNumbers(), QStringList({"11403 A1000", "21510 B2000", "21510 C3000"}));

    // a text search with a quote in it
    p.frame.findText = "o'ring";
    // The hit lies in group 11020 while 11010 was on show, so a text search is not bound to the
    // open group.
    p.frame.findType = FindPartName;
    p.page->G_TextSearch();
    EXPECT_EQ(p.partNumbers(), QStringList({"31110 D4000"}));

    // nothing found: an empty list, no failure
    p.frame.findText = "nothing-like-it";
    p.page->G_TextSearch();
    EXPECT_EQ(p.list().maxRows(), 0);
    // An answer without rows and a failed search both leave the list empty; this text is what
    // tells them apart.
    EXPECT_TRUE(p.page->lastFillError().isEmpty());
}

TEST(WebSearchWindow, FailuresEmptyTheListAndSaySo) {
    // each failure is told as what it was: the answer's status, its text, or the time-out
    struct Case {
        const char* what;
        nettest::RawPeer::Handler handler;
        const char* told;
    } cases[] = {
        {"HTTP 500",
         [](const QByteArray&) {
             // The body is a well-formed answer with a row in it, so the status has to decide;
             // otherwise X would be listed.
             return nettest::RawPeer::answer(500,
                                             "<r><s><vocnt>1</vocnt><vo><CDPTNO>X</CDPTNO></vo></s></r>");
         },
         "(HTTP 500)"},
        {"no XML", [](const QByteArray&) { return nettest::RawPeer::answer(200, "<html>oops", "text/html"); },
         "not a readable XML document"},
        {"stall", [](const QByteArray&) { return QByteArray(); }, "did not answer within"},
    };
    for (const Case& c : cases) {
        WebPage p;
        p.s.httpOptions.totalTimeoutMs = 300;
        // The first fill is local and puts rows in the list. Without them, an empty list after the
        // failure would prove nothing.
        p.frame.web.setLoggedOut();
        p.page->G_OpenGroup("11010", "11010 : ENGINE");
        ASSERT_GT(p.list().maxRows(), 0);
        nettest::RawPeer peer(c.handler);
        p.s.g_QevUrl = peer.base();
        p.frame.web.setLoggedIn("DEMO");
        // Fills the same group again, now from the peer, as address and login have both been set.
        p.page->dispGR("11010");
        EXPECT_EQ(p.list().maxRows(), 0) << c.what;
        EXPECT_TRUE(p.page->lastFillError().contains(c.told))
            << c.what << ": " << qPrintable(p.page->lastFillError());
        EXPECT_EQ(p.statusTexts.last(), p.failureText(p.page->lastFillError())) << c.what;
        // The index has to go with the rows, or its numbers would point into a list that is now
        // empty.
        EXPECT_TRUE(p.page->rowIndex.isEmpty()) << c.what;
        // Shows that the encoded statement did reach the peer, so the failure is one of the answer
        // and not of an earlier step.
        EXPECT_TRUE(peer.lastRequest().startsWith("GET /SQLCommander?query=SELECT%20CDBPNO")) << c.what;
    }
    {
        // an answer of more lines than the limit fails whole, and the limit is said in the clerk's
        // language (outside the table: so large an answer needs more than its 300 ms)
        WebPage p;
        p.frame.web.setLoggedOut();
        p.page->G_OpenGroup("11010", "11010 : ENGINE");
        ASSERT_GT(p.list().maxRows(), 0);
        nettest::RawPeer peer([](const QByteArray&) {
            // One row over the limit is the smallest answer that fails.
            return nettest::RawPeer::answer(200, answerOfRows(core::kWebRowLimit + 1));
        });
        p.s.g_QevUrl = peer.base();
        p.frame.web.setLoggedIn("DEMO");
        p.page->dispGR("11010");
        EXPECT_EQ(p.list().maxRows(), 0);
        EXPECT_TRUE(p.page->rowIndex.isEmpty());
        EXPECT_EQ(p.page->lastFillError(), core::FormatLabel(core::GetLabel(p.s, "WEBSEARCH", 2), "%d",
                                                             QString::number(core::kWebRowLimit)));
        // The comparison above would also hold for a label with no place for the number, so the
        // number itself is looked for.
        EXPECT_TRUE(p.page->lastFillError().contains(QString::number(core::kWebRowLimit)));
    }
    // nothing listening
    WebPage p;
    // Connecting fails before there is a status or a body to report. The test therefore asks for
    // no particular wording, just for a reason and for the status line to carry it.
    p.s.g_QevUrl = QStringLiteral("127.0.0.1:%1").arg(nettest::closedPort());
    p.page->dispGR("11010");
    EXPECT_FALSE(p.page->lastFillError().isEmpty());
    EXPECT_EQ(p.statusTexts.last(), p.failureText(p.page->lastFillError()));
}

TEST(WebSearchWindow, TheStandInServiceFailingOnPurposeIsShownAsAFailure) {
    const struct {
        const char* mode;
        const char* told;
    } modes[] = {
        {"500", "(HTTP 500)"}, {"noxml", "not a readable XML document"}, {"stall", "did not answer within"}};
    for (const auto& [mode, told] : modes) {
        WebPage p;
        testsupport::TempFolder dir;
        nettest::Webcat server(dir.path(), {"--import-lines", p.folder.data("PC/K10.mdb")},
                               {"--fail-searches", mode});
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        p.s.g_QevUrl = server.base();
        p.s.httpOptions.totalTimeoutMs = 300;
        // Searches sent to this service are meant to fail, so the first fill must not go there.
        // Logged out, the page takes it from the local database although the address is already
        // set.
        p.frame.web.setLoggedOut();
        p.page->G_OpenGroup("11010", "11010 : ENGINE");
        ASSERT_GT(p.list().maxRows(), 0);
        p.frame.web.setLoggedIn("DEMO");
        p.page->dispGR("11010");
        EXPECT_EQ(p.list().maxRows(), 0) << mode;
        EXPECT_TRUE(p.page->lastFillError().contains(told))
            << mode << ": " << qPrintable(p.page->lastFillError());
        EXPECT_EQ(p.statusTexts.last(), p.failureText(p.page->lastFillError())) << mode;
    }
}
