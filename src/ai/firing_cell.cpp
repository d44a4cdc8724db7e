// Where a computer unit fires from: the square in its weapon's reach around the target that gives
// it the best terrain and support, the nearer to it among equals.
#include <cmath>
#include <cstdlib>
#include <optional>

#include "ai/action_steps.h"
#include "ai/com.h"
#include "base/numbers.h"
#include "base/square.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "rules/support_attack.h"
#include "rules/weapon_availability.h"
#include "rules/weapon_choice.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

// Both the score of a forbidden square and the starting best. A square must score strictly more to
// be chosen, so a forbidden one never wins, even when nothing else is found.
constexpr int kUnfit = -1000;

// Recovery counts at face value and support a hundredfold: 20 of HP recovery with a support result
// of 1 gives 120. The hit and damage modifiers of the ground are left out for a unit in the air.
int TerrainScore(Unit& actor, int x, int y) {
    int score = Map::TerrainHPRecovery(x, y) + Map::TerrainENRecovery(x, y) + 100 * LookForSupport(actor, x, y, true);
    if (actor.Area != Area::Air) score += Map::TerrainHitMod(x, y) + Map::TerrainDamageMod(x, y);
    return score;
}

// A square of water is good for a unit at home in it and no place for one that is not.
int WithWater(Unit& actor, int x, int y, int score) {
    if (actor.Area == Area::Air || Map::TerrainClass(x, y) != u"水") return score;
    return actor.IsTransAvailable(u"水") ? score + 100 : kUnfit;
}

// Reads the mask as it stands, so the unit's move range must already be laid there. The unit's own
// square is occupied and fails this test, which is why BestFiringSquare weighs it separately.
bool IsFreeInMoveRange(int x, int y) {
    return Map::IsInside(x, y) && Map::UnitGrid(x, y) == nullptr && Map::MaskData(x, y) == Map::kInArea;
}

struct FiringSquare {
    std::optional<Square> square;
    bool own = false;
};

FiringSquare BestFiringSquare(Unit& actor, int weapon, Unit& target) {
    FiringSquare chosen;
    int best = kUnfit;
    if (IsTargetWithinRange(actor, weapon, target)) {
        best = TerrainScore(actor, actor.X, actor.Y);
        chosen = {Square{actor.X, actor.Y}, true};
    }
    const int maxRange = actor.WeaponMaxRange(weapon);
    const int minRange = actor.Weapon(weapon).MinRange;
    for (int i = target.X - maxRange; i <= target.X + maxRange; ++i) {
        // The rows narrow as the column moves away from the target, which keeps the scan to a
        // diamond: with a reach of 3, a column 2 away leaves 1 row on either side.
        const int rows = maxRange - std::abs(i - target.X);
        for (int j = target.Y - rows; j <= target.Y + rows; ++j) {
            if (std::abs(i - target.X) + std::abs(j - target.Y) < minRange || !IsFreeInMoveRange(i, j)) continue;
            int score = WithWater(actor, i, j, TerrainScore(actor, i, j));
            const double dx = actor.X - i;
            const double dy = actor.Y - j;
            // The straight-line distance is taken off the score: a square 3 columns and 4 rows
            // away loses 5, so 100 becomes 95.
            score = RoundToInt(score - std::sqrt(dx * dx + dy * dy));
            // On a tie the earlier choice stays: the unit's own square first, then the lower
            // column and row.
            if (score > best) {
                best = score;
                chosen = {Square{i, j}, false};
            }
        }
    }
    return chosen;
}

bool PicksFiringSquare(Unit& actor, int weapon, bool moved) {
    return actor.Mode() != u"固定" && actor.IsWeaponClassifiedAs(weapon, u"移動後攻撃可") &&
           !actor.IsWeaponClassifiedAs(weapon, u"合") && !moved;
}

}  // namespace

Step ChooseFiringCell(ActionState& state) {
    if (Commands::SelectedTarget == nullptr || state.weapon <= 0) return Step::End;
    Unit& target = *Commands::SelectedTarget;
    target.Update();
    Unit& actor = Actor();
    if (!PicksFiringSquare(actor, state.weapon, state.moved)) return Step::Attack;

    const FiringSquare chosen = BestFiringSquare(actor, state.weapon, target);
    // Without a square the chase gets one chance; once chaseDone is set the action ends instead of
    // going round again.
    if (!chosen.square) return state.chaseDone ? Step::End : Step::Chase;
    if (chosen.own) return Step::Attack;

    actor.Move(chosen.square->x, chosen.square->y);
    // Retreat later reads this cost to decide whether the entry event is due.
    Commands::SelectedUnitMoveCost = Map::TotalMoveCost(chosen.square->x, chosen.square->y);
    state.moved = true;
    if (StopOr(Step::Attack) == Step::Stop) return Step::Stop;
    Unit& moved = Actor();
    if (moved.EN() == 0 && moved.MaxAction() == 0) return Step::End;
    if (TryMapAttack(state.moved)) return StopOr(Step::End);
    if (StopOr(Step::Attack) == Step::Stop) return Step::Stop;
    // Set again so that the weapon choice and the attack keep to the target this square was picked
    // for.
    Commands::SelectedTarget = &target;
    // The earlier weapon was chosen before moving, so the choice is repeated among those usable
    // after a move and may give another or none.
    const int weapon = SelectWeapon(moved, target, u"移動後").weapon;
    if (weapon <= 0) return Step::End;
    state.weapon = weapon;
    return Step::Attack;
}

}  // namespace qel::COM
