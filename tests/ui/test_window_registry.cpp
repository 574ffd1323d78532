#include "core/AppState.h"
#include "ui/WindowRegistry.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using ui::WindowRegistry;

namespace {

// A window with the public operations that other windows call by name.
class LangWindow : public QWidget {
    Q_OBJECT
public:
    int setLangCalls = 0;
    int resizeCalls = 0;
    Q_INVOKABLE void SetLang() { ++setLangCalls; }
    Q_INVOKABLE void G_FormResize() { ++resizeCalls; }
};

// A window without SetLang.
class PlainWindow : public QWidget {
    Q_OBJECT
public:
    int other = 0;
    Q_INVOKABLE void Other() { ++other; }
};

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
    EXPECT_EQ(plain.other, 0);
    EXPECT_FALSE(WindowRegistry::hasOperation(&plain, "SetLang"));
    EXPECT_TRUE(WindowRegistry::hasOperation(&a, "SetLang"));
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
    EXPECT_EQ(r.ApplyLanguage(s), 1);
    EXPECT_EQ(a.setLangCalls, 1);
    EXPECT_EQ(lbl->font().family(), "Noto Sans CJK KR") << "a window without SetLang still gets its fonts";
    EXPECT_EQ(lbl->font().pointSize(), 9);
}

TEST(WindowRegistry, NamesCompareInCapitalsAndOperationsGoOnlyToWindowsOfThatName) {
    WindowRegistry r;
    LangWindow page1, page2, other;
    r.add(&page1, "frmTxtSearch");
    r.add(&page2, "FRMTXTSEARCH");
    r.add(&other, "frmPartSearch");
    EXPECT_EQ(r.find("frmtxtsearch").size(), 2);
    EXPECT_EQ(r.first("FrmTxtSearch"), &page1);
    EXPECT_TRUE(r.isLoaded("FRMPARTSEARCH"));
    EXPECT_EQ(r.nameOf(&other), "FRMPARTSEARCH");
    EXPECT_EQ(r.callOn("FRMTXTSEARCH", "G_FormResize"), 2);
    EXPECT_EQ(page1.resizeCalls, 1);
    EXPECT_EQ(page2.resizeCalls, 1);
    EXPECT_EQ(other.resizeCalls, 0);
    EXPECT_EQ(r.callOn("frmNotLoaded", "G_FormResize"), 0);
    EXPECT_EQ(r.callOn("frmPartSearch", "NoSuchOperation"), 0);
}

TEST(WindowRegistry, AWindowLeavesWhenItIsDestroyed) {
    WindowRegistry r;
    auto gone = std::make_unique<LangWindow>();
    LangWindow stays;
    r.add(gone.get(), "frmGone");
    r.add(&stays, "frmStays");
    r.add(&stays, "frmStays"); // registering twice keeps one entry
    EXPECT_EQ(r.loaded().size(), 2);
    gone.reset();
    EXPECT_FALSE(r.isLoaded("frmGone"));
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
    EXPECT_EQ(r.nameOf(&named), "FRMNAMED");
    EXPECT_EQ(r.nameOf(&unnamed), "LANGWINDOW");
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
    EXPECT_EQ(r.activeChild(), page);
    EXPECT_EQ(r.activeChildName(), "FRMTXTSEARCH");
    area.setActiveSubWindow(subBrowser);
    EXPECT_EQ(r.activeChildName(), "FRMUGRSEARCH");
}

#include "test_window_registry.moc"
