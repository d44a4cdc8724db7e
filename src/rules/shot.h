// What every battle formula starts from: who strikes whom, with what, and how well the attacker's
// pilot can foresee it.
#pragma once

#include "base/text.h"
#include "units/unit.h"

namespace qel {

class Pilot;

struct Shot {
    Shot(Unit& attacker, int w, Unit& target, bool isTrueValue)
        : attacker(attacker), w(w), target(target), isTrueValue(isTrueValue) {}

    Unit& attacker;
    int w;
    Unit& target;
    bool isTrueValue;

    /// The main pilots; null for a unit that has none. Each is looked up once a shot: finding the
    /// commander weighs features and conditions, and the formulas ask for it at every step.
    Pilot* AttackerPilot() const;
    Pilot* TargetPilot() const;
    /// An estimate by a pilot whose tactics fall below `threshold` leaves some steps out.
    bool IsBlindEstimate(int threshold) const;
    /// Inline, so that a literal's letters are weighed against the weapon's index at compile time.
    bool Carries(TextView attribute) const { return attacker.IsWeaponClassifiedAs(w, attribute); }
    int Distance() const;

private:
    struct Commander {
        Pilot* pilot = nullptr;
        bool known = false;
    };
    mutable Commander attackerPilot_;
    mutable Commander targetPilot_;
};

}  // namespace qel
