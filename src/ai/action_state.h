// The working state of one computer unit's action, shared by its steps: the choice of a target
// and a firing square, the move toward a goal and the attack.
#pragma once

namespace qel::COM {

struct ActionState {
    /// The unit has moved (or counts as moved) in this action: weapons are chosen for "移動後"
    /// instead of "移動可能", and its special powers lasting "移動" end with the action.
    bool moved = false;
    /// The square a move heads for; (0, 0) while there is none.
    int goalX = 0;
    int goalY = 0;
    /// The weapon chosen against Commands::SelectedTarget; 0 for none.
    int weapon = 0;
    /// Escorting: the unit may stand only on squares next to the unit it escorts.
    bool stayAdjacent = false;
    /// It already transformed for battle, so it does not transform again to move.
    bool transformed = false;
    /// The nearest enemy has already been taken as the goal once.
    bool chaseDone = false;
    /// A search for a target and a firing square has already run.
    bool searchDone = false;
    /// The move under way is the second move after an attack (skill 遊撃).
    bool reMove = false;
};

}  // namespace qel::COM
