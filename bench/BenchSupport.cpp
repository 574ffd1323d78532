#include "BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace benchsupport {

QString largeAppFolder() {
    const QString app = QStringLiteral(TAV_BENCH_DATA);
    const QString data = QDir(app).filePath(QStringLiteral("DATA"));
    if (!QFileInfo::exists(QDir(data).filePath(QStringLiteral("TAV.mdb")))) {
        std::fprintf(stderr, "generating the large data set in %s (once)...\n", qPrintable(data));
        QDir().mkpath(app);
        QProcess gen;
        gen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        gen.start(QDir(QStringLiteral(TAV_BIN_DIR)).filePath(QStringLiteral("gendata")),
                  {QStringLiteral("--out"), data, QStringLiteral("--app-dir"), app, QStringLiteral("--size"),
                   QStringLiteral("large")});
        if (!gen.waitForFinished(-1) || gen.exitCode() != 0) {
            std::fprintf(stderr, "the generator failed\n");
            std::exit(1);
        }
    }
    // the program's own shipped files beside the data
    for (const char* name : {"LABEL.mdb", "USER_BASE.mdb"}) {
        const QString target = QDir(app).filePath(QString::fromLatin1(name));
        QFile::remove(target);
        QFile::copy(QDir(QStringLiteral(TAV_STAGE_DIR)).filePath(QString::fromLatin1(name)), target);
    }
    return app;
}

void ensureApplication() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

namespace {

std::vector<std::function<void()>>& endRoutines() {
    static std::vector<std::function<void()>> routines;
    return routines;
}

} // namespace

void atEnd(std::function<void()> routine) {
    endRoutines().push_back(std::move(routine));
}

int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& routines = endRoutines();
    while (!routines.empty()) {
        const std::function<void()> last = std::move(routines.back());
        routines.pop_back();
        last();
    }
    return 0;
}

} // namespace benchsupport
