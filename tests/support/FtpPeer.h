#pragma once

#include <QProcess>
#include <QString>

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

} // namespace nettest
