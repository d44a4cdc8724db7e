// How a unit's movement types meet the classes of terrain: the flags, lists and tables that the
// movement range, the landing and teleport areas and the nearest-square search share.
#pragma once

#include <vector>

#include "base/text.h"
#include "data/vocabulary.h"

namespace qel {

class Unit;

namespace Map {

enum class TerrainKind { Land, Indoor, Moon, Water, DeepWater, Sky, Space, Other };
/// 陸, 屋内, 月面, 水, 深水, 空, 宇宙; any other class word is Other.
TerrainKind ParseTerrainKind(TextView terrainClass);
TerrainKind TerrainKindAt(int x, int y);

struct MovementFlags {
    bool land = false;
    bool water = false;
    bool air = false;
    bool airOrSpace = false;
    bool underwater = false;
    bool space = false;
    /// On the water's surface: 水上移動 or ホバー移動.
    bool surface = false;
    bool swim = false;
};
MovementFlags ReadMovementFlags(const Unit& unit);

/// Terrain names of a feature's data, its first word left out.
using TerrainNames = std::vector<Text>;
bool Holds(const TerrainNames& names, TextView name);

/// The names of every 地形適応 feature. A feature without data ends the program after its message.
TerrainNames TerrainAdaptionList(const Unit& unit);
/// 移動制限 and 進入不可 hold only for a unit that is neither in the air nor underground.
struct TerrainLimits {
    bool restricted = false;
    TerrainNames allowed;
    bool forbids = false;
    TerrainNames forbidden;

    /// The square's terrain name is allowed by both lists.
    bool Admits(TextView terrainName) const {
        return (allowed.empty() || Holds(allowed, terrainName)) && !Holds(forbidden, terrainName);
    }
};
TerrainLimits ReadTerrainLimits(const Unit& unit);

/// Phasing through walls and units: 透過移動, as a feature or a special power's effect.
bool IsPhasing(const Unit& unit);

/// Which table of standable terrain applies: the end of a jump or a phasing move, or a landing
/// by a map attack or a teleport. They differ for units on the water and in space.
enum class StandRule { MoveEnd, Landing };
/// Whether a unit in `area` may end its move on terrain of that kind and move cost.
bool MayStandOn(Area area, TerrainKind kind, int moveCost, const MovementFlags& flags, StandRule rule);

/// A level read as a strength: rounded, and 1 (also a feature written without a level) counts as
/// 10,000, so that such a feature beats every written level.
int StrengthOfLevel(double level);

}  // namespace Map
}  // namespace qel
