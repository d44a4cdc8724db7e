// The special powers that a computer pilot spends SP on at the start of its unit's action: only
// those aimed at itself or at whole sides, and only when they would matter now.
#include <initializer_list>
#include <optional>
#include <vector>

#include "ai/com.h"
#include "base/dice.h"
#include "base/lists.h"
#include "battle/special_powers/special_powers.h"
#include "data/special_power.h"
#include "script/event_outcome.h"
#include "shell/message_window.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

// Distance in squares, counted as steps along rows and columns. Powers for attack, defence and
// extra actions want the nearest enemy at 5 or less, speed wants 6 or more, and range wants
// exactly 5 or 6.
constexpr int kNear = 5;

// A power aimed at the unit itself is useless while it is already in force; for other target
// types, having the effect is enough. The test reads Commands::SelectedUnit, so that must be set
// before a power is weighed.
bool IsEffectUseful(const SpecialPowerData& power, Symbol effect) {
    if (!power.IsEffectAvailable(effect)) return false;
    return power.TargetType != u"自分" || !Commands::SelectedUnit->IsSpecialPowerInEffect(power.Name);
}

/// What one power is weighed with; the distance to the nearest enemy is looked up once, when a
/// rule first needs it.
struct Weighing {
    Unit& unit;
    Pilot& pilot;
    const SpecialPowerData& power;
    bool self;
    bool allAllies;
    bool allEnemies;
    std::optional<int> distance = std::nullopt;

    int NearestEnemy() {
        if (!distance) distance = DistanceToNearestEnemy(unit);
        return *distance;
    }
    bool Has(Symbol effect) const { return power.IsEffectAvailable(effect); }
    bool HasAny(std::initializer_list<Symbol> effects) const {
        for (Symbol effect : effects) {
            if (Has(effect)) return true;
        }
        return false;
    }
    bool UsefulAny(std::initializer_list<Symbol> effects) const {
        for (Symbol effect : effects) {
            if (IsEffectUseful(power, effect)) return true;
        }
        return false;
    }
};

bool RestoresHP(Weighing& p) {
    // A self power waits until HP falls below 70 %, so 690 of 1000 passes and 710 does not. A
    // power for all allies looks at nobody's HP and only waits for turn 3.
    return p.Has(u"ＨＰ回復") && ((p.self && p.unit.HP() < 0.7 * p.unit.MaxHP()) || (p.allAllies && Qel::Turn >= 3));
}

bool RestoresEN(Weighing& p) {
    return p.Has(u"ＥＮ回復") && ((p.self && p.unit.EN() < 0.3 * p.unit.MaxEN()) || (p.allAllies && Qel::Turn >= 4));
}

bool RaisesMorale(Weighing& p) {
    if (!p.Has(u"気力増加")) return false;
    if (p.allAllies) return true;
    if (!p.self || p.pilot.Morale() >= p.pilot.MaxMorale()) return false;
    // A pilot with other powers to pay for spends on morale only while more than half its SP is
    // left; one that knows just this power need not save.
    return p.pilot.CountSpecialPower() == 1 || p.pilot.SP() > p.pilot.MaxSP() / 2;
}

bool GivesActions(Weighing& p) { return p.Has(u"行動数増加") && p.self && p.NearestEnemy() <= kNear; }

bool Revives(Weighing& p) { return p.Has(u"復活") && p.self; }

bool StrengthensAttack(Weighing& p) {
    if (!p.UsefulAny(
            {u"絶対命中", u"ダメージ増加", u"クリティカル率増加", u"命中強化", u"貫通攻撃", u"再攻撃", u"隠れ身"})) {
        return false;
    }
    // The distance is asked only for a self power. One that lasts for a single attack passes
    // however far the enemy is.
    return p.allAllies || (p.self && (p.NearestEnemy() <= kNear || p.power.Duration == u"攻撃"));
}

bool StrengthensDefence(Weighing& p) {
    if (!p.UsefulAny({u"絶対回避", u"被ダメージ低下", u"装甲強化", u"回避強化"})) return false;
    return p.allAllies || (p.self && (p.NearestEnemy() <= kNear || p.power.Duration == u"防御"));
}

bool Speeds(Weighing& p) {
    if (!p.UsefulAny({u"移動力強化"})) return false;
    return p.allAllies || (p.self && p.NearestEnemy() >= kNear + 1);
}

bool Lengthens(Weighing& p) {
    if (!p.UsefulAny({u"射程延長"})) return false;
    if (p.allAllies) return true;
    if (!p.self) return false;
    // Both sides of this narrow band fail: at 4 or at 7 squares the power is held back.
    const int d = p.NearestEnemy();
    return d == kNear || d == kNear + 1;
}

bool HarmsEnemies(Weighing& p) {
    return p.allEnemies && p.HasAny({u"気力低下", u"ランダムダメージ", u"ＨＰ減少", u"ＥＮ減少", u"挑発"});
}

bool WeakensEnemies(Weighing& p) {
    // Unlike the direct harm above, weakening a whole side is held back until turn 3.
    return p.allEnemies && Qel::Turn >= 3 &&
           p.HasAny({u"ダメージ低下", u"被ダメージ増加", u"命中低下", u"回避低下", u"命中率低下", u"移動力低下",
                     u"サポートガード不能"});
}

using Rule = bool (*)(Weighing&);
// One rule that holds is enough, so the order does not change the verdict, only whether the
// distance to the enemy has to be looked up.
constexpr Rule kRules[] = {RestoresHP,         RestoresEN, RaisesMorale, GivesActions, Revives,       StrengthensAttack,
                           StrengthensDefence, Speeds,     Lengthens,    HarmsEnemies, WeakensEnemies};

bool IsWorthUsing(Unit& unit, Pilot& pilot, const SpecialPowerData& power) {
    Weighing weighing{
        unit, pilot, power, power.TargetType == u"自分", power.TargetType == u"全味方", power.TargetType == u"全敵"};
    for (Rule rule : kRules) {
        if (rule(weighing)) return true;
    }
    return false;
}

/// The power may be used now at all: SP enough, not already in force, and aimed at no one chosen.
const SpecialPowerData* Candidate(Unit& unit, Pilot& pilot, const Text& name) {
    const SpecialPowerData* power = Qel::SpecialPowerDefList().Item(name);
    if (!power || pilot.SP() < pilot.SpecialPowerCost(name) || unit.IsSpecialPowerInEffect(name)) return nullptr;
    const Text& type = power->TargetType;
    if (type == u"味方" || type == u"敵" || type == u"任意") return nullptr;
    const int targets = SpecialPowers::CountTarget(*power, pilot);
    const bool wholeSide = type == u"全味方" || type == u"全敵";
    // A power for a whole side needs at least three targets: with two it is dropped, while a self
    // power passes with one.
    if (targets <= 0 || (wholeSide && targets < 3)) return nullptr;
    return power;
}

bool IsHinderedFromPowers(const Unit& unit) {
    return unit.HasAnyCondition({u"混乱", u"魅了", u"憑依", u"恐怖", u"狂戦士", u"スペシャルパワー使用不能"});
}

void UsePower(Pilot& pilot, const Text& name) {
    Unit& unit = *Commands::SelectedUnit;
    Commands::SelectedSpecialPower = name;
    // The event runs before the power is used, so a script that answers anything but GoOn stops it
    // here, with neither the power used nor the later event raised.
    if (Qel::RaiseEvent(u"使用", {MainPilotID(unit), name}) != Qel::EventOutcome::GoOn) return;
    pilot.UseSpecialPower(name, 1);
    // Using the power may leave the unit in another form, so the selected unit is fetched again
    // and its current form stored before the panel and the second event read it.
    Unit& current = Commands::SelectedUnit->CurrentForm();
    Commands::SelectedUnit = &current;
    if (!GUI::IsRButtonPressed()) Status::DisplayUnitStatus(current);
    Qel::RaiseEvent(u"使用後", {MainPilotID(current), name});
}

}  // namespace

bool IsSpecialPowerEffectUseful(const SpecialPowerData& power, TextView effect) {
    return IsEffectUseful(power, Symbol{effect});
}

void TryUseSpecialPower(Pilot& pilot) {
    Commands::SelectedPilot = &pilot;
    if (Contains(pilot.Name(), u"(ザコ)")) return;
    // Dice(100) gives 1 to 100, so skill above 100 is the percentage chance to go on: 150 passes
    // on rolls up to 50, 200 always passes, and 100 or less never does. The name test comes first,
    // so those pilots cost no roll.
    if (pilot.TacticalTechnique0() - 100 < Dice(100)) return;
    Unit& unit = *Commands::SelectedUnit;
    if (IsHinderedFromPowers(unit)) return;

    std::vector<Text> candidates;
    for (int i = 1; i <= pilot.CountSpecialPower(); ++i) {
        Text name = pilot.SpecialPower(i);
        Commands::SelectedSpecialPower = name;
        const SpecialPowerData* power = Candidate(unit, pilot, name);
        // The basic limits come first, as Candidate answers null for an unknown power and
        // IsWorthUsing takes a reference.
        if (power && IsWorthUsing(unit, pilot, *power)) candidates.push_back(std::move(name));
    }
    if (!candidates.empty()) {
        // Each worthwhile power has the same chance, whatever its rule or cost. The roll starts at
        // 1, hence the subtraction for the index, and an empty list makes no roll.
        const int drawn = Dice(static_cast<int>(candidates.size()));
        UsePower(pilot, candidates[static_cast<std::size_t>(drawn - 1)]);
        // When the scenario has ended or been cancelled, the selection is left as it stands;
        // otherwise the name, set even for powers merely weighed, is cleared below.
        if (Qel::IsScenarioFinished || Qel::IsCanceled) return;
    }
    Commands::SelectedSpecialPower.clear();
}

}  // namespace qel::COM
