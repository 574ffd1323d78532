#pragma once

#include <QString>

namespace core {

struct AppState;

inline constexpr int kVinHistoryMax = 20;

// USER_TAV.mdb of the application folder (a copy of the template USER_BASE.mdb).
void OpenUserDb(AppState& s);

// Start-up upgrades of older user databases to the current table layout. Each runs as one
// transaction: it is done whole or not at all.
void UpgradePartPrice(AppState& s);
void UpgradeShopList(AppState& s);
void UpgradeJobList(AppState& s);
void UpgradeMemoIndexes(AppState& s);
void EnsureVinHistory(AppState& s);

// Records a VIN as the newest of the history (20 at most). A VIN already there, or an empty one,
// changes nothing.
void AddVinHistory(AppState& s, const QString& vin, const QString& carText);

} // namespace core
