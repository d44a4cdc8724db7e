/*
 * Times the prologue of five scripts, one benchmark each. Workload reads a script as UTF-8, writes
 * it into a temporary folder, loads it once and then raises its プロローグ event in each iteration, so
 * reading and loading stay out of the time.
 */
#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>
#include "commands/registry.h"
#include "harness/temp_folder.h"
#include "script/events.h"
#include "script/line_table.h"
#include "script/registration.h"
#include "support/folders.h"
namespace qel {
namespace {
void Workload(benchmark::State& state, const char* file) {
    Script::RegisterLanguage();
    Commands::RegisterScriptCommands();
    // One folder serves all five captures, and each writes its script there as w.eve, so the load
    // has to follow the write.
    static TempFolder folder;
    Qel::ScenarioPath = folder.path();
    std::ifstream in(std::string("/work/wt/script/benchmarks/script/") + file);
    std::stringstream s; s << in.rdbuf();
    const Text path = folder.Write(u"w.eve", FromUtf8(s.str()));
    Event::InitEventData();
    Event::LoadEventData(path);
    for (auto _ : state) Event::HandleEvent(u"プロローグ");
}
BENCHMARK_CAPTURE(Workload, arithmetic, "arithmetic.eve")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Workload, strings, "strings.eve")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Workload, arrays, "arrays.eve")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Workload, calls, "calls.eve")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Workload, branches, "branches.eve")->Unit(benchmark::kMillisecond);
}
}
