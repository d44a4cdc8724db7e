// A computer unit on its way: it teleports, jumps or walks to the reachable square that brings it
// nearest to its goal, preferring support and, near an enemy, good ground; then it decides what
// the move leaves it able to do.
#include <cstdlib>

#include "ai/action_steps.h"
#include "ai/com.h"
#include "ai/orders.h"
#include "base/dice.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/square.h"
#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/unit_animations.h"
#include "map/map_grid.h"
#include "map/move_areas.h"
#include "map/movement_range.h"
#include "map/routes.h"
#include "map/terrain_queries.h"
#include "rules/support_attack.h"
#include "rules/weapon_choice.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "support/settings.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

enum class Means { Walk, Teleport, Jump };

// Cost in EN of a teleport or a jump: the second word of the feature's data when it has two.
int MeansCost(Unit& unit, TextView feature, int otherwise) {
    const Text& data = unit.FeatureData(feature);
    return LLength(data) == 2 ? StrToLng(LIndex(data, 2)) : otherwise;
}

// Plenty of EN, or enough to keep more than half of it.
bool CanAfford(Unit& unit, int cost) { return unit.EN() > 10 * cost || unit.EN() - cost > unit.MaxEN() / 2; }

bool HasNotMovedYet() { return Commands::SelectedUnitMoveCost == 0; }

// Chooses the means and lays out the squares it reaches; a teleport or a jump is paid for now,
// whether or not the unit then goes anywhere.
Means LayOutRange(Unit& actor, const ActionState& state) {
    if (actor.IsFeatureAvailable(u"テレポート") && HasNotMovedYet()) {
        const int cost = MeansCost(actor, u"テレポート", 40);
        if (CanAfford(actor, cost)) {
            actor.SetEN(static_cast<std::int64_t>(actor.EN()) - cost);
            Map::AreaInTeleport(actor, 0);
            return Means::Teleport;
        }
    }
    if (actor.Area != Area::Air && actor.Area != Area::Space && actor.IsFeatureAvailable(u"ジャンプ") &&
        HasNotMovedYet()) {
        const int cost = MeansCost(actor, u"ジャンプ", 0);
        if (CanAfford(actor, cost)) {
            actor.SetEN(static_cast<std::int64_t>(actor.EN()) - cost);
            Map::AreaInSpeed(actor, true);
            return Means::Jump;
        }
    }
    if (state.reMove) {
        // The second move has only what the first one left.
        const Text command = Commands::SelectedCommand;
        Commands::SelectedCommand = u"再移動";
        Map::AreaInSpeed(actor);
        Commands::SelectedCommand = command;
    } else {
        Map::AreaInSpeed(actor);
    }
    return Means::Walk;
}

bool IsOpen(int x, int y) { return Map::IsInside(x, y) && Map::MaskData(x, y) == Map::kInArea; }

int NearGround(Unit& actor, int x, int y) {
    int score = Map::TerrainHPRecovery(x, y) + Map::TerrainENRecovery(x, y) + 100 * LookForSupport(actor, x, y, false);
    if (actor.Area != Area::Air) {
        score += Map::TerrainHitMod(x, y) + Map::TerrainDamageMod(x, y);
        if (Map::TerrainClass(x, y) == u"水" && actor.IsTransAvailable(u"水")) score += 100;
    }
    return score;
}

constexpr Square kAround[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Square kAroundNearEnemy[] = {{0, 0},  {1, 0},   {-1, 0}, {0, 1},  {0, -1}, {1, 1}, {-1, 1},
                                       {1, -1}, {-1, -1}, {2, 0},  {-2, 0}, {0, 2},  {0, -2}};

// Near an enemy that stands on the goal, terrain counts; farther away only support does.
Square DestinationNear(Unit& actor, Square goal) {
    const Square nearest = Map::SearchNearestPoint(actor, goal.x, goal.y);
    const Unit* atGoal = Map::UnitAtPoint(goal.x, goal.y);
    const bool enemyAtGoal = atGoal != nullptr && actor.IsEnemy(*atGoal);
    const int distance = enemyAtGoal ? Distance(goal, nearest) : 1000;
    const int ownDistance = Distance(goal, Square{actor.X, actor.Y});
    const bool nearEnemy = distance <= 5;
    const std::span<const Square> offsets =
        nearEnemy ? std::span<const Square>{kAroundNearEnemy} : std::span<const Square>{kAround};
    Square chosen = nearest;
    int best = -1;
    for (const Square offset : offsets) {
        const Square square = nearest + offset;
        if (!IsOpen(square.x, square.y) || Distance(goal, square) >= ownDistance) continue;
        const int score =
            nearEnemy ? NearGround(actor, square.x, square.y) : LookForSupport(actor, square.x, square.y, false);
        if (score > best) {
            best = score;
            chosen = square;
        }
    }
    return chosen;
}

// A confused unit wanders: its goal is a random square within its speed.
Square WanderingGoal(Unit& actor) {
    const int sides = actor.Speed() + 1;
    // Rolled one after the other: the order of the dice is part of the game.
    const int right = Dice(sides);
    const int left = Dice(sides);
    const int down = Dice(sides);
    const int up = Dice(sides);
    return {actor.X + right - left, actor.Y + down - up};
}

Square Destination(Unit& actor, const ActionState& state) {
    if (actor.Mode() == u"逃亡") return Map::SearchSafetyPoint(actor, Square{actor.X, actor.Y});
    if (actor.IsConditionSatisfied(u"混乱")) {
        const Square goal = WanderingGoal(actor);
        return Map::SearchNearestPoint(actor, goal.x, goal.y);
    }
    return DestinationNear(actor, Square{state.goalX, state.goalY});
}

// The crew's line, the unit's own animation or effect, else the engine's sound.
void ShowLeap(Unit& actor, TextView means, TextView wave, bool engineAnimation) {
    const bool speaks = IsMessageDefined(actor, means);
    if (speaks) {
        GUI::OpenMessageForm();
        PilotMessage(actor, means);
    }
    const Text featureName = actor.FeatureName(means);
    if (IsAnimationDefined(actor, means, featureName)) {
        PlayAnimation(actor, means, featureName);
    } else if (IsSpecialEffectDefined(actor, means, featureName)) {
        SpecialEffect(actor, means, featureName);
    } else if (engineAnimation && Qel::BattleAnimation) {
        Effect::ShowAnimation(Concat(u"テレポート発動 Whiz.wav ", actor.FeatureName0(means)));
    } else {
        Sound::PlayWave(wave);
    }
    if (speaks) GUI::CloseMessageForm();
}

void Go(Unit& actor, Means means, Square destination) {
    switch (means) {
        case Means::Teleport:
            ShowLeap(actor, u"テレポート", u"Whiz.wav", true);
            actor.Move(destination.x, destination.y, true, false, true);
            Commands::SelectedUnitMoveCost = 1000;
            GUI::RedrawScreen();
            break;
        case Means::Jump:
            ShowLeap(actor, u"ジャンプ", u"Swing.wav", false);
            actor.Move(destination.x, destination.y, true, false, true);
            Commands::SelectedUnitMoveCost = 1000;
            GUI::RedrawScreen();
            break;
        case Means::Walk:
            actor.Move(destination.x, destination.y);
            Commands::SelectedUnitMoveCost = Map::TotalMoveCost(destination.x, destination.y);
            break;
    }
}

bool HasWeaponAgainst(ActionState& state, Unit& target) {
    const int weapon = SelectWeapon(Actor(), target, state.moved ? u"移動後" : u"移動可能").weapon;
    if (weapon <= 0) return false;
    state.weapon = weapon;
    return true;
}

// After the move: attack the ordered target, the unit on the ordered square, or look around.
Step AfterMove(ActionState& state) {
    Unit& actor = Actor();
    if ((actor.EN() == 0 && actor.MaxAction() == 0) || actor.IsConditionSatisfied(u"魅了")) return Step::End;
    const Text mode = actor.Mode();
    if (mode == u"逃亡") return Step::End;
    // Before any ordered attack: a unit that attacks again after its second move would never stop.
    if (state.reMove) return Step::End;
    if (Unit* target = Commands::SelectedTarget; target != nullptr && OrderedUnit(mode) == target) {
        if (!actor.IsEnemy(*target)) {
            state.moved = true;
        } else if (HasWeaponAgainst(state, *target)) {
            return Step::FiringCell;
        }
    } else if (const std::optional<Square> point = PointOrder(mode)) {
        Commands::SelectedTarget = Map::UnitAtPoint(point->x, point->y);
        if (Unit* occupant = Commands::SelectedTarget) {
            if (actor.IsEnemy(*occupant) && HasWeaponAgainst(state, *occupant)) return Step::FiringCell;
            Commands::SelectedTarget = nullptr;
        }
    }
    return Step::Search;
}

}  // namespace

Step MoveTowardGoal(ActionState& state) {
    Commands::SelectedX = state.goalX;
    Commands::SelectedY = state.goalY;
    if (!state.transformed) {
        if (TryTransformForMove()) state.transformed = true;
        if (StopOr(Step::Move) == Step::Stop) return Step::Stop;
    }

    Unit& actor = Actor();
    const Means means = LayOutRange(actor, state);
    if (state.stayAdjacent) MaskAwayFromCharge(actor.Mode());
    const Square destination = Destination(actor, state);
    if (Map::IsInside(destination.x, destination.y) && destination != Square{actor.X, actor.Y}) {
        Go(actor, means, destination);
        if (StopOr(Step::Move) == Step::Stop) return Step::Stop;
        state.moved = true;
        Unit& moved = Actor();
        if (IsTwoWordMode(moved.Mode()) && PointOrder(moved.Mode()) == Square{moved.X, moved.Y}) moved.SetMode(u"待機");
    }
    return AfterMove(state);
}

}  // namespace qel::COM
