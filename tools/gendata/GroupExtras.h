#pragma once

// The unit groups that show the group browser's special cases in every catalogue: more than one
// row of tiles in the large group EN, two thumbnail pages, no group rows, a name missing in one
// language, another group type, names with "&" and "'", one group page and three (fits, does not
// fit, differs in attribute code 1 only), a thumbnail missing from the pack. The large size adds
// a run of unit groups to one catalogue, so that its browser has several hundred tiles.

#include "Content.h"
#include "Plan.h"

#include <QString>
#include <QStringList>

namespace platform {
class Database;
}

namespace gendata {

class Inserter;

// Appends the special unit groups to a catalogue's layout (after its own).
void appendExtraUnits(const CataloguePlan& c, Layout& layout);
// True for a unit group appended by appendExtraUnits.
bool isExtraUnit(const UnitGroupUse& use);

// The thumbnail pages of a unit group (two for one of the special ones).
QStringList thumbPagesOf(const UnitGroupUse& use);
// The group type of a unit group and its groups in a catalogue.
QString groupTypeOf(const CataloguePlan& c, const UnitGroupUse& use);
// The unit group's name in a language ("" stands for none: written as NULL).
QString unitNameOf(const UnitGroupUse& use, int language);
// The conditions of a special group replace those drawn for it.
void adjustConditions(const CataloguePlan& c, Group& g);

// The large size: the run of extra unit groups of a catalogue (none in the others), each with one
// fitting group row and a name, written into the catalogue database.
void writeBulkUnitGroups(const Plan& plan, const CataloguePlan& c, platform::Database& db);
// Thumbnails of a segment's pack for the special and the bulk unit groups (the one meant to be
// missing is left out).
void writeExtraThumbnails(const Plan& plan, const QString& segment, Inserter& entries);

} // namespace gendata
