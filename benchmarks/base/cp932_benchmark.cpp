/*
 * Times the CP932 conversion in both directions on one large scenario, which is built at first use
 * and shared by the two benchmarks. Decoding reads its bytes directly, while encoding first
 * decodes them, outside the timed loop, to get its text.
 */
#include <string>

#include "base/cp932.h"
#include "harness/target.h"

namespace qel {
namespace {

/// A scenario of 100,000 lines of mixed script, Japanese text and data.
const std::string& LargeScenario() {
    static const std::string bytes = [] {
        const std::string lines = EncodeCp932(
            u"Talk アムロ\r\n"
            u"「敵の数が多すぎる……！　ここは一旦退くぞ」\r\n"
            u"Set 撃墜数[$(i)] = Count(撃墜数) + 1 // 数える\r\n"
            u"ビームライフル, 1, 5, +10, 1200, 20, -, -, AAAA, +0, B\r\n");
        std::string all;
        // Four lines taken 25,000 times make the 100,000, and reserving the full size up front
        // spares the appends any reallocation.
        all.reserve(lines.size() * 25000);
        for (int i = 0; i < 25000; ++i) all += lines;
        return all;
    }();
    return bytes;
}

void DecodeLargeScenario(benchmark::State& state) {
    SetTarget(state, 20ms);
    const std::string& bytes = LargeScenario();
    for (auto _ : state) benchmark::DoNotOptimize(DecodeCp932(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodeLargeScenario)->Unit(benchmark::kMillisecond);

void EncodeLargeScenario(benchmark::State& state) {
    SetTarget(state, 20ms);
    const Text text = DecodeCp932(LargeScenario());
    for (auto _ : state) benchmark::DoNotOptimize(EncodeCp932(text));
}
BENCHMARK(EncodeLargeScenario)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
