// What every battle formula starts from: who strikes whom, with what, and how well the attacker's
// pilot can foresee it.
#pragma once

namespace qel {

class Unit;
class Pilot;

struct Shot {
    Unit& attacker;
    int w;
    Unit& target;
    bool isTrueValue;

    /// The main pilots; null for a unit that has none.
    Pilot* AttackerPilot() const;
    Pilot* TargetPilot() const;
    /// An estimate by a pilot whose tactics fall below `threshold` leaves some steps out.
    bool IsBlindEstimate(int threshold) const;
    bool Carries(const char16_t* attribute) const;
    int Distance() const;
};

/// The main pilot, without asking a unit that has nobody aboard.
Pilot* CommanderOf(Unit& unit);

}  // namespace qel
