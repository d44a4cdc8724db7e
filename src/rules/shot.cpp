/*
 * Finds each side's main pilot on first request and keeps the answer for the life of the shot.
 */
#include "rules/shot.h"

#include <cstdlib>

#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

namespace {

Pilot* Remembered(Unit& unit, auto& commander) {
    // The flag, not the pointer, marks the lookup as done, so a null answer is remembered too.
    if (!commander.known) {
        commander.pilot = CommanderOf(unit);
        commander.known = true;
    }
    return commander.pilot;
}

}  // namespace

Pilot* Shot::AttackerPilot() const { return Remembered(attacker, attackerPilot_); }
Pilot* Shot::TargetPilot() const { return Remembered(target, targetPilot_); }

bool Shot::IsBlindEstimate(int threshold) const {
    if (isTrueValue) return false;
    const Pilot* pilot = AttackerPilot();
    // Without a pilot the estimate is blind; tactics equal to the threshold are enough.
    return !pilot || pilot->TacticalTechnique() < threshold;
}

int Shot::Distance() const { return std::abs(attacker.X - target.X) + std::abs(attacker.Y - target.Y); }

}  // namespace qel
