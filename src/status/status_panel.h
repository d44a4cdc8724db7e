#pragma once

#include "platform/surface.h"

namespace qel {
class Unit;
}

namespace qel::Status {

/// The status panel without a unit: turn, money and the terrain under the pointer.
void DisplayGlobalStatus();
/// The unit's status with one of its crew (0 the main pilot).
void DisplayUnitStatus(Unit& unit, int pilotIndex = 0);
void ClearUnitStatus();

// The style of the panel in the wide layout, which scripts may change.
inline Colour StatusWindowFrameColor = Rgb(192, 192, 192);
inline Colour StatusWindowBackColor = Rgb(192, 192, 192);
inline int StatusWindowFrameWidth = 1;
inline Colour StatusWindowStringColor = Rgb(0, 0, 0);
inline Colour StatusWindowANameColor = Rgb(0, 0, 150);
inline Colour StatusWindowEnableColor = Rgb(0, 0, 255);
inline Colour StatusWindowDisableColor = Rgb(150, 0, 0);

}  // namespace qel::Status
