/*
 * Holds the weapons and abilities of a definition and splits ability effects into records. Each
 * list is created on the first addition, so a null pointer means none, and Require turns both a
 * null list and an unknown index into a RangeError. SetEffect passes each element through
 * ReadEffect, which also brings the effect's data into one form.
 */
#include "data/weapon_data.h"

#include "base/errors.h"
#include "base/general_lib.h"
#include "base/lists.h"
#include "data/name_level_data.h"
#include "data/retired.h"
#include "data/vocabulary.h"
#include "script/expression.h"

namespace qel {

namespace {

Text ShownName(TextView name) {
    Text text{name};
    // Expansion has to come before the cut, which would otherwise stop at the parenthesis of "$("
    // itself. After it, "Sword(2)" is shown as "Sword".
    if (Contains(text, u"$(")) Expression::ReplaceSubExpression(text);
    if (const auto parenthesis = text.find(u'('); parenthesis != Text::npos) text.resize(parenthesis);
    return text;
}

template <class T>
T& Require(const std::unique_ptr<KeyedList<T>>& list, KeyOrPosition index, const char16_t* what) {
    T* found = list ? index.In(*list) : nullptr;
    if (!found) throw RangeError{what};
    return *found;
}

/// The level text of an effect's data counts only before the data's first "=".
Text NormalisedEffectData(TextView type, TextView data) {
    if (type == u"解説") return Text{TrimBlanks(data)};
    const NameLevelData parts = SplitNameLevelData(data);
    TextView level = parts.level.value_or(TextView{});
    // The text form of kDefaultLevel. For this type "X=5" becomes "X -1000 5", and "XLv2=5"
    // becomes "X 2 5".
    if (type == u"付加" && level.empty()) level = u"-1000";
    return Text{TrimBlanks(Concat(parts.name, u" ", level, u" ", parts.data.value_or(TextView{})))};
}

AbilityEffect ReadEffect(TextView element) {
    const NameLevelData parts = SplitNameLevelData(element);
    AbilityEffect effect;
    effect.Name = Text{parts.name};
    // A level left out is 0 here, not kDefaultLevel as in terrain features.
    effect.Level = parts.level ? ReadLevel(*parts.level) : 0;
    TextView data = parts.data.value_or(TextView{});
    // Data that begins with a quote loses its first and last characters; a lone quote leaves
    // nothing.
    if (!data.empty() && data.front() == u'"') data = data.size() >= 2 ? data.substr(1, data.size() - 2) : TextView{};
    effect.Data = NormalisedEffectData(effect.Name, data);
    return effect;
}

}  // namespace

Text WeaponData::Nickname() const { return ShownName(Name); }
bool WeaponData::IsItem() const { return HasWord(NecessarySkill, u"アイテム"); }
Text AbilityData::Nickname() const { return ShownName(Name); }
bool AbilityData::IsItem() const { return HasWord(NecessarySkill, u"アイテム"); }

void AbilityData::SetEffect(Text& effects) {
    TrimString(effects);
    if (!effects_) effects_ = std::make_unique<KeyedList<AbilityEffect>>();
    const SplitList elements = ListSplit(effects);
    // An unbalanced line adds nothing, but the list now exists and earlier effects remain, since
    // this method appends.
    if (!elements.balanced) return;
    for (const TextView element : elements.elements) {
        AbilityEffect effect = ReadEffect(element);
        int sameType = 0;
        for (int position = 1; position <= effects_->Count(); ++position) {
            if (effects_->At(position).Name == effect.Name) ++sameType;
        }
        // Three effects named A get the keys "A", "A2" and "A3", whatever stands between them.
        const Text key = sameType == 0 ? effect.Name : Concat(effect.Name, sameType + 1);
        effects_->Add(key, std::move(effect));
    }
}

const AbilityEffect& AbilityData::Effect(KeyOrPosition index) const {
    return Require(effects_, index, u"no such effect");
}

WeaponData& Armament::AddWeapon(TextView name) {
    if (!weapons_) weapons_ = std::make_unique<KeyedList<WeaponData>>();
    WeaponData weapon;
    weapon.Name = Text{name};
    // The count before the addition is always appended: a first weapon X has the key "X0", and
    // another X after it "X1".
    return weapons_->AddNew(Concat(name, weapons_->Count()), std::move(weapon));
}

WeaponData& Armament::Weapon(KeyOrPosition index) const { return Require(weapons_, index, u"no such weapon"); }

AbilityData& Armament::AddAbility(TextView name) {
    if (!abilities_) abilities_ = std::make_unique<KeyedList<AbilityData>>();
    AbilityData ability;
    ability.Name = Text{name};
    return abilities_->AddNew(Concat(name, abilities_->Count()), std::move(ability));
}

AbilityData& Armament::Ability(KeyOrPosition index) const { return Require(abilities_, index, u"no such ability"); }

void Armament::ClearArmament() {
    // The lists are handed over, not destroyed here, so records still referred to can outlive the
    // clearing. The next addition starts a new list.
    Definitions::Retire(std::move(weapons_));
    Definitions::Retire(std::move(abilities_));
}

}  // namespace qel
