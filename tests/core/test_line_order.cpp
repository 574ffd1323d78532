// The one order of catalogue lines, as each list asks the database for it, on the tables of the
// generator's schema (first keys and groups compare without regard to case; the option count is a
// text in the part-line table and a number in the lines of the lists).

#include "TestSupport.h"
#include "core/LineOrder.h"

#include <QFile>

#include <gtest/gtest.h>

using core::LineList;
using core::LineOrderBy;

namespace {

struct Row {
    const char* group;
    const char* key1;
    int count;
    const char* key2;
    const char* part;
};

struct Case {
    const char* what;
    LineList list;
    const char* keyKind;
    std::vector<Row> rows; // in the order the database reads them
    QStringList parts;     // in list order
};

const char* listName(LineList l) {
    switch (l) {
    case LineList::PartLineMap:
        return "part-line map";
    case LineList::PageOn:
        return "page ON";
    case LineList::PageUcc:
        return "page UCC";
    case LineList::PageAll:
        return "page ALL";
    case LineList::KeyParts:
        return "key parts";
    case LineList::PncCandidates:
        return "PNC candidates";
    }
    return "?";
}

} // namespace

TEST(LineOrder, EveryListInBothKeyKinds) {
    testsupport::TempFolder dir;
    QFile schema(testsupport::sourcePath("tools/gendata/schema/detail.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    auto db = testsupport::makeDatabase(dir.file("K10.mdb"), QString::fromUtf8(schema.readAll()));

    const std::vector<Row> cased = {
        {"11010", "A", 3, "", "A3"}, {"11010", "a", 2, "", "a2"}, {"11010", "A", 1, "", "A1"}};
    const std::vector<Row> padded = {{"11010", "10", 5, "", "TEN"},
                                     {"11010", "9", 1, "", "NINE1"},
                                     {"11010", " 9", 2, "", "BLANK9"},
                                     {"11010", "2", 0, "", "TWO"}};
    const std::vector<Row> counts = {{"11010", "1", 9, "", "NINE"}, {"11010", "1", 10, "", "TEN"}};
    const std::vector<Row> ties = {
        {"11010", "1", 1, "B", "KEY2B"}, {"11010", "1", 1, "A", "KEY2A"}, {"11010", "1", 2, "C", "MORE"}};
    const std::vector<Row> groups = {{"11020", "1", 0, "", "G2"}, {"11010", "5", 0, "", "G1"}};
    const std::vector<Row> pKeys = {{"11010", "b", 0, "", "b"},
                                    {"11010", "A", 1, "", "A1"},
                                    {"11010", "A", 2, "", "A2"},
                                    {"11010", "10", 0, "", "10"},
                                    {"11010", "9", 0, "", "9"}};

    const std::vector<Case> cases = {
        // keys that differ in case only are one key: the option count decides among them
        {"case", LineList::PageOn, "K", cased, {"A3", "a2", "A1"}},
        {"case", LineList::PageAll, "K", cased, {"A3", "a2", "A1"}},
        {"case", LineList::KeyParts, "K", cased, {"A3", "a2", "A1"}},
        {"case", LineList::PncCandidates, "K", cased, {"A3", "a2", "A1"}},
        {"case", LineList::PartLineMap, "K", cased, {"A3", "a2", "A1"}},
        {"case", LineList::PageOn, "P", cased, {"A3", "a2", "A1"}},
        // right-aligned to three characters: a key stored with a blank in front is the same key
        {"padded", LineList::PageOn, "K", padded, {"TWO", "BLANK9", "NINE1", "TEN"}},
        {"padded", LineList::PageUcc, "K", padded, {"TWO", "BLANK9", "NINE1", "TEN"}},
        {"padded", LineList::PartLineMap, "K", padded, {"TWO", "BLANK9", "NINE1", "TEN"}},
        {"padded", LineList::PageOn, "P", padded, {"BLANK9", "TEN", "TWO", "NINE1"}},
        // the option count is a number in the lines of the lists and a text in the part-line table
        {"counts", LineList::PageOn, "K", counts, {"TEN", "NINE"}},
        {"counts", LineList::PncCandidates, "P", counts, {"TEN", "NINE"}},
        {"counts", LineList::PartLineMap, "K", counts, {"NINE", "TEN"}},
        // the other keys order only the part-line map and the parts list in ALL of a "K" catalogue;
        // elsewhere lines of one group, key and count keep the order they are read in
        {"ties", LineList::PageOn, "K", ties, {"MORE", "KEY2B", "KEY2A"}},
        {"ties", LineList::PageUcc, "K", ties, {"MORE", "KEY2B", "KEY2A"}},
        {"ties", LineList::PageAll, "K", ties, {"MORE", "KEY2A", "KEY2B"}},
        {"ties", LineList::PageAll, "P", ties, {"MORE", "KEY2B", "KEY2A"}},
        {"ties", LineList::KeyParts, "K", ties, {"MORE", "KEY2B", "KEY2A"}},
        {"ties", LineList::PncCandidates, "K", ties, {"MORE", "KEY2B", "KEY2A"}},
        {"ties", LineList::PartLineMap, "K", ties, {"MORE", "KEY2A", "KEY2B"}},
        {"ties", LineList::PartLineMap, "P", ties, {"MORE", "KEY2A", "KEY2B"}},
        // the group comes first
        {"groups", LineList::PageOn, "K", groups, {"G1", "G2"}},
        {"groups", LineList::PartLineMap, "P", groups, {"G1", "G2"}},
        // part-name-code keys sort as they stand, without regard to case
        {"P keys", LineList::PageOn, "P", pKeys, {"10", "9", "A2", "A1", "b"}},
        {"P keys", LineList::KeyParts, "P", pKeys, {"10", "9", "A2", "A1", "b"}},
        {"P keys", LineList::PageOn, "K", pKeys, {"9", "A2", "A1", "b", "10"}},
    };
    for (const Case& c : cases) {
        const QString table = c.list == LineList::PartLineMap ? "MDBCDMPF" : "MDBCDM03";
        db->execute("DELETE FROM " + table);
        for (const Row& r : c.rows) {
            // the part-line table keeps its option count as a text, the other as a number
            const QVariant count =
                c.list == LineList::PartLineMap ? QVariant(QString::number(r.count)) : QVariant(r.count);
            db->execute(
                "INSERT INTO " + table +
                    " (CDBPNO, CDGRNO, CDKEY1, CDOPCT, CDKEY2, CDPTNO) VALUES ('K10', ?1, ?2, ?3, ?4, ?5)",
                {QString(r.group), QString(r.key1), count, QString(r.key2), QString(r.part)});
        }
        QStringList parts;
        auto rs = db->query("SELECT CDPTNO FROM " + table + " WHERE CDBPNO = 'K10'" +
                            LineOrderBy(c.list, c.keyKind));
        while (rs.next())
            parts << rs.field(0);
        EXPECT_EQ(parts.join(' ').toStdString(), c.parts.join(' ').toStdString())
            << c.what << ", " << listName(c.list) << ", " << c.keyKind;
    }
}
