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

TEST(CheckStartup, DemoCatalogueStartsUp) {
    testsupport::TempFolder app;
    QProcess gen;
    gen.start(testsupport::binPath("gendata"),
              {"--out", app.file("DATA"), "--app-dir", app.path(), "--size", "demo"});
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    for (const char* name : {"tav", "LABEL.mdb", "USER_BASE.mdb"})
        ASSERT_TRUE(QFile::copy(testsupport::stagePath(name), app.file(name)));
    QProcess p;
    p.start(app.file("tav"), {"--check-startup"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString report = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(report.contains("8 catalogues")) << report.toStdString();
    EXPECT_TRUE(report.contains("regions DOM")) << report.toStdString();
}
