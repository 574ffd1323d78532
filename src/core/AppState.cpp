#include "AppState.h"

#include "platform/SafePath.h"

namespace core {

QString AppState::appFile(const QString& name) const { return platform::SafePath::resolve(appFolder, name); }

QString AppState::dataFile(const QString& relative) const { return platform::SafePath::resolve(g_DataPath, relative); }

} // namespace core
