// The status panel: the unit under the player's eye with one of its crew, or, when no unit is
// shown, the turn, the funds and the square under the pointer.
#pragma once

#include "shell/status_boxes.h"

namespace qel {
class Unit;
class Pilot;
}  // namespace qel

namespace qel::Status {

/// The unit shown; null when none.
inline Unit* DisplayedUnit = nullptr;
/// Which of its crew: 0 the main pilot, then the seats, the supports and the additional support.
inline int DisplayedPilotIndex = 0;
/// While set, showing a unit does nothing: events pumped in the middle of a step must not draw.
inline bool IsStatusWindowLocked = false;

/// The unit's status with one of its crew (0 the main pilot). Brings the unit up to date first.
void DisplayUnitStatus(Unit& unit, int pilotIndex = 0);
/// The pilot's unit, showing that pilot.
void DisplayPilotStatus(Pilot& pilot);
/// The unit on the square as the pointer passes over it; nothing while it is already shown.
void InstantUnitStatusDisplay(int x, int y);
void ClearUnitStatus();

/// The status panel without a unit: turn, money and the terrain under the pointer.
void DisplayGlobalStatus();
/// The wide panel's height for the global status of a square.
int GlobalStatusHeight(int x, int y);

/// The style globals from the script variables that override them.
void UpdateStatusWindowStyle();

}  // namespace qel::Status
