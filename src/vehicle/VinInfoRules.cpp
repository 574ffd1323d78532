/*
 * Works out the nation code, the option rows and the exterior colour for the vehicle information
 * window. The row functions take apart the string that BuildOptionString makes; the colour comes
 * from one row of the catalogue database.
 */
#include "VinInfoRules.h"

#include "ColourLookups.h"

#include "core/AppState.h"

namespace vehicle {

QString VinInfoNationCode(const QString& nationField) {
    const QString code = nationField.left(3);
    return code.isEmpty() ? QStringLiteral("A99") : code;
}

// "*AB01*CD02*KOR*A99*" splits into six fields, the first and last of them empty. Indexes 0 to 3
// are visited, which gives AB01, CD02 and KOR. An empty string splits into one field, so the loop
// does not run.
QStringList VinInfoListFields(const QString& optionString) {
    const QStringList fields = optionString.split(QLatin1Char('*'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    QStringList rows;
    // up to and including the third-last field: the area and the empty tail are left out
    for (qsizetype i = 0; i + 2 < fields.size(); ++i) {
        if (!fields[i].isEmpty()) rows << fields[i];
    }
    return rows;
}

// The nation code takes part in the sort and may end up between option codes.
QStringList VinInfoTableCodes(const QStringList& listFields) {
    QStringList codes = listFields;
    codes.sort(Qt::CaseInsensitive);
    return codes;
}

std::optional<VinExteriorColour> FindVinExteriorColour(core::AppState& s, const QString& code,
                                                       const QString& keyGroup) {
    auto rs = s.catalogDb().query(
        QStringLiteral("SELECT ERECR1, ERECR2, ERUCRN, ERDCRN, ERRG11, ERRG12, ERRG13, ERRG21, ERRG22, "
                       "ERRG23 FROM MDBEXRPF WHERE ERHKGB = ?1 AND ERECRD = ?2 LIMIT 1"),
        {keyGroup, code});
    if (!rs.next()) return std::nullopt;
    VinExteriorColour c;
    for (int t = 0; t < 2; ++t) {
        c.code[size_t(t)] = rs.field(t);
        c.name[size_t(t)] = rs.field(2 + t);
        // Tone 0 takes its red, green and blue from fields 4 to 6, tone 1 from 7 to 9.
        const int first = 4 + 3 * t;
        c.tone[size_t(t)] = QColor(ColourComponent(rs.field(first)), ColourComponent(rs.field(first + 1)),
                                   ColourComponent(rs.field(first + 2)));
    }
    return c;
}

} // namespace vehicle
