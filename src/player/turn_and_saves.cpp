#include "player/turn_and_saves.h"

#include "base/general_lib.h"
#include "base/numbers.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "script/events.h"
#include "shell/busy_pointer.h"
#include "shell/gui_lock.h"
#include "shell/main_window.h"
#include "stage/save_files.h"
#include "stage/stage_flow.h"
#include "status/status_panel.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

bool CanStillAct(const Unit& unit) { return unit.Party() == Side::Ally && IsOnMapOrStored(unit) && unit.Action() > 0; }

int CountUnitsThatCanAct() {
    int count = 0;
    for (const Unit* unit : Units::Snapshot()) count += CanStillAct(*unit) ? 1 : 0;
    return count;
}

/// Raises 行動終了 for every ally that still could act; false when an event ended the stage.
bool EndAllyActions() {
    for (Unit* unit : Units::Snapshot()) {
        SelectedUnit = unit;
        // A unit without a crew has no actions left, nor a pilot to name in the event.
        if (!CanStillAct(*unit) || unit->CountPilot() == 0) continue;
        Event::HandleEvent(u"行動終了", {unit->MainPilot()->ID});
        if (Qel::IsScenarioFinished) {
            Qel::IsScenarioFinished = false;
            return false;
        }
    }
    return true;
}

// The folder itself is compared: a first-file test would take a copy of the scenario folder, or
// two folders that begin with the same file, for the scenario folder, and save where no load looks.
bool IsScenarioFolder(TextView folder) { return IsSamePath(AsFolder(folder), AsFolder(Qel::ScenarioPath)); }

/// The file the player chose for suspend data; empty when the player called it off.
Text ChooseSuspendFile() {
    Text chosen = FileDialog::SaveFileDialog(u"データセーブ", Qel::ScenarioPath,
                                             DefaultSuspendFileName(Qel::ScenarioFileName), 2, u"ｾｰﾌﾞﾃﾞｰﾀ", u"qel");
    if (chosen.empty()) return {};
    const Text folder = ChosenFolder(chosen);
    if (folder.empty() || IsScenarioFolder(folder)) return chosen;
    const bool anyway = AskOkCancel(
        Concat(u"セーブファイルはシナリオフォルダにないと読み込めません。", u"\r\n", u"このままセーブしますか？"), u"");
    return anyway ? chosen : Text{};
}

}  // namespace

Text DefaultSuspendFileName(TextView scenarioFileName) {
    const TextView name = FileNameOf(scenarioFileName);
    const TextView stem = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
    return Concat(stem, u"を中断.qel");
}

Text ChosenFolder(TextView path) {
    const int last = InStrRev(path, u"\\");
    return last > 0 ? Text{path.substr(0, static_cast<std::size_t>(last))} : Text{};
}

void EndTurnCommand() {
    const int waiting = CountUnitsThatCanAct();
    if (waiting > 0) {
        const Text question = Concat(u"行動していないユニットが", FormatNum(waiting), u"体あります", u"\r",
                                     u"このターンを終了しますか？");
        if (!AskOkCancel(question, u"終了")) return;
    }
    if (!EndAllyActions()) return;
    for (const TextView side : {u"敵", u"中立", u"ＮＰＣ", u"味方"}) {
        if (Qel::IsScenarioFinished) break;
        Qel::StartTurn(side);
    }
    Qel::IsScenarioFinished = false;
}

void SuspendCommand() {
    if (!AskOkCancel(u"プレイを中断しますか？", u"中断")) return;
    const Text path = ChooseSuspendFile();
    if (path.empty()) return;
    bool written = false;
    {
        const GUI::BusyPointer busy;
        const GUI::GUILocked lock;
        written = Qel::TryDumpData(path);
    }
    // The error has been shown; the game is still there to be played.
    if (!written) return;
    GUI::HideMainForm();
    Qel::ExitGame();
}

void QuickSaveCommand() {
    const GUI::GUILocked lock;
    const GUI::BusyPointer busy;
    Qel::TryDumpData(Concat(Qel::ScenarioPath, Qel::kQuickSaveFile));
}

void QuickLoadCommand() {
    if (!AskOkCancel(u"データをロードしますか？", u"クイックロード")) return;
    const GUI::GUILocked lock;
    Qel::RestoreData(Concat(Qel::ScenarioPath, Qel::kQuickSaveFile), true);
    GUI::RedrawScreen(false);
    Status::DisplayGlobalStatus();
}

void RestartCommand() {
    if (!AskOkCancel(u"リスタートしますか？", u"リスタート")) return;
    const GUI::GUILocked lock;
    Qel::RestoreData(Concat(Qel::ScenarioPath, Qel::kRestartFile), true);
}

}  // namespace qel::Commands
