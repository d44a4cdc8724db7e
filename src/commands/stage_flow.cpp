// The commands that end the stage, the game or the program, save and reload, and touch the funds
// and the action in progress.
#include "stage/stage_flow.h"
#include "base/dice.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "commands/scenario_paths.h"
#include "intermission/intermission.h"
#include "intermission/menu.h"
#include "map/map_grid.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/open_files.h"
#include "script/variables.h"
#include "shell/gui_lock.h"
#include "shell/main_window.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "shell/unit_images.h"
#include "stage/save_files.h"
#include "status/status_panel.h"
#include "support/error_report.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// Global variable that carries the next stage's file name from SetNextStage to ExecContinue.
constexpr TextView kNextStage = u"次ステージ";
/// The SP bonus shows this many pilots in one message.
constexpr int kBonusLinesPerMessage = 4;

// A destroyed ally counts as deployed, so a stage that cost the player every unit still passes.
// EndStage turns a false answer into turn 0.
bool AnyAllyEverDeployed() {
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Party0() != Side::Ally) continue;
        if (IsOnMapOrStored(*unit) || unit->Status == UnitStatus::Destroyed) return true;
    }
    return false;
}

// Seats count from 1 and pilots are compared by address, so an empty unit answers false.
bool IsSeated(const Unit& unit, const Pilot& pilot) {
    for (int seat = 1; seat <= unit.CountPilot(); ++seat) {
        if (&unit.Pilot(seat) == &pilot) return true;
    }
    return false;
}

// A unit's crew is reported once: its commander always, also one that commands a unit with nobody
// seated; a first seat that another pilot commands stays silent while the commander has SP, and a
// pilot neither seated nor in command (a support) is not shown. A unit that nobody can command is
// not asked for its commander, which would end the program at the end of the stage.
bool IsReported(const Pilot& pilot, Unit& unit) {
    const Pilot* main = CommanderOf(unit);
    if (main == &pilot) return true;
    if (unit.CountPilot() == 0) return false;
    if (!pilot.IsSupport(unit) && &unit.Pilot(1) == &pilot && main != nullptr && main->MaxSP() > 0) return false;
    return IsSeated(unit, pilot);
}

/// Adds twice the pilot's SP to its experience and answers the report line.
Text GrantBonus(Pilot& pilot) {
    // The level is read before SetExp, which can raise it; the comparison below needs the old
    // value. A pilot with 30 SP left gains 60 experience.
    const int level = pilot.Level();
    const int bonus = 2 * pilot.SP();
    pilot.SetExp(static_cast<std::int64_t>(pilot.Exp()) + bonus);
    Text line = Concat(pilot.Nickname(), u" 経験値 +", FormatNum(bonus));
    if (pilot.Level() != level) line += Concat(u" レベルアップ！（Lv", FormatNum(pilot.Level()), u"）");
    return line;
}

// Report lines are joined with ";" and sent in groups: six reported pilots give one message of
// four lines and a last one of two. The window opens and closes even when nobody qualifies.
void GrantSpBonus() {
    GUI::OpenMessageForm();
    Text message;
    int lines = 0;
    for (Pilot* pilot : Pilots::Snapshot()) {
        if (pilot->Party != Side::Ally || pilot->MaxSP() <= 0) continue;
        Unit* unit = pilot->Unit;
        if (!unit || !IsOnMapOrStored(*unit)) continue;
        const bool reported = IsReported(*pilot, *unit);
        // The bonus comes before the test of reported, so pilots that IsReported keeps silent
        // still gain their experience. They add no line and don't count towards the group.
        const Text line = GrantBonus(*pilot);
        if (!reported) continue;
        message += lines == 0 ? line : Concat(u";", line);
        if (++lines < kBonusLinesPerMessage) continue;
        GUI::DisplayMessage(u"システム", message);
        message.clear();
        lines = 0;
    }
    if (lines > 0) GUI::DisplayMessage(u"システム", message);
    GUI::CloseMessageForm();
}

// Does nothing without an epilogue label. Otherwise units with a normal mode go back to it first,
// so the event meets them in that form; entries that stand for another or former form of a unit
// are passed over.
void RunEpilogue() {
    if (!Event::IsEventDefined(u"エピローグ")) return;
    for (Unit* unit : Units::Snapshot()) {
        const UnitStatus status = unit->Status;
        if (status == UnitStatus::OtherForm || status == UnitStatus::OldMainForm || status == UnitStatus::OldForm)
            continue;
        if (!unit->IsFeatureAvailable(u"ノーマルモード")) continue;
        unit->Transform(LIndex(unit->FeatureData(u"ノーマルモード"), 1));
    }
    // This second query, with its extra flag, decides only about the music. The event below runs
    // either way.
    if (Event::IsEventDefined(u"エピローグ", true)) {
        Sound::StopBGM();
        Sound::StartBGM(Sound::BGMName(u"Briefing"), true);
    }
    // Set before the event runs, because commands inside it look at the phase: Talk, for one,
    // leaves speakers named without a position unmarked during the epilogue.
    Qel::Phase = u"エピローグ";
    Event::HandleEvent(u"エピローグ");
}

// Shared by Continue and Exec. The bonus is paid before the epilogue, while units are still in the
// forms they fought in. The main window is hidden again at the end because the epilogue's script
// may have shown it.
void EndStage() {
    Status::ClearUnitStatus();
    // Turn 0 marks a stage that no ally took part in. It makes the next line skip the bonus, and
    // the epilogue sees the same 0.
    if (!AnyAllyEverDeployed()) Qel::Turn = 0;
    if (Qel::Turn > 0 && !Expression::IsOptionDefined(u"追加経験値無効")) GrantSpBonus();
    GUI::HideMainForm();
    RunEpilogue();
    GUI::HideMainForm();
}

// The variable has to exist before Find, whose result is used without a null test. A name set
// earlier is overwritten.
void SetNextStage(TextView file) {
    if (!Expression::IsGlobalVariableDefined(kNextStage)) Expression::DefineGlobalVariable(kNextStage);
    Event::GlobalVariableList.Find(kNextStage)->value = Value::String(Text{file});
}

// Raises the finished flag and gives 0 in place of a following line, for the commands after which
// the current script doesn't go on.
int FinishStage() {
    Qel::IsScenarioFinished = true;
    return 0;
}

// The file name is stored before EndStage and read back only after the intermission, so a script
// run in between can still change it. In a sub-stage the stage merely ends: no intermission, and
// no next stage started from here.
int ExecContinue(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 1 && count != 2) ThrowArgumentCount(CmdId::Continue);
    if (count == 2) SetNextStage(line.GetArgAsString(2));
    EndStage();
    if (!Qel::IsSubStage) {
        InterMission::RunInterMission(false);
        // Exec raises this flag for a sub-stage. If it is up after the intermission, it is taken
        // down and no further stage is started.
        if (Qel::IsSubStage) {
            Qel::IsSubStage = false;
        } else {
            const Text next =
                Expression::IsGlobalVariableDefined(kNextStage) ? Expression::GetValueAsString(kNextStage) : Text{};
            if (next.empty()) throw ScriptError{u"次のステージのファイル名が設定されていません"};
            Qel::StartScenario(next);
        }
    }
    return FinishStage();
}

// Empties the squares only; the units themselves stay in the roster. Both coordinates start at 1.
void ClearUnitGrid() {
    for (int y = 1; y <= Map::MapHeight; ++y) {
        for (int x = 1; x <= Map::MapWidth; ++x) Map::UnitGrid(x, y) = nullptr;
    }
}

// Both arguments are read first, before the epilogue runs and ClearEventData drops the script's
// data. The grid is emptied before ClearMap because its loops need the size of the current map.
int ExecExec(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::Exec);
    const Text file = line.GetArgAsString(2);
    const Text kind = count == 3 ? line.GetArgAsString(3) : Text{};
    EndStage();
    ClearUnitGrid();
    Units::Update();
    Pilots::Update();
    Items::Update();
    Event::ClearEventData();
    Map::ClearMap();
    // Without a third argument kind is empty, which differs from the word here, so a sub-stage is
    // the default. It is set after EndStage and before the new scenario starts, whose Continue
    // depends on it.
    Qel::IsSubStage = kind != u"通常ステージ";
    Qel::StartScenario(file);
    return FinishStage();
}

int ExecGameOver(CmdData& line) {
    if (line.ArgNum() != 1) ThrowArgumentCount(CmdId::GameOver);
    Qel::GameOver();
    return FinishStage();
}

int ExecGameClear(CmdData& line) {
    if (line.ArgNum() != 1) ThrowArgumentCount(CmdId::GameClear);
    Qel::GameClear();
    return FinishStage();
}

// Takes no notice of its arguments. Files the script has open are closed before the program ends,
// and control doesn't come back here.
int ExecQuit(CmdData&) {
    OpenFiles::CloseAll();
    Qel::TerminateQel();
}

// A script writes its saves inside the scenario folder only; a relative name starts there.
Text ScriptSavePath(TextView written) {
    Text path = IsAbsolutePath(written) ? Text{written} : GuardedPath(written, Wording::File);
    if (ClimbsOut(written)) GuardedPath(written, Wording::File);
    // Tested last and on the finished path, so absolute and relative names meet the same
    // condition.
    RequireInsideScenario(path);
    return path;
}

// With a file argument nobody is asked; without one the file is chosen in a dialog. An empty path
// saves nothing and the script simply goes on.
int ExecSaveData(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 1 && count != 2) ThrowArgumentCount(CmdId::SaveData);
    const Text path = count == 2
                          ? ScriptSavePath(line.GetArgAsString(2))
                          : InterMission::ChooseSaveFile(Expression::GetValueAsString(u"セーブデータファイル名"));
    if (path.empty()) return NextLine(line);
    // The roster is brought up to date first, so that the save is written from its current state.
    Units::Update();
    Qel::SaveData(path);
    return NextLine(line);
}

int ExecQuickLoad(CmdData&) {
    // Held until the function is left, by an exception too.
    const GUI::GUILocked lock;
    Status::ClearUnitStatus();
    Sound::StopBGM();
    const Text last = Qel::LastSaveDataFileName;
    if (last.empty() || !IsFile(last)) GUI::FatalError(u"セーブデータが見つかりません");
    Qel::RestoreData(last, true);
    // The reloaded game must not replay the very rolls that led the script here.
    RndSeed += 1;
    // The series is drawn anew after the seed has moved, so a seed of 5 continues as 6.
    RandomizeSeries();
    Event::HandleEvent(u"再開");
    Map::IsMapDirty = false;
    GUI::RedrawScreen();
    Status::DisplayGlobalStatus();
    GUI::ShowMainForm();
    CommandState = u"ユニット選択";
    // The line that called this belongs to the game just replaced, so no next line is given.
    return FinishStage();
}

// Only raises the flag; the script itself carries on with the next line.
int ExecCancel(CmdData& line) {
    Qel::IsCanceled = true;
    return NextLine(line);
}

int ExecMoney(CmdData& line) {
    if (line.ArgNum() != 2) throw ScriptError{u"Moneyコマンドの引数の数が間違っています"};
    Qel::IncrMoney(line.GetArgAsLong(2));
    return NextLine(line);
}

// Without an argument this acts on the unit last chosen by Select. No unit, or one with no action
// left, is no error and changes nothing.
int ExecFinish(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 1 && count != 2) ThrowArgumentCount(CmdId::Finish);
    Unit* unit = count == 2 ? line.GetArgAsUnit(2, true) : Event::SelectedUnitForEvent;
    if (!unit || unit->Action() <= 0) return NextLine(line);
    // Read before UseAction changes the count. Going from 2 actions to 1 needs no repainting;
    // using up the last one does, provided the unit is on the map.
    const bool last = unit->Action() == 1;
    unit->UseAction();
    if (last && IsDeployed(*unit)) GUI::PaintUnitBitmap(*unit);
    return NextLine(line);
}

constexpr Command kStageFlowCommands[] = {
    {CmdId::Continue, ExecContinue},   {CmdId::Exec, ExecExec},     {CmdId::GameOver, ExecGameOver},
    {CmdId::GameClear, ExecGameClear}, {CmdId::Quit, ExecQuit},     {CmdId::SaveData, ExecSaveData},
    {CmdId::QuickLoad, ExecQuickLoad}, {CmdId::Cancel, ExecCancel}, {CmdId::Money, ExecMoney},
    {CmdId::Finish, ExecFinish},
};

}  // namespace

void RegisterStageFlowCommands() { RegisterCommands(kStageFlowCommands); }

}  // namespace qel::Commands
