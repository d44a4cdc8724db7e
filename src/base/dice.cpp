#include "base/dice.h"

#include <array>
#include <cmath>
#include <utility>

namespace qel {
namespace {

constexpr int kSeriesLength = 4096;

/// SplitMix64: small, fast, and its sequence is fixed by its seed on every compiler and machine.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}
    void Seed(std::uint64_t seed) { state_ = seed; }

    /// 24 random bits, which a float holds exactly, so the value is in [0, 1).
    float Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) * (1.0F / 16777216.0F);
    }

private:
    std::uint64_t state_;
};

struct DiceState {
    Generator live{0x51E1};
    /// Positions 1 to 4,096; position 0 is unused.
    std::array<float, kSeriesLength + 1> series{};
    bool filled = false;
    bool (*useLive)() = nullptr;
    std::function<int(int)> loaded;
};

DiceState& State() {
    static DiceState state;
    return state;
}

float NextInSeries() {
    DiceState& state = State();
    if (!state.filled) RandomizeSeries();
    // The index may come from a save, so anything outside the series starts it again.
    RndIndex = RndIndex >= 0 && RndIndex < kSeriesLength ? RndIndex + 1 : 1;
    return state.series[static_cast<std::size_t>(RndIndex)];
}

}  // namespace

float Rnd() { return State().live.Next(); }

void SeedLiveGenerator(std::uint64_t seed) { State().live.Seed(seed); }

void UseLiveDiceWhen(bool (*test)()) { State().useLive = test; }

void LoadDice(std::function<int(int sides)> roll) { State().loaded = std::move(roll); }

inline namespace GeneralLib {

int Dice(int sides) {
    if (sides <= 1) return sides;
    DiceState& state = State();
    if (state.loaded) return state.loaded(sides);
    const bool live = state.useLive != nullptr && state.useLive();
    const double x = live ? Rnd() : NextInSeries();
    return static_cast<int>(std::floor(static_cast<double>(sides) * x + 1));
}

void RandomizeSeries() {
    DiceState& state = State();
    // The seed is taken as its 32-bit pattern, so that a negative seed is as good as any other.
    Generator generator{static_cast<std::uint32_t>(RndSeed)};
    for (int i = 1; i <= kSeriesLength; ++i) state.series[static_cast<std::size_t>(i)] = generator.Next();
    state.filled = true;
    RndIndex = 0;
}

}  // namespace GeneralLib
}  // namespace qel
