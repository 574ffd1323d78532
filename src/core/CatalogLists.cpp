#include "CatalogLists.h"

#include "AppState.h"
#include "Codes.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>
#include <vector>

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

// One region flag of one catalogue that a list sets.
struct FlagChange {
    QString column;
    QString catalogNo;
    QString value;
};

// The column of a region's flag: the region names a column, so only the nine known codes get here.
QString flagColumn(const QString& region) {
    return QStringLiteral("CMR") + Database::checkOneOf(region, regionCodes(), "region");
}

// Keeps the changes that would change a row: a list that only repeats what the catalogue holds
// writes nothing, so a catalogue master that cannot be written is no obstacle to it.
std::vector<FlagChange> changesNeeded(Database& db, const std::vector<FlagChange>& wanted) {
    std::vector<FlagChange> out;
    for (const FlagChange& c : wanted) {
        const QVariant differs = db.scalar(
            QStringLiteral("SELECT 1 FROM MDBCATPF WHERE CMBPNO = ?1 AND %1 IS NOT ?2 LIMIT 1").arg(c.column),
            {c.catalogNo, c.value});
        if (differs.isValid()) out.push_back(c);
    }
    return out;
}

// Writes the changes as one unit; "" when done, otherwise why the catalogue master refused them
// (nothing of them is kept then).
QString writeChanges(Database& db, const std::vector<FlagChange>& changes) {
    if (changes.empty()) return QString();
    try {
        Transaction tx(db);
        for (const FlagChange& c : changes)
            db.execute(QStringLiteral("UPDATE MDBCATPF SET %1 = ?1 WHERE CMBPNO = ?2 AND %1 IS NOT ?1")
                           .arg(c.column),
                       {c.value, c.catalogNo});
        tx.commit();
        return QString();
    } catch (const platform::DbError& e) {
        return e.text();
    }
}

} // namespace

QString ApplyPcList(AppState& s) {
    const QString path = s.appFile(QStringLiteral("PCList.txt"));
    if (path.isEmpty() || !QFileInfo(path).isFile()) return QString();
    QStringList lines;
    if (!readLines(path, &lines)) return QString();
    std::vector<FlagChange> wanted;
    for (const QString& line : std::as_const(lines)) {
        const QStringList fields = line.split(QChar('|'));
        const QString region = fields.value(0);
        if (!isRegionCode(region)) continue;
        for (int i = 1; i < fields.size(); ++i) {
            const QString field = fields[i].trimmed();
            if (field.isEmpty()) continue;
            const QString catalogNo = field.section(QChar('('), 0, 0).trimmed();
            if (catalogNo.isEmpty()) continue;
            wanted.push_back({flagColumn(region), catalogNo, QStringLiteral("Y")});
        }
    }
    Database& db = s.catalogDb();
    return writeChanges(db, changesNeeded(db, wanted));
}

QString ApplyDelPcList(AppState& s) {
    const QString path = s.appFile(QStringLiteral("DELPC.txt"));
    if (path.isEmpty() || !QFileInfo(path).isFile() || QFileInfo(path).size() <= 1) return QString();
    QStringList lines;
    if (!readLines(path, &lines)) return QString();
    std::vector<FlagChange> wanted;
    for (const QString& line : std::as_const(lines)) {
        const QString region = line.left(3).trimmed();
        const QString catalogNo = line.mid(3).trimmed();
        if (!isRegionCode(region) || catalogNo.isEmpty()) continue;
        wanted.push_back({flagColumn(region), catalogNo, QString()});
    }
    Database& db = s.catalogDb();
    return writeChanges(db, changesNeeded(db, wanted));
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
