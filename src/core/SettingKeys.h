#pragma once

// Every key of the settings files, spelled as the files spell them. Values written by the windows
// go between double quotes (WriteIniQuoted), which reading strips; CHKTIFVIEW is written bare.
namespace core::keys {

// DBPATH.ini in the application folder: the data folder is <app>/<DBPATH>DATA/. Never written.
inline constexpr const char* kDbPathFile = "DBPATH.ini";
inline constexpr const char* kInfo = "INFO";
inline constexpr const char* kDbPath = "DBPATH";

// CTTAV.INI in the data folder: the catalogue type ("2"/"4" domestic data). Never written.
inline constexpr const char* kCatalogTypeFile = "CTTAV.INI";
inline constexpr const char* kCatalog = "CATALOG";
inline constexpr const char* kSelType = "SELTYPE";

// TKTAV.INI in the application folder: the per-installation settings.
inline constexpr const char* kSettingsFile = "TKTAV.INI";

inline constexpr const char* kQev = "QEV";
inline constexpr const char* kQevUrl = "QEVURL"; // host[:port] of the web catalogue server
inline constexpr const char* kServicePassword =
    "SVCPW"; // password of the service account that registers web users

inline constexpr const char* kTav = "TAV";
inline constexpr const char* kLanguage = "LANGUAGE";        // KR, EG, GE, FR, SP, JP, CH, RU
inline constexpr const char* kIllView = "CHKTIFVIEW";       // "0" = illustration panel off; bare
inline constexpr const char* kUGrMatch = "UGRMATCH";        // "ON" or "ALL"
inline constexpr const char* kTxtMatch = "TXTMATCH";        // "ON", "UCC" or "ALL"; written only
inline constexpr const char* kVPrice = "VPRICE";            // "Y"/"N", list-price column
inline constexpr const char* kVDc = "VDC";                  // "Y"/"N", discount-rate column
inline constexpr const char* kVDcPrice = "VDCPRICE";        // "Y"/"N", discount-price column
inline constexpr const char* kOdrPrice = "ODRPRICE";        // "0" list price, else discount price
inline constexpr const char* kRegion = "REGION";            // last region of the model finder
inline constexpr const char* kCarType = "CARTYPE";          // "0".."2"
inline constexpr const char* kLargeGroup = "LARGEGROUP";    // combo index, 6 = none
inline constexpr const char* kFindType = "FINDTYPE";        // "0".."3"
inline constexpr const char* kOptViewType = "VOPTVIEWTYPE"; // "TABLE" or "LIST"
inline constexpr const char* kIllPath = "ILLPATH";          // the data folder; written, never read
inline constexpr const char* kWebId = "ID";                 // remembered web log-in id

inline constexpr const char* kShopJob = "SHOPJOB";
inline constexpr const char* kSortType = "SORTTYPE";

inline constexpr const char* kDirs = "TKDIR";
inline constexpr const char* kShopSave = "SHOPSAVE";
inline constexpr const char* kJobSave = "JOBSAVE";
// Where the dealer-system file is written; empty: omvex.txt in the data folder. Never written.
inline constexpr const char* kDealerFile = "OMVEXFILE";

inline constexpr const char* kComboList = "COMBOLIST";
inline constexpr const char* kPartHistory = "CBOPART"; // newest first, each entry followed by ","

} // namespace core::keys
