// The rules of the bag: the add rule with its question, limits and failures, the listed lines
// with live prices and amounts, sorting, deleting, quantities and the add dialog's look-ups.

#include "ShopTestSupport.h"

#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "shopping/ShopList.h"
#include "shopping/ShopOrder.h"

#include <gtest/gtest.h>

using namespace shopping;
using platform::Dialogs;
using platform::MsgAnswer;
using shoptest::BagState;

namespace {

// The four fixed texts come back from the stored row as BPCNO, CARNAME, PNC and PARTNAME, in this
// order.
ShopEntry entry(const QString& partNo, int qty = 1) {
    return {partNo, "A100", "Sedan", "28113", "Air cleaner filter", qty};
}

// Builds the question that the add rule calls, with a fixed reply. The part number is noted before
// the reply is given, so a test can count the questions. The lambda keeps the bare pointer, so the
// list must outlive every call.
RaiseQuantityQuestion answer(bool yes, QStringList* asked = nullptr) {
    return [yes, asked](const QString& partNo) {
        if (asked) *asked << partNo;
        return yes;
    };
}

} // namespace

// Each case adds a quantity of 3 to a bag that is empty or holds 2 of the part. A new line gets 3
// and the price chosen by g_OdrPrice; a Yes gives 2 + 3 = 5, and a No leaves 2.
TEST(ShopAddRule, NewPartsExistingPartsAndPartsWithoutPrice) {
    struct Case {
        const char* name;
        bool inBag;        // the part has a line of quantity 2 already
        bool priced;       // the part has a price row (list 10.05, discount 8.54)
        const char* order; // g_OdrPrice
        bool yes;          // the answer to the question
        AddOutcome outcome;
        int quantity;       // of the line afterwards
        const char* stored; // PRICE of the line afterwards
    };
    // The two cases with the part in the bag also have a price row of 10.05, yet expect a stored
    // price of 0: raising a quantity does not rewrite the price of the line.
    const Case cases[] = {
        {"new, list price", false, true, "0", true, AddOutcome::Added, 3, "10.05"},
        {"new, discount price", false, true, "1", true, AddOutcome::Added, 3, "8.54"},
        {"new, no price row", false, false, "0", true, AddOutcome::Added, 3, "0"},
        {"in the bag, Yes", true, true, "0", true, AddOutcome::Raised, 5, "0"},
        {"in the bag, No", true, true, "0", false, AddOutcome::Kept, 2, "0"},
    };
    for (const Case& c : cases) {
        BagState b;
        b.s.g_OdrPrice = c.order;
        if (c.inBag) b.line("2811025000", 2);
        if (c.priced) b.price("2811025000", 10.05, 0.15, 8.54);
        QStringList asked;
        EXPECT_EQ(AddToShopList(b.s, entry("2811025000", 3), answer(c.yes, &asked)), c.outcome) << c.name;
        EXPECT_EQ(asked.size(), c.inBag ? 1 : 0) << c.name;
        EXPECT_EQ(b.count(), 1) << c.name << ": one line per part";
        EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST").toInt(), c.quantity) << c.name;
        // The price is compared as text made by SingleText, so 10.05 must read as "10.05" with no
        // digits of rounding behind it.
        EXPECT_EQ(core::SingleText(b.value("SELECT PRICE FROM SHOPLIST").toDouble()), c.stored) << c.name;
        // QList::value gives false for an index outside the list, so this fails cleanly when the
        // callback never ran, where at() would stop the whole run.
        EXPECT_EQ(b.pictures.value(b.pictures.size() - 1), true) << c.name << ": the bag picture shows full";
    }
}

TEST(ShopAddRule, NewLinesCarryTheirMonthAndSequence) {
    BagState b;
    // The old line has number 9 in 202611. P1 must still get 202612/1 and not 10, because the
    // sequence counts within one month.
    b.line("OLD", 1, "202611", 9); // last month's numbers do not count
    AddToShopList(b.s, entry("P1"), answer(true));
    AddToShopList(b.s, entry("P2"), answer(true));
    EXPECT_EQ(b.value("SELECT SHOPYM || '/' || SHOPSEQ FROM SHOPLIST WHERE PARTNO = 'P1'"), "202612/1");
    EXPECT_EQ(b.value("SELECT SHOPYM || '/' || SHOPSEQ FROM SHOPLIST WHERE PARTNO = 'P2'"), "202612/2");
    // Moving the state's date is enough to start a new month: P3 gets number 1 again although
    // 202612 has reached 2, and the year in SHOPYM changes with it.
    b.s.today = QDate(2027, 1, 2);
    AddToShopList(b.s, entry("P3"), answer(true));
    EXPECT_EQ(b.value("SELECT SHOPYM || '/' || SHOPSEQ FROM SHOPLIST WHERE PARTNO = 'P3'"), "202701/1");
    // In SQLite a NULL operand makes the whole || result NULL, so one text left unstored would
    // fail the comparison for all four.
    EXPECT_EQ(b.value("SELECT BPCNO || '/' || CARNAME || '/' || PNC || '/' || PARTNAME FROM SHOPLIST "
                      "WHERE PARTNO = 'P3'"),
              "A100/Sedan/28113/Air cleaner filter");
}

// Checks both sides of the limit. One below it, adding 2 would pass it by one and is refused;
// adding 1 lands exactly on it and is stored.
TEST(ShopAddRule, QuantityOverTheLimitChangesNothingAndIsTold) {
    BagState b;
    b.line("P1", kMaxShopQuantity - 1);
    QStringList asked;
    EXPECT_EQ(AddToShopList(b.s, entry("P1", 2), answer(true, &asked)), AddOutcome::TooLarge);
    EXPECT_TRUE(asked.isEmpty()) << "no question for a raise that cannot be stored";
    EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST").toInt(), kMaxShopQuantity - 1);
    EXPECT_EQ(AddToShopList(b.s, entry("P1", 1), answer(true)), AddOutcome::Raised);
    EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST").toInt(), kMaxShopQuantity);

    // The line now stands at the limit, so even one more part is refused. AddToShopList reports
    // this through its result alone, while AddPartToShopList also shows a message that names the
    // part.
    Dialogs::clearRequests();
    EXPECT_EQ(AddPartToShopList(b.s, entry("P1", 1)), AddOutcome::TooLarge);
    ASSERT_EQ(b.messages().size(), 1);
    EXPECT_TRUE(b.messages()[0].contains("P1")) << b.messages()[0].toStdString();
}

TEST(ShopAddRule, WindowsEntryAsksAndReportsFailures) {
    BagState b;
    b.line("P1", 1);
    // The answer has to be queued before the call, because the dialog takes it while
    // AddPartToShopList is still running.
    Dialogs::queueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(AddPartToShopList(b.s, entry("P1", 2)), AddOutcome::Raised);
    ASSERT_EQ(Dialogs::requests().size(), 1);
    EXPECT_EQ(Dialogs::requests()[0].text,
              core::FormatLabel(core::GetLabel(b.s, "FORM", 2), QStringLiteral("%s"), QStringLiteral("P1")));
    EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST").toInt(), 3);

    // The trigger stops inserts only, so P1's line stays as it is and the new part P2 fails.
    // RAISE(ABORT) supplies the database's error text, which must reach the user's message.
    b.s.g_DbUser->execute(
        "CREATE TRIGGER full BEFORE INSERT ON SHOPLIST BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    Dialogs::clearRequests();
    EXPECT_EQ(AddPartToShopList(b.s, entry("P2")), AddOutcome::Failed);
    EXPECT_EQ(b.count(), 1);
    ASSERT_EQ(b.messages().size(), 1);
    EXPECT_TRUE(b.messages()[0].contains("disk full"));
}

TEST(ShopList, LinesCarryLivePricesAndRoundedAmounts) {
    BagState b;
    b.line("P1", 3);
    b.line("P2", 1);
    b.line("P3", 4);
    b.price("P1", 0.125, 0.2, 0.1);
    b.price("P2", 2.5, 0, 2.5);
    // A price of 99 in each line would show up in the amounts below if the listing used the stored
    // column in place of the price rows.
    b.s.g_DbUser->execute("UPDATE SHOPLIST SET PRICE = 99"); // the stored price is never read back

    const std::vector<BagLine> lines = ReadShopList(b.s, kSortByPartNo);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].listPrice, "0.125");
    // The amount is rounded to two decimals after multiplying: 3 x 0.125 = 0.375 becomes 0.38.
    // Rounding the price first would give 3 x 0.12 = 0.36 or 3 x 0.13 = 0.39.
    EXPECT_DOUBLE_EQ(lines[0].listAmount, 0.38) << "3 x 0.125 rounds half to even upwards";
    EXPECT_DOUBLE_EQ(lines[0].discountAmount, 0.3);
    EXPECT_DOUBLE_EQ(lines[1].listAmount, 2.5);
    EXPECT_EQ(lines[2].listPrice, "") << "no price row: empty prices";
    EXPECT_EQ(lines[2].discountPrice, "");
    EXPECT_DOUBLE_EQ(lines[2].listAmount, 0.0);

    // The total adds the rounded amounts: 0.38 + 2.50 + 0 = 2.88. With g_OdrPrice at "1" the same
    // lines give 0.30 + 2.50 + 0 = 2.80, so the price kind is chosen when totalling and the list
    // need not be read again.
    EXPECT_DOUBLE_EQ(ShopListTotal(b.s, lines), 2.88);
    b.s.g_OdrPrice = "1";
    EXPECT_DOUBLE_EQ(ShopListTotal(b.s, lines), 2.8) << "the discount amounts";
}

TEST(ShopList, SortsByPartNumberOrByOrderOfEntry) {
    BagState b;
    b.line("C3", 1, "202612", 1);
    b.line("A1", 1, "202612", 3);
    b.line("B2", 1, "202611", 7);
    auto order = [&](const QString& sort) {
        QStringList parts;
        for (const BagLine& l : ReadShopList(b.s, sort))
            parts << l.partNo;
        return parts;
    };
    EXPECT_EQ(order(kSortByPartNo), QStringList({"A1", "B2", "C3"}));
    // Order of entry means month first, then sequence: 202611/7, 202612/1, 202612/3. By sequence
    // alone B2 with its 7 would come last.
    EXPECT_EQ(order(kSortByEntry), QStringList({"B2", "C3", "A1"}));
    // Only the number of lines is checked, since SQL promises no order without a sort.
    EXPECT_EQ(order("x").size(), 3) << "another order lists them unsorted";
}

TEST(ShopList, StoredSortOrderReadsAsZeroOrOne) {
    BagState b;
    const std::pair<const char*, const char*> cases[] = {{"1", "1"}, {"0", "0"}, {"", "0"}, {"7", "0"}};
    for (const auto& [stored, read] : cases) {
        // The value is written straight to the settings file, past SaveSortType, so that texts it
        // would not normally hold can be tried. Only "1" reads as "1"; an empty or unknown text
        // falls back to "0".
        core::WriteIni(core::keys::kShopJob, core::keys::kSortType, stored, b.s.g_IniPath);
        EXPECT_EQ(ReadSortType(b.s), read) << stored;
    }
    SaveSortType(b.s, kSortByEntry);
    EXPECT_EQ(ReadSortType(b.s), "1");
    EXPECT_TRUE(b.app.dir.read("TKTAV.INI").contains("SORTTYPE=\"1\""));
}

TEST(ShopList, DeletesEveryLineOfThePartsInOneChange) {
    BagState b;
    b.line("P1", 1);
    b.line("P1", 2); // an older bag may hold a part twice
    b.line("P2", 1);
    b.line("P3", 1);
    // The result counts lines, not part numbers: two for P1 and one for P3 make 3.
    EXPECT_EQ(DeleteShopParts(b.s, {"P1", "P3"}), 3);
    EXPECT_EQ(b.count(), 1);
    EXPECT_EQ(DeleteShopParts(b.s, {}), 0);

    b.line("P4", 1);
    // Only P4 refuses to go. P2 could be deleted alone, so finding both lines afterwards shows
    // that the deletes share one transaction and that the error undoes it before it reaches the
    // caller.
    b.s.g_DbUser->execute("CREATE TRIGGER keep BEFORE DELETE ON SHOPLIST WHEN OLD.PARTNO = 'P4' "
                          "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    EXPECT_THROW(DeleteShopParts(b.s, {"P2", "P4"}), platform::DbError);
    EXPECT_EQ(b.count(), 2) << "the first delete was not kept without the second";
}

TEST(ShopList, QuantityTextsAndTheirLimits) {
    // Empty and zero texts mean one part, and blanks around a number are ignored. Anything else
    // that is not a whole number from 1 to 32766 gives no value, including a number too long for
    // an int. The grid rows in the ShopOrder tests differ: there "AR" and "-3" order one part.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"", 1},
        {"0", 1},
        {"00", 1},
        {"5", 5},
        {" 7 ", 7},
        {"32766", 32766},
        {"32767", {}},
        {"99999", {}},
        {"2.5", {}},
        {"-1", {}},
        {"abc", {}},
        {"1e3", {}},
        {"12345678901234567890", {}},
    };
    for (const auto& [text, quantity] : cases)
        EXPECT_EQ(ReadShopQuantity(text), quantity) << text;
}

TEST(ShopList, QuantityOfEveryLineOfThePartIsSet) {
    BagState b;
    b.line("P1", 1);
    b.line("P2", 4);
    // The quantity is replaced, not added to: 1 becomes 32766, where adding would give 32767. The
    // result is the number of lines changed.
    EXPECT_EQ(SetShopQuantity(b.s, "P1", 32766), 1);
    EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST WHERE PARTNO = 'P1'").toInt(), 32766);
    EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST WHERE PARTNO = 'P2'").toInt(), 4);
}

TEST(ShopList, AddDialogLookUps) {
    BagState b;
    const std::vector<CatalogCar> cars = CatalogueCars(b.s);
    QStringList names;
    for (const CatalogCar& c : cars)
        names << c.carName + "=" + c.catalogNo;
    EXPECT_EQ(names, QStringList({"Quoted=C'300", "Sedan=A100", "Van=B200"})) << "every catalogue, by name";

    const auto part = FindCataloguePart(b.s, "2811025000");
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(part->pnc, "28113");
    EXPECT_EQ(part->partName, "Air cleaner filter");
    // An unknown part number is a normal result without a value, not an exception.
    EXPECT_FALSE(FindCataloguePart(b.s, "NOSUCHPART").has_value());

    b.s.g_DbCatalog->execute("INSERT INTO MDBCDMPF VALUES ('A100', 'NONAME1', '99999', '99999')");
    const auto nameless = FindCataloguePart(b.s, "NONAME1");
    ASSERT_TRUE(nameless.has_value()) << "a code without a name row is still a part";
    EXPECT_EQ(nameless->partName, "");
}
