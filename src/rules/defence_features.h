// The armour and resistance features of a defending unit: what covers a hit, and how much.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;
class Pilot;

/// The armour of the target's "アーマー" features that cover the weapon's attributes and whose
/// morale is met: 100 × level plus the skill bonus of each, rounded at each addition.
/// `commander` is the target's main pilot, or null.
int ArmourFeatureSum(Unit& target, const Pilot* commander, TextView weaponClass);
/// The percentage that the target's "レジスト" features take off a hit, chosen alike: 10 × level
/// plus the skill bonus of each, summed as it stands, so that 12.5 takes an eighth.
double ResistanceFeatureSum(Unit& target, const Pilot* commander, TextView weaponClass);

}  // namespace qel
