/*
 * Fills the options of a soak run in layers: the short run and a seed from the clock first, then
 * whatever the command line overrides, left to right.
 */
#include "options.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace qel::soak {

Options ReadOptions(int argc, char** argv, std::string_view program, int shortRounds, int longRounds) {
    Options options;
    options.rounds = shortRounds;
    // The remainder keeps a clock seed within 0 to 999999, short enough to retype.
    options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A flag that stands last without its value falls through to the usage text and exit
        // status 2.
        const bool hasValue = i + 1 < argc;
        if (argument == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (argument == "--rounds" && hasValue) {
            options.rounds = std::atoi(argv[++i]);
        } else if (argument == "--short") {
            // The last of --rounds, --short and --long wins: `--long --rounds 5` runs 5 rounds.
            options.rounds = shortRounds;
        } else if (argument == "--long") {
            options.rounds = longRounds;
        } else {
            std::fprintf(stderr, "usage: %.*s [--seed N] [--rounds N] [--short | --long]\n",
                         static_cast<int>(program.size()), program.data());
            std::exit(2);
        }
    }
    std::printf("%.*s --seed %llu --rounds %d\n", static_cast<int>(program.size()), program.data(),
                static_cast<unsigned long long>(options.seed), options.rounds);
    // Flushed at once, so the seed is on record even if the run crashes later.
    std::fflush(stdout);
    return options;
}

}  // namespace qel::soak
