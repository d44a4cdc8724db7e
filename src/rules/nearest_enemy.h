// The enemy nearest to a unit, as the computer side and the summoning of servants look for it.
#pragma once

namespace qel {

class Unit;

namespace COM {

/// The nearest unit (in steps along the rows and columns) that is not an ally of `unit`, that its
/// mode lets it chase and that it can see; null when none. Squares are scanned column by column,
/// and of units at the same distance the first found wins.
Unit* SearchNearestEnemy(Unit& unit);

/// `unit` can see `other`, `distance` steps away: hidden units never, stealthy ones only close by.
bool IsSeenBy(const Unit& unit, const Unit& other, int distance);

}  // namespace COM
}  // namespace qel
