// Renders the main window with a vehicle found by VIN on the demo catalogue, in Korean and in
// English. The pictures are written to the folder named by TAV_SCREENSHOT_DIR when it is set
// (for looking at them; they are not kept in the repository), else to a temporary folder.
//
//     TAV_SCREENSHOT_DIR=/tmp/shots build-main/bin/test_main_window --gtest_filter='mdiMainScreenshot.*'

#include "DemoVehicle.h"
#include "TestSupport.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SharedMaps.h"
#include "core/Startup.h"
#include "main_window/mdiMain.h"
#include "platform/widgets/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStatusBar>

#include <gtest/gtest.h>

using main_window::mdiMain;

TEST(mdiMainScreenshot, RendersAVehicleInKoreanAndInEnglish) {
    testsupport::TempFolder app;
    QProcess gendata;
    gendata.start(testsupport::binPath("gendata"),
                  {"--out", app.file("DATA"), "--app-dir", app.path(), "--size", "demo"});
    ASSERT_TRUE(gendata.waitForFinished(120000) && gendata.exitCode() == 0)
        << gendata.readAllStandardError().constData();
    for (const char* name : {"LABEL.mdb", "USER_BASE.mdb"})
        ASSERT_TRUE(QFile::copy(testsupport::stagePath(name), app.file(name)));
    QFile::link(testsupport::stagePath("pictures"), app.file("pictures"));

    const QString folder = qEnvironmentVariableIsSet("TAV_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAV_SCREENSHOT_DIR")
                               : app.file("shots");
    QDir().mkpath(folder);

    for (const QString lang : {"KR", "EG"}) {
        core::AppState s;
        ASSERT_EQ(core::Main(s, app.path()), core::StartupOutcome::Ready);
        s.g_Lang = lang;
        core::LoadUccNames(s);
        mdiMain w(s);
        w.endProgram = [] {};
        w.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QDir(folder).filePath("mdiMain_" + lang + "_start.png")));

        // the vehicle as the VIN look-up leaves it
        maintest::showDemoVehicle(s, w);
        w.SelectLargeGr(1);
        w.G_LeftTab_Click(0);
        core::ShowStatusLabel(s, "MESSAGE", 8);
        w.show();
        QCoreApplication::processEvents();

        const QImage shot = w.grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), w.size());
        const QString file = QDir(folder).filePath("mdiMain_" + lang + ".png");
        EXPECT_TRUE(shot.save(file)) << qPrintable(file);
        // the menu of the language items as well
        w.mnuLang->popup(w.mapToGlobal(QPoint(40, 40)));
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.mnuLang->grab().save(QDir(folder).filePath("mdiMain_" + lang + "_languages.png")));
        w.mnuLang->hide();
    }
}
