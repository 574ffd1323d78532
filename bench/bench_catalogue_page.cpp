// The catalogue page on the large data set: a group page of its largest group opened (lines read,
// fitted in mode ON, written into the list with their prices; its 2000 x 1400 page decoded and
// fitted), a match-mode switch, zoom and pan frames of the page, page turns with 200 and with
// 20,000 hotspots, the export of 5,000 lines, and the memory after many group pages; each beside
// the bare work it stands on (the SQLite queries, the price reads, the image decode, one paint).

#include "BenchSupport.h"
#include "ImageBytes.h"
#include "QuietFrame.h"
#include "catalogue_page/ListExport.h"
#include "catalogue_page/PartsList.h"
#include "catalogue_page/PartsListRules.h"
#include "catalogue_page/frmTxtSearch.h"
#include "core/AppState.h"
#include "core/Startup.h"
#include "core/WebSession.h"
#include "platform/Database.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/IllustrationViewer.h"
#include "platform/widgets/ImagePack.h"
#include "ui/FrameHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

using namespace catalogue_page;

namespace {

constexpr int kManyHotspots = 20000;

class BenchFrame : public testsupport::QuietFrame {
public:
    void ShowChild(ui::FrameChild& child) override {
        child.childWidget()->setParent(&frame);
        child.childWidget()->setGeometry(frame.rect());
        child.childWidget()->show();
    }
};

// A 2000 x 1400 line-art page as PNG, with numbered callouts.
QByteArray bigPage() {
    QImage img(2000, 1400, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 2));
    for (int i = 0; i < 200; ++i) {
        const int x = 40 + (i * 97) % 1900, y = 40 + (i * 53) % 1300;
        p.drawEllipse(QPoint(x, y), 30 + i % 40, 20 + i % 30);
        p.drawLine(x, y, x + 60, y - 40);
        p.drawText(QRect(x + 60, y - 55, 40, 20), Qt::AlignCenter, QString::number(i + 1));
    }
    p.end();
    return testsupport::imageBytes(img);
}

// The started state on the large data set, on its largest group; its page image replaced by a
// 2000 x 1400 page in a pack of its own.
struct Fixture {
    core::AppState s;
    BenchFrame frame;
    QTemporaryDir dir;
    QString group;
    int groupLines = 0;
    QString packPath, imageName = QStringLiteral("99990110.tif");
    QStringList pageParts; // the distinct part numbers of the group
    std::unique_ptr<frmTxtSearch> page;

    Fixture() {
        core::Main(s, benchsupport::largeAppFolder());
        auto cat = s.catalogDb().query(QStringLiteral("SELECT CMBPNO, CMPKGB FROM MDBCATPF ORDER BY CMBPNO"));
        // the catalogue with the largest group
        QString bestCatalogue, bestKind;
        while (cat.next()) {
            const QString number = cat.field(0);
            auto db = platform::Database::open(
                s.dataFile(QStringLiteral("PC/") + number + QStringLiteral(".mdb")), true);
            auto rs = db->query(QStringLiteral("SELECT CDGRNO, count(*) AS n FROM MDBCDM03 GROUP BY CDGRNO "
                                               "ORDER BY n DESC LIMIT 1"));
            if (rs.next() && rs.field(1).toInt() > groupLines) {
                groupLines = rs.field(1).toInt();
                group = rs.field(0);
                bestCatalogue = number;
                bestKind = cat.field(1);
            }
        }
        // the data set's largest group has fewer lines than a large page: a copy of the catalogue
        // gets one group of 500 of its own lines, 5 to a key
        const QString copy = dir.filePath(QStringLiteral("PC.mdb"));
        QFile::copy(s.dataFile(QStringLiteral("PC/") + bestCatalogue + QStringLiteral(".mdb")), copy);
        {
            auto db = platform::Database::open(copy);
            db->execute(QStringLiteral("CREATE TEMP TABLE big AS SELECT * FROM MDBCDM03 LIMIT 500"));
            db->execute(QStringLiteral(
                "UPDATE big SET CDGRNO = '99990', CDKEY1 = CAST((rowid - 1) / 5 + 1 AS TEXT)"));
            db->execute(QStringLiteral("INSERT INTO MDBCDM03 SELECT * FROM big"));
            // two pages of 200 hotspots each: keys 1 to 100, two rectangles a key
            db->execute(QStringLiteral("INSERT INTO MDBGILPF VALUES (?1, '99990', 1, 10)"), {bestCatalogue});
            db->execute(QStringLiteral("INSERT INTO MDBGILPF VALUES (?1, '99990', 2, 12)"), {bestCatalogue});
            platform::Transaction tx(*db);
            for (int pg = 1; pg <= 2; ++pg)
                for (int i = 0; i < 200; ++i)
                    db->execute(
                        QStringLiteral("INSERT INTO MDBOCRPF VALUES (?1, '99990', ?2, ?3, ?4, ?5, 40, 20)"),
                        {QStringLiteral("99990%1").arg(pg), pg, QString::number(i % 100 + 1),
                         100 + (i * 97) % 1800, 15 + (i * 53) % 1300});
            // a group whose two pages carry 20,000 hotspots each: keys 1 to 10,000, two a key
            db->execute(QStringLiteral("INSERT INTO MDBGILPF VALUES (?1, '99991', 1, 10)"), {bestCatalogue});
            db->execute(QStringLiteral("INSERT INTO MDBGILPF VALUES (?1, '99991', 2, 12)"), {bestCatalogue});
            for (int pg = 1; pg <= 2; ++pg)
                for (int i = 0; i < kManyHotspots; ++i)
                    db->execute(
                        QStringLiteral("INSERT INTO MDBOCRPF VALUES (?1, '99991', ?2, ?3, ?4, ?5, 12, 8)"),
                        {QStringLiteral("99991%1").arg(pg), pg, QString::number(i % (kManyHotspots / 2) + 1),
                         (i * 13) % 1985, (i * 7 + (i / 152) * 9) % 1390});
            tx.commit();
        }
        std::fprintf(stderr, "largest group of the data set: %s of %d lines\n", qPrintable(group),
                     groupLines);
        group = QStringLiteral("99990");
        groupLines = 500;
        s.g_DbPC = platform::Database::open(copy, true);
        s.pcCatalog = bestCatalogue;
        s.car.i_BPCNo = bestCatalogue;
        s.car.i_PKGb = bestKind;
        s.car.i_PDate = QStringLiteral("20200601");
        // the pages in a data folder of their own
        QDir(dir.path()).mkpath(QStringLiteral("DATA/GROUP"));
        s.g_DataPath = dir.filePath(QStringLiteral("DATA")) + u'/';
        packPath = dir.filePath(QStringLiteral("DATA/GROUP/") + bestCatalogue + QStringLiteral(".tkf"));
        auto pack = platform::Database::create(packPath);
        pack->execute(QStringLiteral("CREATE TABLE entry(name TEXT PRIMARY KEY COLLATE NOCASE, data BLOB)"));
        const QByteArray picture = bigPage();
        pack->execute(QStringLiteral("INSERT INTO entry VALUES (?1, ?2)"), {imageName, picture});
        pack->execute(QStringLiteral("INSERT INTO entry VALUES (?1, ?2)"),
                      {QStringLiteral("99990212.tif"), picture});
        pack->execute(QStringLiteral("INSERT INTO entry VALUES (?1, ?2)"),
                      {QStringLiteral("99991110.tif"), picture});
        pack->execute(QStringLiteral("INSERT INTO entry VALUES (?1, ?2)"),
                      {QStringLiteral("99991212.tif"), picture});
        // the dealer's prices: nine in ten of the group's parts
        {
            platform::Transaction tx(s.userDb());
            s.userDb().execute(QStringLiteral("DELETE FROM PARTPRICE"));
            auto parts = s.g_DbPC->query(QStringLiteral(
                "SELECT DISTINCT CDPTNO FROM MDBCDM03 WHERE CDGRNO = '99990' ORDER BY CDPTNO"));
            int n = 0;
            while (parts.next()) {
                pageParts << parts.field(0);
                if (n++ % 10 == 9) continue;
                s.userDb().execute(
                    QStringLiteral(
                        "INSERT INTO PARTPRICE (PARTNO, PRICE, DCRATE, DCPRICE) VALUES (?1, ?2, 0.15, ?3)"),
                    {parts.field(0), 10.5 + n, (10.5 + n) * 0.85});
            }
            tx.commit();
        }
        frame.frame.resize(1600, 1000);
        frame.frame.show();
        page = std::make_unique<frmTxtSearch>(s, frame);
        frame.ShowChild(*page);
        page->G_FormResize();
        benchsupport::settle(); // shown and exposed: a paint from now on paints
        std::fprintf(stderr, "catalogue %s, group %s of %d lines\n", qPrintable(bestCatalogue),
                     qPrintable(group), groupLines);
    }
    // What the group page does with its page: page 1 loaded, fitted, its hotspots drawn and
    // coloured, painted once.
    void showPage() {
        page->ShowTIF(group, 1);
        page->GroupViewer->viewport()->repaint();
    }
    // The group page opened in the illustration view: its page shown and its list read and filled.
    void openGroupPage() {
        showPage();
        page->Tag = catalogue_page::PageTag::Illustration;
        page->lblGrNo->setText(group);
        page->dispGR(group);
    }
};

Fixture& fixture() {
    return benchsupport::shared<Fixture>();
}

void BM_BareGroupQuery(benchmark::State& state) {
    Fixture& f = fixture();
    sqlite3* db = nullptr;
    sqlite3_open_v2(f.s.g_DbPC->path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const PageQuery q = BuildPageQuery(f.s.car, GroupCondition(f.group), QStringLiteral("EG"));
    const QByteArray sql = q.sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    const QByteArray catalogue = f.s.car.i_BPCNo.toUtf8(), group = f.group.toUtf8();
    for (auto _ : state) {
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, catalogue.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, group.constData(), -1, SQLITE_STATIC);
        int rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.counters["lines"] = f.groupLines;
}
BENCHMARK(BM_BareGroupQuery)->Unit(benchmark::kMillisecond);

void BM_BareImageDecode(benchmark::State& state) {
    Fixture& f = fixture();
    auto pack = platform::ImagePack::open(f.packPath);
    for (auto _ : state)
        benchmark::DoNotOptimize(pack->image(f.imageName));
}
BENCHMARK(BM_BareImageDecode)->Unit(benchmark::kMillisecond);

// The prices of the group's parts, in one statement.
void BM_BarePagePrices(benchmark::State& state) {
    Fixture& f = fixture();
    sqlite3* db = nullptr;
    sqlite3_open_v2(f.s.g_DbUser->path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT PARTNO, PRICE, DCRATE, DCPRICE FROM PARTPRICE WHERE PARTNO IN (SELECT value FROM "
        "json_each(?1))",
        -1, &st, nullptr);
    QByteArray list = "[";
    for (const QString& p : f.pageParts)
        list += (list.size() > 1 ? ",\"" : "\"") + p.toUtf8() + '"';
    list += ']';
    int rows = 0;
    for (auto _ : state) {
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, list.constData(), int(list.size()), SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
            benchmark::DoNotOptimize(sqlite3_column_double(st, 1));
            ++rows;
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.counters["prices"] = rows;
}
BENCHMARK(BM_BarePagePrices)->Unit(benchmark::kMillisecond);

// The hotspot rows of one page (200, or 20,000 on the large page).
void BM_BareCalloutQuery(benchmark::State& state) {
    Fixture& f = fixture();
    sqlite3* db = nullptr;
    sqlite3_open_v2(f.s.g_DbPC->path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT ORPNCD, OROCX1, OROCY1, OROCW1, OROCH1 FROM MDBOCRPF WHERE ORFIND = ?1",
                       -1, &st, nullptr);
    const QByteArray page = state.range(0) == kManyHotspots ? "999912" : "999902";
    int rows = 0;
    for (auto _ : state) {
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, page.constData(), -1, SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
            for (int c = 1; c <= 4; ++c)
                benchmark::DoNotOptimize(sqlite3_column_int(st, c));
            ++rows;
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.counters["hotspots"] = rows;
}
BENCHMARK(BM_BareCalloutQuery)
    ->Arg(200)
    ->Arg(kManyHotspots)
    ->ArgNames({"hotspots"})
    ->Unit(benchmark::kMillisecond);

// One paint of what opening the group page puts on screen (the list with its cells and the
// illustration), the pixels recorded once from the opening itself.
void BM_GroupPageOnePaint(benchmark::State& state) {
    Fixture& f = fixture();
    f.s.g_TxtMatchMode = QStringLiteral("ON");
    const benchsupport::PaintRecord painted = benchsupport::recordPaints([&] { f.openGroupPage(); });
    for (auto _ : state)
        benchsupport::paintAgain(painted);
    state.counters["widgets"] = double(painted.size());
}

// One paint of what filling the list alone puts on screen (the list and its cells).
void BM_GroupListOnePaint(benchmark::State& state) {
    Fixture& f = fixture();
    f.s.g_TxtMatchMode = QStringLiteral("ON");
    f.openGroupPage();
    const benchsupport::PaintRecord painted = benchsupport::recordPaints([&] { f.page->dispGR(f.group); });
    for (auto _ : state)
        benchsupport::paintAgain(painted);
    state.counters["widgets"] = double(painted.size());
}
BENCHMARK(BM_GroupListOnePaint)->Unit(benchmark::kMillisecond);

// The page's repaint(), for comparison only (not a floor): Qt leaves the opaque children (the
// list's cells) as the backing store holds them.
void BM_GroupPageWindowRepaint(benchmark::State& state) {
    Fixture& f = fixture();
    f.s.g_TxtMatchMode = QStringLiteral("ON");
    f.openGroupPage();
    for (auto _ : state)
        f.page->repaint();
}
BENCHMARK(BM_GroupPageWindowRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupPageOnePaint)->Unit(benchmark::kMillisecond);

// One paint of the illustration with its page and hotspots (200, or 20,000).
void BM_IllustrationOnePaint(benchmark::State& state) {
    Fixture& f = fixture();
    f.page->ShowTIF(state.range(0) == kManyHotspots ? QStringLiteral("99991") : f.group, 1);
    for (auto _ : state)
        f.page->GroupViewer->viewport()->repaint();
    state.counters["hotspots"] = f.page->GroupViewer->annotationCount();
}
BENCHMARK(BM_IllustrationOnePaint)
    ->Arg(200)
    ->Arg(kManyHotspots)
    ->ArgNames({"hotspots"})
    ->Unit(benchmark::kMillisecond);

// The whole group page: the page image loaded and fitted with its 200 hotspots, the list read and
// filled in mode ON.
void BM_OpenGroupPage(benchmark::State& state) {
    Fixture& f = fixture();
    f.s.g_TxtMatchMode = QStringLiteral("ON");
    for (auto _ : state) {
        f.openGroupPage();
        QCoreApplication::processEvents(); // the paints it asked for
    }
    state.counters["rows"] = f.page->sprParts2->maxRows();
}
BENCHMARK(BM_OpenGroupPage)->Unit(benchmark::kMillisecond);

void BM_ListFillOnly(benchmark::State& state) {
    Fixture& f = fixture();
    f.s.g_TxtMatchMode = QStringLiteral("ON");
    for (auto _ : state) {
        f.page->dispGR(f.group);
        QCoreApplication::processEvents(); // the paints it asked for
    }
}
BENCHMARK(BM_ListFillOnly)->Unit(benchmark::kMillisecond);

void BM_MatchModeSwitch(benchmark::State& state) {
    Fixture& f = fixture();
    f.page->Tag = catalogue_page::PageTag::Illustration;
    f.page->lblGrNo->setText(f.group);
    bool all = false;
    for (auto _ : state) {
        all = !all;
        all ? f.page->btnMatchAll_Click() : f.page->btnMatchOn_Click();
        f.page->sprParts2->repaint();
    }
}
BENCHMARK(BM_MatchModeSwitch)->Unit(benchmark::kMillisecond);

void BM_ZoomStepFrame(benchmark::State& state) {
    Fixture& f = fixture();
    f.showPage();
    platform::IllustrationViewer& v = *f.page->GroupViewer;
    const double fit = v.Zoom();
    QImage frame(v.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        v.setZoom(fit * (1 + 0.25 * (step++ % 8)));
        QPainter p(&frame);
        v.render(&p);
    }
    state.counters["viewport_px"] = frame.width() * frame.height();
}
BENCHMARK(BM_ZoomStepFrame)->Unit(benchmark::kMillisecond);

void BM_PanFrame(benchmark::State& state) {
    Fixture& f = fixture();
    f.showPage();
    platform::IllustrationViewer& v = *f.page->GroupViewer;
    v.setZoom(100);
    QImage frame(v.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        v.horizontalScrollBar()->setValue((step * 37) % std::max(1, v.horizontalScrollBar()->maximum()));
        v.verticalScrollBar()->setValue((step++ * 23) % std::max(1, v.verticalScrollBar()->maximum()));
        QPainter p(&frame);
        v.render(&p);
    }
}
BENCHMARK(BM_PanFrame)->Unit(benchmark::kMillisecond);

// A hotspot click on the group page: the hotspot highlighted, its lines selected and scrolled into
// view, the list painted.
void BM_HotspotClickSelectsRows(benchmark::State& state) {
    Fixture& f = fixture();
    f.s.g_TxtMatchMode = QStringLiteral("ON");
    f.page->fState = catalogue_page::PageFill::UnitGroup;
    f.page->Tag = catalogue_page::PageTag::Illustration;
    f.showPage();
    f.page->dispGR(f.group);
    int key = 0;
    for (auto _ : state) {
        // keys far apart, so the list scrolls every time
        key = (key + 37) % 100;
        f.page->GroupViewer_AnnotationClick(QString::number(key + 1), QString());
        f.page->sprParts2->repaint();
    }
    state.counters["hotspots"] = f.page->GroupViewer->annotationCount();
    state.counters["rows"] = f.page->sprParts2->maxRows();
}
BENCHMARK(BM_HotspotClickSelectsRows)->Unit(benchmark::kMillisecond);

// Turning to the other page of the group: image loaded, fitted, 200 hotspots drawn and coloured.
void BM_TurnPage(benchmark::State& state) {
    Fixture& f = fixture();
    f.showPage();
    int index = 0;
    for (auto _ : state) {
        index = 1 - index;
        f.page->lblNowPage_Click(index);
        f.page->GroupViewer->viewport()->repaint();
    }
    state.counters["hotspots"] = f.page->GroupViewer->annotationCount();
}
BENCHMARK(BM_TurnPage)->Unit(benchmark::kMillisecond);

// The same on a group whose pages carry 20,000 hotspots each.
void BM_TurnPage20000Hotspots(benchmark::State& state) {
    Fixture& f = fixture();
    f.page->ShowTIF(QStringLiteral("99991"), 1);
    int index = 0;
    for (auto _ : state) {
        index = 1 - index;
        f.page->lblNowPage_Click(index);
        f.page->GroupViewer->viewport()->repaint();
    }
    state.counters["hotspots"] = f.page->GroupViewer->annotationCount();
    f.page->ShowTIF(f.group, 1);
}
BENCHMARK(BM_TurnPage20000Hotspots)->Unit(benchmark::kMillisecond);

// A hotspot click on a page of 20,000 hotspots: the last key's hotspots back to their colour, the
// key's own highlighted, the page painted.
void BM_HotspotClick20000Hotspots(benchmark::State& state) {
    Fixture& f = fixture();
    f.page->fState = catalogue_page::PageFill::UnitGroup;
    f.page->ShowTIF(QStringLiteral("99991"), 1);
    int key = 0;
    for (auto _ : state) {
        key = (key + 3761) % (kManyHotspots / 2);
        f.page->GroupViewer_AnnotationClick(QString::number(key + 1), QString());
        f.page->GroupViewer->viewport()->repaint();
    }
    state.counters["hotspots"] = f.page->GroupViewer->annotationCount();
    f.page->ShowTIF(f.group, 1);
}
BENCHMARK(BM_HotspotClick20000Hotspots)->Unit(benchmark::kMillisecond);

// A list of 5,000 lines, as a text search over the catalogue fills it.
platform::Grid& exportList() {
    static platform::Grid* grid = [] {
        Fixture& f = fixture();
        auto* g = new platform::Grid;
        SetUpPartsGrid(*g);
        auto lines = ReadPageLines(*f.s.g_DbPC, f.s.car, {QStringLiteral("1 = 1"), {}}, QStringLiteral("EG"));
        lines.resize(std::min<size_t>(lines.size(), 5000));
        ListPlan plan = PlanList(MatchMode::All, f.s.car, f.s.partLineMap, lines);
        WriteList(f.s, *g, lines, plan, {});
        return g;
    }();
    return *grid;
}

void BM_Export5000LinesXlsx(benchmark::State& state) {
    Fixture& f = fixture();
    platform::Grid& g = exportList();
    const QString file = f.dir.filePath(QStringLiteral("list.xlsx"));
    for (auto _ : state)
        g.exportToExcel(file);
    state.counters["rows"] = g.maxRows();
}
BENCHMARK(BM_Export5000LinesXlsx)->Unit(benchmark::kMillisecond);

void BM_Export5000LinesCsv(benchmark::State& state) {
    Fixture& f = fixture();
    platform::Grid& g = exportList();
    const QString file = f.dir.filePath(QStringLiteral("list.csv"));
    QString error;
    for (auto _ : state)
        SaveSpreadCsv(file, g, &error);
    state.counters["rows"] = g.maxRows();
}
BENCHMARK(BM_Export5000LinesCsv)->Unit(benchmark::kMillisecond);

// Memory while a clerk goes from group page to group page: 100 groups of the catalogue (each with
// its page image from the data set's pack, its lines in mode ON), shown twice over; the resident
// set and the heap in use after the first 20 pages and after all 200.
void BM_Memory_GroupPages(benchmark::State& state) {
    Fixture& f = fixture();
    f.s.g_TxtMatchMode = QStringLiteral("ON");
    f.page->Tag = catalogue_page::PageTag::Illustration;
    const QString pagesFolder = f.s.g_DataPath;
    f.s.g_DataPath = benchsupport::largeDataFolder() + u'/';
    QStringList groups;
    auto rs = f.s.g_DbPC->query(
        QStringLiteral("SELECT DISTINCT GIGRNO FROM MDBGILPF WHERE GIBPNO = ?1 AND GIGRNO < '99990' ORDER BY "
                       "GIGRNO LIMIT 100"),
        {f.s.car.i_BPCNo});
    while (rs.next())
        groups << rs.field(0);
    const double startRss = benchsupport::residentBytes();
    double rss20 = 0, heap20 = 0, rss100 = 0, heap100 = 0, rss200 = 0, heap200 = 0;
    for (auto _ : state) {
        for (int n = 1; n <= 200; ++n) {
            const QString& group = groups[(n - 1) % groups.size()];
            f.page->ShowTIF(group, 1);
            f.page->lblGrNo->setText(group);
            f.page->dispGR(group);
            benchsupport::settle();
            if (n == 20) {
                rss20 = benchsupport::residentBytes();
                heap20 = benchsupport::heapInUseBytes();
            }
            if (n == 100) { // every group shown once; the next 100 show them again
                rss100 = benchsupport::residentBytes();
                heap100 = benchsupport::heapInUseBytes();
            }
        }
        rss200 = benchsupport::residentBytes();
        heap200 = benchsupport::heapInUseBytes();
    }
    f.s.g_DataPath = pagesFolder;
    f.page->ShowTIF(f.group, 1);
    constexpr double MB = 1024.0 * 1024.0;
    state.counters["groups"] = groups.size();
    state.counters["rss_start_MB"] = startRss / MB;
    state.counters["rss_20_MB"] = rss20 / MB;
    state.counters["rss_100_MB"] = rss100 / MB;
    state.counters["rss_200_MB"] = rss200 / MB;
    state.counters["rss_growth_MB"] = (rss200 - rss20) / MB;
    state.counters["heap_20_MB"] = heap20 / MB;
    state.counters["heap_100_MB"] = heap100 / MB;
    state.counters["heap_200_MB"] = heap200 / MB;
    state.counters["heap_growth_MB"] = (heap200 - heap20) / MB;
    if (rss200 - rss20 > 10 * MB)
        std::fprintf(stderr, "memory not flat: %.1f MB more after 200 pages than after 20\n",
                     (rss200 - rss20) / MB);
}
BENCHMARK(BM_Memory_GroupPages)->Iterations(1)->Unit(benchmark::kMillisecond);

TAV_BENCHMARK_FLOOR("BM_OpenGroupPage", 1.5, "BM_BareGroupQuery", "BM_BarePagePrices", "BM_BareImageDecode",
                    "BM_GroupPageOnePaint");
TAV_BENCHMARK_FLOOR("BM_ListFillOnly", 0, "BM_BareGroupQuery", "BM_BarePagePrices", "BM_GroupListOnePaint");
TAV_BENCHMARK_FLOOR("BM_TurnPage", 0, "BM_BareImageDecode", "BM_BareCalloutQuery/hotspots:200",
                    "BM_IllustrationOnePaint/hotspots:200");
TAV_BENCHMARK_FLOOR("BM_TurnPage20000Hotspots", 0, "BM_BareImageDecode", "BM_BareCalloutQuery/hotspots:20000",
                    "BM_IllustrationOnePaint/hotspots:20000");
TAV_BENCHMARK_FLOOR("BM_HotspotClick20000Hotspots", 0, "BM_IllustrationOnePaint/hotspots:20000");

} // namespace

TAV_BENCHMARK_MAIN()
