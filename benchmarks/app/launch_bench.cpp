// The program as a player starts it: a process of its own, on the real toolkit (off screen).
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/cp932.h"
#include "harness/target.h"
#include "platform/files.h"

extern char** environ;

namespace qel {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A copy of the built program with its resources and the example, so that runs leave the build alone.
class Installation {
public:
    explicit Installation(const std::string& leftOut = {}) {
        const fs::path built = ToHostPath(ProgramFolder());
        folder_ = fs::temp_directory_path() / ("qel-bench-" + std::to_string(getpid()) + leftOut);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* part : {"Qel", "Bitmap", "Sound", "Midi", "Data", "Lib"}) {
            if (part != leftOut && fs::exists(built / part))
                fs::copy(built / part, folder_ / part, fs::copy_options::recursive);
        }
        fs::copy(built / ".." / "example", folder_ / "example", fs::copy_options::recursive);
        // A stage whose first line ends the program, so that a run lasts from the launch to that line.
        std::ofstream{folder_ / "first_line.eve", std::ios::binary} << EncodeCp932(u"プロローグ:\r\nQuit\r\n");
    }
    ~Installation() { fs::remove_all(folder_); }

    /// Starts the program on the file, or on the dialog when there is none.
    pid_t Start(const std::string& file = {}) const {
        const std::string program = (folder_ / "Qel").string();
        const std::string argument = file.empty() ? std::string{} : (folder_ / file).string();
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        if (!argument.empty()) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> env;
        static char offscreen[] = "QT_QPA_PLATFORM=offscreen";
        env.push_back(offscreen);
        for (char** variable = environ; *variable != nullptr; ++variable) {
            if (std::string_view{*variable}.starts_with("QT_QPA_PLATFORM=")) continue;
            env.push_back(*variable);
        }
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), env.data());
        posix_spawn_file_actions_destroy(&actions);
        return child;
    }

private:
    fs::path folder_;
};

const Installation& TheInstallation() {
    static const Installation installation;
    return installation;
}

/// One that the program refuses: it shows its error window and waits for the player to close it.
const Installation& AnInstallationWithoutSounds() {
    static const Installation installation{"Sound"};
    return installation;
}

int WaitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// From the launch to the first line of a stage, which ends the program: the whole run bounds that
/// time from above, shut-down included.
void BM_LaunchToFirstScriptLine(benchmark::State& state) {
    const Installation& installation = TheInstallation();
    WaitFor(installation.Start("first_line.eve"));  // the settings file is written once, as for a player
    for (auto _ : state) {
        const auto start = Clock::now();
        const int status = WaitFor(installation.Start("first_line.eve"));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (status != 0) state.SkipWithError("the program failed");
    }
    SetTarget(state, 150ms);
}
BENCHMARK(BM_LaunchToFirstScriptLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

/// Processor time, user and system, that a process has used.
std::chrono::duration<double> ProcessorTime(pid_t child) {
    std::ifstream stat{"/proc/" + std::to_string(child) + "/stat"};
    std::string text{std::istreambuf_iterator<char>{stat}, {}};
    // The fields after the command name, which may hold blanks, start after its closing parenthesis.
    std::istringstream fields{text.substr(text.rfind(')') + 2)};
    std::string field;
    double ticks = 0;
    for (int number = 3; fields >> field; ++number) {
        if (number == 14 || number == 15) ticks += std::stod(field);
        if (number == 15) break;
    }
    return std::chrono::duration<double>(ticks / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

/// The processor time that a program waiting for the player uses in each second of waiting; 1% of a
/// core is 10 ms a second. Until the map can be played, the error window is the wait to watch.
void BM_WaitingGameProcessorShare(benchmark::State& state) {
    const Installation& installation = AnInstallationWithoutSounds();
    constexpr auto kWatched = 3s;
    for (auto _ : state) {
        const pid_t child = installation.Start("example/start.eve");
        std::this_thread::sleep_for(1s);  // past start-up, into the wait
        const auto before = ProcessorTime(child);
        std::this_thread::sleep_for(kWatched);
        const auto used = ProcessorTime(child) - before;
        kill(child, SIGKILL);
        WaitFor(child);
        state.SetIterationTime(used.count() / std::chrono::duration<double>(kWatched).count());
        state.counters["cpu_percent"] = 100.0 * used / kWatched;
    }
    SetTarget(state, 10ms);
}
BENCHMARK(BM_WaitingGameProcessorShare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace qel
