#include "platform/Charset.h"

#include <gtest/gtest.h>

using platform::Charset;

namespace {

struct RoundTrip {
    const char* charset;
    const char* text;    // UTF-8
    const char* encoded; // the same text as that charset writes it
};

// Byte forms taken from the charsets' published tables.
const RoundTrip kRoundTrips[] = {
    {"euc-kr", "오일 팬", "\xBF\xC0\xC0\xCF \xC6\xD2"},  {"iso-8859-1", "ÖLWANNE À", "\xD6LWANNE \xC0"},
    {"Shift_JIS", "オイル", "\x83\x49\x83\x43\x83\x8B"}, {"GB2312", "油底壳", "\xD3\xCD\xB5\xD7\xBF\xC7"},
    {"KOI8-I", "НАСОС", "\xEE\xE1\xF3\xEF\xF3"},         {"KOI8-R", "насос", "\xCE\xC1\xD3\xCF\xD3"},
};

} // namespace

TEST(Charset, WireNamesRoundTripTheirTexts) {
    for (const RoundTrip& c : kRoundTrips) {
        SCOPED_TRACE(c.charset);
        const auto encoded = Charset::fromUtf8(QByteArray(c.text), QString::fromLatin1(c.charset), false);
        ASSERT_TRUE(encoded.has_value());
        EXPECT_EQ(*encoded, QByteArray(c.encoded));
        const auto decoded = Charset::toUtf8(QByteArray(c.encoded), QString::fromLatin1(c.charset));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(QString::fromUtf8(*decoded), QString::fromUtf8(c.text));
    }
}

TEST(Charset, EucKrDecodesTheHangulOutsideTheOldTable) {
    // "똠" is not in the 2,350 syllables of the strict table; senders labelled euc-kr write it
    // in the extended form, and the service must be able to answer it.
    const auto encoded = Charset::fromUtf8(QByteArray("똠"), QStringLiteral("euc-kr"), false);
    ASSERT_TRUE(encoded.has_value());
    const auto back = Charset::toUtf8(*encoded, QStringLiteral("EUC-KR"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, QByteArray("똠"));
}

TEST(Charset, BytesThatAreNotInTheCharsetFail) {
    struct Case {
        const char* charset;
        QByteArray bytes;
    } cases[] = {
        {"euc-kr", QByteArray("ok \xFF\xFF", 5)},
        {"euc-kr", QByteArray("cut \xBF", 5)}, // the first byte of a pair at the end
        {"Shift_JIS", QByteArray("\x83", 1)},
        {"UTF-8", QByteArray("\xC3\x28", 2)},
        {"", QByteArray("\xED\xA0\x80", 3)}, // an encoded surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        QString error;
        EXPECT_FALSE(Charset::toUtf8(c.bytes, QString::fromLatin1(c.charset), &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(Charset, UnknownOrSuffixedNamesAreRefused) {
    for (const char* name : {"no-such-charset", "UTF-8//IGNORE", "CP949//TRANSLIT", "euc kr"}) {
        SCOPED_TRACE(name);
        QString error;
        EXPECT_FALSE(Charset::isKnown(QString::fromLatin1(name)));
        EXPECT_FALSE(Charset::toUtf8("abc", QString::fromLatin1(name), &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_TRUE(Charset::isKnown(QStringLiteral("KOI8-I")));
    EXPECT_TRUE(Charset::isKnown(QString()));
}

TEST(Charset, CharactersTheCharsetLacksBecomeReferencesOrFail) {
    // Korean in a Cyrillic charset: refused as such, kept as references for XML.
    EXPECT_FALSE(Charset::fromUtf8(QByteArray("АБ 한"), QStringLiteral("KOI8-I"), false).has_value());
    const auto xml = Charset::fromUtf8(QByteArray("АБ 한 €"), QStringLiteral("KOI8-I"), true);
    ASSERT_TRUE(xml.has_value());
    EXPECT_EQ(*xml, QByteArray("\xE1\xE2 &#xD55C; &#x20AC;"));
}

TEST(Charset, TheXmlDeclarationNamesTheEncoding) {
    struct Case {
        QByteArray doc;
        const char* expected;
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"euc-kr\"?><a/>", "euc-kr"},
        {"<?xml version='1.0' encoding='KOI8-I' standalone='yes'?><a/>", "KOI8-I"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a/>", "Shift_JIS"},
        {"<?xml version=\"1.0\"?><a encoding=\"x\"/>", ""},
        {"<a encoding=\"euc-kr\"/>", ""},
        {"<?xml-stylesheet encoding=\"x\"?><a/>", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc.constData());
        EXPECT_EQ(Charset::xmlDeclaredEncoding(c.doc), QString::fromLatin1(c.expected));
    }
}
