// webcat-server: a stand-in for the maker's web catalogue service, for the demo and the tests.
//
//   webcat-server --db FILE [--port N] [--host ADDRESS] [--charset NAME] [--max-answer BYTES] [--log]
//                 [--exit-with-parent] [--fail-searches MODE]
//       serves /Login, /Logout and /SQLCommander from FILE on ADDRESS (127.0.0.1) and port N;
//       --port 0 (the default) takes a free port. The port is printed on stdout, alone on the
//       first line, once the service accepts connections. --charset names the charset of the
//       answers whose request names none (UTF-8). --max-answer caps the size of an answer as
//       sent (32 MiB; a search whose answer would be larger is refused). --log writes one line per request to
//       stderr (never a password). --exit-with-parent ends the service when the program that started it ends.
//       --fail-searches MODE makes every search fail for the tests of its clients: "500" answers
//       HTTP 500 with an XML body, "noxml" answers 200 with a body that is no XML, "stall" answers
//       nothing and holds the connection (up to a minute, or until the service stops).
//   webcat-server --init-db FILE [--user ID=PASSWORD]... [--import-lines DETAIL.mdb]... [--force]
//       writes the demo database: the tables, demo lines and photos, the demo users DEMO/demo
//       and GUEST/guest, any further users given, and the lines of the MDBCDM03 table of the
//       detail databases given.

#include "DemoDatabase.h"
#include "Service.h"

#include "platform/Charset.h"
#include "platform/Database.h"

#include <httplib.h>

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

constexpr int kWorkers = 32;
constexpr size_t kMaxBodyBytes = 1024 * 1024;

int usage(const char* why) {
    std::fprintf(
        stderr,
        "webcat-server: %s\n"
        "usage: webcat-server --db FILE [--port N] [--host ADDRESS] [--charset NAME] [--max-answer BYTES]"
        " [--log] [--exit-with-parent] [--fail-searches 500|noxml|stall]\n"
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
    int port = 0;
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

    httplib::Server server;
    std::atomic<bool> stopping{false};
    // Each open connection holds a worker while it is read: enough workers that a few slow
    // clients leave room for the others, and short time-outs so that a client that sends its
    // request slowly (or keeps an idle connection) gives its worker back soon.
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server.set_read_timeout(2);
    server.set_write_timeout(10);
    server.set_keep_alive_timeout(2);
    server.set_keep_alive_max_count(100);
    // The service takes no request body: one that gives a length above the limit is refused
    // before it is read. The HTTP library would read a chunked body, which announces no length,
    // into memory without a limit, so a chunked body is refused whatever its size.
    server.set_payload_max_length(kMaxBodyBytes);
    server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        const bool chunked = req.has_header("Transfer-Encoding");
        const bool tooLong =
            req.has_header("Content-Length") &&
            std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10) > kMaxBodyBytes;
        if (!chunked && !tooLong) return httplib::Server::HandlerResponse::Unhandled;
        res.status = chunked ? 411 : 413;
        res.set_header("Connection", "close");
        res.set_content(chunked ? "a request body must give its length\n" : "the request body is too large\n",
                        "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });
    server.Get(R"(.*)", [&](const httplib::Request& req, httplib::Response& res) {
        Service::Params params;
        for (const auto& [key, value] : req.params) {
            const QString k = QString::fromUtf8(key.data(), qsizetype(key.size()));
            if (!params.contains(k))
                params.insert(k, QString::fromUtf8(value.data(), qsizetype(value.size())));
        }
        if (!failSearches.isEmpty() && req.path == "/SQLCommander" && params.value("cmd") == "search") {
            if (log)
                std::fprintf(stderr, "/SQLCommander search: failed on purpose (%s)\n",
                             qPrintable(failSearches));
            if (failSearches == QLatin1String("stall")) {
                for (int i = 0; i < 1200 && !stopping; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                res.status = 503;
                return;
            }
            if (failSearches == QLatin1String("500")) {
                res.status = 500;
                res.set_content(
                    "<?xml version=\"1.0\"?><SQLCommander><error><message>internal error</message>"
                    "<vocnt>1</vocnt><vo><CDPTNO>X</CDPTNO></vo></error></SQLCommander>",
                    "text/xml; charset=UTF-8");
            } else {
                res.status = 200;
                res.set_content("<html><body>maintenance</body>", "text/html");
            }
            return;
        }
        const Service::Answer a =
            service->handle(QString::fromUtf8(req.path.data(), qsizetype(req.path.size())), params,
                            QString::fromStdString(req.remote_addr));
        if (log) std::fprintf(stderr, "%s\n", qPrintable(a.log));
        res.status = a.status;
        res.set_content(a.body.constData(), size_t(a.body.size()), a.contentType.constData());
    });

    const std::string address = host.toStdString();
    if (port == 0) {
        port = server.bind_to_any_port(address);
        if (port <= 0) {
            std::fprintf(stderr, "webcat-server: cannot listen on %s\n", address.c_str());
            return 1;
        }
    } else if (!server.bind_to_port(address, port)) {
        std::fprintf(stderr, "webcat-server: cannot listen on %s:%d\n", address.c_str(), port);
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
    const bool ok = server.listen_after_bind();
    // The server may have ended by itself: wake the stopper so it can be joined.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return ok ? 0 : 1;
}
