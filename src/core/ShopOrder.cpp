/*
 * Puts selected grid rows into the SHOPLIST table and keeps the bag picture in step with it.
 * AddRowsToShopList does its lookups and writes in one transaction and numbers new lines through
 * CurrentShopMonth and GetMaxShopSeq. The picture is refreshed once that transaction has ended,
 * after success and failure alike.
 */
#include "ShopOrder.h"

#include "AppState.h"
#include "Labels.h"
#include "WindowRoutines.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

#include <QDate>

namespace core {

using platform::Database;
using platform::DbError;

namespace {

double numberOr(const QString& text, double fallback) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : fallback;
}

} // namespace

QString CurrentShopMonth(const AppState& s) {
    const QDate today = s.today.isValid() ? s.today : QDate::currentDate();
    return today.toString(QStringLiteral("yyyyMM"));
}

// MAX over no rows yields NULL, which becomes 0 here, so the first line of a month gets number 1.
int GetMaxShopSeq(AppState& s) {
    const QVariant v = s.userDb().scalar(
        QStringLiteral("SELECT MAX(SHOPSEQ) FROM SHOPLIST WHERE SHOPYM = ?1"), {CurrentShopMonth(s)});
    return v.isValid() ? v.toInt() : 0;
}

void RefreshShopIcon(AppState& s) {
    const bool full = s.userDb().scalar(QStringLiteral("SELECT 1 FROM SHOPLIST LIMIT 1")).isValid();
    if (s.showBagFull) s.showBagFull(full);
}

int AddRowsToShopList(AppState& s, platform::Grid& grid) {
    Database& db = s.userDb();
    // Any setting but "0", even an empty one, selects the discount price column.
    const bool discount = s.g_OdrPrice != QLatin1String("0");
    int count = 0;
    try {
        // Declared inside the try block, so the transaction object is already destroyed when the
        // handler runs and the refresh there reads the table as it was left.
        platform::Transaction tx(db);
        for (int r = 1; r <= grid.maxRows(); ++r) {
            const QString rawPart = grid.cellText(kColPartNo, r);
            if (!grid.rowSelected(r) || rawPart.isEmpty()) continue;
            // Lookup, insert and update all use this form of the number, so they agree on what
            // counts as the same part.
            const QString partNo = RemoveBlanks(rawPart);
            bool qtyOk = false;
            // An empty cell or a text such as "2.5" is no whole number and counts as 1.
            int quantity = grid.cellText(kColQuantity, r).trimmed().toInt(&qtyOk);
            if (!qtyOk) quantity = 1;
            const double price =
                numberOr(grid.cellText(discount ? kColDiscountPrice : kColListPrice, r), 0.0);
            if (!db.scalar(QStringLiteral("SELECT 1 FROM SHOPLIST WHERE PARTNO = ?1"), {partNo}).isValid()) {
                // The highest number is read anew for each insert and includes the rows just
                // added: with 4 in the table, two new parts get 5 and 6.
                db.execute(
                    QStringLiteral(
                        "INSERT INTO SHOPLIST (PARTNO, BPCNO, CARNAME, PNC, PARTNAME, QTY, PRICE, SHOPYM,"
                        " SHOPSEQ) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
                    {partNo, s.car.i_BPCNo, s.car.i_CarNm, grid.cellText(kColPnc, r),
                     grid.cellText(kColPartName, r), quantity, price, CurrentShopMonth(s),
                     GetMaxShopSeq(s) + 1});
            } else {
                const QString question = FormatLabel(GetLabel(s, "FORM", 2), QStringLiteral("%s"), partNo);
                if (platform::Dialogs::message(nullptr, question, QStringLiteral(" "),
                                               platform::MsgIcon::Question,
                                               platform::MsgButtons::YesNo) == platform::MsgAnswer::Yes) {
                    // Only the quantity grows; the line keeps its price, month and sequence
                    // number.
                    db.execute(QStringLiteral("UPDATE SHOPLIST SET QTY = QTY + ?1 WHERE PARTNO = ?2"),
                               {quantity, partNo});
                }
            }
            ++count;
        }
        tx.commit();
    } catch (const DbError& e) {
        platform::Dialogs::message(nullptr,
                                   FormatLabel(GetLabel(s, "SYSTEM", 1), QStringLiteral("%s"), e.text()),
                                   QString(), platform::MsgIcon::Critical);
        RefreshShopIcon(s);
        return -1;
    }
    RefreshShopIcon(s);
    ShowStatusLabel(s, "MESSAGE", 1, QStringLiteral("%d"), QString::number(count));
    return count;
}

} // namespace core
