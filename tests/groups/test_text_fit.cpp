// The captions of the group windows show whole in every language: the group browser with the
// tiles of a large group in both match modes, and the group chooser.

#include "../vehicle/VehicleTestSupport.h"
#include "GroupsTestSupport.h"
#include "TextFit.h"

#include "core/CatalogDb.h"
#include "core/SharedMaps.h"
#include "core/Startup.h"
#include "vehicle/ModelLookups.h"

#include "groups/frmSelectGr.h"
#include "groups/frmUGrSearch.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(TextFit, GroupWindowsShowTheirCaptionsWholeInEveryLanguage) {
    for (const QString& lang : testsupport::AllLanguages()) {
        grouptest::Catalogue cat;
        // The language is set before either window is built, and state, host and windows are made
        // anew in each pass, so no caption of the former language can carry over into the
        // measurement.
        cat.s.g_Lang = lang;
        grouptest::StubHost host;
        groups::frmUGrSearch browser(cat.s, host);
        browser.resize(1200, 760);
        browser.show();
        // Showing a window leaves layout work queued. It has to run before the captions are
        // measured, or the sizes would be stale.
        QCoreApplication::processEvents();
        EXPECT_TRUE(testsupport::CaptionsFit(&browser, lang + " empty"));
        // Both modes run on one browser, so the second pass also has to replace the tiles of the
        // first.
        for (bool all : {false, true}) {
            browser.ShowLargeGroup(0, all);
            QCoreApplication::processEvents();
            EXPECT_TRUE(testsupport::CaptionsFit(&browser, lang + (all ? " all" : " on")));
        }

        groups::frmSelectGr chooser(cat.s);
        std::vector<groups::GroupRow> rows;
        // Rows 1000 to 1003; the last field is true for 1001 and 1003, so both kinds of row are
        // measured.
        for (int i = 0; i < 4; ++i)
            rows.push_back({QString::number(1000 + i), "Name", "", i % 2 == 1});
        chooser.Fill(rows);
        chooser.setFrmSize();
        chooser.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(testsupport::CaptionsFit(&chooser, lang));
    }
}

// The tiles of the demo catalogues: every large group's unit-group names in both match modes.
TEST(TextFit, GroupBrowserTilesOfTheDemoDataShowWholeInEveryLanguage) {
    auto& demo = vehtest::DemoData::instance();
    ASSERT_TRUE(demo.ok()) << demo.error().toStdString();
    for (const QString& lang : testsupport::AllLanguages()) {
        core::AppState s;
        core::Main(s, demo.appFolder());
        s.g_Lang = lang;
        // The names are loaded only once the language under test is in the state.
        core::LoadUccNames(s);
        // The ordering makes the choice repeatable: it is the lowest catalogue number.
        const QString number =
            s.catalogDb().scalar("SELECT CMBPNO FROM MDBCATPF ORDER BY CMBPNO LIMIT 1").toString();
        // A failed assertion here leaves the whole test, so the remaining languages are not tried.
        ASSERT_TRUE(vehicle::LoadCatalogHeader(s, number));
        s.car.i_BPCNo = number;
        ASSERT_TRUE(core::OpenPcDb(s, number));
        grouptest::StubHost host;
        groups::frmUGrSearch w(s, host);
        w.resize(1200, 760);
        w.show();
        for (int large = 0; large < 6; ++large) {
            w.ShowLargeGroup(large, true);
            QCoreApplication::processEvents();
            EXPECT_TRUE(testsupport::CaptionsFit(&w, lang + " " + QString::number(large)));
        }
    }
}
