#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>

namespace nettest {

// The FTP peer of the tests (tools/ftp-peer/ftp_peer.py, Debian's pyftpdlib), started on
// 127.0.0.1 and a free port, serving a folder to one user; it ends with the test.
class FtpPeer {
public:
    FtpPeer(const QString& root, const QString& user, const QString& password);
    ~FtpPeer();
    FtpPeer(const FtpPeer&) = delete;
    FtpPeer& operator=(const FtpPeer&) = delete;

    bool ok() const { return m_port > 0; }
    QString error() const { return m_error; }
    QString port() const { return QString::number(m_port); }

private:
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};

// A slow FTP server in a thread of the test, on 127.0.0.1: it logs any user in, gives every file
// the announced size and, asked for one, sends it in chunks of `chunk` bytes, one every
// `intervalMs`, until the client goes (or the peer stops), however long that takes. Bytes keep
// moving, so no stall limit ends such a transfer.
class DribblingFtpPeer {
public:
    DribblingFtpPeer(qint64 announcedSize, int chunk, int intervalMs);
    ~DribblingFtpPeer();
    DribblingFtpPeer(const DribblingFtpPeer&) = delete;
    DribblingFtpPeer& operator=(const DribblingFtpPeer&) = delete;

    bool ok() const { return m_listen >= 0; }
    QString port() const { return QString::number(m_port); }
    // The commands received, in order (the password left out).
    QStringList commands() const;
    // The bytes of files sent so far.
    qint64 bytesSent() const { return m_sent; }

private:
    void serve();
    void session(int control);
    void sendFile(int control, int dataListen);

    qint64 m_size;
    int m_chunk, m_intervalMs;
    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_sent{0};
    mutable std::mutex m_mutex;
    QStringList m_commands;
    std::thread m_thread;
};

} // namespace nettest
