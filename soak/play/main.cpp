// The random player and the computer play generated stages through the whole engine. Each round
// runs in a process of its own, from its own seed, so that a crash or a sanitizer report names the
// seed that replays it: `qel_soak_play --seed N --rounds 1`.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "app/startup.h"
#include "base/dice.h"
#include "common/options.h"
#include "harness/playthrough.h"
#include "platform/files.h"
#include "play/random_player.h"
#include "play/stage_generator.h"

namespace qel::soak {
namespace {

/// How many answers a round gives before the player starts to close the game.
constexpr int kActionBudget = 600;
/// Far more than any round takes under the sanitizers.
constexpr unsigned kRoundSeconds = 900;
/// How often a round may come back from suspend data it saved with 中断.
constexpr int kMaxResumes = 2;

struct RoundResult {
    RoundFigures figures;
    bool failed = false;
};

/// Writes the stage's files, in UTF-8, to a folder of the host, to read or to play by hand.
void KeepStage(const GeneratedStage& stage, const std::string& folder) {
    for (const ScenarioFile& file : stage.files) {
        const std::filesystem::path path = std::filesystem::path{folder} / ToUtf8(Replaced(file.path, u"\\", u"/"));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream{path, std::ios::binary} << ToUtf8(file.content);
    }
}

/// Plays one round; the figures go to the parent through `report`.
int PlayRound(std::uint64_t seed, int report) {
    Random random{seed};
    GeneratedStage stage = GenerateStage(random);
    if (const char* keep = std::getenv("QEL_SOAK_KEEP")) KeepStage(stage, keep);
    Playthrough game{stage.files};
    LoadDice([&random](int sides) { return sides <= 1 ? 1 : std::uniform_int_distribution<int>{1, sides}(random); });
    RandomPlayer player{random, game.folder(), stage.width, stage.height, kActionBudget};
    SetAnswerer(&player);
    RoundResult result;
    Text commandLine = FromUtf8(ToHostPath(game.folder() / u"scenario\\start.eve"));
    std::string outcome = "ended";
    for (int launch = 0; launch <= kMaxResumes; ++launch) {
        try {
            if (Qel::RunProgram(game.folder().path(), commandLine) != ExitStatus::Success)
                outcome = "ended on an error";
        } catch (const RoundFault& fault) {
            result.failed = true;
            outcome = "FAULT: " + fault.description;
            break;
        } catch (const UnansweredQuestion& question) {
            result.failed = true;
            outcome = "FAULT: nothing answered " + question.description;
            break;
        }
        const Text suspended = player.TakeSuspendFile();
        if (suspended.empty() || !FileExists(suspended)) break;
        // The player suspended the game: a new start resumes it from the file, as a player would.
        commandLine = FromUtf8(ToHostPath(suspended));
        player.CountResume();
    }
    SetAnswerer(nullptr);
    result.figures = player.figures();
    for (const std::string& fault : player.faults())
        std::printf("seed %llu: FAULT %s\n", static_cast<unsigned long long>(seed), fault.c_str());
    result.failed = result.failed || !player.faults().empty();
    std::printf("seed %llu: %s; %d turns, %d actions, %d battles, %d suspend checks, %d resumes, %d error windows\n",
                static_cast<unsigned long long>(seed), outcome.c_str(), result.figures.turns, result.figures.actions,
                result.figures.battles, result.figures.suspendChecks, result.figures.resumes, result.figures.errors);
    if (std::getenv("QEL_SOAK_VERBOSE") != nullptr) {
        for (const std::string& text : player.errorTexts()) std::printf("  error window: %s\n", text.c_str());
    }
    std::fflush(stdout);
    if (write(report, &result, sizeof result) != static_cast<ssize_t>(sizeof result)) return 3;
    return result.failed ? 1 : 0;
}

}  // namespace
}  // namespace qel::soak

int main(int argc, char** argv) {
    using namespace qel::soak;
    // The CI turn replays fixed seeds, so that a red build always names a new fault; the faults the
    // long run finds and that are still open would otherwise come and go with the clock.
    std::vector<char*> arguments{argv, argv + argc};
    const auto given = [&](std::string_view word) {
        return std::any_of(arguments.begin(), arguments.end(), [word](const char* a) { return word == a; });
    };
    static char seedWord[] = "--seed";
    static char shortSeed[] = "100";
    if (given("--short") && !given("--seed")) arguments.insert(arguments.end(), {seedWord, shortSeed});
    const Options options = ReadOptions(static_cast<int>(arguments.size()), arguments.data(), "qel_soak_play", 3, 400);
    const auto start = std::chrono::steady_clock::now();
    long battles = 0;
    long actions = 0;
    long checks = 0;
    int failures = 0;
    for (int round = 0; round < options.rounds; ++round) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(round);
        int channel[2];
        if (pipe(channel) != 0) return 2;
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            // A round that stops asking the player anything is a hang: the alarm ends it, and its seed is shown.
            alarm(kRoundSeconds);
            std::exit(PlayRound(seed, channel[1]));
        }
        close(channel[1]);
        RoundResult result;
        const bool reported = read(channel[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (reported) {
            battles += result.figures.battles;
            actions += result.figures.actions;
            checks += result.figures.suspendChecks;
        }
        if (!clean) {
            ++failures;
            std::printf("FAILED seed %llu (%s %d); replay: qel_soak_play --seed %llu --rounds 1\n",
                        static_cast<unsigned long long>(seed), WIFSIGNALED(status) ? "signal" : "exit",
                        WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status),
                        static_cast<unsigned long long>(seed));
        }
        std::fflush(stdout);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d rounds, %ld battles, %ld actions, %ld suspend checks in %.0f s\n", options.rounds, battles, actions,
                checks, seconds);
    std::printf("soak: %d passed, %d failed\n", options.rounds - failures, failures);
    return failures == 0 ? 0 : 1;
}
