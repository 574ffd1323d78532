#pragma once

#include <QString>

namespace core {

struct AppState;

// The text of a label (table FORMLABEL) in the current language; the English text when that
// language's is empty; "" when the label does not exist. The label type is always a literal of
// the program.
QString GetLabel(AppState& s, const char* type, int index);
// The same over the program messages (table PGMMSG).
QString GetProgramMessage(AppState& s, const char* type, int sequence);

// A label with every "%s" or "%d" (the placeholder given) replaced by a value.
QString FormatLabel(const QString& text, const QString& placeholder, const QString& value);

// Shows a label in panel 1 of the main window's status bar; with a placeholder, each occurrence
// of it is first replaced by the value.
void ShowStatusLabel(AppState& s, const char* type, int index, const QString& placeholder = QString(),
                     const QString& value = QString());

// After a language switch: the label that panel 1 shows, again in the current language (nothing
// when panel 1 shows no label).
void ShowStatusLabelAgain(AppState& s);

} // namespace core
