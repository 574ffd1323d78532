// The model finder's window on the offscreen platform: the model path, its settings, the VIN box
// and the colour lookups.

#include "VehicleTestSupport.h"

#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/SharedMaps.h"
#include "core/UserDb.h"
#include "vehicle/ColourLookups.h"
#include "vehicle/ModelLookups.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace vehtest;
using core::GetLabel;
using vehicle::frmFindModel;

namespace {

// Read back through ReadIni from the state's ini path, not from a widget: an expectation on it
// shows that a choice was saved and not just displayed.
QString setting(const core::AppState& s, const char* key) {
    return core::ReadIni(core::keys::kTav, key, s.g_IniPath);
}

// The codes shown in one attribute column, and the one checked ("" when none).
QStringList shownCodes(const frmFindModel& f, int column) {
    QStringList out;
    // A button stays in its column after it is hidden, so the hidden ones are left out here.
    // isHidden() asks about the button itself and works even while the window is not shown. A
    // checked code carries a star: "2W" reads "2W*".
    for (QRadioButton* b : f.optUCC[size_t(column)])
        if (!b->isHidden()) out << b->property("code").toString() + (b->isChecked() ? "*" : "");
    return out;
}

int rowCount(core::AppState& s, const char* table) {
    return s.userDb().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

// For an unknown name findText() gives -1 and the failed ASSERT leaves only this helper; the
// calling test runs on with the car name it had.
void chooseCarName(frmFindModel& f, const QString& name) {
    const int at = f.cboCarName->findText(name);
    ASSERT_GE(at, 0) << name.toStdString();
    f.cboCarName->setCurrentIndex(at);
}

} // namespace

TEST(ModelFinder, ModelPathSetsTheVehicleAndHandsItOver) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmFindModel& w = *f.finder;
    w.show();
    w.cboCMREG->setCurrentIndex(w.cboCMREG->findText("DOM"));
    QTest::mouseClick(w.optCarType[0], Qt::LeftButton);
    EXPECT_EQ(setting(f.s, core::keys::kCarType), "0");
    QStringList names;
    for (int i = 0; i < w.cboCarName->count(); ++i)
        names << w.cboCarName->itemText(i);
    EXPECT_EQ(names, (QStringList{"AVERNA (2009-2014)", "AVERNA (2015-2019)", "AVERNA (2019-)"}));
    // QComboBox selects its first entry by itself when an empty box is filled, so the -1 has to be
    // brought about on purpose; otherwise AVERNA (2009-2014) would look chosen.
    EXPECT_EQ(w.cboCarName->currentIndex(), -1) << "no car name until the user picks one";

    chooseCarName(w, "AVERNA (2015-2019)");
    const auto& car = f.s.car;
    EXPECT_EQ(car.i_BPCNo, "AVD15");
    EXPECT_EQ(car.i_CarNm, "AVERNA (2015-2019)");
    EXPECT_EQ(car.i_CarGB, "AV");
    EXPECT_EQ(car.i_optCarGB, "A1");
    EXPECT_EQ(car.i_PKGb, "K");
    EXPECT_EQ(f.s.pcCatalog, "AVD15");
    EXPECT_TRUE(w.detailLayout());
    EXPECT_TRUE(w.panVIN->isHidden());
    EXPECT_FALSE(w.lblUCCHead[0]->text().isEmpty()) << "headings of the option class";

    // one described code is checked at once; several wait for a click
    EXPECT_EQ(shownCodes(w, 0), QStringList{"2W*"});
    EXPECT_EQ(shownCodes(w, 1), (QStringList{"D4FB", "G4FG", "G4NA"}));
    EXPECT_EQ(shownCodes(w, 3), (QStringList{"DX", "PR", "SP", "ST"}));
    EXPECT_EQ(shownCodes(w, 5), QStringList{"LH*"});
    // Column 0 goes to i_DT, while columns 1, 3 and 5 go to i_VinUCC under their own number. The
    // lone codes 2W and LH reach the vehicle without a click; column 1 has three codes and stays
    // empty until one is picked.
    EXPECT_EQ(car.i_DT, "2W");
    EXPECT_EQ(car.i_VinUCC[5], "LH");
    EXPECT_TRUE(car.i_VinUCC[1].isEmpty());
    // the columns all take the height of the tallest (four codes)
    for (QWidget* p : w.panUCC)
        EXPECT_EQ(p->height(), w.panUCC[3]->height());
    // Four codes give (4 - 1) * 435 + 555 = 1860 twips; columns 0 and 5, with one code each, are
    // stretched to the same height.
    EXPECT_EQ(w.panUCC[3]->height(), platform::twipsToPixels(3 * 435 + 555));

    QTest::mouseClick(w.optUCC[1][1], Qt::LeftButton);
    EXPECT_EQ(car.i_VinUCC[1], "G4FG");
    w.optUCC[3][2]->setChecked(true); // checked without its click: OK still takes it

    // A choice in cboUGrTypeMI must also move cboUGrType and be saved at once, without waiting for
    // OK.
    w.cboUGrTypeMI->setCurrentIndex(3);
    EXPECT_EQ(w.cboUGrType->currentIndex(), 3);
    EXPECT_EQ(setting(f.s, core::keys::kLargeGroup), "3");

    // Calls made while the choices were being set are dropped, so that the hand-over below comes
    // from OK alone; the 3 in it is the large group index chosen above.
    f.host->calls.clear();
    w.btnfindModel2->click();
    EXPECT_EQ(f.host->handOver(), (QStringList{"ShowVinPanel(0)", "DispCarInfo", "SelectLargeGr(3)"}));
    EXPECT_EQ(car.i_VinUCC[3], "SP");
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
    // the model path builds no part-line map and records no VIN
    EXPECT_TRUE(car.i_VIN.isEmpty());
    EXPECT_TRUE(f.s.partLineMap.isEmpty());
    EXPECT_EQ(rowCount(f.s, "VINBAK"), 0);
}

// The second case lacks both choices and still expects message 2, which fixes the order of the
// checks: the car name comes before the large group, and message 1 appears only once a car name is
// there.
TEST(ModelFinder, ModelOkRefusesWithoutCarNameOrLargeGroup) {
    struct Case {
        bool carName;
        int largeGroup;
        const char* type;
        int index;
    } cases[] = {{false, 2, "MSG", 2},
                 {false, frmFindModel::kNoLargeGroup, "MSG", 2},
                 {true, frmFindModel::kNoLargeGroup, "MSG", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        DemoFinder f;
        ASSERT_TRUE(f.ready());
        frmFindModel& w = *f.finder;
        w.show();
        w.cboCMREG->setCurrentIndex(w.cboCMREG->findText("DOM"));
        if (c.carName) chooseCarName(w, "AVERNA (2019-)");
        // kNoLargeGroup is an entry of the box with a text of its own, not the -1 of an empty
        // selection, so OK has to compare with it.
        w.cboUGrType->setCurrentIndex(c.largeGroup);
        platform::Dialogs::clearRequests();
        f.host->calls.clear();
        w.btnfindModel->click();
        EXPECT_EQ(shownMessages(), QStringList{GetLabel(f.s, c.type, c.index)});
        EXPECT_TRUE(f.host->calls.isEmpty());
        EXPECT_TRUE(w.isVisible());
    }
}

TEST(ModelFinder, CarNameChoiceReplacesAVinVehicle) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmFindModel& w = *f.finder;
    w.show();
    w.cboUGrType->setCurrentIndex(1);
    w.cboFindText->setText(DemoData::instance().sampleVin("domestic"));
    // The traces of a VIN search are planted by hand, without running one. Choosing a car name has
    // to empty the box, the VIN, the option string and the part-line map, or data of the old
    // vehicle would stay attached to the new catalogue.
    f.s.car.i_VIN = w.cboFindText->text();
    f.s.car.i_OptStr = "*0001*A99*A99*";
    f.s.partLineMap.insert("x", "O");
    w.cboCMREG->setCurrentIndex(w.cboCMREG->findText("DOM"));
    chooseCarName(w, "AVERNA (2019-)");
    EXPECT_TRUE(w.cboFindText->text().isEmpty());
    EXPECT_TRUE(f.s.car.i_VIN.isEmpty());
    EXPECT_TRUE(f.s.car.i_OptStr.isEmpty());
    EXPECT_TRUE(f.s.partLineMap.isEmpty());
    w.btnfindModel->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(f.s.car.i_BPCNo, "AVD19");
}

// A second catalogue chosen offers only its own codes: a button checked for the first one and now
// hidden is not taken.
TEST(ModelFinder, HiddenOptionsOfAnEarlierCatalogueAreNotTaken) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmFindModel& w = *f.finder;
    w.show();
    w.cboUGrType->setCurrentIndex(0);
    w.cboCMREG->setCurrentIndex(w.cboCMREG->findText("DOM"));
    chooseCarName(w, "AVERNA (2015-2019)");
    ASSERT_GE(w.optUCC[3].size(), 4u);
    QTest::mouseClick(w.optUCC[3][3], Qt::LeftButton);
    EXPECT_EQ(f.s.car.i_VinUCC[3], "ST");
    // AVERNA (2009-2014) offers three codes there, one of them without a description
    f.s.uccNameMap.remove(core::uccNameKey("AV", "03", "DX"));
    // The description is removed before this choice because the columns are filled when a car name
    // is picked. Of DX, PR and ST the undescribed DX gets no button, so two are shown and the
    // fourth, still checked for ST, is merely hidden.
    chooseCarName(w, "AVERNA (2009-2014)");
    EXPECT_EQ(shownCodes(w, 3), (QStringList{"PR", "ST"}));
    // The test needs this state: without a button both hidden and checked, i_VinUCC[3] would come
    // out empty below even if OK did take hidden buttons.
    ASSERT_TRUE(w.optUCC[3][3]->isHidden() && w.optUCC[3][3]->isChecked()) << "left from the first catalogue";
    w.btnfindModel->click();
    EXPECT_EQ(f.s.car.i_BPCNo, "AVD09");
    EXPECT_TRUE(f.s.car.i_VinUCC[3].isEmpty()) << f.s.car.i_VinUCC[3].toStdString();
}

TEST(ModelFinder, RegionsAndTheSavedChoices) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    QStringList regions;
    for (int i = 0; i < f.finder->cboCMREG->count(); ++i)
        regions << f.finder->cboCMREG->itemText(i);
    EXPECT_EQ(regions, f.s.g_RegionList.split(','));
    EXPECT_EQ(f.finder->cboUGrType->currentIndex(), frmFindModel::kNoLargeGroup) << "none saved";
    EXPECT_EQ(f.finder->cboUGrType->itemText(frmFindModel::kNoLargeGroup),
              "--" + GetLabel(f.s, "FORM", 62) + "--");

    f.finder->show();
    f.finder->cboCMREG->setCurrentIndex(int(regions.indexOf("EUR")));
    EXPECT_EQ(setting(f.s, core::keys::kRegion), "EUR");
    QTest::mouseClick(f.finder->optCarType[1], Qt::LeftButton);
    f.finder->cboUGrType->setCurrentIndex(4);
    QStringList names;
    for (int i = 0; i < f.finder->cboCarName->count(); ++i)
        names << f.finder->cboCarName->itemText(i);
    EXPECT_EQ(names, QStringList{"PORTA VAN (GEN)"});

    // a new finder comes back with the region, car type and large group of the last one
    frmFindModel again(f.s, *f.host, &f.host->window);
    again.showModal = f.finder->showModal;
    EXPECT_EQ(again.cboCMREG->currentText(), "EUR");
    EXPECT_EQ(again.cboUGrType->currentIndex(), 4);
    EXPECT_EQ(again.cboUGrTypeMI->currentIndex(), 4);
    again.show();
    EXPECT_TRUE(again.optCarType[1]->isChecked());
    EXPECT_EQ(again.cboCarName->count(), 1);
    again.close();

    // the domestic catalogue types offer the one region DOM
    f.s.g_SelType = "2";
    // The changed g_SelType takes effect through SetRegion(), which must replace the entries: a
    // count of 1 rules out DOM being appended to the old regions.
    f.finder->SetRegion();
    EXPECT_EQ(f.finder->cboCMREG->count(), 1);
    EXPECT_EQ(f.finder->cboCMREG->currentText(), "DOM");
}

TEST(ModelFinder, TheVinBoxTakesCapitalsAndSeventeenCharacters) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmFindModel& w = *f.finder;
    w.show();
    QLineEdit* box = w.cboFindText;
    const QString vin = DemoData::instance().sampleVin("domestic");

    QTest::keyClicks(box, vin.left(16).toLower());
    EXPECT_EQ(box->text(), vin.left(16));
    // The first character completes the 17; the 9 and the X after it would be the 18th and 19th
    // and leave the text alone.
    QTest::keyClicks(box, vin.right(1) + "9X");
    EXPECT_EQ(box->text(), vin) << "the 18th character is refused";
    w.lblVINCarNm->setText("from the history");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), vin.left(16));
    EXPECT_TRUE(w.lblVINCarNm->text().isEmpty()) << "every key empties the history's car name";
    QTest::keyClicks(box, vin.right(1));
    box->setSelection(0, 3);
    // The box is full with 17 characters, but three are selected: 17 - 3 + 1 = 15 fits. A limit
    // that looked only at the current length would refuse the key.
    QTest::keyClicks(box, "k");
    EXPECT_EQ(box->text(), "K" + vin.mid(3)) << "typing over a selection is taken";
    box->setText(vin);

    // Enter searches; without a large group it only says so
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(shownMessages(), QStringList{GetLabel(f.s, "MSG", 1)});
    EXPECT_TRUE(f.s.car.i_BPCNo.isEmpty());
    w.cboUGrType->setCurrentIndex(5);
    // Qt reports the main Return key and the keypad's Enter as different keys, so both are tried:
    // Return while the large group is missing, Enter once it is set.
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(f.s.car.i_BPCNo, "AVD15");
    EXPECT_EQ(f.host->handOver().last(), "SelectLargeGr(5)");
}

TEST(ModelFinder, DownOpensTheHistoryAndEscClosesItFirst) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmFindModel& w = *f.finder;
    w.show();
    QTest::keyClick(w.cboFindText, Qt::Key_Down);
    EXPECT_FALSE(w.sprCarNm->isVisibleTo(&w)) << "an empty history stays closed";

    core::AddVinHistory(f.s, DemoData::instance().sampleVin("export"), "AVERNA (EUR)");
    w.LoadVinHistory();
    QTest::keyClick(w.cboFindText, Qt::Key_Down);
    EXPECT_TRUE(w.sprCarNm->isVisibleTo(&w));
    w.Form_Escape();
    EXPECT_FALSE(w.sprCarNm->isVisibleTo(&w));
    EXPECT_TRUE(w.isVisible());
    // The second Escape finds no open list and closes the window; the result must not be Accepted,
    // or it would read as a chosen vehicle.
    w.Form_Escape();
    EXPECT_FALSE(w.isVisible());
    EXPECT_NE(w.result(), QDialog::Accepted);
}

// A click on a column heading, a column panel or the detail text belongs to them; only a click
// on the bare background of panBase opens the diagnostics window.
TEST(ModelFinder, OnlyTheBareBackgroundOfTheAttributePanelOpensTheDiagnostics) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmFindModel& w = *f.finder;
    w.show();
    const QList<QWidget*> children = visibleChildren(w.panBase);
    // With no children the loop below would pass without testing anything.
    ASSERT_FALSE(children.isEmpty());
    for (QWidget* child : children) {
        // Qt passes a mouse press that a child ignores on to its parent, so a click on a label
        // could reach panBase and open the window; each child must keep its click.
        QTest::mouseClick(child, Qt::LeftButton, {}, child->rect().center());
        EXPECT_TRUE(f.opened.isEmpty()) << qPrintable(child->objectName());
    }
    const QPoint bare = bareBackgroundPoint(w.panBase);
    ASSERT_NE(bare, QPoint(-1, -1));
    QTest::mouseClick(w.panBase, Qt::LeftButton, {}, bare);
    EXPECT_EQ(f.opened, QStringList{"frmChkMem"});
}

TEST(ModelFinder, ModalWindowsGoThroughTheHook) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    f.finder->panBase_Click();
    f.finder->btnModelHelp_Click();
    EXPECT_EQ(f.opened, (QStringList{"frmChkMem", "frmHelp"}));
}

// ---- colours ----

TEST(ColourLookups, SwatchesOfTheVehiclePanel) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    // The exterior cases look up a code under a key, the interior ones by the code alone. WNK
    // under HK1 is made of two colours, WAW and NKA, and passes both names and both values; WAW
    // under HK9, a key without a match, only clears the tips. An empty code hides the swatches,
    // while the unknown interior code ZZZ calls nothing.
    struct Case {
        bool exterior;
        QString code, key;
        QStringList calls;
    } cases[] = {
        {true, "WAW", "HK1", {"ShowExterior(WAW,WAW,Polar White,#f6f6f2,#f6f6f2)"}},
        {true, "WNK", "HK1", {"ShowExterior(WAW,NKA,Polar White, Phantom Black,#f6f6f2,#16161a)"}},
        {true, "WAW", "HK9", {"ClearExteriorTips"}},
        {true, "", "HK1", {"HideExteriorSwatches"}},
        {false, "GRY", "", {"ShowInterior(GRY,Grey,#808082)"}},
        {false, "ZZZ", "", {}},
        {false, "", "", {"HideInteriorSwatch"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString() + "/" + c.key.toStdString());
        f.host->calls.clear();
        if (c.exterior)
            f.finder->GetExColorInfo(c.code, c.key);
        else
            f.finder->GetInColorInfo(c.code);
        EXPECT_EQ(f.host->calls, c.calls);
    }
}

TEST(ColourLookups, ComponentsReadAsNearestWholeNumber) {
    // Rounded, then held within 0 to 255: 127.6 becomes 128, 300 becomes 255 and -4 becomes 0.
    // Blanks around the number do not matter, and a text that is no number counts as 0.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"128", 128}, {"127.6", 128}, {" 12 ", 12}, {"300", 255}, {"-4", 0}, {"red", 0}, {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(vehicle::ColourComponent(c.text), c.value) << c.text;
}

TEST(ModelLookups, TypedTextsMadeFitForTheLookup) {
    // Outer blanks go and letters become capitals, while the refused texts come back as typed with
    // valid off. The ß is the trap: QString::toUpper() turns it into SS, which would make "ß1"
    // pass as a plain "SS1".
    struct Case {
        const char* typed;
        const char* text;
        bool valid;
    } cases[] = {{" tvkav123 ", "TVKAV123", true},
                 {"ABC 123", "ABC 123", false},
                 {"A'B", "A'B", false},
                 {"A%", "A%", false},
                 {"ß1", "ß1", false},
                 {"", "", false}};
    for (const Case& c : cases) {
        const auto t = vehicle::NormaliseTypedVin(QString::fromUtf8(c.typed));
        EXPECT_EQ(t.text, QString::fromUtf8(c.text)) << c.typed;
        EXPECT_EQ(t.valid, c.valid) << c.typed;
    }
}
