/*
 * Reads and changes the bag table SHOPLIST in the user database and looks up cars and parts in the
 * catalogue database. ReadShopList works out both the list and the discount amount of a line, so
 * ShopListTotal can follow the order price setting without another read. The sort order is kept in
 * the ini file and handed to ReadShopList by the caller. SetShopQuantity stores the number it is
 * given, so the range has to be settled before it, which is what ReadShopQuantity does for typed
 * text.
 */
#include "shopping/ShopList.h"

#include "core/AppState.h"
#include "core/Codes.h"
#include "core/PriceNumbers.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "platform/Database.h"
#include "platform/TextArena.h"
#include "shopping/ShopOrder.h"

#include <algorithm>

namespace shopping {

using platform::Database;

// The subselect ties a bag line to one price row at most; a plain join on PARTNO would list a part
// with two price rows twice. The field numbers 0 to 7 used below follow the order of the SELECT,
// and field 7 tells whether a price row was found.
std::vector<BagLine> ReadShopList(AppState& s, const QString& sortType, platform::TextArena* texts) {
    // one pass: each line with the first price row of its part, as GetPartPrices reads it
    QString sql = QStringLiteral(
        "SELECT S.CARNAME, S.PARTNO, S.PNC, S.PARTNAME, S.QTY, P.PRICE, P.DCPRICE, P.PARTNO IS NOT NULL "
        "FROM SHOPLIST S LEFT JOIN PARTPRICE P "
        "ON P.rowid = (SELECT rowid FROM PARTPRICE WHERE PARTNO = S.PARTNO LIMIT 1)");
    if (sortType == kSortByPartNo)
        sql += QStringLiteral(" ORDER BY S.PARTNO");
    else if (sortType == kSortByEntry)
        sql += QStringLiteral(" ORDER BY S.SHOPYM, S.SHOPSEQ");
    std::vector<BagLine> lines;
    auto rs = s.userDb().query(sql);
    using Type = platform::Recordset::FieldType;
    // a price as stored, with its amount for the line's quantity; prices are stored as numbers,
    // anything else goes the general way
    const auto price = [&rs, texts](int index, qint64 quantity, QString& text, double& amount) {
        if (rs.fieldType(index) == Type::Float) {
            const double stored = rs.fieldDouble(index);
            text = texts ? core::SingleText(stored, *texts) : core::SingleText(stored);
            // The amount starts from the price as ShownSingle gives it, not from the raw double,
            // and is rounded once, after the multiplication.
            amount = core::RoundToCents(core::ShownSingle(stored) * double(quantity));
        } else {
            const QVariant stored = rs.value(index);
            text = core::PriceFieldText(stored);
            amount = core::StoredLineAmount(stored, quantity);
        }
    };
    const auto text = [&rs, texts](int index) {
        return texts && rs.fieldType(index) == Type::Text ? texts->fromUtf8(rs.fieldView(index))
                                                          : rs.field(index);
    };
    while (rs.next()) {
        BagLine line;
        line.carName = text(0);
        line.partNo = text(1);
        line.pnc = text(2);
        line.partName = text(3);
        line.quantity = rs.fieldType(4) == Type::Integer ? rs.fieldInt(4) : rs.value(4).toLongLong();
        // Without a price row the texts stay empty and the amounts 0.0, so the line is listed but
        // adds nothing to the total.
        if (rs.fieldInt(7) != 0) {
            price(5, line.quantity, line.listPrice, line.listAmount);
            price(6, line.quantity, line.discountPrice, line.discountAmount);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

double ShopListTotal(const AppState& s, const std::vector<BagLine>& lines) {
    const bool discount = s.g_OdrPrice != QLatin1String("0");
    double total = 0.0;
    for (const BagLine& line : lines)
        total += discount ? line.discountAmount : line.listAmount;
    return total;
}

QString ReadSortType(const AppState& s) {
    const QString stored = core::ReadIni(core::keys::kShopJob, core::keys::kSortType, s.g_IniPath).trimmed();
    return stored == kSortByEntry ? kSortByEntry : kSortByPartNo;
}

void SaveSortType(const AppState& s, const QString& sortType) {
    core::WriteIniQuoted(core::keys::kShopJob, core::keys::kSortType, sortType, s.g_IniPath);
}

int DeleteShopParts(AppState& s, const QStringList& partNos) {
    Database& db = s.userDb();
    // One transaction spans the loop, and the count is of rows: a part with two lines adds 2, a
    // part that is not in the bag adds 0.
    platform::Transaction tx(db);
    int deleted = 0;
    for (const QString& partNo : partNos)
        deleted += db.execute(QStringLiteral("DELETE FROM SHOPLIST WHERE PARTNO = ?1"), {partNo});
    tx.commit();
    return deleted;
}

int SetShopQuantity(AppState& s, const QString& partNo, int quantity) {
    return s.userDb().execute(QStringLiteral("UPDATE SHOPLIST SET QTY = ?1 WHERE PARTNO = ?2"),
                              {quantity, partNo});
}

std::optional<int> ReadShopQuantity(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 1;
    // Nine digits are at most 999999999, which fits an int, so toInt() below cannot overflow.
    // Leading zeros count towards the nine: "007" gives 7, but ten characters are refused whatever
    // their value.
    if (t.size() > 9) return std::nullopt;
    for (QChar c : t) {
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    const int value = t.toInt();
    if (value > kMaxShopQuantity) return std::nullopt;
    return std::max(value, 1);
}

std::vector<CatalogCar> CatalogueCars(AppState& s) {
    std::vector<CatalogCar> cars;
    // A car name shared by several catalogues comes back once for each of them.
    auto rs = s.catalogDb().query(QStringLiteral("SELECT CMBPNO, CMCRNM FROM MDBCATPF ORDER BY CMCRNM"));
    while (rs.next())
        cars.push_back({rs.field(0), rs.field(1)});
    return cars;
}

std::optional<CataloguePart> FindCataloguePart(AppState& s, const QString& partNo) {
    // A column name cannot be bound as a parameter, so it is checked as an identifier before it is
    // put into the SQL text; the part number is bound as ?1.
    const QString column =
        Database::checkIdentifier(QStringLiteral("PNLG") + core::columnLanguage(s.g_Lang, s.g_SelType));
    auto rs = s.catalogDb().query(QStringLiteral("SELECT A.CDPNCD, B.%1 FROM MDBCDMPF A LEFT JOIN MDBPNCPF B "
                                                 "ON A.CDPNCD = B.PNPNCD WHERE A.CDPTNO = ?1 LIMIT 1")
                                      .arg(column),
                                  {partNo});
    if (!rs.next()) return std::nullopt;
    return CataloguePart{rs.field(0), rs.field(1)};
}

} // namespace shopping
