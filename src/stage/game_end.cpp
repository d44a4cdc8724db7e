// The ends of the game: cleared, lost, or left through the suspend command.
#include "data/non_pilot_data.h"
#include "platform/files.h"
#include "script/events.h"
#include "script/line_table.h"
#include "shell/main_window.h"
#include "shell/sound.h"
#include "stage/stage_flow.h"
#include "support/error_report.h"
#include "support/folders.h"
#include "support/game_state.h"

namespace qel::Qel {
namespace {

// The scenario's own copy of a system file comes first.
Text FindSystemFile(TextView relativePath) {
    for (const Text& root : {ScenarioPath, AppPath}) {
        Text path = Concat(root, relativePath);
        if (!root.empty() && IsFile(path)) return path;
    }
    return {};
}

// Runs the prologue of a system script, with its speakers loaded; false when it is missing.
bool RunEndingScript(TextView scriptName, bool becomesScenario) {
    Sound::KeepBGM = false;
    Sound::BossBGM = false;
    Sound::StopBGM();
    GUI::HideMainForm();
    const Text script = FindSystemFile(Concat(u"Data\\System\\", scriptName));
    if (script.empty()) return false;
    const Text folder = script.substr(0, script.size() - scriptName.size());
    if (IsFile(Concat(folder, u"non_pilot.txt"))) NonPilotDefList().Load(Concat(folder, u"non_pilot.txt"));
    Event::ClearEventData();
    Event::LoadEventData(script);
    if (becomesScenario) ScenarioFileName = script;
    // A starred prologue counts here, and it is run.
    if (!Event::IsEventDefined(u"プロローグ")) {
        GUI::FatalError(Concat(script, u"中にプロローグイベントが定義されていません"));
    }
    Event::HandleEvent(u"プロローグ");
    return true;
}

}  // namespace

void GameClear() { TerminateQel(); }

void GameOver() {
    if (!RunEndingScript(u"GameOver.eve", true)) TerminateQel();
}

void ExitGame() {
    RunEndingScript(u"Exit.eve", false);
    TerminateQel();
}

}  // namespace qel::Qel
