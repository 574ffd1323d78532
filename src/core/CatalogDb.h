#pragma once

#include <QString>

namespace core {

struct AppState;

// The catalogue, VIN and label databases. Each opener throws platform::DbError when its file is
// missing, is no database or lacks the table its probe reads.
void OpenDVinDb(AppState& s);
void Open5VinDb(AppState& s);
void OpenEVinDb(AppState& s);
void OpenOldVinDb(AppState& s);
void OpenCatalogDb(AppState& s);
void OpenLabelDb(AppState& s);

// Opens the detail database of a catalogue (data folder PC/<number>.mdb) in place of the one open
// before. False, with the old one kept, when the file is missing, cannot be opened or the number is
// no plain file name.
bool OpenPcDb(AppState& s, const QString& catalogNo);

} // namespace core
