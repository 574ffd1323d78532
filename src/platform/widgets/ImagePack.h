#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

class Database;

// A picture pack (.tkf): a read-only SQLite file with one table entry(name, data) whose names are
// the image names of the catalogue (compared without regard to case) and whose data is any image
// format Qt recognises by its content.
class ImagePack {
public:
    // The most memory one decoded image may take (a damaged entry cannot claim more).
    static constexpr int kAllocationLimitMiB = 256;
    // The most pixels the picture of a thumbnail may have (2048 x 2048, 16 MiB decoded): far below
    // a page's limit, since a window keeps many thumbnails at once.
    static constexpr qint64 kThumbnailPixelLimit = 2048LL * 2048;

    ~ImagePack();
    ImagePack(ImagePack&&) noexcept;
    ImagePack& operator=(ImagePack&&) noexcept;

    // Opens a pack; empty, with the reason in *error, when the file is missing or is no pack.
    static std::optional<ImagePack> open(const QString& path, QString* error = nullptr);

    QString path() const { return m_path; }
    // True when the pack holds an entry of that name.
    bool contains(const QString& name) const;
    // The stored bytes of an entry; empty when the pack has none of that name.
    std::optional<QByteArray> bytes(const QString& name) const;
    // The decoded image of an entry; a null image, with the reason in *error, when the entry is
    // missing or cannot be decoded within the allocation limit.
    QImage image(const QString& name, QString* error = nullptr) const;

    // Decodes image bytes by their content within the allocation limit; a null image, with the
    // reason in *error, when they are no image Qt reads.
    static QImage decode(const QByteArray& data, QString* error = nullptr);

    // The picture of an entry for a thumbnail box: no wider and no higher than the box (a larger
    // picture is scaled down to it, a smaller one kept as it is), or a null image with the reason
    // when the entry is missing, cannot be decoded or has more than kThumbnailPixelLimit pixels.
    QImage thumbnail(const QString& name, const QSize& box, QString* error = nullptr) const;
    static QImage decodeThumbnail(const QByteArray& data, const QSize& box, QString* error = nullptr);

private:
    explicit ImagePack(std::unique_ptr<Database> db, QString path);
    std::unique_ptr<Database> m_db;
    QString m_path;
};

} // namespace platform
