#include "core/TextRoutines.h"

#include "core/AppState.h"

#include "platform/SafePath.h"
#include "platform/TextArena.h"

#include <algorithm>
#include <array>
#include <utility>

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
    // one string, trimmed in place (a bag or job list shows thousands of them)
    const QStringView whole(partNo);
    QString shown;
    shown.reserve(partNo.size() + 1);
    shown.append(whole.left(5)).append(u' ').append(whole.mid(5));
    return std::move(shown).trimmed();
}

QString PartNoDisplay(const QString& partNo, platform::TextArena& texts) {
    constexpr qsizetype kLongest = 63;
    if (partNo.size() <= 5 || partNo.size() > kLongest) return PartNoDisplay(partNo);
    std::array<QChar, kLongest + 1> shown;
    const QStringView whole(partNo);
    auto out = std::copy(whole.begin(), whole.begin() + 5, shown.begin());
    *out++ = u' ';
    out = std::copy(whole.begin() + 5, whole.end(), out);
    return texts.copy(QStringView(shown.data(), out - shown.begin()).trimmed());
}

bool HasDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// ---- shown forms ----

QString FillMask(const QString& text, const QString& mask) {
    QString out;
    out.reserve(mask.size());
    qsizetype next = 0;
    for (const QChar c : mask) {
        if (c != u'@') {
            out += c;
        } else if (next < text.size()) {
            out += text[next++];
        } else {
            out += u' ';
        }
    }
    if (next < text.size()) out += QStringView(text).mid(next);
    return out;
}

QString ShownDate(const QString& date) {
    if (date.isEmpty()) return QString(10, u' ');
    return FillMask(date, QStringLiteral("@@@@/@@/@@"));
}

QString ShownPartNo(const QString& partNo) {
    return FillMask(partNo, QStringLiteral("@@@@@ @@@@@@@@@@@@@@@@")).trimmed();
}

} // namespace core
