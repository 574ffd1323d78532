// The group browser on the generated demo data: a K and a P catalogue chosen by model show their
// tiles in both modes, and their special unit groups open as they should.

#include "../vehicle/VehicleTestSupport.h"
#include "GroupsTestSupport.h"
#include "ModalRunnerGuard.h"
#include "core/CatalogDb.h"
#include "groups/GroupOpener.h"
#include "groups/frmSelectGr.h"
#include "groups/frmUGrSearch.h"
#include "ui/ModalDialog.h"
#include "ui/imgButton.h"
#include "vehicle/ModelLookups.h"

#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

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

// The tiles shown, in order, by unit group; a tile whose group does not fit the vehicle (its
// name in red) is marked "!".
std::string tiles(const groups::frmUGrSearch& w) {
    QStringList out;
    const QColor red = platform::colorFromBgr(groups::frmUGrSearch::kRed);
    for (int i = 0; i < w.shownTileCount(); ++i)
        out << w.tileTag(i) + (w.tileCaptionColor(i) == red ? "!" : "");
    return out.join(u' ').toStdString();
}

} // namespace

// The tiles of the first large group of each catalogue in the two modes (the demo data is generated
// deterministically).
// The first holds every special unit group and fits the vehicle whole; of the second only 225 fits.
struct ModeTiles {
    std::string firstOn, firstAll, secondOn, secondAll;
};
const std::map<std::string, ModeTiles> kTiles = {
    {"K",
     {"110 115 120 125 130 141 142 144 146 147 148", "110 115 120 125 130 141 142 144 146 147 148", "225",
      "210! 215! 220! 225"}},
    {"P",
     {"110 115 120 125 130 141 142 144 146 147 148", "110 115 120 125 130 141 142 144 146 147 148", "225",
      "215! 225"}},
};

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

        // ON: the fitting unit groups only; ALL: every unit group, those that do not fit in red
        const ModeTiles& expected = kTiles.at(kind);
        w.ShowLargeGroup(1, false);
        EXPECT_EQ(tiles(w), expected.secondOn);
        w.ShowLargeGroup(1, true);
        EXPECT_EQ(tiles(w), expected.secondAll);
        w.ShowLargeGroup(0, false);
        const int on = w.shownTileCount();
        EXPECT_GE(on, 8);
        EXPECT_EQ(tiles(w), expected.firstOn);
        EXPECT_GT(w.bodyHeightTwips(), 2520 + 150) << "more than one row of tiles";
        w.ShowLargeGroup(0, true);
        EXPECT_GT(w.shownTileCount(), on - 1);
        EXPECT_EQ(tiles(w), expected.firstAll);
        int pictures = 0;
        QString missing;
        for (int i = 0; i < w.shownTileCount(); ++i) {
            if (!w.tileThumbnail(i).isNull())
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
        {
            const testsupport::ModalRunnerGuard runner([&](QDialog& d) {
                auto& chooser = static_cast<groups::frmSelectGr&>(d);
                chooser.show(); // selects the first fitting row
                listed = chooser.sprGrList->maxRows();
                QTest::mouseClick(chooser.btnOK, Qt::LeftButton); // the fitting row is selected
                return d.result();
            });
            EXPECT_TRUE(groups::OpenUGr(s, nullptr, "142", w.openPage));
        }
        EXPECT_EQ(listed, 3);
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_TRUE(opened.back().chosen);
        EXPECT_TRUE(opened.back().group.startsWith("142"));
        EXPECT_FALSE(groups::OpenUGr(s, nullptr, "143", w.openPage)) << "no group rows";
    }
}
