#include "harness/allocations.h"

#include <cstdlib>
#include <new>

namespace qel {
namespace {
thread_local std::uint64_t allocations = 0;
}  // namespace

std::uint64_t AllocationCount() { return allocations; }

}  // namespace qel

// Every allocation of the benchmarks passes through here; sized and aligned forms fall back to these.
void* operator new(std::size_t size) {
    ++qel::allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc{};
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
