// The road a dealer takes in the morning, through the program's own main window (as the program
// wires it) on the generated demo data: log in, a VIN, the large group's tiles, a group page, a
// fitting line ordered into the bag with its price, the bag; then a part number searched, its
// where-used list and the jump back to its catalogue page. The morning's price file is imported
// first, so that the page and the bag show prices. With TAV_SCREENSHOT_DIR set, the main window at
// the end of the road is saved there as road-<language>.png.

#include "../vehicle/VehicleTestSupport.h"

#include "catalogue_page/PartsList.h"
#include "catalogue_page/frmTxtSearch.h"
#include "core/LocalAccounts.h"
#include "core/TextRoutines.h"
#include "core_windows/frmLogin.h"
#include "groups/frmSelectGr.h"
#include "groups/frmUGrSearch.h"
#include "main_window/ProgramWiring.h"
#include "main_window/mdiMain.h"
#include "part_search/frmPartSearch.h"
#include "shopping/frmProgress.h"
#include "shopping/frmShopJob.h"
#include "shopping/frmUpdate.h"
#include "ui/ModalDialog.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

using catalogue_page::frmTxtSearch;
using main_window::mdiMain;
using platform::Dialogs;

namespace {

constexpr int kChassis = 2; // the large group the model finder hands over

// One road: the sample VIN taken, the key kind of its catalogue and the program's language.
struct Road {
    const char* sample;
    const char* keyKind;
    const char* lang;
};

void PrintTo(const Road& r, std::ostream* os) {
    *os << r.sample << " (" << r.keyKind << ", " << r.lang << ")";
}

// The demo data started afresh (settings in the road's language, a new user database) with one
// account.
class WholeRoad : public ::testing::TestWithParam<Road> {
protected:
    void SetUp() override {
        auto& demo = vehtest::DemoData::instance();
        ASSERT_TRUE(demo.ok()) << demo.error().toStdString();
        // the shipped pictures, so that the window looks as the dealer's does
        QFile::link(testsupport::stagePath("pictures"), QDir(demo.appFolder()).filePath("pictures"));
        const QString ini = QDir(demo.appFolder()).filePath("TKTAV.INI");
        QFile::remove(ini);
        core::WriteIni(core::keys::kTav, core::keys::kLanguage, GetParam().lang, ini);
        for (const char* name : {"USER_TAV.mdb", "Usr.mdb"}) // the user database and the account
            QFile::remove(QDir(demo.appFolder()).filePath(name));
        ASSERT_EQ(core::Main(s, demo.appFolder()), core::StartupOutcome::Ready);
        core::LocalUser dealer;
        dealer.id = "DEALER";
        dealer.dealer = "Main St Motors";
        dealer.email = "parts@example.test";
        ASSERT_EQ(core::SaveLocalUser(s, dealer, "SECRET", QString()), core::SaveUserResult::Created);
        Dialogs::clearRequests();
        ui::SetModalRunner([this](QDialog& d) { return answer(d); });
    }
    void TearDown() override {
        ui::SetModalRunner({});
        if (main) {
            main->endProgram = [] {};
            main->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The modal windows of the road, answered as the dealer would.
    int answer(QDialog& d) {
        opened << d.metaObject()->className();
        d.show();
        if (auto* finder = qobject_cast<vehicle::frmFindModel*>(&d)) {
            finder->cboUGrType->setCurrentIndex(kChassis);
            finder->cboFindText->setText(vin);
            finder->btnFindVin_Click();
        } else if (auto* chooser = qobject_cast<groups::frmSelectGr*>(&d)) {
            chooser->btnOK_Click(); // the first fitting row is selected
        } else if (auto* bagWindow = qobject_cast<shopping::frmShopJob*>(&d)) {
            bag = bagWindow; // looked at by the test, closed by it
            return 0;
        } else {
            d.close();
        }
        return d.result();
    }

    frmTxtSearch* page() const { return main ? dynamic_cast<frmTxtSearch*>(main->loadedChild(1)) : nullptr; }
    // The part numbers of the page's selected lines, as shown.
    QStringList selectedParts() const {
        QStringList out;
        const platform::Grid& g = *page()->sprParts2;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.rowSelected(r) && !g.cellText(catalogue_page::colPartNo, r).isEmpty())
                out << g.cellText(catalogue_page::colPartNo, r);
        return out;
    }

    core::AppState s;
    QString vin;
    QPointer<mdiMain> main;
    QPointer<shopping::frmShopJob> bag;
    QStringList opened;
};

TEST_P(WholeRoad, FromTheLogInToTheBagAndFromAPartNumberBackToItsPage) {
    EXPECT_EQ(s.g_Lang, GetParam().lang);
    vin = vehtest::DemoData::instance().sampleVin(GetParam().sample);
    ASSERT_EQ(vin.size(), 17);

    // log in: the main window starts and its model finder takes the VIN
    core_windows::frmLogin login(s);
    login.onLoggedIn = [this] { main = main_window::ShowMainWindow(s); };
    login.show();
    login.txtID->setText("DEALER");
    login.txtPW->setText("SECRET");
    login.btnTAVLogin_Click();
    ASSERT_TRUE(main) << vehtest::shownMessages().join('|').toStdString();
    main->endProgram = [] {};
    EXPECT_TRUE(opened.contains("vehicle::frmFindModel"));
    EXPECT_TRUE(main->VehicleShown());
    EXPECT_EQ(s.car.i_VIN, vin);
    EXPECT_FALSE(s.car.i_CarNm.isEmpty());
    EXPECT_EQ(main->lblCarName->text(), s.car.i_CarNm);
    EXPECT_EQ(s.car.i_PKGb, GetParam().keyKind);
    EXPECT_FALSE(main->picExColor[0]->isHidden()) << "the VIN's exterior colour";
    EXPECT_FALSE(main->picInColor->isHidden()) << "the VIN's interior colour";
    ASSERT_EQ(s.car.i_PDate.size(), 8) << "the VIN's production date";
    EXPECT_EQ(main->lblPdate->text(), core::FillMask(s.car.i_PDate, "@@@@/@@/@@"));

    // the morning's price file, imported through "Data Update" and its import window
    main->mnuDataUp->trigger();
    auto* priceList = main->findChild<shopping::frmUpdate*>();
    ASSERT_NE(priceList, nullptr);
    priceList->btnFileUp_Click();
    ASSERT_NE(priceList->ImportWindow(), nullptr);
    Dialogs::queueFileName(vehtest::DemoData::instance().data("PRICE_DEMO.txt"));
    priceList->ImportWindow()->ImportPriceFile();
    EXPECT_GT(s.userDb().scalar("SELECT COUNT(*) FROM PARTPRICE").toInt(), 0);
    priceList->btnClose_Click();
    Dialogs::clearRequests();

    // the large group handed over shows its tiles in the group browser (ON mode)
    EXPECT_EQ(main->lblNowIDX->text(), QString::number(kChassis));
    auto* browser = dynamic_cast<groups::frmUGrSearch*>(main->loadedChild(0));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(main->activeTab(), 0);
    browser->btnUgrMatchOn_Click();
    ASSERT_GT(browser->shownTileCount(), 0);

    // in ALL a tile with several group rows opens through the chooser, its chosen row on the page
    const auto choosers = [this] { return opened.count("groups::frmSelectGr"); };
    browser->btnUgrMatchAll_Click();
    EXPECT_EQ(s.g_UGrMatchMode, "ALL");
    QString chosen;
    for (int i = 0; i < browser->shownTileCount() && chosen.isEmpty(); ++i) {
        const int before = choosers();
        browser->imgUGr_DblClick(i);
        if (choosers() > before && page() && page()->Tag == "ILL") chosen = browser->tileTag(i);
    }
    ASSERT_FALSE(chosen.isEmpty()) << "no tile offered the chooser";
    EXPECT_TRUE(page()->lblGrNmDesc->text().startsWith(chosen)) << page()->lblGrNmDesc->text().toStdString();

    // in ON a tile opens its group on the catalogue page directly
    browser->btnUgrMatchOn_Click();
    EXPECT_EQ(s.g_UGrMatchMode, "ON");
    QString group;
    for (int i = 0; i < browser->shownTileCount() && group.isEmpty(); ++i) {
        const int before = choosers();
        browser->imgUGr_DblClick(i);
        if (choosers() == before && page() && page()->Tag == "ILL" && page()->sprParts2->maxRows() > 0 &&
            page()->lblGrNmDesc->text().startsWith(browser->tileTag(i)))
            group = browser->tileTag(i);
    }
    ASSERT_FALSE(group.isEmpty()) << "no tile opened a page with lines";
    frmTxtSearch& p = *page();
    EXPECT_EQ(main->activeTab(), 1);
    EXPECT_TRUE(p.lblGrNmDesc->text().startsWith(group)) << p.lblGrNmDesc->text().toStdString();

    // each match mode lists its lines; ALL at least what ON lists
    p.btnMatchOn_Click();
    const int on = p.plan().count;
    EXPECT_GT(on, 0);
    p.btnMatchAll_Click();
    EXPECT_GE(p.plan().count, on);
    p.btnMatchOn_Click();
    EXPECT_EQ(p.plan().count, on);

    // a fitting line with a price is ordered through the parts popup
    platform::Grid& list = *p.sprParts2;
    int row = 0;
    for (int r = 1; r <= list.maxRows() && !row; ++r)
        if (!list.cellText(catalogue_page::colPartNo, r).isEmpty() &&
            list.cellText(catalogue_page::colPrice, r).toDouble() > 0)
            row = r;
    ASSERT_GT(row, 0) << "no line of the page has a price";
    const QString shownPart = list.cellText(catalogue_page::colPartNo, row);
    const QString partNo = core::RemoveBlanks(shownPart);
    const double price = list.cellText(catalogue_page::colPrice, row).toDouble();
    EXPECT_EQ(main->imgShop->pixmap().cacheKey(), main->pictures.imgShopOff.cacheKey());
    list.setRowSelected(row, true);
    p.spr_RightClick(&list, row, QPoint(5, 5));
    main->mnuShopbag->hide();
    EXPECT_EQ(main->g_PopPartNo, partNo);
    ASSERT_TRUE(main->mnuOrder->isEnabled());
    main->mnuOrder->trigger();
    EXPECT_EQ(main->imgShop->pixmap().cacheKey(), main->pictures.imgShopOn.cacheKey()) << "the bag is full";

    // the bag shows the line with the vehicle, its price and the total
    main->imgShop_Click();
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->shownTab(), 0);
    ASSERT_EQ(bag->sprShop->maxRows(), 1);
    EXPECT_EQ(bag->sprShop->cellText(shopping::kShopColPartNo, 1), shownPart);
    EXPECT_EQ(bag->sprShop->cellText(shopping::kShopColCarName, 1), s.car.i_CarNm);
    EXPECT_DOUBLE_EQ(bag->sprShop->cellText(shopping::kShopColListPrice, 1).toDouble(), price);
    const int quantity = bag->sprShop->cellText(shopping::kShopColQuantity, 1).toInt();
    EXPECT_GE(quantity, 1);
    EXPECT_NEAR(bag->sprShop->cellText(shopping::kShopColListAmount, 1).toDouble(), price * quantity, 0.005);
    EXPECT_TRUE(bag->lblItems->text().endsWith(" : 1")) << bag->lblItems->text().toStdString();
    EXPECT_FALSE(bag->lblAmount->text().endsWith(" : 0")) << bag->lblAmount->text().toStdString();
    bag->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // the part number in tab 3: its where-used list names the catalogue and the group; the jump
    // opens that group on the page with the part's line selected
    main->ShowPartSearch(partNo);
    auto* search = dynamic_cast<part_search::frmPartSearch*>(main->loadedChild(3));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(main->activeTab(), 3);
    EXPECT_EQ(search->foundPartNo(), partNo);
    int used = 0;
    QStringList listed;
    for (int r = 1; r <= search->sprPCParts->maxRows(); ++r)
        listed << search->sprPCParts->cellText(2, r) + "/" + search->sprPCParts->cellText(3, r);
    for (int r = 1; r <= search->sprPCParts->maxRows() && !used; ++r)
        if (search->sprPCParts->cellText(2, r) == s.car.i_BPCNo &&
            search->sprPCParts->cellText(3, r).startsWith(group))
            used = r;
    ASSERT_GT(used, 0) << "the where-used list lacks the page the part was ordered from: "
                       << s.car.i_BPCNo.toStdString() << "/" << group.toStdString() << " not in "
                       << listed.join(' ').toStdString();
    const QString usedGroup = search->sprPCParts->cellText(3, used);
    // the jump closes the vehicle's windows and opens the group on a new page
    QPointer<frmTxtSearch> before(&p);
    search->sprPCParts_DblClick(1, used);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(before) << "the page of the vehicle before went";
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(main->activeTab(), 1);
    EXPECT_EQ(page()->Tag, "ILL");
    EXPECT_TRUE(page()->lblGrNmDesc->text().startsWith(usedGroup))
        << page()->lblGrNmDesc->text().toStdString();
    EXPECT_TRUE(selectedParts().contains(shownPart)) << selectedParts().join('|').toStdString();
    EXPECT_EQ(main->lblCarName->text(), s.car.i_CarNm);
    // the jump chose the catalogue, not the VIN: the panel keeps no colour of the VIN's car
    EXPECT_TRUE(s.car.i_VIN.isEmpty());
    EXPECT_TRUE(main->picExColor[0]->isHidden());
    EXPECT_TRUE(main->picExColor[1]->isHidden());
    EXPECT_TRUE(main->picInColor->isHidden());
    // the window as the dealer sees it now, for looking at (TAV_SCREENSHOT_DIR names a folder)
    if (const QString shots = qEnvironmentVariable("TAV_SCREENSHOT_DIR"); !shots.isEmpty()) {
        EXPECT_TRUE(
            main->grab().save(QDir(shots).filePath(QStringLiteral("road-%1.png").arg(GetParam().lang))));
    }
    EXPECT_TRUE(vehtest::shownMessages().isEmpty()) << vehtest::shownMessages().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(KAndPCatalogues, WholeRoad,
                         ::testing::Values(Road{"domestic", "K", "EG"},
                                           Road{"domestic, few options", "P", "KR"}));

} // namespace
