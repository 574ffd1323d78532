#include "CoreFixture.h"
#include "core/CatalogLists.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

using core::AppState;
using testsupport::AppFolder;

namespace {

QString flag(AppState& s, const QString& region, const QString& catalogNo) {
    return s.g_DbCatalog
        ->scalar(QString("SELECT CMR%1 FROM MDBCATPF WHERE CMBPNO = ?1").arg(region), {catalogNo})
        .toString();
}

} // namespace

TEST(CatalogLists, PcListFlagsCatalogues) {
    AppFolder app;
    app.write("PCList.txt", "EUR|A100(any note)| B200 (x) |\r\n"
                            "EUR|\n"
                            "CIS| |A100\n"
                            "XXX|B200\n"
                            "junk without bars\n"
                            "\xff\xfe binary\n"
                            "USA|C'300(quoted)|A100'; DROP TABLE MDBCATPF; --\n"
                            " CAN|A100\n");
    AppState s;
    testsupport::startUp(s, app);
    EXPECT_EQ(flag(s, "EUR", "A100"), "Y");
    EXPECT_EQ(flag(s, "EUR", "B200"), "Y");
    EXPECT_EQ(flag(s, "CIS", "A100"), "Y") << "a blank field between bars is skipped";
    EXPECT_EQ(flag(s, "USA", "C'300"), "Y");
    EXPECT_EQ(flag(s, "CAN", "A100"), "") << "the region is not trimmed";
    EXPECT_TRUE(s.g_DbCatalog->hasTable("MDBCATPF"));
    EXPECT_EQ(s.g_RegionList, "DOM,EUR,USA,CIS");
}

TEST(CatalogLists, DelPcListClearsFlags) {
    AppFolder app;
    app.write("DELPC.txt", "DOMA100\nEUR\nXXXB200\n'; DROP\n");
    AppState s;
    testsupport::startUp(s, app);
    EXPECT_EQ(flag(s, "DOM", "A100"), "");
    EXPECT_EQ(s.g_RegionList, "") << "no region has a catalogue left";
}

TEST(CatalogLists, OneByteDelPcIsIgnored) {
    AppFolder app;
    app.write("DELPC.txt", "D");
    AppState s;
    testsupport::startUp(s, app);
    EXPECT_EQ(s.g_RegionList, "DOM");
}

TEST(CatalogLists, ClearGroupFolderRemovesOnlyRealSubfolders) {
    AppFolder app;
    testsupport::TempFolder outside;
    outside.write("precious/file.txt", "keep");
    app.write("DATA/GROUP/A100.tkf", "pack");
    app.write("DATA/GROUP/A100/page.png", "cached");
    app.write("DATA/GROUP/B200/sub/page.png", "cached");
    ASSERT_EQ(
        symlink(outside.file("precious").toUtf8().constData(), app.data("GROUP/link").toUtf8().constData()),
        0);
    AppState s;
    testsupport::startUp(s, app);
    EXPECT_TRUE(QFile::exists(app.data("GROUP/A100.tkf")));
    EXPECT_FALSE(QDir(app.data("GROUP/A100")).exists());
    EXPECT_FALSE(QDir(app.data("GROUP/B200")).exists());
    EXPECT_TRUE(QFile::exists(outside.file("precious/file.txt"))) << "a link was followed";
}

TEST(CatalogLists, MissingGroupFolderIsQuiet) {
    AppFolder app;
    AppState s;
    s.g_DataPath = app.path() + "/nowhere/";
    EXPECT_NO_THROW(core::ClearGroupFolder(s));
}

TEST(CatalogLists, ListsWriteTheCatalogueMasterOnlyWhenTheyChangeIt) {
    // the catalogue master opened read-only stands for a read-only data folder
    struct Case {
        const char* what;
        const char* file;
        QByteArray list;
        bool changes;
    } cases[] = {
        {"PCList.txt repeating a flag", "PCList.txt", "DOM|A100(note)\n", false},
        {"PCList.txt setting a flag", "PCList.txt", "DOM|A100\nEUR|A100\n", true},
        {"DELPC.txt clearing a clear flag", "DELPC.txt", "EURA100\nCISA100\n", false},
        {"DELPC.txt clearing a set flag", "DELPC.txt", "DOMA100\n", true},
        {"PCList.txt of an unknown catalogue", "PCList.txt", "EUR|Z999\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppFolder app;
        AppState s;
        testsupport::startUp(s, app);
        app.write(c.file, c.list);
        s.g_DbCatalog = platform::Database::open(app.data("TAV.mdb"), true);
        QString refused;
        ASSERT_NO_THROW(refused =
                            QString(c.file) == "PCList.txt" ? core::ApplyPcList(s) : core::ApplyDelPcList(s));
        EXPECT_EQ(refused.isEmpty(), !c.changes) << refused.toStdString();
        EXPECT_EQ(flag(s, "DOM", "A100"), "Y") << "a refused change keeps nothing";
        EXPECT_EQ(core::GetCatalogRegions(s), "DOM");
    }
}

TEST(CatalogLists, WritableCatalogueMasterTakesOnlyTheChanges) {
    AppFolder app;
    app.write("PCList.txt", "DOM|A100\nEUR|A100\n");
    app.write("DELPC.txt", "CISA100\n");
    AppState s;
    testsupport::startUp(s, app);
    EXPECT_EQ(flag(s, "EUR", "A100"), "Y");
    EXPECT_EQ(s.g_RegionList, "DOM,EUR");
    EXPECT_EQ(core::ApplyPcList(s), "");
    EXPECT_EQ(core::ApplyDelPcList(s), "");
}
