// The phase cycle: upkeep at the start of each side's phase, the allied phase that hands over to
// the player, and the computer phases that move every unit of their side.
#include <array>
#include <limits>

#include "ai/com.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "platform/answering.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "script/event_outcome.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "shell/view_pictures.h"
#include "stage/stage_flow.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Qel {
namespace {

bool IsMapLoaded() { return !Map::MapFileName.empty(); }

bool IsFormerForm(const Unit& unit) {
    return unit.Status == UnitStatus::OldForm || unit.Status == UnitStatus::OldMainForm;
}

// The side whose phase begins rests; everyone else only gets its actions back.
void Upkeep(Side side, bool restWithoutMap) {
    for (int i = 1; i <= Units::Count(); ++i) {
        Unit& unit = Units::At(i);
        Commands::SelectedUnit = &unit;
        if (IsOnMapOrStored(unit) && unit.Party0() == side && restWithoutMap) {
            unit.Rest();
        } else if (IsOnMapOrStored(unit) || IsFormerForm(unit)) {
            unit.UsedAction = 0;
        }
    }
    Commands::SelectedUnit = nullptr;
    for (int i = 1; i <= Units::Count(); ++i) {
        Unit& unit = Units::At(i);
        if (IsOnMapOrStored(unit)) unit.RemoveSpecialPowerInEffect(u"敵ターン");
    }
}

// Indoor and space maps have music of their own; a walled corner counts as indoors.
TextView PhaseMusicKey(bool enemy) {
    if (Map::MapWidth < 1 || Map::MapHeight < 1) return enemy ? u"Map2" : u"Map1";
    const Text& terrainClass = Map::TerrainClass(1, 1);
    if (terrainClass == u"屋内") return enemy ? u"Map4" : u"Map3";
    if (terrainClass == u"宇宙") return enemy ? u"Map6" : u"Map5";
    if (Map::TerrainName(1, 1) == u"壁") return enemy ? u"Map4" : u"Map3";
    return enemy ? u"Map2" : u"Map1";
}

void StartPhaseMusic(bool enemy) { Sound::StartBGM(Sound::BGMName(PhaseMusicKey(enemy))); }

bool HasActionLeft(Unit& unit) { return unit.Action() > 0; }

bool CanSomeAllyAct() {
    for (int i = 1; i <= Units::Count(); ++i) {
        Unit& unit = Units::At(i);
        if (unit.Party0() == Side::Ally && IsOnMapOrStored(unit) && HasActionLeft(unit)) return true;
    }
    return false;
}

bool IsOtherSideOnMap() {
    for (int i = 1; i <= Units::Count(); ++i) {
        const Unit& unit = Units::At(i);
        if (unit.Party0() != Side::Ally && IsDeployed(unit)) return true;
    }
    return false;
}

// Turn 1 needs no caption: the stage has just begun.
void ShowTurnCaption() {
    if (Turn < 2 || !Expression::IsOptionDefined(u"デバッグ")) return;
    Text caption = Concat(u"ターン", ToText(Turn));
    GUI::DisplayTelop(caption);
}

Unit* FirstCarrierThatCanAct() {
    for (int i = 1; i <= Units::Count(); ++i) {
        Unit& unit = Units::At(i);
        if (unit.Party0() == Side::Ally && IsDeployed(unit) && HasActionLeft(unit) &&
            unit.IsFeatureAvailable(u"母艦")) {
            return &unit;
        }
    }
    return nullptr;
}

Unit* AllyWithTheMostExperiencedPilot() {
    Unit* best = nullptr;
    int bestLevel = 0;
    for (int i = 1; i <= Units::Count(); ++i) {
        Unit& unit = Units::At(i);
        if (unit.Party0() != Side::Ally || !IsDeployed(unit) || unit.CountPilot() == 0) continue;
        const int level = unit.MainPilot()->Level();
        if (best == nullptr || level > bestLevel) {
            best = &unit;
            bestLevel = level;
        }
    }
    return best;
}

// The player starts where the action is: at a carrier that can still act, else at the strongest pilot.
// True when the phase is over already (the carrier's status is shown and the screen unlocked).
bool CenterOnTheAllies() {
    if (!IsMapLoaded() || Event::IsCenteredByEvent) return false;
    if (Unit* carrier = FirstCarrierThatCanAct()) {
        GUI::Center(carrier->X, carrier->Y);
        Status::DisplayUnitStatus(*carrier, 0);
        GUI::RefreshScreen();
        GUI::UnlockGUI();
        return true;
    }
    if (Unit* ace = AllyWithTheMostExperiencedPilot()) GUI::Center(ace->X, ace->Y);
    return false;
}

// One allied phase, up to the point where the player commands; true when the stage ended.
enum class AlliedStart { PlayerCommands, NobodyCanAct, StageEnded };

AlliedStart BeginAlliedPhase() {
    Phase = ToWord(Side::Ally);
    Sound::BossBGM = false;
    if (IsMapLoaded()) {
        // A save or a script may have set the counts at the top of their range, where they stay.
        constexpr int kMostTurns = std::numeric_limits<int>::max();
        if (Turn < kMostTurns) ++Turn;
        if (TotalTurn < kMostTurns) ++TotalTurn;
    }
    Upkeep(Side::Ally, IsMapLoaded());
    GUI::RedrawScreen();
    if (IsMapLoaded()) StartPhaseMusic(false);
    Event::IsCenteredByEvent = false;
    if (RaiseEvent(u"ターン", {ToText(Turn), Text{ToWord(Side::Ally)}}) == EventOutcome::Finished) {
        GUI::UnlockGUI();
        return AlliedStart::StageEnded;
    }
    if (CanSomeAllyAct() || Expression::IsOptionDefined(u"味方フェイズ強制発動") || !IsOtherSideOnMap()) {
        return AlliedStart::PlayerCommands;
    }
    return AlliedStart::NobodyCanAct;
}

void HandOverToThePlayer() {
    ShowTurnCaption();
    if (CenterOnTheAllies()) return;
    if (IsMapLoaded()) Status::DisplayGlobalStatus();
    GUI::RedrawScreen();
    DoEvents();
    GUI::UnlockGUI();
}

constexpr Side kComputerSides[] = {Side::Enemy, Side::Neutral, Side::Npc};

/// How long the window is left to the player between two rounds of phases that nobody commands.
constexpr Millis kStalemateBreath = 50;

// While the phases go round without the player, the window still answers: a click on its close box
// or a redraw is handled, and a stalemate whose computer units never act does not spin the processor.
void LetTheWindowBreathe() {
    Window* main = GUI::MainForm();
    const Question question = main ? Question::For(*main) : Question{};
    const Millis until = Now() + kStalemateBreath;
    while (Now() < until) WaitUntil(until, main ? &question : nullptr);
}

// An allied phase in which nobody can act runs the computer phases at once and begins the next,
// for as long as that lasts: a loop, so that a long stalemate cannot exhaust the stack.
void RunAlliedPhase() {
    for (;;) {
        switch (BeginAlliedPhase()) {
            case AlliedStart::StageEnded: return;
            case AlliedStart::PlayerCommands: HandOverToThePlayer(); return;
            case AlliedStart::NobodyCanAct: break;
        }
        for (const Side side : kComputerSides) {
            StartTurn(ToWord(side));
            if (IsScenarioFinished) {
                IsScenarioFinished = false;
                return;
            }
        }
        LetTheWindowBreathe();
    }
}

// Computer phases.

Unit* UnitOfPilotOnSide(TextView pilotName, Side side) {
    if (!Pilots::IsDefined(pilotName)) return nullptr;
    Unit* unit = Pilots::Item(pilotName)->Unit;
    return unit != nullptr && unit->Party() == side ? unit : nullptr;
}

// A unit that follows another pilot waits for its leader; two links at most.
Unit& Leader(Unit& unit, Side side) {
    Unit* leader = &unit;
    for (int step = 0; step < 2; ++step) {
        Unit* next = UnitOfPilotOnSide(leader->Mode(), side);
        if (next == nullptr) break;
        leader = next;
    }
    return *leader;
}

bool HasSupportOrCommandSkill(Unit& unit) {
    if (unit.CountPilot() == 0) return false;
    const Pilot& pilot = *unit.MainPilot();
    static constexpr Symbol kSkills[] = {u"援護", u"援護攻撃", u"援護防御", u"統率", u"指揮", u"広域サポート"};
    for (const Symbol skill : kSkills) {
        if (pilot.IsSkillAvailable(skill)) return true;
    }
    return false;
}

bool HasSkill(Unit& unit, Symbol skill) { return unit.CountPilot() > 0 && unit.MainPilot()->IsSkillAvailable(skill); }

bool IsBoss(const Unit& unit) { return unit.BossRank() >= 0; }

// Plain units first, then those that support or lead, so that leaders act with their followers placed.
bool ActsInPass(int pass, Unit& leader) {
    switch (pass) {
        case 1: return !IsBoss(leader) && !HasSupportOrCommandSkill(leader);
        case 2: return !HasSupportOrCommandSkill(leader);
        case 3: return HasSkill(leader, u"統率");
        case 4: return !IsBoss(leader);
        default: return true;
    }
}

bool MayAct(Unit& unit, Side side) { return IsDeployed(unit) && HasActionLeft(unit) && unit.Party() == side; }

void ShowActingUnit(Unit& unit) {
    if (IsKeyHeld(GUI::RButtonID)) return;
    Status::DisplayUnitStatus(unit, 0);
    GUI::Center(unit.X, unit.Y);
    GUI::RefreshScreen();
    DoEvents();
}

bool IsOnMap(const Unit* unit) { return unit != nullptr && IsDeployed(*unit); }

// 接触 for the neighbours in the order left, right, up, down, each looked up from where the unit
// stands at that moment. False when the stage ended.
bool RaiseContactEvents(Unit& unit) {
    static constexpr std::array<std::array<int, 2>, 4> kNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (const auto& [dx, dy] : kNeighbours) {
        if (!IsOnMap(&unit)) return true;
        const int x = unit.X + dx;
        const int y = unit.Y + dy;
        if (!Map::IsInside(x, y)) continue;
        Unit* neighbour = Map::UnitAtPoint(x, y);
        if (neighbour == nullptr) continue;
        Commands::SelectedTarget = neighbour;
        if (RaiseEvent(u"接触", {MainPilotID(unit), MainPilotID(*neighbour)}) == EventOutcome::Finished) return false;
    }
    return true;
}

// False when the stage ended.
bool ActOnce(Unit& unit) {
    ShowActingUnit(unit);
    IsCanceled = false;
    COM::OperateUnit();
    if (IsScenarioFinished) return false;
    Units::CheckAutoHyperMode();
    Units::CheckAutoNormalMode();
    Unit* acting = Commands::SelectedUnit;
    if (IsCanceled) {
        if (!IsOnMap(acting)) return true;
        IsCanceled = false;
    }
    if (acting == nullptr) return true;
    acting->UseAction();
    if (!RaiseContactEvents(*acting)) return false;
    if (!IsOnMap(acting)) return true;
    if (RaiseEvent(u"進入", {MainPilotID(*acting), ToText(acting->X), ToText(acting->Y)}) == EventOutcome::Finished) {
        return false;
    }
    if (!IsOnMap(acting)) return true;
    return RaiseEvent(u"行動終了", {MainPilotID(*acting)}) != EventOutcome::Finished;
}

// False when the stage ended.
bool RunPass(int pass, Side side) {
    const int count = Units::Count();
    for (int i = 1; i <= count && i <= Units::Count(); ++i) {
        Unit& unit = Units::At(i);
        Commands::SelectedUnit = &unit;
        if (!MayAct(unit, side) || !ActsInPass(pass, Leader(unit, side))) continue;
        while (IsOnMap(Commands::SelectedUnit) && MayAct(*Commands::SelectedUnit, side)) {
            if (!ActOnce(*Commands::SelectedUnit)) return false;
        }
    }
    return true;
}

void RunComputerPhase(Side side) {
    Upkeep(side, true);
    GUI::RedrawScreen();
    StartPhaseMusic(side != Side::Npc);
    if (RaiseEvent(u"ターン", {ToText(Turn), Text{ToWord(side)}}) == EventOutcome::Finished) return;
    // Left locked: the allied phase unlocks the screen when it hands over to the player.
    GUI::LockGUI();
    for (int pass = 1; pass <= 5; ++pass) {
        if (!RunPass(pass, side)) return;
    }
    Status::ClearUnitStatus();
}

}  // namespace

void StartTurn(TextView sideWord) {
    Phase = Text{sideWord};
    Sound::BossBGM = false;
    const std::optional<Side> side = ParseSide(sideWord);
    if (!side) return;
    if (*side == Side::Ally)
        RunAlliedPhase();
    else
        RunComputerPhase(*side);
}

}  // namespace qel::Qel
