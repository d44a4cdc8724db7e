// Where the running thread's stack lies, for the code that must stop before it runs out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace qel {

struct StackExtent {
    /// The lowest address of the stack, which it grows down to.
    std::uintptr_t low = 0;
    std::size_t size = 0;
};

/// The running thread's stack; none when the system does not tell.
std::optional<StackExtent> ThreadStack();

}  // namespace qel
