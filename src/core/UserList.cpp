#include "UserList.h"

#include "AppState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

using platform::Database;

namespace {

const char* const kUserListTable = "CREATE TABLE MDBREGPF ("
                                   " RGUSID TEXT COLLATE NOCASE PRIMARY KEY,"
                                   " RGPSWD TEXT DEFAULT '',"
                                   " RGDIST TEXT DEFAULT '',"
                                   " RGUSNM TEXT DEFAULT '',"
                                   " RGDEAR TEXT DEFAULT '',"
                                   " RGTLNO TEXT DEFAULT '',"
                                   " RGFXNO TEXT DEFAULT '',"
                                   " RGADDR TEXT DEFAULT '',"
                                   " RGEMAL TEXT DEFAULT '',"
                                   " RGLGCD TEXT DEFAULT '')";

} // namespace

void EnsureUserListDb(AppState& s) {
    const QString path = s.appFile(QStringLiteral("Usr.mdb"));
    if (QFileInfo(path).isFile()) {
        auto db = Database::open(path);
        if (!db->hasTable(QStringLiteral("MDBREGPF"))) db->execute(QString::fromLatin1(kUserListTable));
        return;
    }
    // built under a temporary name, so a failure never leaves a half-made file behind
    const QString temp = path + QStringLiteral(".new");
    QFile::remove(temp);
    {
        auto db = Database::create(temp);
        db->execute(QString::fromLatin1(kUserListTable));
    }
    QFile made(temp);
    if (!made.rename(path)) {
        const QString why = made.errorString();
        QFile::remove(temp);
        throw platform::DbError(why);
    }
}

} // namespace core
