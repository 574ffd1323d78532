#include "Startup.h"

#include "AppState.h"
#include "CatalogDb.h"
#include "CatalogLists.h"
#include "Codes.h"
#include "Labels.h"
#include "SettingKeys.h"
#include "Settings.h"
#include "SharedMaps.h"
#include "UserDb.h"
#include "UserList.h"
#include "platform/DialogRequests.h"
#include "platform/IniFile.h"
#include "platform/SafePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef TAV_DEFAULT_QEV_URL
#define TAV_DEFAULT_QEV_URL ""
#endif

namespace core {

using platform::DbError;

namespace {

// A start-up message of the program in the user's language (label type SYSTEM) with its "%s"
// replaced; the English text when the label database cannot be read, as it may be what failed.
QString startupText(AppState& s, int index, const QString& value, const char* english) {
    QString text;
    try {
        if (!s.g_DbLabel) OpenLabelDb(s);
        text = GetLabel(s, "SYSTEM", index);
    } catch (const DbError&) {
    }
    if (text.isEmpty()) text = QString::fromUtf8(english);
    return FormatLabel(text, QStringLiteral("%s"), QDir::toNativeSeparators(value));
}

void tellUser(const QString& text) {
    platform::DialogRequests::message(text, QString(), platform::MsgIcon::Warning);
}

// USER_TAV.mdb is a copy of the template; the template is checked first (a damaged or empty one
// would make a user database that every later start fails on), and the copy is made under a
// temporary name so that a failed copy never leaves a broken user database behind. A user
// database that holds no table at all (made from an empty template) has nothing of the user's in
// it and is made again.
void ensureUserDatabase(AppState& s) {
    const QString existing = s.appFile(QStringLiteral("USER_TAV.mdb"));
    const QString target =
        QFileInfo::exists(existing) ? existing : QDir(s.appFolder).filePath(QStringLiteral("USER_TAV.mdb"));
    if (QFileInfo::exists(target) && !IsBlankDatabase(target)) return;
    const QString templ = s.appFile(QStringLiteral("USER_BASE.mdb"));
    if (!QFileInfo(templ).isFile())
        throw StartupError(startupText(s, 106, QDir(s.appFolder).filePath(QStringLiteral("USER_BASE.mdb")),
                                       "The user database template %s is missing, so no user database can "
                                       "be made. Install the program again."));
    const QString fault = CheckUserDatabase(templ);
    if (!fault.isEmpty())
        throw StartupError(startupText(s, 104, templ,
                                       "The user database template %s is damaged or incomplete, so no user "
                                       "database can be made from it. Install the program again.") +
                           QStringLiteral("\n(") + fault + QChar(')'));
    const auto cannotMake = [&s, &target](const QString& why) {
        return StartupError(startupText(s, 107, target,
                                        "The user database %s cannot be made from its template. Check that "
                                        "the program's folder can be written and that the disk has room.") +
                            QStringLiteral("\n(") + why + QChar(')'));
    };
    const QString temp = target + QStringLiteral(".new");
    QFile::remove(temp);
    QFile source(templ);
    if (!source.copy(temp)) {
        QFile::remove(temp);
        throw cannotMake(source.errorString());
    }
    QFile::setPermissions(temp, QFile::permissions(temp) | QFileDevice::WriteOwner);
    QFile::remove(target); // only a blank one is there
    QFile made(temp);
    if (!made.rename(target)) {
        QFile::remove(temp);
        throw cannotMake(made.errorString());
    }
}

// The open user database must have the tables the program works on; one that lacks them is named
// to the user rather than failing later on "no such table".
void checkUserTables(AppState& s) {
    const QStringList missing = MissingUserTables(s.userDb());
    if (missing.isEmpty()) return;
    const QString path = s.userDb().path();
    s.g_DbUser.reset();
    throw StartupError(startupText(s, 105, path,
                                   "The user database %s lacks tables that the program needs. Move it "
                                   "away, and the program makes a new one from its template at the next "
                                   "start.") +
                       QStringLiteral("\n(") + missing.join(QStringLiteral(", ")) + QChar(')'));
}

// A step of start-up: a database it cannot use is named to the user in the user's language (with
// the database engine's reason); another failure as the database layer words it.
template <typename Step> void run(AppState& s, Step&& step) {
    try {
        step();
    } catch (const UnusableDatabase& e) {
        if (e.missing())
            throw StartupError(startupText(s, 110, e.path(),
                                           "The database %s is missing. Install the catalogue data again."));
        throw StartupError(startupText(s, 109, e.path(),
                                       "The database %s cannot be used: it is damaged or lacks the table the "
                                       "program reads. Install the catalogue data again.") +
                           QStringLiteral("\n(") + e.reason() + QChar(')'));
    } catch (const DbError& e) {
        throw StartupError(e.text());
    }
}

} // namespace

QString DataFolderFor(const QString& appFolder, const QString& dbPathSetting) {
    // The setting is pasted as it stands between the application folder and "DATA": empty means
    // DATA/ in the application folder, "sub\" means sub/DATA/, "..\" the DATA folder beside it,
    // and "sub" (no separator) the folder subDATA/. The last name is found without regard to case.
    QString joined = dbPathSetting + QStringLiteral("DATA");
    joined.replace(QChar('\\'), QChar('/'));
    const qsizetype cut = joined.lastIndexOf(QChar('/'));
    const QString parent = QDir::cleanPath(appFolder + QChar('/') + joined.left(cut + 1));
    const QString leaf = joined.mid(cut + 1);
    QString data = platform::SafePath::child(parent, leaf);
    if (data.isEmpty()) data = parent + QChar('/') + leaf; // a name SafePath refuses (a NUL) opens nothing
    if (!data.endsWith(QChar('/'))) data += QChar('/');
    return data;
}

StartupOutcome Main(AppState& s, const QString& appFolder) {
    s.appFolder = QDir::cleanPath(QDir(appFolder).absolutePath());

    // 1. one instance per application folder
    s.instanceLock = std::make_unique<platform::InstanceLock>(s.appFolder);
    const platform::InstanceLock::Outcome lock = s.instanceLock->acquire();
    QString lockFault;
    if (lock == platform::InstanceLock::Outcome::HeldByAnother) {
        s.instanceLock.reset();
        return StartupOutcome::AlreadyRunning;
    }
    if (lock == platform::InstanceLock::Outcome::Failed) {
        lockFault = s.instanceLock->errorText();
        s.instanceLock.reset();
    }

    // 2-8. folders and settings
    const QString dbPath = ReadIni(keys::kInfo, keys::kDbPath, s.appFile(keys::kDbPathFile));
    s.g_DataPath = DataFolderFor(s.appFolder, dbPath);
    s.g_IniPath = s.appFile(keys::kSettingsFile);
    s.g_SelType = ReadIni(keys::kCatalog, keys::kSelType, s.dataFile(keys::kCatalogTypeFile));
    // the settings file is read once for all the keys of the start-up
    const platform::IniFile::Snapshot settings = platform::IniFile::readAll(s.g_IniPath);
    s.g_QevUrl = settings.value(keys::kQev, keys::kQevUrl);
    if (s.g_QevUrl.isEmpty()) s.g_QevUrl = QStringLiteral(TAV_DEFAULT_QEV_URL);
    // a language the program does not know names no column: it counts as not set
    s.g_Lang = settings.value(keys::kTav, keys::kLanguage);
    if (!isLanguageCode(s.g_Lang)) s.g_Lang = defaultLanguage(s.g_SelType);
    s.g_IllView = settings.value(keys::kTav, keys::kIllView) != QLatin1String("0");
    s.g_UGrMatchMode = settings.value(keys::kTav, keys::kUGrMatch);
    s.g_TxtMatchMode.clear();

    // a folder the program cannot write in is no other running copy: the user is told (in the
    // language just read) and the program ends
    if (!lockFault.isEmpty())
        throw StartupError(startupText(s, 102, s.appFolder,
                                       "The program cannot start: it cannot write in its folder %s. Give "
                                       "this user the right to write there.") +
                           QStringLiteral("\n(") + lockFault + QChar(')'));

    // 9. the user database from its template
    ensureUserDatabase(s);

    // 10. the maps start empty
    s.partPhotoSet.clear();
    s.partLineMap.clear();
    s.partLineGroupMap.clear();

    // 11. the screen in twips: the program measured it before start-up (g_ScreenWidth/Height)

    // 12-14. the databases (SQLite files carry no password to bring up to date)
    run(s, [&] {
        OpenDVinDb(s);
        OpenEVinDb(s);
        Open5VinDb(s);
        OpenOldVinDb(s);
        OpenCatalogDb(s);
        OpenLabelDb(s);
        OpenUserDb(s);
        checkUserTables(s);
    });
    // settings are written by rewriting the file: one too large for that is read, never cut
    if (platform::IniFile::tooLarge(s.g_IniPath))
        tellUser(startupText(s, 101, s.g_IniPath,
                             "The settings file %s is larger than 16 MiB. Its settings are read, but no "
                             "change can be saved in it."));

    // 15-17. description and memo maps, price switches
    run(s, [&] {
        LoadUccNames(s);
        LoadOptionNames(s);
        LoadNationCodes(s);
        s.pageMemoMap.clear();
        LoadPartMemoKeys(s);
        LoadGroupMemoKeys(s);
    });
    LoadPriceSwitches(s, settings);

    // 18-19. cached pages and the catalogue lists
    ClearGroupFolder(s);
    run(s, [&] {
        // a list that must change a catalogue master that cannot be written (a read-only data
        // folder) is told once; the catalogues are used as they are
        QString refused = ApplyPcList(s);
        const QString delRefused = ApplyDelPcList(s);
        if (refused.isEmpty()) refused = delRefused;
        if (!refused.isEmpty())
            tellUser(startupText(s, 103, s.catalogDb().path(),
                                 "The catalogue lists PCList.txt and DELPC.txt could not be applied: the "
                                 "catalogue database %s cannot be written. The catalogues are used as they "
                                 "are.") +
                     QStringLiteral("\n(") + refused + QChar(')'));
    });

    // 20-21. upgrades of the user databases, the region list
    run(s, [&] {
        UpgradePartPrice(s);
        UpgradeShopList(s);
        UpgradeJobList(s);
        UpgradeMemoIndexes(s);
        try {
            EnsureUserListDb(s);
        } catch (const DbError& e) {
            throw StartupError(startupText(s, 108, s.appFile(QStringLiteral("Usr.mdb")),
                                           "The user list %s cannot be created. Check that the program's "
                                           "folder can be written and that the disk has room.") +
                               QStringLiteral("\n(") + e.text() + QChar(')'));
        }
        EnsureVinHistory(s);
        s.g_RegionList = GetCatalogRegions(s);
    });
    return StartupOutcome::Ready;
}

QString StartupReport(const AppState& s) {
    qint64 catalogues = 0;
    if (s.g_DbCatalog)
        catalogues = s.g_DbCatalog->scalar(QStringLiteral("SELECT COUNT(*) FROM MDBCATPF")).toLongLong();
    return QStringLiteral(
               "Start-up complete: data folder %1, %2 catalogues, regions %3, language %4, user database %5")
        .arg(s.g_DataPath)
        .arg(catalogues)
        .arg(s.g_RegionList.isEmpty() ? QStringLiteral("(none)") : s.g_RegionList, s.g_Lang,
             s.g_DbUser ? s.g_DbUser->path() : QString());
}

} // namespace core
