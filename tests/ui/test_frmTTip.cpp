/*
 * Checks the tool-tip window by drawing it and reading single pixels back, and by asking its label
 * for text format, size and font. The pixel tests go through one helper that sizes, shows and
 * grabs the window, so a pixel is read only after the events of the new size have run. Each test
 * builds its own window, so no size or text carries over.
 */
#include "ui/frmTTip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

using ui::frmTTip;

namespace {

const QColor kPaleYellow(255, 255, 231);

QImage shown(frmTTip& tip, QSize size) {
    tip.resize(size);
    tip.show();
    QApplication::processEvents();
    return tip.grab().toImage();
}

} // namespace

TEST(frmTTip, IsABorderlessTopmostPaleYellowWindowWithABlackFrame) {
    frmTTip tip;
    const Qt::WindowFlags f = tip.windowFlags();
    EXPECT_TRUE(f & Qt::FramelessWindowHint);
    EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool) << "kept out of the task bar";
    EXPECT_TRUE(f & Qt::WindowTransparentForInput) << "the pointer goes through it";
    // At 15 twips to the pixel, 1620 / 15 = 108 and 270 / 15 = 18.
    EXPECT_EQ(tip.size(), QSize(108, 18)) << "design size 1620 x 270 twips";
    const QImage img = shown(tip, QSize(120, 40));
    for (QPoint edge :
         {QPoint(0, 0), QPoint(119, 0), QPoint(0, 39), QPoint(119, 39), QPoint(60, 39), QPoint(119, 20)})
        EXPECT_EQ(img.pixelColor(edge), QColor(Qt::black)) << edge.x() << "," << edge.y();
    EXPECT_EQ(img.pixelColor(60, 30), kPaleYellow);
    EXPECT_EQ(img.pixelColor(118, 38), kPaleYellow);
}

TEST(frmTTip, ResizingRedrawsTheFrameAtTheNewSizeAndTheLabelStaysAtTheTopLeft) {
    frmTTip tip;
    tip.lblTip->setText("part memo");
    // This picture is thrown away: the call only puts a frame at column 119 and row 39, so that
    // the larger size can show it gone.
    shown(tip, QSize(120, 40));
    const QImage img = shown(tip, QSize(200, 60));
    EXPECT_EQ(tip.lblTip->pos(), QPoint(0, 0));
    EXPECT_EQ(img.pixelColor(199, 59), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(119, 50), kPaleYellow) << "no frame left where the old edge was";
    EXPECT_EQ(img.pixelColor(150, 39), kPaleYellow);
}

TEST(frmTTip, TheLabelShowsPlainTextAndTakesTheSizeOfIt) {
    frmTTip tip;
    const QString markup = "<b>20240101</b> : A & B";
    tip.lblTip->setText(markup);
    EXPECT_EQ(tip.lblTip->textFormat(), Qt::PlainText);
    EXPECT_FALSE(tip.lblTip->autoFillBackground());
    const QFontMetrics fm(tip.lblTip->font());
    EXPECT_GE(tip.lblTip->width(), fm.horizontalAdvance(markup));
    const int oneLine = tip.lblTip->height();
    tip.lblTip->setText(markup + "\r\n           second line");
    EXPECT_GT(tip.lblTip->height(), oneLine);
    // The label must shrink as well as grow, or a short text would keep the width of the long one
    // before it.
    tip.lblTip->setText("x");
    EXPECT_LT(tip.lblTip->width(), fm.horizontalAdvance(markup));
}

TEST(frmTTip, LoadingAppliesTheLanguageFontToTheDesignFace) {
    std::vector<std::pair<QWidget*, QString>> calls;
    // The callback runs inside the constructor, so the list it fills has to exist before the
    // window.
    frmTTip tip(nullptr, [&](QWidget* w, const QString& face) { calls.emplace_back(w, face); });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, &tip);
    EXPECT_EQ(calls[0].second, "GulimChe");
    frmTTip plain;
    EXPECT_DOUBLE_EQ(plain.font().pointSizeF(), 9.75);
}
