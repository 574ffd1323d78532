#pragma once

#include "TestSupport.h"
#include "core/AppState.h"

#include <QString>

namespace testsupport {

// An application folder with the shipped LABEL.mdb and USER_BASE.mdb and a small data folder made
// from the fixture scripts: enough for the whole start-up.
class AppFolder {
public:
    AppFolder();
    QString path() const { return dir.path(); }
    QString file(const QString& relative) const { return dir.file(relative); }
    QString data(const QString& relative) const { return dir.file("DATA/" + relative); }
    void write(const QString& relative, const QByteArray& bytes) const { dir.write(relative, bytes); }

    TempFolder dir;
};

QString fixture(const QString& name); // the text of tests/fixtures/<name>

// A state whose start-up ran on the folder (fails the test on a start-up error).
void startUp(core::AppState& s, const AppFolder& folder);

} // namespace testsupport
