/*
 * Puts the pictures and small text files of a Plan on disk. Thumbnails go into one database pack
 * per segment; the other files pass through two helpers that replace a file whole or throw
 * std::runtime_error. The data folder and the application folder are written separately, and
 * writeAppFiles also takes the folder where the data will finally live, because it stores a path
 * relative to it. DBPATH.ini is left alone if it exists, while the other text files are replaced
 * on each run.
 */
#include "Bulk.h"
#include "Content.h"
#include "GroupExtras.h"
#include "Pictures.h"
#include "Writers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace gendata {

namespace {

// QSaveFile writes to a temporary file and renames it in commit(), so a failure leaves an earlier
// file at this path intact. It creates no folders: the parent must exist.
void writeText(const QString& path, const QString& text) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

} // namespace

void writeThumbnails(const Plan& plan, const QString& dataDir) {
    // Every segment's pack holds a thumbnail for every unit group; the entry name is the segment,
    // the large group, the thumbnail page UILRPG and the unit-group number, then ".gif" (the bytes
    // are PNG: readers go by the content).
    for (const QString& segment : plan.segments) {
        auto pack = createBulk(QDir(dataDir).filePath(QStringLiteral("UGROUP/%1.tkf").arg(segment)),
                               QStringLiteral("image_pack"));
        platform::Transaction tx(*pack);
        Inserter entries(*pack, QStringLiteral("entry"), {"name", "data"});
        const auto units = unitGroups();
        for (int i = 0; i < int(units.size()); ++i) {
            // extra keeps its default of -1, which marks an ordinary unit group; the special ones
            // are added to the same pack below, before the commit.
            UnitGroupUse use;
            use.unit = i;
            use.number = QString::fromLatin1(units[size_t(i)].number);
            use.thumbPage = thumbPageOf(use.number);
            // With segment S, large code EN, page 1 and number 110 this gives SEN1110.gif; an
            // empty page gives SEN110.gif.
            const QString name = segment + QLatin1String(largeCode(units[size_t(i)].large)) + use.thumbPage +
                                 use.number + QStringLiteral(".gif");
            entries.insert({name, drawThumbnail(segment, use, plan.settings.seed)});
        }
        writeExtraThumbnails(plan, segment, entries);
        tx.commit();
        finishBulk(*pack, QStringLiteral("image_pack"));
    }
}

void writeCarPictures(const Plan& plan, const QString& dataDir) {
    for (const CataloguePlan& c : plan.catalogues)
        writeBytes(QDir(dataDir).filePath(QStringLiteral("CARIMG/") + c.carImage), drawCar(c));
}

QString sampleTable(const Plan& plan) {
    // The starting widths are the lengths of the headings path, file and catalogue, so a column is
    // never narrower than its heading. The VIN column is fixed at 17.
    int w0 = 4, w2 = 4, w3 = 9;
    for (const SampleVin& s : plan.samples) {
        w0 = std::max(w0, int(s.path.size()));
        w2 = std::max(w2, int(s.file.size()));
        w3 = std::max(w3, int(s.expect.size()));
    }
    QString out = QStringLiteral("%1  %2  %3  %4  %5\n")
                      .arg(QStringLiteral("path").leftJustified(w0), QStringLiteral("VIN").leftJustified(17),
                           QStringLiteral("file").leftJustified(w2),
                           QStringLiteral("catalogue").leftJustified(w3), QStringLiteral("note"));
    // The five strings go to one arg() call, which replaces in a single pass, so a note containing
    // %1 stays as written.
    for (const SampleVin& s : plan.samples)
        out += QStringLiteral("%1  %2  %3  %4  %5\n")
                   .arg(s.path.leftJustified(w0), s.vin, s.file.leftJustified(w2), s.expect.leftJustified(w3),
                        s.note);
    return out;
}

void writeDataTextFiles(const Plan& plan, const QString& dataDir) {
    writeText(QDir(dataDir).filePath(QStringLiteral("CTTAV.INI")), QStringLiteral("[CATALOG]\nSELTYPE=1\n"));
    writeText(QDir(dataDir).filePath(QStringLiteral("SAMPLE_VINS.txt")), sampleTable(plan));
}

void writeAppFiles(const Plan& plan, const QString& appDir, const QString& finalDataDir) {
    QDir().mkpath(appDir);
    // Availability lists as shipped with an update: one catalogue made available in one more
    // region, one withdrawn from one of its regions.
    auto number = [&](const char* n) {
        // A catalogue that the plan lacks gives an empty number, and its entry is still written,
        // as in CAN|(KESTRA for Canada)|.
        return plan.catalogueIndex(QLatin1String(n)) >= 0 ? QString::fromLatin1(n) : QString();
    };
    QString pcList;
    pcList += QStringLiteral("CAN|%1(KESTRA for Canada)|\n").arg(number("KSU17"));
    pcList += QStringLiteral("EUR|%1(AVERNA EU)||%2(PORTA VAN EU)\n").arg(number("AVE16"), number("PTG14"));
    writeText(QDir(appDir).filePath(QStringLiteral("PCList.txt")), pcList);
    writeText(QDir(appDir).filePath(QStringLiteral("DELPC.txt")),
              QStringLiteral("MES%1\n").arg(number("PTG14")));

    // DBPATH is the prefix of the data folder below the application folder: the data folder is
    // <application folder>/<DBPATH>DATA/.
    const QString dbpath = QDir(appDir).filePath(QStringLiteral("DBPATH.ini"));
    if (!QFileInfo::exists(dbpath)) {
        const QFileInfo data(finalDataDir);
        QString prefix;
        // For application folder /a/app, data in /a/app/DATA gives an empty prefix and data in
        // /a/out/DATA gives ../out/. The prefix also stays empty when the last path component is
        // not DATA, so finalDataDir must come without a trailing slash, which would make
        // fileName() empty.
        if (data.fileName().compare(QLatin1String("DATA"), Qt::CaseInsensitive) == 0) {
            prefix = QDir(appDir).relativeFilePath(data.absolutePath());
            if (prefix == QLatin1String("."))
                prefix.clear();
            else
                prefix += QLatin1Char('/');
        }
        writeText(dbpath, QStringLiteral("[INFO]\nDBPATH=%1\n").arg(prefix));
    }
}

} // namespace gendata
