#include "completion/core/matching.h"

#include <benchmark/benchmark.h>

namespace {

// Filtering runs on every key typed while the list is open.
void BM_MatchingRows(benchmark::State &state)
{
    const QString words[]
        = { QString(), QStringLiteral("str"), QStringLiteral("draw_sp"), QStringLiteral("x") };
    for (auto _ : state) {
        for (const QString &word : words)
            benchmark::DoNotOptimize(zarvane::matchingRows(word));
    }
}
BENCHMARK(BM_MatchingRows);

} // namespace

BENCHMARK_MAIN();
