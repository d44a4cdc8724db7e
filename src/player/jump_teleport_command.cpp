// A jump or a teleport: the range of the feature, then the square chosen in it, reached without
// walking and paid in EN.
#include "base/lists.h"
#include "base/numbers.h"
#include "battle_fx/effect.h"
#include "battle_fx/unit_animations.h"
#include "map/map_grid.h"
#include "map/move_areas.h"
#include "map/movement_range.h"
#include "player/commands.h"
#include "player/move_steps.h"
#include "shell/gui_lock.h"
#include "shell/main_window.h"
#include "shell/sound.h"
#include "support/settings.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// A teleport whose data gives no price costs this much.
constexpr int kTeleportEN = 40;
// Whatever a unit has walked before, a jump or a teleport spends its whole move.
constexpr int kLeapMoveCost = 100;

void StartLeap(MoveKind kind) {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    SelectedCommand = MoveWord(kind);
    if (kind == MoveKind::Jump)
        Map::AreaInSpeed(*unit, true);
    else
        Map::AreaInTeleport(*unit, 0);
    AwaitSquareInRange(*unit);
}

void AnnounceLeap(Unit& unit, MoveKind kind) {
    const TextView word = MoveWord(kind);
    const Text name = unit.FeatureName(word);
    SayFirstDefined(unit, {Concat(word, u"(", name, u")"), Text{word}});
    if (IsAnimationDefined(unit, word, name)) {
        PlayAnimation(unit, word, name);
    } else if (IsSpecialEffectDefined(unit, word, name)) {
        SpecialEffect(unit, word, name);
    } else if (kind == MoveKind::Jump) {
        Sound::PlayWave(u"Swing.wav");
    } else if (Qel::BattleAnimation) {
        Effect::ShowAnimation(Concat(u"テレポート発動 Whiz.wav ", unit.FeatureName0(word)));
    } else {
        Sound::PlayWave(u"Whiz.wav");
    }
}

// The price is the second of exactly two words of the feature's data, taken from the EN before
// the move; SetEN keeps the result within 0 and the maximum.
void PayForLeap(Unit& unit, MoveKind kind) {
    const Text& data = unit.FeatureData(MoveWord(kind));
    if (LLength(data) == 2)
        unit.SetEN(PrevUnitEN - StrToLng(LIndex(data, 2)));
    else if (kind == MoveKind::Teleport)
        unit.SetEN(PrevUnitEN - kTeleportEN);
}

void FinishLeap(MoveKind kind) {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    GUI::GUILocked lock;
    KeepStartingPlace(*unit);
    const int x = SelectedX;
    const int y = SelectedY;
    if (const Unit* occupant = Map::UnitAtPoint(x, y); occupant != nullptr && occupant != unit) {
        if (!AgreesToEnter(*unit, *occupant, kind)) {
            lock.Release();
            CancelCommand();
            return;
        }
    }
    AnnounceLeap(*unit, kind);
    PayForLeap(*unit, kind);
    unit->Move(x, y, true, false, true);
    GUI::RedrawScreen();
    if (Map::UnitAtPoint(x, y) == unit) {
        SelectedUnitMoveCost = kLeapMoveCost;
        CommandState = u"移動後コマンド選択";
        lock.Release();
        ProceedCommand(false);
        return;
    }
    if (StayedBehind(*unit)) {
        // It could not combine there: nothing happened, so nothing is paid.
        unit->SetEN(PrevUnitEN);
        lock.Release();
        CancelCommand();
        return;
    }
    FinishLandingOrCombining(*unit, x, y, kind);
}

}  // namespace

void StartJumpCommand() { StartLeap(MoveKind::Jump); }
void StartTeleportCommand() { StartLeap(MoveKind::Teleport); }
void FinishJumpCommand() { FinishLeap(MoveKind::Jump); }
void FinishTeleportCommand() { FinishLeap(MoveKind::Teleport); }

}  // namespace qel::Commands
