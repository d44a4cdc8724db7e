// Counts the heap allocations of this thread, so that a benchmark can show that a query makes none.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

namespace qel {

/// Allocations made by this thread since the program started.
std::uint64_t AllocationCount();

/// Gives `make bench` the allocations made since `before` as "allocations" an iteration; with
/// `mostPerIteration`, also as a target that the table holds them to.
inline void ReportAllocations(benchmark::State& state, std::uint64_t before,
                              std::optional<double> mostPerIteration = std::nullopt) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
    if (mostPerIteration) state.counters["target_allocations"] = *mostPerIteration;
}

}  // namespace qel
