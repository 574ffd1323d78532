#include "CoreFixture.h"
#include "NetSupport.h"
#include "WindowLookup.h"
#include "core_windows/frmChkMem.h"
#include "core_windows/frmOption.h"

#include "core/Labels.h"
#include "core/Settings.h"
#include "core/SharedMaps.h"
#include "core_windows/frmAbout.h"
#include "core_windows/frmHelp.h"
#include "core_windows/frmOption.h"
#include "core_windows/frmQEVlogin.h"
#include "core_windows/frmWait.h"
#include "main_window/mdiMain.h"
#include "part_search/frmMemoManage.h"
#include "part_search/frmUserMemo.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/MessageHook.h"
#include "shopping/frmAddPtPrice.h"
#include "shopping/frmShopJob.h"
#include "ui/DataText.h"
#include "ui/ModalDialog.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using core::GetLabel;
using main_window::mdiMain;
using platform::Dialogs;
using platform::MsgAnswer;
using ui::WindowRegistry;

namespace {

// A working window the main window shows in a tab: it records what the main window calls on it.
class StandInWindow : public QWidget, public ui::GroupBrowserChild {
public:
    explicit StandInWindow(const QString& name) { WindowRegistry::Register(this, name); }
    QWidget* childWidget() override { return this; }
    bool HasLargeGroup() const override { return hasLargeGroup; }
    bool ShowsTiles() const override { return tiles; }
    // Remembers that a filter has been applied, which HasLargeGroup() then reports to the main
    // window, and logs mode and index: (3, false) gives "UGrMatch 3" and (5, true) gives
    // "UGrMatchAll 5".
    void ShowLargeGroup(int index, bool matchAll) override {
        hasLargeGroup = true;
        calls << QStringLiteral("%1 %2").arg(matchAll ? "UGrMatchAll" : "UGrMatch").arg(index);
    }
    void FrameResized() override { calls << QStringLiteral("G_FormResize"); }
    void VehicleChanged() override { calls << QStringLiteral("VehicleChanged"); }
    void PriceSwitchesChanged() override { calls << QStringLiteral("PriceSwitchesChanged"); }

    // The two flags are public so that a test can put the browser into a chosen condition before
    // it clicks a tab.
    bool hasLargeGroup = false;
    bool tiles = false;
    QStringList calls;
};

// Runs the queued events and then the deferred deletes. The second call is needed because
// processEvents() does not carry out deleteLater() when no event loop is running, and tests check
// that closed windows are gone.
void pump() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click with a mouse button, as the user gives it: pressed and released over the control.
void click(QWidget* target, Qt::MouseButton button = Qt::LeftButton) {
    // The point lies just inside the top left corner, so it hits even a small control. A disabled
    // widget ignores mouse events sent this way, as it does with a real mouse.
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // On release the set of held buttons is already empty, while the button that caused the event
    // is still named; Qt reports a real release in the same way.
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Sends the key straight to the given widget, whether or not it has the focus, so the window need
// not be shown or active.
void key(QWidget* target, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, k, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, modifiers);
    QApplication::sendEvent(target, &release);
}

// Compares identity, not pixels: copies of a pixmap share the cache key, while the same picture
// loaded a second time would have another one.
bool shows(const QLabel* label, const QPixmap& picture) {
    return label->pixmap().cacheKey() == picture.cacheKey();
}

// One text of the main window that SetLang takes from the label table.
struct Caption {
    // Used in failure messages only.
    const char* control;
    // Reads the control at the time of the check, so one table serves before and after each
    // language switch.
    std::function<QString(const mdiMain&)> shown;
    // Together with the index this is the key for GetLabel().
    const char* type;
    int index;
};

const std::vector<Caption>& captions() {
    // Built once, as no entry depends on a particular window. The COMBO numbers of the language
    // items do not follow the menu order: item 0 takes label 7 and item 2 takes label 1.
    static const std::vector<Caption> all = {
        {"mnuMlogin", [](const mdiMain& w) { return w.mnuMlogin->title(); }, "MENU", 17},
        {"mnuLogin", [](const mdiMain& w) { return w.mnuLogin->text(); }, "MENU", 1},
        {"mnuLogout", [](const mdiMain& w) { return w.mnuLogout->text(); }, "MENU", 2},
        {"mnuLang", [](const mdiMain& w) { return w.mnuLang->title(); }, "MENU", 21},
        {"mnuDataUp", [](const mdiMain& w) { return w.mnuDataUp->text(); }, "MENU", 12},
        {"mnuMemoManager", [](const mdiMain& w) { return w.mnuMemoManager->text(); }, "FRMMEMO", 0},
        {"mnuExit", [](const mdiMain& w) { return w.mnuExit->text(); }, "MENU", 4},
        {"mnuOpt", [](const mdiMain& w) { return w.mnuOpt->text(); }, "MENU", 19},
        {"mnuHelpTop", [](const mdiMain& w) { return w.mnuHelpTop->title(); }, "MENU", 20},
        {"mnuHelp", [](const mdiMain& w) { return w.mnuHelp->text(); }, "MENU", 20},
        {"mnuAbout", [](const mdiMain& w) { return w.mnuAbout->text(); }, "MENU", 22},
        {"mnuUpdatePrice", [](const mdiMain& w) { return w.mnuUpdatePrice->text(); }, "FRMUPDATE", 1},
        {"mnuOrder", [](const mdiMain& w) { return w.mnuOrder->text(); }, "POPUP", 5},
        {"mnutxtMEMO", [](const mdiMain& w) { return w.mnutxtMEMO->text(); }, "POPUP", 4},
        {"mnuClipPart", [](const mdiMain& w) { return w.mnuClipPart->text(); }, "POPUP", 1},
        {"mnuTxtSave", [](const mdiMain& w) { return w.mnuTxtSave->text(); }, "ICON", 17},
        {"mnuTxtPrint", [](const mdiMain& w) { return w.mnuTxtPrint->text(); }, "ICON", 21},
        {"btnGo tip", [](const mdiMain& w) { return w.btnGo->toolTip(); }, "ICON", 2},
        {"btnReload tip", [](const mdiMain& w) { return w.btnReload->toolTip(); }, "MAIN", 1},
        {"btnQEVLogIn tip", [](const mdiMain& w) { return w.btnQEVLogIn->toolTip(); }, "MAIN", 2},
        {"btnVinDetail tip", [](const mdiMain& w) { return w.btnVinDetail->toolTip(); }, "ICON", 30},
        {"imgShop tip", [](const mdiMain& w) { return w.imgShop->toolTip(); }, "ICON", 14},
        {"imgJob tip", [](const mdiMain& w) { return w.imgJob->toolTip(); }, "ICON", 29},
        {"lbl_Pdate", [](const mdiMain& w) { return w.lbl_Pdate->text(); }, "FRMMLSELECT", 6},
        {"lbl_ExColor", [](const mdiMain& w) { return w.lbl_ExColor->text(); }, "FRMMLSELECT", 7},
        {"lbl_InColor", [](const mdiMain& w) { return w.lbl_InColor->text(); }, "FRMMLSELECT", 8},
        {"imgLeftTab(2) tip", [](const mdiMain& w) { return w.imgLeftTab[2]->toolTip(); }, "FRMFINDMODEL", 1},
        {"imgLeftTab(3) tip", [](const mdiMain& w) { return w.imgLeftTab[3]->toolTip(); }, "FRMOTHERSEARCH",
         11},
        {"mnuSelLang(0)", [](const mdiMain& w) { return w.mnuSelLang[0]->text(); }, "COMBO", 7},
        {"mnuSelLang(1)", [](const mdiMain& w) { return w.mnuSelLang[1]->text(); }, "COMBO", 4},
        {"mnuSelLang(2)", [](const mdiMain& w) { return w.mnuSelLang[2]->text(); }, "COMBO", 1},
        {"mnuSelLang(3)", [](const mdiMain& w) { return w.mnuSelLang[3]->text(); }, "COMBO", 2},
        {"mnuSelLang(4)", [](const mdiMain& w) { return w.mnuSelLang[4]->text(); }, "COMBO", 3},
        {"mnuSelLang(5)", [](const mdiMain& w) { return w.mnuSelLang[5]->text(); }, "COMBO", 5},
        {"mnuSelLang(6)", [](const mdiMain& w) { return w.mnuSelLang[6]->text(); }, "COMBO", 6},
        {"mnuSelLang(7)", [](const mdiMain& w) { return w.mnuSelLang[7]->text(); }, "COMBO", 8},
    };
    return all;
}

void expectCaptionsOf(core::AppState& s, const mdiMain& w) {
    for (const Caption& c : captions()) {
        const QString expected = GetLabel(s, c.type, c.index);
        // Without this check a label missing from the table and a blank control would be equal and
        // pass unnoticed.
        EXPECT_FALSE(expected.isEmpty())
            << c.type << " " << c.index << " is not shipped in " << qPrintable(s.g_Lang);
        EXPECT_EQ(c.shown(w), expected) << c.control << " in " << qPrintable(s.g_Lang);
    }
}

// Every text a window shows: its caption, tool tips, labels, buttons, menus and menu items.
QStringList shownTexts(QWidget* window) {
    QStringList out{window->windowTitle(), window->toolTip()};
    // The search goes through all levels below the window, so texts inside nested panels are found
    // as well.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        out << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
        if (auto* m = qobject_cast<QMenu*>(w)) out << m->title();
    }
    // Actions are not widgets, so the loop above cannot reach the menu items. An action without a
    // tool tip of its own returns its text there.
    for (QAction* a : window->findChildren<QAction*>())
        out << a->text() << a->toolTip();
    out.removeAll(QString());
    return out;
}

// Every text of the label and message tables in one language.
QSet<QString> labelTexts(core::AppState& s, const QString& lang) {
    QSet<QString> out;
    for (const QString& sql :
         {QStringLiteral("SELECT LBL%1 FROM FORMLABEL"), QStringLiteral("SELECT MML%1 FROM PGMMSG")}) {
        // The language code completes the column name: "KR" reads LBLKR from one table and MMLKR
        // from the other.
        auto rs = s.g_DbLabel->query(sql.arg(lang));
        while (rs.next())
            out.insert(rs.field(0));
    }
    // Rows without a text in this language leave an empty entry, which says nothing about what a
    // window shows.
    out.remove(QString());
    return out;
}

// One started program for each test. The order matters both ways: state and folders stand before
// the window is built, and the window is gone before they are.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::startUp(s, app);
        // the shipped pictures and help pages beside the program
        QFile::link(testsupport::stagePath("pictures"), app.file("pictures"));
        // A link is enough, since the pages are only read. The help test expects its page below
        // this folder.
        QFile::link(testsupport::stagePath("Dhelp"), app.file("Dhelp"));
        // The recorded dialogs are static and outlive a test, so those of an earlier test must not
        // be counted here.
        Dialogs::clearRequests();
        w = std::make_unique<mdiMain>(s);
        // Ending the program is replaced by a counter, so the exit command can be tested without
        // stopping the test run.
        w->endProgram = [this] { ++programEnded; };
    }
    void TearDown() override {
        // The runners set by the tests capture their local variables by reference. Those are gone
        // by now, so the runner is removed before anything else can open a dialog.
        ui::SetModalRunner({});
        w.reset();
        // Lets the deferred deletes left by the window run while the state and its folder still
        // exist.
        pump();
    }

    // A vehicle as the model finder leaves it, shown in the panel.
    void showVehicle(const QString& catalogue = QStringLiteral("A100"), const QString& vin = QString()) {
        // The fields are written directly, without the model finder. The name "Sedan" and the code
        // "SD" are the same for each catalogue, and the tests build attribute keys such as "SD01A"
        // on that code.
        s.car.i_BPCNo = catalogue;
        s.car.i_CarNm = QStringLiteral("Sedan");
        s.car.i_CarGB = QStringLiteral("SD");
        s.car.i_VIN = vin;
        w->DispCarInfo();
    }

    // The texts of the recorded dialogs, in the order in which they were asked for.
    QStringList messages() const {
        QStringList out;
        for (const auto& r : Dialogs::requests())
            out << r.text;
        return out;
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the state, and
    // the state outlives the window.
    testsupport::AppFolder app;
    core::AppState s;
    std::unique_ptr<mdiMain> w;
    int programEnded = 0;
};

} // namespace

TEST_F(MainWindow, OpensWithEveryCaptionFromTheLabelTable) {
    expectCaptionsOf(s, *w);
    EXPECT_EQ(testsupport::loadedWindow<main_window::mdiMain>(), w.get());
    EXPECT_EQ(w->windowTitle(), "TAV");
    // At 15 twips to the pixel, 15360 / 15 = 1024 and 10800 / 15 = 720.
    EXPECT_EQ(w->size(), QSize(1024, 720)); // 15360 x 10800 twips
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w->mnuSelLang[size_t(i)]->isChecked(), i == 6) << i; // start-up chose "CH"
    EXPECT_EQ(w->QevLoginState(), "OFF");
    EXPECT_TRUE(w->mnuLogin->isEnabled());
    EXPECT_FALSE(w->mnuLogout->isEnabled());
    EXPECT_EQ(w->lblNowIDX->text(), "0");
    // isHidden() is read because the window itself has not been shown yet: isVisible() would be
    // false for its child widgets whatever their own setting.
    EXPECT_TRUE(w->lblNowIDX->isHidden());
    EXPECT_FALSE(w->VehicleShown());
    EXPECT_FALSE(w->picExImage->isHidden());
    EXPECT_TRUE(w->panVinInfo->isHidden());
    EXPECT_FALSE(w->mnuChkMem->isVisible());
    // The picture is compared with the one for an empty bag; after an order the window shows
    // imgShopOn instead.
    EXPECT_TRUE(shows(w->imgShop, w->pictures.imgShopOff)); // the bag of a fresh user database is empty
    // the memo manager is; the popup's memo command waits for a part of a parts list
    EXPECT_TRUE(w->mnuMemoManager->isEnabled());
    EXPECT_FALSE(w->mnutxtMEMO->isEnabled());
    // the catalogue page is the frame's own: its tab and the popup's Save and Print are there
    EXPECT_TRUE(w->mnuTxtSave->isEnabled());
    EXPECT_TRUE(w->mnuTxtPrint->isEnabled());
    // The other three tabs have no window behind them until a test sets their hooks and calls
    // UpdateCommands().
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->imgLeftTab[size_t(i)]->isEnabled(), i == 1) << i;
    // the bag, the jobs and the price editor are
    EXPECT_TRUE(w->imgJob->isEnabled());
    EXPECT_TRUE(w->imgShop->isEnabled());
    EXPECT_TRUE(w->mnuUpdatePrice->isEnabled());
    // The button stays disabled as long as no openVehicleInfo hook is set.
    EXPECT_FALSE(w->btnVinDetail->isEnabled());
    EXPECT_TRUE(w->mnuOpt->isEnabled());
    EXPECT_TRUE(w->mnuDataUp->isEnabled());
}

TEST_F(MainWindow, LanguageSwitchRelabelsEveryLoadedWindow) {
    // the windows of the core that can be open beside the main window
    (new core_windows::frmHelp(s, w.get()))->show();
    (new core_windows::frmAbout(s, w.get()))->show();
    core_windows::frmWait::Open(s, w.get());
    (new core_windows::frmQEVlogin(s, s.web, w.get()))->show();
    w->mnuChkMem->trigger();
    // Triggering the commands opens both windows without blocking, so they are still loaded during
    // the switches below.
    w->mnuOpt->trigger();
    ASSERT_NE(testsupport::loadedWindow<core_windows::frmChkMem>(), nullptr);
    ASSERT_NE(testsupport::loadedWindow<core_windows::frmOption>(), nullptr);

    // The position in this list is the menu item and the value is the code it sets; the petrol
    // names follow the same order.
    const QStringList order{"KR", "EG", "GE", "FR", "SP", "JP", "CH", "RU"};
    const QStringList petrol{"가솔린",   "Petrol",   "Benzin", "Essence",
                             "Gasolina", "ガソリン", "汽油",   "Бензин"};
    // Start-up chose CH, which is item 6, so 7 is taken before 6 to make each step a real change.
    // The last step goes back to English and so checks a language that was already left once.
    for (int item : {0, 1, 2, 3, 4, 5, 7, 6, 1}) {
        // Read before the trigger, since the check for leftover texts needs both languages.
        const QString before = s.g_Lang;
        w->mnuSelLang[size_t(item)]->trigger();
        const QString now = order[item];
        ASSERT_EQ(s.g_Lang, now);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(w->mnuSelLang[size_t(i)]->isChecked(), i == item) << i;
        // The file is read as plain text and not through ReadIni(), because the double quotes
        // around the value are part of what is checked.
        QFile file(s.g_IniPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(
            QString::fromUtf8(file.readAll()).contains(QRegularExpression("LANGUAGE=\"" + now + "\"")))
            << qPrintable(now);
        expectCaptionsOf(s, *w);
        EXPECT_EQ(w->cboFindStr->font().family(),
                  ui::InstalledFace(ui::FormFace(now, "GulimChe"), now)); // the language's fonts
        // The attribute names are data and not captions, and they have to be reloaded too: the
        // same key must give "Benzin" after item 2 and "Essence" after item 3.
        EXPECT_EQ(s.uccNameMap.value(core::uccNameKey("SD", "01", "A")), petrol[item]);

        // no text of the former language is left where the new one has its own
        const QSet<QString> former = labelTexts(s, before), current = labelTexts(s, now);
        for (QWidget* window : WindowRegistry::instance().loaded()) {
            for (const QString& text : shownTexts(window)) {
                // A text counts as left over only when the former language has it and the new one
                // does not. Words that both share pass, and so do texts from neither table, such
                // as data.
                EXPECT_FALSE(former.contains(text) && !current.contains(text))
                    << qPrintable(WindowRegistry::instance().nameOf(window)) << " still shows \""
                    << qPrintable(text) << "\" of " << qPrintable(before) << " after the switch to "
                    << qPrintable(now);
            }
        }
    }
}

TEST_F(MainWindow, FindTypeIsRestoredAndOutOfRangeSelectsAuto) {
    const struct {
        QString setting;
        int index;
    } cases[] = {{"2", 2}, {"3", 3}, {"0", 0}, {"4", 0}, {"-1", 0}, {"PNC", 0}, {"", 0}};
    for (const auto& c : cases) {
        // The setting must be written before the window below is built, because the constructor
        // reads it.
        core::WriteIniQuoted("TAV", "FINDTYPE", c.setting, s.g_IniPath);
        mdiMain other(s);
        // Only 0 to 3 are valid. "4", "-1", "PNC" and the empty setting all select entry 0.
        EXPECT_EQ(other.cboFindType->currentIndex(), c.index) << qPrintable(c.setting);
        // The corrected value is also written back: after "4" the file holds 0, while "3" stays 3.
        EXPECT_EQ(core::ReadIni("TAV", "FINDTYPE", s.g_IniPath), QString::number(c.index))
            << qPrintable(c.setting);
    }
    // the user's choice is kept, in double quotes
    w->cboFindType->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    emit w->cboFindType->activated(1);
    QFile file(s.g_IniPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains("FINDTYPE=\"1\""));
    // A second window on the same ini file shows that the choice survives into the next start.
    mdiMain again(s);
    EXPECT_EQ(again.cboFindType->currentIndex(), 1);
}

TEST_F(MainWindow, ShrinkingBelowTheMinimumSnapsBack) {
    // A hidden window does not get its resize events at once, so it is shown before the sizes are
    // tried.
    w->show();
    pump();
    // Each direction is limited on its own: 1200 x 500 keeps its width and only the height goes
    // back to 720, while 900 x 900 keeps its height.
    const struct {
        QSize asked, got;
    } cases[] = {{{600, 400}, {1024, 720}},
                 {{1200, 500}, {1200, 720}},
                 {{900, 900}, {1024, 900}},
                 {{1100, 800}, {1100, 800}}};
    for (const auto& c : cases) {
        w->resize(c.asked);
        // The size is read only after the events have run, so a correction made in answer to the
        // resize is included.
        pump();
        EXPECT_EQ(w->size(), c.got) << c.asked.width() << "x" << c.asked.height();
    }
}

TEST_F(MainWindow, DraggingTheFrameLaysTheCataloguePageOutOnceWhenItEnds) {
    StandInWindow page("frmTxtSearch");
    // The page lives on the stack and ends before the fixture's window. A QWidget leaves its
    // parent when it is destroyed, so it is not deleted a second time.
    w->tabWindow[1] = [&page]() -> ui::FrameChild* { return &page; };
    showVehicle();
    w->imgLeftTab_Click(1); // the page is loaded
    // the test says when the frame has kept still: the settle timer itself never runs out here
    w->windowHook->setSettleInterval(24 * 3600 * 1000);
    w->show();
    pump();
    // Showing the window can start a settling period of its own. It is finished here and the log
    // is emptied, so that only the dragging below is counted.
    w->windowHook->settleNow();
    page.calls.clear();

    for (int step = 1; step <= 4; ++step) {
        // The sizes run from 1044 x 730 to 1104 x 760. All are above the minimum, so snapping back
        // plays no part.
        w->resize(1024 + 20 * step, 720 + 10 * step);
        pump();
    }
    EXPECT_TRUE(page.calls.isEmpty()) << "laid out while the frame was dragged";
    // Shows that the resizes did reach the hook. Otherwise the empty log above could simply mean
    // that no event arrived.
    ASSERT_TRUE(w->windowHook->moveResizePending());
    w->windowHook->settleNow();
    EXPECT_EQ(page.calls, QStringList{"G_FormResize"});
    pump();
    // The layout itself must not start another settling period, or the page would be laid out
    // again and again.
    EXPECT_FALSE(w->windowHook->moveResizePending());
    EXPECT_EQ(page.calls, QStringList{"G_FormResize"}) << "and nothing more after the first";
}

TEST_F(MainWindow, TabsAndLargeGroupsDoNothingWhileNoVehicleIsShown) {
    // The pointers turn null when a window is deleted, so a null entry means never made or already
    // gone.
    std::array<QPointer<StandInWindow>, 4> made;
    const QStringList names{"frmUGrSearch", "frmTxtSearch", "frmVinSearch", "frmPartSearch"};
    for (int t = 0; t < 4; ++t) {
        auto make = [&made, &names, t]() -> StandInWindow* {
            // The window is made on the first request and reused afterwards. This lets the test
            // tell from an empty entry that a refused click did not even ask for the window.
            if (!made[size_t(t)]) made[size_t(t)] = new StandInWindow(names[t]);
            return made[size_t(t)];
        };
        if (t == 0)
            w->groupBrowserWindow = make;
        else
            w->tabWindow[size_t(t)] = make;
    }
    // The hooks were set after the window was built, so the tabs have to be brought up to date
    // before a click can reach them.
    w->UpdateCommands();
    for (QLabel* tab : w->imgLeftTab)
        EXPECT_TRUE(tab->isEnabled());

    // without a vehicle: the large groups, the group browser tab and the catalogue page tab
    click(w->imgTopGr[3]);
    click(w->imgLeftTab[0]);
    click(w->imgLeftTab[1]);
    // A refused click leaves no trace: the index, the pictures and the hooks are all untouched.
    EXPECT_EQ(w->lblNowIDX->text(), "0");
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(shows(w->imgTopGr[size_t(i)], w->pictures.bsTopGrX[size_t(i)])) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(shows(w->imgLeftTab[size_t(i)], w->pictures.bsLeftX[size_t(i)])) << i;
    EXPECT_FALSE(made[0]);
    EXPECT_FALSE(made[1]);

    // the VIN search and the part search need no vehicle
    click(w->imgLeftTab[2]);
    ASSERT_TRUE(made[2]);
    // The main window wraps the tab's window in an MDI sub-window, which is therefore the parent
    // to look at.
    auto* sub = qobject_cast<QMdiSubWindow*>(made[2]->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->mdiArea(), w->mdiArea);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(shows(w->imgLeftTab[size_t(i)],
                          i == 2 ? w->pictures.bsLeftO[size_t(i)] : w->pictures.bsLeftX[size_t(i)]));
    // The hint goes to two places, the state and the label in the status bar, and both must agree.
    EXPECT_EQ(s.lastStatusText, GetLabel(s, "MESSAGE", 8));
    EXPECT_EQ(w->msgBarText->text(), GetLabel(s, "MESSAGE", 8));

    // with a vehicle: a left click selects the large group and filters the group browser
    showVehicle();
    ASSERT_TRUE(w->VehicleShown());
    // One click does several things: it stores the index, swaps the pictures, brings the group
    // browser tab to the front and filters the browser.
    click(w->imgTopGr[3]);
    EXPECT_EQ(w->lblNowIDX->text(), "3");
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(shows(w->imgTopGr[size_t(i)],
                          i == 3 ? w->pictures.bsTopGrO[size_t(i)] : w->pictures.bsTopGrX[size_t(i)]));
    EXPECT_TRUE(shows(w->imgLeftTab[0], w->pictures.bsLeftO[0]));
    ASSERT_TRUE(made[0]);
    // Exactly one call, although the browser was only made by this click: opening it must not
    // filter by group 0 first and by group 3 afterwards.
    EXPECT_EQ(made[0]->calls, QStringList{"UGrMatch 3"});
    EXPECT_TRUE(made[0]->hasLargeGroup);

    // the group match mode "ALL" filters by all the groups
    s.g_UGrMatchMode = "ALL";
    // The mode is taken from the state at the time of the selection, so the change takes effect
    // without reopening the browser.
    w->SelectLargeGr(5);
    EXPECT_EQ(made[0]->calls.last(), "UGrMatchAll 5");

    // other buttons change neither the large group nor the pictures
    made[0]->calls.clear();
    click(w->imgTopGr[1], Qt::RightButton);
    click(w->imgTopGr[2], Qt::MiddleButton);
    EXPECT_EQ(w->lblNowIDX->text(), "5");
    EXPECT_TRUE(shows(w->imgTopGr[5], w->pictures.bsTopGrO[5]));
    EXPECT_TRUE(shows(w->imgTopGr[1], w->pictures.bsTopGrX[1]));
    EXPECT_TRUE(made[0]->calls.isEmpty());

    // the catalogue page comes to the front and lays itself out
    click(w->imgLeftTab[1]);
    ASSERT_TRUE(made[1]);
    EXPECT_EQ(made[1]->calls, QStringList{"G_FormResize"});
    EXPECT_TRUE(shows(w->imgLeftTab[1], w->pictures.bsLeftO[1]));
}

TEST_F(MainWindow, GroupTabBeforeAnyFilterFiltersTheCurrentGroupOrTheFirst) {
    const struct {
        bool tileShown;
        QString expected;
    } cases[] = {{true, "UGrMatch 4"}, {false, "UGrMatch 0"}};
    for (const auto& c : cases) {
        // A new browser for each case, because the first filter changes how the tab behaves
        // afterwards.
        QPointer<StandInWindow> browser = new StandInWindow("frmUGrSearch");
        w->groupBrowserWindow = [&browser]() -> ui::GroupBrowserChild* { return browser; };
        w->UpdateCommands();
        showVehicle();
        // Stands for a large group chosen earlier. With tiles shown the tab filters by this group
        // 4, without them it starts at group 0.
        w->lblNowIDX->setText("4");
        browser->tiles = c.tileShown;
        browser->hasLargeGroup = false; // a browser loaded afresh
        click(w->imgLeftTab[0]);
        EXPECT_EQ(browser->calls, QStringList{c.expected}) << c.tileShown;
        // once filtered, the tab only brings the browser to the front
        browser->calls.clear();
        // The browser now reports a large group, so a second click must not filter again.
        click(w->imgLeftTab[0]);
        EXPECT_TRUE(browser->calls.isEmpty());
        // Deleting the browser also takes it out of the main window, so the next case starts
        // without it.
        delete browser;
    }
}

TEST_F(MainWindow, VehiclePanelShowsTheVehicleOfTheState) {
    QDir(app.data("")).mkpath("CARIMG");
    QImage sedan(480, 240, QImage::Format_RGB32);
    // A single colour survives scaling, so the pixel in the middle of the displayed picture can be
    // compared exactly.
    sedan.fill(QColor(10, 200, 30));
    ASSERT_TRUE(sedan.save(app.data("CARIMG/SEDAN.PNG"))); // found without regard to case

    const struct {
        QString catalogue, vin, optStr;
        // The caption is the VIN, a space and the catalogue in brackets. Without a VIN the space
        // stays in front: " (K10)".
        QString caption;
        // The detail button needs both a VIN and an option string; the second and third cases each
        // lack one of them.
        bool ownPicture, detailButton;
    } cases[] = {
        {"K10", "", "", " (K10)", false, false},         // chosen by model, no picture row
        {"A100", "", "*A1*B2*", " (A100)", true, false}, // by model: no VIN, no detail
        {"A100", "KMHXX00XXXX000001", "", "KMHXX00XXXX000001 (A100)", true, false}, // no option string
        {"A100", "KMHXX00XXXX000001", "*A1*B2*", "KMHXX00XXXX000001 (A100)", true, true},
        {"B200", "", "", " (B200)", false, false}, // a catalogue whose picture name is empty
    };
    for (const auto& c : cases) {
        // Set before showVehicle(), which leaves the option string alone but refreshes the panel
        // that depends on it.
        s.car.i_OptStr = c.optStr;
        showVehicle(c.catalogue, c.vin);
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(w->lblCarName->text(), "Sedan");
        EXPECT_TRUE(w->picExImage->isHidden());
        EXPECT_TRUE(w->VehicleShown());
        EXPECT_EQ(!w->btnVinDetail->isHidden(), c.detailButton) << qPrintable(c.caption);
        const QImage shown = w->imgCar->pixmap().toImage();
        if (c.ownPicture) {
            // The source is 480 pixels wide; the picture must not come out wider than its label.
            EXPECT_LE(shown.width(), w->imgCar->width());
            EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(10, 200, 30));
        } else {
            EXPECT_TRUE(shows(w->imgCar, w->pictures.imgNoCar)) << qPrintable(c.caption);
        }
    }
    // a picture name whose file is missing
    QFile::remove(app.data("CARIMG/SEDAN.PNG"));
    // The same catalogue is shown again, so the file has to be looked up anew and not taken from
    // the earlier display.
    showVehicle("A100");
    EXPECT_TRUE(shows(w->imgCar, w->pictures.imgNoCar));

    // the production date and the attribute line
    const struct { QString date, shown; } dates[] = {{"20210315", "2021/03/15"}, {"202103", "2021/03/  "}};
    // A date without a day keeps its shape: "202103" is shown with two spaces in place of the day.
    for (const auto& d : dates) {
        s.car.i_PDate = d.date;
        w->DispCarInfo();
        EXPECT_EQ(w->lblPdate->text(), d.shown);
    }
    s.car.i_VinUCC = {};
    s.car.i_VinUCC[1] = "A";
    s.car.i_VinUCC[2] = "Q";
    w->DispCarInfo();
    // Slot 1 with code A gives the key "SD" + "01" + "A", whose name is followed by ">>". Slot 2
    // holds Q and adds nothing. The line is read through DataText(), and the tool tip must carry
    // the same text.
    EXPECT_EQ(ui::DataText(w->lblUCCDesc), s.uccNameMap.value("SD01A") + ">>");
    EXPECT_EQ(w->lblUCCDesc->toolTip(), ui::DataText(w->lblUCCDesc));
    s.car.i_VinUCC = {};
    // Codes that stand only in slots 8 to 10 do not appear in the line, so it stays empty.
    s.car.i_VinUCC[8] = "A";
    s.car.i_VinUCC[9] = "A";
    s.car.i_VinUCC[10] = "A";
    w->DispCarInfo();
    EXPECT_EQ(w->lblUCCDesc->text(), "");
}

TEST_F(MainWindow, ColourSwatchesAsTheVehicleWindowsSetThem) {
    // The calls go through the interface that the vehicle windows use, not through the window's
    // own type.
    vehicle::VehicleHost& host = *w;
    host.ShowVinPanel(true);
    EXPECT_FALSE(w->panVinInfo->isHidden());
    EXPECT_TRUE(w->picExImage->isHidden());
    host.ShowExterior("WAW", "B5B", "White, Blue", QColor(250, 250, 250), QColor(0, 0, 200));
    host.ShowInterior("HAA", "Black", QColor(20, 20, 20));
    EXPECT_EQ(w->lblExColor[0]->text(), "WAW");
    EXPECT_EQ(w->lblExColor[1]->text(), "B5B");
    // The swatch colour is the background role of the label's palette, which can be read without
    // painting anything.
    EXPECT_EQ(w->picExColor[1]->palette().color(QPalette::Window), QColor(0, 0, 200));
    EXPECT_FALSE(w->picExColor[0]->isHidden());
    EXPECT_EQ(w->picExColor[0]->toolTip(), "White, Blue");
    EXPECT_EQ(w->lblInColor->text(), "HAA");
    EXPECT_EQ(w->picInColor->toolTip(), "Black");
    EXPECT_EQ(w->picInColor->palette().color(QPalette::Window), QColor(20, 20, 20));

    // Three separate steps: first the tips go, then the swatches are hidden, and the codes stay
    // until the vehicle is reset.
    host.ClearExteriorTips();
    EXPECT_EQ(w->lblExColor[1]->toolTip(), "");
    EXPECT_EQ(w->lblExColor[1]->text(), "B5B"); // the captions stay
    host.HideExteriorSwatches();
    host.HideInteriorSwatch();
    EXPECT_TRUE(w->picExColor[0]->isHidden() && w->picExColor[1]->isHidden() && w->picInColor->isHidden());
    // the vehicle reset of the core blanks the captions through the state's hook
    core::ClearCarInfo(s);
    // The joined text is empty only if all three captions are.
    EXPECT_EQ(w->lblExColor[0]->text() + w->lblExColor[1]->text() + w->lblInColor->text(), "");
    host.ShowVinPanel(false);
    EXPECT_TRUE(w->panVinInfo->isHidden());
}

TEST_F(MainWindow, OrderingFromThePopupUsesTheRightClickedGrid) {
    auto fill = [](platform::Grid& g, const QString& part) {
        g.setMaxCols(17);
        g.setMaxRows(1);
        g.setCellText(2, 1, part);
        g.setCellText(8, 1, "1");
        g.setRowSelected(1, true);
    };
    platform::Grid keyParts, parts;
    // Both grids have a selected row, but only the second is handed to the popup. The part of the
    // first must not turn up in the bag.
    fill(keyParts, "11111 22222");
    fill(parts, "28113 25000");
    w->ShowPartsPopup("2811325000", 1, &parts, QPoint(10, 10));
    EXPECT_EQ(w->g_PopPartNo, "2811325000");
    EXPECT_EQ(w->g_PopRow, 1);
    w->mnuOrder->trigger();
    // The popup is still open after an action is triggered from code, so the test closes it
    // itself.
    w->mnuShopbag->hide();
    auto rs = s.g_DbUser->query("SELECT PARTNO FROM SHOPLIST");
    QStringList ordered;
    while (rs.next())
        ordered << rs.field(0);
    // The grid shows "28113 25000", while the bag stores the number without the space.
    EXPECT_EQ(ordered, QStringList{"2811325000"});
    EXPECT_TRUE(shows(w->imgShop, w->pictures.imgShopOn));

    w->mnuPNITEM->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2811325000");
    // Emptied in between, or the second command could pass on the text that the first one left.
    QGuiApplication::clipboard()->clear();
    w->mnuClipPart->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2811325000");
}

TEST_F(MainWindow, BagPictureOpensTheBagAndThePopupOpensThePriceEditor) {
    QList<QPointer<QDialog>> opened;
    // Shows the dialog and returns at once instead of waiting for it to close, so the test can use
    // its controls afterwards. The guarded pointers notice if a dialog deletes itself.
    ui::SetModalRunner([&opened](QDialog& d) {
        opened << QPointer<QDialog>(&d);
        d.show();
        return 0;
    });
    s.g_DbUser->execute(
        "INSERT INTO SHOPLIST (PARTNO, QTY, SHOPYM, SHOPSEQ) VALUES ('2811025000', 2, '202612', 1)");
    click(w->imgShop);
    ASSERT_EQ(opened.size(), 1);
    auto* bag = qobject_cast<shopping::frmShopJob*>(opened[0].data());
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->parentWidget(), w.get());
    EXPECT_EQ(bag->shownTab(), 0);
    EXPECT_EQ(bag->panShop->sprShop->maxRows(), 1);
    EXPECT_TRUE(shows(w->imgShop, w->pictures.imgShopOn)) << "the bag window shows the bag picture full";
    bag->close();
    // Lets the closing finish before the next dialog is opened.
    pump();

    // "update price" on a key-parts row: the stored price shows in that row
    s.g_DbCatalog->execute(
        "CREATE TABLE IF NOT EXISTS MDBITMPF (ITPTNO TEXT, ITOPNC TEXT, ITEFIN TEXT, ITEFOT TEXT)");
    platform::Grid keyParts;
    keyParts.setMaxCols(17);
    keyParts.setMaxRows(2);
    // Row 2 is the right-clicked one, and the price has to come back into this row of this grid.
    w->ShowPartsPopup("2811025000", 2, &keyParts, QPoint(10, 10));
    w->mnuShopbag->hide();
    w->mnuUpdatePrice->trigger();
    ASSERT_EQ(opened.size(), 2);
    auto* editor = qobject_cast<shopping::frmAddPtPrice*>(opened[1].data());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->txtPtNo->text(), "2811025000");
    editor->txtPrice->setText("100");
    editor->txtDC->setText("0.15");
    editor->btnOK_Click();
    // The editor reports bad input through a dialog, so an empty list means that the values were
    // taken.
    EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
    // Columns 9 to 11 hold price, discount and net price: 100 less 15 percent is 85.
    EXPECT_EQ(keyParts.cellText(9, 2) + "/" + keyParts.cellText(10, 2) + "/" + keyParts.cellText(11, 2),
              "100/0.15/85");
    EXPECT_EQ(s.g_DbUser->scalar("SELECT DCPRICE FROM PARTPRICE WHERE PARTNO = '2811025000'").toDouble(),
              85.0);
}

TEST_F(MainWindow, WebLogInStateFollowsTheSession) {
    // The id is stored trimmed and in capitals, so " kim " becomes KIM.
    s.web.setLoggedIn(" kim ");
    EXPECT_EQ(w->QevLoginState(), "ON");
    EXPECT_TRUE(shows(w->btnQEVLogIn, w->pictures.bsLoginO));
    // The tip changes with the state: label 3 while logged in and label 2 while logged out.
    EXPECT_EQ(w->btnQEVLogIn->toolTip(), GetLabel(s, "MAIN", 3));
    EXPECT_FALSE(w->mnuLogin->isEnabled());
    EXPECT_TRUE(w->mnuLogout->isEnabled());
    EXPECT_EQ(s.web.userId, "KIM");

    // log-out answered No: still on, and nothing was sent
    Dialogs::queueAnswer(MsgAnswer::No);
    w->mnuLogout->trigger();
    ASSERT_EQ(Dialogs::requests().size(), 1);
    EXPECT_EQ(Dialogs::requests()[0].text, testsupport::LabelText("FORM", 23, s.g_Lang));
    EXPECT_EQ(Dialogs::requests()[0].icon, platform::MsgIcon::Question);
    EXPECT_EQ(Dialogs::requests()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(w->QevLoginState(), "ON");
    EXPECT_EQ(s.web.userId, "KIM");
}

TEST_F(MainWindow, LogOutSendsTheIdAndTurnsTheWebLogInOff) {
    // A small local server that gives the same reply to each request and keeps the last one for
    // inspection.
    nettest::RawPeer peer([](const QByteArray&) {
        return nettest::RawPeer::answer(200, "<root><s><result>9</result></s></root>");
    });
    // The second address is a closed port, so the connection fails; the user must end up logged
    // out all the same.
    const struct {
        QString server;
        bool reached;
    } cases[] = {{peer.base(), true}, {QStringLiteral("127.0.0.1:%1").arg(nettest::closedPort()), false}};
    for (const auto& c : cases) {
        s.g_QevUrl = c.server;
        // Each pass logs in again, since the previous one ended logged out.
        s.web.setLoggedIn("kim");
        Dialogs::queueAnswer(MsgAnswer::Yes);
        click(w->btnQEVLogIn); // the picture logs out while on
        if (c.reached) {
            // The space after KIM belongs to the check: it ends the address in the request line,
            // so nothing may follow the id.
            EXPECT_TRUE(peer.lastRequest().contains("GET /Logout?cmd=doLLogout&urusid=KIM "))
                << peer.lastRequest().constData();
        }
        EXPECT_EQ(w->QevLoginState(), "OFF") << qPrintable(c.server); // also when the service is not reached
        EXPECT_TRUE(shows(w->btnQEVLogIn, w->pictures.bsLoginX));
        EXPECT_EQ(w->btnQEVLogIn->toolTip(), GetLabel(s, "MAIN", 2));
        EXPECT_TRUE(w->mnuLogin->isEnabled());
        EXPECT_FALSE(w->mnuLogout->isEnabled());
        EXPECT_EQ(s.web.userId, "");
    }
    // Only the first case may reach the server; a second connection would mean an extra request.
    EXPECT_EQ(peer.connections(), 1);
}

TEST_F(MainWindow, LogInPictureOpensTheWebLogInWhileOff) {
    int opened = 0;
    // With the hook replaced, the picture and the menu command can be counted without opening a
    // window.
    w->openWebLogin = [&] { ++opened; };
    click(w->btnQEVLogIn);
    w->mnuLogin->trigger();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(Dialogs::requests().isEmpty());

    // the program's own web log-in window, on the main window's session
    ui::SetModalRunner([](QDialog& d) {
        d.show();
        return 0;
    });
    // A new main window still has the default hook, which the one of the fixture lost above.
    mdiMain fresh(s);
    fresh.mnuLogin->trigger();
    QWidget* login = testsupport::loadedWindow<core_windows::frmQEVlogin>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->parentWidget(), &fresh);
    // The runner returned while the first log-in window was still open, which is what allows a
    // second attempt here.
    fresh.mnuLogin->trigger(); // a second one does not open beside it
    EXPECT_EQ(testsupport::loadedWindows<core_windows::frmQEVlogin>().size(), 1);
}

TEST_F(MainWindow, FindBoxChecksTheTextAndItsKeys) {
    const struct {
        QString text;
        bool vehicle;
        // The expected messages. A single space counts as no text, and "A" is refused as too short
        // only while a vehicle is shown.
        QStringList told;
    } cases[] = {
        {" ", false, {GetLabel(s, "MESSAGE", 2)}},
        {"", true, {GetLabel(s, "MESSAGE", 2)}},
        {"A", true, {GetLabel(s, "MSG", 6)}},
        {"A", false, {}},
        {"AB", false, {}},
        {"AB", true, {}},
    };
    for (const auto& c : cases) {
        if (c.vehicle)
            showVehicle();
        else
            w->btnReload_Click();
        // Preparing the vehicle may ask something itself, so only the dialogs of the Go click are
        // kept.
        Dialogs::clearRequests();
        w->cboFindStr->setEditText(c.text);
        click(w->btnGo);
        EXPECT_EQ(messages(), c.told) << qPrintable(c.text) << " vehicle " << c.vehicle;
    }

    // Enter runs the same checks; a text of one character is too short whatever the vehicle
    showVehicle();
    Dialogs::clearRequests();
    w->cboFindStr->setEditText("A");
    key(w->cboFindStr, Qt::Key_Return);
    w->btnReload_Click();
    key(w->cboFindStr, Qt::Key_Return);
    // Two messages, one with a vehicle and one without. Go stays silent for "A" without a vehicle,
    // but Enter does not.
    EXPECT_EQ(messages(), (QStringList{testsupport::LabelText("MSG", 6, s.g_Lang),
                                       testsupport::LabelText("MSG", 6, s.g_Lang)}));
    EXPECT_EQ(w->cboFindStr->count(), 0); // Enter adds no list entry

    // Esc empties the box; Ctrl+X, Ctrl+C and Ctrl+V go through the clipboard
    QLineEdit* edit = w->cboFindStr->lineEdit();
    w->cboFindStr->setEditText("28113 25000");
    key(w->cboFindStr, Qt::Key_Escape);
    EXPECT_EQ(w->cboFindStr->currentText(), "");
    w->cboFindStr->setEditText("28113 25000");
    // Selects the first five characters; cutting them leaves " 25000" with its leading space.
    edit->setSelection(0, 5);
    key(w->cboFindStr, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "28113");
    EXPECT_EQ(w->cboFindStr->currentText(), " 25000");
    // Position 6 is the end of " 25000", so the pasted text is added behind it.
    edit->setCursorPosition(6);
    key(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->cboFindStr->currentText(), " 2500028113");
    edit->setSelection(1, 5);
    // The clipboard still holds the cut text, so it is emptied to prove that Ctrl+C fills it.
    QGuiApplication::clipboard()->clear();
    key(w->cboFindStr, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "25000");
    EXPECT_EQ(w->cboFindStr->currentText(), " 2500028113");
}

// The frame reaches its working windows only through their typed interfaces: the options tell
// every loaded one of the new price switches, new attribute codes refresh the active one only,
// and a new VIN closes the windows of the old vehicle but leaves the VIN search.
TEST_F(MainWindow, WorkingWindowsAreReachedThroughTheirInterfaces) {
    std::array<QPointer<StandInWindow>, 4> made;
    for (int t = 0; t < 4; ++t) {
        auto make = [&made, t]() -> StandInWindow* {
            if (!made[size_t(t)]) made[size_t(t)] = new StandInWindow(QStringLiteral("frmTab%1").arg(t));
            return made[size_t(t)];
        };
        if (t == 0)
            w->groupBrowserWindow = make;
        else
            w->tabWindow[size_t(t)] = make;
    }
    w->UpdateCommands();
    showVehicle();
    // The catalogue page is opened last so that it is the active window when the refresh comes.
    for (int t : {0, 2, 1})
        w->imgLeftTab_Click(t);
    // Opening the tabs has already logged calls; they are dropped so that each later check sees
    // only its own.
    for (auto& m : made)
        if (m) m->calls.clear();

    w->RefreshActiveChild();
    EXPECT_EQ(made[1]->calls, QStringList{"VehicleChanged"}) << "the page is on top";
    EXPECT_TRUE(made[0]->calls.isEmpty());
    EXPECT_TRUE(made[2]->calls.isEmpty());

    w->mnuOpt->trigger();
    auto* options = testsupport::loadedWindow<core_windows::frmOption>();
    ASSERT_NE(options, nullptr);
    // Closing the options window is what announces the price switches.
    options->btnClose_Click();
    // Each open window is told exactly once, whether or not it is in front.
    for (int t : {0, 1, 2})
        EXPECT_EQ(made[size_t(t)]->calls.count("PriceSwitchesChanged"), 1) << t;
    EXPECT_FALSE(made[3]) << "a tab never opened is not made for it";

    w->CloseVehicleWindows();
    // Windows may be removed by deferred deletion, so the pointers are reliable only after this.
    pump();
    EXPECT_FALSE(made[0]);
    EXPECT_FALSE(made[1]);
    EXPECT_TRUE(made[2]) << "the VIN search stays";
}

TEST_F(MainWindow, ReloadForgetsTheVehicleAndOpensTheModelFinder) {
    int finders = 0;
    w->openModelFinder = [&] { ++finders; };
    QPointer<StandInWindow> browser = new StandInWindow("frmUGrSearch");
    w->groupBrowserWindow = [&browser]() -> ui::GroupBrowserChild* { return browser; };
    // Stands for the vehicle information window, which belongs to the old vehicle and must go with
    // it.
    QPointer<StandInWindow> info = new StandInWindow("frmVinInfo");
    w->openVehicleInfo = [&info](const QPoint&, bool) -> QWidget* { return info; };
    w->UpdateCommands();
    showVehicle("A100", "KMHXX00XXXX000001");
    s.car.i_VinUCC[1] = "A";
    // The reload has to empty this map as well, so it is given an entry whose loss can be seen.
    s.partLineMap.insert("G|1|2|3|P", "O");
    w->ShowExterior("WAW", "WAW", "White", Qt::white, Qt::white);
    w->SelectLargeGr(2);
    w->ShowChild(*browser);
    w->btnVinDetail_Click();
    // Puts a text into the status bar, so that the check for an empty one below means something.
    core::ShowStatusLabel(s, "MESSAGE", 8);

    click(w->btnReload);
    pump();
    EXPECT_EQ(finders, 1);
    EXPECT_EQ(s.car.i_BPCNo, "");
    EXPECT_EQ(s.car.i_VinUCC[1], "");
    EXPECT_TRUE(s.partLineMap.isEmpty());
    EXPECT_FALSE(w->picExImage->isHidden());
    EXPECT_FALSE(w->VehicleShown());
    EXPECT_EQ(w->lblCarName->text(), "");
    EXPECT_EQ(w->lblUCCDesc->text(), "");
    // The car picture is removed altogether; the no-picture image is for a vehicle that lacks one.
    EXPECT_TRUE(w->imgCar->pixmap().isNull());
    EXPECT_EQ(w->lblExColor[0]->text(), "");
    EXPECT_EQ(w->msgBarText->text(), "");
    EXPECT_FALSE(browser) << "the group browser is unloaded";
    EXPECT_FALSE(info) << "the vehicle information window is unloaded";
    EXPECT_TRUE(w->mdiArea->subWindowList().isEmpty());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(shows(w->imgTopGr[size_t(i)], w->pictures.bsTopGrX[size_t(i)]));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(shows(w->imgLeftTab[size_t(i)], w->pictures.bsLeftX[size_t(i)]));
    // no vehicle: the large groups do nothing until the model finder sets one
    click(w->imgTopGr[4]);
    // The index keeps the 2 chosen before the reload: only the picture is unmarked, and the click
    // on group 4 did not change it.
    EXPECT_EQ(w->lblNowIDX->text(), "2");
}

TEST_F(MainWindow, VinDetailOpensBesideTheVinPanelWhenTheWindowExists) {
    s.car.i_OptStr = "*A1*";
    showVehicle("A100", "KMHXX00XXXX000001");
    w->ShowVinPanel(true);
    EXPECT_FALSE(w->btnVinDetail->isHidden());
    EXPECT_FALSE(w->btnVinDetail->isEnabled()); // no vehicle information window yet

    QList<std::pair<QPoint, bool>> opened;
    // Records position and view and returns null, so both clicks reach the hook and no window is
    // opened.
    w->openVehicleInfo = [&](const QPoint& at, bool listView) -> QWidget* {
        opened.append({at, listView});
        return nullptr;
    };
    w->UpdateCommands();
    ASSERT_TRUE(w->btnVinDetail->isEnabled());
    w->show();
    pump();
    for (const QString view : {"TABLE", "LIST"}) {
        // The view is read from the ini file at each click: "TABLE" gives false and "LIST" gives
        // true.
        core::WriteIniQuoted("TAV", "VOPTVIEWTYPE", view, s.g_IniPath);
        w->btnVinDetail->click();
    }
    ASSERT_EQ(opened.size(), 2);
    // The bottom right corner of the panel in screen coordinates. The window has not moved since
    // the clicks, so computing it afterwards gives the same point.
    const QPoint corner = w->panVinInfo->mapToGlobal(QPoint(w->panVinInfo->width(), w->panVinInfo->height()));
    EXPECT_EQ(opened[0].first, corner);
    EXPECT_FALSE(opened[0].second);
    EXPECT_TRUE(opened[1].second);
}

TEST_F(MainWindow, MenuCommandsOpenTheCoreWindowsAndExitEndsTheProgram) {
    s.g_Lang = "RU";
    w->show();
    QList<QPointer<QDialog>> shownModally;
    ui::SetModalRunner([&shownModally](QDialog& d) {
        shownModally << QPointer<QDialog>(&d);
        d.show();
        return 0;
    });
    // the Help menu opened from the menu bar and its Help item clicked
    QMenuBar* bar = w->menuBar();
    // The menu is opened with mouse clicks at the positions of its items, so the way through the
    // menu bar is tested and not just the action.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w->mnuHelpTop->menuAction()).center());
    ASSERT_TRUE(w->mnuHelpTop->isVisible());
    QTest::mouseClick(w->mnuHelpTop, Qt::LeftButton, {}, w->mnuHelpTop->actionGeometry(w->mnuHelp).center());
    ASSERT_EQ(shownModally.size(), 1) << "the help window is shown modally";
    auto* help = qobject_cast<core_windows::frmHelp*>(shownModally[0].data());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->parentWidget(), w.get()) << "owned by the main window";
    // The state is in Russian, yet the page comes from the "eg" folder.
    EXPECT_TRUE(help->currentPage().endsWith("Dhelp/eg/vhelp00.htm")) << qPrintable(help->currentPage());
    help->close();

    bool aboutShown = false;
    // Type and owner are checked inside the runner, because the dialog is closed there and may no
    // longer exist afterwards.
    ui::SetModalRunner([&](QDialog& d) {
        aboutShown = qobject_cast<core_windows::frmAbout*>(&d) != nullptr && d.parentWidget() == w.get();
        d.close();
        return 0;
    });
    w->mnuAbout->trigger();
    EXPECT_TRUE(aboutShown);

    w->mnuChkMem->trigger();
    // The second trigger must find the window that is already open instead of making another; the
    // same holds for the options below.
    w->mnuChkMem->trigger();
    EXPECT_EQ(testsupport::loadedWindows<core_windows::frmChkMem>().size(), 1);
    w->mnuOpt->trigger();
    w->mnuOpt->trigger();
    EXPECT_EQ(testsupport::loadedWindows<core_windows::frmOption>().size(), 1);

    w->show();
    w->mnuExit->trigger();
    // Counted by the fixture's endProgram, which stands in for the real end of the program.
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(w->isVisible());
    // The hook must be released on exit, so that it no longer receives messages for a closed
    // window.
    EXPECT_FALSE(w->windowHook->isAttached());
}

TEST_F(MainWindow, PopupMemoOpensTheEditorAndTheMenuTheManager) {
    QList<QPointer<QDialog>> opened;
    ui::SetModalRunner([&opened](QDialog& d) {
        opened << QPointer<QDialog>(&d);
        d.show();
        return 0;
    });
    platform::Grid list;
    list.setMaxCols(17);
    list.setMaxRows(1);
    // The memo command is disabled at the start and becomes available once the popup has a part.
    w->ShowPartsPopup("2811025000", 1, &list, QPoint(10, 10));
    w->mnuShopbag->hide();
    ASSERT_TRUE(w->mnutxtMEMO->isEnabled());
    w->mnutxtMEMO->trigger();
    ASSERT_EQ(opened.size(), 1);
    auto* editor = qobject_cast<part_search::frmUserMemo*>(opened[0].data());
    ASSERT_NE(editor, nullptr);
    editor->txtMemo->setPlainText("check the seal");
    editor->btnAdd_Click();
    // Esc reports too: the map knows the part's memo at once
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Leaves the editor with Esc instead of a button, since this way out has to update the memo
    // map too.
    QApplication::sendEvent(editor, &esc);
    pump();
    // The map marks a part that has a memo with "O", under the part number without spaces; the
    // text itself is in the user database.
    EXPECT_EQ(s.partMemoMap.value("2811025000"), "O");
    EXPECT_EQ(s.g_DbUser->scalar("SELECT PMMEMO FROM PARTMEMO WHERE PMPTNO = '2811025000'").toString(),
              "check the seal");

    // the memo manager: one window, modeless, with the command's caption
    w->mnuMemoManager->trigger();
    // The manager is searched for among the children of the main window, which also proves who
    // owns it.
    auto managers = w->findChildren<part_search::frmMemoManage*>();
    ASSERT_EQ(managers.size(), 1);
    EXPECT_EQ(managers[0]->windowTitle(), w->mnuMemoManager->text());
    EXPECT_FALSE(managers[0]->isModal());
    w->mnuMemoManager->trigger();
    EXPECT_EQ(w->findChildren<part_search::frmMemoManage*>().size(), 1);
    managers[0]->close();
    // Closes the manager completely before the fixture takes the main window down.
    pump();
}
