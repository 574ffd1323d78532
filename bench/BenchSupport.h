#pragma once

#include <QString>

#include <functional>

namespace benchsupport {

// The large benchmark data set in build/bench-data/ (app folder with DATA/ inside), generated on
// first use by the demo generator. Returns the application folder.
QString largeAppFolder();

// A QApplication on the offscreen platform for benchmarks that need Qt's GUI classes.
void ensureApplication();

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

// The benchmark program's main: the benchmarks, then the atEnd routines in reverse order.
int runBenchmarks(int argc, char** argv);

} // namespace benchsupport

#define TAV_BENCHMARK_MAIN()                                                                                 \
    int main(int argc, char** argv) {                                                                        \
        return benchsupport::runBenchmarks(argc, argv);                                                      \
    }
