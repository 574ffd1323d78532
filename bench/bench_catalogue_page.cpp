// The catalogue page on the large data set: a group page of its largest group opened (lines read,
// fitted in mode ON, written into the list; its 2000 x 1400 page decoded and fitted), a match-mode
// switch, zoom and pan frames of the page, and the export of 5,000 lines; each beside the bare
// work it stands on (the SQLite query, the image decode).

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
    std::unique_ptr<frmTxtSearch> page;

    Fixture() {
        benchsupport::ensureApplication();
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
        frame.frame.resize(1600, 1000);
        frame.frame.show();
        page = std::make_unique<frmTxtSearch>(s, frame);
        frame.ShowChild(*page);
        page->G_FormResize();
        std::fprintf(stderr, "catalogue %s, group %s of %d lines\n", qPrintable(bestCatalogue),
                     qPrintable(group), groupLines);
    }
    // What the group page does with its page: page 1 loaded, fitted, its hotspots drawn and
    // coloured, painted once.
    void showPage() {
        page->ShowTIF(group, 1);
        page->GroupViewer->viewport()->repaint();
    }
};

Fixture& fixture() {
    benchsupport::ensureApplication();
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

// The whole group page: the page image loaded and fitted with its 200 hotspots, the list read and
// filled in mode ON.
void BM_OpenGroupPage(benchmark::State& state) {
    Fixture& f = fixture();
    f.s.g_TxtMatchMode = QStringLiteral("ON");
    for (auto _ : state) {
        f.showPage();
        f.page->Tag = catalogue_page::PageTag::Illustration;
        f.page->lblGrNo->setText(f.group);
        f.page->dispGR(f.group);
        f.page->sprParts2->repaint();
    }
    state.counters["rows"] = f.page->sprParts2->maxRows();
}
BENCHMARK(BM_OpenGroupPage)->Unit(benchmark::kMillisecond);

void BM_ListFillOnly(benchmark::State& state) {
    Fixture& f = fixture();
    f.s.g_TxtMatchMode = QStringLiteral("ON");
    for (auto _ : state) {
        f.page->dispGR(f.group);
        f.page->sprParts2->repaint();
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

} // namespace

TAV_BENCHMARK_MAIN()
