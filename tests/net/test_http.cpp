/*
 * Runs the HTTP client against raw peers that hand back canned bytes, and looks at both ends of
 * each exchange: the request head the peer saw and the result the caller gets. A test sets up a
 * RawPeer, calls Http::get for plain bytes or Http::getXml for a parsed document, then reads ok,
 * status, error, body and the failure record. Failures are checked as text and as kind, server and
 * number, because callers can use either. The closed-port test and the SQL quoting test need no
 * peer.
 */
#include "NetSupport.h"

#include "platform/Http.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using nettest::RawPeer;
using platform::Http;
using platform::HttpOptions;

namespace {

// Well-formed, so getXml finds a document in it even under status 500, while get must hand back
// the very same bytes.
const QByteArray kXml = "<?xml version=\"1.0\"?><a><b><result>9</result></b></a>";

// The handler keeps its own copy of the reply, so a temporary such as the result of
// RawPeer::answer may be passed in.
RawPeer::Handler always(const QByteArray& reply) {
    return [reply](const QByteArray&) { return reply; };
}

// The request target of a request head: "GET <target> HTTP/1.1".
QByteArray targetOf(const QByteArray& head) {
    const QByteArray line = head.left(head.indexOf("\r\n"));
    // The split keeps empty parts, so a bare blank inside the target gives more than three parts
    // and an empty result, which then fails the caller's check.
    const QList<QByteArray> parts = line.split(' ');
    return parts.size() == 3 ? parts[1] : QByteArray();
}

// Limits for a peer on the same machine. Tests that wait for the time-out pass a smaller total, so
// that they take one second and not five.
HttpOptions quick(int totalMs = 5000) {
    HttpOptions o;
    o.connectTimeoutMs = 2000;
    o.totalTimeoutMs = totalMs;
    return o;
}

} // namespace

TEST(Http, ValuesArriveUnchangedWhateverTheirCharacters) {
    RawPeer peer(always(RawPeer::answer(200, kXml)));
    const QString tricky = QStringLiteral("a&b=c#d%e f+g?h/i'j\"k 한글 ДА");
    // The last name holds "&" and "=" itself, so names need the same escaping as values. The empty
    // value must still arrive as a pair of its own.
    const platform::QueryItems query{{"query", tricky}, {"cmd", "search"}, {"lang", ""}, {"k&=", "v"}};
    const auto r = Http::get(peer.base(), "/SQLCommander", query, quick());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QByteArray target = targetOf(peer.lastRequest());
    ASSERT_TRUE(target.startsWith("/SQLCommander?")) << target.constData();
    // Only the separators of the request are left bare: four pairs, nothing cut, in order.
    EXPECT_FALSE(target.contains('#'));
    EXPECT_FALSE(target.contains(' '));
    // Split before anything is decoded: an "&" left bare in the first value or in the last name
    // would give more than four pairs.
    const QList<QByteArray> pairs = target.mid(target.indexOf('?') + 1).split('&');
    ASSERT_EQ(pairs.size(), 4);
    // fromLatin1 turns each byte into one character and decodes nothing, so the Korean and
    // Cyrillic letters can only come back through the percent escapes.
    const QUrlQuery decoded(QString::fromLatin1(target.mid(target.indexOf('?') + 1)));
    const auto items = decoded.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], qMakePair(QStringLiteral("query"), tricky));
    EXPECT_EQ(items[1], qMakePair(QStringLiteral("cmd"), QStringLiteral("search")));
    EXPECT_EQ(items[2], qMakePair(QStringLiteral("lang"), QString()));
    EXPECT_EQ(items[3], qMakePair(QStringLiteral("k&="), QStringLiteral("v")));
    // QUrlQuery leaves a bare "+" as it stands, so the comparison of decoded values would pass
    // without the escape; hence the look at the raw pair.
    EXPECT_TRUE(pairs[0].contains("%2B")); // a "+" is not read as a blank on the other side
}

TEST(Http, BaseAddressForms) {
    RawPeer peer(always(RawPeer::answer(200, kXml)));
    const QString hostPort = peer.base();
    struct Case {
        QString base;
        QByteArray expectedTarget;
    } cases[] = {
        {hostPort, "/Login"},
        {"http://" + hostPort + "/", "/Login"},
        {"HTTP://" + hostPort + "/catalogue", "/catalogue/Login"},
        {"  " + hostPort + "  ", "/Login"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base.toStdString());
        const auto r = Http::get(c.base, "/Login", {}, quick());
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(targetOf(peer.lastRequest()), c.expectedTarget);
        EXPECT_EQ(r.body, kXml);
    }
    for (const QString& bad :
         {QString(), QStringLiteral("ftp://127.0.0.1:21"), QStringLiteral("file:///etc/passwd")}) {
        const auto r = Http::get(bad, "/Login", {}, quick());
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty());
        // An address that was left empty is told apart from one that is there but has a scheme the
        // client does not serve.
        EXPECT_EQ(r.failure.kind,
                  bad.isEmpty() ? platform::HttpFailure::NoAddress : platform::HttpFailure::BadAddress)
            << bad.toStdString();
        // The failure names the address just as the caller gave it.
        EXPECT_EQ(r.failure.server, bad);
    }
}

TEST(Http, ClosedPortFailsAtOnceWithoutThePassword) {
    const quint16 port = nettest::closedPort();
    const auto r = Http::getXml(QStringLiteral("127.0.0.1:%1").arg(port), "/Login",
                                {{"cmd", "doLLogin"}, {"urusid", "DEMO"}, {"urpswd", "S3CRET-PW"}}, quick());
    EXPECT_FALSE(r.ok);
    // Status 0 stands for no HTTP answer at all, here and after a time-out.
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.error.contains(QString::number(port))) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains("cannot be reached")) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains("did not answer")) << "refused, not waited for: " << r.error.toStdString();
    // Neither the value nor the name of the password parameter may turn up, so the error text
    // cannot quote the query of the request.
    EXPECT_FALSE(r.error.contains("S3CRET")) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains("urpswd")) << r.error.toStdString();
    EXPECT_EQ(r.failure.kind, platform::HttpFailure::CannotConnect);
    EXPECT_EQ(r.failure.server, QStringLiteral("127.0.0.1:%1").arg(port));
}

TEST(Http, StalledServerEndsAtTheTimeOut) {
    RawPeer peer([](const QByteArray&) { return QByteArray(); }); // never answers
    const auto r = Http::getXml(peer.base(), "/Login", {{"urpswd", "S3CRET-PW"}}, quick(1000));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.error.contains("did not answer within 1 s")) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains("S3CRET"));
    // One connection only: a request that timed out is not sent again.
    EXPECT_EQ(peer.connections(), 1);
    EXPECT_EQ(r.failure.kind, platform::HttpFailure::Timeout);
    // The text rounds the limit to seconds, "1 s", while the number keeps the 1000 that was set.
    EXPECT_EQ(r.failure.number, 1000) << "the limit in milliseconds";
}

TEST(Http, SlowTrickleEndsAtTheTotalTimeOut) {
    // Headers come at once, the body never completes: the total time-out still holds.
    RawPeer peer(always("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n<a>"));
    // The connection stays open after 3 of the 1000 announced bytes. If it closed, the request
    // would end early for that reason and the time-out would go untested.
    peer.holdAfterReply(true);
    const auto r = Http::get(peer.base(), "/x", {}, quick(1000));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("did not answer within 1 s")) << r.error.toStdString();
    // The part that did arrive is dropped, so a caller cannot take it for a whole answer.
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_EQ(peer.connections(), 1);
}

TEST(Http, AnswerOverTheLimitIsRefused) {
    const QByteArray big(200 * 1024, 'x');
    // A chunk is its size in hex, a line end, the data and a line end: 204800 bytes are announced
    // as "32000".
    const QByteArray chunk = QByteArray::number(big.size(), 16) + "\r\n" + big + "\r\n";
    // The three ways in which the end of a body is known: a length given ahead, chunks, and the
    // close of the connection. Only the first can be refused from the headers; in the other two
    // the limit has to be held while bytes come in.
    struct Case {
        const char* what;
        QByteArray reply;
    } cases[] = {
        {"announced length", RawPeer::answer(200, "<a>" + big + "</a>")},
        {"chunked, no length", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                                   chunk + chunk + "0\r\n\r\n"},
        {"no length, ends at close", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big + big},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawPeer peer(always(c.reply));
        HttpOptions o = quick();
        o.maxBytes = 100 * 1024;
        const auto r = Http::get(peer.base(), "/x", {}, o);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.body.isEmpty());
        EXPECT_TRUE(r.error.contains("larger than 102400 bytes")) << r.error.toStdString();
        EXPECT_EQ(r.failure.kind, platform::HttpFailure::TooLarge);
        EXPECT_EQ(r.failure.number, 102400);
        // The same answer under a larger limit comes through.
        o.maxBytes = 1024 * 1024;
        EXPECT_TRUE(Http::get(peer.base(), "/x", {}, o).ok);
    }
}

TEST(Http, NonXmlOrRefusingAnswersAreFailures) {
    // ASCII read as UCS-4 gives code points far past Unicode (found by fuzzing)
    QByteArray ucs4Declared = "<?xml version=\"1.0\" encoding=\"UCS-4\"?><a/>";
    // Four bytes make one UCS-4 unit, so the 42 bytes are filled up to 44. Otherwise an incomplete
    // last unit could be the fault that is reported, and not the code points.
    while (ucs4Declared.size() % 4)
        ucs4Declared += ' ';
    struct Case {
        const char* what;
        QByteArray reply;
        // True where the document must be there although the request failed: the XML sent with
        // status 500 stays readable to the caller.
        bool documentParsed;
        const char* errorHas;
    } cases[] = {
        {"html page", RawPeer::answer(200, "<html><body>Error<br></body></html>", "text/html"), false,
         "not XML"},
        {"empty body", RawPeer::answer(200, ""), false, "empty"},
        {"undecodable", RawPeer::answer(200, "<?xml version=\"1.0\" encoding=\"euc-kr\"?><a>\xFF\xFF</a>"),
         false, "cannot be decoded from euc-kr"},
        {"server error with XML", RawPeer::answer(500, kXml), true, "HTTP 500"},
        {"not found", RawPeer::answer(404, "nothing here", "text/plain"), false, "HTTP 404"},
        {"two root elements", RawPeer::answer(200, "<a><b>1</b></a><a><b>2</b></a>"), false, "second root"},
        {"text after the root", RawPeer::answer(200, "<a><b>1</b></a>trailing"), false, "text outside"},
        {"UCS-4 past Unicode", RawPeer::answer(200, ucs4Declared), false, "outside Unicode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawPeer peer(always(c.reply));
        const auto r = Http::getXml(peer.base(), "/x", {}, quick());
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QLatin1String(c.errorHas))) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(peer.base())) << r.error.toStdString();
        EXPECT_EQ(r.document.isValid(), c.documentParsed);
        EXPECT_EQ(r.failure.server, peer.base());
        // Under status 200 the content is at fault, be it empty, undecodable or with a second
        // root, and the kind is NotXml. Under other statuses the server refused, and the number
        // repeats the status.
        if (r.status == 200) {
            EXPECT_EQ(r.failure.kind, platform::HttpFailure::NotXml);
        } else {
            EXPECT_EQ(r.failure.kind, platform::HttpFailure::Refused);
            EXPECT_EQ(r.failure.number, r.status);
        }
    }
}

TEST(Http, RedirectsAreFollowedOnlyOnTheSameServer) {
    // A second peer on another port stands for another server: it must never be asked.
    RawPeer other(always(RawPeer::answer(200, kXml)));
    // The handler refers to other, which is declared first and therefore outlives this peer.
    RawPeer peer([&](const QByteArray& head) {
        const QByteArray target = targetOf(head);
        if (target.startsWith("/moved"))
            return RawPeer::answer(302, "", "text/plain", "Location: /final?x=1\r\n");
        if (target.startsWith("/away"))
            return RawPeer::answer(302, "", "text/plain",
                                   "Location: http://127.0.0.1:" + QByteArray::number(other.port()) +
                                       "/final\r\n");
        if (target.startsWith("/loop")) return RawPeer::answer(302, "", "text/plain", "Location: /loop\r\n");
        return RawPeer::answer(200, kXml);
    });

    auto r = Http::get(peer.base(), "/moved", {}, quick());
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    // The last request is the one made after the redirect, and the query in it comes from the
    // Location header.
    EXPECT_EQ(targetOf(peer.lastRequest()), "/final?x=1");

    r = Http::get(peer.base(), "/away", {{"urpswd", "S3CRET-PW"}}, quick());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("another server")) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains("S3CRET"));
    // The host is the same and only the port differs, which is enough to count as another server.
    // Not even a connection is opened, so the password in the query stays with the first peer.
    EXPECT_EQ(other.connections(), 0);
    EXPECT_EQ(r.failure.kind, platform::HttpFailure::Redirected);

    r = Http::get(peer.base(), "/loop", {}, quick());
    EXPECT_FALSE(r.ok);
    // The target redirects to itself, so only the client's own bound on redirects ends the
    // request.
    EXPECT_TRUE(r.error.contains("too often")) << r.error.toStdString();
    EXPECT_EQ(r.failure.kind, platform::HttpFailure::Redirected);
}

TEST(Http, SqlTextHasItsQuotesDoubled) {
    struct Case {
        const char* in;
        const char* escaped;
        const char* quoted;
    } cases[] = {
        {"", "", "''"},
        {"ABC", "ABC", "'ABC'"},
        {"O'NEIL", "O''NEIL", "'O''NEIL'"},
        {"'' OR 1=1 --", "'''' OR 1=1 --", "''''' OR 1=1 --'"},
        {"오일'팬", "오일''팬", "'오일''팬'"},
    };
    // Each quote is doubled on its own, with no regard to pairs that look escaped already: two
    // quotes become four, and sqlQuote then adds one at each end, which makes five at the front.
    for (const Case& c : cases) {
        EXPECT_EQ(Http::sqlEscape(QString::fromUtf8(c.in)), QString::fromUtf8(c.escaped));
        EXPECT_EQ(Http::sqlQuote(QString::fromUtf8(c.in)), QString::fromUtf8(c.quoted));
    }
}
