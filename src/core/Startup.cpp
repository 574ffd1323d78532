#include "Startup.h"

#include "AppState.h"
#include "CatalogDb.h"
#include "CatalogLists.h"
#include "Codes.h"
#include "SettingKeys.h"
#include "Settings.h"
#include "SharedMaps.h"
#include "UserDb.h"
#include "UserList.h"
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

// USER_TAV.mdb is a copy of the template; the copy is made under a temporary name first so that a
// failed copy never leaves a broken user database behind.
void ensureUserDatabase(const AppState& s) {
    const QString target = QDir(s.appFolder).filePath(QStringLiteral("USER_TAV.mdb"));
    if (QFileInfo::exists(s.appFile(QStringLiteral("USER_TAV.mdb")))) return;
    const QString templ = s.appFile(QStringLiteral("USER_BASE.mdb"));
    if (!QFileInfo(templ).isFile())
        throw StartupError(QStringLiteral("The user database template %1 is missing.")
                               .arg(QDir(s.appFolder).filePath(QStringLiteral("USER_BASE.mdb"))));
    const QString temp = target + QStringLiteral(".new");
    QFile::remove(temp);
    if (!QFile::copy(templ, temp) || !QFile::rename(temp, target)) {
        QFile::remove(temp);
        throw StartupError(
            QStringLiteral("The user database %1 cannot be created from its template.").arg(target));
    }
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
}

template <typename Step> void run(Step&& step) {
    try {
        step();
    } catch (const DbError& e) {
        throw StartupError(e.text());
    }
}

} // namespace

QString DataFolderFor(const QString& appFolder, const QString& dbPathSetting) {
    // The setting is a prefix pasted in front of "DATA": empty means DATA/ in the application
    // folder, "sub\" means sub/DATA/, "..\" the DATA folder beside it.
    QString prefix = dbPathSetting;
    prefix.replace(QChar('\\'), QChar('/'));
    const QString parent = QDir::cleanPath(appFolder + QChar('/') + prefix + QStringLiteral("."));
    QString data = platform::SafePath::child(parent, QStringLiteral("DATA"));
    if (!data.endsWith(QChar('/'))) data += QChar('/');
    return data;
}

StartupOutcome Main(AppState& s, const QString& appFolder) {
    s.appFolder = QDir::cleanPath(QDir(appFolder).absolutePath());

    // 1. one instance per application folder
    s.instanceLock = std::make_unique<platform::InstanceLock>(s.appFolder);
    if (!s.instanceLock->acquire()) {
        s.instanceLock.reset();
        return StartupOutcome::AlreadyRunning;
    }

    // 2-8. folders and settings
    const QString dbPath = ReadIni(keys::kInfo, keys::kDbPath, s.appFile(keys::kDbPathFile));
    s.g_DataPath = DataFolderFor(s.appFolder, dbPath);
    s.g_IniPath = s.appFile(keys::kSettingsFile);
    s.g_SelType = ReadIni(keys::kCatalog, keys::kSelType, s.dataFile(keys::kCatalogTypeFile));
    s.g_QevUrl = ReadIni(keys::kQev, keys::kQevUrl, s.g_IniPath);
    if (s.g_QevUrl.isEmpty()) s.g_QevUrl = QStringLiteral(TAV_DEFAULT_QEV_URL);
    // a language the program does not know names no column: it counts as not set
    s.g_Lang = ReadIni(keys::kTav, keys::kLanguage, s.g_IniPath);
    if (!isLanguageCode(s.g_Lang)) s.g_Lang = defaultLanguage(s.g_SelType);
    s.g_IllView = ReadIni(keys::kTav, keys::kIllView, s.g_IniPath) != QLatin1String("0");
    s.g_UGrMatchMode = ReadIni(keys::kTav, keys::kUGrMatch, s.g_IniPath);
    s.g_TxtMatchMode.clear();

    // 9. the user database from its template
    ensureUserDatabase(s);

    // 10. the maps start empty
    s.partPhotoSet.clear();
    s.partLineMap.clear();
    s.partLineGroupMap.clear();

    // 11. the screen in twips: the program measured it before start-up (g_ScreenWidth/Height)

    // 12-14. the databases (SQLite files carry no password to bring up to date)
    run([&] {
        OpenDVinDb(s);
        OpenEVinDb(s);
        Open5VinDb(s);
        OpenOldVinDb(s);
        OpenCatalogDb(s);
        OpenLabelDb(s);
        OpenUserDb(s);
    });

    // 15-17. description and memo maps, price switches
    run([&] {
        LoadUccNames(s);
        LoadOptionNames(s);
        LoadNationCodes(s);
        s.pageMemoMap.clear();
        LoadPartMemoKeys(s);
        LoadGroupMemoKeys(s);
    });
    LoadPriceSwitches(s);

    // 18-19. cached pages and the catalogue lists
    ClearGroupFolder(s);
    run([&] {
        ApplyPcList(s);
        ApplyDelPcList(s);
    });

    // 20-21. upgrades of the user databases, the region list
    run([&] {
        UpgradePartPrice(s);
        UpgradeShopList(s);
        UpgradeJobList(s);
        UpgradeMemoIndexes(s);
        EnsureUserListDb(s);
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
