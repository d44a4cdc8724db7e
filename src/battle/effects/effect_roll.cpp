/*
 * Small helpers for the effects of a hit, keeping no state of their own. An effect can rule out a
 * target with IsImmovable, then pass the result of EffectRate to RollEffect, and measure the
 * movement from MoveOrigin.
 */
#include "battle/effects/effect_roll.h"

#include "base/dice.h"
#include "data/unit_data.h"
#include "rules/critical.h"
#include "rules/shot.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {

int EffectRate(Unit& attacker, int w, Unit& target, TextView defMode) {
    if (attacker.IsUnderSpecialPowerEffect(u"特殊効果発動")) return 100;
    return CriticalProbability(attacker, w, target, defMode);
}

bool RollEffect(int rate) { return rate >= Dice(100); }

Text CommanderNickname(Unit& unit) {
    const Pilot* pilot = CommanderOf(unit);
    return pilot ? pilot->Nickname() : Text{};
}

Unit* DefinedOtherForm(Unit& unit, TextView name) {
    // A form already linked is accepted even if the definition list lacks its name.
    if (unit.OtherForms().Find(name) == nullptr && !Qel::UnitDefList().IsDefined(name)) return nullptr;
    return unit.OtherForm(name);
}

bool IsImmovable(Unit& attacker, Unit& target) {
    if (&target == &attacker) return true;
    if (target.Size() == u"XL" || target.IsFeatureAvailable(u"地形ユニット")) return true;
    // Both speeds must be 0, so a unit with a defined speed that is at 0 only for now can still be
    // moved.
    return target.Data && target.Data->Speed == 0 && target.Speed() == 0;
}

Origin MoveOrigin(Unit& attacker, int w) {
    if (attacker.WeaponLevel(w, u"Ｍ投") > 0) return {Commands::SelectedX, Commands::SelectedY};
    return {attacker.X, attacker.Y};
}

}  // namespace qel
