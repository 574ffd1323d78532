#include "Service.h"

#include "XmlAnswer.h"
#include "platform/Charset.h"
#include "platform/Database.h"
#include "platform/PasswordHash.h"

#include <QDate>

#include <stdexcept>

using platform::Database;

namespace {

QString value(const Service::Params& p, const char* key) {
    return p.value(QString::fromLatin1(key));
}

QByteArray contentType(const QString& charset) {
    const QString label = platform::Charset::isUtf8(charset) ? QStringLiteral("UTF-8") : charset;
    return "text/xml; charset=" + label.toLatin1();
}

// The clients send passwords in capitals (their boxes turn letters into capitals as typed), so
// the service compares them in capitals too.
QString passwordKey(const QString& typed) {
    return typed.toUpper();
}

// The answer in its charset; should the conversion ever fail, in UTF-8, which holds everything.
Service::Answer encoded(int status, const XmlAnswer& x, const QString& charset) {
    if (std::optional<QByteArray> body = x.finish(charset)) return {status, *body, contentType(charset)};
    return {status, *x.finish(QStringLiteral("UTF-8")), contentType(QStringLiteral("UTF-8"))};
}

} // namespace

Service::Service(const QString& databasePath, const QString& defaultCharset)
    : m_db(Database::open(databasePath)), m_search(databasePath), m_charset(defaultCharset) {
    if (!platform::Charset::isKnown(m_charset))
        throw std::runtime_error("unknown charset " + defaultCharset.toStdString());
    if (!m_db->hasTable(QStringLiteral("MDBREGPF")))
        throw std::runtime_error(databasePath.toStdString() + " holds no user table");
}

Service::~Service() = default;

Service::Answer Service::handle(const QString& path, const Params& params) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.clear();
    const QString cmd = value(params, "cmd");
    m_log = path + QLatin1Char(' ') + cmd;
    try {
        if (path.compare(QLatin1String("/Login"), Qt::CaseInsensitive) == 0) {
            if (cmd != QLatin1String("doLLogin"))
                return error(400, QStringLiteral("Login"), QStringLiteral("unknown command"));
            return login(params);
        }
        if (path.compare(QLatin1String("/Logout"), Qt::CaseInsensitive) == 0) {
            if (cmd != QLatin1String("doLLogout"))
                return error(400, QStringLiteral("Logout"), QStringLiteral("unknown command"));
            return logout(params);
        }
        if (path.compare(QLatin1String("/SQLCommander"), Qt::CaseInsensitive) == 0) {
            if (cmd == QLatin1String("search")) return search(params);
            if (cmd == QLatin1String("insert")) return insert(params);
            return error(400, QStringLiteral("SQLCommander"), QStringLiteral("unknown command"));
        }
        return error(404, QStringLiteral("error"), QStringLiteral("no such service: %1").arg(path));
    } catch (const std::exception& e) {
        return error(500, QStringLiteral("error"),
                     QStringLiteral("the service failed: %1").arg(QString::fromUtf8(e.what())));
    }
}

Service::Answer Service::result(const QString& root, const QString& code) {
    XmlAnswer x(root);
    x.openSection(QStringLiteral("header"));
    x.item(QStringLiteral("result"), code);
    m_log += QStringLiteral(" -> ") + code;
    return encoded(200, x, m_charset);
}

Service::Answer Service::error(int status, const QString& root, const QString& message,
                               const QString& charset) {
    const QString cs = charset.isEmpty() || !platform::Charset::isKnown(charset) ? m_charset : charset;
    XmlAnswer x(root);
    x.openSection(QStringLiteral("error"));
    x.item(QStringLiteral("vocnt"), QStringLiteral("0"));
    x.item(QStringLiteral("message"), message);
    m_log += QStringLiteral(" -> HTTP %1: %2").arg(status).arg(message);
    return encoded(status, x, cs);
}

Service::Answer Service::login(const Params& p) {
    const QString id = value(p, "urusid").trimmed().toUpper();
    m_log += QLatin1Char(' ') + id;
    auto rs = m_db->query(QStringLiteral("SELECT RGPSWD FROM MDBREGPF WHERE RGUSID = ?1"), {id});
    if (id.isEmpty() || !rs.next()) return result(QStringLiteral("Login"), QStringLiteral("1"));
    if (!platform::PasswordHash::verify(rs.field(0), passwordKey(value(p, "urpswd"))))
        return result(QStringLiteral("Login"), QStringLiteral("2"));
    m_loggedIn.insert(id);
    return result(QStringLiteral("Login"), QStringLiteral("9"));
}

Service::Answer Service::logout(const Params& p) {
    const QString id = value(p, "urusid").trimmed().toUpper();
    m_log += QLatin1Char(' ') + id;
    if (m_loggedIn.remove(id)) return result(QStringLiteral("Logout"), QStringLiteral("9"));
    const bool known =
        !id.isEmpty() &&
        m_db->scalar(QStringLiteral("SELECT 1 FROM MDBREGPF WHERE RGUSID = ?1"), {id}).isValid();
    return result(QStringLiteral("Logout"), known ? QStringLiteral("3") : QStringLiteral("1"));
}

Service::Answer Service::search(const Params& p) {
    const QString lang = value(p, "lang").trimmed();
    const QString charset = lang.isEmpty() ? m_charset : lang;
    if (!platform::Charset::isKnown(charset))
        return error(400, QStringLiteral("SQLCommander"),
                     QStringLiteral("unknown charset: %1").arg(lang.left(40)));
    const SearchRunner::Outcome r = m_search.run(value(p, "query"));
    if (!r.ok) return error(400, QStringLiteral("SQLCommander"), r.error, charset);

    QStringList columns;
    for (const QString& c : r.columns)
        columns << XmlAnswer::elementName(c);
    XmlAnswer x(QStringLiteral("SQLCommander"));
    x.openSection(QStringLiteral("resultset"));
    x.emptyItem(QStringLiteral("val"),
                {QStringLiteral("cmd"), QStringLiteral("search"), QStringLiteral("lang"), lang,
                 QStringLiteral("columns"), QString::number(columns.size())});
    x.item(QStringLiteral("vocnt"), QString::number(r.rows.size()));
    for (const QStringList& row : r.rows)
        x.row(columns, row);
    m_log += QStringLiteral(" -> %1 rows in %2")
                 .arg(r.rows.size())
                 .arg(charset.isEmpty() ? QStringLiteral("UTF-8") : charset);
    return encoded(200, x, charset);
}

Service::Answer Service::insert(const Params& p) {
    struct Field {
        const char* key;
        const char* column;
        int length;
        bool required;
    };
    static const Field fields[] = {
        {"rgusid", "RGUSID", 10, true}, {"rgdist", "RGDIST", 10, true},  {"rgdear", "RGDEAR", 30, true},
        {"rgtlno", "RGTLNO", 30, true}, {"rgfxno", "RGFXNO", 30, false}, {"rgaddr", "RGADDR", 100, true},
        {"rgemal", "RGEMAL", 50, true}, {"rglgcd", "RGLGCD", 2, false},
    };
    const QString id = value(p, "rgusid").trimmed().toUpper();
    m_log += QLatin1Char(' ') + id;
    const QString password = value(p, "rgpswd").trimmed();
    bool complete = !password.isEmpty() && password.size() <= 10 && password == value(p, "rgpwcf").trimmed();
    platform::SqlParams values;
    QStringList columns, marks;
    for (const Field& f : fields) {
        const QString v = f.column == QLatin1String("RGUSID") ? id : value(p, f.key).trimmed();
        if ((f.required && v.isEmpty()) || v.size() > f.length) complete = false;
        columns << QString::fromLatin1(f.column);
        marks << QStringLiteral("?%1").arg(columns.size());
        values.push_back(v);
    }
    for (const QChar c : id)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-')) complete = false;
    if (!complete) return result(QStringLiteral("SQLCommander"), QStringLiteral("11"));

    platform::Transaction t(*m_db);
    if (m_db->scalar(QStringLiteral("SELECT 1 FROM MDBREGPF WHERE RGUSID = ?1"), {id}).isValid())
        return result(QStringLiteral("SQLCommander"), QStringLiteral("10"));
    const QString hash = platform::PasswordHash::hash(passwordKey(password));
    if (hash.isEmpty()) throw std::runtime_error("the password cannot be hashed");
    columns << QStringLiteral("RGPSWD") << QStringLiteral("RGRGDT");
    marks << QStringLiteral("?%1").arg(columns.size() - 1) << QStringLiteral("?%1").arg(columns.size());
    values.push_back(hash);
    values.push_back(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    m_db->execute(QStringLiteral("INSERT INTO MDBREGPF (%1) VALUES (%2)")
                      .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                  values);
    t.commit();
    return result(QStringLiteral("SQLCommander"), QStringLiteral("9"));
}
