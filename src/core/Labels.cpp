#include "Labels.h"

#include "AppState.h"
#include "Codes.h"

namespace core {

using platform::Database;

namespace {

// The statements differ only by the language column; their texts are built once per language.
struct LabelQueries {
    QString label[8];
    QString message[8];
    LabelQueries() {
        const QStringList& langs = languageCodes();
        for (int i = 0; i < 8; ++i) {
            label[i] = QStringLiteral("SELECT LBLEG, LBL%1 FROM FORMLABEL WHERE LBLTYPE = ?1 AND TINDEX = ?2")
                           .arg(langs[i]);
            message[i] = QStringLiteral("SELECT MMLEG, MML%1 FROM PGMMSG WHERE MMTYPE = ?1 AND MMSEQ = ?2")
                             .arg(langs[i]);
        }
    }
};

const LabelQueries& queries() {
    static const LabelQueries q;
    return q;
}

QString lookup(AppState& s, const QString& sql, const char* type, int index) {
    if (!s.g_DbLabel) throw platform::DbError(QStringLiteral("The label database is not open."));
    auto rs = s.g_DbLabel->query(sql, {QString::fromLatin1(type), index});
    if (!rs.next()) return QString();
    const QString text = rs.field(1);
    return text.isEmpty() ? rs.field(0) : text;
}

int languageIndex(const AppState& s) {
    // the language changes rarely and is asked for at every look-up
    static QString lastLang, lastSelType;
    static int lastIndex = -1;
    if (lastIndex < 0 || s.g_Lang != lastLang || s.g_SelType != lastSelType) {
        lastLang = s.g_Lang;
        lastSelType = s.g_SelType;
        lastIndex = int(languageCodes().indexOf(columnLanguage(s.g_Lang, s.g_SelType)));
    }
    return lastIndex;
}

} // namespace

QString GetLabel(AppState& s, const char* type, int index) {
    return lookup(s, queries().label[languageIndex(s)], type, index);
}

QString GetProgramMessage(AppState& s, const char* type, int sequence) {
    return lookup(s, queries().message[languageIndex(s)], type, sequence);
}

QString FormatLabel(const QString& text, const QString& placeholder, const QString& value) {
    if (placeholder.isEmpty()) return text;
    QString out = text;
    return out.replace(placeholder, value, Qt::CaseSensitive);
}

void ShowStatusLabel(AppState& s, const char* type, int index, const QString& placeholder,
                     const QString& value) {
    const QString text = FormatLabel(GetLabel(s, type, index), placeholder, value);
    s.lastStatusText = text;
    s.lastStatusLabel = {QString::fromLatin1(type), index, placeholder, value};
    if (s.showStatusText) s.showStatusText(text);
}

void ShowStatusLabelAgain(AppState& s) {
    if (s.lastStatusLabel.type.isEmpty()) return;
    const AppState::StatusLabel shown = s.lastStatusLabel;
    const QByteArray type = shown.type.toLatin1();
    ShowStatusLabel(s, type.constData(), shown.index, shown.placeholder, shown.value);
}

} // namespace core
