// What the rules ask of the terrain in force on a square. RangeError for a square off the map.
#pragma once

#include "base/text.h"

namespace qel::Map {

int EffectiveTerrain(int x, int y);
const Text& TerrainClass(int x, int y);
const Text& TerrainName(int x, int y);
/// In half steps; 1000 for impassable terrain.
int TerrainMoveCost(int x, int y);
int TerrainHitMod(int x, int y);
int TerrainDamageMod(int x, int y);
bool TerrainHasFeature(int x, int y, TextView feature);
bool TerrainHasCollision(int x, int y);
bool TerrainHasMoveStop(int x, int y);
/// The square is on the map and its terrain is of the class 月面, where the ground counts as space.
bool IsMoonSurface(int x, int y);
/// Percent of the maximum: ten times the feature's level, rounded half to even.
int TerrainHPRecovery(int x, int y);
int TerrainENRecovery(int x, int y);

}  // namespace qel::Map
