/*
 * Runs two FTP servers for the tests: a Python child process that serves a real folder, and a
 * thread that speaks just enough FTP to send a made-up file slowly. The child reports its port as
 * the first line of its output and ends when its input closes. The thread takes one control
 * connection at a time, answers its commands in order and opens a data listener on EPSV, which the
 * next RETR uses up. A stop flag, polled in short waits, lets the destructor end it at any stage.
 */
#include "FtpPeer.h"

#include "TestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace nettest {

FtpPeer::FtpPeer(const QString& root, const QString& user, const QString& password) {
    // Standard output carries the port line, so error text stays apart and can be quoted in
    // m_error.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {testsupport::sourcePath(QStringLiteral("tools/ftp-peer/ftp_peer.py")),
                     QStringLiteral("--root"), root, QStringLiteral("--user"), user,
                     QStringLiteral("--password"), password});
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("python3 did not start: ") + m_process.errorString();
        return;
    }
    // Waits for a whole line, since a read may bring only part of it; the ten seconds apply to
    // each wait, not to the sum.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(10000)) {
            m_error = QStringLiteral("the FTP peer did not start: ") +
                      QString::fromUtf8(m_process.readAllStandardError());
            return;
        }
    }
    m_port = m_process.readLine().trimmed().toInt();
    if (m_port <= 0) m_error = QStringLiteral("the FTP peer gave no port");
}

FtpPeer::~FtpPeer() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.closeWriteChannel(); // the peer ends when its input closes
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

namespace {

// The port in addr stays zero, so the system picks a free one and getsockname reads it back.
// Returns -1 on failure, with *port untouched.
int listenOnLoopback(quint16* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(addr.sin_port);
    return fd;
}

// False on a timeout or a poll error. A closed connection also counts as readable, and the recv
// that follows then tells the end.
bool waitReadable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

bool sendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop; MSG_NOSIGNAL makes a departed
        // client an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += n;
    }
    return true;
}

} // namespace

DribblingFtpPeer::DribblingFtpPeer(qint64 announcedSize, int chunk, int intervalMs)
    : m_size(announcedSize), m_chunk(chunk), m_intervalMs(intervalMs) {
    m_listen = listenOnLoopback(&m_port);
    if (m_listen >= 0) m_thread = std::thread([this] { serve(); });
}

DribblingFtpPeer::~DribblingFtpPeer() {
    // The thread still polls the listener until it sees the flag, so it is joined before the
    // descriptor is closed.
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_listen >= 0) ::close(m_listen);
}

QStringList DribblingFtpPeer::commands() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

void DribblingFtpPeer::serve() {
    while (!m_stop) {
        if (!waitReadable(m_listen, 50)) continue;
        const int control = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (control < 0) continue;
        session(control);
        ::close(control);
    }
}

void DribblingFtpPeer::session(int control) {
    if (!sendAll(control, "220 slow peer ready\r\n")) return;
    // Bytes received but not yet handled: a command may arrive in pieces, or several in one read.
    QByteArray pending;
    int dataListen = -1;
    while (!m_stop) {
        const qsizetype end = pending.indexOf("\r\n");
        if (end < 0) {
            if (!waitReadable(control, 50)) continue;
            char buf[512];
            const ssize_t n = ::recv(control, buf, sizeof buf, 0);
            if (n <= 0) break;
            pending.append(buf, n);
            continue;
        }
        const QByteArray line = pending.left(end);
        pending.remove(0, end + 2);
        // The verb is the text before the first space, or the whole line without one: "retr a.bin"
        // gives RETR, "quit" gives QUIT.
        const QByteArray verb = line.left(line.indexOf(' ') < 0 ? line.size() : line.indexOf(' ')).toUpper();
        {
            // commands() reads this list from the test's thread while the session appends to it.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_commands << (verb == "PASS" ? QStringLiteral("PASS") : QString::fromLatin1(line));
        }
        QByteArray reply;
        if (verb == "USER")
            reply = "331 password please";
        else if (verb == "PASS")
            reply = "230 logged in";
        else if (verb == "PWD")
            reply = "257 \"/\" is the current folder";
        else if (verb == "CWD")
            reply = "250 folder changed";
        else if (verb == "TYPE")
            reply = "200 type set";
        else if (verb == "SIZE")
            reply = "213 " + QByteArray::number(m_size);
        else if (verb == "REST")
            reply = "350 restarting";
        else if (verb == "EPSV") {
            quint16 dataPort = 0;
            // A repeated EPSV replaces the earlier listener, so at most one is open per session.
            if (dataListen >= 0) ::close(dataListen);
            dataListen = listenOnLoopback(&dataPort);
            reply = "229 Entering Extended Passive Mode (|||" + QByteArray::number(dataPort) + "|)";
        } else if (verb == "RETR" && dataListen >= 0) {
            // sendFile writes its own replies on the control connection, so the common reply below
            // is skipped. A RETR without an EPSV before it gets the 502.
            sendFile(control, dataListen);
            ::close(dataListen);
            dataListen = -1;
            continue;
        } else if (verb == "QUIT") {
            sendAll(control, "221 bye\r\n");
            break;
        } else {
            reply = "502 not here";
        }
        if (!sendAll(control, reply + "\r\n")) break;
    }
    if (dataListen >= 0) ::close(dataListen);
}

void DribblingFtpPeer::sendFile(int control, int dataListen) {
    // The client must connect to the announced port within five seconds, or the transfer is
    // refused with 425.
    if (!waitReadable(dataListen, 5000)) {
        sendAll(control, "425 no data connection\r\n");
        return;
    }
    const int data = ::accept4(dataListen, nullptr, nullptr, SOCK_CLOEXEC);
    if (data < 0) return;
    sendAll(control, "150 here it comes, slowly\r\n");
    const QByteArray chunk(m_chunk, 'x');
    qint64 left = m_size;
    bool gone = false;
    while (!m_stop && left > 0) {
        // The last part is cut to what remains: 2500 bytes in chunks of 1000 go out as 1000, 1000
        // and 500.
        const QByteArray part = chunk.left(qsizetype(std::min<qint64>(left, m_chunk)));
        if (!sendAll(data, part)) {
            gone = true;
            break;
        }
        left -= part.size();
        m_sent += part.size();
        // the pause, in short steps; a client that closes the data connection ends it
        for (int waited = 0; waited < m_intervalMs && !m_stop; waited += 10) {
            // Each step waits up to 10 ms, so an interval of 25 ms takes three steps, about 30 ms;
            // stopping or a closed connection is noticed within one step.
            pollfd p{data, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                char b[64];
                if (::recv(data, b, sizeof b, 0) <= 0) {
                    gone = true;
                    break;
                }
            }
        }
        if (gone) break;
    }
    ::close(data);
    // 226 only when every announced byte was sent; a client that left or a stop midway gives 426.
    sendAll(control, gone || left > 0 ? "426 transfer ended\r\n" : "226 done\r\n");
}

} // namespace nettest
