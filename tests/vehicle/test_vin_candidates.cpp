/*
 * These tests read VIN candidates page by page through VinCandidateCursor and compare the joined
 * VINs with fixed lists. Folder fills the four VIN databases with a few rows, which the cursor
 * walks in the order 5_VIN, D_VIN, old, export, sorted within each. A cursor keeps its place
 * between calls to next, so the order of the calls in a test is part of what it checks.
 */
#include "CoreFixture.h"
#include "vehicle/VinCandidates.h"

#include <gtest/gtest.h>

using core::AppState;
using namespace vehicle;

namespace {

QStringList vins(const std::vector<VinCandidate>& v) {
    QStringList out;
    for (const auto& c : v)
        out << c.vin();
    return out;
}

// app stands before s because members are destroyed in reverse order: the state goes first, while
// its folder still exists.
struct Folder {
    testsupport::AppFolder app;
    AppState s;
    Folder() {
        testsupport::startUp(s, app);
        auto insert = [](platform::Database& db, const char* table, const char* head, const char* serialCol,
                         const QStringList& list) {
            // A VIN is stored in two columns, the first 11 characters and the rest:
            // KMHAA000001000123 becomes KMHAA000001 and 000123.
            for (const QString& v : list)
                db.execute(QString("INSERT INTO %1 (%2, %3) VALUES (?1, ?2)").arg(table, head, serialCol),
                           {v.left(11), v.mid(11)});
        };
        insert(*s.g_Db5Vin, "MDBVNDPF", "VDVIN", "VDVINS", {"KMHAA000001000123"});
        insert(*s.g_DbDVin, "MDBVNDPF", "VDVIN", "VDVINS",
               {"KMHAA000001000124", "KMHAB000001000123", "KMHAB000001100000", "KMZZZ000001000123",
                "KM%AA000001000001", "KMHA_000001000001"});
        insert(*s.g_DbOldVin, "MDBOVMPF", "OVVIN", "OVVINS", {"KMHOLD00001000123"});
        insert(*s.g_DbEVin, "MDBVNEPF", "VEVIN", "VEVINS", {"KMHEX000001000123", "kmhex000001000124"});
    }
};

} // namespace

TEST(VinCandidates, StagesInOrderAndPagesReadOnlyWhatTheyReturn) {
    Folder f;
    VinCandidateCursor c(f.s, "KMH", "C");
    // within a database in the columns' case-blind order, where "_" comes before letters
    EXPECT_EQ(vins(c.next(2)), (QStringList{"KMHAA000001000123", "KMHA_000001000001"}));
    EXPECT_EQ(c.stage(), 2) << "5_VIN had one, D_VIN gives the second";
    EXPECT_EQ(vins(c.next(2)), (QStringList{"KMHAA000001000124", "KMHAB000001000123"}));
    // Ten are asked for but four are left, so one page runs on through D_VIN, the old and the
    // export database.
    EXPECT_EQ(vins(c.next(10)), (QStringList{"KMHAB000001100000", "KMHOLD00001000123", "KMHEX000001000123",
                                             "kmhex000001000124"}));
    EXPECT_TRUE(c.atEnd());
    EXPECT_TRUE(c.next(5).empty());
}

TEST(VinCandidates, SerialsPrefixesAndTheirOwnWildcards) {
    Folder f;
    struct Case {
        const char* text;
        const char* kind;
        QStringList expected;
    } cases[] = {
        {"000123",
         "N",
         {"KMHAA000001000123", "KMHAB000001000123", "KMZZZ000001000123", "KMHOLD00001000123",
          "KMHEX000001000123"}},
        {"KMHAB0000011", "C", {"KMHAB000001100000"}},               // head and the beginning of the serial
        {"kmhab", "C", {"KMHAB000001000123", "KMHAB000001100000"}}, // case does not matter
        {"KM%", "C", {"KM%AA000001000001"}},                        // % matches only itself
        {"KMHA_", "C", {"KMHA_000001000001"}},                      // and _ too
        {"KMH'", "C", {}},
        {"ZZZ", "C", {}},
    };
    for (const Case& k : cases) {
        VinCandidateCursor c(f.s, k.text, k.kind);
        EXPECT_EQ(vins(c.next(50)), k.expected) << k.text;
        // one row a page: each page goes on after the last VIN of the one before
        VinCandidateCursor single(f.s, k.text, k.kind);
        QStringList paged;
        // The page limit ends the loop even if the cursor never reports its end; the comparison
        // then fails instead of the test hanging.
        for (int page = 0; page <= k.expected.size() + 4 && !single.atEnd(); ++page)
            paged << vins(single.next(1));
        EXPECT_EQ(paged, k.expected) << k.text << " one row a page";
    }
}

TEST(VinCandidates, UpperBoundFollowsTheCaseBlindOrder) {
    // The text is folded to lower case and its last character raised by one: h gives i, and 9
    // gives the colon that follows it in ASCII.
    EXPECT_EQ(PrefixUpperBound("KMH"), "kmi");
    EXPECT_EQ(PrefixUpperBound("ab@"), "ab[") << "no folded text lies between @ and [";
    EXPECT_EQ(PrefixUpperBound("9"), ":");
}
