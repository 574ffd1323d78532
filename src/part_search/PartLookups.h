#pragma once

#include "platform/Database.h"

#include <QString>

#include <optional>
#include <vector>

namespace core {
struct AppState;
struct CurrentVehicle;
} // namespace core

namespace part_search {

using core::AppState;

// ---- display forms ----

// A date "YYYYMMDD" as "YYYY/MM/DD": the characters fill the eight places from the right, so an
// empty date shows blanks around the slashes; characters beyond eight stay in front.
QString FormatPartDate(const QString& value);
// A part number as the lists show it: its first five characters (blanks where it is shorter), a
// blank, and the rest filled out with blanks to thirteen places; nothing of a longer number is cut.
// Removing the blanks gives the stored number back.
QString DisplayPartNo(const QString& partNo);

// ---- the part master ----

// One part of the catalogue master with its name in the current language.
struct PartDetails {
    QString partNo;    // ITPTNO
    QString pnc;       // ITOPNC
    QString validFrom; // ITEFIN
    QString validTo;   // ITEFOT
    QString name;      // PNLG + language
};

// The part whose number equals the text (as typed: blanks and all; the column compares without
// regard to case). A part whose name code has no name row is not found.
std::optional<PartDetails> FindPartExact(AppState& s, const QString& text);

// Which column the prefix list matches.
enum class PrefixMode { PartNo, Pnc };

// The LIKE pattern of "begins with the text": every "%", "_" and "\" of the text stands only for
// itself (escaped with "\"), followed by the wildcard.
QString PrefixPattern(const QString& text);

// The parts whose number (or name code) begins with the text, with their name code and name:
// columns ITPTNO, PNPNCD and the name, in the order of the index, read as the caller steps on.
platform::Recordset OpenPrefixList(AppState& s, const QString& text, PrefixMode mode);
// True when at least one part number begins with the text.
bool PartPrefixExists(AppState& s, const QString& text);

// ---- memos ----

struct MemoRow {
    QString date; // PMDATE as stored
    QString memo; // PMMEMO as stored
};
// The memo lines of a part: "date : memo" per memo, each on a line of its own (line feeds; a
// stored CR LF or CR becomes one); the continuation lines of the second and later memos are
// indented by eleven blanks, those of the first are not.
QString BuildMemoText(const std::vector<MemoRow>& rows);
// The part's memos in the order the memo editor keeps them (PMSEQ).
std::vector<MemoRow> PartMemos(AppState& s, const QString& partNo);

// ---- where used ----

struct WhereUsedRow {
    QString carName;   // CMCRNM
    QString catalogNo; // CMBPNO
    QString groupNo;   // CDGRNO
    QString pnc;       // CDPNCD
};
// Every catalogue, group and name code that lists the part, each combination once, ordered by
// car name, catalogue, group and name code. Every catalogue of the master counts, whatever its
// region or availability.
std::vector<WhereUsedRow> WhereUsed(AppState& s, const QString& partNo);

// ---- the jump to a catalogue ----

// The catalogue fields of the master row of a catalogue into a vehicle (catalogue number,
// region, group type, car group, option class, car name, key kind, segment); false, with the
// vehicle unchanged, when the master has no such catalogue.
bool SetCatalogInfo(AppState& s, const QString& catalogNo, core::CurrentVehicle& car);
// The name of a group of the open catalogue for the current vehicle's segment and region ("" when
// there is none).
QString GetGroupName(AppState& s, const QString& groupNo);

// Makes a catalogue the current vehicle, as a vehicle without VIN, date, options or attribute
// codes. Its detail database is opened first: when it cannot be opened, false, and the current
// vehicle and the open detail database stay as they were. Otherwise the vehicle is emptied,
// loaded with the catalogue's fields and the group applicability maps are rebuilt.
bool SelectCatalogue(AppState& s, const QString& catalogNo);

} // namespace part_search
