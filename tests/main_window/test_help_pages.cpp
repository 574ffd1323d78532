// The help pages that ship with the program: the same pages in every help folder, links between
// pages that resolve, and a page for every help code the windows open.

#include "TestSupport.h"
#include "core/AppState.h"
#include "core/Codes.h"
#include "core/TextRoutines.h"
#include "main_window/mdiMainRules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QStringList kHelpFolders{"kr", "ch", "eg"};

QString helpRoot() {
    return testsupport::sourcePath(QStringLiteral("data/Dhelp"));
}

QSet<QString> pagesOf(const QString& folder) {
    const QStringList names = QDir(helpRoot() + u'/' + folder).entryList({"*.htm"}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// The targets of the page's links, without a "#fragment".
QStringList linksOf(const QString& html) {
    static const QRegularExpression href(QStringLiteral(R"re(<a\s[^>]*href\s*=\s*"([^"]*)")re"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (auto it = href.globalMatch(html); it.hasNext();)
        out << it.next().captured(1).section(u'#', 0, 0);
    return out;
}

// Every help page name the program's sources open ("vhelp....htm" in a string literal).
QSet<QString> helpCodesInSources() {
    static const QRegularExpression literal(QStringLiteral(R"re("(vhelp[A-Za-z0-9_]*\.htm)")re"));
    QSet<QString> codes;
    QDirIterator it(testsupport::sourcePath(QStringLiteral("src")), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString text = readText(it.next());
        for (auto m = literal.globalMatch(text); m.hasNext();)
            codes.insert(m.next().captured(1));
    }
    return codes;
}

TEST(HelpPages, EveryPageExistsInEveryHelpFolder) {
    const QSet<QString> english = pagesOf("eg");
    ASSERT_FALSE(english.isEmpty()) << qPrintable(helpRoot());
    for (const QString& folder : kHelpFolders) {
        const QSet<QString> pages = pagesOf(folder);
        for (const QString& page : english)
            EXPECT_TRUE(pages.contains(page)) << qPrintable(folder + u'/' + page) << " is missing";
        for (const QString& page : pages)
            EXPECT_TRUE(english.contains(page)) << qPrintable(folder + u'/' + page) << " has no English page";
    }
}

TEST(HelpPages, EveryLinkResolvesAndEveryPageIsReachableFromTheFirstPage) {
    for (const QString& folder : kHelpFolders) {
        const QDir dir(helpRoot() + u'/' + folder);
        const QSet<QString> pages = pagesOf(folder);
        QSet<QString> reached{QStringLiteral("vhelp00.htm")};
        QStringList queue{QStringLiteral("vhelp00.htm")};
        while (!queue.isEmpty()) {
            const QString page = queue.takeFirst();
            const QString html = readText(dir.filePath(page));
            ASSERT_FALSE(html.isEmpty()) << qPrintable(folder + u'/' + page);
            for (const QString& target : linksOf(html)) {
                // a page links within its own folder, never out of it
                const bool local = !target.isEmpty() && !target.contains(u'/') && !target.contains(u'\\') &&
                                   !target.contains(u':');
                EXPECT_TRUE(local && pages.contains(target))
                    << qPrintable(folder + u'/' + page) << " links to \"" << qPrintable(target) << "\"";
                if (local && pages.contains(target) && !reached.contains(target)) {
                    reached.insert(target);
                    queue << target;
                }
            }
        }
        for (const QString& page : pages)
            EXPECT_TRUE(reached.contains(page))
                << qPrintable(folder + u'/' + page) << " is linked from no page";
    }
}

TEST(HelpPages, EveryHelpCodeTheWindowsOpenHasItsPageInEveryLanguage) {
    QSet<QString> codes = helpCodesInSources();
    // the help menu: the page of each tab's window and the one for no window on top
    for (int tab = -1; tab < main_window::kLeftTabCount; ++tab)
        codes.insert(main_window::HelpPageFor(tab));
    // the help buttons of the log-in window, the model finder and the four tab windows
    EXPECT_GE(codes.size(), 6);
    for (const QString& lang : core::languageCodes()) {
        core::AppState s;
        s.g_Lang = lang;
        s.appFolder = testsupport::sourcePath(QStringLiteral("data"));
        for (const QString& code : codes)
            EXPECT_TRUE(QFileInfo(core::HelpPagePath(s, code)).isFile())
                << qPrintable(code) << " in " << qPrintable(lang) << ": "
                << qPrintable(core::HelpPagePath(s, code));
    }
}

} // namespace
