#pragma once

#include <QString>

#include <array>
#include <vector>

namespace core {
struct AppState;
struct CurrentVehicle;
} // namespace core

namespace vehicle {

// One distinct model row of a catalogue that fits a decoded VIN.
struct CatalogCandidate {
    QString MLMICD, MLUCDT;
    std::array<QString, 10> MLUC; // MLUC01..MLUC10
    QString CMBPNO, CMHSGB, CMHKGB, CMGRTY, CMREG1, CMCRNM, CMCRGB, CMPKGB, CMPNGB, CMPCGB, CMSGDS, CMSGMT;
    QString CMEFIN, CMEFOT;
};

enum class MatchWhen {
    Current, // catalogues valid on the vehicle's date
    Later,   // offered catalogues that begin on or after it, earliest first
};

enum class MatchMode {
    Vin,    // domestic and export VINs: the area decides too
    OldVin, // old VINs: no area condition; the drive type comes from the model row
};

// The catalogues whose model rows fit a vehicle's model code, date and area (the current vehicle
// unless another record is given, as the VIN search window keeps its own).
std::vector<CatalogCandidate> FindCatalogCandidates(core::AppState& s, MatchWhen when, MatchMode mode);
std::vector<CatalogCandidate> FindCatalogCandidates(core::AppState& s, const core::CurrentVehicle& car,
                                                    MatchWhen when, MatchMode mode);

// What taking a catalogue writes besides its own fields.
struct TakeOptions {
    bool driveTypeFromModel = false; // old VINs
    bool dateFromCatalogue = false;  // a later catalogue: its first day becomes the production date
};

// Makes the candidate the vehicle's catalogue: its fields and attribute codes into the vehicle
// value, and its detail database opened (OpenPcDb). Returns whether the detail database is open;
// when it is not, no detail database is, and the caller tells the user (DetailDbNotOpenedText).
bool TakeCatalog(core::AppState& s, core::CurrentVehicle& car, const CatalogCandidate& c,
                 TakeOptions options);
// What the user is told when a catalogue's detail database cannot be opened: the file it names.
QString DetailDbNotOpenedText(core::AppState& s, const QString& catalogNo);
// The catalogue's fields and attribute codes into a vehicle record.
void ApplyCatalogFields(core::CurrentVehicle& car, const CatalogCandidate& c, TakeOptions options);

} // namespace vehicle
