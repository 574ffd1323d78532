#pragma once

namespace core {

struct AppState;

// Which unit groups and groups of the open catalogue fit the current vehicle: fills the unit-group
// map ("1" fits, "X" present but no row fits) and the group map ("O"), both made anew. A vehicle
// found by VIN also needs its option conditions and a fitting part line in the group. The rules
// are GroupFit's (Applicability). When the open detail database is not the one of the vehicle's
// catalogue (it could not be opened), both maps stay empty.
void MatchSubGroups(AppState& s);

// MatchSubGroups unless the maps were made for the same vehicle, detail database and part-line
// group map as now (then they are the result it would give).
void MatchSubGroupsIfChanged(AppState& s);

} // namespace core
