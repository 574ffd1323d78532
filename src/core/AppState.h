#pragma once

#include "LineKeySet.h"
#include "WebSession.h"
#include "platform/Database.h"
#include "platform/Http.h"
#include "platform/InstanceLock.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace core {

// A text-keyed map of the shared state. Keys compare exactly (case matters); a key that is not
// there reads as the empty text, so readers compare the value with "O" rather than test presence.
using StringMap = QHash<QString, QString>;

// The vehicle every catalogue query works on. All fields are text and start empty; an empty
// i_BPCNo means no vehicle is chosen.
struct CurrentVehicle {
    QString i_VIN;
    QString i_VinTag;
    QString i_HkGB;
    QString i_Naif;
    QString i_MiCd;
    QString i_OoCn;
    QString i_Ver;
    QString i_PDate;
    QString i_SDate;
    QString i_Area;
    QString i_OptStr;
    QString i_Year;
    QString i_ExColor;
    QString i_InColor;
    QString i_TPGB;
    QString i_Reg1;
    QString i_GrTy;
    QString i_CarGB;
    QString i_optCarGB;
    QString i_CarNm;
    QString i_BPCNo;
    QString i_Host;
    QString i_PKGb;
    QString i_PncGB;
    QString i_SgmtDesc;
    QString i_Sgmt;
    QString i_DT;
    QString i_WT;
    std::array<QString, 11> i_VinUCC; // slots 1..10; slot 0 is unused
    QString i_VinSrc;

    bool operator==(const CurrentVehicle&) const = default;
};

// What the group applicability maps were made from: the vehicle, its detail database and the
// part-line group map.
struct GroupMatchInputs {
    CurrentVehicle car;
    QString pcCatalog;
    const platform::Database* pcDb = nullptr;
    QString pcDbPath;
    QHash<QString, QString> partLineGroupMap;

    bool operator==(const GroupMatchInputs&) const = default;
};

// Everything the windows share: settings read at start-up, the open databases, the current
// vehicle and the maps built from the catalogue and user data. Start-up creates one; a test
// builds a fresh one.
struct AppState {
    // folders and settings
    QString appFolder;  // the folder of the program, without a trailing separator
    QString g_DataPath; // the data folder, ending in "/"
    QString g_IniPath;  // TKTAV.INI in the application folder
    QString g_SelType;  // catalogue type from CTTAV.INI
    QString g_QevUrl;   // host (and port) of the web catalogue server
    QString g_Lang = QStringLiteral("EG");
    bool g_IllView = true;
    QString g_UGrMatchMode;
    QString g_TxtMatchMode;
    int g_ScreenWidth = 0; // twips
    int g_ScreenHeight = 0;
    QString g_RegionList;
    QString g_VPrice = QStringLiteral("Y");
    QString g_VDc = QStringLiteral("Y");
    QString g_VDcPrice = QStringLiteral("Y");
    QString g_OdrPrice = QStringLiteral("0");

    // open databases
    std::unique_ptr<platform::Database> g_DbDVin;
    std::unique_ptr<platform::Database> g_Db5Vin;
    std::unique_ptr<platform::Database> g_DbEVin;
    std::unique_ptr<platform::Database> g_DbOldVin;
    std::unique_ptr<platform::Database> g_DbCatalog;
    std::unique_ptr<platform::Database> g_DbLabel;
    std::unique_ptr<platform::Database> g_DbPC;
    QString pcCatalog; // the catalogue whose detail database g_DbPC is
    std::unique_ptr<platform::Database> g_DbUser;

    CurrentVehicle car;

    // description maps (catalogue master)
    StringMap uccNameMap;    // car group & attribute type & code -> text
    StringMap optionNameMap; // option code & option class -> text (also nation code & class)
    StringMap nationCodeSet; // nation and area codes -> "O"
    // memo maps (user database)
    StringMap partMemoMap;  // part number -> "O"
    StringMap groupMemoMap; // catalogue & group & page & callout -> "O"
    StringMap pageMemoMap;  // callout of the page on screen -> "O"
    // applicability maps
    LineKeySet partLineMap;                            // group|key1|key2|key3|part number -> "O"
    StringMap partLineGroupMap;                        // group -> "O" for groups with a fitting line
    StringMap ugrMatchMap;                             // unit group -> "1" fits, "X" present but does not fit
    StringMap grnoMatchMap;                            // group -> "O"
    std::optional<GroupMatchInputs> groupMatchMadeFor; // unset while the two maps above are not whole
    QSet<QString> partPhotoSet;                        // parts that have a photo on the web service

    // The main window's hooks; the core calls them without knowing the window.
    std::function<void()> clearColourCaptions;          // the vehicle colour captions
    std::function<void(const QString&)> showStatusText; // panel 1 of the status bar
    std::function<void(bool full)> showBagFull;         // the bag picture: full or empty
    QString lastStatusText;                             // what panel 1 shows now
    // the label panel 1 shows now (type empty when it shows none), shown again in a new language
    struct StatusLabel {
        QString type;
        int index = 0;
        QString placeholder, value;
    } lastStatusLabel;

    QDate today;                       // the date of "today" for month stamps; invalid = the clock's
    platform::HttpOptions httpOptions; // time-outs and size limit of the web catalogue service
    WebSession web;                    // the log-in to the web catalogue service

    std::unique_ptr<platform::InstanceLock> instanceLock;

    // The open databases, or a DbError naming the one that is not open.
    platform::Database& catalogDb() { return requireOpen(g_DbCatalog, "catalogue database"); }
    platform::Database& userDb() { return requireOpen(g_DbUser, "user database"); }
    platform::Database& pcDb() { return requireOpen(g_DbPC, "catalogue detail database"); }
    static platform::Database& requireOpen(const std::unique_ptr<platform::Database>& db, const char* what);

    // A file or folder of the application folder, found without regard to case.
    QString appFile(const QString& name) const;
    // A file or folder of the data folder, found without regard to case.
    QString dataFile(const QString& relative) const;
};

} // namespace core
