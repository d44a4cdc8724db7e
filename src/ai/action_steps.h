// The steps of one computer unit's action. OperateUnit runs them one after another over a single
// working state; each step does its part and names the step that follows.
#pragma once

#include "ai/action_state.h"

namespace qel {
class Unit;
}

namespace qel::COM {

enum class Step {
    Begin,
    SpecialPowers,
    HyperMode,
    Orders,
    TransformForBattle,
    SelfSupport,
    Choose,
    Search,
    Chase,
    FiringCell,
    Attack,
    Move,
    /// The action is over: its partners are let go and powers lasting a move end.
    End,
    /// An event ended the stage or cancelled the action: return at once, leaving everything.
    Stop,
};

/// The acting unit as it is now; transformations replace it in the selection.
Unit& Actor();

/// Stop when an event has ended the stage or cancelled the action, else `next`.
Step StopOr(Step next);

/// Map attack, then the best target within reach (the firing square follows), else the chase.
Step SearchTarget(ActionState& state);
/// Heads for the nearest enemy.
Step ChaseNearestEnemy(ActionState& state);
/// Picks where to fire from, moves there, and hands over to the attack.
Step ChooseFiringCell(ActionState& state);
/// Moves toward state's goal and decides what follows the move.
Step MoveTowardGoal(ActionState& state);

}  // namespace qel::COM
