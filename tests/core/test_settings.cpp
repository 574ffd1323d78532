#include "CoreFixture.h"
#include "core/Settings.h"
#include "platform/Dialogs.h"

#include <QComboBox>

#include <gtest/gtest.h>

using core::AppState;

namespace {

QStringList items(const QComboBox& c) {
    QStringList out;
    for (int i = 0; i < c.count(); ++i)
        out << c.itemText(i);
    return out;
}

} // namespace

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
    QComboBox combo;
    for (int i = 1; i <= 21; ++i)
        core::SaveComboHistory(s, "CBOPART", &combo, QString("P%1").arg(i));
    ASSERT_EQ(combo.count(), 20);
    EXPECT_EQ(combo.itemText(0), "P21");
    EXPECT_EQ(combo.itemText(19), "P2");
    const QString stored = core::ReadIni("COMBOLIST", "CBOPART", s.g_IniPath);
    EXPECT_TRUE(stored.startsWith("P21,P20,"));
    EXPECT_TRUE(stored.endsWith("P2,"));

    QComboBox reloaded;
    reloaded.addItem("stale");
    core::LoadComboHistory(s, "CBOPART", &reloaded);
    EXPECT_EQ(items(reloaded), items(combo));
}

TEST(Settings, ComboHistorySkipsTextFoundInsideTheStoredList) {
    testsupport::TempFolder dir;
    AppState s;
    s.g_IniPath = dir.file("TKTAV.INI");
    QComboBox combo;
    core::SaveComboHistory(s, "CBOPART", &combo, "A123");
    core::SaveComboHistory(s, "CBOPART", &combo, "123");
    core::SaveComboHistory(s, "CBOPART", &combo, "A123");
    EXPECT_EQ(items(combo), QStringList{"A123"});
}

TEST(Settings, PriceSwitchDefaults) {
    testsupport::TempFolder dir;
    AppState s;
    s.g_IniPath = dir.file("TKTAV.INI");
    dir.write("TKTAV.INI", "[TAV]\nVDC=\"N\"\nODRPRICE=\"1\"\nVPRICE=\n");
    core::LoadPriceSwitches(s);
    EXPECT_EQ(s.g_VPrice, "Y");
    EXPECT_EQ(s.g_VDc, "N");
    EXPECT_EQ(s.g_VDcPrice, "Y");
    EXPECT_EQ(s.g_OdrPrice, "1");
}

TEST(Settings, FailedWriteTellsTheUserOnce) {
    testsupport::TempFolder dir;
    platform::Dialogs::clearRequests();
    core::WriteIni("TAV", "LANGUAGE", "\"EG\"", dir.file("missing/folder/TKTAV.INI"));
    ASSERT_EQ(platform::Dialogs::requests().size(), 1);
    EXPECT_EQ(platform::Dialogs::requests()[0].text, QString::fromUtf8("기록 실패!"));
}
