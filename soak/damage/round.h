// One damaged input played through the real engine, and what it ended in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qel::soak {

/// Valid files that only a run of the engine makes: its saves and its settings.
struct MadeFiles {
    std::string suspendData;
    std::string intermissionSave;
    std::string settings;
};
/// Plays the valid scenario once, saving both ways while the first turn waits.
MadeFiles MakeFiles();

struct Outcome {
    /// What the input was: its kind, file and changes.
    std::string input;
    /// "play" when no error window opened, else "message".
    std::string ending;
    /// The first error message, cut short.
    std::string message;
    /// Everything that breaks the promise: unanswered questions, writes outside the scenario
    /// folder, messages that are a library's exception text.
    std::vector<std::string> faults;
    /// The engine was left in the middle of a wait; the next input needs a fresh process.
    bool tainted = false;
};

/// The input of this seed. The kind of damage comes from the seed, so a seed replays alone.
Outcome PlayRound(std::uint64_t seed, const MadeFiles& made);
/// Removes the installation that the rounds share, before the program's own objects go.
void EndRounds();

}  // namespace qel::soak
