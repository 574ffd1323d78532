/*
 * Builds a temporary application folder from two shipped databases and the SQL fixtures, then runs
 * the program's start-up on it. A missing fixture or failed copy throws out of the AppFolder
 * constructor, while startUp turns a StartupError into a test failure.
 */
#include "CoreFixture.h"

#include "core/Startup.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace testsupport {

QString fixture(const QString& name) {
    QFile f(sourcePath("tests/fixtures/" + name));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("missing fixture " + name).toStdString());
    return QString::fromUtf8(f.readAll());
}

AppFolder::AppFolder() {
    for (const char* name : {"LABEL.mdb", "USER_BASE.mdb"}) {
        if (!QFile::copy(stagePath(name), dir.file(name)))
            throw std::runtime_error("cannot copy shipped databases");
    }
    // Makes DATA as well as DATA/PC, the folders that the databases below are written into.
    QDir(dir.path()).mkpath("DATA/PC");
    const QString vins = fixture("vin_databases.sql");
    for (const char* name : {"D_VIN.mdb", "5_VIN.mdb", "E_VIN.mdb", "OLD_VIN.mdb"})
        makeDatabase(data(name), vins);
    makeDatabase(data("TAV.mdb"), fixture("catalog_master.sql"));
    makeDatabase(data("PC/A100.mdb"), fixture("detail_catalog.sql"));
}

void startUp(core::AppState& s, const AppFolder& folder) {
    try {
        ASSERT_EQ(core::Main(s, folder.path()), core::StartupOutcome::Ready);
    } catch (const core::StartupError& e) {
        FAIL() << e.what();
    }
}

} // namespace testsupport
