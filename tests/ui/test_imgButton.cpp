/*
 * Drives the picture button with simulated mouse, key, focus and enter or leave events, then
 * checks three things: the number of Click signals, the pressed state and the pixels drawn. Each
 * look is a picture of one plain colour, so a single pixel tells which one is on show. Most tests
 * start from a window with the button focused and a signal spy attached. Key repeats go through a
 * separate helper, because the repeat mark has to be set on the event itself.
 */
#include "ui/imgButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using ui::imgButton;

namespace {

QPixmap solid(QSize size, QColor colour) {
    QPixmap pm(size);
    pm.fill(colour);
    return pm;
}

const QColor kUp(200, 30, 30), kHover(30, 200, 30), kDown(30, 30, 200), kDisabled(120, 120, 120);

// A window with a line edit before the button, shown and active, so that focus and keys work.
struct ButtonWindow {
    // The order of these members matters. The window comes first because the others are its
    // children, and the line edit is made before the button, which puts it ahead in Qt's default
    // tab order. The spy needs a finished button to connect to and is destroyed before the window
    // deletes that button.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    imgButton* button = new imgButton(&window);
    QSignalSpy clicks{button, &imgButton::Click};

    ButtonWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        // The disabled picture is 30 x 20 and the others 40 x 24, so a change to the disabled look
        // also shows in the button's size.
        button->setPictures({solid({40, 24}, kUp), solid({40, 24}, kHover), solid({40, 24}, kDown),
                             solid({30, 20}, kDisabled)});
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        button->setFocus();
    }
    // Draws the button anew on each call, so a test sees the state of that moment without waiting
    // for a paint event.
    QColor pixel(int x, int y) const { return button->grab().toImage().pixelColor(x, y); }
    QColor centre() const { return pixel(button->width() / 2, button->height() / 2); }
};

// Sends the event straight to the widget with the repeat mark the test chooses. A space carries
// its text as a real key press would; other keys carry none.
void sendKey(QWidget* w, QEvent::Type type, int key, bool autoRepeat = false) {
    QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(),
                autoRepeat);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(imgButton, TakesTheSizeOfThePictureItShows) {
    imgButton b;
    b.setEnablePicture(solid({40, 24}, kUp));
    b.setDisablePicture(solid({30, 20}, kDisabled));
    EXPECT_EQ(b.size(), QSize(40, 24));
    b.setEnabled(false);
    EXPECT_EQ(b.size(), QSize(30, 20));
    EXPECT_EQ(b.shownPicture().toImage().pixelColor(0, 0), kDisabled);
    // No disabled picture: the size of an empty picture.
    b.setDisablePicture(QPixmap());
    EXPECT_EQ(b.size(), QSize(0, 0));
    b.setEnabled(true);
    EXPECT_EQ(b.size(), QSize(40, 24));
}

TEST(imgButton, MouseClickRaisesClickOnce) {
    ButtonWindow w;
    QTest::mouseClick(w.button, Qt::LeftButton);
    EXPECT_EQ(w.clicks.count(), 1);
    QTest::mouseClick(w.button, Qt::RightButton);
    EXPECT_EQ(w.clicks.count(), 1);
}

TEST(imgButton, PressedShowsTheDownPictureAndReleasingOutsideDoesNotClick) {
    ButtonWindow w;
    w.button->clearFocus();
    QTest::mousePress(w.button, Qt::LeftButton);
    EXPECT_TRUE(w.button->isDown());
    EXPECT_EQ(w.centre(), kDown);
    // The point (-20, -20) lies outside the button, so this release ends the press without a
    // click.
    QTest::mouseRelease(w.button, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_FALSE(w.button->isDown());
    EXPECT_EQ(w.centre(), kUp);
    EXPECT_EQ(w.clicks.count(), 0);
}

TEST(imgButton, WithoutADownPictureThePressShiftsThePictureByOnePixel) {
    ButtonWindow w;
    w.button->clearFocus();
    w.button->setDownPicture(QPixmap());
    w.button->setBackColor(0x00FF00); // green behind the picture
    const QPoint place = w.button->pos();
    QTest::mousePress(w.button, Qt::LeftButton);
    // The picture is drawn from (1, 1) while pressed, so row 0 and column 0 are left bare and show
    // the green behind it.
    EXPECT_EQ(w.pixel(0, 0), QColor(0, 255, 0));
    EXPECT_EQ(w.pixel(1, 1), kUp);
    QTest::mouseRelease(w.button, Qt::LeftButton);
    EXPECT_EQ(w.pixel(0, 0), kUp);
    EXPECT_EQ(w.button->pos(), place) << "the button itself stays put";
}

TEST(imgButton, EnterClicksOnPressSpaceOnRelease) {
    struct Case {
        int key;
        int clicksAfterPress;
        int clicksAfterRelease;
    } cases[] = {{Qt::Key_Return, 1, 1}, {Qt::Key_Enter, 1, 1}, {Qt::Key_Space, 0, 1}, {Qt::Key_A, 0, 0}};
    for (const Case& c : cases) {
        // A new window for each key starts the click count at zero and the button unpressed.
        ButtonWindow w;
        ASSERT_TRUE(w.button->hasFocus());
        QTest::keyPress(w.button, Qt::Key(c.key));
        EXPECT_EQ(w.clicks.count(), c.clicksAfterPress) << c.key;
        QTest::keyRelease(w.button, Qt::Key(c.key));
        EXPECT_EQ(w.clicks.count(), c.clicksAfterRelease) << c.key;
        EXPECT_FALSE(w.button->isDown());
    }
}

TEST(imgButton, HoldingSpacePressesOnceAndReleasingClicksOnce) {
    ButtonWindow w;
    sendKey(w.button, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_TRUE(w.button->isDown());
    // If a repeated release counted as a real one, these three pairs would give three clicks
    // before the key is let go.
    for (int i = 0; i < 3; ++i) {
        // The key repeats while held: release and press pairs marked as repeats.
        sendKey(w.button, QEvent::KeyRelease, Qt::Key_Space, true);
        sendKey(w.button, QEvent::KeyPress, Qt::Key_Space, true);
        EXPECT_TRUE(w.button->isDown());
    }
    // A second press that is not marked as a repeat does not press again either.
    sendKey(w.button, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(w.clicks.count(), 0);
    sendKey(w.button, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(w.clicks.count(), 1);
    EXPECT_FALSE(w.button->isDown());
}

TEST(imgButton, SpaceReleasedWithoutAPressHereDoesNotClick) {
    ButtonWindow w;
    // This happens when space goes down in another control and the focus moves here before it
    // comes up.
    sendKey(w.button, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(w.clicks.count(), 0);
}

TEST(imgButton, TabReachesTheButtonAndItsFocusFrameIsDrawn) {
    ButtonWindow w;
    w.edit->setFocus();
    EXPECT_FALSE(w.button->focusFrameShown());
    EXPECT_EQ(w.pixel(1, 12), kUp);
    QTest::keyClick(w.edit, Qt::Key_Tab);
    ASSERT_TRUE(w.button->hasFocus());
    EXPECT_TRUE(w.button->focusFrameShown());
    // The picture is 40 x 24, so its last column is 39 and its last row 23; one pixel in from
    // there gives column 38 and row 22.
    const QColor grey(0x80, 0x80, 0x80);
    // Two pixels wide, one pixel in from each edge; the middle keeps the picture.
    for (QPoint p : {QPoint(1, 12), QPoint(2, 12), QPoint(38, 12), QPoint(20, 1), QPoint(20, 22)})
        EXPECT_EQ(w.pixel(p.x(), p.y()), grey) << p.x() << "," << p.y();
    EXPECT_EQ(w.pixel(0, 12), kUp);
    EXPECT_EQ(w.pixel(20, 12), kUp);
    // Enter now clicks the button, as the keyboard user expects.
    QTest::keyClick(w.button, Qt::Key_Return);
    EXPECT_EQ(w.clicks.count(), 1);
    w.edit->setFocus();
    EXPECT_EQ(w.pixel(1, 12), kUp);
}

TEST(imgButton, HoverPictureUnderTheMouse) {
    ButtonWindow w;
    w.button->clearFocus();
    // The enter event is made by hand, so the result does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w.button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w.button, &enter);
    EXPECT_EQ(w.centre(), kHover);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.button, &leave);
    EXPECT_EQ(w.centre(), kUp);
}

TEST(imgButton, DisabledButtonIgnoresMouseAndKeys) {
    ButtonWindow w;
    w.button->setEnabled(false);
    QTest::mouseClick(w.button, Qt::LeftButton);
    QTest::keyClick(w.button, Qt::Key_Return);
    EXPECT_EQ(w.clicks.count(), 0);
    EXPECT_EQ(w.centre(), kDisabled);
    EXPECT_EQ(w.button->size(), QSize(30, 20));
}

TEST(imgButton, BackColorFillsTransparentParts) {
    // With every pixel transparent, the colour read back is the back colour alone, with nothing of
    // the picture mixed in.
    QPixmap hole(10, 10);
    hole.fill(Qt::transparent);
    imgButton b;
    b.setEnablePicture(hole);
    EXPECT_EQ(b.BackColor(), 0xFFFFFF);
    b.setBackColor(0x3366CC); // blue-green-red: red 0xCC, green 0x66, blue 0x33
    EXPECT_EQ(b.grab().toImage().pixelColor(5, 5), QColor(0xCC, 0x66, 0x33));
}
