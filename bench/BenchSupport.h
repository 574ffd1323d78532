#pragma once

#include <QString>

namespace benchsupport {

// The large benchmark data set in build/bench-data/ (app folder with DATA/ inside), generated on
// first use by the demo generator. Returns the application folder.
QString largeAppFolder();

// A QApplication on the offscreen platform for benchmarks that need Qt's GUI classes.
void ensureApplication();

} // namespace benchsupport
