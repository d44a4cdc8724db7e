/*
 * Sorts terrain class words into kinds and answers from a fixed table whether a unit may end on a
 * kind, keeping no state between calls. The movement search parses a terrain's class here, prices
 * the terrain by its kind, and after a jump or phasing move asks MayStandOn which reached squares
 * to drop. The strengths made from feature levels are compared to settle which zones of control
 * hold.
 */
#include "map/movement_rules.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/word_table.h"
#include "map/terrain_queries.h"

namespace qel::Map {
namespace {

// In the order of the TerrainKind enumerators, so the two must change together; Other has no word.
constexpr TextView kTerrainKindWords[] = {u"陸", u"屋内", u"月面", u"水", u"深水", u"空", u"宇宙"};
constexpr int kPlainStrength = 10'000;

}  // namespace

TerrainKind ParseTerrainKind(TextView terrainClass) {
    return FindWord<TerrainKind>(kTerrainKindWords, terrainClass).value_or(TerrainKind::Other);
}

TerrainKind TerrainKindAt(int x, int y) { return ParseTerrainKind(TerrainClass(x, y)); }

// An empty list holds nothing, which is why Admits tests for an empty allowed list first.
bool Holds(const TerrainNames& names, TextView name) { return std::ranges::find(names, name) != names.end(); }

bool MayStandOn(Area area, TerrainKind kind, int moveCost, const MovementFlags& f, StandRule rule) {
    using enum TerrainKind;
    switch (area) {
        case Area::Ground:
            if (kind == Sky) return false;
            if (kind == Water) return f.underwater || f.surface || f.water;
            // The underwater flag alone is enough for water but not for deep water.
            if (kind == DeepWater) return f.surface || f.water;
            if (kind == Space) return f.space;
            return true;
        case Area::WaterSurface:
            if (rule == StandRule::Landing) return true;
            if (kind == Sky) return false;
            if (kind == Space) return f.space;
            return true;
        case Area::Underwater:
            if (kind == Sky) return false;
            if (kind == DeepWater) return f.surface || f.water;
            if (kind == Space) return f.space;
            return true;
        case Area::Air:
            if (kind == Sky) return moveCost <= 100;
            if (kind == Space) return f.space;
            return true;
        case Area::Underground: return kind == Land;
        case Area::Space:
            if (kind == Land || kind == Indoor) return f.air || f.land;
            // With the air flag, a sky cost of 50 passes for a landing but fails for the end of a
            // move.
            if (kind == Sky) return f.air && (rule == StandRule::MoveEnd ? moveCost < 11 : moveCost <= 100);
            if (kind == Water) return f.surface || f.underwater || f.water;
            if (kind == DeepWater) return f.surface || f.water;
            return true;
        case Area::None:
        case Area::Other: return true;
    }
    return true;
}

int StrengthOfLevel(double level) {
    // Rounded before the test: level 2 gives 2, while level 1 gives 10,000 and beats it.
    const int strength = RoundToInt(level);
    return strength == 1 ? kPlainStrength : strength;
}

}  // namespace qel::Map
