// How the commands that act through a click end: early when an event ended the stage or cancelled
// the command, with the partners of a combination paying their actions, or with a second move.
#pragma once

#include "base/text.h"
#include "player/adjacent_target.h"
#include "shell/gui_lock.h"

namespace qel {
class Unit;
}

namespace qel::Commands {

/// An event stopped the command: the combination partners are let go, and the command state stays
/// what the event left. The caller's lock is released on leaving its scope.
void StopCommandEarly();

/// The unit's action is over: the lock passes to the end of the action, which may keep it for
/// the stage flow.
void EndTheAction(GUI::GUILocked& lock);

/// The partners of the combination in use each spend one action (unless the scenario says
/// partners act for free); the partner list is emptied either way.
void ChargePartnerActions();

enum class SecondMove {
    /// The unit may not move again: its action ends.
    NotOffered,
    /// The rest of its movement range is shown for a move in "ターゲット選択".
    Offered,
    /// An event ended the stage or the unit left the map.
    Stopped,
};
/// After an attack or an ability with something usable after moving, a pilot with "遊撃" may move
/// on with the rest of its movement.
SecondMove OfferSecondMove(Unit& unit, bool usableAfterMove);

}  // namespace qel::Commands
