// Search patterns: "*" any run, every other character itself, case ignored in every script; the
// same rule as the SQL function every connection has.

#include "TestSupport.h"
#include "platform/Database.h"
#include "platform/TextPattern.h"

#include <gtest/gtest.h>

using platform::TextPattern;

TEST(TextPattern, StarsAnyRunOtherCharactersThemselvesCaseIgnoredInEveryScript) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    };
    // "%" and "_" are wildcards of SQL LIKE and "?" is one of GLOB, so the rows with them tell
    // this rule from both. In the last row the text before the star and the text after it may not
    // share characters: "ab*ab" needs at least "abab".
    const Case cases[] = {
        {"*bolt*", "HEX BOLT M8", true},
        {"bolt", "BOLT", true},
        {"bolt", "BOLTS", false},
        {"*a%b*", "XA%BX", true},
        {"*a%b*", "axxb", false},
        {"*a_b*", "axb", false},
        {"*a_b*", "A_B", true},
        {"*?*", "what?", true},
        {"*?*", "what", false},
        {"b*t", "BOLT", true},
        {"b*t", "BOLTS", false},
        {"b*t", "bt", true},
        {"*ä*", "SCHRAUBE ÄUSSERE", true},
        {"*болт*", "БОЛТ М8", true},
        {"*볼트*", "육각 볼트", true},
        {"**", "", true},
        {"*x*", "", false},
        {"ab*ab", "ab", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextPattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.text)), c.match)
            << c.pattern << " / " << c.text;
}

TEST(TextPattern, TheSqlFunctionTakesTheBoundPatternAndNullAsEmpty) {
    testsupport::TempFolder dir;
    auto db = testsupport::makeDatabase(dir.file("t.db"), "CREATE TABLE t (v TEXT);"
                                                          "INSERT INTO t VALUES ('Ölfilter'), ('ÖLWANNE'), "
                                                          "('100%'), ('1000'), (NULL);");
    auto count = [&](const QString& pattern) {
        // The pattern is bound as ?1, so the quote in "*'*" is a plain character and cannot end an
        // SQL literal.
        return db->scalar("SELECT count(*) FROM t WHERE TEXT_MATCH(v, ?1) = 1", {pattern}).toInt();
    };
    // "ÖLWANNE" counts as well, so case is folded beyond ASCII.
    EXPECT_EQ(count("*öl*"), 2);
    // "100%" matches; "1000" has the zero but no percent sign after it.
    EXPECT_EQ(count("*0%*"), 1);
    EXPECT_EQ(count("*'*"), 0);
    EXPECT_EQ(count(""), 1); // the Null row reads as the empty text
}
