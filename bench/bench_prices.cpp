// The dealer's price list at 100,000 prices: the import of a price file of 100,000 lines through
// its window (with the longest time between two repaints of the progress and the time a cancel
// takes to be answered), beside the bare SQLite statements of the same lines; and the price list
// search for pieces of part numbers and names until its first rows are on screen, beside the bare
// SQLite query of those rows.
//
// The data is made here, in a temporary folder: a catalogue master with 100,000 parts under 2,000
// part-name codes (with the catalogue's own plain indexes) and a user database from the shipped
// template whose price list already holds the 100,000 parts, so that the import replaces rows.

#include "BenchSupport.h"
#include "core/AppState.h"
#include "platform/Database.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "shopping/PriceFile.h"
#include "shopping/frmProgress.h"
#include "shopping/frmUpdate.h"
#include "ui/imgButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr int kParts = 100000;
constexpr int kPncs = 2000;
const char* const kWords[] = {"filter", "bolt",    "gasket", "cover", "bracket", "sensor", "hose",
                              "clamp",  "bearing", "seal",   "nut",   "washer",  "pipe",   "valve",
                              "switch", "lamp",    "mirror", "panel", "pump",    "belt"};

QString partNo(int i) {
    return QString::asprintf("%05d%c%04d", 10000 + i % 90000, 'A' + i / 90000, (i * 37) % 10000);
}

QString pncName(int pnc, const char* lang) {
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(kWords[pnc % 20]), QLatin1String(kWords[(pnc / 20) % 20]), QLatin1String(lang));
}

struct PriceData {
    QTemporaryDir dir;
    core::AppState s;
    QString file; // the price file of 100,000 lines

    PriceData() {
        const QString stage = QStringLiteral(TAV_STAGE_DIR);
        s.appFolder = stage; // the shipped pictures and labels are only read
        s.g_DbLabel = platform::Database::openUnchanging(stage + "/LABEL.mdb");
        QFile::copy(stage + "/USER_BASE.mdb", dir.filePath("USER_TAV.mdb"));
        s.g_DbUser = platform::Database::open(dir.filePath("USER_TAV.mdb"));
        s.g_DbCatalog = platform::Database::create(dir.filePath("TAV.mdb"));
        platform::Database& tav = *s.g_DbCatalog;
        tav.executeScript(
            "CREATE TABLE MDBITMPF (ITPTNO TEXT, ITOPNC TEXT, ITEFIN TEXT, ITEFOT TEXT);"
            "CREATE TABLE MDBPNCPF (PNPNCD TEXT, PNLGKR TEXT, PNLGEG TEXT, PNLGGE TEXT, PNLGFR TEXT,"
            " PNLGSP TEXT, PNLGJP TEXT, PNLGCH TEXT, PNLGRU TEXT);");
        {
            platform::Transaction tx(tav);
            for (int p = 0; p < kPncs; ++p) {
                platform::SqlParams v{QString::asprintf("%05d", p)};
                for (const char* lang : {"KR", "EG", "GE", "FR", "SP", "JP", "CH", "RU"})
                    v.push_back(pncName(p, lang));
                tav.execute("INSERT INTO MDBPNCPF VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)", v);
            }
            for (int i = 0; i < kParts; ++i)
                tav.execute("INSERT INTO MDBITMPF VALUES (?1, ?2, '', '')",
                            {partNo(i), QString::asprintf("%05d", i % kPncs)});
            tx.commit();
        }
        tav.executeScript("CREATE INDEX idxItmPart ON MDBITMPF (ITPTNO);"
                          "CREATE INDEX idxItmPnc ON MDBITMPF (ITOPNC);"
                          "CREATE INDEX idxPncKey ON MDBPNCPF (PNPNCD);");
        {
            platform::Database& user = *s.g_DbUser;
            platform::Transaction tx(user);
            for (int i = 0; i < kParts; ++i)
                user.execute("INSERT INTO PARTPRICE (PARTNO, PNAMEEG, PRICE, DCRATE, DCPRICE) VALUES (?1, "
                             "?2, 10, 0, 10)",
                             {partNo(i), pncName(i % kPncs, "EG")});
            tx.commit();
        }
        QByteArray bytes;
        bytes.reserve(kParts * shopping::kPriceRecordBytes);
        for (int i = 0; i < kParts; ++i)
            bytes += (QStringLiteral("DLR%1").arg(i % 10000000, 7, 10, QLatin1Char('0')) +
                      partNo(i).leftJustified(15) + QString::number(100 + i % 5000).rightJustified(11) + "." +
                      QString::number(i % 100).rightJustified(2, '0') +
                      QString::number(i % 40).rightJustified(2, '0'))
                         .toLatin1() +
                     "\r\n";
        file = dir.filePath("prices.txt");
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        platform::Dialogs::enableTestMode();
    }
};

PriceData& data() {
    static PriceData d;
    return d;
}

// Records the time of every paint of a widget.
class PaintClock : public QObject {
public:
    explicit PaintClock(QWidget* w) {
        w->installEventFilter(this);
        clock.start();
    }
    qint64 longestGap(qint64 end) const {
        qint64 gap = 0, last = 0;
        for (qint64 t : times) {
            gap = std::max(gap, t - last);
            last = t;
        }
        return std::max(gap, end - last);
    }
    QElapsedTimer clock;
    std::vector<qint64> times;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) times.push_back(clock.elapsed());
        return false;
    }
};

void BM_PriceImport_100000Lines(benchmark::State& st) {
    PriceData& d = data();
    qint64 gap = 0;
    int lines = 0;
    size_t repaints = 0;
    for (auto _ : st) {
        platform::Dialogs::clearRequests();
        platform::Dialogs::queueFileName(d.file);
        shopping::frmProgress w(d.s);
        PaintClock paints(w.picProgress);
        w.ImportPriceFile();
        gap = std::max(gap, paints.longestGap(paints.clock.elapsed()));
        repaints = paints.times.size(); // one commit of the lines done with each
        lines = d.s.g_DbUser->scalar("SELECT COUNT(*) FROM PARTPRICE").toInt();
    }
    if (lines != kParts) st.SkipWithError("the price list does not hold the 100,000 parts");
    st.counters["longest_repaint_gap_ms"] = double(gap);
    st.counters["transactions"] = double(repaints);
}
BENCHMARK(BM_PriceImport_100000Lines)->Unit(benchmark::kMillisecond)->Iterations(3);

// A cancel clicked 300 ms into the import: the time until the import has ended.
void BM_PriceImport_CancelAnswered(benchmark::State& st) {
    PriceData& d = data();
    qint64 longest = 0;
    for (auto _ : st) {
        platform::Dialogs::clearRequests();
        platform::Dialogs::queueFileName(d.file);
        shopping::frmProgress w(d.s);
        QElapsedTimer clock;
        clock.start();
        const qint64 clickAt = 300;
        QTimer::singleShot(int(clickAt), &w, [&] { w.btnCancel->click(); });
        w.ImportPriceFile();
        longest = std::max(longest, clock.elapsed() - clickAt);
        st.SetIterationTime(double(clock.elapsed() - clickAt) / 1000.0);
    }
    st.counters["cancel_answered_ms"] = double(longest);
}
BENCHMARK(BM_PriceImport_CancelAnswered)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The floor: the same lines as bare SQLite statements, per line the delete, the names' look-up and
// the insert, in the same transactions as the import: the lines of each pause interval of the
// window (frmProgress::kPauseMs) are committed together, with one read of the catalogue each.
void BM_PriceImport_BareSqlite(benchmark::State& st) {
    PriceData& d = data();
    QFile f(d.file);
    f.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = f.readAll().split('\n');
    sqlite3 *user = nullptr, *tav = nullptr;
    sqlite3_open(QDir(d.dir.path()).filePath("USER_TAV.mdb").toUtf8().constData(), &user);
    sqlite3_open(QDir(d.dir.path()).filePath("TAV.mdb").toUtf8().constData(), &tav);
    sqlite3_stmt *del = nullptr, *names = nullptr, *ins = nullptr;
    sqlite3_prepare_v2(user, "DELETE FROM PARTPRICE WHERE PARTNO = ?1", -1, &del, nullptr);
    sqlite3_prepare_v2(
        tav,
        "SELECT B.PNLGEG, B.PNLGKR, B.PNLGGE, B.PNLGFR, B.PNLGSP, B.PNLGJP, B.PNLGCH, B.PNLGRU "
        "FROM MDBITMPF A INNER JOIN MDBPNCPF B ON A.ITOPNC = B.PNPNCD WHERE A.ITPTNO = ?1 LIMIT 1",
        -1, &names, nullptr);
    sqlite3_prepare_v2(
        user,
        "INSERT INTO PARTPRICE (PARTNO, PNAMEEG, PNAMEKR, PNAMEGE, PNAMEFR, PNAMESP, PNAMEJP, "
        "PNAMECH, PNAMERU, PRICE, DCRATE, DCPRICE) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
        "?11, ?12)",
        -1, &ins, nullptr);
    int batches = 0;
    for (auto _ : st) {
        QElapsedTimer clock;
        clock.start();
        qint64 lastCommit = 0;
        batches = 1;
        sqlite3_exec(user, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_exec(tav, "BEGIN", nullptr, nullptr, nullptr);
        for (const QByteArray& line : lines) {
            if (clock.elapsed() - lastCommit >= shopping::frmProgress::kPauseMs) {
                lastCommit = clock.elapsed(); // as the window: the interval holds the commit
                sqlite3_exec(tav, "COMMIT", nullptr, nullptr, nullptr);
                sqlite3_exec(user, "COMMIT", nullptr, nullptr, nullptr);
                sqlite3_exec(user, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                sqlite3_exec(tav, "BEGIN", nullptr, nullptr, nullptr);
                ++batches;
            }
            if (line.size() < 25) continue;
            const QByteArray part = line.mid(10, 15).trimmed();
            sqlite3_bind_text(del, 1, part.constData(), int(part.size()), SQLITE_STATIC);
            sqlite3_step(del);
            sqlite3_reset(del);
            sqlite3_bind_text(names, 1, part.constData(), int(part.size()), SQLITE_STATIC);
            const bool found = sqlite3_step(names) == SQLITE_ROW;
            sqlite3_bind_text(ins, 1, part.constData(), int(part.size()), SQLITE_STATIC);
            for (int c = 0; c < 8; ++c) {
                if (found)
                    sqlite3_bind_text(ins, c + 2,
                                      reinterpret_cast<const char*>(sqlite3_column_text(names, c)), -1,
                                      SQLITE_TRANSIENT);
                else
                    sqlite3_bind_text(ins, c + 2, "", 0, SQLITE_STATIC);
            }
            sqlite3_reset(names);
            sqlite3_bind_double(ins, 10, 100.5);
            sqlite3_bind_double(ins, 11, 0.1);
            sqlite3_bind_double(ins, 12, 90.45);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_exec(tav, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(user, "COMMIT", nullptr, nullptr, nullptr);
    }
    st.counters["transactions"] = batches;
    sqlite3_finalize(del);
    sqlite3_finalize(names);
    sqlite3_finalize(ins);
    sqlite3_close(user);
    sqlite3_close(tav);
}
BENCHMARK(BM_PriceImport_BareSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
TAV_BENCHMARK_FLOOR("BM_PriceImport_100000Lines/iterations:3", 1.5, "BM_PriceImport_BareSqlite/iterations:3");

struct Search {
    const char* partNo;
    const char* name;
};
// a piece of a number matching a handful of parts, two name words matching 250, a number pattern
// and a name word matching 2,400, a letter matching 90,000 (the window shows the first 100 rows,
// the next 100 as the user scrolls)
const Search kSearches[] = {{"12345", ""}, {"", "filter bolt"}, {"1*A", "gasket"}, {"A", ""}};

void BM_PriceList_Find(benchmark::State& st) {
    PriceData& d = data();
    d.s.g_Lang = QStringLiteral("EG");
    const Search& search = kSearches[st.range(0)];
    shopping::frmUpdate w(d.s);
    w.show();
    QCoreApplication::processEvents();
    w.txtPartNo->setText(QString::fromUtf8(search.partNo));
    w.txtPartNm->setText(QString::fromUtf8(search.name));
    for (auto _ : st) {
        w.btnFind_Click();
        QCoreApplication::processEvents(); // the rows on screen
    }
    st.counters["rows"] = w.sprPrice->maxRows();
}
BENCHMARK(BM_PriceList_Find)->Unit(benchmark::kMillisecond)->DenseRange(0, 3);

void BM_PriceList_FindBareSqlite(benchmark::State& st) {
    PriceData& d = data();
    const Search& search = kSearches[st.range(0)];
    sqlite3* user = nullptr;
    sqlite3_open(QDir(d.dir.path()).filePath("USER_TAV.mdb").toUtf8().constData(), &user);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(user,
                       "SELECT PARTNO, PNAMEEG, PRICE, DCRATE, DCPRICE FROM PARTPRICE "
                       "WHERE PARTNO LIKE ?1 AND PNAMEEG LIKE ?2 ORDER BY rowid LIMIT 100",
                       -1, &q, nullptr);
    const QByteArray number = "%" + QByteArray(search.partNo).replace('*', '%') + "%";
    const QByteArray name = "%" + QByteArray(search.name) + "%";
    int rows = 0;
    for (auto _ : st) {
        sqlite3_bind_text(q, 1, number.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(q, 2, name.constData(), -1, SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(q) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(q, 0));
            ++rows;
        }
        sqlite3_reset(q);
    }
    st.counters["rows"] = rows;
    sqlite3_finalize(q);
    sqlite3_close(user);
}
BENCHMARK(BM_PriceList_FindBareSqlite)->Unit(benchmark::kMillisecond)->DenseRange(0, 3);

} // namespace

TAV_BENCHMARK_MAIN()
