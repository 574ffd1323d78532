#pragma once

// The applicability rules: whether a detail line or a group row of a catalogue fits a vehicle.
// Values in, values out: the rules take the row's columns and the vehicle value and answer; they
// read no database and write no shared state, so the part-line map, the group maps, the page fills
// and the web fills all ask the same rules.

#include "AppState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>

#include <array>
#include <string>

namespace core {

// The option conditions of a detail line are tested from this many option codes on.
inline constexpr int kOptionRuleMinimum = 20;
inline constexpr int kLineConditions = 30; // CDOP01..CDOP30
inline constexpr int kGroupConditions = 5; // GDOP01..GDOP05
inline constexpr int kAttributeSlots = 10; // UC01..UC10

// The number of option codes in an option string "*c1*c2*...*nation*area*".
int OptionCodeCount(const QString& optionString);

// The vehicle's option string as the option conditions search it: a code is there when
// "*" + code + "*" occurs in it (letter case counts).
class OptionCodes {
public:
    explicit OptionCodes(const QString& optionString) : m_text(optionString.toUtf8()) {}
    bool has(QByteArrayView code) const;

private:
    QByteArray m_text;
    mutable std::string m_needle;
};

// Tests one row's option conditions against the vehicle's codes. Every condition given counts
// (the caller decides where a row's list ends): one that starts with "-" names a code the vehicle
// must not have ("-" removed); any other names a code it must have ("+" removed). On a "T" host
// the conditions of a detail line differ: a "+" condition naming a nation code joins an any-of
// list (at least one of them must be there), and a plain condition is required as it stands.
class OptionConditions {
public:
    // `tHostNations`: the nation code set of a detail line on a "T" host; null otherwise.
    OptionConditions(const OptionCodes& codes, const QSet<QByteArray>* tHostNations)
        : m_codes(codes), m_nations(tHostNations) {}
    bool fit(const QByteArrayView* conditions, int count) const;

private:
    const OptionCodes& m_codes;
    const QSet<QByteArray>* m_nations;
    mutable std::string m_plain;
};

// ---- attribute codes and dates ----

// Every attribute code the vehicle has (i_VinUCC 1..10) is the row's code of that position or the
// row leaves it empty, and so is the drive type: the rule of group rows and of listed lines (the
// part-line query puts the same into its SQL).
bool AttributeCodesFit(const CurrentVehicle& car, const std::array<QString, kAttributeSlots>& codes,
                       const QString& driveType);
// The line's first and last date ("" = open) hold the vehicle's production date, compared as
// text. A vehicle without a VIN fits every date, and so does one built overseas (VIN tag "5")
// unless `overseasTag` is false.
bool ProductionDateFits(const CurrentVehicle& car, const QString& from, const QString& to,
                        bool overseasTag = true);

// ---- detail lines ----

// The columns of a detail line that its fit reads, as the database's UTF-8 text (an empty view
// for an empty or Null column).
struct DetailLine {
    QByteArrayView group, key1, key2, key3, partNo; // CDGRNO, CDKEY1..CDKEY3, CDPTNO
    QByteArrayView driveType, weight, colourKey;    // CDUCDT, CDUCWT, CDKYCL
    QByteArrayView optionCount;                     // CDOPCT, compared as text
    // CDOP01..CDOP30; the first empty one ends the list. Read only when the option rule applies.
    std::array<QByteArrayView, kLineConditions> conditions;
};

// The option-count rule of detail lines, over the lines that fit in part-line order (group,
// first key, option count descending): of the fitting lines of one group and first key, one with
// a lower option count (compared as text) than the last line the rule admitted is dropped. Group
// and first key compare exactly, so lines whose keys differ in case only are not one run.
class OptionCountRule {
public:
    // Whether the next fitting line stays.
    bool admits(QByteArrayView group, QByteArrayView key1, QByteArrayView optionCount);
    // Forgets the lines seen, for a new run over the lines.
    void restart() { m_haveLast = false; }

private:
    bool m_haveLast = false;
    std::string m_lastGroup, m_lastKey1, m_lastCount;
};

// The fit of detail lines for one vehicle. The date window and the attribute codes are the query's
// part (PartLineMatch); this tests the rest: drive type, weight, colour key and, for a vehicle
// with at least kOptionRuleMinimum option codes, the option conditions and the option-count rule.
//
//     LineFit fit(car, s.nationCodeSet);
//     for each line in part-line order: if (fit.next(line)) ... the line fits ...
class LineFit {
public:
    LineFit(const CurrentVehicle& car, const StringMap& nationCodeSet);
    LineFit(const LineFit&) = delete;
    LineFit& operator=(const LineFit&) = delete;

    // Whether the option conditions and the option-count rule are tested for this vehicle.
    bool optionRule() const { return m_optionRule; }

    // The line on its own: drive type, weight, colour key and (option rule) its option conditions.
    bool fits(const DetailLine& line) const;

    // The next line of the part-line order (group, first key, option count descending): fits()
    // and, with the option rule, the option-count rule: of the fitting lines of one group and
    // first key, one with a lower option count than the last fitting line is dropped.
    bool next(const DetailLine& line);

    // Forgets the lines seen by next(), for a new run over the lines.
    void restart() { m_countRule.restart(); }

private:
    bool columnsFit(const DetailLine& line) const;
    bool colourFits(QByteArrayView key) const;

    QByteArray m_driveType, m_weight, m_exterior, m_interior;
    QString m_exteriorText, m_interiorText;
    bool m_optionRule = false;
    OptionCodes m_codes;
    QSet<QByteArray> m_nations; // nation codes a "+" condition may name on a "T" host
    OptionConditions m_conditions;
    OptionCountRule m_countRule;
};

// ---- group rows ----

// The columns of a group condition row (MDBGDSPF) that its fit reads.
struct GroupRow {
    QString unitGroup, group, driveType;              // GDUGNO, GDGRNO, GDUCDT
    std::array<QString, kAttributeSlots> codes;       // GDUC01..GDUC10
    qint64 optionCount = 0;                           // GDOPCT
    std::array<QString, kGroupConditions> conditions; // GDOP01..GDOP05; empty ones are skipped
};

// The fit of group rows for one vehicle: attribute codes and drive type; for a vehicle found by
// VIN (an option string and a VIN) also the option conditions, the option-count rule and a fitting
// part line in the group (the part-line group map).
//
//     GroupFit fit(car, s.partLineGroupMap);
//     for each row by ascending option count: if (fit.next(row)) ... the row fits ...
class GroupFit {
public:
    GroupFit(const CurrentVehicle& car, const StringMap& partLineGroupMap);
    GroupFit(const GroupFit&) = delete;
    GroupFit& operator=(const GroupFit&) = delete;

    bool vinMode() const { return m_vinMode; }

    // The row on its own: attribute codes, drive type and (VIN mode) its option conditions.
    bool fits(const GroupRow& row) const;

    // The next row by ascending option count: fits() and, in VIN mode, the option-count rule (a
    // row of the same group as the last row that reached it needs at least the option count
    // remembered for that group) and a fitting part line in its group.
    bool next(const GroupRow& row);

private:
    const CurrentVehicle& m_car;
    const StringMap& m_lineGroups;
    bool m_vinMode = false;
    OptionCodes m_codes;
    OptionConditions m_conditions;
    bool m_haveCarried = false;
    QString m_carriedGroup;
    qint64 m_carriedCount = 0;
};

} // namespace core
