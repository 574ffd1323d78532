/*
 * Reads one colour row from the catalogue master and turns its text components into QColor values.
 * Each component passes through ColourComponent, so a missing or odd number still gives a valid
 * colour.
 */
#include "ColourLookups.h"

#include "core/AppState.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

using core::AppState;

int ColourComponent(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return 0;
    // Rounds first, then clamps: "127.6" gives 128, "300" gives 255 and "-3" gives 0.
    return int(std::clamp(std::lround(value), 0L, 255L));
}

std::optional<ExteriorColour> FindExteriorColour(AppState& s, const QString& code, const QString& keyGroup) {
    auto rs =
        s.catalogDb().query(QStringLiteral("SELECT ERECR1, ERECR2, ERUCRN, ERDCRN, ERRG11, ERRG12, ERRG13, "
                                           "ERRG21, ERRG22, ERRG23 FROM MDBEXRPF WHERE ERHKGB = ?1 AND "
                                           "ERECRD = ?2"),
                            {keyGroup, code});
    // No row is told apart from a black colour: the caller gets nullopt, not a colour of zeros.
    if (!rs.next()) return std::nullopt;
    ExteriorColour c;
    c.tone1Code = rs.field(0);
    c.tone2Code = rs.field(1);
    // a single-tone colour has the same code twice and only the upper name
    c.name = c.tone1Code == c.tone2Code ? rs.field(2) : rs.field(2) + QStringLiteral(", ") + rs.field(3);
    c.tone1 =
        QColor(ColourComponent(rs.field(4)), ColourComponent(rs.field(5)), ColourComponent(rs.field(6)));
    c.tone2 =
        QColor(ColourComponent(rs.field(7)), ColourComponent(rs.field(8)), ColourComponent(rs.field(9)));
    return c;
}

std::optional<InteriorColour> FindInteriorColour(AppState& s, const QString& code) {
    auto rs = s.catalogDb().query(
        QStringLiteral("SELECT INICRN, INRGB1, INRGB2, INRGB3 FROM MDBICRPF WHERE INICRD = ?1"), {code});
    if (!rs.next()) return std::nullopt;
    return InteriorColour{rs.field(0), QColor(ColourComponent(rs.field(1)), ColourComponent(rs.field(2)),
                                              ColourComponent(rs.field(3)))};
}

} // namespace vehicle
