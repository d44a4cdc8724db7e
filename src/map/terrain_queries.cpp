/*
 * Answers questions about a square by looking up its effective terrain in the terrain list on each
 * call, so a changed square shows at once and nothing is cached here. Nearly all queries go
 * through TerrainAt.
 */
#include "map/terrain_queries.h"

#include "base/numbers.h"
#include "data/terrain.h"
#include "map/map_grid.h"

namespace qel::Map {
namespace {

const TerrainData& TerrainAt(int x, int y) { return Qel::TerrainList().Item(MapData(x, y).EffectiveTerrain()); }

int RecoveryPercent(int x, int y, TextView feature) {
    const TerrainData& terrain = TerrainAt(x, y);
    // Terrain without the feature recovers nothing, and its level is not read. A level of 2.5
    // gives 25 percent.
    if (!terrain.IsFeatureAvailable(feature)) return 0;
    return RoundToInt(10 * terrain.FeatureLevel(feature));
}

}  // namespace

int EffectiveTerrain(int x, int y) { return MapData(x, y).EffectiveTerrain(); }
const Text& TerrainClass(int x, int y) { return TerrainAt(x, y).Class; }
const Text& TerrainName(int x, int y) { return TerrainAt(x, y).Name; }
// The bounds test must come first: it makes a square off the map answer false where the lookup
// would throw.
bool IsMoonSurface(int x, int y) { return IsInside(x, y) && TerrainClass(x, y) == u"月面"; }
int TerrainMoveCost(int x, int y) { return TerrainAt(x, y).MoveCost; }
int TerrainHitMod(int x, int y) { return TerrainAt(x, y).HitMod; }
int TerrainDamageMod(int x, int y) { return TerrainAt(x, y).DamageMod; }
bool TerrainHasFeature(int x, int y, TextView feature) { return TerrainAt(x, y).IsFeatureAvailable(feature); }
bool TerrainHasCollision(int x, int y) { return TerrainHasFeature(x, y, u"衝突"); }
bool TerrainHasMoveStop(int x, int y) { return TerrainHasFeature(x, y, u"移動停止"); }
int TerrainHPRecovery(int x, int y) { return RecoveryPercent(x, y, u"ＨＰ回復"); }
int TerrainENRecovery(int x, int y) { return RecoveryPercent(x, y, u"ＥＮ回復"); }

}  // namespace qel::Map
