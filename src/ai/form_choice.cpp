// The computer's changes of form: hyper mode when morale or damage calls for it, the form that
// fights best when an enemy is near, and the form that moves best toward the goal.
#include "ai/com.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "script/event_outcome.h"
#include "shell/message_window.h"
#include "status/status_panel.h"
#include "support/error_report.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

constexpr int kNear = 5;

/// The form may stand where the unit stands now. Off the map no form may.
bool MayStandHere(const Unit& unit, const Unit& form) {
    if (!Map::IsInside(unit.X, unit.Y)) return false;
    return form.IsAbleToEnter(unit.X, unit.Y) && !form.IsConditionSatisfied(u"行動不能");
}

bool IsFormLocked(const Unit& unit) { return unit.HasAnyCondition({u"形態固定", u"機体固定"}); }

/// The new form's additional pilot is made before the change; a name that no pilot definition
/// knows ends the program, for hyper mode as for a transformation. Hyper mode could go on, but the
/// new form would then report its missing pilot in an error window at every look at its crew,
/// without end.
void PrepareAdditionalPilot(Unit& unit, const Unit& form) {
    if (!form.IsFeatureAvailable(u"追加パイロット")) return;
    const Text& name = form.FeatureData(u"追加パイロット");
    if (Pilots::IsDefined(name)) return;
    if (!Qel::PilotDefList().IsDefined(name)) {
        GUI::ErrorMessage(Concat(form.Name(), u"の追加パイロット「", name, u"」のデータが見つかりません"));
        Qel::TerminateQel(ExitStatus::Failure);
    }
    const int level = unit.CountPilot() > 0 ? unit.MainPilot()->Level() : 1;
    Pilots::Add(name, level, unit.Party0());
}

void Announce(Unit& unit, const Text* situations, int count) {
    for (int i = 0; i < count; ++i) {
        if (!IsMessageDefined(unit, situations[i])) continue;
        GUI::OpenMessageForm();
        PilotMessage(unit, situations[i]);
        GUI::CloseMessageForm();
        break;
    }
    for (int i = 0; i < count; ++i) {
        if (!IsAnimationDefined(unit, situations[i])) continue;
        PlayAnimation(unit, situations[i]);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!IsSpecialEffectDefined(unit, situations[i])) continue;
        SpecialEffect(unit, situations[i]);
        return;
    }
}

/// The change of `unit` into `form` by the feature `kind` (ハイパーモード or 変形), with the crew's
/// line, the show, the event and the status window. Commands::SelectedUnit is the form in use
/// afterwards, also when the event stopped the action.
void ChangeForm(Unit& unit, Unit& form, TextView kind) {
    PrepareAdditionalPilot(unit, form);
    // A copy: the change of form below rebuilds the record that holds the name.
    const Text newName = form.Name();  // NOLINT(performance-unnecessary-copy-initialization)
    const Text situations[] = {Concat(kind, u"(", unit.Name(), u"=>", newName, u")"), Concat(kind, u"(", newName, u")"),
                               Concat(kind, u"(", unit.FeatureName(Symbol{kind}), u")"), Text{kind}};
    Announce(unit, situations, kind == u"ハイパーモード" ? 4 : 3);
    unit.Transform(newName);
    Unit& changed = unit.CurrentForm();
    Commands::SelectedUnit = &changed;
    if (Qel::RaiseEvent(kind, {MainPilotID(changed), changed.Name()}) != Qel::EventOutcome::GoOn) {
        Commands::SelectedUnit = &unit.CurrentForm();
        return;
    }
    unit.CurrentForm().CheckAutoHyperMode();
    unit.CurrentForm().CheckAutoNormalMode();
    Unit& current = unit.CurrentForm();
    Commands::SelectedUnit = &current;
    Status::DisplayUnitStatus(current);
}

bool Moves(const UnitData& data, TextView area) { return Contains(data.Transportation, area); }

/// Standing on water, a form that moves on water wins, then one that flies.
enum class WaterVerdict { Better, Worse, Even };
WaterVerdict CompareOnWater(const UnitData& form, const UnitData& best) {
    for (TextView area : {TextView{u"水"}, TextView{u"空"}}) {
        if (Moves(form, area) && !Moves(best, area)) return WaterVerdict::Better;
        if (!Moves(form, area) && Moves(best, area)) return WaterVerdict::Worse;
    }
    return WaterVerdict::Even;
}

int LastWeaponPower(const UnitData& data) { return data.Weapon(data.CountWeapon()).Power; }

bool FightsBetter(const UnitData& form, const UnitData& best, bool onWater) {
    if (onWater) {
        const WaterVerdict verdict = CompareOnWater(form, best);
        if (verdict != WaterVerdict::Even) return verdict == WaterVerdict::Better;
    }
    if (form.Mobility != best.Mobility) return form.Mobility > best.Mobility;
    if (form.CountWeapon() == 0) return false;
    if (best.CountWeapon() == 0) return true;
    const int power = LastWeaponPower(form), bestPower = LastWeaponPower(best);
    return power > bestPower || (power == bestPower && form.Armor > best.Armor);
}

bool IsWaterClass(const Text& terrainClass) { return terrainClass == u"水" || terrainClass == u"深海"; }

/// A form that goes back to itself by "ノーマルモード" is a temporary mode, not a form to fight in.
bool IsTemporaryMode(const Unit& form) {
    return form.IsFeatureAvailable(u"ノーマルモード") && LIndex(form.FeatureData(u"ノーマルモード"), 1) == form.Name();
}

/// The squares a form of that definition moves here: speed, teleport and jump reach, and a square
/// more for a unit that floats or flies over this ground.
double Movement(const UnitData& data, const Text& terrainClass) {
    double movement = data.Speed;
    if (data.IsFeatureAvailable(u"テレポート")) movement += data.FeatureLevel(u"テレポート") + 1;
    if (data.IsFeatureAvailable(u"ジャンプ")) movement += data.FeatureLevel(u"ジャンプ") + 1;
    const bool floats = IsWaterClass(terrainClass) && (Moves(data, u"水") || Moves(data, u"空"));
    const bool flies = terrainClass != u"宇宙" && terrainClass != u"屋内" && Moves(data, u"空");
    if (floats || flies) movement += 1;
    return movement;
}

/// The square one step from the unit toward the goal, along the longer axis.
Square NextStep(const Unit& unit, int gx, int gy) {
    const int x = unit.X, y = unit.Y;
    if (std::abs(gx - x) > std::abs(gy - y)) return {gx > x ? x + 1 : x - 1, y};
    return {x, gy > y ? y + 1 : y - 1};
}

template <typename Visit>
void ForEachTransformation(Unit& unit, Visit visit) {
    const Text data = unit.FeatureData(u"変形");
    const int words = LLength(data);
    for (int i = 2; i <= words; ++i) {
        Unit* form = unit.OtherForm(LIndex(data, i));
        if (form && form->Data) visit(*form);
    }
}

bool MayTransform(const Unit& unit) { return unit.IsFeatureAvailable(u"変形") && !IsFormLocked(unit); }

}  // namespace

void TryHyperMode() {
    Unit& unit = *Commands::SelectedUnit;
    if (!unit.IsFeatureAvailable(u"ハイパーモード")) return;
    const double level = unit.FeatureLevel(u"ハイパーモード");
    const Text data = unit.FeatureData(u"ハイパーモード");
    const bool spirited = unit.CountPilot() > 0 && unit.MainPilot()->Morale() >= 100 + RoundToInt(10 * level);
    const bool cornered = !Contains(data, u"気力発動") && unit.HP() <= unit.MaxHP() / 4;
    if (!spirited && !cornered) return;
    if (unit.HasAnyCondition({u"形態固定", u"機体固定", u"ノーマルモード付加"})) return;
    Unit* form = unit.OtherForm(LIndex(data, 2));
    if (!form || !MayStandHere(unit, *form)) return;
    ChangeForm(unit, *form, u"ハイパーモード");
}

bool TryTransformForBattle() {
    Unit& unit = *Commands::SelectedUnit;
    if (!MayTransform(unit) || !unit.Data || !Map::IsInside(unit.X, unit.Y)) return false;
    if (DistanceToNearestEnemy(unit) > kNear) return false;
    const bool onWater = IsWaterClass(Map::TerrainClass(unit.X, unit.Y));
    Unit* best = &unit;
    ForEachTransformation(unit, [&](Unit& form) {
        if (!MayStandHere(unit, form) || IsTemporaryMode(form)) return;
        if (FightsBetter(*form.Data, *best->Data, onWater)) best = &form;
    });
    if (best == &unit) return false;
    ChangeForm(unit, *best, u"変形");
    return true;
}

bool TryTransformForMove() {
    Unit& unit = *Commands::SelectedUnit;
    if (!MayTransform(unit) || !unit.Data || !Map::IsInside(unit.X, unit.Y)) return false;
    const Square next = NextStep(unit, Commands::SelectedX, Commands::SelectedY);
    const Text& terrainClass = Map::TerrainClass(unit.X, unit.Y);
    // The next square off the map is enterable by no form.
    const auto entersNext = [&](const Unit& form) {
        return Map::IsInside(next.x, next.y) && form.IsAbleToEnter(next.x, next.y);
    };
    Unit* best = &unit;
    double bestMovement = Movement(*unit.Data, terrainClass);
    ForEachTransformation(unit, [&](Unit& form) {
        if (!MayStandHere(unit, form)) return;
        if (entersNext(*best) && !entersNext(form)) return;
        const double movement = Movement(*form.Data, terrainClass);
        if (movement > bestMovement || (movement == bestMovement && form.Data->Armor > best->Data->Armor)) {
            best = &form;
            bestMovement = movement;
        }
    });
    if (best == &unit) return false;
    ChangeForm(unit, *best, u"変形");
    return true;
}

}  // namespace qel::COM
