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
    int totalTimeoutMs = 0;        // a request that takes longer fails, however its bytes move (0: none)
    qint64 maxFileBytes = 0;       // a download whose size is larger fails before it starts (0: none)
    // Pending events run during a transfer at most this often (0: after every block). User input
    // waits until the transfer ends, so no window can start another transfer meanwhile, unless
    // userInput is set: then the caller keeps the other windows from taking input (an
    // application-modal wait window with a cancel button, say).
    int eventIntervalMs = 50;
    bool userInput = false;
};

// A small FTP client over libcurl: at most one connection, binary transfers streamed (downloads
// in the blocks libcurl hands over, uploads in blocks of 255 bytes) with a progress signal per
// block, every operation reporting success as true or false and keeping a readable text of the
// last failure ("<context> error code: <n> Message: <text>"). It raises nothing to its caller.
// A transfer can be cancelled (cancel(), from an event that runs during it), is bounded by the
// total time-out and a download by the size limit.
//
// The user name and password go to libcurl as options, never into a URL, an error text or a log.
// Names and folders that reach the server are refused when they hold a line break or a NUL. A
// download is written under a temporary name beside its target and replaces the target only when
// it is complete. A transfer runs on the caller's thread; while it lets pending events run, a
// second call on the same client fails ("busy") instead of running inside the first.
class FtpClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kBlockSize = 255; // of an upload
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
    // all of it was read. An earlier copy stays as it was unless the whole file arrived. One
    // request: the size the server gives and the bytes of the file. A file of 0 bytes, one whose
    // size the server does not give and a missing one are not fetched (no new error text); one
    // larger than the size limit is refused before any byte of it is read.
    bool FTPDownloadFile(const QString& sLocal, const QString& sRemote);
    // The current folder ("" when not connected).
    QString GetFTPDirectory();
    bool SetFTPDirectory(const QString& sDir);
    // The size of a file of the current folder; kNoSuchFile (without a new error text) when it
    // does not exist, kSizeFailed when the server could not be asked or gives a size of 2 GiB or
    // more.
    int GetFTPFileSize(const QString& sFile);

    // Asks the transfer under way to stop: it ends as a failure ("cancelled") at the next block
    // or pending-events pause. Without a transfer under way, nothing happens.
    void cancel();
    // Whether the last transfer ended because it was cancelled.
    bool wasCancelled() const { return m_cancelled; }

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
    // A pause of a transfer: pending events run (at most every eventIntervalMs unless forced);
    // true when the transfer is to stop.
    bool pauseTransfer(bool force);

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
    bool m_cancelRequested = false;
    bool m_cancelled = false;
};

} // namespace platform
