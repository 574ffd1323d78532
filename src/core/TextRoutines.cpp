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

namespace {

// Writes a part number of more than five characters as shown (its first five, a blank, the
// rest) into room for one character more, and returns it without blanks at either end.
QStringView joinPartNo(QStringView partNo, QChar* out) {
    QChar* end = std::copy(partNo.begin(), partNo.begin() + 5, out);
    *end++ = u' ';
    end = std::copy(partNo.begin() + 5, partNo.end(), end);
    return QStringView(out, end).trimmed();
}

} // namespace

QString PartNoDisplay(const QString& partNo) {
    if (partNo.size() <= 5) return partNo.trimmed();
    // one string, trimmed in place (a bag or job list shows thousands of them)
    QString shown(partNo.size() + 1, Qt::Uninitialized);
    joinPartNo(partNo, shown.data());
    return std::move(shown).trimmed();
}

QString PartNoDisplay(const QString& partNo, platform::TextArena& texts) {
    constexpr qsizetype kLongest = 63;
    if (partNo.size() <= 5 || partNo.size() > kLongest) return PartNoDisplay(partNo);
    std::array<QChar, kLongest + 1> shown;
    return texts.copy(joinPartNo(partNo, shown.data()));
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
