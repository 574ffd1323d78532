// Runs the built generator on temporary folders and checks that the data folder it writes is
// complete and consistent: what the catalogue screens join must be there on both sides.

#include "TestSupport.h"

#include "platform/Database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

using platform::Database;
using testsupport::TempFolder;

namespace {

// Runs gendata as a child process and checks its output from outside, with SQL on the databases,
// decoded images and the text files beside them. The GeneratedData fixture makes or reuses one
// output folder before its first test, and its tests reach that folder through open(), dataFile()
// and appFile(). The tests of the seed and of the command line start further runs on temporary
// folders. For the VIN tests, vehicles() loads the rows, matchCatalogues() finds their catalogues
// and optionCodes() splits their option texts. contents() reduces a whole folder to checksums so
// that two runs can be compared.
struct GeneratorRun {
    int exitCode = -1;
    QString out, err;
};

// Blocks until the program ends, for at most 120 seconds. Both output channels are read after the
// end, when they are complete. The exit code is the program's own only after a normal exit;
// otherwise it is -1, so a comparison with 0 also covers a crash or a timeout.
GeneratorRun runGenerator(const QStringList& args) {
    QProcess p;
    p.start(testsupport::binPath(QStringLiteral("gendata")), args);
    GeneratorRun r;
    // waitForFinished() is also false when the program could not be started, so that case leaves
    // here too, with the exit code still at -1.
    if (!p.waitForFinished(120000)) {
        p.kill();
        r.err = QStringLiteral("timed out");
        return r;
    }
    // After a crash exitCode() has no meaning, so -1 stands in for it.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Collects the first field of each row, in the order of the query. Callers compare the result with
// fixed lists, so their SQL has to sort. The values are copied into the list, which therefore
// outlives the recordset and the database.
QStringList column(Database& db, const QString& sql, const platform::SqlParams& params = {}) {
    QStringList values;
    platform::Recordset rs = db.query(sql, params);
    while (rs.next())
        values << rs.field(0);
    return values;
}

qint64 count(Database& db, const QString& sql, const platform::SqlParams& params = {}) {
    return db.scalar(sql, params).toLongLong();
}

// The demo data folder, generated once per build of the generator and shared by the test
// processes (ctest runs each test in a process of its own): kept beside the programs, keyed by the
// generator's time stamp and size, written under a lock.
class GeneratedData : public ::testing::Test {
protected:
    // Makes sure the shared folder exists and loads the generator's printed output. The lock is
    // held until the function returns, so of several test processes started together one generates
    // while the others wait and then find the finished folder. A failing ASSERT leaves only this
    // function, which is why s_ok is set as the very last step.
    static void SetUpTestSuite() {
        const QFileInfo generator(testsupport::binPath(QStringLiteral("gendata")));
        const QDir root(QDir(generator.absolutePath()).filePath(QStringLiteral("../gendata-test")));
        QDir().mkpath(root.path());
        QLockFile lock(root.filePath(QStringLiteral("lock")));
        // With the default of 30 seconds a waiting process could take a lock held by a long
        // generator run for a stale one; 0 turns that judgement by age off.
        lock.setStaleLockTime(0);
        ASSERT_TRUE(lock.lock());
        // The key is milliseconds and bytes, for example "1700000000000-512000". A rebuilt
        // generator gets another time stamp and with it a new folder, so data of an earlier build
        // is not reused.
        const QString key =
            QStringLiteral("%1-%2").arg(generator.lastModified().toMSecsSinceEpoch()).arg(generator.size());
        // Has to be set before data() is called below, since data() builds its path from it.
        s_app = root.filePath(key);
        const QString done = QDir(s_app).filePath(QStringLiteral("generated.txt"));
        // generated.txt is written after the generator has succeeded, so its presence marks a
        // complete folder. A run that broke off leaves none, and the next process starts over. The
        // clean-up removes the folders of other builds and any half-written one of this build; the
        // lock file stays, as only directories are listed.
        if (!QFileInfo::exists(done)) {
            for (const QString& old : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                QDir(root.filePath(old)).removeRecursively();
            QDir().mkpath(s_app);
            const GeneratorRun r =
                runGenerator({QStringLiteral("--out"), data(), QStringLiteral("--app-dir"), s_app});
            ASSERT_EQ(r.exitCode, 0) << "gendata failed: " << r.err.toStdString();
            QFile f(done);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(r.out.toUtf8());
        }
        // The writing QFile above went out of scope with its block and was closed there, so the
        // text is on disk before it is read back. A process that found the folder ready gets the
        // same output this way without running the generator.
        QFile f(done);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        s_stdout = QString::fromUtf8(f.readAll());
        s_ok = true;
    }
    // When the preparation failed, each test stops here instead of reporting follow-up errors on
    // data that is not there.
    void SetUp() override { ASSERT_TRUE(s_ok); }

    static QString data() { return QDir(s_app).filePath(QStringLiteral("DATA")); }
    static QString dataFile(const QString& relative) { return QDir(data()).filePath(relative); }
    // A file that cannot be opened gives an empty array, which the content checks of the callers
    // then report.
    static QByteArray appFile(const QString& name) {
        QFile f(QDir(s_app).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static std::unique_ptr<Database> open(const QString& relative) {
        return Database::open(dataFile(relative), true);
    }
    // The temporary database lives until the end of the full expression, long enough for column()
    // to read all rows. The numbers double as file names, as in PC/<number>.mdb and
    // GROUP/<number>.tkf, and the tests that go through every catalogue loop over this list.
    static QStringList catalogues() {
        return column(*open(QStringLiteral("TAV.mdb")),
                      QStringLiteral("SELECT CMBPNO FROM MDBCATPF ORDER BY CMBPNO"));
    }

    static QString s_app;
    static bool s_ok;
    static QString s_stdout;
};

// One set of values per test process: SetUpTestSuite() fills them once and the tests of the
// fixture read them.
QString GeneratedData::s_app;
bool GeneratedData::s_ok = false;
QString GeneratedData::s_stdout;

TEST_F(GeneratedData, WritesEveryFileOfTheDataFolderAndTheCatalogueLists) {
    struct Expect {
        const char* file;
        const char* table;
    };
    // A table that occurs in two files, as MDBVNDPF does, is listed once for each, because every
    // pair is opened and counted by itself.
    const Expect files[] = {
        {"TAV.mdb", "MDBCATPF"},   {"TAV.mdb", "MDBMLAPF"},   {"TAV.mdb", "MDBVNOPF"},
        {"TAV.mdb", "MDBVNNPF"},   {"TAV.mdb", "MDBEXRPF"},   {"TAV.mdb", "MDBICRPF"},
        {"TAV.mdb", "MDBUCCPF"},   {"TAV.mdb", "MDBUCDPF"},   {"TAV.mdb", "MDBOPTPF"},
        {"TAV.mdb", "MDBNATPF"},   {"TAV.mdb", "MDBCIMPF"},   {"TAV.mdb", "MDBITMPF"},
        {"TAV.mdb", "MDBPNCPF"},   {"TAV.mdb", "MDBCDMPF"},   {"D_VIN.mdb", "MDBVNDPF"},
        {"5_VIN.mdb", "MDBVNDPF"}, {"E_VIN.mdb", "MDBVNEPF"}, {"OLD_VIN.mdb", "MDBOVMPF"}};
    // Table names cannot be bound as SQL parameters, so they are put into the text; they come from
    // the literals above.
    for (const Expect& e : files) {
        auto db = open(QLatin1String(e.file));
        EXPECT_GT(count(*db, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(e.table))), 0)
            << e.file << " " << e.table;
    }
    const QStringList numbers = catalogues();
    // A lower bound, so that the loop over the catalogues cannot pass by having next to nothing to
    // visit.
    EXPECT_GE(numbers.size(), 6);
    for (const QString& n : numbers) {
        auto pc = open(QStringLiteral("PC/%1.mdb").arg(n));
        for (const char* t :
             {"MDBCDMPF", "MDBCDM03", "MDBGDSPF", "MDBUGIPF", "MDBGNMPF", "MDBGILPF", "MDBOCRPF", "MDBPNCPF"})
            EXPECT_GT(count(*pc, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t))), 0)
                << n.toStdString() << " " << t;
        EXPECT_TRUE(QFileInfo::exists(dataFile(QStringLiteral("GROUP/%1.tkf").arg(n)))) << n.toStdString();
    }
    // car pictures decode
    auto tav = open(QStringLiteral("TAV.mdb"));
    for (const QString& image : column(*tav, QStringLiteral("SELECT CMCIMG FROM MDBCIMPF")))
        EXPECT_FALSE(QImage(dataFile(QStringLiteral("CARIMG/") + image)).isNull()) << image.toStdString();
    // every region code, car type and key kind the model finder offers occurs
    EXPECT_EQ(column(*tav, QStringLiteral("SELECT DISTINCT CMSGDS FROM MDBCATPF ORDER BY 1")),
              (QStringList{"Commercial", "Passenger", "R/V"}));
    EXPECT_EQ(column(*tav, QStringLiteral("SELECT DISTINCT CMPKGB FROM MDBCATPF ORDER BY 1")),
              (QStringList{"K", "P"}));
    // The region completes a column name, so "DOM" asks for CMRDOM = 'Y'. At least one catalogue
    // has to be marked for each region.
    for (const char* region : {"DOM", "EUR", "USA", "GEN", "CHN", "CIS"})
        EXPECT_GT(count(*tav, QStringLiteral("SELECT count(*) FROM MDBCATPF WHERE CMR%1 = 'Y'")
                                  .arg(QLatin1String(region))),
                  0)
            << region;

    QFile ini(dataFile(QStringLiteral("CTTAV.INI")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The file is read without text conversion, so this also demands a bare line feed and SELTYPE
    // directly below its section.
    EXPECT_TRUE(QString::fromUtf8(ini.readAll()).contains(QStringLiteral("[CATALOG]\nSELTYPE=1")));

    // the catalogue lists name existing catalogues in their formats
    const QStringList pcList =
        QString::fromUtf8(appFile(QStringLiteral("PCList.txt"))).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(pcList.isEmpty());
    for (const QString& line : pcList) {
        // The first field has three characters and the rest name catalogues. Of each field the
        // part before a bracket counts, so "AVD15 (text)" gives "AVD15"; empty fields, such as one
        // after a closing bar, are passed over.
        const QStringList fields = line.split('|');
        EXPECT_EQ(fields[0].size(), 3) << line.toStdString();
        for (const QString& f : fields.mid(1)) {
            const QString number = f.section('(', 0, 0).trimmed();
            if (!number.isEmpty()) {
                EXPECT_TRUE(numbers.contains(number)) << line.toStdString();
            }
        }
    }
    // The whole file is taken as one entry: the first three characters are skipped and the trimmed
    // rest must be a catalogue number.
    const QString del = QString::fromUtf8(appFile(QStringLiteral("DELPC.txt"))).trimmed();
    EXPECT_TRUE(numbers.contains(del.mid(3).trimmed())) << del.toStdString();
    EXPECT_TRUE(QString::fromUtf8(appFile(QStringLiteral("DBPATH.ini")))
                    .contains(QStringLiteral("[INFO]\nDBPATH=\n")));
}

// Compares the two line tables of each catalogue's own database with each other and with the rows
// of that catalogue in TAV.mdb, then checks the keys and the joins from lines to part names.
TEST_F(GeneratedData, BothDetailTablesAndTheMasterHoldTheSameLines) {
    // The columns that both tables must hold with equal values. CDOPCT is left out because its
    // type differs between them; the comparison adds it with a cast.
    const QString cols = QStringLiteral("CDBPNO, CDGRNO, CDKEY1, CDKEY2, CDKEY3, CDPTNO, CDPNCD, CDEFIN, "
                                        "CDEFOT, CDUCDT, CDUCWT, CDUC01, CDUC02, CDUC03, "
                                        "CDUC04, CDUC05, CDUC06, CDUC07, CDUC08, CDUC09, CDUC10, CDKYCL, "
                                        "CDOP01, CDOP02, CDOP03, CDOP04, CDOP05, CDOP06, CDOP07, "
                                        "CDOP08, CDOP09, CDOP10, CDOP11, CDOP12, CDOP13, CDOP14, CDOP15, "
                                        "CDOP16, CDOP17, CDOP18, CDOP19, CDOP20, CDOP21, CDOP22, "
                                        "CDOP23, CDOP24, CDOP25, CDOP26, CDOP27, CDOP28, CDOP29, CDOP30");
    auto tav = open(QStringLiteral("TAV.mdb"));
    for (const QString& n : catalogues()) {
        auto pc = open(QStringLiteral("PC/%1.mdb").arg(n));
        const qint64 lines = count(*pc, QStringLiteral("SELECT count(*) FROM MDBCDMPF"));
        // Equal counts are what makes the one-way EXCEPT below sufficient. EXCEPT drops duplicates
        // and shows only rows missing on the second side; but the lines of MDBCDMPF are shown to
        // be distinct further down, so if all of them are found in a table of the same size, that
        // table has no room for others.
        EXPECT_EQ(lines, count(*pc, QStringLiteral("SELECT count(*) FROM MDBCDM03"))) << n.toStdString();
        // the same lines, the option count as text in one and as a number in the other
        EXPECT_EQ(0, count(*pc, QStringLiteral("SELECT count(*) FROM (SELECT %1, CDOPCT FROM MDBCDMPF EXCEPT "
                                               "SELECT %1, CAST(CDOPCT AS TEXT) FROM MDBCDM03)")
                                    .arg(cols)))
            << n.toStdString();
        // SQLite gives 1 or 0 for a comparison, so the sum counts the filled columns: CDOP01 and
        // CDOP02 filled and the other three blank require CDOPCT = 2. Only the first five are
        // added, so an option counted from CDOP06 onwards would fail here.
        EXPECT_EQ(
            0,
            count(*pc,
                  QStringLiteral(
                      "SELECT count(*) FROM MDBCDM03 WHERE typeof(CDOPCT) <> 'integer' OR CDOPCT <> "
                      "(CDOP01 <> '') + (CDOP02 <> '') + (CDOP03 <> '') + (CDOP04 <> '') + (CDOP05 <> '')")))
            << n.toStdString();
        // the part-line key (group|key1|key2|key3|part) names one line
        EXPECT_EQ(lines, count(*pc, QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT CDGRNO, CDKEY1, "
                                                   "CDKEY2, CDKEY3, CDPTNO FROM MDBCDMPF)")))
            << n.toStdString();
        // TAV.mdb holds the lines of all catalogues in one table, so there the catalogue number
        // has to select the share that belongs to this one.
        EXPECT_EQ(lines, count(*tav, QStringLiteral("SELECT count(*) FROM MDBCDMPF WHERE CDBPNO = ?1"), {n}))
            << n.toStdString();
        // no NULLs, no blanks in part numbers, dates as YYYYMMDD or open, group numbers of 5 characters
        EXPECT_EQ(0,
                  count(*pc,
                        QStringLiteral(
                            "SELECT count(*) FROM MDBCDMPF WHERE CDPTNO LIKE '% %' OR CDPTNO = '' "
                            "OR CDKYCL IS NULL OR CDOP30 IS NULL OR length(CDGRNO) <> 5 "
                            "OR (CDEFIN <> '' AND CDEFIN NOT GLOB '[12][0-9][0-9][0-9][01][0-9][0-3][0-9]') "
                            "OR (CDEFOT <> '' AND CDEFOT NOT GLOB '[12][0-9][0-9][0-9][01][0-9][0-3][0-9]') "
                            "OR CDBPNO <> ?1"),
                        {n}))
            << n.toStdString();
    }
    // every part of a line is in the part list with its part-name code, which has a name
    EXPECT_EQ(
        0, count(*tav,
                 QStringLiteral(
                     "SELECT count(*) FROM MDBCDMPF A LEFT JOIN MDBITMPF I ON I.ITPTNO = A.CDPTNO "
                     "LEFT JOIN MDBPNCPF P ON P.PNPNCD = I.ITOPNC WHERE P.PNLGEG IS NULL OR P.PNLGEG = ''")));
    // and some parts are used by several catalogues (the where-used list has more than one row)
    EXPECT_GT(count(*tav, QStringLiteral("SELECT count(*) FROM (SELECT CDPTNO FROM MDBCDMPF GROUP BY CDPTNO "
                                         "HAVING count(DISTINCT CDBPNO) > 1)")),
              0);
}

// Checks per catalogue which line column the callouts refer to. For kind K it is CDKEY1, a short
// number; otherwise it is CDPNCD. The remaining queries follow the joins from unit groups to
// names, groups, pages and lines, limited to the segment and region of the catalogue.
TEST_F(GeneratedData, HotspotKeysAndGroupsFollowTheKeyKindOfTheCatalogue) {
    auto tav = open(QStringLiteral("TAV.mdb"));
    platform::Recordset rs =
        tav->query(QStringLiteral("SELECT CMBPNO, CMPKGB, CMREG1, CMSGMT FROM MDBCATPF"));
    // Summed over all catalogues and judged after the loop, since these special cases need to
    // occur somewhere and not in each catalogue.
    int withoutPages = 0, threePages = 0;
    while (rs.next()) {
        const QString n = rs.field(0), kind = rs.field(1), region = rs.field(2), segment = rs.field(3);
        SCOPED_TRACE(n.toStdString());
        auto pc = open(QStringLiteral("PC/%1.mdb").arg(n));
        if (kind == QLatin1String("K")) {
            // GLOB '*[^0-9]*' matches a text with at least one character that is no digit, so the
            // keys left over are numbers of one to three digits.
            EXPECT_EQ(0, count(*pc, QStringLiteral("SELECT count(*) FROM MDBCDMPF WHERE length(CDKEY1) NOT "
                                                   "BETWEEN 1 AND 3 OR CDKEY1 GLOB '*[^0-9]*'")));
            EXPECT_GT(count(*pc, QStringLiteral("SELECT count(*) FROM MDBCDMPF WHERE length(CDKEY1) = 2")),
                      0); // "9" and "10" both occur
        } else {
            // Here the first key repeats the name code, so either column would lead to the same
            // callouts.
            EXPECT_EQ(0, count(*pc, QStringLiteral("SELECT count(*) FROM MDBCDMPF WHERE CDKEY1 <> CDPNCD")));
        }
        const QString keyColumn =
            kind == QLatin1String("K") ? QStringLiteral("CDKEY1") : QStringLiteral("CDPNCD");
        // every callout is a hotspot key of its group's lines, and every key has a callout
        EXPECT_EQ(0,
                  count(*pc, QStringLiteral(
                                 "SELECT count(*) FROM MDBOCRPF O WHERE NOT EXISTS (SELECT 1 FROM MDBCDMPF L "
                                 "WHERE L.CDGRNO = O.ORGRNO AND L.%1 = O.ORPNCD)")
                                 .arg(keyColumn)));
        // The opposite direction of the check above. The last EXISTS exempts lines whose group has
        // no page at all, because there is no picture on which their key could be drawn.
        EXPECT_EQ(0,
                  count(*pc, QStringLiteral(
                                 "SELECT count(*) FROM MDBCDMPF L WHERE NOT EXISTS (SELECT 1 FROM MDBOCRPF O "
                                 "WHERE L.CDGRNO = O.ORGRNO AND L.%1 = O.ORPNCD) AND EXISTS (SELECT 1 FROM "
                                 "MDBGILPF WHERE GIGRNO = L.CDGRNO)")
                                 .arg(keyColumn)));
        // the tiles' join gives each unit group of the segment one name in the catalogue's region
        EXPECT_EQ(
            count(*pc, QStringLiteral("SELECT count(*) FROM MDBUGIPF WHERE UIGRTY = ?1"), {segment}),
            count(*pc,
                  QStringLiteral("SELECT count(*) FROM MDBUGIPF A JOIN MDBGNMPF B ON A.UIGRTY = B.GNGRTY AND "
                                 "A.UIUGNO = B.GNUGNO WHERE B.GNREG1 = ?1 AND A.UIGRTY = ?2"),
                  {region, segment}));
        // An exact comparison, so an additional code fails just as a missing one does.
        EXPECT_EQ(column(*pc, QStringLiteral("SELECT DISTINCT UILRCD FROM MDBUGIPF ORDER BY 1")),
                  (QStringList{"BO", "CH", "EL", "EN", "MI", "TR"}));
        // every group of the conditions has a name, a unit group, pages and lines
        EXPECT_EQ(
            0, count(*pc,
                     QStringLiteral(
                         "SELECT count(*) FROM (SELECT DISTINCT GDGRNO, GDUGNO FROM MDBGDSPF WHERE GDUGNO IN "
                         "(SELECT UIUGNO FROM MDBUGIPF WHERE UIGRTY = ?1)) G WHERE "
                         "NOT EXISTS (SELECT 1 FROM MDBGNMPF WHERE GNGRNO = G.GDGRNO AND GNGRTY = ?1 AND "
                         "GNREG1 = ?2) "
                         "OR NOT EXISTS (SELECT 1 FROM MDBUGIPF WHERE UIUGNO = G.GDUGNO) "
                         "OR NOT EXISTS (SELECT 1 FROM MDBCDMPF WHERE CDGRNO = G.GDGRNO)"),
                     {segment, region}));
        // The typeof() test is needed because SQLite lets a column hold values of other types than
        // the declared one; a count stored as text would otherwise go unnoticed.
        EXPECT_EQ(
            0, count(*pc,
                     QStringLiteral(
                         "SELECT count(*) FROM MDBGDSPF WHERE typeof(GDOPCT) <> 'integer' OR GDBPNO <> ?1"),
                     {n}));
        // every group has pages, but for the one group of the first catalogue with number keys
        // that the catalogue page is tried on without them
        withoutPages +=
            count(*pc, QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT GDGRNO FROM MDBGDSPF) G "
                                      "WHERE NOT EXISTS (SELECT 1 FROM MDBGILPF WHERE GIGRNO = G.GDGRNO "
                                      "AND GIILPG = 1)"));
        threePages += count(*pc, QStringLiteral("SELECT count(*) FROM MDBGILPF WHERE GIILPG = 3"));
    }
    // Exactly one: none would take the special case away, and a second would mean that a group
    // lost its first page unintentionally.
    EXPECT_EQ(withoutPages, 1);
    EXPECT_GE(threePages, 1);
}

// Works per catalogue in two passes. The first decodes the page images from the pack and keeps
// them by group and page; the second looks up the page of each callout there and examines the
// pixels inside its rectangle.
TEST_F(GeneratedData, EveryPageHasItsImageAndEveryCalloutIsDrawnInsideIt) {
    int withoutImage = 0;
    for (const QString& n : catalogues()) {
        SCOPED_TRACE(n.toStdString());
        auto pc = open(QStringLiteral("PC/%1.mdb").arg(n));
        auto pack = open(QStringLiteral("GROUP/%1.tkf").arg(n));
        QHash<QString, QImage> pages; // group + page -> image
        // Pages accepted without an image. The callout pass needs them to tell this case from a
        // page that is missing altogether, which ends the test.
        QSet<QString> imageless;
        platform::Recordset rs =
            pc->query(QStringLiteral("SELECT GIGRNO, GIILPG, GIIMGB FROM MDBGILPF WHERE GIBPNO = ?1"), {n});
        while (rs.next()) {
            // An entry is named by group, page and the image field run together with ".tif" at the
            // end, the same rule by which the query below finds it.
            const QString name = rs.field(0) + rs.field(1) + rs.field(2) + QStringLiteral(".tif");
            const QByteArray bytes =
                pack->scalar(QStringLiteral("SELECT data FROM entry WHERE name = ?1"), {name}).toByteArray();
            // Only a second page may lack its image. Empty data for any other page goes on to the
            // decoding below and fails there.
            if (bytes.isEmpty() && rs.field(1) == QLatin1String("2")) {
                ++withoutImage; // the page the catalogue page is tried on without its image
                imageless.insert(rs.field(0) + rs.field(1));
                continue;
            }
            QImage image = QImage::fromData(bytes);
            ASSERT_FALSE(image.isNull()) << name.toStdString();
            // last digit 2: a landscape page
            EXPECT_EQ(rs.field(2).endsWith('2'), image.width() > image.height()) << name.toStdString();
            pages.insert(rs.field(0) + rs.field(1), image);
        }
        // Each page found its own entry, so equal numbers mean that the pack holds no image that
        // no page refers to.
        EXPECT_EQ(pages.size(), count(*pack, QStringLiteral("SELECT count(*) FROM entry")));

        platform::Recordset co = pc->query(QStringLiteral(
            "SELECT ORFIND, ORGRNO, ORILPG, ORPNCD, OROCX1, OROCY1, OROCW1, OROCH1 FROM MDBOCRPF"));
        int checked = 0;
        while (co.next()) {
            // ORFIND repeats group and page, which is also how the keys of pages and imageless are
            // formed; the lookups below rest on this.
            EXPECT_EQ(co.field(0), co.field(1) + co.field(2));
            if (imageless.contains(co.field(0))) continue;
            const QImage page = pages.value(co.field(0));
            ASSERT_FALSE(page.isNull()) << "no page for callout " << co.field(0).toStdString();
            const QRect r(int(co.fieldInt("OROCX1")), int(co.fieldInt("OROCY1")), int(co.fieldInt("OROCW1")),
                          int(co.fieldInt("OROCH1")));
            // A valid QRect has a width and height of at least 1, so the samples taken from it
            // below have a pixel to hit.
            ASSERT_TRUE(r.isValid());
            EXPECT_TRUE(page.rect().contains(r))
                << co.field(0).toStdString() << " " << co.field(3).toStdString();
            // the label is drawn there: a dark frame and dark text inside, white around the text
            auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
            // Two samples stand for the frame: the middle of the top edge and the middle of the
            // left edge.
            EXPECT_TRUE(dark(r.left() + r.width() / 2, r.top()) && dark(r.left(), r.top() + r.height() / 2));
            int inked = 0;
            // Leaves out four pixels on each side so that the frame is not counted as text. As
            // bottom() is top + height - 1, a label from row 100 with height 20 has bottom() 119
            // and is scanned from row 104 to 115.
            for (int y = r.top() + 4; y < r.bottom() - 3; ++y)
                for (int x = r.left() + 4; x < r.right() - 3; ++x)
                    inked += dark(x, y);
            EXPECT_GT(inked, 10) << co.field(0).toStdString() << " " << co.field(3).toStdString();
            ++checked;
        }
        // Without this, a catalogue with no callouts would pass with nothing examined.
        EXPECT_GT(checked, 0);
    }
    EXPECT_EQ(withoutImage, 1);
}

TEST_F(GeneratedData, EveryUnitGroupHasItsThumbnailInTheSegmentPack) {
    for (const QString& n : catalogues()) {
        auto pc = open(QStringLiteral("PC/%1.mdb").arg(n));
        platform::Recordset rs =
            pc->query(QStringLiteral("SELECT UIGRTY, UILRCD, UILRPG, UIUGNO FROM MDBUGIPF"));
        while (rs.next()) {
            // The four fields run together: segment, location code, thumbnail page and unit group,
            // so that "EN", "1" and "141" end in "EN1141.gif" after the segment.
            const QString name =
                rs.field(0) + rs.field(1) + rs.field(2) + rs.field(3) + QStringLiteral(".gif");
            // the browser's special cases: a thumbnail left out, and a group type without a pack
            if (rs.field(3) == QLatin1String("146") || rs.field(3) == QLatin1String("145")) continue;
            // Opened per row because the pack depends on the row's group type. The special cases
            // have to be skipped before this, as one of them has a type without a pack.
            auto pack = open(QStringLiteral("UGROUP/%1.tkf").arg(rs.field(0)));
            const QByteArray bytes =
                pack->scalar(QStringLiteral("SELECT data FROM entry WHERE name = ?1"), {name}).toByteArray();
            EXPECT_FALSE(QImage::fromData(bytes).isNull()) << n.toStdString() << " " << name.toStdString();
        }
    }
}

// The catalogue match of a VIN, as the VIN decoding does it: by model code, date and area; when
// nothing fits, the catalogues that begin on or after the date.
struct Vehicle {
    // vehicles() fills these by position, so their order has to stay that of the columns it
    // selects.
    QString vin, model, naif, area, oocn, ver, date, tag, exterior, interior;
    // domestic selects the option table and the width of its codes; old switches off the checks on
    // area and options, for which the old table has no data.
    bool domestic = true, old = false;
};

// Builds one statement from parts that depend on the pass and the vehicle. The parameters are ?1
// model, ?2 date, ?3 area, ?4 naif and ?5 tag. Callers first ask with later = false; only if that
// finds nothing do they ask with true and take the first row.
QStringList matchCatalogues(Database& tav, const Vehicle& v, bool later) {
    QString sql = QStringLiteral("SELECT DISTINCT B.CMBPNO FROM MDBMLAPF A JOIN MDBCATPF B ON A.MLBPNO = "
                                 "B.CMBPNO WHERE A.MLMICD = ?1 ");
    // Dates are YYYYMMDD texts, so comparing them as text follows the calendar, and a blank one is
    // open. The end is exclusive: a catalogue ending on 20050315 does not fit a vehicle of that
    // day. The normal pass wants a start on or before the date, and tag 5 skips its date test. The
    // later pass wants a start on or after it and CMVIEW = 'Y'.
    if (later)
        sql += QStringLiteral(
            "AND (B.CMEFIN = '' OR B.CMEFIN >= ?2) AND (B.CMEFOT = '' OR B.CMEFOT > ?2) AND B.CMVIEW = 'Y' ");
    else
        sql += QStringLiteral(
            "AND (?5 = '5' OR ((B.CMEFIN = '' OR B.CMEFIN <= ?2) AND (B.CMEFOT = '' OR B.CMEFOT > ?2))) ");
    // A given area has to match MLAREA, either itself or through the first three characters of the
    // naif. A vehicle with a blank area or A99 takes only rows that are blank or A99 too. Old
    // vehicles carry no area and skip the condition.
    if (!v.old)
        sql +=
            QStringLiteral("AND ((?3 NOT IN ('', 'A99') AND (A.MLAREA = ?3 OR A.MLAREA = substr(?4, 1, 3))) "
                           "OR (?3 IN ('', 'A99') AND A.MLAREA IN ('', 'A99'))) ");
    // The conditions that are always true keep all five parameters in the statement whichever
    // parts were added, so one parameter list fits every variant. Sorting by start date, then
    // number, lets callers take the earliest later catalogue from the front.
    sql += QStringLiteral("AND ?3 = ?3 AND ?4 = ?4 AND ?5 = ?5 ORDER BY B.CMEFIN, B.CMBPNO");
    return column(tav, sql, {v.model, v.date, v.area, v.naif, v.tag});
}

// Reads the vehicle's single option row and cuts its two texts into codes. The catalogue matters
// for domestic vehicles only, where its CMHSGB selects between row kinds P and T.
QStringList optionCodes(Database& tav, const Vehicle& v, const QString& catalogue) {
    const QString host =
        tav.scalar(QStringLiteral("SELECT CMHSGB FROM MDBCATPF WHERE CMBPNO = ?1"), {catalogue}).toString();
    // A blank naif counts as A99. For A99, rows with a blank naif are accepted besides those that
    // equal the vehicle's own value.
    const QString nation = v.naif.isEmpty() ? QStringLiteral("A99") : v.naif.left(3);
    platform::Recordset rs =
        v.domestic
            ? tav.query(QStringLiteral("SELECT VOSOPT, VOOOPT FROM MDBVNOPF WHERE VOMICD = ?1 AND VOOOCN = "
                                       "?2 AND VOVER = ?3 AND "
                                       "VOTPGB = ?4 AND (VONAIF = ?5 OR (?6 = 'A99' AND VONAIF = ''))"),
                        {v.model, v.oocn, v.ver,
                         host == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("T"), v.naif,
                         nation})
            : tav.query(QStringLiteral("SELECT VNSOPT, VNOOPT FROM MDBVNNPF WHERE VNMICD = ?1 AND VNOOCN = "
                                       "?2 AND VNVER = ?3 AND "
                                       "(VNNAIF = ?4 OR (?5 = 'A99' AND VNNAIF = ''))"),
                        {v.model, v.oocn, v.ver, v.naif, nation});
    // A marker instead of an empty list, because a row that exists but holds no codes gives an
    // empty list as well, and the tests must tell the two apart.
    if (!rs.next()) return {QStringLiteral("<no option row>")};
    const int width = v.domestic ? 4 : 6;
    QStringList codes;
    // The codes sit in fixed columns padded with blanks. With width 4, "ABC     D12 " is cut into
    // "ABC ", four blanks and "D12 ", which yields ABC and D12; blank columns are skipped.
    for (const QString& text : {rs.field(0), rs.field(1)})
        for (int i = 0; i < text.size(); i += width)
            if (!text.mid(i, width).trimmed().isEmpty()) codes << text.mid(i, width).trimmed();
    return codes;
}

std::vector<Vehicle> vehicles(const QString& path, const QString& table) {
    auto db = Database::open(path, true);
    std::vector<Vehicle> out;
    QString sql;
    // The three statements return the same twelve columns in the same order, so one loop can read
    // them. The domestic date is VDSDAT, or VDPDAT where that is blank. The old table lacks
    // several columns, so blanks stand in for them and its tag is fixed at '4'.
    if (table == QLatin1String("MDBVNDPF"))
        sql = QStringLiteral("SELECT VDVIN || VDVINS, VDMICD, VDNAIF, VDAREA, VDOOCN, VDVER, CASE WHEN "
                             "VDSDAT <> '' THEN VDSDAT "
                             "ELSE VDPDAT END, VXTAG, VDECRD, VDICRD, VDVIN, VDVINS FROM MDBVNDPF");
    else if (table == QLatin1String("MDBVNEPF"))
        sql = QStringLiteral("SELECT VEVIN || VEVINS, VEMICD, VENAIF, VEAREA, VEOOCN, VEVER, VEPDAT, VXTAG, "
                             "VEECRD, VEICRD, VEVIN, "
                             "VEVINS FROM MDBVNEPF");
    else
        sql = QStringLiteral("SELECT OVVIN || OVVINS, OVMICD, '', '', '', '', OVPDAT, '4', OVECRD, OVICRD, "
                             "OVVIN, OVVINS FROM MDBOVMPF");
    platform::Recordset rs = db->query(sql);
    while (rs.next()) {
        Vehicle v{rs.field(0), rs.field(1), rs.field(2), rs.field(3), rs.field(4),
                  rs.field(5), rs.field(6), rs.field(7), rs.field(8), rs.field(9)};
        // Both flags come from the table and not from the row: the export rows have neither set,
        // and only MDBOVMPF gives old vehicles.
        v.domestic = table == QLatin1String("MDBVNDPF");
        v.old = table == QLatin1String("MDBOVMPF");
        // The two stored parts must be 11 and 6 characters long, which together make up the 17 of
        // a full VIN.
        EXPECT_EQ(rs.field(10).size(), 11) << v.vin.toStdString();
        EXPECT_EQ(rs.field(11).size(), 6) << v.vin.toStdString();
        out.push_back(v);
    }
    return out;
}

// Sends each vehicle of the four files through both match passes and then requires what a found
// catalogue needs: an option row, one exterior colour and one interior colour.
TEST_F(GeneratedData, EveryVinDecodesToACatalogueWithOptionsAndColoursExceptTheDesignedMisfit) {
    auto tav = open(QStringLiteral("TAV.mdb"));
    // Seventeen capitals or digits, with I, O and Q excluded, as usual for VINs.
    const QRegularExpression vinPattern(QStringLiteral("^[A-HJ-NPR-Z0-9]{17}$"));
    struct Source {
        const char* file;
        const char* table;
    };
    QStringList misfits;
    int checked = 0;
    for (const Source& s : {Source{"D_VIN.mdb", "MDBVNDPF"}, Source{"5_VIN.mdb", "MDBVNDPF"},
                            Source{"E_VIN.mdb", "MDBVNEPF"}, Source{"OLD_VIN.mdb", "MDBOVMPF"}}) {
        const std::vector<Vehicle> all = vehicles(dataFile(QLatin1String(s.file)), QLatin1String(s.table));
        EXPECT_FALSE(all.empty()) << s.file;
        for (const Vehicle& v : all) {
            SCOPED_TRACE(std::string(s.file) + " " + v.vin.toStdString());
            EXPECT_TRUE(vinPattern.match(v.vin).hasMatch());
            QStringList found = matchCatalogues(*tav, v, false);
            // The second pass keeps only its first row, the earliest catalogue, while the first
            // pass keeps all that fit.
            if (found.isEmpty()) found = matchCatalogues(*tav, v, true).mid(0, 1);
            // A vehicle without a catalogue is acceptable only if its model code is missing from
            // MDBMLAPF altogether. If the code were there, a wrong date or area would be the
            // cause, and the count would show it.
            if (found.isEmpty()) {
                misfits << v.vin;
                EXPECT_EQ(0, count(*tav, QStringLiteral("SELECT count(*) FROM MDBMLAPF WHERE MLMICD = ?1"),
                                   {v.model}));
                continue;
            }
            for (const QString& catalogue : found) {
                // The rows of the old table bring no order or version columns, so there is nothing
                // to look up an option row with.
                if (!v.old) {
                    EXPECT_FALSE(optionCodes(*tav, v, catalogue).contains(QStringLiteral("<no option row>")))
                        << catalogue.toStdString();
                }
                // The exterior code is looked up within the group that the catalogue names in
                // CMHKGB. Exactly one row is wanted: none leaves the colour without a name, and
                // two would double it in the join. The interior code below is looked up without
                // such a group.
                EXPECT_EQ(1,
                          count(*tav,
                                QStringLiteral(
                                    "SELECT count(*) FROM MDBEXRPF E JOIN MDBCATPF C ON C.CMHKGB = E.ERHKGB "
                                    "WHERE C.CMBPNO = ?1 AND E.ERECRD = ?2"),
                                {catalogue, v.exterior}));
                EXPECT_EQ(1, count(*tav, QStringLiteral("SELECT count(*) FROM MDBICRPF WHERE INICRD = ?1"),
                                   {v.interior}));
            }
            ++checked;
        }
    }
    // Guards against a nearly empty run, in which the loops above would have little to fail on.
    EXPECT_GT(checked, 300);
    EXPECT_EQ(misfits.size(), 1) << misfits.join(' ').toStdString();
}

// Takes the sample table line by line, finds the vehicle in the file named there and repeats the
// decoding, so that the catalogues, option counts and special paths the table promises are
// compared with the databases.
TEST_F(GeneratedData, TheSampleVinsShowTheirDecodingPaths) {
    // SAMPLE_VINS.txt: path, VIN, file, catalogue(s), note; columns apart by two blanks or more
    QFile f(dataFile(QStringLiteral("SAMPLE_VINS.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    // The first line holds the column titles; it is counted here but skipped by the loop below.
    ASSERT_GT(lines.size(), 8);
    EXPECT_TRUE(s_stdout.contains(lines[1])) << "the table is printed too";
    auto tav = open(QStringLiteral("TAV.mdb"));
    // Loaded once, under the names the sample table uses, that is without ".mdb". The pointers
    // returned by find() lead into these vectors, which are not changed afterwards.
    QHash<QString, std::vector<Vehicle>> tables;
    for (const char* file : {"D_VIN", "5_VIN", "E_VIN", "OLD_VIN"}) {
        const QString table = QLatin1String(file) == QLatin1String("E_VIN")     ? QStringLiteral("MDBVNEPF")
                              : QLatin1String(file) == QLatin1String("OLD_VIN") ? QStringLiteral("MDBOVMPF")
                                                                                : QStringLiteral("MDBVNDPF");
        tables.insert(QLatin1String(file),
                      vehicles(dataFile(QLatin1String(file) + QStringLiteral(".mdb")), table));
    }
    auto find = [&](const QString& file, const QString& vin) -> const Vehicle* {
        for (const Vehicle& v : tables[file])
            if (v.vin == vin) return &v;
        return nullptr;
    };
    QSet<QString> paths;
    int manyOptions = 0, fewOptions = 0;
    for (const QString& line : lines.mid(1)) {
        // Splitting at two or more blanks keeps entries with single blanks, such as "later
        // catalogue", in one piece.
        const QStringList cols = line.split(QRegularExpression(QStringLiteral("\\s{2,}")));
        ASSERT_GE(cols.size(), 5) << line.toStdString();
        // Where two files are joined by a plus sign, as in "5_VIN+D_VIN", the first is the one
        // decoded; the second is looked at further down.
        const QString path = cols[0], vin = cols[1], file = cols[2].section('+', 0, 0), expect = cols[3],
                      note = cols[4];
        SCOPED_TRACE(line.toStdString());
        paths.insert(path);
        const Vehicle* v = find(file, vin);
        ASSERT_NE(v, nullptr);
        QStringList found = matchCatalogues(*tav, *v, false);
        const bool direct = !found.isEmpty();
        if (!direct) found = matchCatalogues(*tav, *v, true).mid(0, 1);
        // "-" stands for no catalogue. Otherwise the numbers are separated by " or " and must
        // appear in the order matchCatalogues() returns, since the lists are compared element by
        // element.
        const QStringList expected =
            expect == QLatin1String("-") ? QStringList() : expect.split(QStringLiteral(" or "));
        EXPECT_EQ(found, expected);
        // The expected catalogue alone would not show which pass found it, so this path also
        // requires the first pass to have come back empty.
        if (path == QLatin1String("later catalogue")) {
            EXPECT_FALSE(direct);
        }
        if (path.contains(QLatin1String("tag 5"))) {
            EXPECT_EQ(v->tag, QStringLiteral("5"));
        }
        if (cols[2].contains('+')) { // in 5_VIN and D_VIN: the copy in 5_VIN is the one found first
            const Vehicle* other = find(cols[2].section('+', 1), vin);
            ASSERT_NE(other, nullptr);
            // The exterior colours have to differ, because that is how one can see from a decoded
            // vehicle which of the two copies was used.
            EXPECT_NE(other->exterior, v->exterior);
        }
        // Only some notes state a number: "23 option codes" requires exactly 23 from the first
        // catalogue found, and a note without the phrase is not checked.
        const QRegularExpressionMatch codes =
            QRegularExpression(QStringLiteral("(\\d+) option codes")).match(note);
        if (codes.hasMatch() && !found.isEmpty()) {
            const int n = int(optionCodes(*tav, *v, found[0]).size());
            EXPECT_EQ(n, codes.captured(1).toInt());
            (n >= 20 ? manyOptions : fewOptions)++;
        }
    }
    // The samples need at least one vehicle with 20 or more codes and at least one with fewer.
    EXPECT_GT(manyOptions, 0);
    EXPECT_GT(fewOptions, 0);
    // Each of these paths must have a line of its own; any further ones may appear besides.
    for (const char* p :
         {"two catalogues", "no catalogue", "old VIN", "export", "domestic", "later catalogue"})
        EXPECT_TRUE(paths.contains(QLatin1String(p))) << p;
}

// A checksum of every row of every table of every database file below a folder.
QHash<QString, QByteArray> contents(const QString& folder) {
    QHash<QString, QByteArray> sums;
    // Adds the files of three subfolders to those of the folder itself, by their relative paths,
    // so that "PC/AVD15.mdb" can be both opened and used as a key. The lambda is called on the
    // spot.
    const QStringList files = QDir(folder).entryList({"*.mdb", "*.tkf"}, QDir::Files) + [&] {
        QStringList sub;
        for (const char* d : {"PC", "GROUP", "UGROUP"})
            for (const QString& f : QDir(QDir(folder).filePath(QLatin1String(d))).entryList(QDir::Files))
                sub << QLatin1String(d) + QLatin1Char('/') + f;
        return sub;
    }();
    for (const QString& file : files) {
        auto db = Database::open(QDir(folder).filePath(file), true);
        for (const QString& table : column(
                 *db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
            // Each value is followed by a separator byte, so the rows "ab", "c" and "a", "bc" give
            // different sums. Rows are read by rowid, which makes their stored order part of the
            // result. Binary values go in unchanged, all others as text.
            QCryptographicHash hash(QCryptographicHash::Sha1);
            platform::Recordset rs = db->query(
                QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Database::checkIdentifier(table)));
            qint64 rows = 0;
            while (rs.next()) {
                for (int i = 0; i < rs.columnCount(); ++i) {
                    const QVariant value = rs.value(i);
                    hash.addData(value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                                                         : value.toString().toUtf8());
                    hash.addData(QByteArrayView("\x1f", 1));
                }
                ++rows;
            }
            // The key is file and table, such as "PC/AVD15.mdb.MDBCDMPF". The row count in front
            // of the hash lets a failure show at once whether rows are missing or only changed.
            sums.insert(file + QLatin1Char('.') + table,
                        QByteArray::number(rows) + ' ' + hash.result().toHex());
        }
    }
    return sums;
}

TEST_F(GeneratedData, TheSameSeedGivesTheSameDatabasesAndAnotherSeedOthers) {
    TempFolder again;
    // No seed is passed, just as in the fixture's run, so both runs use the generator's own
    // default.
    const GeneratorRun r = runGenerator({QStringLiteral("--out"), again.file(QStringLiteral("DATA"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QHash<QString, QByteArray> first = contents(data());
    const QHash<QString, QByteArray> second = contents(again.file(QStringLiteral("DATA")));
    EXPECT_GT(first.size(), 40);
    // The key sets are compared first because the loop below visits only the tables of the first
    // run; one that exists in the second alone would not turn up there.
    EXPECT_EQ(QSet<QString>(first.keyBegin(), first.keyEnd()),
              QSet<QString>(second.keyBegin(), second.keyEnd()));
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        EXPECT_EQ(it.value(), second.value(it.key())) << it.key().toStdString();

    // another seed: other lines (the vocabulary and the catalogue list stay)
    TempFolder other;
    const QString pc = QStringLiteral("PC/AVD15.mdb");
    const GeneratorRun o = runGenerator({QStringLiteral("--out"), other.file(QStringLiteral("DATA")),
                                         QStringLiteral("--seed"), QStringLiteral("7")});
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    auto a = open(pc);
    auto b = Database::open(QDir(other.file(QStringLiteral("DATA"))).filePath(pc), true);
    // Joins part, start date and first option of all lines into one text, so a difference in any
    // line is enough. One catalogue stands for the folder here.
    const QString sql = QStringLiteral("SELECT group_concat(CDPTNO || CDEFIN || CDOP01, ',') FROM MDBCDMPF");
    EXPECT_NE(a->scalar(sql).toString(), b->scalar(sql).toString());
}

// What the part search needs of the part list: every part of every line, parts that several
// catalogues and groups use, one beginning shared by more than 250 numbers, names missing in
// some languages, and a part whose name code has no name row.
TEST_F(GeneratedData, ThePartListServesThePartSearch) {
    auto tav = open(QStringLiteral("TAV.mdb"));
    // The left join keeps parts without a match and leaves ITPTNO NULL for them, so this counts
    // parts that are used in lines but missing from the part list.
    EXPECT_EQ(
        0, count(*tav, QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT CDPTNO FROM MDBCDMPF) L "
                                      "LEFT JOIN MDBITMPF I ON I.ITPTNO = L.CDPTNO WHERE I.ITPTNO IS NULL")));
    EXPECT_GT(
        count(*tav, QStringLiteral("SELECT count(*) FROM (SELECT CDPTNO FROM MDBCDMPF GROUP BY CDPTNO "
                                   "HAVING count(DISTINCT CDBPNO) > 1 AND count(DISTINCT CDGRNO) > 1)")),
        0);
    EXPECT_GT(
        count(*tav, QStringLiteral("SELECT count(*) FROM MDBITMPF INNER JOIN MDBPNCPF ON ITOPNC = PNPNCD "
                                   "WHERE ITPTNO LIKE '99910ACC%'")),
        250);
    // The self-join pairs rows with equal part numbers, and rowid < rowid keeps a row from
    // matching itself. A result of 0 therefore means that each part number is listed once.
    EXPECT_EQ(0, count(*tav, QStringLiteral("SELECT count(*) FROM MDBITMPF A JOIN MDBITMPF B ON A.ITPTNO = "
                                            "B.ITPTNO AND A.rowid < B.rowid")));
    EXPECT_GT(count(*tav, QStringLiteral("SELECT count(*) FROM MDBPNCPF WHERE PNLGEG <> '' AND (PNLGGE = '' "
                                         "OR PNLGKR = '')")),
              0);
    // The opposite of a complete join: at least one part must have a name code without a row in
    // MDBPNCPF, so an inner join would lose that part.
    EXPECT_GT(
        count(*tav, QStringLiteral("SELECT count(*) FROM MDBITMPF LEFT JOIN MDBPNCPF ON ITOPNC = PNPNCD "
                                   "WHERE PNPNCD IS NULL")),
        0);
}

// The demo's part photos: every photo the web service's index will list is a JPG file of the
// photo server's folder, of a part of the part list.
TEST_F(GeneratedData, DemoPhotosAreServedAndListedForPartsOfTheCatalogue) {
    // The statements are read as text and not executed; the rows are picked out by the pattern
    // below.
    QFile sql(QDir(data()).filePath(QStringLiteral("PHOTOS/WOGPILPF.sql")));
    ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sql.readAll());
    // Captures part number and picture number of a row. For example ('99910ACC001', '1', 'JPG',
    // '') leads to the file 99910ACC0011.jpg, the two run together.
    const QRegularExpression row(QStringLiteral("\\('([^']+)', '([0-9]+)', 'JPG', ''\\)"));
    auto tav = open(QStringLiteral("TAV.mdb"));
    int photos = 0;
    for (auto it = row.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        ++photos;
        const QString file = QStringLiteral("PHOTOS/PART/IMG/%1%2.jpg").arg(m.captured(1), m.captured(2));
        EXPECT_FALSE(QImage(QDir(data()).filePath(file)).isNull()) << file.toStdString();
        EXPECT_EQ(1, count(*tav, QStringLiteral("SELECT count(*) FROM MDBITMPF WHERE ITPTNO = ?1"),
                           {m.captured(1)}));
    }
    // Also fails when the pattern matches nothing, in which case the loop would have checked no
    // photo.
    EXPECT_GE(photos, 8);
}

// Two refused runs. Each must end with an exit code other than 0 and leave the disk as it was: the
// existing file keeps its content, no DATA.tmp remains, and a wrong size does not even create the
// output folder.
TEST(GendataCommandLine, RefusesToOverwriteAFolderThatIsNotEmpty) {
    TempFolder folder;
    folder.write(QStringLiteral("DATA/keep.txt"), "mine");
    const GeneratorRun r = runGenerator({QStringLiteral("--out"), folder.file(QStringLiteral("DATA"))});
    EXPECT_NE(r.exitCode, 0);
    // The refusal has to name the option; this also tells it from a run that failed for some other
    // reason.
    EXPECT_TRUE(r.err.contains(QStringLiteral("--force"))) << r.err.toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("DATA/keep.txt")), QByteArray("mine"));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("DATA.tmp"))));

    const GeneratorRun bad = runGenerator({QStringLiteral("--out"), folder.file(QStringLiteral("X")),
                                           QStringLiteral("--size"), QStringLiteral("huge")});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("X"))));
}

} // namespace

// Unit groups 141 to 146 carry the special cases, and each catalogue must have them, so the
// browser can be tried with any one of them.
TEST_F(GeneratedData, EveryCatalogueHasTheGroupBrowsersSpecialCases) {
    auto tav = open(QStringLiteral("TAV.mdb"));
    EXPECT_EQ(column(*tav, QStringLiteral("SELECT DISTINCT CMPKGB FROM MDBCATPF ORDER BY 1")),
              (QStringList{"K", "P"}));
    for (const QString& n : catalogues()) {
        SCOPED_TRACE(n.toStdString());
        const QString segment =
            tav->scalar(QStringLiteral("SELECT CMSGMT FROM MDBCATPF WHERE CMBPNO = ?1"), {n}).toString();
        auto pc = open(QStringLiteral("PC/%1.mdb").arg(n));
        // The condition passed in must use ?1, because the segment is bound to it each time. Unit
        // groups are counted once even if they have several thumbnail pages.
        auto units = [&](const QString& where) {
            return count(*pc, QStringLiteral("SELECT count(DISTINCT UIUGNO) FROM MDBUGIPF WHERE ") + where,
                         {segment});
        };
        EXPECT_GE(units("UILRCD = 'EN' AND UIGRTY = ?1"), 8) << "more than one row of tiles";
        EXPECT_EQ(count(*pc, QStringLiteral("SELECT count(*) FROM MDBUGIPF WHERE UIUGNO = '141'")), 2)
            << "two thumbnail pages";
        // A unit group that can be chosen but has no row in the conditions, and so leads to no
        // group.
        EXPECT_EQ(count(*pc, QStringLiteral("SELECT count(*) FROM MDBGDSPF WHERE GDUGNO = '143'")), 0);
        EXPECT_EQ(
            count(*pc, QStringLiteral("SELECT count(*) FROM MDBGNMPF WHERE GNUGNO = '144' AND GNLGFR IS NULL "
                                      "AND GNLGEG <> ''")),
            1)
            << "no name in one language";
        // The one unit group whose type is not the catalogue's segment; the thumbnail test skips
        // it for that reason.
        EXPECT_EQ(units("UIUGNO = '145' AND UIGRTY <> ?1"), 1) << "another group type";
        EXPECT_EQ(
            count(*pc, QStringLiteral("SELECT count(*) FROM MDBGNMPF WHERE GNUGNO = '142' AND GNLGEG LIKE "
                                      "'%''%'")),
            1);
        // Three rows for this unit group, of which the next query singles out the one that has Z9
        // in GDUC01 and nothing in GDUC02.
        EXPECT_EQ(count(*pc, QStringLiteral("SELECT count(*) FROM MDBGDSPF WHERE GDUGNO = '142'")), 3);
        EXPECT_EQ(
            count(*pc, QStringLiteral("SELECT count(*) FROM MDBGDSPF WHERE GDUGNO = '142' AND GDUC01 = 'Z9' "
                                      "AND GDUC02 = ''")),
            1)
            << "differs in attribute code 1 only";
        EXPECT_EQ(count(*pc, QStringLiteral("SELECT count(*) FROM MDBGDSPF WHERE GDUGNO = '141'")), 1)
            << "one group page";
        auto pack = open(QStringLiteral("UGROUP/%1.tkf").arg(segment));
        // scalar() gives an invalid value when no row is found, so this proves that the entry is
        // absent, where an empty entry would still return 1. It is the same picture that the
        // thumbnail test skips as number 146.
        EXPECT_FALSE(pack->scalar(QStringLiteral("SELECT 1 FROM entry WHERE name = ?1"),
                                  {segment + QStringLiteral("EN1146.gif")})
                         .isValid())
            << "a thumbnail missing from the pack";
        // The picture for the second thumbnail page of unit group 141, whose two rows are counted
        // above.
        EXPECT_TRUE(pack->scalar(QStringLiteral("SELECT 1 FROM entry WHERE name = ?1"),
                                 {segment + QStringLiteral("EN2141.gif")})
                        .isValid());
    }
}

// A catalogue converted from the maker's files has plain column indexes only; the generated ones
// have no other, so that the benchmarks measure the program on such files.
TEST_F(GeneratedData, DetailDatabasesCarryPlainColumnIndexesOnly) {
    ASSERT_TRUE(s_ok);
    // Accepts bare column names separated by commas. An expression, a sort direction, a collation
    // or a WHERE part does not match, so an index with any of these fails.
    static const QRegularExpression plain(
        QStringLiteral("^CREATE (UNIQUE )?INDEX \\w+ ON \\w+ \\(\\s*\\w+(\\s*,\\s*\\w+)*\\s*\\)$"));
    for (const QString& n : catalogues()) {
        auto pc = open(QStringLiteral("PC/%1.mdb").arg(n));
        // Indexes that SQLite makes itself for UNIQUE or PRIMARY KEY have no SQL text, so they are
        // left out.
        auto rs = pc->query(
            QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
        // Hides the helper count() for the rest of this block.
        int count = 0;
        while (rs.next()) {
            ++count;
            // simplified() turns line breaks and runs of blanks into single blanks, so the layout
            // of the stored statement does not matter to the pattern.
            EXPECT_TRUE(plain.match(rs.field(1).simplified()).hasMatch())
                << n.toStdString() << ": " << rs.field(1).toStdString();
        }
        EXPECT_GT(count, 0) << n.toStdString();
    }
}
