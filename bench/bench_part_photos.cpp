// A part photo of about 1 MB from the photo FTP server on 127.0.0.1 (the demo's pyftpdlib server):
// connected, fetched into the cache in one request, in the blocks libcurl hands over with a
// progress event each, and shown, beside the bare libcurl download of the same file.

#include "BenchSupport.h"

#include "platform/FtpClient.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>

namespace {

// Starts a local FTP server with one generated photo and times fetching that photo, through
// FtpClient up to the painted label and through plain libcurl. Both benchmarks share the server
// from server(), whose first call makes the photo, starts the process and reads its port. Each
// pass opens its own connection, so the login is part of both times.
const QString kPassword = QStringLiteral("bench-Pw");

// The server and its one photo, made once.
struct PhotoServer {
    QTemporaryDir root, cache;
    QProcess process;
    QString port;
    qint64 photoBytes = 0;

    PhotoServer() {
        QDir().mkpath(root.filePath(QStringLiteral("PART/IMG")));
        // Random pixels compress poorly, which keeps the JPEG large, and the fixed seed gives the
        // same picture on every run.
        QImage noise(1200, 960, QImage::Format_RGB32);
        QRandomGenerator rng(42);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, rng.generate());
        noise.save(root.filePath(QStringLiteral("PART/IMG/P1.jpg")), "JPG", 90);
        photoBytes = QFileInfo(root.filePath(QStringLiteral("PART/IMG/P1.jpg"))).size();
        process.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(TAV_SOURCE_DIR "/tools/ftp-peer/ftp_peer.py"), QStringLiteral("--root"),
                       root.path(), QStringLiteral("--user"), QStringLiteral("woga"),
                       QStringLiteral("--password"), kPassword});
        process.waitForStarted(10000);
        // The server's first output line is its port. The wait ends when a whole line has arrived,
        // or when 10 seconds pass without output or the process ends; the port is then empty.
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {
        }
        port = QString::fromUtf8(process.readLine().trimmed());
    }
    ~PhotoServer() {
        // Closes the server's standard input and gives it up to 5 seconds to exit; QProcess kills
        // a process still running when it is destroyed.
        process.closeWriteChannel();
        process.waitForFinished(5000);
    }
};

PhotoServer& server() {
    static PhotoServer s;
    return s;
}

void BM_PartPhoto_FetchedAndShown(benchmark::State& st) {
    PhotoServer& srv = server();
    QLabel shown;
    shown.resize(96, 56);
    shown.setScaledContents(true);
    shown.show();
    qint64 events = 0;
    for (auto _ : st) {
        platform::FtpClient ftp;
        // Connected before the transfer starts, so no progress event is missed; the connection
        // ends with ftp at the end of the pass.
        QObject::connect(&ftp, &platform::FtpClient::FileTransferProgress,
                         [&](qint64, qint64, const QString&) { ++events; });
        ftp.OpenConnection(QStringLiteral("127.0.0.1"), srv.port, QStringLiteral("woga"), kPassword);
        ftp.SetFTPDirectory(QStringLiteral("/PART/IMG"));
        if (!ftp.FTPDownloadFile(srv.cache.path(), QStringLiteral("P1.jpg"))) {
            st.SkipWithError(qPrintable(ftp.GetLastErrorMessage()));
            // SkipWithError does not leave the loop body, so without the break a photo that failed
            // to arrive would still be loaded and shown.
            break;
        }
        QPixmap photo(srv.cache.filePath(QStringLiteral("P1.jpg")));
        shown.setPixmap(photo);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(photo.width());
    }
    st.counters["bytes"] = double(srv.photoBytes);
    // events adds up over all passes, so 192 events in 3 passes give 64; the lower bound of 1
    // avoids a division by zero.
    st.counters["events_per_fetch"] = double(events) / double(std::max<qint64>(1, st.iterations()));
}
BENCHMARK(BM_PartPhoto_FetchedAndShown)->Unit(benchmark::kMillisecond);

// libcurl takes any result other than the full byte count as a write error and aborts the
// transfer.
size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

void BM_PartPhoto_BareCurlDownload(benchmark::State& st) {
    PhotoServer& srv = server();
    // The encoded slash makes the path absolute, so libcurl changes to /PART and then IMG, the
    // folder used above.
    const QByteArray url = "ftp://127.0.0.1:" + srv.port.toLatin1() + "/%2FPART/IMG/P1.jpg";
    for (auto _ : st) {
        CURL* c = curl_easy_init();
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_USERNAME, "woga");
        // Must equal kPassword, which the server was started with.
        curl_easy_setopt(c, CURLOPT_PASSWORD, "bench-Pw");
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
        if (curl_easy_perform(c) != CURLE_OK) st.SkipWithError("the bare download failed");
        curl_easy_cleanup(c);
    }
}
BENCHMARK(BM_PartPhoto_BareCurlDownload)->Unit(benchmark::kMillisecond);

} // namespace

TAV_BENCHMARK_MAIN()
