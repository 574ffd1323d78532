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

private:
    explicit ImagePack(std::unique_ptr<Database> db, QString path);
    std::unique_ptr<Database> m_db;
    QString m_path;
};

} // namespace platform
