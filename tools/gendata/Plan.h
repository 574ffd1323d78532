#pragma once

// The catalogue plan: which catalogues exist, their models, the option rows that VINs point to,
// and the VINs designed to show each decoding path. Everything here is decided from the seed and
// the size before any file is written; the writers only expand it.

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace gendata {

enum class Size { Demo, Large };

struct Settings {
    QString out;    // the data folder to write
    QString appDir; // optional application folder for the catalogue lists
    Size size = Size::Demo;
    std::uint64_t seed = 20240611;
    bool force = false;
    bool images = true; // page images (one small page per group in the large size)
};

// The nine region codes in the order of the availability columns CMR<region>.
extern const std::array<const char*, 9> kRegions;

struct ModelPlan {
    QString code;               // MLMICD
    QString driveType;          // MLUCDT
    std::array<QString, 10> uc; // MLUC01..MLUC10
    QStringList areas;          // one MDBMLAPF row per area ("" for domestic models)
    QString vds;                // VIN characters 4 to 8
    QStringList nations;        // export: nations it is sold to
};

// What a catalogue is, as MDBCATPF says, and what its content is made of.
struct CataloguePlan {
    QString number, carName, carGroup, optionClass, keyKind, calloutKind, host, colourGroup, groupType,
        region, segment, carType, validFrom, validTo;
    QStringList regions;         // regions flagged "Y"
    QString carCode;             // two letters: model codes, VIN characters 4-5
    QString family;              // part-number family code (two characters)
    QString sharedFamily;        // family of the catalogue it carries parts over from ("" = none)
    QString wmi;                 // VIN manufacturer code
    bool domesticMarket = false; // VINs in the domestic tables (else the export table)
    bool localPlant = false;     // also built in an overseas plant: tag "5" VINs in the domestic tables
    QStringList engines, transmissions, trims, bodies, driveTypes, steerings, emissions;
    QStringList nations; // export markets
    QStringList exterior, interior;
    std::vector<ModelPlan> models;
    int targetLines = 0;
    QString carImage;   // file name in CARIMG/
    int imageStyle = 0; // silhouette of the car picture: 0 sedan, 1 SUV, 2 van
    QString tpgb() const { return host == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("T"); }
};

// One row of MDBVNOPF (domestic) or MDBVNNPF (export).
struct OptionRow {
    int catalogue = 0; // index into Plan::catalogues
    int model = 0;     // index into that catalogue's models
    QString naif, oocn, ver, tpgb, driveType, year;
    QString standard, optional; // slot-formatted option columns
    QStringList codes;          // the codes in order (for the sample table)
    QString area;               // the VIN area that goes with this row
    bool exportRow = false;
};

enum class VinTable { Domestic, First, Export, Old };

struct VinRow {
    VinTable table = VinTable::Domestic;
    QString vin, model, naif, area, oocn, ver, pdat, sdat, year, exterior, interior, tag, order, trgb;
    QString engineNo, nationName; // old VINs
};

struct SampleVin {
    QString path;
    QString vin;
    QString file;
    QString expect; // catalogue(s) it decodes to
    QString note;
};

struct Plan {
    Settings settings;
    std::vector<CataloguePlan> catalogues;
    std::vector<OptionRow> domesticOptions, exportOptions;
    std::vector<VinRow> designedVins; // the sample VINs, written before the bulk
    std::vector<SampleVin> samples;
    qint64 bulkDomestic = 0, bulkFirst = 0, bulkExport = 0, bulkOld = 0;
    QStringList segments; // distinct segments, in catalogue order

    int catalogueIndex(const QString& number) const;
};

Plan buildPlan(const Settings& settings);

class Random;

// VIN helpers
QString dateText(const QDate& d);
QDate dateOf(const QString& yyyymmdd);
// A production date inside [from, to) of the catalogue (an open end stops at the end of 2024).
QString productionDate(Random& rng, const CataloguePlan& c);
QString vinOf(const CataloguePlan& c, const ModelPlan& m, const QString& pdat, QChar plant, int serial);
// A VIN row for the vehicle of an option row; pdat "" = a date drawn inside the catalogue's validity.
VinRow vinFromOption(const Plan& plan, const OptionRow& row, Random& rng, VinTable table, QChar plant,
                     int serial, const QString& pdat);
QChar modelYearCode(int year);
QString withCheckDigit(const QString& vinWithPlaceholder); // character 9 computed
QString optionSlots(const QStringList& codes, int width, int blankAfter = -1);

} // namespace gendata
