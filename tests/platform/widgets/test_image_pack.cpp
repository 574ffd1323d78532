/*
 * Packs are built here as small databases with good, damaged and oversized entries, and the tests
 * check what opening, reading and scaling make of them. Two paths are covered: from a file through
 * a named entry to an image, and from plain bytes straight to a thumbnail. Failures are expected
 * to come back as a null image or an empty optional together with a filled error text. Each test
 * builds its own pack in a temporary folder, so no state passes between them.
 */
#include "ImageBytes.h"
#include "TestSupport.h"
#include "platform/Database.h"
#include "platform/widgets/ImagePack.h"

#include <QImage>

#include <gtest/gtest.h>

using platform::ImagePack;

namespace {

QByteArray png(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    return testsupport::imageBytes(image);
}

// A pack with a good picture stored under a name that says GIF, bytes that are no picture, and a
// PNG header that claims a picture of 60000 x 60000 pixels.
QString makePack(const testsupport::TempFolder& dir) {
    const QString path = dir.file("GROUP/AB12.tkf");
    auto db = testsupport::makeDatabase(
        path, "CREATE TABLE entry(name TEXT PRIMARY KEY COLLATE NOCASE, data BLOB);");
    // The name ends in .gif while the bytes are a PNG, so a reader that chose its decoder by the
    // name would fail on this entry.
    db->execute("INSERT INTO entry VALUES (?1, ?2)", {QString("A0101.gif"), png(40, 30)});
    db->execute("INSERT INTO entry VALUES (?1, ?2)", {QString("BROKEN"), QByteArray("not a picture")});
    QByteArray huge = png(1, 1);
    // width and height of the IHDR chunk
    const char size[] = {0, 0, char(0xEA), 0x60, 0, 0, char(0xEA), 0x60};
    // In a PNG the signature takes 8 bytes and the length and type of the first chunk 8 more, so
    // width and height start at byte 16. Both are big-endian: 0xEA60 is 60000. The data behind the
    // header is still that of one pixel, so just the claimed size is huge.
    huge.replace(16, 8, QByteArray(size, 8));
    db->execute("INSERT INTO entry VALUES (?1, ?2)", {QString("HUGE"), huge});
    return path;
}

} // namespace

TEST(ImagePack, ReadsEntriesByNameWithoutRegardToCaseAndByContent) {
    testsupport::TempFolder dir;
    auto pack = ImagePack::open(makePack(dir));
    ASSERT_TRUE(pack);
    EXPECT_TRUE(pack->contains("a0101.GIF"));
    const QImage image = pack->image("a0101.gif");
    EXPECT_EQ(image.size(), QSize(40, 30)) << "the bytes decide the format, not the name";
}

TEST(ImagePack, MissingDamagedAndOversizedEntriesGiveANullImageWithAReason) {
    testsupport::TempFolder dir;
    auto pack = ImagePack::open(makePack(dir));
    ASSERT_TRUE(pack);
    for (const char* name : {"NOPE", "BROKEN", "HUGE"}) {
        QString error;
        EXPECT_TRUE(pack->image(name, &error).isNull()) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
    }
    // An entry that is not there gives an empty optional, which keeps it apart from one stored
    // with no bytes.
    EXPECT_FALSE(pack->bytes("NOPE").has_value());
}

TEST(ImagePack, AMissingOrForeignFileIsNoPack) {
    testsupport::TempFolder dir;
    dir.write("random.tkf", QByteArray(4096, '\x5a'));
    // This is a sound database without the entry table, so opening has to look at the contents and
    // not just at whether the file is a database.
    testsupport::makeDatabase(dir.file("other.tkf"), "CREATE TABLE t(x);");
    for (const char* name : {"missing.tkf", "random.tkf", "other.tkf"}) {
        QString error;
        EXPECT_FALSE(ImagePack::open(dir.file(name), &error).has_value()) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
    }
}

namespace {

// A two-colour picture of any size, small as a file and as an image.
QByteArray monoPng(int w, int h, const char* format = "PNG") {
    // One bit per pixel keeps the big cases cheap: 8000 x 8000 takes about 8 MB here and would
    // take 256 MB at 32 bits.
    QImage image(w, h, QImage::Format_Mono);
    image.fill(1);
    return testsupport::imageBytes(image, format);
}

} // namespace

TEST(ImagePack, AThumbnailIsScaledToItsBoxAndRefusedAboveItsOwnPixelLimit) {
    // Each side is limited on its own and the proportions may change: 400 x 50 becomes 137 x 50,
    // and the square 2048 x 2048 becomes 137 x 103. A side that already fits is not enlarged, so
    // 40 x 30 stays as it is.
    const QSize box(137, 103);
    const struct {
        const char* what;
        QByteArray data;
        QSize kept; // invalid: refused
    } cases[] = {
        {"larger", png(1000, 750), box},
        {"larger JPEG", testsupport::imageBytes(QImage(1000, 750, QImage::Format_RGB32), "JPG"), box},
        {"wider only", png(400, 50), QSize(137, 50)},
        {"smaller", png(40, 30), QSize(40, 30)},
        {"at the limit", monoPng(2048, 2048), box},
        {"above the limit", monoPng(2049, 2048), QSize()},
        {"8000 x 8000", monoPng(8000, 8000), QSize()},
        {"a header of 60000 x 60000",
         [] {
             QByteArray huge = png(1, 1);
             const char size[] = {0, 0, char(0xEA), 0x60, 0, 0, char(0xEA), 0x60};
             return huge.replace(16, 8, QByteArray(size, 8));
         }(),
         QSize()},
        {"no picture", QByteArray("not a picture"), QSize()},
    };
    // the limit of a thumbnail is far below that of a page
    EXPECT_LE(ImagePack::kThumbnailPixelLimit * 4, qint64(ImagePack::kAllocationLimitMiB) * 1024 * 1024 / 16);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        const QImage image = ImagePack::decodeThumbnail(c.data, box, &error);
        // An invalid size in the table stands for a refusal, so the image must be null exactly in
        // those cases. The error text must be empty exactly in the others.
        EXPECT_EQ(image.isNull(), !c.kept.isValid());
        if (c.kept.isValid()) {
            EXPECT_EQ(image.size(), c.kept);
        }
        EXPECT_EQ(error.isEmpty(), c.kept.isValid()) << error.toStdString();
    }
    // by name from a pack
    testsupport::TempFolder dir;
    auto pack = ImagePack::open(makePack(dir));
    ASSERT_TRUE(pack);
    // The stored picture is 40 x 30, and both sides shrink to 20.
    EXPECT_EQ(pack->thumbnail("a0101.GIF", QSize(20, 20)).size(), QSize(20, 20));
    QString error;
    EXPECT_TRUE(pack->thumbnail("NOPE", box, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}
