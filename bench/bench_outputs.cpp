// The outputs of a bag of 1,000 lines: the CSV file, the e-mail body and the dealer-system file
// built from the grid's texts, and the CSV file written whole (temporary name and rename), beside a
// bare write of the same bytes.

#include "BenchSupport.h"
#include "shopping/ShopOutputs.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kLines = 1000;

std::vector<shopping::OutputRow> rows() {
    std::vector<shopping::OutputRow> out;
    for (int i = 0; i < kLines; ++i)
        out.push_back({QStringLiteral("쏘나타 %1").arg(i % 7),
                       QStringLiteral("%1 %2").arg(28113 + i).arg(25000 + i),
                       QStringLiteral("%1").arg(28113 + i), QStringLiteral("에어 필터, 엔진 %1").arg(i),
                       QString::number(1 + i % 40), QStringLiteral("12.5"), i % 2 == 0});
    return out;
}

void BM_CsvOfTheBag(benchmark::State& state) {
    const auto r = rows();
    for (auto _ : state)
        benchmark::DoNotOptimize(shopping::ShopListCsv(r));
}
BENCHMARK(BM_CsvOfTheBag)->Unit(benchmark::kMillisecond);

void BM_MailBodyOfTheBag(benchmark::State& state) {
    const auto r = rows();
    for (auto _ : state)
        benchmark::DoNotOptimize(shopping::MailBody({"A-1", "R", "Remark"}, r));
}
BENCHMARK(BM_MailBodyOfTheBag)->Unit(benchmark::kMillisecond);

void BM_DealerRecordsOfTheBag(benchmark::State& state) {
    const auto r = rows();
    for (auto _ : state)
        benchmark::DoNotOptimize(shopping::DealerRecords(r));
}
BENCHMARK(BM_DealerRecordsOfTheBag)->Unit(benchmark::kMillisecond);

void BM_CsvWrittenWhole(benchmark::State& state) {
    QTemporaryDir dir;
    const QByteArray bytes = shopping::ShopListCsv(rows());
    for (auto _ : state) {
        QString error;
        if (!shopping::WriteOutputFile(dir.filePath("bag.csv"), bytes, &error))
            state.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(BM_CsvWrittenWhole)->Unit(benchmark::kMillisecond);

// The same bytes written straight into the file, without the temporary name and the sync.
void BM_CsvBareWrite(benchmark::State& state) {
    QTemporaryDir dir;
    const QByteArray bytes = shopping::ShopListCsv(rows());
    for (auto _ : state) {
        QFile f(dir.filePath("bag.csv"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_CsvBareWrite)->Unit(benchmark::kMillisecond);

} // namespace

TAV_BENCHMARK_MAIN()
