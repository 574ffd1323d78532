#pragma once

#include <QString>

#include <vector>

namespace core {
struct AppState;
}

namespace part_search {

using core::AppState;

// One photo of a part as PARTIMAGE and the web service's photo index list it.
struct PhotoRow {
    QString partNo; // PIPTNO
    QString page;   // PIILPG, the photo number
    QString type;   // PIFTYP, as the service sent it
};

// The photo's file in the cache: part number, photo number, "." and the type in small letters.
QString PhotoFileName(const PhotoRow& row);

// The cache folder "PartIMG" of the program folder, found without regard to case; created when
// create is set and it is missing. "" when it is missing (or cannot be made).
QString PhotoCacheFolder(const AppState& s, bool create);
// The cached file of a photo name ("" when the name is no plain file name or there is no cache).
QString CachedPhotoPath(const AppState& s, const QString& fileName);

// The photos this installation knows of a part (PARTIMAGE), as the database returns them.
std::vector<PhotoRow> LocalPhotoRows(AppState& s, const QString& partNo);

// Whether a row of the service's index may become a cached file: its part number is the one
// searched (compared without regard to case), its photo number digits only, its type "JPG" in
// any case, and the file name it gives a plain name inside the cache folder.
bool AcceptRemotePhoto(const QString& searchedPartNo, const PhotoRow& row);

// The service's photo index of a part (rows flagged "D" left out); reached says whether an answer
// came (no answer lists nothing).
std::vector<PhotoRow> RemotePhotoRows(AppState& s, const QString& partNo, bool* reached = nullptr);

// Records a photo in PARTIMAGE once: the row of the same three values is replaced.
void RecordPhoto(AppState& s, const PhotoRow& row);

// The photo server's connection, from the settings ([PHOTO] of TKTAV.INI): HOST (none: photos are
// not fetched), PORT (21), USER ("woga"), PASSWORD (none), FOLDER ("/PART/IMG"), PASSIVE ("N"
// for active mode), TIMEOUT (the longest one request of a photo fetch may take, in seconds: 60)
// and MAXKB (the largest photo fetched, in KB: 20480). A TIMEOUT or MAXKB that is no whole number
// above 0 counts as not set.
struct PhotoServer {
    static constexpr int kDefaultTimeoutSeconds = 60;
    static constexpr int kDefaultMaxKb = 20 * 1024;
    QString host;
    QString port = QStringLiteral("21");
    QString user = QStringLiteral("woga");
    QString password;
    QString folder = QStringLiteral("/PART/IMG");
    bool passive = true;
    int timeoutSeconds = kDefaultTimeoutSeconds;
    int maxKb = kDefaultMaxKb;
};
PhotoServer ReadPhotoServer(const AppState& s);

} // namespace part_search
