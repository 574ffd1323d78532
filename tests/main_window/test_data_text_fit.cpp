// Windows on the demo data: filled with its longest texts they show them whole wherever room is
// free beside them, in every language (the vehicle panel at the desktop sizes, the bag, the PNC
// chooser, the memo manager and the part search); the main window shows the vehicle found by VIN,
// its large group and its colours.

#include "CoreFixture.h"
#include "DemoVehicle.h"
#include "QuietFrame.h"
#include "TestSupport.h"
#include "TextFit.h"

#include "core/AppState.h"
#include "core/Codes.h"
#include "core/SharedMaps.h"
#include "core/Startup.h"
#include "main_window/mdiMain.h"
#include "part_search/frmMemoManage.h"
#include "part_search/frmPartSearch.h"
#include "platform/Database.h"
#include "shopping/JobToShop.h"
#include "shopping/frmAddShopPNC.h"
#include "shopping/frmShopJob.h"
#include "ui/DataText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>

#include <array>

#include <gtest/gtest.h>

using main_window::mdiMain;
using testsupport::CaptionsFit;

namespace {

// The demo data folder, written once for the tests of this file.
struct Demo {
    testsupport::TempFolder app;
    QString error;
    Demo() : error(testsupport::WriteDemoAppFolder(app.path())) {}
    static Demo& instance() {
        static Demo demo;
        return demo;
    }
};

// The first column of every row of a query.
QStringList texts(platform::Database& db, const QString& sql) {
    QStringList out;
    auto rs = db.query(sql);
    while (rs.next())
        out << rs.field(0);
    return out;
}

// The text of the list that is widest in the font.
QString widest(const QStringList& list, const QFont& font) {
    const QFontMetricsF fm(font);
    QString best;
    for (const QString& t : list)
        if (fm.horizontalAdvance(t) > fm.horizontalAdvance(best)) best = t;
    return best;
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

struct Started {
    core::AppState s;
    std::unique_ptr<platform::Database> detail;
    explicit Started(const QString& lang) {
        if (core::Main(s, Demo::instance().app.path()) != core::StartupOutcome::Ready) return;
        s.g_Lang = lang;
        core::LoadUccNames(s);
        detail = platform::Database::open(Demo::instance().app.file("DATA/PC/AVD15.mdb"));
        // the lists of each language start empty
        s.g_DbUser->executeScript("DELETE FROM SHOPLIST; DELETE FROM PARTMEMO; DELETE FROM GRMEMO;");
    }
    QString partNameColumn() const { return "PNLG" + core::columnLanguage(s.g_Lang, s.g_SelType); }
};

} // namespace

TEST(DataTextFit, TheVehiclePanelShowsTheLongestTextsOfTheDemoData) {
    ASSERT_TRUE(Demo::instance().error.isEmpty()) << qPrintable(Demo::instance().error);
    for (const QString& lang : testsupport::AllLanguages()) {
        Started st(lang);
        ASSERT_TRUE(st.detail) << qPrintable(lang);
        core::AppState& s = st.s;
        for (const QSize size : {QSize(1600, 1000), QSize(1280, 800)}) {
            mdiMain w(s);
            w.endProgram = [] {};
            w.resize(size);
            w.show();
            settle();
            maintest::showDemoVehicle(s, w);
            s.car.i_CarNm = widest(texts(s.catalogDb(), "SELECT CMCRNM FROM MDBCATPF"), w.lblCarName->font());
            w.DispCarInfo();
            const QFont codeFont = w.lblExColor[1]->font();
            const QStringList firsts = texts(s.catalogDb(), "SELECT ERECR1 FROM MDBEXRPF");
            const QStringList seconds = texts(s.catalogDb(), "SELECT ERECR2 FROM MDBEXRPF");
            w.ShowExterior(widest(firsts, codeFont), widest(seconds, codeFont), "tip", Qt::white, Qt::black);
            w.ShowInterior(widest(texts(s.catalogDb(), "SELECT INICRD FROM MDBICRPF"), codeFont), "tip",
                           Qt::gray);
            settle();
            const QString tag = lang + QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
            EXPECT_TRUE(CaptionsFit(&w, tag));
            if (size.width() == 1600) {
                EXPECT_FALSE(w.lblUCCDesc->text().endsWith(QChar(0x2026)))
                    << qPrintable(tag) << ": the model line takes the free strip";
            }
        }
    }
}

TEST(DataTextFit, TheBagThePncChooserTheMemoManagerAndThePartSearchShowTheLongestTexts) {
    ASSERT_TRUE(Demo::instance().error.isEmpty()) << qPrintable(Demo::instance().error);
    for (const QString& lang : testsupport::AllLanguages()) {
        Started st(lang);
        ASSERT_TRUE(st.detail) << qPrintable(lang);
        core::AppState& s = st.s;
        s.car.i_BPCNo = "AVD15";
        s.car.i_CarGB = "AV";
        const QStringList carNames = texts(s.catalogDb(), "SELECT CMCRNM FROM MDBCATPF");
        const QStringList partNames =
            texts(*st.detail, QStringLiteral("SELECT DISTINCT %1 FROM MDBCDM03").arg(st.partNameColumn()));
        const QStringList remarks = texts(*st.detail, "SELECT DISTINCT CDREMK FROM MDBCDM03");
        const QStringList pncs = texts(*st.detail, "SELECT DISTINCT CDPNCD FROM MDBCDM03");
        const QStringList partNos = texts(*st.detail, "SELECT DISTINCT CDPTNO FROM MDBCDM03");

        // the bag: a line of the longest car name, part name and PNC
        {
            shopping::frmShopJob bag(s);
            const QFont f = bag.font();
            s.g_DbUser->execute(
                "INSERT INTO SHOPLIST (PARTNO, BPCNO, CARNAME, PNC, PARTNAME, QTY, PRICE, SHOPYM, "
                "SHOPSEQ) VALUES (?1, 'AVD15', ?2, ?3, ?4, 99999, 0, '202612', 1)",
                {widest(partNos, f), widest(carNames, f), widest(pncs, f), widest(partNames, f)});
            bag.SelectJobShop(0);
            bag.show();
            settle();
            EXPECT_TRUE(CaptionsFit(&bag, lang + " bag"));
        }

        // the PNC chooser: the candidates with the longest remark and part name
        {
            shopping::frmAddShopPNC chooser(s);
            const QFont f = chooser.font();
            std::vector<shopping::PncCandidate> candidates(2);
            for (shopping::PncCandidate& c : candidates) {
                c.pnc = widest(pncs, f);
                c.partNo = widest(partNos, f);
                c.partName = widest(partNames, f);
                c.remark = widest(remarks, f);
                c.validFrom = "20150101";
                c.validTo = "20191231";
                c.catalogQuantity = "AR";
            }
            chooser.Offer(candidates, candidates[0].pnc);
            chooser.show();
            settle();
            EXPECT_TRUE(CaptionsFit(&chooser, lang + " PNC chooser"));
        }

        // the memo manager: both lists with memos of the longest texts
        {
            const QString memo(100, u'W');
            s.g_DbUser->execute(
                "INSERT INTO PARTMEMO (PMPTNO, PMSEQ, PMDATE, PMMEMO) VALUES (?1, 1, '20260101', ?2)",
                {partNos.value(0), memo});
            s.g_DbUser->execute("INSERT INTO GRMEMO (GMBPNO, GMGRNO, GMILPG, GMPNCD, GMSEQ, GMDATE, GMMEMO) "
                                "VALUES ('AVD15', '281', 1, ?1, 1, '20260105', ?2)",
                                {pncs.value(0), memo});
            core::LoadPartMemoKeys(s);
            core::LoadGroupMemoKeys(s);
            part_search::frmMemoManage manager(s);
            manager.show();
            manager.txtFindMemo->setText("");
            manager.FindMemo();
            settle();
            EXPECT_TRUE(CaptionsFit(&manager, lang + " part memos"));
            manager.SwitchTab(4000);
            manager.txtBPcNo->setText("AVD15");
            manager.FindCallout();
            settle();
            EXPECT_TRUE(CaptionsFit(&manager, lang + " callout memos"));
        }

        // the part search
        {
            testsupport::QuietFrame frame;
            part_search::frmPartSearch search(s, frame);
            search.resize(1200, 750); // the tab's room in the frame
            search.show();
            settle();
            EXPECT_TRUE(CaptionsFit(&search, lang + " part search"));
        }
    }
}

// The main window as the VIN look-up leaves it, in Korean and in English: the vehicle panel's
// texts, the large-group picture marked, and the swatches in the catalogue's colours, read from
// what the window paints. With TAV_SCREENSHOT_DIR set the pictures are written there.
TEST(DataTextFit, TheMainWindowShowsTheVehicleItsLargeGroupAndItsColours) {
    ASSERT_TRUE(Demo::instance().error.isEmpty()) << qPrintable(Demo::instance().error);
    for (const QString lang : {"KR", "EG"}) {
        Started st(lang);
        ASSERT_TRUE(st.detail) << qPrintable(lang);
        core::AppState& s = st.s;
        mdiMain w(s);
        w.endProgram = [] {};
        w.resize(1280, 800);
        w.show();
        settle();
        testsupport::SaveShot(&w, "mdiMain_" + lang + "_start");

        maintest::showDemoVehicle(s, w);
        w.SelectLargeGr(1);
        w.G_LeftTab_Click(0);
        settle();
        testsupport::SaveShot(&w, "mdiMain_" + lang);
        const QImage shot = w.grab().toImage();
        ASSERT_EQ(shot.size(), w.size());

        EXPECT_EQ(ui::DataText(w.lblCarName),
                  s.catalogDb().scalar("SELECT CMCRNM FROM MDBCATPF WHERE CMBPNO = 'AVD15'").toString());
        EXPECT_EQ(w.lblPdate->text(), "2017/06/14");
        auto ex = s.catalogDb().query("SELECT * FROM MDBEXRPF WHERE ERHKGB = 'HK1' AND ERECRD = 'WNK'");
        ASSERT_TRUE(ex.next());
        EXPECT_EQ(w.lblExColor[0]->text(), ex.field("ERECR1"));
        EXPECT_EQ(w.lblExColor[1]->text(), ex.field("ERECR2"));
        EXPECT_EQ(w.lblInColor->text(), "GRY");
        // each swatch paints its colour
        const std::array<QColor, 2> tones{
            maintest::rgb(ex.field("ERRG11"), ex.field("ERRG12"), ex.field("ERRG13")),
            maintest::rgb(ex.field("ERRG21"), ex.field("ERRG22"), ex.field("ERRG23"))};
        for (int i = 0; i < 2; ++i) {
            const QPoint centre =
                w.picExColor[size_t(i)]->mapTo(&w, w.picExColor[size_t(i)]->rect().center());
            EXPECT_EQ(shot.pixelColor(centre).rgb(), tones[size_t(i)].rgb())
                << qPrintable(lang) << " swatch " << i;
        }
        auto in = s.catalogDb().query("SELECT * FROM MDBICRPF WHERE INICRD = 'GRY'");
        ASSERT_TRUE(in.next());
        const QPoint inCentre = w.picInColor->mapTo(&w, w.picInColor->rect().center());
        EXPECT_EQ(shot.pixelColor(inCentre).rgb(),
                  maintest::rgb(in.field("INRGB1"), in.field("INRGB2"), in.field("INRGB3")).rgb());
        // the second large group's picture is the marked one, the others are not
        for (int i = 0; i < 6; ++i) {
            const QPixmap& marked = w.pictures.bsTopGrO[size_t(i)];
            const QPixmap& plain = w.pictures.bsTopGrX[size_t(i)];
            EXPECT_EQ(w.imgTopGr[size_t(i)]->pixmap().cacheKey(), (i == 1 ? marked : plain).cacheKey())
                << qPrintable(lang) << " large group " << i;
        }
        EXPECT_TRUE(CaptionsFit(&w, lang + " vehicle"));
    }
}
