#pragma once

#include "XmlDocument.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace platform {

// Query keys and values in the order they are sent. Values are plain text: get() encodes them.
using QueryItems = QList<QPair<QString, QString>>;

struct HttpOptions {
    int connectTimeoutMs = 5000;
    int totalTimeoutMs = 30000;           // the whole exchange, redirects included
    qint64 maxBytes = 64LL * 1024 * 1024; // a larger answer is refused
    int maxRedirects = 5;                 // followed only to the same scheme, host and port
};

// Why a request failed, for the caller to tell in its own words (error says the same in English).
struct HttpFailure {
    enum Kind {
        None,
        NoAddress,        // no server address is set
        BadAddress,       // the address is not a valid http or https address
        NoLibrary,        // the network library cannot start a request
        HostNotFound,     // the server's name cannot be resolved
        CannotConnect,    // the server refused or could not be reached
        ConnectTimeout,   // no connection within number milliseconds
        Timeout,          // no complete answer within number milliseconds
        ClosedUnanswered, // the server closed the connection without answering
        NetworkError,     // another failure of the network library, number its error code
        TooLarge,         // the answer was larger than number bytes
        Redirected,       // a redirect without target, to another server, or too many
        Refused,          // an answer with the HTTP status number outside 200..299
        NotXml,           // (getXml) the answer is empty or no readable XML document
    };
    Kind kind = None;
    QString server;    // the server as named to the user: host and port, nothing of the path
    qint64 number = 0; // see the kinds
    QString message;   // (getXml, Refused) the refusal's own explanation, when it gave one
};

struct HttpResult {
    bool ok = false; // an answer with a status of 200..299 arrived complete
    int status = 0;  // the HTTP status, 0 when no answer came
    QByteArray body; // the answer (also kept for a refusing status)
    QByteArray contentType;
    QString error; // why it failed, in English; never holds the request's query
    HttpFailure failure;
};

struct XmlResult {
    bool ok = false; // the request succeeded and its answer is an XML document
    int status = 0;
    QString error;
    HttpFailure failure;
    // Parsed whenever the answer is XML, also for a refusing status (the service explains
    // refusals in XML).
    XmlDocument document;
};

// Synchronous HTTP GET over libcurl. The caller's thread waits for the answer; time-outs and the
// size limit bound the wait and the memory. Nothing is logged.
class Http {
public:
    // baseUrl is "host", "host:port" or "host:port/prefix" (an "http://" in front is allowed);
    // path begins with "/". Each query value is percent-encoded as UTF-8, so "&", "=", "#", "%",
    // "+" or a blank inside a value stays part of that value.
    static HttpResult get(const QString& baseUrl, const QString& path, const QueryItems& query,
                          const HttpOptions& options = {});
    // get(), then the answer decoded and parsed as XML (see XmlDocument::parse). A failed
    // request, an answer that is not XML or cannot be decoded is a failure with its reason; a
    // refusing answer's own explanation (its first "message" element) is added to the reason.
    static XmlResult getXml(const QString& baseUrl, const QString& path, const QueryItems& query,
                            const HttpOptions& options = {});

    // "key=value&key=value" with keys and values percent-encoded (unreserved characters stay).
    static QByteArray encodeQuery(const QueryItems& query);
    static QByteArray percentEncode(const QString& value);

    // Text for the web catalogue service's SQL, whose language is SQL: sqlEscape doubles every
    // single quote; sqlQuote also encloses the result in single quotes (O'NEIL -> 'O''NEIL').
    static QString sqlEscape(const QString& value);
    static QString sqlQuote(const QString& value);

    // A time limit in seconds as the messages give it: whole seconds, else one decimal (2500 -> "2.5").
    static QString secondsText(qint64 ms);
};

} // namespace platform
