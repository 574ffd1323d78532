/*
 * Checks a box that places an inner QLabel, `lbl`, by its own rule: 4 pixels from the left and
 * centred vertically, plus one pixel, but not above 1. Captions, fonts and sizes are changed
 * through the box and the result is read from the inner label. Colours are checked by grabbing the
 * box as an image, or from the label's palette, and double clicks by counting the signal.
 */
#include "ui/Label_VCenter.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using ui::Label_VCenter;

TEST(Label_VCenter, CaptionIsCentredVerticallyFourPixelsFromTheLeft) {
    Label_VCenter l;
    l.setCaption(QStringLiteral("Centred caption"));
    const int h = l.lbl->height();
    // The last case takes 4 from this height, so it must be greater than 4 for the box to keep a
    // height at all.
    ASSERT_GT(h, 4);
    struct Case {
        int boxHeight;
        int top;
    } cases[] = {
        {h + 10, 6},  // (10 / 2) + 1
        {h + 30, 16}, // (30 / 2) + 1
        {h, 1},       // no room: at 1
        {h - 4, 1},   // caption taller than the box: at 1
    };
    for (const Case& c : cases) {
        l.resize(200, c.boxHeight);
        // The box is not shown in this test, and Qt holds back the resize event of a hidden
        // widget. Setting the caption again has it placed against the new height.
        l.setCaption(QStringLiteral("Centred caption"));
        EXPECT_EQ(l.lbl->y(), c.top) << c.boxHeight;
        EXPECT_EQ(l.lbl->x(), 4);
    }
}

TEST(Label_VCenter, CaptionSizesItselfAndFollowsFontAndBox) {
    Label_VCenter l;
    l.resize(300, 60);
    // Once the box is shown, a resize reaches it at once, so the last check needs no new caption.
    l.show();
    l.setCaption(QStringLiteral("Short"));
    const int shortWidth = l.lbl->width();
    l.setCaption(QStringLiteral("A much longer caption than before"));
    EXPECT_GT(l.lbl->width(), shortWidth);
    EXPECT_EQ(l.Caption(), QStringLiteral("A much longer caption than before"));

    QFont big = l.font();
    big.setPointSize(24);
    l.setFont(big);
    EXPECT_EQ(l.Font().pointSize(), 24);
    // With a label 37 pixels high, (60 - 37) * 0.5 is 11.5, which rounds to 12 and gives a top of
    // 13.
    EXPECT_EQ(l.lbl->y(), int(std::round((60 - l.lbl->height()) * 0.5)) + 1);
    l.resize(300, 100);
    EXPECT_EQ(l.lbl->y(), int(std::round((100 - l.lbl->height()) * 0.5)) + 1);
}

TEST(Label_VCenter, BorderShowsOnlyOnceItsColourIsSet) {
    Label_VCenter l;
    l.resize(50, 20);
    l.setBackColor(0xFFFFFF);
    EXPECT_EQ(l.grab().toImage().pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(l.BorderColor(), 0xFFFFFF);
    // Colours are numbers with red in the lowest byte and blue in the highest, the reverse of the
    // usual RRGGBB.
    l.setBorderColor(0x0000FF); // red
    const QImage img = l.grab().toImage();
    for (QPoint p : {QPoint(0, 0), QPoint(49, 0), QPoint(0, 19), QPoint(49, 19), QPoint(25, 19)})
        EXPECT_EQ(img.pixelColor(p), QColor(255, 0, 0)) << p.x() << "," << p.y();
    // One pixel below the top edge the back colour shows again, so the border is one pixel thick.
    EXPECT_EQ(img.pixelColor(25, 1), QColor(Qt::white));
    // A new back colour leaves a set border alone.
    l.setBackColor(0x00FF00);
    EXPECT_EQ(l.grab().toImage().pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(l.grab().toImage().pixelColor(25, 1), QColor(0, 255, 0));
}

TEST(Label_VCenter, ForeColorColoursTheCaption) {
    Label_VCenter l;
    l.setForeColor(0xFF0000); // blue
    EXPECT_EQ(l.ForeColor(), 0xFF0000);
    EXPECT_EQ(l.lbl->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST(Label_VCenter, DoubleClickOnBoxOrCaptionRaisesDblClick) {
    QWidget window;
    auto* l = new Label_VCenter(QStringLiteral("Caption"), &window);
    l->setGeometry(0, 0, 200, 40);
    window.show();
    QSignalSpy spy(l, &Label_VCenter::DblClick);
    QTest::mouseDClick(l->lbl, Qt::LeftButton);
    QTest::mouseDClick(l, Qt::LeftButton, {}, QPoint(190, 35));
    // The second click lands at the far right, away from the caption. Exactly two signals also
    // means that a click on the caption is not counted a second time for the box.
    EXPECT_EQ(spy.count(), 2);
}
