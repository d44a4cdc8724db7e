// Whom a computer unit attacks: the best target it can reach this turn, or, when there is none,
// the nearest enemy to head for.
#include <cstdlib>

#include "ai/action_steps.h"
#include "ai/com.h"
#include "ai/orders.h"
#include "base/numbers.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "map/movement_range.h"
#include "rules/nearest_enemy.h"
#include "rules/support_attack.h"
#include "rules/weapon_availability.h"
#include "rules/weapon_choice.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::COM {
namespace {

// A destroy chance must exceed this to count as a kill: 51 does, 50 is still ranked by value.
constexpr int kSureKill = 50;
constexpr int kShrewdTactics = 149;

int Distance(const Unit& a, const Unit& b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

bool ReadsTheBattle(Unit& actor) {
    // The pilot count is asked first, so a unit without a pilot is never shrewd and its main pilot
    // is not touched.
    return actor.CountPilot() > 0 && actor.MainPilot()->TacticalTechnique() > kShrewdTactics;
}

bool IsHealer(Unit& unit) {
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        const AbilityData& ability = unit.Ability(a);
        // Only the first effect of an ability is looked at, after the count shows there is one. A
        // maximum range of 0 does not make a healer, as such an ability helps nobody else.
        if (unit.AbilityMaxRange(a) > 0 && ability.CountEffect() > 0 && ability.EffectType(1) == u"回復") return true;
    }
    return false;
}

// Commanders, supporters, repairers and healers are worth taking out first.
bool PlaysSupportRole(Unit& unit) {
    if (unit.CountPilot() > 0) {
        Pilot& pilot = *unit.MainPilot();
        if (pilot.IsSkillAvailable(u"指揮") || pilot.IsSkillAvailable(u"広域サポート")) return true;
    }
    return unit.IsFeatureAvailable(u"修理装置") || IsHealer(unit);
}

bool IsCautiousSummon(Unit& actor, int weapon) {
    return actor.Party() == Side::Npc && actor.IsFeatureAvailable(u"召喚ユニット") &&
           !actor.IsConditionSatisfied(u"暴走") && !actor.IsConditionSatisfied(u"混乱") &&
           !actor.IsConditionSatisfied(u"狂戦士") && !actor.IsWeaponClassifiedAs(weapon, u"間");
}

bool MayPickFiringCell(Unit& actor, TextView mode, int weapon, bool moved) {
    return mode != u"固定" && actor.IsWeaponClassifiedAs(weapon, u"移動後攻撃可") && !moved;
}

// Whether the target can strike back at the actor's weapon: with a weapon of its own that is ready
// now, no map weapon, and that reaches as far as the actor will stand.
bool CanCounter(Unit& target, Unit& actor, TextView mode, int weapon, bool moved) {
    if (actor.IsWeaponClassifiedAs(weapon, u"間")) return false;
    if (target.MaxAction() == 0 || target.IsConditionSatisfied(u"攻撃不能")) return false;
    // An actor free to choose its square is judged at its weapon's full range, otherwise at the
    // present distance. With a weapon of range 4 against one of range 3 there is no counter if the
    // actor may still move, but there is if it must fire from 2 squares away.
    const int reach =
        MayPickFiringCell(actor, mode, weapon, moved) ? actor.WeaponMaxRange(weapon) : Distance(target, actor);
    for (int w = 1; w <= target.CountWeapon(); ++w) {
        if (!IsWeaponAvailable(target, w, u"移動前") || target.IsWeaponClassifiedAs(w, u"Ｍ")) continue;
        if (target.WeaponMaxRange(w) >= reach) return true;
    }
    return false;
}

std::int64_t HalfAgain(std::int64_t value) {
    // Halves round to the even number: 3 becomes 4 (from 4.5) and 5 becomes 8 (from 7.5).
    return static_cast<std::int64_t>(RoundHalfEven(1.5 * static_cast<double>(value)));
}

// A destroyChance of 0 marks a target picked by value, any other number a likely kill; a null unit
// means that nobody qualified.
struct Candidate {
    Unit* unit = nullptr;
    int weapon = 0;
    int destroyChance = 0;
    std::int64_t value = 0;
};

// Keeps the best target while units are fed in one by one. Likely kills rank above all others and
// compete by chance; only while there is none do the rest compete by value. Side, mode and
// visibility are tested before the costlier choice of a weapon.
class TargetRanking {
public:
    TargetRanking(Unit& actor, bool moved)
        : actor_(actor), moved_(moved), shrewd_(ReadsTheBattle(actor)), mode_(actor.Mode()) {}

    void Consider(Unit& target) {
        if (target.Status != UnitStatus::Deployed || actor_.IsAlly(target)) return;
        if (!ModeAdmitsTarget(mode_, target) || &target.CurrentForm() == &actor_.CurrentForm()) return;
        if (!IsSeenBy(actor_, target, Distance(actor_, target))) return;

        const WeaponChoice choice = SelectWeapon(actor_, target, moved_ ? u"移動後" : u"移動可能");
        if (choice.weapon <= 0) return;
        int chance = choice.destroyChance;
        std::int64_t value = choice.value;
        if (shrewd_ && LookForSupportGuard(target, actor_, choice.weapon) != nullptr) {
            // A guard would take the blow, so the target cannot count as a kill and competes with
            // half its value, 301 becoming 150.
            chance = 0;
            value /= 2;
        }
        // A cautious summon skips a target more likely to destroy it in return: 40 against 60 is
        // skipped, while 80 attacks whatever the answer. The chance may already be 0 because of a
        // guard, and then any counter with a chance to destroy is enough.
        if (IsCautiousSummon(actor_, choice.weapon) && chance <= 79 &&
            chance < SelectWeapon(target, actor_, u"反撃").destroyChance) {
            return;
        }
        if (chance > kSureKill) {
            // The raised chance is only a rank and may pass 100: a healer at 60 counts as 90 and
            // beats an ordinary target at 85. Among equals the first found stays.
            if (shrewd_ && PlaysSupportRole(target)) chance = RoundToInt(1.5 * chance);
            if (chance > best_.destroyChance) best_ = {&target, choice.weapon, chance, best_.value};
            return;
        }
        if (best_.destroyChance != 0) return;
        // Both bonuses can apply in turn, so 100 becomes 150 and then 225.
        if (!CanCounter(target, actor_, mode_, choice.weapon, moved_)) value = HalfAgain(value);
        if (shrewd_ && PlaysSupportRole(target)) value = HalfAgain(value);
        // Here the last of equals wins, unlike among kills, and a value of 0 still beats having no
        // target.
        if (value >= best_.value) best_ = {&target, choice.weapon, 0, value};
    }

    const Candidate& Best() const { return best_; }

private:
    Unit& actor_;
    bool moved_;
    bool shrewd_;
    Text mode_;
    Candidate best_;
};

bool MayChase(const ActionState& state, TextView mode) {
    // The chase is open only to a unit that has not moved and whose search has not been settled
    // before, so a later search in the same action cannot start another.
    return mode != u"待機" && mode != u"固定" && !IsTwoWordMode(mode) && !state.moved && !state.searchDone;
}

}  // namespace

Step SearchTarget(ActionState& state) {
    if (TryMapAttack(state.moved)) return StopOr(Step::End);
    // The script or the battle may have ended things even though no map attack was made, so this
    // asks only whether to stop.
    if (StopOr(Step::Search) == Step::Stop) return Step::Stop;

    Unit& actor = Actor();
    Map::AreaInSpeed(actor);
    const Text mode = actor.Mode();
    // This has to follow AreaInSpeed, which lays the move range anew.
    if (state.stayAdjacent) MaskAwayFromCharge(mode);
    Commands::SelectedTarget = nullptr;
    state.weapon = 0;

    TargetRanking ranking{actor, state.moved};
    for (int i = 1; i <= Units::Count(); ++i) ranking.Consider(Units::At(i));

    if (const Candidate& best = ranking.Best(); best.unit != nullptr) {
        Commands::SelectedTarget = best.unit;
        state.weapon = best.weapon;
        state.searchDone = true;
        return Step::FiringCell;
    }
    if (!MayChase(state, mode)) return Step::End;
    state.searchDone = true;
    return Step::Chase;
}

Step ChaseNearestEnemy(ActionState& state) {
    // Set before the look, so the chase counts as done even when no enemy is found.
    state.chaseDone = true;
    Unit* nearest = SearchNearestEnemy(Actor());
    Commands::SelectedTarget = nearest;
    if (nearest == nullptr) return Step::End;
    state.goalX = nearest->X;
    state.goalY = nearest->Y;
    return Step::Move;
}

int DistanceToNearestEnemy(Unit& unit) {
    const Unit* nearest = SearchNearestEnemy(unit);
    // With no enemy to be found, 1000 fails every test for a near enemy and passes those for a
    // distant one.
    return nearest != nullptr ? Distance(unit, *nearest) : 1000;
}

}  // namespace qel::COM
