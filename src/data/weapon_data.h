// Weapons and abilities as unit, pilot and item definitions write them.
#pragma once

#include <memory>

#include "base/keyed_list.h"
#include "base/text.h"
#include "data/key_or_position.h"

namespace qel {

struct WeaponData {
    Text Name;
    int Power = 0;
    int MinRange = 0;
    int MaxRange = 0;
    int Precision = 0;
    /// 0 when written "-".
    int Bullet = 0;
    int ENConsumption = 0;
    int NecessaryMorale = 0;
    /// Air, land, water and space.
    Text Adaption;
    int Critical = 0;
    /// Attribute letters, read one bundle at a time; empty when written "-".
    Text Class;
    Text NecessarySkill;
    Text NecessaryCondition;

    /// The name with its "$(…)" expanded, cut before the first "(". May run script.
    Text Nickname() const;
    /// True when a word of NecessarySkill is "アイテム".
    bool IsItem() const;
};

struct AbilityEffect {
    /// The effect's type word: "回復", "補給", "付加", "召喚" and so on.
    Text Name;
    /// 0 when none was written.
    double Level = 0;
    /// A normal form: head, level text and rest separated by blanks (see SetEffect).
    Text Data;
};

class AbilityData {
public:
    Text Name;
    int Stock = 0;
    int ENConsumption = 0;
    int NecessaryMorale = 0;
    int MinRange = 0;
    int MaxRange = 0;
    Text Class;
    Text NecessarySkill;
    Text NecessaryCondition;

    Text Nickname() const;
    bool IsItem() const;

    /// Reads the effect list; `effects` is trimmed in place. RecordError for a level that is not a number.
    void SetEffect(Text& effects);
    int CountEffect() const { return effects_ ? effects_->Count() : 0; }
    /// RangeError when the index names no effect.
    const AbilityEffect& Effect(KeyOrPosition index) const;
    const Text& EffectType(KeyOrPosition index) const { return Effect(index).Name; }
    double EffectLevel(KeyOrPosition index) const { return Effect(index).Level; }
    const Text& EffectData(KeyOrPosition index) const { return Effect(index).Data; }
    /// The help phrase of one effect, for the pilot of the acting unit. May run script and show an error.
    Text EffectName(KeyOrPosition index) const;

private:
    std::unique_ptr<KeyedList<AbilityEffect>> effects_;
};

/// The weapons and abilities of a definition, keyed by name and 0-based position ("剣0").
/// Records keep their addresses until the definition is cleared, and longer (see Retire).
class Armament {
public:
    Armament() = default;
    Armament(Armament&&) = default;
    Armament& operator=(Armament&&) = default;

    /// Keyed by the name and the count before it. RangeError when that key is taken: "A1" first
    /// and "A" eleventh are both "A10".
    WeaponData& AddWeapon(TextView name);
    int CountWeapon() const { return weapons_ ? weapons_->Count() : 0; }
    /// RangeError when the index names no weapon.
    WeaponData& Weapon(KeyOrPosition index) const;

    /// Keyed as weapons are, and refused in the same way.
    AbilityData& AddAbility(TextView name);
    int CountAbility() const { return abilities_ ? abilities_->Count() : 0; }
    AbilityData& Ability(KeyOrPosition index) const;

    /// Empties both lists; the old records stay alive until the definitions are tidied.
    void ClearArmament();

private:
    std::unique_ptr<KeyedList<WeaponData>> weapons_;
    std::unique_ptr<KeyedList<AbilityData>> abilities_;
};

}  // namespace qel
