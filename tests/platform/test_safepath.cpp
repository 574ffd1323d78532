/*
 * Checks how names and paths that come from data are accepted, refused or matched to folders on
 * disk, where a refusal from resolve or child is an empty string.
 */
#include "TestSupport.h"
#include "platform/SafePath.h"

#include <QDir>

#include <gtest/gtest.h>

using platform::SafePath;
using testsupport::TempFolder;

TEST(SafePath, NamesFromDataCannotLeaveTheirFolder) {
    for (const char* bad : {"", ".", "..", "../TAV", "PC/../x", "a\\b", "/etc/passwd"}) {
        EXPECT_FALSE(SafePath::isSafeName(bad)) << bad;
    }
    // The zero character is added through QChar, since a C string literal would end at it and test
    // just "A1".
    EXPECT_FALSE(SafePath::isSafeName(QString("A1") + QChar(0) + "x"));
    EXPECT_TRUE(SafePath::isSafeName("A100.mdb"));
    EXPECT_TRUE(SafePath::isSafeName("..x"));
    TempFolder dir;
    EXPECT_EQ(SafePath::resolve(dir.path(), "PC\\..\\..\\secret"), "");
    EXPECT_EQ(SafePath::child(dir.path(), "../x"), "");
}

TEST(SafePath, WindowsFolderNamesFoundWithoutRegardToCase) {
    TempFolder dir;
    QDir(dir.path()).mkpath("DATA/GROUP");
    dir.write("DATA/PC/A100.mdb", "x");
    EXPECT_EQ(SafePath::resolve(dir.path(), "data\\group\\"), dir.path() + "/DATA/GROUP/");
    EXPECT_EQ(SafePath::resolve(dir.path(), "Data/pc/a100.MDB"), dir.path() + "/DATA/PC/A100.mdb");
    // A last part that does not exist yet is kept as given after the matched folder.
    EXPECT_EQ(SafePath::resolve(dir.path(), "DATA\\new.txt"), dir.path() + "/DATA/new.txt");
}
