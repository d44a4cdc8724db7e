/*
 * Adds up how much the special effects in a weapon's class text would do to one target.
 * SpecialEffectWeight cuts the text into elements and feeds them to an EffectTally, which drops
 * those the target is immune to and looks the others up in the tables of plain and levelled
 * effects, or treats them as 弱, 効 or 剋 followed by an attribute. A plain effect adds its weight
 * only if its test says that it would change something. The tally holds the running sum and the
 * flags that let 弱 and 効 count once, so it serves a single weapon and target.
 */
#include "rules/special_effect_worth.h"

#include <cstddef>
#include <cstdlib>
#include <optional>

#include "base/general_lib.h"
#include "base/numbers.h"
#include "data/feature.h"
#include "data/vocabulary.h"
#include "rules/planned_reach.h"
#include "rules/shot.h"
#include "rules/weapon_availability.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// These three act on the attribute written after them, so they are looked up by that attribute and
// not in the effect tables.
constexpr bool IsClassPrefix(char16_t c) { return c == u'弱' || c == u'効' || c == u'剋'; }

// Rank 0 is already a boss; only a negative rank marks an ordinary unit.
bool IsBoss(const Unit& unit) { return unit.BossRank() >= 0; }
bool HasWeapon(const Unit& unit) { return unit.CountWeapon() > 0; }
bool CanMove(const Unit& unit) { return unit.Speed() >= 1; }

// A unit without a main pilot has no feelings either, which makes 脱 and Ｄ worth nothing against
// it.
bool HasFeelings(Unit& target) {
    const Pilot* pilot = CommanderOf(target);
    return pilot && pilot->Personality() != u"機械";
}

// Silence matters only to a target with a spell or a sound (音) among its weapons or abilities; the
// first one found settles it.
bool CastsOrSings(const Unit& target) {
    for (int w = 1; w <= target.CountWeapon(); ++w) {
        if (target.IsSpellWeapon(w) || target.IsWeaponClassifiedAs(w, u"音")) return true;
    }
    for (int a = 1; a <= target.CountAbility(); ++a) {
        if (target.IsSpellAbility(a) || target.IsAbilityClassifiedAs(a, u"音")) return true;
    }
    return false;
}

// An area barrier counts at once, whatever its data say. The four personal kinds count unless
// their data hold バリア無効化無効, and a single one without that word is enough even if others carry it.
bool HasBreakableBarrier(const Unit& target) {
    if (target.IsFeatureAvailable(u"広域バリア") || target.IsFeatureAvailable(u"広域フィールド")) return true;
    const UnitFeatureList& features = target.ActiveFeatures();
    for (int i = 1; i <= features.Count(); ++i) {
        const FeatureData& feature = features.At(i);
        const TextView name = feature.Name;
        if (name != u"バリア" && name != u"バリアシールド" && name != u"フィールド" &&
            name != u"アクティブフィールド") {
            continue;
        }
        if (!Contains(feature.StrData, u"バリア無効化無効")) return true;
    }
    return false;
}

bool CarriesRemovableBoost(const Unit& target) {
    for (const UnitCondition& condition : target.Conditions().Entries()) {
        const TextView name = condition.Name.text();
        // A condition with a lifetime below 1 is not counted as removable, whatever its name.
        if (condition.Lifetime < 1) continue;
        if (Contains(name, u"付加") || Contains(name, u"強化") || Contains(name, u"ＵＰ")) return true;
    }
    return false;
}

/// Copying works only on a body of about the same size: one step either way.
bool IsCopyableSize(const Unit& unit, const Unit& target) {
    // The two unreadable cases differ: an own size that does not parse allows the copy, while a
    // target size that does not parse forbids it.
    const std::optional<UnitSize> own = ParseSize(unit.Size());
    if (!own) return true;
    const std::optional<UnitSize> other = ParseSize(target.Size());
    return other && std::abs(static_cast<int>(*own) - static_cast<int>(*other)) <= 1;
}

using Counts = bool (*)(Unit& unit, Unit& target);

// One row of the table: the weight is added whole when `counts` returns true, else not at all. The
// tests capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
struct PlainEffect {
    TextView element;
    double weight;
    Counts counts;
};

// Effects whose worth is one figure, with the test that says whether it would change anything.
constexpr PlainEffect kPlainEffects[] = {
    {u"縛", 0.5, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"行動不能"); }},
    {u"Ｓ", 0.3, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"行動不能"); }},
    {u"眠", 0.3, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"睡眠"); }},
    {u"痺", 0.7, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"麻痺"); }},
    {u"不", 0.2, [](Unit&, Unit& t) { return HasWeapon(t) && !t.IsConditionSatisfied(u"攻撃不能"); }},
    {u"止", 0.2, [](Unit&, Unit& t) { return CanMove(t) && !t.IsConditionSatisfied(u"移動不能"); }},
    {u"石", 1, [](Unit&, Unit& t) { return !IsBoss(t) && !t.IsConditionSatisfied(u"石化"); }},
    {u"凍", 0.5, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"凍結"); }},
    {u"乱", 0.5, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"混乱"); }},
    {u"撹", 0.2, [](Unit&, Unit& t) { return HasWeapon(t) && !t.IsConditionSatisfied(u"撹乱"); }},
    {u"恐", 0.4, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"恐怖"); }},
    {u"魅", 0.6, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"魅了"); }},
    {u"憑", 1, [](Unit&, Unit& t) { return !IsBoss(t); }},
    {u"黙", 0.3, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"沈黙") && CastsOrSings(t); }},
    {u"盲", 0.3, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"盲目"); }},
    {u"毒", 0.3, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"毒"); }},
    {u"踊", 0.3, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"踊り"); }},
    {u"狂", 0.3, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"狂戦士"); }},
    {u"ゾ", 0.3, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"ゾンビ"); }},
    {u"害", 0.4,
     [](Unit&, Unit& t) {
         // Blocking recovery is worth something only against a unit that has a recovery feature to
         // lose.
         return !t.IsConditionSatisfied(u"回復不能") &&
                (t.IsFeatureAvailable(u"ＨＰ回復") || t.IsFeatureAvailable(u"ＥＮ回復"));
     }},
    {u"劣", 0.3, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"装甲劣化"); }},
    {u"中", 0.3, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"バリア無効化") && HasBreakableBarrier(t); }},
    {u"除", 0.3, [](Unit&, Unit& t) { return CarriesRemovableBoost(t); }},
    {u"即", 1, [](Unit&, Unit& t) { return !IsBoss(t); }},
    {u"告", 0.4, [](Unit&, Unit& t) { return !IsBoss(t); }},
    {u"脱", 0.2, [](Unit&, Unit& t) { return HasFeelings(t); }},
    {u"Ｄ", 0.25, [](Unit&, Unit& t) { return HasFeelings(t); }},
    {u"低攻", 0.2, [](Unit&, Unit& t) { return HasWeapon(t) && !t.IsConditionSatisfied(u"攻撃力ＤＯＷＮ"); }},
    {u"低防", 0.2, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"防御力ＤＯＷＮ"); }},
    {u"低運", 0.1, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"運動性ＤＯＷＮ"); }},
    {u"低移", 0.1, [](Unit&, Unit& t) { return CanMove(t) && !t.IsConditionSatisfied(u"移動力ＤＯＷＮ"); }},
    {u"盗", 0.5, [](Unit&, Unit& t) { return !t.IsConditionSatisfied(u"すかんぴん"); }},
    {u"写", 1,
     [](Unit& u, Unit& t) { return !IsBoss(t) && !u.IsFeatureAvailable(u"ノーマルモード") && IsCopyableSize(u, t); }},
    {u"化", 1, [](Unit& u, Unit& t) { return !IsBoss(t) && !u.IsFeatureAvailable(u"ノーマルモード"); }},
};

/// 衰 and 滅 take a share of what is left, by their level; a boss loses less.
struct LevelledEffect {
    // Both arrays are indexed by level less one, so they cover levels 1 to 3.
    TextView element;
    double byLevel[3];
    double againstBoss[3];
};

constexpr LevelledEffect kLevelledEffects[] = {
    {u"衰", {0.25, 0.5, 0.75}, {0.125, 0.25, 0.5}},
    {u"滅", {0.125, 0.25, 0.5}, {0.0625, 0.125, 0.25}},
};

// The level is rounded before it picks a column: 衰 at level 2 gives 0.5 against an ordinary unit
// and 0.25 against a boss. A level outside 1 to 3 gives 0, which also keeps the index within the
// arrays.
double LevelledWeight(const LevelledEffect& effect, Unit& unit, int w, Unit& target) {
    const int level = RoundToInt(unit.WeaponLevel(w, effect.element));
    if (level < 1 || level > 3) return 0;
    const std::size_t index = static_cast<std::size_t>(level - 1);
    return IsBoss(target) ? effect.againstBoss[index] : effect.byLevel[index];
}

/// Some unit on the map could strike the target with a weapon of that attribute. `sealedParty`
/// limits the search to one side and to weapons that seal or limit their effect ahead of it.
bool SomeoneStrikesWith(TextView attribute, Unit& target, std::optional<Side> sealedParty) {
    // The roster is searched without regard to sides unless `sealedParty` is set. The first weapon
    // that is available and could reach the target ends the search.
    for (int i = 1; i <= Units::Count(); ++i) {
        Unit& other = Units::At(i);
        if (other.Status != UnitStatus::Deployed) continue;
        if (sealedParty && other.Party() != *sealedParty) continue;
        for (int w = 1; w <= other.CountWeapon(); ++w) {
            if (!other.IsWeaponClassifiedAs(w, attribute)) continue;
            if (sealedParty) {
                const TextView classes = other.WeaponClass(w);
                const int limit = InStrNotNest(classes, u"限");
                // A weapon with neither 封 nor 限 in its class is passed over.
                if (InStrNotNest(classes, u"封") == 0 && limit == 0) continue;
                // The order of the letters matters: 限 binds only what follows it. With 限 at
                // position 1 and the attribute at 2 the weapon stays in; with 限 at 3 and the
                // attribute at 2 it is skipped, even if it also has 封.
                if (limit > 0 && limit > InStrNotNest(classes, attribute)) continue;
            }
            // Availability is asked for the state before moving, though CouldReach may then count
            // a move.
            if (!IsWeaponAvailable(other, w, u"移動前")) continue;
            if (CouldReach(other, w, target)) return true;
        }
    }
    return false;
}

// A row ties an attribute to up to two conditions that seal it and up to two skills that show it.
// An empty symbol means that there is no second one, or for 術 that no skill name is looked up
// through the row.
struct PowerBan {
    TextView attribute;
    Symbol ban;
    Symbol otherBan;
    Symbol skill;
    Symbol otherSkill;
};

// The powers that 剋 counters: the condition that seals the power (then the effect is worth
// nothing), and the skill that shows the target has it.
constexpr PowerBan kCounteredPowers[] = {
    {u"オ", u"オーラ使用不能", {}, u"オーラ", {}},
    {u"超", u"超能力使用不能", {}, u"超能力", {}},
    {u"シ", u"同調率使用不能", {}, u"同調率", {}},
    {u"サ", u"超感覚使用不能", u"知覚強化使用不能", u"超感覚", u"知覚強化"},
    {u"霊", u"霊力使用不能", {}, u"霊力", {}},
    {u"術", u"術使用不能", {}, {}, {}},
    {u"技", u"技使用不能", {}, u"技", {}},
};

bool UsesAttribute(const Unit& target, TextView attribute) {
    for (int w = 1; w <= target.CountWeapon(); ++w) {
        if (target.IsWeaponClassifiedAs(w, attribute)) return true;
    }
    for (int a = 1; a <= target.CountAbility(); ++a) {
        if (target.IsAbilityClassifiedAs(a, attribute)) return true;
    }
    return false;
}

// An empty symbol is an unused slot of the row and never counts as a standing condition.
bool IsUnder(const Unit& target, Symbol condition) {
    return !condition.empty() && target.IsConditionSatisfied(condition);
}

// Two separate gains of 0.3 are possible: one for having the power as a skill, one for having a
// weapon or ability of the attribute. A target with the オーラ skill and an オ weapon, and no seal on
// either, gives 0.6. An attribute outside the table can earn only the second.
double CounterWeight(TextView attribute, Unit& target) {
    double weight = 0;
    for (const PowerBan& power : kCounteredPowers) {
        if (power.attribute != attribute) continue;
        // A seal on the power ends the count at 0, so the gain for weapons and abilities is lost
        // as well.
        if (IsUnder(target, power.ban) || IsUnder(target, power.otherBan)) return 0;
        // 術 is judged by its level, which must be above 1; the other powers need only the skill.
        const bool hasPower = attribute == u"術"
                                  ? target.SkillLevel(u"術") > 1
                                  : target.IsSkillAvailable(power.skill) ||
                                        (!power.otherSkill.empty() && target.IsSkillAvailable(power.otherSkill));
        if (hasPower) weight += 0.3;
        break;
    }
    // This condition cancels only the second gain; what the skill earned above is kept.
    if (target.IsConditionSatisfied(Symbol{Concat(attribute, u"属性使用不能")})) return weight;
    return UsesAttribute(target, attribute) ? weight + 0.3 : weight;
}

/// Adds up the effects of one weapon; 弱 and 効 are each counted once.
class EffectTally {
public:
    EffectTally(Unit& unit, int w, Unit& target) : unit_(unit), w_(w), target_(target) {}

    /// One element of the weapon's class; letters that are no effect cost a short scan.
    void Add(TextView element) {
        // A prefix letter standing alone has no attribute to act on, so it goes on to the table
        // scan instead.
        if (element.size() >= 2 && IsClassPrefix(element.front())) {
            // Immunity is asked for the whole element, prefix included, before the prefix is cut
            // off.
            if (IsImmune(element)) return;
            const TextView attribute = element.substr(1);
            if (element.front() == u'弱') return AddWeakening(attribute);
            if (element.front() == u'効') return AddEffectiveness(attribute);
            sum_ += CounterWeight(attribute, target_);
            return;
        }
        for (const PlainEffect& effect : kPlainEffects) {
            if (effect.element != element) continue;
            if (!IsImmune(element) && effect.counts(unit_, target_)) sum_ += effect.weight;
            // A match ends the scan even when the effect adds nothing, so the levelled table is
            // read only for elements missing from the plain one.
            return;
        }
        for (const LevelledEffect& effect : kLevelledEffects) {
            if (effect.element == element && !IsImmune(element)) sum_ += LevelledWeight(effect, unit_, w_, target_);
        }
    }

    // The sum has no cap: 縛 and 石 on an ordinary target that is under neither effect and immune to
    // neither make 0.5 + 1 = 1.5.
    double Sum() const { return sum_; }

private:
    bool IsImmune(TextView element) const { return SpecialEffectImmune(target_, element); }

    void AddWeakening(TextView attribute) {
        // A target that already has the weakness gains nothing from another 弱 for it.
        if (weakeningCounted_ || Weakness(target_, attribute)) return;
        if (!SomeoneStrikesWith(attribute, target_, std::nullopt)) return;
        // The flag is set only once the tests above have passed, so an attribute that fails them
        // leaves room for a later 弱 in the same class. Two that pass still give 0.2, not 0.4.
        weakeningCounted_ = true;
        sum_ += 0.2;
    }

    void AddEffectiveness(TextView attribute) {
        // Besides an existing weakness, an attribute that is already effective against the target
        // rules this out.
        if (effectivenessCounted_ || Weakness(target_, attribute) || Effective(target_, attribute)) return;
        if (!SomeoneStrikesWith(attribute, target_, target_.Party())) return;
        effectivenessCounted_ = true;
        sum_ += 0.1;
    }

    // The units are held by reference, so the tally must not outlive the call that made it.
    Unit& unit_;
    int w_;
    Unit& target_;
    double sum_ = 0;
    bool weakeningCounted_ = false;
    bool effectivenessCounted_ = false;
};

}  // namespace

double SpecialEffectWeight(Unit& unit, int w, Unit& target) {
    const TextView classes = unit.WeaponClass(w);
    EffectTally tally{unit, w, target};
    // Positions in the class text count from 1.
    for (int position = 1; position <= Length(classes); ++position) {
        const TextView element = GetClassBundle(classes, position);
        if (!element.empty()) tally.Add(element);
    }
    return tally.Sum();
}

}  // namespace qel
