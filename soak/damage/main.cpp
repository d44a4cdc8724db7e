// Damaged inputs and wrong calls against the real engine. Each input runs in a worker process that
// a watchdog ends when it stops making progress, so that a crash, a sanitizer report or a hang is
// pinned to the seed that caused it: `qel_soak_damage --seed N --rounds 1` plays that input again.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/options.h"
#include "round.h"
#include "support/game_state.h"

namespace qel::soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// Set by Ctrl-C or a termination request: the run stops and reports what it has seen.
volatile sig_atomic_t stopping = 0;
void Stop(int) { stopping = 1; }

constexpr int kShortRounds = 80;
constexpr int kLongRounds = 30000;
constexpr std::uint64_t kBatch = 40;

int EnvironmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

/// Fields of a worker's report line are split by this byte, which no description holds.
constexpr char kSeparator = '\x1f';

/// At most `bytes` of UTF-8, never in the middle of a character.
std::string CutText(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

/// Damaged files put any byte into messages: control bytes, the separator among them, become blanks.
std::string Printable(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    return text;
}

/// Says how far the game has gone, when the watchdog asks. Only calls that a signal allows.
void TellTurn(int) {
    char line[48] = "==== turn ";
    int at = 10;
    char digits[12];
    int count = 0;
    for (unsigned value = static_cast<unsigned>(Qel::Turn); count == 0 || value > 0; value /= 10) {
        digits[count++] = static_cast<char>('0' + value % 10);
    }
    while (count > 0) line[at++] = digits[--count];
    line[at++] = '\n';
    (void)!write(2, line, static_cast<std::size_t>(at));
}

void Report(int channel, const std::string& line) {
    const std::string whole = line + "\n";
    std::size_t written = 0;
    while (written < whole.size()) {
        const ssize_t n = write(channel, whole.data() + written, whole.size() - written);
        if (n <= 0) std::_Exit(4);
        written += static_cast<std::size_t>(n);
    }
}

/// The worker: plays the seeds of its batch one by one, saying when each starts and how it ended.
[[noreturn]] void Work(std::uint64_t from, std::uint64_t to, int channel) {
    int argc = 1;
    char name[] = "qel_soak_damage";
    char* argv[] = {name, nullptr};
    testing::InitGoogleTest(&argc, argv);
    // The harness reports to the test framework; the worker reads those reports itself.
    delete testing::UnitTest::GetInstance()->listeners().Release(
        testing::UnitTest::GetInstance()->listeners().default_result_printer());
    std::signal(SIGUSR1, TellTurn);
    const MadeFiles made = MakeFiles();
    for (std::uint64_t seed = from; seed < to; ++seed) {
        Report(channel, "B" + std::to_string(seed));
        const Outcome outcome = PlayRound(seed, made);
        std::string line = "E" + std::to_string(seed) + kSeparator + outcome.ending + kSeparator;
        line += Printable(outcome.input.size() > 400 ? CutText(outcome.input, 400) + "…" : outcome.input);
        if (!outcome.message.empty()) line += " => " + Printable(CutText(outcome.message, 160));
        for (const std::string& fault : outcome.faults) line += kSeparator + Printable(fault);
        Report(channel, line);
        if (outcome.tainted) break;
    }
    EndRounds();
    std::exit(0);
}

struct Worker {
    pid_t pid = -1;
    int channel = -1;
    std::uint64_t next = 0;
    std::uint64_t to = 0;
    bool playing = false;
    bool progressed = false;
    /// Past its time, and told to show its stack.
    bool hung = false;
    int hungStep = 0;
    Clock::time_point started;
    std::string buffer;
    fs::path log;
};

struct Figures {
    int inputs = 0;
    /// Games that went on turn after turn with nobody able to end them: the scenario's loop.
    int stalemates = 0;
    std::map<std::string, std::map<std::string, int>> endings;  // kind → ending → count
    std::vector<std::string> faults;
};

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = line.find(kSeparator, start)) != std::string::npos; start = at + 1) {
        parts.push_back(line.substr(start, at - start));
    }
    parts.push_back(line.substr(start));
    return parts;
}

/// The end of the worker's log, from the sanitizer's first line when there is one.
std::string LogTail(const fs::path& log) {
    std::ifstream in{log};
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::size_t from = lines.size() > 40 ? lines.size() - 40 : 0;
    std::string tail;
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (lines[i].starts_with("==== seed")) {
            from = i;
            tail = "    " + lines[i].substr(0, 400) + "\n";
            break;
        }
    }
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find("Sanitizer") != std::string::npos || lines[i].find("runtime error") != std::string::npos) {
            from = i;
            break;
        }
    }
    if (!lines.empty() && from < lines.size() && lines[from].starts_with("==== seed")) ++from;
    for (std::size_t i = from; i < lines.size() && i < from + 60; ++i) tail += "    " + lines[i].substr(0, 300) + "\n";
    return tail;
}

/// Whether the last two turns the worker told differ.
bool IsStalemate(const fs::path& log) {
    std::ifstream in{log};
    std::vector<long long> turns;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("==== turn ")) turns.push_back(std::atoll(line.c_str() + 10));
    }
    return turns.size() >= 2 && turns[turns.size() - 1] > turns[turns.size() - 2];
}

class Driver {
public:
    Driver(const Options& options, fs::path folder) : folder_(std::move(folder)) {
        const std::uint64_t end = options.seed + static_cast<std::uint64_t>(std::max(options.rounds, 0));
        for (std::uint64_t from = options.seed; from < end; from += kBatch)
            queue_.push_back({from, std::min(end, from + kBatch)});
        jobs_ = std::max(1, EnvironmentNumber("QEL_SOAK_JOBS", 1));
        timeout_ = std::chrono::seconds{std::max(5, EnvironmentNumber("QEL_SOAK_TIMEOUT", 120))};
    }

    Figures Run() {
        while (!queue_.empty() || !workers_.empty()) {
            if (stopping != 0) {
                queue_.clear();
                for (const Worker& worker : workers_) kill(worker.pid, SIGKILL);
            }
            while (!queue_.empty() && static_cast<int>(workers_.size()) < jobs_) Start();
            Wait();
        }
        return figures_;
    }

private:
    void Start() {
        const auto [from, to] = queue_.front();
        queue_.pop_front();
        int ends[2];
        if (pipe(ends) != 0) std::exit(2);
        Worker worker;
        worker.next = from;
        worker.to = to;
        worker.log = folder_ / ("worker-" + std::to_string(from) + ".log");
        const fs::path sandbox = folder_ / ("sandbox-" + std::to_string(from));
        fs::create_directories(sandbox);
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            std::freopen(worker.log.c_str(), "w", stderr);
            std::freopen(worker.log.c_str(), "a", stdout);
            // Unbuffered, so that a worker killed in a hang leaves all it said.
            std::setvbuf(stderr, nullptr, _IONBF, 0);
            std::setvbuf(stdout, nullptr, _IONBF, 0);
            setenv("TMPDIR", sandbox.c_str(), 1);
            unsetenv("XDG_RUNTIME_DIR");
            fs::current_path(sandbox);
            Work(from, to, ends[1]);
        }
        close(ends[1]);
        worker.pid = pid;
        worker.channel = ends[0];
        workers_.push_back(worker);
    }

    void Wait() {
        std::vector<pollfd> polls;
        for (const Worker& worker : workers_) polls.push_back({worker.channel, POLLIN, 0});
        poll(polls.data(), polls.size(), 1000);
        for (std::size_t i = workers_.size(); i-- > 0;) {
            Worker& worker = workers_[i];
            bool ended = false;
            if (polls[i].revents != 0) {
                char chunk[4096];
                const ssize_t n = read(worker.channel, chunk, sizeof chunk);
                if (n > 0) {
                    worker.buffer.append(chunk, static_cast<std::size_t>(n));
                    Take(worker);
                } else {
                    ended = true;
                }
            }
            if (!ended) Watch(worker);
            if (ended) Finish(i);
        }
    }

    /// Past its time, a worker is asked its turn twice, a few seconds apart: a game whose turns
    /// go on is a stalemate of the scenario's own. Then the sanitizer is made to show the stack.
    void Watch(Worker& worker) {
        if (!worker.playing) return;
        const auto waited = Clock::now() - worker.started;
        using std::chrono::seconds;
        const int step = worker.hung ? worker.hungStep : 0;
        if (step == 0 && waited > timeout_) {
            worker.hung = true;
            worker.hungStep = 1;
            kill(worker.pid, SIGUSR1);
        } else if (step == 1 && waited > timeout_ + seconds{4}) {
            worker.hungStep = 2;
            kill(worker.pid, SIGUSR1);
        } else if (step == 2 && waited > timeout_ + seconds{6}) {
            worker.hungStep = 3;
            kill(worker.pid, SIGSEGV);
        } else if (step == 3 && waited > timeout_ + seconds{20}) {
            kill(worker.pid, SIGKILL);
        }
    }

    void Take(Worker& worker) {
        for (std::size_t end; (end = worker.buffer.find('\n')) != std::string::npos;) {
            const std::string line = worker.buffer.substr(0, end);
            worker.buffer.erase(0, end + 1);
            if (line.starts_with("B")) {
                worker.playing = true;
                worker.progressed = true;
                worker.started = Clock::now();
                worker.next = std::stoull(line.substr(1));
            } else if (line.starts_with("E")) {
                Ended(worker, Split(line.substr(1)));
            }
        }
    }

    void Ended(Worker& worker, const std::vector<std::string>& parts) {
        worker.playing = false;
        worker.next = std::stoull(parts[0]) + 1;
        const std::string& input = parts.size() > 2 ? parts[2] : std::string{};
        const std::string kind = input.substr(0, input.find(' '));
        ++figures_.inputs;
        ++figures_.endings[kind][parts[1]];
        std::printf("seed %s %s: %s\n", parts[0].c_str(), parts[1].c_str(), input.c_str());
        for (std::size_t i = 3; i < parts.size(); ++i) {
            std::printf("    FAULT %s\n", parts[i].c_str());
            figures_.faults.push_back("seed " + parts[0] + ": " + parts[i] + " (" + input + ")");
        }
        std::fflush(stdout);
    }

    void Fault(const Worker& worker, const std::string& what) {
        const std::string line = "seed " + std::to_string(worker.next) + ": " + what + "\n" + LogTail(worker.log);
        std::printf("    FAULT %s", line.c_str());
        std::fflush(stdout);
        figures_.faults.push_back(line);
    }

    void Finish(std::size_t index) {
        Worker worker = workers_[index];
        workers_.erase(workers_.begin() + static_cast<std::ptrdiff_t>(index));
        close(worker.channel);
        int status = 0;
        waitpid(worker.pid, &status, 0);
        const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (stopping != 0) return;
        if (worker.hung && IsStalemate(worker.log)) {
            ++figures_.inputs;
            ++figures_.stalemates;
            std::printf("seed %llu stalemate: the turns go on and no event ends them\n",
                        static_cast<unsigned long long>(worker.next));
            ++worker.next;
        } else if (worker.hung) {
            ++figures_.inputs;
            Fault(worker, "hang: no answer within " + std::to_string(timeout_.count()) + " s");
            ++worker.next;
        } else if (worker.playing && !clean) {
            ++figures_.inputs;
            Fault(worker, WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                              : "worker ended with status " + std::to_string(WEXITSTATUS(status)));
            ++worker.next;
        } else if (!clean && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            Fault(worker, "worker ended with status " + std::to_string(WEXITSTATUS(status)) + " after its inputs");
        }
        // A worker that fails before its first input would fail again: its batch is given up.
        if (worker.next < worker.to && worker.progressed) queue_.push_front({worker.next, worker.to});
    }

    fs::path folder_;
    std::deque<std::pair<std::uint64_t, std::uint64_t>> queue_;
    std::vector<Worker> workers_;
    Figures figures_;
    int jobs_ = 1;
    std::chrono::seconds timeout_{120};
};

int Summarise(const Figures& figures, const fs::path& folder) {
    std::printf("\n%d damaged inputs\n", figures.inputs);
    for (const auto& [kind, endings] : figures.endings) {
        std::printf("  %-10s", kind.c_str());
        for (const auto& [ending, count] : endings) std::printf(" %s %d", ending.c_str(), count);
        std::printf("\n");
    }
    std::printf("%d stalemates of the scenario's own\n", figures.stalemates);
    std::printf("%zu faults\n", figures.faults.size());
    for (const std::string& fault : figures.faults) std::printf("  %s\n", fault.c_str());
    // QEL_SOAK_KEEP keeps the workers' logs, which hold every message the engine showed.
    if (figures.faults.empty() && std::getenv("QEL_SOAK_KEEP") == nullptr) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    } else {
        std::printf("worker logs in %s\n", folder.c_str());
    }
    return figures.faults.empty() ? 0 : 1;
}

}  // namespace
}  // namespace qel::soak

int main(int argc, char** argv) {
    using namespace qel::soak;
    const Options options = ReadOptions(argc, argv, "qel_soak_damage", kShortRounds, kLongRounds);
    // A sanitizer report ends the worker at once, so that it is pinned to its input.
    setenv("ASAN_OPTIONS", "halt_on_error=1:detect_leaks=1", 0);
    setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1", 0);
    const fs::path folder = fs::temp_directory_path() / ("qel-soak-damage-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    Driver driver{options, folder};
    return Summarise(driver.Run(), folder);
}
