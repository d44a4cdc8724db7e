#include "round.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "base_scenario.h"
#include "calls.h"
#include "harness/list_steps.h"
#include "harness/playthrough.h"
#include "listing.h"
#include "loaders.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/window.h"
#include "shell/draw_picture.h"
#include "shell/main_window.h"
#include "stage/save_files.h"

namespace qel::soak {

namespace fs = std::filesystem;

namespace {

/// Beyond this many questions in one input the player stops answering: an engine that keeps
/// asking is stuck in a loop of its own.
constexpr int kMaxQuestions = 400;
/// The player's step is given this many times; what is left over is not a fault.
constexpr int kSteps = kMaxQuestions + 10;
constexpr const char* kStepName = "the soak player";

/// The player that closes error windows, refuses what a script asks, and otherwise ends the run.
struct Player {
    int questions = 0;
    bool quitting = false;
    const Window* last = nullptr;
    int repeats = 0;
    /// Called once when the first turn waits, before the player ends the run.
    std::function<void()> atFirstTurn;

    Reply Answer(const Question& question, Playthrough& game) {
        if (++questions > kMaxQuestions) return Reply::NotMine;
        repeats = question.window != nullptr && question.window == last ? repeats + 1 : 0;
        last = question.window;
        switch (question.asked) {
            case Asked::FileDialog: Simulate::AnswerFileDialog(u""); return Reply::Answered;
            case Asked::MessageBox: Simulate::AnswerMessageBox(BoxAnswer(*question.messageBox)); return Reply::Answered;
            case Asked::Window: break;
        }
        Window& window = *question.window;
        if (window.Title() == u"エラー") {
            game.KeepError(window.ControlText(1));
            Simulate::Close(window);
        } else if (&window == GUI::MainForm() && repeats == 0) {
            if (atFirstTurn) std::exchange(atFirstTurn, nullptr)();
            quitting = true;
            Simulate::Close(window);
        } else {
            Prod(question, window);
        }
        return Reply::Answered;
    }

    MessageAnswer BoxAnswer(const MessageBoxQuestion& box) const {
        if (quitting || repeats > 3)
            return box.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
        switch (box.buttons) {
            case MessageButtons::Ok: return MessageAnswer::Ok;
            case MessageButtons::YesNo: return MessageAnswer::No;
            default: return MessageAnswer::Cancel;
        }
    }

    /// A window of talk, a list or a menu: the first choice, then Return, a right click, and at last
    /// its close box, until it goes.
    void Prod(const Question& question, Window& window) {
        const Size size = window.ClientSize();
        const Point middle{size.width / 2, size.height / 2};
        const bool list = IsListQuestion(question);
        if (const int quit = list ? FindListRow(u"Qelを終了") : 0; quit > 0 && !quitting) {
            // The intermission's menu ends the game from its last row.
            quitting = true;
            ChooseListRow(window, quit);
        } else if (repeats == 0 && list) {
            ChooseListRow(window, 1);
        } else if (repeats == 0) {
            Simulate::Click(window, middle);
        } else if (repeats == 1) {
            Simulate::PressKey(window, Key::Return);
        } else if (repeats == 2) {
            Simulate::Click(window, middle, Key::RightButton);
        } else {
            Simulate::Close(window);
        }
    }
};

std::vector<Answer> PlayerSteps(Player& player) {
    std::vector<Answer> steps;
    for (int i = 0; i < kSteps; ++i) {
        steps.push_back(
            Step(kStepName, [&player](const Question& q, Playthrough& game) { return player.Answer(q, game); }));
    }
    return steps;
}

/// Failures that the harness noted outside any test, from `from` on, less the player's leftover steps.
std::vector<std::string> HarnessFailures(int& from) {
    std::vector<std::string> found;
    const testing::TestResult& result = testing::UnitTest::GetInstance()->ad_hoc_test_result();
    for (; from < result.total_part_count(); ++from) {
        const std::string message = result.GetTestPartResult(from).message();
        if (message.find(kStepName) != std::string::npos && message.find("never asked") != std::string::npos) continue;
        found.push_back(message);
    }
    return found;
}

std::string ReadBytes(const Text& path) {
    std::ifstream in{ToHostPath(path), std::ios::binary};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteAll(const Playthrough& game, const std::vector<InputFile>& files) {
    for (const InputFile& file : files) game.folder().WriteBytes(file.path, file.bytes);
}

/// The scenario folder and the settings are the run's to write, and the engine keeps its list of
/// MIDI ports beside the tunes; the rest of the installation is not to be touched.
bool IsWritable(const std::string& relative) {
    return relative == "scenario" || relative.starts_with("scenario/") || relative == "Qel.ini" ||
           relative == "Midi/MIDI音源リスト.txt";
}

/// Beside the installation only the engine's lock may appear.
bool IsLockFile(const std::string& relative) {
    return relative.starts_with("qel-") && relative.ends_with(".lock") && relative.find('/') == std::string::npos;
}

/// A library's exception text in place of the engine's own message.
bool LooksLikeLibraryText(const Text& message) {
    const std::string text = ToUtf8(message);
    for (const char* sign : {"std::", "basic_string", "vector", "bad_alloc", "out_of_range", "stoi", "invalid_argument",
                             "_M_", "bad_optional", "bad_variant"}) {
        if (text.find(sign) != std::string::npos) return true;
    }
    return false;
}

struct Input {
    Kind kind = Kind::Data;
    std::string description;
    std::vector<InputFile> files;
    Text launched{kEventFile};
};

std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

InputFile* PickOfKind(std::vector<InputFile>& files, Kind kind, Series& series) {
    std::vector<InputFile*> found;
    for (InputFile& file : files) {
        if (file.kind == kind) found.push_back(&file);
    }
    return found.empty() ? nullptr : found[static_cast<std::size_t>(series.Next(static_cast<int>(found.size())))];
}

/// Kinds by the seed's remainder: the wrong calls, which cover two tables, take a larger share.
constexpr Kind kKinds[] = {Kind::Data,     Kind::Script,    Kind::Map,       Kind::Picture, Kind::Save,
                           Kind::Settings, Kind::Arguments, Kind::Arguments, Kind::Data,    Kind::Arguments};

/// Files that a loader reads on its own go straight to it four times in five, which is far faster;
/// the fifth plays the whole game on them. Saves and wrong calls always play.
bool IsLoadedOnly(Kind kind, std::uint64_t seed) {
    return kind != Kind::Save && kind != Kind::Arguments && (seed / std::size(kKinds)) % 5 != 0;
}

Input MakeInput(std::uint64_t seed, const MadeFiles& made) {
    Series series{seed};
    const Kind kind = kKinds[seed % std::size(kKinds)];
    Input input;
    input.kind = kind;
    input.files = BaseScenario();
    std::vector<std::string> log;
    std::string what;
    switch (kind) {
        case Kind::Data:
        case Kind::Script:
        case Kind::Map:
        case Kind::Picture: {
            InputFile& file = *PickOfKind(input.files, kind, series);
            file.bytes = Damage(std::move(file.bytes), file.grain, series, log);
            what = ToUtf8(file.path);
            break;
        }
        case Kind::Save: {
            const bool suspended = series.Chance(50);
            const Text path = suspended ? u"scenario\\中断.qel" : u"scenario\\save.qel";
            const std::string& valid = suspended ? made.suspendData : made.intermissionSave;
            input.files.push_back({path, Damage(valid, Grain::Lines, series, log), Kind::Save, Grain::Lines});
            input.launched = path;
            what = ToUtf8(path);
            break;
        }
        case Kind::Settings:
            input.files.push_back(
                {u"Qel.ini", Damage(made.settings, Grain::Lines, series, log), Kind::Settings, Grain::Lines});
            what = "Qel.ini";
            break;
        case Kind::Arguments: {
            // Consecutive seeds take consecutive rows of the tables, so a run covers them all.
            const std::uint64_t place = seed % std::size(kKinds);
            const int index = static_cast<int>(seed / std::size(kKinds) * 3 + (place == 6 ? 0 : place == 7 ? 1 : 2));
            const Text lines = WrongCallLines(index, series, log);
            input.files.front().bytes = EventFileWith(lines);
            what = ToUtf8(Replaced(lines, u"\n", u" | "));
            break;
        }
    }
    input.description = std::string{KindName(kind)} + " " + what + " [" + Joined(log) + "]";
    return input;
}

}  // namespace

MadeFiles MakeFiles() {
    Playthrough game;
    WriteAll(game, BaseScenario());
    bool saved = false;
    Player player;
    player.atFirstTurn = [&] {
        saved = Qel::TryDumpData(game.folder() / u"scenario\\中断.qel") &&
                Qel::SaveData(game.folder() / u"scenario\\save.qel");
    };
    game.Play(kEventFile, PlayerSteps(player));
    int failures = 0;
    const std::vector<std::string> harness = HarnessFailures(failures);
    if (!saved || !game.ErrorMessages().empty() || !harness.empty()) {
        std::fprintf(stderr, "the valid scenario did not reach its first turn cleanly\n");
        for (const Text& message : game.ErrorMessages()) std::fprintf(stderr, "  %s\n", ToUtf8(message).c_str());
        for (const std::string& failure : harness) std::fprintf(stderr, "  %s\n", failure.c_str());
        std::exit(3);
    }
    // The one setting that start-up measures by the clock is fixed, so that every process damages
    // the same bytes and a seed replays alone.
    std::string settings = ReadBytes(game.folder() / u"Qel.ini");
    if (const std::size_t at = settings.find("KeepStretchedImage=Off"); at != std::string::npos) {
        settings.replace(at, 22, "KeepStretchedImage=On");
    }
    return {ReadBytes(game.folder() / u"scenario\\中断.qel"), ReadBytes(game.folder() / u"scenario\\save.qel"),
            settings};
}

/// One installation serves a few inputs in turn: laying it out costs more than most games. Each
/// input gets a fresh scenario folder and settings; an installation that anything went wrong in is
/// laid out anew.
constexpr int kGamesPerInstallation = 10;

std::unique_ptr<Playthrough>& KeptInstallation() {
    static std::unique_ptr<Playthrough> game;
    return game;
}

Playthrough& Installation(bool fresh) {
    std::unique_ptr<Playthrough>& game = KeptInstallation();
    static int games = 0;
    if (fresh || !game || ++games > kGamesPerInstallation) {
        game.reset();
        game = std::make_unique<Playthrough>();
        games = 1;
    } else {
        RemoveFolder(game->folder() / u"scenario");
    }
    return *game;
}

void EndRounds() { KeptInstallation().reset(); }

Outcome PlayRound(std::uint64_t seed, const MadeFiles& made) {
    static int seenFailures = 0;
    static bool fresh = true;
    HarnessFailures(seenFailures);
    Input input = MakeInput(seed, made);
    // In the worker's log, so that an input that never ends is known by more than its seed.
    std::fprintf(stderr, "==== seed %llu: %s\n", static_cast<unsigned long long>(seed), input.description.c_str());
    if (IsLoadedOnly(input.kind, seed)) return LoadOnly("quick-" + input.description, input.files);
    Outcome outcome;
    outcome.input = input.description;

    // The picture finder keeps the folders of the game before, which may be gone: a new program
    // would start without them.
    GUI::ResetPictureDrawing();
    Playthrough& game = Installation(fresh);
    std::string host = ToHostPath(game.folder().path());
    while (host.size() > 1 && host.back() == '/') host.pop_back();
    const fs::path installation = host;
    const fs::path beside = installation.parent_path();
    const std::string own = installation.filename().string();
    const auto besideAllowed = [&own](const std::string& relative) {
        return IsLockFile(relative) || relative == own || relative.starts_with(own + "/");
    };
    const Listing besideBefore = ListFolder(beside);
    // The settings as the first start left them, unless the input brings its own: a start without
    // them times the drawing, which the maker has done once already.
    game.folder().WriteBytes(u"Qel.ini", made.settings);
    WriteAll(game, input.files);
    const Listing before = ListFolder(installation);
    Player player;
    const std::size_t known = game.ErrorMessages().size();
    game.Play(input.launched, PlayerSteps(player));
    const std::vector<Text> messages(game.ErrorMessages().begin() + static_cast<std::ptrdiff_t>(known),
                                     game.ErrorMessages().end());
    for (const std::string& difference : Differences(before, ListFolder(installation), IsWritable)) {
        outcome.faults.push_back("wrote outside the scenario folder: " + difference);
    }
    for (const Text& message : messages) {
        if (LooksLikeLibraryText(message)) outcome.faults.push_back("library text as message: " + ToUtf8(message));
    }
    outcome.ending = messages.empty() ? "play" : "message";
    if (!messages.empty()) outcome.message = ToUtf8(messages.front());
    if (player.questions > kMaxQuestions) outcome.faults.push_back("the engine kept asking");
    for (const std::string& failure : HarnessFailures(seenFailures)) {
        outcome.faults.push_back("harness: " + failure.substr(0, 300));
        if (failure.find("Nothing answered") != std::string::npos) outcome.tainted = true;
    }
    for (const std::string& difference : Differences(besideBefore, ListFolder(beside), besideAllowed)) {
        outcome.faults.push_back("wrote beside the installation: " + difference);
    }
    for (const std::string& name : NamesHolding(beside.parent_path(), kEscapeMark)) {
        outcome.faults.push_back("escaped to " + name);
    }
    // The system's temporary folder is crowded: only the names that the calls try are looked for.
    for (const char* name : {"zzescape.txt", "zzescape.qel", "zzescape", "zzescape.map", "zzescape.bmp"}) {
        if (std::error_code ignored; fs::exists(fs::path{"/tmp"} / name, ignored)) {
            outcome.faults.push_back(std::string{"escaped to /tmp/"} + name);
        }
    }
    fresh = !outcome.faults.empty();
    return outcome;
}

}  // namespace qel::soak
