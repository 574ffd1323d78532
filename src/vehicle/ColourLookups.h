#pragma once

// The exterior and interior colours of a vehicle as the catalogue master describes them: the
// codes and names shown beside the swatches and the colours the swatches are painted in.

#include <QColor>
#include <QString>

#include <optional>

namespace core {
struct AppState;
}

namespace vehicle {

struct ExteriorColour {
    QString tone1Code, tone2Code; // ERECR1, ERECR2
    QString name;                 // the upper tone's name, or "upper, lower" for a two-tone colour
    QColor tone1, tone2;
};

struct InteriorColour {
    QString name; // INICRN
    QColor colour;
};

// The first exterior colour row of a key group and colour code; none when the table has no row.
std::optional<ExteriorColour> FindExteriorColour(core::AppState& s, const QString& code,
                                                 const QString& keyGroup);
// The first interior colour row of a colour code.
std::optional<InteriorColour> FindInteriorColour(core::AppState& s, const QString& code);

// A colour component held as text ("128", "127.6"): the nearest whole number, kept within 0..255;
// a text that is no number counts as 0.
int ColourComponent(const QString& text);

} // namespace vehicle
