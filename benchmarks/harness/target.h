#pragma once

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <chrono>

namespace qel {

using namespace std::chrono_literals;

/// The most that one iteration may take. `make bench` prints it beside the measured time: the
/// iteration's time, or a counter named "..._ns" when the benchmark measures something else.
/// Each benchmark runs in a process of its own, but its function may be called several times there:
/// keep a fixture with game-wide state in a static.
inline void SetTarget(benchmark::State& state, std::chrono::duration<double, std::nano> limit) {
    state.counters["target_ns"] = limit.count();
}

/// The processor time the process has used, user and system, in seconds.
inline double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace qel
