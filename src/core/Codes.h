#pragma once

#include <QString>
#include <QStringList>

namespace core {

// The eight interface languages; each is the suffix of every multilingual column.
const QStringList& languageCodes(); // KR, EG, GE, FR, SP, JP, CH, RU
bool isLanguageCode(const QString& code);

// The language of a catalogue type when the settings name none: Korean for the domestic data
// ("2", "4"), Chinese otherwise.
QString defaultLanguage(const QString& selType);

// The language whose column is read: the code itself when it is one of the eight, else the
// default language of the catalogue type.
QString columnLanguage(const QString& lang, const QString& selType);

// The nine sales regions in their fixed order; each is the suffix of a CMR flag column.
const QStringList& regionCodes(); // DOM, AUS, CAN, EUR, GEN, MES, USA, CHN, CIS
bool isRegionCode(const QString& code);

} // namespace core
