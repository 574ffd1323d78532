/*
 * Starts the application core in a temporary folder and checks what comes out: the fields of
 * AppState, the files made in the folder and the dialog requests. A test first spoils or rewrites
 * files in its AppFolder and starts afterwards, because start-up is what reads them. Where it
 * should succeed the tests go through testsupport::startUp; where it should stop or end early they
 * call core::Main and look at the StartupError or the outcome. A folder counts as in use while an
 * AppState started on it is alive, so two starts in one test depend on the lifetime of the first.
 */
#include "CoreFixture.h"
#include "core/Labels.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "platform/DialogRequests.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using core::AppState;
using core::StartupError;
using testsupport::AppFolder;

TEST(Startup, RunsEveryStepOnAFreshFolder) {
    AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    EXPECT_EQ(s.g_DataPath, app.path() + "/DATA/");
    EXPECT_EQ(s.g_IniPath, app.path() + "/TKTAV.INI");
    EXPECT_EQ(s.g_Lang, "CH");
    EXPECT_TRUE(s.g_IllView);
    EXPECT_EQ(s.g_RegionList, "DOM");
    EXPECT_TRUE(QFile::exists(app.file("USER_TAV.mdb")));
    EXPECT_TRUE(QFile::exists(app.file("Usr.mdb")));
    ASSERT_TRUE(s.g_DbUser);
    EXPECT_TRUE(s.g_DbUser->hasTable("VINBAK")) << "the history table is added to the copy of the template";
    EXPECT_EQ(s.uccNameMap.value("SD01A"), "汽油");
    EXPECT_EQ(s.nationCodeSet.value("A01"), "O");
    for (auto* db : {s.g_DbDVin.get(), s.g_Db5Vin.get(), s.g_DbEVin.get(), s.g_DbOldVin.get(),
                     s.g_DbCatalog.get(), s.g_DbLabel.get()})
        EXPECT_NE(db, nullptr);
    // A normal start leaves this one database closed, unlike the six checked above.
    EXPECT_EQ(s.g_DbPC, nullptr);
}

// The setting and "DATA/" are joined as text and the separators and ".." are resolved afterwards.
// So "sub\" gives /app/sub/DATA/, but "sub" gives /app/subDATA/. "..\" climbs from /app to the
// root and gives /DATA/, while ".." without a separator melts into the folder name "..DATA".
TEST(Startup, DataFolderIsThePrefixOfDbPathBeforeData) {
    struct Case {
        const char* setting;
        QString expected;
    } cases[] = {{"", "/app/DATA/"},         {"sub\\", "/app/sub/DATA/"}, {"..\\", "/DATA/"},
                 {"a/b/", "/app/a/b/DATA/"}, {"sub", "/app/subDATA/"},    {"a\\b", "/app/a/bDATA/"},
                 {"..", "/app/..DATA/"}};
    for (const Case& c : cases)
        EXPECT_EQ(core::DataFolderFor("/app", c.setting), c.expected) << c.setting;
}

TEST(Startup, DataFolderFromDbPathIni) {
    AppFolder app;
    // The parent folder has to exist first, as QDir::rename does not create it.
    QDir(app.path()).mkpath("sub");
    ASSERT_TRUE(QDir(app.path()).rename("DATA", "sub/data"));
    app.write("DBPATH.ini", "[INFO]\nDBPATH=sub\\\n");
    AppState s;
    testsupport::startUp(s, app);
    EXPECT_EQ(s.g_DataPath, app.path() + "/sub/data/") << "DATA is found without regard to case";
}

TEST(Startup, DbPathWithoutASeparatorNamesTheFolderBeforeData) {
    AppFolder app;
    // DATA becomes "subdata", which matches the joined name "subDATA" apart from case.
    ASSERT_TRUE(QDir(app.path()).rename("DATA", "subdata"));
    app.write("DBPATH.ini", "[INFO]\nDBPATH=sub\n");
    AppState s;
    testsupport::startUp(s, app);
    EXPECT_EQ(s.g_DataPath, app.path() + "/subdata/") << "sub and DATA joined as they stand";
    EXPECT_NE(s.g_DbCatalog, nullptr);
}

// A LANGUAGE that is a known code wins over SELTYPE; otherwise 2 and 4 give KR and the other
// values tried here give CH. The last two rows check the fallback: "XX" is no known code, so
// SELTYPE 2 decides for KR, and "kr" in small letters is not taken either, which shows because
// SELTYPE 1 then gives CH.
TEST(Startup, LanguageFromSettingsOrCatalogueType) {
    struct Case {
        const char* selType;
        const char* language; // nullptr = no key
        const char* expected;
    } cases[] = {{"2", nullptr, "KR"}, {"4", nullptr, "KR"}, {"1", nullptr, "CH"}, {"3", nullptr, "CH"},
                 {"", nullptr, "CH"},  {"2", "FR", "FR"},    {"2", "XX", "KR"},    {"1", "kr", "CH"}};
    for (const Case& c : cases) {
        AppFolder app;
        app.write("DATA/CTTAV.INI", QByteArray("[CATALOG]\nSELTYPE=") + c.selType + "\n");
        // The value is written in quotes, which must not become part of it: "FR" has to arrive as
        // FR. With a null language no settings file is written here.
        if (c.language) app.write("TKTAV.INI", QByteArray("[TAV]\nLANGUAGE=\"") + c.language + "\"\n");
        AppState s;
        testsupport::startUp(s, app);
        EXPECT_EQ(s.g_Lang, c.expected) << c.selType << " " << (c.language ? c.language : "-");
    }
}

// Text that is no number, and an empty value, leave the view on. A space before the zero does not
// count, so " 0" still switches it off.
TEST(Startup, IllustrationViewOffOnlyForExactlyZero) {
    for (const auto& [value, expected] :
         {std::pair{"0", false}, {"1", true}, {"no", true}, {"", true}, {" 0", false}}) {
        AppFolder app;
        app.write("TKTAV.INI", QByteArray("[TAV]\nCHKTIFVIEW=") + value + "\n");
        AppState s;
        testsupport::startUp(s, app);
        EXPECT_EQ(s.g_IllView, expected) << value;
    }
}

TEST(Startup, MissingOrDamagedDatabaseStopsWithItsName) {
    for (const char* name : {"DATA/D_VIN.mdb", "DATA/E_VIN.mdb", "DATA/5_VIN.mdb", "DATA/OLD_VIN.mdb",
                             "DATA/TAV.mdb", "LABEL.mdb"}) {
        // Both passes remove the sound file; the second puts a damaged one in its place, so
        // absence and damage are checked for every name in the list.
        for (const bool damaged : {false, true}) {
            AppFolder app;
            QFile::remove(app.file(name));
            // The length is given because the literal holds a zero byte, at which a plain
            // conversion from const char* would end. The 30 bytes begin like an SQLite file but
            // are shorter than its 100-byte header.
            if (damaged) app.write(name, QByteArray("SQLite format 3\0 but nothing after", 30));
            AppState s;
            try {
                core::Main(s, app.path());
                ADD_FAILURE() << name << " was not needed";
            } catch (const StartupError& e) {
                // Only the part after the last slash is looked for, so "DATA/D_VIN.mdb" must
                // appear as "D_VIN.mdb" whatever separators the message uses.
                EXPECT_TRUE(e.text().contains(QString(name).section('/', -1))) << e.what();
            }
        }
    }
}

TEST(Startup, CatalogueMasterWithoutItsTablesStops) {
    AppFolder app;
    QFile::remove(app.data("TAV.mdb"));
    // A sound database with the wrong content: it opens, so the check for its tables has to stop
    // the start.
    testsupport::makeDatabase(app.data("TAV.mdb"), "CREATE TABLE OTHER (A TEXT);");
    AppState s;
    EXPECT_THROW(core::Main(s, app.path()), StartupError);
}

TEST(Startup, MissingTemplateStopsBeforeAnyDatabaseOpens) {
    AppFolder app;
    QFile::remove(app.file("USER_BASE.mdb"));
    AppState s;
    EXPECT_THROW(core::Main(s, app.path()), StartupError);
    // The template is checked before the catalogue is opened, so a stop here leaves neither a user
    // database nor an open catalogue behind.
    EXPECT_FALSE(QFile::exists(app.file("USER_TAV.mdb")));
    EXPECT_EQ(s.g_DbCatalog, nullptr);
}

TEST(Startup, ExistingUserDatabaseIsKept) {
    AppFolder app;
    {
        // The inner block ends the first instance before the second start. Were it still alive,
        // the second would end as already running and load nothing.
        AppState first;
        testsupport::startUp(first, app);
        first.g_DbUser->execute("INSERT INTO PARTMEMO (PMPTNO, PMSEQ, PMMEMO) VALUES ('P1', 1, 'keep me')");
    }
    AppState s;
    testsupport::startUp(s, app);
    // The memo map is filled from the user database during start-up, so the mark for P1 shows that
    // the row written before was not replaced by a fresh copy of the template.
    EXPECT_EQ(s.partMemoMap.value("P1"), "O");
}

TEST(Startup, SecondInstanceOnTheSameFolderEndsAtOnce) {
    AppFolder app;
    AppState first;
    testsupport::startUp(first, app);
    // The first state stays alive through this start; that is what makes the folder count as
    // taken.
    AppState second;
    EXPECT_EQ(core::Main(second, app.path()), core::StartupOutcome::AlreadyRunning);
    EXPECT_EQ(second.g_DbCatalog, nullptr);
}

TEST(Startup, GarbageSettingsFilesTakeTheDefaults) {
    // The first sample needs its length because it starts with a zero byte: 4 raw bytes, 8 for "
    // garbage", a line break and 3 brackets make 16, so it ends inside an unclosed section line.
    const QByteArray junk[] = {
        QByteArray("\x00\x01\xff\xfe garbage\n[[[\n=\n", 16),
        "LANGUAGE=FR\nDBPATH=elsewhere\\\n", // pairs outside any section
        "[TAV]\n" + QByteArray(10000, 'x') + "\n[INFO]\nDBPATH=" + QByteArray(5000, 'y') + "\n",
    };
    for (const QByteArray& bytes : junk) {
        AppFolder app;
        app.write("TKTAV.INI", bytes);
        app.write("DATA/CTTAV.INI", bytes);
        // The third sample has a proper DBPATH under [INFO], which would name another data folder.
        // DBPATH.ini therefore gets an empty section in that round, so that the default folder can
        // be expected for all samples.
        app.write("DBPATH.ini", bytes.startsWith("[TAV]") ? QByteArray("[INFO]\n") : bytes);
        AppState s;
        testsupport::startUp(s, app);
        EXPECT_EQ(s.g_DataPath, app.path() + "/DATA/");
        EXPECT_EQ(s.g_Lang, "CH");
        EXPECT_EQ(s.g_VPrice, "Y");
    }
}

// The template is refused at three depths: an empty file, 8000 bytes that merely begin like a
// database, and a sound database that lacks tables. In all of them the error names the template
// and no user database appears.
TEST(Startup, DamagedTemplateIsNeverCopied) {
    struct Case {
        const char* what;
        QByteArray bytes; // empty: a database made from the script
        const char* script;
    } cases[] = {
        {"zero bytes", "", nullptr},
        {"not a database", QByteArray("SQLite format 3\0 and then nothing sound", 40).repeated(200), nullptr},
        {"tables missing", "", "CREATE TABLE SHOPLIST (PARTNO TEXT);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppFolder app;
        QFile::remove(app.file("USER_BASE.mdb"));
        // A null script means raw bytes, so the first row writes a file of length zero.
        if (c.script)
            testsupport::makeDatabase(app.file("USER_BASE.mdb"), c.script);
        else
            app.write("USER_BASE.mdb", c.bytes);
        AppState s;
        try {
            core::Main(s, app.path());
            ADD_FAILURE() << "a damaged template was used";
        } catch (const StartupError& e) {
            EXPECT_TRUE(e.text().contains("USER_BASE.mdb")) << e.what();
        }
        // A file left here would be met by the next start as the user's own database.
        EXPECT_FALSE(QFile::exists(app.file("USER_TAV.mdb")));
    }
}

// A user database of zero bytes holds nothing to lose, so it is replaced by a copy of the
// template. One with content is treated differently, as the next test shows.
TEST(Startup, BlankUserDatabaseIsMadeAgainFromAMendedTemplate) {
    AppFolder app;
    app.write("USER_TAV.mdb", ""); // left by a start on an empty template
    AppState s;
    testsupport::startUp(s, app);
    ASSERT_TRUE(s.g_DbUser);
    EXPECT_TRUE(s.g_DbUser->hasTable("SHOPLIST"));
    EXPECT_TRUE(s.g_DbUser->hasTable("VINBAK"));
}

// A user database that has rows but lacks tables is neither replaced nor completed from the
// template, since that could cost the user data. Start-up stops and names the file and a missing
// table.
TEST(Startup, UserDatabaseWithoutItsTablesIsNamedAndKept) {
    AppFolder app;
    testsupport::makeDatabase(app.file("USER_TAV.mdb"),
                              "CREATE TABLE SHOPLIST (PARTNO TEXT); INSERT INTO SHOPLIST VALUES ('mine');");
    AppState s;
    try {
        core::Main(s, app.path());
        ADD_FAILURE() << "start-up went on";
    } catch (const StartupError& e) {
        EXPECT_TRUE(e.text().contains("USER_TAV.mdb")) << e.what();
        EXPECT_TRUE(e.text().contains("PARTMEMO")) << e.what();
        // The missing table must be found by start-up's own check, not by a query that fails later
        // with the engine's wording.
        EXPECT_FALSE(e.text().contains("no such table")) << e.what();
    }
    auto db = platform::Database::open(app.file("USER_TAV.mdb"), true);
    EXPECT_EQ(db->scalar("SELECT PARTNO FROM SHOPLIST").toString(), "mine");
}

TEST(Startup, SettingsFileTooLargeToRewriteIsToldOnce) {
    AppFolder app;
    QByteArray big = "[TAV]\nLANGUAGE=EG\n";
    // The filler is a comment line, so LANGUAGE can still be read while the file exceeds the
    // limit: 18 bytes before it, 2 for "; ", the limit itself and a line break, 21 bytes too many.
    big += "; " + QByteArray(platform::IniFile::kMaxWritableSize, 'x') + "\n";
    app.write("TKTAV.INI", big);
    // The list of requests is shared by the whole process, so what earlier tests left must go
    // before counting.
    platform::DialogRequests::clearRequests();
    AppState s;
    testsupport::startUp(s, app);
    EXPECT_EQ(s.g_Lang, "EG");
    ASSERT_EQ(platform::DialogRequests::requests().size(), 1);
    EXPECT_TRUE(platform::DialogRequests::requests()[0].text.contains("TKTAV.INI"));
    EXPECT_TRUE(platform::DialogRequests::requests()[0].text.contains("16 MiB"));
    // Cleared again so that the one request counted below comes from WriteIni alone.
    platform::DialogRequests::clearRequests();
    core::WriteIni("TAV", "REGION", "EUR", s.g_IniPath);
    EXPECT_EQ(platform::DialogRequests::requests().size(), 1) << "the write is refused as a failed write";
    QFile f(app.file("TKTAV.INI"));
    // An unchanged size shows that the refused write did not cut the file short.
    EXPECT_EQ(f.size(), big.size());
}

// What stops start-up is told in the user's language (the label database is read for it even when
// start-up stopped before opening it), naming the file; the engine's reason follows in brackets.
TEST(Startup, StartupErrorsAreToldInTheUsersLanguage) {
    // A state of its own, with just a language and the label database, supplies the expected texts
    // without a start-up.
    AppState labels;
    labels.g_Lang = "GE";
    labels.g_DbLabel = platform::Database::open(testsupport::stagePath("LABEL.mdb"), true);
    const auto text = [&labels](int index, const QString& path) {
        return core::FormatLabel(core::GetLabel(labels, "SYSTEM", index), "%s",
                                 QDir::toNativeSeparators(path));
    };
    struct Case {
        const char* what;
        // Spoils the folder before the start. Two rows put a folder with something in it at the
        // ".new" name, so that no file can be made there and the copy or creation fails.
        std::function<void(AppFolder&)> spoil;
        int label;
        const char* file;   // named in the message (relative to the application folder)
        bool reasonFollows; // the engine's reason in brackets after the text
    } cases[] = {
        {"no template", [](AppFolder& a) { QFile::remove(a.file("USER_BASE.mdb")); }, 106, "USER_BASE.mdb",
         false},
        {"template cannot be copied", [](AppFolder& a) { QDir(a.path()).mkpath("USER_TAV.mdb.new/x"); }, 107,
         "USER_TAV.mdb", true},
        {"user list cannot be created", [](AppFolder& a) { QDir(a.path()).mkpath("Usr.mdb.new/x"); }, 108,
         "Usr.mdb", true},
        {"no catalogue master", [](AppFolder& a) { QFile::remove(a.data("TAV.mdb")); }, 110, "DATA/TAV.mdb",
         false},
        {"catalogue master without its tables",
         [](AppFolder& a) {
             QFile::remove(a.data("TAV.mdb"));
             testsupport::makeDatabase(a.data("TAV.mdb"), "CREATE TABLE OTHER (A TEXT);");
         },
         109, "DATA/TAV.mdb", true},
        {"damaged VIN database",
         [](AppFolder& a) {
             a.write("DATA/D_VIN.mdb", QByteArray("SQLite format 3\0 but nothing after", 30));
         },
         109, "DATA/D_VIN.mdb", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppFolder app;
        // The language has to be in the settings before the start, so that the message is looked
        // up in the same language as the expected text.
        app.write("TKTAV.INI", "[TAV]\nLANGUAGE=GE\n");
        c.spoil(app);
        AppState s;
        try {
            core::Main(s, app.path());
            ADD_FAILURE() << "start-up went on";
        } catch (const StartupError& e) {
            const QString expected = text(c.label, app.file(c.file));
            // Only the beginning is compared, because the reason after it is worded by the engine.
            EXPECT_TRUE(e.text().startsWith(expected))
                << e.what() << "\nexpected: " << expected.toStdString();
            // Checks both directions: the bracket must follow where a reason is due and must be
            // absent where a missing file says enough.
            EXPECT_EQ(e.text().startsWith(expected + "\n("), c.reasonFollows) << e.what();
        }
    }
}
