// The catalogue page's layout as arithmetic: the columns at the vertical splitter, the rows at
// the horizontal one, a new window size, and the two splitters dragged.

#include "catalogue_page/PageLayout.h"

#include <gtest/gtest.h>

using namespace catalogue_page::page_layout;

TEST(PageLayout, ColumnsAtTheVerticalSplitter) {
    struct Case {
        int width, split;
        Columns expected;
    } cases[] = {
        // the design size: lists 7815 wide, the illustration area beside them
        {14550, 7950, {7815, true, 8010, 6345, 8070}},
        // the splitter far right: the area has no room left and hides, its width stays at 0
        {14550, 14400, {14265, false, 14460, 0, 14520}},
        // exactly 300 twips of room is not enough; 315 is
        {14550, 14550 - 135 - 120 - 300, {13860, false, 14055, 300, 14115}},
        {14550, 14550 - 135 - 120 - 315, {13845, true, 14040, 315, 14100}},
        // a wide window
        {28800, 1000, {865, true, 1060, 27545, 1120}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitColumns(c.width, c.split), c.expected) << c.width << " " << c.split;
}

TEST(PageLayout, RowsAtTheHorizontalSplitter) {
    struct Case {
        int height, split, listWidth;
        bool keyParts;
        Rows expected;
    } cases[] = {
        // without the key-parts list the parts list takes the height
        {9705, 7620, 7815, false, {{150, 780, 7815, 8745}, std::nullopt}},
        // the design's splitter: the key-parts list below it, 60 twips down, ending 180 above the bottom
        {9705, 7620, 7815, true, {{150, 780, 7815, 6840}, TwipsBox{150, 7680, 7815, 1845}}},
        // the splitter at its highest
        {9705, 2280, 5000, true, {{150, 780, 5000, 1500}, TwipsBox{150, 2340, 5000, 7185}}},
        // a window grown taller: the key-parts list takes what the splitter leaves
        {15000, 7620, 7815, true, {{150, 780, 7815, 6840}, TwipsBox{150, 7680, 7815, 7140}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitRows(c.height, c.split, c.listWidth, c.keyParts), c.expected)
            << c.height << " " << c.split << " " << c.keyParts;
}

TEST(PageLayout, ANewWindowSize) {
    struct Case {
        int width, height;
        bool illView, viewerHidden, keyParts;
        Resize expected;
    } cases[] = {
        {14550, 9705, true, false, true, {8745, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {14550, 9705, false, true, false, {8745, 14355, 14190, 9525, 8745}},
        {20000, 12000, true, true, false, {11040, std::nullopt, 19640, 11820, 11040}},
        {20000, 12000, false, false, true, {11040, 19805, std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResizeForm(c.width, c.height, c.illView, c.viewerHidden, c.keyParts), c.expected)
            << c.width << "x" << c.height;
}

TEST(PageLayout, TheSplittersDragged) {
    struct HCase {
        int width, left, grab, pointer, rightRoom;
        bool illView;
        int expected;
    } hcases[] = {
        {14550, 7950, 30, 530, 3960, true, 8450},     // moved 500 to the right
        {14550, 7950, 30, -9000, 3960, true, 1000},   // not past 1000 from the left
        {14550, 7950, 30, 100000, 3960, true, 10590}, // nor into the room on the right
        {14550, 7950, 30, 530, 3960, false, 14355},   // without the illustration: at the right edge
    };
    for (const HCase& c : hcases)
        EXPECT_EQ(DragHSplitter(c.width, c.left, c.grab, c.pointer, c.rightRoom, c.illView), c.expected)
            << c.pointer;
    struct YCase {
        int height, top, grab, pointer, expected;
    } ycases[] = {
        {9705, 7620, 30, -970, 6620},    // moved 1000 up
        {9705, 7620, 30, -100000, 2280}, // not above 2280
        {9705, 7620, 30, 100000, 7965},  // not below 1740 above the bottom
        {9705, 5000, 0, 0, 5000},        // a press without a move
    };
    for (const YCase& c : ycases)
        EXPECT_EQ(DragYSplitter(c.height, c.top, c.grab, c.pointer), c.expected) << c.pointer;
}
