#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Database;
}

namespace core {

struct AppState;

inline constexpr int kVinHistoryMax = 20;

// USER_TAV.mdb of the application folder (a copy of the template USER_BASE.mdb).
void OpenUserDb(AppState& s);

// The tables of the user database that come from the template (the VIN history is added later).
const QStringList& UserTables();
// The tables of UserTables() that the database lacks.
QStringList MissingUserTables(platform::Database& db);
// What is wrong with a user database or its template: "" when the file passes SQLite's integrity
// check and has every table of UserTables(), otherwise the reason (the file is opened read-only).
QString CheckUserDatabase(const QString& path);
// True when the file holds no table at all (as a zero-byte file): a user database made from a
// template that was empty, with nothing of the user's in it.
bool IsBlankDatabase(const QString& path);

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
