/*
 * Checks the list of loaded windows: which ones get a new language and fonts, what names they go
 * by, when they leave the list and which child of the main window is active. Two small window
 * classes stand for the two kinds the registry meets, one with a SetLang of its own and one
 * without. In each test the registry is declared before the windows, so it is still alive when
 * they are destroyed.
 */
#include "core/AppState.h"
#include "platform/Database.h"
#include "ui/Localized.h"
#include "ui/WindowRegistry.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using ui::WindowRegistry;

namespace {

// A window whose texts come from the label table; SetLang can be made to fail.
class LangWindow : public QWidget, public ui::Localized {
    Q_OBJECT
public:
    int setLangCalls = 0;
    bool fail = false;
    void SetLang() override {
        // Counted before the throw, so a call that fails is counted too.
        ++setLangCalls;
        if (fail) throw platform::DbError("no such table: FORMLABEL");
    }
};

// A window without texts of its own.
class PlainWindow : public QWidget {};

} // namespace

TEST(WindowRegistry, SetLangReachesEveryLoadedWindowThatHasItAndPassesOverTheOthers) {
    WindowRegistry r;
    LangWindow a, b;
    PlainWindow plain;
    r.add(&a, "frmTxtSearch");
    r.add(&plain, "frmPlain");
    r.add(&b, "frmUGrSearch");
    EXPECT_EQ(r.SetLangAll(), 2);
    EXPECT_EQ(a.setLangCalls, 1);
    EXPECT_EQ(b.setLangCalls, 1);
}

TEST(WindowRegistry, AFailingSetLangIsReportedByNameAndTheOthersStillRun) {
    WindowRegistry r;
    LangWindow broken, after;
    broken.fail = true;
    broken.setObjectName("frmBroken");
    // Added without a name, so the object name set just before is the one the error text carries.
    r.add(&broken);
    r.add(&after, "frmAfter");
    QStringList errors;
    // The result counts the windows whose SetLang was called, including the one that threw.
    EXPECT_EQ(r.SetLangAll(&errors), 2);
    EXPECT_EQ(after.setLangCalls, 1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("frmBroken")) << qPrintable(errors[0]);
    EXPECT_TRUE(errors[0].contains("FORMLABEL")) << qPrintable(errors[0]);
}

TEST(WindowRegistry, ApplyLanguageRunsSetLangThenTheFontsOnEveryWindow) {
    WindowRegistry r;
    LangWindow a;
    PlainWindow plain;
    auto* lbl = new QLabel(&plain);
    lbl->setObjectName("lblCaption");
    r.add(&a, "frmA");
    r.add(&plain, "frmPlain");
    core::AppState s;
    s.g_Lang = "KR";
    // Only the window with a SetLang is counted, although the fonts reach both.
    EXPECT_EQ(r.ApplyLanguage(s), 1);
    EXPECT_EQ(a.setLangCalls, 1);
    EXPECT_EQ(lbl->font().family(), "Noto Sans CJK KR") << "a window without SetLang still gets its fonts";
    EXPECT_EQ(lbl->font().pointSize(), 9);
}

TEST(WindowRegistry, AWindowLeavesWhenItIsDestroyed) {
    WindowRegistry r;
    auto gone = std::make_unique<LangWindow>();
    LangWindow stays;
    r.add(gone.get(), "frmGone");
    r.add(&stays, "frmStays");
    r.add(&stays, "frmStays"); // registering twice keeps one entry
    EXPECT_EQ(r.loaded().size(), 2);
    // Nothing calls remove for this window; destroying it is enough to take it off the list.
    gone.reset();
    EXPECT_EQ(r.nameOf(nullptr), "");
    EXPECT_EQ(r.loaded(), QList<QWidget*>{&stays});
    EXPECT_EQ(r.SetLangAll(), 1);
    r.remove(&stays);
    EXPECT_TRUE(r.loaded().isEmpty());
}

TEST(WindowRegistry, NameDefaultsToTheObjectNameOrTheClassName) {
    WindowRegistry r;
    LangWindow named, unnamed;
    named.setObjectName("frmNamed");
    r.add(&named);
    r.add(&unnamed);
    // Names come back in capitals whatever case they were given in, so "frmNamed" is found as
    // "FRMNAMED".
    EXPECT_EQ(r.nameOf(&named), "FRMNAMED");
    EXPECT_EQ(r.nameOf(&unnamed), "LANGWINDOW");
    // Registering an unnamed window also writes its class name into the object name, there in its
    // own case.
    EXPECT_EQ(unnamed.objectName(), "LangWindow");
    EXPECT_TRUE(WindowRegistry::isRegisteredWindow(&named));
    QWidget loose;
    EXPECT_FALSE(WindowRegistry::isRegisteredWindow(&loose));
}

TEST(WindowRegistry, ActiveChildOfTheMainWindow) {
    WindowRegistry r;
    EXPECT_EQ(r.activeChild(), nullptr);
    QMdiArea area;
    r.setMdiArea(&area);
    EXPECT_EQ(r.activeChildName(), "");
    // Made with new because addSubWindow puts each window inside a sub-window of the area, which
    // then deletes it.
    auto* browser = new LangWindow;
    auto* page = new LangWindow;
    r.add(browser, "frmUGrSearch");
    r.add(page, "frmTxtSearch");
    QMdiSubWindow* subBrowser = area.addSubWindow(browser);
    QMdiSubWindow* subPage = area.addSubWindow(page);
    area.show();
    subBrowser->show();
    subPage->show();
    area.setActiveSubWindow(subPage);
    // The result is the window that was registered, not the QMdiSubWindow that Qt wraps around it.
    EXPECT_EQ(r.activeChild(), page);
    EXPECT_EQ(r.activeChildName(), "FRMTXTSEARCH");
    area.setActiveSubWindow(subBrowser);
    EXPECT_EQ(r.activeChildName(), "FRMUGRSEARCH");
}

#include "test_window_registry.moc"
