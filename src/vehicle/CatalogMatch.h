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

// Makes the candidate the current catalogue: its fields and attribute codes into the current
// vehicle, and its detail database opened.
void TakeCatalog(core::AppState& s, const CatalogCandidate& c, TakeOptions options);
// The catalogue's fields and attribute codes into a vehicle record.
void ApplyCatalogFields(core::CurrentVehicle& car, const CatalogCandidate& c, TakeOptions options);

} // namespace vehicle
