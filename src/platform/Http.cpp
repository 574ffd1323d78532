/*
 * Runs blocking GET requests through libcurl and hands back how each ended, with an English text
 * and a failure kind when it failed. get() builds the encoded URL, notes its origin and then
 * loops: each turn sends one request and either returns or, on a redirect within that origin, goes
 * round again with the new URL. The turns share one handle and one time budget, while the body
 * buffer starts afresh. getXml() parses what get() brings, a refusal's body included.
 */
#include "Http.h"

#include <QUrl>

#include <chrono>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {

namespace {

// call_once makes requests on other threads wait until the first has initialised libcurl, a step
// that is not thread-safe in every build of the library.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Url = std::unique_ptr<CURLU, UrlDeleter>;

// Where a request goes, as compared for redirects and named in error texts.
struct Origin {
    QString scheme, host, port;
    bool operator==(const Origin&) const = default;
    QString display() const { return port.isEmpty() ? host : host + QLatin1Char(':') + port; }
};

// The string belongs to libcurl, so it is copied and then released with curl_free(). A missing
// part and an error both give an empty string.
QString urlPart(CURLU* u, CURLUPart part, unsigned flags = 0) {
    char* s = nullptr;
    if (curl_url_get(u, part, &s, flags) != CURLUE_OK || !s) return {};
    const QString out = QString::fromUtf8(s);
    curl_free(s);
    return out;
}

std::optional<Origin> originOf(const QByteArray& url) {
    Url u(curl_url());
    // Without flags libcurl refuses an address that lacks a scheme or has a port such as 99999;
    // the caller then gets no origin.
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.constData(), 0) != CURLUE_OK) return std::nullopt;
    Origin o{urlPart(u.get(), CURLUPART_SCHEME).toLower(), urlPart(u.get(), CURLUPART_HOST).toLower(),
             urlPart(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)};
    if (o.host.isEmpty()) return std::nullopt;
    return o;
}

// Resolves a redirect target (maybe relative) against the URL that answered with it.
QByteArray resolve(const QByteArray& base, const QByteArray& location) {
    Url u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, base.constData(), 0) != CURLUE_OK) return {};
    if (curl_url_set(u.get(), CURLUPART_URL, location.constData(), 0) != CURLUE_OK) return {};
    return urlPart(u.get(), CURLUPART_URL).toUtf8();
}

struct Sink {
    QByteArray body;
    qint64 limit = 0;
    // Tells the size limit apart from other causes of CURLE_WRITE_ERROR.
    bool tooLarge = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // Checked before appending, so the body never grows past the limit: with a limit of 10 and 8
    // bytes held, a block of 2 is taken and one of 3 stops the transfer.
    if (qint64(sink->body.size()) + qint64(n) > sink->limit) {
        sink->tooLarge = true;
        return 0; // ends the transfer
    }
    sink->body.append(data, qsizetype(n));
    return n;
}

// Requests to this machine never go through a proxy, whatever the environment says.
QByteArray noProxyList() {
    // CURLOPT_NOPROXY overrides the environment's list instead of adding to it, so the variables
    // are read here and appended.
    QByteArray list = "localhost,127.0.0.1,::1";
    for (const char* var : {"no_proxy", "NO_PROXY"}) {
        const QByteArray v = qgetenv(var).trimmed();
        if (!v.isEmpty()) list += ',' + v;
    }
    return list;
}

// libcurl's own error text, with anything of the request that might hold a secret taken out.
QString scrub(QString text, const QByteArray& url, const QueryItems& query) {
    // Cutting the query first leaves address and path in the text; the whole-URL replacement then
    // takes effect for a URL without a query. The values follow one by one, plain and encoded, in
    // case the text quotes only a piece of the URL.
    const qsizetype q = url.indexOf('?');
    if (q >= 0) text.replace(QString::fromUtf8(url.mid(q)), QStringLiteral("?..."));
    text.replace(QString::fromUtf8(url), QStringLiteral("(the request)"));
    for (const auto& kv : query) {
        // Replacing an empty value would put stars between all characters, and a value such as "e"
        // would star out every e of the message.
        if (kv.second.size() < 2) continue;
        text.replace(kv.second, QStringLiteral("***"));
        text.replace(QString::fromLatin1(Http::percentEncode(kv.second)), QStringLiteral("***"));
    }
    return text.trimmed();
}

// The full request URL, or empty with the reason in *error (and its kind in *kind).
QByteArray requestUrl(const QString& baseUrl, const QString& path, const QueryItems& query, QString* error,
                      HttpFailure::Kind* kind = nullptr) {
    // error must point to a string, while kind may be null. An address without a scheme is taken
    // as http.
    QString base = baseUrl.trimmed();
    QString scheme = QStringLiteral("http");
    const qsizetype sep = base.indexOf(QLatin1String("://"));
    if (sep >= 0) {
        scheme = base.left(sep).toLower();
        base = base.mid(sep + 3);
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
            *error = QStringLiteral("The server address must be an http address.");
            if (kind) *kind = HttpFailure::BadAddress;
            return {};
        }
    }
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty()) {
        *error = QStringLiteral("No server address is set.");
        if (kind) *kind = HttpFailure::NoAddress;
        return {};
    }
    const QString p = path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
    // The path is encoded except for its slashes: a "?" in it becomes "%3F" and cannot start the
    // query, and an already encoded "%20" would become "%2520". The base goes in unencoded.
    QByteArray url = scheme.toLatin1() + "://" + base.toUtf8() + QUrl::toPercentEncoding(p, "/");
    const QByteArray encodedQuery = Http::encodeQuery(query);
    if (!encodedQuery.isEmpty()) url += '?' + encodedQuery;
    return url;
}

// The server named in error texts: host and port, nothing of the path or query.
QString serverOf(const QString& baseUrl) {
    // requestUrl() writes its reason through the pointer without testing it, so a string is needed
    // although the text is dropped.
    QString ignored;
    const std::optional<Origin> o = originOf(requestUrl(baseUrl, QStringLiteral("/"), {}, &ignored));
    return o ? o->display() : QStringLiteral("(no address)");
}

// Records why a request failed: the kind, the server and the number for the caller's own words,
// the English text for the error field.
void fail(HttpResult& r, HttpFailure::Kind kind, const QString& server, qint64 number,
          const QString& english) {
    // Leaves ok, status and body alone; ok stays false until get() reaches its single success
    // path.
    r.failure = {kind, server, number, QString()};
    r.error = english;
}

} // namespace

QString Http::secondsText(qint64 ms) {
    // 30000 gives "30", 1234 gives "1.2".
    return ms % 1000 == 0 ? QString::number(ms / 1000) : QString::number(double(ms) / 1000.0, 'f', 1);
}

QByteArray Http::percentEncode(const QString& value) {
    return QUrl::toPercentEncoding(value);
}

QByteArray Http::encodeQuery(const QueryItems& query) {
    QByteArray out;
    for (const auto& kv : query) {
        // Testing the output is enough even when the first pair is empty, since each pair adds at
        // least its "=".
        if (!out.isEmpty()) out += '&';
        out += percentEncode(kv.first) + '=' + percentEncode(kv.second);
    }
    return out;
}

QString Http::sqlEscape(const QString& value) {
    // Only single quotes are changed, so the result has to stand between single quotes, as
    // sqlQuote() puts it.
    QString out = value;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

QString Http::sqlQuote(const QString& value) {
    return QLatin1Char('\'') + sqlEscape(value) + QLatin1Char('\'');
}

HttpResult Http::get(const QString& baseUrl, const QString& path, const QueryItems& query,
                     const HttpOptions& options) {
    HttpResult result;
    globalInit();

    HttpFailure::Kind addressFault = HttpFailure::BadAddress;
    QByteArray url = requestUrl(baseUrl, path, query, &result.error, &addressFault);
    const QString configured = baseUrl.trimmed().left(200);
    if (url.isEmpty()) {
        result.failure = {addressFault, configured, 0, QString()};
        return result;
    }
    const std::optional<Origin> origin = originOf(url);
    if (!origin) {
        fail(result, HttpFailure::BadAddress, configured, 0,
             QStringLiteral("The server address is not valid."));
        return result;
    }
    // Stays right for all turns, because a redirect is followed only within this origin.
    const QString where = origin->display();

    Easy easy(curl_easy_init());
    if (!easy) {
        fail(result, HttpFailure::NoLibrary, where, 0,
             QStringLiteral("The network library cannot start a request."));
        return result;
    }
    const auto started = std::chrono::steady_clock::now();
    const QByteArray noProxy = noProxyList();
    int redirects = 0;
    while (true) {
        const qint64 elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                .count();
        const qint64 remaining = qint64(options.totalTimeoutMs) - elapsed;
        // Must return here: libcurl takes a time-out of 0 as no limit at all. A total limit of 0
        // therefore fails before anything is sent.
        if (remaining <= 0) {
            fail(result, HttpFailure::Timeout, where, options.totalTimeoutMs,
                 QStringLiteral("The server at %1 did not answer within %2 s.")
                     .arg(where, Http::secondsText(options.totalTimeoutMs)));
            return result;
        }
        Sink sink;
        sink.limit = options.maxBytes;
        char errbuf[CURL_ERROR_SIZE] = {0};
        CURL* c = easy.get();
        // Drops the previous turn's options, among them pointers to a sink and an error buffer
        // that no longer exist, so each option is set again below. Open connections survive the
        // reset and can serve the next turn.
        curl_easy_reset(c);
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        // The loop follows redirects itself, so that it can compare each target's origin before
        // sending anything there.
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps libcurl from using signals for its time-outs, which would be unsafe in a program
        // with several threads.
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_NOPROXY, noProxy.constData());
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                         long(qMin<qint64>(options.connectTimeoutMs, remaining)));
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(remaining));
        // Stops an answer whose declared length is too large before its body is read; writeBody()
        // counts the bytes that really arrive.
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
        curl_easy_setopt(c, CURLOPT_USERAGENT, "tav");

        const CURLcode rc = curl_easy_perform(c);
        long status = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
        result.status = int(status);

        // Has to come before the general error branch, which would report a size stop as a network
        // error.
        if (rc == CURLE_FILESIZE_EXCEEDED || (rc == CURLE_WRITE_ERROR && sink.tooLarge)) {
            fail(result, HttpFailure::TooLarge, where, options.maxBytes,
                 QStringLiteral("The answer of the server at %1 is larger than %2 bytes and was refused.")
                     .arg(where)
                     .arg(options.maxBytes));
            return result;
        }
        if (rc != CURLE_OK) {
            const QString detail =
                scrub(QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc)), url, query);
            switch (rc) {
            case CURLE_COULDNT_RESOLVE_HOST:
                fail(result, HttpFailure::HostNotFound, where, 0,
                     QStringLiteral("The server name of %1 cannot be found.").arg(where));
                break;
            case CURLE_COULDNT_CONNECT:
                fail(result, HttpFailure::CannotConnect, where, 0,
                     QStringLiteral("The server at %1 cannot be reached (%2).").arg(where, detail));
                break;
            case CURLE_OPERATION_TIMEDOUT: {
                curl_off_t connectUs = 0;
                curl_easy_getinfo(c, CURLINFO_CONNECT_TIME_T, &connectUs);
                // Blames the connect limit only if it could run out before the total one. With
                // limits of 5000 and 30000 ms, a first turn gives 5000 < 30000 and a
                // ConnectTimeout; a turn begun at 26000 gives 31000 and a Timeout.
                if (connectUs == 0 && status == 0 &&
                    elapsed + options.connectTimeoutMs < options.totalTimeoutMs)
                    fail(result, HttpFailure::ConnectTimeout, where, options.connectTimeoutMs,
                         QStringLiteral("The server at %1 did not accept a connection within %2 s.")
                             .arg(where, Http::secondsText(options.connectTimeoutMs)));
                else
                    fail(result, HttpFailure::Timeout, where, options.totalTimeoutMs,
                         QStringLiteral("The server at %1 did not answer within %2 s.")
                             .arg(where, Http::secondsText(options.totalTimeoutMs)));
                break;
            }
            case CURLE_GOT_NOTHING:
                fail(result, HttpFailure::ClosedUnanswered, where, 0,
                     QStringLiteral("The server at %1 closed the connection without answering.").arg(where));
                break;
            default:
                fail(result, HttpFailure::NetworkError, where, qint64(rc),
                     QStringLiteral("The request to the server at %1 failed (%2).").arg(where, detail));
            }
            return result;
        }

        char* type = nullptr;
        curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type);
        // Copied because the text belongs to the handle and is lost with the next request.
        result.contentType = type ? QByteArray(type) : QByteArray();

        if (status >= 300 && status < 400) {
            char* location = nullptr;
            curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &location);
            if (!location) {
                fail(result, HttpFailure::Redirected, where, status,
                     QStringLiteral("The server at %1 redirected the request without a target (HTTP %2).")
                         .arg(where)
                         .arg(status));
                return result;
            }
            const QByteArray next = resolve(url, QByteArray(location));
            const std::optional<Origin> target = originOf(next);
            // Compares with the first request's origin, so a move from http to https on the same
            // host is refused too: scheme and port differ.
            if (!target || !(*target == *origin)) {
                fail(result, HttpFailure::Redirected, where, status,
                     QStringLiteral(
                         "The server at %1 redirected the request to another server; it was not followed.")
                         .arg(where));
                return result;
            }
            // With a maximum of 5, five redirects are followed and the sixth fails; 0 refuses the
            // first.
            if (++redirects > options.maxRedirects) {
                fail(result, HttpFailure::Redirected, where, status,
                     QStringLiteral("The server at %1 redirected the request too often.").arg(where));
                return result;
            }
            url = next;
            continue;
        }

        // Moved before the status check so that a refusal keeps its body, in which getXml() looks
        // for an explanation.
        result.body = std::move(sink.body);
        if (status < 200 || status >= 300) {
            fail(result, HttpFailure::Refused, where, status,
                 QStringLiteral("The server at %1 refused the request (HTTP %2).").arg(where).arg(status));
            return result;
        }
        result.ok = true;
        return result;
    }
}

XmlResult Http::getXml(const QString& baseUrl, const QString& path, const QueryItems& query,
                       const HttpOptions& options) {
    XmlResult out;
    HttpResult r = get(baseUrl, path, query, options);
    out.status = r.status;
    // Parsed before r.ok is looked at, since a refusal may be XML as well. Failures without a body
    // skip the parser.
    const bool parsed = !r.body.isEmpty() && out.document.parse(r.body);
    if (!r.ok) {
        out.error = r.error;
        out.failure = r.failure;
        // A refusal that explains itself: its first "message" element goes with the reason.
        if (parsed) {
            const QList<XmlElement> messages = out.document.elementsByName(QStringLiteral("message"));
            const QString why = messages.isEmpty() ? QString() : messages.first().text().trimmed();
            if (!why.isEmpty()) {
                // Only a refusal arrives here with a body, and its text ends in a full stop;
                // chopping that lets the explanation follow: "(HTTP 400): ...".
                out.error = r.error.chopped(1) + QStringLiteral(": ") + why.left(500);
                out.failure.message = why.left(500);
            }
        }
        return out;
    }
    if (!parsed) {
        const QString why = r.body.isEmpty() ? QStringLiteral("the answer is empty") : out.document.error();
        // A successful result names no server, so it is worked out again from the base address.
        out.error = QStringLiteral("The server at %1 answered, but %2.").arg(serverOf(baseUrl), why);
        out.failure = {HttpFailure::NotXml, serverOf(baseUrl), 0, QString()};
        return out;
    }
    out.ok = true;
    return out;
}

} // namespace platform
