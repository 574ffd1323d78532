// The road a dealer takes in the morning, through the program's own main window (as the program
// wires it) on the generated demo data: log in and import the morning's price file; a VIN; the
// large group's tiles; a group page in each match mode; a hotspot; memos on a callout and on a
// part, seen on the page, in the memo manager and in its spreadsheet; a fitting line ordered into
// the bag with its price; the bag written out in every form; the bag kept as a job and turned
// back into bag lines for another vehicle; a part number searched, its where-used list and the
// jump back to its catalogue page; a second price file, whose prices the bag then shows. With
// TAV_SCREENSHOT_DIR set, the main window at the end of the road is saved there as
// road-<language>.png.

#include "../shopping/PriceTestSupport.h"
#include "../vehicle/VehicleTestSupport.h"
#include "NetSupport.h"

#include "catalogue_page/PartsList.h"
#include "catalogue_page/frmTxtSearch.h"
#include "core/Labels.h"
#include "core/LocalAccounts.h"
#include "core/TextRoutines.h"
#include "core_windows/frmLogin.h"
#include "core_windows/frmQEVlogin.h"
#include "groups/frmSelectGr.h"
#include "groups/frmUGrSearch.h"
#include "main_window/ProgramWiring.h"
#include "main_window/mdiMain.h"
#include "part_search/frmMemoManage.h"
#include "part_search/frmPartSearch.h"
#include "part_search/frmUserMemo.h"
#include "platform/Launcher.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/IllustrationViewer.h"
#include "shopping/JobDialogs.h"
#include "shopping/frmAddShopPNC.h"
#include "shopping/frmProgress.h"
#include "shopping/frmShopJob.h"
#include "shopping/frmUpdate.h"
#include "ui/Label_VCenter.h"
#include "ui/ModalDialog.h"
#include "ui/frmTTip.h"
#include "vehicle/frmSetUCC.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using catalogue_page::frmTxtSearch;
using main_window::mdiMain;
using platform::Dialogs;

namespace {

constexpr int kChassis = 2;          // the large group the model finder hands over
constexpr int kMemoHotspot = 0xFF00; // a callout with memos
constexpr int kPartMemoBox = 4;      // the part search's memo box
constexpr int kManagerPartMemo = 4;  // the memo column of the memo manager's part list
constexpr int kManagerGroupMemo = 7; // ... and of its callout list

// One road: the sample VIN taken, the key kind of its catalogue, the program's language, the
// catalogue type of the installation (2: domestic, with the dealer file) and the sample VIN of
// the vehicle that the job is turned into bag lines for.
struct Road {
    const char* sample;
    const char* keyKind;
    const char* lang;
    const char* selType;
    const char* other;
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
        core::WriteIniQuoted(core::keys::kDirs, core::keys::kDealerFile, out.file("omvex.txt"), ini);
        catalogueType = demo.data("CTTAV.INI");
        QFile typeFile(catalogueType);
        ASSERT_TRUE(typeFile.open(QIODevice::ReadOnly));
        shippedType = typeFile.readAll();
        typeFile.close();
        core::WriteIni(core::keys::kCatalog, core::keys::kSelType, GetParam().selType, catalogueType);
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
        platform::Launcher::setStarter([this](const QString& program, const QStringList& args, QString*) {
            started << (QStringList{program} + args);
            return true;
        });
    }
    void TearDown() override {
        platform::Launcher::setStarter({});
        ui::SetModalRunner({});
        if (main) {
            main->endProgram = [] {};
            main->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!catalogueType.isEmpty()) {
            QFile typeFile(catalogueType);
            if (typeFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) typeFile.write(shippedType);
        }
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
        } else if (auto* editor = qobject_cast<part_search::frmUserMemo*>(&d)) {
            editor->txtMemo->setPlainText(memo);
            editor->btnAdd_Click();
            editor->btnClose_Click();
        } else if (auto* newJob = qobject_cast<shopping::frmAddJob*>(&d)) {
            newJob->txtJobCD->setText(" MORNING ");
            newJob->txtJobDesc->setText("Brake service");
            newJob->optPNC->setChecked(true);
            newJob->btnOK_Click();
        } else if (auto* webLogin = qobject_cast<core_windows::frmQEVlogin*>(&d)) {
            webLogin->txtID->setText("DEMO");
            webLogin->txtPW->setText("demo");
            webLogin->btnOK_Click();
        } else if (auto* candidates = qobject_cast<shopping::frmAddShopPNC*>(&d)) {
            candidates->sprPNoList->setRowSelected(1, true);
            candidates->btnOK_Click();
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
    // The messages shown since the last look, which are then forgotten.
    QStringList takeMessages() {
        const QStringList shown = vehtest::shownMessages();
        Dialogs::clearRequests();
        return shown;
    }
    // The picture in a cell of a grid.
    static QImage cellPicture(platform::Grid& g, int col, int row) {
        g.setRow(row);
        g.setCol(col);
        return g.cellPicture().toImage();
    }
    // The first row of a grid whose cell in `col` reads `text` (0: none).
    static int rowWith(const platform::Grid& g, int col, const QString& text) {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.cellText(col, r) == text) return r;
        return 0;
    }
    // The bag window's line of a car and a part (0: none).
    int bagRow(const QString& car, const QString& shownPart) const {
        for (int r = 1; r <= bag->panShop->sprShop->maxRows(); ++r)
            if (bag->panShop->sprShop->cellText(shopping::kShopColCarName, r) == car &&
                bag->panShop->sprShop->cellText(shopping::kShopColPartNo, r) == shownPart)
                return r;
        return 0;
    }
    // A price file read through "Data Update" and its import window.
    void importPrices(const QString& file) {
        main->mnuDataUp->trigger();
        auto* priceList = main->findChild<shopping::frmUpdate*>();
        ASSERT_NE(priceList, nullptr);
        priceList->btnFileUp_Click();
        ASSERT_NE(priceList->ImportWindow(), nullptr);
        Dialogs::queueFileName(file);
        priceList->ImportWindow()->ImportPriceFile();
        priceList->btnClose_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        takeMessages(); // the import tells its count
    }
    // A real click (or double click) on a hotspot of the page's illustration.
    void clickHotspot(const QString& key, bool twice = false) {
        platform::IllustrationViewer& viewer = *page()->GroupViewer;
        const QList<QRect> rects = viewer.annotationRects(key);
        ASSERT_FALSE(rects.isEmpty()) << key.toStdString();
        viewer.centerOn(QPointF(rects.front().center()));
        const QPoint at = viewer.viewPointOf(QPointF(rects.front().center()));
        ASSERT_EQ(viewer.annotationAt(at), key);
        if (twice)
            QTest::mouseDClick(viewer.viewport(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, at);
    }

    // The dealer clicks a control (a picture button, a check box) in its middle.
    static void press(QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    // The dealer clicks a cell of a list.
    static void clickCell(platform::Grid& list, int col, int row) {
        const QPoint at = list.cellRect(col, row).center();
        QWidget* target = list.childAt(at);
        ASSERT_NE(target, nullptr) << col << "," << row;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&list, at));
    }
    // Whether the frame's left tab `tab` is the one marked.
    bool tabMarked(int tab) const {
        return main->imgLeftTab[size_t(tab)]->pixmap().cacheKey() ==
               main->pictures.bsLeftO[size_t(tab)].cacheKey();
    }
    // The window system gives the frame its activation back (a modal window over it closed).
    void frameActivatedAgain() {
        main->activateWindow();
        QCoreApplication::processEvents();
    }
    // A point of the illustration's view over no hotspot.
    QPoint besideTheHotspots() const {
        const platform::IllustrationViewer& viewer = *page()->GroupViewer;
        for (int y = 2; y < viewer.viewport()->height(); y += 7)
            for (int x = 2; x < viewer.viewport()->width(); x += 7)
                if (viewer.annotationAt(QPoint(x, y)).isEmpty()) return QPoint(x, y);
        return QPoint(-1, -1);
    }
    // The attribute-code dialogs the program has (each is a window of its own).
    int attributeDialogs() const {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<vehicle::frmSetUCC*>(w) ? 1 : 0;
        return n;
    }

    testsupport::TempFolder out; // where the dealer writes his files
    QString catalogueType;
    QByteArray shippedType;
    core::AppState s;
    QString vin;
    QString memo; // what the dealer types into the memo editor
    QPointer<mdiMain> main;
    QPointer<shopping::frmShopJob> bag;
    QStringList opened;
    QList<QStringList> started; // programs the program started (the mail program)
};

TEST_P(WholeRoad, FromTheLogInToTheBagAndFromAPartNumberBackToItsPage) {
    auto& demo = vehtest::DemoData::instance();
    EXPECT_EQ(s.g_Lang, GetParam().lang);
    vin = demo.sampleVin(GetParam().sample);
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
    const QString carName = s.car.i_CarNm, catalogue = s.car.i_BPCNo;

    // the morning's price file
    importPrices(demo.data("PRICE_DEMO.txt"));
    EXPECT_GT(s.userDb().scalar("SELECT COUNT(*) FROM PARTPRICE").toInt(), 0);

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
        if (choosers() > before && page() && page()->Tag == catalogue_page::PageTag::Illustration)
            chosen = browser->tileTag(i);
    }
    ASSERT_FALSE(chosen.isEmpty()) << "no tile offered the chooser";
    EXPECT_TRUE(page()->lblGrNmDesc->text().startsWith(chosen)) << page()->lblGrNmDesc->text().toStdString();

    // the other vehicle's catalogue, for the job: the page's line to order must have a part-name
    // code that this catalogue knows too
    const QString otherCatalogue = demo.sampleCatalogue(GetParam().other);
    ASSERT_FALSE(otherCatalogue.isEmpty());
    ASSERT_NE(otherCatalogue, catalogue);
    auto otherLines = platform::Database::open(demo.data("PC/" + otherCatalogue + ".mdb"));
    const auto knownThere = [&](const QString& pnc) {
        return otherLines->scalar("SELECT COUNT(*) FROM MDBCDM03 WHERE CDPNCD = ?1", {pnc}).toInt() > 0;
    };
    // a row of the page's list that fits, has a price, a hotspot on the page on screen and a
    // part-name code of the other catalogue (0: none)
    const auto orderableRow = [&](const frmTxtSearch& p) {
        const platform::Grid& g = *p.sprParts2;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (!g.cellText(catalogue_page::colPartNo, r).isEmpty() &&
                g.cellText(catalogue_page::colPrice, r).toDouble() > 0 &&
                p.GroupViewer->annotationRects(g.cellText(catalogue_page::colHotspot, r)).size() > 0 &&
                knownThere(g.cellText(catalogue_page::colPnc, r)))
                return r;
        return 0;
    };

    // in ON a tile opens its group on the catalogue page directly
    browser->btnUgrMatchOn_Click();
    EXPECT_EQ(s.g_UGrMatchMode, "ON");
    QString group;
    for (int i = 0; i < browser->shownTileCount() && group.isEmpty(); ++i) {
        const int before = choosers();
        browser->imgUGr_DblClick(i);
        if (choosers() == before && page() && page()->Tag == catalogue_page::PageTag::Illustration &&
            orderableRow(*page()) > 0 && page()->lblGrNmDesc->text().startsWith(browser->tileTag(i)))
            group = browser->tileTag(i);
    }
    ASSERT_FALSE(group.isEmpty()) << "no tile opened a page with a line to order";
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

    platform::Grid& list = *p.sprParts2;
    const int row = orderableRow(p);
    ASSERT_GT(row, 0);
    const QString shownPart = list.cellText(catalogue_page::colPartNo, row);
    const QString partNo = core::RemoveBlanks(shownPart);
    const QString pnc = list.cellText(catalogue_page::colPnc, row);
    const QString key = list.cellText(catalogue_page::colHotspot, row);
    const double price = list.cellText(catalogue_page::colPrice, row).toDouble();

    // a click on the line's hotspot selects the lines of its key, the line among them
    list.clearSelection();
    clickHotspot(key);
    const QList<int> keyRows = list.selectedRows();
    EXPECT_TRUE(keyRows.contains(row));
    for (int r : keyRows)
        EXPECT_EQ(list.cellText(catalogue_page::colHotspot, r), key) << r;

    // memos: a double click on the hotspot writes one on the callout, which turns green once
    // another callout is highlighted; one on the part marks the part's rows
    memo = QStringLiteral("Check the torque / 토크 확인");
    clickHotspot(key, true);
    EXPECT_TRUE(opened.contains("part_search::frmUserMemo"));
    EXPECT_EQ(p.GroupViewer->annotationColor(key), kMemoHotspot) << "the memo colour at once";
    // the editor closed over the page: the page's tab is the marked one
    frameActivatedAgain();
    EXPECT_TRUE(tabMarked(1));
    EXPECT_FALSE(tabMarked(0));
    // a second memo; the pointer on the hotspot shows the part's name and both memos until it leaves
    memo = QStringLiteral("Second look at the seal");
    clickHotspot(key, true);
    const QPoint beside = besideTheHotspots();
    ASSERT_NE(beside, QPoint(-1, -1));
    QWidget* port = p.GroupViewer->viewport();
    QTest::mouseMove(port, beside);
    QTest::mouseMove(
        port, p.GroupViewer->viewPointOf(QPointF(p.GroupViewer->annotationRects(key).front().center())));
    ASSERT_NE(p.memoTip(), nullptr);
    EXPECT_TRUE(p.memoTip()->isVisible());
    const QString tip = p.memoTip()->lblTip->text();
    EXPECT_TRUE(tip.startsWith(p.hotspotNames.value(key))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("Check the torque / 토크 확인"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("Second look at the seal"))) << tip.toStdString();
    QTest::mouseMove(port, beside);
    EXPECT_FALSE(p.memoTip()->isVisible());
    QString otherKey;
    for (auto it = p.hotspotNames.cbegin(); it != p.hotspotNames.cend() && otherKey.isEmpty(); ++it)
        if (it.key() != key && !p.GroupViewer->annotationRects(it.key()).isEmpty()) otherKey = it.key();
    ASSERT_FALSE(otherKey.isEmpty()) << "the page has one callout only";
    clickHotspot(otherKey);
    EXPECT_EQ(p.GroupViewer->annotationColor(key), kMemoHotspot);
    const QString partMemo = QStringLiteral("Ask for the new seal");
    memo = partMemo;
    EXPECT_EQ(cellPicture(list, catalogue_page::colMemo, row), main->pictures.imgMemo[0].toImage());
    p.spr_DblClick(&list, catalogue_page::colMemo, row);
    EXPECT_EQ(cellPicture(list, catalogue_page::colMemo, row), main->pictures.imgMemo[1].toImage());

    // the memo manager lists both, and writes the part memos to a spreadsheet
    main->mnuMemoManager->trigger();
    auto* manager = main->findChild<part_search::frmMemoManage*>();
    ASSERT_NE(manager, nullptr);
    manager->txtPartNo->setText(partNo);
    manager->FindPartNo();
    EXPECT_GT(rowWith(*manager->sprPartMemo, kManagerPartMemo, partMemo), 0);
    Dialogs::queueFileName(out.file("memos.xlsx"));
    manager->SaveList(*manager->sprPartMemo);
    const QByteArray memoStrings = testsupport::unzipMember(out.file("memos.xlsx"), "xl/sharedStrings.xml");
    EXPECT_TRUE(memoStrings.contains(partMemo.toUtf8()));
    EXPECT_TRUE(memoStrings.contains(partNo.toUtf8()));
    manager->SwitchTab(4000);
    manager->txtBPcNo->setText(catalogue);
    manager->txtFindChar->setText(group);
    manager->FindCallout();
    EXPECT_GT(
        rowWith(*manager->sprGroupMemo, kManagerGroupMemo, QStringLiteral("Check the torque / 토크 확인")),
        0);
    manager->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(takeMessages().isEmpty());

    // the line is ordered through the parts popup
    EXPECT_EQ(main->imgShop->pixmap().cacheKey(), main->pictures.imgShopOff.cacheKey());
    list.clearSelection();
    list.setRowSelected(row, true);
    p.spr_RightClick(&list, row, QPoint(5, 5));
    main->mnuShopbag->hide();
    EXPECT_EQ(main->g_PopPartNo, partNo);
    ASSERT_TRUE(main->mnuOrder->isEnabled());
    main->mnuOrder->trigger();
    EXPECT_EQ(main->imgShop->pixmap().cacheKey(), main->pictures.imgShopOn.cacheKey()) << "the bag is full";
    takeMessages(); // the order tells its count

    // the bag shows the line with the vehicle, its price and the total
    main->imgShop_Click();
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->shownTab(), 0);
    ASSERT_EQ(bag->panShop->sprShop->maxRows(), 1);
    EXPECT_EQ(bag->panShop->sprShop->cellText(shopping::kShopColPartNo, 1), shownPart);
    EXPECT_EQ(bag->panShop->sprShop->cellText(shopping::kShopColCarName, 1), carName);
    EXPECT_EQ(bag->panShop->sprShop->cellText(shopping::kShopColPnc, 1), pnc);
    EXPECT_DOUBLE_EQ(bag->panShop->sprShop->cellText(shopping::kShopColListPrice, 1).toDouble(), price);
    const int quantity = bag->panShop->sprShop->cellText(shopping::kShopColQuantity, 1).toInt();
    EXPECT_GE(quantity, 1);
    EXPECT_NEAR(bag->panShop->sprShop->cellText(shopping::kShopColListAmount, 1).toDouble(), price * quantity,
                0.005);
    EXPECT_TRUE(bag->panShop->lblItems->text().endsWith(" : 1"))
        << bag->panShop->lblItems->text().toStdString();
    EXPECT_FALSE(bag->panShop->lblAmount->text().endsWith(" : 0"))
        << bag->panShop->lblAmount->text().toStdString();

    // the bag in every form: text, CSV, spreadsheet, printout, e-mail and (for a domestic
    // installation) the dealer-system file
    ASSERT_FALSE(bag->panShop->chkSelAll->isChecked());
    press(bag->panShop->chkSelAll);
    ASSERT_TRUE(bag->panShop->chkSelAll->isChecked());
    // the text file numbers the part numbers without blanks; the CSV file adds the car
    Dialogs::queueFileName(out.file("bag.txt"));
    press(bag->panShop->btnSave);
    EXPECT_TRUE(out.read("bag.txt").startsWith("00001" + partNo.toUtf8()))
        << out.read("bag.txt").toStdString();
    Dialogs::queueFileName(out.file("bag.csv"));
    press(bag->panShop->btnSave);
    const QString csv = QString::fromUtf8(out.read("bag.csv"));
    EXPECT_TRUE(csv.contains(carName) && csv.contains(partNo)) << csv.toStdString();
    Dialogs::queueFileName(out.file("bag.xlsx"));
    press(bag->panShop->btnSave);
    const QByteArray bagStrings = testsupport::unzipMember(out.file("bag.xlsx"), "xl/sharedStrings.xml");
    EXPECT_TRUE(bagStrings.contains(shownPart.toUtf8()) && bagStrings.contains(carName.toUtf8()));
    Dialogs::queueFileName(out.file("bag.pdf"));
    press(bag->panShop->btnPrint);
    EXPECT_TRUE(out.read("bag.pdf").startsWith("%PDF"));
    press(bag->panShop->btnEmail);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].value(0), "xdg-email");
    EXPECT_TRUE(started[0].last().contains(shownPart)) << "the mail's body lists the part";
    EXPECT_TRUE(takeMessages().isEmpty());
    const bool domestic = QByteArray(GetParam().selType) == "2";
    EXPECT_EQ(!bag->panShop->btnOmvex->isHidden(), domestic);
    if (domestic) {
        press(bag->panShop->btnOmvex);
        EXPECT_TRUE(out.read("omvex.txt").startsWith("1" + partNo.toLatin1()));
        EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("1개의 DATA 생성 완료")});
    }

    // the bag kept as a job of part-name codes
    press(bag->panShop->btnShop2Job);
    EXPECT_TRUE(opened.contains("shopping::frmAddJob"));
    EXPECT_TRUE(takeMessages().isEmpty());
    bag->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // another vehicle: the job turns into its own lines, found by the part-name code in its
    // catalogue
    vin = demo.sampleVin(GetParam().other);
    main->btnReload_Click();
    EXPECT_EQ(s.car.i_BPCNo, otherCatalogue);
    const QString otherCar = s.car.i_CarNm;
    EXPECT_EQ(main->lblCarName->text(), otherCar);
    EXPECT_FALSE(page()) << "the page of the vehicle before went";
    main->imgJob_Click();
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->shownTab(), 1);
    const int jobRow = rowWith(*bag->panJob->sprJobTitle, shopping::kJobColCode, "MORNING");
    ASSERT_GT(jobRow, 0);
    EXPECT_EQ(bag->panJob->sprJobTitle->cellText(shopping::kJobColDesc, jobRow), "Brake service");
    clickCell(*bag->panJob->sprJobTitle, 1, jobRow);
    ASSERT_EQ(bag->panJob->sprJobList->maxRows(), 1);
    EXPECT_EQ(bag->panJob->sprJobList->cellText(shopping::kLineColPnc, 1), pnc);
    press(bag->panJob->btnJob2Shop);
    EXPECT_EQ(takeMessages(), QStringList{core::GetLabel(s, "FORM", 37)});
    bag->SelectJobShop(0);
    ASSERT_EQ(bag->panShop->sprShop->maxRows(), 2);
    const int added = bag->panShop->sprShop->cellText(shopping::kShopColCarName, 1) == otherCar ? 1 : 2;
    EXPECT_EQ(bag->panShop->sprShop->cellText(shopping::kShopColCarName, added), otherCar);
    EXPECT_EQ(bag->panShop->sprShop->cellText(shopping::kShopColPnc, added), pnc);
    EXPECT_GT(bagRow(carName, shownPart), 0) << "the first vehicle's line stays";
    bag->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // the part number in tab 3: its memo, and its where-used list names the catalogue and the
    // group; the jump opens that group on the page with the part's line selected
    main->ShowPartSearch(partNo);
    auto* search = dynamic_cast<part_search::frmPartSearch*>(main->loadedChild(3));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(main->activeTab(), 3);
    frameActivatedAgain();
    EXPECT_TRUE(tabMarked(3));
    EXPECT_FALSE(tabMarked(0));
    EXPECT_EQ(search->foundPartNo(), partNo);
    EXPECT_TRUE(search->txtPinfo[kPartMemoBox]->Caption().contains(partMemo))
        << search->txtPinfo[kPartMemoBox]->Caption().toStdString();
    int used = 0;
    QStringList listed;
    for (int r = 1; r <= search->sprPCParts->maxRows(); ++r)
        listed << search->sprPCParts->cellText(2, r) + "/" + search->sprPCParts->cellText(3, r);
    for (int r = 1; r <= search->sprPCParts->maxRows() && !used; ++r)
        if (search->sprPCParts->cellText(2, r) == catalogue &&
            search->sprPCParts->cellText(3, r).startsWith(group))
            used = r;
    ASSERT_GT(used, 0) << "the where-used list lacks the page the part was ordered from: "
                       << catalogue.toStdString() << "/" << group.toStdString() << " not in "
                       << listed.join(' ').toStdString();
    const QString usedGroup = search->sprPCParts->cellText(3, used);
    search->sprPCParts_DblClick(1, used);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(s.car.i_BPCNo, catalogue);
    EXPECT_EQ(main->activeTab(), 1);
    EXPECT_EQ(page()->Tag, catalogue_page::PageTag::Illustration);
    EXPECT_TRUE(page()->lblGrNmDesc->text().startsWith(usedGroup))
        << page()->lblGrNmDesc->text().toStdString();
    EXPECT_TRUE(selectedParts().contains(shownPart)) << selectedParts().join('|').toStdString();
    EXPECT_EQ(main->lblCarName->text(), s.car.i_CarNm);
    // the page of the jump shows the memos written before
    const int jumped = rowWith(*page()->sprParts2, catalogue_page::colPartNo, shownPart);
    ASSERT_GT(jumped, 0);
    EXPECT_EQ(cellPicture(*page()->sprParts2, catalogue_page::colMemo, jumped),
              main->pictures.imgMemo[1].toImage());
    // the jump chose the catalogue, not the VIN: the panel keeps no colour of the VIN's car
    EXPECT_TRUE(s.car.i_VIN.isEmpty());
    EXPECT_TRUE(main->picExColor[0]->isHidden());
    EXPECT_TRUE(main->picExColor[1]->isHidden());
    EXPECT_TRUE(main->picInColor->isHidden());

    // a second price file for the part: the bag shows its new price and amount
    out.write("PRICE_NEW.txt", pricetest::priceFile({pricetest::record(partNo, "1234", "56", "10")}));
    importPrices(out.file("PRICE_NEW.txt"));
    main->imgShop_Click();
    ASSERT_TRUE(bag);
    const int priced = bagRow(carName, shownPart);
    ASSERT_GT(priced, 0);
    EXPECT_DOUBLE_EQ(bag->panShop->sprShop->cellText(shopping::kShopColListPrice, priced).toDouble(),
                     1234.56);
    EXPECT_NEAR(bag->panShop->sprShop->cellText(shopping::kShopColListAmount, priced).toDouble(),
                1234.56 * quantity, 0.005);
    bag->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // the attribute-code dialog of the page (the car of the jump has no VIN), then another vehicle:
    // the dialog goes with the page it was built for
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(page()->btnSetUCC->isVisible());
    QTest::mouseClick(page()->btnSetUCC, Qt::LeftButton);
    QTest::mouseClick(page()->btnSetUCC, Qt::LeftButton);
    EXPECT_EQ(attributeDialogs(), 1) << "one at a time";
    vin = demo.sampleVin(GetParam().other);
    QTest::mouseClick(main->btnReload, Qt::LeftButton);
    EXPECT_EQ(s.car.i_BPCNo, otherCatalogue);
    EXPECT_EQ(attributeDialogs(), 0);

    // logged in to the web service, which holds every demo catalogue's lines, a group page of this
    // second catalogue lists its lines from the service
    testsupport::TempFolder webFolder;
    QStringList imports;
    for (const QString& pc : QDir(demo.data("PC")).entryList({"*.mdb"}, QDir::Files, QDir::Name))
        imports << "--import-lines" << demo.data("PC/" + pc);
    nettest::Webcat web(webFolder.path(), imports);
    ASSERT_TRUE(web.ok()) << web.error().toStdString();
    s.g_QevUrl = web.base();
    QTest::mouseClick(main->btnQEVLogIn, Qt::LeftButton);
    ASSERT_TRUE(s.web.loggedIn) << takeMessages().join('|').toStdString();
    takeMessages(); // the log-in tells its welcome
    auto* otherBrowser = dynamic_cast<groups::frmUGrSearch*>(main->loadedChild(0));
    ASSERT_NE(otherBrowser, nullptr);
    QTest::mouseClick(otherBrowser->btnUgrMatchOn, Qt::LeftButton);
    int webLines = 0;
    for (int i = 0; i < otherBrowser->shownTileCount() && webLines == 0; ++i) {
        const int before = choosers();
        QTest::mouseDClick(otherBrowser->picSBody, Qt::LeftButton, {},
                           otherBrowser->tileRect(i, groups::TilePart::Thumb).center());
        if (choosers() == before && page() && page()->Tag == catalogue_page::PageTag::Illustration)
            webLines = page()->plan().count;
    }
    EXPECT_GT(webLines, 0) << "no group page of " << otherCatalogue.toStdString() << " listed a line";
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(page()->lastFillError().isEmpty()) << page()->lastFillError().toStdString();
    EXPECT_TRUE(s.web.loggedIn);
    takeMessages();

    // the window as the dealer sees it now, for looking at (TAV_SCREENSHOT_DIR names a folder)
    if (const QString shots = qEnvironmentVariable("TAV_SCREENSHOT_DIR"); !shots.isEmpty()) {
        EXPECT_TRUE(
            main->grab().save(QDir(shots).filePath(QStringLiteral("road-%1.png").arg(GetParam().lang))));
    }
    EXPECT_TRUE(vehtest::shownMessages().isEmpty()) << vehtest::shownMessages().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(KAndPCatalogues, WholeRoad,
                         ::testing::Values(Road{"domestic", "K", "EG", "1", "domestic, few options"},
                                           Road{"domestic, few options", "P", "KR", "2", "domestic"}));

} // namespace
