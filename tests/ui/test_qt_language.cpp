// Qt's own texts (the message boxes' buttons) follow the program's language.

#include "ui/QtLanguage.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// Builds a new box on each call, so the button texts are those of the language in force now; the
// box is never shown. Removing the ampersand drops the shortcut mark, so "&Yes" reads "Yes".
QString buttonText(QMessageBox::StandardButton which) {
    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(which)->text().remove(u'&');
}

// Qt stays English for the tests that follow.
struct EnglishAfterwards {
    // The language is set for the whole program. A destructor restores it even when a failed
    // ASSERT leaves the test early.
    ~EnglishAfterwards() { ui::UseQtLanguage(QStringLiteral("EG")); }
};

} // namespace

TEST(QtLanguage, MessageBoxButtonsSpeakTheLanguageLoadedLast) {
    EnglishAfterwards english;
    struct Case {
        const char* lang;
        const char *yes, *no, *cancel;
    } cases[] = {
        {"GE", "Ja", "Nein", "Abbrechen"},    {"FR", "Oui", "Non", "Annuler"},
        {"SP", "Sí", "No", "Cancelar"},       {"RU", "Да", "Нет", "Отмена"},
        {"KR", "예(Y)", "아니요(N)", "취소"}, {"EG", "Yes", "No", "Cancel"},
    };
    // English stands last in the table, so its row also shows that the translations loaded before
    // it are gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        ASSERT_TRUE(ui::UseQtLanguage(QString::fromLatin1(c.lang)));
        EXPECT_EQ(buttonText(QMessageBox::Yes), QString::fromUtf8(c.yes));
        EXPECT_EQ(buttonText(QMessageBox::No), QString::fromUtf8(c.no));
        EXPECT_EQ(buttonText(QMessageBox::Cancel), QString::fromUtf8(c.cancel));
    }
    // Japanese and Chinese have translations too: their buttons are not the English ones
    for (const char* lang : {"JP", "CH"}) {
        ASSERT_TRUE(ui::UseQtLanguage(QString::fromLatin1(lang))) << lang;
        EXPECT_NE(buttonText(QMessageBox::Cancel), "Cancel") << lang;
    }
}

TEST(QtLanguage, AnUnknownCodeLeavesQtEnglish) {
    EnglishAfterwards english;
    // German is loaded first, so the English "Yes" below proves that an unknown code also takes
    // the earlier translation away.
    ASSERT_TRUE(ui::UseQtLanguage("GE"));
    EXPECT_FALSE(ui::UseQtLanguage("XX"));
    EXPECT_FALSE(ui::UseQtLanguage("ge")) << "codes are compared in capitals";
    EXPECT_EQ(buttonText(QMessageBox::Yes), "Yes");
    EXPECT_EQ(ui::QtLocaleName("CH"), "zh_CN");
    EXPECT_EQ(ui::QtLocaleName("XX"), "");
}
