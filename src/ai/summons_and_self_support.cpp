// The computer's own reinforcements: abilities that strengthen the unit and give it its action
// back, and summoning.
#include "ai/ability_ending.h"
#include "ai/com.h"
#include "data/weapon_data.h"
#include "rules/availability.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

constexpr int kNear = 5;

/// What the definition alone decides: aimed at the unit itself, it gives the action back and
/// strengthens the unit.
bool IsSelfSupportKind(const Unit& unit, int a) {
    if (unit.Ability(a).MaxRange != 0 || !HasAbilityEffect(unit, a, u"再行動")) return false;
    return HasAbilityEffect(unit, a, u"状態") || HasAbilityEffect(unit, a, u"付加") ||
           HasAbilityEffect(unit, a, u"強化");
}

bool HasSelfSupportKind(const Unit& unit) {
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (IsSelfSupportKind(unit, a)) return true;
    }
    return false;
}

bool IsAffordable(const Unit& unit, int a) {
    const int cost = unit.AbilityENConsumption(a);
    return cost <= 0 || cost < unit.EN() / 2;
}

}  // namespace

void TrySelfSupportAbility() {
    Unit& unit = *Commands::SelectedUnit;
    // The look for the nearest enemy rolls the dice of a confused unit, so only then is it made
    // even when no ability could qualify.
    if (!unit.IsConditionSatisfied(u"混乱") && !HasSelfSupportKind(unit)) return;
    if (DistanceToNearestEnemy(unit) > kNear) return;
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (!IsAbilityUseful(unit, a, u"移動前") || !IsAffordable(unit, a) || !IsSelfSupportKind(unit, a)) continue;
        CarryOutAbility(unit, a, unit, OwnAction::Counted);
        return;
    }
}

bool TrySummonAbility() {
    Unit& unit = *Commands::SelectedUnit;
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (!HasAbilityEffect(unit, a, u"召喚") || !IsAbilityAvailable(unit, a, u"移動前")) continue;
        CarryOutAbility(unit, a, unit);
        return true;
    }
    return false;
}

}  // namespace qel::COM
