// What the three moves of a unit (walk, jump, teleport) and the launch from a carrier share: the
// range shown while a square is chosen, the place kept for the step back, the question before
// entering an occupied square, and what follows a landing or a combination.
#pragma once

#include <initializer_list>

#include "base/text.h"

namespace qel {
class Unit;
namespace GUI {
class GUILocked;
}
}  // namespace qel

namespace qel::Commands {

enum class MoveKind { Walk, Jump, Teleport };

/// The word of the command and of the feature that allows the move.
TextView MoveWord(MoveKind kind);

/// Shows the range now in the mask and waits for a square. The view follows the unit unless the
/// map is large (option 大型マップ).
void AwaitSquareInRange(Unit& unit);

/// Keeps the unit's square, area and EN for the step back from the after-move menu.
void KeepStartingPlace(Unit& unit);

/// Asks before the mover enters the occupant's square: landing when the occupant carries units
/// (and, for a walk, the mover does not), combining otherwise. False when the player refuses.
bool AgreesToEnter(const Unit& mover, const Unit& occupant, MoveKind kind);

/// The unit went into the square but does not stand on it: it landed in the carrier there or
/// combined with the unit there. Raises 収納 or 合体 and ends the action unless an event stops it.
void FinishLandingOrCombining(Unit& mover, int x, int y, MoveKind kind);

/// The unit failed to enter the occupied square (it could not combine) and stayed where it was:
/// the command is taken back to the menu as after a refusal.
bool StayedBehind(const Unit& unit);

/// Plays the first of the situations for which the unit has a pilot message, in a message window
/// without unit panels; nothing when none is defined.
void SayFirstDefined(Unit& unit, std::initializer_list<Text> situations);

/// The range a unit that leaves a carrier moves in, from the square it stands on: by teleport or
/// by jump when it can only move that way or does so for no EN.
void AreaOfLaunch(Unit& launched);

}  // namespace qel::Commands
