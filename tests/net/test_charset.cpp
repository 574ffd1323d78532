#include "platform/Charset.h"

#include <QRegularExpression>
#include <QStringList>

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

TEST(Charset, DecodedTextIsAlwaysValidUtf8) {
    // UCS-4 and UTF-32 carry code points that Unicode does not have: the decoding fails rather
    // than hand on bytes that are no UTF-8.
    auto ucs4 = [](std::initializer_list<quint32> codes) {
        QByteArray out;
        for (quint32 c : codes)
            for (int shift = 24; shift >= 0; shift -= 8)
                out += char((c >> shift) & 0xFF);
        return out;
    };
    struct Case {
        const char* what;
        const char* charset;
        QByteArray bytes;
    } cases[] = {
        {"past U+10FFFF", "UCS-4", ucs4({'a', 0x110000, 'b'})},
        {"far past U+10FFFF", "UCS-4", ucs4({0x7FFFFFFF})},
        {"a surrogate", "UCS-4", ucs4({'x', 0xD800})},
        {"past U+10FFFF in UTF-32", "UTF-32BE", ucs4({0x200000})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        const auto decoded = Charset::toUtf8(c.bytes, QString::fromLatin1(c.charset), &error);
        if (decoded) {
            EXPECT_EQ(QString::fromUtf8(*decoded).toUtf8(), *decoded) << "not valid UTF-8";
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
        EXPECT_FALSE(decoded.has_value());
    }
    const auto fine = Charset::toUtf8(ucs4({0xAC00, 0x10FFFF, 'z'}), QStringLiteral("UCS-4"));
    ASSERT_TRUE(fine.has_value());
    EXPECT_EQ(*fine, QString(QChar(0xAC00)).toUtf8() + QString::fromUcs4(U"\U0010FFFF", 1).toUtf8() + "z");
}

TEST(Charset, LongTextsKeepEveryCharacterAcrossThePiecesTheyAreConvertedIn) {
    // Texts far longer than one piece of the conversion, with characters of one, two, three and
    // four bytes at every offset, in a plain and in a stateful charset.
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += QStringList{"a", "é", "가", "€", "カ", "😀", "Ж", "漢"}.at((i * 7 + i / 5) % 8);
    for (const char* charset : {"iso-8859-1", "ISO-2022-JP", "euc-kr", "KOI8-I"}) {
        SCOPED_TRACE(charset);
        const auto encoded = Charset::fromUtf8(text.toUtf8(), QString::fromLatin1(charset), true);
        ASSERT_TRUE(encoded.has_value());
        const auto decoded = Charset::toUtf8(*encoded, QString::fromLatin1(charset));
        ASSERT_TRUE(decoded.has_value());
        QString back = QString::fromUtf8(*decoded);
        // the references the charset needed, read back
        static const QRegularExpression ref(QStringLiteral("&#x([0-9A-F]+);"));
        QString resolved;
        qsizetype at = 0;
        for (auto it = ref.globalMatch(back); it.hasNext();) {
            const auto m = it.next();
            resolved += back.mid(at, m.capturedStart() - at);
            const char32_t cp = m.captured(1).toUInt(nullptr, 16);
            resolved += QString::fromUcs4(&cp, 1);
            at = m.capturedEnd();
        }
        resolved += back.mid(at);
        EXPECT_EQ(resolved, text);
    }
}
