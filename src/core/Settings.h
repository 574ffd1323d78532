#pragma once

#include "platform/IniFile.h"

#include <QString>
#include <QStringList>

namespace core {

struct AppState;

// One key of a settings file: "" when the file, section or key is missing or the value is empty.
QString ReadIni(const QString& section, const QString& key, const QString& file);
// Writes one key (creating file and section). A failed write tells the user once and goes on.
void WriteIni(const QString& section, const QString& key, const QString& value, const QString& file);
// Writes a value between double quotes, as the windows store their settings.
void WriteIniQuoted(const QString& section, const QString& key, const QString& value, const QString& file);

// The input history of a combo box, kept in [COMBOLIST] of the settings file as one
// comma-separated list, newest first.
constexpr int kComboHistoryMax = 20;
QStringList ReadHistory(const AppState& s, const QString& key);
// Puts the text in front of the items (at most kComboHistoryMax stay) and stores them; false, with
// the items unchanged, when the stored list already holds the text followed by a comma.
bool AddToHistory(const AppState& s, const QString& key, QStringList& items, const QString& text);

// The four price switches of the settings into the state: from the settings file, or from the
// file as start-up read it.
void LoadPriceSwitches(AppState& s);
void LoadPriceSwitches(AppState& s, const platform::IniFile::Snapshot& settings);

} // namespace core
