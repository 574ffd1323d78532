/*
 * The tests follow a VIN from typed text to catalogue: the search key, the vehicle record from one
 * of the VIN databases, its option string, and the catalogues that fit its model code, dates and
 * area. Each database test starts a fresh AppState on its own folder and inserts just the rows it
 * needs. The lookups return a car of their own, while the catalogue search reads s.car, so those
 * tests fill s.car first and pass a chosen candidate to TakeCatalog last.
 */
#include "CoreFixture.h"
#include "vehicle/CatalogMatch.h"
#include "vehicle/VinDecoding.h"

#include <gtest/gtest.h>

using core::AppState;
using testsupport::AppFolder;
using namespace vehicle;

namespace {

// Catalogues of one model code "MC1" with areas, dates and a second catalogue for two fits.
const char* kCatalogues =
    "DELETE FROM MDBCATPF;"
    "INSERT INTO MDBCATPF (CMBPNO, CMCRNM, CMCRGB, CMPCGB, CMPKGB, CMHSGB, CMHKGB, CMEFIN, CMEFOT, CMVIEW, "
    "CMRDOM)"
    " VALUES ('K10', 'Sedan 2019', 'SD', 'S1', 'K', 'P', 'H1', '20190101', '20210101', 'Y', 'Y'),"
    "        ('K20', 'Sedan 2021', 'SD', 'S1', 'K', 'T', 'H1', '20210101', '', 'Y', 'Y'),"
    "        ('K30', 'Sedan 2023', 'SD', 'S1', 'K', 'P', 'H1', '20230101', '', 'N', 'Y');"
    "INSERT INTO MDBMLAPF (MLBPNO, MLMICD, MLAREA, MLUCDT, MLUC01, MLUC02) VALUES"
    " ('K10', 'MC1', '', 'D1', 'A', 'B'), ('K10', 'MC1', 'A99', 'D1', 'A', 'B'),"
    " ('K10', 'MC1', 'B20', 'D2', 'A', 'C'), ('K10', 'MC1', 'K01', 'D3', 'X', ''),"
    " ('K20', 'MC1', '', 'D1', 'A', 'B'), ('K30', 'MC1', '', 'D1', 'Z', '');";

// Replaces the rows of MDBCATPF with the three test catalogues and hands back the same state.
// startUp must come first, as it opens the database that the script runs on.
AppState& started(AppState& s, const AppFolder& app) {
    testsupport::startUp(s, app);
    s.g_DbCatalog->executeScript(kCatalogues);
    return s;
}

// Turns candidates into texts such as K10/D1 and sorts them, so the comparisons don't depend on
// the order in which the search returns them. Expected lists must therefore be written in sorted
// order.
QStringList numbers(const std::vector<CatalogCandidate>& v) {
    QStringList out;
    for (const auto& c : v)
        out << c.CMBPNO + "/" + c.MLUCDT;
    out.sort();
    return out;
}

} // namespace

// Text made of digits alone is a serial, kind N, and is filled with zeros to six places: 123
// becomes 000123, while eight digits stay as they are. A sign, an exponent or a comma makes it
// kind C, which keeps the text as typed.
TEST(VinDecoding, TypedTextsThatAreNotAWholeVin) {
    struct Case {
        const char* text;
        const char* key;
        const char* kind;
    } cases[] = {{"12345", "012345", "N"},      {"123", "000123", "N"},
                 {"12345678", "12345678", "N"}, {"KMH", "KMH", "C"},
                 {"1e3", "1e3", "C"},           {"-5", "-5", "C"},
                 {"1,000", "1,000", "C"},       {"KMHVIN000000000001", "KMHVIN000000000001", "C"}};
    for (const Case& c : cases) {
        const auto search = CandidateSearchFor(c.text);
        EXPECT_EQ(search.key, c.key) << c.text;
        EXPECT_EQ(search.kind, c.kind) << c.text;
    }
}

// The standard and optional texts are cut into slots of the given width, blank slots are dropped,
// and nation and area follow, with A99 for an empty one. With width 4, "0001", four blanks and
// "0002" give two options. A short last slot is kept, as 00010 gives 0001 and 0. Without options
// the result is empty, even when nation and area are known.
TEST(VinDecoding, OptionStringFromFixedWidthSlots) {
    struct Case {
        QString standard, optional;
        int width;
        QString nation, area, expected;
    } cases[] = {
        {"0001    0002", "0003", 4, "K01", "B20", "*0001*0002*0003*K01*B20*"},
        {"0001", "", 4, "", "", "*0001*A99*A99*"},
        {"", "", 4, "K01", "B20", ""},
        {"ABCDEF12345", "", 6, "GBR", "A01", "*ABCDEF*12345*GBR*A01*"},
        {"00010", "", 4, "K01", "", "*0001*0*K01*A99*"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildOptionString(c.standard, c.optional, c.width, c.nation, c.area), c.expected)
            << c.standard.toStdString();
}

TEST(VinDecoding, DomesticVinPrefersTheOverseasDatabaseAndBuildsOptions) {
    AppFolder app;
    AppState s;
    started(s, app);
    // The same VIN goes into both databases with different tags and areas, so the values read back
    // tell which row was taken.
    s.g_DbDVin->execute(
        "INSERT INTO MDBVNDPF (VDVIN, VDVINS, VDMICD, VDNAIF, VDAREA, VDOOCN, VDVER, VDPDAT, VXTAG)"
        " VALUES ('KMHAB12CD34', '567890', 'MC1', 'K01XX', '', 'OC', 'V1', '20200505', '')");
    s.g_Db5Vin->execute(
        "INSERT INTO MDBVNDPF (VDVIN, VDVINS, VDMICD, VDNAIF, VDAREA, VDOOCN, VDVER, VDPDAT, VDSDAT,"
        " VXTAG, VDECRD) VALUES ('KMHAB12CD34', '567890', 'MC1', 'K01XX', 'B20', 'OC', 'V1', '20200505',"
        " '20200601', '5', 'WH')");
    // The option row is keyed by the whole nation K01XX, while the finished option string carries
    // just its first three characters, K01.
    s.g_DbCatalog->execute(
        "INSERT INTO MDBVNOPF (VOMICD, VONAIF, VOOOCN, VOVER, VOTPGB, VOUCDT, VOSOPT, VOOOPT)"
        " VALUES ('MC1', 'K01XX', 'OC', 'V1', 'P', 'D2', '0001    0002', '0003')");
    auto car = LookupDomesticVin(s, "KMHAB12CD34567890");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->i_VinTag, "5") << "5_VIN is searched first";
    EXPECT_EQ(car->i_SDate, "20200601");
    EXPECT_EQ(car->i_VinSrc, "D");
    EXPECT_EQ(car->i_ExColor, "WH");
    EXPECT_TRUE(s.car.i_VIN.isEmpty()) << "decoding writes no shared state";
    // The option row holds P in VOTPGB, so the car needs its i_TPGB before the options are looked
    // up.
    car->i_TPGB = "P";
    ApplyDomesticOptions(s, *car);
    EXPECT_EQ(car->i_DT, "D2");
    EXPECT_EQ(car->i_OptStr, "*0001*0002*0003*K01*B20*");
    EXPECT_FALSE(LookupDomesticVin(s, "KMHAB12CD34567891"));
}

TEST(VinDecoding, ExportAndOldVinFields) {
    AppFolder app;
    AppState s;
    started(s, app);
    s.g_DbEVin->execute(
        "INSERT INTO MDBVNEPF (VEVIN, VEVINS, VEMICD, VENAIF, VEAREA, VEOOCN, VEVER, VEPDAT, VEYEAR)"
        " VALUES ('KMHEX000001', '000001', 'MC1', '', '', 'OC', 'V1', '20200505', '2020')");
    s.g_DbCatalog->execute("INSERT INTO MDBVNNPF (VNMICD, VNNAIF, VNOOCN, VNVER, VNUCDT, VNSOPT, VNOOPT)"
                           " VALUES ('MC1', '', 'OC', 'V1', 'E1', 'AAAAAABBBBBB', '')");
    // A value left in the shared car must not show up in the result: the lookup has to start from
    // an empty record.
    s.car.i_SDate = "stale";
    auto car = LookupExportVin(s, "KMHEX000001000001");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->i_SDate, "");
    EXPECT_EQ(car->i_Year, "2020");
    ApplyExportOptions(s, *car);
    EXPECT_EQ(car->i_OptStr, "*AAAAAA*BBBBBB*A99*A99*") << "no nation matches rows without one";

    // The row gives neither a tag nor a type, so the 4 and the T checked below come from the
    // lookup itself.
    s.g_DbOldVin->execute("INSERT INTO MDBOVMPF (OVVIN, OVVINS, OVMICD, OVPDAT, OVECRD, OVICRD) VALUES"
                          " ('OLDOLD00001', '000009', 'MC1', '20200505', 'R1', 'I1')");
    car = LookupOldVin(s, "OLDOLD00001000009");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->i_VinTag, "4");
    EXPECT_EQ(car->i_TPGB, "T");
    EXPECT_EQ(car->i_InColor, "I1");
}

// A vehicle whose nation is "A99" (none of its own) also takes the option rows kept for no nation.
TEST(VinDecoding, NationA99TakesOptionRowsWithoutANation) {
    AppFolder app;
    AppState s;
    started(s, app);
    s.g_DbCatalog->executeScript(
        "INSERT INTO MDBVNOPF (VOMICD, VONAIF, VOOOCN, VOVER, VOTPGB, VOUCDT, VOSOPT, VOOOPT)"
        " VALUES ('MC1', '', 'OC', 'V1', 'P', 'D2', '0001', '');"
        "INSERT INTO MDBVNNPF (VNMICD, VNNAIF, VNOOCN, VNVER, VNUCDT, VNSOPT, VNOOPT)"
        " VALUES ('MC1', '', 'OC', 'V1', 'E1', 'AAAAAA', '');");
    // A99XX is cut to A99 and finds the rows whose nation is empty. The domestic case cuts slots
    // of four characters, the export case slots of six.
    struct Case {
        bool domestic;
        const char* naif;
        const char* driveType;
        const char* optStr;
    } cases[] = {
        {true, "A99XX", "D2", "*0001*A99*A99*"},
        {false, "A99XX", "E1", "*AAAAAA*A99*A99*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.domestic ? "domestic" : "export");
        // The car is emptied for each case, so the option string of the case before can't make
        // this one pass.
        s.car = {};
        s.car.i_MiCd = "MC1";
        s.car.i_OoCn = "OC";
        s.car.i_Ver = "V1";
        s.car.i_TPGB = "P";
        s.car.i_Naif = c.naif;
        if (c.domestic)
            ApplyDomesticOptions(s, s.car);
        else
            ApplyExportOptions(s, s.car);
        EXPECT_EQ(s.car.i_DT, c.driveType);
        EXPECT_EQ(s.car.i_OptStr, c.optStr);
    }
}

TEST(CatalogMatch, DateWindowAreaAndOverseasTag) {
    AppFolder app;
    AppState s;
    started(s, app);
    // A catalogue fits from its first day up to, but not including, its end day, and an empty end
    // day leaves it open. K30 has CMVIEW N and turns up just in the case with tag 5. In the B20
    // case the area finds the D2 row and the nation K01 finds the D3 row, whose MLAREA is K01.
    struct Case {
        const char* pdate;
        const char* sdate;
        const char* area;
        const char* naif;
        const char* tag;
        QStringList expected;
        MatchWhen when = MatchWhen::Current;
    } cases[] = {
        {"20190101", "", "", "", "", {"K10/D1"}},                      // the first day is inside
        {"20210101", "", "", "", "", {"K20/D1"}},                      // the end day is outside
        {"20200505", "20210105", "", "", "", {"K20/D1"}},              // the second date decides
        {"20200505", "", "A99", "", "", {"K10/D1"}},                   // A99 matches '' and A99 rows once
        {"20200505", "", "B20", "K01", "", {"K10/D2", "K10/D3"}},      // area or nation, not ''
        {"20100101", "", "", "", "5", {"K10/D1", "K20/D1", "K30/D1"}}, // overseas: any date
        {"20100101", "", "", "", "", {}},
        {"20210101", "", "", "", "", {"K20/D1"}, MatchWhen::Later}, // later: the first day is inside
    };
    for (const Case& c : cases) {
        s.car = {};
        s.car.i_MiCd = "MC1";
        s.car.i_PDate = c.pdate;
        s.car.i_SDate = c.sdate;
        s.car.i_Area = c.area;
        s.car.i_Naif = c.naif;
        s.car.i_VinTag = c.tag;
        EXPECT_EQ(numbers(FindCatalogCandidates(s, c.when, MatchMode::Vin)), c.expected)
            << c.pdate << " " << c.area;
    }
}

TEST(CatalogMatch, LaterCatalogueAndOldVinMode) {
    AppFolder app;
    AppState s;
    started(s, app);
    s.car.i_MiCd = "MC1";
    s.car.i_PDate = "20220101";
    // K20 now ends on the very date of the car. The end day is outside and K10 ended a year
    // earlier, so no current catalogue is left.
    s.g_DbCatalog->execute("UPDATE MDBCATPF SET CMEFOT = '20220101' WHERE CMBPNO = 'K20'");
    EXPECT_TRUE(FindCatalogCandidates(s, MatchWhen::Current, MatchMode::Vin).empty());
    const auto later = FindCatalogCandidates(s, MatchWhen::Later, MatchMode::Vin);
    EXPECT_TRUE(later.empty()) << "K30 is not offered";
    s.g_DbCatalog->execute("UPDATE MDBCATPF SET CMVIEW = 'Y' WHERE CMBPNO = 'K30'");
    const auto offered = FindCatalogCandidates(s, MatchWhen::Later, MatchMode::Vin);
    ASSERT_EQ(offered.size(), 1u);
    // Taking a later catalogue moves the car's date to that catalogue's first day, from 20220101
    // to 20230101. MLUC01 lands in i_VinUCC[1], so that array counts from one.
    TakeCatalog(s, s.car, offered[0], {false, true});
    EXPECT_EQ(s.car.i_PDate, "20230101");
    EXPECT_EQ(s.car.i_BPCNo, "K30");
    EXPECT_EQ(s.car.i_VinUCC[1], "Z");
    EXPECT_EQ(s.car.i_DT, "") << "only old VINs take the drive type of the model row";

    s.car = {};
    s.car.i_MiCd = "MC1";
    s.car.i_PDate = "20200505";
    s.car.i_Area = "ZZZ";
    // Area ZZZ stands in no model row, yet K10 is found. Its four rows give three candidates,
    // because the two with D1 count once.
    const auto old = FindCatalogCandidates(s, MatchWhen::Current, MatchMode::OldVin);
    EXPECT_EQ(numbers(old), (QStringList{"K10/D1", "K10/D2", "K10/D3"})) << "no area condition for old VINs";
    // The order of the candidates isn't fixed here, so the check asks for some drive type and not
    // for a certain one.
    TakeCatalog(s, s.car, old[0], {true, false});
    EXPECT_FALSE(s.car.i_DT.isEmpty());
    EXPECT_EQ(s.car.i_TPGB, "P");
    EXPECT_EQ(s.car.i_HkGB, "H1");
}
