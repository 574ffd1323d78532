/*
 * Fills the lookup maps that the windows share through AppState: names in the current language
 * from the catalogue database, memo keys from the user database. Each loader builds a local map
 * and moves it into the state last, so a query that throws leaves the earlier map in place. The
 * name maps hold one language and must be loaded again when g_Lang changes.
 */
#include "SharedMaps.h"

#include "AppState.h"
#include "Codes.h"

namespace core {

using platform::Database;
using platform::Recordset;

namespace {

const QString kO = QStringLiteral("O");

// The suffix of the multilingual text columns: English when no language is set yet.
QString textSuffix(const AppState& s) {
    // The suffix becomes part of a column name, which a bound parameter cannot supply: "EG" makes
    // UCLGEG.
    if (s.g_Lang.isEmpty()) return QStringLiteral("EG");
    return columnLanguage(s.g_Lang, s.g_SelType);
}

} // namespace

void ClearCarInfo(AppState& s) {
    if (s.clearColourCaptions) s.clearColourCaptions();
    s.partLineMap.clear();
    // Assigning a fresh struct also resets fields added to it later, so a value that must outlive
    // the vehicle has to be saved here and put back.
    const QString keepSDate = s.car.i_SDate;
    const QString keepSource = s.car.i_VinSrc;
    s.car = CurrentVehicle{};
    s.car.i_SDate = keepSDate;
    s.car.i_VinSrc = keepSource;
}

void LoadUccNames(AppState& s) {
    Database& db = s.catalogDb();
    const QString column = QStringLiteral("UCLG") + textSuffix(s);
    Recordset rs = db.query(QStringLiteral("SELECT UCCRGB, UCUCTP, UCUCCD, %1 FROM MDBUCCPF").arg(column));
    StringMap map;
    while (rs.next())
        map.insert(uccNameKey(rs.field(0), rs.field(1), rs.field(2)), rs.field(3));
    s.uccNameMap = std::move(map);
}

void LoadOptionNames(AppState& s) {
    Database& db = s.catalogDb();
    const QString column = QStringLiteral("OMLG") + textSuffix(s);
    Recordset rs = db.query(QStringLiteral("SELECT OMOPCD, OMCRGB, %1 FROM MDBOPTPF").arg(column));
    StringMap map;
    // OMOPCD leads this key and OMCRGB follows, whereas the UCC key starts with UCCRGB.
    while (rs.next())
        map.insert(rs.field(0) + rs.field(1), rs.field(2));
    s.optionNameMap = std::move(map);
}

void LoadNationCodes(AppState& s) {
    Database& db = s.catalogDb();
    Recordset rs = db.query(QStringLiteral("SELECT NANACD, NAAREA FROM MDBNATPF"));
    StringMap set;
    // Both columns go into one set, so a lookup finds a NANACD or a NAAREA value alike.
    while (rs.next()) {
        set.insert(rs.field(0), kO);
        set.insert(rs.field(1), kO);
    }
    s.nationCodeSet = std::move(set);
}

void LoadPartMemoKeys(AppState& s) {
    Database& db = s.userDb();
    StringMap map;
    Recordset rs = db.query(QStringLiteral("SELECT PMPTNO FROM PARTMEMO"));
    while (rs.next())
        map.insert(rs.field(0), kO);
    s.partMemoMap = std::move(map);
}

void LoadGroupMemoKeys(AppState& s) {
    Database& db = s.userDb();
    StringMap map;
    // The columns are joined in the order groupMemoKey uses, where the page is plain digits
    // without padding; changing one side alone would make lookups miss.
    Recordset rs = db.query(QStringLiteral("SELECT GMBPNO, GMGRNO, GMILPG, GMPNCD FROM GRMEMO"));
    while (rs.next())
        map.insert(rs.field(0) + rs.field(1) + rs.field(2) + rs.field(3), kO);
    s.groupMemoMap = std::move(map);
}

void LoadPageMemoPncs(AppState& s, const QString& catalogNo, const QString& groupNo, int page) {
    Database& db = s.userDb();
    Recordset rs = db.query(QStringLiteral("SELECT GMPNCD FROM GRMEMO WHERE GMBPNO = ?1 AND GMGRNO = ?2 AND "
                                           "GMILPG = ?3 ORDER BY GMSEQ"),
                            {catalogNo, groupNo, page});
    // the map holds the page on screen only; the group memo map of every page stays as it is
    StringMap map;
    while (rs.next())
        map.insert(rs.field(0), kO);
    s.pageMemoMap = std::move(map);
}

} // namespace core
