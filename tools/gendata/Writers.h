#pragma once

// The writers of the data folder, one function per file kind. Each opens its own database, so
// different files can be written by different threads.

#include "Plan.h"

#include <QString>

#include <functional>

namespace platform {
class Database;
}

namespace gendata {

struct CatalogueCounts {
    qint64 lines = 0, groups = 0, pages = 0, callouts = 0;
};

// PC/<number>.mdb.
CatalogueCounts writeCatalogue(const Plan& plan, int catalogue, const QString& dataDir);
// GROUP/<number>.tkf: the page images of the catalogue, drawn on the given number of threads.
void writePagePack(const Plan& plan, int catalogue, const QString& dataDir, int threads);

// TAV.mdb. The detail lines of catalogue i are copied from PC/<number>.mdb once waitFor(i)
// returns (the catalogue's own writer has finished it).
void writeMaster(const Plan& plan, const QString& dataDir, const std::function<void(int)>& waitFor);

// The parts of the master that no catalogue lists (accessories, a part without a name, and in the
// large size the numbers that make the part list a million long), into the open master.
void writeExtraItems(const Plan& plan, platform::Database& db);
// The demo's part photos in PHOTOS/ of the data folder, for parts of the open master.
void writeDemoPhotos(platform::Database& master, const QString& dataDir);

// One VIN database; returns its row count.
qint64 writeVins(const Plan& plan, VinTable table, const QString& path);

// UGROUP/<segment>.tkf for every segment, and the car pictures in CARIMG/.
void writeThumbnails(const Plan& plan, const QString& dataDir);
void writeCarPictures(const Plan& plan, const QString& dataDir);

// CTTAV.INI and SAMPLE_VINS.txt in the data folder; PCList.txt, DELPC.txt and DBPATH.ini in the
// application folder.
QString sampleTable(const Plan& plan);
void writeDataTextFiles(const Plan& plan, const QString& dataDir);
void writeAppFiles(const Plan& plan, const QString& appDir, const QString& finalDataDir);

// PRICE_DEMO.txt in the data folder: price file records for part of the parts of TAV.mdb.
void writeDemoPriceFile(const QString& dataDir);

} // namespace gendata
