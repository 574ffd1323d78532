#include "TestSupport.h"
#include "WindowLookup.h"
#include "core/AppState.h"
#include "core/Labels.h"
#include "core/TextRoutines.h"
#include "core_windows/frmAbout.h"
#include "core_windows/frmChkMem.h"
#include "core_windows/frmHelp.h"
#include "core_windows/frmWait.h"
#include "ui/ModalDialog.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/Database.h"
#include "platform/widgets/Grid.h"
#include "ui/imgButton.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

using core::AppState;

namespace {

// A state with the shipped label texts and an application folder of its own.
struct State {
    testsupport::TempFolder dir;
    AppState s;
    explicit State(const char* lang = "EG") {
        s.appFolder = dir.path();
        s.g_Lang = lang;
        s.g_DbLabel = platform::Database::open(testsupport::stagePath("LABEL.mdb"), true);
    }
};

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// ---- frmWait ----

TEST(frmWait, BarGrowsBy150TwipsAndStartsAgainAt105) {
    State st;
    core_windows::frmWait wait(st.s);
    QList<int> widths{wait.progressWidth()};
    for (int i = 0; i < 22; ++i) {
        wait.Timer1_Timer();
        widths << wait.progressWidth();
        EXPECT_EQ(wait.lblProgress->width() * 15, wait.progressWidth()) << "the label is as wide as the bar";
    }
    QList<int> expected;
    for (int w = 105; w <= 3105; w += 150)
        expected << w;
    expected << 105 << 255;
    EXPECT_EQ(widths, expected);
    EXPECT_EQ(widths[20], 3105);
}

TEST(frmWait, TimerDrivesTheBarWhileShown) {
    State st;
    core_windows::frmWait wait(st.s);
    EXPECT_TRUE(wait.Timer1->isActive());
    wait.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return wait.progressWidth() > 105; })) << "the timer ticks";
}

TEST(frmWait, ShowsTheWaitTextOfTheLanguage) {
    for (const char* lang : {"EG", "KR", "RU"}) {
        State st(lang);
        core_windows::frmWait wait(st.s);
        EXPECT_FALSE(wait.lblMsg->text().isEmpty());
        EXPECT_EQ(wait.lblMsg->text(), core::GetLabel(st.s, "MESSAGE", 6)) << lang;
        st.s.g_Lang = "FR";
        wait.SetLang();
        EXPECT_EQ(wait.lblMsg->text(), core::GetLabel(st.s, "MESSAGE", 6));
    }
}

TEST(frmWait, IsACaptionlessRoundedWindowThatADoubleClickUnloads) {
    State st;
    QPointer<core_windows::frmWait> wait = core_windows::frmWait::Open(st.s, nullptr);
    ASSERT_TRUE(wait);
    EXPECT_TRUE(wait->isVisible());
    EXPECT_TRUE(wait->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(wait->size(), QSize(240, 70));
    const QRegion mask = wait->mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0))) << "the corners are rounded";
    EXPECT_TRUE(mask.contains(QPoint(120, 35)));
    EXPECT_TRUE(mask.contains(QPoint(120, 1)));
    EXPECT_NE(testsupport::loadedWindow<core_windows::frmWait>(), nullptr);
    QTest::mouseDClick(wait, Qt::LeftButton, {}, QPoint(120, 20));
    flushDeletes();
    EXPECT_TRUE(wait.isNull());
    EXPECT_EQ(testsupport::loadedWindow<core_windows::frmWait>(), nullptr);
}

TEST(frmWait, WithACancelItIsTallerModalAndItsButtonEscAndADoubleClickCancelOnce) {
    enum How { Button, Escape, DoubleClick };
    for (How how : {Button, Escape, DoubleClick}) {
        SCOPED_TRACE(how);
        State st;
        int cancels = 0;
        QPointer<core_windows::frmWait> wait = core_windows::frmWait::Open(st.s, nullptr, [&] { ++cancels; });
        ASSERT_TRUE(wait);
        ASSERT_NE(wait->btnCancel, nullptr);
        EXPECT_EQ(wait->size(), QSize(240, 100));
        EXPECT_EQ(wait->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(wait->btnCancel->isVisible());
        EXPECT_EQ(wait->btnCancel->toolTip(), core::GetLabel(st.s, "BUTTON", 7));
        EXPECT_GT(wait->btnCancel->y(), wait->lblProgress->geometry().bottom()) << "below the bar";
        EXPECT_LE(wait->btnCancel->geometry().bottom(), wait->height());
        switch (how) {
        case Button:
            QTest::mouseClick(wait->btnCancel, Qt::LeftButton);
            QTest::mouseClick(wait->btnCancel, Qt::LeftButton);
            break;
        case Escape:
            QTest::keyClick(wait, Qt::Key_Escape);
            QTest::keyClick(wait, Qt::Key_Escape);
            break;
        case DoubleClick:
            QTest::mouseDClick(wait, Qt::LeftButton, {}, QPoint(120, 20));
            break;
        }
        EXPECT_EQ(cancels, 1);
        ASSERT_TRUE(wait || how == DoubleClick);
        if (wait) {
            EXPECT_TRUE(wait->cancelled());
            EXPECT_FALSE(wait->btnCancel->isEnabled());
            if (how != DoubleClick) {
                EXPECT_TRUE(wait->isVisible()) << "the work unloads it when it has stopped";
            }
            wait->Unload();
        }
        flushDeletes();
        EXPECT_TRUE(wait.isNull());
    }
    // without a cancel: no button, not modal
    State st;
    core_windows::frmWait plain(st.s);
    EXPECT_EQ(plain.btnCancel, nullptr);
    EXPECT_EQ(plain.windowModality(), Qt::NonModal);
}

// ---- frmChkMem ----

TEST(frmChkMem, ListsThe22FieldsWithEmptyValuesWhenNoVehicleIsChosen) {
    State st;
    core_windows::frmChkMem chk(st.s);
    chk.Timer1_Timer();
    const QStringList names{"i_BPCNo", "i_Host", "i_TPGB",  "i_GrTy",     "i_Reg1",     "i_CarNm",
                            "i_CarGB", "i_PKGb", "i_PncGB", "i_optCarGB", "i_SgmtDesc", "i_DT"};
    ASSERT_EQ(chk.sprMem->maxRows(), 22);
    for (int row = 1; row <= 22; ++row) {
        const QString expected = row <= 12 ? names[row - 1] : QStringLiteral("i_VinUCC(%1)").arg(row - 12);
        EXPECT_EQ(chk.sprMem->cellText(1, row), expected);
        EXPECT_EQ(chk.sprMem->cellText(2, row), "") << row;
    }
    EXPECT_EQ(chk.Timer1->interval(), 1000);
    EXPECT_TRUE(chk.Timer1->isActive());
    EXPECT_EQ(chk.size(), QSize(237, 459));
}

TEST(frmChkMem, EachTickShowsTheCurrentValues) {
    State st;
    core_windows::frmChkMem chk(st.s);
    st.s.car.i_BPCNo = "A100";
    st.s.car.i_DT = "2W";
    st.s.car.i_VinUCC[1] = "D4";
    st.s.car.i_VinUCC[10] = "ZZ";
    EXPECT_EQ(chk.sprMem->cellText(2, 1), "") << "not before the next tick";
    chk.Timer1_Timer();
    EXPECT_EQ(chk.sprMem->cellText(2, 1), "A100");
    EXPECT_EQ(chk.sprMem->cellText(2, 12), "2W");
    EXPECT_EQ(chk.sprMem->cellText(2, 13), "D4");
    EXPECT_EQ(chk.sprMem->cellText(2, 22), "ZZ");
    st.s.car = core::CurrentVehicle{};
    chk.Timer1_Timer();
    EXPECT_EQ(chk.sprMem->cellText(2, 1), "");
}

TEST(frmChkMem, DoubleClickWritesThePartLineKeysIntoTheApplicationFolder) {
    State st;
    st.s.partLineMap.insert("G100|1|0|0|86310-2E000", "O");
    st.s.partLineMap.insert("G100|2|0|0|86320-2E000", "O");
    st.s.partLineMap.insert("G200|1|1|0|11400-22000", "O");
    core_windows::frmChkMem chk(st.s);
    chk.show();
    QTest::mouseDClick(&chk, Qt::LeftButton, {}, QPoint(chk.width() - 1, chk.height() - 1));
    const QString path = st.dir.file("PartLineKeys.txt");
    ASSERT_TRUE(QFile::exists(path));
    const QStringList lines =
        QString::fromUtf8(st.dir.read("PartLineKeys.txt")).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()),
              QSet<QString>({"G100|1|0|0|86310-2E000", "G100|2|0|0|86320-2E000", "G200|1|1|0|11400-22000"}));
    // A second double-click replaces the file.
    st.s.partLineMap.clear();
    EXPECT_EQ(chk.Form_DblClick(), path);
    EXPECT_TRUE(st.dir.read("PartLineKeys.txt").isEmpty());
}

// ---- frmAbout ----

TEST(frmAbout, ShowsTheLegalNoticeOfTheLanguage) {
    for (const char* lang : {"EG", "KR", "CH"}) {
        State st(lang);
        core_windows::frmAbout about(st.s);
        EXPECT_FALSE(about.lblNotice->text().isEmpty());
        EXPECT_EQ(about.lblNotice->text(), core::GetProgramMessage(st.s, "ABOUT", 1)) << lang;
    }
}

TEST(frmAbout, OutlineLeavesAStepAtTwoCorners) {
    State st;
    core_windows::frmAbout about(st.s);
    const QRegion mask = about.mask();
    EXPECT_TRUE(mask.contains(QPoint(200, 170)));
    EXPECT_TRUE(mask.contains(QPoint(2, 2)));
    EXPECT_FALSE(mask.contains(QPoint(410, 2))) << "the step at the top right";
    EXPECT_FALSE(mask.contains(QPoint(2, 340))) << "the step at the bottom left";
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
}

TEST(frmAbout, CloseButtonAndEscCloseIt) {
    for (bool byKey : {false, true}) {
        State st;
        core_windows::frmAbout about(st.s);
        about.show();
        about.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
        if (byKey)
            QTest::keyClick(&about, Qt::Key_Escape);
        else
            QTest::mouseClick(about.btnClose, Qt::LeftButton);
        EXPECT_FALSE(about.isVisible()) << byKey;
    }
}

// ---- frmHelp ----

namespace {

// Help pages of each language folder, each with a word of its own.
void writeHelpPages(const testsupport::TempFolder& dir) {
    for (const char* folder : {"kr", "ch", "eg"}) {
        QDir(dir.path()).mkpath(QStringLiteral("Dhelp/%1").arg(folder));
        for (const char* page : {"vhelp00.htm", "vhelp_login.htm"}) {
            dir.write(
                QStringLiteral("Dhelp/%1/%2").arg(folder, page),
                QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><p>page %1 of %2</p></body>"
                               "</html>")
                    .arg(page, folder)
                    .toUtf8());
        }
    }
}

} // namespace

TEST(frmHelp, OpensThePageOfTheLanguagesFolder) {
    struct Case {
        const char* lang;
        const char* folder;
    } cases[] = {{"KR", "kr"}, {"CH", "ch"}, {"EG", "eg"}, {"JP", "eg"}, {"RU", "eg"}};
    // the window is only shown: the test looks at it and closes it as the user would
    QList<QPointer<QDialog>> shown;
    ui::SetModalRunner([&shown](QDialog& d) {
        shown << QPointer<QDialog>(&d);
        d.show();
        return 0;
    });
    for (const Case& c : cases) {
        State st(c.lang);
        writeHelpPages(st.dir);
        QWidget owner;
        shown.clear();
        core_windows::frmHelp::Open(st.s, &owner, "vhelp_login.htm");
        ASSERT_EQ(shown.size(), 1) << "shown modally";
        auto* help = qobject_cast<core_windows::frmHelp*>(shown[0].data());
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->parentWidget(), &owner);
        QPointer<core_windows::frmHelp> guard(help);
        EXPECT_EQ(help->currentPage(), st.dir.file(QStringLiteral("Dhelp/%1/vhelp_login.htm").arg(c.folder)));
        EXPECT_TRUE(help->WebBrowser1->toPlainText().contains(
            QStringLiteral("page vhelp_login.htm of %1").arg(c.folder)))
            << c.lang;
        EXPECT_EQ(help->size(), QSize(653, 720)) << "9795 x 10800 twips";
        EXPECT_EQ(help->windowTitle(), core::GetLabel(st.s, "FRMHELP", 1));
        EXPECT_EQ(help->btnClose->toolTip(), core::GetLabel(st.s, "BUTTON", 2));
        help->close();
        flushDeletes();
        EXPECT_TRUE(guard.isNull()) << "the window goes when closed";
    }
    ui::SetModalRunner({});
}

TEST(frmHelp, AMissingPageShowsANoticeWithItsPath) {
    State st("EG");
    core_windows::frmHelp help(st.s);
    const QString path = core::HelpPagePath(st.s, "vhelp04.htm");
    help.Navigate(path);
    EXPECT_EQ(help.currentPage(), "");
    EXPECT_TRUE(help.WebBrowser1->toPlainText().contains(path));
    EXPECT_TRUE(help.WebBrowser1->toPlainText().contains(
        core::GetLabel(st.s, "FRMHELP", 2).remove(QStringLiteral("%s")).trimmed()));
}

TEST(frmHelp, ResizingKeepsTheCloseButtonCentredUnderTheBrowser) {
    State st;
    core_windows::frmHelp help(st.s);
    help.show();
    for (QSize twips : {QSize(9795, 10800), QSize(6000, 4500), QSize(15000, 12000)}) {
        help.setSizeTwips(twips);
        QCoreApplication::processEvents();
        const QRect browser = help.WebBrowser1->geometry();
        const QRect button = help.btnClose->geometry();
        EXPECT_NEAR(button.center().x(), browser.center().x(), 1) << twips.width();
        EXPECT_EQ(browser.width() * 15, help.width() * 15 - 240);
        EXPECT_EQ(browser.height() * 15, help.height() * 15 - 1530);
        EXPECT_GT(button.top(), browser.bottom()) << "under the browser";
        EXPECT_EQ(button.top() * 15, help.height() * 15 - 540);
    }
}

TEST(frmHelp, EscClosesAModalHelpWindow) {
    State st;
    writeHelpPages(st.dir);
    QWidget owner;
    QPointer<QWidget> modal;
    bool wasHelp = false;
    QTimer::singleShot(0, [&modal, &wasHelp] {
        modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        wasHelp = qobject_cast<core_windows::frmHelp*>(modal.data()) != nullptr;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    core_windows::frmHelp::Open(st.s, &owner, "vhelp00.htm"); // returns when closed
    EXPECT_TRUE(wasHelp) << "the help window was shown modally";
    flushDeletes();
    EXPECT_TRUE(modal.isNull()) << "the closed window is gone";
}
