// The shapes of weapon ranges and map attacks, written into the area mask of the whole map: 0 for a
// square inside, -1 for the rest. Unless said otherwise a shape clears the mask first and puts the
// centre in. RangeError for a centre off the map.
#pragma once

#include "base/text.h"

namespace qel::Map {

/// Toward smaller rows, larger rows, smaller columns, larger columns. Other words name no direction.
enum class Direction { North, South, West, East, None };
Direction ParseDirection(TextView word);

/// Which units an area is meant for. Words that name none of these keep every unit.
enum class PartyWord { Ally, Npc, EnemyOfAlly, EnemyOfNpc, Enemy, EnemyOfEnemy, Neutral, EnemyOfNeutral, Space, Any };
PartyWord ParsePartyWord(TextView word);

/// The squares at a distance from minRange to maxRange; then occupied squares whose unit does not
/// suit the party word leave the area.
void AreaInRange(int x, int y, int maxRange, int minRange, TextView party);
void AreaInCross(int x, int y, int minRange, int maxRange);
/// The cross with a square on each side of its lines, but for their first and last squares.
void AreaInWideCross(int x, int y, int minRange, int maxRange);
void AreaInLine(int x, int y, int minRange, int maxRange, TextView direction);
void AreaInWideLine(int x, int y, int minRange, int maxRange, TextView direction);
/// A fan opening in the direction, wider with the kind (1 narrowest .. 4 widest; others mark only
/// the centre). With keepMask the mask is not cleared first.
void AreaInSector(int x, int y, int minRange, int maxRange, TextView direction, int kind, bool keepMask = false);
/// The fan in all four directions at once.
void AreaInSectorCross(int x, int y, int minRange, int maxRange, int kind);
/// The four-connected line between two squares, both ends included.
void AreaInPointToPoint(int x1, int y1, int x2, int y2);
/// Only the squares holding a unit that suits the party word; no centre.
void AreaWithUnit(TextView party);

}  // namespace qel::Map
