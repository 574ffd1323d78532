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
    Lines() {
        QStringList cols{"CDBPNO TEXT DEFAULT 'K10'", "CDGRNO TEXT DEFAULT '11010'", "CDKEY1 TEXT DEFAULT ''",
                         "CDKEY2 TEXT DEFAULT ''",    "CDKEY3 TEXT DEFAULT ''",      "CDPTNO TEXT DEFAULT ''",
                         "CDPNCD TEXT DEFAULT ''",    "CDEFIN TEXT DEFAULT ''",      "CDEFOT TEXT DEFAULT ''",
                         "CDUCDT TEXT DEFAULT ''",    "CDUCWT TEXT DEFAULT ''",      "CDKYCL TEXT DEFAULT ''",
                         "CDOPCT TEXT DEFAULT '0'"};
        for (int i = 1; i <= 10; ++i)
            cols << QString("CDUC%1 TEXT DEFAULT ''").arg(i, 2, 10, QChar('0'));
        for (int i = 1; i <= 30; ++i)
            cols << QString("CDOP%1 TEXT DEFAULT ''").arg(i, 2, 10, QChar('0'));
        db = testsupport::makeDatabase(dir.file("K10.mdb"),
                                       "CREATE TABLE MDBCDMPF (" + cols.join(", ") + ");");
    }
    void add(const QMap<QString, QString>& values) {
        db->execute(QString("INSERT INTO MDBCDMPF (%1) VALUES (%2)")
                        .arg(values.keys().join(", "), QStringList(values.size(), "?").join(", ")),
                    platform::SqlParams(values.begin(), values.end()));
    }
    testsupport::TempFolder dir;
    std::unique_ptr<platform::Database> db;
};

QString options(int count) {
    QString s = "*";
    for (int i = 1; i <= count; ++i)
        s += QString("O%1*").arg(i, 3, 10, QChar('0'));
    return s + "K01*B20*";
}

QStringList fitting(AppState& s) {
    QStringList keys = s.partLineMap.keys();
    keys.sort();
    return keys;
}

struct Vehicle {
    AppState s;
    Lines lines;
    explicit Vehicle(int optionCodes = 25) {
        s.car.i_BPCNo = "K10";
        s.car.i_PDate = "20200505";
        s.car.i_PKGb = "K";
        s.car.i_TPGB = "P";
        s.car.i_VIN = "KMHAB12CD34567890";
        s.car.i_OptStr = options(optionCodes);
    }
    QStringList run() {
        s.g_DbPC = std::move(lines.db);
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
    v.lines.add({{"CDPTNO", "ENDS"}, {"CDEFOT", "20200505"}});
    v.lines.add({{"CDPTNO", "BEGINS"}, {"CDEFIN", "20200505"}});
    v.lines.add({{"CDPTNO", "LATER"}, {"CDEFIN", "20200506"}});
    v.lines.add({{"CDPTNO", "OTHERCAT"}, {"CDBPNO", "K99"}});
    EXPECT_EQ(v.run(), (QStringList{"11010||||BEGINS", "11010||||ENDS", "11010||||OTHERCAT"}));
    EXPECT_EQ(v.s.partLineGroupMap.value("11010"), "O");
    v.s.car.i_VinTag = "5";
    EXPECT_EQ(v.run(), (QStringList{"11010||||BEGINS", "11010||||ENDS", "11010||||LATER"}));
}

TEST(PartLineMatch, AttributeDriveTypeAndColourTests) {
    Vehicle v;
    v.s.car.i_VinUCC[2] = "B";
    v.s.car.i_DT = "D1";
    v.s.car.i_ExColor = "WAW";
    v.lines.add({{"CDPTNO", "ANY"}});
    v.lines.add({{"CDPTNO", "UCCB"}, {"CDUC02", "B"}});
    v.lines.add({{"CDPTNO", "UCCC"}, {"CDUC02", "C"}});
    v.lines.add({{"CDPTNO", "DT2"}, {"CDUCDT", "D2"}});
    v.lines.add({{"CDPTNO", "COLOUR2ND"}, {"CDKYCL", "B5BWAW"}});
    v.lines.add({{"CDPTNO", "NOCOLOUR"}, {"CDKYCL", "B5BR4R"}});
    EXPECT_EQ(v.run(), (QStringList{"11010||||ANY", "11010||||COLOUR2ND", "11010||||UCCB"}));
    v.s.car.i_ExColor.clear();
    EXPECT_TRUE(v.run().contains("11010||||NOCOLOUR")) << "without vehicle colours the key is not tested";
}

TEST(PartLineMatch, OptionConditionsFromTwentyCodes) {
    for (const int codes : {19, 20}) {
        Vehicle v(codes);
        v.lines.add({{"CDPTNO", "NEEDS"}, {"CDOP01", "O001"}, {"CDOP02", "+O002"}});
        v.lines.add({{"CDPTNO", "MISSING"}, {"CDOP01", "X999"}});
        v.lines.add({{"CDPTNO", "EXCLUDED"}, {"CDOP01", "-O003"}});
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
        v.s.nationCodeSet.insert("K01", "O");
        v.s.nationCodeSet.insert("GBR", "O");
        v.lines.add({{"CDPTNO", "NATIONS"}, {"CDOP01", "+GBR"}, {"CDOP02", "+K01"}});
        EXPECT_EQ(v.run().contains("11010||||NATIONS"), QString(host) == "T") << host;
    }
}

TEST(PartLineMatch, HighestOptionCountOfAGroupAndKeyWins) {
    Vehicle v;
    v.lines.add({{"CDKEY1", "9"}, {"CDPTNO", "THREE"}, {"CDOPCT", "3"}, {"CDOP01", "O001"}});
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

// Without the option rule the order decides nothing: the query asks for none.
TEST(PartLineMatch, TheQueryOrdersOnlyForTheOptionCountRule) {
    core::CurrentVehicle car;
    car.i_PKGb = "K";
    car.i_OptStr = options(19);
    EXPECT_FALSE(core::BuildPartLineQuery(car).sql.contains("ORDER BY"));
    EXPECT_FALSE(core::BuildPartLineQuery(car).readsConditions);
    car.i_OptStr = options(20);
    const core::PartLineQuery q = core::BuildPartLineQuery(car);
    EXPECT_TRUE(q.readsConditions);
    EXPECT_TRUE(q.sql.contains("printf('%3s', CDKEY1) COLLATE NOCASE")) << q.sql.toStdString();
    EXPECT_FALSE(q.sql.contains("SELECT *")) << "only the columns the fit reads";
}

// A detail database that is not the vehicle's catalogue's gives no lines.
TEST(PartLineMatch, AnotherCataloguesDetailDatabaseGivesNoLines) {
    Vehicle v;
    v.lines.add({{"CDPTNO", "ANY"}});
    v.s.g_DbPC = std::move(v.lines.db);
    v.s.pcCatalog = "K99";
    core::GetMatchParts(v.s);
    EXPECT_TRUE(v.s.partLineMap.isEmpty());
    EXPECT_TRUE(v.s.partLineGroupMap.isEmpty());
}

TEST(PartLineMatch, NoLinesLeaveBothMapsEmpty) {
    Vehicle v;
    v.s.partLineMap.insert("stale", "O");
    v.s.partLineGroupMap.insert("stale", "O");
    EXPECT_TRUE(v.run().isEmpty());
    EXPECT_TRUE(v.s.partLineGroupMap.isEmpty());
}
