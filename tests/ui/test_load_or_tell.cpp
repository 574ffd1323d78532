// A window's read that tells a database error and shows no rows.

#include "ui/LoadOrTell.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

// A read that succeeds gives its rows and tells nothing; a database error is told once with its
// text and reads as no rows; any other error goes on to the error boundary.
TEST(LoadOrTell, ADatabaseErrorIsToldAndReadsAsNoRows) {
    QStringList told;
    const ui::TellFailure tell = [&](const QString& what) { told << what; };

    EXPECT_EQ(ui::LoadOrTell(tell, [] { return std::vector<int>{1, 2}; }), (std::vector<int>{1, 2}));
    EXPECT_TRUE(told.isEmpty());

    const auto rows = ui::LoadOrTell(tell, []() -> std::vector<int> {
        throw platform::DbError(QStringLiteral("USER_TAV.mdb: no such table: ShopList"));
    });
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(told, QStringList{QStringLiteral("USER_TAV.mdb: no such table: ShopList")});

    EXPECT_THROW(ui::LoadOrTell(tell, []() -> std::vector<int> { throw std::logic_error("bug"); }),
                 std::logic_error);
    EXPECT_EQ(told.size(), 1);
}
