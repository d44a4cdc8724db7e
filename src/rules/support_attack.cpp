/*
 * Chooses the neighbour that joins a unit's attack or takes a blow for it, and scores a square by
 * the support to be had there. The searches start from NeighbourUnits, so they look no further
 * than four squares. The two that choose a unit compare the support it has already given with a
 * limit drawn from its main pilot's skill levels, then sift by condition, side and team and weigh
 * weapons or damage. LookForSupportGuard relies on DamageInPlaceOf, which puts the candidate in
 * the defender's place for a moment to foresee the blow.
 */
#include "rules/support_attack.h"

#include <initializer_list>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/square.h"
#include "base/symbol.h"
#include "map/map_grid.h"
#include "rules/critical.h"
#include "rules/expected_damage.h"
#include "rules/shot.h"
#include "rules/weapon_availability.h"
#include "rules/weapon_power.h"
#include "script/expression.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

/// The main pilot's level of a skill, 0 without a pilot.
double CrewLevel(Unit& unit, Symbol skill) {
    const Pilot* pilot = CommanderOf(unit);
    return pilot ? pilot->SkillLevel(skill) : 0;
}

bool HasSkill(Unit& unit, std::initializer_list<Symbol> skills) {
    const Pilot* pilot = CommanderOf(unit);
    if (!pilot) return false;
    for (const Symbol skill : skills) {
        if (pilot->IsSkillAvailable(skill)) return true;
    }
    return false;
}

// Empty both without a pilot and without the チーム skill, so callers read an empty text as belonging
// to no team.
Text Team(Unit& unit) {
    const Pilot* pilot = CommanderOf(unit);
    return pilot && pilot->IsSkillAvailable(u"チーム") ? pilot->SkillData(u"チーム") : Text{};
}

bool IsDisabledForSupport(const Unit& unit) { return unit.HasAnyCondition({u"混乱", u"暴走", u"恐怖", u"狂戦士"}); }

bool RefusedInAutoDefense(Unit& unit, int w) {
    // Unless the weapon has 永, its last round is kept back, and so is any magazine of 2 or 3
    // rounds.
    if (!unit.IsWeaponClassifiedAs(w, u"永") &&
        (unit.Bullet(w) == 1 || unit.MaxBullet(w) == 2 || unit.MaxBullet(w) == 3)) {
        return true;
    }
    const int cost = unit.WeaponENConsumption(w);
    // With 60 EN of 200, a cost of 30 is refused as half of what is left, while 29 passes both
    // limits.
    if (cost > 0 && (cost >= unit.EN() / 2 || cost >= unit.MaxEN() / 4)) return true;
    return unit.IsWeaponClassifiedAs(w, u"尽");
}

bool QualifiesForSupport(Unit& supporter, int w, Unit& target) {
    if (supporter.IsWeaponClassifiedAs(w, u"Ｍ") || supporter.IsWeaponClassifiedAs(w, u"合")) return false;
    if (!IsWeaponAvailable(supporter, w, u"移動前") || !IsTargetWithinRange(supporter, w, target)) return false;
    // The stricter tests below hold only when Party() and Party0() are both Ally.
    if (supporter.Party() != Side::Ally || supporter.Party0() != Side::Ally) return true;
    if (supporter.IsWeaponClassifiedAs(w, u"自")) return false;
    return !Qel::AutoDefense || !RefusedInAutoDefense(supporter, w);
}

// The rule is not mutual: an Npc unit may support whatever IsAllySide accepts, but an Ally unit
// supports only Ally.
bool SupportsSide(Side supporter, Side supported) {
    if (supporter == Side::Npc) return IsAllySide(supported);
    return supporter == supported;
}

/// A guard that is not of the defender's area must be able to be in it.
bool SuitsArea(Unit& guard, const Unit& defender) {
    if (guard.Area == defender.Area) return true;
    switch (defender.Area.Kind()) {
        case Area::Air: return guard.IsTransAvailable(u"空");
        case Area::Ground: return guard.Adaption(2) > 0;
        case Area::Underwater:
        case Area::WaterSurface: return guard.Adaption(3) > 0;
        case Area::Space: return guard.Adaption(4) > 0;
        default: return true;
    }
}

bool GuardsSide(Side guard, Side defender) {
    if (guard == Side::Ally) {
        if (Expression::IsOptionDefined(u"対ＮＰＣサポートガード無効")) return defender == Side::Ally;
        return IsAllySide(defender);
    }
    if (guard == Side::Npc) return IsAllySide(defender);
    return guard == defender;
}

Text Personality(Unit& unit) {
    const Pilot* pilot = CommanderOf(unit);
    return pilot ? pilot->Personality() : Text{};
}

// Only the supporter's team binds: one without a team may support anyone, one with a team needs
// the same team on the other side.
bool TeamsDiffer(Unit& supporter, Unit& supported) {
    const Text team = Team(supporter);
    return !team.empty() && team != Team(supported);
}

bool WouldNotGuard(Unit& defender, Unit& attacker, int tw) {
    const int expected = ExpDamage(attacker, tw, defender, true);
    // For an Ally defender outside automatic defence the size of the blow is no reason to go
    // without a guard.
    if (defender.Party() == Side::Ally && !Qel::AutoDefense) return false;
    // Both limits must hold: at 400 HP of 1000, an expected 49 is too little to call a guard,
    // while 50 is enough.
    if (attacker.IsNormalWeapon(tw)) return expected < defender.MaxHP() / 20 && expected < defender.HP() / 5;
    // A weapon that is not a normal one is judged by its critical chance instead of its damage.
    return CriticalProbability(attacker, tw, defender) > 0;
}

}  // namespace

// Slot i belongs to step i of kNeighbourSteps; it stays null when the square is off the map or
// empty, so callers must test each slot.
std::array<Unit*, 4> NeighbourUnits(int x, int y) {
    std::array<Unit*, 4> units{};
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Square square = Square{x, y} + kNeighbourSteps[i];
        if (Map::IsInside(square.x, square.y)) units[i] = Map::UnitGrid(square.x, square.y);
    }
    return units;
}

int DamageInPlaceOf(Unit& supporter, Unit& defender, Unit& attacker, int tw, bool critical) {
    // The guard is taken to defend, which halves the damage, unless it cannot or the weapon has 殺.
    // With a critical hit the factor becomes 0.5 × 1.5 = 0.75, or 0.6 under the option.
    double factor = supporter.IsFeatureAvailable(u"防御不可") || attacker.IsWeaponClassifiedAs(tw, u"殺") ? 1 : 0.5;
    if (critical) factor *= Expression::IsOptionDefined(u"ダメージ倍率低下") ? 1.2 : 1.5;
    const int x = supporter.X, y = supporter.Y;
    const UnitArea area = supporter.Area;
    // Position and area are fields that the estimate reads from the unit itself, so they are
    // changed for the call and must be put back before returning. The map grid is not touched.
    supporter.X = defender.X;
    supporter.Y = defender.Y;
    supporter.Area = defender.Area;
    const int expected = ExpDamage(attacker, tw, supporter, true, factor);
    supporter.X = x;
    supporter.Y = y;
    supporter.Area = area;
    return expected;
}

int MaxSupportAttack(Unit& unit) {
    // The higher of the two skills counts, not their sum: levels 2 and 3 allow 3.
    return std::max(RoundToInt(CrewLevel(unit, u"援護攻撃")), RoundToInt(CrewLevel(unit, u"援護")));
}

int MaxSupportGuard(Unit& unit) {
    return std::max(RoundToInt(CrewLevel(unit, u"援護防御")), RoundToInt(CrewLevel(unit, u"援護")));
}

int MaxSyncAttack(Unit& unit) { return RoundToInt(CrewLevel(unit, u"統率")); }

int MaxCounterAttack(Unit& unit) {
    const Pilot* pilot = CommanderOf(unit);
    if (!pilot) return 0;
    if (pilot->IsSkillAvailable(u"先手必勝")) {
        const Text data = pilot->SkillData(u"先手必勝");
        // The morale needed is the second item when the skill data have exactly two, else 120.
        const int threshold = LLength(data) == 2 ? StrToLng(LIndex(data, 2)) : 120;
        if (pilot->Morale() >= threshold) return 1000;
    }
    return RoundToInt(pilot->SkillLevel(u"カウンター"));
}

Unit* LookForSupportAttack(Unit& unit, Unit* target) {
    if (unit.IsConditionSatisfied(u"混乱")) return nullptr;
    if (target && unit.Party() == target->Party()) return nullptr;
    Unit* chosen = nullptr;
    // Below 0, so that a weapon of power 0 can still be chosen.
    int bestPower = -1;
    for (Unit* neighbour : NeighbourUnits(unit.X, unit.Y)) {
        if (!neighbour) continue;
        Unit& n = *neighbour;
        if (n.UsedSupportAttack >= MaxSupportAttack(n) || n.Action() == 0) continue;
        if (IsDisabledForSupport(n) || n.IsConditionSatisfied(u"踊り")) continue;
        if (!SupportsSide(n.Party(), unit.Party()) || TeamsDiffer(n, unit)) continue;
        // Without a target there is no weapon to weigh, and the first neighbour that passes the
        // tests above is returned.
        if (!target) return &n;
        const TextView area = ToWord(target->Area);
        for (int w = n.CountWeapon(); w >= 1; --w) {
            const int power = WeaponPower(n, w, area);
            // Only a greater power replaces the choice, so on a tie the earlier neighbour stays.
            // The power is compared first, which spares weaker weapons the range and availability
            // tests.
            if (power <= bestPower || !QualifiesForSupport(n, w, *target)) continue;
            bestPower = power;
            chosen = &n;
        }
    }
    return chosen;
}

Unit* LookForSupportGuard(Unit& defender, Unit& attacker, int tw) {
    if (attacker.IsWeaponClassifiedAs(tw, u"Ｍ") || attacker.IsUnderSpecialPowerEffect(u"サポートガード無効化")) {
        return nullptr;
    }
    const Side side = defender.Party();
    if (side == attacker.Party() || (side == Side::Npc && attacker.Party() == Side::Ally)) {
        // When struck by its own side, or an Npc unit by Ally, the defender is guarded only while
        // it is on its Party0() side and not under 暴走.
        if (side != defender.Party0() || defender.IsConditionSatisfied(u"暴走")) return nullptr;
    }
    if (WouldNotGuard(defender, attacker, tw)) return nullptr;
    // A normal weapon is assumed to land a critical hit, so the guard is judged by the worse case.
    const bool critical = attacker.IsNormalWeapon(tw);
    const bool defenderIsMachine = Personality(defender) == u"機械";
    Unit* chosen = nullptr;
    for (Unit* neighbour : NeighbourUnits(defender.X, defender.Y)) {
        if (!neighbour || neighbour == &attacker) continue;
        Unit& n = *neighbour;
        if (n.UsedSupportGuard >= MaxSupportGuard(n) || n.MaxAction() == 0) continue;
        if (n.IsUnderSpecialPowerEffect(u"サポートガード不能") || IsDisabledForSupport(n)) continue;
        // The suitable guard with the most HP wins, and the earlier one on a tie.
        if (chosen && chosen->HP() >= n.HP()) continue;
        if (!GuardsSide(n.Party(), side) || TeamsDiffer(n, defender) || !SuitsArea(n, defender)) continue;
        if (defenderIsMachine && Personality(n) != u"機械") continue;
        const int expected = DamageInPlaceOf(n, defender, attacker, tw, critical);
        // A guard of higher boss rank than the defender steps in only for a slight blow.
        if (n.BossRank() > defender.BossRank() && !(expected < n.MaxHP() / 20 && expected < n.HP() / 5)) continue;
        // The guard must survive the blow, unless its boss rank is below the defender's: then it
        // may be sacrificed.
        if (expected < n.HP() || n.BossRank() < defender.BossRank()) chosen = &n;
    }
    return chosen;
}

int LookForSupport(Unit& unit, int tx, int ty, bool forAttack) {
    const int m = HasSkill(unit, {u"援護", u"援護攻撃", u"援護防御", u"指揮", u"広域サポート"}) ? 1 : 0;
    const bool commands = HasSkill(unit, {u"統率"});
    int score = 0;
    for (Unit* neighbour : NeighbourUnits(tx, ty)) {
        if (!neighbour || neighbour == &unit) continue;
        Unit& n = *neighbour;
        if (IsDisabledForSupport(n) || unit.IsEnemy(n) || n.IsEnemy(unit)) continue;
        const Text team = Team(n);
        // Teams clash here only if both units have one, unlike in TeamsDiffer.
        if (!team.empty() && !Team(unit).empty() && team != Team(unit)) continue;
        const bool canAct = n.Action() > 0;
        // When the score is not for an attack, only neighbours with no action left count.
        if (!forAttack && canAct) continue;
        score += m;
        if (HasSkill(n, {u"援護", u"援護攻撃"})) {
            // A unit with both 援護 and 統率, beside one neighbour with 援護 that can still act, scores
            // 1 + 3 = 4 for an attack; without 統率 it scores 3.
            score += forAttack && canAct ? (commands ? 3 : 2) : 1;
        } else if (HasSkill(n, {u"援護防御", u"指揮", u"広域サポート"})) {
            score += 1;
        }
    }
    return score;
}

}  // namespace qel
