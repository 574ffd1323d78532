// The VIN history drop-down that the model finder and the VIN search share: the same list, the
// same sizing, the row under the pointer selected, Enter taking it, a database error told.

#include "VehicleTestSupport.h"

#include "vehicle/VinHistoryList.h"
#include "vehicle/frmVinSearch.h"

#include "core/UserDb.h"
#include "platform/DialogRequests.h"
#include "platform/widgets/Grid.h"
#include "ui/imgButton.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

using namespace vehtest;

namespace {

// The VIN box, the history list and its arrow of one of the two windows.
struct HistoryWindow {
    const char* name;
    QWidget* window;
    QLineEdit* box;
    platform::Grid* list;
    ui::imgButton* arrow;
    std::function<void()> load;
};

void moveOver(platform::Grid& g, int row) {
    const QPoint p = g.cellRect(1, row).center();
    QWidget* w = g.childAt(p);
    ASSERT_NE(w, nullptr);
    const QPoint local = w->mapFrom(&g, p);
    QMouseEvent ev(QEvent::MouseMove, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

} // namespace

TEST(VinHistoryList, BothWindowsShowTenRowsFollowThePointerAndTakeTheRowEntered) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    for (int i = 1; i <= 12; ++i)
        core::AddVinHistory(f.s, QStringLiteral("HISTVIN%1").arg(i, 10, 10, QChar('0')), "car");
    vehicle::frmVinSearch search(f.s, *f.host, &f.host->window);
    HistoryWindow windows[] = {
        {"model finder", f.finder.get(), f.finder->cboFindText, f.finder->sprCarNm, f.finder->imgFindCarNm,
         [&] { f.finder->LoadVinHistory(); }},
        {"VIN search", &search, search.txtVIN, search.sprCarNm, search.imgFindCarNm,
         [&] { search.LoadVinHistory(); }},
    };
    for (HistoryWindow& w : windows) {
        SCOPED_TRACE(w.name);
        w.window->show();
        w.load();
        ASSERT_EQ(w.list->maxRows(), 12);
        EXPECT_EQ(w.list->cellText(1, 1), "HISTVIN0000000012") << "newest first";
        const int rowTwips = int(w.list->rowHeight(1) * 20);
        EXPECT_EQ(w.list->height(), platform::twipsToPixels(vehicle::vin_history::HeightTwips(12, rowTwips)));
        EXPECT_EQ(vehicle::vin_history::HeightTwips(12, rowTwips),
                  vehicle::vin_history::HeightTwips(10, rowTwips));

        QTest::mouseClick(w.arrow, Qt::LeftButton);
        ASSERT_TRUE(w.list->isVisibleTo(w.window));
        moveOver(*w.list, 3);
        EXPECT_TRUE(w.list->rowSelected(3));
        EXPECT_EQ(w.list->activeRow(), 3);
        QTest::keyClick(w.list->findChild<QTableView*>(), Qt::Key_Return);
        EXPECT_EQ(w.box->text(), "HISTVIN0000000010");
        EXPECT_FALSE(w.list->isVisibleTo(w.window));
    }
}

// A history that cannot be read is told once per load and leaves the list as it was.
TEST(VinHistoryList, AnUnreadableHistoryIsToldAndLeavesTheList) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    core::AddVinHistory(f.s, QStringLiteral("HISTVIN0000000001"), "car");
    vehicle::frmVinSearch search(f.s, *f.host, &f.host->window);
    ASSERT_EQ(search.sprCarNm->maxRows(), 1);
    f.s.userDb().execute(QStringLiteral("DROP TABLE VINBAK"));
    platform::DialogRequests::clearRequests();
    search.LoadVinHistory();
    EXPECT_EQ(platform::DialogRequests::requests().size(), 1);
    EXPECT_EQ(search.sprCarNm->maxRows(), 1);
    EXPECT_EQ(search.sprCarNm->cellText(1, 1), "HISTVIN0000000001");
}
