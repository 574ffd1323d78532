// The part search behind the frame's tab 3: made on demand, handed part numbers by the frame, and
// its catalogue jump showing the new vehicle in the frame's panel.

#include "CoreFixture.h"

#include "main_window/mdiMain.h"
#include "part_search/frmPartSearch.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "ui/imgButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

using main_window::mdiMain;
using part_search::frmPartSearch;

namespace {

// Each test gets its own application folder, state and frame. The frame is built last, since it
// works on the state, and is dropped first in TearDown.
class FramePartSearch : public ::testing::Test {
protected:
    void SetUp() override {
        auto master = platform::Database::open(app.data("TAV.mdb"));
        master->executeScript(testsupport::fixture("part_search.sql"));
        // Lets go of the master database before startUp, so the program starts with the script's
        // tables already in place.
        master.reset();
        testsupport::makeDatabase(app.data("PC/B200.mdb"), testsupport::fixture("part_search_detail.sql"));
        testsupport::startUp(s, app);
        s.g_Lang = QStringLiteral("EG");
        platform::Dialogs::clearRequests();
        w = std::make_unique<mdiMain>(s);
        // The frame calls this factory when tab 3 needs its window. The count in made shows
        // whether a window was reused, and the showVehicle hook leads a catalogue jump back to the
        // frame's panel.
        w->partSearchWindow = [this]() {
            ++made;
            auto* search = new frmPartSearch(s, *w);
            search->showVehicle = [this] { w->DispCarInfo(); };
            return search;
        };
        w->UpdateCommands();
        w->show();
    }
    void TearDown() override {
        w.reset();
        // No event loop runs between tests, so pending deleteLater calls are delivered by hand
        // while the state and folder still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Null both when tab 3 holds nothing and when it holds a window of another class.
    frmPartSearch* loaded() const { return dynamic_cast<frmPartSearch*>(w->loadedChild(3)); }

    testsupport::AppFolder app;
    core::AppState s;
    std::unique_ptr<mdiMain> w;
    int made = 0;
};

TEST_F(FramePartSearch, TabThreeMakesThePartSearchOnceWithoutAVehicle) {
    EXPECT_TRUE(w->imgLeftTab[3]->isEnabled());
    EXPECT_EQ(loaded(), nullptr);
    w->imgLeftTab_Click(3);
    ASSERT_NE(loaded(), nullptr);
    EXPECT_EQ(w->activeTab(), 3);
    // Equal cache keys mean both pixmaps share the same data, so the tab is shown to carry its
    // marked picture without comparing pixels.
    EXPECT_EQ(w->imgLeftTab[3]->pixmap().cacheKey(), w->pictures.bsLeftO[3].cacheKey());
    w->imgLeftTab_Click(3);
    EXPECT_EQ(made, 1);
}

TEST_F(FramePartSearch, TheFrameHandsAPartNumberToThePartSearch) {
    w->ShowPartSearch("AB12");
    frmPartSearch* search = loaded();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->cboPtNo->currentText(), "AB12");
    EXPECT_EQ(search->foundPartNo(), "AB12");
    EXPECT_EQ(search->sprPCParts->maxRows(), 3);
    EXPECT_EQ(w->activeTab(), 3);
    EXPECT_EQ(made, 1);
}

TEST_F(FramePartSearch, CatalogueJumpShowsTheNewVehicleInThePanel) {
    w->ShowPartSearch("2811025000");
    frmPartSearch* search = loaded();
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(w->VehicleShown());
    // The column comes first, then the row: row 3 is the catalogue whose database SetUp made as
    // PC/B200.mdb.
    search->sprPCParts_DblClick(1, 3); // Van, B200
    EXPECT_EQ(s.car.i_BPCNo, "B200");
    EXPECT_TRUE(w->VehicleShown());
    EXPECT_EQ(w->lblCarName->text(), "Van");
    // the part search stays loaded; the reload button unloads it
    EXPECT_EQ(loaded(), search);
    // A QPointer turns null when its object is destroyed, whereas the raw search pointer would
    // dangle after the reload.
    QPointer<frmPartSearch> gone(search);
    w->btnReload_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(loaded(), nullptr);
}

} // namespace
