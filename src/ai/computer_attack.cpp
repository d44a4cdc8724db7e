// A computer unit's attack: the shared battle with the computer's side of the rules, and the
// retreat of a skirmisher afterwards.
#include "ai/computer_attack.h"

#include "ai/reaction_list.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/sequence/battle_sequence.h"
#include "map/map_grid.h"
#include "map/movement_range.h"
#include "map/routes.h"
#include "rules/second_move.h"
#include "script/event_outcome.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

/// The square of a point order ("x y" inside the map), if the unit has one.
std::optional<Square> OrderedSquare(const Unit& unit) {
    const Text mode = unit.Mode();
    if (ListLength(mode) != 2) return std::nullopt;
    const TextView x = ListIndex(mode, 1);
    const TextView y = ListIndex(mode, 2);
    if (!IsNumber(x) || !IsNumber(y)) return std::nullopt;
    const double column = *ParseNumber(x);
    const double row = *ParseNumber(y);
    // The cast drops any fraction, so "3.5" differs from its 3 and the mode counts as no point
    // order instead of being rounded to a square.
    if (column != static_cast<int>(column) || row != static_cast<int>(row)) return std::nullopt;
    if (!Map::IsInside(static_cast<int>(column), static_cast<int>(row))) return std::nullopt;
    return Square{static_cast<int>(column), static_cast<int>(row)};
}

// Runs after a completed battle. Unless MayMoveAgain refuses, it sets reMove and a goal, the
// ordered square first and otherwise the result of SearchSafetyPoint; the move itself is left to
// the caller.
AfterAttack Retreat(ActionState& state, bool usableAfterMove) {
    Unit* unit = &Commands::SelectedUnit->CurrentForm();
    if (!MayMoveAgain(*unit, usableAfterMove)) return AfterAttack::End;
    // Only a unit with a recorded move cost above 0 raises the entry event here, once the battle
    // is over.
    if (Commands::SelectedUnitMoveCost > 0) {
        const auto outcome = Qel::RaiseEvent(u"進入", {MainPilotID(*unit), ToText(unit->X), ToText(unit->Y)});
        if (outcome != Qel::EventOutcome::GoOn) return AfterAttack::Stop;
        // The event may have changed the unit's form or taken it off the map, so both are looked
        // up again before a move is planned.
        unit = &unit->CurrentForm();
        Commands::SelectedUnit = unit;
        if (!IsDeployed(*unit)) return AfterAttack::End;
    }
    state.reMove = true;
    Map::AreaInSpeed(*unit, false);
    const std::optional<Square> ordered = OrderedSquare(*unit);
    const Square goal = ordered ? *ordered : Map::SearchSafetyPoint(*unit, {unit->X, unit->Y});
    state.goalX = goal.x;
    state.goalY = goal.y;
    return AfterAttack::MoveAgain;
}

}  // namespace

AfterAttack AttackTarget(ActionState& state) {
    Unit* actor = Commands::SelectedUnit;
    // Weapons count from 1, so a weapon of 0, meaning none, ends the action here.
    if (!actor || state.weapon < 1 || state.weapon > actor->CountWeapon()) return AfterAttack::End;
    Commands::SelectedWeapon = state.weapon;
    // Read before the battle, because Retreat works on the form current afterwards, whose weapon
    // of this number may be another.
    const bool usableAfterMove = actor->IsWeaponClassifiedAs(state.weapon, u"移動後攻撃可");
    if (RunBattleSequence(ComputerBattlePolicy(DefenderReaction), state.moved) != BattleEnd::Completed)
        return AfterAttack::Stop;
    return Retreat(state, usableAfterMove);
}

}  // namespace qel::COM
