// The captions of the main window show whole in every language: the frame before a vehicle is
// chosen, and the vehicle panel with a vehicle of the demo data, its attribute line and colours.
// The language menu switches Qt's own texts as well.

#include "CoreFixture.h"
#include "DemoVehicle.h"
#include "TestSupport.h"
#include "TextFit.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SharedMaps.h"
#include "core/Startup.h"
#include "main_window/mdiMain.h"
#include "main_window/mdiMainRules.h"
#include "platform/widgets/Dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

using main_window::mdiMain;
using testsupport::CaptionsFit;

namespace {

// The demo car in the panel, with a status text.
void showVehicle(core::AppState& s, mdiMain& w) {
    maintest::showDemoVehicle(s, w);
    core::ShowStatusLabel(s, "MESSAGE", 8);
}

} // namespace

TEST(TextFit, MainWindowShowsItsCaptionsWholeInEveryLanguage) {
    testsupport::TempFolder app;
    const QString written = testsupport::WriteDemoAppFolder(app.path());
    ASSERT_TRUE(written.isEmpty()) << qPrintable(written);

    for (const QString& lang : testsupport::AllLanguages()) {
        core::AppState s;
        ASSERT_EQ(core::Main(s, app.path()), core::StartupOutcome::Ready);
        s.g_Lang = lang;
        core::LoadUccNames(s);
        mdiMain w(s);
        w.endProgram = [] {};
        w.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(CaptionsFit(&w, lang + " start"));

        showVehicle(s, w);
        QCoreApplication::processEvents();
        EXPECT_TRUE(CaptionsFit(&w, lang + " vehicle"));
        // the attribute line is longer than its room in every language: cut short, whole in its tip
        EXPECT_EQ(w.lblUCCDesc->toolTip(),
                  main_window::UccDescription(s.uccNameMap, s.car.i_CarGB, s.car.i_VinUCC));
    }
}

TEST(TextFit, LanguageMenuMakesTheMessageBoxButtonsAndTheStatusTextSpeakTheNewLanguage) {
    testsupport::AppFolder app;
    core::AppState s;
    testsupport::startUp(s, app);
    mdiMain w(s);
    w.endProgram = [] {};
    auto yes = [] {
        QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text().remove(u'&');
    };
    const struct {
        int item;
        const char* yes;
    } steps[] = {{2, "Ja"}, {7, "Да"}, {3, "Oui"}, {1, "Yes"}};
    core::ShowStatusLabel(s, "MESSAGE", 8);
    for (const auto& step : steps) {
        w.mnuSelLang_Click(step.item);
        EXPECT_EQ(yes(), QString::fromUtf8(step.yes)) << qPrintable(s.g_Lang);
        // the status bar's text is a label too: it speaks the new language at once
        EXPECT_EQ(w.msgBarText->text(), core::GetLabel(s, "MESSAGE", 8)) << qPrintable(s.g_Lang);
    }
}
