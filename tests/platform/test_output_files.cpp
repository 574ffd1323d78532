// Output files on a disk that is full: every write of the program's outputs gives the system's
// reason (never "Unknown error"), keeps the old file and leaves no temporary file behind.

#include "FileSizeLimit.h"
#include "TestSupport.h"
#include "platform/GridFiles.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

using platform::SystemReason;
using testsupport::TempFolder;

TEST(OutputFiles, AFullDiskIsReportedAsFull) {
    // /dev/full takes nothing: every write fails as on a full disk
    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QString why;
    EXPECT_FALSE(platform::WriteAllBytes(full, QByteArray(100000, 'x'), &why));
    EXPECT_EQ(why, SystemReason(ENOSPC));
    EXPECT_NE(why, "Unknown error");
}

TEST(OutputFiles, AWriteCutShortGivesTheSystemsReasonAndKeepsTheOldFile) {
    TempFolder dir;
    const QString target = dir.file("bag.txt");
    ASSERT_TRUE(platform::WriteOutputBytes(target, "the old list", nullptr));
    QString error;
    {
        testsupport::FileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(platform::WriteOutputBytes(target, QByteArray(1 << 20, 'x'), &error));
    }
    EXPECT_TRUE(error.contains(SystemReason(EFBIG))) << qPrintable(error);
    EXPECT_TRUE(error.contains("bag.txt")) << qPrintable(error);
    EXPECT_FALSE(error.contains("Unknown error"));
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the old list");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bag.txt"});
}

TEST(OutputFiles, ASettingThatCannotBeWrittenLeavesTheSettingsFileAsItWas) {
    TempFolder dir;
    const QString ini = dir.file("TKTAV.INI");
    ASSERT_TRUE(platform::IniFile::write(ini, "TAV", "KEY", "old"));
    {
        testsupport::FileSizeLimit limit(1024);
        EXPECT_FALSE(platform::IniFile::write(ini, "TAV", "BIG", QString(4096, 'v')));
    }
    EXPECT_EQ(platform::IniFile::read(ini, "TAV", "KEY"), "old");
    EXPECT_EQ(platform::IniFile::read(ini, "TAV", "BIG"), "");
}
