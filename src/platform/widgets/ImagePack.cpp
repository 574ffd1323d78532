#include "platform/widgets/ImagePack.h"

#include "platform/Database.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace platform {

ImagePack::ImagePack(std::unique_ptr<Database> db, QString path)
    : m_db(std::move(db)), m_path(std::move(path)) {}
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

} // namespace platform
