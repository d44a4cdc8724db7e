// The author's formulas that replace single steps of the battle rules.
#pragma once

#include <optional>

#include "base/text.h"

namespace qel {

class Unit;

/// What a step hands to its formula. Fields left alone keep the values of a reset.
struct FormulaValues {
    Unit* me = nullptr;
    Unit* attacker = nullptr;
    Unit* defender = nullptr;
    int weapon = 0;
    int attackValue = 0;
    int attackerModifier = 0;
    int defenderModifier = 0;
    double terrainAdaption = 1;
    double sizeModifier = 1;
    int lastValue = 0;
    int weaponPowerValue = 0;
    int minorEnemyModifier = 0;
    /// Only the defence step hands the armour over; the reset does not touch it.
    std::optional<int> armorValue;
};

/// The value of the formula that replaces `step`, rounded half to even; none when the scenario
/// defines no such formula, so that the step's own rule applies.
std::optional<int> BattleFormula(TextView step, const FormulaValues& values);

}  // namespace qel
