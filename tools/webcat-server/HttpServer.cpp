/*
 * Serves HTTP GET requests with one event loop and a set of worker threads. The loop in run()
 * alone owns the connections: it accepts, reads heads, sends answers and enforces the time limits.
 * A complete request goes to the workers through m_jobs, and the answer comes back through m_done
 * with a write to m_wake that rouses the loop. Both queues carry connection ids, so a worker never
 * touches a Connection. listen() must succeed before run(), and stop() ends the loop from another
 * thread.
 */
#include "HttpServer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kReadChunk = 16 * 1024;
// After a refusal, what the client still sends is read and dropped for a moment, so that the
// refusal reaches it before the connection is reset; then the connection is closed.
constexpr size_t kMaxDrainBytes = 1024 * 1024;
// The drain ends at whichever bound is met first, this time or the byte count above.
constexpr std::chrono::milliseconds kDrainTime{2000};
// Also the longest wait of the event loop, so the time limits are checked even when no socket has
// anything to report.
constexpr std::chrono::milliseconds kSweepEvery{100};
// The descriptors kept free for the service's own files (databases, logs).
constexpr int kReservedFiles = 64;
// These two ids mark the listening socket and the wake-up descriptor in epoll events. Connections
// count up from 2 (m_nextId), so they cannot collide with them.
constexpr uint64_t kListenId = 0;
constexpr uint64_t kWakeId = 1;

// A status from the handler that is not listed still goes out with its number; only the phrase
// falls back to "Status".
const char* reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Status";
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding; in a query a '+' is a blank. A '%' without two hex digits stays as it is.
std::string decode(std::string_view s, bool plusIsBlank) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // The bound lets an escape end exactly at the end of the text: in "%2F" i + 2 is 2 and the
        // size 3, and the result is 2 * 16 + 15 = 47, a slash. Decoded characters are not looked
        // at again, so "%2541" gives "%41".
        if (c == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out += char(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else if (c == '+' && plusIsBlank) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

bool isTokenChar(unsigned char c) {
    // The range test must come first: strchr also finds the terminating zero, so a zero byte would
    // otherwise match there. Bytes from 127 up are refused as well, which is why the argument is
    // unsigned.
    return c > 32 && c < 127 && !std::strchr("()<>@,;:\\\"/[]?={}", c);
}

bool isToken(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return isTokenChar((unsigned char)c); });
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Whether a comma-separated header value names token, in any case.
bool hasToken(std::string_view list, std::string_view token) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        if (lower(trimmed(list.substr(0, comma))) == token) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

struct Refusal {
    int status = 0; // 0: none
    std::string why;
};

struct Head {
    bool keepAlive = true;
    size_t bodyLength = 0;
};

// The request of a complete head (the lines up to and without the empty one), or why it is refused.
Refusal parseHead(std::string_view text, const HttpServer::Limits& limits, HttpServer::Request& req,
                  Head& head) {
    // The lines are views into text, so the caller's buffer must stay unchanged until this
    // function returns. What goes into req is copied.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty())
            lines.push_back(line);
        else if (!lines.empty())
            break; // the end of the head; empty lines before the request line are passed over
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    if (lines.empty()) return {400, "the request line is missing"};

    const std::string_view line = lines.front();
    const size_t sp1 = line.find(' ');
    // Exactly two blanks are accepted. With none, sp1 is npos and is passed on as sp2, so the one
    // test below covers a missing first or second blank; a third one is refused too.
    const size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos || line.find(' ', sp2 + 1) != std::string_view::npos)
        return {400, "the request line is not understood"};
    const std::string_view method = line.substr(0, sp1), target = line.substr(sp1 + 1, sp2 - sp1 - 1),
                           version = line.substr(sp2 + 1);
    if (!isToken(method) || target.empty() || target.front() != '/')
        return {400, "the request line is not understood"};
    // HTTP/1.0 closes after the answer, and a "Connection: keep-alive" header does not change
    // that, since only "close" is looked for below. HTTP/2.0 gets 505, while a word that does not
    // begin with HTTP/ gets 400.
    if (version == "HTTP/1.0")
        head.keepAlive = false;
    else if (version.substr(0, 5) == "HTTP/" && version != "HTTP/1.1")
        return {505, "the HTTP version is not supported"};
    else if (version != "HTTP/1.1")
        return {400, "the request line is not understood"};

    bool chunked = false, lengthSeen = false;
    unsigned long long length = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view h = lines[i];
        const size_t colon = h.find(':');
        // A blank is not a token character, so a name with a blank before its colon is refused,
        // and so is a continuation line that starts with one.
        if (colon == std::string_view::npos || !isToken(h.substr(0, colon)))
            return {400, "a header line is not understood"};
        const std::string name = lower(h.substr(0, colon));
        const std::string_view value = trimmed(h.substr(colon + 1));
        if (name == "content-length") {
            // At most 15 digits always fit in unsigned long long, so stoull below cannot throw. A
            // sign or a list such as "5, 5" is refused.
            if (value.empty() || value.size() > 15 ||
                !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return {400, "the length of the body is not understood"};
            const unsigned long long n = std::stoull(std::string(value));
            // A repeated header with the same number is accepted; two different lengths would
            // leave it open where the next request begins.
            if (lengthSeen && n != length) return {400, "the length of the body is given twice"};
            lengthSeen = true;
            length = n;
        } else if (name == "transfer-encoding") {
            chunked = true;
        } else if (name == "connection" && hasToken(value, "close")) {
            head.keepAlive = false;
        }
    }
    // The service takes no request body. One without a length could only be read without a
    // limit, so it is refused whatever its size; one above the limit is refused before it is read.
    if (chunked) return {411, "a request body must give its length"};
    if (length > limits.maxBodyBytes) return {413, "the request body is too large"};
    // Checked after the body rules, so a POST with an oversized body gets 413 and one within the
    // limit 405. From here on nothing is refused, so req is filled only for an accepted request.
    if (method != "GET") return {405, "only GET requests are served"};

    req.method = std::string(method);
    std::string_view path = target.substr(0, target.find('#'));
    const size_t q = path.find('?');
    std::string_view query = q == std::string_view::npos ? std::string_view() : path.substr(q + 1);
    path = path.substr(0, q);
    req.path = decode(path, false);
    // The query is split before it is decoded, so an escaped & or = stays inside its key or value.
    // "a=1&b&=x&a=2" gives (a, 1), (b, empty) and (a, 2): an item without a key is dropped,
    // repeated keys are kept in order.
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view item = query.substr(0, amp);
        const size_t eq = item.find('=');
        std::string key = decode(item.substr(0, eq), true);
        if (!key.empty())
            req.query.emplace_back(std::move(key), eq == std::string_view::npos
                                                       ? std::string()
                                                       : decode(item.substr(eq + 1), true));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    head.bodyLength = size_t(length);
    return {};
}

// The text leaves out the port, so all connections of a client address share one entry in
// m_perAddress. Another address family gives an empty text.
std::string addressText(const sockaddr_storage& a) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(a).sin_addr, text, sizeof text);
    else if (a.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(a).sin6_addr, text, sizeof text);
    return text;
}

} // namespace

class HttpServer::Impl {
public:
    Impl(const Limits& limits, Handler handler, Log log)
        : m_limits(limits), m_handler(std::move(handler)), m_log(std::move(log)) {
        rlimit files{};
        // Lowers the connection limit to what the process may open, less the reserve, but not
        // below 16. With 1024 descriptors allowed, a configured 5000 becomes 960.
        if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
            m_limits.maxConnections =
                std::max(16, std::min<int>(m_limits.maxConnections, int(files.rlim_cur) - kReservedFiles));
        m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
    }

    ~Impl() {
        // The workers must be joined before m_wake is closed, because they write to it after each
        // answer.
        stopWorkers();
        for (auto& [id, c] : m_connections)
            ::close(c->fd);
        if (m_listen >= 0) ::close(m_listen);
        if (m_wake >= 0) ::close(m_wake);
        if (m_epoll >= 0) ::close(m_epoll);
    }

    // Takes the first resolved address that can be bound and returns the port in use, or -1 with
    // the reason. The socket does not block, which lets acceptAll() call accept until nothing is
    // left.
    int listen(const std::string& host, int port, std::string* error) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
        addrinfo* found = nullptr;
        const std::string where = host + ":" + std::to_string(port);
        if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
            *error = "cannot listen on " + where + ": the address is not known";
            return -1;
        }
        int err = 0;
        for (addrinfo* a = found; a && m_listen < 0; a = a->ai_next) {
            const int fd =
                ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
            if (fd < 0) {
                err = errno;
                continue;
            }
            const int on = 1;
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 512) != 0) {
                // Saved before the close, which may change errno. If no address works, the message
                // gives the last error.
                err = errno;
                ::close(fd);
                continue;
            }
            m_listen = fd;
        }
        ::freeaddrinfo(found);
        if (m_listen < 0) {
            *error = "cannot listen on " + where + ": " + std::strerror(err);
            return -1;
        }
        // The port is asked back from the socket, because port 0 lets the system choose one.
        sockaddr_storage bound{};
        socklen_t len = sizeof bound;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&bound), &len);
        return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                 : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    }

    // Runs until stop(), on the calling thread, and returns false only if it could not start.
    // m_stopping and m_workersStop are never reset, so a server object runs once. Jobs still
    // queued at the end are dropped, and open connections are closed by the destructor.
    bool run() {
        if (m_listen < 0 || m_wake < 0 || m_epoll < 0) return false;
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = kWakeId;
        if (::epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &ev) != 0) return false;
        watchListen(true);
        for (int i = 0; i < m_limits.workers; ++i)
            m_workers.emplace_back([this] { work(); });

        Clock::time_point lastSweep = Clock::now();
        epoll_event events[256];
        while (!m_stopping) {
            const int n = ::epoll_wait(m_epoll, events, 256, int(kSweepEvery.count()));
            if (n < 0 && errno != EINTR) break;
            for (int i = 0; i < n; ++i) {
                const uint64_t id = events[i].data.u64;
                if (id == kListenId) {
                    acceptAll();
                } else if (id == kWakeId) {
                    // Reading resets the counter, so several finished answers may arrive as one
                    // wake-up. It has to come before finishAnswers() takes the queue: an answer
                    // added after that then raises a new event instead of having its signal wiped
                    // out.
                    uint64_t count = 0;
                    [[maybe_unused]] const ssize_t got = ::read(m_wake, &count, sizeof count);
                    // Looking the connection up by id rather than by pointer means that an event
                    // for one already closed finds nothing and is ignored. Descriptor numbers are
                    // reused by the system, ids are not.
                    finishAnswers();
                } else if (auto it = m_connections.find(id); it != m_connections.end()) {
                    onEvent(*it->second, events[i].events);
                }
            }
            const Clock::time_point now = Clock::now();
            if (now - lastSweep >= kSweepEvery) {
                sweep(now);
                lastSweep = now;
            }
        }
        stopWorkers();
        return true;
    }

    void stop() {
        // Set before the write, so the loop sees it on waking. The write spares the wait for the
        // timeout.
        m_stopping = true;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t put = ::write(m_wake, &one, sizeof one);
    }

private:
    struct Connection {
        // A request goes from Head, through Body if bytes of one are still to come, to Handling
        // and Writing. From there the connection returns to Head or, with closeAfter set, goes to
        // Draining. A refusal jumps straight to Writing.
        enum class State { Head, Body, Handling, Writing, Draining };
        uint64_t id = 0;
        int fd = -1;
        std::string address;
        bool counted = false; // toward the limit of its address
        // Whether the descriptor is in the epoll set, which decides between adding and modifying
        // it in watch().
        bool watched = false;
        State state = State::Head;
        // the request being read
        std::string in; // the head so far, and what came after it
        // lineStart is where the unfinished line begins in the buffer; scanned is how far the
        // search for a line end has come.
        size_t lineStart = 0, scanned = 0;
        int lines = 0;
        size_t bodyLeft = 0;
        // True once a byte of the next request is in hand. When time runs out, this decides
        // between a 408 and closing without a word.
        bool started = false;
        // waitStart is set when the wait for a request begins and stays put, while lastByte moves
        // with each read.
        Clock::time_point waitStart, lastByte;
        Request request;
        bool keepAlive = true;
        int served = 0;
        // the answer being sent
        QByteArray head, body;
        // Counts over head and body together, as if they were one buffer.
        qsizetype sent = 0;
        bool closeAfter = false;
        Clock::time_point answerStart, lastSent;
        // the drain after a refusal
        size_t drained = 0;
        Clock::time_point drainStart;
    };
    using State = Connection::State;

    struct Job {
        uint64_t id;
        Request request;
    };
    struct Done {
        uint64_t id;
        Response response;
    };

    void log(const Connection& c, const std::string& what) {
        if (m_log) m_log(c.address + ": " + what);
    }

    void watch(Connection& c, uint32_t events) {
        epoll_event ev{};
        ev.events = events;
        ev.data.u64 = c.id;
        ::epoll_ctl(m_epoll, c.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, c.fd, &ev);
        c.watched = true;
    }

    // The entry is deleted rather than given an empty event mask, since epoll reports errors and
    // hang-ups even for an empty one.
    void unwatch(Connection& c) {
        if (c.watched) ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, c.fd, nullptr);
        c.watched = false;
    }

    void watchListen(bool on) {
        // Adding an entry twice, or deleting an absent one, would fail in epoll_ctl.
        if (on == m_listening) return;
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = kListenId;
        ::epoll_ctl(m_epoll, on ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, m_listen, &ev);
        m_listening = on;
    }

    // Destroys the connection, so after this call, or after one that may lead here (send, refuse,
    // startAnswer, advance), the caller must not use c again.
    void close(Connection& c) {
        unwatch(c);
        ::close(c.fd);
        release(c);
        m_connections.erase(c.id); // c is gone
    }

    void release(Connection& c) {
        // The flag makes a second call harmless to the count: a connection that was drained is
        // released in startDrain() and passes here again when it is closed. One refused for its
        // address limit was never counted.
        if (!c.counted) return;
        auto it = m_perAddress.find(c.address);
        if (it != m_perAddress.end() && --it->second <= 0) m_perAddress.erase(it);
        c.counted = false;
    }

    void acceptAll() {
        // At most 64 in one go, so a rush of new clients does not hold up the others. epoll
        // reports the socket again while more are waiting.
        for (int i = 0; i < 64; ++i) {
            sockaddr_storage from{};
            socklen_t len = sizeof from;
            const int fd =
                ::accept4(m_listen, reinterpret_cast<sockaddr*>(&from), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                // Out of descriptors: the waiting connections stay queued until some close.
                if (errno == EMFILE || errno == ENFILE) watchListen(false);
                return;
            }
            const std::string address = addressText(from);
            // At the overall limit the socket is closed without an answer. The limit per address,
            // below, is answered with a 503, for which the connection must first be entered in
            // m_connections.
            if (int(m_connections.size()) >= m_limits.maxConnections) {
                ::close(fd);
                if (m_log)
                    m_log(address + ": refused, " + std::to_string(m_connections.size()) +
                          " connections open");
                continue;
            }
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            auto owned = std::make_unique<Connection>();
            Connection& c = *owned;
            c.id = m_nextId++;
            c.fd = fd;
            c.address = address;
            c.waitStart = c.lastByte = Clock::now();
            m_connections.emplace(c.id, std::move(owned));
            int& open = m_perAddress[address];
            if (open >= m_limits.maxConnectionsPerAddress) {
                refuse(c, 503,
                       "more than " + std::to_string(m_limits.maxConnectionsPerAddress) +
                           " connections from one address");
                continue;
            }
            ++open;
            c.counted = true;
            watch(c, EPOLLIN | EPOLLRDHUP);
        }
    }

    void onEvent(Connection& c, uint32_t events) {
        switch (c.state) {
        case State::Head:
        case State::Body:
            // Errors and hang-ups need no test here: recv first hands over what has arrived and
            // then reports the end or the error, which closes the connection.
            receive(c);
            break;
        case State::Writing:
            if (events & (EPOLLERR | EPOLLHUP))
                close(c);
            else
                send(c);
            break;
        case State::Draining:
            drain(c);
            break;
        case State::Handling:
            break;
        }
    }

    void receive(Connection& c) {
        char buf[kReadChunk];
        // While a body is read, no more than its remainder is taken, so bytes of a following
        // request stay in the socket. With 5 bytes left, recv asks for 5.
        const size_t want = c.state == State::Body ? std::min(sizeof buf, c.bodyLeft) : sizeof buf;
        const ssize_t n = ::recv(c.fd, buf, want, 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        // A client that ends its sending side before its request is complete counts as gone too.
        // After a complete request it still gets the answer, since nothing is read while the
        // request is handled.
        if (n <= 0) { // the client left
            close(c);
            return;
        }
        c.lastByte = Clock::now();
        c.started = true;
        if (c.state == State::Body) {
            c.bodyLeft -= size_t(n);
            if (c.bodyLeft == 0) dispatch(c);
            return;
        }
        c.in.append(buf, size_t(n));
        advance(c);
    }

    // Looks for the end of the head in what has arrived; the limits hold for every line as it grows.
    void advance(Connection& c) {
        while (true) {
            const size_t nl = c.in.find('\n', c.scanned);
            if (nl == std::string::npos) {
                // The next call resumes here, so bytes already searched are not searched again.
                c.scanned = c.in.size();
                const size_t partial = c.in.size() - c.lineStart;
                // A carriage return may turn out to be part of the line end, so one byte more is
                // allowed for it. With a limit of 100, 101 bytes pass if the last is a carriage
                // return and are refused otherwise.
                if (partial > m_limits.maxLineBytes &&
                    !(partial == m_limits.maxLineBytes + 1 && c.in.back() == '\r'))
                    return refuseLine(c);
                if (c.in.size() > m_limits.maxHeadBytes) return refuseHead(c);
                return;
            }
            size_t length = nl - c.lineStart;
            if (length > 0 && c.in[nl - 1] == '\r') --length;
            if (length > m_limits.maxLineBytes) return refuseLine(c);
            c.scanned = nl + 1;
            // Empty lines before the request line do not end the head, but they do count toward
            // maxHeadBytes through lineStart.
            if (length == 0 && c.lines > 0) break; // the end of the head
            // The extra 1 is the request line: with maxHeaders at 50, the 52nd non-empty line is
            // refused.
            if (length > 0 && ++c.lines > m_limits.maxHeaders + 1)
                return refuse(c, 431,
                              "the request has more than " + std::to_string(m_limits.maxHeaders) +
                                  " header lines");
            c.lineStart = nl + 1;
            if (c.lineStart > m_limits.maxHeadBytes) return refuseHead(c);
        }
        const size_t end = c.scanned;
        c.request = Request();
        Head head;
        const Refusal r = parseHead(std::string_view(c.in).substr(0, end), m_limits, c.request, head);
        if (r.status) return refuse(c, r.status, r.why);
        // Only now may the buffer change, since parseHead worked on views into it. What remains is
        // body or the next request.
        c.in.erase(0, end);
        c.lineStart = c.scanned = 0;
        c.lines = 0;
        c.keepAlive = head.keepAlive;
        c.request.remoteAddress = c.address;
        // With a body of 10 bytes and 4 in the buffer, 6 are left to read. With 25 in the buffer,
        // 10 are dropped and 15 stay as the start of the next request.
        const size_t inHand = std::min(head.bodyLength, c.in.size()); // the body is read and dropped
        c.in.erase(0, inHand);
        c.bodyLeft = head.bodyLength - inHand;
        if (c.bodyLeft > 0)
            c.state = State::Body;
        else
            dispatch(c);
    }

    void refuseLine(Connection& c) {
        const std::string limit = std::to_string(m_limits.maxLineBytes);
        // No line is counted yet, so the one that is too long is the request line.
        if (c.lines == 0)
            refuse(c, 414, "the request line is longer than " + limit + " bytes");
        else
            refuse(c, 431, "a header line is longer than " + limit + " bytes");
    }

    void refuseHead(Connection& c) {
        refuse(c, 431, "the request head is larger than " + std::to_string(m_limits.maxHeadBytes) + " bytes");
    }

    // Answers with the reason and closes the connection once the answer is sent.
    void refuse(Connection& c, int status, const std::string& why) {
        log(c, "refused with " + std::to_string(status) + ": " + why);
        // Whatever else was received is discarded, as the connection takes no further request.
        c.in.clear();
        c.in.shrink_to_fit();
        c.closeAfter = true;
        startAnswer(c, status, "text/plain", QByteArray::fromStdString(why + "\n"));
    }

    void dispatch(Connection& c) {
        c.state = State::Handling;
        // Nothing more is read until the answer is sent. This keeps answers in the order of the
        // requests, and unread input cannot wake the loop again and again.
        unwatch(c);
        ++c.served;
        c.closeAfter = !c.keepAlive || c.served >= m_limits.maxRequestsPerConnection;
        {
            std::lock_guard<std::mutex> lock(m_jobMutex);
            m_jobs.push_back({c.id, std::move(c.request)});
        }
        m_jobReady.notify_one();
    }

    // Body of each worker thread. The handler runs outside the locks and, with more than one
    // worker, in several threads at once, so it has to cope with concurrent calls.
    void work() {
        while (true) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(m_jobMutex);
                m_jobReady.wait(lock, [this] { return m_workersStop || !m_jobs.empty(); });
                // Tested before the queue is used, so stopping does not wait for the remaining
                // jobs to be worked off.
                if (m_workersStop) return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            Response response;
            try {
                response = m_handler(job.request);
            } catch (const std::exception& e) {
                response = {500, "text/plain", QByteArray("the service failed: ") + e.what() + "\n"};
            }
            {
                std::lock_guard<std::mutex> lock(m_doneMutex);
                m_done.push_back({job.id, std::move(response)});
            }
            // Written after the answer is in the queue, so the loop finds it on waking.
            const uint64_t one = 1;
            [[maybe_unused]] const ssize_t put = ::write(m_wake, &one, sizeof one);
        }
    }

    void stopWorkers() {
        {
            // The flag is set under the lock so that a worker cannot test it, miss the change and
            // then sleep through the notification. join() waits for handler calls in progress.
            std::lock_guard<std::mutex> lock(m_jobMutex);
            m_workersStop = true;
        }
        m_jobReady.notify_all();
        for (std::thread& t : m_workers)
            t.join();
        m_workers.clear();
    }

    void finishAnswers() {
        std::deque<Done> done;
        {
            std::lock_guard<std::mutex> lock(m_doneMutex);
            // Taking the whole queue at once keeps the lock short; workers can add answers while
            // these are being sent.
            done.swap(m_done);
        }
        for (Done& d : done) {
            auto it = m_connections.find(d.id);
            if (it == m_connections.end()) continue;
            startAnswer(*it->second, d.response.status, d.response.contentType, std::move(d.response.body));
        }
    }

    void startAnswer(Connection& c, int status, const QByteArray& contentType, QByteArray body) {
        // The length tells the client where the answer ends on a connection that stays open. A 405
        // has to name the allowed methods.
        c.head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) +
                 "\r\nContent-Type: " + contentType +
                 "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" +
                 (c.closeAfter ? "Connection: close\r\n" : "") + (status == 405 ? "Allow: GET\r\n" : "") +
                 "\r\n";
        c.body = std::move(body);
        c.sent = 0;
        c.state = State::Writing;
        c.answerStart = c.lastSent = Clock::now();
        // Tried at once, without waiting for an event; often the whole answer fits into the socket
        // buffer.
        send(c);
    }

    // Sends until everything is out or the socket is full, then goes on at the next EPOLLOUT. May
    // close and destroy c.
    void send(Connection& c) {
        while (true) {
            const qsizetype total = c.head.size() + c.body.size();
            if (c.sent >= total) break;
            iovec parts[2];
            int count = 0;
            // With a head of 120 bytes and a body of 1000, sent = 50 gives two parts of 70 and
            // 1000 bytes; sent = 300 gives only the last 820 of the body.
            if (c.sent < c.head.size())
                parts[count++] = {c.head.data() + c.sent, size_t(c.head.size() - c.sent)};
            const qsizetype bodySent = std::max<qsizetype>(0, c.sent - c.head.size());
            if (bodySent < c.body.size())
                parts[count++] = {c.body.data() + bodySent, size_t(c.body.size() - bodySent)};
            msghdr msg{};
            msg.msg_iov = parts;
            msg.msg_iovlen = size_t(count);
            // MSG_NOSIGNAL turns a write to a closed connection into an error here instead of a
            // SIGPIPE, which by default ends the process.
            const ssize_t n = ::sendmsg(c.fd, &msg, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                watch(c, EPOLLOUT);
                return;
            }
            if (n <= 0) { // the client left
                close(c);
                return;
            }
            c.sent += n;
            c.lastSent = Clock::now();
        }
        c.head.clear();
        c.body = QByteArray();
        if (c.closeAfter) return startDrain(c);
        c.state = State::Head;
        c.started = !c.in.empty();
        c.waitStart = c.lastByte = Clock::now();
        // Comes before advance(), which may dispatch the request and take the connection out of
        // the epoll set again.
        watch(c, EPOLLIN | EPOLLRDHUP);
        // No event would announce these bytes, since they have already left the socket.
        if (c.started) advance(c); // a request that came along with the last one
    }

    // The connection is done with: it no longer counts toward the limit of its address.
    void startDrain(Connection& c) {
        ::shutdown(c.fd, SHUT_WR);
        // It stays in m_connections while it drains, so it still counts toward the overall limit.
        release(c);
        c.state = State::Draining;
        c.drainStart = Clock::now();
        c.drained = 0;
        watch(c, EPOLLIN | EPOLLRDHUP);
    }

    void drain(Connection& c) {
        char buf[kReadChunk];
        const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (n <= 0) return close(c);
        c.drained += size_t(n);
        if (c.drained > kMaxDrainBytes) close(c);
    }

    // Enforces the time limits. A client that sends a byte now and then keeps resetting lastByte
    // but not waitStart, so it still runs into requestTime. Answers are bounded in the same way by
    // answerQuietTime and answerTime.
    void sweep(Clock::time_point now) {
        if (!m_listening && int(m_connections.size()) < m_limits.maxConnections) watchListen(true);
        // Collected first and dealt with afterwards, because close() erases from the map this loop
        // walks through.
        std::vector<uint64_t> late;
        for (const auto& [id, c] : m_connections) {
            switch (c->state) {
            case State::Head:
            case State::Body:
                if (now - c->waitStart > m_limits.requestTime || now - c->lastByte > m_limits.quietTime)
                    late.push_back(id);
                break;
            case State::Writing:
                if (now - c->answerStart > m_limits.answerTime ||
                    now - c->lastSent > m_limits.answerQuietTime)
                    late.push_back(id);
                break;
            case State::Draining:
                if (now - c->drainStart > kDrainTime) late.push_back(id);
                break;
            // The delay is not the client's, and the times for the answer start only in
            // startAnswer().
            case State::Handling:
                break;
            }
        }
        for (const uint64_t id : late) {
            auto it = m_connections.find(id);
            if (it == m_connections.end()) continue;
            Connection& c = *it->second;
            if (c.state == State::Writing) {
                log(c, "cut off: the answer was not taken in time");
                close(c);
            } else if (c.state == State::Draining || !c.started) {
                close(c); // nothing asked, nothing to answer
            } else {
                const auto seconds = [](std::chrono::milliseconds t) {
                    // Rounded up to whole seconds: 1500 ms gives 2, and 2000 ms gives 2 as well.
                    return std::to_string((t.count() + 999) / 1000);
                };
                refuse(c, 408,
                       now - c.waitStart > m_limits.requestTime
                           ? "the request did not arrive within " + seconds(m_limits.requestTime) + " seconds"
                           : "the request stalled for " + seconds(m_limits.quietTime) + " seconds");
            }
        }
    }

    Limits m_limits;
    Handler m_handler;
    Log m_log;
    int m_listen = -1, m_wake = -1, m_epoll = -1;
    bool m_listening = false;
    // Atomic because stop() sets it from outside the loop's thread.
    std::atomic<bool> m_stopping{false};
    uint64_t m_nextId = 2;
    std::unordered_map<uint64_t, std::unique_ptr<Connection>> m_connections;
    // Counted connections by address; an entry is erased when its count falls to zero.
    std::unordered_map<std::string, int> m_perAddress;

    std::vector<std::thread> m_workers;
    std::mutex m_jobMutex;
    std::condition_variable m_jobReady;
    std::deque<Job> m_jobs;     // behind m_jobMutex
    bool m_workersStop = false; // behind m_jobMutex
    std::mutex m_doneMutex;
    std::deque<Done> m_done; // behind m_doneMutex
};

HttpServer::HttpServer(const Limits& limits, Handler handler, Log log)
    : m(std::make_unique<Impl>(limits, std::move(handler), std::move(log))) {}

// Defined here, where Impl is a complete type, as the unique_ptr needs that to delete it.
HttpServer::~HttpServer() = default;

int HttpServer::listen(const std::string& host, int port, std::string* error) {
    return m->listen(host, port, error);
}

bool HttpServer::run() {
    return m->run();
}

void HttpServer::stop() {
    m->stop();
}
