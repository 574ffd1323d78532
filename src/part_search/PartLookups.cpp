/*
 * Answers questions about parts from the catalogue master, formats part numbers, dates and memos
 * for display, and switches the current vehicle to another catalogue. AppState carries the shared
 * state: catalogDb holds the master tables, userDb the memos, and pcDb is queried for group names.
 * Lookups that return a name pick its column by the current language through nameColumn.
 * SelectCatalogue replaces the detail database and the vehicle in AppState, and GetGroupName reads
 * the vehicle's segment and region, so group names depend on the catalogue chosen before.
 */
#include "part_search/PartLookups.h"

#include "core/AppState.h"
#include "core/CatalogDb.h"
#include "core/Codes.h"
#include "core/GroupMatch.h"
#include "core/SharedMaps.h"

namespace part_search {

using platform::Database;

namespace {

// The name column of the current language (one of the eight fixed suffixes).
QString nameColumn(const AppState& s, const char* prefix) {
    // A column name cannot be a bound parameter, so callers insert this result into the SQL text
    // and bind only the values.
    return QLatin1String(prefix) + core::columnLanguage(s.g_Lang, s.g_SelType);
}

} // namespace

QString FormatPartDate(const QString& value) {
    const QString placed = value.size() >= 8 ? value : value.rightJustified(8, QLatin1Char(' '));
    // Characters beyond eight widen the first group: 1234567890 has extra 2 and gives
    // 123456/78/90. A shorter 1234567 is padded to eight first and gives " 123/45/67".
    const qsizetype extra = placed.size() - 8;
    return placed.left(extra + 4) + QLatin1Char('/') + placed.mid(extra + 4, 2) + QLatin1Char('/') +
           placed.mid(extra + 6, 2);
}

QString DisplayPartNo(const QString& partNo) {
    // 1234567890 becomes "12345 67890" and eight blanks. Padding both pieces makes numbers of up
    // to 18 characters 19 places wide, so they line up in a fixed-width font.
    return partNo.left(5).leftJustified(5, QLatin1Char(' ')) + QLatin1Char(' ') +
           partNo.mid(5).leftJustified(13, QLatin1Char(' '));
}

std::optional<PartDetails> FindPartExact(AppState& s, const QString& text) {
    auto rs = s.catalogDb().query(QStringLiteral("SELECT ITPTNO, ITOPNC, ITEFIN, ITEFOT, %1 FROM MDBITMPF "
                                                 "INNER JOIN MDBPNCPF ON ITOPNC = PNPNCD WHERE ITPTNO = ?1")
                                      .arg(nameColumn(s, "PNLG")),
                                  {text});
    if (!rs.next()) return std::nullopt;
    return PartDetails{rs.field(0), rs.field(1), rs.field(2), rs.field(3), rs.field(4)};
}

// The text A_1 becomes A\_1%, and empty text becomes %, which matches any number. Unlike in
// ContainsPattern, a typed * is an ordinary character here.
QString PrefixPattern(const QString& text) {
    QString pattern;
    pattern.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

platform::Recordset OpenPrefixList(AppState& s, const QString& text, PrefixMode mode) {
    // The column name comes from this fixed pair and goes into the SQL text; the typed text is
    // bound as ?1.
    const QString column = mode == PrefixMode::PartNo ? QStringLiteral("ITPTNO") : QStringLiteral("ITOPNC");
    return s.catalogDb().query(QStringLiteral("SELECT ITPTNO, PNPNCD, %1 FROM MDBITMPF INNER JOIN MDBPNCPF "
                                              "ON ITOPNC = PNPNCD WHERE %2 LIKE ?1 ESCAPE '\\'")
                                   .arg(nameColumn(s, "PNLG"), column),
                               {PrefixPattern(text)});
}

bool PartPrefixExists(AppState& s, const QString& text) {
    // Uses the same join and pattern as OpenPrefixList in PartNo mode, so a part without a name
    // row counts in neither.
    return s.catalogDb()
        .scalar(QStringLiteral("SELECT 1 FROM MDBITMPF INNER JOIN MDBPNCPF ON ITOPNC = PNPNCD "
                               "WHERE ITPTNO LIKE ?1 ESCAPE '\\' LIMIT 1"),
                {PrefixPattern(text)})
        .isValid();
}

QString BuildMemoText(const std::vector<MemoRow>& rows) {
    static const QString kSeparator = QStringLiteral(" : ");
    // Eleven is the eight characters of a stored date plus the three of the separator, so
    // continuation lines start below the memo text.
    static const QString kIndent = QString(11, QLatin1Char(' '));
    QString text;
    for (size_t i = 0; i < rows.size(); ++i) {
        // a stored line break is CR LF (or a lone CR or LF): on screen it is one line feed
        QString memo = rows[i].memo;
        memo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        memo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // The first memo gets neither a leading line feed nor the indent. For a later memo the
        // indent goes in before the date is added, so only its own breaks are affected.
        if (i > 0) {
            text += QLatin1Char('\n');
            memo.replace(QLatin1Char('\n'), QLatin1Char('\n') + kIndent);
        }
        text += rows[i].date + kSeparator + memo;
    }
    return text;
}

std::vector<MemoRow> PartMemos(AppState& s, const QString& partNo) {
    std::vector<MemoRow> rows;
    // Same table and order as ListMemos for a part key, with rowid deciding between equal numbers.
    auto rs = s.userDb().query(
        QStringLiteral("SELECT PMDATE, PMMEMO FROM PARTMEMO WHERE PMPTNO = ?1 ORDER BY PMSEQ, rowid"),
        {partNo});
    while (rs.next())
        rows.push_back({rs.field(0), rs.field(1)});
    return rows;
}

std::vector<WhereUsedRow> WhereUsed(AppState& s, const QString& partNo) {
    std::vector<WhereUsedRow> rows;
    auto rs = s.catalogDb().query(
        QStringLiteral("SELECT DISTINCT CMCRNM, CMBPNO, CDGRNO, CDPNCD FROM MDBCATPF INNER JOIN MDBCDMPF "
                       "ON CMBPNO = CDBPNO WHERE CDPTNO = ?1 ORDER BY CMCRNM, CMBPNO, CDGRNO, CDPNCD"),
        {partNo});
    while (rs.next())
        rows.push_back({rs.field(0), rs.field(1), rs.field(2), rs.field(3)});
    return rows;
}

bool SetCatalogInfo(AppState& s, const QString& catalogNo, core::CurrentVehicle& car) {
    auto rs =
        s.catalogDb().query(QStringLiteral("SELECT CMBPNO, CMREG1, CMGRTY, CMCRGB, CMPCGB, CMCRNM, CMPKGB, "
                                           "CMSGMT FROM MDBCATPF WHERE CMBPNO = ?1 LIMIT 1"),
                            {catalogNo});
    // Checked before the first assignment, which is what leaves the vehicle unchanged for an
    // unknown catalogue. The fields below are read by position and must follow the SELECT list.
    if (!rs.next()) return false;
    car.i_BPCNo = rs.field(0);
    car.i_Reg1 = rs.field(1);
    car.i_GrTy = rs.field(2);
    car.i_CarGB = rs.field(3);
    car.i_optCarGB = rs.field(4);
    car.i_CarNm = rs.field(5);
    car.i_PKGb = rs.field(6);
    car.i_Sgmt = rs.field(7);
    return true;
}

QString GetGroupName(AppState& s, const QString& groupNo) {
    // GNGRTY is compared with the vehicle's segment, not with its group type i_GrTy.
    auto rs = s.pcDb().query(QStringLiteral("SELECT %1 FROM MDBGNMPF WHERE GNGRTY = ?1 AND GNREG1 = ?2 AND "
                                            "GNGRNO = ?3 LIMIT 1")
                                 .arg(nameColumn(s, "GNLG")),
                             {s.car.i_Sgmt, s.car.i_Reg1, groupNo});
    return rs.next() ? rs.field(0) : QString();
}

bool SelectCatalogue(AppState& s, const QString& catalogNo) {
    // the old vehicle and its detail database stay until the new database is open
    auto db = core::OpenDetailDb(s, catalogNo);
    if (!db) return false;
    s.g_DbPC = std::move(db);
    s.pcCatalog = catalogNo;
    // Clearing must come before SetCatalogInfo, or it would wipe the fields just loaded.
    // MatchSubGroups comes last, when the new database and vehicle are both in place.
    core::ClearCarInfo(s);
    SetCatalogInfo(s, catalogNo, s.car);
    core::MatchSubGroups(s);
    return true;
}

} // namespace part_search
