#include "world.h"

#include <stdlib.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "base/dice.h"
#include "base/errors.h"
#include "data/system_data.h"
#include "map/map_grid.h"
#include "platform/answering.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/toolkit.h"
#include "platform/window.h"
#include "script/cmd_data.h"
#include "script/command_id.h"
#include "script/event_data.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/picture_cache.h"
#include "stage/script_loads.h"
#include "support/error_report.h"
#include "support/folders.h"
#include "support/settings.h"

namespace qel::fuzz {
namespace {

namespace fs = std::filesystem;

/// The player who closes every window and refuses every dialog, up to a number of questions per
/// input; after that the engine's wait throws, which ends the read as an unanswered question.
class Closer final : public Answerer {
public:
    void Answer(const Question& question, Millis) override {
        if (++questions_ > kQuestionsPerInput) return;
        switch (question.asked) {
            case Asked::FileDialog: Simulate::AnswerFileDialog(u""); return;
            case Asked::MessageBox: Simulate::AnswerMessageBox(MessageAnswer::Ok); return;
            case Asked::Window: Simulate::Close(*question.window); return;
        }
    }
    void StartInput() { questions_ = 0; }
    /// An error window, put away as soon as it would open: it draws the text and nothing else,
    /// and building a window costs more than most reads. It counts as a question all the same.
    void DismissError() {
        if (++questions_ > kQuestionsPerInput) throw UnansweredQuestion{"the error window"};
    }

private:
    static constexpr int kQuestionsPerInput = 200;
    int questions_ = 0;
};

Closer closer;

void DismissError(TextView) { closer.DismissError(); }

/// Thrown when a script has run its lines for this input. No std::exception, so that no error trap
/// of the engine takes it for the line's own failure.
struct LinesSpent {};

std::array<Executor, kCommandIdCount> ownExecutors{};
int linesLeft = kLinesPerInput;

int CountedExecutor(CmdData& line) {
    if (--linesLeft < 0) throw LinesSpent{};
    return ownExecutors[static_cast<std::size_t>(line.Name())](line);
}

/// Every registered command runs through the counter; the lines that do nothing cannot loop.
void CountLines() {
    for (int id = 0; id < kCommandIdCount; ++id) {
        const Executor executor = Script::FindExecutor(static_cast<CmdId>(id));
        if (executor == nullptr) continue;
        ownExecutors[static_cast<std::size_t>(id)] = executor;
        Script::RegisterExecutor(static_cast<CmdId>(id), &CountedExecutor);
    }
}

/// As start-up registers them: the language, the commands, and the ports of the world and screen.
void RegisterEverything() {
    Qel::RegisterEngine();
    // As the title window leaves it: a script load brings its data folders, data and map.
    Qel::LoadDataAndMapOnScriptLoads();
    CountLines();
}

fs::path root;

void RemoveRoot() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

/// The pictures, sounds, data and libraries of the installation, without its programs.
void CopyInstallation() {
    std::string name = (fs::temp_directory_path() / "qel-fuzz-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) std::abort();
    root = name;
    std::atexit(&RemoveRoot);
    const fs::path installation{QEL_INSTALLATION_FOLDER};
    for (const char* folder : {"Bitmap", "Sound", "Midi", "Data", "Lib"}) {
        if (fs::exists(installation / folder))
            fs::copy(installation / folder, root / folder, fs::copy_options::recursive);
    }
    fs::copy(fs::path{QEL_EXAMPLE_FOLDER}, root / "example", fs::copy_options::recursive);
    Qel::AppPath = AsFolder(FromHostPath(root.string()));
    Qel::ScenarioPath = Concat(Qel::AppPath, u"example\\");
}

void ReadStartupSettings() {
    Qel::CreateIniFile();
    Qel::ReadPlaySettings();
    Qel::ReadPictureSettings(nullptr);
    Qel::ReadSoundSettings();
    Qel::ReadExtDataPaths();
    GUI::InitPicBuf();
    GUI::SetupMainForm();
    GUI::ListItemComment.assign(1, Text{});
}

}  // namespace

void StartEngine() {
    static bool started = false;
    if (started) return;
    started = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!IsClockVirtual()) UseVirtualClock();
    StartToolkit();
    SetAnswerer(&closer);
    GUI::SetErrorDisplay(&DismissError);
    SeedLiveGenerator(20261229);
    CopyInstallation();
    RegisterEverything();
    GUI::IsFlashAvailable = false;
    GUI::CreateMainForm();
    ReadStartupSettings();
    Event::InitEventData();
    LoadSystemData();
    Map::InitMap();
    RndSeed = 1234567;
    RandomizeSeries();
}

Text WriteScenarioFile(TextView name, std::string_view bytes) {
    const Text path = Concat(Qel::ScenarioPath, name);
    WriteFileBytes(path, bytes);
    return path;
}

void LoadSystemData() {
    const Text system = Concat(Qel::AppPath, u"Data\\System\\");
    const auto load = [&](TextView name, void (*loader)(TextView)) {
        if (const Text path = Concat(system, name); IsFile(path)) loader(path);
    };
    load(u"alias.txt", &Qel::LoadAliasFile);
    load(u"sp.txt", &Qel::LoadSpecialPowerFile);
    load(u"item.txt", &Qel::LoadItemFile);
    load(u"terrain.txt", &Qel::LoadTerrainFile);
    load(u"battle.txt", &Qel::LoadBattleConfigFile);
}

void Attempt(void (*read)(std::string_view bytes), std::string_view bytes) {
    StartEngine();
    closer.StartInput();
    linesLeft = kLinesPerInput;
    try {
        read(bytes);
    } catch (const ProgramExit&) {
        // The engine reported the input and would have ended the program.
    } catch (const EngineError&) {
        // An error that the engine shows in its window at the top of the program.
    } catch (const UnansweredQuestion&) {
        // The engine kept asking the player; a person would have had to answer.
    } catch (const LinesSpent&) {
        // The script ran for as long as this input may.
    }
}

}  // namespace qel::fuzz
