// The VIN search window on the demo data: what a whole VIN shows, the texts that are no VIN, and
// the candidate list that comes back with a VIN.

#include "VehicleTestSupport.h"

#include "vehicle/frmVINList.h"
#include "vehicle/frmVinSearch.h"

#include "ui/Label_VCenter.h"

#include <QLineEdit>

using namespace vehtest;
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
