/*
 * Answers small questions with one query each: pictures and names from the catalogue database,
 * callout pages from the detail database, prices from the user database. Search values are bound
 * as parameters; only the language column's name is put into the SQL text, since a column name
 * cannot be bound. The single-result functions read just the first row, so without an ORDER BY the
 * database decides which of several matches counts.
 */
#include "Lookups.h"

#include "AppState.h"
#include "Codes.h"
#include "PriceNumbers.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace core {

using platform::Database;

namespace {

QString lang(const AppState& s) {
    return columnLanguage(s.g_Lang, s.g_SelType);
}

} // namespace

QString GetCarImageName(AppState& s, const QString& catalogNo) {
    auto rs =
        s.catalogDb().query(QStringLiteral("SELECT CMCIMG FROM MDBCIMPF WHERE CMBPNO = ?1"), {catalogNo});
    return rs.next() ? rs.field(0) : QString();
}

QString GetCalloutPage(AppState& s, const QString& groupNo, const QString& calloutKey) {
    auto rs = s.pcDb().query(QStringLiteral("SELECT ORILPG FROM MDBOCRPF WHERE ORGRNO = ?1 AND ORPNCD = ?2"),
                             {groupNo, calloutKey});
    // The fallback covers a missing row only; a row with an empty ORILPG gives an empty text.
    return rs.next() ? rs.field(0) : QStringLiteral("1");
}

PartPrices GetPartPrices(AppState& s, const QString& partNo) {
    auto rs = s.userDb().query(
        QStringLiteral("SELECT PRICE, DCRATE, DCPRICE FROM PARTPRICE WHERE PARTNO = ?1"), {partNo});
    if (!rs.next()) return {};
    // value() keeps the number's type for PriceFieldText: a stored 12.3400001526 becomes "12.34".
    return {PriceFieldText(rs.value(0)), PriceFieldText(rs.value(1)), PriceFieldText(rs.value(2))};
}

QHash<QString, PartPrices> GetPartPricesOf(AppState& s, const QStringList& partNos) {
    QHash<QString, PartPrices> prices;
    if (partNos.isEmpty()) return prices;
    // the part numbers go in as one bound JSON array; each gets the first price row of its part,
    // as GetPartPrices reads it
    const QByteArray list = QJsonDocument(QJsonArray::fromStringList(partNos)).toJson(QJsonDocument::Compact);
    // The rowid subquery holds each part to one row even when PARTPRICE has several, and a part
    // number listed twice just writes the same entry again.
    auto rs = s.userDb().query(
        QStringLiteral("SELECT J.value, P.PRICE, P.DCRATE, P.DCPRICE FROM json_each(?1) J JOIN PARTPRICE P "
                       "ON P.rowid = (SELECT rowid FROM PARTPRICE WHERE PARTNO = J.value LIMIT 1)"),
        {QString::fromUtf8(list)});
    prices.reserve(partNos.size());
    while (rs.next())
        prices.insert(rs.field(0), {PriceFieldText(rs.value(1)), PriceFieldText(rs.value(2)),
                                    PriceFieldText(rs.value(3))});
    return prices;
}

QString GetPartPrice(AppState& s, const QString& partNo, bool discount) {
    auto rs =
        s.userDb().query(QStringLiteral("SELECT PRICE, DCPRICE FROM PARTPRICE WHERE PARTNO = ?1"), {partNo});
    if (!rs.next()) return QStringLiteral("0");
    // A row whose price is NULL gives an empty text here, not "0".
    return PriceFieldText(rs.value(discount ? 1 : 0));
}

std::array<std::optional<QString>, 6> UccHeadings(AppState& s, const QString& optionClass) {
    std::array<std::optional<QString>, 6> headings;
    const QString column = QStringLiteral("UDLG") + lang(s);
    auto rs = s.catalogDb().query(
        QStringLiteral("SELECT UDUCTP, %1 FROM MDBUCDPF WHERE UDPCGB = ?1").arg(column), {optionClass});
    static const QStringList types{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                   QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("DT")};
    while (rs.next()) {
        // "03 " trims to slot 2 and "DT" is slot 5; an unknown type gives -1 and is skipped.
        const int slot = int(types.indexOf(rs.field(0).trimmed()));
        // An empty heading still fills its slot, and a later row of the same type replaces an
        // earlier one.
        if (slot >= 0) headings[size_t(slot)] = rs.field(1);
    }
    return headings;
}

PartPncName GetPartPncName(AppState& s, const QString& partNo) {
    const QString column = QStringLiteral("PNLG") + lang(s);
    // The inner join drops a code that has no MDBPNCPF row, so such a part returns neither code
    // nor name.
    auto rs = s.catalogDb().query(
        QStringLiteral("SELECT DISTINCT A.CDPNCD, B.%1 FROM MDBCDMPF A INNER JOIN MDBPNCPF B "
                       "ON A.CDPNCD = B.PNPNCD WHERE A.CDPTNO = ?1")
            .arg(column),
        {partNo});
    if (!rs.next()) return {};
    return {rs.field(0), rs.field(1)};
}

} // namespace core
