// The VIN search window on the demo data: what a whole VIN shows, the texts that are no VIN, and
// the candidate list that comes back with a VIN.

#include "VehicleTestSupport.h"

#include "vehicle/frmVINList.h"
#include "vehicle/frmVinSearch.h"

#include "core/Labels.h"
#include "core/UserDb.h"
#include "ui/Label_VCenter.h"
#include "ui/imgButton.h"

#include <QLineEdit>
#include <QTest>

using namespace vehtest;
using core::GetLabel;
using vehicle::frmVinSearch;

namespace {
QString demoVin(const char* path) {
    return DemoData::instance().sampleVin(QString::fromLatin1(path));
}
} // namespace

// A domestic VIN: the window shows it, its options and nation name; the current vehicle and the
// main window stay as they were.
TEST(frmVinSearch, WholeVinShowsTheVehicleInTheWindowOnly) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmVinSearch w(f.s, *f.host, &f.host->window);
    const QString vin = demoVin("domestic");
    w.FindVin(vin);
    EXPECT_EQ(w.lblNowVIN->text(), vin);
    EXPECT_EQ(w.sprBPCNO->maxRows(), 1);
    EXPECT_EQ(w.sprBPCNO->cellText(1, 1), "AVD15");
    ASSERT_GT(w.sprVinOpt->maxRows(), 20);
    const auto& r = w.record();
    const QString nation = r.i_Naif.isEmpty() ? QString("A99") : r.i_Naif.left(3);
    // the last option row is the nation; the panel names it from the option name map
    EXPECT_EQ(w.sprVinOpt->cellText(1, w.sprVinOpt->maxRows()), nation);
    EXPECT_EQ(w.clbl_Nation->Caption(), f.s.optionNameMap.value(nation + r.i_optCarGB));
    EXPECT_FALSE(w.clbl_Nation->Caption().isEmpty());
    EXPECT_EQ(w.clbl_MI->Caption(), r.i_MiCd);
    EXPECT_TRUE(f.s.car.i_VIN.isEmpty());
    EXPECT_TRUE(f.host->calls.isEmpty());
}

// Texts that are no VIN of the tables find nothing and leave the window cleared; an empty text
// asks for a VIN; an E_VIN-only VIN is not searched here; lower case finds the VIN.
TEST(frmVinSearch, BadInput) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmVinSearch w(f.s, *f.host, &f.host->window);
    int lists = 0;
    w.showModal = [&](QDialog&) {
        ++lists;
        return 0;
    };
    const QString domestic = demoVin("domestic");
    struct Case {
        QString text;
        bool found;
    } cases[] = {
        {domestic.toLower(), true},
        {"  " + domestic + " ", true},
        {domestic.left(16) + "'", false},
        {domestic.left(16) + "%", false},
        {domestic.left(16) + "Ä", false},
        {demoVin("export"), false},
        {"TVKA%", false},
        {"TV'KAV", false},
        {"TV_AV", false},
    };
    for (const Case& c : cases) {
        w.FindVin(c.text);
        EXPECT_EQ(!w.lblNowVIN->text().isEmpty(), c.found) << c.text.toStdString();
    }
    EXPECT_EQ(lists, 0); // no prefix with a wildcard or quote matched anything
    platform::Dialogs::clearRequests();
    w.FindVin("   ");
    EXPECT_EQ(shownMessages().size(), 1);
}

// A short text opens the list (once), and the VIN chosen there comes back into this window.
TEST(frmVinSearch, CandidateListHandsTheVinBack) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmVinSearch w(f.s, *f.host, &f.host->window);
    const QString wanted = demoVin("domestic, few options");
    int lists = 0;
    w.showModal = [&](QDialog& d) {
        auto* list = qobject_cast<vehicle::frmVINList*>(&d);
        if (!list) return 0;
        ++lists;
        EXPECT_NE(list->m_Tag, vehicle::frmVINList::Opener::ModelFinder);
        d.show();
        for (int row = 1; row <= list->sprVINList->maxRows(); ++row) {
            EXPECT_TRUE(list->sprVINList->cellText(2, row).startsWith(wanted.left(14)));
            if (list->sprVINList->cellText(2, row) == wanted) {
                list->sprVINList_Click(2, row);
                list->sprVINList_DblClick(2, row);
            }
        }
        return d.result();
    };
    w.txtVIN->setText(wanted.left(14));
    w.btnVinFind_Click();
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(w.txtVIN->text(), wanted);
    EXPECT_EQ(w.lblNowVIN->text(), wanted);
    EXPECT_EQ(w.candidateList(), nullptr);
    EXPECT_TRUE(f.s.car.i_VIN.isEmpty());
}

// The history list follows the pointer: the row under it is the one selected; a click takes its
// VIN into the box and closes the list.
TEST(frmVinSearch, HistoryListFollowsThePointer) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmVinSearch w(f.s, *f.host, &f.host->window);
    f.host->window.resize(1200, 800);
    w.resize(1200, 800);
    f.host->window.show();
    w.show();
    const QStringList vins{demoVin("domestic"), demoVin("export"), demoVin("domestic, few options")};
    for (const QString& vin : vins)
        core::AddVinHistory(f.s, vin, "car of " + vin);
    w.LoadVinHistory();
    QTest::mouseClick(w.imgFindCarNm, Qt::LeftButton, {}, w.imgFindCarNm->rect().center());
    platform::Grid* list = w.sprCarNm;
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->maxRows(), 3);
    const auto moveOver = [list](int row) {
        const QPoint at = list->cellRect(2, row).center();
        QWidget* target = list->childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseMove(target, target->mapFrom(list, at));
    };
    for (int row : {2, 1, 2}) {
        moveOver(row);
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(list->rowSelected(r), r == row) << "over row " << row << ", row " << r;
    }
    const QString chosen = list->cellText(1, 2);
    const QPoint at = list->cellRect(1, 2).center();
    QWidget* target = list->childAt(at);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(list, at));
    EXPECT_EQ(w.txtVIN->text(), chosen);
    EXPECT_FALSE(list->isVisible());
}

// A VIN database that cannot answer is told as the model finder tells it; the window stays
// cleared.
TEST(frmVinSearch, ADatabaseThatCannotAnswerIsTold) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    testsupport::TempFolder dir;
    f.s.g_DbDVin = testsupport::makeDatabase(dir.file("D_VIN.mdb"), "CREATE TABLE OTHER (A TEXT);");
    frmVinSearch w(f.s, *f.host, &f.host->window);
    w.show();
    const QString head = GetLabel(f.s, "SYSTEM", 22).section("%s", 0, 0);
    ASSERT_FALSE(head.isEmpty());
    for (const QString& text : {demoVin("domestic"), QString("12345")}) {
        platform::Dialogs::clearRequests();
        w.txtVIN->clear();
        QTest::keyClicks(w.txtVIN, text);
        QTest::keyClick(w.txtVIN, Qt::Key_Return);
        const QStringList shown = shownMessages();
        ASSERT_EQ(shown.size(), 1) << text.toStdString();
        EXPECT_TRUE(shown[0].startsWith(head)) << shown[0].toStdString();
        EXPECT_TRUE(w.lblNowVIN->text().isEmpty());
        EXPECT_EQ(w.sprBPCNO->maxRows(), 0);
    }
}
