// The demo's part photos: a few parts that several catalogues use get one or two photos, drawn
// here as JPG files in PHOTOS/PART/IMG/ of the data folder (the photo FTP server of the demo
// serves PHOTOS/), and PHOTOS/WOGPILPF.sql lists them for the stand-in web service's photo index.

#include "Writers.h"

#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace gendata {

namespace {

// Upper limit of the query. With two photos and one photo alternating, eight parts give twelve
// files.
constexpr int kPhotoParts = 8;

QImage drawPhoto(const QString& partNo, const QString& name, int page) {
    QImage img(480, 320, QImage::Format_RGB32);
    // The part number picks the base hue and each page turns it by 40 degrees, wrapping at 360: a
    // remainder of 350 gives 30 for page 1 and 70 for page 2. The two photos of a part can thus be
    // told apart.
    const QColor hue = QColor::fromHsv((qHash(partNo) % 360 + page * 40) % 360, 60, 230);
    img.fill(hue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(hue.darker(160), 6));
    p.setBrush(hue.lighter(120));
    p.drawRoundedRect(QRectF(90, 60, 300, 160), 30, 30);
    p.drawEllipse(QPointF(240, 140), 50 + 10 * page, 50 + 10 * page);
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(24);
    p.setFont(f);
    p.drawText(QRectF(0, 240, 480, 36), Qt::AlignCenter, partNo);
    f.setPixelSize(18);
    p.setFont(f);
    p.drawText(QRectF(0, 276, 480, 30), Qt::AlignCenter, name + QStringLiteral(" (%1)").arg(page));
    return img;
}

} // namespace

// Needs the detail lines, parts and part names in the master already. It picks parts found in at
// least three catalogues; the inner join drops a part whose name code has no name row.
void writeDemoPhotos(platform::Database& master, const QString& dataDir) {
    const QString folder = QDir(dataDir).filePath(QStringLiteral("PHOTOS/PART/IMG"));
    if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create the PHOTOS folder");
    QStringList rows;
    platform::Recordset rs = master.query(
        QStringLiteral(
            "SELECT I.ITPTNO, P.PNLGEG FROM MDBITMPF I INNER JOIN MDBPNCPF P ON I.ITOPNC = P.PNPNCD "
            "WHERE I.ITPTNO IN (SELECT CDPTNO FROM MDBCDMPF GROUP BY CDPTNO HAVING count(DISTINCT CDBPNO) > "
            "2) "
            "ORDER BY I.ITPTNO LIMIT %1")
            .arg(kPhotoParts));
    int k = 0;
    while (rs.next()) {
        const QString partNo = rs.field(0), name = rs.field(1);
        // Parts at even positions get two photos and the others one, so both cases occur once two
        // parts are found.
        const int pages = k++ % 2 == 0 ? 2 : 1;
        for (int page = 1; page <= pages; ++page) {
            const QString file = QDir(folder).filePath(QStringLiteral("%1%2.jpg").arg(partNo).arg(page));
            // The index row is added only after the file was saved, so the list names no photo
            // that failed to write.
            if (!drawPhoto(partNo, name, page).save(file, "JPG", 85))
                throw std::runtime_error("cannot write a demo photo");
            rows << QStringLiteral("('%1', '%2', 'JPG', '')").arg(partNo).arg(page);
        }
    }
    QFile sql(QDir(dataDir).filePath(QStringLiteral("PHOTOS/WOGPILPF.sql")));
    if (!sql.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write PHOTOS/WOGPILPF.sql");
    // The script empties the table first, so running it again replaces the rows instead of
    // doubling them.
    sql.write("-- The demo's part photos for the photo index of the stand-in web service.\n"
              "DELETE FROM WOGPILPF;\n");
    // Without rows the INSERT would have no values and be invalid SQL, so the script then holds
    // just the DELETE.
    if (!rows.isEmpty())
        sql.write(("INSERT INTO WOGPILPF (PIPTNO, PIILPG, PIFTYP, PIDFLG) VALUES\n" +
                   rows.join(QStringLiteral(",\n")) + QStringLiteral(";\n"))
                      .toUtf8());
}

} // namespace gendata
