#pragma once

// Peers for the network tests, all on 127.0.0.1 and a free port: a raw HTTP peer in a thread of
// the test (the client is synchronous, so the peer cannot share its thread) and the stand-in
// web catalogue service as a child process.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace nettest {

// Answers each connection with the bytes its handler returns for the request head. A handler
// that returns nothing stalls: the connection stays open, unanswered, until the peer stops.
class RawPeer {
public:
    using Handler = std::function<QByteArray(const QByteArray& requestHead)>;
    explicit RawPeer(Handler handler);
    ~RawPeer();
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    quint16 port() const { return m_port; }
    QString base() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    int connections() const { return m_connections; }
    QByteArray lastRequest() const;
    // After a reply is sent, keep the connection open (unclosed) until the client leaves.
    void holdAfterReply(bool hold) { m_hold = hold; }

    // A complete HTTP/1.1 answer with a Content-Length.
    static QByteArray answer(int status, const QByteArray& body, const QByteArray& contentType = "text/xml",
                             const QByteArray& extraHeaders = {});

private:
    void serve();

    Handler m_handler;
    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_hold{false};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    QByteArray m_last;
    std::thread m_thread;
};

// A port on 127.0.0.1 that nothing listens on (taken free from the system and released).
quint16 closedPort();

// A client connection of the test's own to a port of 127.0.0.1, from a chosen loopback address
// (127.0.0.2 is another client to the service), for requests that the HTTP client does not make.
class RawConnection {
public:
    explicit RawConnection(quint16 port, const char* from = "127.0.0.1");
    ~RawConnection();
    RawConnection(RawConnection&& other) noexcept;
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    RawConnection& operator=(RawConnection&&) = delete;

    bool ok() const { return m_fd >= 0; }
    // False once the peer no longer takes bytes (it answered and closed), or takes none for ten
    // seconds.
    bool send(const QByteArray& bytes);
    // One answer: what arrives until it is complete, the peer closes or nothing comes for ms.
    QByteArray receive(int ms = 10000);
    // True when the peer closes the connection (after answering or not) within ms.
    bool closedByPeerWithin(int ms);

private:
    int m_fd = -1;
};

// Sends head, then body repeated times (stopping when the peer no longer takes it), and returns
// what comes back.
QByteArray rawExchange(quint16 port, const QByteArray& head, const QByteArray& body = {}, int times = 1);
// One GET of path (with its query, already encoded) from the given address, answered in whole.
QByteArray rawGet(quint16 port, const QByteArray& path, const char* from = "127.0.0.1");

// The most memory a process has held resident so far (VmHWM of /proc/PID/status), in bytes; -1
// when it cannot be read.
qint64 peakResidentBytes(qint64 pid);

// The stand-in service started by the test on its own demo database.
class Webcat {
public:
    // Writes the demo database into folder (extra arguments go to --init-db) and starts the
    // service on it; ok() tells whether both worked, error() why not.
    explicit Webcat(const QString& folder, const QStringList& initArgs = {},
                    const QStringList& serveArgs = {});
    ~Webcat();

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString base() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString database() const { return m_db; }
    qint64 pid() const { return m_process.processId(); }

    // Runs the program to its end (for --init-db and argument checks): its exit code, -1 when it
    // did not end in time; its stderr in *err.
    static int run(const QStringList& args, QString* err = nullptr);

private:
    QProcess m_process;
    QString m_db;
    int m_port = 0;
    bool m_ok = false;
    QString m_error;
};

} // namespace nettest
