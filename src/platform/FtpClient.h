#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace platform {

struct FtpOptions {
    int connectTimeoutMs = 10000;
    int responseTimeoutMs = 15000; // the server's answer to one command
    int stallTimeoutMs = 15000;    // a transfer that moves no byte for this long fails
    bool passive = true;           // false: active mode (the server connects back)
    // Pending events run during a transfer at most this often (0: after every block). User input
    // waits until the transfer ends, so no window can start another transfer meanwhile.
    int eventIntervalMs = 50;
};

// A small FTP client over libcurl: at most one connection, binary transfers streamed in blocks
// of 255 bytes with a progress signal per block, every operation reporting success as true or
// false and keeping a readable text of the last failure ("<context> error code: <n> Message:
// <text>"). It raises nothing to its caller.
//
// The user name and password go to libcurl as options, never into a URL, an error text or a log.
// Names and folders that reach the server are refused when they hold a line break or a NUL. A
// download is written under a temporary name beside its target and replaces the target only when
// it is complete. A transfer runs on the caller's thread; while it lets pending events run, a
// second call on the same client fails ("busy") instead of running inside the first.
class FtpClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kBlockSize = 255;
    // GetFTPFileSize: the file does not exist / the size could not be asked.
    static constexpr int kNoSuchFile = -1;
    static constexpr int kSizeFailed = -2;

    explicit FtpClient(const FtpOptions& options = {}, QObject* parent = nullptr);
    ~FtpClient() override;

    QString GetLastErrorMessage() const { return m_lastError; }
    bool isConnected() const { return m_connected; }
    bool isBusy() const { return m_busy; }

    void CloseConnection();
    bool RenameFTPFile(const QString& sExisting, const QString& sNewName);
    bool CreateFTPDirectory(const QString& sDirectory);
    bool RemoveFTPDirectory(const QString& sDirectory);
    bool DeleteFTPFile(const QString& sRemote);
    // Connects and logs in (closing an earlier connection first). The port is a text ("21").
    bool OpenConnection(const QString& sServer, const QString& sPort, const QString& sUser,
                        const QString& sPassword);
    // Sends a local file to a file of the current folder; true when all of it was written.
    bool FTPUploadFile(const QString& sLocal, const QString& sRemote);
    // Fetches a file of the current folder into sLocal (a folder) under the same name; true when
    // all of it was read. An earlier copy stays as it was unless the whole file arrived.
    bool FTPDownloadFile(const QString& sLocal, const QString& sRemote);
    // The current folder ("" when not connected).
    QString GetFTPDirectory();
    bool SetFTPDirectory(const QString& sDir);
    // The size of a file of the current folder; kNoSuchFile (without a new error text) when it
    // does not exist, kSizeFailed when the server could not be asked.
    int GetFTPFileSize(const QString& sFile);

signals:
    void FileTransferProgress(qint64 lCurrentBytes, qint64 lTotalBytes, const QString& remote);
    // Declared for the class's users; never raised.
    void StateChanged(int state);

private:
    struct Call;
    friend struct Call;
    bool begin(const char* context);
    bool command(const char* context, const QStringList& commands);
    bool checkName(const char* context, const QString& name);
    QByteArray urlOf(const QString& folder, const QString& file = QString()) const;
    QString absoluteFolder(const QString& dir) const;
    void setError(const char* context, int code, const QString& message);
    void letEventsRun(bool force);

    FtpOptions m_options;
    void* m_curl = nullptr;
    bool m_connected = false;
    bool m_busy = false;
    QString m_host;
    int m_port = 21;
    QByteArray m_user, m_password;
    QString m_folder = QStringLiteral("/");
    QString m_lastError;
    qint64 m_lastEvents = 0;
};

} // namespace platform
