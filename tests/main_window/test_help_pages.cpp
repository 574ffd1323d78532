// The help pages the windows open: every help code of the sources and of the help menu has its
// shipped page in the help folder of every language. The pages themselves (the same in every
// folder, links that resolve) are checked by ShippedHelp.

#include "TestSupport.h"
#include "core/AppState.h"
#include "core/Codes.h"
#include "core/TextRoutines.h"
#include "main_window/mdiMainRules.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Every help page name the program's sources name ("vhelp....htm" in a string literal).
QSet<QString> helpCodesInSources() {
    static const QRegularExpression literal(QStringLiteral(R"re("(vhelp[A-Za-z0-9_]*\.htm)")re"));
    QSet<QString> codes;
    QDirIterator it(testsupport::sourcePath(QStringLiteral("src")), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = literal.globalMatch(text); m.hasNext();)
            codes.insert(m.next().captured(1));
    }
    return codes;
}

TEST(HelpPages, EveryHelpCodeTheWindowsOpenHasItsPageInEveryLanguage) {
    QSet<QString> codes = helpCodesInSources();
    // the help buttons of the log-in window, the model finder and the four tab windows
    EXPECT_GE(codes.size(), 6);
    // the help menu: the page of each tab's window and the one for no window on top
    for (int tab = -1; tab < main_window::kLeftTabCount; ++tab)
        codes.insert(main_window::HelpPageFor(tab));
    const QString appFolder = QFileInfo(testsupport::stagePath(QStringLiteral("Dhelp"))).absolutePath();
    for (const QString& lang : core::languageCodes()) {
        core::AppState s;
        s.g_Lang = lang;
        s.appFolder = appFolder;
        for (const QString& code : codes) {
            const QString path = core::HelpPagePath(s, code);
            EXPECT_TRUE(QFileInfo(path).isFile())
                << qPrintable(code) << " in " << qPrintable(lang) << ": " << qPrintable(path);
        }
    }
}

} // namespace
