// A small world of terrain for the map tests: each letter of a drawn map stands for one terrain.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "base/square.h"
#include "base/text.h"

namespace qel::map_tests {

// The terrain numbers of kTerrainFile.
inline constexpr int kPlain = 0;
inline constexpr int kForest = 1;
inline constexpr int kSea = 2;
inline constexpr int kDeepSea = 3;
inline constexpr int kSky = 4;
inline constexpr int kSpace = 5;
inline constexpr int kWall = 6;
inline constexpr int kBarrier = 7;
inline constexpr int kRails = 8;
inline constexpr int kBase = 9;
inline constexpr int kSwamp = 10;
inline constexpr int kDesert = 11;
inline constexpr int kClosed = 12;
inline constexpr int kIndoor = 13;

/// Loads the terrain table of the tests, replacing whatever was there.
void LoadTestTerrain();

/// A map drawn row by row: '.' plain, 'f' forest, '~' sea, '=' deep sea, '^' sky, '*' space,
/// '#' wall, '+' barrier, 'r' rails, 'B' base, 's' swamp (stops movement), 'd' desert,
/// 'x' closed to entry, 'i' indoor.
void DrawMap(std::initializer_list<TextView> rows);
/// Open plain of that size.
void OpenMap(int width, int height);

/// The squares inside the mask, column by column.
std::vector<Square> MaskedSquares();
/// The mask drawn row by row: 'o' inside, '.' outside.
std::vector<Text> MaskPicture();

}  // namespace qel::map_tests
