/*
 * Rebuilds a unit's weapon and ability lists from the definitions of the unit, its pilots,
 * supports and activated items. RebuildArmament collects those sources, makes a slot for each
 * record and carries over the share of bullets or stock left in the matching old slot. Only when
 * all weapon slots stand does WeaponRebuild work out their numbers, since it asks the unit about
 * weapons by number. Features that reach only some weapons are filtered through ChoosesWeapon. The
 * numbers start from the records and not from earlier results, so repeated rebuilds do not pile up
 * boosts.
 */
#include "units/weapon_lists.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "data/item_data.h"
#include "data/pilot_data.h"
#include "data/unit_data.h"
#include "script/events.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

namespace {

/// The definitions whose weapons and abilities the unit has, in display order.
std::vector<const Armament*> Sources(Unit& unit) {
    std::vector<const Armament*> sources{unit.Data};
    // Supports count only while somebody is aboard; a unit without pilots has just its own arms
    // and those of its items.
    if (unit.CountPilot() > 0) {
        sources.push_back(unit.MainPilot()->Data);
        for (int seat = 2; seat <= unit.CountPilot(); ++seat) sources.push_back(unit.Pilot(seat).Data);
        for (int position = 1; position <= unit.CountSupport(); ++position) {
            sources.push_back(unit.Support(position).Data);
        }
        if (unit.IsFeatureAvailable(u"追加サポート")) {
            if (Pilot* support = unit.AdditionalSupport()) sources.push_back(support->Data);
        }
    }
    for (const Item* item : unit.Items()) {
        if (item->Activated && item->Data) sources.push_back(item->Data);
    }
    // A unit or pilot may have no definition; dropping the nulls here lets the callers use each
    // source unchecked.
    std::erase(sources, nullptr);
    return sources;
}

/// Each new entry takes the share left of the first unclaimed old entry of the same record.
template <class Slot, class Record>
double ClaimShare(std::vector<Slot>& old, std::vector<bool>& claimed, const Record* record, double Slot::*share) {
    // Records are compared by address, and a claimed entry is not used twice. If two items bring
    // the same weapon with shares 0.5 and 1 left, the first new slot gets 0.5 and the second 1. A
    // record with no old entry starts full, at 1.
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (claimed[i] || old[i].data != record) continue;
        claimed[i] = true;
        return old[i].*share;
    }
    return 1;
}

// Only the opening quote is looked for, and the last character goes with it. A lone quote is left
// as it is.
TextView Unquoted(TextView data) {
    if (data.size() >= 2 && data.front() == u'"') return data.substr(1, data.size() - 2);
    return data;
}

// A feature written without a level counts as level 1.
double LevelOf(const FeatureData& feature) { return feature.Level == kDefaultLevel ? 1 : feature.Level; }

// Which weapons a feature reaches.

bool IsPhysical(TextView weaponClass) {
    if (InStrNotNest(weaponClass, u"魔") == 0) return true;
    return ContainsAny(weaponClass, {u"魔武", u"魔突", u"魔接", u"魔銃", u"魔実"});
}

// The word is compared with the skill name without its level, so it reaches a weapon whatever
// level of that skill it asks for.
bool NamesSkillOf(const WeaponData& weapon, TextView word) {
    for (const TextView skill : LSplit(weapon.NecessarySkill)) {
        if (Before(skill, u"Lv") == word) return true;
    }
    return false;
}

Text NicknameFor(Unit& unit, const WeaponData& weapon) {
    // Nickname takes no unit, so the unit is handed to it through SelectedUnitForEvent for the
    // length of this call.
    const ScopedValue subject{Event::SelectedUnitForEvent, &unit};
    return weapon.Nickname();
}

bool WordMatches(Unit& unit, const WeaponData& weapon, TextView weaponClass, TextView word, bool fixedPowerRule) {
    const auto byName = [&] { return word == weapon.Name || word == NicknameFor(unit, weapon); };
    // Under this rule a weapon with 固 is reached only by the word 固 or by its own name or
    // nickname; even 全 passes it by.
    if (fixedPowerRule && InStrNotNest(weaponClass, u"固") > 0) return word == u"固" || byName();
    if (word == u"全") return true;
    if (word == u"物" && IsPhysical(weaponClass)) return true;
    if (InStrNotNest(weaponClass, word) > 0) return true;
    return byName() || NamesSkillOf(weapon, word);
}

}  // namespace

// Words before `first` are skipped, and with none left the feature reaches every weapon. One plain
// word that matches is enough. A list of negated words alone reaches the weapons that none of them
// matches: "!武" on a weapon without 武 leaves misses at 0, so the answer is true.
bool ChoosesWeapon(Unit& unit, const WeaponData& weapon, TextView weaponClass, TextView data, int first,
                   bool fixedPowerRule) {
    const TextView words = Unquoted(data);
    const int count = LLength(words);
    bool applies = first > count;
    int misses = 0;
    for (int i = first; i <= count; ++i) {
        TextView word = LIndex(words, i);
        const bool negated = word.starts_with(u'!');
        if (negated) word.remove_prefix(1);
        const bool matches = WordMatches(unit, weapon, weaponClass, word, fixedPowerRule);
        if (!negated && matches) applies = true;
        if (!negated && !matches) ++misses;
        // The last word that matches decides. On a weapon matching both words, "A !B" ends with
        // applies false and one miss, so it is refused, while "!B A" sets applies back to true.
        if (negated && matches) {
            applies = false;
            ++misses;
        }
    }
    return applies || misses == 0;
}

namespace {

// Attributes that features add.

bool IsLevelPart(TextView element) {
    // The test for empty is needed because all_of is true for an empty text.
    return element == u"L" || element == u"." || (!element.empty() && std::ranges::all_of(element, IsDigit));
}

/// 魔 goes in front of the weapon's kind of blow, so that 武 becomes 魔武.
void InsertMagic(Text& shown) {
    int at = 0;
    // The rightmost kind wins: 武突 gives positions 1 and 2, and becomes 武魔突. The position counts
    // from 1, hence the step back at the insertion; with no kind found, 魔 goes at the end.
    for (const TextView kind : {u"武", u"突", u"接", u"銃", u"実"}) at = std::max(at, InStr(shown, kind));
    if (at == 0) {
        shown += u"魔";
    } else {
        shown.insert(static_cast<std::size_t>(at - 1), u"魔");
    }
}

// An attribute already shown is not added again, and the level parts that follow it are dropped
// with it; otherwise they would attach to whatever stands last. Adding 武L2火 to 武 gives 武火.
void AddAttributes(Text& shown, TextView added) {
    bool skipping = false;
    for (int position = 1; position <= Length(added); ++position) {
        const TextView element = GetClassBundle(added, position);
        if (IsLevelPart(element)) {
            if (!skipping) shown += element;
            continue;
        }
        skipping = InStrNotNest(shown, element) > 0;
        if (skipping) continue;
        if (element == u"魔") {
            InsertMagic(shown);
        } else {
            shown += element;
        }
    }
}

Text WithAddedAttributes(Unit& unit, const WeaponData& weapon, const std::vector<const FeatureData*>& features) {
    const Text& whole = weapon.Class;
    Text shown = whole;
    Text hidden;
    // Attributes after the bar are hidden ones. The two halves are extended separately and joined
    // again at the end, with a bar only when something is hidden.
    if (const int bar = InStrNotNest(whole, u"|"); bar > 0) {
        shown = Text{Left(whole, bar - 1)};
        hidden = Text{Mid(whole, bar + 1)};
    }
    for (const FeatureData* feature : features) {
        const TextView words = Unquoted(feature->StrData);
        const int count = LLength(words);
        const bool secret = LIndex(words, 1) == u"非表示";
        bool acts = count <= 1 || (secret && count == 2);
        // The choice is made on the record's own class, so an attribute added by one feature
        // cannot bring the weapon within reach of the next. The choosing words start after the
        // attribute, which is the second word when 非表示 comes first.
        if (!acts) acts = ChoosesWeapon(unit, weapon, whole, feature->StrData, secret ? 3 : 2);
        if (!acts) continue;
        if (secret) {
            hidden += LIndex(words, 2);
        } else {
            AddAttributes(shown, LIndex(words, 1));
        }
    }
    return hidden.empty() ? shown : Concat(shown, u"|", hidden);
}

// The numbers of one weapon.

/// The features that act on weapons, gathered once for the whole list.
struct WeaponFeatures {
    std::vector<const FeatureData*> attributes, power, powerShare, range, precision, critical, effectRate, bullets;
};

WeaponFeatures GatherWeaponFeatures(const Unit& unit) {
    WeaponFeatures gathered;
    const std::pair<TextView, std::vector<const FeatureData*> WeaponFeatures::*> kinds[] = {
        {u"攻撃属性", &WeaponFeatures::attributes},           {u"武器強化", &WeaponFeatures::power},
        {u"武器割合強化", &WeaponFeatures::powerShare},       {u"射程延長", &WeaponFeatures::range},
        {u"命中率強化", &WeaponFeatures::precision},          {u"ＣＴ率強化", &WeaponFeatures::critical},
        {u"特殊効果発動率強化", &WeaponFeatures::effectRate}, {u"最大弾数増加", &WeaponFeatures::bullets},
    };
    // The lists point into the unit's active features, so the result must not be used after those
    // change.
    const UnitFeatureList& features = unit.ActiveFeatures();
    for (int position = 1; position <= features.Count(); ++position) {
        const FeatureData& feature = features.At(position);
        for (const auto& [name, list] : kinds) {
            if (feature.Name == name) (gathered.*list).push_back(&feature);
        }
    }
    return gathered;
}

bool BoostsWeapons(TextView data) { return data == u"全" || data == u"武器"; }

/// How many Ｖ－ＵＰ that reach weapons the unit has, times its item slots.
int WeaponVUp(Unit& unit) {
    int count = 0;
    if (unit.IsConditionSatisfied(u"Ｖ－ＵＰ") && BoostsWeapons(unit.FeatureData(u"Ｖ－ＵＰ"))) ++count;
    for (const Item* item : unit.Items()) {
        if (item->Activated && item->Data && BoostsWeapons(item->Data->FeatureData(u"Ｖ－ＵＰ")) &&
            item->Data->IsFeatureAvailable(u"Ｖ－ＵＰ")) {
            ++count;
        }
    }
    if (unit.CountPilot() > 0) {
        const PilotData* data = unit.MainPilot()->Data;
        if (data && data->IsFeatureAvailable(u"Ｖ－ＵＰ") && BoostsWeapons(data->FeatureData(u"Ｖ－ＵＰ"))) ++count;
    }
    // With the feature on the unit and on one activated item, and 2 item slots, the answer is 2 *
    // 2 = 4, which Power adds to the unit's rank.
    return count * unit.Data->ItemNum;
}

class WeaponRebuild {
public:
    WeaponRebuild(Unit& unit) : unit_(unit), features_(GatherWeaponFeatures(unit)), vUp_(WeaponVUp(unit)) {}

    const WeaponFeatures& Features() const { return features_; }

    // Weapon numbers count from 1. The slot must already be in the unit's list with its class set,
    // because the power calculation looks the weapon up there by number.
    void Compute(int w) {
        WeaponSlot& slot = unit_.WeaponSlots()[static_cast<std::size_t>(w - 1)];
        const WeaponData& weapon = *slot.data;
        slot.power = Power(w, weapon, slot.weaponClass);
        slot.maxRange = Range(weapon, slot.weaponClass);
        slot.precision = Boosted(weapon.Precision, 5, features_.precision, weapon, slot.weaponClass);
        // The critical field serves both kinds of weapon: normal ones are raised by the critical
        // features, the others by those for special effects.
        const auto& critical = unit_.IsNormalWeapon(w) ? features_.critical : features_.effectRate;
        slot.critical = Boosted(weapon.Critical, 5, critical, weapon, slot.weaponClass);
        slot.maxBullet = MaxBullet(weapon, slot.weaponClass);
    }

private:
    bool Acts(const FeatureData& feature, const WeaponData& weapon, TextView weaponClass, bool fixedRule = false) {
        return ChoosesWeapon(unit_, weapon, weaponClass, feature.StrData, 1, fixedRule);
    }

    int Power(int w, const WeaponData& weapon, TextView weaponClass) {
        // A weapon without power stays at 0 whatever the boosts; the clamp at the end would
        // otherwise lift it to 1.
        if (weapon.Power == 0) return 0;
        double power = weapon.Power;
        for (const FeatureData* feature : features_.power) {
            if (Acts(*feature, weapon, weaponClass, true)) power = RoundHalfEven(power + 100 * LevelOf(*feature));
        }
        for (const FeatureData* feature : features_.powerShare) {
            if (Acts(*feature, weapon, weaponClass, true)) {
                // Each level adds a twentieth of the record's power, not of the power boosted so
                // far, with the fraction dropped: 1010 at level 1 gives 50.5, so 50.
                power += FloorTowardZero(RoundHalfEven(weapon.Power * LevelOf(*feature)) / 20);
            }
        }
        // Fixed power ends here, with the feature boosts but without rank, pilot or boss bonuses
        // and without the clamp.
        if (unit_.IsWeaponClassifiedAs(w, u"固")) return RoundToInt(power);
        power = WithRankAndPowers(w, power);
        if (unit_.BossRank() > 0) power += std::min(100 * unit_.BossRank(), 300);
        return std::clamp(RoundToInt(power), 1, 99999);
    }

    static double FloorTowardZero(double value) { return std::trunc(value); }

    double WithRankAndPowers(int w, double power) {
        const double ranks = unit_.Rank() + vUp_;
        const bool aura = unit_.IsWeaponClassifiedAs(w, u"オ");
        const bool psychic = unit_.IsWeaponClassifiedAs(w, u"超");
        const bool sync = unit_.IsWeaponClassifiedAs(w, u"シ");
        // The bonus needs a synchro rate above 0, but is measured from a level of 50, so a lower
        // level takes power away: level 30 costs an ordinary weapon 15 * 20 = 300.
        const bool syncBonus = sync && unit_.CountPilot() > 0 && unit_.MainPilot()->SynchroRate() > 0;
        const auto auraLevel = [&] { return unit_.AuraLevel(); };
        const auto psychicLevel = [&] { return unit_.PsychicLevel(); };
        const auto syncLevel = [&] { return unit_.SyncLevel(); };
        if (unit_.IsWeaponClassifiedAs(w, u"Ｒ")) {
            if (unit_.IsWeaponLevelSpecified(w, u"Ｒ")) {
                const double level = unit_.WeaponLevel(w, u"Ｒ");
                power = RoundHalfEven(power + 10 * level * ranks);
                // This makes the rank share up to the full 100 a rank for weapons tied to a
                // pilot's power. Level 3 with 4 ranks gives 120, then 280, so 400 in all; the
                // level then scales only the pilot's part.
                if (aura || psychic || sync) power = RoundHalfEven(power + 10 * (10 - level) * ranks);
                if (aura) power = RoundHalfEven(power + 10 * level * auraLevel());
                if (psychic) power = RoundHalfEven(power + 10 * level * psychicLevel());
                if (syncBonus) power += FloorTowardZero(RoundHalfEven(15 * level * (syncLevel() - 50)) / 10);
            } else {
                // Without a level the weapon is treated like level 5: 50 for each rank, and half
                // of the ordinary pilot bonuses.
                power += ranks * 50;
                if (aura || psychic || sync) power += ranks * 50;
                if (aura) power = RoundHalfEven(power + 50 * auraLevel());
                if (psychic) power = RoundHalfEven(power + 50 * psychicLevel());
                if (syncBonus) power += FloorTowardZero(RoundHalfEven(15 * (syncLevel() - 50)) / 2);
            }
            return power;
        }
        // Here the level lowers only the rank share: level 3 with 4 ranks adds 120 where an
        // ordinary weapon gets 400. The pilot bonuses below stay whole.
        if (unit_.IsWeaponClassifiedAs(w, u"改")) {
            if (unit_.IsWeaponLevelSpecified(w, u"改")) {
                power = RoundHalfEven(power + 10 * unit_.WeaponLevel(w, u"改") * ranks);
            } else {
                power += ranks * 50;
            }
        } else {
            power += ranks * 100;
        }
        if (aura) power = RoundHalfEven(power + 100 * auraLevel());
        if (psychic) power = RoundHalfEven(power + 100 * psychicLevel());
        if (syncBonus) power = RoundHalfEven(power + 15 * (syncLevel() - 50));
        return power;
    }

    int Range(const WeaponData& weapon, TextView weaponClass) {
        double range = weapon.MaxRange;
        // A weapon of range 1 is never extended, neither by the pilot's skills nor by features.
        if (weapon.MaxRange == 1) return 1;
        // The two levels are divided separately, so 5 and 3 add 1 + 0 = 1 and not 2. This comes
        // before the fixed reach test, so it also applies to weapons that the range features
        // cannot extend.
        if (InStrNotNest(weaponClass, u"サ") > 0 && unit_.CountPilot() > 0) {
            Pilot& main = *unit_.MainPilot();
            // A quarter of each level, the fraction dropped.
            const int extension =
                RoundToInt(main.SkillLevel(u"超感覚")) / 4 + RoundToInt(main.SkillLevel(u"知覚強化")) / 4;
            range += extension;
        }
        const bool fixedReach = ContainsAny(weaponClass, {u"Ｍ", u"武", u"突", u"接", u"有"});
        if (!fixedReach) {
            for (const FeatureData* feature : features_.range) {
                if (Acts(*feature, weapon, weaponClass)) range = RoundHalfEven(range + LevelOf(*feature));
            }
            // Features with negative levels can shorten the range, but not below 1.
            range = std::max(range, 1.0);
        }
        return RoundToInt(range);
    }

    // With a step of 5, a base of 70 and one feature of level 2 give 80. Nothing limits the result
    // here.
    int Boosted(int base, double step, const std::vector<const FeatureData*>& features, const WeaponData& weapon,
                TextView weaponClass) {
        double value = base;
        for (const FeatureData* feature : features) {
            if (Acts(*feature, weapon, weaponClass)) value = RoundHalfEven(value + step * LevelOf(*feature));
        }
        return RoundToInt(value);
    }

    int MaxBullet(const WeaponData& weapon, TextView weaponClass) {
        double factor = unit_.BossRank() > 0 ? 0.2 * unit_.BossRank() : 0;
        for (const FeatureData* feature : features_.bullets) {
            if (Acts(*feature, weapon, weaponClass)) factor += 0.5 * LevelOf(*feature);
        }
        // The shares are added up before multiplying: 10 bullets at boss rank 2 with one feature
        // of level 1 give 10 * (1 + 0.4 + 0.5) = 19. The result never exceeds 99.
        return std::clamp(RoundToInt(weapon.Bullet * (1 + factor)), 0, 99);
    }

    Unit& unit_;
    WeaponFeatures features_;
    int vUp_;
};

}  // namespace

void RebuildArmament(Unit& unit) {
    const std::vector<const Armament*> sources = Sources(unit);

    // The old slots are moved aside, so the list can be refilled in place while their shares are
    // still there to be claimed.
    std::vector<WeaponSlot> oldWeapons = std::move(unit.WeaponSlots());
    std::vector<bool> claimedWeapons(oldWeapons.size(), false);
    std::vector<WeaponSlot>& weapons = unit.WeaponSlots();
    weapons.clear();
    WeaponRebuild rebuild{unit};
    for (const Armament* source : sources) {
        for (int i = 1; i <= source->CountWeapon(); ++i) {
            const WeaponData& weapon = source->Weapon(i);
            WeaponSlot slot;
            slot.data = &weapon;
            slot.SetClass(rebuild.Features().attributes.empty()
                              ? weapon.Class
                              : WithAddedAttributes(unit, weapon, rebuild.Features().attributes));
            // What is carried over is a share and not a number of bullets, so a half-empty weapon
            // stays half empty when its maximum changes.
            slot.bullet = ClaimShare(oldWeapons, claimedWeapons, &weapon, &WeaponSlot::bullet);
            weapons.push_back(std::move(slot));
        }
    }
    for (int w = 1; w <= unit.CountWeapon(); ++w) rebuild.Compute(w);

    std::vector<AbilitySlot> oldAbilities = std::move(unit.AbilitySlots());
    std::vector<bool> claimedAbilities(oldAbilities.size(), false);
    std::vector<AbilitySlot>& abilities = unit.AbilitySlots();
    abilities.clear();
    for (const Armament* source : sources) {
        for (int i = 1; i <= source->CountAbility(); ++i) {
            const AbilityData& ability = source->Ability(i);
            // Abilities keep their stock by the same matching, but have no numbers to work out
            // afterwards.
            abilities.push_back({&ability, ClaimShare(oldAbilities, claimedAbilities, &ability, &AbilitySlot::stock)});
        }
    }
}

}  // namespace qel
