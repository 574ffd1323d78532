#include "ui/ComboHistory.h"

#include "core/Settings.h"

#include <QComboBox>

namespace ui {

void LoadComboHistory(const core::AppState& s, const QString& key, QComboBox* combo) {
    combo->clear();
    combo->addItems(core::ReadHistory(s, key));
}

void SaveComboHistory(const core::AppState& s, const QString& key, QComboBox* combo, const QString& text) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    if (!core::AddToHistory(s, key, items, text)) return;
    combo->clear();
    combo->addItems(items);
}

} // namespace ui
