// Texts kept in an arena: they read as the texts they were made from, ASCII stays in the arena's
// blocks, and anything else gets storage of its own.

#include "platform/TextArena.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using platform::TextArena;

namespace {

bool inArena(const QString& text) {
    return !text.isEmpty() && !text.data_ptr().isMutable();
}

} // namespace

TEST(TextArena, TextsReadAsMadeAndOnlyAsciiStaysInTheArena) {
    TextArena texts;
    struct Case {
        QByteArray utf8;
        bool kept;
    };
    const Case cases[] = {
        {"Air cleaner filter", true},
        {"28113", true},
        {"", false},
        {"\xc3\x96lfilter", false},                                  // Ölfilter
        {"\xe7\xa9\xba\xe6\xb0\x94\xe6\xbb\xa4\xe6\xb8\x85", false}, // Chinese
        {QByteArray(1025, 'x'), false},                              // too long for the arena
        {QByteArray(1024, 'y'), true},
    };
    for (const Case& c : cases) {
        const QString text = texts.fromUtf8(c.utf8);
        EXPECT_EQ(text, QString::fromUtf8(c.utf8)) << c.utf8.left(20).constData();
        EXPECT_EQ(inArena(text), c.kept) << c.utf8.left(20).constData();
    }
    EXPECT_EQ(texts.fromLatin1("12.50"), "12.50");
    EXPECT_TRUE(inArena(texts.fromLatin1("12.50")));
    EXPECT_EQ(texts.copy(u"Sedan \u00dc"), QStringLiteral("Sedan \u00dc"));
    for (const qint64 n : {qint64(0), qint64(7), qint64(-12), qint64(LLONG_MIN), qint64(LLONG_MAX)})
        EXPECT_EQ(texts.number(n), QString::number(n)) << n;
}

TEST(TextArena, ManyTextsAcrossBlocksKeepTheirCharacters) {
    TextArena texts;
    std::vector<QString> made;
    std::vector<QByteArray> expected;
    for (int i = 0; i < 30000; ++i) {
        // lengths up to 1,000, so texts meet the blocks' ends at every offset
        const QByteArray utf8 = QByteArray::number(i).repeated(1 + i % 199).left(1000);
        expected.push_back(utf8);
        made.push_back(texts.fromUtf8(utf8));
    }
    for (size_t i = 0; i < made.size(); ++i)
        ASSERT_EQ(made[i], QString::fromLatin1(expected[i])) << i;
    // a copy that is changed gets its own storage and leaves the arena's text alone
    QString changed = made[5];
    changed[0] = u'#';
    EXPECT_EQ(made[5], QString::fromLatin1(expected[5]));
    EXPECT_FALSE(inArena(changed));
}
