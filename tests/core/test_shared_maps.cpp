/*
 * Lookup maps held in AppState are filled from the databases and cleared again. The description
 * maps depend on g_Lang at the moment of loading, so a change of language shows only after another
 * load. The memo maps are filled from rows of the user database and mark a key with "O". Tests
 * that load from a database call startUp first, while the one that clears the car data needs only
 * a bare state.
 */
#include "CoreFixture.h"
#include "core/SharedMaps.h"

#include <gtest/gtest.h>

using core::AppState;
using testsupport::AppFolder;

TEST(SharedMaps, DescriptionMapsFollowTheLanguage) {
    AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    s.g_Lang.clear();
    core::LoadUccNames(s);
    core::LoadOptionNames(s);
    EXPECT_EQ(s.uccNameMap.value("SD01A"), "Petrol") << "no language reads the English column";
    EXPECT_EQ(s.optionNameMap.value("GBRS1"), "United Kingdom");
    s.g_Lang = "FR";
    core::LoadUccNames(s);
    core::LoadOptionNames(s);
    EXPECT_EQ(s.uccNameMap.value("SDDTA"), "Traction");
    EXPECT_EQ(s.optionNameMap.value("SRS1"), "Toit ouvrant");
    // Keys keep their case, so this row is not SD01A. Its empty text stays empty and does not fall
    // back to English.
    EXPECT_EQ(s.uccNameMap.value("sd01A"), "") << "the French text of that row is empty";
    EXPECT_EQ(s.uccNameMap.value("NOSUCH"), "");
    EXPECT_EQ(s.uccNameMap.value("NOSUCH"), "");
}

TEST(SharedMaps, ClearCarInfoKeepsSecondDateAndSource) {
    AppState s;
    bool captionsCleared = false;
    // The captions lie outside the state, so ClearCarInfo reaches them through this callback.
    s.clearColourCaptions = [&] { captionsCleared = true; };
    s.car.i_BPCNo = "A100";
    s.car.i_VIN = "KMHVIN00000000001";
    s.car.i_SDate = "20200101";
    s.car.i_VinSrc = "D";
    for (int k = 1; k <= 10; ++k)
        s.car.i_VinUCC[size_t(k)] = "X";
    s.partLineMap.insert("11010|1|||P1", "O");
    core::ClearCarInfo(s);
    EXPECT_TRUE(captionsCleared);
    EXPECT_EQ(s.car.i_BPCNo, "");
    EXPECT_EQ(s.car.i_VIN, "");
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(s.car.i_VinUCC[size_t(k)], "");
    EXPECT_TRUE(s.partLineMap.isEmpty());
    // These two fields must survive the clearing.
    EXPECT_EQ(s.car.i_SDate, "20200101");
    EXPECT_EQ(s.car.i_VinSrc, "D");
}

TEST(SharedMaps, MemoMapsFromTheUserDatabase) {
    AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    auto& db = *s.g_DbUser;
    db.execute("INSERT INTO PARTMEMO (PMPTNO, PMSEQ) VALUES ('P1', 1)");
    db.execute(
        "INSERT INTO GRMEMO (GMBPNO, GMGRNO, GMILPG, GMPNCD, GMSEQ) VALUES ('A100', '28110', 1, '12', 1)");
    db.execute(
        "INSERT INTO GRMEMO (GMBPNO, GMGRNO, GMILPG, GMPNCD, GMSEQ) VALUES ('A100', '28110', 2, '7', 2)");
    // The doubled quote is SQL for the number A'1, which is asked for below to show that a quote
    // does not break the query.
    db.execute(
        "INSERT INTO GRMEMO (GMBPNO, GMGRNO, GMILPG, GMPNCD, GMSEQ) VALUES ('A''1', '28110', 1, '9', 3)");
    core::LoadPartMemoKeys(s);
    core::LoadGroupMemoKeys(s);
    EXPECT_EQ(s.partMemoMap.value("P1"), "O");
    EXPECT_EQ(s.groupMemoMap.value(core::groupMemoKey("A100", "28110", 2, "7")), "O");
    // The key is its parts joined without a separator: A100, 28110, 2 and 7.
    EXPECT_EQ(s.groupMemoMap.value("A100281102"
                                   "7"),
              "O");

    // This entry matches no row, so a reload of the group map would lose it.
    s.groupMemoMap.insert("kept", "O");
    core::LoadPageMemoPncs(s, "A100", "28110", 1);
    EXPECT_EQ(s.pageMemoMap.keys(), QStringList{"12"});
    core::LoadPageMemoPncs(s, "A100", "28110", 2);
    EXPECT_EQ(s.pageMemoMap.keys(), QStringList{"7"}) << "the map holds the page on screen only";
    core::LoadPageMemoPncs(s, "A'1", "28110", 1);
    EXPECT_EQ(s.pageMemoMap.keys(), QStringList{"9"});
    EXPECT_EQ(s.groupMemoMap.value("kept"), "O") << "the page memo load leaves the group memo map alone";
}
