/*
 * Searches the units around a square for the first one willing and able to help. Both searches
 * pass over enemies, roll against the relation between the two pilots, then rule out units that
 * cannot act or have no fitting battle line. They stop at the first match, so the order of
 * neighbours and tests decides both the helper and how many dice are drawn.
 */
#include "battle/support_help.h"

#include "base/dice.h"
#include "battle_fx/pilot_messages.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "rules/shot.h"
#include "rules/support_attack.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

bool IsDisabledForHelp(const Unit& unit) {
    return unit.HasAnyCondition({u"混乱", u"暴走", u"魅了", u"憑依", u"恐怖", u"狂戦士"});
}

/// A fresh roll of ten against the helper's feeling for the helped pilot; drawn for every
/// neighbour that is not hostile.
bool FeelsForEnough(Unit& helper, Unit& helped) {
    // Rolled before the pilots are looked up, so a unit without a commander uses up a roll too. A
    // relation of 7 passes on a roll of 7 or less.
    const int roll = Dice(10);
    const Pilot* own = CommanderOf(helper);
    const Pilot* other = CommanderOf(helped);
    return own && other && own->Relation(*other) >= roll;
}

// The line must mention the other pilot in brackets, by name or by nickname; a general line for
// the situation is not enough.
bool HasLineFor(Unit& speaker, TextView situation, Unit& about, bool ignoreCondition) {
    const Pilot* pilot = CommanderOf(about);
    if (!pilot) return false;
    return IsMessageDefined(speaker, Concat(situation, u"(", pilot->Name(), u")"), ignoreCondition) ||
           IsMessageDefined(speaker, Concat(situation, u"(", pilot->Nickname(), u")"), ignoreCondition);
}

bool SuitsCoverArea(Unit& helper, const Unit& defender) {
    if (helper.Area == defender.Area) return true;
    switch (defender.Area.Kind()) {
        case Area::Air: return helper.Adaption(1) > 0;
        case Area::Ground: return helper.Adaption(2) > 0;
        case Area::Underwater:
        case Area::WaterSurface: return helper.Adaption(3) > 0;
        case Area::Space:
            // The bounds test guards the terrain lookup. On 月面 the helper's means of movement
            // decide instead of its adaption.
            if (Map::IsInside(defender.X, defender.Y) && Map::TerrainClass(defender.X, defender.Y) == u"月面") {
                return helper.IsTransAvailable(u"空") || helper.IsTransAvailable(u"宇宙");
            }
            return helper.Adaption(4) > 0;
        default: return true;
    }
}

}  // namespace

Unit* LookForAttackHelp(Unit& attacker, int tx, int ty) {
    for (Unit* neighbour : NeighbourUnits(tx, ty)) {
        if (!neighbour || attacker.IsEnemy(*neighbour)) continue;
        Unit& n = *neighbour;
        if (!FeelsForEnough(n, attacker)) continue;
        if (n.MaxAction() == 0 || IsDisabledForHelp(n)) continue;
        // Here the attacker speaks about the helper; in the guard search the helper speaks about
        // the defender.
        if (HasLineFor(attacker, u"連携攻撃", n, true)) return &n;
    }
    return nullptr;
}

Unit* LookForGuardHelp(Unit& defender, Unit& attacker, int tw, bool isCritical) {
    for (Unit* neighbour : NeighbourUnits(defender.X, defender.Y)) {
        if (!neighbour || defender.IsEnemy(*neighbour)) continue;
        Unit& n = *neighbour;
        if (!FeelsForEnough(n, defender)) continue;
        if (n.MaxAction() == 0 || IsDisabledForHelp(n)) continue;
        if (!HasLineFor(n, u"かばう", defender, false) || !SuitsCoverArea(n, defender)) continue;
        // The helper has to survive the hit: with 1000 HP it steps in for 999 damage but not for
        // 1000.
        if (DamageInPlaceOf(n, defender, attacker, tw, isCritical) < n.HP()) return &n;
    }
    return nullptr;
}

}  // namespace qel
