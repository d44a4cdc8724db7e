/*
 * Puts one set of input files through the engine's loaders and sums up the result as an Outcome.
 * LoadOnly writes the files to a temporary folder, points the engine's paths at it and lets
 * LoadEach run the loaders step by step, while a Closer answers whatever windows and dialogs they
 * raise. An error the engine reports is an expected ending; a stray library exception or endless
 * questions are faults.
 */
#include "loaders.h"

#include "base/errors.h"
#include "data/data_folders.h"
#include "data/system_data.h"
#include "harness/answers.h"
#include "harness/temp_folder.h"
#include "map/map_file.h"
#include "platform/answering.h"
#include "platform/images.h"
#include "platform/window.h"
#include "script/line_table.h"
#include "script/open_files.h"
#include "shell/draw_picture.h"
#include "shell/picture_cache.h"
#include "support/folders.h"
#include "support/settings.h"

namespace qel::soak {
namespace {

/// Closes each window and keeps what the error windows said; refuses what dialogs ask.
class Closer final : public Answerer {
public:
    void Answer(const Question& question, Millis) override {
        // The count covers the whole input, not one window, so many small errors use it up
        // together.
        if (++questions_ > 200) return;  // the wait then throws, and the input is reported
        switch (question.asked) {
            case Asked::FileDialog: Simulate::AnswerFileDialog(u""); return;
            case Asked::MessageBox: Simulate::AnswerMessageBox(MessageAnswer::Ok); return;
            case Asked::Window: break;
        }
        // The text has to be read before the window is closed. Control 1 is the one whose text is
        // kept.
        if (question.window->Title() == u"エラー") messages.push_back(question.window->ControlText(1));
        Simulate::Close(*question.window);
    }
    // Holds only the texts of error windows; a message box is answered without a trace here.
    std::vector<Text> messages;

private:
    int questions_ = 0;
};

bool IsPicture(const InputFile& file) { return file.kind == Kind::Picture; }

// The five files share one attempt in LoadEach, so an exception out of alias.txt means the other
// four are not read for this input.
void LoadSystemFiles(const TempFolder& root) {
    const auto system = [&](TextView name) { return root / Concat(u"scenario\\Data\\System\\", name); };
    Qel::LoadAliasFile(system(u"alias.txt"));
    Qel::LoadSpecialPowerFile(system(u"sp.txt"));
    Qel::LoadItemFile(system(u"item.txt"));
    Qel::LoadTerrainFile(system(u"terrain.txt"));
    Qel::LoadBattleConfigFile(system(u"battle.txt"));
}

void LoadSettings() {
    Qel::ReadPlaySettings();
    Qel::ReadPictureSettings(nullptr);
    Qel::ReadSoundSettings();
    Qel::ReadExtDataPaths();
    GUI::InitPicBuf();
}

/// Each step on its own, as a damaged file ends only the load it is in.
void LoadEach(const TempFolder& root, std::vector<std::string>& faults) {
    // Handlers are tried in order, so the engine's own exceptions stand before std::exception; one
    // derived from it would otherwise be recorded as a fault.
    const auto attempt = [&](const char* what, auto&& load) {
        try {
            load();
        } catch (const ProgramExit&) {
            // The loader reported the file and would have ended the program.
        } catch (const EngineError&) {
        } catch (const std::exception& error) {
            faults.push_back(std::string{"a library exception out of the "} + what + ": " + error.what());
        }
    };
    attempt("settings", [] { LoadSettings(); });
    attempt("system data", [&] { LoadSystemFiles(root); });
    // Runs even when an earlier step failed, with whatever that step left loaded.
    attempt("scenario data", [&] { Qel::IncludeData(root / u"scenario\\Data\\"); });
    attempt("map", [&] { Map::LoadMapData(root / u"scenario\\stage.map"); });
    attempt("event file", [&] {
        Event::InitEventData();
        Event::LoadEventData(root / kEventFile);
    });
}

}  // namespace

Outcome LoadOnly(std::string description, const std::vector<InputFile>& files) {
    StartOffscreen();
    GUI::ResetPictureDrawing();
    Closer closer;
    // The closer lives on this stack frame, so it has to be unregistered before the function
    // returns, as is done below.
    SetAnswerer(&closer);
    Outcome outcome;
    outcome.input = std::move(description);
    {
        // This block bounds the life of the folder object: open files are closed and definitions
        // released while it still exists.
        TempFolder root;
        Qel::AppPath = root.path();
        Qel::ScenarioPath = root / u"scenario\\";
        for (const InputFile& file : files) root.WriteBytes(file.path, file.bytes);
        try {
            LoadEach(root, outcome.faults);
            for (const InputFile& file : files) {
                // Pictures are decoded straight from the bytes in memory and the image is dropped;
                // what matters is that the decoder copes with them.
                if (IsPicture(file)) (void)DecodeImage(file.bytes);
            }
        } catch (const UnansweredQuestion& question) {
            outcome.faults.push_back("the engine kept asking: " + question.description);
            // The worker in main.cpp stops after a tainted outcome, and the rest of its batch goes
            // to a new process, free of the state left by the broken-off load.
            outcome.tainted = true;
        }
        // Stands after the handler, so it also runs when the questions ran out.
        OpenFiles::CloseAll();
        Qel::ReleaseDefinitions();
    }
    SetAnswerer(nullptr);
    // One error window is enough for "message"; only the first text is passed on, as later ones
    // may merely follow from it.
    outcome.ending = closer.messages.empty() ? "play" : "message";
    if (!closer.messages.empty()) outcome.message = ToUtf8(closer.messages.front());
    return outcome;
}

}  // namespace qel::soak
