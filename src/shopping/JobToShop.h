#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QWidget;

namespace core {
struct AppState;
}

namespace shopping {

using core::AppState;

struct JobLine;

// One catalogue line of the current vehicle's catalogue that a PNC job line may become.
struct PncCandidate {
    QString groupNo;             // CDGRNO
    QString key1;                // CDKEY1
    QString pnc;                 // CDPNCD
    int optionCount = 0;         // CDOPCT
    std::array<QString, 11> ucc; // CDUC01..CDUC10 in slots 1..10
    QString validFrom, validTo;  // CDEFIN, CDEFOT
    QStringList options;         // CDOP01..CDOP30, as stored (empty ones included)
    QString partNo;              // CDPTNO
    QString partName;            // in the current language
    QString remark;              // CDREMK
    QString catalogQuantity;     // CDCQTY
};

// The candidates of a PNC in the current catalogue, by group, callout key (right-aligned in three
// places unless the key kind is "P") and option count, largest first. None without a vehicle.
std::vector<PncCandidate> ReadPncCandidates(AppState& s, const QString& pnc);
// The same for many PNCs in one reading of the catalogue, by PNC in capitals.
QHash<QString, std::vector<PncCandidate>> ReadPncCandidates(AppState& s, const QStringList& pncs);

// The state the fit test carries from one candidate of a PNC line to the next.
struct PncMatchState {
    QString groupNo, key;
    int optionCount = 0;
};
// Whether a candidate fits the current vehicle: its attribute codes (position 7 aside); for a VIN
// vehicle with options also its production window, its options and its option count among the
// candidates of the same group and key. Updates the state.
bool MatchPncCandidate(const AppState& s, const PncCandidate& c, PncMatchState& state);

// The chooser's texts of a candidate: specification (attribute texts, then the option texts in
// brackets), period ("from-to", eight blanks for an open date) and quantity (the catalogue's when
// it is a number, else "1").
QString CandidateSpecText(const AppState& s, const PncCandidate& c);
QString CandidatePeriodText(const PncCandidate& c);
QString CandidateQuantityText(const PncCandidate& c);

// What a conversion of a job into the bag did.
struct ConversionResult {
    int added = 0;   // lines added or raised
    int offered = 0; // PNC lines whose candidates were offered in the chooser
};

} // namespace shopping
