/*
 * Tests an ability against one target: may it act, would it help, is the target near enough.
 * IsAbilityEffective goes from the side to IsAbilityApplicable and then to Judge, which gives a
 * verdict on one effect after another until one says yes. The range questions stand apart from
 * this: one measures from where the user stands, the other reads Map::MaskData, so the area must
 * be marked before it is asked. For a one-square combination ability the first also searches for
 * partners, and on the map it records those it finds in Commands::SelectedPartners.
 */
#include "rules/ability_targeting.h"

#include <algorithm>
#include <cstdlib>

#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/vocabulary.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "rules/combination.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

bool Carries(const Unit& unit, int a, TextView attribute) { return unit.IsAbilityClassifiedAs(a, attribute); }

// Either one lifts an immunity, and either one satisfies 封 and 限.
bool IsWeakOrVulnerable(const Unit& target, TextView attributes) {
    return Weakness(target, attributes) || Effective(target, attributes);
}

/// What the target's crew must be for the attributes that pick their targets.
bool CrewFits(const Unit& unit, int a, Unit& target) {
    // A target without a pilot passes all the crew attributes.
    Pilot* pilot = target.CountPilot() > 0 ? target.MainPilot() : nullptr;
    if (!pilot) return true;
    if (Carries(unit, a, u"対")) {
        // A level that rounds to 0 picks nobody out.
        const int level = RoundToInt(unit.AbilityLevel(a, u"対"));
        // Level 5 picks pilots of level 5, 10, 15 and so on.
        if (level != 0 && pilot->Level() % level != 0) return false;
    }
    if (Carries(unit, a, u"精") && pilot->Personality() == u"機械") return false;
    // A pilot whose sex is neither of the two values fails both ♂ and ♀.
    if (Carries(unit, a, u"♂") && pilot->Sex() != u"男性") return false;
    if (Carries(unit, a, u"♀") && pilot->Sex() != u"女性") return false;
    return true;
}

bool HasEffect(const AbilityData& ability, TextView type) {
    for (int n = 1; n <= ability.CountEffect(); ++n) {
        if (ability.EffectType(n) == type) return true;
    }
    return false;
}

bool IsOnTheRightSide(const Unit& unit, const Unit& target) {
    // Allied parties help one another, while any other party helps only its own. A target passes
    // if either its Party or its Party0 fits.
    if (IsAllySide(unit.Party())) return IsAllySide(target.Party()) || IsAllySide(target.Party0());
    return target.Party() == unit.Party() || target.Party0() == unit.Party();
}

bool HasConditionWithTurnsLeft(const Unit& target, TextView condition) {
    return target.IsConditionSatisfied(condition) && target.ConditionLifetime(condition) > 0;
}

// A list limits the cure to its words, whether or not they are curable by default; an empty list
// means whatever IsCurableCondition accepts. A condition without a positive lifetime never calls
// for a cure.
bool NeedsCure(const Unit& target, TextView list) {
    if (!list.empty()) {
        for (const TextView word : LSplit(list)) {
            if (HasConditionWithTurnsLeft(target, word)) return true;
        }
        return false;
    }
    for (const UnitCondition& condition : target.Conditions().Entries()) {
        if (condition.Lifetime > 0 && IsCurableCondition(condition.Name.text())) return true;
    }
    return false;
}

/// The crew whose pools the recoveries fill: the pilots, the supports and the 追加サポート.
template <typename Test>
bool AnyOfCrew(Unit& target, Test test) {
    // Stops at the first one who passes; an empty crew gives false, so the recovery counts as
    // wasted.
    for (int i = 1; i <= target.CountPilot(); ++i) {
        if (test(i == 1 ? *target.MainPilot() : target.Pilot(i))) return true;
    }
    for (int i = 1; i <= target.CountSupport(); ++i) {
        if (test(target.Support(i))) return true;
    }
    if (target.IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* extra = target.AdditionalSupport(); extra && test(*extra)) return true;
    }
    return false;
}

bool NeedsReload(Unit& target, TextView which) {
    for (int w = 1; w <= target.CountWeapon(); ++w) {
        if (target.Bullet(w) >= target.MaxBullet(w)) continue;
        // The word may be an attribute or a whole weapon nickname, and an empty one means every
        // weapon.
        if (which.empty() || InStrNotNest(target.WeaponClass(w), which) > 0 || target.WeaponNickname(w) == which)
            return true;
    }
    return false;
}

constexpr TextView kSizeScale = u"SS S M L LL XL";

// Steps count from 1, smallest first; 0 means a size off the scale.
int SizeStep(TextView size) {
    for (int i = 1; i <= LLength(kSizeScale); ++i) {
        if (LIndex(kSizeScale, i) == size) return i;
    }
    return 0;
}

// The strict option is looked for first and wins over the other. With neither, sizes may differ by
// one step: M (3) may copy L (4), but S (2) may not. A size off the scale is then not refused.
bool SizesAllowCopy(const Unit& unit, const Unit& target, TextView options) {
    const Text mine = unit.Size();
    const Text theirs = target.Size();
    if (options.find(u"サイズ制限強") != TextView::npos) return mine == theirs;
    if (options.find(u"サイズ制限無し") != TextView::npos) return true;
    const int a = SizeStep(mine);
    const int b = SizeStep(theirs);
    return a == 0 || b == 0 || std::abs(a - b) <= 1;
}

// Yes: the effect would change the target. No: it would be wasted. None: it neither helps nor
// spoils the answer.
enum class Verdict { Yes, No, None };

Verdict Judge(Unit& unit, int a, Unit& target, int n) {
    const AbilityData& ability = unit.Ability(a);
    const Text& type = ability.EffectType(n);
    const double level = ability.EffectLevel(n);
    const Text& data = ability.EffectData(n);
    const auto yesIf = [](bool test) { return test ? Verdict::Yes : Verdict::No; };
    const bool zombie = target.IsConditionSatisfied(u"ゾンビ");
    if (type == u"回復") {
        // Unlike the other recoveries, which abstain at such a level, this one counts as effective
        // even on full HP.
        if (level <= 0) return Verdict::Yes;
        return yesIf(target.HP() < target.MaxHP() && !zombie);
    }
    if (type == u"治癒") return yesIf(NeedsCure(target, data));
    if (type == u"補給") {
        if (level <= 0) return Verdict::None;
        return yesIf(target.EN() < target.MaxEN() && !zombie);
    }
    if (type == u"霊力回復" || type == u"プラーナ回復") {
        if (level <= 0) return Verdict::None;
        // Must precede the use of MainPilot(), which is dereferenced at once.
        if (target.CountPilot() == 0) return Verdict::No;
        Pilot& pilot = *target.MainPilot();
        return yesIf(pilot.Plana() < pilot.MaxPlana());
    }
    if (type == u"ＳＰ回復") {
        if (level <= 0) return Verdict::None;
        return yesIf(AnyOfCrew(target, [](Pilot& p) { return p.SP() < p.MaxSP(); }));
    }
    if (type == u"気力増加") {
        if (level <= 0) return Verdict::None;
        return yesIf(
            AnyOfCrew(target, [](Pilot& p) { return p.Personality() != u"機械" && p.Morale() < p.MaxMorale(); }));
    }
    if (type == u"装填") return yesIf(NeedsReload(target, data));
    if (type == u"付加" || type == u"強化") {
        // The condition's name is the first word of the data with the type added, as in "X付加". 除
        // makes the effect worth repeating on a target that already has it.
        const Text condition = Concat(LIndex(data, 1), type);
        return yesIf(!target.IsConditionSatisfied(condition) || Carries(unit, a, u"除"));
    }
    if (type == u"状態") return yesIf(!target.IsConditionSatisfied(data));
    if (type == u"再行動") {
        // On the user alone it abstains, leaving the answer to the other effects.
        if (unit.AbilityMaxRange(a) == 0) return Verdict::None;
        // Only a target that has used up its actions, and can have some at all, gains from this.
        return yesIf(target.Action() == 0 && target.MaxAction() > 0);
    }
    if (type == u"変身") return yesIf(!target.IsFeatureAvailable(u"ノーマルモード"));
    if (type == u"能力コピー") {
        if (&target == &unit || unit.IsFeatureAvailable(u"ノーマルモード")) return Verdict::No;
        // Both are asked, as each may roll the dice under 混乱.
        const bool hostile = unit.IsEnemy(target);
        const bool hated = target.IsEnemy(unit);
        if (hostile || hated) return Verdict::No;
        return yesIf(SizesAllowCopy(unit, target, data));
    }
    // Effect types not handled above land here, so an ability made only of them is effective on
    // every applicable target on the right side.
    return Verdict::None;
}

int Distance(const Unit& a, const Unit& b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

}  // namespace

bool RefusesRepair(const Unit& target, TextView nickname) {
    const Text& data = target.FeatureData(u"修理不可");
    // The first word is not compared; refusals begin at the second.
    for (int i = 2; i <= LLength(data); ++i) {
        const TextView word = LIndex(data, i);
        if (word.starts_with(u'!')) {
            if (word.substr(1) != nickname) return true;
        } else if (word == nickname) {
            return true;
        }
    }
    return false;
}

bool IsCurableCondition(TextView condition) {
    return std::ranges::find(kCurableConditions, condition) != std::end(kCurableConditions) ||
           IsAttributeSeal(condition);
}

bool IsAbilityApplicable(Unit& unit, int a, Unit& target) {
    const Text& attributes = unit.Ability(a).Class;
    // 封 and 限 come before the test for the user itself, so they bind it too; immunity, blindness
    // and crew do not.
    if (Carries(unit, a, u"封") && !IsWeakOrVulnerable(target, attributes)) return false;
    if (Carries(unit, a, u"限")) {
        // The position counts from 1, so cutting there leaves what follows 限: in "火限水" it is 2 and
        // "水" remains.
        const int at = InStrNotNest(attributes, u"限");
        if (!IsWeakOrVulnerable(target, TextView{attributes}.substr(static_cast<std::size_t>(at)))) return false;
    }
    if (&target == &unit) return !Carries(unit, a, u"援");
    if (Immune(target, attributes) && !IsWeakOrVulnerable(target, attributes)) return false;
    if (Carries(unit, a, u"視") && target.IsConditionSatisfied(u"盲目")) return false;
    if (!CrewFits(unit, a, target)) return false;
    if (!target.IsFeatureAvailable(u"修理不可")) return true;
    // 修理不可 turns away only abilities with a 回復 effect.
    if (!HasEffect(unit.Ability(a), u"回復")) return true;
    return !RefusesRepair(target, unit.AbilityNickname(a));
}

bool IsAbilityEffective(Unit& unit, int a, Unit& target) {
    if (!IsOnTheRightSide(unit, target)) return false;
    if (!IsAbilityApplicable(unit, a, target)) return false;
    // One Yes is enough, a No makes the answer false unless a Yes follows, and None alone leaves
    // it true. Healing an undamaged unit is refused, but the same ability is accepted if it also
    // gives a 状態 the target lacks.
    bool effective = true;
    for (int n = 1; n <= unit.Ability(a).CountEffect(); ++n) {
        switch (Judge(unit, a, target, n)) {
            case Verdict::Yes: return true;
            case Verdict::No: effective = false; break;
            case Verdict::None: break;
        }
    }
    return effective;
}

bool IsTargetWithinAbilityRange(Unit& unit, int a, Unit& target) {
    const int d = Distance(unit, target);
    if (d < unit.AbilityMinRange(a) || d > unit.AbilityMaxRange(a)) return false;
    if (unit.AbilityMaxRange(a) == 1 && Carries(unit, a, u"合") && !Carries(unit, a, u"Ｍ")) {
        // Partners gather around the target's square, not the user's.
        return !CombinationPartner(unit, u"アビリティ", a, target.X, target.Y, false).empty();
    }
    return true;
}

bool IsTargetReachableForAbility(Unit& unit, int a, Unit& target) {
    const int reach = unit.AbilityMaxRange(a);
    for (int x = std::max(target.X - reach, 1); x <= std::min(target.X + reach, Map::MapWidth); ++x) {
        // Steps used along x are no longer left for y, which gives a diamond: with reach 3, two
        // columns off leaves one row each way. The minimum range plays no part.
        const int rest = reach - std::abs(target.X - x);
        for (int y = std::max(target.Y - rest, 1); y <= std::min(target.Y + rest, Map::MapHeight); ++y) {
            if (Map::MaskData(x, y) != Map::kOutOfArea) return true;
        }
    }
    return false;
}

}  // namespace qel
