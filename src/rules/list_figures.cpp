/*
 * Matches a figure word against one literal after another and reads the number from the unit or
 * pilot; a word that matches none gives an empty result. The two weapon figures scan the unit's
 * weapon list anew at each request.
 */
#include "rules/list_figures.h"

#include <algorithm>

#include "data/weapon_data.h"
#include "rules/weapon_power.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

bool CountsInBest(Unit& unit, int w) {
    return unit.IsWeaponMastered(w) && !unit.IsDisabled(unit.Weapon(w).Name) && !unit.IsWeaponClassifiedAs(w, u"合");
}

}  // namespace

int BestWeapon(Unit& unit, bool byPower) {
    int best = 0;
    // Weapon numbers start at 1 and include CountWeapon() itself.
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        // The filter comes first, so no power is worked out for a weapon that does not count.
        if (CountsInBest(unit, w)) best = std::max(best, byPower ? WeaponPower(unit, w) : unit.WeaponMaxRange(w));
    }
    return best;
}

std::optional<double> UnitFigure(Unit& unit, TextView key) {
    if (key == u"ランク") return unit.Rank();
    if (key == u"ＨＰ") return unit.HP();
    if (key == u"ＥＮ") return unit.EN();
    if (key == u"装甲") return unit.Armor();
    if (key == u"運動性") return unit.Mobility();
    if (key == u"移動力") return unit.Speed();
    // A unit with no weapon that counts gives 0 here, not an empty result.
    if (key == u"最大攻撃力") return BestWeapon(unit, true);
    if (key == u"最長射程") return BestWeapon(unit, false);
    return std::nullopt;
}

std::optional<double> PilotFigure(const Pilot& pilot, TextView key) {
    if (key == u"ＳＰ") return pilot.MaxSP();
    if (key == u"格闘") return pilot.Infight;
    if (key == u"射撃") return pilot.Shooting;
    if (key == u"命中") return pilot.Hit;
    if (key == u"回避") return pilot.Dodge;
    if (key == u"技量") return pilot.Technique;
    if (key == u"反応") return pilot.Intuition;
    return std::nullopt;
}

}  // namespace qel
