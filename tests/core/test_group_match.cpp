/*
 * Builds a small MDBGDSPF table in a temporary folder, runs the sub-group match over it and reads
 * the result from two maps in AppState. In ugrMatchMap a unit group reads "1" when a row of it
 * fits and "X" when none does, while grnoMatchMap marks the groups that fitted with "O".
 * openGroups has to come first because it puts the database into the state. The vehicle in s.car,
 * and partLineGroupMap where there is a VIN, are set after it and before the match.
 */
#include "TestSupport.h"
#include "core/AppState.h"
#include "core/GroupMatch.h"

#include <gtest/gtest.h>

#include <functional>

using core::AppState;

namespace {

// Group conditions: (unit group, group, drive type, UCC01, option count, option 1, option 2).
void openGroups(AppState& s, testsupport::TempFolder& dir, const QString& rows) {
    // Every condition column defaults to an empty text, so a row restricts the vehicle only by the
    // columns its INSERT names. GDBPNO defaults to K10, the catalogue that the state and the
    // vehicle are given below.
    QString script =
        "CREATE TABLE MDBGDSPF (GDBPNO TEXT DEFAULT 'K10', GDUGNO TEXT, GDGRNO TEXT, GDUCDT TEXT DEFAULT '',"
        " GDUCWT TEXT DEFAULT '', GDUC01 TEXT DEFAULT '', GDUC02 TEXT DEFAULT '', GDUC03 TEXT DEFAULT '',"
        " GDUC04 TEXT DEFAULT '', GDUC05 TEXT DEFAULT '', GDUC06 TEXT DEFAULT '', GDUC07 TEXT DEFAULT '',"
        " GDUC08 TEXT DEFAULT '', GDUC09 TEXT DEFAULT '', GDUC10 TEXT DEFAULT '', GDOPCT INTEGER DEFAULT 0,"
        " GDOP01 TEXT DEFAULT '', GDOP02 TEXT DEFAULT '', GDOP03 TEXT DEFAULT '', GDOP04 TEXT DEFAULT '',"
        " GDOP05 TEXT DEFAULT '');";
    // VALUES with nothing after it is a syntax error in SQL, so an empty row list leaves the table
    // created but unfilled.
    if (!rows.isEmpty())
        script += "INSERT INTO MDBGDSPF (GDUGNO, GDGRNO, GDUCDT, GDUC01, GDOPCT, GDOP01, GDOP02) VALUES " +
                  rows + ";";
    s.g_DbPC = testsupport::makeDatabase(dir.file("K10.mdb"), script);
    s.pcCatalog = "K10";
    s.car.i_BPCNo = "K10";
}

} // namespace

TEST(GroupMatch, ModelVehicleByAttributeCodesAndDriveType) {
    testsupport::TempFolder dir;
    AppState s;
    openGroups(s, dir,
               "('U1', 'G1', '', 'A', 0, 'NOPE', ''), ('U1', 'G2', '', 'B', 0, '', '')," // one fits: "1"
               "('U2', 'G3', 'D2', '', 0, '', ''), ('U2', 'G4', '', 'B', 0, '', ''),"    // none fit: "X"
               "('U3', 'G5', '', '', 0, '', '')");
    // Index 1 belongs to GDUC01. G1 asks for A and fits, while G2 and G4 ask for B and do not. G3
    // has no code but asks for drive type D2, which the D1 set below fails.
    s.car.i_VinUCC[1] = "A";
    s.car.i_DT = "D1";
    core::MatchSubGroups(s);
    EXPECT_EQ(s.ugrMatchMap.value("U1"), "1") << "options are not tested without a VIN";
    EXPECT_EQ(s.ugrMatchMap.value("U2"), "X");
    EXPECT_EQ(s.ugrMatchMap.value("U3"), "1") << "an empty column never excludes";
    EXPECT_EQ(s.grnoMatchMap.value("G1"), "O");
    // value() gives an empty string for a missing key too, so contains() is what shows below that
    // G3 has no entry.
    EXPECT_EQ(s.grnoMatchMap.value("G2"), "");
    EXPECT_FALSE(s.grnoMatchMap.contains("G3"));
}

TEST(GroupMatch, VinVehicleNeedsOptionsCountAndFittingLines) {
    testsupport::TempFolder dir;
    AppState s;
    openGroups(s, dir,
               "('U1', 'G1', '', '', 0, 'O1', '-O9')," // options fit
               "('U2', 'G2', '', '', 0, '+O9', ''),"   // required code missing
               "('U3', 'G3', '', '', 0, '', 'O2'),"    // an empty condition is skipped
               "('U7', 'G7', '', '', 0, '', 'O9'),"    // and the ones after it still count
               "('U4', 'G4', '', '', 0, '', ''),"      // no fitting part line in G4
               "('U5', 'G5', '', '', 2, '', ''), ('U6', 'G5', '', '', 1, '', '')");
    s.car.i_VIN = "KMHAB12CD34567890";
    // The codes stand between stars. O1 is there and O9 is not, so G1 passes both of its
    // conditions ("O1" present, "-O9" absent), G2 fails on "+O9", G3 passes on O2 and G7 fails on
    // O9.
    s.car.i_OptStr = "*O1*O2*K01*A99*";
    // G4 is left out on purpose. Its row has no condition at all, so the missing part-line group
    // is the one thing that turns U4 into "X".
    for (const char* g : {"G1", "G2", "G3", "G5", "G7"})
        s.partLineGroupMap.insert(g, "O");
    core::MatchSubGroups(s);
    EXPECT_EQ(s.ugrMatchMap.value("U1"), "1");
    EXPECT_EQ(s.ugrMatchMap.value("U2"), "X");
    EXPECT_EQ(s.ugrMatchMap.value("U3"), "1");
    EXPECT_EQ(s.ugrMatchMap.value("U7"), "X");
    EXPECT_EQ(s.ugrMatchMap.value("U4"), "X");
    EXPECT_EQ(s.ugrMatchMap.value("U6"), "1") << "the lower count comes first and is remembered";
    EXPECT_EQ(s.ugrMatchMap.value("U5"), "1");
}

TEST(GroupMatch, EqualCountsOfOneGroupBothFit) {
    testsupport::TempFolder dir;
    AppState s;
    // equal counts sort in table order; the carried count is that of the group's first row
    openGroups(s, dir, "('U1', 'G1', '', '', 1, 'O1', ''), ('U2', 'G1', '', '', 1, '', '')");
    s.car.i_VIN = "V";
    s.car.i_OptStr = "*O1*K01*A99*";
    s.partLineGroupMap.insert("G1", "O");
    core::MatchSubGroups(s);
    EXPECT_EQ(s.ugrMatchMap.value("U1"), "1");
    EXPECT_EQ(s.ugrMatchMap.value("U2"), "1") << "an equal count keeps fitting";
}

TEST(GroupMatch, NoRowsLeaveBothMapsEmpty) {
    testsupport::TempFolder dir;
    AppState s;
    openGroups(s, dir, "");
    // A leftover entry shows that the match empties the map even when the table gives it no row to
    // write.
    s.ugrMatchMap.insert("old", "1");
    core::MatchSubGroups(s);
    EXPECT_TRUE(s.ugrMatchMap.isEmpty());
    EXPECT_TRUE(s.grnoMatchMap.isEmpty());
}

TEST(GroupMatch, MapsAreMadeAgainOnlyWhenTheirInputsChanged) {
    testsupport::TempFolder dir;
    AppState s;
    openGroups(s, dir, "('U1', 'G1', '', 'A', 0, '', ''), ('U2', 'G2', '', 'B', 0, '', '')");
    s.car.i_VinUCC[1] = "A";
    core::MatchSubGroups(s);
    ASSERT_EQ(s.ugrMatchMap.value("U1"), "1");
    // the rows go: maps made again from them would be empty, so unchanged maps prove that the
    // match was not made again
    s.g_DbPC->execute("DELETE FROM MDBGDSPF");
    // The new row has no conditions, so a fresh match would hold U9 and lose U1. Finding U1 still
    // at "1" therefore means the old maps were kept.
    s.g_DbPC->execute("INSERT INTO MDBGDSPF (GDUGNO, GDGRNO, GDUC01) VALUES ('U9', 'G9', '')");
    core::MatchSubGroupsIfChanged(s);
    EXPECT_EQ(s.ugrMatchMap.value("U1"), "1") << "same vehicle, same database: the maps stand";

    // Each change touches one input of the match, so a failure names the input that went
    // unnoticed.
    struct Change {
        const char* what;
        std::function<void(AppState&)> apply;
    };
    const Change changes[] = {
        {"an attribute code", [](AppState& st) { st.car.i_VinUCC[1] = "B"; }},
        {"the drive type", [](AppState& st) { st.car.i_DT = "D1"; }},
        {"the part-line groups", [](AppState& st) { st.partLineGroupMap.insert("G9", "O"); }},
        {"maps made by hand", [](AppState& st) { st.groupMatchMadeFor.reset(); }},
    };
    for (const Change& c : changes) {
        // A full match first brings the maps in step with the current inputs. The table is then
        // edited directly, which the check for changed inputs does not notice by itself, so U8 can
        // appear only if the applied change caused a new match.
        core::MatchSubGroups(s); // U9 only
        s.g_DbPC->execute("UPDATE MDBGDSPF SET GDUGNO = 'U8'");
        c.apply(s);
        core::MatchSubGroupsIfChanged(s);
        EXPECT_EQ(s.ugrMatchMap.value("U8"), "1") << c.what << " changed: made again";
        // The row and the inputs go back to a common start, so that the next change really differs
        // from what the maps were last made for.
        s.g_DbPC->execute("UPDATE MDBGDSPF SET GDUGNO = 'U9'");
        s.car.i_VinUCC[1] = "";
        s.car.i_DT = "";
        s.partLineGroupMap.clear();
    }
}
