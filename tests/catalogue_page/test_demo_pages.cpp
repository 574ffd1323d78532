// The catalogue page on the generated demo data: the group of three pages, the page listed without
// its image, the group without pages, the three modes and a text search in Korean.

#include "PageTestSupport.h"
#include "catalogue_page/PartsList.h"
#include "catalogue_page/frmTxtSearch.h"
#include "core/Startup.h"
#include "platform/Twips.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/IllustrationViewer.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace catalogue_page;

namespace {

// Generates the demo data, starts the application on it and puts the state on the first catalogue
// that has a group with a third page. A constructor cannot use ASSERT, so each early return leaves
// ok false and the tests assert it first.
struct Demo {
    // Declared first so that it is destroyed last: the state closes its databases before the
    // folder is removed.
    QTemporaryDir dir;
    core::AppState s;
    pagetest::StandInFrame frame;
    QString threePages, noPages;
    bool ok = false;

    Demo() {
        QProcess gen;
        gen.start(testsupport::binPath("gendata"),
                  {"--out", QDir(dir.path()).filePath("DATA"), "--app-dir", dir.path(), "--size", "demo"});
        // waitForFinished also returns false when the program could not start; the limit is two
        // minutes.
        if (!gen.waitForFinished(120000) || gen.exitCode() != 0) return;
        // These two come from the stage folder and have to be in place before core::Main starts on
        // it. QFile::copy does not overwrite, so a file of that name already there is kept.
        for (const char* name : {"LABEL.mdb", "USER_BASE.mdb"})
            QFile::copy(testsupport::stagePath(name), QDir(dir.path()).filePath(name));
        if (core::Main(s, dir.path()) != core::StartupOutcome::Ready) return;
        s.g_Lang = "EG";
        auto cat = s.catalogDb().query("SELECT CMBPNO, CMPKGB FROM MDBCATPF WHERE CMPKGB <> 'P'");
        while (cat.next() && threePages.isEmpty()) {
            auto db = platform::Database::open(s.dataFile("PC/" + cat.field(0) + ".mdb"), true);
            const QVariant g = db->scalar("SELECT GIGRNO FROM MDBGILPF WHERE GIILPG = 3");
            if (!g.isValid()) continue;
            threePages = g.toString();
            // A group with part lines but no page row. If the catalogue has none, the text stays
            // empty and ok ends up false, because the loop stops once threePages is set.
            noPages = db->scalar("SELECT DISTINCT CDGRNO FROM MDBCDM03 WHERE CDGRNO NOT IN "
                                 "(SELECT GIGRNO FROM MDBGILPF)")
                          .toString();
            s.car.i_BPCNo = cat.field(0);
            s.car.i_PKGb = cat.field(1);
            s.pcCatalog = cat.field(0);
            // Last, because db is null after the move and the queries above need it.
            s.g_DbPC = std::move(db);
        }
        ok = !threePages.isEmpty() && !noPages.isEmpty();
    }
};

// The demo data is generated once for the tests of this file and removed after them (while the
// application object still exists for the stand-in frame's window).
class DemoPages : public ::testing::Test {
protected:
    // Both tests share this one state, so a test that changes it has to put it back.
    static void SetUpTestSuite() { s_demo = std::make_unique<Demo>(); }
    static void TearDownTestSuite() { s_demo.reset(); }
    static Demo& demo() { return *s_demo; }
    static std::unique_ptr<Demo> s_demo;
};
std::unique_ptr<Demo> DemoPages::s_demo;

} // namespace

TEST_F(DemoPages, TheGroupOfThreePagesTurnsAndTheGroupWithoutPagesShowsItsListAlone) {
    Demo& d = demo();
    ASSERT_TRUE(d.ok);
    frmTxtSearch page(d.s, d.frame);
    page.G_OpenGroup(d.threePages, d.threePages);
    // 945 twips are 63 pixels at 15 twips to the pixel.
    EXPECT_EQ(page.panIPage->width(), platform::twipsToPixels(945));
    EXPECT_TRUE(page.GroupViewer->ImageLoaded());
    EXPECT_GT(page.GroupViewer->annotationCount(), 0);
    EXPECT_GT(page.sprParts2->maxRows(), 0);
    // The index counts from 0: 1 is page 2 and 2 is page 3.
    page.lblNowPage_Click(1);
    EXPECT_FALSE(page.GroupViewer->ImageLoaded()) << "page 2 is listed without its image";
    page.lblNowPage_Click(2);
    EXPECT_TRUE(page.GroupViewer->ImageLoaded());
    EXPECT_GT(page.GroupViewer->annotationCount(), 0);
    // the three modes: ALL lists at least what ON lists
    const int on = page.plan().count;
    page.btnMatchAll_Click();
    EXPECT_GE(page.plan().count, on);
    page.btnMatchOn_Click();
    EXPECT_EQ(page.plan().count, on);

    page.G_OpenGroup(d.noPages, d.noPages);
    // The same window showed page 3 before, so this also proves that the earlier image is taken
    // away.
    EXPECT_FALSE(page.GroupViewer->ImageLoaded());
    EXPECT_GT(page.sprParts2->maxRows(), 0);
}

TEST_F(DemoPages, ATextSearchFindsKoreanPartNames) {
    Demo& d = demo();
    ASSERT_TRUE(d.ok);
    d.s.g_Lang = "KR";
    const QString name =
        d.s.g_DbPC->scalar("SELECT PNLGKR FROM MDBCDM03 WHERE PNLGKR <> '' LIMIT 1").toString();
    ASSERT_FALSE(name.isEmpty());
    frmTxtSearch page(d.s, d.frame);
    // Two characters are enough to prove that part of a name is matched.
    d.frame.findText = name.left(2);
    d.frame.findType = FindPartName;
    page.G_TextSearch();
    EXPECT_GT(page.plan().count, 0);
    // The state outlives this test, so the language goes back to the one Demo set.
    d.s.g_Lang = "EG";
}
