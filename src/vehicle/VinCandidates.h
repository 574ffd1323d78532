#pragma once

#include <QString>

#include <vector>

namespace core {
struct AppState;
}

namespace vehicle {

// One VIN of the candidate list, as its VIN table holds it.
struct VinCandidate {
    QString head;   // characters 1-11
    QString serial; // characters 12-17
    QString modelCode;
    QString productionDate;
    QString vin() const { return head + serial; }
};

// Reads the VINs that match an incomplete VIN page by page, through the four VIN databases in
// turn (5_VIN, D_VIN, OLD_VIN, E_VIN). A serial ("N") matches exactly; a prefix ("C") matches
// VINs that begin with it, its characters all taken as they are (no wildcards). Each page reads
// only the rows it returns: the position is kept as the last VIN read, so a prefix that matches a
// million VINs pages as fast as one that matches ten.
class VinCandidateCursor {
public:
    VinCandidateCursor(core::AppState& s, const QString& text, const QString& kind);

    // Up to `count` further VINs; fewer only at the end of the last database.
    std::vector<VinCandidate> next(int count);
    bool atEnd() const { return m_stage > kLastStage; }
    int stage() const { return m_stage; } // 1..4; 5 when all are read

private:
    static constexpr int kLastStage = 4;
    core::AppState& m_s;
    QString m_text;
    QString m_kind;
    int m_stage = 1;
    bool m_havePosition = false;
    QString m_lastHead, m_lastSerial;
};

// The text just above every text that begins with `prefix` (under the VIN columns' case-blind
// order): the exclusive end of the prefix's range.
QString PrefixUpperBound(const QString& prefix);

} // namespace vehicle
