/*
 * Checks how a large group index or a search text becomes a list of unit group tiles, and how a
 * tile's caption and thumbnail file are named. Each test builds its own catalogue fixture, so a
 * changed state or dropped table does not reach another test. The tile queries return an optional:
 * it has no value when no rows were found or the query failed, and holds an empty vector when rows
 * were found but none fits.
 */
#include "GroupsTestSupport.h"
#include "groups/GroupFilter.h"

#include <gtest/gtest.h>

#include <optional>

using groups::TileRow;

namespace {

QStringList unitGroups(const std::optional<std::vector<TileRow>>& rows) {
    QStringList out;
    if (rows)
        for (const TileRow& r : *rows)
            out << r.unitGroup;
    return out;
}

struct FilterCase {
    const char* what;
    const char* lang;
    int largeGroup; // -1: a text search
    const char* text;
    bool matchAll;
    bool rows; // the query found rows
    QStringList expected;
};

} // namespace

TEST(GroupFilter, ShowsTheUnitGroupsOfTheFilter) {
    const FilterCase cases[] = {
        {"ON: fitting unit groups of the segment and region",
         "EG",
         0,
         "",
         false,
         true,
         {"110", "115", "130", "140"}},
        {"ALL adds the present, not fitting ones",
         "EG",
         0,
         "",
         true,
         true,
         {"110", "115", "120", "130", "140"}},
        {"another large group", "EG", 1, "", false, true, {"210"}},
        {"an index outside 0..5 has no rows", "EG", 6, "", true, false, {}},
        {"a number prefix", "EG", -1, "11", false, true, {"110", "115"}},
        {"* is any run; every group type, one region",
         "EG",
         -1,
         "1*0",
         false,
         true,
         {"110", "130", "140", "150"}},
        {"rows found but none fits", "EG", -1, "12", false, true, {}},
        {"the same in ALL", "EG", -1, "12", true, true, {"120"}},
        {"a number is never matched against names", "EG", -1, "100", true, false, {}},
        {"names ignore case", "EG", -1, "ENGINE", false, true, {"110", "150"}},
        {"an & in a name", "EG", -1, "&", false, true, {"110"}},
        {"a quote is found literally", "EG", -1, "r's s", false, true, {"115"}},
        {"% matches itself only", "EG", -1, "%", false, true, {"140"}},
        {"_ matches itself only", "EG", -1, "y_r", false, true, {"140"}},
        {"\\ matches itself only", "EG", -1, "\\", false, true, {"140"}},
        {"a name missing in the language finds nothing", "EG", -1, "Schmier", true, false, {}},
        {"Cyrillic ignores case", "RU", -1, "двигатель", false, true, {"110"}},
        {"typed in capitals too", "RU", -1, "ДВИГ", false, true, {"110"}},
        {"* runs over blanks and signs", "EG", -1, "ENGINE*BLOCK", false, true, {"110"}},
        {"a with umlaut ignores case", "GE", -1, "RÄDER", false, true, {"130"}},
        {"Hangul", "KR", -1, "엔진", false, true, {"110"}},
        {"no hit", "EG", -1, "nothing like it", false, false, {}},
    };
    for (const FilterCase& c : cases) {
        grouptest::Catalogue cat;
        cat.s.g_Lang = c.lang;
        // An index of 0 or more goes to the large group query, where 6 yields no value; -1 goes to
        // the text query, the only one that reads c.text.
        const auto rows = c.largeGroup >= 0 ? groups::LargeGroupTiles(cat.s, c.largeGroup, c.matchAll)
                                            : groups::TextTiles(cat.s, c.text, c.matchAll);
        // The text 12 shows why both checks are needed: without ALL it has a value but no tiles,
        // while a text with no hit has no value, and unitGroups() turns both into an empty list.
        EXPECT_EQ(rows.has_value(), c.rows) << c.what;
        EXPECT_EQ(unitGroups(rows), c.expected) << c.what;
    }
}

TEST(GroupFilter, ATileTakesTheFirstRowOfItsUnitGroup) {
    grouptest::Catalogue cat;
    const auto rows = groups::LargeGroupTiles(cat.s, 0, true);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 5u);
    const TileRow& seat = (*rows)[1];
    EXPECT_EQ(seat.unitGroup, "115");
    EXPECT_EQ(seat.thumbPage, "1") << "the lower thumbnail page comes first";
    // The name is put together from segment, large group code, thumbnail page and unit group: S1 +
    // EN + 1 + 115.
    EXPECT_EQ(groups::ThumbnailName("S1", seat), "S1EN1115.gif");
    EXPECT_EQ(groups::TileText(seat), "115 : Driver's seat");
    const TileRow& oil = (*rows)[2];
    EXPECT_EQ(oil.match, "X");
    EXPECT_EQ(groups::ThumbnailName("S1", oil), "S1EN120.gif") << "a null page adds nothing";
    EXPECT_EQ(groups::TileText(oil), "120 : ") << "no name in the language";
}

TEST(GroupFilter, TextTilesTakeTheLargeGroupOfTheirRow) {
    grouptest::Catalogue cat;
    const auto rows = groups::TextTiles(cat.s, "Clutch", false);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    // A text search has no index to take the code from, so it follows the row: 210 lies in large
    // group 1 and gets MI where group 0 gets EN.
    EXPECT_EQ(groups::ThumbnailName("S1", rows->front()), "S1MI1210.gif");
}

TEST(GroupFilter, AFailingQueryCountsAsNoRows) {
    grouptest::Catalogue cat;
    cat.s.g_DbPC->execute("DROP TABLE MDBGNMPF");
    EXPECT_FALSE(groups::LargeGroupTiles(cat.s, 0, true));
    EXPECT_FALSE(groups::TextTiles(cat.s, "Engine", true));
    // The count does not need the table dropped above, so it still gives 9; losing MDBUGIPF brings
    // it to 0, the value a failing query leaves.
    EXPECT_EQ(groups::UnitGroupCount(cat.s), 9);
    cat.s.g_DbPC->execute("DROP TABLE MDBUGIPF");
    EXPECT_EQ(groups::UnitGroupCount(cat.s), 0);
}

TEST(GroupFilter, ThePackPathStaysInItsFolder) {
    grouptest::Catalogue cat;
    EXPECT_EQ(groups::ThumbnailPackPath(cat.s), cat.dir.file("DATA/UGROUP/S1.tkf"));
    // Each of these segments holds a path separator, so the result is an empty path rather than
    // one that leads out of or below DATA/UGROUP.
    for (const char* bad : {"../S1", "a/b", "x\\..\\..\\y"}) {
        cat.s.car.i_Sgmt = bad;
        EXPECT_TRUE(groups::ThumbnailPackPath(cat.s).isEmpty()) << bad;
    }
}
