/*
 * Settings are written to an INI file and read back: bare and quoted values, combo box histories,
 * the price switches and the message after a failed write. Each test works in a temporary folder
 * of its own. ReadIni and WriteIni are handed the file, while the history and switch functions
 * find it through g_IniPath, which must be set before they are called.
 */
#include "CoreFixture.h"
#include "core/Settings.h"
#include "platform/DialogRequests.h"

#include <gtest/gtest.h>

using core::AppState;

TEST(Settings, QuotedValuesReadBackBare) {
    testsupport::TempFolder dir;
    const QString ini = dir.file("TKTAV.INI");
    core::WriteIniQuoted("TAV", "REGION", "abc", ini);
    core::WriteIni("TAV", "CHKTIFVIEW", "0", ini);
    EXPECT_EQ(core::ReadIni("TAV", "REGION", ini), "abc");
    EXPECT_EQ(core::ReadIni("TAV", "CHKTIFVIEW", ini), "0");
    EXPECT_TRUE(QString::fromUtf8(dir.read("TKTAV.INI")).contains("REGION=\"abc\""));
    core::WriteIniQuoted("TAV", "ID", "", ini);
    EXPECT_TRUE(QString::fromUtf8(dir.read("TKTAV.INI")).contains("ID=\"\""));
    EXPECT_EQ(core::ReadIni("TAV", "ID", ini), "") << "an empty quoted value reads as empty";
}

TEST(Settings, ComboHistoryNewestFirstAtMostTwenty) {
    testsupport::TempFolder dir;
    AppState s;
    s.g_IniPath = dir.file("TKTAV.INI");
    QStringList history;
    for (int i = 1; i <= 21; ++i)
        EXPECT_TRUE(core::AddToHistory(s, "CBOPART", history, QString("P%1").arg(i)));
    // The 21st entry pushes out the oldest, P1.
    ASSERT_EQ(history.size(), 20);
    EXPECT_EQ(history.first(), "P21");
    EXPECT_EQ(history.last(), "P2");
    const QString stored = core::ReadIni("COMBOLIST", "CBOPART", s.g_IniPath);
    EXPECT_TRUE(stored.startsWith("P21,P20,"));
    EXPECT_TRUE(stored.endsWith("P2,"));
    // The stored list ends with a comma, which must not read back as an extra empty entry.
    EXPECT_EQ(core::ReadHistory(s, "CBOPART"), history);
}

TEST(Settings, ComboHistorySkipsTextFoundInsideTheStoredList) {
    testsupport::TempFolder dir;
    AppState s;
    s.g_IniPath = dir.file("TKTAV.INI");
    QStringList history;
    EXPECT_TRUE(core::AddToHistory(s, "CBOPART", history, "A123"));
    // The check is for contained text, not for whole entries: "123" occurs in the stored "A123,"
    // and is refused.
    EXPECT_FALSE(core::AddToHistory(s, "CBOPART", history, "123"));
    EXPECT_FALSE(core::AddToHistory(s, "CBOPART", history, "A123"));
    EXPECT_EQ(history, QStringList{"A123"});
}

TEST(Settings, PriceSwitchDefaults) {
    testsupport::TempFolder dir;
    AppState s;
    s.g_IniPath = dir.file("TKTAV.INI");
    dir.write("TKTAV.INI", "[TAV]\nVDC=\"N\"\nODRPRICE=\"1\"\nVPRICE=\n");
    core::LoadPriceSwitches(s);
    // VPRICE is present but empty and still gets the default.
    EXPECT_EQ(s.g_VPrice, "Y");
    EXPECT_EQ(s.g_VDc, "N");
    EXPECT_EQ(s.g_VDcPrice, "Y");
    EXPECT_EQ(s.g_OdrPrice, "1");
}

TEST(Settings, FailedWriteTellsTheUserOnce) {
    testsupport::TempFolder dir;
    // The request list is shared, so leftovers from earlier tests would spoil the count.
    platform::DialogRequests::clearRequests();
    core::WriteIni("TAV", "LANGUAGE", "\"EG\"", dir.file("missing/folder/TKTAV.INI"));
    ASSERT_EQ(platform::DialogRequests::requests().size(), 1);
    EXPECT_EQ(platform::DialogRequests::requests()[0].text, QString::fromUtf8("기록 실패!"));
}
