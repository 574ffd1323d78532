/*
 * Turns a large-group index or a typed text into a list of tiles by building one SQL statement and
 * running it against the catalogue. Both filters share selectPart for the columns and the join,
 * add their own WHERE and ORDER BY, and leave reading to collect. There each unit group is looked
 * up in the match map of the application state, so that map has to be filled before a filter runs.
 * A DbError does not leave these functions: it becomes an empty result.
 */
#include "GroupFilter.h"

#include "core/AppState.h"
#include "core/Codes.h"
#include "platform/Database.h"
#include "platform/SafePath.h"

#include <array>

namespace groups {

using platform::Database;
using platform::DbError;
using platform::SqlParams;

namespace {

// The name column of the current language, checked against the fixed list.
QString nameColumn(const AppState& s) {
    // A column name cannot be a bound parameter, so it goes into the SQL as text; that is why it
    // has to pass the fixed list first.
    return QStringLiteral("GNLG") + Database::checkOneOf(core::columnLanguage(s.g_Lang, s.g_SelType),
                                                         core::languageCodes(), "language");
}

QString selectPart(const AppState& s) {
    return QStringLiteral("SELECT DISTINCT UIUGNO, UILRCD, UILRPG, %1 FROM MDBUGIPF A LEFT JOIN MDBGNMPF B"
                          " ON A.UIGRTY = B.GNGRTY AND A.UIUGNO = B.GNUGNO ")
        .arg(nameColumn(s));
}

// Runs the query and keeps the first row of each unit group that the map accepts.
std::optional<std::vector<TileRow>> collect(AppState& s, const QString& sql, const SqlParams& params,
                                            bool matchAll) {
    // `any` is set before the match test, which keeps "rows but no fitting tile" (an empty vector)
    // apart from "no rows" (no value).
    std::vector<TileRow> tiles;
    bool any = false;
    try {
        auto rs = s.pcDb().query(sql, params);
        QString last;
        bool haveLast = false;
        const QString kFits = QStringLiteral("1"), kNoFit = QStringLiteral("X");
        while (rs.next()) {
            any = true;
            QString unit = rs.field(0);
            // Comparing with the previous row is enough to drop repeats because the callers order
            // by UIUGNO; without that order a unit group could give several tiles.
            if (haveLast && unit == last) continue;
            last = unit;
            haveLast = true;
            const QString match = s.ugrMatchMap.value(unit);
            // A unit group that is absent from the map yields an empty match and is dropped in
            // both modes.
            if (!(match == kFits || (matchAll && match == kNoFit))) continue;
            tiles.push_back({std::move(unit), rs.field(1), rs.field(2), rs.field(3), match});
        }
    } catch (const DbError&) {
        return std::nullopt; // a query that cannot run counts as one without rows
    }
    if (!any) return std::nullopt;
    return tiles;
}

} // namespace

QString LargeGroupCode(int index) {
    static const std::array<const char*, 6> codes = {"EN", "MI", "CH", "BO", "TR", "EL"};
    if (index < 0 || index >= int(codes.size())) return QString();
    return QString::fromLatin1(codes[size_t(index)]);
}

std::optional<std::vector<TileRow>> LargeGroupTiles(AppState& s, int largeGroupIndex, bool matchAll) {
    QString sql;
    // The column check runs outside collect, so its DbError needs a catch of its own here.
    try {
        sql = selectPart(s);
    } catch (const DbError&) {
        return std::nullopt;
    }
    sql += QStringLiteral("WHERE UIGRTY = ?1 AND UILRCD = ?2 AND GNREG1 = ?3 ORDER BY UIUGNO, UILRPG");
    return collect(s, sql, {s.car.i_Sgmt, LargeGroupCode(largeGroupIndex), s.car.i_Reg1}, matchAll);
}

std::optional<std::vector<TileRow>> TextTiles(AppState& s, const QString& text, bool matchAll) {
    if (text.isEmpty()) return std::nullopt;
    QString sql;
    try {
        sql = selectPart(s);
    } catch (const DbError&) {
        return std::nullopt;
    }
    const QString pattern = LikePattern(text);
    // The first character alone decides the search: "24" binds "24%" against the number, so it
    // must stand at the start, while a name pattern gets "%" on both sides and may match anywhere.
    if (text.front().isDigit()) {
        sql += QStringLiteral("WHERE foldcase(UIUGNO) LIKE ?1 ESCAPE '\\' AND GNREG1 = ?2");
        sql += QStringLiteral(" ORDER BY UIUGNO, UILRPG");
        return collect(s, sql, {pattern + QChar('%'), s.car.i_Reg1}, matchAll);
    }
    sql += QStringLiteral("WHERE foldcase(%1) LIKE ?1 ESCAPE '\\' AND GNREG1 = ?2").arg(nameColumn(s));
    sql += QStringLiteral(" ORDER BY UIUGNO, UILRPG");
    return collect(s, sql, {QChar('%') + pattern + QChar('%'), s.car.i_Reg1}, matchAll);
}

QString ThumbnailName(const QString& segment, const TileRow& row) {
    return segment + row.largeCode + row.thumbPage + row.unitGroup + QStringLiteral(".gif");
}

QString TileText(const TileRow& row) {
    return row.unitGroup + QStringLiteral(" : ") + row.name;
}

QString ThumbnailPackPath(const AppState& s) {
    // The segment becomes part of a path, so the bare file name is checked before the folder is
    // put in front.
    if (!platform::SafePath::isSafeName(s.car.i_Sgmt + QStringLiteral(".tkf"))) return QString();
    return s.dataFile(QStringLiteral("UGROUP/") + s.car.i_Sgmt + QStringLiteral(".tkf"));
}

int UnitGroupCount(AppState& s) {
    try {
        return s.pcDb().scalar(QStringLiteral("SELECT COUNT(DISTINCT UIUGNO) FROM MDBUGIPF")).toInt();
    } catch (const DbError&) {
        return 0;
    }
}

} // namespace groups
