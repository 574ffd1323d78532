#include "WebService.h"

#include "AppState.h"
#include "Labels.h"

namespace core {

using platform::QueryItems;

QString CharsetForLanguage(const QString& lang) {
    if (lang == QLatin1String("KR")) return QStringLiteral("euc-kr");
    if (lang == QLatin1String("EG") || lang == QLatin1String("GE") || lang == QLatin1String("FR") ||
        lang == QLatin1String("SP"))
        return QStringLiteral("iso-8859-1");
    if (lang == QLatin1String("JP")) return QStringLiteral("Shift_JIS");
    if (lang == QLatin1String("CH")) return QStringLiteral("GB2312");
    if (lang == QLatin1String("RU")) return QStringLiteral("KOI8-I");
    return QString();
}

namespace {

QString withServer(const QString& text, const platform::HttpFailure& f) {
    return FormatLabel(text, QStringLiteral("%s"), f.server);
}

QString withServerAnd(const QString& text, const platform::HttpFailure& f, const QString& number) {
    return FormatLabel(withServer(text, f), QStringLiteral("%d"), number);
}

} // namespace

QString WebFailureText(AppState& s, const platform::HttpFailure& f) {
    using K = platform::HttpFailure;
    switch (f.kind) {
    case K::None:
        return QString();
    case K::NoAddress:
        return GetLabel(s, "WEBMSG", 13);
    case K::BadAddress:
        return withServer(GetLabel(s, "WEBMSG", 1), f);
    case K::NoLibrary:
        return GetLabel(s, "WEBMSG", 2);
    case K::HostNotFound:
        return withServer(GetLabel(s, "WEBMSG", 3), f);
    case K::CannotConnect:
        return withServer(GetLabel(s, "WEBMSG", 4), f);
    case K::ConnectTimeout:
        return withServerAnd(GetLabel(s, "WEBMSG", 5), f, platform::Http::secondsText(f.number));
    case K::Timeout:
        return withServerAnd(GetLabel(s, "WEBMSG", 6), f, platform::Http::secondsText(f.number));
    case K::ClosedUnanswered:
        return withServer(GetLabel(s, "WEBMSG", 7), f);
    case K::NetworkError:
        return withServerAnd(GetLabel(s, "WEBMSG", 8), f, QString::number(f.number));
    case K::TooLarge:
        return withServerAnd(GetLabel(s, "WEBMSG", 9), f, QString::number(f.number));
    case K::Redirected:
        return withServer(GetLabel(s, "WEBMSG", 10), f);
    case K::Refused: {
        const QString text = withServerAnd(GetLabel(s, "WEBMSG", 11), f, QString::number(f.number));
        return f.message.isEmpty() ? text : text + QChar('\n') + f.message;
    }
    case K::NotXml:
        return withServer(GetLabel(s, "WEBMSG", 12), f);
    }
    return QString();
}

WebReply WebRequest(AppState& s, const QString& path, const QueryItems& query, const WebRowShape& shape) {
    WebReply reply;
    if (s.g_QevUrl.trimmed().isEmpty()) {
        reply.error = WebFailureText(s, {platform::HttpFailure::NoAddress, QString(), 0, QString()});
        return reply;
    }
    const platform::XmlResult answer = platform::Http::getXml(s.g_QevUrl, path, query, s.httpOptions);
    if (!answer.document.isValid()) {
        reply.error = WebFailureText(s, answer.failure);
        return reply;
    }
    reply.reached = true;
    if (!answer.ok) reply.error = WebFailureText(s, answer.failure);
    qsizetype rowCount = 0;
    for (auto section = answer.document.root().firstChild(); section; section = section.nextSibling()) {
        bool rowsEnded = false;
        for (auto item = section.firstChild(); item; item = item.nextSibling()) {
            const QString name = item.name();
            if (name == QLatin1String("result")) {
                reply.results << item.text();
            } else if (name == QLatin1String("vocnt")) {
                if (item.text().trimmed().toLongLong() <= 0) rowsEnded = true;
            } else if (name == QLatin1String("vo") && !rowsEnded) {
                if (++rowCount > shape.maxRows) {
                    reply.rows.clear();
                    reply.tooManyRows = true;
                    reply.error = QStringLiteral("The web catalogue service answered with more than %1 rows.")
                                      .arg(shape.maxRows);
                    return reply;
                }
                if (shape.columns.isEmpty()) continue;
                // only the columns asked for: a row with other or many more children stays small
                QHash<QString, QString>& row = reply.rows.emplaceBack();
                for (auto column = item.firstChild(); column; column = column.nextSibling()) {
                    const QString columnName = column.name();
                    if (shape.columns.contains(columnName)) row.insert(columnName, column.text());
                }
            }
        }
    }
    return reply;
}

WebReply QevLogin(AppState& s, const QString& id, const QString& password) {
    return WebRequest(s, QStringLiteral("/Login"),
                      {{QStringLiteral("cmd"), QStringLiteral("doLLogin")},
                       {QStringLiteral("lang"), QStringLiteral("kr")},
                       {QStringLiteral("urusid"), id.trimmed().toUpper()},
                       {QStringLiteral("urpswd"), password.trimmed().toUpper()}});
}

WebReply QevLogout(AppState& s, const QString& id) {
    return WebRequest(s, QStringLiteral("/Logout"),
                      {{QStringLiteral("cmd"), QStringLiteral("doLLogout")}, {QStringLiteral("urusid"), id}});
}

WebReply WebSearch(AppState& s, const QString& sql, const QString& charset, const WebRowShape& shape) {
    return WebRequest(s, QStringLiteral("/SQLCommander"),
                      {{QStringLiteral("query"), sql},
                       {QStringLiteral("cmd"), QStringLiteral("search")},
                       {QStringLiteral("lang"), charset}},
                      shape);
}

bool LoadPartPhotoSet(AppState& s, QString* error) {
    const WebReply reply = WebSearch(s, QStringLiteral("SELECT DISTINCT PIPTNO FROM WOGAM0LIB.WOGPILPF "),
                                     QString(), {{QStringLiteral("PIPTNO")}, kPartPhotoSetLimit});
    if (!reply.reached || !reply.error.isEmpty()) {
        if (error) *error = reply.error;
        return false;
    }
    s.partPhotoSet.clear();
    for (const auto& row : reply.rows) {
        const auto it = row.constFind(QStringLiteral("PIPTNO"));
        if (it != row.constEnd()) s.partPhotoSet.insert(it.value());
    }
    return true;
}

WebReply RegisterWebUser(AppState& s, const WebRegistration& r) {
    return WebRequest(s, QStringLiteral("/SQLCommander"),
                      {{QStringLiteral("cmd"), QStringLiteral("insert")},
                       {QStringLiteral("rgusid"), r.id.trimmed()},
                       {QStringLiteral("rgpswd"), r.password.trimmed()},
                       {QStringLiteral("rgpwcf"), r.password.trimmed()},
                       {QStringLiteral("rgdist"), r.distributor.trimmed()},
                       {QStringLiteral("rgdear"), r.dealer.trimmed()},
                       {QStringLiteral("rgtlno"), r.telephone.trimmed()},
                       {QStringLiteral("rgfxno"), QString()},
                       {QStringLiteral("rgaddr"), r.address.trimmed()},
                       {QStringLiteral("rgemal"), r.email.trimmed()},
                       {QStringLiteral("rglgcd"), QString()}});
}

} // namespace core
