// The map: its squares with their terrain and layer, the unit on each, and the tables that the
// area searches leave behind for whoever asks next.
#pragma once

#include "base/square.h"
#include "base/text.h"
#include "map/table.h"

namespace qel {

class Unit;

namespace Map {

/// A layer or layer picture of this number means that there is none.
inline constexpr int kNoLayer = 10000;
/// The terrain slot that no file fills; a blank map is made of it.
inline constexpr int kBlankTerrain = 2000;
/// A cost that no budget holds: impassable or not reached.
inline constexpr int kUnreachable = 1'000'000;

/// Saves may hold any number; these are the ones with a meaning. Unset is the start-up grid's.
enum class LayerKind : int { Unset = 0, None = 1, Normal = 2, InformationOnly = 3, PictureOnly = 4 };

struct SquareData {
    int terrain = 0;
    int picture = 0;
    int layerTerrain = kNoLayer;
    int layerPicture = kNoLayer;
    LayerKind layerKind = LayerKind::None;

    /// The terrain that the rules see: the layer's, unless there is none or it is only a picture.
    /// A kind that reads the layer on a square without layer terrain reads the base instead, since
    /// no terrain has the number that marks the missing layer.
    int EffectiveTerrain() const {
        const bool readsBase =
            layerKind == LayerKind::None || layerKind == LayerKind::PictureOnly || layerTerrain == kNoLayer;
        return readsBase ? terrain : layerTerrain;
    }
    friend bool operator==(const SquareData&, const SquareData&) = default;
};

/// Empty while no map is loaded (intermission, status and ranking screens).
inline Text MapFileName;
/// 0 until the grid is first made, so that no square is inside it.
inline int MapWidth = 0;
inline int MapHeight = 0;

// Squares 1..MapWidth × 1..MapHeight.
inline Table<SquareData> MapData;
/// The form of picture file name found for each square (see SearchTerrainImageFile).
inline Table<int> MapImageNameForm;
inline Table<Unit*> UnitGrid;
/// 0 inside the area computed last, -1 outside.
inline Table<int> MaskData;

// Squares 0..MapWidth+1 × 0..MapHeight+1, from the last movement search.
inline Table<int> TotalMoveCost;
/// Above 0: a zone of control of that strength; below 0: zones up to that strength cancelled;
/// kMoveStop: terrain that ends a move.
inline Table<int> PointInZOC;
inline constexpr int kMoveStop = 20'000;

inline constexpr int kInArea = 0;
inline constexpr int kOutOfArea = -1;

// The draw mode of the background, kept with the map in saves.
inline Text MapDrawMode;
inline int MapDrawFilterColor = 0;
inline double MapDrawFilterTransparency = 0;
/// The draw mode colours the terrain only, not the units.
inline bool IsMapOnlyFilter = false;
/// The background no longer shows the plain map and is rebuilt before play goes on.
inline bool IsMapDirty = false;

/// The largest number of columns or rows. Real maps are far smaller; a larger size can only come
/// from a damaged file.
inline constexpr int kMaxMapSide = 1000;

/// An empty grid of that size: no terrain, no layer, no unit, nothing in the mask. RangeError for a
/// side below 1 or above kMaxMapSide.
void SetMapSize(int width, int height);
/// At start-up: the view's size, every value of every square 0.
void InitMap();
/// Leaves the map for a single empty square and forgets the draw mode.
void ClearMap();

inline bool IsInside(int x, int y) { return x >= 1 && x <= MapWidth && y >= 1 && y <= MapHeight; }
inline bool IsOnMap(int x, int y) { return IsInside(x, y); }
inline bool IsOnMap(Square square) { return IsInside(square.x, square.y); }
/// Null off the map or on an empty square.
Unit* UnitAtPoint(int x, int y);
/// Nothing happens off the map.
void SetUnitAtPoint(int x, int y, Unit* unit);
/// Empties the square only when `unit` stands there, so that a stale position erases nobody.
void ClearUnitAtPoint(int x, int y, const Unit& unit);

/// Every square of the mask outside the area.
void ClearMask();
/// Puts a unit's own square in the area; a unit off the map marks nothing.
inline void MarkOwnSquare(int x, int y) {
    if (IsInside(x, y)) MaskData(x, y) = kInArea;
}

}  // namespace Map
}  // namespace qel
