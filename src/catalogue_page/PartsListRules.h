#pragma once

// The rules of the catalogue page's parts list, without a window: which detail lines a group page
// or a text search reads, how each line fits the vehicle in the three match modes, the rows the
// list is made of and what their cells show.

#include "core/AppState.h"
#include "core/LineKeySet.h"
#include "core/LineOrder.h"
#include "platform/Database.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace catalogue_page {

// The list's match mode: ON (fitting lines only), UCC (lines that fit by option or by attribute
// codes) or ALL (every line, coloured).
enum class MatchMode { On, Ucc, All };
// The fill of a text search (and of the key-parts list): "ALL" and "UCC" as they stand; anything
// else (the empty mode of every start) is ON.
MatchMode MatchModeOf(const QString& mode);
// The fill of a group page: "" (the mode of every start) and "ON" are ON, "UCC" is UCC, any other
// mode is ALL.
MatchMode GroupFillOf(const QString& mode);
QString MatchModeText(MatchMode mode);

// Fore colours of the list (blue-green-red).
inline constexpr int kFitGreen = 0x4AA500;
inline constexpr int kFitBlue = 0xFF6C00;
inline constexpr int kFitGrey = 0x5E5E5E;
inline constexpr int kHeaderFore = 0;
// Back colours of alternating blocks; the first block of a fill has the first.
inline constexpr int kBlockTint = 0xF8F0EB;
inline constexpr int kBlockWhite = 0xFFFFFF;

// The kinds of search of the main window's find box (the index of cboFindType).
enum FindType { FindAuto = 0, FindPartNo = 1, FindPartName = 2, FindPnc = 3 };

// One detail line as the list reads it (MDBCDM03).
struct PageLine {
    QString group, key1, key2, key3, partNo, pnc, name;
    QString from, to;               // CDEFIN, CDEFOT
    QString driveType, weight;      // CDUCDT, CDUCWT
    std::array<QString, 10> uc;     // CDUC01..CDUC10
    QStringList options;            // CDOP01.. up to the first empty one
    QString mark, remark, quantity; // CDGITC, CDREMK, CDCQTY
};

// The lines a fill reads: the lines of one group, or those a text search hits.
struct LineCondition {
    QString where; // SQL with ? placeholders
    platform::SqlParams params;
};
LineCondition GroupCondition(const QString& groupNo);
// The condition of a find-box search, empty when the search lists nothing: a text empty after
// trimming, an "Auto" text of one character that holds a digit, or no known find type. "Auto" looks
// in part numbers and part-name codes when the text holds a digit, else in the part names. The
// text is found anywhere in its column, its "*" standing for any run of characters, without regard
// to case in any script (platform::LikePattern against foldcase of the column).
std::optional<LineCondition> TextCondition(const QString& findText, int findType, const QString& lang);

// The query of the lines of the vehicle's catalogue that meet the condition, in the order of the
// list they are read for (core::LineOrderBy): group, first key, option count descending and, for
// the parts list in ALL in a "K" catalogue, the other two keys. The production-date window is not
// part of it: the fit tests the date line by line.
struct PageQuery {
    QString sql;
    platform::SqlParams params;
};
PageQuery BuildPageQuery(const core::CurrentVehicle& car, const LineCondition& condition, const QString& lang,
                         core::LineList list = core::LineList::PageOn);
// Runs it and reads every line once.
std::vector<PageLine> ReadPageLines(platform::Database& db, const core::CurrentVehicle& car,
                                    const LineCondition& condition, const QString& lang,
                                    core::LineList list = core::LineList::PageOn);
// The order of the parts list in a match mode.
core::LineList PageLineList(MatchMode mode);

// ---- the fit of one line ----

// The vehicle has a VIN and an option string: the part-line applicability map decides.
bool OnOptionPath(const core::CurrentVehicle& car);
// The line is in the part-line applicability map.
bool OptionFits(const core::LineKeySet& partLineMap, const PageLine& line);
// The line's dates hold the production date; always for a vehicle chosen by model or built
// overseas (VIN tag "5").
bool DateFits(const core::CurrentVehicle& car, const PageLine& line);
// Every attribute code of the vehicle is the line's or the line leaves it open, and so is the
// drive type.
bool AttributesFit(const core::CurrentVehicle& car, const PageLine& line);

// How a line shows in a mode: not at all, or in one of the fit colours.
enum class RowFit { Hidden, Green, Blue, Grey };
RowFit FitOf(MatchMode mode, const core::CurrentVehicle& car, const core::LineKeySet& partLineMap,
             const PageLine& line);
int FitColour(RowFit fit);

// ---- the rows of the list ----

// One row of the list: a header row opening a block of lines with one group and first key, or the
// detail row of a line.
struct ListRow {
    int line = 0; // index into the lines
    bool header = false;
    int back = kBlockTint;
    int fore = kHeaderFore;
    int ordinal = 0; // the line's place among the lines the mode reads (1 for the first); 0 shows none
};
struct ListPlan {
    std::vector<ListRow> rows;
    int count = 0; // the number the status text shows: listed lines (ON, UCC) or all lines (ALL)
    // trimmed group number + trimmed first key -> the list row (from 1) of the block's last line
    QHash<QString, int> rowIndex;
    // Column 15 of a header row holds the first key whatever the catalogue's key kind.
    bool headerKeyIsKey1 = false;
};
// The rows for the lines of one fill. In ON and UCC the lines outside the vehicle's date window
// are not read at all (they take no ordinal); lines that do not fit take an ordinal but no row.
ListPlan PlanList(MatchMode mode, const core::CurrentVehicle& car, const core::LineKeySet& partLineMap,
                  const std::vector<PageLine>& lines);

// The rows of the key-parts list: the lines of one hotspot key of one group. Its date rule is
// its own: for a vehicle with a VIN a line fits by date only inside the production-date window,
// whatever the VIN tag. ALL plans as the parts list does (one block, tinted, ordinals, the count of
// lines); ON and UCC write one header row before the first fitting line and none when no line
// fits, all rows white, no ordinals, and count nothing (the status bar is left alone).
ListPlan PlanKeyParts(MatchMode mode, const core::CurrentVehicle& car, const core::LineKeySet& partLineMap,
                      const std::vector<PageLine>& lines);

// ---- what the cells show ----

// Column 5 of a header row: the part-name code when the catalogue's keys are part-name codes
// (key kind "P"), else the first key right-aligned to three characters, " / " and the code.
QString HeaderKeyText(const QString& keyKind, const PageLine& line);
// Column 15: the hotspot key of the line (its part-name code in a "P" catalogue, else its first key).
QString HotspotKey(const QString& keyKind, const PageLine& line);
// Column 3: the first and last date as shown, joined by "-".
QString ValidityText(const PageLine& line);
// Column 8: a numeric quantity as its number ("02" gives "2"), any other text as it stands.
QString QuantityText(const QString& quantity);
// Column 4: the names of the line's attribute codes, each followed by " >", then the names of its
// option codes in "[" "]" joined by "," (up to the first code without a name).
QString DescriptionText(const core::AppState& s, const PageLine& line);

} // namespace catalogue_page
