/*
 * Handles the records, cache paths and server settings for part photos. LocalPhotoRows and
 * RecordPhoto read and write the PARTIMAGE table, while RemotePhotoRows asks the web service for
 * its index. Its rows come back as received, so AcceptRemotePhoto has to be asked about each one
 * before it becomes a file. PhotoFileName derives the cache name from a row, and CachedPhotoPath
 * places such a name in the cache folder.
 */
#include "part_search/PartPhotos.h"

#include "core/AppState.h"
#include "core/Settings.h"
#include "core/WebService.h"
#include "platform/Http.h"
#include "platform/SafePath.h"

#include <QDir>
#include <QFileInfo>

namespace part_search {

namespace {

const QString kCacheFolder = QStringLiteral("PartIMG");
const QString kSection = QStringLiteral("PHOTO");

// Only 0 to 9 pass; QChar::isDigit would also take the digits of other scripts. Empty text is
// refused explicitly because the loop alone would let it through.
bool digitsOnly(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

} // namespace

QString PhotoFileName(const PhotoRow& row) {
    // Part number ABC, page 2 and type JPG give ABC2.jpg.
    return row.partNo + row.page + QLatin1Char('.') + row.type.toLower();
}

QString PhotoCacheFolder(const AppState& s, bool create) {
    const QString found = s.appFile(kCacheFolder);
    // A plain file of that name does not count as the cache, hence the isDir test.
    if (!found.isEmpty() && QFileInfo(found).isDir()) return found;
    if (!create) return QString();
    const QString made = QDir(s.appFolder).filePath(kCacheFolder);
    return QDir().mkpath(made) ? made : QString();
}

QString CachedPhotoPath(const AppState& s, const QString& fileName) {
    // A lookup passes false so that asking for a path does not create the folder.
    const QString folder = PhotoCacheFolder(s, false);
    if (folder.isEmpty() || !platform::SafePath::isSafeName(fileName)) return QString();
    return platform::SafePath::child(folder, fileName);
}

std::vector<PhotoRow> LocalPhotoRows(AppState& s, const QString& partNo) {
    std::vector<PhotoRow> rows;
    auto rs = s.userDb().query(
        QStringLiteral("SELECT PIPTNO, PIILPG, PIFTYP FROM PARTIMAGE WHERE PIPTNO = ?1"), {partNo});
    while (rs.next())
        rows.push_back({rs.field(0), rs.field(1), rs.field(2)});
    return rows;
}

bool AcceptRemotePhoto(const QString& searchedPartNo, const PhotoRow& row) {
    // The searched number abc1 accepts a row ABC1, 2, jpg. An empty part number is refused even
    // when the search text is empty too, and the type is not trimmed, so a blank around it refuses
    // the row.
    return !row.partNo.isEmpty() && row.partNo.compare(searchedPartNo, Qt::CaseInsensitive) == 0 &&
           digitsOnly(row.page) && row.type.toUpper() == QLatin1String("JPG") &&
           platform::SafePath::isSafeName(PhotoFileName(row));
}

std::vector<PhotoRow> RemotePhotoRows(AppState& s, const QString& partNo, bool* reached) {
    const QString sql =
        QStringLiteral("SELECT PIPTNO, PIILPG, PIFTYP FROM WOGAM0LIB.WOGPILPF WHERE PIPTNO = %1 AND "
                       "PIDFLG <> 'D'")
            .arg(platform::Http::sqlQuote(partNo));
    const core::WebReply reply = core::WebSearch(
        s, sql, QString(), {{QStringLiteral("PIPTNO"), QStringLiteral("PIILPG"), QStringLiteral("PIFTYP")}});
    // Lets a caller tell a part without photos from a service that did not answer, since the list
    // is empty in both cases.
    if (reached) *reached = reply.reached;
    std::vector<PhotoRow> rows;
    for (const auto& r : reply.rows)
        rows.push_back({r.value(QStringLiteral("PIPTNO")), r.value(QStringLiteral("PIILPG")),
                        r.value(QStringLiteral("PIFTYP"))});
    return rows;
}

void RecordPhoto(AppState& s, const PhotoRow& row) {
    platform::Database& db = s.userDb();
    platform::Transaction tx(db);
    // Deleting first makes repeated recording leave one row, and the shared transaction keeps the
    // two steps together.
    db.execute(QStringLiteral("DELETE FROM PARTIMAGE WHERE PIPTNO = ?1 AND PIILPG = ?2 AND PIFTYP = ?3"),
               {row.partNo, row.page, row.type});
    db.execute(QStringLiteral("INSERT INTO PARTIMAGE (PIPTNO, PIILPG, PIFTYP) VALUES (?1, ?2, ?3)"),
               {row.partNo, row.page, row.type});
    tx.commit();
}

PhotoServer ReadPhotoServer(const AppState& s) {
    PhotoServer p;
    // An absent or blank entry leaves the default from PhotoServer in place.
    auto read = [&](const char* key, QString& into) {
        const QString v = core::ReadIni(kSection, QString::fromLatin1(key), s.g_IniPath).trimmed();
        if (!v.isEmpty()) into = v;
    };
    read("HOST", p.host);
    read("PORT", p.port);
    read("USER", p.user);
    // Read without trimming, so blanks in the password count.
    p.password = core::ReadIni(kSection, QStringLiteral("PASSWORD"), s.g_IniPath);
    read("FOLDER", p.folder);
    // Any value other than N, in either case, means passive mode, and so does a missing entry.
    p.passive = core::ReadIni(kSection, QStringLiteral("PASSIVE"), s.g_IniPath).trimmed().toUpper() !=
                QLatin1String("N");
    auto readPositive = [&](const char* key, int& into) {
        bool ok = false;
        const int v = core::ReadIni(kSection, QString::fromLatin1(key), s.g_IniPath).trimmed().toInt(&ok);
        // toInt clears ok for empty text, for text such as 12s and for numbers too large for an
        // int. Those, 0 and negative values keep the default.
        if (ok && v > 0) into = v;
    };
    readPositive("TIMEOUT", p.timeoutSeconds);
    readPositive("MAXKB", p.maxKb);
    return p;
}

} // namespace part_search
