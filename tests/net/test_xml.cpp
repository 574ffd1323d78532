#include "platform/Charset.h"
#include "platform/XmlDocument.h"

#include <gtest/gtest.h>

using platform::XmlDocument;
using platform::XmlElement;

namespace {

const QByteArray kAnswer = R"(<?xml version="1.0" encoding="UTF-8"?>
<SQLCommander>
  <resultset>
    <val cmd="search" lang=""/>
    <vocnt>2</vocnt>
    <vo><PIPTNO>2110023500</PIPTNO><PIILPG>1</PIILPG><PIFTYP>JPG</PIFTYP></vo>
    <!-- a comment between rows -->
    <vo><PIPTNO> 58101A6A00 </PIPTNO><PIFTYP/></vo>
  </resultset>
  <second><result>9</result></second>
</SQLCommander>
)";

QStringList names(const QList<XmlElement>& elements) {
    QStringList out;
    for (const XmlElement& e : elements)
        out << e.name();
    return out;
}

} // namespace

TEST(XmlDocument, AnswerItemsAreTheThirdLevelInDocumentOrder) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(kAnswer)) << doc.error().toStdString();
    EXPECT_EQ(names(doc.elementsAtDepth(1)), QStringList{"SQLCommander"});
    EXPECT_EQ(names(doc.elementsAtDepth(2)), (QStringList{"resultset", "second"}));
    EXPECT_EQ(names(doc.elementsAtDepth(3)), (QStringList{"val", "vocnt", "vo", "vo", "result"}));
    EXPECT_EQ(doc.elementsAtDepth(3).at(1).text(), "2");
    EXPECT_EQ(names(doc.elementsByName("PIFTYP")), (QStringList{"PIFTYP", "PIFTYP"}));
    EXPECT_TRUE(doc.elementsAtDepth(0).isEmpty());
}

TEST(XmlDocument, RowsReadAsColumnMapsWithTextsAsReceived) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(kAnswer));
    const QList<XmlElement> rows = doc.root().child("resultset").children("vo");
    ASSERT_EQ(rows.size(), 2);
    const QHash<QString, QString> first = rows[0].childTexts();
    EXPECT_EQ(first.value("PIPTNO"), "2110023500");
    EXPECT_EQ(first.value("PIILPG"), "1");
    const QHash<QString, QString> second = rows[1].childTexts();
    EXPECT_EQ(second.value("PIPTNO"), " 58101A6A00 "); // not trimmed
    EXPECT_TRUE(second.contains("PIFTYP"));
    EXPECT_EQ(second.value("PIFTYP"), "");
    EXPECT_FALSE(second.contains("PIILPG"));
    EXPECT_EQ(rows[0].nextSibling().name(), "vo"); // the comment is passed over
    EXPECT_TRUE(rows[1].nextSibling().isNull());
    // the first child element, past comments and text
    XmlDocument mixed;
    ASSERT_TRUE(mixed.parse("<a><!-- c -->text<b/><c/></a>"));
    EXPECT_EQ(mixed.root().firstChild().name(), "b");
    EXPECT_EQ(mixed.root().firstChild().nextSibling().name(), "c");
    EXPECT_TRUE(mixed.root().firstChild().firstChild().isNull());
}

TEST(XmlDocument, AttributesAndMissingElementsReadAsEmpty) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(kAnswer));
    const XmlElement val = doc.root().child("resultset").child("val");
    EXPECT_TRUE(val.hasAttribute("lang"));
    EXPECT_EQ(val.attribute("cmd"), "search");
    EXPECT_FALSE(val.hasAttribute("none"));
    // A walk through missing elements is safe and empty.
    const XmlElement missing = doc.root().child("nothing").child("deeper");
    EXPECT_TRUE(missing.isNull());
    EXPECT_EQ(missing.text(), "");
    EXPECT_TRUE(missing.children().isEmpty());
    EXPECT_EQ(doc.root().child("second").childText("result"), "9");
}

TEST(XmlDocument, LegacyCharsetsAreDecodedBeforeParsing) {
    struct Case {
        const char* charset;
        const char* text;
    } cases[] = {
        {"euc-kr", "엔진 어셈블리"}, {"KOI8-I", "ДВИГАТЕЛЬ В СБОРЕ"}, {"Shift_JIS", "エンジン"},
        {"GB2312", "发动机总成"},    {"iso-8859-1", "CÁRTER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        const QByteArray utf8 = QByteArray("<?xml version=\"1.0\" encoding=\"") + c.charset +
                                "\"?><a><b><vo><N>" + c.text + "</N></vo></b></a>";
        const auto bytes = platform::Charset::fromUtf8(utf8, QString::fromLatin1(c.charset), false);
        ASSERT_TRUE(bytes.has_value());
        ASSERT_NE(*bytes, utf8); // really another byte form
        XmlDocument doc;
        ASSERT_TRUE(doc.parse(*bytes)) << doc.error().toStdString();
        EXPECT_EQ(doc.declaredEncoding(), QString::fromLatin1(c.charset));
        EXPECT_EQ(doc.elementsAtDepth(3).value(0).childText("N"), QString::fromUtf8(c.text));
    }
}

TEST(XmlDocument, ALeadingByteOrderMarkIsPassedOverBeforeTheDeclarationAndTheDecoding) {
    // the mark before a declaration of any charset: the encoding it names is the one decoded, and
    // the elements after it are found by depth and by name alike
    for (const char* charset : {"", "UTF-8", "euc-kr", "iso-8859-1", "Shift_JIS"}) {
        SCOPED_TRACE(charset);
        QByteArray utf8 = "<a><b><vo><N>PUMP</N></vo></b></a>";
        if (*charset) utf8.prepend(QByteArray("<?xml version=\"1.0\" encoding=\"") + charset + "\"?>");
        const auto encoded = platform::Charset::fromUtf8(utf8, QString::fromLatin1(charset), false);
        ASSERT_TRUE(encoded.has_value());
        XmlDocument doc;
        ASSERT_TRUE(doc.parse("\xEF\xBB\xBF" + *encoded)) << doc.error().toStdString();
        EXPECT_EQ(doc.declaredEncoding(), QString::fromLatin1(charset));
        EXPECT_EQ(doc.root().name(), "a");
        EXPECT_EQ(names(doc.elementsByName("vo")), QStringList{"vo"});
        EXPECT_EQ(names(doc.elementsAtDepth(3)), QStringList{"vo"});
        EXPECT_EQ(doc.elementsByName("N").value(0).text(), "PUMP");
    }
}

TEST(XmlDocument, WhatIsNotDecodableXmlFailsWithAReason) {
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"blanks", "  \n"},
        {"plain text", "Service Unavailable"},
        {"broken html", "<html><body><p>Error<br></body></html>"},
        {"cut off", "<?xml version=\"1.0\"?><a><b>"},
        {"bad bytes for the charset", "<?xml version=\"1.0\" encoding=\"euc-kr\"?><a>\xFF\xFF</a>"},
        {"unknown charset", "<?xml version=\"1.0\" encoding=\"x-unknown-1\"?><a/>"},
        {"bad UTF-8", "<?xml version=\"1.0\"?><a>\xC3\x28</a>"},
        {"only a declaration", "<?xml version=\"1.0\"?>"},
        {"two root elements", "<?xml version=\"1.0\"?><a/><b/>"},
        {"text after the root", "<a><b>1</b></a>trailing"},
        {"text before the root", "junk<a/>"},
        {"a reference after the root", "<a/>&amp;"},
        {"CDATA after the root", "<a/><![CDATA[x]]>"},
        {"a second declaration", "<?xml version=\"1.0\"?><a/><?xml version=\"1.0\"?>"},
        {"a document type after the root", "<a/><!DOCTYPE a>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlDocument doc;
        EXPECT_FALSE(doc.parse(c.bytes));
        EXPECT_FALSE(doc.isValid());
        EXPECT_FALSE(doc.error().isEmpty());
        EXPECT_TRUE(doc.root().isNull());
        EXPECT_TRUE(doc.elementsAtDepth(3).isEmpty());
    }
}

TEST(XmlDocument, WellFormedSurroundingsOfTheRootAreAccepted) {
    for (const char* doc : {"<?xml version=\"1.0\"?>\n<!DOCTYPE a>\n<a><b>1</b></a>\n",
                            "<!-- before --><a/><!-- after --><?pi x?>\n  ", "\xEF\xBB\xBF<a/>"}) {
        SCOPED_TRACE(doc);
        XmlDocument d;
        EXPECT_TRUE(d.parse(doc)) << d.error().toStdString();
        EXPECT_EQ(d.root().name(), "a");
    }
}

TEST(XmlDocument, ElementsStayValidInCopiesOfTheDocument) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(kAnswer));
    const XmlDocument copy = doc;
    doc = XmlDocument(); // the original gives its tree up; the copy still holds it
    EXPECT_TRUE(doc.root().isNull());
    EXPECT_EQ(copy.elementsAtDepth(3).at(2).childText("PIPTNO"), "2110023500");
}
