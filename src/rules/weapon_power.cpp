#include "rules/weapon_power.h"

#include "base/numbers.h"
#include "rules/battle_formula.h"
#include "rules/terrain_adaption.h"
#include "script/expression.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

double HealthShare(const Unit& unit) {
    const int maxHP = unit.MaxHP();
    return maxHP > 0 ? static_cast<double>(unit.HP()) / maxHP : 0;
}

/// The stored power with what the weapon's own attributes add: vigour (体) and spent energy (尽).
int OwnPower(Unit& unit, int w) {
    int p = unit.Slot(w).power;
    if (unit.IsWeaponClassifiedAs(w, u"体")) {
        p = RoundToInt(p + HealthShare(unit) * 100 * unit.WeaponLevel(w, u"体"));
    }
    if (unit.IsWeaponClassifiedAs(w, u"尽")) {
        const int cost = unit.WeaponENConsumption(w);
        if (unit.EN() >= cost) p = RoundToInt(p + static_cast<double>(unit.EN() - cost) * unit.WeaponLevel(w, u"尽"));
    }
    return p;
}

bool FiresMapPower(const Unit& unit, int w) {
    return unit.lngMapAttackPower > 0 && unit.IsWeaponClassifiedAs(w, u"Ｍ");
}

/// A fixed-power weapon ignores the pilot, and its terrain factor always reads the shifted-down
/// column, so that rank "A" leaves its power as written.
int FixedPower(Unit& unit, int w, int p, TextView area) {
    if (area.empty()) return p;
    if (FiresMapPower(unit, w)) p = unit.lngMapAttackPower;
    double f = WeaponAdaption(unit, w, area);
    if (!Expression::IsOptionDefined(u"地形適応修正繰り下げ")) {
        f -= Expression::IsOptionDefined(u"地形適応修正緩和") ? 0.1 : 0.2;
    }
    return f > 0 ? RoundToInt(p * f) : 0;
}

/// A troop fights with the strength it has left: half its power at no HP.
int TroopPower(const Unit& unit, int p) {
    return RoundToInt(p * (50 + 50 * static_cast<double>(unit.HP()) / unit.MaxHP())) / 100;
}

int WithMorale(const Pilot& pilot, int p) {
    const int morale = pilot.Morale() + pilot.MoraleMod;
    if (Expression::IsOptionDefined(u"気力効果小")) return MulDiv(p, morale / 2 + 50, 100);
    return MulDiv(p, morale, 100);
}

int WithPilotStatistic(Unit& unit, int w, const Pilot& pilot, int p) {
    const bool both = unit.IsWeaponClassifiedAs(w, u"複");
    const bool infight = !both && unit.IsWeaponClassifiedAs(w, u"格闘系");
    const int statistic = both ? (pilot.Infight + pilot.Shooting) / 2 : infight ? pilot.Infight : pilot.Shooting;
    if (const auto formula = BattleFormula(
            u"攻撃補正",
            {.me = &unit, .attacker = &unit, .weapon = w, .attackValue = statistic, .weaponPowerValue = p})) {
        return *formula;
    }
    // For both statistics the sum is halved after the product, not before.
    p = both ? MulDiv(p, pilot.Infight + pilot.Shooting, 200) : MulDiv(p, statistic, 100);
    return WithMorale(pilot, p);
}

/// A pilot resolved to the end strikes harder once the unit is down to a quarter.
int WithResolve(Unit& unit, const Pilot& pilot, int p) {
    if (unit.HP() > unit.MaxHP() / 4 || !pilot.IsSkillAvailable(u"覚悟")) return p;
    return RoundToInt(p * (Expression::IsOptionDefined(u"ダメージ倍率低下") ? 1.1 : 1.2));
}

int WithTerrain(Unit& unit, int w, int p, TextView area) {
    if (FiresMapPower(unit, w)) p = unit.lngMapAttackPower;
    const double adaption = WeaponAdaption(unit, w, area);
    if (const auto formula = BattleFormula(
            u"攻撃地形補正",
            {.me = &unit, .attacker = &unit, .weapon = w, .attackValue = p, .terrainAdaption = adaption})) {
        return *formula;
    }
    return RoundToInt(p * adaption);
}

}  // namespace

int WeaponPower(Unit& unit, int w, TextView area) {
    int p = OwnPower(unit, w);
    if (unit.IsWeaponClassifiedAs(w, u"固")) return FixedPower(unit, w, p, area);

    if (unit.IsFeatureAvailable(u"部隊ユニット") && unit.MaxHP() > 0) p = TroopPower(unit, p);
    if (area.empty()) return p;
    // A unit without a pilot has nobody to add a statistic or morale.
    if (const Pilot* pilot = CommanderOf(unit)) {
        p = WithPilotStatistic(unit, w, *pilot, p);
        p = WithResolve(unit, *pilot, p);
    }
    if (area == kInitialPower) return p;
    return WithTerrain(unit, w, p, area);
}

}  // namespace qel
