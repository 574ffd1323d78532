#pragma once

#include "platform/Database.h"

#include <QString>

#include <optional>
#include <vector>

namespace core {
struct AppState;
}

namespace groups {

using core::AppState;

// The large-group code of a large-group index: "EN", "MI", "CH", "BO", "TR", "EL" for 0 to 5, ""
// for any other index.
QString LargeGroupCode(int index);

// One unit group the filter shows as a tile.
struct TileRow {
    QString unitGroup; // UIUGNO
    QString largeCode; // UILRCD (the large group's code for the large-group variants)
    QString thumbPage; // UILRPG ("" when null)
    QString name;      // the name in the current language ("" when null)
    QString match;     // "1" fits, "X" has group rows but none fits
};

// Which unit groups a filter run shows. An empty result (no value) means the query found no row
// or could not be run; a value with no tiles means rows were found but none was accepted.
//
// The rows come ordered by unit group and thumbnail page, and only the first row of a unit group
// is used, so each unit group gives one tile. In match mode only fitting unit groups ("1" in the
// unit-group map) are taken; in all mode every one that has group rows ("1" or "X").
//
// By large group: the unit groups of the vehicle's segment and region with that large-group code.
std::optional<std::vector<TileRow>> LargeGroupTiles(AppState& s, int largeGroupIndex, bool matchAll);
// By text (trimmed, not empty): when it begins with a digit, the unit groups whose number begins
// with it; otherwise those whose name in the current language contains it; in every large group
// and group type, in the vehicle's region. The match ignores case in every script, and the
// user's "*" stands for any run of characters while every other character matches itself.
std::optional<std::vector<TileRow>> TextTiles(AppState& s, const QString& text, bool matchAll);

// The LIKE pattern of a typed text (platform::LikePattern, the one of every list search).
using platform::LikePattern;

// The entry of a tile's thumbnail in the segment's pack: segment, large-group code, thumbnail
// page, unit group and ".gif".
QString ThumbnailName(const QString& segment, const TileRow& row);
// Caption and tooltips of a tile: the unit group, " : " and the name.
QString TileText(const TileRow& row);

// The pack of the segment's thumbnails: <data>/UGROUP/<segment>.tkf; "" when the segment is no
// safe file name.
QString ThumbnailPackPath(const AppState& s);

// The number of distinct unit groups of the catalogue (the tiles the browser makes); 0 when the
// query fails.
int UnitGroupCount(AppState& s);

} // namespace groups
