// The bag and job window's panels as arithmetic: the grids stretch across the panel, the rows of
// buttons end at its right edge and the last rows keep to its bottom.

#include "shopping/ShopJobLayout.h"

#include <gtest/gtest.h>

using namespace shopping::shop_job_layout;

TEST(ShopJobLayout, ThePanelsFollowTheirSize) {
    struct Case {
        int width, height;
        BagPanel bag;
        JobPanel job;
    } cases[] = {
        {11850,
         8070,
         {QRect(120, 765, 11610, 6270), 7110, 7530},
         {QRect(120, 1140, 11610, 2340), QRect(120, 3960, 11610, 3450), 7530}},
        {15000,
         10000,
         {QRect(120, 765, 14760, 8200), 9040, 9460},
         {QRect(120, 1140, 14760, 2340), QRect(120, 3960, 14760, 5380), 9460}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bag(c.width, c.height, 765), c.bag) << c.width << "x" << c.height;
        EXPECT_EQ(Job(c.width, c.height), c.job) << c.width << "x" << c.height;
    }
}

TEST(ShopJobLayout, AButtonRowEndsAtTheRightEdge) {
    struct Case {
        int width;
        std::vector<int> widths, lefts;
    } cases[] = {
        {11850, {60, 60, 80}, {720, 654, 568}}, // 790 px less 10 px, 6 px apart
        {11850, {}, {}},
        {3000, {100}, {90}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RightAlignedLefts(c.width, c.widths), c.lefts) << c.width;
}
