// Starting another program: the arguments reach it as they are, never through a shell.

#include "TestSupport.h"
#include "platform/Launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

using platform::Launcher;

namespace {

// Waits (at most about ten seconds) for a file that a started program writes.
bool appears(const QString& path) {
    for (int i = 0; i < 1000 && !QFileInfo::exists(path); ++i)
        QThread::msleep(10);
    return QFileInfo::exists(path);
}

} // namespace

TEST(Launcher, ArgumentsWithShellCharactersReachTheProgramUnchanged) {
    const QString touch = QStandardPaths::findExecutable("touch");
    ASSERT_FALSE(touch.isEmpty());
    testsupport::TempFolder dir;
    const QString name = "a; touch b $(touch c) `touch d` 'e' \"f\"";
    QString error;
    ASSERT_TRUE(Launcher::startDetached(touch, {dir.file(name)}, &error)) << qPrintable(error);
    ASSERT_TRUE(appears(dir.file(name)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name}) << "no command was run";
}

TEST(Launcher, AProgramThatCannotStartIsReported) {
    QString error;
    EXPECT_FALSE(Launcher::startDetached("/nonexistent/tav-no-such-program", {"x"}, &error));
    EXPECT_TRUE(error.contains("tav-no-such-program")) << qPrintable(error);
}

TEST(Launcher, AStandInTakesTheStartsOver) {
    QStringList seen;
    Launcher::setStarter([&seen](const QString& program, const QStringList& args, QString*) {
        seen << program << args;
        return true;
    });
    EXPECT_TRUE(Launcher::startDetached("/nonexistent/mailer", {"--body", "x"}));
    Launcher::setStarter({});
    EXPECT_EQ(seen, (QStringList{"/nonexistent/mailer", "--body", "x"}));
    EXPECT_FALSE(Launcher::startDetached("/nonexistent/mailer", {}));
}

TEST(Launcher, ACommandLineLongerThanTheSystemTakesIsKnownBeforeTheStart) {
    EXPECT_TRUE(Launcher::fitsCommandLine("xdg-open", {"mailto:?subject=a&body=b"}));
    EXPECT_TRUE(Launcher::fitsCommandLine("xdg-open", {QString(100 * 1024, 'x')}));
    // one argument beyond the bound of one argument, and many small ones beyond the whole
    EXPECT_FALSE(Launcher::fitsCommandLine("xdg-open", {QString(200 * 1024, 'x')}));
    EXPECT_FALSE(Launcher::fitsCommandLine("xdg-open", QStringList(40000, QString(100, 'x'))));
    // what does not fit cannot be started indeed
    QString error;
    EXPECT_FALSE(
        Launcher::startDetached(QStandardPaths::findExecutable("true"), {QString(200 * 1024, 'x')}, &error));
}
