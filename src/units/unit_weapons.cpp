// A unit's weapons and abilities as the battle rules ask for them: attributes and their levels,
// reach, energy, and the bullets and uses left, kept as shares of their maxima.
#include "units/unit_weapons.h"

#include <algorithm>

#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "data/weapon_data.h"
#include "script/events.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel {

namespace {

// The queries here are const, but the pilot and skill calls they rest on are reached through a
// non-const Unit, so the cast lets a query ask them without losing its own const.
Unit& Mutable(const Unit& unit) { return const_cast<Unit&>(unit); }

/// The letters of special effects; a weapon with none of them is a normal weapon.
constexpr TextView kEffectLetters =
    u"Ｓ縛劣中石凍痺眠乱魅恐踊狂ゾ害憑盲毒撹不止黙除即告脱Ｄ低吹Ｋ引転衰滅盗習写化弱効剋";
/// Further letters that the status window counts as effects.
constexpr TextView kFurtherEffectLetters = u"先再忍貫固殺無浸破間浄吸減奪";

bool Carries(TextView classes, TextView attribute) { return InStrNotNest(classes, attribute) > 0; }

bool IsLevelCharacter(char16_t c) { return IsDigit(c) || c == u'-' || c == u'.'; }

/// The level written after `attribute` and "L" from `from` (1-based) on; nothing when not a number.
std::optional<double> LevelAfter(TextView classes, int from) {
    // `end` stops one past the last level character. For "共L2.5格" with `from` 3 it stops at 6, and
    // the run is the three characters "2.5".
    int end = from;
    while (end <= Length(classes) && IsLevelCharacter(classes[static_cast<std::size_t>(end - 1)])) ++end;
    const TextView run = Mid(classes, from, end - from);
    // An attribute that ends in "L", or has only a minus after it, holds no number. Returning
    // nothing keeps that apart from a written level 0, so the caller can report it.
    if (run.empty() || run == u"-") return std::nullopt;
    return ParseNumber(run);
}

void ReportBadLevel(const Unit& unit, TextView kind, TextView name, TextView attribute) {
    View().ErrorMessage(
        Concat(unit.Name(), u"の", kind, u"「", name, u"」の", u"属性「", attribute, u"」のレベル指定が不正です"));
}

/// How much a pilot's mastery of spells or techniques cuts a cost.
double MasteryFactor(double level) {
    constexpr double kFactors[] = {1, 1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.45, 0.4, 0.35, 0.3};
    // The two tests leave only whole levels from 1 to 9 to index the table: level 4 gives 0.7,
    // while 4.5 gives no cut at all.
    if (level >= 10) return 0.3;
    if (level < 1 || level != static_cast<int>(level)) return 1;
    return kFactors[static_cast<int>(level)];
}

/// The cost after the pilot's mastery: never below 5, and never above what it was.
int AfterMastery(int cost, int base, double level) {
    // The floor of 5 comes first and the cap at `base` last, so a cheap cost is not raised by the
    // floor. With level 4, a cost of 30 becomes 21, but a cost of 4 goes to 3, then 5, then back
    // to 4.
    const int cut = RoundToInt(cost * MasteryFactor(level));
    return std::min(std::max(cut, 5), base);
}

/// The share of the energy the unit still pays after its ＥＮ消費減少 features.
double SavingFactor(const Unit& unit) {
    double levels = 0;
    const UnitFeatureList& features = unit.ActiveFeatures();
    for (int position = 1; position <= features.Count(); ++position) {
        const FeatureData& feature = features.At(position);
        // A feature written without a level counts as one level, and the levels of several such
        // features add up.
        if (feature.Name == u"ＥＮ消費減少") levels += feature.Level == kDefaultLevel ? 1 : feature.Level;
    }
    // From nine levels on the unit still pays a tenth. A negative total would bring the share
    // above 1 and make the cost higher.
    return std::max(1 - 0.1 * levels, 0.1);
}

int SpendingCost(Unit& unit, int base, bool spell, bool feat) {
    int cost = base;
    // Without a pilot there is no mastery to ask for, but the unit's own saving below still
    // applies.
    if (unit.CountPilot() > 0) {
        Pilot& main = *unit.MainPilot();
        if (spell) cost = AfterMastery(cost, base, main.SkillLevel(u"術"));
        // Both cuts apply in turn when the cost is for a spell and a technique at once: 100 with 術
        // at level 4 and 技 at level 5 becomes 70, then 42.
        if (feat) cost = AfterMastery(cost, base, main.SkillLevel(u"技"));
    }
    // The saving comes after the floor of 5, so the final cost may be lower than that: 6 at a
    // share of 0.5 becomes 3.
    return RoundToInt(cost * SavingFactor(unit));
}

bool NeedsSkillOfType(Unit& unit, TextView necessarySkill, TextView type) {
    if (unit.CountPilot() == 0) return false;
    Pilot& main = *unit.MainPilot();
    for (const TextView word : LSplit(necessarySkill)) {
        // The word is compared by the type of the skill it names, not by the name itself, so a
        // skill under another name still counts when the main pilot has it as that type. The part
        // from "Lv" on is cut off first.
        if (main.SkillType(Before(word, u"Lv")) == type) return true;
    }
    return false;
}

double Share(int count, int maximum) {
    // A negative count gives 0 even where the maximum is 0. A count above the maximum is not
    // capped: 12 of 10 is kept as 1.2.
    if (count < 0) return 0;
    return maximum >= 1 ? static_cast<double>(count) / maximum : 1;
}

}  // namespace

// The weapon list.

Text UnitWeapons::WeaponNickname(int w) const {
    const WeaponData& weapon = Weapon(w);
    // The event's subject is set only after Weapon(w) has checked the number, and must be in place
    // before Nickname() expands the name.
    const ScopedValue subject{Event::SelectedUnitForEvent, &Mutable(AsUnit())};
    return weapon.Nickname();
}

// Text and index must change together: if weaponClass were assigned alone after indexing,
// MayContain would deny letters that are newly there. Two characters with the same low six bits
// share a bit, so the index may say yes wrongly, but not no.
void WeaponSlot::SetClass(Text classes) {
    weaponClass = std::move(classes);
    // The field starts with all bits set, so without this reset the loop would add nothing and the
    // index would rule nothing out.
    classCharacters = 0;
    for (const char16_t c : weaponClass) classCharacters |= CharacterBit(c);
    isNormal = std::ranges::none_of(weaponClass, [](char16_t c) { return Contains(kEffectLetters, c); });
    classIndexed = true;
}

bool UnitWeapons::IsWeaponClassifiedAsSlowly(const WeaponSlot& slot, TextView attribute) const {
    const TextView classes = slot.weaponClass;
    // Short attributes, and longer ones that begin with 弱, 効 or 剋, are looked up as written. Other
    // long names are the derived groups below, and an unknown one is answered with false.
    if (Length(attribute) <= 2 || ContainsAny(attribute.substr(0, 1), {u"弱", u"効", u"剋"})) {
        // The inline caller tests the index only for one or two characters, so the longer prefixed
        // attributes get their test here.
        if (!attribute.empty() && !slot.MayContain(attribute)) return false;
        return Carries(classes, attribute);
    }
    // This is the range in the definition, not the slot's, so a changed reach does not move a
    // weapon between 格闘系 and 射撃系. The two are exact opposites: 格 decides first, then 射, then
    // whether the range is 1.
    const bool closeByRange = slot.data->MaxRange == 1;
    if (attribute == u"格闘系") return Carries(classes, u"格") || (!Carries(classes, u"射") && closeByRange);
    if (attribute == u"射撃系") return !Carries(classes, u"格") && (Carries(classes, u"射") || !closeByRange);
    if (attribute == u"移動後攻撃可") {
        // The special power opens every weapon to use after moving except those with Ｍ or Ｑ. Those
        // fall through to the ordinary rule, where range 1 needs no Ｑ and a longer range needs Ｐ.
        if (!Carries(classes, u"Ｍ") && !Carries(classes, u"Ｑ") &&
            AsUnit().IsUnderSpecialPowerEffect(u"全武器移動後使用可能")) {
            return true;
        }
        if (closeByRange) return !Carries(classes, u"Ｑ");
        return Carries(classes, u"Ｐ");
    }
    return false;
}

bool UnitWeapons::IsWeaponLevelSpecified(int w, TextView attribute) const {
    const WeaponSlot& slot = Slot(w);
    if (!slot.MayContain(attribute) || !slot.MayContain(u"L")) return false;
    return Contains(slot.weaponClass, Concat(attribute, u"L"));
}

double UnitWeapons::WeaponLevel(int w, TextView attribute) const {
    const WeaponSlot& slot = Slot(w);
    // The index test comes before the marked text is built, so a weapon without the attribute or
    // without any "L" costs no allocation or scan.
    if (!slot.MayContain(attribute) || !slot.MayContain(u"L")) return 0;
    const Text marked = Concat(attribute, u"L");
    const int at = InStrNotNest(slot.weaponClass, marked);
    if (at == 0) return 0;
    const auto level = LevelAfter(slot.weaponClass, at + Length(marked));
    if (level) return *level;
    // A malformed level is reported and then treated as 0, so the caller carries on as if no level
    // were written.
    ReportBadLevel(AsUnit(), u"武装", slot.data->Name, attribute);
    return 0;
}

bool UnitWeapons::IsNormalWeapon(int w) const {
    const WeaponSlot& slot = Slot(w);
    // A slot whose text was not set through SetClass still has isNormal at its default of false,
    // so the answer must then come from the text.
    if (slot.classIndexed) return slot.isNormal;
    return std::ranges::none_of(slot.weaponClass, [](char16_t c) { return Contains(kEffectLetters, c); });
}

bool UnitWeapons::IsSpellWeapon(int w) const {
    // The letter is tried first, and the pilot is asked only when it is missing. The result can
    // therefore change with the main pilot, and the energy cost with it.
    return Carries(Slot(w).weaponClass, u"術") || NeedsSkillOfType(Mutable(AsUnit()), Weapon(w).NecessarySkill, u"術");
}

bool UnitWeapons::IsFeatWeapon(int w) const {
    return Carries(Slot(w).weaponClass, u"技") || NeedsSkillOfType(Mutable(AsUnit()), Weapon(w).NecessarySkill, u"技");
}

bool UnitWeapons::IsWeaponMastered(int w) const {
    return Mutable(AsUnit()).IsNecessarySkillSatisfied(Weapon(w).NecessarySkill, nullptr);
}

bool UnitWeapons::IsWeaponEnabled(int w) const {
    return Mutable(AsUnit()).IsNecessarySkillSatisfied(Weapon(w).NecessaryCondition, nullptr);
}

namespace {

/// The 1-based position of `data` in `slots`, tried first at `hint`; 0 when it is not there.
template <class Slots, class Data>
int NumberOf(const Slots& slots, const Data* data, int hint) {
    const int count = static_cast<int>(slots.size());
    // Records are compared by address, not by name. When the same record stands in the list twice,
    // a good hint picks the right one, while the scan gives the first. A stale or outlying hint
    // costs only the scan.
    if (hint >= 1 && hint <= count && slots[static_cast<std::size_t>(hint - 1)].data == data) return hint;
    for (int n = 1; n <= count; ++n) {
        if (slots[static_cast<std::size_t>(n - 1)].data == data) return n;
    }
    return 0;
}

}  // namespace

int UnitWeapons::WeaponNumberOf(const WeaponData* data, int hint) const { return NumberOf(weapons_, data, hint); }

int UnitWeapons::AbilityNumberOf(const AbilityData* data, int hint) const { return NumberOf(abilities_, data, hint); }

int UnitWeapons::CountWeaponEffect(int w) const {
    const TextView classes = Slot(w).weaponClass;
    int count = 0;
    for (int position = 1; position <= Length(classes); ++position) {
        const TextView element = GetClassBundle(classes, position);
        // What follows the bar is hidden from the player and is not counted.
        if (element == u"|") break;
        if (element.empty()) continue;
        // Only the first letter of an element is judged. The two letter sets have none in common,
        // so an element adds one at most; a letter put in both would count twice.
        if (Contains(kEffectLetters, element.front())) ++count;
        if (Contains(kFurtherEffectLetters, element.front())) ++count;
    }
    return count;
}

/// The letters that a list of attributes reads otherwise than as themselves.
constexpr TextView kListMarks = u"物魔!低弱効剋";

bool UnitWeapons::IsAttributeClassified(TextView featureClasses, TextView weaponClass) const {
    if (featureClasses.empty() || featureClasses == u"全") return true;
    // A weapon without attributes counts as physical: "物" and "!魔" cover it, "魔" and "!物" do not.
    if (weaponClass.empty()) return Carries(featureClasses, u"物") != Carries(featureClasses, u"!");
    // The commonest list, one plain letter, is a single search.
    if (featureClasses.size() == 1 && !Contains(kListMarks, featureClasses[0]))
        return Carries(weaponClass, featureClasses);
    // Elements are read left to right and the first match decides: covered before a "!", excluded
    // after it. For "!火" a weapon with 火 is not covered.
    bool except = false;
    for (int position = 1; position <= Length(featureClasses); ++position) {
        const TextView element = GetClassBundle(featureClasses, position);
        bool matches = false;
        if (element == u"物") {
            // 物 is not looked up as a letter; it means that both 魔 and 精 are absent.
            matches = !Carries(weaponClass, u"魔") && !Carries(weaponClass, u"精");
        } else if (element == u"魔") {
            if (Carries(weaponClass, u"魔")) {
                for (const TextView magicBlow : {u"魔武", u"魔突", u"魔接", u"魔銃", u"魔実"}) {
                    // One of these pairs ends the whole question with false, so the elements after
                    // 魔 are not read.
                    if (Carries(weaponClass, magicBlow)) return false;
                }
                matches = true;
            }
        } else if (element == u"!") {
            except = true;
        } else {
            matches = Carries(weaponClass, element);
        }
        if (matches) return !except;
    }
    // With no match, a list that held a "!" covers the weapon and a list without one does not.
    return except;
}

// Range, ammunition and energy.

int UnitWeapons::WeaponMaxRange(int w) const {
    const WeaponSlot& slot = Slot(w);
    const int range = slot.maxRange;
    // Range 1 and the classes below are not lengthened by the special power; for others its level
    // is added, so 4 with level 2 reaches 6.
    if (range == 1) return range;
    for (const TextView reach : {u"Ｍ", u"武", u"突", u"接", u"有"}) {
        if (Carries(slot.weaponClass, reach)) return range;
    }
    const Unit& unit = AsUnit();
    if (!unit.IsUnderSpecialPowerEffect(u"射程延長")) return range;
    return RoundToInt(range + unit.SpecialPowerEffectLevel(u"射程延長"));
}

int UnitWeapons::WeaponENConsumption(int w) const {
    return SpendingCost(Mutable(AsUnit()), Weapon(w).ENConsumption, IsSpellWeapon(w), IsFeatWeapon(w));
}

int UnitWeapons::Bullet(int w) const {
    const WeaponSlot& slot = Slot(w);
    // Rounding recovers the whole count from a share that binary fractions hold inexactly. If 3 of
    // 10 were left and the maximum becomes 20, this gives 6.
    return RoundToInt(slot.bullet * slot.maxBullet);
}

void UnitWeapons::SetBullet(int w, int bullets) {
    // Called only for its RangeError, since the indexing below checks nothing.
    Slot(w);
    WeaponSlot& slot = weapons_[static_cast<std::size_t>(w - 1)];
    slot.bullet = Share(bullets, slot.maxBullet);
}

void UnitWeapons::BulletSupply() {
    // Only bullets are refilled; the abilities' uses stay as they are.
    for (WeaponSlot& slot : weapons_) slot.bullet = 1;
    for (Unit* form : AsUnit().OtherForms()) {
        for (int w = 1; w <= form->CountWeapon(); ++w) form->SetBullet(w, form->MaxBullet(w));
    }
}

namespace {

/// The remainder a receiver of maximum `receiverMax` keeps when a giver of maximum `giverMax` has
/// `giverLeft`: cut toward zero when the giver is the smaller, else nearly rounded up.
int ProportionalLimit(int receiverMax, int giverLeft, int giverMax) {
    // `giverMax` must be above 0, which SyncBullet checks before calling. A receiver of 10 and a
    // giver with 2 of 3 left give 6; a receiver of 3 and a giver with 4 of 10 left give 1.2,
    // raised to 2. An empty giver gives 0 either way.
    if (giverMax < receiverMax) return MulDiv(receiverMax, giverLeft, giverMax);
    return RoundToInt(static_cast<double>(receiverMax) * giverLeft / giverMax + 0.49999);
}

}  // namespace

// The giver's level is rounded, the receiver's taken as written, as scenarios expect.
void UnitWeapons::SyncBullet() {
    // The steps read the current counts, so each sees the cuts made before it. Within this form
    // counts are only lowered to a limit; the other forms come last because they copy the settled
    // result, which may also raise theirs.
    const int weapons = CountWeapon();
    const int abilities = CountAbility();
    const auto weaponShares = [&](int w) { return IsWeaponClassifiedAs(w, u"共"); };
    const auto abilityShares = [&](int a) { return IsAbilityClassifiedAs(a, u"共"); };
    const auto cutWeapon = [&](int l, int limit) { SetBullet(l, std::min(Bullet(l), limit)); };
    const auto cutAbility = [&](int l, int limit) { SetStock(l, std::min(Stock(l), limit)); };

    for (int k = 1; k <= weapons; ++k) {
        if (!weaponShares(k)) continue;
        const double n = RoundHalfEven(WeaponLevel(k, u"共"));
        // A weapon without bullets cannot give a proportion, as its maximum would be the divisor.
        // It may still be a receiver: its limit is 0, and SetBullet then keeps its share full.
        if (MaxBullet(k) <= 0) continue;
        for (int l = 1; l <= weapons; ++l) {
            if (l == k || !weaponShares(l) || WeaponLevel(l, u"共") != n) continue;
            cutWeapon(l, ProportionalLimit(MaxBullet(l), Bullet(k), MaxBullet(k)));
        }
        for (int l = 1; l <= abilities; ++l) {
            if (!abilityShares(l) || AbilityLevel(l, u"共") != n) continue;
            cutAbility(l, ProportionalLimit(MaxStock(l), Bullet(k), MaxBullet(k)));
        }
    }
    for (int j = 1; j <= abilities; ++j) {
        if (!abilityShares(j)) continue;
        const double n = RoundHalfEven(AbilityLevel(j, u"共"));
        if (MaxStock(j) <= 0) continue;
        for (int l = 1; l <= abilities; ++l) {
            if (l == j || !abilityShares(l) || AbilityLevel(l, u"共") != n) continue;
            cutAbility(l, ProportionalLimit(MaxStock(l), Stock(j), MaxStock(j)));
        }
        for (int l = 1; l <= weapons; ++l) {
            if (!weaponShares(l) || WeaponLevel(l, u"共") != n) continue;
            cutWeapon(l, ProportionalLimit(MaxBullet(l), Stock(j), MaxStock(j)));
        }
    }
    // A 斉 weapon is held to the scarcest of the other weapons that use bullets, and is empty once
    // one of them is. With a maximum of 4, and 1 of 8 left elsewhere, 0.5 is raised to 1.
    for (int k = 1; k <= weapons; ++k) {
        if (!IsWeaponClassifiedAs(k, u"斉")) continue;
        for (int l = 1; l <= weapons; ++l) {
            if (l == k || MaxBullet(l) <= 0) continue;
            const int limit = RoundToInt(static_cast<double>(MaxBullet(k)) * Bullet(l) / MaxBullet(l) + 0.49999);
            SetBullet(k, std::min(Bullet(k), limit));
        }
    }
    for (Unit* form : AsUnit().OtherForms()) {
        int from = 1;
        for (int i = 1; i <= weapons; ++i) {
            for (int j = from; j <= form->CountWeapon(); ++j) {
                // Weapons are paired by name and in order, the search resuming after the last
                // match, so two of the same name pair first with first and second with second. A
                // form's weapon that stands before the last match is no longer reached.
                if (form->Weapon(j).Name != Weapon(i).Name || MaxBullet(i) <= 0 || form->MaxBullet(j) <= 0) continue;
                form->SetBullet(j, MulDiv(form->MaxBullet(j), Bullet(i), MaxBullet(i)));
                from = j + 1;
                break;
            }
        }
        // The ability list is searched from its own start; the position left by the weapons would
        // skip its first entries.
        from = 1;
        for (int i = 1; i <= abilities; ++i) {
            for (int j = from; j <= form->CountAbility(); ++j) {
                if (form->Ability(j).Name != Ability(i).Name || MaxStock(i) <= 0 || form->MaxStock(j) <= 0) continue;
                form->SetStock(j, MulDiv(form->MaxStock(j), Stock(i), MaxStock(i)));
                from = j + 1;
                break;
            }
        }
    }
}

// Abilities.

Text UnitWeapons::AbilityNickname(int a) const {
    const AbilityData& ability = Ability(a);
    const ScopedValue subject{Event::SelectedUnitForEvent, &Mutable(AsUnit())};
    return ability.Nickname();
}

int UnitWeapons::AbilityMaxRange(int a) const { return Ability(a).MaxRange; }

int UnitWeapons::AbilityMinRange(int a) const {
    int range = Ability(a).MinRange;
    if (IsAbilityClassifiedAs(a, u"小")) {
        // The cap keeps the minimum from passing the maximum: minimum 1 with level 3 and maximum 2
        // gives 2.
        range = std::min(RoundToInt(range + AbilityLevel(a, u"小")), AbilityMaxRange(a));
    }
    return range;
}

bool UnitWeapons::IsAbilityClassifiedAs(int a, TextView attribute) const {
    // This reads the shared definition's text directly, so derived names such as 格闘系 have no
    // special meaning for abilities.
    return Carries(Ability(a).Class, attribute);
}

double UnitWeapons::AbilityLevel(int a, TextView attribute) const {
    const AbilityData& ability = Ability(a);
    const Text marked = Concat(attribute, u"L");
    const int at = InStr(ability.Class, marked);
    if (at == 0) return 0;
    const auto level = LevelAfter(ability.Class, at + Length(marked));
    if (level) return *level;
    ReportBadLevel(AsUnit(), u"アビリティ", ability.Name, attribute);
    return 0;
}

bool UnitWeapons::IsSpellAbility(int a) const {
    return IsAbilityClassifiedAs(a, u"術") || NeedsSkillOfType(Mutable(AsUnit()), Ability(a).NecessarySkill, u"術");
}

bool UnitWeapons::IsFeatAbility(int a) const {
    return IsAbilityClassifiedAs(a, u"技") || NeedsSkillOfType(Mutable(AsUnit()), Ability(a).NecessarySkill, u"技");
}

bool UnitWeapons::IsAbilityMastered(int a) const {
    return Mutable(AsUnit()).IsNecessarySkillSatisfied(Ability(a).NecessarySkill, nullptr);
}

bool UnitWeapons::IsAbilityEnabled(int a) const {
    return Mutable(AsUnit()).IsNecessarySkillSatisfied(Ability(a).NecessaryCondition, nullptr);
}

int UnitWeapons::MaxStock(int a) const {
    const int stock = Ability(a).Stock;
    const int boss = AsUnit().BossRank();
    if (boss <= 0) return stock;
    // Each boss rank adds a fifth of the written uses: 5 uses at rank 2 become 7, and 3 at rank 1
    // become 3.6, rounded to 4.
    return RoundToInt(static_cast<double>(stock) * (boss + 5) / 5);
}

// The maximum is worked out anew on each call, so the count left follows a change of boss rank
// while the stored share stays the same.
int UnitWeapons::Stock(int a) const { return RoundToInt(AbilitySlotAt(a).stock * MaxStock(a)); }

void UnitWeapons::SetStock(int a, int uses) {
    // As in SetBullet, this call is there for its range check.
    AbilitySlotAt(a);
    abilities_[static_cast<std::size_t>(a - 1)].stock = Share(uses, MaxStock(a));
}

int UnitWeapons::AbilityENConsumption(int a) const {
    return SpendingCost(Mutable(AsUnit()), Ability(a).ENConsumption, IsSpellAbility(a), IsFeatAbility(a));
}

}  // namespace qel
