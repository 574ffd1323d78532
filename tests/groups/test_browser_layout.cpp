// The group browser's body as arithmetic: the tile frame and buttons for a window size, the
// columns of a body width, the tile corners and the body's height.

#include "groups/GroupBrowserLayout.h"

#include <gtest/gtest.h>

using namespace groups::browser_layout;

TEST(BrowserLayout, TheFrameFollowsTheWindow) {
    struct Case {
        int width, height;
        Frame expected;
    } cases[] = {
        {14550, 9705, {QRect(150, 795, 14205, 8685), 13890, 8040, 8460}},
        {300, 900, {QRect(150, 795, 0, 0), -360, -6210, -5790}}, // never of negative size
        {28800, 16200, {QRect(150, 795, 28455, 15180), 28140, 22290, 22710}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Place(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST(BrowserLayout, TilesInRowsAndColumns) {
    struct Case {
        int bodyWidth, columns;
    } widths[] = {{0, 1}, {2714, 1}, {2715, 1}, {5430, 2}, {13920, 5}, {27150, 10}};
    for (const Case& c : widths)
        EXPECT_EQ(Columns(c.bodyWidth), c.columns) << c.bodyWidth;

    struct Tile {
        int index, columns;
        QPoint corner;
    } tiles[] = {{0, 5, {0, 0}}, {4, 5, {4 * 2715, 0}}, {5, 5, {0, 2520}}, {7, 1, {0, 7 * 2520}}};
    for (const Tile& t : tiles)
        EXPECT_EQ(TileCorner(t.index, t.columns), t.corner) << t.index << "/" << t.columns;

    struct Body {
        int tiles, columns, rows, filled, reLaid;
    } bodies[] = {
        {0, 5, 1, 2670, 2865}, {5, 5, 1, 2670, 2865}, {6, 5, 2, 5190, 5580}, {23, 4, 6, 15270, 16440}};
    for (const Body& b : bodies) {
        EXPECT_EQ(Rows(b.tiles, b.columns), b.rows) << b.tiles;
        EXPECT_EQ(FilledBodyHeight(b.tiles, b.columns), b.filled) << b.tiles;
        EXPECT_EQ(ReLaidBodyHeight(b.tiles, b.columns), b.reLaid) << b.tiles;
    }
}
