/*
 * Reads pictures by name from a SQLite file and decodes them in memory. The open function checks
 * the file and hands the connection to the pack, its sole owner. A lookup goes through bytes, then
 * into decode for a full image or decodeThumbnail for a bounded one; the two static decoders also
 * take bytes from elsewhere. A DbError caught here becomes an empty result, with a reason where
 * the method has an error pointer.
 */
#include "platform/widgets/ImagePack.h"

#include "platform/Database.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace platform {

ImagePack::ImagePack(std::unique_ptr<Database> db, QString path)
    : m_db(std::move(db)), m_path(std::move(path)) {}
// Defined here, where Database is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
ImagePack::~ImagePack() = default;
ImagePack::ImagePack(ImagePack&&) noexcept = default;
ImagePack& ImagePack::operator=(ImagePack&&) noexcept = default;

std::optional<ImagePack> ImagePack::open(const QString& path, QString* error) {
    if (!QFileInfo(path).isFile()) {
        if (error) *error = QStringLiteral("The picture pack %1 does not exist.").arg(path);
        return std::nullopt;
    }
    try {
        auto db = Database::open(path, true);
        if (!db->hasTable(QStringLiteral("entry"))) {
            if (error) *error = QStringLiteral("%1 is no picture pack.").arg(path);
            return std::nullopt;
        }
        return ImagePack(std::move(db), path);
    } catch (const DbError& e) {
        if (error) *error = e.text();
        return std::nullopt;
    }
}

bool ImagePack::contains(const QString& name) const {
    try {
        return m_db->scalar(QStringLiteral("SELECT 1 FROM entry WHERE name = ?1 COLLATE NOCASE"), {name})
            .isValid();
    } catch (const DbError&) {
        return false;
    }
}

std::optional<QByteArray> ImagePack::bytes(const QString& name) const {
    try {
        auto rs =
            m_db->query(QStringLiteral("SELECT data FROM entry WHERE name = ?1 COLLATE NOCASE"), {name});
        if (!rs.next()) return std::nullopt;
        return rs.value(0).toByteArray();
    } catch (const DbError&) {
        // A failed query gives the same empty result as an absent name, so image and thumbnail
        // report both with the same message.
        return std::nullopt;
    }
}

QImage ImagePack::image(const QString& name, QString* error) const {
    const auto data = bytes(name);
    if (!data) {
        if (error) *error = QStringLiteral("The picture %1 is not in %2.").arg(name, m_path);
        return {};
    }
    return decode(*data, error);
}

QImage ImagePack::decode(const QByteArray& data, QString* error) {
    // QBuffer wants a pointer to a non-const array; the copy shares its bytes with data until one
    // of them is written to.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kAllocationLimitMiB);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull() && error) *error = reader.errorString();
    return image;
}

QImage ImagePack::thumbnail(const QString& name, const QSize& box, QString* error) const {
    const auto data = bytes(name);
    if (!data) {
        if (error) *error = QStringLiteral("The picture %1 is not in %2.").arg(name, m_path);
        return {};
    }
    return decodeThumbnail(*data, box, error);
}

QImage ImagePack::decodeThumbnail(const QByteArray& data, const QSize& box, QString* error) {
    // At least 1 x 1, since scaling to an empty size would give a null image and no reason in
    // *error.
    const QSize fit(std::max(1, box.width()), std::max(1, box.height()));
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // the limit of a thumbnail's picture, in case its size is only known once it is decoded
    reader.setAllocationLimit(int(kThumbnailPixelLimit * 4 / (1024 * 1024)));
    const QSize size = reader.size();
    if (size.isValid()) {
        // Refuses before read() decodes the pixels. The product is taken in 64 bits because 65536
        // x 65536 would overflow an int; exactly 2048 x 2048 still passes.
        if (qint64(size.width()) * size.height() > kThumbnailPixelLimit) {
            if (error)
                *error = QStringLiteral("The picture of %1 x %2 pixels is too large for a thumbnail.")
                             .arg(size.width())
                             .arg(size.height());
            return {};
        }
        // JPEG decodes straight to a smaller size at a fraction of the cost; the other readers
        // scale row by row, several times slower than decoding whole and scaling once (below)
        if ((size.width() > fit.width() || size.height() > fit.height()) && reader.format() == "jpeg")
            reader.setScaledSize(size.boundedTo(fit));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        if (error) *error = reader.errorString();
        return image;
    }
    // A JPEG the reader has already reduced fits the box and is not scaled a second time.
    if (image.width() > fit.width() || image.height() > fit.height())
        image = image.scaled(image.size().boundedTo(fit), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace platform
