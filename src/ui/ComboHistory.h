#pragma once

#include <QString>

class QComboBox;

namespace core {
struct AppState;
}

namespace ui {

// The input history of a combo box (core::ReadHistory / core::AddToHistory) in its list.
void LoadComboHistory(const core::AppState& s, const QString& key, QComboBox* combo);
void SaveComboHistory(const core::AppState& s, const QString& key, QComboBox* combo, const QString& text);

} // namespace ui
