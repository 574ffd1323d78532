#include "shopping/ShopOrder.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/TextRoutines.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"

#include <QDate>

namespace shopping {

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

int GetMaxShopSeq(AppState& s) {
    const QVariant v = s.userDb().scalar(
        QStringLiteral("SELECT MAX(SHOPSEQ) FROM SHOPLIST WHERE SHOPYM = ?1"), {CurrentShopMonth(s)});
    return v.isValid() ? v.toInt() : 0;
}

void RefreshShopIcon(AppState& s) {
    const bool full = s.userDb().scalar(QStringLiteral("SELECT 1 FROM SHOPLIST LIMIT 1")).isValid();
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
        bool qtyOk = false;
        line.quantity = grid.cellText(kColQuantity, r).trimmed().toInt(&qtyOk);
        if (!qtyOk) line.quantity = 1;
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
    try {
        platform::Transaction tx(db);
        for (const OrderLine& line : lines) {
            if (!db.scalar(QStringLiteral("SELECT 1 FROM SHOPLIST WHERE PARTNO = ?1"), {line.partNo}).isValid()) {
                db.execute(
                    QStringLiteral(
                        "INSERT INTO SHOPLIST (PARTNO, BPCNO, CARNAME, PNC, PARTNAME, QTY, PRICE, SHOPYM,"
                        " SHOPSEQ) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
                    {line.partNo, s.car.i_BPCNo, s.car.i_CarNm, line.pnc, line.partName, line.quantity,
                     line.price, CurrentShopMonth(s), GetMaxShopSeq(s) + 1});
            } else if (raise && raise(line.partNo)) {
                db.execute(QStringLiteral("UPDATE SHOPLIST SET QTY = QTY + ?1 WHERE PARTNO = ?2"),
                           {line.quantity, line.partNo});
            }
            ++count;
        }
        tx.commit();
    } catch (const DbError& e) {
        platform::Dialogs::message(nullptr,
                                   core::FormatLabel(core::GetLabel(s, "SYSTEM", 1), QStringLiteral("%s"), e.text()),
                                   QString(), platform::MsgIcon::Critical);
        RefreshShopIcon(s);
        return -1;
    }
    RefreshShopIcon(s);
    core::ShowStatusLabel(s, "MESSAGE", 1, QStringLiteral("%d"), QString::number(count));
    return count;
}

int AddRowsToShopList(AppState& s, const platform::Grid& grid) {
    return AddRowsToShopList(s, SelectedOrderLines(s, grid), [&s](const QString& partNo) {
        const QString question = core::FormatLabel(core::GetLabel(s, "FORM", 2), QStringLiteral("%s"), partNo);
        return platform::Dialogs::message(nullptr, question, QStringLiteral(" "), platform::MsgIcon::Question,
                                          platform::MsgButtons::YesNo) == platform::MsgAnswer::Yes;
    });
}

} // namespace shopping
