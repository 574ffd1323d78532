// The catalogue page's web parts search over the stand-in service on 127.0.0.1: a group of 2,000
// lines from the request sent to the list filled, beside the bare XML walk of the same answer.

#include "BenchSupport.h"

#include "catalogue_page/PartsList.h"
#include "catalogue_page/WebPartsSearch.h"
#include "core/AppState.h"
#include "core/Startup.h"
#include "platform/Database.h"
#include "platform/Http.h"
#include "platform/XmlDocument.h"
#include "platform/widgets/Grid.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace catalogue_page;

namespace {

constexpr int kLines = 2000;

// The service on a database of its own holding one group of kLines lines, 4 to a key.
struct Service {
    QTemporaryDir dir;
    QProcess process;
    QString base;

    // The order matters: the first run prepares the database and is waited for, then the rows are
    // written, and only then does the server start, so the whole group is there before the first
    // request.
    Service() {
        const QString db = dir.filePath(QStringLiteral("webcat.db"));
        const QString program = QStringLiteral(TAV_BIN_DIR "/webcat-server");
        QProcess::execute(program, {QStringLiteral("--init-db"), db});
        {
            auto d = platform::Database::open(db);
            // One transaction for all the rows saves a commit per insert. Four neighbouring values
            // of i share CDKEY1 and CDPNCD: 0 to 3 give 1 and P0, 1996 to 1999 give 500 and P499,
            // while the part number stays distinct, up to 99990B1999.
            platform::Transaction tx(*d);
            for (int i = 0; i < kLines; ++i)
                d->execute(
                    QStringLiteral("INSERT INTO WOGCDM03 (CDBPNO, CDGRNO, CDKEY1, CDPTNO, CDPNCD, PNLGEG, "
                                   "CDCQTY, CDEFIN, CDUC01, CDOP01) VALUES ('BWS', '99990', ?1, ?2, ?3, "
                                   "'BENCH PART NAME', '1', '20100101', 'A', 'O1')"),
                    {QString::number(i / 4 + 1), QStringLiteral("99990B%1").arg(i, 4, 10, QLatin1Char('0')),
                     QStringLiteral("P%1").arg(i / 4)});
            tx.commit();
        }
        process.start(program, {QStringLiteral("--db"), db, QStringLiteral("--exit-with-parent")});
        process.waitForStarted(10000);
        // Output may arrive in pieces, so this waits for a whole line; a wait that times out or
        // finds the process ended also leaves the loop. The line read next goes behind the colon
        // as the port.
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {
        }
        base = QStringLiteral("127.0.0.1:") + QString::fromUtf8(process.readLine().trimmed());
    }
    ~Service() {
        process.kill();
        // kill() does not wait. The server should have ended before dir, which is destroyed after
        // this body, removes the database.
        process.waitForFinished(5000);
    }
};

struct Fixture {
    core::AppState s;
    Service service;
    QString statement;
    std::unique_ptr<platform::Grid> grid;

    Fixture() {
        core::Main(s, benchsupport::largeAppFolder());
        s.g_Lang = QStringLiteral("EG");
        s.g_QevUrl = service.base;
        // The car has to match the inserted rows: BWS is their CDBPNO and A their CDUC01. It is
        // filled before the statement is built, because BuildWebStatement takes it as input.
        s.car = core::CurrentVehicle();
        s.car.i_BPCNo = QStringLiteral("BWS");
        s.car.i_PKGb = QStringLiteral("K");
        s.car.i_VinUCC[1] = QStringLiteral("A");
        statement = BuildWebStatement(s.car, WebGroupCondition(QStringLiteral("99990")), true);
        grid = std::make_unique<platform::Grid>();
        SetUpPartsGrid(*grid);
    }
};

Fixture& fixture() {
    return benchsupport::shared<Fixture>();
}

void BM_WebSearch_RequestToListFilled(benchmark::State& st) {
    Fixture& f = fixture();
    for (auto _ : st) {
        WebAnswer answer = RunWebSearch(f.s, f.statement);
        // A short answer would make the time look better than it is. The break is needed because
        // SkipWithError does not leave a range-for loop by itself.
        if (!answer.ok || answer.lines.size() != size_t(kLines)) {
            st.SkipWithError("the search did not answer every line");
            break;
        }
        const ListPlan plan = PlanWebList(WebFill::On, f.s.car, f.s.partLineMap, answer.lines);
        // The grid is used again on each pass; WriteList empties it first, so each pass writes the
        // full list.
        WriteList(f.s, *f.grid, answer.lines, plan, {});
        benchmark::DoNotOptimize(f.grid->maxRows());
    }
    st.counters["lines"] = kLines;
}
BENCHMARK(BM_WebSearch_RequestToListFilled)->Unit(benchmark::kMillisecond);

// The same answer fetched once, then only parsed and walked to its third level.
void BM_WebSearch_BareXmlWalk(benchmark::State& st) {
    Fixture& f = fixture();
    // Fetched before the loop, so the passes time only parsing and walking r.body, without the
    // service or the connection.
    const platform::HttpResult r =
        platform::Http::get(f.s.g_QevUrl, QStringLiteral("/SQLCommander"),
                            WebSearchQuery(f.statement, f.s.g_Lang), f.s.httpOptions);
    if (!r.ok) {
        st.SkipWithError("the search failed");
        return;
    }
    for (auto _ : st) {
        platform::XmlDocument d;
        d.parse(r.body);
        qsizetype n = 0;
        for (const platform::XmlElement& e : d.elementsAtDepth(3))
            if (e.name() == QLatin1String("vo")) n += e.childTexts().size();
        benchmark::DoNotOptimize(n);
    }
    st.counters["bytes"] = double(r.body.size());
}
BENCHMARK(BM_WebSearch_BareXmlWalk)->Unit(benchmark::kMillisecond);

} // namespace

TAV_BENCHMARK_MAIN()
