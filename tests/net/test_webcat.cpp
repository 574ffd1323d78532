/*
 * Tests the web catalogue service from outside: a server program runs on a temporary folder and is
 * asked through the HTTP client, or through raw connections where a request has to be malformed,
 * slow or sent from another local address. The tests of the Webcat fixture share one server and
 * one database, so users and log-ins left by one test are there for the next. The WebcatProgram
 * tests run the program for themselves, which lets them choose its arguments and load it heavily.
 * Answers are taken apart by items, resultOf, rowsOf and column, and some tests open the database
 * directly to see what was really stored.
 */
#include "NetSupport.h"
#include "TestSupport.h"

#include "platform/Charset.h"
#include "platform/Database.h"
#include "platform/Http.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using platform::Http;
using platform::XmlResult;

namespace {

// The account that registers web users, given to the service's database by the test.
constexpr const char* kServiceAccount = "ZELVOMALL";
// In mixed case on purpose of use: the tests log in with it as written and in capitals, and the
// service answers "9" to both.
constexpr const char* kServicePassword = "Service-Pw";

// The total is well above the one second after which the service stops a search, so the service's
// own refusal arrives before the client gives up. Tests about waiting lower it to 4 seconds.
platform::HttpOptions options() {
    platform::HttpOptions o;
    o.connectTimeoutMs = 2000;
    o.totalTimeoutMs = 10000;
    return o;
}

// The items of an answer by name: the texts of the third-level elements called name.
QStringList items(const XmlResult& r, const QString& name) {
    QStringList out;
    for (const auto& e : r.document.elementsAtDepth(3))
        if (e.name() == name) out << e.text();
    return out;
}

// Empty when the answer has no result element, so a comparison with a code fails cleanly. The
// codes seen in these tests: 9 done, 1 unknown user, 2 wrong password, 3 not logged in, 10 id
// taken, 11 form incomplete.
QString resultOf(const XmlResult& r) {
    return items(r, "result").value(0);
}

// The rows of a search answer, as its readers take them: stop at a count below 1.
QList<QHash<QString, QString>> rowsOf(const XmlResult& r) {
    QList<QHash<QString, QString>> rows;
    for (const auto& e : r.document.elementsAtDepth(3)) {
        // The count comes ahead of the rows it announces. Text that is no number gives 0 in toInt
        // and ends the reading too.
        if (e.name() == QLatin1String("vocnt") && e.text().toInt() < 1) return rows;
        if (e.name() == QLatin1String("vo")) rows << e.childTexts();
    }
    return rows;
}

// One entry for each row, in row order; a row without the column gives an empty string, so
// positions still match the rows.
QStringList column(const QList<QHash<QString, QString>>& rows, const QString& name) {
    QStringList out;
    for (const auto& row : rows)
        out << row.value(name);
    return out;
}

} // namespace

// Fixture around one server for the whole suite. Its name is the same as that of the server class,
// which is therefore written nettest::Webcat throughout. Since the database is shared, tests that
// register users take ids of their own, and checks on table sizes compare with a count taken at
// the start of the test.
class Webcat : public ::testing::Test {
protected:
    // Runs once before the first test. The folder has to exist before the server, which is given
    // its path; the argument registers the service account as "name=password".
    static void SetUpTestSuite() {
        s_dir = std::make_unique<testsupport::TempFolder>();
        s_server = std::make_unique<nettest::Webcat>(
            s_dir->path(),
            QStringList{"--user", QStringLiteral("%1=%2").arg(kServiceAccount, kServicePassword)});
    }
    // In reverse order of the set-up: the server goes first, then the folder it works in.
    static void TearDownTestSuite() {
        s_server.reset();
        s_dir.reset();
    }
    // A fatal failure here skips the body of the test, so a server that did not start is reported
    // with its error and not as a row of failed requests.
    void SetUp() override { ASSERT_TRUE(s_server->ok()) << s_server->error().toStdString(); }

    static XmlResult login(const QString& id, const QString& password) {
        return Http::getXml(s_server->base(), "/Login",
                            {{"cmd", "doLLogin"}, {"lang", "kr"}, {"urusid", id}, {"urpswd", password}},
                            options());
    }
    // Sends no password: the service ends the log-in by the user id and the address the request
    // comes from.
    static XmlResult logout(const QString& id) {
        return Http::getXml(s_server->base(), "/Logout", {{"cmd", "doLLogout"}, {"urusid", id}}, options());
    }
    // An empty lang leaves the choice of charset to the service, which then answers in UTF-8.
    static XmlResult search(const QString& sql, const QString& lang = QString()) {
        return Http::getXml(s_server->base(), "/SQLCommander",
                            {{"query", sql}, {"cmd", "search"}, {"lang", lang}}, options());
    }
    // Sends the whole registration form. The defaults are values the service accepts, so a test
    // spells out just the fields it is about; rgfxno and rglgcd go out empty, and the form still
    // passes.
    static XmlResult registration(const QString& id, const QString& password, const QString& confirmation,
                                  const QString& dealer = QStringLiteral("DEALER"),
                                  const QString& distributor = QStringLiteral("D01")) {
        return Http::getXml(s_server->base(), "/SQLCommander",
                            {{"cmd", "insert"},
                             {"rgusid", id},
                             {"rgpswd", password},
                             {"rgpwcf", confirmation},
                             {"rgdist", distributor},
                             {"rgdear", dealer},
                             {"rgtlno", "02-123-4567"},
                             {"rgfxno", ""},
                             {"rgaddr", "1 MAIN ST"},
                             {"rgemal", "a@b.example"},
                             {"rglgcd", ""}},
                            options());
    }
    // The service account's log-in that registrations need, and its log-out.
    static void serviceLogin() { ASSERT_EQ(resultOf(login(kServiceAccount, kServicePassword)), "9"); }
    // Getting "9" also shows that the account was still logged in up to here, as a log-out without
    // a log-in answers "3".
    static void serviceLogout() { EXPECT_EQ(resultOf(logout(kServiceAccount)), "9"); }
    // The base has the form host:port, so the part after the first colon is the port that raw
    // connections need.
    static quint16 port() { return quint16(s_server->base().section(':', 1).toUInt()); }
    // Reads the database file beside the running service, so the number does not depend on the
    // service's own answers. A table name cannot be bound as a parameter, so it passes
    // checkIdentifier before it is joined to the statement.
    static qint64 count(const QString& table) {
        auto db = platform::Database::open(s_server->database(), true);
        return db->scalar("SELECT count(*) FROM " + platform::Database::checkIdentifier(table)).toLongLong();
    }

    static std::unique_ptr<testsupport::TempFolder> s_dir;
    static std::unique_ptr<nettest::Webcat> s_server;
};

std::unique_ptr<testsupport::TempFolder> Webcat::s_dir;
std::unique_ptr<nettest::Webcat> Webcat::s_server;

TEST_F(Webcat, LoginAnswersByUserAndPassword) {
    // The id is taken without its outer blanks and in either case, and the password in either
    // case. An empty password for a known user is a wrong one, "2", while an empty id is an
    // unknown user, "1".
    struct Case {
        const char* id;
        const char* password;
        const char* result;
    } cases[] = {
        {"DEMO", "DEMO", "9"},  {"demo", "demo", "9"}, {" GUEST ", "GUEST", "9"},
        {"DEMO", "WRONG", "2"}, {"DEMO", "", "2"},     {"NOBODY", "X", "1"},
        {"", "", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.password);
        const XmlResult r = login(c.id, c.password);
        // A refused log-in is still a successful request: the verdict is in the result element,
        // not in the HTTP status.
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(resultOf(r), c.result);
    }
}

TEST_F(Webcat, LogoutEndsTheSessionOnce) {
    ASSERT_EQ(resultOf(login("GUEST", "GUEST")), "9");
    // When the log-in test has run before, GUEST has logged in more than once from this address,
    // and a single log-out must still end it all.
    EXPECT_EQ(resultOf(logout("GUEST")), "9");
    EXPECT_EQ(resultOf(logout("GUEST")), "3"); // no longer logged in
    EXPECT_EQ(resultOf(logout("NOBODY")), "1");
}

TEST_F(Webcat, RegistrationAddsAUserWhoCanLogIn) {
    // Without this log-in the service answers 403 and does not look at the form.
    serviceLogin();
    // Holds the characters that separate or escape parts of a query, so a value that is cut or
    // split on the way shows up in the stored row.
    const QString dealer = QStringLiteral("A&B=C#D%E F+G 대리점");
    const XmlResult added = registration("NEWUSER1", "PW&=#% 1", "PW&=#% 1", dealer);
    ASSERT_TRUE(added.ok) << added.error.toStdString();
    EXPECT_EQ(resultOf(added), "9");
    EXPECT_EQ(resultOf(login("NEWUSER1", "PW&=#% 1")), "9");
    // The same password without its last two characters fails, so it was not cut at the blank when
    // it was stored.
    EXPECT_EQ(resultOf(login("NEWUSER1", "PW&=#%")), "2");
    EXPECT_EQ(resultOf(registration("newuser1", "OTHER", "OTHER")),
              "10");                                      // the id is taken, whatever its case
    EXPECT_EQ(resultOf(login("NEWUSER1", "OTHER")), "2"); // and the first password holds
    serviceLogout();

    auto db = platform::Database::open(s_server->database(), true);
    // Looks at the stored row itself, since no answer of the service shows it.
    auto rs = db->query("SELECT RGPSWD, RGDEAR, RGDIST FROM MDBREGPF WHERE RGUSID = 'NEWUSER1'");
    ASSERT_TRUE(rs.next());
    // The column holds an Argon2id hash in its text form, which begins with the name of the
    // algorithm, and no part of the password as typed.
    EXPECT_TRUE(rs.field(0).startsWith("$argon2id$"));
    EXPECT_FALSE(rs.field(0).contains("PW&"));
    EXPECT_EQ(rs.field(1), dealer); // the value arrived whole
    EXPECT_EQ(rs.field(2), "D01");
}

TEST_F(Webcat, RegistrationRefusesIncompleteForms) {
    // Each form has one thing wrong with it. A dealer of one blank counts as missing, and an id of
    // 11 characters is too long, where the 8 of NEWUSER1 are accepted.
    struct Case {
        const char* what;
        const char* id;
        const char* password;
        const char* confirmation;
        const char* dealer;
    } cases[] = {
        {"passwords differ", "NEWUSER2", "ONE", "TWO", "DEALER"},
        {"no password", "NEWUSER2", "", "", "DEALER"},
        {"no id", "", "PW", "PW", "DEALER"},
        {"no dealer", "NEWUSER2", "PW", "PW", " "},
        {"id too long", "NEWUSER2345", "PW", "PW", "DEALER"},
        {"blank in the id", "NEW USER", "PW", "PW", "DEALER"},
    };
    const qint64 before = count("MDBREGPF");
    // Needed so that the forms are judged at all: otherwise all of them would end in 403, whatever
    // is wrong with them.
    serviceLogin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlResult r = registration(c.id, c.password, c.confirmation, c.dealer);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        // An incomplete form is an ordinary answer with code 11, unlike a missing service log-in,
        // which fails the request.
        EXPECT_EQ(resultOf(r), "11");
    }
    serviceLogout();
    EXPECT_EQ(count("MDBREGPF"), before);
    // "1" means an unknown user, so none of the refused forms left the id behind.
    EXPECT_EQ(resultOf(login("NEWUSER2", "PW")), "1");
}

TEST_F(Webcat, SearchAnswersInTheCharsetTheRequestNames) {
    struct Case {
        const char* lang;
        const char* column;
        const char* text;
    } cases[] = {
        {"euc-kr", "PNLGKR", "엔진 어셈블리"},       {"KOI8-I", "PNLGRU", "ДВИГАТЕЛЬ В СБОРЕ"},
        {"KOI8-I", "PNLGKR", "엔진 어셈블리"}, // not in the charset: sent as references
        {"Shift_JIS", "PNLGJP", "エンジンアッシー"}, {"GB2312", "PNLGCH", "发动机总成"},
        {"iso-8859-1", "PNLGFR", "MOTEUR COMPLET"},  {"", "PNLGKR", "엔진 어셈블리"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.column);
        const QString sql =
            QStringLiteral("SELECT CDPTNO, %1 FROM WOGAM0LIB.WOGCDM03 WHERE CDPTNO = '2110023500'")
                .arg(c.column);
        const XmlResult r = search(sql, c.lang);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        // The document must declare the charset under the name the request used, apart from case;
        // with no name given it is UTF-8.
        EXPECT_EQ(r.document.declaredEncoding().toLower(), QString(*c.lang ? c.lang : "UTF-8").toLower());
        EXPECT_EQ(items(r, "vocnt"), QStringList{"1"});
        const auto rows = rowsOf(r);
        ASSERT_EQ(rows.size(), 1);
        // The Korean text asked for in KOI8-I must come back equal as well: the characters the
        // charset lacks travel as references, and the parser turns these into letters again.
        EXPECT_EQ(rows[0].value(c.column), QString::fromUtf8(c.text));
        EXPECT_EQ(rows[0].value("CDPTNO"), "2110023500");
    }
    // The bytes on the wire really are the legacy form.
    const auto raw =
        Http::get(s_server->base(), "/SQLCommander",
                  {{"query", "SELECT PNLGRU FROM WOGAM0LIB.WOGCDM03 WHERE CDPTNO = '2110023500'"},
                   {"cmd", "search"},
                   {"lang", "KOI8-I"}},
                  options());
    ASSERT_TRUE(raw.ok);
    // The client decodes the XML, so a comparison of texts cannot tell which bytes were sent. Here
    // the plain body is searched for the word in KOI8-R bytes, while the service keeps to the name
    // KOI8-I that was asked for.
    EXPECT_TRUE(raw.body.contains(*platform::Charset::fromUtf8("ДВИГАТЕЛЬ", "KOI8-R", false)));
    EXPECT_TRUE(raw.contentType.contains("KOI8-I")) << raw.contentType.constData();
}

TEST_F(Webcat, WebPartsListStatementRunsInTheServiceDialect) {
    // Wildcard "@", doubled quotes and the right-aligned key order of the web parts search.
    const QString sql =
        "SELECT CDBPNO,CDGRNO,CDKEY1,CDPTNO,CDREMK,PNLGEG FROM WOGAM0LIB.WOGCDM03 WHERE CDBPNO = " +
        Http::sqlQuote("TSD22") + " AND CDGRNO = '21100' AND CDDFLG<>'D' AND CDEFIN<>'********'" +
        " ORDER BY CDGRNO ASC, (SPACE(3-LENGTH(TRIM(CDKEY1))) || CDKEY1) ASC, CDOPCT DESC";
    const auto rows = rowsOf(search(sql, "iso-8859-1"));
    // Keys are text, and plain text order would give 1, 10, 2, 2. The statement puts blanks in
    // front up to a width of 3, so "  2" sorts ahead of " 10" and the order is that of the
    // numbers.
    EXPECT_EQ(column(rows, "CDKEY1"), (QStringList{"1", "2", "2", "10"}));
    // The row with key 10. Its remark holds one apostrophe, which must come back as one.
    EXPECT_EQ(column(rows, "CDREMK").at(3), "O'RING TYPE");

    // sqlEscape and not sqlQuote, since the quotes here stand outside the wildcards: the pattern
    // becomes '@O''RING@', where "@" matches any run of characters.
    const QString byRemark = "SELECT CDPTNO FROM WOGAM0LIB.WOGCDM03 WHERE CDREMK LIKE '@" +
                             Http::sqlEscape("O'RING") + "@' AND CDDFLG<>'D'";
    EXPECT_EQ(column(rowsOf(search(byRemark)), "CDPTNO"), QStringList{"2131223000"});
    const QString byName =
        "SELECT CDPTNO FROM WOGAM0LIB.WOGCDM03 WHERE CDBPNO = 'TSD22' AND (CDPTNO LIKE '@2510@' or "
        "CDPNCD LIKE '@2510@') AND CDDFLG<>'D' AND CDEFIN<>'********' ORDER BY CDPTNO";
    // The pattern is open on both sides, so it finds the digits anywhere in the number or in
    // CDPNCD, and still only one line fits.
    EXPECT_EQ(column(rowsOf(search(byName)), "CDPTNO"), QStringList{"2510023010"});
    // A search without a match answers a count of 0 and no rows, and that is no failure.
    const XmlResult none = search("SELECT CDPTNO FROM WOGAM0LIB.WOGCDM03 WHERE CDPTNO = 'NONE'");
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(items(none, "vocnt"), QStringList{"0"});
}

TEST_F(Webcat, PartPhotoSearches) {
    // As the log-in loads the set of parts with photos: two blanks at the end, no charset.
    const XmlResult set = search("SELECT DISTINCT PIPTNO FROM WOGAM0LIB.WOGPILPF  ", "");
    ASSERT_TRUE(set.ok) << set.error.toStdString();
    QStringList parts = column(rowsOf(set), "PIPTNO");
    // The statement has no ORDER BY and the order of its rows is therefore open, so they are
    // sorted before the comparison.
    parts.sort();
    EXPECT_EQ(parts, (QStringList{"2110023500", "2151023001", "2510023010", "58101A6A00"}));

    const QString one = "SELECT PIPTNO, PIILPG, PIFTYP FROM WOGAM0LIB.WOGPILPF WHERE PIPTNO = " +
                        Http::sqlQuote("2151023001") + " AND PIDFLG <> 'D' ORDER BY PIILPG";
    // The column is ordered as text, which puts the digits ahead of "A1".
    EXPECT_EQ(column(rowsOf(search(one)), "PIILPG"), (QStringList{"1", "3", "A1"}));
}

TEST_F(Webcat, TextOfTheQueryArrivesUnchanged) {
    // Goes out as a literal inside the statement and comes back as the text of a column, so it
    // passes the escaping of the request, the SQL parser, the charset and the XML.
    const QString value = QStringLiteral("a&b=c#d%e f+g?h 한글 ДА");
    const XmlResult r =
        search("SELECT " + Http::sqlQuote(value) + " AS V FROM WOGAM0LIB.WOGPILPF LIMIT 1", "euc-kr");
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The literal is selected once for each row of the table; LIMIT 1 keeps a single one to
    // compare.
    EXPECT_EQ(column(rowsOf(r), "V"), QStringList{value});
}

TEST_F(Webcat, SearchesThatDoMoreThanReadAreRefused) {
    const char* statements[] = {
        "DELETE FROM WOGAM0LIB.WOGCDM03",
        "INSERT INTO WOGAM0LIB.WOGPILPF (PIPTNO, PIILPG) VALUES ('X', '1')",
        "UPDATE WOGAM0LIB.WOGCDM03 SET CDDFLG = 'D'",
        "ATTACH DATABASE 'other.db' AS OTHER",
        "DETACH DATABASE WOGAM0LIB",
        "SELECT PIPTNO FROM WOGAM0LIB.WOGPILPF; DELETE FROM WOGAM0LIB.WOGPILPF",
        "SELECT PIPTNO FROM WOGAM0LIB.WOGPILPF; SELECT 1",
        "PRAGMA writable_schema = 1",
        "PRAGMA table_info(MDBREGPF)",
        "SELECT * FROM pragma_table_info('MDBREGPF')",
        "SELECT RGUSID, RGPSWD FROM WOGAM0LIB.MDBREGPF",
        "SELECT RGPSWD FROM MDBREGPF",
        "SELECT CDPTNO FROM WOGCDM03",
        "SELECT CDPTNO FROM WOGAM0LIB.WOGCDM03 WHERE CDPTNO IN (SELECT RGUSID FROM MDBREGPF)",
        "SELECT sql FROM WOGAM0LIB.sqlite_master",
        "CREATE TABLE WOGAM0LIB.X (A)",
        "DROP TABLE WOGAM0LIB.WOGPILPF",
        "BEGIN",
        "WITH RECURSIVE R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R) SELECT N FROM R",
        "EXPLAIN SELECT PIPTNO FROM WOGAM0LIB.WOGPILPF",
        "SELECT load_extension('libx')",
        "VACUUM",
        "",
        "not sql at all",
    };
    // Taken before the loop and compared after it: a status of 400 alone would not show that a
    // DELETE or UPDATE was stopped before it took effect.
    const qint64 lines = count("WOGCDM03"), photos = count("WOGPILPF");
    for (const char* sql : statements) {
        SCOPED_TRACE(sql);
        const XmlResult r = search(QString::fromUtf8(sql));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 400);
        ASSERT_TRUE(r.document.isValid()) << r.error.toStdString(); // the refusal is explained in XML
        EXPECT_FALSE(items(r, "message").value(0).isEmpty());
        // A refusal has the shape of a search answer with a count of 0, so a reader that goes by
        // the count finds no rows in it.
        EXPECT_EQ(items(r, "vocnt"), QStringList{"0"});
        EXPECT_TRUE(items(r, "vo").isEmpty());
        // The message must not carry a stored password hash out, whatever statement it explains.
        EXPECT_FALSE(items(r, "message").value(0).contains("$argon2"));
        // The client puts the service's own message at the end of its error text, so the reason
        // reaches whoever sees only that text.
        EXPECT_TRUE(r.error.endsWith(items(r, "message").value(0))) << r.error.toStdString();
    }
    EXPECT_EQ(count("WOGCDM03"), lines);
    EXPECT_EQ(count("WOGPILPF"), photos);
    EXPECT_TRUE(search("SELECT PIPTNO FROM WOGAM0LIB.WOGPILPF;").ok); // one statement and its end mark
}

TEST_F(Webcat, RunawaySearchIsStoppedAfterASecond) {
    QString sql = QStringLiteral("SELECT count(*) AS N FROM WOGAM0LIB.WOGCDM03 T0");
    // Joins the table with itself, T0 to T11, without any condition. The count has to visit every
    // combination: with only 10 lines in the table that is 10 to the power of 12.
    for (int i = 1; i < 12; ++i)
        sql += QStringLiteral(", WOGAM0LIB.WOGCDM03 T%1").arg(i);
    const XmlResult r = search(sql);
    EXPECT_FALSE(r.ok);
    // The text names the service's limit of 1000 ms. The client would wait ten seconds, so it is
    // the service that ended the search.
    EXPECT_TRUE(items(r, "message").value(0).contains("ran longer than 1000 ms and was stopped"))
        << r.error.toStdString();
    EXPECT_TRUE(search("SELECT count(*) AS N FROM WOGAM0LIB.WOGCDM03").ok); // and the service goes on
}

TEST_F(Webcat, UnknownCharsetPathOrCommandIsAFailure) {
    // An unknown charset is refused although the statement is fine, not replaced by the default.
    // Unknown commands give 400 as well, and only an unknown path gives 404.
    struct Case {
        const char* path;
        platform::QueryItems query;
        int status;
    } cases[] = {
        {"/SQLCommander", {{"query", "SELECT 1 AS A"}, {"cmd", "search"}, {"lang", "x-unknown-9"}}, 400},
        {"/SQLCommander", {{"query", "SELECT 1 AS A"}, {"cmd", "drop"}}, 400},
        {"/Login", {{"cmd", "other"}, {"urusid", "DEMO"}}, 400},
        {"/Nothing", {}, 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const XmlResult r = Http::getXml(s_server->base(), c.path, c.query, options());
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.error.contains(QString::number(c.status))) << r.error.toStdString();
    }
}

TEST_F(Webcat, RegistrationNeedsTheServiceAccountLoggedInFromTheSameAddress) {
    const qint64 before = count("MDBREGPF");
    // What a refused registration looks like: status 403 and no result element, so a reader of
    // result codes cannot mistake it for one of them.
    auto refused = [](const XmlResult& r) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 403);
        EXPECT_TRUE(items(r, "result").isEmpty());
    };
    refused(registration("NEWUSER3", "PW", "PW")); // nobody logged in
    ASSERT_EQ(resultOf(login("GUEST", "GUEST")), "9");
    refused(registration("NEWUSER3", "PW", "PW")); // a user that is not the service account
    EXPECT_EQ(resultOf(logout("GUEST")), "9");
    // A failed log-in of the right account must not open registration either.
    EXPECT_EQ(resultOf(login(kServiceAccount, "WRONG")), "2");
    refused(registration("NEWUSER3", "PW", "PW"));

    // the service account logged in from another address of the machine
    const QByteArray in = nettest::rawGet(port(),
                                          "/Login?cmd=doLLogin&urusid=" + QByteArray(kServiceAccount) +
                                              "&urpswd=" + QByteArray(kServicePassword).toUpper(),
                                          "127.0.0.2");
    // The log-in itself succeeds, so the refusal after it can only come from the difference in
    // address. rawGet is used because it takes the local address to send from.
    ASSERT_TRUE(in.contains("<result>9</result>")) << in.constData();
    refused(registration("NEWUSER3", "PW", "PW"));
    // None of the four attempts up to here added a row.
    EXPECT_EQ(count("MDBREGPF"), before);

    serviceLogin();
    EXPECT_EQ(resultOf(registration("NEWUSER3", "PW", "PW")), "9");
    serviceLogout();
    refused(registration("NEWUSER4", "PW", "PW")); // not after its log-out
    // One more than at the start: NEWUSER3 was added, NEWUSER4 was not.
    EXPECT_EQ(count("MDBREGPF"), before + 1);
    // Ends the log-in of the other address too, which would otherwise stay in the shared server
    // for the tests that follow.
    nettest::rawGet(port(), "/Logout?cmd=doLLogout&urusid=" + QByteArray(kServiceAccount), "127.0.0.2");
}

TEST_F(Webcat, LogoutEndsOnlyTheLoginOfItsAddress) {
    ASSERT_EQ(resultOf(login("GUEST", "GUEST")), "9");
    const QByteArray other = nettest::rawGet(port(), "/Logout?cmd=doLLogout&urusid=GUEST", "127.0.0.2");
    // For the other address GUEST is not logged in, so it gets the same code as a second log-out.
    EXPECT_TRUE(other.contains("<result>3</result>")) << other.constData();
    EXPECT_EQ(resultOf(logout("GUEST")), "9") << "the log-in of this address was kept";
}

TEST_F(Webcat, RequestBodiesAboveOneMebibyteAreRefused) {
    // a chunked body gives no length ahead: it is refused before it is read
    const QByteArray chunk = QByteArray::number(64 * 1024, 16) + "\r\n" + QByteArray(64 * 1024, 'a') + "\r\n";
    for (const char* method : {"POST", "GET"}) {
        SCOPED_TRACE(method);
        // One chunk is 65545 bytes with its size line and line ends, so 2097152 / 65545 + 1 gives
        // 31 + 1 = 32 pieces. Their data add up to 2 MiB, twice the limit, and no closing chunk is
        // sent.
        const QByteArray chunked = nettest::rawExchange(
            port(),
            method + QByteArray(" /SQLCommander HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"),
            chunk, 2 * 1024 * 1024 / chunk.size() + 1);
        // 411 asks for a length. It applies to both methods, as a GET may carry a body too.
        EXPECT_TRUE(chunked.startsWith("HTTP/1.1 411")) << chunked.left(100).constData();
    }
    // a body that announces a length past the limit is refused before it is sent
    const QByteArray announced = nettest::rawExchange(
        port(), "GET /Login?cmd=doLLogin HTTP/1.1\r\nHost: x\r\nContent-Length: 1073741824\r\n\r\n");
    // Only the head is sent, so the answer has to come from the announced length of 1 GiB alone.
    EXPECT_TRUE(announced.startsWith("HTTP/1.1 413")) << announced.left(100).constData();
    // a small one is passed over
    const QByteArray small = nettest::rawExchange(
        port(),
        "GET /Login?cmd=doLLogin&urusid=GUEST&urpswd=GUEST HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
        "Content-Length: 1000\r\n\r\n" +
            QByteArray(1000, 'b'));
    // The log-in is read from the query, and the 1000 bytes of the body change nothing in it.
    EXPECT_TRUE(small.contains("<result>9</result>")) << small.left(300).constData();
    EXPECT_EQ(resultOf(logout("GUEST")), "9");
}

TEST_F(Webcat, SlowClientsLeaveRoomForTheOthers) {
    // clients that stop in the middle of their request, more than the workers of old
    std::vector<nettest::RawConnection> slow;
    for (int i = 0; i < 8; ++i) {
        slow.emplace_back(port());
        // The empty line that ends a head is left out, so the service has to go on waiting for the
        // rest of each request.
        slow.back().send("GET /Login?cmd=doLLogin HTTP/1.1\r\nHost: x\r\n");
    }
    platform::HttpOptions quick = options();
    // The limit is the real check here: a request that had to queue behind the stalled clients
    // until they are cut off would risk missing it.
    quick.totalTimeoutMs = 4000;
    const XmlResult r =
        Http::getXml(s_server->base(), "/SQLCommander",
                     {{"query", "SELECT 1 AS A FROM WOGAM0LIB.WOGPILPF LIMIT 1"}, {"cmd", "search"}}, quick);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    // and a client that stalls is cut off after a short wait, well before ten seconds
    EXPECT_TRUE(slow.front().closedByPeerWithin(7000));
}

TEST_F(Webcat, SearchesRunSideBySide) {
    // each of these runs until the service stops it after a second; one after the other, they
    // would take six
    QString sql = QStringLiteral("SELECT count(*) AS N FROM WOGAM0LIB.WOGCDM03 T0");
    for (int i = 1; i < 12; ++i)
        sql += QStringLiteral(", WOGAM0LIB.WOGCDM03 T%1").arg(i);
    platform::HttpOptions quick = options();
    // Six searches of a second each fit into 4 seconds only when they overlap. Run one by one, the
    // later ones would end in the client's time-out with status 0.
    quick.totalTimeoutMs = 4000;
    // Sized before the threads start and not changed after, so the references handed to them stay
    // valid. Each thread writes only to its own element, which needs no lock.
    std::vector<XmlResult> results(6);
    std::vector<std::thread> threads;
    for (XmlResult& r : results)
        threads.emplace_back([&r, &sql, quick] {
            r = Http::getXml(s_server->base(), "/SQLCommander", {{"query", sql}, {"cmd", "search"}}, quick);
        });
    // All threads must have ended before the results are read, and before sql, which they refer
    // to, goes out of scope.
    for (std::thread& t : threads)
        t.join();
    for (const XmlResult& r : results) {
        // Status 400 with the service's message shows that each search ran up to the service's
        // limit and was not given up by the client.
        EXPECT_EQ(r.status, 400) << r.error.toStdString();
        EXPECT_TRUE(items(r, "message").value(0).contains("longer than")) << r.error.toStdString();
    }
}

TEST(WebcatProgram, AnswerCapHoldsForTheAnswerAsSent) {
    testsupport::TempFolder dir;
    // A server of its own, because the cap on answers is set by an argument when the program
    // starts.
    nettest::Webcat server(dir.path(), {}, {"--max-answer", "1000000"});
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    auto search = [&](const QString& sql, const QString& lang) {
        return Http::getXml(server.base(), "/SQLCommander",
                            {{"query", sql}, {"cmd", "search"}, {"lang", lang}}, options());
    };
    // hex(zeroblob(n)) gives 2n zeros, which replace turns into the wanted character. First case:
    // 31 rows of 10000 "<" make 310000 bytes, and as "&lt;" they make 1240000. Second case: 10
    // rows of 15000 letters of 3 bytes make 450000 bytes, and as references of 8 bytes such as
    // "&#44032;" 1200000. Both are under the cap of 1000000 as stored and over it as sent.
    struct Case {
        const char* what;
        const char* sql;
        const char* lang;
    } cases[] = {
        // 310 kB of "<" in the database, four times that once escaped
        {"escaped",
         "SELECT replace(hex(zeroblob(5000)), '0', '<') AS V FROM WOGAM0LIB.WOGCDM03 A, "
         "WOGAM0LIB.WOGCDM03 B LIMIT 31",
         ""},
        // 450 kB of Korean, 1.2 MB of references in Latin-1
        {"encoded",
         "SELECT replace(hex(zeroblob(7500)), '0', '가') AS V FROM WOGAM0LIB.WOGCDM03 A, "
         "WOGAM0LIB.WOGCDM03 B LIMIT 10",
         "iso-8859-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlResult r = search(QString::fromUtf8(c.sql), c.lang);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 400);
        EXPECT_TRUE(items(r, "message").value(0).contains("larger than")) << r.error.toStdString();
        // the same in a charset that holds it fits
        if (*c.lang) {
            // In EUC-KR each of the 150000 letters takes 2 bytes, so the same rows come to about
            // 300000 bytes.
            EXPECT_TRUE(search(QString::fromUtf8(c.sql), "euc-kr").ok);
        }
    }
    const XmlResult fits = search(
        "SELECT replace(hex(zeroblob(1000)), '0', '<') AS V FROM WOGAM0LIB.WOGCDM03 LIMIT 2", "iso-8859-1");
    ASSERT_TRUE(fits.ok) << fits.error.toStdString();
    // Reads the second row: 1000 zero bytes give 2000 characters, and the references are plain "<"
    // again after parsing. Both rows together take some 16000 bytes as sent.
    EXPECT_EQ(column(rowsOf(fits), "V").value(1), QString(2000, QChar('<')));
}

TEST(WebcatProgram, DemoDatabaseTakesUsersAndImportedLines) {
    testsupport::TempFolder dir;
    // A detail database with a few columns of its own beside the shared ones.
    testsupport::makeDatabase(
        dir.file("PC.mdb"),
        "CREATE TABLE MDBCDM03 (CDBPNO TEXT, CDGRNO TEXT, CDKEY1 TEXT, CDPTNO TEXT, CDOPCT INTEGER,"
        " PNLGEG TEXT, PNLGKR TEXT, CDLOCAL TEXT);"
        "INSERT INTO MDBCDM03 VALUES ('AVD19', '11100', '1', '1110011000', 2, 'BOLT', '볼트', 'x');"
        "INSERT INTO MDBCDM03 VALUES ('AVD19', '11100', '2', '1110011001', 0, 'NUT', '너트', 'y');");
    // The imported file has a column the service does not share, CDLOCAL, and lacks CDDFLG.
    // Neither may stop the import or the start of the service.
    nettest::Webcat server(dir.path(),
                           {"--user", "ZELVOMALL=Service-Pw", "--import-lines", dir.file("PC.mdb")});
    ASSERT_TRUE(server.ok()) << server.error().toStdString();

    const auto login = Http::getXml(
        server.base(), "/Login",
        {{"cmd", "doLLogin"}, {"lang", "kr"}, {"urusid", "ZELVOMALL"}, {"urpswd", "SERVICE-PW"}}, options());
    // The account was set up in mixed case and logs in with capitals.
    EXPECT_EQ(resultOf(login), "9");
    const auto lines =
        Http::getXml(server.base(), "/SQLCommander",
                     {{"query", "SELECT CDPTNO, CDOPCT, PNLGKR, CDDFLG FROM WOGAM0LIB.WOGCDM03 WHERE "
                                "CDBPNO = 'AVD19' ORDER BY CDPTNO"},
                      {"cmd", "search"},
                      {"lang", "euc-kr"}},
                     options());
    const auto rows = rowsOf(lines);
    EXPECT_EQ(column(rows, "CDPTNO"), (QStringList{"1110011000", "1110011001"}));
    EXPECT_EQ(column(rows, "PNLGKR"), (QStringList{"볼트", "너트"}));
    // The number 0 must arrive as "0" and not as an empty text.
    EXPECT_EQ(column(rows, "CDOPCT"), (QStringList{"2", "0"}));
    // A column missing from the imported file can still be selected and reads as empty.
    EXPECT_EQ(column(rows, "CDDFLG"), (QStringList{"", ""}));
}

TEST(WebcatProgram, ExistingDatabaseIsKeptAndBadArgumentsAreRefused) {
    testsupport::TempFolder dir;
    // Plain text in place of a database: if the program opened or rewrote the file, the comparison
    // below would show it.
    dir.write("webcat.db", "keep me");
    QString err;
    EXPECT_NE(nettest::Webcat::run({"--init-db", dir.file("webcat.db")}, &err), 0);
    EXPECT_TRUE(err.contains("exists")) << err.toStdString();
    EXPECT_EQ(dir.read("webcat.db"), "keep me");
    // Only --force lets the program replace the file. This also leaves a real database there,
    // which the argument lists below build on.
    EXPECT_EQ(nettest::Webcat::run({"--init-db", dir.file("webcat.db"), "--force"}), 0);
    EXPECT_NE(dir.read("webcat.db"), "keep me");

    // Serving a file that is no service database, a busy port, a wrong charset: each ends at once.
    nettest::RawPeer busy([](const QByteArray&) { return QByteArray(); });
    const QString db = dir.file("webcat.db");
    // Apart from the first and last, the lists name the database just created, so each fails for
    // its own reason and not for a broken file: a port in use, an unknown charset, a port above
    // 65535, a cap that is no number. The first names a missing file and the last names none.
    const QStringList bad[] = {
        {"--db", dir.file("missing.db"), "--port", "0"},
        {"--db", db, "--port", QString::number(busy.port())},
        {"--db", db, "--port", "0", "--charset", "x-unknown-9"},
        {"--db", db, "--port", "70000"},
        {"--db", db, "--port", "0", "--max-answer", "many"},
        {"--port", "0"},
    };
    for (const QStringList& args : bad) {
        SCOPED_TRACE(args.join(' ').toStdString());
        QString why;
        const int code = nettest::Webcat::run(args, &why);
        EXPECT_GT(code, 0);
        // The prefix shows that the program reported the reason itself before it ended.
        EXPECT_TRUE(why.startsWith("webcat-server: ")) << why.toStdString();
    }
}

// Clients that send too much, too slowly or nothing at all, each against a service of its own.

namespace {

// A whole request without a Connection header: under HTTP/1.1 the connection then stays open for
// more.
const QByteArray kGuestLogin =
    "GET /Login?cmd=doLLogin&urusid=GUEST&urpswd=GUEST HTTP/1.1\r\nHost: x\r\n\r\n";

// What became of a client that keeps sending. The head is not counted in sent, only filler that
// went out in whole pieces.
struct Flood {
    qint64 sent = 0; // bytes the service took before it closed
    QByteArray answer;
};

// Sends head, then up to total bytes of filler in pieces, as long as the service takes them.
Flood flood(quint16 port, const QByteArray& head, char filler, qint64 total) {
    nettest::RawConnection c(port);
    Flood f;
    const QByteArray piece(1024 * 1024, filler);
    bool taken = c.send(head);
    // Stops at the first piece that fails, or at the total. A piece counts once the connection has
    // taken it, so data still waiting in socket buffers is included and the sum can be higher than
    // what the service read.
    while (taken && f.sent < total) {
        taken = c.send(piece);
        if (taken) f.sent += piece.size();
    }
    // Read only after the sending has ended, since the answer may have been waiting since the
    // first few kilobytes.
    f.answer = c.receive(5000);
    return f;
}

} // namespace

TEST(WebcatProgram, RequestHeadsAreHeldToTheirLimits) {
    testsupport::TempFolder dir;
    nettest::Webcat server(dir.path());
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    const quint16 port = quint16(server.base().section(':', 1).toUInt());
    // a request line of n bytes, and a head with n bytes in one header line, or n header lines
    auto line = [](int n) {
        QByteArray start = "GET /Login?cmd=doLLogin&urusid=GUEST&urpswd=GUEST&pad=";
        // The 9 is the length of " HTTP/1.1", so the line has exactly n bytes without its line
        // end: for 100, 54 bytes of start, 37 of padding and 9 of version. n must not be below 63.
        return start + QByteArray(n - start.size() - 9, 'p') + " HTTP/1.1";
    };
    // "X-Pad: " takes 7 of the n bytes. The line end is left to the caller.
    auto header = [](int n) { return "X-Pad: " + QByteArray(n - 7, 'h'); };
    // Here each line brings its own line end, so the cases add just one more to close the head.
    auto headers = [](int n) {
        QByteArray out;
        for (int i = 0; i < n; ++i)
            out += "X-Pad-" + QByteArray::number(i) + ": h\r\n";
        return out;
    };
    // Pairs on either side of each limit: 8192 bytes for the request line and for a header line,
    // and 64 header lines. The last case has 8193 bytes and no line end, so the service must
    // refuse by the count and not wait for the line to finish.
    struct Case {
        const char* what;
        QByteArray head;
        const char* status;
    } cases[] = {
        {"request line at the limit", line(8192) + "\r\nHost: x\r\n\r\n", "200"},
        {"request line past it", line(8193) + "\r\nHost: x\r\n\r\n", "414"},
        {"header line at the limit", line(100) + "\r\n" + header(8192) + "\r\n\r\n", "200"},
        {"header line past it", line(100) + "\r\n" + header(8193) + "\r\n\r\n", "431"},
        {"64 header lines", line(100) + "\r\n" + headers(64) + "\r\n", "200"},
        {"65 header lines", line(100) + "\r\n" + headers(65) + "\r\n", "431"},
        {"a request line without an end", line(8192) + "p", "414"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nettest::RawConnection conn(port);
        conn.send(c.head);
        const QByteArray answer = conn.receive(5000);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 " + QByteArray(c.status))) << answer.left(200).constData();
        // At the limit the request must also be carried out in full, not merely let through.
        if (QByteArray(c.status) == "200") {
            EXPECT_TRUE(answer.contains("<result>9</result>")) << answer.left(300).constData();
        }
    }
}

TEST(WebcatProgram, AConnectionServesRequestsInTurnUntilItIsClosed) {
    testsupport::TempFolder dir;
    nettest::Webcat server(dir.path());
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    nettest::RawConnection c(quint16(server.base().section(':', 1).toUInt()));
    // two requests sent at once, the second with a body of its own, then one more after them
    c.send(kGuestLogin + "GET /Logout?cmd=doLLogout&urusid=GUEST HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello");
    const QByteArray first = c.receive(5000);
    EXPECT_TRUE(first.contains("<result>9</result>")) << first.constData();
    // The service keeps the connection open without being asked to, as HTTP/1.1 has it.
    EXPECT_FALSE(first.contains("Connection: close"));
    // Both answers may arrive in one read or in two. Whatever follows "</Login>", which is 8
    // characters long, already belongs to the second; the next line reads on only if that part is
    // not complete.
    QByteArray second = first.mid(first.indexOf("</Login>") + 8);
    if (!second.contains("</Logout>")) second += c.receive(5000);
    EXPECT_TRUE(second.contains("<Logout>") && second.contains("<result>9</result>")) << second.constData();
    // Sent after a request with a 5-byte body. If the service had left those bytes unread, they
    // would stand in front of this request line and spoil it.
    c.send("GET /Logout?cmd=doLLogout&urusid=GUEST HTTP/1.1\r\nConnection: close\r\n\r\n");
    const QByteArray third = c.receive(5000);
    // The second request has ended the log-in, so this one finds none: the three were handled in
    // the order they were sent.
    EXPECT_TRUE(third.contains("<result>3</result>")) << third.constData();
    EXPECT_TRUE(third.contains("Connection: close"));
    EXPECT_TRUE(c.closedByPeerWithin(5000));
}

TEST(WebcatProgram, RefusalsCloseTheConnection) {
    testsupport::TempFolder dir;
    nettest::Webcat server(dir.path());
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    const quint16 port = quint16(server.base().section(':', 1).toUInt());
    // One fault for each head. Two lengths that disagree are refused rather than one of them
    // picked, and a wrong version or method has a status of its own.
    struct Case {
        const char* what;
        QByteArray head;
        const char* status;
    } cases[] = {
        {"body too large", "GET /Login HTTP/1.1\r\nHost: x\r\nContent-Length: 419430400\r\n\r\n", "413"},
        {"chunked body", "POST /Login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", "411"},
        {"length not a number", "GET /Login HTTP/1.1\r\nHost: x\r\nContent-Length: 12ab\r\n\r\n", "400"},
        {"two lengths", "GET /Login HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", "400"},
        {"request line not understood", "GET /Login HTTP/1.1 more\r\nHost: x\r\n\r\n", "400"},
        {"header line not understood", "GET /Login HTTP/1.1\r\nno colon here\r\n\r\n", "400"},
        {"other version", "GET /Login HTTP/2.0\r\nHost: x\r\n\r\n", "505"},
        {"other method", "DELETE /Login HTTP/1.1\r\nHost: x\r\n\r\n", "405"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nettest::RawConnection conn(port);
        // a request sent right after the refused head, as a body the service does not read would
        // be: it is never taken as a request of its own
        conn.send(c.head + kGuestLogin);
        const QByteArray answer = conn.receive(5000);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 " + QByteArray(c.status))) << answer.left(200).constData();
        EXPECT_TRUE(answer.contains("Connection: close")) << answer.left(200).constData();
        // An answer to the log-in that was sent behind the refused head would show up here as a
        // second status line.
        const QByteArray more = conn.receive(3000);
        EXPECT_FALSE(more.contains("HTTP/1.1")) << more.left(200).constData();
        EXPECT_TRUE(conn.closedByPeerWithin(5000));
    }
    // the same request on a connection of its own is answered
    EXPECT_TRUE(nettest::rawExchange(port, kGuestLogin).contains("<result>9</result>"));
}

TEST(WebcatProgram, EndlessRequestsCostTheServiceNoMemory) {
    testsupport::TempFolder dir;
    nettest::Webcat server(dir.path());
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    const quint16 port = quint16(server.base().section(':', 1).toUInt());
    // An ordinary log-in first, so that the memory it takes is already part of the first reading.
    ASSERT_TRUE(nettest::rawExchange(port, kGuestLogin).contains("<result>9</result>"));
    // The peak does not go down when memory is freed, so the difference at the end shows even a
    // short rise during the flood.
    const qint64 before = nettest::peakResidentBytes(server.pid());
    ASSERT_GT(before, 0);

    constexpr qint64 MiB = 1024 * 1024;
    struct Case {
        const char* what;
        QByteArray head;
        char filler;
        qint64 bytes;
        const char* status;
    } cases[] = {
        {"a body sent after its refusal",
         "GET /Login HTTP/1.1\r\nHost: x\r\nContent-Length: 419430400\r\n\r\n", 'b', 400 * MiB, "413"},
        {"a request line of 512 MiB", "GET /Login?cmd=", 'q', 512 * MiB, "414"},
        {"a header line of 256 MiB", "GET /Login HTTP/1.1\r\nX-Pad: ", 'h', 256 * MiB, "431"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Flood f = flood(port, c.head, c.filler, c.bytes);
        // Not zero, because socket buffers take in data that the service does not read. 64 MiB
        // leaves room for that and is still far below the 256 to 512 MiB on offer.
        EXPECT_LT(f.sent, 64 * MiB) << "the service went on reading";
        EXPECT_TRUE(f.answer.startsWith("HTTP/1.1 " + QByteArray(c.status)))
            << f.answer.left(200).constData();
    }
    // a million short header lines
    QByteArray lines;
    // Each line has 10 bytes, so a block of just over 1 MiB holds some 105000 of them. Each line
    // is short; it is their number that must be refused.
    while (lines.size() < MiB)
        lines += "X-Pad: h\r\n";
    nettest::RawConnection many(port);
    qint64 sent = 0;
    many.send("GET /Login HTTP/1.1\r\n");
    // Counts only the blocks that went out whole, and ends as soon as the service has closed the
    // connection.
    while (sent < 256 * MiB && many.send(lines))
        sent += lines.size();
    EXPECT_LT(sent, 64 * MiB);
    EXPECT_TRUE(many.receive(5000).startsWith("HTTP/1.1 431"));

    const qint64 after = nettest::peakResidentBytes(server.pid());
    EXPECT_LT(after - before, 32 * MiB) << "from " << before << " to " << after << " bytes";
    // The service must still do its work after all this, not just have stayed small.
    EXPECT_TRUE(nettest::rawExchange(port, kGuestLogin).contains("<result>9</result>"));
}

TEST(WebcatProgram, IdleConnectionsOfOneAddressLeaveTheOthersServed) {
    testsupport::TempFolder dir;
    nettest::Webcat server(dir.path());
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    const quint16 port = quint16(server.base().section(':', 1).toUInt());
    // more connections than the service has workers, from one address, that send nothing
    std::vector<nettest::RawConnection> idle;
    for (int i = 0; i < 300; ++i) {
        // A local address other than the one the HTTP client uses, so a limit on connections per
        // address hits these and not the searches below.
        idle.emplace_back(port, "127.0.0.3");
        ASSERT_TRUE(idle.back().ok());
    }
    platform::HttpOptions quick = options();
    quick.totalTimeoutMs = 4000;
    for (int i = 0; i < 3; ++i) {
        const XmlResult r = Http::getXml(
            server.base(), "/SQLCommander",
            {{"query", "SELECT 1 AS A FROM WOGAM0LIB.WOGPILPF LIMIT 1"}, {"cmd", "search"}}, quick);
        // The idle connections are all still held open by the test while these searches run.
        EXPECT_TRUE(r.ok) << r.error.toStdString();
    }
    // all but a few of them were refused at once
    int refused = 0;
    for (nettest::RawConnection& c : idle) {
        const QByteArray answer = c.receive(5000);
        if (answer.startsWith("HTTP/1.1 503")) ++refused;
    }
    // At most 16 of the 300 may have been let in. The next line asks for at least one, so the
    // address is limited and not shut out.
    EXPECT_GE(refused, 300 - 16);
    EXPECT_LT(refused, 300);
}

TEST(WebcatProgram, SlowClientsAreCutOffWhileTheOthersAreServed) {
    testsupport::TempFolder dir;
    // Shortened to 3 seconds so that the test can outlast it.
    nettest::Webcat server(dir.path(), {}, {"--request-seconds", "3"});
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    const quint16 port = quint16(server.base().section(':', 1).toUInt());
    // forty clients, each from an address of its own, that send their request a byte at a time
    std::vector<nettest::RawConnection> slow;
    for (int i = 0; i < 40; ++i) {
        // Forty different addresses, so that a limit per address does not turn these clients away
        // and the time limit has to deal with them.
        const QByteArray from = "127.0.1." + QByteArray::number(i + 1);
        slow.emplace_back(port, from.constData());
        ASSERT_TRUE(slow.back().ok());
        // The header line is left open, and the loop below keeps adding to it, so the request
        // never becomes complete.
        slow.back().send("GET /Login?cmd=doLLogin&urusid=GUEST&urpswd=GUEST HTTP/1.1\r\nX-Slow: ");
    }
    platform::HttpOptions quick = options();
    quick.totalTimeoutMs = 4000;
    int served = 0;
    // 24 rounds with a pause of 250 ms are twice the limit of 3 seconds. A byte arrives in each
    // round, so a limit on silence alone would not end these clients; the time has to run for the
    // whole request.
    for (int round = 0; round < 24; ++round) { // six seconds: longer than a whole request may take
        // Once a client has been cut off its sends fail, which is expected and not looked at.
        for (nettest::RawConnection& c : slow)
            c.send("s");
        const XmlResult r = Http::getXml(
            server.base(), "/SQLCommander",
            {{"query", "SELECT 1 AS A FROM WOGAM0LIB.WOGPILPF LIMIT 1"}, {"cmd", "search"}}, quick);
        EXPECT_TRUE(r.ok) << "round " << round << ": " << r.error.toStdString();
        if (r.ok) ++served;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    EXPECT_EQ(served, 24);
    for (nettest::RawConnection& c : slow) {
        // The answer was sent while the rounds were still going on and has waited in the
        // connection since then.
        const QByteArray answer = c.receive(5000);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 408")) << answer.left(200).constData();
        // The message repeats the number given with --request-seconds.
        EXPECT_TRUE(answer.contains("did not arrive within 3 seconds")) << answer.constData();
        EXPECT_TRUE(c.closedByPeerWithin(5000));
    }
}
