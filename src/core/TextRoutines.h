#pragma once

#include <QString>

namespace platform {
class TextArena;
}

namespace core {

struct AppState;

// ---- help pages ----

// The help folder of the language: "kr" for Korean, "ch" for Chinese, "eg" for all others.
QString GetHelpLangCode(const AppState& s);
// The help page <app>/Dhelp/<folder>/<page> of the current language.
QString HelpPagePath(const AppState& s, const QString& page);

// ---- text tests ----

// The text without any blank (code 32); tabs and other white space stay.
QString RemoveBlanks(const QString& text);
// A part number as the lists show it: its first five characters, a blank and the rest, without
// blanks at either end ("2811325000" -> "28113 25000", "AB" -> "AB").
QString PartNoDisplay(const QString& partNo);
// The same kept in an arena, for lists of many rows.
QString PartNoDisplay(const QString& partNo, platform::TextArena& texts);
// True when the text holds one of the digits 0-9.
bool HasDigit(const QString& text);

// ---- shown forms ----

// A text filled from the left into a mask whose "@" are places and whose other characters stand
// as they are: places beyond the text are blanks, characters beyond the places follow at the end.
// "20210315" in "@@@@/@@/@@" gives "2021/03/15".
QString FillMask(const QString& text, const QString& mask);
// A date "YYYYMMDD" as shown: "@@@@/@@/@@", the empty date as ten blanks.
QString ShownDate(const QString& date);
// A part number (stored without blanks) as shown: its first five characters, a blank and the rest.
QString ShownPartNo(const QString& partNo);

} // namespace core
