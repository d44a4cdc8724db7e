// The rows of the weapon and ability lists: their order and their columns, counted in code-page
// bytes so that the fixed-pitch list lines them up.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel::GUI {

/// What the order of the weapon list looks at.
struct WeaponSortKey {
    int power = 0;
    int en = 0;
    int bullets = 0;
};
/// The weapons (from 1) by ascending power; among equals, an EN weapon goes behind those that use
/// no more EN, a weapon with bullets behind those with as many or fewer, and others behind weapons
/// that need neither.
std::vector<int> WeaponOrder(const std::vector<WeaponSortKey>& keys);

/// The columns of one weapon row, already as text where the list shows text.
struct WeaponColumns {
    Text name;
    int power = 0;
    /// "    1" or "2-5", before padding.
    Text range;
    Text hit;
    Text critical;
    int bullets = -1;
    int en = -1;
    Text adaption;
    int morale = 0;
    Text weaponClass;
};

/// A number with "+" before values of 0 and more.
Text Signed(int value);
/// The range column: "1" below a maximum of 2, else "minimum-maximum".
Text RangeText(int minRange, int maxRange);
/// The class up to its first "|" outside brackets.
Text ShownClass(TextView weaponClass);

/// A row of the attack lists: name, power, range, hit, bullets, EN, critical, adaption, morale, class.
Text WeaponRow(const WeaponColumns& columns);
/// A row of the counter-attack list: name, power, hit, critical, bullets, EN, adaption, morale, class.
Text CounterWeaponRow(const WeaponColumns& columns);

/// One effect of an ability, as the list reads it.
struct EffectPhrase {
    Text type;
    /// The phrase, or for a 解説 the text that replaces all.
    Text text;
};
/// The effects joined: a 解説 replaces them all; effects lasting some turns share one bracket.
Text AbilityEffectText(const std::vector<EffectPhrase>& effects);
/// The part that fits the effect column (31 bytes padded to 32 when it is cut) and the rest.
struct EffectLines {
    Text first;
    Text rest;
};
EffectLines SplitEffectText(TextView text);

struct AbilityColumns {
    Text name;
    Text effect;
    int minRange = 0;
    int maxRange = 0;
    int stock = -1;
    int en = -1;
    int morale = 0;
    Text abilityClass;
};
Text AbilityRow(const AbilityColumns& columns);
/// The row under an ability row that holds the rest of its effect.
Text ContinuationRow(TextView rest);

}  // namespace qel::GUI
