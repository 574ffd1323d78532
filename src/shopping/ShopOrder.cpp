/*
 * Puts parts into the bag, either as a whole order or one at a time. Selected grid rows become
 * order lines and are stored by AddRowsToShopList in one transaction, while a single entry goes
 * through AddPartToShopList and AddToShopList. Both ways meet in storeLine, which decides between
 * a new line, a raise and no change, and leaves the commit to its caller. The question about
 * raising is asked while that transaction is open; the bag picture is refreshed after it has
 * ended.
 */
#include "shopping/ShopOrder.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/PriceNumbers.h"
#include "core/TextRoutines.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace shopping {

using platform::Database;
using platform::DbError;

namespace {

double numberOr(const QString& text, double fallback) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : fallback;
}

// The one insert-or-raise of a bag line, inside the caller's transaction.
AddOutcome storeLine(AppState& s, const ShopEntry& e, double price, const RaiseQuantityQuestion& raise) {
    Database& db = s.userDb();
    qint64 lines = 0, quantity = 0;
    {
        // COUNT tells whether the part is in the bag at all, and MAX takes the largest quantity
        // should it have several lines. The inner block ends the recordset before the table is
        // written.
        auto rs =
            db.query(QStringLiteral("SELECT COUNT(*), COALESCE(MAX(QTY), 0) FROM SHOPLIST WHERE PARTNO = ?1"),
                     {e.partNo});
        if (rs.next()) {
            lines = rs.value(0).toLongLong();
            quantity = rs.value(1).toLongLong();
        }
    }
    if (lines == 0) {
        if (e.quantity > kMaxShopQuantity) return AddOutcome::TooLarge;
        // The sequence number is read inside the same transaction, so the new lines of one order
        // count on from each other: with 7 as the month's highest, three new parts get 8, 9 and
        // 10.
        db.execute(
            QStringLiteral("INSERT INTO SHOPLIST (PARTNO, BPCNO, CARNAME, PNC, PARTNAME, QTY, PRICE, SHOPYM,"
                           " SHOPSEQ) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
            {e.partNo, e.catalogNo, e.carName, e.pnc, e.partName, std::max(e.quantity, 1),
             core::ToSingle(price), CurrentShopMonth(s), GetMaxShopSeq(s) + 1});
        return AddOutcome::Added;
    }
    // The limit is tested before the question, so nobody is asked about a raise that cannot be
    // made. With 32760 in the bag, 6 more reach 32766 and pass, while 7 more are TooLarge.
    if (quantity + std::max(e.quantity, 1) > kMaxShopQuantity) return AddOutcome::TooLarge;
    // An empty function counts as a No.
    if (!raise || !raise(e.partNo)) return AddOutcome::Kept;
    // Each line of the part is raised by the same amount, which is why the test above takes the
    // largest quantity.
    db.execute(QStringLiteral("UPDATE SHOPLIST SET QTY = QTY + ?1 WHERE PARTNO = ?2"),
               {std::max(e.quantity, 1), e.partNo});
    return AddOutcome::Raised;
}

void tellTooLarge(AppState& s, const QString& partNo, QWidget* parent) {
    platform::Dialogs::message(
        parent, core::FormatLabel(core::GetLabel(s, "SHOPMSG", 2), QStringLiteral("%s"), partNo), QString(),
        platform::MsgIcon::Information);
}

} // namespace

QString CurrentShopMonth(const AppState& s) {
    const QDate today = s.today.isValid() ? s.today : QDate::currentDate();
    // Year first and a two-digit month, as in "202402", so that sorting by SHOPYM as text gives
    // the order of time.
    return today.toString(QStringLiteral("yyyyMM"));
}

int GetMaxShopSeq(AppState& s) {
    const QVariant v = s.userDb().scalar(
        QStringLiteral("SELECT MAX(SHOPSEQ) FROM SHOPLIST WHERE SHOPYM = ?1"), {CurrentShopMonth(s)});
    // A month without lines has no maximum and gives 0, so its first line gets number 1.
    return v.isValid() ? v.toInt() : 0;
}

void RefreshShopIcon(AppState& s) {
    ShowShopIcon(s, s.userDb().scalar(QStringLiteral("SELECT 1 FROM SHOPLIST LIMIT 1")).isValid());
}

void ShowShopIcon(AppState& s, bool full) {
    if (s.showBagFull) s.showBagFull(full);
}

std::vector<OrderLine> SelectedOrderLines(const AppState& s, const platform::Grid& grid) {
    const bool discount = s.g_OdrPrice != QLatin1String("0");
    std::vector<OrderLine> lines;
    for (int r = 1; r <= grid.maxRows(); ++r) {
        const QString rawPart = grid.cellText(kColPartNo, r);
        if (!grid.rowSelected(r) || rawPart.isEmpty()) continue;
        OrderLine line;
        line.partNo = core::RemoveBlanks(rawPart);
        // a quantity that is no whole number, or none above 0, orders one: a bag line holds at
        // least one part, and a negative one would take parts off a line already in the bag
        bool qtyOk = false;
        line.quantity = grid.cellText(kColQuantity, r).trimmed().toInt(&qtyOk);
        if (!qtyOk || line.quantity < 1) line.quantity = 1;
        // The price is taken from the grid as the row shows it, whereas AddToShopList looks it up
        // in the price list.
        line.price = numberOr(grid.cellText(discount ? kColDiscountPrice : kColListPrice, r), 0.0);
        line.pnc = grid.cellText(kColPnc, r);
        line.partName = grid.cellText(kColPartName, r);
        lines.push_back(line);
    }
    return lines;
}

int AddRowsToShopList(AppState& s, const std::vector<OrderLine>& lines, const RaiseQuantityQuestion& raise) {
    Database& db = s.userDb();
    int count = 0;
    QStringList tooLarge;
    try {
        platform::Transaction tx(db);
        for (const OrderLine& line : lines) {
            const ShopEntry entry{line.partNo, s.car.i_BPCNo, s.car.i_CarNm,
                                  line.pnc,    line.partName, line.quantity};
            const AddOutcome outcome = storeLine(s, entry, line.price, raise);
            // A part over the limit does not stop the order: the other lines are still stored, and
            // the part is reported after the commit. Kept lines are neither counted nor reported.
            if (outcome == AddOutcome::TooLarge) tooLarge << line.partNo;
            if (outcome == AddOutcome::Added || outcome == AddOutcome::Raised) ++count;
        }
        tx.commit();
    } catch (const DbError& e) {
        // Leaving the try block has already ended the transaction, so it is not held open while
        // this box waits for the user.
        platform::Dialogs::message(
            nullptr, core::FormatLabel(core::GetLabel(s, "SYSTEM", 1), QStringLiteral("%s"), e.text()),
            QString(), platform::MsgIcon::Critical);
        RefreshShopIcon(s);
        return -1;
    }
    RefreshShopIcon(s);
    core::ShowStatusLabel(s, "MESSAGE", 1, QStringLiteral("%d"), QString::number(count));
    for (const QString& partNo : tooLarge)
        tellTooLarge(s, partNo, nullptr);
    return count;
}

AddOutcome AddToShopList(AppState& s, const ShopEntry& entry, const RaiseQuantityQuestion& raise) {
    const bool discount = s.g_OdrPrice != QLatin1String("0");
    // The price is looked up before the transaction opens; a text that is no number, such as an
    // empty one, becomes 0.
    const double price = numberOr(core::GetPartPrice(s, entry.partNo, discount), 0.0);
    AddOutcome outcome;
    {
        platform::Transaction tx(s.userDb());
        outcome = storeLine(s, entry, price, raise);
        tx.commit();
    }
    RefreshShopIcon(s);
    return outcome;
}

bool AskRaiseQuantity(AppState& s, const QString& partNo, QWidget* parent) {
    const QString question = core::FormatLabel(core::GetLabel(s, "FORM", 2), QStringLiteral("%s"), partNo);
    // An answer other than Yes leaves the quantity alone.
    return platform::Dialogs::message(parent, question, QStringLiteral(" "), platform::MsgIcon::Question,
                                      platform::MsgButtons::YesNo) == platform::MsgAnswer::Yes;
}

AddOutcome AddPartToShopList(AppState& s, const ShopEntry& entry, QWidget* parent) {
    AddOutcome outcome = AddOutcome::Failed;
    try {
        outcome = AddToShopList(s, entry,
                                [&](const QString& partNo) { return AskRaiseQuantity(s, partNo, parent); });
    } catch (const DbError& e) {
        platform::Dialogs::message(
            parent, core::FormatLabel(core::GetLabel(s, "SHOPMSG", 3), QStringLiteral("%s"), e.text()),
            QString(), platform::MsgIcon::Critical);
        // Refreshing the picture reads the same database that has just failed and may throw again;
        // the inner try keeps that second error from reaching the window.
        try {
            RefreshShopIcon(s);
        } catch (const DbError&) {
            // the bag picture stays as it was
        }
        return AddOutcome::Failed;
    }
    if (outcome == AddOutcome::TooLarge) tellTooLarge(s, entry.partNo, parent);
    return outcome;
}

int AddRowsToShopList(AppState& s, const platform::Grid& grid) {
    return AddRowsToShopList(s, SelectedOrderLines(s, grid),
                             [&s](const QString& partNo) { return AskRaiseQuantity(s, partNo, nullptr); });
}

} // namespace shopping
