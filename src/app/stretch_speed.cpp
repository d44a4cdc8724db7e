// Whether to keep stretched pictures: worth it only where stretching costs much more than copying.
#include <chrono>
#include <cstdint>
#include <vector>

#include "app/startup.h"

namespace qel::Qel {
namespace {

using Pixels = std::vector<std::uint32_t>;
using Clock = std::chrono::steady_clock;

constexpr int kUnitSize = 32;
constexpr int kTargetSize = 480;
constexpr int kRepeats = 5;

/// Nearest-neighbour, as every stretch of the engine is.
void Stretch(const Pixels& from, int fromSize, Pixels& to, int toSize) {
    for (int y = 0; y < toSize; ++y) {
        const std::size_t row = static_cast<std::size_t>(y * fromSize / toSize) * fromSize;
        for (int x = 0; x < toSize; ++x)
            to[static_cast<std::size_t>(y) * toSize + x] = from[row + x * fromSize / toSize];
    }
}

template <class Copy>
Clock::duration Timed(Copy copy) {
    const auto start = Clock::now();
    for (int i = 0; i < kRepeats; ++i) copy();
    return Clock::now() - start;
}

}  // namespace

// The real clock, not the game's: this measures the machine.
bool StretchBltIsSlow() {
    Pixels unit(static_cast<std::size_t>(kUnitSize) * kUnitSize, 0x00FF'8040);
    Pixels first(static_cast<std::size_t>(kTargetSize) * kTargetSize);
    Pixels second(static_cast<std::size_t>(kTargetSize) * kTargetSize);
    const auto stretched = Timed([&] { Stretch(unit, kUnitSize, first, kTargetSize); });
    const auto plain = Timed([&] { second = first; });
    return 2 * plain < stretched;
}

}  // namespace qel::Qel
