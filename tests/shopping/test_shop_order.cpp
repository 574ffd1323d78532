/*
 * Drives AddRowsToShopList with a filled grid and compares the bag table, the status text, the bag
 * picture and the dialogs shown. Each test builds its own Bag, fills the grid, queues an answer
 * where a question is expected, makes the call and then reads SHOPLIST back with SQL. The result
 * is the number of lines that changed the bag, or -1 when the database fails. Dialog requests and
 * queued answers belong to Dialogs and not to the Bag, so they are cleared when a Bag is built,
 * and answers must be queued before the call that uses them.
 */
#include "CoreFixture.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "shopping/ShopOrder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using core::AppState;
using platform::Dialogs;
using platform::MsgAnswer;
using testsupport::AppFolder;

namespace {

// One grid row as a test writes it. Quantity and prices are texts, as in the cells, so that a test
// can put in something that is no number.
struct Row {
    bool selected;
    QString part, qty, list, discount, pnc, name;
};

// Puts the rows into the columns that the order is read from. Grid rows count from 1 and the
// vector from 0, hence r - 1. The size is set first, so a second fill with fewer rows drops the
// old ones, and the selection is written for unselected rows too, so none is left over from
// before.
void fill(platform::Grid& g, const std::vector<Row>& rows) {
    g.setMaxCols(17);
    g.setMaxRows(int(rows.size()));
    for (int r = 1; r <= int(rows.size()); ++r) {
        const Row& x = rows[size_t(r - 1)];
        g.setCellText(2, r, x.part);
        g.setCellText(8, r, x.qty);
        g.setCellText(9, r, x.list);
        g.setCellText(11, r, x.discount);
        g.setCellText(16, r, x.pnc);
        g.setCellText(17, r, x.name);
        g.setRowSelected(r, x.selected);
    }
}

struct Bag {
    AppFolder app;
    AppState s;
    platform::Grid grid;
    QList<bool> pictures;
    Bag() {
        testsupport::startUp(s, app);
        s.today = QDate(2026, 12, 31);
        s.g_Lang = "EG";
        s.car.i_BPCNo = "K10";
        s.car.i_CarNm = "Sedan";
        // The callback keeps the address of this Bag, so the object must stay where it was built.
        // Each call is recorded, which lets a test check how often the picture was set as well as
        // its state.
        s.showBagFull = [this](bool full) { pictures << full; };
        Dialogs::clearRequests();
    }
    QVariant value(const QString& sql) { return s.g_DbUser->scalar(sql); }
};

} // namespace

TEST(ShopOrder, SelectedRowsBecomeBagLinesWithMonthAndSequence) {
    Bag b;
    b.s.g_DbUser->execute(
        "INSERT INTO SHOPLIST (PARTNO, QTY, SHOPYM, SHOPSEQ) VALUES ('OLD1', 1, '202611', 7)");
    // Two of the four rows may be stored: the second is not selected and the last has no part
    // number. "02" must be read as the number 2.
    fill(b.grid, {{true, "28113 25000", "02", "10.5", "9.5", "28113", "Air filter"},
                  {false, "99999 00000", "1", "1", "1", "", "not selected"},
                  {true, "31100 1A000", "AR", "x", "3", "31100", "Pump"},
                  {true, "", "1", "1", "1", "", "no part number"}});
    EXPECT_EQ(shopping::AddRowsToShopList(b.s, b.grid), 2);
    // BPCNO and CARNAME come from the car chosen in the state, as the filled rows hold neither.
    // The number is 1 and not 8, because OLD1 with its 7 belongs to 202611.
    EXPECT_EQ(b.value("SELECT QTY || '/' || PRICE || '/' || SHOPYM || '/' || SHOPSEQ || '/' || BPCNO || '/' "
                      "|| CARNAME "
                      "FROM SHOPLIST WHERE PARTNO = '2811325000'")
                  .toString(),
              "2/10.5/202612/1/K10/Sedan")
        << "blanks removed, list price, the first line of a new month gets 1";
    EXPECT_EQ(
        b.value("SELECT QTY || '/' || PRICE || '/' || SHOPSEQ FROM SHOPLIST WHERE PARTNO = '311001A000'")
            .toString(),
        "1/0.0/2")
        << "a quantity that is no number is 1, a price that is none is 0";
    EXPECT_EQ(b.s.lastStatusText, "2 part line(s) added to the shopping bag.");
    // A single entry: the picture is set once for the whole order, not once per line.
    EXPECT_EQ(b.pictures, QList<bool>{true});
}

TEST(ShopOrder, PartAlreadyInTheBagAsksBeforeRaisingItsQuantity) {
    Bag b;
    b.s.g_OdrPrice = "1";
    // The first row inserts P1 with 3, and the second finds that line within the same call and
    // asks. After the Yes the quantity is 3 + 2 = 5, with one question in all. The price 8.0 is
    // the discount column, chosen by g_OdrPrice "1".
    fill(b.grid, {{true, "P1", "3", "10", "8", "", ""}, {true, "P1", "2", "10", "8", "", ""}});
    Dialogs::queueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(shopping::AddRowsToShopList(b.s, b.grid), 2);
    EXPECT_EQ(b.value("SELECT QTY || '/' || PRICE FROM SHOPLIST WHERE PARTNO = 'P1'").toString(), "5/8.0")
        << "the second row of the same part raises the first; discount price ordered";
    ASSERT_EQ(Dialogs::requests().size(), 1);
    EXPECT_TRUE(Dialogs::requests()[0].text.contains("P1"));

    Dialogs::queueAnswer(MsgAnswer::No);
    fill(b.grid, {{true, "P1", "4", "10", "8", "", ""}});
    EXPECT_EQ(shopping::AddRowsToShopList(b.s, b.grid), 0) << "a No changes no line, so none is counted";
    EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST WHERE PARTNO = 'P1'").toInt(), 5);
    EXPECT_EQ(b.s.lastStatusText, "0 part line(s) added to the shopping bag.");
}

// The question names no amount of its own: the grid adds its line's quantity, other windows
// their own, and the text is true for each of them in every language.
TEST(ShopOrder, TheQuestionAsksToAddTheQuantityOrderedInEveryLanguage) {
    Bag b;
    b.s.g_DbUser->execute(
        "INSERT INTO SHOPLIST (PARTNO, QTY, SHOPYM, SHOPSEQ) VALUES ('PX', 2, '202612', 1)");
    int expected = 2;
    for (const char* lang : {"KR", "EG", "GE", "FR", "SP", "JP", "CH", "RU"}) {
        b.s.g_Lang = lang;
        Dialogs::clearRequests();
        Dialogs::queueAnswer(MsgAnswer::Yes);
        // Each language raises the same line by 4, so the expected quantity runs 6, 10, 14 and on
        // to 34 after the eighth.
        fill(b.grid, {{true, "PX", "4", "1", "1", "", ""}});
        EXPECT_EQ(shopping::AddRowsToShopList(b.s, b.grid), 1) << lang;
        expected += 4;
        EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST WHERE PARTNO = 'PX'").toInt(), expected) << lang;
        ASSERT_EQ(Dialogs::requests().size(), 1) << lang;
        const QString asked = Dialogs::requests()[0].text;
        EXPECT_TRUE(asked.contains("PX")) << lang;
        // The part number PX was chosen without digits, so a digit found here can only come from
        // an amount in the text.
        EXPECT_FALSE(asked.contains(QRegularExpression("[0-9]"))) << lang << ": " << asked.toStdString();
    }
}

// Only lines that changed the bag are counted: a line refused at the quantity limit is not.
// A quantity of 0 or less orders one part, as a cell without a number does.
TEST(ShopOrder, CountsOnlyChangedLinesAndOrdersOneForNoPositiveQuantity) {
    Bag b;
    b.s.g_DbUser->execute(
        QString("INSERT INTO SHOPLIST (PARTNO, QTY, SHOPYM, SHOPSEQ) VALUES ('FULL', %1, '202612', 1)")
            .arg(shopping::kMaxShopQuantity - 1));
    // FULL would pass the limit by one and HUGE is too large even as a new line; both are refused.
    // ZERO and MINUS become one part each and make the count of 2. A refused line does not undo
    // the others, unlike a database error.
    fill(b.grid, {{true, "FULL", "2", "1", "1", "", ""},
                  {true, "ZERO", "0", "1", "1", "", ""},
                  {true, "MINUS", "-3", "1", "1", "", ""},
                  {true, "HUGE", "40000", "1", "1", "", ""}});
    EXPECT_EQ(shopping::AddRowsToShopList(b.s, b.grid), 2);
    EXPECT_EQ(b.s.lastStatusText, "2 part line(s) added to the shopping bag.");
    EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST WHERE PARTNO = 'FULL'").toInt(),
              shopping::kMaxShopQuantity - 1);
    EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST WHERE PARTNO = 'ZERO'").toInt(), 1);
    EXPECT_EQ(b.value("SELECT QTY FROM SHOPLIST WHERE PARTNO = 'MINUS'").toInt(), 1);
    // The query finds no row, so the value is invalid: HUGE was left out and not stored with a
    // lowered quantity.
    EXPECT_FALSE(b.value("SELECT 1 FROM SHOPLIST WHERE PARTNO = 'HUGE'").isValid());
    QStringList told;
    for (const auto& r : Dialogs::requests())
        told << r.text;
    // The requests hold questions as well as messages. Exactly two therefore also shows that FULL
    // was refused without first asking whether to raise it.
    EXPECT_EQ(told.size(), 2) << told.join('|').toStdString();
    EXPECT_TRUE(told.join('|').contains("FULL"));
    EXPECT_TRUE(told.join('|').contains("HUGE"));
}

TEST(ShopOrder, NothingSelectedOrdersNothing) {
    Bag b;
    fill(b.grid, {{false, "P1", "1", "1", "1", "", ""}});
    EXPECT_EQ(shopping::AddRowsToShopList(b.s, b.grid), 0);
    EXPECT_EQ(b.s.lastStatusText, "0 part line(s) added to the shopping bag.");
    // The picture is set even when nothing was added, and shows empty because the bag has no line.
    EXPECT_EQ(b.pictures, QList<bool>{false});
}

TEST(ShopOrder, FailingInsertStoresNothingAndSaysSo) {
    Bag b;
    // The trigger refuses P2 alone, so P1 is inserted first and has to be rolled back. With a
    // trigger for all parts the test could not tell a rollback from a first insert that failed.
    b.s.g_DbUser->execute("CREATE TRIGGER full BEFORE INSERT ON SHOPLIST WHEN NEW.PARTNO = 'P2' "
                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    fill(b.grid, {{true, "P1", "1", "1", "1", "", ""}, {true, "P2", "1", "1", "1", "", ""}});
    b.s.lastStatusText = "before";
    // -1 keeps a failed order apart from 0, which means that the order ran and changed nothing.
    EXPECT_EQ(shopping::AddRowsToShopList(b.s, b.grid), -1);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM SHOPLIST").toInt(), 0)
        << "the first row was kept without the second";
    ASSERT_EQ(Dialogs::requests().size(), 1);
    EXPECT_TRUE(Dialogs::requests()[0].text.contains("disk full"));
    EXPECT_EQ(b.s.lastStatusText, "before") << "a failed order reports no count";
}
