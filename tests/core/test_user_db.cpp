/*
 * Checks how start-up brings the user database to the current layout and how the VIN history in it
 * is kept. The layout tests write or reuse a USER_TAV.mdb, run the whole start-up and then inspect
 * the database through AppState. The history tests call core::AddVinHistory on a started state and
 * read VINBAK directly, where BAKSEQ 1 is the newest entry.
 */
#include "CoreFixture.h"
#include "core/UserDb.h"

#include <gtest/gtest.h>

using core::AppState;
using testsupport::AppFolder;

namespace {

// Puts the whole schema into one text. The sorting makes two dumps equal when the same objects
// exist, regardless of the order in which they are stored.
QString schemaOf(platform::Database& db) {
    QStringList parts;
    auto rs = db.query("SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
    while (rs.next())
        parts << rs.field(0) + " " + rs.field(1) + " " + rs.field(2);
    return parts.join("\n");
}

// A user database of an older release: no month columns, other indexes, no Russian names.
void writeOldUserDb(const AppFolder& app) {
    // SQLite index names are unique in the whole database, so they carry the table name in front;
    // indexes() gives them without it, PARTMEMO_idxdate as idxdate. GRMEMO has no index and VINBAK
    // is absent, so the upgrade must add both.
    testsupport::makeDatabase(
        app.file("USER_TAV.mdb"),
        "CREATE TABLE SHOPLIST (PARTNO TEXT, BPCNO TEXT, CARNAME TEXT, PNC TEXT, PARTNAME TEXT,"
        " QTY INTEGER, PRICE REAL);"
        "CREATE INDEX SHOPLIST_PrimaryKey ON SHOPLIST (PARTNO);"
        "CREATE INDEX SHOPLIST_idxCar ON SHOPLIST (BPCNO);"
        "INSERT INTO SHOPLIST (PARTNO, QTY) VALUES ('P1', 2), ('P2', 1);"
        "CREATE TABLE JOBTITLE (JTCODE TEXT, JTDESC TEXT, JTDATE TEXT, JTMODE TEXT);"
        "CREATE TABLE JOBLIST (JCCODE TEXT, JCBPCNO TEXT, JCCARNM TEXT, JCPTNO TEXT, JCPNAME TEXT,"
        " JCPNC TEXT, JCQTY INTEGER);"
        "CREATE TABLE PARTMEMO (PMPTNO TEXT, PMSEQ INTEGER, PMDATE TEXT, PMMEMO TEXT);"
        "CREATE INDEX PARTMEMO_idxdate ON PARTMEMO (PMDATE);"
        "CREATE TABLE GRMEMO (GMBPNO TEXT, GMGRNO TEXT, GMILPG INTEGER, GMPNCD TEXT, GMSEQ INTEGER,"
        " GMDATE TEXT, GMMEMO TEXT);"
        "CREATE TABLE PARTPRICE (PARTNO TEXT, PNAMEEG TEXT, PRICE REAL, DCRATE REAL, DCPRICE REAL);"
        "CREATE TABLE PARTIMAGE (PIPTNO TEXT, PIILPG TEXT, PIFTYP TEXT);");
}

} // namespace

TEST(UserDb, OldDatabaseIsBroughtToTheCurrentLayout) {
    AppFolder app;
    writeOldUserDb(app);
    AppState s;
    testsupport::startUp(s, app);
    auto& db = *s.g_DbUser;
    QStringList shopIndexes = db.indexes("SHOPLIST");
    // Sorted because the order in which the indexes are listed does not matter here.
    shopIndexes.sort();
    EXPECT_EQ(shopIndexes, (QStringList{"idxKey", "idxPartNo"}));
    // The added columns must be filled with 0 and an empty text. Had they stayed NULL, neither
    // comparison would match and the count would be 0 instead of 2.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SHOPLIST WHERE SHOPSEQ = 0 AND SHOPYM = ''").toInt(), 2);
    EXPECT_TRUE(db.hasColumn("JOBLIST", "JCYM"));
    EXPECT_TRUE(db.hasColumn("JOBLIST", "JCSEQ"));
    EXPECT_EQ(db.indexes("JOBLIST"), QStringList{"idxKey"});
    EXPECT_TRUE(db.hasColumn("PARTPRICE", "PNAMERU"));
    EXPECT_EQ(db.indexes("PARTMEMO"), QStringList{"idxdate"}) << "an index named idxdate in any case counts";
    EXPECT_EQ(db.indexes("GRMEMO"), QStringList{"IdxDate"});
    EXPECT_TRUE(db.hasTable("VINBAK"));
    EXPECT_EQ(db.scalar("SELECT QTY FROM SHOPLIST WHERE PARTNO = 'P1'").toInt(), 2) << "rows are kept";
}

TEST(UserDb, CurrentDatabaseIsLeftUntouched) {
    AppFolder app;
    QString before;
    {
        AppState first;
        testsupport::startUp(first, app);
        // Taken before the first state ends; the second start needs that state gone.
        before = schemaOf(*first.g_DbUser);
    }
    AppState s;
    testsupport::startUp(s, app);
    EXPECT_EQ(schemaOf(*s.g_DbUser), before);
}

TEST(UserDb, VinHistoryKeepsTheLatestTwenty) {
    AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    // One more entry than the history holds. Each insert moves the others down by one, so number n
    // ends at place 22 - n: 21 at 1, 2 at 20, while 1 would be at 21 and is dropped.
    for (int i = 1; i <= 21; ++i)
        core::AddVinHistory(s, QString("KMHVIN0000000%1").arg(i, 4, 10, QChar('0')), "Car's");
    auto& db = *s.g_DbUser;
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM VINBAK").toInt(), 20);
    EXPECT_FALSE(db.scalar("SELECT 1 FROM VINBAK WHERE BAKVIN = 'KMHVIN00000000001'").isValid())
        << "oldest stays";
    EXPECT_EQ(db.scalar("SELECT BAKVIN FROM VINBAK WHERE BAKSEQ = 1").toString(), "KMHVIN00000000021");
    EXPECT_EQ(db.scalar("SELECT BAKVIN FROM VINBAK WHERE BAKSEQ = 20").toString(), "KMHVIN00000000002");

    // Number 5 stands at 22 - 5 = 17 and must stay there.
    core::AddVinHistory(s, "KMHVIN00000000005", "again");
    EXPECT_EQ(db.scalar("SELECT BAKSEQ FROM VINBAK WHERE BAKVIN = 'KMHVIN00000000005'").toInt(), 17)
        << "a VIN already in the history keeps its place";
    core::AddVinHistory(s, "   ", "blank");
    core::AddVinHistory(s, "", "empty");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM VINBAK").toInt(), 20);
    // The count alone proves little, as a blank entry would push out the oldest and leave 20. It
    // would also have taken place 1, which must still hold the earlier car name, apostrophe
    // included.
    EXPECT_EQ(db.scalar("SELECT BAKCAR FROM VINBAK WHERE BAKSEQ = 1").toString(), "Car's");
}

TEST(UserDb, FailedHistoryInsertChangesNothing) {
    AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    core::AddVinHistory(s, "KMHVIN00000000001", "one");
    // The trigger fails the insert itself. ABORT undoes just the failing statement, so the
    // renumbering done before it goes back only if both share a transaction that is rolled back.
    // Otherwise the first VIN would now be at 2.
    s.g_DbUser->execute(
        "CREATE TRIGGER nope BEFORE INSERT ON VINBAK BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(core::AddVinHistory(s, "KMHVIN00000000002", "two"), platform::DbError);
    EXPECT_EQ(s.g_DbUser->scalar("SELECT BAKSEQ FROM VINBAK WHERE BAKVIN = 'KMHVIN00000000001'").toInt(), 1)
        << "the renumbering was kept without the new row";
}
