/*
 * Supplies the model finder with its choices (regions, car names, attribute codes, large groups,
 * VIN history), loads a catalogue's header into the current vehicle and normalises typed VINs.
 * Values are bound as parameters, but column names cannot be, so those built at run time are
 * checked against known codes or a range before they enter the SQL.
 */
#include "ModelLookups.h"

#include "core/AppState.h"
#include "core/Codes.h"

namespace vehicle {

using core::AppState;
using platform::Database;

QStringList RegionChoices(const AppState& s) {
    // These two selection types get DOM alone, whatever g_RegionList holds.
    if (s.g_SelType == QLatin1String("2") || s.g_SelType == QLatin1String("4"))
        return {QStringLiteral("DOM")};
    QStringList out;
    for (const QString& r : s.g_RegionList.split(QChar(','), Qt::SkipEmptyParts))
        out << r.trimmed();
    return out;
}

std::vector<CarNameEntry> CarNamesOf(AppState& s, const QString& region, const QString& carType) {
    platform::SqlParams params;
    QString sql = QStringLiteral("SELECT DISTINCT CMBPNO, CMCRNM FROM MDBCATPF WHERE (CMRALL = 'Y'");
    // the region names a flag column: only the nine known codes do
    if (core::isRegionCode(region)) sql += QStringLiteral(" OR CMR%1 = 'Y'").arg(region);
    // Closes the bracket round the region flags. Without it AND would bind tighter than OR, and
    // the car type would limit only the last flag.
    sql += QChar(')');
    if (!carType.isEmpty()) {
        params.push_back(carType);
        sql += QStringLiteral(" AND CMSGDS = ?1");
    }
    sql += QStringLiteral(" ORDER BY CMCRNM");
    std::vector<CarNameEntry> out;
    auto rs = s.catalogDb().query(sql, params);
    while (rs.next())
        out.push_back({rs.field(0), rs.field(1)});
    return out;
}

bool LoadCatalogHeader(AppState& s, const QString& catalogNo) {
    auto rs =
        s.catalogDb().query(QStringLiteral("SELECT CMHSGB, CMGRTY, CMREG1, CMCRGB, CMPKGB, CMPNGB, CMPCGB, "
                                           "CMSGDS, CMSGMT FROM MDBCATPF WHERE CMBPNO = ?1"),
                            {catalogNo});
    // Leaves before the first write, so an unknown catalogue number does not alter the current
    // vehicle.
    if (!rs.next()) return false;
    auto& c = s.car;
    c.i_Host = rs.field(0);
    c.i_TPGB = c.i_Host == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("T");
    c.i_GrTy = rs.field(1);
    c.i_Reg1 = rs.field(2);
    c.i_CarGB = rs.field(3);
    c.i_PKGb = rs.field(4);
    c.i_PncGB = rs.field(5);
    c.i_optCarGB = rs.field(6);
    c.i_SgmtDesc = rs.field(7);
    c.i_Sgmt = rs.field(8);
    return true;
}

QString AttributePosition(int column) {
    // Gives the column name's ending, padded to two digits: 0 gives "DT", 1 gives "01" and 10
    // gives "10".
    return column == 0 ? QStringLiteral("DT") : QStringLiteral("%1").arg(column, 2, 10, QChar('0'));
}

QStringList AttributeCodesOf(AppState& s, const QString& catalogNo, int column) {
    // AttributePosition does not check its argument, so this test keeps the name built below
    // within the known columns.
    if (column < 0 || column >= kAttributeColumns) return {};
    const QString name = QStringLiteral("MLUC") + AttributePosition(column);
    auto rs = s.catalogDb().query(
        QStringLiteral("SELECT DISTINCT %1 FROM MDBMLAPF WHERE MLBPNO = ?1 ORDER BY %1").arg(name),
        {catalogNo});
    QStringList out;
    while (rs.next()) {
        const QString code = rs.field(0);
        if (!code.isEmpty()) out << code;
    }
    return out;
}

QStringList LargeGroupNames(AppState& s, const QString& lang) {
    if (!s.g_DbLabel) return {};
    // The language decides which label column is read, so its code is checked against the language
    // list before it becomes part of the name.
    const QString column =
        QStringLiteral("LBL") +
        Database::checkOneOf(core::columnLanguage(lang, s.g_SelType), core::languageCodes(), "language");
    auto rs = s.g_DbLabel->query(
        QStringLiteral("SELECT %1 FROM FORMLABEL WHERE LBLTYPE = 'LGROUP' ORDER BY TINDEX").arg(column));
    QStringList out;
    while (rs.next())
        out << rs.field(0).trimmed();
    return out;
}

std::vector<VinHistoryEntry> VinHistory(AppState& s) {
    std::vector<VinHistoryEntry> out;
    auto rs = s.userDb().query(QStringLiteral("SELECT BAKVIN, BAKCAR FROM VINBAK ORDER BY BAKSEQ"));
    while (rs.next())
        out.push_back({rs.field(0), rs.field(1)});
    return out;
}

TypedVin NormaliseTypedVin(const QString& typed) {
    TypedVin out;
    out.text = typed.trimmed();
    out.valid = !out.text.isEmpty();
    // Works in place and goes on after a bad character, so the text is upper-cased to its end even
    // when invalid: "ab-1" becomes "AB-1" with valid false. Only ASCII letters and digits pass,
    // and the length is left to the caller.
    for (QChar& c : out.text) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - u'a' + u'A'));
        else if (!((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')))
            out.valid = false;
    }
    return out;
}

} // namespace vehicle
