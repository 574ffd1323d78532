#pragma once

#include <QString>

class QComboBox;

namespace core {

struct AppState;

// One key of a settings file: "" when the file, section or key is missing or the value is empty.
QString ReadIni(const QString& section, const QString& key, const QString& file);
// Writes one key (creating file and section). A failed write tells the user once and goes on.
void WriteIni(const QString& section, const QString& key, const QString& value, const QString& file);
// Writes a value between double quotes, as the windows store their settings.
void WriteIniQuoted(const QString& section, const QString& key, const QString& value, const QString& file);

// The input history of a combo box, kept in [COMBOLIST] of the settings file.
constexpr int kComboHistoryMax = 20;
void LoadComboHistory(const AppState& s, const QString& key, QComboBox* combo);
void SaveComboHistory(const AppState& s, const QString& key, QComboBox* combo, const QString& text);

// The four price switches of the settings into the state.
void LoadPriceSwitches(AppState& s);

} // namespace core
