/*
 * Gives the network tests both ends of a connection: a raw HTTP peer in its own thread, a bare
 * client socket, and the catalogue service as a child process. RawPeer serves one connection at a
 * time, reading the request head, recording it, and then sending whatever the handler returns.
 * RawConnection sends arbitrary bytes and reads until an answer is complete by its Content-Length.
 * Webcat first creates the database, then starts the service on it and learns its port from the
 * first output line.
 */
#include "NetSupport.h"

#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace nettest {

namespace {

// Port zero asks the system for a free port, which getsockname then reports in network byte order.
// Returns -1 on failure, with *port untouched.
int listenLoopback(quint16* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(addr.sin_port);
    return fd;
}

// Waits up to ms for fd to become readable.
bool readable(int fd, int ms) {
    // A closed connection also counts as readable, so callers take a recv result of zero as the
    // end.
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

} // namespace

RawPeer::RawPeer(Handler handler) : m_handler(std::move(handler)) {
    m_listen = listenLoopback(&m_port);
    // The thread starts only once the listener exists, so a client can connect as soon as the
    // constructor returns.
    if (m_listen >= 0) m_thread = std::thread([this] { serve(); });
}

RawPeer::~RawPeer() {
    // Every wait in serve() is at most 50 ms and checks this flag; the listener is closed only
    // after the join, since the thread still uses it.
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_listen >= 0) ::close(m_listen);
}

QByteArray RawPeer::lastRequest() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_last;
}

QByteArray RawPeer::answer(int status, const QByteArray& body, const QByteArray& contentType,
                           const QByteArray& extraHeaders) {
    // The "Connection: close" matches serve(), which closes after each reply. Every line in
    // extraHeaders must bring its own line break, because the blank line that ends the head
    // follows directly.
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" +
           extraHeaders + "\r\n" + body;
}

void RawPeer::serve() {
    while (!m_stop) {
        if (!readable(m_listen, 50)) continue;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        ++m_connections;
        QByteArray head;
        // Reads up to the blank line that ends the head; a body may come along in part. The size
        // check ends the reading of a head that never finishes.
        while (!m_stop && !head.contains("\r\n\r\n") && head.size() < 65536) {
            if (!readable(fd, 50)) continue;
            char buf[4096];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            head.append(buf, n);
        }
        {
            // Stored before the reply goes out, so a client that has its answer finds its own
            // request in lastRequest().
            std::lock_guard<std::mutex> lock(m_mutex);
            m_last = head;
        }
        // Runs on the peer's thread, so data that a handler shares with the test needs its own
        // guarding.
        const QByteArray reply = m_handler(head);
        if (!reply.isEmpty()) {
            qsizetype sent = 0;
            while (sent < reply.size() && !m_stop) {
                const ssize_t n =
                    ::send(fd, reply.constData() + sent, size_t(reply.size() - sent), MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += n;
            }
        }
        if (reply.isEmpty() || m_hold) {
            // Stall: hold the connection until the client gives up or the peer stops.
            while (!m_stop) {
                if (readable(fd, 50)) {
                    char buf[256];
                    if (::recv(fd, buf, sizeof buf, 0) <= 0) break;
                }
            }
        }
        ::close(fd);
    }
}

// Binding to port zero and closing again yields a number that was free a moment ago; 0 means no
// listener could be opened.
quint16 closedPort() {
    quint16 port = 0;
    const int fd = listenLoopback(&port);
    if (fd >= 0) ::close(fd);
    return port;
}

RawConnection::RawConnection(quint16 port, const char* from) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    peer.sin_port = htons(port);
    // Bounds a blocked send to ten seconds, after which send() returns false instead of hanging
    // the test.
    const timeval sendLimit{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
    // Binding before connecting fixes the source address the service sees; the local port stays
    // zero, for the system to choose.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) {
        ::close(fd);
        return;
    }
    // Set only after a successful connect, so ok() is false after any earlier return.
    m_fd = fd;
}

RawConnection::~RawConnection() {
    if (m_fd >= 0) ::close(m_fd);
}

RawConnection::RawConnection(RawConnection&& other) noexcept : m_fd(other.m_fd) {
    // The moved-from object gives up the descriptor, so only one destructor closes it.
    other.m_fd = -1;
}

bool RawConnection::send(const QByteArray& bytes) {
    qsizetype sent = 0;
    while (m_fd >= 0 && sent < bytes.size()) {
        const ssize_t n = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += n;
    }
    return m_fd >= 0;
}

namespace {

// True when bytes hold an HTTP answer whole: its head and as much body as its Content-Length says.
bool completeAnswer(const QByteArray& bytes) {
    // With the blank line at 60, the body starts at 64, and a Content-Length of 5 makes the answer
    // complete from 69 bytes on.
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0) return false;
    const QByteArray head = bytes.left(end).toLower();
    const qsizetype at = head.indexOf("\r\ncontent-length:");
    if (at < 0) return false; // read to the close
    const qsizetype lineEnd = head.indexOf("\r\n", at + 2);
    // 17 is the length of the searched text, line break and colon included; a header on the last
    // line has no line end after it, and -1 then takes the rest.
    const qint64 length = head.mid(at + 17, lineEnd < 0 ? -1 : lineEnd - at - 17).trimmed().toLongLong();
    return bytes.size() - (end + 4) >= length;
}

} // namespace

QByteArray RawConnection::receive(int ms) {
    QByteArray out;
    // The limit ms applies to each wait, so an answer that keeps trickling in may take longer in
    // total.
    while (m_fd >= 0 && !completeAnswer(out) && readable(m_fd, ms)) {
        char buf[65536];
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        out.append(buf, n);
    }
    return out;
}

bool RawConnection::closedByPeerWithin(int ms) {
    QElapsedTimer t;
    t.start();
    while (m_fd >= 0 && t.elapsed() < ms) {
        // Waits only for what is left of ms. Arriving bytes are read and dropped, since an answer
        // may precede the close; a reset counts as closed too.
        if (!readable(m_fd, int(ms - t.elapsed()))) return false;
        char buf[4096];
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n <= 0) return true;
    }
    return false;
}

QByteArray rawExchange(quint16 port, const QByteArray& head, const QByteArray& body, int times) {
    RawConnection c(port);
    // A peer may answer and stop reading before the whole request is sent, so its answer is still
    // collected.
    if (!c.send(head)) return c.receive();
    for (int i = 0; i < times && !body.isEmpty(); ++i)
        if (!c.send(body)) break;
    return c.receive(10000);
}

QByteArray rawGet(quint16 port, const QByteArray& path, const char* from) {
    RawConnection c(port, from);
    c.send("GET " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    return c.receive(10000);
}

qint64 peakResidentBytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // The line reads like "VmHWM: 1234 kB"; the number is cut out and times 1024 gives 1263616
    // bytes.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

int Webcat::run(const QStringList& args, QString* err) {
    QProcess p;
    p.start(testsupport::binPath(QStringLiteral("webcat-server")), args);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    if (err) *err = QString::fromUtf8(p.readAllStandardError());
    // A crash gives -1 as a timeout does, but only the timeout leaves *err untouched.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

Webcat::Webcat(const QString& folder, const QStringList& initArgs, const QStringList& serveArgs)
    : m_db(QDir(folder).filePath(QStringLiteral("webcat.db"))) {
    QString err;
    // run() waits for the program to end, so the database is finished before the service opens it.
    if (run(QStringList{QStringLiteral("--init-db"), m_db} + initArgs, &err) != 0) {
        m_error = QStringLiteral("--init-db failed: ") + err;
        return;
    }
    m_process.start(testsupport::binPath(QStringLiteral("webcat-server")),
                    QStringList{QStringLiteral("--db"), m_db, QStringLiteral("--port"), QStringLiteral("0"),
                                QStringLiteral("--exit-with-parent")} +
                        serveArgs);
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("the service did not start: ") + m_process.errorString();
        return;
    }
    // The first line of its output is the port, written once it accepts connections.
    QElapsedTimer t;
    t.start();
    // Ten seconds in total, in short waits; a service that exits early ends the loop, and its
    // error output goes into m_error.
    while (!m_process.canReadLine() && t.elapsed() < 10000 && m_process.state() == QProcess::Running)
        m_process.waitForReadyRead(200);
    if (!m_process.canReadLine()) {
        m_error = QStringLiteral("the service printed no port: ") +
                  QString::fromUtf8(m_process.readAllStandardError());
        return;
    }
    m_port = m_process.readLine().trimmed().toInt();
    m_ok = m_port > 0;
    if (!m_ok) m_error = QStringLiteral("the service printed no valid port");
}

Webcat::~Webcat() {
    if (m_process.state() == QProcess::NotRunning) return;
    // Asks the service to end first and kills it only after five seconds.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

} // namespace nettest
