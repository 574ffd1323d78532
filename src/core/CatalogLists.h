#pragma once

#include <QString>

namespace core {

struct AppState;

// Flags the catalogues of PCList.txt (application folder) as available in their region.
// Lines: REGION|CATNO(note)|CATNO(note)...
// The catalogue master is written only when the list changes a flag. Returns "" when the list is
// applied (or changes nothing), otherwise why the catalogue master refused the change (a
// read-only data folder); nothing of the list is kept then. A catalogue master that cannot be
// read throws DbError.
QString ApplyPcList(AppState& s);
// Clears the region flag of the catalogues of DELPC.txt. Lines: a 3-letter region, then the
// catalogue number. Written and reported as ApplyPcList.
QString ApplyDelPcList(AppState& s);
// The regions that have at least one catalogue, in the fixed order, joined by ",".
QString GetCatalogRegions(AppState& s);
// Deletes the subfolders of the data folder's "group" folder (cached pages of an earlier run).
// Only real folders are removed; links are left alone and never followed. Errors end it quietly.
void ClearGroupFolder(const AppState& s);

} // namespace core
