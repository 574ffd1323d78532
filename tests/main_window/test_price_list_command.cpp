// The main window's "Data Update" command: the price list window, modeless and owned by the main
// window, opened once however often the command runs.

#include "CoreFixture.h"
#include "WindowLookup.h"

#include "main_window/mdiMain.h"
#include "platform/widgets/Dialogs.h"
#include "shopping/frmUpdate.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

TEST(PriceListCommand, DataUpdateShowsOnePriceListOwnedByTheMainWindow) {
    testsupport::AppFolder app;
    core::AppState s;
    testsupport::startUp(s, app);
    platform::Dialogs::clearRequests();
    auto w = std::make_unique<main_window::mdiMain>(s);
    w->show();
    emit w->mnuMlogin->aboutToShow(); // the menu's commands are brought up to date as it opens
    ASSERT_TRUE(w->mnuDataUp->isEnabled());

    w->mnuDataUp->trigger();
    QApplication::processEvents();
    const QList<shopping::frmUpdate*> open = testsupport::loadedWindows<shopping::frmUpdate>();
    ASSERT_EQ(open.size(), 1);
    shopping::frmUpdate* priceList = open.first();
    EXPECT_TRUE(priceList->isVisible());
    EXPECT_FALSE(priceList->isModal());
    EXPECT_EQ(priceList->parentWidget(), w.get());

    w->mnuDataUp->trigger();
    EXPECT_EQ(testsupport::loadedWindows<shopping::frmUpdate>(), open);

    // closed, it goes; the command makes a new one
    priceList->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(testsupport::loadedWindows<shopping::frmUpdate>().isEmpty());
    w->mnuDataUp_Click();
    EXPECT_EQ(testsupport::loadedWindows<shopping::frmUpdate>().size(), 1);
    w.reset();
    QApplication::processEvents();
}
