/*
 * Estimates a hit by taking the raw damage and passing it through the target's defences in a fixed
 * order: barriers, fields, protections, beam absorption, then the shield. ForEachWorking walks the
 * features of one kind, WorkingStrength decides whether each applies and how strong it is, and a
 * callback either ends the walk with the weapon's number or lowers the running damage. Each stage
 * sees what the one before let through, so changing the order changes the estimate.
 */
#include "rules/expected_damage.h"

#include <cstdlib>
#include <optional>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "rules/damage.h"
#include "rules/defence_option_bonus.h"
#include "rules/shot.h"
#include "rules/terrain_adaption.h"
#include "rules/weapon_power.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

enum class Kind { Barrier, Field, Protection };

struct Stopper {
    Kind kind;
    Symbol feature;
    // The EN the target must have when the third data word is not a number.
    int enIfUnwritten;
};

/// The first word of the data, cut before "Lv": features of one kind share it.
TextView KindWord(TextView data) {
    // Without "Lv" the search gives npos, and the whole first word is kept.
    const TextView first = ListIndex(data, 1);
    return first.substr(0, first.find(u"Lv"));
}

/// The same feature of the attacker, when it stands beside the target; its level, else none.
std::optional<double> NeighboursLevel(Unit& attacker, Unit& target, Symbol feature, TextView data) {
    // Exactly one step along one axis; a diagonal neighbour is at distance 2 and does not count.
    if (std::abs(attacker.X - target.X) + std::abs(attacker.Y - target.Y) != 1) return std::nullopt;
    if (!attacker.IsFeatureAvailable(feature)) return std::nullopt;
    for (int i = attacker.NextFeatureNamed(feature, 0); i != 0; i = attacker.NextFeatureNamed(feature, i)) {
        // The first feature with a matching kind word decides, even if a later one has a higher
        // level.
        if (KindWord(attacker.FeatureData(i)) == KindWord(data)) return attacker.FeatureLevel(i);
    }
    return std::nullopt;
}

// "オーラ*100" splits into the skill "オーラ" and the factor 100; without a star the factor is left to
// DefenceOptionBonus, which takes the smaller set for protections only.
double SkillBonus(Unit& target, TextView word, Kind kind) {
    const std::size_t star = word.find(u'*');
    const TextView skill = word.substr(0, star);
    const std::optional<double> written = star == TextView::npos ? std::nullopt : ParseNumber(word.substr(star + 1));
    return DefenceOptionBonus(target, skill, skill, written, kind == Kind::Protection);
}

/// The strength (level and bonus) of one damage-stopping feature, or none when it does not work.
struct Strength {
    double level;
    double bonus;
};

std::optional<Strength> WorkingStrength(const Shot& shot, const Stopper& stopper, int i) {
    Unit& attacker = shot.attacker;
    Unit& target = shot.target;
    const int w = shot.w;
    const Text& data = target.FeatureData(i);
    // This condition shuts off barriers, fields and protections alike. The exempting marker is
    // searched for in the whole data string, so it works at any position.
    if (target.IsConditionSatisfied(u"バリア無効化") && data.find(u"バリア無効化無効") == Text::npos)
        return std::nullopt;
    const ListReader& words = target.ActiveFeatures().At(i).DataWords();
    if (!target.IsAttributeClassified(words.Index(2), attacker.WeaponClass(w))) return std::nullopt;
    const TextView enWord = words.Index(3);
    // The EN is only compared here, not deducted, since an estimate must leave the target as it
    // was.
    const int en = IsNumber(enWord) ? StrToLng(enWord) : stopper.enIfUnwritten;
    if (target.EN() < en) return std::nullopt;
    const Pilot* pilot = shot.TargetPilot();
    if ((pilot ? pilot->Morale() : 0) < StrToLng(words.Index(4))) return std::nullopt;

    Strength strength{target.FeatureLevel(i), 0};
    bool needsAbility = false;
    std::optional<double> bonus;
    for (int k = 5; k <= words.Length(); ++k) {
        const TextView word = words.Index(k);
        if (word == u"手動") return std::nullopt;
        if (word == u"近接無効") {
            for (const TextView blow : {u"武", u"突", u"接"}) {
                if (attacker.IsWeaponClassifiedAs(w, blow)) return std::nullopt;
            }
        } else if (word == u"相殺") {
            if (NeighboursLevel(attacker, target, stopper.feature, data)) return std::nullopt;
        } else if (word == u"中和") {
            // Own level 3 beside a neighbour's 1 leaves 2; equal levels cancel the feature
            // altogether. A neighbour without a matching feature changes nothing.
            if (const auto other = NeighboursLevel(attacker, target, stopper.feature, data)) {
                strength.level -= *other;
                if (strength.level <= 0) return std::nullopt;
            }
        } else if (word == u"能力必要") {
            needsAbility = true;
        } else if (word == u"バリア無効化無効") {
            // A marker read above, as in the battle; it names no skill.
        } else if (!word.empty() && !IsNumber(word)) {
            // A later skill word overwrites the bonus of an earlier one; they are not added up.
            bonus = SkillBonus(target, word, stopper.kind);
        }
    }
    // Tested after the loop because "能力必要" may stand before or after the skill word it depends on.
    if (needsAbility && bonus.value_or(0) == 0) return std::nullopt;
    strength.bonus = bonus.value_or(0);
    return strength;
}

template <typename Each>
std::optional<int> ForEachWorking(const Shot& shot, const Stopper& stopper, Each each) {
    Unit& target = shot.target;
    if (!target.IsFeatureAvailable(stopper.feature)) return std::nullopt;
    const Symbol name = stopper.feature;
    for (int i = target.NextFeatureNamed(name, 0); i != 0; i = target.NextFeatureNamed(name, i)) {
        if (const auto strength = WorkingStrength(shot, stopper, i)) {
            // An empty result from the callback means "carry on", so several features of one kind
            // act one after another; the first result ends the walk.
            if (const auto result = each(*strength)) return result;
        }
    }
    return std::nullopt;
}

// Needs a target that can act, a pilot with "Ｓ防御", a weapon without a piercing attribute, and a
// shield whose damage is still below its level or that is granted by "盾付加". A true answer also
// guarantees a pilot, which ThroughDefences relies on when it reads the skill level.
bool ShieldHolds(const Shot& shot) {
    Unit& attacker = shot.attacker;
    Unit& target = shot.target;
    // The feature first: it is one bit, and most units lack it.
    if (!target.IsFeatureAvailable(u"盾")) return false;
    const Pilot* q = shot.TargetPilot();
    if (target.MaxAction() <= 0 || !q || !q->IsSkillAvailable(u"Ｓ防御")) return false;
    for (const TextView pierce : {u"精", u"浸", u"殺"}) {
        if (attacker.IsWeaponClassifiedAs(shot.w, pierce)) return false;
    }
    return target.ConditionLevel(u"盾ダメージ") < target.FeatureLevel(u"盾") || target.IsConditionSatisfied(u"盾付加");
}

/// Through the defences; the weapon's number when one of them stops the hit.
int ThroughDefences(const Shot& shot, int d, bool kill) {
    Unit& attacker = shot.attacker;
    Unit& target = shot.target;
    const int w = shot.w;
    const auto stopped = ForEachWorking(shot, {Kind::Barrier, u"バリア", 10}, [&](Strength s) -> std::optional<int> {
        // All or nothing: level 2 without bonus stops 2000 damage, while 2001 passes undiminished
        // to the next barrier.
        if (1000 * s.level + s.bonus >= d) return w;
        return std::nullopt;
    });
    if (stopped) return *stopped;
    const auto absorbed = ForEachWorking(shot, {Kind::Field, u"フィールド", 0}, [&](Strength s) -> std::optional<int> {
        if (500 * s.level + s.bonus >= d) return w;
        // `d` is captured by reference, so the next field meets the reduced damage: 1200 against
        // level 1 leaves 700. A field with neither level nor bonus above 0 leaves the damage
        // alone.
        if (s.level > 0 || s.bonus > 0) d = RoundToInt(d - 500 * s.level - s.bonus);
        return std::nullopt;
    });
    if (absorbed) return *absorbed;
    const auto protectedBy =
        ForEachWorking(shot, {Kind::Protection, u"プロテクション", 10}, [&](Strength s) -> std::optional<int> {
            // The product is rounded first and the integer division then drops the rest: 155
            // against level 1 gives 13950, hence 139.
            d = RoundToInt(d * (100 - 10 * s.level - s.bonus)) / 100;
            if (d < 1) return w;
            return std::nullopt;
        });
    if (protectedBy) return *protectedBy;
    if (attacker.IsWeaponClassifiedAs(w, u"Ｂ") && target.IsFeatureAvailable(u"ビーム吸収")) return w;
    // A kill weapon that the defences have already brought below the target's HP is finished: the
    // 0 becomes 1 further down, and the last check turns it into 0.
    if (kill && d < target.HP()) d = 0;
    if (ShieldHolds(shot)) {
        const int per = attacker.IsWeaponClassifiedAs(w, u"破") ? 50 : 100;
        // Skill level 2 takes off (2 + 4) * 100 = 600, or 300 against a weapon with "破".
        d = RoundToInt(d - (shot.TargetPilot()->SkillLevel(Symbol{u"Ｓ防御"}) + 4) * per);
    }
    if (d < 1) d = 1;
    // Repeated after the shield, which may have pushed a kill that was still good below the
    // target's HP.
    if (kill && d < target.HP()) return 0;
    return d;
}

}  // namespace

int ExpDamage(Unit& attacker, int w, Unit& target, bool isTrueValue, double damageFactor) {
    if (WeaponPower(attacker, w, u"") <= 0) return 0;
    const Shot shot{attacker, w, target, isTrueValue};
    const bool kill = shot.Carries(u"殺");
    int d = Damage(shot, false);
    // Scaled before the defences, so that they meet the enlarged or reduced hit. Kill weapons
    // ignore the factor.
    if (damageFactor > 0 && !kill) d = RoundToInt(d * damageFactor);
    if (kill && d < target.HP()) return 0;
    // Separates a hit that cannot affect the target, which gives 0, from one that is merely too
    // weak. Only the latter goes on to report the weapon's number.
    if (d <= 0) {
        for (const TextView only : {u"封", u"限", u"♂", u"♀"}) {
            if (shot.Carries(only)) return 0;
        }
        const Text& s = attacker.WeaponClass(w);
        if (WeaponAdaption(attacker, w, ToWord(target.Area)) == 0 || Immune(target, s) || Absorb(target, s)) return 0;
        // A hit that does no harm is still reported as a possible one.
        return w;
    }
    // From here on the damage is positive. These two cases skip every defence, the shield
    // included.
    if (shot.Carries(u"無") || attacker.IsUnderSpecialPowerEffect(u"防御能力無効化")) return d;
    // A blind estimate reports the damage as if the target had no defences.
    if (shot.IsBlindEstimate(150)) return d;
    return ThroughDefences(shot, d, kill);
}

}  // namespace qel
