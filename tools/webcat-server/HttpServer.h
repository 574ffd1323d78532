#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A small HTTP/1.1 server for the stand-in service: GET requests with a query, answered with a
// body of known length. One thread reads and writes every connection without blocking; a pool
// of workers runs the handler. Everything a client sends is bounded before it is kept: the
// request line and each header line, the number of headers, the head as a whole, the body (read
// and dropped: the service takes none), the time a whole request may take to arrive, and the
// connections open at once, in all and from one address. A client that is slow, idle or hostile
// holds no worker, so the others are served beside it. After any refusal the connection is
// closed: what the client sends after it is read away for a moment and dropped, never taken
// as a request.
class HttpServer {
public:
    struct Limits {
        size_t maxLineBytes = 8 * 1024; // the request line, and each header line
        int maxHeaders = 64;
        size_t maxHeadBytes = 64 * 1024;
        size_t maxBodyBytes = 1024 * 1024;
        // A whole request, head and body, counted from the moment the connection waits for it.
        std::chrono::milliseconds requestTime{10000};
        // The longest wait for the next byte of a request (or for its first).
        std::chrono::milliseconds quietTime{2000};
        // A whole answer, until the client has taken it, and the longest wait for it to take more.
        std::chrono::milliseconds answerTime{60000};
        std::chrono::milliseconds answerQuietTime{10000};
        int maxConnections = 512; // lowered to what the process may open
        int maxConnectionsPerAddress = 16;
        int maxRequestsPerConnection = 100;
        int workers = 32;
    };

    struct Request {
        std::string method;
        std::string path;                                       // decoded
        std::vector<std::pair<std::string, std::string>> query; // decoded, in their order
        std::string remoteAddress;
    };
    struct Response {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
    };
    using Handler = std::function<Response(const Request&)>;
    // One line for each refusal and each connection cut off, when the service logs.
    using Log = std::function<void(const std::string&)>;

    HttpServer(const Limits& limits, Handler handler, Log log = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on host and port (0: a free one): the port, or -1 and the reason in *error.
    int listen(const std::string& host, int port, std::string* error);
    // Serves until stop(); false when it could not.
    bool run();
    // Ends run() soon; may be called from any thread.
    void stop();

private:
    class Impl;
    std::unique_ptr<Impl> m;
};
