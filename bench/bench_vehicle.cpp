// Vehicle identification on the large data set (5,000,000 VINs, catalogues of ~20,000 and
// ~206,000 detail lines): a typed VIN to the current vehicle, the part-line applicability and the
// group applicability, each beside the bare SQLite work it needs.

#include "BenchSupport.h"
#include "core/AppState.h"
#include "core/Applicability.h"
#include "core/GroupMatch.h"
#include "core/PartLineMatch.h"
#include "core/Startup.h"
#include "vehicle/VehicleHost.h"
#include "vehicle/VinDecoding.h"
#include "vehicle/frmFindModel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The main window as far as the look-up needs one. With `lines` on, it computes what the real one
// does when it shows a VIN vehicle: the part-line map, then the group maps of the large group.
class BenchHost : public vehicle::VehicleHost {
public:
    explicit BenchHost(core::AppState& s) : m_s(s) {}
    QWidget* hostWindow() override { return &window; }
    void ShowVinPanel(bool) override {}
    void DispCarInfo() override {}
    void GetMatchParts() override {
        if (lines) core::GetMatchParts(m_s, repaint);
    }
    void SelectLargeGr(int) override {
        if (lines) core::MatchSubGroups(m_s);
    }
    void G_LGrClick() override { SelectLargeGr(0); }
    void G_LeftTab_Click(int) override {}
    void RefreshActiveChild() override {}
    void ShowStartPicture() override {}
    void CloseVehicleWindows() override {}
    void HideExteriorSwatches() override {}
    void ClearExteriorTips() override {}
    void ShowExterior(const QString&, const QString&, const QString&, const QColor&, const QColor&) override {
    }
    void HideInteriorSwatch() override {}
    void ShowInterior(const QString&, const QString&, const QColor&) override {}

    static void repaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

    QWidget window;
    bool lines = false;

private:
    core::AppState& m_s;
};

QHash<QString, QString> sampleVins(const QString& dataFolder) {
    QHash<QString, QString> out;
    QFile f(QDir(dataFolder).filePath(QStringLiteral("SAMPLE_VINS.txt")));
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QChar('\n'))) {
        const QStringList words = line.split(QChar(' '), Qt::SkipEmptyParts);
        for (int i = 1; i < words.size(); ++i) {
            if (words[i].size() == vehicle::kVinLength) {
                out.insert(QStringList(words.mid(0, i)).join(QChar(' ')), words[i]);
                break;
            }
        }
    }
    return out;
}

// One started program on a data set, with a model finder on the bench host.
struct Program {
    explicit Program(const QString& app) : folder(app) {
        QFile::remove(QDir(app).filePath(QStringLiteral("USER_TAV.mdb")));
        if (core::Main(s, app) != core::StartupOutcome::Ready) {
            std::fprintf(stderr, "start-up did not finish on %s\n", qPrintable(app));
            std::exit(1);
        }
        samples = sampleVins(s.g_DataPath);
        host = std::make_unique<BenchHost>(s);
        finder = std::make_unique<vehicle::frmFindModel>(s, *host, &host->window);
        finder->cboUGrType->setCurrentIndex(0);
    }
    QString vin(const char* path) const { return samples.value(QString::fromLatin1(path)); }

    QString folder;
    QHash<QString, QString> samples;
    core::AppState s;
    std::unique_ptr<BenchHost> host;
    std::unique_ptr<vehicle::frmFindModel> finder;
};

Program& large() {
    static Program* p = [] { return new Program(benchsupport::largeAppFolder()); }();
    return *p;
}

// The demo data set (a few hundred VINs) beside the large one: the look-up must not grow with the
// number of VINs.
Program& demo() {
    static Program* p = [] {
        const QString app = QStringLiteral(TAV_BENCH_DATA) + QStringLiteral("-demo");
        const QString data = QDir(app).filePath(QStringLiteral("DATA"));
        if (!QFile::exists(QDir(data).filePath(QStringLiteral("TAV.mdb")))) {
            QDir().mkpath(app);
            QProcess gen;
            gen.start(QDir(QStringLiteral(TAV_BIN_DIR)).filePath(QStringLiteral("gendata")),
                      {QStringLiteral("--out"), data, QStringLiteral("--app-dir"), app});
            if (!gen.waitForFinished(-1) || gen.exitCode() != 0) std::exit(1);
        }
        for (const char* name : {"LABEL.mdb", "USER_BASE.mdb"}) {
            const QString target = QDir(app).filePath(QString::fromLatin1(name));
            QFile::remove(target);
            QFile::copy(QDir(QStringLiteral(TAV_STAGE_DIR)).filePath(QString::fromLatin1(name)), target);
        }
        return new Program(app);
    }();
    return *p;
}

const char* const kPaths[] = {"domestic", "export", "old VIN"};

// What the program's event loop does after a look-up: the closed wait window is deleted.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- a typed VIN to the current vehicle ----

void findVin(benchmark::State& state, Program& p) {
    const QString vin = p.vin(kPaths[state.range(0)]);
    p.host->lines = false;
    p.finder->FindVin(vin); // the first look-up records the VIN; the others find it recorded
    if (p.s.car.i_BPCNo.isEmpty()) state.SkipWithError("no vehicle");
    for (auto _ : state) {
        p.finder->FindVin(vin);
        benchmark::DoNotOptimize(p.s.car.i_BPCNo);
        settle();
    }
    state.SetLabel(
        QStringLiteral("%1 %2 -> %3").arg(kPaths[state.range(0)], vin, p.s.car.i_BPCNo).toStdString());
    state.counters["vins"] =
        double(p.s.g_DbDVin->scalar(QStringLiteral("SELECT COUNT(*) FROM MDBVNDPF")).toLongLong() +
               p.s.g_DbEVin->scalar(QStringLiteral("SELECT COUNT(*) FROM MDBVNEPF")).toLongLong() +
               p.s.g_Db5Vin->scalar(QStringLiteral("SELECT COUNT(*) FROM MDBVNDPF")).toLongLong() +
               p.s.g_DbOldVin->scalar(QStringLiteral("SELECT COUNT(*) FROM MDBOVMPF")).toLongLong());
}

void BM_FindVin_Large(benchmark::State& state) {
    findVin(state, large());
}
BENCHMARK(BM_FindVin_Large)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_FindVin_Demo(benchmark::State& state) {
    findVin(state, demo());
}
BENCHMARK(BM_FindVin_Demo)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The statements a domestic look-up runs, straight on SQLite with statements prepared once: both
// domestic tables, the catalogue match, the option row, the two colours and opening the detail
// database.
void BM_FindVin_Large_BareSqlite(benchmark::State& state) {
    Program& p = large();
    const QString vinText = p.vin("domestic");
    p.finder->FindVin(vinText);
    const std::string data = p.s.g_DataPath.toStdString();
    const std::string head = vinText.left(11).toStdString(), serial = vinText.mid(11).toStdString();
    const auto& c = p.s.car;
    const std::string miCd = c.i_MiCd.toStdString(), date = c.i_PDate.toStdString(),
                      oocn = c.i_OoCn.toStdString(), ver = c.i_Ver.toStdString(),
                      tpgb = c.i_TPGB.toStdString(), naif = c.i_Naif.toStdString(),
                      hk = c.i_HkGB.toStdString(), ex = c.i_ExColor.toStdString(),
                      in = c.i_InColor.toStdString(), pc = data + "PC/" + c.i_BPCNo.toStdString() + ".mdb";
    auto open = [](const std::string& path) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        return db;
    };
    sqlite3* vin5 = open(data + "5_VIN.mdb");
    sqlite3* vinD = open(data + "D_VIN.mdb");
    sqlite3* master = open(data + "TAV.mdb");
    auto prepare = [](sqlite3* db, const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        return st;
    };
    const char* vinSql =
        "SELECT VXTAG, VDNAIF, VDMICD, VDOOCN, VDVER, VDPDAT, VDSDAT, VDAREA, VDPJYY, VDECRD, VDICRD "
        "FROM MDBVNDPF WHERE VDVIN = ?1 AND VDVINS = ?2";
    sqlite3_stmt* q5 = prepare(vin5, vinSql);
    sqlite3_stmt* qD = prepare(vinD, vinSql);
    sqlite3_stmt* match = prepare(
        master,
        "SELECT DISTINCT B.MLMICD, B.MLUCDT, B.MLUC01, B.MLUC02, B.MLUC03, B.MLUC04, B.MLUC05, B.MLUC06, "
        "B.MLUC07, B.MLUC08, B.MLUC09, B.MLUC10, A.CMBPNO, A.CMHSGB, A.CMHKGB, A.CMGRTY, A.CMREG1, A.CMCRNM, "
        "A.CMCRGB, A.CMPKGB, A.CMPNGB, A.CMPCGB, A.CMSGDS, A.CMSGMT, A.CMEFIN, A.CMEFOT FROM MDBCATPF A "
        "INNER "
        "JOIN MDBMLAPF B ON A.CMBPNO = B.MLBPNO WHERE B.MLMICD = ?1 AND (A.CMEFIN = '' OR A.CMEFIN <= ?2) "
        "AND "
        "(A.CMEFOT = '' OR A.CMEFOT > ?2) AND (B.MLAREA = '' OR B.MLAREA = 'A99')");
    sqlite3_stmt* option =
        prepare(master, "SELECT VOUCDT, VOSOPT, VOOOPT FROM MDBVNOPF WHERE VOMICD = ?1 AND "
                        "VOOOCN = ?2 AND VOVER = ?3 AND VOTPGB = ?4 AND VONAIF = ?5");
    sqlite3_stmt* exterior =
        prepare(master, "SELECT ERECR1, ERECR2, ERUCRN, ERDCRN, ERRG11, ERRG12, ERRG13, ERRG21, "
                        "ERRG22, ERRG23 FROM MDBEXRPF WHERE ERHKGB = ?1 AND ERECRD = ?2");
    sqlite3_stmt* interior =
        prepare(master, "SELECT INICRN, INRGB1, INRGB2, INRGB3 FROM MDBICRPF WHERE INICRD = ?1");
    auto bind = [](sqlite3_stmt* st, int i, const std::string& v) {
        sqlite3_bind_text(st, i, v.data(), int(v.size()), SQLITE_STATIC);
    };
    auto drain = [](sqlite3_stmt* st) {
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
        sqlite3_reset(st);
    };
    for (auto _ : state) {
        for (sqlite3_stmt* st : {q5, qD}) {
            bind(st, 1, head);
            bind(st, 2, serial);
            drain(st);
        }
        bind(match, 1, miCd);
        bind(match, 2, date);
        drain(match);
        bind(option, 1, miCd);
        bind(option, 2, oocn);
        bind(option, 3, ver);
        bind(option, 4, tpgb);
        bind(option, 5, naif);
        drain(option);
        bind(exterior, 1, hk);
        bind(exterior, 2, ex);
        drain(exterior);
        bind(interior, 1, in);
        drain(interior);
        sqlite3* detail = open(pc);
        sqlite3_close(detail);
    }
    for (sqlite3_stmt* st : {q5, qD, match, option, exterior, interior})
        sqlite3_finalize(st);
    for (sqlite3* db : {vin5, vinD, master})
        sqlite3_close(db);
}
BENCHMARK(BM_FindVin_Large_BareSqlite)->Unit(benchmark::kMillisecond);

// ---- the part-line applicability ----

// The vehicles: the domestic sample (a catalogue of ~20,000 lines, option rule on) and a VIN of
// the catalogue of ~206,000 lines.
const char* const kLineVehicles[] = {"domestic", "5_VIN before D_VIN"};

void vehicleOf(benchmark::State& state, Program& p) {
    p.host->lines = false;
    p.finder->FindVin(p.vin(kLineVehicles[state.range(0)]));
    if (p.s.car.i_BPCNo.isEmpty() || p.s.pcCatalog != p.s.car.i_BPCNo) state.SkipWithError("no vehicle");
}

void BM_GetMatchParts(benchmark::State& state) {
    Program& p = large();
    vehicleOf(state, p);
    for (auto _ : state) {
        core::GetMatchParts(p.s, BenchHost::repaint);
        benchmark::DoNotOptimize(p.s.partLineMap.size());
    }
    state.SetLabel(QStringLiteral("%1, %2 lines fit, option rule %3")
                       .arg(p.s.car.i_BPCNo)
                       .arg(p.s.partLineMap.size())
                       .arg(core::OptionCodeCount(p.s.car.i_OptStr) >= 20 ? "on" : "off")
                       .toStdString());
    state.counters["rows"] =
        double(p.s.pcDb().scalar(QStringLiteral("SELECT COUNT(*) FROM MDBCDMPF")).toLongLong());
}
BENCHMARK(BM_GetMatchParts)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The part-line query on SQLite itself, prepared once, reading what the line fit reads: the nine
// columns of every row, and the option conditions up to the first empty one when the vehicle has
// the option rule. `ordered`: with the ORDER BY of the option-count rule, the rows in the rule's
// order as the database sorts them; otherwise the statement as GetMatchParts sends it, which
// sorts the fitting lines itself.
void bareLineQuery(benchmark::State& state, bool ordered) {
    Program& p = large();
    vehicleOf(state, p);
    core::PartLineQuery q = core::BuildPartLineQuery(p.s.car);
    if (ordered) q.sql += q.orderBy;
    std::vector<std::string> params;
    for (const QVariant& v : q.params)
        params.push_back(v.toString().toStdString());
    sqlite3* db = nullptr;
    sqlite3_open_v2((p.s.g_DataPath + QStringLiteral("PC/") + p.s.car.i_BPCNo + QStringLiteral(".mdb"))
                        .toUtf8()
                        .constData(),
                    &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, q.sql.toUtf8().constData(), -1, &st, nullptr);
    constexpr int kLineColumns = 9;
    qint64 rows = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(st, int(i + 1), params[i].data(), int(params[i].size()), SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < kLineColumns; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            if (q.readsConditions) {
                for (int c = kLineColumns; c < kLineColumns + 30; ++c) {
                    const unsigned char* t = sqlite3_column_text(st, c);
                    if (!t || !*t) break;
                }
            }
        }
        sqlite3_reset(st);
    }
    state.counters["rows"] = double(rows);
    sqlite3_finalize(st);
    sqlite3_close(db);
}
void BM_GetMatchParts_BareSqlite(benchmark::State& state) {
    bareLineQuery(state, true);
}
BENCHMARK(BM_GetMatchParts_BareSqlite)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
void BM_GetMatchParts_BareSqliteUnordered(benchmark::State& state) {
    bareLineQuery(state, false);
}
BENCHMARK(BM_GetMatchParts_BareSqliteUnordered)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// ---- a typed VIN to the vehicle shown with its lines and groups ----

void BM_FindVin_WithLines(benchmark::State& state) {
    Program& p = large();
    const QString vin = p.vin("domestic");
    p.host->lines = true;
    for (auto _ : state) {
        p.finder->FindVin(vin);
        benchmark::DoNotOptimize(p.s.grnoMatchMap.size());
        settle();
    }
    state.SetLabel(QStringLiteral("%1: %2 lines, %3 groups fit")
                       .arg(p.s.car.i_BPCNo)
                       .arg(p.s.partLineMap.size())
                       .arg(p.s.grnoMatchMap.size())
                       .toStdString());
    p.host->lines = false;
}
BENCHMARK(BM_FindVin_WithLines)->Unit(benchmark::kMillisecond);

void BM_MatchSubGroups(benchmark::State& state) {
    Program& p = large();
    p.host->lines = false;
    p.finder->FindVin(p.vin("domestic"));
    core::GetMatchParts(p.s);
    for (auto _ : state) {
        core::MatchSubGroups(p.s);
        benchmark::DoNotOptimize(p.s.ugrMatchMap.size());
    }
    state.SetLabel(
        QStringLiteral("%1: %2 unit groups").arg(p.s.car.i_BPCNo).arg(p.s.ugrMatchMap.size()).toStdString());
}
BENCHMARK(BM_MatchSubGroups)->Unit(benchmark::kMillisecond);

} // namespace

TAV_BENCHMARK_MAIN()
