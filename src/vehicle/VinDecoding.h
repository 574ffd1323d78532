#pragma once

#include <QString>

#include <optional>

namespace core {
struct AppState;
struct CurrentVehicle;
} // namespace core

namespace platform {
class Database;
}

namespace vehicle {

inline constexpr int kVinLength = 17;

// A VIN is kept in the VIN tables as its head (characters 1-11) and its serial (12-17).
struct VinKey {
    QString head;
    QString serial;
};
VinKey SplitVin(const QString& vin);

// What a typed text that is not a whole VIN searches: a serial ("N", digits only, at least six
// of them with zeros in front) or a VIN prefix ("C").
struct CandidateSearch {
    QString key;
    QString kind;
};
CandidateSearch CandidateSearchFor(const QString& text);

// True when every character is one of 0-9 (and there is at least one): "1e3", "-5", "1,000"
// and " 12" are not numbers.
bool IsDigitsOnly(const QString& text);

// The option string "*code*code*...*nation*area*" from the standard and optional option columns,
// cut in slots of `width` characters; empty when both columns are empty. An empty nation or area
// becomes "A99".
QString BuildOptionString(const QString& standardOptions, const QString& optionalOptions, int width,
                          const QString& nation, const QString& area);

// The three VIN tables. Each decodes a VIN of its table into a vehicle value that holds the fields
// of its kind of VIN, every other field empty; nothing when the VIN is not in its table. They write
// no shared state: the model finder makes the vehicle current once it is complete.
std::optional<core::CurrentVehicle> LookupDomesticVin(core::AppState& s, const QString& vin); // 5_VIN, D_VIN
// The row of a VIN in one domestic VIN database into a vehicle record.
bool ReadDomesticVin(platform::Database& db, const QString& vin, core::CurrentVehicle& c);
std::optional<core::CurrentVehicle> LookupExportVin(core::AppState& s, const QString& vin);
std::optional<core::CurrentVehicle> LookupOldVin(core::AppState& s, const QString& vin);

// The domestic option row of a vehicle record (model, option combination, version, host kind and
// nation; with no nation the rows without one count too).
struct OptionRow {
    QString driveType;
    QString standardOptions; // 4-character slots run together
    QString optionalOptions;
};
std::optional<OptionRow> DomesticOptionRow(core::AppState& s, const core::CurrentVehicle& c);

// The option row of a decoded VIN whose catalogue is matched: sets the drive type and the option
// string of the vehicle value (left empty when the catalogue master has no row for the vehicle).
void ApplyDomesticOptions(core::AppState& s, core::CurrentVehicle& car);
void ApplyExportOptions(core::AppState& s, core::CurrentVehicle& car);

// Nation and area as the option string and the option rows use them.
QString NationOf(const core::CurrentVehicle& c);
QString AreaOf(const core::CurrentVehicle& c);

} // namespace vehicle
