#include "CoreFixture.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using testsupport::AppFolder;

namespace {

// Runs the real program from inside the folder, as it is installed: its application folder is
// the folder it lies in.
QProcess* runCheck(const AppFolder& app, QProcess& p) {
    const QString exe = app.file("tav");
    if (!QFile::exists(exe)) QFile::copy(testsupport::stagePath("tav"), exe);
    p.start(exe, {"--check-startup"});
    p.waitForFinished(30000);
    return &p;
}

} // namespace

TEST(CheckStartup, ProgramRunsTheWholeStartupWithoutAWindow) {
    AppFolder app;
    QProcess p;
    runCheck(app, p);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().contains("Start-up complete"));
    EXPECT_TRUE(QFile::exists(app.file("USER_TAV.mdb")));
}

TEST(CheckStartup, StartupErrorIsPrintedAndExitsNonZero) {
    AppFolder app;
    QFile::remove(app.data("E_VIN.mdb"));
    QProcess p;
    runCheck(app, p);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "no crash";
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("E_VIN.mdb"));
}
