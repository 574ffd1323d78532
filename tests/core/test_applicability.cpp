// The applicability rules as tables: each case is asked of the rules themselves and of their two
// callers, the part-line match and the group match, on a catalogue of one line and one group row.

#include "TestSupport.h"
#include "core/AppState.h"
#include "core/Applicability.h"
#include "core/GroupMatch.h"
#include "core/PartLineMatch.h"

#include <gtest/gtest.h>

#include <vector>

using core::AppState;

namespace {

// 21 option codes (the option rule applies), a code with a "+" inside, nation K01 and area B20.
const char* const kOptions =
    "*O001*O002*O003*O004*O005*O006*O007*O008*O009*O010*O011*O012*O013*O014*O015*O016*"
    "O017*O018*O019*O020*AB+C*K01*B20*";

struct ConditionCase {
    const char* what;
    std::vector<const char*> conditions; // CDOP01.. and GDOP01..
    bool lineOnP, lineOnT, group;        // fits: a detail line of a "P" host, of a "T" host; a group row
};

const ConditionCase kConditionCases[] = {
    {"no condition", {}, true, true, true},
    {"a code the vehicle has", {"O001"}, true, true, true},
    {"a \"+\" code the vehicle has", {"+O002"}, true, true, true},
    {"a code the vehicle lacks", {"X999"}, false, false, false},
    {"an excluded code the vehicle has", {"-O003"}, false, false, false},
    {"an excluded code the vehicle lacks", {"-X999"}, true, true, true},
    {"every \"-\" of an excluded code is removed", {"--O003"}, false, false, false},
    {"a gap ends a line's conditions, a group row skips it", {"", "X999"}, true, true, false},
    {"a plain condition with a \"+\" inside stands as it is on a T host", {"AB+C"}, false, true, false},
    {"nation codes: one of them on a T host, each required otherwise", {"+GBR", "+K01"}, false, true, false},
    {"none of the nation codes", {"+GBR"}, false, false, false},
    {"a \"+\" code that is no nation code is required on a T host too",
     {"+X999", "+K01"},
     false,
     false,
     false},
    {"every condition counts, not only the first", {"O001", "O002", "X999"}, false, false, false},
};

core::CurrentVehicle vinVehicle(const char* host) {
    core::CurrentVehicle car;
    car.i_VIN = "KMHAB12CD34567890";
    car.i_BPCNo = "K10";
    car.i_PDate = "20200505";
    car.i_PKGb = "K";
    car.i_TPGB = host;
    car.i_OptStr = kOptions;
    return car;
}

core::StringMap nationCodes() {
    return {{"K01", "O"}, {"GBR", "O"}, {"B20", "O"}};
}

// A catalogue of the columns the two matches read, with one line (group 11010, part P) and one
// group row (unit group 110, group 11010) carrying the conditions.
class OneRowCatalogue {
public:
    explicit OneRowCatalogue(const std::vector<const char*>& conditions) {
        QStringList line{
            "CDBPNO TEXT DEFAULT 'K10'", "CDGRNO TEXT DEFAULT '11010'", "CDKEY1 TEXT DEFAULT '1'",
            "CDKEY2 TEXT DEFAULT ''",    "CDKEY3 TEXT DEFAULT ''",      "CDPTNO TEXT DEFAULT 'P'",
            "CDEFIN TEXT DEFAULT ''",    "CDEFOT TEXT DEFAULT ''",      "CDUCDT TEXT DEFAULT ''",
            "CDUCWT TEXT DEFAULT ''",    "CDKYCL TEXT DEFAULT ''",      "CDOPCT TEXT DEFAULT '1'"};
        QStringList group{"GDBPNO TEXT DEFAULT 'K10'",   "GDUGNO TEXT DEFAULT '110'",
                          "GDGRNO TEXT DEFAULT '11010'", "GDUCDT TEXT DEFAULT ''",
                          "GDUCWT TEXT DEFAULT ''",      "GDOPCT INTEGER DEFAULT 1"};
        for (int i = 1; i <= 10; ++i) {
            line << QString("CDUC%1 TEXT DEFAULT ''").arg(i, 2, 10, QChar('0'));
            group << QString("GDUC%1 TEXT DEFAULT ''").arg(i, 2, 10, QChar('0'));
        }
        for (int i = 1; i <= 30; ++i)
            line << QString("CDOP%1 TEXT DEFAULT ''").arg(i, 2, 10, QChar('0'));
        for (int i = 1; i <= 5; ++i)
            group << QString("GDOP%1 TEXT DEFAULT ''").arg(i, 2, 10, QChar('0'));
        db = testsupport::makeDatabase(dir.file("K10.mdb"), "CREATE TABLE MDBCDMPF (" + line.join(", ") +
                                                                "); CREATE TABLE MDBGDSPF (" +
                                                                group.join(", ") + ");");
        QStringList lineCols, groupCols, marks;
        platform::SqlParams values;
        for (size_t i = 0; i < conditions.size(); ++i) {
            lineCols << QString("CDOP%1").arg(i + 1, 2, 10, QChar('0'));
            groupCols << QString("GDOP%1").arg(i + 1, 2, 10, QChar('0'));
            marks << "?";
            values.push_back(QString::fromUtf8(conditions[i]));
        }
        if (conditions.empty()) {
            db->execute("INSERT INTO MDBCDMPF DEFAULT VALUES");
            db->execute("INSERT INTO MDBGDSPF DEFAULT VALUES");
        } else {
            db->execute(
                QString("INSERT INTO MDBCDMPF (%1) VALUES (%2)").arg(lineCols.join(", "), marks.join(", ")),
                values);
            db->execute(
                QString("INSERT INTO MDBGDSPF (%1) VALUES (%2)").arg(groupCols.join(", "), marks.join(", ")),
                values);
        }
    }
    testsupport::TempFolder dir;
    std::unique_ptr<platform::Database> db;
};

} // namespace

TEST(Applicability, OptionConditionsOfLinesAndGroupRows) {
    const core::StringMap nations = nationCodes();
    for (const ConditionCase& c : kConditionCases) {
        SCOPED_TRACE(c.what);
        std::vector<QByteArray> texts;
        for (const char* cond : c.conditions)
            texts.push_back(QByteArray(cond));
        core::DetailLine line;
        core::GroupRow row;
        for (size_t i = 0; i < texts.size(); ++i) {
            line.conditions[i] = texts[i];
            row.conditions[i] = QString::fromUtf8(texts[i]);
        }
        for (const char* host : {"P", "T"}) {
            const core::CurrentVehicle car = vinVehicle(host);
            core::LineFit fit(car, nations);
            ASSERT_TRUE(fit.optionRule());
            EXPECT_EQ(fit.fits(line), QString(host) == "P" ? c.lineOnP : c.lineOnT)
                << "line on host " << host;
        }
        const core::CurrentVehicle car = vinVehicle("T");
        const core::StringMap lineGroups{{"11010", "O"}};
        core::GroupFit groups(car, lineGroups);
        ASSERT_TRUE(groups.vinMode());
        EXPECT_EQ(groups.fits(row), c.group) << "group row";
    }
}

// The same table through the part-line match and the group match: both callers ask the rules.
TEST(Applicability, BothMatchesFollowTheConditionTable) {
    for (const ConditionCase& c : kConditionCases) {
        SCOPED_TRACE(c.what);
        for (const char* host : {"P", "T"}) {
            OneRowCatalogue catalogue(c.conditions);
            AppState s;
            s.car = vinVehicle(host);
            s.nationCodeSet = nationCodes();
            s.g_DbPC = std::move(catalogue.db);
            s.pcCatalog = "K10";
            core::GetMatchParts(s);
            EXPECT_EQ(s.partLineMap.value("11010|1|||P") == "O", QString(host) == "P" ? c.lineOnP : c.lineOnT)
                << "line on host " << host;
            s.partLineGroupMap = {{"11010", "O"}}; // the group has a fitting line: only its row decides
            core::MatchSubGroups(s);
            EXPECT_EQ(s.grnoMatchMap.value("11010") == "O", c.group) << "group row on host " << host;
            EXPECT_EQ(s.ugrMatchMap.value("110"), c.group ? "1" : "X");
        }
    }
}

TEST(Applicability, OptionCountRuleKeepsTheHighestCountOfAGroupAndKey) {
    struct Line {
        const char* group;
        const char* key1;
        const char* count;
        bool fits;
    };
    // in part-line order: group, first key, option count descending
    const Line lines[] = {
        {"11010", "1", "3", false}, // does not fit: it sets no count
        {"11010", "1", "2", true},  // the highest count of the fitting lines of 11010/1
        {"11010", "1", "2", true},  // an equal count stays
        {"11010", "1", "1", true},  // a lower one is dropped
        {"11010", "2", "1", true},  // another first key
        {"11020", "1", "0", true},  // another group
    };
    const core::CurrentVehicle car = vinVehicle("P");
    core::LineFit fit(car, {});
    QStringList kept;
    for (const Line& l : lines) {
        core::DetailLine line;
        line.group = l.group;
        line.key1 = l.key1;
        line.optionCount = l.count;
        line.conditions[0] = l.fits ? "O001" : "X999";
        if (fit.next(line)) kept << QString("%1/%2/%3").arg(l.group, l.key1, l.count);
    }
    EXPECT_EQ(kept, (QStringList{"11010/1/2", "11010/1/2", "11010/2/1", "11020/1/0"}));
    fit.restart();
    core::DetailLine lower;
    lower.group = "11010";
    lower.key1 = "1";
    lower.optionCount = "1";
    lower.conditions[0] = "O001";
    EXPECT_TRUE(fit.next(lower)) << "a new run forgets the lines of the last";
}
