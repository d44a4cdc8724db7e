// The game's dice. They come from a saved series, so that reloading does not change a battle.
#pragma once

#include <cstdint>
#include <functional>

namespace qel {

/// A fresh number in [0, 1) from the live generator, outside the saved series.
float Rnd();
void SeedLiveGenerator(std::uint64_t seed);

/// While `test` answers true, Dice draws from the live generator (the option 乱数系列非保存).
void UseLiveDiceWhen(bool (*test)());
/// Lets a test decide each roll from the number of sides. An empty function brings the series back.
void LoadDice(std::function<int(int sides)> roll);

inline namespace GeneralLib {

inline int RndSeed = 0;
/// The position in the series of the last value used.
inline int RndIndex = 0;

/// 1 to `sides`. With 1 side or fewer it answers `sides` and draws nothing.
int Dice(int sides);
/// Refills the series from RndSeed and goes back to its start.
void RandomizeSeries();

}  // namespace GeneralLib
}  // namespace qel
