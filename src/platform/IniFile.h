#pragma once

#include <QHash>
#include <QString>

namespace platform {

// Settings files in the classic "[section]" / "key=value" form. Section and key names compare
// without regard to case; surrounding blanks of names and values are dropped; one pair of
// enclosing double quotes is stripped from a value on read; values are cut to 2999 characters.
// Lines that are neither sections nor pairs are ignored on read and kept on write.
class IniFile {
public:
    static constexpr int kMaxValueLength = 2999;
    // A write rewrites the whole file; a larger file is read but never written.
    static constexpr qint64 kMaxWritableSize = 16 * 1024 * 1024;

    // The value, or "" when the file, section or key is missing or the value is empty.
    static QString read(const QString& path, const QString& section, const QString& key);
    // Writes the key, creating the file and section when missing; every other line of the file
    // stays as it was, byte for byte with its own line end (new lines end as the file's first
    // line does). Line breaks in the value become blanks (a value never adds a line).
    // Returns false when the file cannot be written or is larger than kMaxWritableSize.
    static bool write(const QString& path, const QString& section, const QString& key, const QString& value);
    // True when the file exists and is too large to be written.
    static bool tooLarge(const QString& path);

    // The whole file read once, for many look-ups (start-up reads a dozen keys): value() gives
    // what read() gives for the same section and key, as the file was when it was read.
    class Snapshot {
    public:
        Snapshot() = default;
        QString value(const QString& section, const QString& key) const;

    private:
        friend class IniFile;
        QHash<QString, QString> m_values; // folded "section\nkey" -> value, the first one in the file
    };
    static Snapshot readAll(const QString& path);
};

} // namespace platform
