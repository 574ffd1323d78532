// The group browser on the generated demo data: a K and a P catalogue chosen by model show their
// tiles in both modes, and their special unit groups open as they should.

#include "../vehicle/VehicleTestSupport.h"
#include "GroupsTestSupport.h"
#include "core/CatalogDb.h"
#include "groups/GroupOpener.h"
#include "groups/frmSelectGr.h"
#include "groups/frmUGrSearch.h"
#include "ui/ModalDialog.h"
#include "vehicle/ModelLookups.h"

#include <gtest/gtest.h>

namespace {

// A state started on the demo data with a catalogue of that key kind chosen by model; its
// attribute codes 1 and 2 are set so that the group rows with other codes do not fit.
bool chooseCatalogue(core::AppState& s, const QString& keyKind) {
    auto& demo = vehtest::DemoData::instance();
    if (!demo.ok()) return false;
    core::Main(s, demo.appFolder());
    const QString number =
        s.catalogDb()
            .scalar("SELECT CMBPNO FROM MDBCATPF WHERE CMPKGB = ?1 ORDER BY CMBPNO LIMIT 1", {keyKind})
            .toString();
    if (number.isEmpty() || !vehicle::LoadCatalogHeader(s, number)) return false;
    s.car.i_BPCNo = number;
    s.car.i_VinUCC[1] = "A";
    s.car.i_VinUCC[2] = "B";
    return core::OpenPcDb(s, number);
}

} // namespace

TEST(GroupsOnDemoData, KAndPCataloguesShowTheirTilesAndOpenTheirGroups) {
    for (const char* kind : {"K", "P"}) {
        SCOPED_TRACE(kind);
        core::AppState s;
        ASSERT_TRUE(chooseCatalogue(s, kind)) << vehtest::DemoData::instance().error().toStdString();
        grouptest::StubHost host;
        std::vector<groups::GroupPageOpen> opened;
        groups::frmUGrSearch w(s, host);
        w.openPage = [&](const groups::GroupPageOpen& p) { opened.push_back(p); };
        w.resize(1200, 760);
        w.show();
        ASSERT_TRUE(w.hasThumbnailPack());

        w.ShowLargeGroup(0, false);
        const int on = w.shownTileCount();
        EXPECT_GE(on, 8);
        EXPECT_GT(w.bodyHeightTwips(), 2520 + 150) << "more than one row of tiles";
        w.ShowLargeGroup(0, true);
        EXPECT_GT(w.shownTileCount(), on - 1);
        int pictures = 0;
        QString missing;
        for (int i = 0; i < w.shownTileCount(); ++i) {
            if (!w.imgUGr[size_t(i)]->pixmap().isNull())
                ++pictures;
            else
                missing += w.tileTag(i) + " ";
        }
        EXPECT_EQ(missing.trimmed(), "146") << "one thumbnail is missing from the pack";
        EXPECT_EQ(pictures, w.shownTileCount() - 1);

        // one group page opens at once; three go through the chooser in ALL, one fits in ON
        s.g_UGrMatchMode = "ON";
        EXPECT_TRUE(groups::OpenUGr(s, nullptr, "141", w.openPage));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_FALSE(opened.back().chosen);
        EXPECT_EQ(groups::UnitGroupRows(s, "142").size(), 1u);
        s.g_UGrMatchMode = "ALL";
        int listed = 0;
        ui::SetModalRunner([&](QDialog& d) {
            auto& chooser = static_cast<groups::frmSelectGr&>(d);
            chooser.show(); // selects the first fitting row
            listed = chooser.sprGrList->maxRows();
            chooser.btnOK_Click(); // the fitting row is selected
            return d.result();
        });
        EXPECT_TRUE(groups::OpenUGr(s, nullptr, "142", w.openPage));
        ui::SetModalRunner({});
        EXPECT_EQ(listed, 3);
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_TRUE(opened.back().chosen);
        EXPECT_TRUE(opened.back().group.startsWith("142"));
        EXPECT_FALSE(groups::OpenUGr(s, nullptr, "143", w.openPage)) << "no group rows";
    }
}
