// A computer unit's attack on Commands::SelectedTarget from the square where it stands: the
// battle sequence of the player's attack with the computer's differences, the allied defender's
// reaction list among them.
#pragma once

#include "ai/action_state.h"

namespace qel::COM {

enum class AfterAttack {
    /// The action is over.
    End,
    /// A second move follows (skill 遊撃): `state.reMove` is set and the goal chosen.
    MoveAgain,
    /// An event ended the stage or cancelled the action: return at once, flags as they are.
    Stop,
};

/// Attacks with `state.weapon`; `state.moved` selects the weapons usable after moving.
AfterAttack AttackTarget(ActionState& state);

}  // namespace qel::COM
