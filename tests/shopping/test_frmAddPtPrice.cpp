// The part price editor on the offscreen platform: the discount price it shows for what is typed,
// what OK stores (a new row with the catalogue's names, or only the numbers of an existing row),
// the entries it refuses, and the write-back into its opener.

#include "../core_windows/test_frmWindows.h"
#include "ShopTestSupport.h"

#include "core/Lookups.h"
#include "platform/widgets/Grid.h"
#include "shopping/ShopList.h"
#include "shopping/frmAddPtPrice.h"

#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

#include <optional>

using namespace shopping;
using frmtest::ModalWindows;
using platform::Dialogs;

namespace {

// Drives the part price editor as a user would: a test opens it on a part through EditPartPrice,
// types into its boxes, presses OK or Cancel, and then compares the PARTPRICE table with what was
// expected. The fixture adds a tracker for the opened dialogs and the last texts handed to the
// write-back. Because storing and writing back are recorded apart, a test can tell an editor that
// did one from an editor that did both. `written` stays empty until the callback has run.
struct Editor : shoptest::BagState {
    ModalWindows modal;
    std::optional<PriceTexts> written;

    // Opens the editor on a part as its openers do; the texts written back land in `written`.
    frmAddPtPrice* open(const QString& partNo) {
        // The callback captures this fixture, so the fixture must outlive a dialog that can still
        // write back.
        EditPartPrice(s, nullptr, partNo, [this](const PriceTexts& t) { written = t; });
        // The newest dialog is the last one in the list, which lets a test open several in turn.
        // The result is null when nothing was opened or when the newest dialog is of another type,
        // so callers assert it before use.
        return modal.opened().isEmpty() ? nullptr
                                        : qobject_cast<frmAddPtPrice*>(modal.opened().back().data());
    }
    QString row(const QString& partNo) {
        // In SQL, joining with NULL gives NULL, so a single missing column would turn the whole
        // text empty. A complete text therefore also proves that none of the six columns is NULL.
        return value(
            "SELECT PNAMEEG || '/' || PNAMEKR || '/' || PNAMERU || '/' || PRICE || '/' || DCRATE || '/' || "
            "DCPRICE FROM PARTPRICE WHERE PARTNO = ?1",
            {partNo});
    }
};

} // namespace

TEST(frmAddPtPrice, DiscountPriceFollowsWhatIsTyped) {
    struct Case {
        const char* price;
        const char* rate;
        const char* discount;
    };
    // The rate is the fraction taken off: 100 x (1 - 0.15) = 85, and 12345.5 x 0.9 = 11110.95.
    // Empty boxes count as zero, and "#" stands for entries that give no price. A comma is read as
    // a decimal separator even under this locale, so "1,5" fails for being above 1, while "10,05"
    // with "0,5" is accepted.
    const Case cases[] = {
        {"100", "0.15", "85"},
        {"0.25", "0.5", "0.12"},  // half-way rounds to even
        {"10.05", "0.5", "5.03"}, // the single 10.05 lies above 10.05
        {"12345.5", "0.1", "11110.95"},
        {".5", "0", "0.5"},
        {"", "", "0"},
        {"1.2.3", "0", "#"},
        {"100", "15", "#"}, // a rate above 1 is no valid entry
        {"100", "1,5", "#"},
        {"10,05", "0,5", "5.03"},
    };
    // Declared before the editor, so it is destroyed after it and the dialog lives entirely under
    // this locale.
    const testsupport::LocaleGuard locale(QLocale::c()); // a point as decimal separator
    Editor e;
    frmAddPtPrice* d = e.open("2811025000");
    ASSERT_NE(d, nullptr);
    // One dialog serves all cases, so a valid pair following a refused one also shows that the "#"
    // goes away again.
    for (const Case& c : cases) {
        frmtest::type(d->txtPrice, c.price);
        frmtest::type(d->txtDC, c.rate);
        EXPECT_EQ(d->txtDCPrice->text(), c.discount) << c.price << " x " << c.rate;
        // The validity check has to agree with the box: "#" on screen and refused entries go
        // together.
        EXPECT_EQ(d->EntriesValid(), QString(c.discount) != "#") << c.price << " x " << c.rate;
    }
}

TEST(frmAddPtPrice, RegionalDecimalCommaShowsAndStores) {
    const testsupport::LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    Editor e;
    frmAddPtPrice* d = e.open("2811025000");
    ASSERT_NE(d, nullptr);
    frmtest::type(d->txtPrice, "10,05");
    frmtest::type(d->txtDC, "0,5");
    EXPECT_EQ(d->txtDCPrice->text(), "5,03");
    d->btnOK_Click();
    // The box shows the regional comma, but the prices read back from the table have a point,
    // whatever the locale.
    EXPECT_EQ(core::GetPartPrices(e.s, "2811025000").dcPrice, "5.03");
    EXPECT_EQ(core::GetPartPrices(e.s, "2811025000").price, "10.05");
}

TEST(frmAddPtPrice, NewRowTakesTheCatalogNames) {
    Editor e;
    frmAddPtPrice* d = e.open("2811025000");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtPtNo->text(), "2811025000");
    EXPECT_TRUE(d->txtPtNo->isReadOnly());
    EXPECT_EQ(d->txtPrice->text(), "") << "no price row: three empty boxes";
    EXPECT_EQ(d->txtDC->text(), "");
    EXPECT_EQ(d->txtDCPrice->text(), "");
    // OK without typing still makes a row. Its numbers become 0, while the text handed back stays
    // empty as it was on screen.
    d->btnOK_Click();
    EXPECT_EQ(e.row("2811025000"), "Air cleaner filter/에어 클리너 필터/Воздушный фильтр/0.0/0.0/0.0");
    ASSERT_TRUE(e.written.has_value());
    EXPECT_EQ(e.written->price, "");

    frmAddPtPrice* other = e.open("NOTINMASTER");
    ASSERT_NE(other, nullptr);
    frmtest::type(other->txtPrice, "20");
    other->btnOK_Click();
    // An empty rate takes nothing off, so the discount price equals the list price of 20.
    EXPECT_EQ(e.row("NOTINMASTER"), "///20.0/0.0/20.0") << "a part the master lacks gets empty names";
}

TEST(frmAddPtPrice, ExistingRowChangesOnlyItsNumbers) {
    Editor e;
    // 4.99 is deliberately not what the entries would give (10.05 x 0.5 shows as 5.03), so the box
    // can only match if the stored value is loaded and not recalculated. The name differs from the
    // catalogue's for the same reason.
    e.s.g_DbUser->execute("INSERT INTO PARTPRICE (PARTNO, PNAMEEG, PRICE, DCRATE, DCPRICE) "
                          "VALUES ('2811025000', 'Kept name', ?1, ?2, ?3)",
                          {core::ToSingle(10.05), core::ToSingle(0.5), core::ToSingle(4.99)});
    frmAddPtPrice* d = e.open("2811025000");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtPrice->text(), "10.05");
    EXPECT_EQ(d->txtDC->text(), "0.5");
    EXPECT_EQ(d->txtDCPrice->text(), "4.99") << "the stored discount price stays on screen";
    frmtest::type(d->txtPrice, "100");
    frmtest::type(d->txtDC, "0.15");
    d->btnOK_Click();
    ModalWindows::settle();
    EXPECT_EQ(e.value("SELECT PNAMEEG FROM PARTPRICE WHERE PARTNO = '2811025000'"), "Kept name");
    const core::PartPrices p = core::GetPartPrices(e.s, "2811025000");
    EXPECT_EQ(p.price + "/" + p.dcRate + "/" + p.dcPrice, "100/0.15/85");
    // Still one row: the existing one was updated, and no second one was inserted.
    EXPECT_EQ(e.s.g_DbUser->scalar("SELECT COUNT(*) FROM PARTPRICE").toInt(), 1);

    // the bag then shows the new price
    e.line("2811025000", 2);
    const auto lines = ReadShopList(e.s, kSortByPartNo);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].listPrice, "100");
    // Two pieces at the discount price: 2 x 85 = 170.
    EXPECT_DOUBLE_EQ(lines[0].discountAmount, 170.0);
}

TEST(frmAddPtPrice, InvalidEntriesAreToldAndNothingIsStored) {
    // One rate is a number outside the range, the other is no number at all; both must be refused
    // the same way. A new editor for each keeps the table and `written` empty at the start.
    for (const char* rate : {"15", "1.2.3"}) {
        Editor e;
        frmAddPtPrice* d = e.open("2811025000");
        ASSERT_NE(d, nullptr);
        frmtest::type(d->txtPrice, "100");
        frmtest::type(d->txtDC, rate);
        d->btnOK_Click();
        ModalWindows::settle();
        EXPECT_EQ(frmtest::messages(), QStringList{testsupport::LabelText("SHOPMSG", 4)}) << rate;
        // A query without rows gives an invalid value, which is how an empty table is recognised
        // here.
        EXPECT_FALSE(e.s.g_DbUser->scalar("SELECT 1 FROM PARTPRICE").isValid()) << rate;
        EXPECT_FALSE(e.written.has_value()) << rate;
        EXPECT_FALSE(e.modal.opened().back().isNull()) << rate << ": the dialog stays open";
    }
}

TEST(frmAddPtPrice, StoredRateOutsideTheRangeMustBeMended) {
    Editor e;
    e.price("2811025000", 100, 15, 85); // an older row with a rate that is no fraction
    frmAddPtPrice* d = e.open("2811025000");
    ASSERT_NE(d, nullptr);
    // Nothing was typed, so the refusal shows that OK also checks the texts loaded from the row.
    d->btnOK_Click();
    EXPECT_EQ(frmtest::messages().size(), 1);
    EXPECT_EQ(core::GetPartPrices(e.s, "2811025000").dcRate, "15") << "unchanged";
}

TEST(frmAddPtPrice, OnlyNumbersCanBeTyped) {
    const testsupport::LocaleGuard locale(QLocale::c());
    Editor e;
    frmAddPtPrice* d = e.open("P1");
    ASSERT_NE(d, nullptr);
    // Letters and signs are dropped while digits and the point stay. The rate ",1" keeps its comma
    // and reads as 0.1, so the discount price is 12.5 x 0.9 = 11.25.
    frmtest::type(d->txtPrice, "a-1b2.5+");
    EXPECT_EQ(d->txtPrice->text(), "12.5");
    frmtest::type(d->txtDC, "x,1");
    EXPECT_EQ(d->txtDC->text(), ",1");
    EXPECT_EQ(d->txtDCPrice->text(), "11.25");
}

TEST(frmAddPtPrice, BlankPartNumberStoresNothingButWritesBack) {
    Editor e;
    frmAddPtPrice* d = e.open("   ");
    ASSERT_NE(d, nullptr);
    frmtest::type(d->txtPrice, "5");
    d->btnOK_Click();
    // A blank part number skips the storing step alone; the opener still receives the typed price.
    EXPECT_FALSE(e.s.g_DbUser->scalar("SELECT 1 FROM PARTPRICE").isValid());
    ASSERT_TRUE(e.written.has_value());
    EXPECT_EQ(e.written->price, "5");
}

TEST(frmAddPtPrice, CancelAndEscapeStoreNothing) {
    Editor e;
    frmAddPtPrice* d = e.open("P1");
    ASSERT_NE(d, nullptr);
    frmtest::type(d->txtPrice, "5");
    d->btnCancel_Click();
    d = e.open("P1");
    ASSERT_NE(d, nullptr);
    frmtest::type(d->txtPrice, "6");
    // The key goes to the price box, where the focus would be, and has to take effect on the
    // dialog from there.
    QTest::keyClick(d->txtPrice, Qt::Key_Escape);
    ModalWindows::settle();
    EXPECT_FALSE(e.s.g_DbUser->scalar("SELECT 1 FROM PARTPRICE").isValid());
    EXPECT_FALSE(e.written.has_value());
}

TEST(frmAddPtPrice, OpenersShowTheStoredPrice) {
    const PriceTexts texts{"100", "0.15", "85"};
    shoptest::BagState b;
    EXPECT_EQ(OrderPriceText(b.s, texts), "100");
    b.s.g_OdrPrice = "1";
    EXPECT_EQ(OrderPriceText(b.s, texts), "85") << "the discount price when orders use it";

    platform::Grid parts, keyParts;
    // Both grids get the same size, so a difference between them can only come from which one was
    // passed.
    for (platform::Grid* g : {&parts, &keyParts}) {
        g->setMaxCols(17);
        g->setMaxRows(3);
    }
    ShowPricesInPartsRow(keyParts, 2, texts);
    EXPECT_EQ(keyParts.cellText(9, 2) + "/" + keyParts.cellText(10, 2) + "/" + keyParts.cellText(11, 2),
              "100/0.15/85");
    EXPECT_EQ(parts.cellText(9, 2), "") << "only the grid of the opener";
    // The grid has three rows, so row 9 is out of range; the check is that the call returns.
    ShowPricesInPartsRow(keyParts, 9, texts); // a row no longer there is passed over
}
