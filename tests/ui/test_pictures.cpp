/*
 * Checks how pictures are found by name, what stands in for a missing one, and how the looks of a
 * button are put together and kept. Every test writes small one-colour PNG files into a temporary
 * folder and points the picture loader at it. That folder setting is shared by the whole program,
 * so a guard object puts the old one back when the test ends.
 */
#include "ui/Pictures.h"

#include "TestSupport.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using ui::Pictures;

namespace {

// The assertion needs a function that returns void. When saving fails it leaves only this helper,
// and the calling test runs on with the failure recorded.
void writePng(const QString& path, QSize size, QColor colour) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    ASSERT_TRUE(img.save(path, "PNG"));
}

// The old folder is read while the members are set up, before the constructor body changes it. The
// destructor body runs before the members go, so the loader has left the temporary folder by the
// time its object is destroyed.
struct PictureFolder {
    testsupport::TempFolder dir;
    QString before = Pictures::folder();
    PictureFolder() { Pictures::setFolder(dir.path()); }
    ~PictureFolder() { Pictures::setFolder(before); }
};

} // namespace

TEST(Pictures, LoadsByNameWithoutRegardToTheCaseOfTheName) {
    PictureFolder f;
    writePng(f.dir.file("btn_ok.png"), {29, 23}, Qt::red);
    bool found = false;
    // The asked size differs from the file's 29 x 23 on purpose: a picture that is found keeps its
    // own size.
    const QPixmap pm = Pictures::load(QStringLiteral("BTN_OK"), QSize(5, 5), &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(pm.size(), QSize(29, 23));
    EXPECT_EQ(pm.toImage().pixelColor(3, 3), QColor(Qt::red));
}

TEST(Pictures, AMissingPictureGivesAPlaceholderOfTheAskedSize) {
    PictureFolder f;
    // Starts as true, so the false below can only come from the load.
    bool found = true;
    const QPixmap pm = Pictures::load(QStringLiteral("not_there"), QSize(40, 30), &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(pm.deviceIndependentSize().toSize(), QSize(40, 30));
    EXPECT_FALSE(pm.isNull());
    // Names that would leave the folder are never looked up.
    EXPECT_TRUE(Pictures::file(QStringLiteral("../btn_ok")).isEmpty());
    EXPECT_TRUE(Pictures::file(QString()).isEmpty());
}

TEST(Pictures, TheDoubleSizeFileIsTakenOnScreensThatAskForIt) {
    PictureFolder f;
    writePng(f.dir.file("logo.png"), {10, 5}, Qt::blue);
    writePng(f.dir.file("logo@2x.png"), {20, 10}, Qt::blue);
    writePng(f.dir.file("plain.png"), {10, 5}, Qt::blue);
    EXPECT_TRUE(Pictures::file(QStringLiteral("logo"), 2).endsWith(QStringLiteral("logo@2x.png")));
    EXPECT_TRUE(Pictures::file(QStringLiteral("logo"), 1).endsWith(QStringLiteral("logo.png")));
    EXPECT_TRUE(Pictures::file(QStringLiteral("plain"), 2).endsWith(QStringLiteral("plain.png")));
}

TEST(Pictures, ButtonLooksFallBackToTheUpPicture) {
    PictureFolder f;
    writePng(f.dir.file("btn_x.png"), {20, 10}, Qt::red);
    writePng(f.dir.file("btn_x_down.png"), {20, 10}, Qt::blue);
    const ui::ButtonPictures set = Pictures::button(QStringLiteral("btn_x"));
    EXPECT_EQ(set.up.toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(set.down.toImage().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_TRUE(set.hover.isNull());
    // No disabled picture: a greyed copy of the up picture.
    ASSERT_FALSE(set.disabled.isNull());
    const QColor grey = set.disabled.toImage().pixelColor(1, 1);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
}

TEST(Pictures, AButtonsLooksAreReadOnceAndAgainWhenItsPictureChanges) {
    PictureFolder f;
    writePng(f.dir.file("btn_y.png"), {20, 10}, Qt::red);
    const ui::ButtonPictures first = Pictures::button(QStringLiteral("btn_y"));
    const ui::ButtonPictures again = Pictures::button(QStringLiteral("BTN_Y"));
    // Copies of one pixmap share a cache key, while a second read of the file would give a new
    // one.
    EXPECT_EQ(again.up.cacheKey(), first.up.cacheKey()) << "the same picture, not read again";
    EXPECT_EQ(again.disabled.cacheKey(), first.disabled.cacheKey()) << "greyed once";

    writePng(f.dir.file("btn_y.png"), {60, 40}, Qt::blue); // another size of file
    const ui::ButtonPictures changed = Pictures::button(QStringLiteral("btn_y"));
    EXPECT_EQ(changed.up.toImage().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(changed.up.width(), 60);

    // a picture that was missing is read once it is there
    EXPECT_EQ(Pictures::button(QStringLiteral("btn_z")).up.deviceIndependentSize().toSize(), QSize(29, 23))
        << "the placeholder";
    // The name was asked for just above, so a placeholder kept from that call would come back here
    // in place of the green file.
    writePng(f.dir.file("btn_z.png"), {20, 10}, Qt::green);
    EXPECT_EQ(Pictures::button(QStringLiteral("btn_z")).up.toImage().pixelColor(1, 1), QColor(Qt::green));
}
