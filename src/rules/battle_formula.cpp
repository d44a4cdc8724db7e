/*
 * Evaluates a scenario's own formula for one battle step. The inputs travel through the shared
 * BCVariable values, so they must all be set before Calculate() runs, and each call overwrites
 * those of the one before.
 */
#include "rules/battle_formula.h"

#include "base/numbers.h"
#include "data/battle_config.h"

namespace qel {

std::optional<int> BattleFormula(TextView step, const FormulaValues& values) {
    // Most scenarios replace no step at all.
    if (Qel::BattleConfigList().Count() == 0) return std::nullopt;
    const BattleConfigData* formula = Qel::BattleConfigList().Item(step);
    if (!formula) return std::nullopt;
    // Must come before the assignments, or it would wipe them.
    BCVariable::InitBCVariable();
    BCVariable::MeUnit = values.me;
    BCVariable::AttackerUnit = values.attacker;
    BCVariable::DefenderUnit = values.defender;
    BCVariable::WeaponNumber = values.weapon;
    BCVariable::AttackValue = values.attackValue;
    BCVariable::AttackerModifier = values.attackerModifier;
    BCVariable::DefenderModifier = values.defenderModifier;
    BCVariable::TerrainAdaption = values.terrainAdaption;
    BCVariable::SizeModifier = values.sizeModifier;
    BCVariable::LastValue = values.lastValue;
    BCVariable::WeaponPowerValue = values.weaponPowerValue;
    BCVariable::MinorEnemyModifier = values.minorEnemyModifier;
    // With none given, the armour from an earlier call stays in place.
    if (values.armorValue) BCVariable::ArmorValue = *values.armorValue;
    return RoundToInt(formula->Calculate());
}

}  // namespace qel
