/*
 * Hands out the shared databases, turning one that is not open into a DbError, and resolves file
 * names against the program folder or the data folder through SafePath.
 */
#include "AppState.h"

#include "platform/SafePath.h"

namespace core {

platform::Database& AppState::requireOpen(const std::unique_ptr<platform::Database>& db, const char* what) {
    if (!db) throw platform::DbError(QStringLiteral("The %1 is not open.").arg(QString::fromLatin1(what)));
    return *db;
}

QString AppState::appFile(const QString& name) const {
    return platform::SafePath::resolve(appFolder, name);
}

QString AppState::dataFile(const QString& relative) const {
    return platform::SafePath::resolve(g_DataPath, relative);
}

} // namespace core
