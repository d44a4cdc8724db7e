/*
 * Works out the chance to hit as one running percentage. HitProbability first lets ForcedRate
 * settle clear cases, then takes BaseRate from attack, evasion, terrain and size, and hands the
 * number through a chain of steps that each return an adjusted rate. Steps that add points
 * alternate with steps that multiply and round, so their order is part of the rules. Battle
 * formulas, where they give an answer, replace the attack value, the evasion value, the base rate
 * or the final rate. The computed rate is kept from falling below 0 but is not capped at 100 here.
 */
#include "rules/hit_probability.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/lists.h"
#include "base/numbers.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "rules/battle_formula.h"
#include "rules/shot.h"
#include "rules/terrain_adaption.h"
#include "script/expression.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

// Tactics below this leave the special powers out of an estimate.
constexpr int kForesight = 160;

bool IsAirborne(const UnitArea& area) { return area == Area::Air || area == Area::Space; }

// Such attacks are reckoned on the target's square: they decide whose terrain FootingFactor looks
// at and how WithAltitude treats a flying target.
bool TakesAttackerToTarget(const Shot& shot) {
    return shot.Carries(u"武") || shot.Carries(u"突") || shot.Carries(u"接");
}

// The order sets the priorities. "無防備" counts even in a blind estimate, the other two do not, and
// "絶対回避" wins over "絶対命中" when both are active.
std::optional<int> ForcedRate(const Shot& shot) {
    if (shot.target.IsUnderSpecialPowerEffect(u"無防備")) return 100;
    if (shot.IsBlindEstimate(kForesight)) return std::nullopt;
    if (shot.target.IsUnderSpecialPowerEffect(u"絶対回避")) return 0;
    if (shot.attacker.IsUnderSpecialPowerEffect(u"絶対命中")) return kSureHit;
    return std::nullopt;
}

// A formula receives the weapon's precision but its answer replaces the whole sum, the base of 100
// included. Otherwise a hit of 150, intuition 150, mobility 80 and precision 10 give 490. Without
// a pilot only mobility, precision and the 100 remain.
int AttackValue(const Shot& shot) {
    const int precision = shot.attacker.WeaponPrecision(shot.w);
    if (const auto formula = BattleFormula(u"命中補正", {.me = &shot.attacker,
                                                         .attacker = &shot.attacker,
                                                         .defender = &shot.target,
                                                         .weapon = shot.w,
                                                         .attackValue = precision})) {
        return *formula;
    }
    const Pilot* pilot = shot.AttackerPilot();
    const int eye = pilot ? pilot->Hit + pilot->Intuition : 0;
    return eye + shot.attacker.Mobility() + precision + 100;
}

// The counterpart of AttackValue, without a fixed base: dodge 140, intuition 140 and mobility 90
// give 370. The formula is evaluated with the target as `me`.
int EvasionValue(const Shot& shot) {
    if (const auto formula = BattleFormula(
            u"回避補正",
            {.me = &shot.target, .attacker = &shot.attacker, .defender = &shot.target, .weapon = shot.w})) {
        return *formula;
    }
    const Pilot* pilot = shot.TargetPilot();
    const int sense = pilot ? pilot->Dodge + pilot->Intuition : 0;
    return sense + shot.target.Mobility();
}

// A terrain modifier of 20 gives 0.8. Flying targets, those in space over the moon's surface and
// those off the map get no cover; the map test must precede the terrain lookup.
double TerrainCover(const Unit& target) {
    if (target.Area == Area::Air) return 1;
    if (target.Area == Area::Space && Map::IsMoonSurface(target.X, target.Y)) return 1;
    if (!Map::IsInside(target.X, target.Y)) return 1;
    return (100 - Map::TerrainHitMod(target.X, target.Y)) / 100.0;
}

/// Under the option that weighs terrain on the hit, the attacker's own rank where it fights;
/// none for the underground, where nothing hits.
std::optional<double> FootingFactor(const Shot& shot) {
    const bool goesThere = TakesAttackerToTarget(shot);
    const Unit& where = goesThere ? shot.target : shot.attacker;
    const Unit& attacker = shot.attacker;
    if (goesThere && shot.target.Area == Area::Air && !IsAirborne(attacker.Area) && !attacker.IsTransAvailable(u"空")) {
        // A grounded attacker striking at a flying target is judged by its air rank, with the
        // weapon's "Ｊ" level passed along.
        return AdaptionMod(attacker, 1, RoundToInt(attacker.WeaponLevel(shot.w, u"Ｊ")));
    }
    switch (where.Area.Kind()) {
        case Area::Air: return AdaptionMod(attacker, 1);
        // Ground on the moon's surface is judged by the same rank as space.
        case Area::Ground: return AdaptionMod(attacker, Map::IsMoonSurface(where.X, where.Y) ? 4 : 2);
        case Area::WaterSurface: return AdaptionMod(attacker, 2);
        case Area::Underwater: return AdaptionMod(attacker, 3);
        case Area::Space: return AdaptionMod(attacker, 4);
        case Area::Underground: return std::nullopt;
        default: return 1.0;
    }
}

// Multiplies the base rate, so larger targets are easier to hit. A size not listed gives 0, and
// with it a base rate of 0 unless the "命中率" formula answers.
double SizeFactor(const Unit& target) {
    const Text size = target.Size();
    if (size == u"SS") return 0.5;
    if (size == u"S") return 0.8;
    if (size == u"M") return 1;
    if (size == u"L") return 1.2;
    if (size == u"LL") return 1.4;
    if (size == u"XL") return 2;
    return 0;
}

double DistanceFactor(int d) {
    // Rows: distance 1 to 11 and more; columns: no map option, large map, small map.
    constexpr double kFactors[11][3] = {
        {1, 1, 1},       {1, 1, 0.9},     {1, 1, 0.8},     {0.9, 1, 0.75},  {0.8, 0.9, 0.7}, {0.7, 0.9, 0.65},
        {0.6, 0.8, 0.6}, {0.6, 0.8, 0.6}, {0.6, 0.7, 0.6}, {0.6, 0.7, 0.6}, {0.6, 0.6, 0.6},
    };
    // Distance 0 is read as 1, and anything beyond 11 as 11, which keeps the index inside the
    // table. At distance 4 a rate of 80 becomes 72 without a map option, 80 on a large map and 60
    // on a small one.
    const int row = std::clamp(d, 1, 11) - 1;
    // The large map wins when both options are defined.
    const int column = Expression::IsOptionDefined(u"大型マップ")   ? 1
                       : Expression::IsOptionDefined(u"小型マップ") ? 2
                                                                    : 0;
    return kFactors[row][column];
}

// Five points for each square past the first, up to 20: distance 3 gives 10, distance 5 or more
// gives 20.
int ScatterBonus(int d) { return d <= 1 ? 0 : std::min(d - 1, 4) * 5; }

/// Counter-measures on the target's side, less those on the attacker's, cost 5 % a level (10 %
/// against homing).
int WithJamming(const Shot& shot, int r) {
    double defending = 0, attacking = 0;
    const Unit& t = shot.target;
    // The squares within 2 on each axis and 3 in all, kept to the map.
    const int left = std::max(t.X - 2, 1);
    const int right = std::min(t.X + 2, Map::MapWidth);
    for (int x = left; x <= right; ++x) {
        // Two squares up and down in the target's column and those beside it, but one in the
        // outermost columns, which trims the corners off the 5 by 5 block.
        const int reach = std::min(2, 3 - std::abs(x - t.X));
        const int bottom = std::min(t.Y + reach, Map::MapHeight);
        for (int y = std::max(t.Y - reach, 1); y <= bottom; ++y) {
            const Unit* u = Map::UnitGrid(x, y);
            if (!u || !u->IsFeatureAvailable(u"ＥＣＭ")) continue;
            const double level = u->FeatureLevel(u"ＥＣＭ");
            if (u->IsAlly(t)) {
                // Only the strongest level on each side counts; several jammers do not add up. A
                // unit allied to both sides counts for the target.
                defending = std::max(defending, level);
            } else if (u->IsAlly(shot.attacker)) {
                attacking = std::max(attacking, level);
            }
        }
    }
    const int k = shot.Carries(u"Ｈ") ? 10 : 5;
    // With levels 3 and 1 a rate of 80 falls to 72, or to 64 for a weapon with "Ｈ". Stronger
    // jamming on the attacker's side only cancels the target's; the floor of 0 keeps it from
    // raising the rate.
    return RoundToInt(r * (100 - k * std::max(defending - attacking, 0.0))) / 100;
}

int WithDistanceAndJamming(const Shot& shot, int r) {
    // Any one of these attributes spares the weapon both the distance factor and the jamming.
    for (const TextView guided : {u"サ", u"有", u"誘", u"追", u"武", u"突", u"接"}) {
        if (shot.Carries(guided)) return r;
    }
    // "Ｈ" and "Ｍ" escape the distance factor only; they are still jammed, "Ｈ" at the doubled cost.
    if (Expression::IsOptionDefined(u"距離修正") && !shot.Carries(u"Ｈ") && !shot.Carries(u"Ｍ")) {
        r = RoundToInt(r * DistanceFactor(shot.Distance()));
    }
    return WithJamming(shot, r);
}

int WithTargetStealth(const Shot& shot, int r) {
    const Unit& t = shot.target;
    if (!t.IsFeatureAvailable(u"ステルス") || shot.attacker.IsFeatureAvailable(u"ステルス無効化")) return r;
    // Stealth works only beyond this reach: with the default 3, a rate of 90 stays as it is at
    // distance 3 and becomes 72 at distance 4.
    const double reach = t.IsFeatureLevelSpecified(u"ステルス") ? t.FeatureLevel(u"ステルス") : 3;
    return shot.Distance() > reach ? RoundToInt(r * 0.8) : r;
}

int WithAltitude(const Shot& shot, int r) {
    const Unit& a = shot.attacker;
    // Only an attacker that is neither in the air nor in space is penalised, and only against a
    // target that is.
    if (!IsAirborne(shot.target.Area) || IsAirborne(a.Area)) return r;
    if (TakesAttackerToTarget(shot)) {
        // Under this option FootingFactor has already weighed the attacker's rank in the base
        // rate; going on would count it twice.
        if (Expression::IsOptionDefined(u"地形適応命中率修正") || a.IsTransAvailable(u"空")) return r;
        int g = a.Adaption(1);
        if (shot.Carries(u"Ｊ")) g = std::min(RoundToInt(g + a.WeaponLevel(shot.w, u"Ｊ")), 4);
        g = std::min(g, 4);
        // Rank 4, the cap, leaves the rate as it is; rank 2 turns 80 into 64.
        return r * (g + 6) / 10;
    }
    if (Expression::IsOptionDefined(u"高度修正") && !shot.Carries(u"空")) return RoundToInt(0.7 * r);
    return r;
}

int WithTerrainExperts(const Shot& shot, int r) {
    const Unit& t = shot.target;
    // Keeps the terrain name from being looked up for a unit off the map.
    if (!Map::IsInside(t.X, t.Y)) return r;
    if (!t.IsFeatureAvailable(u"地形適応")) return r;
    const Text& terrain = Map::TerrainName(t.X, t.Y);
    constexpr Symbol kExpert{u"地形適応"};
    for (int i = t.NextFeatureNamed(kExpert, 0); i != 0; i = t.NextFeatureNamed(kExpert, i)) {
        const Text& data = t.FeatureData(i);
        // Words from the second on are terrain names. The break makes one feature count once even
        // if it repeats a name, while two features that both name the terrain take off 20.
        for (int k = 2; k <= ListLength(data); ++k) {
            if (ListIndex(data, k) == terrain) {
                r -= 10;
                break;
            }
        }
    }
    return r;
}

int WithDodgeFeatures(const Shot& shot, int r) {
    Unit& t = shot.target;
    if (!t.IsFeatureAvailable(u"攻撃回避")) return r;
    const Pilot* pilot = shot.TargetPilot();
    const int morale = pilot ? pilot->Morale() : 0;
    double sum = 0;
    constexpr Symbol kDodge{u"攻撃回避"};
    for (int i = t.NextFeatureNamed(kDodge, 0); i != 0; i = t.NextFeatureNamed(kDodge, i)) {
        const Text& data = t.FeatureData(i);
        if (!t.IsAttributeClassified(ListIndex(data, 2), shot.attacker.WeaponClass(shot.w))) continue;
        if (StrToLng(ListIndex(data, 3)) > morale) continue;
        sum += t.FeatureLevel(i);
    }
    // Levels of the features that cover the weapon add up before they are applied once: levels 1
    // and 2 turn 80 into 80 * 7 / 10 = 56.
    return sum == 0 ? r : RoundToInt(r * (10 - sum)) / 10;
}

bool IsHelpless(const Unit& target) {
    return target.HasAnyCondition({u"行動不能", u"麻痺", u"睡眠", u"石化", u"凍結"}) ||
           target.IsUnderSpecialPowerEffect(u"行動不能");
}

int WithConditions(const Shot& shot, int r) {
    if (!shot.Carries(u"Ｈ") && !shot.Carries(u"追")) {
        for (const Symbol confusion : {Symbol{u"撹乱"}, Symbol{u"恐怖"}, Symbol{u"盲目"}}) {
            // Each condition halves what the last one left and drops the fraction: 75 becomes 37,
            // then 18.
            if (shot.attacker.IsConditionSatisfied(confusion)) r /= 2;
        }
    }
    for (const Symbol opening :
         {Symbol{u"盲目"}, Symbol{u"チャージ"}, Symbol{u"消耗"}, Symbol{u"狂戦士"}, Symbol{u"移動不能"}}) {
        // These compound too: two of them turn 40 into 60 and then 90. "盲目" stands in both lists,
        // lowering the rate on the attacker and raising it on the target.
        if (shot.target.IsConditionSatisfied(opening)) r = RoundToInt(r * 1.5);
    }
    return r;
}

/// A pilot's last reserves: "超底力" or "底力" once the unit is down to a quarter.
int Reserves(Unit& unit, const Pilot* pilot, int strong, int weak) {
    if (!pilot || unit.HP() > unit.MaxHP() / 4) return 0;
    // The stronger skill replaces the weaker; a pilot with both gets only `strong`.
    if (pilot->IsSkillAvailable(u"超底力")) return strong;
    return pilot->IsSkillAvailable(u"底力") ? weak : 0;
}

// Points, not percent of the rate, so when both sides are down to a quarter with the same skill
// the two cancel out.
int WithSkills(const Shot& shot, int r) {
    r += Reserves(shot.attacker, shot.AttackerPilot(), 50, 30);
    return r - Reserves(shot.target, shot.TargetPilot(), 50, 30);
}

int WithSpecialPowers(const Shot& shot, int r) {
    if (shot.IsBlindEstimate(kForesight)) return r;
    const Unit& a = shot.attacker;
    const Unit& t = shot.target;
    const auto level = [](const Unit& unit, Symbol effect) { return unit.SpecialPowerEffectLevel(effect); };
    // The "運動性ＵＰ" condition counts only while the matching special power is absent, for attacker
    // and target alike. The "ＤＯＷＮ" conditions and the lowering powers have no such exclusion and
    // add up.
    if (a.IsUnderSpecialPowerEffect(u"命中強化")) {
        r = RoundToInt(r + 10 * level(a, u"命中強化"));
    } else if (a.IsConditionSatisfied(u"運動性ＵＰ")) {
        r += 15;
    }
    if (t.IsUnderSpecialPowerEffect(u"回避強化")) {
        r = RoundToInt(r - 10 * level(t, u"回避強化"));
    } else if (t.IsConditionSatisfied(u"運動性ＵＰ")) {
        r -= 15;
    }
    if (a.IsConditionSatisfied(u"運動性ＤＯＷＮ")) r -= 15;
    if (t.IsConditionSatisfied(u"運動性ＤＯＷＮ")) r += 15;
    if (a.IsUnderSpecialPowerEffect(u"命中低下")) r = RoundToInt(r - 10 * level(a, u"命中低下"));
    if (t.IsUnderSpecialPowerEffect(u"回避低下")) r = RoundToInt(r + 10 * level(t, u"回避低下"));
    // Comes last because it scales the rate with all points above already counted: level 3 turns
    // 100 into 70.
    if (a.IsUnderSpecialPowerEffect(u"命中率低下")) r = RoundToInt(r * (10 - level(a, u"命中率低下"))) / 10;
    return r;
}

// The formula gets the rate so far as `lastValue`, and its answer replaces it.
int FinalRate(const Shot& shot, int r) {
    if (const auto formula = BattleFormula(u"最終命中率", {.me = &shot.attacker,
                                                           .attacker = &shot.attacker,
                                                           .defender = &shot.target,
                                                           .weapon = shot.w,
                                                           .lastValue = r})) {
        return *formula;
    }
    return r;
}

/// The rate from the statistics, terrain and size, or the author's formula for it.
std::optional<int> BaseRate(const Shot& shot) {
    const int a = AttackValue(shot);
    const int v = EvasionValue(shot);
    double c = TerrainCover(shot.target);
    if (Expression::IsOptionDefined(u"地形適応命中率修正")) {
        const auto footing = FootingFactor(shot);
        // No footing gives no rate at all, and HitProbability answers 0.
        if (!footing) return std::nullopt;
        c *= *footing;
    }
    const double s = SizeFactor(shot.target);
    if (const auto formula = BattleFormula(u"命中率", {.me = &shot.attacker,
                                                       .attacker = &shot.attacker,
                                                       .defender = &shot.target,
                                                       .weapon = shot.w,
                                                       .attackerModifier = a,
                                                       .defenderModifier = v,
                                                       .terrainAdaption = c,
                                                       .sizeModifier = s})) {
        return *formula;
    }
    // With attack 490, evasion 370, cover 0.9 and size "L": 120 * 0.9 * 1.2 = 129.6, rounded to
    // 130. An evasion above the attack makes this negative, which later bonuses may still lift.
    return RoundToInt((a - v) * c * s);
}

}  // namespace

int HitProbability(Unit& attacker, int w, Unit& target, bool isTrueValue) {
    const Shot shot{attacker, w, target, isTrueValue};
    if (const auto forced = ForcedRate(shot)) return *forced;

    const auto base = BaseRate(shot);
    // Ends before any bonus and before the check for helpless targets, so not even those can be
    // hit.
    if (!base) return 0;
    int r = *base;
    // The attacker's own stealth adds 20 points unless a condition on it, or a feature of the
    // target, cancels it.
    if (attacker.IsFeatureAvailable(u"ステルス") && !attacker.IsConditionSatisfied(u"ステルス無効") &&
        !target.IsFeatureAvailable(u"ステルス無効化")) {
        r += 20;
    }
    if (shot.Carries(u"散")) r += ScatterBonus(shot.Distance());
    r = WithDistanceAndJamming(shot, r);
    r = WithTargetStealth(shot, r);
    r = WithAltitude(shot, r);
    r = WithTerrainExperts(shot, r);
    r = WithDodgeFeatures(shot, r);
    // Ahead of the author's final formula, so that it cannot let a sleeping unit dodge.
    if (IsHelpless(target)) return kSureHit;
    r = WithConditions(shot, r);
    r = WithSkills(shot, r);
    r = WithSpecialPowers(shot, r);
    // The floor comes after the final formula, so a negative answer from it also becomes 0.
    return std::max(0, FinalRate(shot, r));
}

}  // namespace qel
