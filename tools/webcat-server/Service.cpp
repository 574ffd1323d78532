/*
 * Answers the requests of three paths with XML: logging in, logging out, and the SQL commander's
 * searches and registrations. handle() picks the method, each method adds to one log text, and
 * result(), error() or search() builds the body. A session set by login() is what insert() later
 * asks for and logout() removes. The database connection, the sessions and the idle search runners
 * each have their own mutex; no method here takes one of them while it holds another, so there is
 * no lock order to keep.
 */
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
    // Must be applied both where insert() hashes a password and where login() verifies one, or the
    // two could differ: abC1 is hashed and verified as ABC1.
    return typed.toUpper();
}

// The answer in its charset; should the conversion ever fail, in UTF-8, which holds everything.
Service::Answer encoded(int status, const XmlAnswer& x, const QString& charset) {
    if (std::optional<QByteArray> body = x.finish(charset)) return {status, *body, contentType(charset), {}};
    return {status, *x.finish(QStringLiteral("UTF-8")), contentType(QStringLiteral("UTF-8")), {}};
}

} // namespace

Service::Service(const QString& databasePath, const QString& defaultCharset, qint64 maxAnswerBytes)
    : m_path(databasePath), m_charset(defaultCharset), m_maxAnswerBytes(maxAnswerBytes),
      m_db(Database::open(databasePath)) {
    // Checked once here because error() falls back to m_charset without testing it.
    if (!platform::Charset::isKnown(m_charset))
        throw std::runtime_error("unknown charset " + defaultCharset.toStdString());
    if (!m_db->hasTable(QStringLiteral("MDBREGPF")))
        throw std::runtime_error(databasePath.toStdString() + " holds no user table");
    giveBack(std::make_unique<SearchRunner>(databasePath)); // fails here for a file without the library
}

Service::~Service() = default;

// Holds a runner for one scope and gives it back on leaving, also when run() throws. If
// takeRunner() throws, no Lease exists and nothing is given back.
class Service::Lease {
public:
    explicit Lease(Service& s) : m_service(s), m_runner(s.takeRunner()) {}
    ~Lease() { m_service.giveBack(std::move(m_runner)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    SearchRunner& operator*() { return *m_runner; }

private:
    Service& m_service;
    std::unique_ptr<SearchRunner> m_runner;
};

std::unique_ptr<SearchRunner> Service::takeRunner() {
    {
        std::lock_guard<std::mutex> lock(m_runnerMutex);
        if (!m_idleRunners.empty()) {
            std::unique_ptr<SearchRunner> r = std::move(m_idleRunners.back());
            m_idleRunners.pop_back();
            return r;
        }
    }
    // Opened after the lock is released, so that opening a file does not hold up other searches.
    // Three searches at once leave three idle runners behind; nothing here shrinks the pool.
    return std::make_unique<SearchRunner>(m_path);
}

void Service::giveBack(std::unique_ptr<SearchRunner> runner) {
    std::lock_guard<std::mutex> lock(m_runnerMutex);
    m_idleRunners.push_back(std::move(runner));
}

// A session belongs to a user at one address. The line break keeps the parts apart: AB with 1 and
// A with B1 give different keys.
QString Service::sessionKey(const QString& id, const QString& client) {
    return id + QLatin1Char('\n') + client;
}

Service::Answer Service::handle(const QString& path, const Params& params, const QString& clientAddress) {
    const QString cmd = value(params, "cmd");
    // The methods add to this text through a reference, and it is copied to the answer at the end,
    // so it survives an exception. A successful login ends as "/Login doLLogin ABC -> 9".
    QString log = path + QLatin1Char(' ') + cmd;
    Answer a;
    try {
        if (path.compare(QLatin1String("/Login"), Qt::CaseInsensitive) == 0) {
            a = cmd != QLatin1String("doLLogin")
                    ? error(400, QStringLiteral("Login"), QStringLiteral("unknown command"), log)
                    : login(params, clientAddress, log);
        } else if (path.compare(QLatin1String("/Logout"), Qt::CaseInsensitive) == 0) {
            a = cmd != QLatin1String("doLLogout")
                    ? error(400, QStringLiteral("Logout"), QStringLiteral("unknown command"), log)
                    : logout(params, clientAddress, log);
        } else if (path.compare(QLatin1String("/SQLCommander"), Qt::CaseInsensitive) == 0) {
            if (cmd == QLatin1String("search"))
                a = search(params, log);
            else if (cmd == QLatin1String("insert"))
                a = insert(params, clientAddress, log);
            else
                a = error(400, QStringLiteral("SQLCommander"), QStringLiteral("unknown command"), log);
        } else {
            a = error(404, QStringLiteral("error"), QStringLiteral("no such service: %1").arg(path), log);
        }
    } catch (const std::exception& e) {
        a = error(500, QStringLiteral("error"),
                  QStringLiteral("the service failed: %1").arg(QString::fromUtf8(e.what())), log);
    }
    a.log = log;
    return a;
}

// Reports an outcome the client reads from the code, so the HTTP status is 200 even for a failed
// login; error() is for requests that are refused or cannot be served.
Service::Answer Service::result(const QString& root, const QString& code, QString& log) {
    XmlAnswer x(root);
    x.openSection(QStringLiteral("header"));
    x.item(QStringLiteral("result"), code);
    log += QStringLiteral(" -> ") + code;
    return encoded(200, x, m_charset);
}

Service::Answer Service::error(int status, const QString& root, const QString& message, QString& log,
                               const QString& charset) {
    const QString cs = charset.isEmpty() || !platform::Charset::isKnown(charset) ? m_charset : charset;
    XmlAnswer x(root);
    x.openSection(QStringLiteral("error"));
    x.item(QStringLiteral("vocnt"), QStringLiteral("0"));
    x.item(QStringLiteral("message"), message);
    log += QStringLiteral(" -> HTTP %1: %2").arg(status).arg(message);
    return encoded(status, x, cs);
}

// Codes: 1 for an unknown or empty user id, 2 for a wrong password, 9 for success. The id is
// trimmed and put in capitals, as insert() stores it, so " abc " finds ABC.
Service::Answer Service::login(const Params& p, const QString& client, QString& log) {
    const QString id = value(p, "urusid").trimmed().toUpper();
    log += QLatin1Char(' ') + id;
    QString stored;
    bool known = false;
    if (!id.isEmpty()) {
        std::lock_guard<std::mutex> lock(m_dbMutex);
        auto rs = m_db->query(QStringLiteral("SELECT RGPSWD FROM MDBREGPF WHERE RGUSID = ?1"), {id});
        known = rs.next();
        if (known) stored = rs.field(0);
    }
    if (!known) return result(QStringLiteral("Login"), QStringLiteral("1"), log);
    // the slow hash runs outside every lock
    if (!platform::PasswordHash::verify(stored, passwordKey(value(p, "urpswd"))))
        return result(QStringLiteral("Login"), QStringLiteral("2"), log);
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        m_sessions.insert(sessionKey(id, client));
    }
    return result(QStringLiteral("Login"), QStringLiteral("9"), log);
}

// Codes: 9 when a session ended, 3 for a known user without one at this address, 1 for an unknown
// user.
Service::Answer Service::logout(const Params& p, const QString& client, QString& log) {
    const QString id = value(p, "urusid").trimmed().toUpper();
    log += QLatin1Char(' ') + id;
    bool ended = false;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        // Testing and removing are one step under the lock, so of two logouts at once only one
        // gets 9.
        ended = m_sessions.remove(sessionKey(id, client));
    }
    if (ended) return result(QStringLiteral("Logout"), QStringLiteral("9"), log);
    bool known = false;
    if (!id.isEmpty()) {
        std::lock_guard<std::mutex> lock(m_dbMutex);
        known = m_db->scalar(QStringLiteral("SELECT 1 FROM MDBREGPF WHERE RGUSID = ?1"), {id}).isValid();
    }
    return result(QStringLiteral("Logout"), known ? QStringLiteral("3") : QStringLiteral("1"), log);
}

Service::Answer Service::search(const Params& p, QString& log) {
    const QString lang = value(p, "lang").trimmed();
    const QString charset = lang.isEmpty() ? m_charset : lang;
    if (!platform::Charset::isKnown(charset))
        return error(400, QStringLiteral("SQLCommander"),
                     QStringLiteral("unknown charset: %1").arg(lang.left(40)), log);
    SearchRunner::Outcome r;
    {
        Lease runner(*this);
        r = (*runner).run(value(p, "query"), std::chrono::milliseconds(1000), m_maxAnswerBytes);
    }
    if (!r.ok) return error(400, QStringLiteral("SQLCommander"), r.error, log, charset);

    QStringList columns;
    // A column made by an expression can be named COUNT(*), which XML does not accept as an
    // element name.
    for (const QString& c : r.columns)
        columns << XmlAnswer::elementName(c);
    XmlAnswer x(QStringLiteral("SQLCommander"));
    x.openSection(QStringLiteral("resultset"));
    x.emptyItem(QStringLiteral("val"),
                {QStringLiteral("cmd"), QStringLiteral("search"), QStringLiteral("lang"), lang,
                 QStringLiteral("columns"), QString::number(columns.size())});
    x.item(QStringLiteral("vocnt"), QString::number(r.rows.size()));
    // Counted now because the rows are freed below, before encoding, and the log line still needs
    // the number.
    const qsizetype rows = r.rows.size();
    for (const QStringList& row : std::as_const(r.rows))
        x.row(columns, row);
    r.rows.clear();
    // the cap holds for the answer as it is sent: escaped, and in its charset (where a character
    // the charset lacks takes a reference of up to ten bytes)
    Answer a = encoded(200, x, charset);
    // run() counted UTF-8 bytes and only the rows, so an answer can pass there and still be too
    // large here.
    if (a.body.size() > m_maxAnswerBytes)
        return error(
            400, QStringLiteral("SQLCommander"),
            QStringLiteral("The answer of the search would be larger than %1 bytes.").arg(m_maxAnswerBytes),
            log, charset);
    log += QStringLiteral(" -> %1 rows in %2")
               .arg(rows)
               .arg(charset.isEmpty() ? QStringLiteral("UTF-8") : charset);
    return a;
}

// Codes: 9 registered, 10 id already taken, 11 a field missing, too long or not allowed. The
// session is checked first, then the fields, and the hash is made before the database is locked
// because it is slow.
Service::Answer Service::insert(const Params& p, const QString& client, QString& log) {
    struct Field {
        const char* key;
        const char* column;
        int length;
        bool required;
    };
    // One table drives both the checks and the SQL. Its column names go into the statement's text
    // as constants, while the values from the client are bound as parameters.
    static const Field fields[] = {
        {"rgusid", "RGUSID", 10, true}, {"rgdist", "RGDIST", 10, true},  {"rgdear", "RGDEAR", 30, true},
        {"rgtlno", "RGTLNO", 30, true}, {"rgfxno", "RGFXNO", 30, false}, {"rgaddr", "RGADDR", 100, true},
        {"rgemal", "RGEMAL", 50, true}, {"rglgcd", "RGLGCD", 2, false},
    };
    const QString id = value(p, "rgusid").trimmed().toUpper();
    log += QLatin1Char(' ') + id;
    // only the service account registers users, from the address where it logged in
    bool allowed = false;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        allowed = m_sessions.contains(sessionKey(QString::fromLatin1(kServiceAccount), client));
    }
    if (!allowed)
        return error(403, QStringLiteral("SQLCommander"),
                     QStringLiteral("a registration needs the log-in of the service account"), log);
    const QString password = value(p, "rgpswd").trimmed();
    bool complete = !password.isEmpty() && password.size() <= 10 && password == value(p, "rgpwcf").trimmed();
    platform::SqlParams values;
    QStringList columns, marks;
    for (const Field& f : fields) {
        const QString v = f.column == QLatin1String("RGUSID") ? id : value(p, f.key).trimmed();
        if ((f.required && v.isEmpty()) || v.size() > f.length) complete = false;
        columns << QString::fromLatin1(f.column);
        // columns has just grown, so its size is the number of this mark: the eight fields get ?1
        // to ?8.
        marks << QStringLiteral("?%1").arg(columns.size());
        values.push_back(v);
    }
    for (const QChar c : id)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-')) complete = false;
    if (!complete) return result(QStringLiteral("SQLCommander"), QStringLiteral("11"), log);

    const QString hash = platform::PasswordHash::hash(passwordKey(password));
    if (hash.isEmpty()) throw std::runtime_error("the password cannot be hashed");
    columns << QStringLiteral("RGPSWD") << QStringLiteral("RGRGDT");
    // columns already holds both new names, ten in all, so these marks are ?9 and ?10, in the
    // order in which the hash and the date are pushed.
    marks << QStringLiteral("?%1").arg(columns.size() - 1) << QStringLiteral("?%1").arg(columns.size());
    values.push_back(hash);
    values.push_back(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    // The lock is held from the test to the commit, so two registrations of one id cannot both
    // find it free. t is declared after lock and so destroyed first, while the connection is still
    // locked.
    std::lock_guard<std::mutex> lock(m_dbMutex);
    platform::Transaction t(*m_db);
    if (m_db->scalar(QStringLiteral("SELECT 1 FROM MDBREGPF WHERE RGUSID = ?1"), {id}).isValid())
        return result(QStringLiteral("SQLCommander"), QStringLiteral("10"), log);
    m_db->execute(QStringLiteral("INSERT INTO MDBREGPF (%1) VALUES (%2)")
                      .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                  values);
    t.commit();
    return result(QStringLiteral("SQLCommander"), QStringLiteral("9"), log);
}
