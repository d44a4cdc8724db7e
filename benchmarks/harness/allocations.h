// Counts the heap allocations of this thread, so that a benchmark can show that a query makes none.
#pragma once

#include <cstdint>

namespace qel {

/// Allocations made by this thread since the program started.
std::uint64_t AllocationCount();

}  // namespace qel
