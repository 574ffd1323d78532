#include "FtpPeer.h"

#include "TestSupport.h"

namespace nettest {

FtpPeer::FtpPeer(const QString& root, const QString& user, const QString& password) {
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {testsupport::sourcePath(QStringLiteral("tools/ftp-peer/ftp_peer.py")),
                     QStringLiteral("--root"), root, QStringLiteral("--user"), user,
                     QStringLiteral("--password"), password});
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("python3 did not start: ") + m_process.errorString();
        return;
    }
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

} // namespace nettest
