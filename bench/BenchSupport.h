#pragma once

#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace benchsupport {

// The large benchmark data set, generated once into build/bench-data/DATA/ by the demo generator
// (under a lock, so programs started together generate it once). Returns that data folder.
QString largeDataFolder();

// This benchmark program's own application folder on the large data set
// (build/bench-data/apps/<program>/, or <program>-<process id> while another copy of the same
// program holds that one): the shipped LABEL.mdb, USER_BASE.mdb and pictures, its own settings
// and user database, and a DBPATH.ini that points at the shared data folder. Programs run one
// after another or side by side never touch each other's files.
QString largeAppFolder();

// What the program's event loop does between two user steps: pending events (paints included)
// and the deletions asked for with deleteLater, which a bare processEvents() leaves waiting.
void settle();

// What one step painted: each widget that got a paint event and the region it painted.
struct Painted {
    QPointer<QWidget> widget;
    QRegion region;
};
using PaintRecord = std::vector<Painted>;

// Runs `step` and then the event loop, and records every paint that followed: the pixels the
// step put on screen. Recorded once, outside the timing.
PaintRecord recordPaints(const std::function<void()>& step);

// The same pixels painted again, once: each recorded region marked for painting, then the event
// loop paints. This is the honest "one paint" of a step's result. A widget's repaint() is not: Qt
// leaves the opaque children (a list's cells, a header's sections) as the backing store holds them
// and paints only what lies behind them.
void paintAgain(const PaintRecord& painted);

// Runs `routine` once the benchmarks have ended, before the program's own exit: windows and
// databases kept for a whole run go while the application and Qt's globals still live.
void atEnd(std::function<void()> routine);

// One T for the whole run of a benchmark program: made at first use, destroyed at the end.
template <class T> T& shared() {
    static T* one = [] {
        auto* made = new T;
        atEnd([made] { delete made; });
        return made;
    }();
    return *one;
}

// The floor of an interactive benchmark: the benchmarks (full names, arguments included) whose
// median real times add up to what any program must do for the same step. After the run each
// benchmark with a floor is printed with its median, the floor and the ratio between them, and
// against `target` (a ratio; 0 = none) whether it holds.
int declareFloor(const std::string& work, std::vector<std::string> parts, double target);

// Memory of the process now: resident set (after the free heap is given back) and heap in use
// (bytes).
double residentBytes();
double heapInUseBytes();

// The benchmark program's main: the program's heap policy and a QApplication on the offscreen
// platform, the benchmarks, the floors, then the atEnd routines in reverse order.
int runBenchmarks(int argc, char** argv);

} // namespace benchsupport

#define TAV_BENCHMARK_MAIN()                                                                                 \
    int main(int argc, char** argv) {                                                                        \
        return benchsupport::runBenchmarks(argc, argv);                                                      \
    }

#define TAV_CONCAT_INNER(a, b) a##b
#define TAV_CONCAT(a, b) TAV_CONCAT_INNER(a, b)
// TAV_BENCHMARK_FLOOR("BM_Work", 1.5, "BM_BareQuery", "BM_OnePaint");
#define TAV_BENCHMARK_FLOOR(work, target, ...)                                                               \
    [[maybe_unused]] static const int TAV_CONCAT(tav_floor_, __LINE__) =                                     \
        benchsupport::declareFloor(work, {__VA_ARGS__}, target)
