#pragma once

// The queries of the model finder: the car names of a region, a catalogue's header and attribute
// codes, the large-group names and the VIN history. The window only shows what these return.

#include <QString>
#include <QStringList>

#include <vector>

namespace core {
struct AppState;
}

namespace vehicle {

// The regions the finder offers: "DOM" alone for the domestic catalogue types ("2", "4"), else
// the catalogue's region list.
QStringList RegionChoices(const core::AppState& s);

// One entry of the car-name list with its catalogue number.
struct CarNameEntry {
    QString catalogNo; // CMBPNO
    QString carName;   // CMCRNM
};
// The catalogues offered in every region or flagged for this one, of one car type ("Passenger",
// "Commercial", "R/V"; empty = all), by car name. A region that is not one of the nine codes
// offers only the catalogues of all regions.
std::vector<CarNameEntry> CarNamesOf(core::AppState& s, const QString& region, const QString& carType);

// The header fields of a catalogue into the current vehicle (host, kinds, group type, region, car
// group, option class, segment). False, with nothing changed, when the catalogue has no row.
bool LoadCatalogHeader(core::AppState& s, const QString& catalogNo);

// The attribute positions of the finder's six columns: 0 = drive type "DT", 1..5 = "01".."05".
inline constexpr int kAttributeColumns = 6;
QString AttributePosition(int column);
// The distinct non-empty codes of one attribute column of a catalogue's model rows, in order.
QStringList AttributeCodesOf(core::AppState& s, const QString& catalogNo, int column);

// The seven large-group names of the label table in a language (type LGROUP by index), trimmed;
// empty when the table has none.
QStringList LargeGroupNames(core::AppState& s, const QString& lang);

// The VIN history, newest first.
struct VinHistoryEntry {
    QString vin;
    QString carName;
};
std::vector<VinHistoryEntry> VinHistory(core::AppState& s);

// A typed VIN made fit for the look-up: blanks around it dropped and the letters a-z written as
// A-Z. `valid` is false when the text holds anything but A-Z and 0-9 (blanks inside, quotes,
// wildcards, other letters), which no VIN, serial or VIN beginning does.
struct TypedVin {
    QString text;
    bool valid = false;
};
TypedVin NormaliseTypedVin(const QString& typed);

} // namespace vehicle
