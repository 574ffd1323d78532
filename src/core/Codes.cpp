#include "Codes.h"

namespace core {

const QStringList& languageCodes() {
    static const QStringList codes{QStringLiteral("KR"), QStringLiteral("EG"), QStringLiteral("GE"),
                                   QStringLiteral("FR"), QStringLiteral("SP"), QStringLiteral("JP"),
                                   QStringLiteral("CH"), QStringLiteral("RU")};
    return codes;
}

bool isLanguageCode(const QString& code) {
    return languageCodes().contains(code);
}

QString defaultLanguage(const QString& selType) {
    return (selType == QLatin1String("2") || selType == QLatin1String("4")) ? QStringLiteral("KR")
                                                                            : QStringLiteral("CH");
}

QString columnLanguage(const QString& lang, const QString& selType) {
    return isLanguageCode(lang) ? lang : defaultLanguage(selType);
}

const QStringList& regionCodes() {
    static const QStringList codes{QStringLiteral("DOM"), QStringLiteral("AUS"), QStringLiteral("CAN"),
                                   QStringLiteral("EUR"), QStringLiteral("GEN"), QStringLiteral("MES"),
                                   QStringLiteral("USA"), QStringLiteral("CHN"), QStringLiteral("CIS")};
    return codes;
}

bool isRegionCode(const QString& code) {
    return regionCodes().contains(code);
}

} // namespace core
