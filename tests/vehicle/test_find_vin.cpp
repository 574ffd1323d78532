// The VIN path of the model finder, end to end on the generated demo data: every decoding path,
// the catalogue chooser, the VIN history and the texts that are no VIN.

#include "VehicleTestSupport.h"

#include "core/GroupMatch.h"
#include "core/Labels.h"
#include "core/UserDb.h"

#include <QComboBox>

#include <optional>

using namespace vehtest;
using core::GetLabel;

namespace {

// The combo index comes back unchanged as the argument of the hand-over call, so choosing it must
// end in SelectLargeGr(2).
constexpr int kChassis = 2; // a large group chosen in the VIN panel

// Each entry is the VIN, one blank and the car name. The lowest BAKSEQ is the newest look-up, so
// index 0 is the latest.
QStringList history(core::AppState& s) {
    QStringList out;
    auto rs = s.userDb().query("SELECT BAKVIN || ' ' || BAKCAR FROM VINBAK ORDER BY BAKSEQ");
    while (rs.next())
        out << rs.field(0);
    return out;
}

// Answers the chooser with the row of a catalogue number.
std::function<int(vehicle::frmSelectPC&)> pickCatalogue(const QString& number) {
    // The number is captured by value because the returned function outlives this call's
    // parameter.
    return [number](vehicle::frmSelectPC& pc) {
        // Candidates count from 0 and grid rows from 1: a match at index 1 returns row 2. With
        // several rows of one catalogue the first is taken.
        for (int i = 0; i < int(pc.candidates().size()); ++i)
            if (pc.candidates()[size_t(i)].CMBPNO == number) return i + 1;
        // DemoFinder::answer reads 0 as closing the chooser without a choice.
        return 0;
    };
}

} // namespace

// Every path of the sample VINs: the vehicle written, what the main window is asked to do, the
// history, and that the window closes only with a vehicle.
TEST(FindVin, EverySampleVinPathEndToEnd) {
    struct Case {
        const char* path;
        const char* catalogue; // "" = no vehicle
        const char* source;
        bool partLines; // the vehicle has an option string: its part lines are computed
    } cases[] = {
        {"domestic", "AVD15", "D", true},
        {"domestic, few options", "AVD19", "D", true},
        {"5_VIN before D_VIN", "AVD19", "D", true},
        {"overseas plant (tag 5)", "LNC18", "D", true},
        {"export", "AVE16", "E", true},
        {"export, few options", "KSU17", "E", true},
        {"export, area by nation", "AVE16", "E", true},
        {"two catalogues", "AVD19", "D", true},
        {"later catalogue", "AVD19", "D", true},
        {"old VIN", "AVD09", "O", false},
        {"no catalogue", "", "D", false},
    };
    // The finder is built anew for each case, which also deletes the user database. That is why
    // the history below can be compared with exactly one row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        DemoFinder f;
        ASSERT_TRUE(f.ready());
        const QString vin = DemoData::instance().sampleVin(c.path);
        ASSERT_EQ(vin.size(), 17) << "no sample VIN for " << c.path;
        // Installed for every case but asked only when a chooser opens, which is expected of "two
        // catalogues" alone.
        f.chooseRow = pickCatalogue("AVD19");
        // Without a large group FindVin ends in a message and leaves the window open, so the
        // checks below would fail.
        f.finder->cboUGrType->setCurrentIndex(kChassis);

        f.finder->FindVin(vin);

        const auto& car = f.s.car;
        EXPECT_EQ(car.i_BPCNo, c.catalogue);
        if (QString(c.catalogue).isEmpty()) {
            // found in D_VIN but in no catalogue: the VIN fields stay, nothing is shown
            EXPECT_EQ(car.i_VIN, vin);
            EXPECT_TRUE(f.host->handOver().isEmpty());
            EXPECT_NE(f.finder->result(), QDialog::Accepted);
            EXPECT_TRUE(history(f.s).isEmpty());
            EXPECT_TRUE(shownMessages().isEmpty());
            continue;
        }
        EXPECT_EQ(car.i_VIN, vin);
        EXPECT_EQ(car.i_VinSrc, c.source);
        EXPECT_FALSE(car.i_CarNm.isEmpty());
        EXPECT_EQ(f.s.pcCatalog, car.i_BPCNo) << "the catalogue's detail database is open";
        EXPECT_EQ(f.finder->result(), QDialog::Accepted);
        // The full list is compared, so a second entry for the same look-up would fail too.
        EXPECT_EQ(history(f.s), QStringList{vin + " " + car.i_CarNm});

        // QString::arg writes the bool true as 1. The lists are compared whole, so the order
        // counts: panel, car info, part lines, then the large group.
        QStringList expected{"ShowVinPanel(1)", "DispCarInfo"};
        if (c.partLines) expected << "GetMatchParts";
        expected << QStringLiteral("SelectLargeGr(%1)").arg(kChassis);
        EXPECT_EQ(f.host->handOver(), expected);
        // The option string must be empty exactly when no part lines are expected; among the cases
        // with a vehicle that is the old VIN.
        EXPECT_EQ(car.i_OptStr.isEmpty(), !c.partLines);
        if (c.partLines) {
            EXPECT_FALSE(f.s.partLineMap.isEmpty());
            // The text before the first '|' of a part-line key is itself a key of
            // partLineGroupMap, and a group with a stored line must be marked "O" there.
            for (const QString& key : f.s.partLineMap.keys())
                ASSERT_EQ(f.s.partLineGroupMap.value(key.section('|', 0, 0)), "O") << key.toStdString();
        }

        const QString path = c.path;
        // Catalogue AVD19 and source D are also expected of other paths, so the colour is what
        // sets this one apart.
        if (path == "5_VIN before D_VIN") {
            EXPECT_EQ(car.i_ExColor, "B5B");
        }
        // The message does not stop the look-up: the checks above have already required the
        // vehicle, the hand-over and the accepted window.
        if (path == "overseas plant (tag 5)") {
            EXPECT_EQ(car.i_VinTag, "5");
            EXPECT_EQ(shownMessages(), QStringList{GetLabel(f.s, "SYSTEM", 23)});
        } else {
            EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join('|').toStdString();
        }
        // The option string of an export vehicle closes with the first three characters of the
        // nation and the area, each followed by a star.
        if (path == "export") {
            EXPECT_TRUE(car.i_Naif.startsWith("DEU"));
            EXPECT_EQ(car.i_Area, "E10");
            EXPECT_TRUE(car.i_OptStr.endsWith("*DEU*E10*")) << car.i_OptStr.toStdString();
        }
        if (path == "later catalogue") {
            EXPECT_EQ(car.i_PDate, "20190401") << "the catalogue's first day";
        }
        if (path == "old VIN") {
            EXPECT_EQ(car.i_VinTag, "4");
            EXPECT_FALSE(car.i_DT.isEmpty()) << "drive type from the model row";
        }
        // The size is asserted first: it shows that both catalogues were offered and that AVD19
        // was a real choice between two rows.
        if (path == "two catalogues") {
            ASSERT_EQ(f.offered.size(), 2u);
            EXPECT_EQ(f.opened, QStringList{"frmSelectPC"});
        } else {
            EXPECT_TRUE(f.opened.isEmpty()) << "no chooser for a single catalogue";
        }
    }
}

TEST(FindVin, ColoursOfTheTakenCatalogueAreShown) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    f.finder->cboUGrType->setCurrentIndex(kChassis);
    f.finder->FindVin(DemoData::instance().sampleVin("domestic"));
    ASSERT_EQ(f.s.car.i_BPCNo, "AVD15");
    // the domestic sample is red R4R on grey GRY
    QStringList colours;
    // Cuts each call down to the name before its bracket. HideExteriorSwatches, ClearExteriorTips
    // and HideInteriorSwatch pass this filter as well, so the exact list below also proves that
    // none of them was called.
    for (const QString& c : f.host->calls)
        if (c.contains("Exterior") || c.contains("Interior")) colours << c.section('(', 0, 0);
    EXPECT_EQ(colours, (QStringList{"ShowExterior", "ShowInterior"}));
}

// A vehicle is found on both paths, but without a large group it is neither handed over to
// DispCarInfo nor entered in the history.
TEST(FindVin, NoLargeGroupChosenKeepsTheWindowOpen) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    f.finder->cboUGrType->setCurrentIndex(vehicle::frmFindModel::kNoLargeGroup);
    for (const char* path : {"domestic", "old VIN"}) {
        SCOPED_TRACE(path);
        // One finder serves both paths, so the messages and calls of the first must go before the
        // second is judged.
        platform::Dialogs::clearRequests();
        f.host->calls.clear();
        f.finder->FindVin(DemoData::instance().sampleVin(path));
        EXPECT_EQ(shownMessages(), QStringList{GetLabel(f.s, "MSG", 1)});
        EXPECT_FALSE(f.s.car.i_BPCNo.isEmpty()) << "the vehicle fields stay written";
        EXPECT_NE(f.finder->result(), QDialog::Accepted);
        EXPECT_TRUE(history(f.s).isEmpty());
        EXPECT_FALSE(f.host->handOver().contains("DispCarInfo"));
    }
}

// ---- the catalogue chooser ----

namespace {

// A small catalogue master where the model MC1 fits two catalogues (K10, K20), and K10 alone has
// two model rows that differ in their attribute codes; K40 begins later.
struct ChooserFixture {
    // The finder runs on rows written here, so the number of rows the chooser offers is known
    // exactly.
    ChooserFixture() {
        testsupport::startUp(s, app);
        // The old rows go first so that only these catalogues can match. The VIN date 20200505
        // lies between the start and end of K10 and after the start of K20, which has no end. MC1
        // therefore gives three rows (K10 twice, K20 once), and MC3 gives two, both of K10.
        s.g_DbCatalog->executeScript(
            "DELETE FROM MDBCATPF; DELETE FROM MDBMLAPF;"
            "CREATE TABLE IF NOT EXISTS MDBEXRPF (ERHKGB TEXT, ERECRD TEXT, ERECR1 TEXT, ERECR2 TEXT, ERUCRN "
            "TEXT,"
            " ERDCRN TEXT, ERRG11 TEXT, ERRG12 TEXT, ERRG13 TEXT, ERRG21 TEXT, ERRG22 TEXT, ERRG23 TEXT);"
            "CREATE TABLE IF NOT EXISTS MDBICRPF (INICRD TEXT, INICRN TEXT, INRGB1 TEXT, INRGB2 TEXT, INRGB3 "
            "TEXT);"
            "INSERT INTO MDBCATPF (CMBPNO, CMCRNM, CMCRGB, CMPCGB, CMPKGB, CMHSGB, CMHKGB, CMEFIN, CMEFOT, "
            "CMVIEW)"
            " VALUES ('K10', 'Sedan 2019', 'SD', 'S1', 'K', 'P', 'H1', '20190101', '20210101', 'Y'),"
            "        ('K20', 'Sedan 2020', 'SD', 'S1', 'K', 'T', 'H1', '20200101', '', 'Y'),"
            "        ('K40', 'Sedan 2025', 'SD', 'S1', 'K', 'T', 'H1', '20250101', '', 'Y');"
            "INSERT INTO MDBMLAPF (MLBPNO, MLMICD, MLAREA, MLUCDT, MLUC01, MLUC02) VALUES"
            " ('K10', 'MC1', '', 'D1', 'A', 'B'), ('K10', 'MC1', '', 'D1', 'X', 'Y'),"
            " ('K20', 'MC1', '', 'D1', 'A', 'B'), ('K40', 'MC2', '', 'D1', 'A', 'B'),"
            " ('K10', 'MC3', '', 'D1', 'A', 'B'), ('K10', 'MC3', '', 'D1', 'X', 'Y');");
        // A VIN is stored in two parts, the first 11 characters and the last 6: KMHTWOCATS1000001
        // is KMHTWOCATS1 and 000001.
        s.g_DbDVin->executeScript(
            "INSERT INTO MDBVNDPF (VDVIN, VDVINS, VDMICD, VDNAIF, VDAREA, VDPDAT, VDECRD, VXTAG) VALUES"
            " ('KMHTWOCATS1', '000001', 'MC1', 'K01', '', '20200505', 'EX1', ''),"
            " ('KMHONECATAL', '000002', 'MC3', 'K01', '', '20200505', 'EX1', '');");
        host = std::make_unique<RecordingHost>(s);
        finder = std::make_unique<vehicle::frmFindModel>(s, *host, &host->window);
        finder->cboUGrType->setCurrentIndex(kChassis);
        // The request list belongs to the whole program, so what earlier steps left in it is
        // dropped before a test looks.
        platform::Dialogs::clearRequests();
    }
    // Members are destroyed in reverse order, so the finder goes before the host and the state it
    // was built on, and the state goes before its application folder. Keep this order when adding
    // members.
    testsupport::AppFolder app;
    core::AppState s;
    std::unique_ptr<RecordingHost> host;
    std::unique_ptr<vehicle::frmFindModel> finder;
};

} // namespace

// The row the user picks is the row taken, with the attribute codes it was offered with, whether
// the rows differ by catalogue or only by attribute codes.
TEST(CatalogueChooser, TheRowPickedIsTheRowTaken) {
    // The catalogue alone does not name a row, since K10 is offered with the codes A/B and X/Y;
    // uc01 tells these two apart.
    struct Case {
        const char* vin;
        const char* catalogue;
        const char* uc01;
        const char* carName;
        int rowsOffered;
    } cases[] = {
        {"KMHTWOCATS1000001", "K20", "A", "Sedan 2020", 3},
        {"KMHTWOCATS1000001", "K10", "X", "Sedan 2019", 3},
        {"KMHONECATAL000002", "K10", "X", "Sedan 2019", 2},
        {"KMHONECATAL000002", "K10", "A", "Sedan 2019", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vin) + " " + c.catalogue + "/" + c.uc01);
        ChooserFixture f;
        std::vector<vehicle::CatalogCandidate> offered;
        f.finder->showModal = [&](QDialog& d) {
            // The cast to a reference throws if another dialog opens, so the test cannot go on
            // with the wrong window.
            auto& pc = dynamic_cast<vehicle::frmSelectPC&>(d);
            offered = pc.candidates();
            pc.show();
            for (int row = 1; row <= pc.sprPCNM->maxRows(); ++row) {
                // Grid row 1 shows candidate 0. A grid sorted differently from the candidate list
                // would fail the two cell checks.
                const auto& k = offered[size_t(row - 1)];
                EXPECT_EQ(pc.sprPCNM->cellText(1, row), k.CMBPNO);
                EXPECT_EQ(pc.sprPCNM->cellText(2, row), k.CMCRNM);
                // Exactly one offered row fits both conditions in each case, so OK is clicked
                // once. The loop goes on after the click and still checks the remaining rows.
                if (k.CMBPNO == c.catalogue && k.MLUC[0] == c.uc01) {
                    pc.sprPCNM->setRowSelected(row, true);
                    pc.btnOK->click();
                }
            }
            return pc.result();
        };
        f.finder->FindVin(c.vin);
        EXPECT_EQ(int(offered.size()), c.rowsOffered);
        const auto& car = f.s.car;
        EXPECT_EQ(car.i_BPCNo, c.catalogue);
        EXPECT_EQ(car.i_CarNm, c.carName);
        // The codes count from 0 in a candidate and from 1 in the vehicle: MLUC[0] arrives as
        // i_VinUCC[1].
        EXPECT_EQ(car.i_VinUCC[1], c.uc01);
        // The codes come in the pairs A/B and X/Y, so a second code from another row than the
        // first would show here.
        EXPECT_EQ(car.i_VinUCC[2], QString(c.uc01) == "X" ? "Y" : "B");
        // the chooser leaves the VIN's date and drive type alone
        EXPECT_EQ(car.i_PDate, "20200505");
        EXPECT_TRUE(car.i_DT.isEmpty());
        EXPECT_EQ(f.finder->result(), QDialog::Accepted);
        EXPECT_EQ(history(f.s), QStringList{QString(c.vin) + " " + c.carName});
        EXPECT_TRUE(f.host->calls.contains("ClearExteriorTips")) << "colours looked up after the choice";
    }
}

// Closing the chooser without a choice ends the look-up without a vehicle: no catalogue left
// empty in a vehicle that is shown, no later catalogue tried, nothing recorded.
TEST(CatalogueChooser, ClosingItEndsTheLookupWithoutAVehicle) {
    ChooserFixture f;
    // FindVin is called directly, so the window has to be shown first for the visibility check at
    // the end to mean anything.
    f.finder->show();
    int shown = 0;
    f.finder->showModal = [&](QDialog& d) {
        // A count of one proves that the chooser was not opened again for a further catalogue.
        ++shown;
        d.show();
        d.close(); // the window manager's close box
        return d.result();
    };
    f.finder->FindVin("KMHTWOCATS1000001");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(f.s.car.i_BPCNo.isEmpty());
    // The VIN goes too, unlike a VIN that fits no catalogue, whose fields stay written.
    EXPECT_TRUE(f.s.car.i_VIN.isEmpty());
    EXPECT_TRUE(f.s.car.i_MiCd.isEmpty());
    EXPECT_TRUE(f.host->handOver().isEmpty());
    EXPECT_TRUE(history(f.s).isEmpty());
    EXPECT_TRUE(f.finder->isVisible()) << "the finder stays open for another VIN";
    EXPECT_NE(f.finder->result(), QDialog::Accepted);
}

TEST(CatalogueChooser, OkWithoutARowKeepsItOpen) {
    ChooserFixture f;
    bool stayedOpen = false;
    f.finder->showModal = [&](QDialog& d) {
        auto& pc = dynamic_cast<vehicle::frmSelectPC&>(d);
        // The dialog must be on screen before OK is clicked; otherwise isVisible would be false
        // whatever the click did.
        pc.show();
        pc.btnOK->click();
        stayedOpen = pc.isVisible() && !pc.chosen();
        // Row 2 exists because this VIN is offered three rows. The test does not say which
        // catalogue stands there, so the end checks just that one was taken.
        pc.sprPCNM->setRowSelected(2, true);
        pc.btnOK->click();
        return pc.result();
    };
    f.finder->FindVin("KMHTWOCATS1000001");
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(f.s.car.i_BPCNo.isEmpty());
}

// ---- the VIN history ----

TEST(VinHistory, KeepsTheTwentyNewestAndLeavesARepeatInPlace) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    f.finder->cboUGrType->setCurrentIndex(kChassis);
    // The number is padded with zeros to 11 digits, which makes 17 characters with the prefix: 1
    // becomes OLDVIN00000000001. These 19 entries and the two look-ups below make 21, one more
    // than the history keeps.
    for (int i = 1; i <= 19; ++i)
        core::AddVinHistory(f.s, QStringLiteral("OLDVIN%1").arg(i, 11, 10, QChar('0')), "old");
    const QString domestic = DemoData::instance().sampleVin("domestic");
    const QString exported = DemoData::instance().sampleVin("export");

    f.finder->FindVin(domestic);
    f.finder->FindVin(exported);
    QStringList rows = history(f.s);
    ASSERT_EQ(rows.size(), 20);
    EXPECT_TRUE(rows[0].startsWith(exported + " AVERNA"));
    EXPECT_TRUE(rows[1].startsWith(domestic + " AVERNA"));
    EXPECT_FALSE(rows.join(',').contains("OLDVIN00000000001")) << "the oldest one went";
    EXPECT_TRUE(rows.last().startsWith("OLDVIN00000000002"));

    // The domestic VIN stands second at this point, so moving a repeated VIN to the top would
    // change the list.
    f.finder->FindVin(domestic); // looked up again: the order stays
    EXPECT_EQ(history(f.s), rows);

    // the list of the VIN box shows them newest first; a row fills the box without a search
    f.host->calls.clear();
    // Activating the window fills the history list, so it has to come before the row count and the
    // click on a row.
    f.finder->Form_Activate();
    ASSERT_EQ(f.finder->sprCarNm->maxRows(), 20);
    f.finder->imgFindCarNm_Click();
    // isVisibleTo tells whether the list would be seen if the finder were shown. The finder is not
    // shown in this test, so isVisible would be false either way.
    EXPECT_TRUE(f.finder->sprCarNm->isVisibleTo(f.finder.get()));
    // The arguments are column and row. Grid rows count from 1, so row 2 is rows[1], the domestic
    // VIN.
    f.finder->sprCarNm_Click(1, 2);
    EXPECT_EQ(f.finder->cboFindText->text(), domestic);
    // Everything after the first blank is the car name, including blanks inside the name.
    EXPECT_EQ(f.finder->lblVINCarNm->text(), rows[1].section(' ', 1));
    EXPECT_FALSE(f.finder->sprCarNm->isVisibleTo(f.finder.get()));
    EXPECT_TRUE(f.host->calls.isEmpty());
}

// ---- texts that are no whole VIN ----

TEST(FindVin, TextsThatAreNoVinGetAMessageAndChangeNothing) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    f.finder->cboUGrType->setCurrentIndex(kChassis);
    const QString vin = DemoData::instance().sampleVin("domestic");
    // This is still the template with its %s; the loop fills in the text of each case.
    const QString bad = GetLabel(f.s, "SYSTEM", 21);
    const QString whole = core::FormatLabel(GetLabel(f.s, "SYSTEM", 20), "%d", "17");
    // Characters are judged before length: "' OR ''='" has 9 characters and still gets the message
    // about bad characters, not the one about 17. The last four cases have acceptable characters
    // and fail on length alone, with 3, 5, 18 and 16 of them.
    struct Case {
        QString text;
        QString message;
    } cases[] = {
        {"", GetLabel(f.s, "MSG", 3)},
        {"   ", GetLabel(f.s, "MSG", 3)},
        {vin.left(5) + " " + vin.mid(6), bad},
        {vin.left(16) + "'", bad},
        {"' OR ''='", bad},
        {vin.left(16) + "%", bad},
        {vin.left(16) + "_", bad},
        {vin.left(16) + "*", bad},
        {vin.left(16) + "?", bad},
        {vin.left(16) + QString::fromUtf8("É"), bad},
        {vin.left(4) + QString::fromUtf8("ä") + vin.mid(5), bad},
        {"KMH", whole},
        {"12345", whole},
        {vin + "1", whole},
        {vin.left(16), whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        platform::Dialogs::clearRequests();
        f.host->calls.clear();
        // Marker values make any reset visible, and they are set again for each case so that one
        // failure does not spill into the next.
        f.s.car.i_BPCNo = "PREVIOUS";
        f.s.car.i_VIN = "PREVIOUSVIN000001";
        f.finder->FindVin(c.text);
        // Comparing with the template tells which cases quote the text. The quoted text is without
        // its outer blanks.
        const QString expected =
            c.message == bad ? core::FormatLabel(bad, "%s", c.text.trimmed()) : c.message;
        EXPECT_EQ(shownMessages(), QStringList{expected});
        EXPECT_EQ(f.s.car.i_BPCNo, "PREVIOUS") << "nothing is reset";
        EXPECT_EQ(f.s.car.i_VIN, "PREVIOUSVIN000001");
        EXPECT_TRUE(f.host->calls.isEmpty());
    }
    EXPECT_TRUE(history(f.s).isEmpty());
}

TEST(FindVin, LowerCaseAndBlanksAroundAreTheSameVin) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    f.finder->cboUGrType->setCurrentIndex(kChassis);
    const QString vin = DemoData::instance().sampleVin("export");
    // The text is trimmed and put in upper case before the search, and the history must hold that
    // form as well.
    f.finder->FindVin("  " + vin.toLower() + " ");
    EXPECT_EQ(f.s.car.i_VIN, vin);
    EXPECT_EQ(f.s.car.i_BPCNo, "AVE16");
    // value(0) gives an empty string when there is no row, so a missing entry fails the check
    // instead of reading past the end.
    EXPECT_TRUE(history(f.s).value(0).startsWith(vin + " "));
}

// Serials and VIN beginnings go to the candidate list, with the vehicle reset first.
TEST(FindVin, ShortAndLongTextsSearchTheCandidateList) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    const QString vin = DemoData::instance().sampleVin("domestic");
    QStringList asked;
    // Setting this hook changes what such texts lead to: "12345" gets the length message in the
    // test above, where the hook is left alone, and is a search here. Returning false must not
    // bring up a message.
    f.finder->showCandidates = [&](const QString& key, const QString& kind) {
        asked << key + "/" + kind;
        return false;
    };
    // Digits alone are a serial, kind N, filled with zeros to six places: 123 becomes 000123,
    // while 12345678 stays as it is. Other texts are VIN beginnings, kind C, in upper case,
    // whether shorter or longer than 17 characters.
    struct Case {
        QString text, expected;
    } cases[] = {
        {"12345", "012345/N"},
        {"123", "000123/N"},
        {"12345678", "12345678/N"},
        {"tvk", "TVK/C"},
        {vin.left(14), vin.left(14) + "/C"},
        {vin + "9", vin + "9/C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        asked.clear();
        f.s.car.i_BPCNo = "PREVIOUS";
        f.finder->FindVin(c.text);
        EXPECT_EQ(asked, QStringList{c.expected});
        EXPECT_TRUE(f.s.car.i_BPCNo.isEmpty()) << "a non-empty search resets the vehicle";
        EXPECT_TRUE(shownMessages().isEmpty());
    }
}

namespace {

// Every field of a vehicle record, named, for comparing two records.
QStringList vehicleFields(const core::CurrentVehicle& c) {
    QStringList out{"VIN=" + c.i_VIN,
                    "VinTag=" + c.i_VinTag,
                    "HkGB=" + c.i_HkGB,
                    "Naif=" + c.i_Naif,
                    "MiCd=" + c.i_MiCd,
                    "OoCn=" + c.i_OoCn,
                    "Ver=" + c.i_Ver,
                    "PDate=" + c.i_PDate,
                    "SDate=" + c.i_SDate,
                    "Area=" + c.i_Area,
                    "OptStr=" + c.i_OptStr,
                    "Year=" + c.i_Year,
                    "ExColor=" + c.i_ExColor,
                    "InColor=" + c.i_InColor,
                    "TPGB=" + c.i_TPGB,
                    "Reg1=" + c.i_Reg1,
                    "GrTy=" + c.i_GrTy,
                    "CarGB=" + c.i_CarGB,
                    "optCarGB=" + c.i_optCarGB,
                    "CarNm=" + c.i_CarNm,
                    "BPCNo=" + c.i_BPCNo,
                    "Host=" + c.i_Host,
                    "PKGb=" + c.i_PKGb,
                    "PncGB=" + c.i_PncGB,
                    "SgmtDesc=" + c.i_SgmtDesc,
                    "Sgmt=" + c.i_Sgmt,
                    "DT=" + c.i_DT,
                    "WT=" + c.i_WT,
                    "VinSrc=" + c.i_VinSrc};
    // The attribute codes are counted from 1 to 10; element 0 is left out of the comparison.
    for (int k = 1; k <= 10; ++k)
        out << QString("UCC%1=%2").arg(k).arg(c.i_VinUCC[size_t(k)]);
    return out;
}

// A file of the demo data replaced for the length of a test, and put back after it.
class ReplacedFile {
public:
    // The old content is read into memory before the second open, because Truncate empties the
    // file at once.
    ReplacedFile(const QString& path, const QByteArray& content) : m_path(path) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) m_saved = f.readAll();
        f.close();
        QFile out(path);
        // A partly written file counts as a failure, so ok() is true only when the whole
        // replacement is in place.
        m_ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(content) == content.size();
    }
    // Restoring in the destructor also covers a test that leaves early through an ASSERT. The demo
    // folder is shared by the tests of the program, so later ones would otherwise meet the
    // replaced file.
    ~ReplacedFile() {
        QFile out(m_path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(m_saved);
    }
    bool ok() const { return m_ok; }

private:
    QString m_path;
    QByteArray m_saved;
    bool m_ok = false;
};

} // namespace

// A catalogue whose detail database cannot be opened: the one of the vehicle before is closed, the
// new vehicle is shown without lines, and the user learns which file it is.
TEST(FindVin, ACatalogueWhoseDetailDatabaseCannotBeOpenedGivesNoLines) {
    QByteArray noise(64 * 1024, '\0');
    // A fixed formula gives the same bytes on every run: 13 for i = 0, then 7932 % 251 = 151 for i
    // = 1. The largest product is about 519 million, which fits an int.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    // Replaced after the start, so that the start itself runs on whole data. Being declared after
    // the finder, it is also destroyed first and puts the file back before the state goes.
    ReplacedFile damaged(DemoData::instance().data("PC/AVE16.mdb"), noise);
    ASSERT_TRUE(damaged.ok());
    f.finder->cboUGrType->setCurrentIndex(kChassis);

    // This first vehicle has to leave lines and an open detail database behind; without them the
    // empty results below would prove nothing.
    f.finder->FindVin(DemoData::instance().sampleVin("domestic"));
    ASSERT_EQ(f.s.car.i_BPCNo, "AVD15");
    ASSERT_FALSE(f.s.partLineMap.isEmpty());
    platform::Dialogs::clearRequests();
    f.host->calls.clear();

    f.finder->FindVin(DemoData::instance().sampleVin("export"));
    EXPECT_EQ(f.s.car.i_BPCNo, "AVE16") << "the vehicle is taken all the same";
    EXPECT_EQ(f.s.g_DbPC, nullptr) << "the detail database of AVD15 is closed";
    EXPECT_TRUE(f.s.partLineMap.isEmpty());
    EXPECT_TRUE(f.s.partLineGroupMap.isEmpty());
    const QStringList messages = shownMessages();
    ASSERT_EQ(messages.size(), 1);
    // The message names the file with the separators of the platform, for example PC\AVE16.mdb on
    // Windows.
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators("PC/AVE16.mdb"))) << messages[0].toStdString();
    EXPECT_EQ(f.finder->result(), QDialog::Accepted) << "the vehicle is shown";
    EXPECT_FALSE(f.host->handOver().contains("GetMatchParts"));

    // what the attribute-code dialog and the group browser compute for this vehicle: nothing of AVD15
    core::GetMatchParts(f.s);
    // Computing again must not bring lines back: with no detail database open, the result has to
    // stay empty.
    EXPECT_TRUE(f.s.partLineMap.isEmpty());
    core::MatchSubGroups(f.s);
    EXPECT_TRUE(f.s.grnoMatchMap.isEmpty());
}

// An old VIN that also has a domestic row whose model is in no catalogue: the domestic row leaves
// nothing behind, so the vehicle is the one of the old-VIN row alone.
TEST(FindVin, AnOldVinKeepsNothingOfADomesticRowWithoutCatalogue) {
    const QString vin = DemoData::instance().sampleVin("old VIN");
    ASSERT_EQ(vin.size(), 17);
    QStringList alone;
    {
        // This finder lives in a block of its own, so it is gone before the second one starts on
        // the same application folder.
        DemoFinder f;
        ASSERT_TRUE(f.ready());
        f.finder->cboUGrType->setCurrentIndex(kChassis);
        f.finder->FindVin(vin);
        ASSERT_EQ(f.s.car.i_BPCNo, "AVD09");
        alone = vehicleFields(f.s.car);
    }
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    // The added row brings its own nation, area, version, dates and year, so a value left over
    // from it would differ from the first run. Its VIN is split 11 and 6 like the stored ones.
    f.s.g_DbDVin->execute(
        "INSERT INTO MDBVNDPF (VDVIN, VDVINS, VDMICD, VDNAIF, VDAREA, VDOOCN, VDVER, VDPDAT, VDSDAT, VDPJYY,"
        " VXTAG) VALUES (?1, ?2, 'ZX99TK999Z', 'K01XX', 'B20', 'OC9', 'V9', '20120301', '20301231', '2031', "
        "'')",
        {vin.left(11), vin.mid(11)});
    f.finder->cboUGrType->setCurrentIndex(kChassis);
    f.finder->FindVin(vin);
    // DemoFinder renews the settings and the user database but not this one, so the row is taken
    // out before the comparison. Model and VIN together limit the deletion to what was added.
    f.s.g_DbDVin->execute("DELETE FROM MDBVNDPF WHERE VDMICD = 'ZX99TK999Z' AND VDVIN = ?1 AND VDVINS = ?2",
                          {vin.left(11), vin.mid(11)});
    // Both lists name the fields in the same order, so they are equal only if every listed field
    // is.
    EXPECT_EQ(vehicleFields(f.s.car), alone);
}
