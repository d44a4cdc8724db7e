#include <cstdlib>

#include "harness/target.h"
#include "platform/input.h"
#include "platform/toolkit.h"
#include "platform/window.h"

namespace qel {
namespace {

// A game that waits for the player: a window on screen, the once-a-second timer of the main window,
// and the engine in WaitUntil. The target is the processor time of one waited second: 1% of it.
void IdleWaitForOneSecond(benchmark::State& state) {
    SetTarget(state, 10ms);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    StartToolkit();
    static Window window{WindowStyle::Main, u"Qel", {640, 480}};
    window.Show();
    Timer everySecond{1000, [] {}};
    everySecond.Start();
    DoEvents();
    double processor = 0;
    for (auto _ : state) {
        const double before = ProcessorSeconds();
        const Millis until = Now() + 1000;
        while (WaitUntil(until)) {
        }
        processor += ProcessorSeconds() - before;
    }
    state.counters["processor_ns"] = benchmark::Counter(processor * 1e9 / static_cast<double>(state.iterations()));
}
BENCHMARK(IdleWaitForOneSecond)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qel
