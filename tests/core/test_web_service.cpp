/*
 * Checks the requests to the web service against small servers inside the test process: a
 * simulated service for log-in and photo data, and raw peers that send one prepared answer. A test
 * puts the server's address into g_QevUrl, makes the call and checks the reply. Replies keep apart
 * whether the server was reached, whether the answer was usable and why not. Part of that is that
 * a failed load must leave partPhotoSet as it was.
 */
#include "CoreFixture.h"
#include "NetSupport.h"
#include "core/Labels.h"
#include "core/WebService.h"
#include "platform/Database.h"

#include <gtest/gtest.h>

using core::AppState;

namespace {

// The folder is declared before the service because the service is built from its path, and
// members are built in order of declaration and destroyed in reverse.
struct WebFixture {
    testsupport::TempFolder dir;
    nettest::Webcat service{dir.path()};
    AppState s;
    WebFixture() { s.g_QevUrl = service.base(); }
};

} // namespace

TEST(WebService, LoginResultsAndLogout) {
    WebFixture f;
    ASSERT_TRUE(f.service.ok()) << f.service.error().toStdString();
    // The service answers with codes: 9 for a matching pair, 1 for an unknown id, 2 for a wrong
    // password.
    EXPECT_EQ(core::QevLogin(f.s, "  demo ", "Demo").results, QStringList{"9"})
        << "sent trimmed, in capitals";
    EXPECT_EQ(core::QevLogin(f.s, "NOBODY", "x").results, QStringList{"1"});
    EXPECT_EQ(core::QevLogin(f.s, "DEMO", "wrong").results, QStringList{"2"});
    const auto out = core::QevLogout(f.s, "DEMO");
    EXPECT_TRUE(out.reached);
}

TEST(WebService, PartPhotoSetIsRebuiltAtEachLogin) {
    WebFixture f;
    ASSERT_TRUE(f.service.ok());
    // An entry the service does not know; it has to disappear, so the set is replaced and not
    // added to.
    f.s.partPhotoSet.insert("STALE");
    ASSERT_TRUE(core::LoadPartPhotoSet(f.s));
    EXPECT_FALSE(f.s.partPhotoSet.contains("STALE"));
    EXPECT_FALSE(f.s.partPhotoSet.isEmpty());
}

TEST(WebService, UnreachableOrUnconfiguredServerIsAFailureWithAReason) {
    AppState s;
    s.g_Lang = "EG";
    s.g_DbLabel = platform::Database::open(testsupport::stagePath("LABEL.mdb"), true);
    // With no address set the call fails before any server is involved, and the reason names the
    // setting to fill in.
    auto none = core::QevLogin(s, "DEMO", "DEMO");
    EXPECT_FALSE(none.reached);
    EXPECT_TRUE(none.error.contains("QEVURL"));
    s.g_QevUrl = QString("127.0.0.1:%1").arg(nettest::closedPort());
    auto closed = core::QevLogin(s, "DEMO", "SECRETPW");
    EXPECT_FALSE(closed.reached);
    EXPECT_FALSE(closed.error.isEmpty());
    // The password is part of what the call was given, and the reason must not repeat it.
    EXPECT_FALSE(closed.error.contains("SECRETPW"));
    s.partPhotoSet.insert("KEPT");
    EXPECT_FALSE(core::LoadPartPhotoSet(s));
    // Emptying the set on failure would look as if no part had a photo.
    EXPECT_TRUE(s.partPhotoSet.contains("KEPT")) << "a failed request is no empty answer";
}

TEST(WebService, ASearchKeepsTheColumnsAskedForAndFailsAboveItsRowLimit) {
    // rows of two columns and a crowd of others
    auto answer = [](int rows, int crowd) {
        // The vocnt stays 1 however many vo elements follow, so the row limit has to hold by the
        // rows that really arrive, not by the announced count.
        QByteArray xml = "<r><s><result>9</result><vocnt>1</vocnt>";
        for (int i = 0; i < rows; ++i) {
            xml += "<vo><PIPTNO>P" + QByteArray::number(i) + "</PIPTNO><PIILPG>1</PIILPG>";
            for (int c = 0; c < crowd; ++c)
                xml += "<C" + QByteArray::number(c) + ">x</C" + QByteArray::number(c) + ">";
            xml += "</vo>";
        }
        return xml + "</s></r>";
    };
    // The limit itself is still allowed: 3 rows at limit 3 pass, 4 fail. The last row does the
    // same with the real limit, one row above it.
    const struct {
        int rows, limit;
        bool ok;
    } cases[] = {{3, 3, true}, {4, 3, false}, {core::kWebRowLimit + 1, core::kWebRowLimit, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        nettest::RawPeer peer(
            [&](const QByteArray&) { return nettest::RawPeer::answer(200, answer(c.rows, 50)); });
        AppState s;
        s.g_QevUrl = peer.base();
        // One column is asked for out of the 52 that each row carries: PIPTNO, PIILPG and the
        // crowd of 50.
        const core::WebReply r = core::WebSearch(s, "SELECT 1", QString(), {{"PIPTNO"}, c.limit});
        EXPECT_TRUE(r.reached);
        EXPECT_EQ(r.tooManyRows, !c.ok);
        EXPECT_EQ(r.error.isEmpty(), c.ok);
        // An answer above the limit yields no rows at all, not the first few, so a cut list cannot
        // be mistaken for a complete one.
        ASSERT_EQ(r.rows.size(), c.ok ? c.rows : 0);
        for (const auto& row : r.rows)
            EXPECT_EQ(row.keys(), QStringList{"PIPTNO"});
        if (c.ok) {
            // Rows count from P0, so with 3 rows the last one is P2; this shows that none was lost
            // at the end.
            EXPECT_EQ(r.rows.last().value("PIPTNO"), QString("P%1").arg(c.rows - 1));
        }
    }
    // the part-photo set is kept as it was when the answer holds too many rows
    nettest::RawPeer peer([&](const QByteArray&) {
        // One row more than the set may hold, without extra columns.
        return nettest::RawPeer::answer(200, answer(core::kPartPhotoSetLimit + 1, 0));
    });
    AppState s;
    s.g_QevUrl = peer.base();
    s.partPhotoSet.insert("KEPT");
    QString why;
    EXPECT_FALSE(core::LoadPartPhotoSet(s, &why));
    EXPECT_TRUE(why.contains(QString::number(core::kPartPhotoSetLimit))) << why.toStdString();
    EXPECT_EQ(s.partPhotoSet, QSet<QString>{"KEPT"});
}

// Why a request failed is told in the user's language, with the server and the figures of the
// failure put in; a refusal's own explanation follows as the server wrote it.
TEST(WebService, FailuresAreToldInTheUsersLanguage) {
    AppState s;
    s.g_DbLabel = platform::Database::open(testsupport::stagePath("LABEL.mdb"), true);
    const QString closed = QString("127.0.0.1:%1").arg(nettest::closedPort());
    nettest::RawPeer html(
        [](const QByteArray&) { return nettest::RawPeer::answer(200, "no XML", "text/plain"); });
    nettest::RawPeer refusing([](const QByteArray&) {
        return nettest::RawPeer::answer(503, "<r><error><message>Wartung bis 14 Uhr</message></error></r>");
    });
    for (const char* lang : {"KR", "EG", "GE", "FR", "SP", "JP", "CH", "RU"}) {
        SCOPED_TRACE(lang);
        s.g_Lang = lang;
        const auto label = [&s](int index) { return core::GetLabel(s, "WEBMSG", index); };
        // Puts the server in for %s first and then the figure for %d, the way the expected
        // messages are made up.
        const auto at = [](QString text, const QString& server, const QString& number = QString()) {
            return core::FormatLabel(core::FormatLabel(text, "%s", server), "%d", number);
        };
        // Built anew for each language, because label() reads the current g_Lang at the moment the
        // row is made.
        struct Case {
            QString server;
            QString expected;
        } cases[] = {
            {"", label(13)},
            {closed, at(label(4), closed)},
            {html.base(), at(label(12), html.base())},
            {refusing.base(), at(label(11), refusing.base(), "503") + "\nWartung bis 14 Uhr"},
            {"ftp://127.0.0.1:21", at(label(1), "ftp://127.0.0.1:21")},
        };
        // The rows run through no address, a closed port, an answer that is not XML, a refusal
        // with status 503 and an address of another protocol.
        for (const Case& c : cases) {
            s.g_QevUrl = c.server;
            const auto reply = core::QevLogin(s, "DEMO", "SECRETPW");
            EXPECT_FALSE(reply.error.isEmpty());
            EXPECT_EQ(reply.error, c.expected) << c.server.toStdString();
        }
    }
    s.g_Lang = "GE";
    // The timeout is handed over in milliseconds and told in seconds, so 2500 reads as 2.5 s; the
    // network error below puts its number in as it is.
    EXPECT_EQ(core::WebFailureText(s, {platform::HttpFailure::Timeout, "host:80", 2500, QString()}),
              "Der Server host:80 hat nicht innerhalb von 2.5 s geantwortet.");
    EXPECT_EQ(core::WebFailureText(s, {platform::HttpFailure::NetworkError, "host:80", 35, QString()}),
              "Die Anfrage an den Server host:80 ist fehlgeschlagen (Netzwerkfehler 35).");
}

// A language code that is not known gives an empty charset, not a default one.
TEST(WebService, CharsetsByLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"KR", "euc-kr"},    {"EG", "iso-8859-1"}, {"SP", "iso-8859-1"},
        {"JP", "Shift_JIS"}, {"CH", "GB2312"},     {"RU", "KOI8-I"},
        {"XX", ""}};
    for (const auto& [lang, charset] : cases)
        EXPECT_EQ(core::CharsetForLanguage(lang), charset) << lang;
}
