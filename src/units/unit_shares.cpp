/*
 * Scales a current value to a new maximum and carries leftover ammunition across a change of unit.
 * AmmunitionRecord::Of copies names, counts and maxima while the old state still stands;
 * CarryOverByName later writes the shares into the unit it is given. Both lists go through Pair,
 * which sees the unit only through the callbacks.
 */
#include "units/unit_shares.h"

#include "base/numbers.h"
#include "data/weapon_data.h"
#include "units/unit.h"

namespace qel {

// 50 of 200 with a new maximum of 300 is 25 percent, hence 75.
int ShareOf(int value, int oldMax, int newMax) {
    if (oldMax <= 0) return newMax;
    // The written order of the operations is part of the figure.
    return RoundToInt(static_cast<double>(value) * 100 / oldMax * newMax / 100);
}

AmmunitionRecord AmmunitionRecord::Of(const Unit& unit) {
    AmmunitionRecord record;
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        record.weapons_.push_back({unit.Weapon(w).Name, unit.Bullet(w), unit.MaxBullet(w)});
    }
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        record.abilities_.push_back({unit.Ability(a).Name, unit.Stock(a), unit.MaxStock(a)});
    }
    return record;
}

namespace {

/// Pairs in order: the first of a name with the first, passing over those without ammunition.
template <class NameOf, class MaxOf, class Set>
void Pair(const std::vector<AmmunitionRecord::Entry>& old, int count, NameOf nameOf, MaxOf maxOf, Set set) {
    // Matching moves forward only: old A, B against new B, A fills B, and A keeps its count.
    std::size_t next = 0;
    for (int j = 1; j <= count; ++j) {
        const int max = maxOf(j);
        if (max <= 0) continue;
        for (std::size_t i = next; i < old.size(); ++i) {
            // Skipping empty maxima also keeps zero out of the divisor below. The quotient is cut
            // off: 1 left of 3 becomes 3 of 10.
            if (old[i].max <= 0 || old[i].name != nameOf(j)) continue;
            set(j, static_cast<int>(static_cast<std::int64_t>(old[i].left) * max / old[i].max));
            next = i + 1;
            break;
        }
    }
}

}  // namespace

void AmmunitionRecord::CarryOverByName(Unit& unit) const {
    Pair(
        weapons_, unit.CountWeapon(), [&](int w) -> const Text& { return unit.Weapon(w).Name; },
        [&](int w) { return unit.MaxBullet(w); }, [&](int w, int n) { unit.SetBullet(w, n); });
    Pair(
        abilities_, unit.CountAbility(), [&](int a) -> const Text& { return unit.Ability(a).Name; },
        [&](int a) { return unit.MaxStock(a); }, [&](int a, int n) { unit.SetStock(a, n); });
}

}  // namespace qel
