/*
 * Runs GetMatchParts over small MDBCDMPF tables and compares the part lines it finds. Vehicle
 * joins an AppState to a Lines table: a test adds lines, sets fields in s.car and calls run(),
 * which returns the keys of partLineMap sorted. A key reads group|key1|key2|key3|part, so a line
 * with just a part number gives 11010||||ANY. The largest test compares the result with a
 * reference that takes the lines in the database's own order, and a few others call the option
 * counter and the query builder directly.
 */
#include "PartLineReference.h"
#include "TestSupport.h"
#include "core/AppState.h"
#include "core/Applicability.h"
#include "core/PartLineMatch.h"

#include <QMap>

#include <gtest/gtest.h>

using core::AppState;
using core::GetMatchParts;

namespace {

// Detail lines of one catalogue; each line gives only the columns it needs.
class Lines {
public:
    // `keys`: what follows TEXT for the group and the keys ("COLLATE NOCASE" as the catalogues
    // have it); `count`: the declared type of the option count.
    explicit Lines(const QString& keys = "", const QString& count = "TEXT") {
        // An empty `keys` leaves the columns with SQLite's exact comparison, otherwise the
        // collation is written after TEXT.
        const QString k = keys.isEmpty() ? "TEXT" : "TEXT " + keys;
        QStringList cols{"CDBPNO TEXT DEFAULT 'K10'",       "CDGRNO " + k + " DEFAULT '11010'",
                         "CDKEY1 " + k + " DEFAULT ''",     "CDKEY2 " + k + " DEFAULT ''",
                         "CDKEY3 " + k + " DEFAULT ''",     "CDPTNO TEXT DEFAULT ''",
                         "CDPNCD TEXT DEFAULT ''",          "CDEFIN TEXT DEFAULT ''",
                         "CDEFOT TEXT DEFAULT ''",          "CDUCDT TEXT DEFAULT ''",
                         "CDUCWT TEXT DEFAULT ''",          "CDKYCL TEXT DEFAULT ''",
                         "CDOPCT " + count + " DEFAULT '0'"};
        // The number is padded to two digits, giving CDUC01 to CDUC10 here and CDOP01 to CDOP30
        // below.
        for (int i = 1; i <= 10; ++i)
            cols << QString("CDUC%1 TEXT DEFAULT ''").arg(i, 2, 10, QChar('0'));
        for (int i = 1; i <= 30; ++i)
            cols << QString("CDOP%1 TEXT DEFAULT ''").arg(i, 2, 10, QChar('0'));
        db = testsupport::makeDatabase(dir.file("K10.mdb"),
                                       "CREATE TABLE MDBCDMPF (" + cols.join(", ") + ");");
    }
    // keys() and the iterators both walk a QMap in ascending key order, so the column names and
    // the bound values line up. The values are bound as texts, and the declared type of the column
    // decides whether a count of "3" is stored as a number (NUMERIC) or stays a text (TEXT or no
    // type).
    void add(const QMap<QString, QString>& values) {
        db->execute(QString("INSERT INTO MDBCDMPF (%1) VALUES (%2)")
                        .arg(values.keys().join(", "), QStringList(values.size(), "?").join(", ")),
                    platform::SqlParams(values.begin(), values.end()));
    }
    // Members are destroyed in reverse order, so the database goes before the folder that holds
    // its file. Keep `dir` declared first.
    testsupport::TempFolder dir;
    std::unique_ptr<platform::Database> db;
};

// options(2) gives "*O001*O002*K01*B20*". The two closing codes are not counted as options, so
// `count` is exactly what OptionCodeCount returns.
QString options(int count) {
    QString s = "*";
    for (int i = 1; i <= count; ++i)
        s += QString("O%1*").arg(i, 3, 10, QChar('0'));
    return s + "K01*B20*";
}

// Sorting here lets the tests compare whole lists without depending on the order in which the map
// returns its keys.
QStringList fitting(AppState& s) {
    QStringList keys = s.partLineMap.keys();
    keys.sort();
    return keys;
}

struct Vehicle {
    AppState s;
    Lines lines;
    // The default of 25 codes lies above the twenty from which option conditions are tested, so a
    // test that wants them ignored must ask for fewer.
    explicit Vehicle(int optionCodes = 25, const QString& keys = "", const QString& count = "TEXT")
        : lines(keys, count) {
        s.car.i_BPCNo = "K10";
        s.car.i_PDate = "20200505";
        s.car.i_PKGb = "K";
        s.car.i_TPGB = "P";
        s.car.i_VIN = "KMHAB12CD34567890";
        s.car.i_OptStr = options(optionCodes);
    }
    QStringList run() {
        // The database is lent to the state for the call and taken back afterwards, so a test can
        // change the vehicle or add lines and run again. In between lines.db is null.
        s.g_DbPC = std::move(lines.db);
        // The names must agree: with a detail database of another catalogue GetMatchParts finds no
        // lines.
        s.pcCatalog = s.car.i_BPCNo;
        GetMatchParts(s);
        lines.db = std::move(s.g_DbPC);
        return fitting(s);
    }
};

} // namespace

TEST(PartLineMatch, OptionCodesAreCountedBetweenTheStars) {
    EXPECT_EQ(core::OptionCodeCount(""), 0);
    EXPECT_EQ(core::OptionCodeCount("*K01*A99*"), 0);
    EXPECT_EQ(core::OptionCodeCount(options(19)), 19);
    EXPECT_EQ(core::OptionCodeCount(options(20)), 20);
}

TEST(PartLineMatch, DateWindowIsInclusiveAndOverseasCarsGoByCatalogue) {
    Vehicle v;
    // The vehicle's date is 20200505. A line that ends or begins on that very day fits, and one
    // that begins a day later does not.
    v.lines.add({{"CDPTNO", "ENDS"}, {"CDEFOT", "20200505"}});
    v.lines.add({{"CDPTNO", "BEGINS"}, {"CDEFIN", "20200505"}});
    v.lines.add({{"CDPTNO", "LATER"}, {"CDEFIN", "20200506"}});
    v.lines.add({{"CDPTNO", "OTHERCAT"}, {"CDBPNO", "K99"}});
    EXPECT_EQ(v.run(), (QStringList{"11010||||BEGINS", "11010||||ENDS", "11010||||OTHERCAT"}));
    EXPECT_EQ(v.s.partLineGroupMap.value("11010"), "O");
    // With this tag the date window is no longer applied and the catalogue number is: LATER comes
    // in and the K99 line goes out. The second run also shows that the map is made afresh, since
    // OTHERCAT does not linger.
    v.s.car.i_VinTag = "5";
    EXPECT_EQ(v.run(), (QStringList{"11010||||BEGINS", "11010||||ENDS", "11010||||LATER"}));
}

TEST(PartLineMatch, AttributeDriveTypeAndColourTests) {
    Vehicle v;
    // Index 2 is compared with CDUC02, so UCCB fits and UCCC does not. The line without any
    // condition fits whatever the vehicle has.
    v.s.car.i_VinUCC[2] = "B";
    v.s.car.i_DT = "D1";
    v.s.car.i_ExColor = "WAW";
    v.lines.add({{"CDPTNO", "ANY"}});
    v.lines.add({{"CDPTNO", "UCCB"}, {"CDUC02", "B"}});
    v.lines.add({{"CDPTNO", "UCCC"}, {"CDUC02", "C"}});
    v.lines.add({{"CDPTNO", "DT2"}, {"CDUCDT", "D2"}});
    // The colour key is a row of three-character codes. "B5BWAW" holds B5B and WAW, so the
    // vehicle's WAW is found in second place, while "B5BR4R" holds no WAW.
    v.lines.add({{"CDPTNO", "COLOUR2ND"}, {"CDKYCL", "B5BWAW"}});
    v.lines.add({{"CDPTNO", "NOCOLOUR"}, {"CDKYCL", "B5BR4R"}});
    EXPECT_EQ(v.run(), (QStringList{"11010||||ANY", "11010||||COLOUR2ND", "11010||||UCCB"}));
    v.s.car.i_ExColor.clear();
    EXPECT_TRUE(v.run().contains("11010||||NOCOLOUR")) << "without vehicle colours the key is not tested";
}

TEST(PartLineMatch, OptionConditionsFromTwentyCodes) {
    // The two counts lie on either side of the limit. With 19 codes the conditions are ignored and
    // all four lines fit. With 20 MISSING fails because X999 is absent, and EXCLUDED fails because
    // O003 is present.
    for (const int codes : {19, 20}) {
        Vehicle v(codes);
        // A bare code and one with a plus sign both mean that the vehicle must have it.
        v.lines.add({{"CDPTNO", "NEEDS"}, {"CDOP01", "O001"}, {"CDOP02", "+O002"}});
        v.lines.add({{"CDPTNO", "MISSING"}, {"CDOP01", "X999"}});
        v.lines.add({{"CDPTNO", "EXCLUDED"}, {"CDOP01", "-O003"}});
        // X999 is never reached here because the empty first condition stops the reading. The
        // sub-group match differs: there an empty condition is skipped and later ones still count.
        v.lines.add({{"CDPTNO", "GAP"}, {"CDOP01", ""}, {"CDOP02", "X999"}});
        const QStringList fit = v.run();
        EXPECT_TRUE(fit.contains("11010||||NEEDS")) << codes;
        EXPECT_TRUE(fit.contains("11010||||GAP")) << "the first empty condition ends the list";
        EXPECT_EQ(fit.contains("11010||||MISSING"), codes < 20) << codes;
        EXPECT_EQ(fit.contains("11010||||EXCLUDED"), codes < 20) << codes;
    }
}

TEST(PartLineMatch, NationCodesAreAnyOfOnlyForTHosts) {
    for (const char* host : {"T", "P"}) {
        Vehicle v;
        v.s.car.i_TPGB = host;
        // The vehicle's option string holds K01 but not GBR. Under host T both codes are known as
        // nation codes and one match is enough. Under P each is required by itself, so the missing
        // GBR rules the line out.
        v.s.nationCodeSet.insert("K01", "O");
        v.s.nationCodeSet.insert("GBR", "O");
        v.lines.add({{"CDPTNO", "NATIONS"}, {"CDOP01", "+GBR"}, {"CDOP02", "+K01"}});
        EXPECT_EQ(v.run().contains("11010||||NATIONS"), QString(host) == "T") << host;
    }
}

TEST(PartLineMatch, HighestOptionCountOfAGroupAndKeyWins) {
    Vehicle v;
    v.lines.add({{"CDKEY1", "9"}, {"CDPTNO", "THREE"}, {"CDOPCT", "3"}, {"CDOP01", "O001"}});
    // O002 is among the vehicle's options, so this line fits by itself and is dropped only because
    // its count of 2 is below the 3 of the same group and key. The line with key 10 keeps its
    // count of 1, as counts are compared within one key.
    v.lines.add({{"CDKEY1", "9"}, {"CDPTNO", "TWO"}, {"CDOPCT", "2"}, {"CDOP01", "O002"}});
    v.lines.add({{"CDKEY1", "9"}, {"CDPTNO", "THREETOO"}, {"CDOPCT", "3"}});
    v.lines.add({{"CDKEY1", "10"}, {"CDPTNO", "OTHERKEY"}, {"CDOPCT", "1"}});
    EXPECT_EQ(v.run(), (QStringList{"11010|10|||OTHERKEY", "11010|9|||THREE", "11010|9|||THREETOO"}));
}

// The lines of a "K" catalogue come in the catalogue's own order, which compares keys without
// regard to case; the option-count rule, which compares them exactly, sees them in that order.
TEST(PartLineMatch, FirstKeysOfKCataloguesSortWithoutRegardToCase) {
    Vehicle v;
    v.lines.add({{"CDKEY1", "a"}, {"CDPTNO", "A3"}, {"CDOPCT", "3"}});
    v.lines.add({{"CDKEY1", "A"}, {"CDPTNO", "UPPER2"}, {"CDOPCT", "2"}});
    v.lines.add({{"CDKEY1", "a"}, {"CDPTNO", "A1"}, {"CDOPCT", "1"}});
    // case-blind: a3, A2, a1, and each follows a line of another exact key, so all three stay
    EXPECT_EQ(v.run(), (QStringList{"11010|A|||UPPER2", "11010|a|||A1", "11010|a|||A3"}));
}

// GetMatchParts sorts the fitting lines itself; the option-count rule must see them as it would in
// the database's ORDER BY, whatever the collation of the keys and the type of the option count:
// first keys that differ in case or are padded, counts compared as texts ("10" before "9") or as
// numbers, equal counts, lines that do not fit between fitting ones, several groups.
TEST(PartLineMatch, SortedLinesGiveWhatTheDatabasesOrderGives) {
    // A part name ending in NOFIT marks a line whose condition fails for options(25): O999 is not
    // among the codes, and "-O001" excludes a code that is. The expected number of fitting lines
    // further down depends on there being exactly three of these.
    struct Row {
        const char *group, *key1, *key2, *key3, *part, *count, *condition;
    } rows[] = {
        {"11010", "a", "", "", "A3", "3", ""},
        {"11010", "A", "", "", "UPPER2", "2", ""},
        {"11010", "a", "", "", "A1", "1", ""},
        {"11010", " a", "", "", "BLANK_A1", "1", ""},
        {"11010", "a", "x", "", "A2_NOFIT", "2", "O999"},
        {"11010", "a", "X", "", "A2_UPPERKEY2", "2", ""},
        {"11010", "9", "", "", "NINE9", "9", ""},
        {"11010", "9", "", "", "NINE10", "10", ""},
        {"11010", "9", "b", "", "NINE9_NOFIT", "9", "O999"},
        {"11010", "9", "c", "", "NINE9_TOO", "9", ""},
        {"11010", "9", "", "", "NINE8", "8", "O001"},
        {"11010", "09", "", "", "ZERO9_5", "5", ""},
        {"11010", "10", "", "", "TEN1", "1", ""},
        {"11010", "10", "", "", "TEN_EMPTY", "", ""},
        {"11010", "10", "", "", "TEN0", "0", ""},
        {"11010", "", "", "", "NOKEY2", "2", ""},
        {"11010", "", "", "", "NOKEY1", "1", ""},
        {"11010", "abc", "", "", "ABC4", "4", ""},
        {"11010", "ABC", "", "", "ABC3_UPPER", "3", ""},
        {"11010", "abcd", "", "", "ABCD1", "1", ""},
        {"11030", "b", "", "", "B3", "3", ""},
        {"11030", " b", "", "", "BLANK_B2", "2", ""},
        {"11030", "b", "", "", "B1", "1", ""},
        {"11020", "a", "", "", "G2_A1", "1", ""},
        {"11020", "a", "", "", "G2_A7", "7", "-O999"},
        {"11020", "a", "", "", "G2_A7_NOFIT", "7", "-O001"},
        {"ab100", "1", "", "", "LOWERGROUP5", "5", ""},
        {"AB100", "1", "", "", "UPPERGROUP4", "4", ""},
        {"ab100", "1", "", "", "LOWERGROUP3", "3", ""},
        {"ab100", "1", "k", "K", "LOWERGROUP3K", "3", ""},
    };
    // Counts the combinations in which the option-count rule really removed something.
    int dropping = 0;
    // RTRIM: a collation not sorted here; the database's ORDER BY then orders the lines
    for (const char* keys : {"", "COLLATE NOCASE", "COLLATE RTRIM"}) {
        for (const char* count : {"TEXT", "NUMERIC", ""}) {
            for (const char* keyKind : {"K", "P"}) {
                SCOPED_TRACE(std::string("keys ") + keys + ", count " + count + ", key kind " + keyKind);
                // Each combination needs its own table, since the collation and the count type are
                // fixed when it is created.
                Vehicle v(25, keys, count);
                v.s.car.i_PKGb = keyKind;
                for (const Row& r : rows)
                    v.lines.add({{"CDGRNO", r.group},
                                 {"CDKEY1", r.key1},
                                 {"CDKEY2", r.key2},
                                 {"CDKEY3", r.key3},
                                 {"CDPTNO", r.part},
                                 {"CDOPCT", r.count},
                                 {"CDOP01", r.condition}});
                // add() binds texts, so a NULL, a number, a fraction and a blob need statements of
                // their own. SQLite sorts NULL before numbers, numbers before texts and texts
                // before blobs, and the sort after the query has to agree with that. The four rows
                // have no conditions and take group 11010 by default.
                v.lines.db->execute(
                    "INSERT INTO MDBCDMPF (CDKEY1, CDPTNO, CDOPCT) VALUES ('10', 'TEN_NULL', NULL)");
                v.lines.db->execute(
                    "INSERT INTO MDBCDMPF (CDKEY1, CDPTNO, CDOPCT) VALUES ('10', 'TEN_NUMBER', 2)");
                v.lines.db->execute(
                    "INSERT INTO MDBCDMPF (CDKEY1, CDPTNO, CDOPCT) VALUES ('9', 'NINE_REAL', 9.5)");
                v.lines.db->execute(
                    "INSERT INTO MDBCDMPF (CDKEY1, CDPTNO, CDOPCT) VALUES ('9', 'NINE_BLOB', x'3131')");
                v.run();
                // The result is copied out before the reference works on the same state.
                const testsupport::PartLinesFound sorted = testsupport::PartLinesOf(v.s);
                // run() has handed the database back to `lines`, so it must be lent again before
                // the reference can read it.
                v.s.g_DbPC = std::move(v.lines.db);
                const testsupport::PartLinesFound expected = testsupport::PartLinesInDatabaseOrder(v.s);
                EXPECT_EQ(sorted, expected);
                // 30 rows from the table plus the 4 inserted singly, less the 3 that do not fit,
                // make 31. A smaller result means that the rule dropped lines.
                const qsizetype fitting = qsizetype(std::size(rows)) + 4 - 3; // 3 rows do not fit
                dropping += expected.lines.size() < fitting;
            }
        }
    }
    // Three collations, three count types and two key kinds make 18 combinations. If nothing were
    // dropped, the two results could agree whatever the order was, and the comparison would prove
    // little.
    EXPECT_EQ(dropping, 18) << "the rule drops lines in every case";
}

// Without the option rule the order decides nothing: the query asks for none.
TEST(PartLineMatch, TheQueryOrdersOnlyForTheOptionCountRule) {
    // A bare vehicle is enough, as the query is only built here and no database is opened.
    core::CurrentVehicle car;
    car.i_PKGb = "K";
    car.i_OptStr = options(19);
    EXPECT_TRUE(core::BuildPartLineQuery(car).orderBy.isEmpty());
    EXPECT_FALSE(core::BuildPartLineQuery(car).readsConditions);
    car.i_OptStr = options(20);
    const core::PartLineQuery q = core::BuildPartLineQuery(car);
    EXPECT_TRUE(q.readsConditions);
    EXPECT_TRUE(q.padsFirstKey);
    // The padding aligns short keys to the right, so "9" becomes "  9" and sorts before " 10". As
    // plain texts "10" would come before "9".
    EXPECT_TRUE(q.orderBy.contains("printf('%3s', CDKEY1) COLLATE NOCASE")) << q.orderBy.toStdString();
    EXPECT_FALSE(q.sql.contains("ORDER BY")) << "the fitting lines are sorted after the query";
    EXPECT_FALSE(q.sql.contains("SELECT *")) << "only the columns the fit reads";
}

// A detail database that is not the vehicle's catalogue's gives no lines.
TEST(PartLineMatch, AnotherCataloguesDetailDatabaseGivesNoLines) {
    Vehicle v;
    v.lines.add({{"CDPTNO", "ANY"}});
    v.s.g_DbPC = std::move(v.lines.db);
    // The line itself would fit, so the differing catalogue name alone must keep it out. The test
    // calls GetMatchParts directly because run() would set the name to match.
    v.s.pcCatalog = "K99";
    core::GetMatchParts(v.s);
    EXPECT_TRUE(v.s.partLineMap.isEmpty());
    EXPECT_TRUE(v.s.partLineGroupMap.isEmpty());
}

TEST(PartLineMatch, NoLinesLeaveBothMapsEmpty) {
    Vehicle v;
    // Entries left from an earlier vehicle must go even when no line is found to replace them.
    v.s.partLineMap.insert("stale", "O");
    v.s.partLineGroupMap.insert("stale", "O");
    EXPECT_TRUE(v.run().isEmpty());
    EXPECT_TRUE(v.s.partLineGroupMap.isEmpty());
}
