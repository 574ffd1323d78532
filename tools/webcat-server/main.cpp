// webcat-server: a stand-in for the maker's web catalogue service, for the demo and the tests.
//
//   webcat-server --db FILE [--port N] [--host ADDRESS] [--charset NAME] [--max-answer BYTES]
//                 [--request-seconds N] [--log] [--exit-with-parent] [--fail-searches MODE]
//       serves /Login, /Logout and /SQLCommander from FILE on ADDRESS (127.0.0.1) and port N;
//       --port 0 (the default) takes a free port. The port is printed on stdout, alone on the
//       first line, once the service accepts connections. --charset names the charset of the
//       answers whose request names none (UTF-8). --max-answer caps the size of an answer as
//       sent (32 MiB; a search whose answer would be larger is refused). --request-seconds gives
//       the time a whole request, head and body, may take to arrive (10). --log writes one line per
//       request, refusal and connection cut off to stderr (never a password). --exit-with-parent ends the
//       service when the program that started it ends.
//       --fail-searches MODE makes every search fail for the tests of its clients: "500" answers
//       HTTP 500 with an XML body, "noxml" answers 200 with a body that is no XML, "stall" answers
//       nothing and holds the connection (up to a minute, or until the service stops).
//   webcat-server --init-db FILE [--user ID=PASSWORD]... [--import-lines DETAIL.mdb]... [--force]
//       writes the demo database: the tables, demo lines and photos, the demo users DEMO/demo
//       and GUEST/guest, any further users given, and the lines of the MDBCDM03 table of the
//       detail databases given.

#include "DemoDatabase.h"
#include "HttpServer.h"
#include "Service.h"

#include "platform/Charset.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <sys/prctl.h>
#include <thread>

namespace {

// The answer of a search made to fail for the tests of its clients.
HttpServer::Response failedSearch(const QString& mode, bool log, const std::atomic<bool>& stopping) {
    if (log) std::fprintf(stderr, "/SQLCommander search: failed on purpose (%s)\n", qPrintable(mode));
    if (mode == QLatin1String("stall")) {
        for (int i = 0; i < 1200 && !stopping; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return {503, "text/plain", "stalled\n"};
    }
    if (mode == QLatin1String("500"))
        return {500, "text/xml; charset=UTF-8",
                "<?xml version=\"1.0\"?><SQLCommander><error><message>internal error</message>"
                "<vocnt>1</vocnt><vo><CDPTNO>X</CDPTNO></vo></error></SQLCommander>"};
    return {200, "text/html", "<html><body>maintenance</body>"};
}

int usage(const char* why) {
    std::fprintf(
        stderr,
        "webcat-server: %s\n"
        "usage: webcat-server --db FILE [--port N] [--host ADDRESS] [--charset NAME] [--max-answer BYTES]"
        " [--request-seconds N] [--log] [--exit-with-parent]\n"
        "                    [--fail-searches 500|noxml|stall]\n"
        "       webcat-server --init-db FILE [--user ID=PASSWORD]... [--import-lines DETAIL.mdb]..."
        " [--force]\n",
        why);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    QString db, initDb, host = QStringLiteral("127.0.0.1"), charset = QStringLiteral("UTF-8");
    int port = 0, requestSeconds = 10;
    qint64 maxAnswer = Service::kMaxAnswerBytes;
    bool log = false, withParent = false;
    QString failSearches;
    DemoOptions demo;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto next = [&](QString* out) {
            if (i + 1 >= args.size()) return false;
            *out = args[++i];
            return true;
        };
        QString v;
        if (a == QLatin1String("--db") && next(&db)) {
        } else if (a == QLatin1String("--init-db") && next(&initDb)) {
        } else if (a == QLatin1String("--host") && next(&host)) {
        } else if (a == QLatin1String("--charset") && next(&charset)) {
        } else if (a == QLatin1String("--port") && next(&v)) {
            bool ok = false;
            port = v.toInt(&ok);
            if (!ok || port < 0 || port > 65535) return usage("the port must be a number from 0 to 65535");
        } else if (a == QLatin1String("--user") && next(&v)) {
            const qsizetype eq = v.indexOf(QLatin1Char('='));
            if (eq <= 0) return usage("--user takes ID=PASSWORD");
            demo.users.append({v.left(eq), v.mid(eq + 1)});
        } else if (a == QLatin1String("--import-lines") && next(&v)) {
            demo.importLines << v;
        } else if (a == QLatin1String("--force")) {
            demo.force = true;
        } else if (a == QLatin1String("--max-answer") && next(&v)) {
            bool ok = false;
            maxAnswer = v.toLongLong(&ok);
            if (!ok || maxAnswer < 1024) return usage("--max-answer takes a number of bytes, at least 1024");
        } else if (a == QLatin1String("--request-seconds") && next(&v)) {
            bool ok = false;
            requestSeconds = v.toInt(&ok);
            if (!ok || requestSeconds < 1 || requestSeconds > 3600)
                return usage("--request-seconds takes a number of seconds from 1 to 3600");
        } else if (a == QLatin1String("--fail-searches") && next(&failSearches)) {
            if (failSearches != QLatin1String("500") && failSearches != QLatin1String("noxml") &&
                failSearches != QLatin1String("stall"))
                return usage("--fail-searches takes 500, noxml or stall");
        } else if (a == QLatin1String("--log")) {
            log = true;
        } else if (a == QLatin1String("--exit-with-parent")) {
            withParent = true;
        } else {
            return usage(qPrintable(QStringLiteral("unknown or incomplete argument %1").arg(a)));
        }
    }

    if (!initDb.isEmpty()) {
        demo.path = initDb;
        const QString err = writeDemoDatabase(demo);
        if (!err.isEmpty()) {
            std::fprintf(stderr, "webcat-server: %s\n", qPrintable(err));
            return 1;
        }
        return 0;
    }
    if (db.isEmpty()) return usage("--db FILE or --init-db FILE is needed");
    if (!platform::Charset::isKnown(charset)) return usage("the charset is not known");
    if (withParent) prctl(PR_SET_PDEATHSIG, SIGTERM);

    std::unique_ptr<Service> service;
    try {
        service = std::make_unique<Service>(db, charset, maxAnswer);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "webcat-server: %s\n", e.what());
        return 1;
    }

    // SIGINT and SIGTERM are taken by one thread that stops the server; the others never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    HttpServer::Limits limits;
    limits.requestTime = std::chrono::seconds(requestSeconds);
    HttpServer::Log refusals;
    if (log) refusals = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    std::atomic<bool> stopping{false};
    HttpServer server(
        limits,
        [&](const HttpServer::Request& req) {
            Service::Params params;
            for (const auto& [key, value] : req.query) {
                const QString k = QString::fromUtf8(key.data(), qsizetype(key.size()));
                if (!params.contains(k))
                    params.insert(k, QString::fromUtf8(value.data(), qsizetype(value.size())));
            }
            if (!failSearches.isEmpty() && req.path == "/SQLCommander" && params.value("cmd") == "search")
                return failedSearch(failSearches, log, stopping);
            const Service::Answer a =
                service->handle(QString::fromUtf8(req.path.data(), qsizetype(req.path.size())), params,
                                QString::fromStdString(req.remoteAddress));
            if (log) std::fprintf(stderr, "%s\n", qPrintable(a.log));
            return HttpServer::Response{a.status, a.contentType, a.body};
        },
        refusals);

    std::string why;
    port = server.listen(host.toStdString(), port, &why);
    if (port <= 0) {
        std::fprintf(stderr, "webcat-server: %s\n", why.c_str());
        return 1;
    }

    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        stopping = true;
        server.stop();
    });
    std::printf("%d\n", port);
    std::fflush(stdout);
    const bool ok = server.run();
    // The server may have ended by itself: wake the stopper so it can be joined.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return ok ? 0 : 1;
}
