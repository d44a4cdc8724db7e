// The units on the map view: each distinct picture (file and side) is composed once into a strip
// with three rows — normal, acted and masked — from which redraws copy 32 × 32 blocks.
#pragma once

#include <vector>

#include "base/text.h"
#include "data/vocabulary.h"
#include "platform/surface.h"

namespace qel {
class Unit;
}

namespace qel::GUI {

/// The strip: 15 entries a band of 96 pixels, entry k at ((k mod 15) × 32, (k \ 15) × 96).
Surface& UnitBitmapStrip();
inline int UnitBitmapCount = 0;
/// The file and the side of each entry, from 1.
inline std::vector<Text> UnitBitmapFiles{Text{}};
inline std::vector<Side> UnitBitmapParties{Side::Ally};

enum class UnitRow : std::uint8_t { Normal = 0, Acted = 1, Masked = 2 };
/// Where an entry's row lies in the strip.
Rect UnitBitmapRect(int entry, UnitRow row);

/// Empties the strip; the callers reset the units' BitmapID.
void ClearUnitBitmapStrip();

/// The full path of the unit's picture, or empty when it has none.
Text UnitBitmapFileName(Unit& unit);
/// Draws the unit's 32 × 32 picture into `target` at (x, y). `file` empty is looked up and set.
void LoadUnitBitmap(Unit& unit, Surface& target, int x, int y, bool ownColours, Text& file);
/// The unit's strip entry, made when new; -1 for a hidden unit.
int MakeUnitBitmap(Unit& unit);

/// The black mark of the unit's area at (x, y): solid, or dotted for a unit outside the area.
enum class MarkStyle : bool { Solid, Dotted };
void DrawAreaMark(Surface& target, const Unit& unit, int x, int y, MarkStyle style);
/// The row the view shows for a unit when no area is masked.
UnitRow UnmaskedRow(Unit& unit);

/// Draws the unit on its square; "リフレッシュ無し" leaves the screen and the saved state alone.
void PaintUnitBitmap(Unit& unit, TextView option = {});
/// Puts the square's background back on the view and its saved copy.
void EraseUnitBitmap(int x, int y, bool refresh = true);
/// Animates the unit along its move route to its square.
void MoveUnitBitmap(Unit& unit, int time, int steps);
/// Animates the unit from one square to another.
void MoveUnitBitmap2(Unit& unit, int x1, int y1, int x2, int y2, int time, int steps);

}  // namespace qel::GUI
