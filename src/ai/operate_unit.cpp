// One action of a computer unit: the order in which it weighs its options, as a loop over named
// steps that share one working state.
#include <cstdlib>

#include "ai/action_steps.h"
#include "ai/com.h"
#include "ai/computer_attack.h"
#include "ai/orders.h"
#include "map/map_grid.h"
#include "map/movement_range.h"
#include "rules/weapon_choice.h"
#include "script/events.h"
#include "script/expression.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::COM {

// Looks the unit up anew at each call, so a step that changes the selection is followed at once.
// It needs a selected unit; Run checks for one before every step, not within it.
Unit& Actor() { return *Commands::SelectedUnit; }

// Steps ask this after each helper, even one that reports no success, because the scenario may
// have finished or been canceled meanwhile. The step passed in counts only when play goes on, so a
// test against Stop may pass whatever other step is at hand.
Step StopOr(Step next) { return Qel::IsScenarioFinished || Qel::IsCanceled ? Step::Stop : next; }

namespace {

// Clears what the previous action left in the shared selection. The move cost must be zero before
// any movement: LayOutRange reads zero as not having moved yet and offers a teleport or a jump
// only then.
Step Begin(ActionState&) {
    Event::SelectedUnitForEvent = Commands::SelectedUnit;
    Commands::SelectedTarget = nullptr;
    Event::SelectedTargetForEvent = nullptr;
    Commands::SelectedWeapon = 0;
    Commands::SelectedTargetWeapon = 0;
    Commands::SelectedAbility = 0;
    Commands::SelectedUnitMoveCost = 0;
    Unit& actor = Actor();
    actor.Update();
    if (actor.MaxAction() == 0 || actor.IsConditionSatisfied(u"踊り")) return Step::End;
    return Step::SpecialPowers;
}

// Every pilot aboard may help with a power: the main pilot, the other seats, the supports.
Step UseSpecialPowers(ActionState&) {
    // Either option alone is enough to allow powers; only when both are undefined does the step
    // pass straight on.
    if (!Expression::IsOptionDefined(u"敵ユニットスペシャルパワー使用") &&
        !Expression::IsOptionDefined(u"敵ユニット精神コマンド使用")) {
        return Step::HyperMode;
    }
    if (Actor().CountPilot() > 0) {
        TryUseSpecialPower(*Actor().MainPilot());
        if (StopOr(Step::HyperMode) == Step::Stop) return Step::Stop;
    }
    // Seat 1 is the main pilot, handled above. The count is read again on every pass, so a change
    // of unit or crew caused by the last power takes effect at once.
    for (int i = 2; i <= Actor().CountPilot(); ++i) {
        TryUseSpecialPower(Actor().Pilot(i));
        if (StopOr(Step::HyperMode) == Step::Stop) return Step::Stop;
    }
    for (int i = 1; i <= Actor().CountSupport(); ++i) {
        TryUseSpecialPower(Actor().Support(i));
        if (StopOr(Step::HyperMode) == Step::Stop) return Step::Stop;
    }
    if (Actor().IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* support = Actor().AdditionalSupport()) {
            TryUseSpecialPower(*support);
            if (StopOr(Step::HyperMode) == Step::Stop) return Step::Stop;
        }
    }
    return Step::HyperMode;
}

Step EnterHyperMode(ActionState&) {
    // The result is not needed: the orders are read whether or not the mode was entered.
    TryHyperMode();
    return StopOr(Step::Orders);
}

bool MainPilotHasSkill(Unit& unit, Symbol skill) {
    return unit.CountPilot() > 0 && unit.MainPilot()->IsSkillAvailable(skill);
}

// Takes the unit's position as it is now; the goal does not follow the unit if it moves later.
Step GoTo(ActionState& state, const Unit& unit) {
    state.goalX = unit.X;
    state.goalY = unit.Y;
    return Step::Move;
}

// An escort without a supporting skill defends its charge by attacking the enemy closest to it.
Unit* EnemyNearCharge(ActionState& state, Unit& charge) {
    // Counted in steps along rows and columns: an enemy 3 across and 2 down from the charge is at
    // 5 and qualifies, one 3 across and 3 down is at 6 and does not.
    constexpr int kNearCharge = 5;
    Unit* kept = nullptr;
    int keptDistance = 1000;
    int keptChance = 0;
    std::int64_t keptValue = 0;
    Unit& actor = Actor();
    for (int i = 1; i <= Units::Count(); ++i) {
        Unit& other = Units::At(i);
        if (other.Status != UnitStatus::Deployed || !actor.IsEnemy(other)) continue;
        const int distance = std::abs(other.X - charge.X) + std::abs(other.Y - charge.Y);
        if (distance > kNearCharge) continue;
        const WeaponChoice choice = SelectWeapon(actor, other, u"移動可能");
        if (choice.weapon <= 0) continue;
        // Nearness to the charge decides first, whatever the chances. At equal distance, with a
        // chance of 40 kept, 60 replaces it but 45 does not, being no more than 50; the value
        // breaks a tie only while the kept chance is 0.
        const bool replaces =
            distance < keptDistance ||
            (distance == keptDistance && ((choice.destroyChance > keptChance && choice.destroyChance > 50) ||
                                          (keptChance == 0 && choice.value > keptValue)));
        if (!replaces) continue;
        kept = &other;
        keptDistance = distance;
        keptChance = choice.destroyChance;
        keptValue = choice.value;
        // Stored together with the enemy, so the weapon always belongs to the unit returned. When
        // no enemy qualifies, the state keeps the weapon it had.
        state.weapon = choice.weapon;
    }
    return kept;
}

Step Escort(ActionState& state, Unit& charge) {
    state.goalX = charge.X;
    state.goalY = charge.Y;
    // Helping the charge comes before guarding it, and a success at either repair or recovery uses
    // up the action.
    if (TryRepair(state.moved, &charge)) return StopOr(Step::End);
    if (StopOr(Step::Orders) == Step::Stop) return Step::Stop;
    if (TryRecoveryAbility(state.moved, &charge)) return StopOr(Step::End);
    if (StopOr(Step::Orders) == Step::Stop) return Step::Stop;

    Unit& actor = Actor();
    const int dx = std::abs(actor.X - charge.X);
    const int dy = std::abs(actor.Y - charge.Y);
    if (MainPilotHasSkill(actor, u"援護") || MainPilotHasSkill(actor, u"援護防御")) {
        // Only the charge's own row or column neighbours count as beside it: a diagonal neighbour
        // gives 1 + 1 = 2 and the unit moves.
        if (dx + dy >= 2) return Step::Move;
        state.stayAdjacent = true;
    } else if (actor.IsFeatureAvailable(u"合体技")) {
        // Here a diagonal neighbour is close enough, since each axis is tested by itself.
        if (dx > 1 || dy > 1) return Step::Move;
        state.stayAdjacent = true;
    } else {
        Unit* enemy = EnemyNearCharge(state, charge);
        if (enemy == nullptr) return Step::Move;
        // Replaces the charge as the target; EnemyNearCharge has already put the matching weapon
        // in the state.
        Commands::SelectedTarget = enemy;
        return Step::FiringCell;
    }
    // FollowOrders made the charge the selected target. Left there, it would have
    // TransformForBattle pick a weapon against the very unit being escorted.
    Commands::SelectedTarget = nullptr;
    return Step::TransformForBattle;
}

// Orders that decide the action before anything else is weighed.
Step FollowOrders(ActionState& state) {
    const Text mode = Actor().Mode();
    if (const std::optional<Square> point = PointOrder(mode)) {
        state.goalX = point->x;
        state.goalY = point->y;
        return Step::Move;
    }
    // No goal is set, because Destination looks for a safe point in this mode without reading one.
    if (mode == u"逃亡") return Step::Move;
    Unit* ordered = OrderedUnit(mode);
    if (ordered == nullptr) return Step::TransformForBattle;
    Commands::SelectedTarget = ordered;
    Map::AreaInSpeed(Actor());
    if (Actor().IsAlly(*ordered)) return Escort(state, *ordered);
    state.weapon = SelectWeapon(Actor(), *ordered, u"移動可能").weapon;
    // The target stays selected, so Choose goes on to attack it once the battle form and
    // self-support are dealt with. With no usable weapon the unit approaches instead, and
    // AfterMove tries the same target again.
    if (state.weapon > 0) return Step::TransformForBattle;
    state.weapon = 0;
    return GoTo(state, *ordered);
}

Step TransformForBattle(ActionState& state) {
    if (!TryTransformForBattle()) return StopOr(Step::SelfSupport);
    if (StopOr(Step::SelfSupport) == Step::Stop) return Step::Stop;
    // Keeps MoveTowardGoal from trying a transformation of its own later in this action.
    state.transformed = true;
    if (Unit* target = Commands::SelectedTarget) {
        // The weapon chosen earlier belonged to the form before the change, so it is chosen again;
        // if the new form has none, the unit walks toward the target.
        const int weapon = SelectWeapon(Actor(), *target, u"移動可能").weapon;
        state.weapon = weapon > 0 ? weapon : 0;
        if (state.weapon == 0) return GoTo(state, *target);
    }
    return Step::SelfSupport;
}

Step SupportItself(ActionState&) {
    TrySelfSupportAbility();
    return StopOr(Step::Choose);
}

// With a target already chosen the unit attacks it; else it helps its allies when it can, and
// looks for a map attack and a target when it cannot.
Step Choose(ActionState& state) {
    // Begin tested the actions left, but powers, transformations and abilities have run since
    // then.
    if (Actor().HP() == 0 || Actor().MaxAction() == 0) return Step::End;
    // Only an order or a transformation chooses a target this early, and always with a weapon.
    if (Commands::SelectedTarget != nullptr && state.weapon > 0) return Step::FiringCell;
    // The helpers are tried in a fixed order, and the first to succeed ends the action, so an
    // earlier one shuts out those below it.
    if (TrySummonAbility()) return StopOr(Step::End);
    if (StopOr(Step::Choose) == Step::Stop) return Step::Stop;
    if (TryRepair(state.moved, nullptr)) return StopOr(Step::End);
    if (StopOr(Step::Choose) == Step::Stop) return Step::Stop;
    if (TryMapRecoveryAbility(state.moved)) return StopOr(Step::End);
    if (StopOr(Step::Choose) == Step::Stop) return Step::Stop;
    if (TryRecoveryAbility(state.moved, nullptr)) return StopOr(Step::End);
    return StopOr(Step::Search);
}

Step Attack(ActionState& state) {
    switch (AttackTarget(state)) {
        case AfterAttack::MoveAgain: return Step::Move;
        case AfterAttack::Stop: return Step::Stop;
        case AfterAttack::End: break;
    }
    return StopOr(Step::End);
}

// Reached only through End. The partner list is left with one null entry, and the unit is checked
// again because the last step may have removed it from the selection.
void EndAction(const ActionState& state) {
    Commands::SelectedPartners.assign(1, nullptr);
    if (state.moved && Commands::SelectedUnit != nullptr) Actor().RemoveSpecialPowerInEffect(u"移動");
}

Step Run(Step step, ActionState& state) {
    // A script may take the unit out of the selection; there is nobody left to act.
    if (Commands::SelectedUnit == nullptr) return Step::Stop;
    switch (step) {
        case Step::Begin: return Begin(state);
        case Step::SpecialPowers: return UseSpecialPowers(state);
        case Step::HyperMode: return EnterHyperMode(state);
        case Step::Orders: return FollowOrders(state);
        case Step::TransformForBattle: return TransformForBattle(state);
        case Step::SelfSupport: return SupportItself(state);
        case Step::Choose: return Choose(state);
        case Step::Search: return SearchTarget(state);
        case Step::Chase: return ChaseNearestEnemy(state);
        case Step::FiringCell: return ChooseFiringCell(state);
        case Step::Attack: return Attack(state);
        case Step::Move: return MoveTowardGoal(state);
        // The loop in OperateUnit stops before running either of these; they only complete the
        // switch.
        case Step::End:
        case Step::Stop: break;
    }
    return step;
}

}  // namespace

// The state lives for one action and carries what the steps tell each other, beside the selection
// in Commands. Stop leaves without EndAction, so the partners and the 移動 power then stay as they
// are.
void OperateUnit() {
    if (Commands::SelectedUnit == nullptr) return;
    ActionState state;
    Step step = Step::Begin;
    while (step != Step::End && step != Step::Stop) step = Run(step, state);
    if (step == Step::End) EndAction(state);
}

}  // namespace qel::COM
