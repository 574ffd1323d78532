#include "CatalogDb.h"

#include "AppState.h"
#include "platform/SafePath.h"

#include <QFileInfo>

namespace core {

using platform::Database;
using platform::DbError;

namespace {

// Opens a database of the data folder and reads one row of its main table, so that a damaged or
// foreign file stops start-up here rather than at the first look-up.
std::unique_ptr<Database> openWithProbe(const QString& path, const QString& probe, bool unchanging = false) {
    auto db = unchanging ? Database::openUnchanging(path) : Database::open(path);
    if (!probe.isEmpty()) {
        try {
            auto rs = db->query(probe);
            rs.next();
        } catch (const DbError& e) {
            throw DbError(QStringLiteral("%1 is not a usable catalogue database: %2").arg(path, e.text()));
        }
    }
    return db;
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

bool OpenPcDb(AppState& s, const QString& catalogNo) {
    if (!platform::SafePath::isSafeName(catalogNo)) return false;
    const QString pcFolder = s.dataFile(QStringLiteral("PC"));
    if (pcFolder.isEmpty()) return false;
    const QString path = platform::SafePath::child(pcFolder, catalogNo + QStringLiteral(".mdb"));
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    try {
        auto db = Database::open(path);
        s.g_DbPC = std::move(db);
        s.pcCatalog = catalogNo;
        return true;
    } catch (const DbError&) {
        return false;
    }
}

} // namespace core
