#include "Settings.h"

#include "AppState.h"
#include "SettingKeys.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"

#include <QComboBox>
#include <QStringList>

namespace core {

QString ReadIni(const QString& section, const QString& key, const QString& file) {
    return platform::IniFile::read(file, section, key);
}

void WriteIni(const QString& section, const QString& key, const QString& value, const QString& file) {
    if (!platform::IniFile::write(file, section, key, value)) {
        platform::Dialogs::message(nullptr, QStringLiteral("기록 실패!"), QString(), platform::MsgIcon::None,
                                   platform::MsgButtons::Ok);
    }
}

void WriteIniQuoted(const QString& section, const QString& key, const QString& value, const QString& file) {
    WriteIni(section, key, QChar('"') + value + QChar('"'), file);
}

void LoadComboHistory(const AppState& s, const QString& key, QComboBox* combo) {
    const QString stored = ReadIni(keys::kComboList, key, s.g_IniPath);
    combo->clear();
    const QStringList items = stored.split(QChar(','), Qt::SkipEmptyParts);
    combo->addItems(items);
}

void SaveComboHistory(const AppState& s, const QString& key, QComboBox* combo, const QString& text) {
    const QString stored = ReadIni(keys::kComboList, key, s.g_IniPath);
    // a plain substring test: an entry that ends another one is taken as already there
    if (stored.contains(text + QChar(','))) return;
    combo->insertItem(0, text);
    while (combo->count() > kComboHistoryMax)
        combo->removeItem(kComboHistoryMax);
    QString joined;
    for (int i = 0; i < combo->count(); ++i)
        joined += combo->itemText(i) + QChar(',');
    WriteIniQuoted(keys::kComboList, key, joined, s.g_IniPath);
}

void LoadPriceSwitches(AppState& s) {
    auto readOr = [&](const char* key, const char* fallback) {
        const QString v = ReadIni(keys::kTav, key, s.g_IniPath);
        return v.isEmpty() ? QString::fromLatin1(fallback) : v;
    };
    s.g_VPrice = readOr(keys::kVPrice, "Y");
    s.g_VDc = readOr(keys::kVDc, "Y");
    s.g_VDcPrice = readOr(keys::kVDcPrice, "Y");
    s.g_OdrPrice = readOr(keys::kOdrPrice, "0");
}

} // namespace core
