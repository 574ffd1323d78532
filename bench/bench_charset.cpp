// Encoding an answer of the web catalogue service into its legacy charset: 64,000 Korean
// characters into Latin-1, each written as a character reference, beside the same text into a
// charset that holds it and the bare iconv conversion of that text.

#include "BenchSupport.h"
#include "platform/Charset.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <iconv.h>

namespace {

QByteArray koreanText(int characters) {
    QString text;
    text.reserve(characters);
    for (int i = 0; i < characters; ++i)
        text += QChar(0xAC00 + (i * 31) % 11172);
    return text.toUtf8();
}

void BM_KoreanIntoLatin1AsReferences(benchmark::State& state) {
    const QByteArray text = koreanText(int(state.range(0)));
    for (auto _ : state) {
        auto out = platform::Charset::fromUtf8(text, QStringLiteral("iso-8859-1"), true);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_KoreanIntoLatin1AsReferences)->Arg(1000)->Arg(64000)->Unit(benchmark::kMillisecond);

void BM_KoreanIntoEucKr(benchmark::State& state) {
    const QByteArray text = koreanText(int(state.range(0)));
    for (auto _ : state) {
        auto out = platform::Charset::fromUtf8(text, QStringLiteral("euc-kr"), true);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_KoreanIntoEucKr)->Arg(64000)->Unit(benchmark::kMillisecond);

// The floor: one iconv call over the whole text into a charset that holds it.
void BM_BareIconvIntoCp949(benchmark::State& state) {
    const QByteArray text = koreanText(int(state.range(0)));
    QByteArray out(text.size() * 2, '\0');
    for (auto _ : state) {
        iconv_t cd = iconv_open("CP949", "UTF-8");
        char* in = const_cast<char*>(text.constData());
        size_t inLeft = size_t(text.size());
        char* dst = out.data();
        size_t outLeft = size_t(out.size());
        iconv(cd, &in, &inLeft, &dst, &outLeft);
        iconv_close(cd);
        benchmark::DoNotOptimize(dst);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareIconvIntoCp949)->Arg(64000)->Unit(benchmark::kMillisecond);

} // namespace

TAV_BENCHMARK_MAIN()
