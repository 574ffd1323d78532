#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

QString readUtf8(const QString& path, bool* valid) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *valid = false;
        return QString();
    }
    auto decode = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decode(f.readAll());
    *valid = !decode.hasError();
    return text;
}

bool hasScript(const QString& text, char32_t from, char32_t to) {
    for (QChar c : text) {
        if (c.unicode() >= from && c.unicode() <= to) return true;
    }
    return false;
}

} // namespace

// Every help page is shipped in the three help folders (the same pages in each), in the folder's
// language, as a complete page whose links lead to shipped pages of its folder; every page can be
// reached by links from the first page. The pages the windows open are checked by the main
// window's tests (HelpPages).
TEST(ShippedHelp, EveryPageInEveryFolder) {
    const QStringList pages =
        QDir(testsupport::stagePath("Dhelp/eg")).entryList({"*.htm"}, QDir::Files, QDir::Name);
    for (const char* page :
         {"vhelp00.htm", "vhelp01.htm", "vhelp02.htm", "vhelp03.htm", "vhelp04.htm", "vhelp_login.htm"})
        ASSERT_TRUE(pages.contains(QString::fromLatin1(page))) << page << " is not shipped";
    const QRegularExpression title("<title>([^<]+)</title>");
    const QRegularExpression link("<a href=\"([^\"]+)\"");
    // every page takes its look from the one shared style sheet
    ASSERT_TRUE(QFileInfo::exists(testsupport::stagePath("Dhelp/help.css")));
    const QString styleLink = "<link rel=\"stylesheet\" type=\"text/css\" href=\"../help.css\">";
    const QRegularExpression tags("<[^>]*>");
    for (const char* folder : {"kr", "ch", "eg"}) {
        EXPECT_EQ(QDir(testsupport::stagePath(QStringLiteral("Dhelp/%1").arg(folder)))
                      .entryList({"*.htm"}, QDir::Files, QDir::Name),
                  pages)
            << folder << " does not hold the same pages as eg";
        // page -> the pages it links to, for the reachability below
        QHash<QString, QStringList> links;
        for (const QString& page : pages) {
            const QString path = testsupport::stagePath(QStringLiteral("Dhelp/%1/%2").arg(folder, page));
            bool valid = false;
            const QString html = readUtf8(path, &valid);
            ASSERT_TRUE(valid) << qPrintable(path) << " is missing or not UTF-8";
            EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">")) << qPrintable(path);
            EXPECT_TRUE(html.contains(styleLink)) << qPrintable(path);
            const auto t = title.match(html);
            ASSERT_TRUE(t.hasMatch()) << qPrintable(path);
            EXPECT_TRUE(html.contains("<h1>" + t.captured(1) + "</h1>")) << qPrintable(path);
            QString body = html.section("<body>", 1);
            body.remove(tags);
            EXPECT_GT(body.simplified().size(), 200) << qPrintable(path);
            const bool hangul = hasScript(body, 0xAC00, 0xD7A3);
            const bool han = hasScript(body, 0x4E00, 0x9FFF);
            const QString f = QString::fromLatin1(folder);
            const bool rightScript = f == "kr"   ? hangul && !han
                                     : f == "ch" ? han && !hangul
                                                 : !han && !hangul;
            EXPECT_TRUE(rightScript) << qPrintable(path) << " is not in the folder's language";
            for (auto m = link.globalMatch(html); m.hasNext();) {
                const QString target = m.next().captured(1);
                EXPECT_TRUE(pages.contains(target)) << qPrintable(path) << " links to " << qPrintable(target);
                links[page] << target;
            }
        }
        QStringList reached{"vhelp00.htm"};
        for (qsizetype i = 0; i < reached.size(); ++i) {
            for (const QString& target : links.value(reached[i]))
                if (pages.contains(target) && !reached.contains(target)) reached << target;
        }
        for (const QString& page : pages)
            EXPECT_TRUE(reached.contains(page))
                << folder << "/" << qPrintable(page) << " is linked from no page";
    }
}

namespace {

void expectPicture(const QString& name) {
    const QImage one(testsupport::stagePath("pictures/" + name + ".png"));
    const QImage two(testsupport::stagePath("pictures/" + name + "@2x.png"));
    ASSERT_FALSE(one.isNull()) << qPrintable(name) << " is not shipped";
    ASSERT_FALSE(two.isNull()) << qPrintable(name) << "@2x is not shipped";
    EXPECT_EQ(two.size(), one.size() * 2) << qPrintable(name);
}

} // namespace

// Every picture the code asks for by name is shipped, at 100% and at 200%.
TEST(ShippedPictures, EveryPictureTheCodeUsesIsShipped) {
    const QRegularExpression use(
        R"re(\b(Picture|ButtonPictures|load|button)\(\s*(?:[A-Za-z_][\w.>-]*\s*,\s*)?QStringLiteral\("([a-z0-9_]+)"\))re");
    QDirIterator it(testsupport::sourcePath("src"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    int uses = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = use.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            const QString name = match.captured(2);
            const bool button = match.captured(1) == "ButtonPictures" || match.captured(1) == "button";
            expectPicture(name);
            if (button) {
                for (const char* look : {"_hover", "_down", "_disabled"})
                    expectPicture(name + look);
            }
            ++uses;
        }
    }
    EXPECT_GT(uses, 0);
}

// The picture stock of the main window and the lists: large groups, tabs, log-in, bag and jobs,
// the empty car, the start picture, the logo, the mode buttons, the view switch and the cell
// pictures.
TEST(ShippedPictures, TheMainWindowsStockIsShipped) {
    QStringList names{"login_off", "login_on",    "bag_empty", "bag_full", "job",      "nocar",   "start",
                      "logo",      "view_x",      "view_o",    "memo_0",   "memo_1",   "photo_0", "photo_1",
                      "tile_base", "tile_select", "icon_app",  "dlg_wait", "dlg_about"};
    for (const char* code : {"en", "mi", "ch", "bo", "tr", "el"})
        names << QStringLiteral("lgr_%1").arg(code) << QStringLiteral("lgr_%1_on").arg(code);
    for (const char* tab : {"groups", "page", "vin", "parts"})
        names << QStringLiteral("tab_%1").arg(tab) << QStringLiteral("tab_%1_on").arg(tab);
    for (const char* mode : {"ugrmode_on", "ugrmode_all", "txtmode_on", "txtmode_ucc", "txtmode_all"})
        names << QStringLiteral("%1_x").arg(mode) << QStringLiteral("%1_o").arg(mode);
    for (const QString& name : names)
        expectPicture(name);
    // Large-group and tab pictures of one kind share one size, so they can replace each other.
    EXPECT_EQ(QImage(testsupport::stagePath("pictures/lgr_en.png")).size(), QSize(81, 47));
    EXPECT_EQ(QImage(testsupport::stagePath("pictures/lgr_el_on.png")).size(), QSize(81, 47));
    EXPECT_EQ(QImage(testsupport::stagePath("pictures/tab_vin_on.png")).size(), QSize(47, 58));
}
