#include "BenchSupport.h"

#include "platform/HeapPolicy.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPaintEvent>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace benchsupport {

namespace {

std::string& programName() {
    static std::string name = "bench";
    return name;
}

QString benchRoot() {
    return QStringLiteral(TAV_BENCH_DATA);
}

// A copy of `source` at `target` unless the target already has the source's size and time: written
// under a temporary name and renamed, so a reader never sees half a file.
void copyIfChanged(const QString& source, const QString& target) {
    const QFileInfo from(source), to(target);
    if (!from.exists()) return;
    if (to.exists() && to.size() == from.size() && to.lastModified() >= from.lastModified()) return;
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(source, part)) return;
    QFile::remove(target);
    QFile::rename(part, target);
}

} // namespace

QString largeDataFolder() {
    static const QString data = [] {
        const QString root = benchRoot();
        const QString folder = QDir(root).filePath(QStringLiteral("DATA"));
        QDir().mkpath(root);
        QLockFile lock(QDir(root).filePath(QStringLiteral("generate.lock")));
        lock.setStaleLockTime(0); // the generator runs for about a minute; only a dead owner frees it
        lock.lock();
        if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("TAV.mdb")))) {
            // written beside its place and renamed when complete: a stopped run leaves no half set
            const QString partial = QDir(root).filePath(QStringLiteral("DATA.partial"));
            QDir(partial).removeRecursively();
            std::fprintf(stderr, "generating the large data set in %s (once)...\n", qPrintable(folder));
            QProcess gen;
            gen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            gen.start(QDir(QStringLiteral(TAV_BIN_DIR)).filePath(QStringLiteral("gendata")),
                      {QStringLiteral("--out"), partial, QStringLiteral("--app-dir"), root,
                       QStringLiteral("--size"), QStringLiteral("large")});
            if (!gen.waitForFinished(-1) || gen.exitCode() != 0 || !QDir().rename(partial, folder)) {
                std::fprintf(stderr, "the generator failed\n");
                std::exit(1);
            }
        }
        return folder;
    }();
    return data;
}

QString largeAppFolder() {
    static const QString app = [] {
        largeDataFolder(); // the data set first: the folder's settings point at it
        const QString root = benchRoot();
        QDir().mkpath(QDir(root).filePath(QStringLiteral("apps")));
        QString folder = QDir(root).filePath(QStringLiteral("apps/") + QString::fromStdString(programName()));
        // held for the whole run; a second copy of the program running meanwhile gets its own folder
        static QLockFile held(folder + QStringLiteral(".lock"));
        held.setStaleLockTime(0); // only a dead owner frees it
        if (!held.tryLock()) folder += QStringLiteral("-%1").arg(QCoreApplication::applicationPid());
        QDir().mkpath(folder);
        const QDir dir(folder);
        // the data folder two levels up, as the setting names it: "..\..\" then DATA
        QFile ini(dir.filePath(QStringLiteral("DBPATH.ini")));
        if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) ini.write("[INFO]\r\nDBPATH=..\\..\\\r\n");
        ini.close();
        for (const char* name : {"PCList.txt", "DELPC.txt"})
            copyIfChanged(QDir(root).filePath(QString::fromLatin1(name)),
                          dir.filePath(QString::fromLatin1(name)));
        const QDir stage(QStringLiteral(TAV_STAGE_DIR));
        for (const char* name : {"LABEL.mdb", "USER_BASE.mdb"})
            copyIfChanged(stage.filePath(QString::fromLatin1(name)), dir.filePath(QString::fromLatin1(name)));
        for (const char* name : {"pictures", "Dhelp"}) {
            const QString link = dir.filePath(QString::fromLatin1(name));
            if (!QFileInfo(link).isSymLink() && !QFileInfo::exists(link))
                QFile::link(stage.filePath(QString::fromLatin1(name)), link);
        }
        return folder;
    }();
    return app;
}

namespace {

QtMessageHandler g_standardMessages = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // the offscreen platform's notes on window masks and raising say nothing about the program
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (g_standardMessages)
        g_standardMessages(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The QApplication on the offscreen platform that every benchmark has from the start.
void makeApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    g_standardMessages = qInstallMessageHandler(quietMessages);
}

} // namespace

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

class PaintRecorder : public QObject {
public:
    PaintRecord painted;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        const QRegion& region = static_cast<QPaintEvent*>(event)->region();
        auto it =
            std::find_if(painted.begin(), painted.end(), [w](const Painted& p) { return p.widget == w; });
        if (it == painted.end())
            painted.push_back({w, region});
        else
            it->region += region;
        return false;
    }
};

} // namespace

PaintRecord recordPaints(const std::function<void()>& step) {
    QCoreApplication::processEvents(); // what was pending before the step is not the step's
    PaintRecorder recorder;
    qApp->installEventFilter(&recorder);
    step();
    // the step's own paints, and those of the work it left for the event loop's next rounds
    // (a view's delayed layout runs on a timer)
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&recorder);
    return std::move(recorder.painted);
}

void paintAgain(const PaintRecord& painted) {
    for (const Painted& p : painted)
        if (p.widget) p.widget->update(p.region);
    QCoreApplication::processEvents();
}

namespace {

std::vector<std::function<void()>>& endRoutines() {
    static std::vector<std::function<void()>> routines;
    return routines;
}

struct Floor {
    std::string work;
    std::vector<std::string> parts;
    double target = 0;
};

std::vector<Floor>& floors() {
    static std::vector<Floor> list;
    return list;
}

// The console report, and the medians of real time by benchmark name for the floors.
class FloorReporter : public benchmark::ConsoleReporter {
public:
    FloorReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const double ms = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3;
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median") m_medians[r.run_name.str()] = ms;
            } else {
                m_times[r.run_name.str()].push_back(ms);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        bool header = false;
        for (const Floor& f : floors()) {
            const auto work = median(f.work);
            if (!work) continue;
            double floor = 0;
            std::string missing;
            for (const std::string& p : f.parts) {
                if (const auto t = median(p))
                    floor += *t;
                else
                    missing += (missing.empty() ? "" : ", ") + p;
            }
            if (!header) {
                std::printf("\nRatio to the floor (medians of real time; the floor adds what any program "
                            "must do for the step)\n");
                header = true;
            }
            std::string parts;
            for (const std::string& p : f.parts)
                parts += (parts.empty() ? "" : " + ") + p;
            if (!missing.empty()) {
                std::printf("  %-40s %9.3f ms   floor not measured (%s not run)\n", f.work.c_str(), *work,
                            missing.c_str());
                continue;
            }
            const double ratio = floor > 0 ? *work / floor : 0;
            std::string verdict;
            if (f.target > 0) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "   target %.2fx %s", f.target,
                              ratio <= f.target ? "met" : "MISSED");
                verdict = buf;
            }
            std::printf("  %-40s %9.3f ms   floor %9.3f ms   %5.2fx%s\n      floor = %s\n", f.work.c_str(),
                        *work, floor, ratio, verdict.c_str(), parts.c_str());
        }
        std::fflush(stdout);
    }

private:
    std::optional<double> median(const std::string& name) const {
        if (const auto it = m_medians.find(name); it != m_medians.end()) return it->second;
        const auto it = m_times.find(name);
        if (it == m_times.end() || it->second.empty()) return std::nullopt;
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        const size_t n = t.size();
        return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    }

    std::map<std::string, double> m_medians;
    std::map<std::string, std::vector<double>> m_times;
};

} // namespace

int declareFloor(const std::string& work, std::vector<std::string> parts, double target) {
    floors().push_back({work, std::move(parts), target});
    return int(floors().size());
}

double residentBytes() {
    malloc_trim(0); // the free heap goes back first: what stays resident is what the program holds
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

double heapInUseBytes() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

void atEnd(std::function<void()> routine) {
    endRoutines().push_back(std::move(routine));
}

int runBenchmarks(int argc, char** argv) {
    if (argc > 0 && argv[0])
        programName() = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // the program's own heap policy, and its application before the first benchmark, whichever
    // runs first (their order can be random)
    platform::KeepFreedHeap();
    makeApplication();
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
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
