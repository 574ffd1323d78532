#pragma once

#include <QString>

#include <stdexcept>

namespace core {

struct AppState;

// Start-up could not finish: a database is missing or damaged, the user-database template is
// missing, or a catalogue list could not be applied. The text says which and why.
class StartupError : public std::runtime_error {
public:
    explicit StartupError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

enum class StartupOutcome { Ready, AlreadyRunning };

// The program's start-up, before any window: one instance per application folder, the data
// folder and settings, the user database made from its template, every database opened, the
// description and memo maps loaded, the group cache cleared, the catalogue lists applied, the user
// databases upgraded and the region list computed. Throws StartupError.
StartupOutcome Main(AppState& s, const QString& appFolder);

// The data folder named by DBPATH.ini of an application folder.
QString DataFolderFor(const QString& appFolder, const QString& dbPathSetting);

// One line on what start-up opened.
QString StartupReport(const AppState& s);

} // namespace core
