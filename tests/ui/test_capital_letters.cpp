// Boxes that type in capitals, with and without a limit on their characters.

#include "ui/CapitalLetters.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// The limit is applied to the raised letter: the lists hold capitals only, yet a typed "a" enters
// as "A". Keys arrive one by one, so a refused one drops out alone: "ab-1 c" loses just its dash
// and shows "AB1 C".
TEST(CapitalLetters, TypedAndPastedLettersAreRaisedAndOthersRefusedWhereLimited) {
    struct Case {
        const char* allowed; // nullptr: no limit
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {nullptr, "ab-1'c", "AB-1'C"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ", "ab-1 c", "AB1 C"},
        {"0123456789", "a1b2", "12"},
    };
    for (const Case& c : cases) {
        QLineEdit box;
        if (c.allowed)
            ui::TypeInCapitals(&box, QString::fromLatin1(c.allowed));
        else
            ui::TypeInCapitals(&box);
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    QLineEdit limited;
    ui::TypeInCapitals(&limited, QStringLiteral("AB"));
    // A paste arrives as one piece, so the dash keeps out "AB" as well, though both letters are
    // allowed.
    QGuiApplication::clipboard()->setText(QStringLiteral("ab-"));
    limited.paste();
    EXPECT_EQ(limited.text(), "") << "a paste with a refused character is refused whole";
}
