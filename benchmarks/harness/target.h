#pragma once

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

}  // namespace qel
