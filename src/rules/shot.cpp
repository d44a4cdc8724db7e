#include "rules/shot.h"

#include <cstdlib>

#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

Pilot* CommanderOf(Unit& unit) {
    if (unit.CountPilot() == 0 && !unit.IsFeatureAvailable(u"追加パイロット")) return nullptr;
    return unit.MainPilot();
}

Pilot* Shot::AttackerPilot() const { return CommanderOf(attacker); }
Pilot* Shot::TargetPilot() const { return CommanderOf(target); }

bool Shot::IsBlindEstimate(int threshold) const {
    if (isTrueValue) return false;
    const Pilot* pilot = AttackerPilot();
    return !pilot || pilot->TacticalTechnique() < threshold;
}

bool Shot::Carries(const char16_t* attribute) const { return attacker.IsWeaponClassifiedAs(w, attribute); }

int Shot::Distance() const { return std::abs(attacker.X - target.X) + std::abs(attacker.Y - target.Y); }

}  // namespace qel
