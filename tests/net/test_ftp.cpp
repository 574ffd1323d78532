// The FTP client against a real FTP server (pyftpdlib) started by the test on 127.0.0.1, with a
// small tree /PART/IMG/, and against a peer that never answers.

#include "FtpPeer.h"
#include "NetSupport.h"
#include "TestSupport.h"

#include "platform/FtpClient.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

using platform::FtpClient;
using platform::FtpOptions;
using testsupport::TempFolder;

namespace {

// The peer is started with this pair and connect() logs in with it. The log-in test also searches
// an error text for the password, so it has to be a string that would not turn up there by chance.
const QString kUser = QStringLiteral("woga");
const QString kPassword = QStringLiteral("s3cret-Pw");

// Fills n bytes with a pattern that rises by 7 and wraps at 256, so bytes(600, 88) starts 88, 95,
// 102. The pattern repeats after 256 bytes, not 255, so a block of 255 that is lost, doubled or
// swapped changes the content and fails the comparison. For n = 0 the result is empty.
QByteArray bytes(int n, char seed) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(seed + i * 7);
    return b;
}

// googletest builds a new fixture for each TEST_F, so the tests that rename, delete or upload
// files start from the same tree and cannot disturb one another.
class Ftp : public ::testing::Test {
protected:
    // The tree is written before the peer starts on it. A failed ASSERT here is fatal to the
    // set-up, and googletest then skips the test body, so no test goes on to use a peer that did
    // not start.
    void SetUp() override {
        QDir().mkpath(server.file(QStringLiteral("PART/IMG")));
        // The seed is the size cut to a char, so a test can rebuild the expected content from the
        // size alone: 600 gives 88, and 300000 gives the bit pattern of 224. huge1.jpg holds 100
        // bytes on disk; the 3 GiB that the limit test expects is what the server announces, not
        // what is stored.
        for (const auto& [name, size] : std::vector<std::pair<QString, int>>{{"p0.jpg", 0},
                                                                             {"p510.jpg", 510},
                                                                             {"p600.jpg", 600},
                                                                             {"cut700.jpg", 700},
                                                                             {"p300000.jpg", 300000},
                                                                             {"huge1.jpg", 100}})
            server.write(QStringLiteral("PART/IMG/") + name, bytes(size, char(size)));
        peer = std::make_unique<nettest::FtpPeer>(server.path(), kUser, kPassword);
        ASSERT_TRUE(peer->ok()) << peer->error().toStdString();
    }
    bool connect(FtpClient& c, const QString& password = kPassword) {
        return c.OpenConnection(QStringLiteral("127.0.0.1"), peer->port(), kUser, password);
    }
    QString serverFile(const QString& relative) const { return server.file(relative); }

    // Members are destroyed in reverse order, so the peer declared below goes away before the
    // folder it serves. Keep the peer last.
    TempFolder server, local;
    std::unique_ptr<nettest::FtpPeer> peer;
};

// One client goes through a refused log-in, calls without a connection, and then a good log-in,
// which shows that a failure leaves the object usable.
TEST_F(Ftp, LogInIsRefusedWithTheServersReasonAndNoPassword) {
    FtpClient c;
    EXPECT_FALSE(connect(c, QStringLiteral("wrong-Pw")));
    EXPECT_FALSE(c.isConnected());
    const QString error = c.GetLastErrorMessage();
    // 67 is libcurl's code for a denied log-in. The text before it names the failing step, and the
    // other tests rely on the same form to tell which operation wrote the message.
    EXPECT_TRUE(error.startsWith(QStringLiteral("InternetConnect error code: 67 Message: ")))
        << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("wrong-Pw")));
    EXPECT_FALSE(error.contains(kPassword));
    // not connected: every operation fails with its own context
    EXPECT_FALSE(c.SetFTPDirectory(QStringLiteral("/PART")));
    EXPECT_TRUE(c.GetLastErrorMessage().startsWith(QStringLiteral("FtpSetCurrentDirectory error code:")));
    EXPECT_EQ(c.GetFTPDirectory(), QString());
    // Without a connection the answer is kSizeFailed, not kNoSuchFile: the client could not ask,
    // so it must not claim that the file is missing.
    EXPECT_EQ(c.GetFTPFileSize(QStringLiteral("p600.jpg")), FtpClient::kSizeFailed);
    EXPECT_FALSE(c.FTPDownloadFile(local.path(), QStringLiteral("p600.jpg")));

    EXPECT_TRUE(connect(c));
    EXPECT_TRUE(c.isConnected());
    EXPECT_EQ(c.GetFTPDirectory(), QStringLiteral("/"));
    // a bad server name or port never reaches the library
    FtpClient other;
    EXPECT_FALSE(other.OpenConnection(QStringLiteral("user@host"), peer->port(), kUser, kPassword));
    // 99999 is above 65535, the highest TCP port.
    EXPECT_FALSE(
        other.OpenConnection(QStringLiteral("127.0.0.1"), QStringLiteral("99999"), kUser, kPassword));
    // A line break ends an FTP command, so the text after it would be read as a command of its own
    // if it were sent with the password.
    EXPECT_FALSE(other.OpenConnection(QStringLiteral("127.0.0.1"), peer->port(), kUser, "pw\r\nDELE x"));
}

// The steps depend on each other: relative names are resolved against the folder left by the step
// before, and the error checks compare with the message left by an earlier call.
TEST_F(Ftp, FoldersAreChangedMadeAndRemoved) {
    FtpClient c;
    ASSERT_TRUE(connect(c));
    EXPECT_TRUE(c.SetFTPDirectory(QStringLiteral("/PART/IMG")));
    EXPECT_EQ(c.GetFTPDirectory(), QStringLiteral("/PART/IMG"));
    // The move is relative, yet GetFTPDirectory must report the resolved absolute path, /PART, and
    // not a path that ends in "..".
    EXPECT_TRUE(c.SetFTPDirectory(QStringLiteral("..")));
    EXPECT_EQ(c.GetFTPDirectory(), QStringLiteral("/PART"));
    EXPECT_TRUE(c.SetFTPDirectory(QStringLiteral("IMG")));
    EXPECT_EQ(c.GetFTPDirectory(), QStringLiteral("/PART/IMG"));
    const QString before = c.GetLastErrorMessage();
    EXPECT_FALSE(c.SetFTPDirectory(QStringLiteral("/NOPE")));
    EXPECT_EQ(c.GetFTPDirectory(), QStringLiteral("/PART/IMG")) << "a failed change keeps the folder";
    EXPECT_NE(c.GetLastErrorMessage(), before);
    EXPECT_TRUE(c.GetLastErrorMessage().startsWith(QStringLiteral("FtpSetCurrentDirectory error code: 9")));

    EXPECT_TRUE(c.CreateFTPDirectory(QStringLiteral("NEW")));
    EXPECT_TRUE(QFileInfo(serverFile("PART/IMG/NEW")).isDir());
    // The folder exists from the call above, so the same request now has to fail. The second
    // removal below works the same way.
    EXPECT_FALSE(c.CreateFTPDirectory(QStringLiteral("NEW")));
    EXPECT_TRUE(c.GetLastErrorMessage().startsWith(QStringLiteral("CreateFTPDirectory error code:")));
    EXPECT_TRUE(c.RemoveFTPDirectory(QStringLiteral("NEW")));
    EXPECT_FALSE(QFileInfo::exists(serverFile("PART/IMG/NEW")));
    EXPECT_FALSE(c.RemoveFTPDirectory(QStringLiteral("NEW")));
    EXPECT_TRUE(c.GetLastErrorMessage().startsWith(QStringLiteral("RemoveFTPDirectory error code:")));
    // a line break would smuggle a second command to the server
    EXPECT_FALSE(c.CreateFTPDirectory(QStringLiteral("X\r\nDELE p600.jpg")));
    // The current folder is still /PART/IMG, so the relative name in the refused text would have
    // hit this very file. That it is still there shows that no second command ran.
    EXPECT_TRUE(QFileInfo::exists(serverFile("PART/IMG/p600.jpg")));
}

// Results are checked on the server's disk as well as by return value, so a client that reports
// success without doing the work is caught.
TEST_F(Ftp, FilesAreRenamedDeletedAndSized) {
    FtpClient c;
    ASSERT_TRUE(connect(c));
    ASSERT_TRUE(c.SetFTPDirectory(QStringLiteral("/PART/IMG")));
    EXPECT_EQ(c.GetFTPFileSize(QStringLiteral("p600.jpg")), 600);
    // An empty file has a valid size of 0 here, although FTPDownloadFile refuses to fetch it.
    EXPECT_EQ(c.GetFTPFileSize(QStringLiteral("p0.jpg")), 0);
    const QString before = c.GetLastErrorMessage();
    EXPECT_EQ(c.GetFTPFileSize(QStringLiteral("missing.jpg")), FtpClient::kNoSuchFile);
    EXPECT_EQ(c.GetLastErrorMessage(), before) << "a missing file sets no error text";

    EXPECT_TRUE(c.RenameFTPFile(QStringLiteral("p510.jpg"), QStringLiteral("r510.jpg")));
    EXPECT_TRUE(QFileInfo::exists(serverFile("PART/IMG/r510.jpg")));
    // p510.jpg was renamed away just above, so the source no longer exists.
    EXPECT_FALSE(c.RenameFTPFile(QStringLiteral("p510.jpg"), QStringLiteral("again.jpg")));
    EXPECT_TRUE(c.GetLastErrorMessage().startsWith(QStringLiteral("RenameFTPFile error code:")));
    EXPECT_TRUE(c.DeleteFTPFile(QStringLiteral("r510.jpg")));
    EXPECT_FALSE(QFileInfo::exists(serverFile("PART/IMG/r510.jpg")));
    EXPECT_FALSE(c.DeleteFTPFile(QStringLiteral("r510.jpg")));
    EXPECT_TRUE(c.GetLastErrorMessage().startsWith(QStringLiteral("DeleteFTPFile error code:")));
}

// A download reports each block and then repeats the full size once as a final event. For 600
// bytes that arrive in one block the events are (600, 600) and (600, 600).
TEST_F(Ftp, DownloadsMoveTheBlocksLibcurlHandsOverWithAProgressEventEachAndAFinalOne) {
    FtpClient c;
    ASSERT_TRUE(connect(c));
    ASSERT_TRUE(c.SetFTPDirectory(QStringLiteral("/PART/IMG")));
    for (const auto& [name, size] : std::vector<std::pair<QString, int>>{
             {"p600.jpg", 600}, {"p510.jpg", 510}, {"p300000.jpg", 300000}}) {
        SCOPED_TRACE(name.toStdString());
        std::vector<std::pair<qint64, qint64>> seen;
        // A lambda connected without a context object runs directly inside the emitting call, so
        // seen is complete when FTPDownloadFile returns. The link must be cut before the iteration
        // ends, because the client outlives seen.
        auto link = QObject::connect(&c, &FtpClient::FileTransferProgress,
                                     [&](qint64 cur, qint64 total, const QString&) {
                                         seen.push_back({cur, total});
                                     });
        // an older, longer copy is replaced by exactly the downloaded bytes
        local.write(name, QByteArray(400000, 'x'));
        EXPECT_TRUE(c.FTPDownloadFile(local.path(), name));
        QObject::disconnect(link);
        EXPECT_EQ(local.read(name), bytes(size, char(size)));
        // one event per block, growing to the whole size, and the final one
        ASSERT_GE(seen.size(), 2u);
        // The last two entries are equal: the block that completed the file, then the final event.
        EXPECT_EQ(seen.back(), std::make_pair(qint64(size), qint64(size)));
        EXPECT_EQ(seen[seen.size() - 2], std::make_pair(qint64(size), qint64(size)));
        // The loop stops before the last pair, because those two are equal and the strict
        // comparison would fail on them. With just two events it does not run at all.
        for (size_t i = 0; i + 2 < seen.size(); ++i) {
            EXPECT_LT(seen[i].first, seen[i + 1].first);
            EXPECT_EQ(seen[i].second, size);
        }
        // far fewer events than blocks of 255 bytes would raise
        if (size > 100000) {
            // With blocks of 255 the bound is 300000 / 255 / 4 = 294 in whole numbers, against the
            // 1177 events that one per such block would raise.
            EXPECT_LT(seen.size(), size_t(size / FtpClient::kBlockSize / 4));
        }
    }
    // a file of 0 bytes is not fetched and leaves no file; a missing one neither
    EXPECT_FALSE(c.FTPDownloadFile(local.path(), QStringLiteral("p0.jpg")));
    EXPECT_FALSE(QFileInfo::exists(local.file(QStringLiteral("p0.jpg"))));
    EXPECT_FALSE(c.FTPDownloadFile(local.path(), QStringLiteral("missing.jpg")));
    EXPECT_FALSE(QFileInfo::exists(local.file(QStringLiteral("missing.jpg"))));
    // blank arguments and names with a folder in them are refused
    EXPECT_FALSE(c.FTPDownloadFile(QStringLiteral("  "), QStringLiteral("p600.jpg")));
    EXPECT_FALSE(c.FTPDownloadFile(local.path(), QStringLiteral(" ")));
    // The name is also the local file name, so a path in it could place the file outside the
    // chosen folder.
    EXPECT_FALSE(c.FTPDownloadFile(local.path(), QStringLiteral("../p600.jpg")));
    // a folder that cannot take the file
    EXPECT_FALSE(c.FTPDownloadFile(local.file(QStringLiteral("no/such/folder")), QStringLiteral("p600.jpg")));
    EXPECT_FALSE(c.GetLastErrorMessage().isEmpty());
}

// The InternetReadFile context marks a failure while data was moving; a download refused
// beforehand reports FtpOpenFile:GetFile instead. The older copy may be replaced only after a
// complete transfer.
TEST_F(Ftp, ACutTransferKeepsTheOlderCopyAndSaysWhereItStopped) {
    FtpClient c;
    ASSERT_TRUE(connect(c));
    ASSERT_TRUE(c.SetFTPDirectory(QStringLiteral("/PART/IMG")));
    local.write(QStringLiteral("cut700.jpg"), "the older copy");
    EXPECT_FALSE(c.FTPDownloadFile(local.path(), QStringLiteral("cut700.jpg")));
    EXPECT_EQ(local.read(QStringLiteral("cut700.jpg")), QByteArray("the older copy"));
    EXPECT_TRUE(c.GetLastErrorMessage().startsWith(QStringLiteral("InternetReadFile error code: ")))
        << c.GetLastErrorMessage().toStdString();
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList{"cut700.jpg"})
        << "no temporary file is left";
}

// Uploads count in fixed blocks and, unlike downloads, add no closing event. 600 is 255 + 255 + 90
// and gives three events; 510 is exactly two blocks and must not be followed by an empty third.
TEST_F(Ftp, UploadsSendBlocksOf255AndTheLastPart) {
    FtpClient c;
    ASSERT_TRUE(connect(c));
    ASSERT_TRUE(c.SetFTPDirectory(QStringLiteral("/PART/IMG")));
    const struct {
        int size;
        std::vector<std::pair<qint64, qint64>> events;
    } cases[] = {
        {600, {{255, 600}, {510, 600}, {600, 600}}},
        {510, {{255, 510}, {510, 510}}},
        {100, {{100, 100}}},
    };
    for (const auto& t : cases) {
        const QString name = QStringLiteral("up%1.jpg").arg(t.size);
        local.write(name, bytes(t.size, 3));
        std::vector<std::pair<qint64, qint64>> seen;
        auto link = QObject::connect(&c, &FtpClient::FileTransferProgress,
                                     [&](qint64 cur, qint64 total, const QString&) {
                                         seen.push_back({cur, total});
                                     });
        EXPECT_TRUE(c.FTPUploadFile(local.file(name), name)) << t.size;
        QObject::disconnect(link);
        EXPECT_EQ(seen, t.events) << t.size;
        // The file is read straight from the server's folder, so the check does not depend on the
        // client's own download.
        QFile up(serverFile(QStringLiteral("PART/IMG/") + name));
        ASSERT_TRUE(up.open(QIODevice::ReadOnly));
        EXPECT_EQ(up.readAll(), bytes(t.size, 3));
    }
    EXPECT_FALSE(c.FTPUploadFile(local.file(QStringLiteral("none.jpg")), QStringLiteral("none.jpg")));
    EXPECT_TRUE(c.GetLastErrorMessage().startsWith(QStringLiteral("FtpOpenFile:PutFile error code:")));
    EXPECT_FALSE(c.SetFTPDirectory(QStringLiteral("/NOPE")));
    c.CloseConnection();
    EXPECT_FALSE(c.isConnected());
    // up100.jpg exists locally since the loop above, so the closed connection is what makes this
    // upload fail.
    EXPECT_FALSE(c.FTPUploadFile(local.file(QStringLiteral("up100.jpg")), QStringLiteral("x.jpg")));
}

// Progress events run the caller's code in the middle of a transfer, and that code may call the
// client again. The inner call must be refused without harming the outer one.
TEST_F(Ftp, ATransferCannotBeStartedAgainWhileItLetsEventsRun) {
    FtpClient c;
    ASSERT_TRUE(connect(c));
    ASSERT_TRUE(c.SetFTPDirectory(QStringLiteral("/PART/IMG")));
    // Starts as true, so the check for false further down also proves that the slot ran and made
    // the inner call.
    bool inner = true;
    QString innerError;
    int events = 0;
    auto link = QObject::connect(&c, &FtpClient::FileTransferProgress, [&](qint64, qint64, const QString&) {
        if (++events != 1) return; // the first block, while the transfer is under way
        EXPECT_TRUE(c.isBusy());
        inner = c.FTPDownloadFile(local.path(), QStringLiteral("p510.jpg"));
        // Copied at once, because the outer transfer is still running and may change the message
        // before it returns.
        innerError = c.GetLastErrorMessage();
    });
    EXPECT_TRUE(c.FTPDownloadFile(local.path(), QStringLiteral("p600.jpg")));
    QObject::disconnect(link);
    EXPECT_FALSE(inner);
    EXPECT_TRUE(innerError.contains(QStringLiteral("under way"))) << innerError.toStdString();
    EXPECT_FALSE(c.isBusy());
    EXPECT_FALSE(QFileInfo::exists(local.file(QStringLiteral("p510.jpg"))));
}

TEST_F(Ftp, ADownloadLargerThanTheLimitIsRefusedBeforeAnyByteOfIt) {
    FtpOptions options;
    // One byte below the size of p600.jpg, so the test sits right at the edge, while p510.jpg
    // still fits.
    options.maxFileBytes = 599;
    FtpClient c(options);
    ASSERT_TRUE(connect(c));
    ASSERT_TRUE(c.SetFTPDirectory(QStringLiteral("/PART/IMG")));
    int events = 0;
    QObject::connect(&c, &FtpClient::FileTransferProgress, [&](qint64, qint64, const QString&) { ++events; });
    local.write(QStringLiteral("p600.jpg"), "the older copy");
    // 600 bytes, and a server that says 3 GiB
    for (const char* name : {"p600.jpg", "huge1.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(c.FTPDownloadFile(local.path(), QString::fromLatin1(name)));
        EXPECT_TRUE(c.GetLastErrorMessage().startsWith(QStringLiteral("FtpOpenFile:GetFile error code: 63")))
            << c.GetLastErrorMessage().toStdString();
        EXPECT_TRUE(c.GetLastErrorMessage().contains(QStringLiteral("limit of 599 bytes")));
    }
    // Must be checked before the allowed download of p510.jpg below, which raises events on the
    // same counter.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(local.read(QStringLiteral("p600.jpg")), QByteArray("the older copy"));
    EXPECT_FALSE(QFileInfo::exists(local.file(QStringLiteral("huge1.jpg"))));
    // within the limit
    EXPECT_TRUE(c.FTPDownloadFile(local.path(), QStringLiteral("p510.jpg")));
    // the size of 3 GiB is no size this client takes
    EXPECT_EQ(c.GetFTPFileSize(QStringLiteral("huge1.jpg")), FtpClient::kSizeFailed);
    // 3221225472 is 3 x 1024 x 1024 x 1024. The message has to carry the full number, which a
    // signed 32-bit value could not hold.
    EXPECT_TRUE(c.GetLastErrorMessage().contains(QStringLiteral("3221225472")))
        << c.GetLastErrorMessage().toStdString();
}

// libcurl writes what it receives to standard output when it is given no write function, so a size
// request can leak text there without any error.
TEST_F(Ftp, TheSizeOfAFileIsNotPrintedOnStandardOutput) {
    FtpClient c;
    ASSERT_TRUE(connect(c));
    ASSERT_TRUE(c.SetFTPDirectory(QStringLiteral("/PART/IMG")));
    // Flushed before the capture so that earlier buffered output does not land in it, and again
    // afterwards so that anything the client left in the buffer is counted.
    fflush(stdout);
    testing::internal::CaptureStdout();
    EXPECT_EQ(c.GetFTPFileSize(QStringLiteral("p600.jpg")), 600);
    EXPECT_TRUE(c.FTPDownloadFile(local.path(), QStringLiteral("p600.jpg")));
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(FtpSlow, ATransferThatNeverEndsStopsAtTheTotalTimeOutOrTheCancel) {
    // bytes keep coming, 20 every 50 ms, of an announced megabyte: no stall limit ends it
    nettest::DribblingFtpPeer slow(1 << 20, 20, 50);
    ASSERT_TRUE(slow.ok());
    TempFolder local;
    local.write(QStringLiteral("slow.jpg"), "the older copy");
    enum End { TimeOut, Cancel };
    for (End end : {TimeOut, Cancel}) {
        SCOPED_TRACE(end);
        FtpOptions options;
        // The time limit is set just for the TimeOut run; the other run passes 0 and relies on
        // cancel() to end the transfer.
        options.totalTimeoutMs = end == TimeOut ? 1500 : 0;
        options.eventIntervalMs = 0;
        FtpClient c(options);
        ASSERT_TRUE(c.OpenConnection(QStringLiteral("127.0.0.1"), slow.port(), kUser, kPassword))
            << c.GetLastErrorMessage().toStdString();
        int events = 0;
        QObject::connect(&c, &FtpClient::FileTransferProgress, [&](qint64, qint64, const QString&) {
            // cancelled from an event that runs during the transfer, after a few blocks
            if (++events == 3 && end == Cancel) c.cancel();
        });
        EXPECT_FALSE(c.FTPDownloadFile(local.path(), QStringLiteral("slow.jpg")));
        // Matters in both runs: the transfer must really have been moving, and cancel() is called
        // on the third event, so with fewer it would not have been called.
        EXPECT_GE(events, 3);
        const QString error = c.GetLastErrorMessage();
        if (end == TimeOut) {
            // 28 is libcurl's time-out code. wasCancelled() must stay false here, so that a caller
            // can tell a time-out from a cancel.
            EXPECT_TRUE(error.startsWith(QStringLiteral("InternetReadFile error code: 28")))
                << error.toStdString();
            EXPECT_FALSE(c.wasCancelled());
        } else {
            EXPECT_TRUE(error.contains(QStringLiteral("cancelled"))) << error.toStdString();
            EXPECT_TRUE(c.wasCancelled());
        }
        EXPECT_FALSE(c.isBusy());
        EXPECT_EQ(local.read(QStringLiteral("slow.jpg")), QByteArray("the older copy"));
        EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList{"slow.jpg"}) << "no temporary file";
    }
    // At 20 bytes every 50 ms the announced 1048576 bytes would take about 44 minutes. A smaller
    // count shows that the peer did not run to the end of its megabyte.
    EXPECT_LT(slow.bytesSent(), 1 << 20);
    // a cancel outside a transfer does nothing to the next one
    FtpClient idle;
    idle.cancel();
    EXPECT_FALSE(idle.wasCancelled());
}

TEST(FtpStall, AServerThatNeverAnswersTimesOut) {
    // The peer's reply function returns nothing whatever it receives, so the connection opens but
    // the FTP greeting does not come.
    nettest::RawPeer silent([](const QByteArray&) { return QByteArray(); });
    FtpOptions options;
    // Both limits are one second, so the test holds whichever of them ends the wait.
    options.connectTimeoutMs = 1000;
    options.responseTimeoutMs = 1000;
    FtpClient c(options);
    EXPECT_FALSE(
        c.OpenConnection(QStringLiteral("127.0.0.1"), QString::number(silent.port()), kUser, kPassword));
    EXPECT_TRUE(c.GetLastErrorMessage().startsWith(QStringLiteral("InternetConnect error code: 28")))
        << c.GetLastErrorMessage().toStdString();
    // nothing listening at all
    EXPECT_FALSE(c.OpenConnection(QStringLiteral("127.0.0.1"), QString::number(nettest::closedPort()), kUser,
                                  kPassword));
    // 7 is libcurl's code for a failed connection. It must differ from the 28 above: nobody
    // listening is not the same as a server that stays silent.
    EXPECT_TRUE(c.GetLastErrorMessage().startsWith(QStringLiteral("InternetConnect error code: 7")));
}

} // namespace
