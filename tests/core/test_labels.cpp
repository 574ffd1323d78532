/*
 * Checks how label texts are chosen by language, how a status text is filled in, and whether the
 * shipped label database covers the sources. The first two tests put a small database into
 * g_DbLabel through openLabels and steer the lookup with g_Lang. The last one uses neither: it
 * searches the program's source text for label calls and looks up each one it finds in the shipped
 * LABEL.mdb.
 */
#include "CoreFixture.h"
#include "core/Labels.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using core::AppState;

namespace {

// A label database of its own: one label with every language, one with only English.
void openLabels(AppState& s, testsupport::TempFolder& dir) {
    // NOCASE on the type columns is what lets the type "form" find the row stored as FORM. Label 2
    // holds both NULL and empty texts, so the step back to English is tried for both: KR reads a
    // NULL and GE an empty string.
    s.g_DbLabel = testsupport::makeDatabase(
        dir.file("LABEL.mdb"),
        "CREATE TABLE FORMLABEL (LBLTYPE TEXT COLLATE NOCASE, TINDEX INTEGER, LBLKR TEXT, LBLEG TEXT, LBLGE "
        "TEXT,"
        " LBLFR TEXT, LBLSP TEXT, LBLJP TEXT, LBLCH TEXT, LBLRU TEXT);"
        "INSERT INTO FORMLABEL VALUES ('FORM', 1, '확인', 'OK', 'OK', 'Valider', 'Aceptar', '確認', '确定', "
        "'ОК');"
        "INSERT INTO FORMLABEL VALUES ('FORM', 2, NULL, 'English only', '', NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO FORMLABEL VALUES ('MESSAGE', 3, '%d 건', '%d found, %d shown', '', '', '', '', '', '');"
        "CREATE TABLE PGMMSG (MMTYPE TEXT COLLATE NOCASE, MMSEQ INTEGER, MMLKR TEXT, MMLEG TEXT, MMLGE TEXT,"
        " MMLFR TEXT, MMLSP TEXT, MMLJP TEXT, MMLCH TEXT, MMLRU TEXT);"
        "INSERT INTO PGMMSG VALUES ('ABOUT', 1, '안내', 'Notice', 'Hinweis', 'Avis', 'Aviso', '案内', "
        "'说明', 'Примечание');");
}

} // namespace

TEST(Labels, LanguageColumnThenEnglishThenEmpty) {
    testsupport::TempFolder dir;
    AppState s;
    openLabels(s, dir);
    struct Case {
        const char* lang;
        const char* type;
        int index;
        QString expected;
    } cases[] = {
        {"FR", "FORM", 1, "Valider"},
        {"EG", "FORM", 1, "OK"},
        {"KR", "FORM", 2, "English only"},
        {"GE", "FORM", 2, "English only"},
        {"FR", "FORM", 9, ""},
        {"FR", "NOSUCH", 1, ""},
        {"XX", "FORM", 1, "确定"} /* unknown language: the default one */,
        {"RU", "form", 1, "ОК"},
    };
    for (const Case& c : cases) {
        s.g_Lang = c.lang;
        EXPECT_EQ(core::GetLabel(s, c.type, c.index), c.expected)
            << c.lang << " " << c.type << " " << c.index;
    }
    s.g_Lang = "JP";
    // Program messages come from PGMMSG, a table apart from the form labels. A number without a
    // row gives an empty text.
    EXPECT_EQ(core::GetProgramMessage(s, "ABOUT", 1), "案内");
    EXPECT_EQ(core::GetProgramMessage(s, "ABOUT", 2), "");
}

TEST(Labels, StatusTextReplacesEveryPlaceholderAndOnlyPanelOne) {
    testsupport::TempFolder dir;
    AppState s;
    openLabels(s, dir);
    s.g_Lang = "EG";
    QStringList shown;
    // The callback stands in for the status bar and collects the texts in the order they are
    // shown.
    s.showStatusText = [&](const QString& t) { shown << t; };
    // The mark "%d" occurs twice in the text and both become "0". The next call passes no mark, so
    // the text is shown with its placeholders as stored.
    core::ShowStatusLabel(s, "MESSAGE", 3, "%d", "0");
    core::ShowStatusLabel(s, "MESSAGE", 3);
    EXPECT_EQ(shown, (QStringList{"0 found, 0 shown", "%d found, %d shown"}));
    EXPECT_EQ(s.lastStatusText, "%d found, %d shown");
}

// Every label the program asks for by type and index is in the shipped label database, with a
// text in each of the eight languages.
TEST(Labels, EveryLabelTheCodeUsesIsShippedInAllLanguages) {
    // The three captures are the function name, the type in capitals and the index. An optional
    // first argument such as "s," is skipped, so GetLabel(s, "FORM", 1) gives GetLabel, FORM and
    // 1. Calls whose type or index is a variable do not match and are not checked. The raw string
    // needs its own delimiter because the pattern itself contains a parenthesis followed by a
    // quote.
    const QRegularExpression use(
        R"re((GetLabel|ShowStatusLabel|GetProgramMessage|label|message)\(\s*(?:[A-Za-z_][\w.>-]*\s*,\s*)?"([A-Z]+)"\s*,\s*(\d+))re");
    auto db = platform::Database::open(testsupport::stagePath("LABEL.mdb"), true);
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
            // The captured name decides the table: the two message functions read PGMMSG, the
            // others FORMLABEL.
            const bool message = match.captured(1) == "GetProgramMessage" || match.captured(1) == "message";
            const QString sql = message ? "SELECT * FROM PGMMSG WHERE MMTYPE = ?1 AND MMSEQ = ?2"
                                        : "SELECT * FROM FORMLABEL WHERE LBLTYPE = ?1 AND TINDEX = ?2";
            auto rs = db->query(sql, {match.captured(2), match.captured(3).toInt()});
            // next() also moves to the row whose fields are read below, so the test stops here
            // when there is none.
            ASSERT_TRUE(rs.next()) << qPrintable(path) << ": " << qPrintable(match.captured(0))
                                   << " is not shipped";
            // Columns 0 and 1 are the type and the index, and the language texts follow. With
            // SELECT * this relies on the column order of the shipped tables.
            for (int c = 2; c < rs.columnCount(); ++c)
                EXPECT_FALSE(rs.field(c).trimmed().isEmpty())
                    << qPrintable(match.captured(0)) << " has no text in " << qPrintable(rs.columnName(c));
            ++uses;
        }
    }
    // Without this count, a pattern that no longer matched the sources would let the test pass
    // with nothing checked.
    EXPECT_GT(uses, 0) << "the pattern found no label use in the sources";
}
