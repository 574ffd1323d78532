/*
 * Runs FTP requests over one reusable libcurl handle and turns their outcomes into true or false
 * plus an error text. A connection is opened first; later requests pass through begin(), then
 * build a Call, which resets the handle before request-specific options are set. The current
 * folder is kept here as an absolute path and put into the URLs, so requests do not depend on
 * where an earlier one left the server. Transfers also mark the client busy while libcurl calls
 * back for bytes and progress; those callbacks let Qt events run and notice a cancel. The result
 * is judged only after perform() returns, from libcurl's code together with what the callbacks
 * recorded.
 */
#include "platform/FtpClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <functional>
#include <mutex>

namespace platform {

namespace {

CURL* handleOf(void* p) {
    return static_cast<CURL*>(p);
}

// Milliseconds since the first call in this process, so a value means something only when compared
// with another one from here.
qint64 nowMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// FTP commands are lines of text: a line break inside a name would end the command early and make
// the rest a second command, and a NUL would cut a C string short.
bool hasLineBreakOrNul(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

// What a request hands over that nobody reads (the texts libcurl makes of a size answer, say)
// goes nowhere, never to the program's standard output.
size_t discard(char*, size_t size, size_t count, void*) {
    // Reporting the full count matters: libcurl takes a smaller number as a write error and ends
    // the request.
    return size * count;
}

} // namespace

// One libcurl request on the client's handle: the options every request shares, the error buffer
// and the server's last reply code.
struct FtpClient::Call {
    FtpClient& c;
    CURL* h;
    char errbuf[CURL_ERROR_SIZE] = {};

    // The reset clears what the previous request left on the handle, such as NOBODY, a QUOTE list
    // or pointers to its local variables, but keeps the live connection for reuse. Options of a
    // single request must therefore be set after the Call is built.
    explicit Call(FtpClient& client) : c(client), h(handleOf(client.m_curl)) {
        curl_easy_reset(h);
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        // The "*" matches every host, so a proxy named in the environment is not used.
        curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
        curl_easy_setopt(h, CURLOPT_USERNAME, c.m_user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, c.m_password.constData());
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(c.m_options.connectTimeoutMs));
        // This option counts whole seconds, so milliseconds are rounded up and kept at 1 or more:
        // 15000 gives 15, 1500 gives 2, and 0 gives 1.
        curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                         long(std::max(1, (c.m_options.responseTimeoutMs + 999) / 1000)));
        // Together with the next option: a transfer averaging less than 1 byte per second for that
        // many seconds fails as timed out.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME,
                         long(std::max(1, (c.m_options.stallTimeoutMs + 999) / 1000)));
        // libcurl changes to the target folder with one CWD of the whole path instead of one CWD
        // per level.
        curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
        curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L); // binary
        // Setting a port address switches libcurl to active mode; "-" lets it pick the machine's
        // default address.
        if (!c.m_options.passive) curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
        if (c.m_options.totalTimeoutMs > 0)
            curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(c.m_options.totalTimeoutMs));
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, discard);
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, discard);
    }

    // A transfer pauses for pending events and a cancel: libcurl calls back after every block and,
    // while no byte moves, at least once a second.
    void watch() {
        // libcurl skips the progress callback unless NOPROGRESS is turned off.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Call::pause);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &c);
    }
    // A result other than 0 makes perform() end with CURLE_ABORTED_BY_CALLBACK. The transfer
    // functions recognise a cancel by m_cancelRequested, not by that code, because a stop from the
    // write callback gives a different one.
    static int pause(void* client, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<FtpClient*>(client)->pauseTransfer(false) ? 1 : 0;
    }

    // Blocks the caller's thread until the request is over. Requests that did not call watch() run
    // no Qt events meanwhile, which is why they do not set m_busy.
    CURLcode perform(const QByteArray& url) {
        curl_easy_setopt(h, CURLOPT_URL, url.constData());
        return curl_easy_perform(h);
    }

    long replyCode() const {
        long code = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    // The failure in the client's error text: libcurl's code and reason, and the server's reply.
    void fail(const char* context, CURLcode code) {
        // libcurl does not fill the buffer for every failure; the general text for the code then
        // stands in.
        QString message = QString::fromUtf8(errbuf).trimmed();
        if (message.isEmpty()) message = QString::fromUtf8(curl_easy_strerror(code));
        const long reply = replyCode();
        // FTP replies from 400 up are refusals, so a 550 adds " (server reply 550)"; lower
        // replies, or 0 when none came, would say nothing about the failure.
        if (reply >= 400) message += QStringLiteral(" (server reply %1)").arg(reply);
        c.setError(context, int(code), message);
    }
};

FtpClient::FtpClient(const FtpOptions& options, QObject* parent) : QObject(parent), m_options(options) {
    // libcurl's global set-up is done once per process, however many clients are created and from
    // whichever threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_curl = curl_easy_init();
    if (!m_curl) setError("InternetOpen", 0, QStringLiteral("the FTP library could not start"));
}

FtpClient::~FtpClient() {
    if (m_curl) curl_easy_cleanup(handleOf(m_curl));
    // The password bytes are overwritten before the array releases its memory.
    m_password.fill('\0');
}

// The message is filled in last, so a "%1" inside a server's or libcurl's text stays as it is and
// is not taken for a placeholder.
void FtpClient::setError(const char* context, int code, const QString& message) {
    m_lastError =
        QStringLiteral("%1 error code: %2 Message: %3").arg(QLatin1String(context)).arg(code).arg(message);
}

// The gate of the operations that need a connection. It checks but does not claim the client: the
// two transfers set m_busy themselves. A refusal replaces the last error text, even while another
// transfer is running.
bool FtpClient::begin(const char* context) {
    if (m_busy) {
        setError(context, 0, QStringLiteral("another transfer of this client is under way"));
        return false;
    }
    if (!m_curl) {
        setError(context, 0, QStringLiteral("the FTP library could not start"));
        return false;
    }
    if (!m_connected) {
        setError(context, 0, QStringLiteral("not connected"));
        return false;
    }
    return true;
}

bool FtpClient::checkName(const char* context, const QString& name) {
    if (!hasLineBreakOrNul(name)) return true;
    setError(context, 0, QStringLiteral("a name with a line break cannot be sent to the server"));
    return false;
}

// Resolves a name against the current folder and removes "." and ".." steps: with "/a/b" current,
// "../c" becomes "/a/c", while "/x" stays "/x". File names for DELE and the rename commands pass
// through here too.
QString FtpClient::absoluteFolder(const QString& dir) const {
    QString path = dir.startsWith(QLatin1Char('/')) ? dir : m_folder + QLatin1Char('/') + dir;
    path = QDir::cleanPath(path);
    return path.isEmpty() ? QStringLiteral("/") : path;
}

// Folder "/a b/c" with file "x.txt" gives a path of "/%2Fa%20b/c/x.txt". Without a file the URL
// ends in a slash, which libcurl takes as a folder.
QByteArray FtpClient::urlOf(const QString& folder, const QString& file) const {
    // "%2F" makes the path absolute from the server's root; each name is encoded on its own
    QByteArray url = "ftp://" + QUrl::toAce(m_host) + ':' + QByteArray::number(m_port) + "/%2F";
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        url += QUrl::toPercentEncoding(part) + '/';
    if (!file.isEmpty()) url += QUrl::toPercentEncoding(file);
    return url;
}

// Does nothing in a program without a Qt application object. With an interval of 50, events that
// ran at 1000 ms run again at 1050 ms at the earliest, unless forced.
void FtpClient::letEventsRun(bool force) {
    if (!QCoreApplication::instance()) return;
    const qint64 now = nowMs();
    if (!force && m_options.eventIntervalMs > 0 && now - m_lastEvents < m_options.eventIntervalMs) return;
    // Noted before the events run, so a handler that leads back here finds the interval already
    // started.
    m_lastEvents = now;
    QCoreApplication::processEvents(m_options.userInput ? QEventLoop::AllEvents
                                                        : QEventLoop::ExcludeUserInputEvents);
}

// Once a cancel is requested no further events run. The flag is read again after the events
// because one of them may have called cancel().
bool FtpClient::pauseTransfer(bool force) {
    if (!m_cancelRequested) letEventsRun(force);
    return m_cancelRequested;
}

void FtpClient::cancel() {
    // Ignored when idle, so a late click cannot stop the next transfer; each transfer also clears
    // the flag as it starts.
    if (m_busy) m_cancelRequested = true;
}

// ---- connection ----

void FtpClient::CloseConnection() {
    // A handler run during a transfer can get here while libcurl is still working on the handle,
    // which must not be freed under it.
    if (m_busy) return;
    if (m_curl) {
        // a fresh handle drops the connection the old one kept
        curl_easy_cleanup(handleOf(m_curl));
        m_curl = curl_easy_init();
    }
    m_connected = false;
    m_folder = QStringLiteral("/");
}

bool FtpClient::OpenConnection(const QString& sServer, const QString& sPort, const QString& sUser,
                               const QString& sPassword) {
    const char* context = "InternetConnect";
    // Checked here as well because CloseConnection() returns without a word when busy, and the
    // code below would go on with the handle in use.
    if (m_busy) {
        setError(context, 0, QStringLiteral("another transfer of this client is under way"));
        return false;
    }
    CloseConnection();
    if (!m_curl) {
        setError(context, 0, QStringLiteral("the FTP library could not start"));
        return false;
    }
    const QString host = sServer.trimmed();
    bool portOk = false;
    const int port = sPort.trimmed().toInt(&portOk);
    // The host is placed directly into a URL, where these characters would end the host part or
    // change its meaning.
    if (host.isEmpty() || host.contains(QRegularExpression(QStringLiteral("[\\s/@?#\\\\]")))) {
        setError(context, 0, QStringLiteral("the server name \"%1\" is not a host name").arg(host));
        return false;
    }
    // A text that is no number sets portOk to false; "0" and "65536" parse but lie outside the
    // range.
    if (!portOk || port < 1 || port > 65535) {
        setError(context, 0, QStringLiteral("the port \"%1\" is not a port number").arg(sPort));
        return false;
    }
    if (hasLineBreakOrNul(sUser) || hasLineBreakOrNul(sPassword)) {
        setError(context, 0, QStringLiteral("a user name or password with a line break cannot be sent"));
        return false;
    }
    m_host = host;
    m_port = port;
    m_user = sUser.toUtf8();
    m_password.fill('\0');
    m_password = sPassword.toUtf8();

    Call call(*this);
    // Without a body the request logs in and lists nothing. m_connected is set only after it
    // succeeds, so a failed login leaves the client closed.
    curl_easy_setopt(call.h, CURLOPT_NOBODY, 1L);
    const CURLcode rc = call.perform("ftp://" + QUrl::toAce(m_host) + ':' + QByteArray::number(m_port) + '/');
    if (rc != CURLE_OK) {
        call.fail(context, rc);
        return false;
    }
    // The folder the server put the user in after login. The text belongs to the handle, so it is
    // copied at once; if the server named none, the root is used.
    const char* entry = nullptr;
    curl_easy_getinfo(call.h, CURLINFO_FTP_ENTRY_PATH, &entry);
    m_folder = entry && *entry ? QString::fromUtf8(entry) : QStringLiteral("/");
    m_connected = true;
    return true;
}

// ---- folders and files ----

QString FtpClient::GetFTPDirectory() {
    if (!begin("FtpGetCurrentDirectory")) return QString();
    return m_folder;
}

bool FtpClient::SetFTPDirectory(const QString& sDir) {
    const char* context = "FtpSetCurrentDirectory";
    if (!begin(context) || !checkName(context, sDir)) return false;
    const QString folder = absoluteFolder(sDir);
    Call call(*this);
    // A request for a folder without a body makes libcurl change into it, which tests that it can
    // be entered. m_folder changes only on success, so a refusal keeps the earlier folder.
    curl_easy_setopt(call.h, CURLOPT_NOBODY, 1L);
    const CURLcode rc = call.perform(urlOf(folder));
    if (rc != CURLE_OK) {
        call.fail(context, rc);
        return false;
    }
    m_folder = folder;
    return true;
}

// Sends raw FTP commands in list order; libcurl stops at the first one refused. The names are
// plain UTF-8 and not percent-encoded, since they are not part of a URL.
bool FtpClient::command(const char* context, const QStringList& commands) {
    if (!begin(context)) return false;
    curl_slist* list = nullptr;
    for (const QString& c : commands)
        list = curl_slist_append(list, c.toUtf8().constData());
    Call call(*this);
    curl_easy_setopt(call.h, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(call.h, CURLOPT_QUOTE, list);
    // the commands go before any change of folder: their names are given from the root
    const CURLcode rc = call.perform(urlOf(QStringLiteral("/")));
    // libcurl keeps only a pointer to the list, so it may be freed once perform() has returned,
    // but not before.
    curl_slist_free_all(list);
    if (rc != CURLE_OK) {
        call.fail(context, rc);
        return false;
    }
    return true;
}

bool FtpClient::CreateFTPDirectory(const QString& sDirectory) {
    const char* context = "CreateFTPDirectory";
    return checkName(context, sDirectory) &&
           command(context, {QStringLiteral("MKD ") + absoluteFolder(sDirectory)});
}

bool FtpClient::RemoveFTPDirectory(const QString& sDirectory) {
    const char* context = "RemoveFTPDirectory";
    return checkName(context, sDirectory) &&
           command(context, {QStringLiteral("RMD ") + absoluteFolder(sDirectory)});
}

bool FtpClient::DeleteFTPFile(const QString& sRemote) {
    const char* context = "DeleteFTPFile";
    return checkName(context, sRemote) &&
           command(context, {QStringLiteral("DELE ") + absoluteFolder(sRemote)});
}

bool FtpClient::RenameFTPFile(const QString& sExisting, const QString& sNewName) {
    const char* context = "RenameFTPFile";
    // Both commands go in one request because RNTO refers to the RNFR just before it on the same
    // connection; if RNFR is refused, RNTO is not sent.
    return checkName(context, sExisting) && checkName(context, sNewName) &&
           command(context, {QStringLiteral("RNFR ") + absoluteFolder(sExisting),
                             QStringLiteral("RNTO ") + absoluteFolder(sNewName)});
}

int FtpClient::GetFTPFileSize(const QString& sFile) {
    const char* context = "FtpFindFirstFile";
    if (!begin(context) || !checkName(context, sFile)) return kSizeFailed;
    Call call(*this);
    curl_easy_setopt(call.h, CURLOPT_NOBODY, 1L);
    const CURLcode rc = call.perform(urlOf(m_folder, sFile));
    if (rc == CURLE_REMOTE_FILE_NOT_FOUND) return kNoSuchFile;
    if (rc != CURLE_OK) {
        call.fail(context, rc);
        return kSizeFailed;
    }
    curl_off_t size = -1;
    curl_easy_getinfo(call.h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    if (size < 0) return kNoSuchFile; // the server knows no size: no such file
    // The result is an int: 2147483647 bytes can still be returned, 2147483648 fails.
    if (size > 0x7FFFFFFF) {
        setError(context, int(CURLE_FILESIZE_EXCEEDED),
                 QStringLiteral("the server gives a size of %1 bytes, more than 2 GiB").arg(qlonglong(size)));
        return kSizeFailed;
    }
    return int(size);
}

// ---- transfers ----

namespace {

// The bytes of a download as libcurl hands them over. The local file is opened with the first
// of them, once the server has given the file's size: a file it gives no size of, or one larger
// than the limit, is never opened.
struct DownloadSink {
    FtpClient* client = nullptr;
    CURL* h = nullptr;
    QString path, remote;
    qint64 maxBytes = 0;
    // Null until the first bytes pass the size checks, so afterwards a null file means that
    // nothing was opened locally.
    std::unique_ptr<QSaveFile> file;
    qint64 total = -1;        // the size the server gave
    qint64 written = 0;       // bytes in the file
    bool failed = false;      // the local file refused a write
    bool sizeUnknown = false; // bytes came without a size
    bool tooLarge = false;
    std::function<bool()> pause; // true: stop
};

// Returning fewer bytes than were offered makes libcurl stop with a write error. That code alone
// does not tell the reason, so a flag in the sink, or the client's cancel flag, records it first.
size_t writeDownload(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<DownloadSink*>(user);
    const qint64 n = qint64(size * count);
    if (!sink->file) {
        curl_off_t announced = -1;
        curl_easy_getinfo(sink->h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced <= 0) {
            sink->sizeUnknown = true;
            return 0;
        }
        sink->total = announced;
        if (sink->maxBytes > 0 && sink->total > sink->maxBytes) {
            sink->tooLarge = true;
            return 0;
        }
        sink->file = std::make_unique<QSaveFile>(sink->path);
        if (!sink->file->open(QIODevice::WriteOnly)) {
            sink->failed = true;
            return 0;
        }
    }
    // bytes beyond the size the server gave are not part of the file
    const qint64 take = std::min<qint64>(n, sink->total - sink->written);
    if (take > 0) {
        if (sink->file->write(data, take) != take) {
            sink->failed = true;
            return 0;
        }
        sink->written += take;
        emit sink->client->FileTransferProgress(sink->written, sink->total, sink->remote);
    }
    if (sink->pause()) return 0;
    return size * count;
}

struct UploadSource {
    FtpClient* client = nullptr;
    QFile* file = nullptr;
    QString remote;
    qint64 total = 0;
    qint64 sent = 0; // bytes handed to the library
    bool started = false;
    std::function<void()> events;
};

// Hands over at most 255 bytes per call, however large libcurl's buffer is, which sets the pace of
// the progress signals. The size read at the start is the limit, so bytes appended to the file
// later are not sent.
size_t readUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* src = static_cast<UploadSource*>(user);
    src->started = true;
    const qint64 want =
        std::min<qint64>({qint64(size * count), FtpClient::kBlockSize, src->total - src->sent});
    if (want <= 0) return 0;
    const qint64 got = src->file->read(buffer, want);
    // Returning 0 would mean the end of the file; a failed read has to abort the upload instead.
    if (got < 0) return CURL_READFUNC_ABORT;
    src->sent += got;
    // A shorter piece is normally the last one; its progress is signalled after the server has
    // accepted the upload.
    if (got == FtpClient::kBlockSize) {
        emit src->client->FileTransferProgress(src->sent, src->total, src->remote);
        src->events();
    }
    return size_t(got);
}

} // namespace

bool FtpClient::FTPDownloadFile(const QString& sLocal, const QString& sRemote) {
    const QString folder = sLocal.trimmed(), remote = sRemote.trimmed();
    // Blank arguments return false and leave the last error text unchanged.
    if (folder.isEmpty() || remote.isEmpty()) return false;
    const char* context = "FtpOpenFile:GetFile";
    if (!begin(context) || !checkName(context, remote)) return false;
    // The same name is used on the server and joined to the local folder, so separators and dot
    // names are refused: the target has to be a file directly inside that folder.
    if (remote.contains(QLatin1Char('/')) || remote.contains(QLatin1Char('\\')) ||
        remote == QLatin1String("..") || remote == QLatin1String(".")) {
        setError(context, 0, QStringLiteral("\"%1\" is not a file name of the current folder").arg(remote));
        return false;
    }

    Call call(*this);
    DownloadSink sink;
    sink.client = this;
    sink.h = call.h;
    sink.path = QDir(folder).filePath(remote);
    sink.remote = remote;
    sink.maxBytes = m_options.maxFileBytes;
    sink.pause = [this] { return pauseTransfer(false); };

    // Set before perform() because events run during it, and cleared right after it, ahead of the
    // checks, so that no failure path leaves the client busy.
    m_busy = true;
    m_cancelRequested = m_cancelled = false;
    m_lastEvents = nowMs();
    // one request: libcurl asks the size (SIZE) and refuses one above the limit before RETR
    curl_easy_setopt(call.h, CURLOPT_WRITEFUNCTION, writeDownload);
    curl_easy_setopt(call.h, CURLOPT_WRITEDATA, &sink);
    // libcurl can refuse a too large file before asking for it; writeDownload checks the limit
    // again when the first bytes come.
    if (m_options.maxFileBytes > 0)
        curl_easy_setopt(call.h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_options.maxFileBytes));
    call.watch();
    const CURLcode rc = call.perform(urlOf(m_folder, remote));
    m_busy = false;
    m_cancelled = m_cancelRequested;
    m_cancelRequested = false;

    auto fail = [&](const char* where, int code, const QString& message) {
        if (sink.file) sink.file->cancelWriting();
        setError(where, code, message);
        return false;
    };
    // The total is still unset when no usable bytes came, as with an empty or refused file; the
    // size libcurl knows is then needed for the checks and messages below.
    if (sink.total < 0) {
        curl_off_t announced = -1;
        curl_easy_getinfo(call.h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        sink.total = announced;
    }
    // Chooses the context of the error text: for 1000 bytes the full blocks of 255 end at 765, so
    // a stop at 700 is reported as InternetReadFile and one at 800 as InternetReadFile2.
    const qint64 fullBlocks = (std::max<qint64>(0, sink.total) / kBlockSize) * kBlockSize;
    const char* reading = sink.written < fullBlocks ? "InternetReadFile" : "InternetReadFile2";
    // Tested first because stopping from the write callback also yields a libcurl error, which
    // would otherwise be reported as an ordinary failure.
    if (m_cancelled)
        return fail(sink.file ? reading : context, int(CURLE_ABORTED_BY_CALLBACK),
                    QStringLiteral("the transfer was cancelled after %1 bytes").arg(sink.written));
    if (sink.failed)
        return fail(sink.file ? "InternetReadFile" : context, 0,
                    QStringLiteral("the local file cannot be written: %1")
                        .arg(sink.file ? sink.file->errorString() : QStringLiteral("no file")));
    if (sink.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
        return fail(context, int(CURLE_FILESIZE_EXCEEDED),
                    QStringLiteral("the file is %1 bytes, more than the limit of %2 bytes")
                        .arg(qlonglong(sink.total))
                        .arg(m_options.maxFileBytes));
    // a file the server does not have, has no size of or is empty: nothing to fetch, no new error
    if (rc == CURLE_REMOTE_FILE_NOT_FOUND || sink.sizeUnknown || (rc == CURLE_OK && sink.total <= 0)) {
        if (sink.file) sink.file->cancelWriting();
        return false;
    }
    // From here the size is known and within the limit. A short count is a failure even when
    // libcurl reports success, and the temporary file is dropped.
    if (rc != CURLE_OK || sink.written < sink.total) {
        if (sink.file) sink.file->cancelWriting();
        const char* where = sink.file || rc == CURLE_PARTIAL_FILE ? reading : context;
        if (rc != CURLE_OK)
            call.fail(where, rc);
        else
            setError(where, int(CURLE_PARTIAL_FILE),
                     QStringLiteral("%1 of %2 bytes arrived").arg(sink.written).arg(sink.total));
        return false;
    }
    // At this point written equals the total and is above 0, so the file exists and is open. The
    // signal goes out before commit() puts the new file in place of the old one.
    emit FileTransferProgress(sink.written, sink.written, remote);
    if (!sink.file->commit()) {
        setError("InternetReadFile2", 0,
                 QStringLiteral("the local file cannot be written: %1").arg(sink.file->errorString()));
        return false;
    }
    // Forced, so that waiting events run however recently the last ones did. m_busy is already
    // false, so a handler may start another operation on this client; nothing after this line uses
    // the handle.
    letEventsRun(true);
    return true;
}

bool FtpClient::FTPUploadFile(const QString& sLocal, const QString& sRemote) {
    const QString local = sLocal.trimmed(), remote = sRemote.trimmed();
    if (local.isEmpty() || remote.isEmpty()) return false;
    const char* context = "FtpOpenFile:PutFile";
    if (!begin(context) || !checkName(context, remote)) return false;
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(context, 0, QStringLiteral("the local file cannot be read: %1").arg(file.errorString()));
        return false;
    }
    UploadSource src;
    src.client = this;
    src.file = &file;
    src.remote = remote;
    src.total = file.size();
    // Only lets events run and returns nothing; a cancel made in one of them is picked up by the
    // progress callback set in watch().
    src.events = [this] { letEventsRun(false); };

    m_busy = true;
    m_cancelRequested = m_cancelled = false;
    m_lastEvents = nowMs();
    Call call(*this);
    call.watch();
    curl_easy_setopt(call.h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(call.h, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(call.h, CURLOPT_READDATA, &src);
    curl_easy_setopt(call.h, CURLOPT_INFILESIZE_LARGE, curl_off_t(src.total));
    const CURLcode rc = call.perform(urlOf(m_folder, remote));
    m_busy = false;
    m_cancelled = m_cancelRequested;
    m_cancelRequested = false;

    if (m_cancelled) {
        setError(src.started ? "InternetWriteFile" : "FtpOpenFile:PutFile", int(CURLE_ABORTED_BY_CALLBACK),
                 QStringLiteral("the transfer was cancelled after %1 bytes").arg(src.sent));
        return false;
    }
    // Fewer bytes sent than the size read at the start counts as a failure even with a good result
    // code. The context again tells the stage: not started, within the full blocks, or in the
    // remainder.
    if (rc != CURLE_OK || src.sent < src.total) {
        const qint64 fullBlocks = (src.total / kBlockSize) * kBlockSize;
        const char* where = !src.started            ? "FtpOpenFile:PutFile"
                            : src.sent < fullBlocks ? "InternetWriteFile"
                                                    : "InternetWriteFile2";
        call.fail(where, rc == CURLE_OK ? CURLE_SEND_ERROR : rc);
        return false;
    }
    // Reports the remainder: 600 bytes signal 255 and 510 while being read, and 600 here. A file
    // of 510 bytes has had its last signal already, and an empty one gives none.
    if (src.total % kBlockSize != 0) emit FileTransferProgress(src.sent, src.sent, remote);
    letEventsRun(true);
    return true;
}

} // namespace platform
