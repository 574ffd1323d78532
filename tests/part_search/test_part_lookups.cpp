// The part search's rules over a small catalogue: display forms, the exact and prefix look-ups,
// memo lines, the where-used list and the catalogue jump.

#include "PartSearchSupport.h"

#include "core/CatalogDb.h"
#include "core/TextRoutines.h"
#include "part_search/PartLookups.h"

#include <QFile>

using namespace part_search;

namespace {

TEST(PartDisplay, DatesFillTheirPlacesFromTheRight) {
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"20240115", "2024/01/15"},     {"", "    /  /  "}, {"2024", "    /20/24"}, {"202401", "  20/24/01"},
        {"1220240115", "122024/01/15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPartDate(QString::fromUtf8(c.value)), QString::fromUtf8(c.shown)) << c.value;
}

TEST(PartDisplay, PartNumbersShowFiveCharactersABlankAndTheRestAndComeBackWhole) {
    const struct {
        const char* partNo;
        const char* shown;
    } cases[] = {
        {"ABC", "ABC                "},
        {"2811025000", "28110 25000        "},
        {"281102500012345678", "28110 2500012345678"},
        {"28110250001234567890", "28110 250001234567890"}, // longer than the form: nothing is cut
    };
    for (const auto& c : cases) {
        const QString shown = DisplayPartNo(QString::fromUtf8(c.partNo));
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.partNo;
        EXPECT_EQ(core::RemoveBlanks(shown), QString::fromUtf8(c.partNo)) << c.partNo;
    }
}

TEST(PartDisplay, MemoLinesIndentTheContinuationsOfLaterMemosOnly) {
    EXPECT_EQ(BuildMemoText({}), QString());
    EXPECT_EQ(BuildMemoText({{"20240101", "A"}, {"20240202", "B\r\nC"}}),
              "20240101 : A\n20240202 : B\n           C");
    // three memos; a break inside the first keeps no indent, breaks of any kind in the others do
    EXPECT_EQ(BuildMemoText({{"D1", "one\ntwo"}, {"D2", "x\ry"}, {"D3", "p\nq`s"}}),
              "D1 : one\ntwo\nD2 : x\n           y\nD3 : p\n           q`s");
}

class PartLookups : public pstest::PartSearchData {};

TEST_F(PartLookups, ExactLookUpTakesTheTextAsTypedWithoutRegardToCase) {
    const struct {
        const char* text;
        const char* found; // "" = not found
    } cases[] = {
        {"2811025000", "2811025000"},
        {"ab12", "AB12"},  // the column compares without regard to case
        {" AB12", ""},     // blanks count
        {"AB12 ", ""},     // at either end
        {"AB1", ""},       // a beginning is no exact hit
        {"NONAME001", ""}, // its name code has no name row
        {"A%B1", "A%B1"},  // wildcard characters are plain characters here
        {"A%", ""},        //
        {"O'RING1", "O'RING1"},
        {"Äbc2", ""}, // letters beyond ASCII are not folded
        {"äbc2", "äBC2"},
        {"9999900001", "9999900001"}, // in no catalogue, still a part
    };
    for (const auto& c : cases) {
        const auto part = FindPartExact(s, QString::fromUtf8(c.text));
        EXPECT_EQ(part ? part->partNo : QString(), QString::fromUtf8(c.found)) << c.text;
    }
}

TEST_F(PartLookups, ExactHitCarriesNameCodeDatesAndTheNameOfTheLanguage) {
    auto part = FindPartExact(s, "AB12");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->pnc, "11410");
    EXPECT_EQ(part->validFrom, "20180301");
    EXPECT_EQ(part->validTo, "20201231");
    EXPECT_EQ(part->name, "Bolt");
    s.g_Lang = "GE"; // no German name: the box stays empty
    part = FindPartExact(s, "AB12");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->name, "");
    s.g_Lang = "KR";
    EXPECT_EQ(FindPartExact(s, "AB12")->name, QString::fromUtf8("볼트"));
}

int prefixCount(core::AppState& s, const QString& text, PrefixMode mode = PrefixMode::PartNo) {
    platform::Recordset rs = OpenPrefixList(s, text, mode);
    int n = 0;
    while (rs.next())
        ++n;
    return n;
}

TEST_F(PartLookups, PrefixesMatchTheirOwnCharactersOnly) {
    const struct {
        const char* text;
        int count;
    } cases[] = {
        {"QA", 250},   {"qa", 250}, {"QB", 100}, {"QC", 101},
        {"QA25", 1},   {"Q", 451},  {"A%", 1}, // A%B1, not A_B2 or AXB3
        {"A%B", 1},                            //
        {"A_", 1},                             // A_B2 only
        {"A_B", 1},                            //
        {"A\\", 1},                            // A\B4 only
        {"A%B_", 0},                           // each wildcard its own character
        {"AB12", 1},                           //
        {"AXB", 1},                            //
        {"O'R", 1},                            // a quote is a plain character
        {"ä", 1},                              // äBC2, not ÄBC1
        {"Ä", 1},                              //
        {"NONAME", 0},                         // a part without a name row is not listed
        {" QA", 0},                            // blanks count
        {"ZZZ", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prefixCount(s, QString::fromUtf8(c.text)), c.count) << c.text;
        EXPECT_EQ(PartPrefixExists(s, QString::fromUtf8(c.text)), c.count > 0) << c.text;
    }
}

TEST_F(PartLookups, PrefixByNameCodeListsThePartNumbers) {
    EXPECT_EQ(prefixCount(s, "8630", PrefixMode::Pnc), 250 + 6);
    EXPECT_EQ(prefixCount(s, "1141", PrefixMode::Pnc), 1 + 1 + 100 + 101);
    platform::Recordset rs = OpenPrefixList(s, "11410", PrefixMode::Pnc);
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.field(1), "11410");
    EXPECT_NE(rs.field(0), "11410"); // the first column is the part number
}

TEST_F(PartLookups, WhereUsedListsEachCatalogueGroupAndNameCodeOnceInOrder) {
    const auto rows = WhereUsed(s, "2811025000");
    ASSERT_EQ(rows.size(), 3u);
    const QStringList expected{"Sedan|A100|28110|28113", "Sedan|A100|28120|28113", "Van|B200|28110|28113"};
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        EXPECT_EQ(QStringList({r.carName, r.catalogNo, r.groupNo, r.pnc}).join('|'), expected[int(i)]);
    }
    // by car name first, whatever the catalogue numbers say
    QStringList cars;
    for (const auto& r : WhereUsed(s, "ORD100"))
        cars << r.carName + "|" + r.catalogNo;
    EXPECT_EQ(cars, QStringList({"Sedan|A100", "Van|B200", "Zephyr|0A50"}));
    // two name codes in one catalogue give two rows; a catalogue of any region counts
    EXPECT_EQ(WhereUsed(s, "AB12").size(), 3u);
    EXPECT_TRUE(WhereUsed(s, "9999900001").empty());
}

TEST_F(PartLookups, MemosComeInTheEditorsOrder) {
    auto& user = s.userDb();
    user.execute(
        "INSERT INTO PARTMEMO (PMPTNO, PMSEQ, PMDATE, PMMEMO) VALUES ('AB12', 2, '20240202', 'second')");
    user.execute(
        "INSERT INTO PARTMEMO (PMPTNO, PMSEQ, PMDATE, PMMEMO) VALUES ('AB12', 1, '20240303', 'first')");
    user.execute(
        "INSERT INTO PARTMEMO (PMPTNO, PMSEQ, PMDATE, PMMEMO) VALUES ('QA001', 1, '20240101', 'other')");
    const auto memos = PartMemos(s, "ab12");
    ASSERT_EQ(memos.size(), 2u);
    EXPECT_EQ(memos[0].memo, "first");
    EXPECT_EQ(memos[1].memo, "second");
}

TEST_F(PartLookups, CatalogueJumpKeepsTheVehicleWhenTheDetailDatabaseIsMissing) {
    ASSERT_TRUE(core::OpenPcDb(s, "A100"));
    s.car.i_BPCNo = "A100";
    s.car.i_VIN = "KMHVIN00000000001";
    s.car.i_CarNm = "Sedan";
    platform::Database* before = s.g_DbPC.get();
    for (const char* missing : {"D400", "NOPE", "../TAV", ""}) {
        EXPECT_FALSE(SelectCatalogue(s, QString::fromUtf8(missing))) << missing;
        EXPECT_EQ(s.car.i_BPCNo, "A100") << missing;
        EXPECT_EQ(s.car.i_VIN, "KMHVIN00000000001") << missing;
        EXPECT_EQ(s.g_DbPC.get(), before) << missing;
    }
}

TEST_F(PartLookups, CatalogueJumpMakesTheCatalogueAVehicleWithoutVinDatesOrCodes) {
    s.car.i_VIN = "KMHVIN00000000001";
    s.car.i_PDate = "20200101";
    s.car.i_OptStr = "*SR*";
    s.car.i_VinUCC[1] = "A";
    ASSERT_TRUE(SelectCatalogue(s, "B200"));
    EXPECT_EQ(s.pcCatalog, "B200");
    const auto& c = s.car;
    EXPECT_EQ(c.i_BPCNo, "B200");
    EXPECT_EQ(c.i_CarNm, "Van");
    EXPECT_EQ(c.i_CarGB, "VN");
    EXPECT_EQ(c.i_optCarGB, "V1");
    EXPECT_EQ(c.i_PKGb, "P");
    EXPECT_EQ(c.i_Reg1, "GEN");
    EXPECT_EQ(c.i_GrTy, "G1");
    EXPECT_EQ(c.i_Sgmt, "CV1");
    EXPECT_TRUE(c.i_VIN.isEmpty());
    EXPECT_TRUE(c.i_PDate.isEmpty());
    EXPECT_TRUE(c.i_OptStr.isEmpty());
    EXPECT_TRUE(c.i_VinUCC[1].isEmpty());
    // the group maps are those of the new catalogue
    EXPECT_EQ(s.grnoMatchMap.value("28110"), "O");
    EXPECT_EQ(GetGroupName(s, "28110"), "Air cleaner"); // the group of the vehicle's segment
    EXPECT_EQ(GetGroupName(s, "99999"), "");
}

} // namespace
