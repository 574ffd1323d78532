/*
 * Reads and writes single settings keys through IniFile and builds the combo box histories on
 * those calls, while the price switches come from a snapshot of the whole file. A history exists
 * twice, as the caller's item list and as one string in the file, and AddToHistory changes both
 * together.
 */
#include "Settings.h"

#include "AppState.h"
#include "SettingKeys.h"
#include "platform/DialogRequests.h"
#include "platform/IniFile.h"

#include <QStringList>

namespace core {

QString ReadIni(const QString& section, const QString& key, const QString& file) {
    return platform::IniFile::read(file, section, key);
}

void WriteIni(const QString& section, const QString& key, const QString& value, const QString& file) {
    if (!platform::IniFile::write(file, section, key, value)) {
        platform::DialogRequests::message(QStringLiteral("기록 실패!"), QString(), platform::MsgIcon::None,
                                          platform::MsgButtons::Ok);
    }
}

void WriteIniQuoted(const QString& section, const QString& key, const QString& value, const QString& file) {
    WriteIni(section, key, QChar('"') + value + QChar('"'), file);
}

QStringList ReadHistory(const AppState& s, const QString& key) {
    return ReadIni(keys::kComboList, key, s.g_IniPath).split(QChar(','), Qt::SkipEmptyParts);
}

// The stored list is rewritten from items, not merged with them, so the caller must pass the full
// current list.
bool AddToHistory(const AppState& s, const QString& key, QStringList& items, const QString& text) {
    const QString stored = ReadIni(keys::kComboList, key, s.g_IniPath);
    // a plain substring test: an entry that ends another one is taken as already there
    if (stored.contains(text + QChar(','))) return false;
    items.prepend(text);
    while (items.size() > kComboHistoryMax)
        items.removeLast();
    // The last entry gets its comma too, so that the test above can find it: A and B are stored as
    // "A,B,", and ReadHistory skips the empty piece at the end.
    QString joined;
    for (const QString& item : items)
        joined += item + QChar(',');
    WriteIniQuoted(keys::kComboList, key, joined, s.g_IniPath);
    return true;
}

void LoadPriceSwitches(AppState& s) {
    LoadPriceSwitches(s, platform::IniFile::readAll(s.g_IniPath));
}

void LoadPriceSwitches(AppState& s, const platform::IniFile::Snapshot& settings) {
    // A missing key and an empty value both take the fallback.
    auto readOr = [&](const char* key, const char* fallback) {
        const QString v = settings.value(keys::kTav, QString::fromLatin1(key));
        return v.isEmpty() ? QString::fromLatin1(fallback) : v;
    };
    s.g_VPrice = readOr(keys::kVPrice, "Y");
    s.g_VDc = readOr(keys::kVDc, "Y");
    s.g_VDcPrice = readOr(keys::kVDcPrice, "Y");
    s.g_OdrPrice = readOr(keys::kOdrPrice, "0");
}

} // namespace core
