// The cells of a grid filled again and again: the shared style and picture tables keep only what
// the cells use.

#include "platform/widgets/GridModel.h"

#include <QPixmap>

#include <gtest/gtest.h>

using platform::GridBlock;
using platform::GridModel;
using platform::GridStyleField;

TEST(GridModel, FillsWithNewPicturesAndColoursKeepTheTablesSmall) {
    GridModel m;
    m.setMaxCols(3);
    const GridBlock heading{0, 0, 1, 0, 1, 1, false};
    m.applyStyle(heading, GridStyleField::Bold, 1);
    m.setMaxRows(1);
    const GridBlock column{0, -1, 1, 1, 2, 2, true};
    m.applyStyle(column, GridStyleField::Fore, 0x0000FF); // every row of column 2, later ones too
    QPixmap last;
    for (int fill = 0; fill < 200; ++fill) {
        m.setMaxRows(0);
        m.setMaxRows(10);
        // a picture made anew for each fill, and a colour of its own
        last = QPixmap(8, 8);
        last.fill(QColor(fill, 0, 0));
        m.setPicture({0, -1, 1, 10, 1, 1, false}, last);
        m.applyStyle({0, -1, 2, 2, 1, 3, false}, GridStyleField::Back, fill);
    }
    EXPECT_LE(m.pictureCount(), 40u);
    EXPECT_LE(m.styleCount(), 40u);
    // what the cells show is unchanged by the tidying
    EXPECT_EQ(m.picture(m.cell(1, 5)->picture).cacheKey(), last.cacheKey());
    EXPECT_EQ(m.styleOf(*m.cell(2, 2)).style.back, 199);
    EXPECT_EQ(m.styleOf(*m.cell(2, 3)).style.fore, 0x0000FF) << "the column's colour for new rows";
    EXPECT_TRUE(m.styleOf(*m.cell(1, 0)).style.bold) << "the heading keeps its style";
    EXPECT_EQ(m.cell(1, 1)->style, 0u) << "an unstyled cell has the default style";
}
