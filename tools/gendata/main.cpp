// gendata: writes a complete, deterministic data folder for the parts catalogue.
//
//   gendata --out DATA_DIR [--app-dir APP_DIR] [--size demo|large] [--seed N] [--force]
//
// The same arguments always give the same database contents. The folder is written beside the
// target as DATA_DIR.tmp and renamed when complete.

#include "Plan.h"
#include "Writers.h"

#include "platform/Database.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace gendata;

namespace {

// Runs the jobs on a few threads; the first failure is kept and stops the jobs not yet started.
class Jobs {
public:
    void add(QString name, std::function<void()> run) { m_jobs.push_back({std::move(name), std::move(run)}); }

    void runAll(int threads, bool verbose) {
        std::atomic<size_t> next{0};
        auto worker = [&] {
            for (;;) {
                const size_t i = next.fetch_add(1);
                if (i >= m_jobs.size() || failed()) return;
                try {
                    QElapsedTimer t;
                    t.start();
                    m_jobs[i].run();
                    if (verbose)
                        std::fprintf(stderr, "  %-14s %6.2f s\n", qPrintable(m_jobs[i].name),
                                     t.elapsed() / 1000.0);
                } catch (const std::exception& e) {
                    fail(m_jobs[i].name + QStringLiteral(": ") + QString::fromUtf8(e.what()));
                }
            }
        };
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(worker);
        for (std::thread& t : pool)
            t.join();
        if (failed()) throw std::runtime_error(m_error.toStdString());
    }

    bool failed() {
        std::lock_guard lock(m_mutex);
        return !m_error.isEmpty();
    }
    void fail(const QString& error) {
        {
            std::lock_guard lock(m_mutex);
            if (m_error.isEmpty()) m_error = error;
        }
        m_changed.notify_all();
    }

    // Catalogue completion, for the master database that copies their lines.
    void setDoneCount(int n) { m_done.assign(size_t(n), false); }
    void markDone(int i) {
        {
            std::lock_guard lock(m_mutex);
            m_done[size_t(i)] = true;
        }
        m_changed.notify_all();
    }
    void waitDone(int i) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_done[size_t(i)] || !m_error.isEmpty(); });
        if (!m_done[size_t(i)]) throw std::runtime_error("stopped after another failure");
    }

private:
    struct Job {
        QString name;
        std::function<void()> run;
    };
    std::vector<Job> m_jobs;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<bool> m_done;
    QString m_error;
};

qint64 rowCount(const QString& path, const QString& table) {
    auto db = platform::Database::open(path, true);
    return db
        ->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(platform::Database::checkIdentifier(table)))
        .toLongLong();
}

bool isEmptyDir(const QString& path) {
    return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

[[noreturn]] void die(const QString& message) {
    std::fprintf(stderr, "gendata: %s\n", qPrintable(message));
    std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    // Many threads write databases at once, each its own connection: SQLite's memory statistics
    // would make every allocation take one global lock.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen"); // pictures are drawn without a screen
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gendata"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a deterministic demo data folder for the parts catalogue."));
    parser.addHelpOption();
    const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("The data folder to write."),
                                    QStringLiteral("DATA_DIR"));
    const QCommandLineOption appOpt(
        QStringLiteral("app-dir"),
        QStringLiteral("Also write PCList.txt, DELPC.txt and DBPATH.ini (if missing) here."),
        QStringLiteral("APP_DIR"));
    const QCommandLineOption sizeOpt(QStringLiteral("size"), QStringLiteral("demo (default) or large."),
                                     QStringLiteral("SIZE"), QStringLiteral("demo"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("Seed of the generator."),
                                     QStringLiteral("N"), QStringLiteral("20240611"));
    const QCommandLineOption forceOpt(QStringLiteral("force"),
                                      QStringLiteral("Replace an existing, non-empty DATA_DIR."));
    const QCommandLineOption verboseOpt(QStringLiteral("verbose"),
                                        QStringLiteral("Print the time of every file written."));
    parser.addOptions({outOpt, appOpt, sizeOpt, seedOpt, forceOpt, verboseOpt});
    parser.process(app);

    if (!parser.isSet(outOpt) || parser.value(outOpt).isEmpty())
        die(QStringLiteral("--out DATA_DIR is required"));
    Settings settings;
    settings.out = QFileInfo(parser.value(outOpt)).absoluteFilePath();
    if (parser.isSet(appOpt)) settings.appDir = QFileInfo(parser.value(appOpt)).absoluteFilePath();
    const QString size = parser.value(sizeOpt);
    if (size == QLatin1String("demo"))
        settings.size = Size::Demo;
    else if (size == QLatin1String("large"))
        settings.size = Size::Large;
    else
        die(QStringLiteral("--size must be demo or large, not \"%1\"").arg(size));
    bool ok = false;
    settings.seed = parser.value(seedOpt).toULongLong(&ok);
    if (!ok) die(QStringLiteral("--seed must be a whole number"));
    settings.force = parser.isSet(forceOpt);

    const QFileInfo outInfo(settings.out);
    if (outInfo.exists() && !outInfo.isDir())
        die(QStringLiteral("%1 exists and is not a folder").arg(settings.out));
    if (outInfo.exists() && !isEmptyDir(settings.out) && !settings.force)
        die(QStringLiteral("%1 is not empty; use --force to replace it").arg(settings.out));

    QElapsedTimer timer;
    timer.start();
    const QString tmp = settings.out + QStringLiteral(".tmp");
    try {
        const Plan plan = buildPlan(settings);
        if (QFileInfo::exists(tmp) && !QDir(tmp).removeRecursively())
            die(QStringLiteral("cannot remove %1").arg(tmp));
        for (const char* sub : {"PC", "GROUP", "UGROUP", "CARIMG"})
            if (!QDir().mkpath(QDir(tmp).filePath(QLatin1String(sub))))
                die(QStringLiteral("cannot create %1").arg(tmp));

        const int catalogueCount = int(plan.catalogues.size());
        std::vector<CatalogueCounts> counts(static_cast<size_t>(catalogueCount));
        std::vector<qint64> vinRows(4, 0);
        Jobs jobs;
        jobs.setDoneCount(catalogueCount);
        auto vinJob = [&](VinTable t, const char* file, int slot) {
            jobs.add(QLatin1String(file), [&, t, file, slot] {
                vinRows[size_t(slot)] = writeVins(plan, t, QDir(tmp).filePath(QLatin1String(file)));
            });
        };
        auto detailJob = [&](int i) {
            jobs.add(QStringLiteral("PC/") + plan.catalogues[size_t(i)].number, [&, i] {
                counts[size_t(i)] = writeCatalogue(plan, i, tmp);
                jobs.markDone(i);
            });
        };
        auto pageJob = [&](int i) {
            if (!settings.images) return;
            // the biggest catalogue's pages are drawn on several threads: they are the longest job
            const CataloguePlan& c = plan.catalogues[size_t(i)];
            const int drawers = c.targetLines >= 100000 ? 8 : settings.size == Size::Demo ? 2 : 1;
            jobs.add(QStringLiteral("GROUP/") + c.number,
                     [&, i, drawers] { writePagePack(plan, i, tmp, drawers); });
        };
        // the longest jobs first; the detail databases before the page packs, so that the master
        // can copy their lines while the pages are drawn
        std::vector<int> order(static_cast<size_t>(catalogueCount));
        for (int i = 0; i < catalogueCount; ++i)
            order[size_t(i)] = i;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return plan.catalogues[size_t(a)].targetLines > plan.catalogues[size_t(b)].targetLines;
        });
        vinJob(VinTable::Domestic, "D_VIN.mdb", 0);
        vinJob(VinTable::Export, "E_VIN.mdb", 1);
        pageJob(order[0]);
        detailJob(order[0]);
        jobs.add(QStringLiteral("TAV.mdb"),
                 [&] { writeMaster(plan, tmp, [&](int i) { jobs.waitDone(i); }); });
        for (size_t k = 1; k < order.size(); ++k)
            detailJob(order[k]);
        for (size_t k = 1; k < order.size(); ++k)
            pageJob(order[k]);
        vinJob(VinTable::Old, "OLD_VIN.mdb", 2);
        vinJob(VinTable::First, "5_VIN.mdb", 3);
        jobs.add(QStringLiteral("UGROUP"), [&] { writeThumbnails(plan, tmp); });
        jobs.add(QStringLiteral("CARIMG"), [&] { writeCarPictures(plan, tmp); });
        jobs.add(QStringLiteral("text files"), [&] { writeDataTextFiles(plan, tmp); });
        const int threads = std::clamp(int(std::thread::hardware_concurrency()), 2, 16);
        jobs.runAll(threads, parser.isSet(verboseOpt));
        writeDemoPriceFile(tmp); // from the finished master

        // the folder is complete: put it in place
        if (QFileInfo::exists(settings.out)) {
            const QString old = settings.out + QStringLiteral(".old");
            QDir(old).removeRecursively();
            if (!QDir().rename(settings.out, old))
                die(QStringLiteral("cannot move the old %1 aside").arg(settings.out));
            if (!QDir().rename(tmp, settings.out))
                die(QStringLiteral("cannot rename %1 to %2").arg(tmp, settings.out));
            QDir(old).removeRecursively();
        } else if (!QDir().rename(tmp, settings.out)) {
            die(QStringLiteral("cannot rename %1 to %2").arg(tmp, settings.out));
        }
        if (!settings.appDir.isEmpty()) writeAppFiles(plan, settings.appDir, settings.out);
        const double seconds = timer.elapsed() / 1000.0;

        // what was written
        CatalogueCounts total;
        for (const CatalogueCounts& c : counts) {
            total.lines += c.lines;
            total.groups += c.groups;
            total.pages += c.pages;
            total.callouts += c.callouts;
        }
        const QString tav = QDir(settings.out).filePath(QStringLiteral("TAV.mdb"));
        QStringList master;
        for (const char* t :
             {"MDBCATPF", "MDBMLAPF", "MDBVNOPF", "MDBVNNPF", "MDBEXRPF", "MDBICRPF", "MDBUCCPF", "MDBUCDPF",
              "MDBOPTPF", "MDBNATPF", "MDBCIMPF", "MDBITMPF", "MDBPNCPF", "MDBCDMPF"})
            master << QStringLiteral("%1 %2").arg(QLatin1String(t)).arg(rowCount(tav, QLatin1String(t)));
        std::printf("gendata: %s data (seed %llu) in %s, %.1f s\n", qPrintable(size),
                    (unsigned long long)settings.seed, qPrintable(settings.out), seconds);
        std::printf("  TAV.mdb      %s\n", qPrintable(master.join(QStringLiteral(", "))));
        std::printf("  PC/*.mdb     %d catalogues: %lld lines in MDBCDMPF and in MDBCDM03, %lld groups, %lld "
                    "pages, %lld callouts\n",
                    catalogueCount, total.lines, total.groups, total.pages, total.callouts);
        std::printf(
            "  D_VIN.mdb    MDBVNDPF %lld\n  5_VIN.mdb    MDBVNDPF %lld\n  E_VIN.mdb    MDBVNEPF %lld\n"
            "  OLD_VIN.mdb  MDBOVMPF %lld\n",
            vinRows[0], vinRows[3], vinRows[1], vinRows[2]);
        std::printf("  GROUP/*.tkf  %lld page images (%s); UGROUP/*.tkf %lld packs of thumbnails; CARIMG/ %d "
                    "pictures\n",
                    settings.images ? total.pages : 0,
                    settings.size == Size::Large ? "600x425, one page per group, two for the largest"
                                                 : "1200x850 or 850x1200",
                    qint64(plan.segments.size()), catalogueCount);
        std::printf("\nsample VINs (also in SAMPLE_VINS.txt):\n%s", qPrintable(sampleTable(plan)));
    } catch (const std::exception& e) {
        QDir(tmp).removeRecursively();
        die(QString::fromUtf8(e.what()));
    }
    return 0;
}
