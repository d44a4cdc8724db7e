// The unit's weapons, ordered by power, with their range and a few letters for their attributes,
// and its abilities; those that cannot be used now are written in the unusable colour.
#include <vector>

#include "base/cp932.h"
#include "base/general_lib.h"
#include "data/weapon_data.h"
#include "rules/availability.h"
#include "rules/combination.h"
#include "rules/weapon_availability.h"
#include "rules/weapon_power.h"
#include "status/panel/status_context.h"
#include "units/unit.h"

namespace qel::Status {
namespace {

// Below this the panel has no room for another line.
constexpr int kLastLineTop = 420;

// What the order is decided by, gathered once per weapon so that comparing entries does not work
// out the power again.
struct WeaponKey {
    int weapon;
    int power;
    int en;
    int bullets;
};

/// Whether j stays behind q when scanning the list from its end.
bool StopsAfter(const WeaponKey& j, const WeaponKey& q) {
    // A weaker entry stops the new one, so power rises down the list: 1200 lands behind 1000 and
    // ahead of 1500.
    if (j.power > q.power) return true;
    if (j.power != q.power) return false;
    // At equal power the lower EN cost comes first: 10 passes 20 but stays behind another 10, so
    // ties keep the unit's own order.
    if (j.en > 0) return j.en >= q.en;
    // Bullets run the other way, the larger count first: 5 stays behind 10. An entry without
    // bullets is passed, since no positive count is <= 0.
    if (j.bullets > 0) return j.bullets <= q.bullets;
    // A weapon that uses neither stays only behind another such weapon and passes those of equal
    // power that use EN or bullets.
    return q.en == 0 && q.bullets == 0;
}

// Inserts each weapon by scanning back from the end to the first entry that stops it. Of two
// weapons of equal power, one with bullets and one using nothing, the later arrival goes ahead, so
// the order of insertion matters and std::sort could not take this comparison.
std::vector<WeaponKey> OrderedWeapons(Unit& unit) {
    std::vector<WeaponKey> order;
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        const WeaponData& data = unit.Weapon(w);
        const WeaponKey key{w, WeaponPower(unit, w), data.ENConsumption, data.Bullet};
        auto at = order.end();
        while (at != order.begin() && !StopsAfter(key, *(at - 1))) --at;
        order.insert(at, key);
    }
    return order;
}

/// Null when the entry is left out; else its colour.
std::optional<Colour> WeaponColour(UnitStatusContext& status, int w) {
    Unit& unit = status.unit;
    if (IsWeaponAvailable(unit, w, u"ステータス")) return status.colours.value;
    if (!unit.IsWeaponMastered(w) || unit.IsDisabled(unit.Weapon(w).Name)) return std::nullopt;
    // A weapon classed 合 is also left out when its combination check fails; any other obstacle
    // only changes the colour.
    if (unit.IsWeaponClassifiedAs(w, u"合") && !IsCombinationAttackAvailable(unit, w, true)) return std::nullopt;
    return status.colours.unusable;
}

std::optional<Colour> AbilityColour(UnitStatusContext& status, int a) {
    Unit& unit = status.unit;
    if (IsAbilityAvailable(unit, a, u"ステータス")) return status.colours.value;
    if (!unit.IsAbilityMastered(a) || unit.IsDisabled(unit.Ability(a).Name)) return std::nullopt;
    if (unit.IsAbilityClassifiedAs(a, u"合") && !IsCombinationAbilityAvailable(unit, a, true)) return std::nullopt;
    return status.colours.unusable;
}

Text WeaponLine(Unit& unit, const WeaponKey& key) {
    const int w = key.weapon;
    // A power of 10000 or more takes its fifth column from the name: 24 + 5 and 25 + 4 both make
    // 29, so the ranges stay aligned.
    const bool large = key.power >= 10000;
    Text line = Concat(RightPaddedString(unit.WeaponNickname(w), large ? 24 : 25),
                       LeftPaddedString(ToText(key.power), large ? 5 : 4));
    const int maxRange = unit.WeaponMaxRange(w);
    const Text range = maxRange < 2 ? Text{u"1"} : Concat(ToText(unit.Weapon(w).MinRange), u"-", ToText(maxRange));
    // Right-aligns the range to end at byte 34. A line already wider than that would give a
    // negative width, hence the 0.
    line += LeftPaddedString(range, std::max(0, 34 - ByteWidth(line)));
    if (maxRange < 2 && unit.IsWeaponClassifiedAs(w, u"Ｑ")) line += u"Q";
    if (maxRange >= 2 && unit.IsWeaponClassifiedAs(w, u"Ｐ")) line += u"P";
    if (unit.IsWeaponClassifiedAs(w, u"Ｍ")) line += u"M";
    // One plus sign per effect; a negative count must become 0 before the cast, which would turn
    // it into a huge length.
    line.append(static_cast<std::size_t>(std::max(0, unit.CountWeaponEffect(w))), u'+');
    return line;
}

Text AbilityLine(Unit& unit, int a) {
    // As wide as a weapon's name and power together, so the ranges of both lists line up.
    Text line = RightPaddedString(unit.AbilityNickname(a), 29);
    const int maxRange = unit.AbilityMaxRange(a);
    if (maxRange == 1) {
        line += u"    1";
        if (unit.IsAbilityClassifiedAs(a, u"Ｑ")) line += u"Q";
        if (unit.IsAbilityClassifiedAs(a, u"Ｍ")) line += u"M";
    } else if (maxRange < 1) {
        line += u"    -";
    } else {
        line += LeftPaddedString(Concat(ToText(unit.AbilityMinRange(a)), u"-", ToText(maxRange)), 5);
        if (unit.IsAbilityClassifiedAs(a, u"Ｐ")) line += u"P";
        if (unit.IsAbilityClassifiedAs(a, u"Ｍ")) line += u"M";
    }
    return line;
}

}  // namespace

void DrawWeaponsAndAbilities(UnitStatusContext& status) {
    Unit& unit = status.unit;
    StatusWriter& lines = status.unitLines;
    lines.MoveDown(8);
    lines.StartLine();
    lines.Write(u"                         ", status.colours.value);
    lines.Write(u"攻撃 射程", status.colours.label);
    lines.EndLine();
    for (const WeaponKey& key : OrderedWeapons(unit)) {
        // Returning, not breaking, means that once the weapons fill the panel no ability is drawn
        // either.
        if (lines.position().y > kLastLineTop) return;
        const auto colour = WeaponColour(status, key.weapon);
        if (!colour) continue;
        lines.StartLine();
        lines.Write(WeaponLine(unit, key), *colour);
        lines.EndLine();
    }
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (lines.position().y > kLastLineTop) return;
        const auto colour = AbilityColour(status, a);
        if (!colour) continue;
        lines.StartLine();
        lines.Write(AbilityLine(unit, a), *colour);
        lines.EndLine();
    }
}

}  // namespace qel::Status
