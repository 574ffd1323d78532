#pragma once

#include "platform/Database.h"

#include <QString>

#include <memory>

namespace core {

struct AppState;

// A catalogue, VIN or label database that cannot be used: its file is missing, or it is no
// database or lacks the table its probe reads. The text says which file and why (in English);
// start-up tells the user in the user's language.
class UnusableDatabase : public platform::DbError {
public:
    UnusableDatabase(const QString& path, bool missing, const QString& reason);
    QString path() const { return m_path; }
    bool missing() const { return m_missing; }
    QString reason() const { return m_reason; } // the database engine's own words

private:
    QString m_path;
    bool m_missing;
    QString m_reason;
};

// The catalogue, VIN and label databases. Each opener throws UnusableDatabase when its file is
// missing, is no database or lacks the table its probe reads.
void OpenDVinDb(AppState& s);
void Open5VinDb(AppState& s);
void OpenEVinDb(AppState& s);
void OpenOldVinDb(AppState& s);
void OpenCatalogDb(AppState& s);
void OpenLabelDb(AppState& s);

// Makes the detail database of a catalogue (data folder PC/<number>.mdb) the open one. The one
// already open stays open when it is that catalogue's (the number compared without regard to
// case). False when the file is missing, cannot be opened or the number is no plain file name:
// then no detail database is open, so that nothing is read from the catalogue open before.
bool OpenPcDb(AppState& s, const QString& catalogNo);

// Opens the detail database of a catalogue into a handle of its own and leaves the open one as it
// is: for a change of catalogue that must not lose the current one when the new one fails. Null
// when the file is missing, cannot be opened or the number is no plain file name.
std::unique_ptr<platform::Database> OpenDetailDb(const AppState& s, const QString& catalogNo);

// The detail database file of a catalogue as the user is told of it (PC/<number>.mdb in the data
// folder).
QString PcDbFileName(const AppState& s, const QString& catalogNo);

} // namespace core
