#pragma once

#include <QString>

namespace core {

struct AppState;

// Empties the current vehicle (the second date and the VIN source stay) and the part-line map,
// and blanks the main window's colour captions.
void ClearCarInfo(AppState& s);

// Description maps from the catalogue master, in the current language.
void LoadUccNames(AppState& s);
void LoadOptionNames(AppState& s);
void LoadNationCodes(AppState& s);

// Memo maps from the user database.
void LoadPartMemoKeys(AppState& s);
void LoadGroupMemoKeys(AppState& s);
// Fills the page memo map anew with the callouts that carry a memo on one illustration page.
void LoadPageMemoPncs(AppState& s, const QString& catalogNo, const QString& groupNo, int page);

// The key of the UCC name map and of the group memo map.
inline QString uccNameKey(const QString& carGroup, const QString& type, const QString& code) {
    return carGroup + type + code;
}
inline QString groupMemoKey(const QString& catalogNo, const QString& groupNo, int page,
                            const QString& callout) {
    return catalogNo + groupNo + QString::number(page) + callout;
}

} // namespace core
