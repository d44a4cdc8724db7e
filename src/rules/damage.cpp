/*
 * Turns weapon power and the target's armour into the HP that one hit takes. Damage gathers the
 * shot, its pilots and what the attacker can see into a Hit, derives the armour and then the
 * defence from it, and takes the raw damage through resistance, skills, multipliers and the floor.
 * The steps round to whole numbers as they go, so changing their order changes results. Script
 * formulas can replace the defence, the raw damage and the final value. Absorption becomes a
 * negative number only at the very end, so the steps before it work on the size of the hit.
 */
#include "rules/damage.h"

#include <algorithm>
#include <optional>

#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "rules/battle_formula.h"
#include "rules/defence_features.h"
#include "rules/shot.h"
#include "rules/terrain_adaption.h"
#include "rules/weapon_power.h"
#include "script/expression.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

// Tactics below these leave parts out of an estimate.
constexpr int kSeesAttributes = 140;
constexpr int kSeesArmour = 150;
constexpr int kSeesSpecialPowers = 160;

bool Option(const char16_t* name) { return Expression::IsOptionDefined(name); }

bool OnMoon(const Unit& unit) { return Map::IsMoonSurface(unit.X, unit.Y); }

// What the helpers share during one calculation. It refers to the shot instead of copying it, so
// it must not outlive that shot. Either pilot may be null, and the `sees` flags tell which facts
// an estimate may use.
struct Hit {
    const Shot& shot;
    const Text& s;
    Pilot* p;
    Pilot* q;
    bool seesAttributes;
    bool seesArmour;
    bool seesSpecialPowers;
};

/// The target's own terrain rank; none underground, where nothing is hit.
std::optional<double> TargetFooting(const Unit& t) {
    if (t.Area == Area::Underground) return std::nullopt;
    // This comes after the underground test, so the option evens out the terrain ranks without
    // making an underground target reachable.
    if (Option(u"地形適応命中率修正")) return 1.0;
    double f = 1;
    switch (t.Area.Kind()) {
        case Area::Air: f = AdaptionMod(t, 1); break;
        // Ground on the moon is ranked with index 4, the same one that space uses.
        case Area::Ground: f = AdaptionMod(t, OnMoon(t) ? 4 : 2); break;
        case Area::WaterSurface: f = AdaptionMod(t, 2); break;
        case Area::Underwater: f = AdaptionMod(t, 3); break;
        case Area::Space: f = AdaptionMod(t, 4); break;
        default: break;
    }
    // Even a unit out of its element keeps some defence.
    return f == 0 ? 0.6 : f;
}

double TerrainDamageFactor(const Unit& t) {
    if (t.Area == Area::Air) return 1;
    // Keeps a unit that is off the map away from the terrain lookups below.
    if (!Map::IsInside(t.X, t.Y)) return 1;
    if (OnMoon(t) && t.Area != Area::Ground) return 1;
    // A terrain modifier of 20 leaves 0.8 of the damage; a negative one would raise it.
    return (100 - Map::TerrainDamageMod(t.X, t.Y)) / 100.0;
}

// Rows stand for distances 1 to 11, and columns for the normal, large and small map settings. At
// distance 4 the factors are 0.95, 1 and 0.85.
double DistanceFactor(int d) {
    constexpr double kFactors[11][3] = {
        {1, 1, 1},       {1, 1, 0.95},    {1, 1, 0.9},      {0.95, 1, 0.85},  {0.9, 0.95, 0.8}, {0.85, 0.95, 0.75},
        {0.8, 0.9, 0.7}, {0.8, 0.9, 0.7}, {0.8, 0.85, 0.7}, {0.8, 0.85, 0.7}, {0.8, 0.8, 0.7},
    };
    const int column = Option(u"大型マップ") ? 1 : Option(u"小型マップ") ? 2 : 0;
    // Distance 0 uses the first row and anything beyond 11 the last, so the index stays inside the
    // table.
    return kFactors[std::clamp(d, 1, 11) - 1][column];
}

int Armour(const Hit& hit) {
    Unit& t = hit.shot.target;
    int a = t.Armor();
    if (hit.seesArmour) {
        const int c = ArmourFeatureSum(t, hit.q, hit.s);
        // Degraded armour halves what the features add and not the unit's own armour: 1000 with a
        // feature sum of 300 gives 1150 instead of 1300.
        a += t.IsConditionSatisfied(u"装甲劣化") ? c / 2 : c;
    }
    return a;
}

int WithFortitude(const Hit& hit, int a) {
    const Unit& t = hit.shot.target;
    if (!hit.q || !hit.q->IsSkillAvailable(u"不屈")) return a;
    const bool low = Option(u"防御力倍率低下");
    // The smallest share of HP is tested first, so the strongest bonus that applies is the one
    // used. With 1000 of 4000 HP the eighth (500) fails and the quarter (1000) holds, giving 1.2,
    // or 1.1 under the option.
    if (t.HP() <= t.MaxHP() / 8) return RoundToInt(a * (low ? 1.15 : 1.3));
    if (t.HP() <= t.MaxHP() / 4) return RoundToInt(a * (low ? 1.1 : 1.2));
    if (t.HP() <= t.MaxHP() / 2) return RoundToInt(a * (low ? 1.05 : 1.1));
    return a;
}

int WithArmourPowers(const Hit& hit, int a) {
    const Unit& t = hit.shot.target;
    // The steps that follow only scale the armour, so once it is 0 it stays 0 whatever else is
    // active.
    if (t.IsUnderSpecialPowerEffect(u"無防備")) a = 0;
    if (hit.seesSpecialPowers) {
        // The special power takes precedence over the condition and the two do not stack. Raising
        // and lowering are separate chains, though, so one of each can apply: level 5 up and level
        // 2 down give 1.5 times 0.8.
        if (t.IsUnderSpecialPowerEffect(u"装甲強化")) {
            a = RoundToInt(a * (1 + 0.1 * t.SpecialPowerEffectLevel(u"装甲強化")));
        } else if (t.IsConditionSatisfied(u"防御力ＵＰ")) {
            a = RoundToInt(a * (Option(u"防御力倍率低下") ? 1.25 : 1.5));
        }
        if (t.IsUnderSpecialPowerEffect(u"装甲低下")) {
            a = RoundToInt(a * (1 - 0.1 * t.SpecialPowerEffectLevel(u"装甲低下")));
        } else if (t.IsConditionSatisfied(u"防御力ＤＯＷＮ")) {
            a = RoundToInt(a * 0.75);
        }
    }
    const Unit& attacker = hit.shot.attacker;
    const int w = hit.shot.w;
    // The special power halves the armour and leaves the weapon's own level unread. Without it, a
    // weapon level of 3 leaves seven tenths, and a weapon with no level given leaves half.
    if (attacker.IsUnderSpecialPowerEffect(u"貫通攻撃")) {
        a /= 2;
    } else if (attacker.IsWeaponClassifiedAs(w, u"貫")) {
        a = attacker.IsWeaponLevelSpecified(w, u"貫") ? RoundToInt(a * (10 - attacker.WeaponLevel(w, u"貫"))) / 10
                                                      : a / 2;
    }
    if (hit.seesAttributes) {
        if (Weakness(t, hit.s)) {
            a /= 2;
        } else if (Absorb(t, hit.s) && !Effective(t, hit.s)) {
            // Absorbed hits ignore armour, so the amount that Damage later turns into a gain is
            // not reduced by it.
            a = 0;
        }
    }
    return a;
}

int Defence(const Hit& hit, int a, double f) {
    Unit& t = hit.shot.target;
    if (const auto formula = BattleFormula(u"防御補正", {.me = &t,
                                                         .attacker = &hit.shot.attacker,
                                                         .defender = &t,
                                                         .weapon = hit.shot.w,
                                                         .terrainAdaption = f,
                                                         .armorValue = a})) {
        // The formula's result is final: it already received the armour and the terrain rank, and
        // morale and the pilot's defence are not applied on top.
        return *formula;
    }
    const int morale = hit.q ? hit.q->Morale() + hit.q->MoraleMod : 100;
    // Morale works as a percentage, with 100 neutral and used when there is no pilot. The option
    // halves its swing: at 150 the armour counts for 125 percent instead of 150.
    int e = Option(u"気力効果小") ? MulDiv(a, morale / 2 + 50, 100) : MulDiv(a, morale, 100);
    e = MulDiv(e, hit.q ? hit.q->Defense() : 100, 100);
    return RoundToInt(e * f);
}

int RawDamage(const Hit& hit, int p, int e) {
    const Shot& shot = hit.shot;
    const double g = TerrainDamageFactor(shot.target);
    // By default a power of 3000 against a defence of 1800 on terrain with factor 0.9 gives 1080.
    // The difference can be negative when the defence is higher; Floor deals with that later.
    int damage = BattleFormula(u"ダメージ", {.me = &shot.attacker,
                                             .attacker = &shot.attacker,
                                             .defender = &shot.target,
                                             .weapon = shot.w,
                                             .attackerModifier = p,
                                             .defenderModifier = e,
                                             .terrainAdaption = g})
                     .value_or(RoundToInt((p - e) * g));
    const int d = shot.Distance();
    if (shot.Carries(u"散") && d >= 2) {
        constexpr double kScatter[] = {0.95, 0.9, 0.85, 0.8};
        // Distance 2 takes the first factor, 0.95, and from distance 5 on the last one, 0.8, is
        // kept.
        damage = RoundToInt(damage * kScatter[std::min(d, 5) - 2]);
    }
    if (Option(u"距離修正")) {
        for (const TextView unaffected : {u"実", u"武", u"突", u"接", u"爆"}) {
            // One of these attributes is enough to skip the distance table. Scattering has already
            // been applied by then and remains.
            if (shot.Carries(unaffected)) return damage;
        }
        damage = RoundToInt(damage * DistanceFactor(d));
    }
    return damage;
}

bool ReachesAWeakness(const Hit& hit, std::size_t after) {
    const Unit& t = hit.shot.target;
    const Text list = Concat(t.strEffective, t.strWeakness);
    for (int position = 1; position <= Length(list); ++position) {
        const TextView element = GetClassBundle(list, position);
        if (element.empty() || element == u"物" || element == u"魔") continue;
        if (!CarriesAttribute(hit.s, element)) continue;
        // The element's first occurrence in the weapon's attributes decides, so one that also
        // stands before the limit mark does not count. With npos the place is ignored.
        if (after == Text::npos || hit.s.find(element) > after) return true;
    }
    return false;
}

/// Whether the hit can harm the target at all, by its seals and the target's nature.
bool CanHarm(const Hit& hit) {
    const Shot& shot = hit.shot;
    const Unit& t = shot.target;
    if (shot.Carries(u"封") && !ReachesAWeakness(hit, Text::npos)) return false;
    if (shot.Carries(u"限") && !ReachesAWeakness(hit, hit.s.find(u'限'))) return false;
    if (shot.Carries(u"対")) {
        const int level = RoundToInt(shot.attacker.WeaponLevel(shot.w, u"対"));
        // A level of 0 would divide by zero, so it sets no condition; nor does a target without a
        // pilot.
        if (level > 0 && hit.q && hit.q->Level() % level != 0) return false;
    }
    // These two conditions are left out of an estimate that cannot see attributes, while the other
    // conditions here apply to estimates too.
    if (hit.seesAttributes) {
        if (shot.Carries(u"視") && t.IsConditionSatisfied(u"盲目")) return false;
        if (shot.Carries(u"精") && hit.q && hit.q->Personality() == u"機械") return false;
    }
    if (hit.q && shot.Carries(u"♂") && hit.q->Sex() != u"男性") return false;
    if (hit.q && shot.Carries(u"♀") && hit.q->Sex() != u"女性") return false;
    return true;
}

bool IsImmune(const Hit& hit) {
    const Unit& t = hit.shot.target;
    // Weakness, effectiveness and absorption outrank immunity. Absorption must be excluded here,
    // or Damage would return 0 before it could turn the hit into a gain.
    if (!hit.seesAttributes || Weakness(t, hit.s) || Effective(t, hit.s) || Absorb(t, hit.s)) return false;
    return Immune(t, hit.s);
}

int WithResistance(const Hit& hit, int damage) {
    const Unit& t = hit.shot.target;
    if (!hit.seesAttributes || Weakness(t, hit.s) || Effective(t, hit.s) || Absorb(t, hit.s)) return damage;
    return Resist(t, hit.s) ? damage / 2 : damage;
}

bool Hunts(const Hit& hit, TextView data) {
    const Unit& t = hit.shot.target;
    // Matching starts at the second entry of the skill data, so data with a single entry matches
    // nothing.
    for (int k = 2; k <= ListLength(data); ++k) {
        const TextView word = ListIndex(data, k);
        if (word == t.Name() || word == t.Class0() || word == Concat(u"サイズ", t.Size())) return true;
        if (hit.q && (word == hit.q->Name() || word == hit.q->Sex())) return true;
    }
    return false;
}

int WithPilotSkills(const Hit& hit, int damage) {
    const Shot& shot = hit.shot;
    Pilot* p = hit.p;
    // This stands before the pilot test, so it also helps an attacker without a pilot; everything
    // below needs one.
    if (shot.target.IsConditionSatisfied(u"睡眠")) damage = RoundToInt(damage * 1.5);
    if (!p) return damage;
    const double surge = Option(u"ダメージ倍率低下") ? 1.2 : 1.25;
    // The two bonuses multiply: 1600 becomes 2000 and then 2500 at a factor of 1.25. The unit's
    // feature also depends on the pilot's morale.
    if (p->Morale() >= 130) {
        if (p->IsSkillAvailable(u"潜在力開放")) damage = RoundToInt(damage * surge);
        if (shot.attacker.IsFeatureAvailable(u"ブースト")) damage = RoundToInt(damage * surge);
    }
    // A letter written after "弱", "効" or "剋" names what the hit gives the target, not what it is.
    const auto carriesAnyOf = [&](const Text& letters) {
        for (const char16_t letter : letters) {
            if (CarriesAttribute(hit.s, TextView{&letter, 1})) return true;
        }
        return false;
    };
    if (p->IsSkillAvailable(u"得意技") && carriesAnyOf(p->SkillData(Symbol{u"得意技"})))
        damage = RoundToInt(damage * 1.2);
    if (p->IsSkillAvailable(u"不得手") && carriesAnyOf(p->SkillData(Symbol{u"不得手"})))
        damage = RoundToInt(damage * 0.8);
    if (p->IsSkillAvailable(u"ハンター")) {
        for (int i = 1; i <= p->CountSkill(); ++i) {
            if (p->Skill(i) != u"ハンター") continue;
            if (!Hunts(hit, p->SkillData(i))) continue;
            // Level 2 gives twelve tenths. The division is between whole numbers and cuts the
            // rest: 105 at level 1 gives 1155, then 115. The break lets one matching entry count
            // even if several match.
            damage = RoundToInt((10 + p->SkillLevel(i)) * damage) / 10;
            break;
        }
        if (shot.attacker.HasAnyCondition({u"ハンター付加", u"ハンター付加２"}) &&
            Hunts(hit, p->SkillData(Symbol{u"ハンター"}))) {
            damage = RoundToInt((10 + p->SkillLevel(Symbol{u"ハンター"})) * damage) / 10;
        }
    }
    return damage;
}

int WithMultipliers(const Hit& hit, int damage, bool isSupportAttack) {
    const Unit& a = hit.shot.attacker;
    const Unit& t = hit.shot.target;
    double k = 1;
    if (a.HasAnyCondition({u"攻撃力ＵＰ", u"狂戦士"})) k = Option(u"ダメージ倍率低下") ? 1.2 : 1.25;
    if (!isSupportAttack && hit.seesSpecialPowers) {
        // The condition and the special power do not stack; the larger wins. The target's own
        // level is then added: a factor of 1.25 against power level 10 gives 2, and target level 2
        // makes it 2.2.
        k = std::max(k, 1 + 0.1 * a.SpecialPowerEffectLevel(u"ダメージ増加"));
        k += 0.1 * t.SpecialPowerEffectLevel(u"被ダメージ増加");
    }
    damage = RoundToInt(damage * k);
    if (hit.seesSpecialPowers) {
        // The reductions of both sides are added before they are applied, so levels 3 and 2 leave
        // half. Unlike the increases above, they also hold for support attacks.
        damage = RoundToInt(damage * (1 - 0.1 * a.SpecialPowerEffectLevel(u"ダメージ低下") -
                                      0.1 * t.SpecialPowerEffectLevel(u"被ダメージ低下")));
    }
    if (a.IsConditionSatisfied(u"攻撃力ＤＯＷＮ")) damage = RoundToInt(damage * 0.75);
    if (a.IsConditionSatisfied(u"恐怖")) damage = RoundToInt(damage * 0.8);
    if (isSupportAttack && Option(u"サポートアタックダメージ低下")) damage = RoundToInt(damage * 0.7);
    return damage;
}

bool IsFloorLowered() { return Option(u"ダメージ下限解除") || Option(u"ダメージ下限１"); }

int Floor(int damage, double resistance) {
    // With resistance of 100 or more the hit is not lifted, so complete protection can end at 0
    // instead of 10.
    if (resistance >= 100 || damage >= 10) return damage;
    if (Option(u"ダメージ下限解除")) return std::max(damage, 0);
    if (Option(u"ダメージ下限１")) return std::max(damage, 1);
    return 10;
}

}  // namespace

int Damage(Unit& attacker, int w, Unit& target, bool isTrueValue, bool isSupportAttack) {
    return Damage(Shot{attacker, w, target, isTrueValue}, isSupportAttack);
}

int Damage(const Shot& shot, bool isSupportAttack) {
    Unit& attacker = shot.attacker;
    Unit& target = shot.target;
    const int w = shot.w;
    const Hit hit{shot,
                  attacker.WeaponClass(w),
                  shot.AttackerPilot(),
                  shot.TargetPilot(),
                  !shot.IsBlindEstimate(kSeesAttributes),
                  !shot.IsBlindEstimate(kSeesArmour),
                  !shot.IsBlindEstimate(kSeesSpecialPowers)};

    const int p = WeaponPower(attacker, w, ToWord(target.Area));
    // A weapon with no power against the target's area stops here, before the minimum damage could
    // give it an effect.
    if (p == 0) return 0;
    int a = Armour(hit);
    const auto f = TargetFooting(target);
    if (!f) return 0;
    a = WithFortitude(hit, a);
    a = WithArmourPowers(hit, a);
    const int e = Defence(hit, a, *f);

    // Such a weapon deals its power directly, past armour, terrain, scattering and distance. The
    // harm conditions, resistance, skills and multipliers below still apply to it.
    int damage = shot.Carries(u"固") ? p : RawDamage(hit, p, e);
    if (!CanHarm(hit) || IsImmune(hit)) return 0;
    damage = WithResistance(hit, damage);
    damage = WithPilotSkills(hit, damage);
    damage = WithMultipliers(hit, damage, isSupportAttack);
    const double resistance = hit.seesArmour ? ResistanceFeatureSum(target, hit.q, hit.s) : 0;
    // A resistance of 25 leaves three quarters, and one above 100 turns the value negative. An
    // estimate that cannot see armour uses 0.
    damage = RoundToInt(damage * (100.0 - resistance)) / 100;
    damage =
        BattleFormula(u"最終ダメージ",
                      {.me = &attacker, .attacker = &attacker, .defender = &target, .weapon = w, .lastValue = damage})
            .value_or(damage);
    // Runs after the final formula, so that a low result from the script is lifted as well.
    damage = Floor(damage, resistance);
    if (hit.seesAttributes && !Weakness(target, hit.s) && !Effective(target, hit.s) && Absorb(target, hit.s) &&
        damage > 0) {
        // The target gains half of the hit. Doing this after Floor keeps the negative value from
        // being raised to the minimum: 10 becomes -5.
        damage = -(damage / 2);
    }
    return damage;
}

// Zero and negative values pass through unchanged, so a hit without effect stays at 0 and an
// absorbed one stays a gain.
int LandedDamage(int damage) {
    // The floor options would mean nothing if the exchange raised what they let through.
    if (damage >= 1 && damage <= 9 && !IsFloorLowered()) return 10;
    return damage;
}

}  // namespace qel
