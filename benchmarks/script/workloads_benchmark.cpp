// The five workloads of the script language, each measured beside the same work in Tcl and in
// Python, so that the ratios printed come from one run. Every language is given the same chance:
// each figure is the fastest of several runs, after one run that warms it up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "commands/registry.h"
#include "harness/target.h"
#include "harness/temp_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/ports.h"
#include "script/registration.h"
#include "support/folders.h"

namespace qel {
namespace {

const std::string kFolder = QEL_SCRIPT_BENCHMARKS;

// How many times each interpreter is started; each start reports its own fastest run.
constexpr int kForeignStarts = 3;
// How many runs of a workload QelTime keeps the fastest of.
constexpr int kQelRuns = 5;

// Nanoseconds of the fastest run that another interpreter reports; 0 when it could not run.
double ForeignTime(const std::string& command) {
    double best = 0;
    for (int start = 0; start < kForeignStarts; ++start) {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(command.c_str(), "r"), pclose};
        if (!pipe) return 0;
        std::array<char, 64> line{};
        if (std::fgets(line.data(), line.size(), pipe.get()) == nullptr) return 0;
        const double measured = std::strtod(line.data(), nullptr);
        if (measured <= 0) return 0;
        best = best == 0 ? measured : std::min(best, measured);
    }
    return best;
}

double TclTime(const std::string& workload) {
    return ForeignTime("tclsh8.6 '" + kFolder + "/workloads.tcl' " + workload + " 2>/dev/null");
}
double PythonTime(const std::string& workload) {
    return ForeignTime("python3 '" + kFolder + "/workloads.py' " + workload + " 2>/dev/null");
}

// The workloads are kept as UTF-8 beside the others; scenarios are written in the code page.
Text ScenarioCopy(const std::string& workload) {
    static TempFolder scenario;
    const std::optional<std::string> bytes = ReadFileBytes(FromHostPath(kFolder + "/" + workload + ".eve"));
    return scenario.Write(FromUtf8(workload + ".eve"), FromUtf8(bytes.value_or("")));
}

// Loads the workload's event file once; each run raises its prologue again.
void LoadWorkload(const std::string& workload) {
    static bool registered = false;
    if (!registered) {
        Script::RegisterLanguage();
        Commands::RegisterScriptCommands();
        registered = true;
    }
    const Text file = ScenarioCopy(workload);
    Qel::ScenarioPath = Text{FolderOf(file)};
    Qel::AppPath = Qel::ScenarioPath;
    Event::InitEventData();
    Event::LoadEventData(file);
}

// Nanoseconds of one run of the loaded workload's prologue.
double PrologueTime() {
    const auto start = std::chrono::steady_clock::now();
    Event::HandleEvent(u"プロローグ");
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

double QelTime(const std::string& workload) {
    LoadWorkload(workload);
    Event::HandleEvent(u"プロローグ");
    double best = PrologueTime();
    for (int run = 1; run < kQelRuns; ++run) best = std::min(best, PrologueTime());
    return best;
}

void RunWorkload(benchmark::State& state, const std::string& workload) {
    const double tcl = TclTime(workload);
    const double python = PythonTime(workload);
    LoadWorkload(workload);
    Event::HandleEvent(u"プロローグ");
    // Every workload leaves its result in done; a run that did not get there measures nothing.
    if (Expression::GetValueAsString(u"done") != u"1") {
        state.SkipWithError("the workload did not run to its end");
        return;
    }
    double qel = 0;
    for (auto _ : state) {
        const double run = PrologueTime();
        qel = qel == 0 ? run : std::min(qel, run);
    }
    // No slower than Tcl is the target; the shares are this engine's fastest run over theirs.
    state.counters["best_ns"] = qel;
    if (tcl > 0) SetTarget(state, std::chrono::duration<double, std::nano>(tcl));
    state.counters["vs_tcl_share"] = tcl > 0 ? qel / tcl : 0;
    state.counters["vs_python_share"] = python > 0 ? qel / python : 0;
}

constexpr std::array kWorkloads = {"arithmetic", "strings", "arrays", "calls", "branches"};

// Each workload once in every language; the geometric means of the ratios.
void GeometricMean(benchmark::State& state) {
    double logPython = 0;
    double logTcl = 0;
    for (auto _ : state) {
        logPython = 0;
        logTcl = 0;
        for (const char* workload : kWorkloads) {
            const double qel = QelTime(workload);
            logPython += std::log(qel / PythonTime(workload));
            logTcl += std::log(qel / TclTime(workload));
        }
    }
    state.counters["vs_python_share"] = std::exp(logPython / kWorkloads.size());
    state.counters["vs_tcl_share"] = std::exp(logTcl / kWorkloads.size());
    // Taken together, the workloads must run ahead of Python.
    state.counters["target_vs_python_share"] = 1;
}

}  // namespace

BENCHMARK_CAPTURE(RunWorkload, Arithmetic, "arithmetic")->Name("Script/Arithmetic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunWorkload, Strings, "strings")->Name("Script/Strings")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunWorkload, Arrays, "arrays")->Name("Script/Arrays")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunWorkload, Calls, "calls")->Name("Script/Calls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunWorkload, Branches, "branches")->Name("Script/Branches")->Unit(benchmark::kMillisecond);
BENCHMARK(GeometricMean)->Name("Script/GeometricMean")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace qel
