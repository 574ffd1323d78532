// The parts list's rules without a window: the fit of a line in each mode for each kind of
// vehicle, the rows and blocks of a list, the cells' texts, and which lines a search reads.

#include "CoreFixture.h"
#include "catalogue_page/PartsListRules.h"
#include "core/SharedMaps.h"

#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

using namespace catalogue_page;
using core::CurrentVehicle;

namespace {

// Arguments left out stay empty, which the rules read as open: no first day, no last day, any
// attribute code, any drive type. The pnc follows from the key, so key "3" carries "P3", and the
// group is 11010 until a test overwrites it.
PageLine line(const QString& key1, const QString& part, const QString& from = {}, const QString& to = {},
              const QString& uc1 = {}, const QString& drive = {}) {
    PageLine l;
    l.group = "11010";
    l.key1 = key1;
    l.partNo = part;
    l.pnc = "P" + key1;
    l.from = from;
    l.to = to;
    // The line's codes count from 0 and the vehicle's from 1, so uc[0] is held against
    // i_VinUCC[1].
    l.uc[0] = uc1;
    l.driveType = drive;
    return l;
}

// Seven lines, each showing one side of the rules (the vehicle's date is 20200601, its first
// attribute code "A", its drive type "2WD"); lines 1, 4 and 7 are in the part-line map.
std::vector<PageLine> sevenLines() {
    return {
        line("1", "L1"),                              // in the map, open dates
        line("2", "L2", {}, {}, "A"),                 // not in the map, fits by attributes
        line("3", "L3", {}, {}, "B"),                 // another attribute code
        line("4", "L4", "20210101"),                  // in the map, begins after the date
        line("5", "L5", {}, "20191231"),              // ends before the date
        line("6", "L6", {}, {}, {}, "4WD"),           // another drive type
        line("7", "L7", "20200601", "20200601", "A"), // in the map, begins and ends on the date
    };
}

// The places in fitting count from 1, like the numbers in sevenLines(); a 0 or a number past the
// end would read outside the vector.
core::LineKeySet mapOf(const std::vector<PageLine>& lines, std::initializer_list<int> fitting) {
    core::LineKeySet m;
    for (int i : fitting) {
        const PageLine& l = lines[size_t(i - 1)];
        m.insert(l.group + "|" + l.key1 + "|" + l.key2 + "|" + l.key3 + "|" + l.partNo, "O");
    }
    return m;
}

// Without a VIN the vehicle is chosen by model; the option string and the tag "5" (built overseas)
// make the other kinds. Date, first code and drive type stay the same, so a different letter in
// the fit test comes from the kind alone.
CurrentVehicle vehicle(const QString& vin, const QString& options, const QString& tag = {}) {
    CurrentVehicle car;
    car.i_BPCNo = "K10";
    car.i_PKGb = "K";
    car.i_VIN = vin;
    car.i_OptStr = options;
    car.i_VinTag = tag;
    car.i_PDate = "20200601";
    car.i_VinUCC[1] = "A";
    car.i_DT = "2WD";
    return car;
}

// Hidden breaks out of the switch to the '-' at the end, so that each line adds one letter and the
// strings stay aligned.
char letter(RowFit f) {
    switch (f) {
    case RowFit::Green:
        return 'G';
    case RowFit::Blue:
        return 'B';
    case RowFit::Grey:
        return 'X';
    case RowFit::Hidden:
        break;
    }
    return '-';
}

} // namespace

// G green, B blue, X grey, - not listed; one letter per line of sevenLines().
TEST(PartsListFit, EachModeForEachKindOfVehicle) {
    const auto lines = sevenLines();
    const auto map = mapOf(lines, {1, 4, 7});
    struct Case {
        const char* what;
        CurrentVehicle car;
        const char* on;
        const char* ucc;
        const char* all;
    };
    const Case cases[] = {
        {"by model", vehicle({}, {}), "GG-GG-G", "GB-GB-G", "GGXGGXG"},
        {"by VIN with options", vehicle("KMHVIN00000000001", "*X01*"), "G-----G", "GB----G", "GBXGXXG"},
        {"by VIN built overseas", vehicle("KMHVIN00000000001", "*X01*", "5"), "G--G--G", "GB-GB-G",
         "GBXGBXG"},
        {"by VIN without options", vehicle("KMHVIN00000000001", {}), "GG----G", "GB----G", "GGXXXXG"},
    };
    for (const Case& c : cases) {
        // The first pair is spelled out because the element type of the list is deduced from it;
        // the bare braces after it could not supply one.
        for (const auto& [mode, expected] :
             {std::pair{MatchMode::On, c.on}, {MatchMode::Ucc, c.ucc}, {MatchMode::All, c.all}}) {
            QString got;
            for (const PageLine& l : lines)
                got += letter(FitOf(mode, c.car, map, l));
            EXPECT_EQ(got, QString(expected)) << c.what << " in " << qPrintable(MatchModeText(mode));
        }
    }
}

TEST(PartsListFit, AttributeCodesAndDriveTypeLeaveOpenWhatEitherSideLeavesEmpty) {
    CurrentVehicle car = vehicle({}, {});
    car.i_DT.clear();
    EXPECT_TRUE(AttributesFit(car, line("6", "L6", {}, {}, {}, "4WD")));
    car.i_DT = "4WD";
    EXPECT_TRUE(AttributesFit(car, line("6", "L6", {}, {}, {}, "4WD")));
    EXPECT_FALSE(AttributesFit(car, line("6", "L6", {}, {}, {}, "2WD")));
    // The tenth code meets uc[9], so the comparison has to run to the last place. The vehicle's
    // first code "A" does no harm, as the line's uc[0] is empty.
    car.i_VinUCC[10] = "Z";
    PageLine l = line("1", "L1");
    l.uc[9] = "Y";
    EXPECT_FALSE(AttributesFit(car, l));
    car.i_VinUCC[10].clear();
    EXPECT_TRUE(AttributesFit(car, l));
}

TEST(PartsListPlan, BlocksAlternateFromTheTintHeadersOpenEachKeyAndGroupAndOrdinalsKeepGaps) {
    std::vector<PageLine> lines = {line("1", "A1"), line("1", "A2", {}, {}, "B"), line("2", "B1"),
                                   line("2", "B2"), line("3", "C1", {}, {}, "B"), line("3", "C2")};
    lines[5].group = "11020"; // key 3 of another group: a block of its own
    const CurrentVehicle car = vehicle({}, {});
    // The map is empty, but by model ON judges by attributes, so A1, B1, B2 and C2 are green; A2
    // and C1 ask for code B against the vehicle's A.
    const ListPlan on = PlanList(MatchMode::On, car, {}, lines);
    // rows: H1 A1 | H2 B1 B2 | H3(11020) C2 -- A2 and C1 do not fit
    ASSERT_EQ(on.rows.size(), 7u);
    const bool headers[] = {true, false, true, false, false, true, false};
    // The colour turns with each block that gets a header. C1 would have opened a block and is
    // passed over; had it turned the colour, the 11020 header would be white.
    const int backs[] = {kBlockTint,  kBlockTint, kBlockWhite, kBlockWhite,
                         kBlockWhite, kBlockTint, kBlockTint};
    // Ordinals count the lines given, listed or not: A2 uses up 2 and C1 uses up 5. A header takes
    // the ordinal of the first listed line below it.
    const int ordinals[] = {1, 1, 3, 3, 4, 6, 6};
    for (size_t i = 0; i < on.rows.size(); ++i) {
        EXPECT_EQ(on.rows[i].header, headers[i]) << i;
        EXPECT_EQ(on.rows[i].back, backs[i]) << i;
        EXPECT_EQ(on.rows[i].ordinal, ordinals[i]) << i;
        EXPECT_EQ(on.rows[i].fore, headers[i] ? kHeaderFore : kFitGreen) << i;
    }
    EXPECT_EQ(on.count, 4);
    // The index leads from group and key to the grid row, counted from 1, of the key's last listed
    // line: H2 B1 B2 are rows 3 to 5, so key 2 gives 5. Key 3 of group 11010 had just C1, so it
    // has no entry.
    EXPECT_EQ(on.rowIndex.value("110101"), 2);
    EXPECT_EQ(on.rowIndex.value("110102"), 5);
    EXPECT_EQ(on.rowIndex.value("110203"), 7);
    EXPECT_FALSE(on.rowIndex.contains("110103"));

    const ListPlan all = PlanList(MatchMode::All, car, {}, lines);
    EXPECT_EQ(all.count, 6);
    // Six lines and four headers, since C1 now opens a block of its own ahead of the 11020 one.
    EXPECT_EQ(all.rows.size(), 10u);
    EXPECT_EQ(all.rows[2].fore, kFitGrey);

    // a block whose lines are all passed over gets no header row
    const ListPlan none = PlanList(MatchMode::On, car, {}, {line("1", "A1", {}, {}, "B")});
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.count, 0);
}

TEST(PartsListPlan, OnAndUccDoNotCountTheLinesOutsideTheDateWindow) {
    const std::vector<PageLine> lines = {line("1", "A1", "20990101"), line("1", "A2"), line("2", "B1")};
    const CurrentVehicle car = vehicle("KMHVIN00000000001", {});
    const ListPlan on = PlanList(MatchMode::On, car, {}, lines);
    ASSERT_EQ(on.rows.size(), 4u);
    EXPECT_EQ(on.rows[1].ordinal, 1); // A2 is the first line the mode reads
    // ALL reads A1 too, so A2 moves from ordinal 1 to 2. A line that fails on its attributes keeps
    // its ordinal even in ON, unlike one outside the dates.
    const ListPlan all = PlanList(MatchMode::All, car, {}, lines);
    EXPECT_EQ(all.rows[1].ordinal, 1);
    EXPECT_EQ(all.rows[2].ordinal, 2);
    EXPECT_EQ(all.count, 3);
}

TEST(PartsListCells, KeysQuantitiesDatesAndDescriptions) {
    PageLine l = line("7", "8731034000");
    l.pnc = "12345";
    // In K the key is padded to three places and followed by the pnc; in P the pnc stands alone.
    // The hotspot key makes the same choice without padding.
    EXPECT_EQ(HeaderKeyText("K", l), "  7 / 12345");
    EXPECT_EQ(HeaderKeyText("P", l), "12345");
    EXPECT_EQ(HotspotKey("K", l), "7");
    EXPECT_EQ(HotspotKey("P", l), "12345");
    // Zeros without value go, 02 to 2 and 1.50 to 1.5, while the zero of 10 stays; text that is no
    // number passes unchanged.
    for (const auto& [in, out] : std::initializer_list<std::pair<QString, QString>>{
             {"02", "2"}, {"AR", "AR"}, {"", ""}, {"1.50", "1.5"}, {"10", "10"}})
        EXPECT_EQ(QuantityText(in), out) << qPrintable(in);
    l.from = "20200315";
    EXPECT_EQ(ValidityText(l), "2020/03/15-          ");

    core::AppState s;
    s.car.i_CarGB = "CG";
    // Option names are looked up by the code plus this letter, so X01 is found as X01K.
    s.car.i_optCarGB = "K";
    s.uccNameMap.insert(core::uccNameKey("CG", "DT", "2WD"), "A");
    s.uccNameMap.insert(core::uccNameKey("CG", "01", "G"), "B");
    s.optionNameMap.insert("X01K", "X");
    s.optionNameMap.insert("Y02K", "Y");
    l.driveType = "2WD";
    l.uc[0] = "G";
    // X01 stands again after Z03 so that a list that merely skipped the unknown code would reach
    // it.
    l.options = {"X01", "Y02", "Z03", "X01"};
    EXPECT_EQ(DescriptionText(s, l), "A >B >[X,Y]"); // the first code without a name ends the list
    l.options.clear();
    l.uc[0].clear();
    EXPECT_EQ(DescriptionText(s, l), "A >");
}

namespace {

// A detail database of the generator's schema with a few lines.
struct Catalogue {
    // Declared before db and so destroyed after it: the folder outlives the database opened in it.
    testsupport::TempFolder dir;
    std::unique_ptr<platform::Database> db;
    CurrentVehicle car = vehicle({}, {});
    Catalogue() {
        QFile schema(testsupport::sourcePath("tools/gendata/schema/detail.sql"));
        EXPECT_TRUE(schema.open(QIODevice::ReadOnly));
        db = testsupport::makeDatabase(dir.file("K10.mdb"), QString::fromUtf8(schema.readAll()));
        // With no code and no drive type the vehicle cannot rule a row out by its attributes, so
        // the tests see the condition and the order alone.
        car.i_VinUCC[1].clear();
        car.i_DT.clear();
    }
    void add(const QMap<QString, QVariant>& v) {
        QMap<QString, QVariant> row = v;
        if (!row.contains("CDBPNO")) row.insert("CDBPNO", "K10");
        if (!row.contains("CDGRNO")) row.insert("CDGRNO", "11010");
        // keys() and the iterators walk the map in the same order, which puts each bound value
        // under its own column. Values are bound, so O'RING needs no escaping.
        db->execute(QString("INSERT INTO MDBCDM03 (%1) VALUES (%2)")
                        .arg(row.keys().join(", "), QStringList(row.size(), "?").join(", ")),
                    platform::SqlParams(row.begin(), row.end()));
    }
    QStringList parts(const std::optional<LineCondition>& c, const QString& lang = "EG") {
        QStringList out;
        // A condition that could not be built is told apart from a search that ran and found
        // nothing, which gives an empty list.
        if (!c) return {"(nothing)"};
        for (const PageLine& l : ReadPageLines(*db, car, *c, lang))
            out << l.partNo;
        return out;
    }
};

} // namespace

TEST(PartsListQuery, KeysSortRightAlignedInKCataloguesAndAsTextInP) {
    Catalogue c;
    c.add({{"CDKEY1", "10"}, {"CDPTNO", "K10"}});
    c.add({{"CDKEY1", "9"}, {"CDPTNO", "K9B"}, {"CDOPCT", 1}});
    c.add({{"CDKEY1", "9"}, {"CDPTNO", "K9A"}, {"CDOPCT", 2}});
    c.add({{"CDKEY1", "2"}, {"CDPTNO", "K2"}});
    c.add({{"CDKEY1", "1"}, {"CDPTNO", "OTHER"}, {"CDBPNO", "K11"}});
    // Right-aligned, " 9" comes before "10". Within key 9 the higher CDOPCT goes first, so K9A
    // precedes K9B though it was inserted later. OTHER belongs to book K11 and stays out.
    EXPECT_EQ(c.parts(GroupCondition("11010")), QStringList({"K2", "K9A", "K9B", "K10"}));
    c.car.i_PKGb = "P";
    EXPECT_EQ(c.parts(GroupCondition("11010")), QStringList({"K10", "K2", "K9A", "K9B"}));
    EXPECT_TRUE(c.parts(GroupCondition("99999")).isEmpty());
}

TEST(PartsListQuery, TheFindBoxSearchIsABoundPatternInTheColumnOfItsKind) {
    Catalogue c;
    c.add({{"CDKEY1", "1"},
           {"CDPTNO", "58101A1000"},
           {"CDPNCD", "58101"},
           {"PNLGEG", "PAD KIT-FRONT DISC BRAKE"},
           {"PNLGKR", "패드 키트-프론트"}});
    c.add({{"CDKEY1", "2"},
           {"CDPTNO", "1140206166"},
           {"CDPNCD", "1140A"},
           {"PNLGEG", "BOLT-FLANGE"},
           {"PNLGGE", "SCHRAUBE-ÄUSSERE"},
           {"PNLGRU", "БОЛТ С ФЛАНЦЕМ"}});
    c.add({{"CDKEY1", "3"}, {"CDPTNO", "O'RING"}, {"CDPNCD", "99999"}, {"PNLGEG", "O'RING 100%"}});
    struct Case {
        const char* text;
        int type;
        const char* lang;
        QStringList parts;
    };
    // The "1%" case expects an empty list and not "(nothing)": the search runs, but as a wildcard
    // the text would have matched the 1 in "100%".
    const Case cases[] = {
        {"pad", FindAuto, "EG", {"58101A1000"}},           // no digit: part names
        {"A1", FindAuto, "EG", {"58101A1000"}},            // a digit: numbers and codes
        {"1140a", FindAuto, "EG", {"1140206166"}},         // the code, in any case
        {"5", FindAuto, "EG", {"(nothing)"}},              // one character with a digit
        {"   ", FindPartName, "EG", {"(nothing)"}},        // blank
        {"bolt", 9, "EG", {"(nothing)"}},                  // no known kind
        {"o'ring", FindPartNo, "EG", {"O'RING"}},          // a quote is a character
        {"100%", FindPartName, "EG", {"O'RING"}},          // so is "%"
        {"1%", FindPartName, "EG", {}},                    // ... and not a wildcard
        {"kit*brake", FindPartName, "EG", {"58101A1000"}}, // "*" is any run
        {"äussere", FindPartName, "GE", {"1140206166"}},   // case in every script
        {"болт", FindPartName, "RU", {"1140206166"}},
        {"키트", FindAuto, "KR", {"58101A1000"}},
        {"58101", FindPnc, "EG", {"58101A1000"}},
        {"0206", FindPartNo, "EG", {"1140206166"}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.parts(TextCondition(QString::fromUtf8(k.text), k.type, k.lang), k.lang), k.parts)
            << k.text;
    // A language without a name column throws here, whereas WebTextCondition answers it with no
    // condition.
    EXPECT_THROW(TextCondition("bolt", FindPartName, "XX"), platform::DbError);
}

TEST(PartsListQuery, ALineIsReadWithEveryColumnTheListShows) {
    Catalogue c;
    c.add({{"CDKEY1", "4"},
           {"CDKEY2", "B"},
           {"CDKEY3", "C"},
           {"CDPTNO", "P1"},
           {"CDPNCD", "N1"},
           {"PNLGEG", "NAME"},
           {"CDEFIN", "20200101"},
           {"CDEFOT", "20201231"},
           {"CDUCDT", "DT"},
           {"CDUCWT", "WT"},
           {"CDUC03", "U3"},
           {"CDOP01", "O1"},
           {"CDOP02", "O2"},
           {"CDOP04", "O4"},
           {"CDGITC", "*"},
           {"CDREMK", "LH, RH"},
           {"CDCQTY", "02"}});
    const auto lines = ReadPageLines(*c.db, c.car, GroupCondition("11010"), "EG");
    ASSERT_EQ(lines.size(), 1u);
    const PageLine& l = lines[0];
    // The quantity is kept as stored, "02"; QuantityText shortens it for display. CDUC03 lands in
    // uc[2].
    EXPECT_EQ(QStringList({l.group, l.key1, l.key2, l.key3, l.partNo, l.pnc, l.name, l.from, l.to,
                           l.driveType, l.weight, l.uc[2], l.mark, l.remark, l.quantity}),
              QStringList({"11010", "4", "B", "C", "P1", "N1", "NAME", "20200101", "20201231", "DT", "WT",
                           "U3", "*", "LH, RH", "02"}));
    EXPECT_EQ(l.options, QStringList({"O1", "O2"})); // the first empty code ends the list
}

TEST(PartsListQuery, KeysDifferingInCaseSortAsOneKeyAndStillOpenTheirOwnBlocks) {
    Catalogue c;
    // A and a tie in the sort, so CDOPCT decides, 3, 2, 1, and puts a2 between the two A lines.
    // PlanList compares keys exactly and sees three blocks.
    c.add({{"CDKEY1", "A"}, {"CDPTNO", "A3"}, {"CDOPCT", 3}});
    c.add({{"CDKEY1", "a"}, {"CDPTNO", "a2"}, {"CDOPCT", 2}});
    c.add({{"CDKEY1", "A"}, {"CDPTNO", "A1"}, {"CDOPCT", 1}});
    for (MatchMode mode : {MatchMode::On, MatchMode::Ucc, MatchMode::All}) {
        const auto lines = ReadPageLines(*c.db, c.car, GroupCondition("11010"), "EG", PageLineList(mode));
        QStringList parts;
        for (const PageLine& l : lines)
            parts << l.partNo;
        EXPECT_EQ(parts, QStringList({"A3", "a2", "A1"})) << MatchModeText(mode).toStdString();
        // three blocks, each its header and its line; the key's rows are those of its last block
        const ListPlan plan = PlanList(mode, c.car, {}, lines);
        int headers = 0;
        for (const ListRow& r : plan.rows)
            headers += r.header ? 1 : 0;
        EXPECT_EQ(headers, 3);
        // The rows are header, A3, header, a2, header, A1; the second block of A replaces its row
        // 2 with row 6.
        EXPECT_EQ(plan.rowIndex.value("11010A"), 6);
        EXPECT_EQ(plan.rowIndex.value("11010a"), 4);
    }
}
