#pragma once

#include "platform/Database.h"

#include <QString>

#include <functional>

namespace core {

struct AppState;
struct CurrentVehicle;

// The query of the detail lines that can fit a vehicle: the date window (or, for cars built
// overseas, the catalogue number) and the attribute codes are its conditions. It reads only the
// columns the line fit uses, and the option conditions only when the vehicle has the option rule.
//
// The option-count rule is the one rule that depends on the order of the lines: part-line order
// (group, first key, option count descending, other keys), as `orderBy` asks the database for it
// (empty without the rule). The first keys of a "K" catalogue are right-aligned to three
// characters, so that "9" comes before "10", and compared without regard to case, as the column
// itself is. GetMatchParts does not send `orderBy`: it sorts the few lines that fit into that
// order itself, which costs far less than the database's sort of every row.
struct PartLineQuery {
    QString sql;
    platform::SqlParams params;
    bool readsConditions = false; // CDOP01..CDOP30 follow the nine columns of every line
    QString orderBy;              // " ORDER BY ..." of part-line order, with the option rule
    bool padsFirstKey = false;    // "K" catalogue: the order pads the first key to three characters
};
PartLineQuery BuildPartLineQuery(const CurrentVehicle& car);

// Which detail lines of the vehicle's catalogue fit it (BuildPartLineQuery, then the line fit of
// Applicability). Fills the part-line map (group|key1|key2|key3|part -> "O") and the part-line
// group map (group -> "O"), both emptied first. When the open detail database is not the one of
// the vehicle's catalogue (it could not be opened), both maps stay empty.
//
// `keepPainted` is called now and then (at most every 50 ms) so the caller can repaint its wait
// window; it must not handle user input, since the maps are half built while this runs.
void GetMatchParts(AppState& s, const std::function<void()>& keepPainted = {});

// Whether the open detail database is the one of the vehicle's catalogue.
bool DetailDatabaseIsTheVehicles(const AppState& s);

} // namespace core
