#pragma once

// What the vehicle information window shows, worked out from the current vehicle without a
// screen: the nation code, the option rows of the list and the codes of the table.

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace core {
struct AppState;
}

namespace vehicle {

// The nation code of a vehicle: the first three characters of its nation field, "A99" when the
// field is empty.
QString VinInfoNationCode(const QString& nationField);

// The rows of the LIST view: the fields of the option string ("*" code "*" code ... nation "*"
// area "*") from the first up to the third-last, empty fields left out. That is the option
// codes in their stored order followed by the nation code; the area and the empty field after
// the last "*" are not shown. An empty option string gives no rows.
QStringList VinInfoListFields(const QString& optionString);

// The codes of the TABLE view: the same fields, sorted ascending without regard to case (as a
// sorted list box keeps them).
QStringList VinInfoTableCodes(const QStringList& listFields);

// One exterior colour row of the catalogue master, both tones with their own names.
struct VinExteriorColour {
    std::array<QString, 2> code; // ERECR1, ERECR2
    std::array<QString, 2> name; // ERUCRN, ERDCRN
    std::array<QColor, 2> tone;  // ERRG11..13, ERRG21..23
};
// The first row of MDBEXRPF for a key group and colour code; none when there is no row.
std::optional<VinExteriorColour> FindVinExteriorColour(core::AppState& s, const QString& code,
                                                       const QString& keyGroup);

} // namespace vehicle
