#include "CatalogDb.h"

#include "AppState.h"
#include "platform/SafePath.h"

#include <QFileInfo>

namespace core {

using platform::Database;
using platform::DbError;

UnusableDatabase::UnusableDatabase(const QString& path, bool missing, const QString& reason)
    : DbError(missing ? QStringLiteral("The database %1 is missing.").arg(path)
                      : QStringLiteral("%1 is not a usable catalogue database: %2").arg(path, reason)),
      m_path(path), m_missing(missing), m_reason(reason) {}

namespace {

// Opens a database of the data folder and reads one row of its main table, so that a damaged or
// foreign file stops start-up here rather than at the first look-up.
std::unique_ptr<Database> openWithProbe(const QString& path, const QString& probe, bool unchanging = false) {
    if (!QFileInfo(path).isFile()) throw UnusableDatabase(path, true, QString());
    try {
        auto db = unchanging ? Database::openUnchanging(path) : Database::open(path);
        if (!probe.isEmpty()) {
            auto rs = db->query(probe);
            rs.next();
        }
        return db;
    } catch (const UnusableDatabase&) {
        throw;
    } catch (const DbError& e) {
        throw UnusableDatabase(path, false, e.text());
    }
}

} // namespace

void OpenDVinDb(AppState& s) {
    s.g_DbDVin = openWithProbe(s.dataFile(QStringLiteral("D_VIN.mdb")),
                               QStringLiteral("SELECT VDVIN FROM MDBVNDPF LIMIT 1"));
}

void Open5VinDb(AppState& s) {
    s.g_Db5Vin = openWithProbe(s.dataFile(QStringLiteral("5_VIN.mdb")),
                               QStringLiteral("SELECT VDVIN FROM MDBVNDPF LIMIT 1"));
}

void OpenEVinDb(AppState& s) {
    s.g_DbEVin = openWithProbe(s.dataFile(QStringLiteral("E_VIN.mdb")),
                               QStringLiteral("SELECT VEVIN FROM MDBVNEPF LIMIT 1"));
}

void OpenOldVinDb(AppState& s) {
    s.g_DbOldVin = openWithProbe(s.dataFile(QStringLiteral("OLD_VIN.mdb")),
                                 QStringLiteral("SELECT OVVIN FROM MDBOVMPF LIMIT 1"));
}

void OpenCatalogDb(AppState& s) {
    s.g_DbCatalog = openWithProbe(s.dataFile(QStringLiteral("TAV.mdb")),
                                  QStringLiteral("SELECT * FROM MDBVNOPF LIMIT 1"));
}

void OpenLabelDb(AppState& s) {
    // the label texts ship with the program and never change while it runs
    s.g_DbLabel = openWithProbe(s.appFile(QStringLiteral("LABEL.mdb")),
                                QStringLiteral("SELECT LBLEG FROM FORMLABEL LIMIT 1"), true);
}

namespace {

std::unique_ptr<Database> openDetailDb(const AppState& s, const QString& catalogNo) {
    if (!platform::SafePath::isSafeName(catalogNo)) return nullptr;
    const QString pcFolder = s.dataFile(QStringLiteral("PC"));
    if (pcFolder.isEmpty()) return nullptr;
    const QString path = platform::SafePath::child(pcFolder, catalogNo + QStringLiteral(".mdb"));
    if (path.isEmpty() || !QFileInfo(path).isFile()) return nullptr;
    try {
        return Database::open(path);
    } catch (const DbError&) {
        return nullptr; // damaged or no database: the caller tells the user which file
    }
}

} // namespace

std::unique_ptr<Database> OpenDetailDb(const AppState& s, const QString& catalogNo) {
    return openDetailDb(s, catalogNo);
}

bool OpenPcDb(AppState& s, const QString& catalogNo) {
    // the catalogue's data does not change while the program runs: an open file is kept
    if (s.g_DbPC && !catalogNo.isEmpty() && s.pcCatalog.compare(catalogNo, Qt::CaseInsensitive) == 0)
        return true;
    s.g_DbPC.reset();
    s.pcCatalog.clear();
    auto db = openDetailDb(s, catalogNo);
    if (!db) return false;
    s.g_DbPC = std::move(db);
    s.pcCatalog = catalogNo;
    return true;
}

QString PcDbFileName(const AppState& s, const QString& catalogNo) {
    return s.g_DataPath + QStringLiteral("PC/") + catalogNo + QStringLiteral(".mdb");
}

} // namespace core
