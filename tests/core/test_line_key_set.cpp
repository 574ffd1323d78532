#include "core/LineKeySet.h"

#include <gtest/gtest.h>

using core::LineKeySet;

// Keys are indexed a few at a time: a repeat within those few, or of a key indexed before, stays
// once, and every read sees every key added.
TEST(LineKeySet, EachKeyOnceWhateverTheOrderOfRepeats) {
    LineKeySet set;
    QStringList added;
    for (int i = 0; i < 1000; ++i) {
        const QString key = QString("G%1|%2|||P").arg(i % 300).arg(i % 7);
        set.insertUtf8(key.toUtf8());
        if (i % 3 == 0) set.insertUtf8(key.toUtf8()); // at once again
        if (!added.contains(key)) added << key;
        if (i == 500) {
            EXPECT_TRUE(set.contains(key)) << "a read in between sees the last key";
            EXPECT_FALSE(set.contains(key + "x"));
        }
    }
    EXPECT_EQ(set.size(), added.size());
    QStringList keys = set.keys();
    keys.sort();
    added.sort();
    EXPECT_EQ(keys, added);
    for (const QString& key : added)
        ASSERT_EQ(set.value(key), "O") << key.toStdString();
    EXPECT_EQ(set.value("G0|1|||p"), "") << "keys compare exactly";

    LineKeySet other;
    for (auto it = added.crbegin(); it != added.crend(); ++it)
        other.insert(*it, "O");
    EXPECT_TRUE(set == other) << "the same keys in another order";
    other.insert("another", "O");
    EXPECT_FALSE(set == other);

    set.clear();
    EXPECT_TRUE(set.isEmpty());
    EXPECT_EQ(set.size(), 0);
    EXPECT_FALSE(set.contains(added.first()));
    set.insert("only", "");
    EXPECT_TRUE(set.isEmpty()) << "only the value O is held";
    set.reserve(5000);
    set.insertUtf8("Ä|1|||P");
    EXPECT_EQ(set.keys(), QStringList{QString::fromUtf8("Ä|1|||P")});
}
