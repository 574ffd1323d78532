#pragma once

#include <QString>

namespace platform {

// File and folder names that come from data or settings are kept inside their folder, and the
// Windows spellings of the catalogue's folders ("PC\", "GROUP\") are found without regard to case.
class SafePath {
public:
    // A single name: not empty, no separator, no NUL, not "." or "..".
    static bool isSafeName(const QString& name);

    // The path of the entry `name` directly in `folder`: an existing entry whose name matches
    // without regard to case when there is one, else folder/name. Empty when the name is unsafe.
    static QString child(const QString& folder, const QString& name);

    // Resolves a relative path written with "\" or "/" separators inside `base`, component by
    // component as child() does. A trailing separator is kept. Empty when any component is
    // unsafe (so the result never leaves `base`).
    static QString resolve(const QString& base, const QString& relative);
};

} // namespace platform
