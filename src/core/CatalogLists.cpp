#include "CatalogLists.h"

#include "AppState.h"
#include "Codes.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace core {

using platform::Database;
using platform::Transaction;

namespace {

constexpr qint64 kMaxListSize = 8 * 1024 * 1024;

bool readLines(const QString& path, QStringList* lines) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QString text = QString::fromUtf8(f.read(kMaxListSize));
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    *lines = text.split(QChar('\n'));
    return true;
}

void setRegionFlag(Database& db, const QString& region, const QString& catalogNo, const QString& value) {
    // the region names a column: only the nine known codes get here
    db.execute(QStringLiteral("UPDATE MDBCATPF SET CMR%1 = ?1 WHERE CMBPNO = ?2")
                   .arg(Database::checkOneOf(region, regionCodes(), "region")),
               {value, catalogNo});
}

} // namespace

void ApplyPcList(AppState& s) {
    const QString path = s.appFile(QStringLiteral("PCList.txt"));
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    QStringList lines;
    if (!readLines(path, &lines)) return;
    Database& db = s.catalogDb();
    Transaction tx(db);
    for (const QString& line : std::as_const(lines)) {
        const QStringList fields = line.split(QChar('|'));
        const QString region = fields.value(0);
        if (!isRegionCode(region)) continue;
        for (int i = 1; i < fields.size(); ++i) {
            const QString field = fields[i].trimmed();
            if (field.isEmpty()) continue;
            const QString catalogNo = field.section(QChar('('), 0, 0).trimmed();
            if (catalogNo.isEmpty()) continue;
            setRegionFlag(db, region, catalogNo, QStringLiteral("Y"));
        }
    }
    tx.commit();
}

void ApplyDelPcList(AppState& s) {
    const QString path = s.appFile(QStringLiteral("DELPC.txt"));
    if (path.isEmpty() || !QFileInfo(path).isFile() || QFileInfo(path).size() <= 1) return;
    QStringList lines;
    if (!readLines(path, &lines)) return;
    Database& db = s.catalogDb();
    Transaction tx(db);
    for (const QString& line : std::as_const(lines)) {
        const QString region = line.left(3).trimmed();
        const QString catalogNo = line.mid(3).trimmed();
        if (!isRegionCode(region) || catalogNo.isEmpty()) continue;
        setRegionFlag(db, region, catalogNo, QString());
    }
    tx.commit();
}

QString GetCatalogRegions(AppState& s) {
    QStringList sums;
    for (const QString& region : regionCodes())
        sums << QStringLiteral("SUM(CMR%1 = 'Y')").arg(region);
    auto rs =
        s.catalogDb().query(QStringLiteral("SELECT %1 FROM MDBCATPF").arg(sums.join(QStringLiteral(", "))));
    QStringList found;
    if (rs.next()) {
        for (int i = 0; i < regionCodes().size(); ++i) {
            if (rs.field(i).toLongLong() > 0) found << regionCodes()[i];
        }
    }
    return found.join(QChar(','));
}

void ClearGroupFolder(const AppState& s) {
    namespace fs = std::filesystem;
    const QString folder = s.dataFile(QStringLiteral("group"));
    if (folder.isEmpty()) return;
    std::error_code ec;
    const fs::path root(folder.toStdString());
    if (!fs::is_directory(fs::symlink_status(root, ec))) return;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status st = it->symlink_status(ec);
        if (ec) return;
        if (!fs::is_directory(st)) continue; // files and links stay
        // remove_all never follows links inside the folder; it removes them as entries
        fs::remove_all(it->path(), ec);
        if (ec) return;
    }
}

} // namespace core
