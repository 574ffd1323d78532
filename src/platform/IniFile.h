#pragma once

#include <QString>

namespace platform {

// Settings files in the classic "[section]" / "key=value" form. Section and key names compare
// without regard to case; surrounding blanks of names and values are dropped; one pair of
// enclosing double quotes is stripped from a value on read; values are cut to 2999 characters.
// Lines that are neither sections nor pairs are ignored on read and kept on write.
class IniFile {
public:
    static constexpr int kMaxValueLength = 2999;

    // The value, or "" when the file, section or key is missing or the value is empty.
    static QString read(const QString& path, const QString& section, const QString& key);
    // Writes the key, creating the file and section when missing; every other line of the file
    // stays as it was. Line breaks in the value become blanks (a value never adds a line).
    // Returns false when the file cannot be written.
    static bool write(const QString& path, const QString& section, const QString& key, const QString& value);
};

} // namespace platform
