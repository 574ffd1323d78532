/*
 * Turns names into paths one component at a time: resolve() splits the text, and child() checks
 * each piece with isSafeName() and looks it up in the folder reached so far. An empty string means
 * refusal and is passed up.
 */
#include "SafePath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform {

bool SafePath::isSafeName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar c : name) {
        if (c == QChar('/') || c == QChar('\\') || c == QChar(0)) return false;
    }
    return true;
}

QString SafePath::child(const QString& folder, const QString& name) {
    if (!isSafeName(name)) return QString();
    const QString direct = QDir(folder).filePath(name);
    // The exact spelling wins over the scan, so with both "pc" and "PC" on disk each is found by
    // its own name.
    if (QFileInfo::exists(direct)) return direct;
    const QDir dir(folder);
    if (dir.exists()) {
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& e : entries) {
            if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
        }
    }
    return direct;
}

QString SafePath::resolve(const QString& base, const QString& relative) {
    QString rel = relative;
    rel.replace(QChar('\\'), QChar('/'));
    const bool trailing = rel.endsWith(QChar('/'));
    const QStringList parts = rel.split(QChar('/'), Qt::SkipEmptyParts);
    // Tested after the replacement, so "\PC" is refused just as "/PC" is.
    if (rel.startsWith(QChar('/'))) return QString();
    QString path = base;
    // An empty text has no parts and gives the base itself.
    for (const QString& p : parts) {
        path = child(path, p);
        if (path.isEmpty()) return QString();
    }
    if (trailing && !path.endsWith(QChar('/'))) path += QChar('/');
    return path;
}

} // namespace platform
