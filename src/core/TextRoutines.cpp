#include "core/TextRoutines.h"

#include "core/AppState.h"

#include "platform/SafePath.h"

#include <algorithm>

namespace core {

// ---- help pages ----

QString GetHelpLangCode(const AppState& s) {
    if (s.g_Lang == QLatin1String("KR")) return QStringLiteral("kr");
    if (s.g_Lang == QLatin1String("CH")) return QStringLiteral("ch");
    return QStringLiteral("eg");
}

QString HelpPagePath(const AppState& s, const QString& page) {
    return platform::SafePath::resolve(s.appFolder,
                                       QStringLiteral("Dhelp/") + GetHelpLangCode(s) + u'/' + page);
}

// ---- text tests ----

QString RemoveBlanks(const QString& text) {
    QString out = text;
    return out.remove(u' ');
}

QString PartNoDisplay(const QString& partNo) {
    if (partNo.size() <= 5) return partNo.trimmed();
    return (partNo.left(5) + u' ' + partNo.mid(5)).trimmed();
}

bool HasDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace core
