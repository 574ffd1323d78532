/*
 * Builds and runs the SQL for the price list and for the names in the catalogue master. Typed text
 * reaches a query only as a bound LIKE pattern from ContainsPattern(), while the name column,
 * which cannot be bound, comes from PriceNameColumn(). The name query is shared with the price
 * import, which copies its columns by position.
 */
#include "shopping/PriceList.h"

#include "core/PriceNumbers.h"

namespace shopping {

using platform::Database;

// Typing A*1_ gives %A%1\_%: the star becomes a wildcard and the underscore is escaped to stand
// for itself.
QString ContainsPattern(const QString& typed) {
    QString pattern = QStringLiteral("%");
    pattern.reserve(typed.size() + 2);
    for (const QChar c : typed) {
        if (c == QLatin1Char('*'))
            pattern += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            pattern += QLatin1Char('_');
        else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            pattern += QLatin1Char('\\') + c;
        else
            pattern += c;
    }
    pattern += QLatin1Char('%');
    return pattern;
}

QString PriceNameColumn(const QString& lang) {
    static const QStringList languages{"KR", "EG", "GE", "FR", "SP", "JP", "CH", "RU"};
    // The result becomes part of the SQL text, so the code must pass the fixed list first.
    return QStringLiteral("PNAME") + Database::checkOneOf(lang, languages, "language code");
}

std::vector<PriceRow> FindPrices(Database& user, const QString& lang, const QString& partNoPiece,
                                 const QString& namePiece, qint64 afterRowId, int limit) {
    std::vector<PriceRow> rows;
    if (partNoPiece.isEmpty() && namePiece.isEmpty()) return rows;
    const QString nameColumn = PriceNameColumn(lang);
    QString sql =
        QStringLiteral("SELECT rowid, PARTNO, %1, PRICE, DCRATE, DCPRICE FROM PARTPRICE WHERE rowid > ?1")
            .arg(nameColumn);
    platform::SqlParams params{afterRowId};
    if (!partNoPiece.isEmpty()) {
        // Placeholders are numbered by the values already bound: with both pieces the part number
        // is ?2, the name ?3 and the limit ?4; with a name alone these are ?2 for the name and ?3
        // for the limit.
        sql += QStringLiteral(" AND PARTNO LIKE ?%1 ESCAPE '\\'").arg(params.size() + 1);
        params.push_back(ContainsPattern(partNoPiece));
    }
    if (!namePiece.isEmpty()) {
        sql += QStringLiteral(" AND %1 LIKE ?%2 ESCAPE '\\'").arg(nameColumn).arg(params.size() + 1);
        params.push_back(ContainsPattern(namePiece));
    }
    // The order by rowid lets a caller go on by passing the last row's rowId as `afterRowId`.
    sql += QStringLiteral(" ORDER BY rowid LIMIT ?%1").arg(params.size() + 1);
    params.push_back(limit);
    platform::Recordset rs = user.query(sql, params);
    while (rs.next())
        rows.push_back({rs.value(0).toLongLong(), rs.field(1), rs.field(2), core::PriceFieldText(rs.value(3)),
                        core::PriceFieldText(rs.value(4)), core::PriceFieldText(rs.value(5))});
    return rows;
}

void StorePrices(Database& user, const std::vector<PriceChange>& changes) {
    platform::Transaction tx(user);
    // A part with several rows has them all updated, and one without a row is passed over
    // silently. An exception leaves the loop before commit().
    for (const PriceChange& c : changes)
        user.execute(
            QStringLiteral("UPDATE PARTPRICE SET PRICE = ?1, DCRATE = ?2, DCPRICE = ?3 WHERE PARTNO = ?4"),
            {c.price, c.dcRate, c.dcPrice, c.partNo});
    tx.commit();
}

QString CatalogNamesSql() {
    // The column order must stay that of PartNames and of the import's INSERT, with EG before KR.
    // A part with several matches gives just one row.
    return QStringLiteral(
        "SELECT B.PNLGEG, B.PNLGKR, B.PNLGGE, B.PNLGFR, B.PNLGSP, B.PNLGJP, B.PNLGCH, B.PNLGRU "
        "FROM MDBITMPF A INNER JOIN MDBPNCPF B ON A.ITOPNC = B.PNPNCD WHERE A.ITPTNO = ?1 LIMIT 1");
}

PartNames CatalogPartNames(Database& catalog, const QString& partNo) {
    PartNames names;
    platform::Recordset rs = catalog.query(CatalogNamesSql(), {partNo});
    if (rs.next()) {
        for (int i = 0; i < 8; ++i)
            names[size_t(i)] = rs.field(i);
    }
    return names;
}

} // namespace shopping
