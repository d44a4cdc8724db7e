// What every soak program reads from its command line: how long to run and from which seed.
#pragma once

#include <cstdint>
#include <string>

namespace qel::soak {

struct Options {
    /// The first seed; each round uses seed, seed + 1, … so a printed seed replays one round.
    std::uint64_t seed = 1;
    /// How many rounds to run.
    int rounds = 20;
};

/// Reads `--seed N`, `--rounds N`, `--short` (a CI turn) and `--long` (the full run).
/// Without --seed the seed comes from the clock. Prints the seed and rounds on the first line.
Options ReadOptions(int argc, char** argv, std::string_view program, int shortRounds, int longRounds);

}  // namespace qel::soak
