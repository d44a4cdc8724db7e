#include "harness/allocations.h"
#include "harness/answers.h"
#include "harness/target.h"
#include "platform/fonts.h"

namespace qel {
namespace {

// A panel measures the same proportional line on every redraw: once it has been measured, asking
// again costs a look-up and nothing more.
void MeasureARememberedLine(benchmark::State& state) {
    StartOffscreen();
    SetTarget(state, 1us);
    const Font font{u"ＭＳ Ｐゴシック", 9};
    const TextView line = u"アオイの攻撃！　ビームライフルで敵機を狙い撃つ";
    [[maybe_unused]] const int first = TextWidth(font, line);
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(TextWidth(font, line));
    ReportAllocations(state, before, 0);
}
BENCHMARK(MeasureARememberedLine);

}  // namespace
}  // namespace qel
