// Info: the weapons and abilities of units, pilots and items.
#include "base/general_lib.h"
#include "base/numbers.h"
#include "commands/info/info_query.h"
#include "data/item_data.h"
#include "data/pilot_data.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "rules/availability.h"
#include "rules/weapon_availability.h"
#include "rules/weapon_power.h"
#include "status/attribute_help.h"
#include "status/attribute_names.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::Commands::Info {
namespace {

/// Where the weapons and abilities come from: the runtime unit's lists, or a definition's.
struct Arms {
    // Neither pointer is owned. ArmsOf sets one of the two and leaves the other null; the methods
    // below dereference the definition whenever there is no unit, so an Arms with both null must
    // not be asked anything.
    Unit* unit = nullptr;
    const Armament* definition = nullptr;

    int CountWeapon() const { return unit ? unit->CountWeapon() : definition->CountWeapon(); }
    // Weapon and ability numbers count from 1 in both sources, which lets Choose work on either
    // without knowing which it has.
    const WeaponData& Weapon(int w) const { return unit ? unit->Weapon(w) : definition->Weapon(w); }
    int CountAbility() const { return unit ? unit->CountAbility() : definition->CountAbility(); }
    const AbilityData& Ability(int a) const { return unit ? unit->Ability(a) : definition->Ability(a); }
};

/// A runtime pilot answers with the weapons of its definition.
std::optional<Arms> ArmsOf(const Objects& o) {
    // The first object present decides, and a unit comes before pilots and items. Only this branch
    // keeps the live object; all the others lead to a definition, and so to the answers of
    // WeaponOfDefinition and AbilityOfDefinition.
    if (o.unit) return Arms{o.unit, nullptr};
    if (o.unitData) return Arms{nullptr, o.unitData};
    // A pilot without a definition yields nothing at once, though an item may have been found as
    // well. Live items are treated the same way below.
    if (o.pilot) return o.pilot->Data ? std::optional<Arms>{Arms{nullptr, o.pilot->Data}} : std::nullopt;
    if (o.pilotData) return Arms{nullptr, o.pilotData};
    if (o.item) return o.item->Data ? std::optional<Arms>{Arms{nullptr, o.item->Data}} : std::nullopt;
    if (o.itemData) return Arms{nullptr, o.itemData};
    return std::nullopt;
}

/// A position, or the first entry whose definition has that name; nothing when none fits.
template <class Named>
std::optional<int> Choose(TextView argument, int count, Named nameAt) {
    // A numeric argument is always a position and never a name: "7" with three weapons finds
    // nothing, even if a weapon were called "7". Only other text reaches the search by name.
    if (const auto position = IndexOf(argument)) {
        if (*position >= 1 && *position <= count) return position;
        return std::nullopt;
    }
    for (int n = 1; n <= count; ++n) {
        // Names may repeat, and the lowest position wins; the later ones can be reached by number
        // only.
        if (nameAt(n) == argument) return n;
    }
    return std::nullopt;
}

// Attribute letters written in a definition.

bool DefinitionHasAttribute(TextView classes, TextView letter) { return InStrNotNest(classes, letter) > 0; }

/// The digits written after the letter and "L"; 1.5 answers 1, as only whole digits are read.
Text DefinitionAttributeLevel(TextView classes, TextView letter) {
    const Text marker = Concat(letter, u"L");
    // Searching for letter and "L" together keeps a letter without a level from matching. With the
    // classes "AXL15B" and the letter "X", the marker "XL" is found at 2, counted from 1.
    const int found = InStrNotNest(classes, marker);
    if (found <= 0) return u"0";
    // Turns the position into a zero-based index and steps over the marker: (2 - 1) + 2 = 3, the
    // "1" of "15".
    std::size_t at = static_cast<std::size_t>(found - 1) + marker.size();
    // The marker may be the last thing in the text. This returns 0 before anything past the end is
    // read.
    if (at >= classes.size()) return u"0";
    // The first character is taken untested, and the loop adds digits until another character or
    // the end, giving "15" in the example.
    Text taken{classes.substr(at, 1)};
    for (++at; at < classes.size() && IsNumber(classes.substr(at, 1)); ++at) taken += classes[at];
    // Judges the first character as well: "XLB" takes "B", which is no number, and answers 0. A
    // missing attribute also answers 0, so this word cannot tell the two apart; 属性所有 can.
    return IsNumber(taken) ? taken : Text{u"0"};
}

// Weapons.

Text WeaponOfUnit(Unit& unit, int w, TextView sub, TextView letter) {
    const WeaponData& data = unit.Weapon(w);
    // Without a further word the weapon's name is the answer, which lets a script turn a position
    // into a name.
    if (sub.empty() || sub == u"名称") return data.Name;
    if (sub == u"攻撃力") return Whole(WeaponPower(unit, w));
    if (sub == u"射程" || sub == u"最大射程") return Whole(unit.WeaponMaxRange(w));
    // Minimum range, needed morale, adaption and needed skill come from the weapon's definition
    // even for a live unit, while power, maximum range, precision and EN cost are asked of the
    // unit.
    if (sub == u"最小射程") return Whole(data.MinRange);
    if (sub == u"命中率") return Whole(unit.WeaponPrecision(w));
    if (sub == u"最大弾数") return Whole(unit.MaxBullet(w));
    if (sub == u"弾数") return Whole(unit.Bullet(w));
    if (sub == u"消費ＥＮ") return Whole(unit.WeaponENConsumption(w));
    if (sub == u"必要気力") return Whole(data.NecessaryMorale);
    if (sub == u"地形適応") return data.Adaption;
    if (sub == u"クリティカル率") return Whole(unit.WeaponCritical(w));
    if (sub == u"属性") return unit.WeaponClass(w);
    if (sub == u"属性所有") return Truth(unit.IsWeaponClassifiedAs(w, letter));
    if (sub == u"属性レベル") return Decimal(unit.WeaponLevel(w, letter));
    if (sub == u"属性名称") return Help::AttributeName(&unit, letter, false);
    if (sub == u"属性解説") return Help::AttributeHelpMessage(unit, letter, w, false);
    if (sub == u"必要技能") return data.NecessarySkill;
    // Availability depends on the situation word handed over. Weapons are judged with ステータス here,
    // but abilities in AbilityOfUnit with 移動前.
    if (sub == u"使用可") return Truth(IsWeaponAvailable(unit, w, u"ステータス"));
    if (sub == u"修得") return Truth(unit.IsWeaponMastered(w));
    return {};
}

Text WeaponOfDefinition(const WeaponData& data, TextView sub, TextView letter) {
    if (sub.empty() || sub == u"名称") return data.Name;
    if (sub == u"攻撃力") return Whole(data.Power);
    if (sub == u"射程" || sub == u"最大射程") return Whole(data.MaxRange);
    if (sub == u"最小射程") return Whole(data.MinRange);
    if (sub == u"命中率") return Whole(data.Precision);
    // A definition has fired nothing, so the current and the maximum count are the same.
    if (sub == u"最大弾数" || sub == u"弾数") return Whole(data.Bullet);
    if (sub == u"消費ＥＮ") return Whole(data.ENConsumption);
    if (sub == u"必要気力") return Whole(data.NecessaryMorale);
    if (sub == u"地形適応") return data.Adaption;
    if (sub == u"クリティカル率") return Whole(data.Critical);
    if (sub == u"属性") return data.Class;
    if (sub == u"属性所有") return Truth(DefinitionHasAttribute(data.Class, letter));
    if (sub == u"属性レベル") return DefinitionAttributeLevel(data.Class, letter);
    // The help functions are given a unit in WeaponOfUnit. There is none here, so both words
    // answer empty.
    if (sub == u"属性名称" || sub == u"属性解説") return {};
    if (sub == u"必要技能") return data.NecessarySkill;
    // A constant, since a definition has no unit or pilot whose state could be tested.
    if (sub == u"使用可" || sub == u"修得") return u"1";
    return {};
}

Text CountWeapon(const Query& query) {
    const auto arms = ArmsOf(query.objects);
    // Something without weapons answers 0, while an empty text means that no source of weapons was
    // found.
    return arms ? Whole(arms->CountWeapon()) : Text{};
}

Text Weapon(const Query& query) {
    const auto arms = ArmsOf(query.objects);
    if (!arms) return {};
    const auto w =
        Choose(query.After(1), arms->CountWeapon(), [&](int n) -> const Text& { return arms->Weapon(n).Name; });
    if (!w) return {};
    const Text& sub = query.After(2);
    const Text& letter = query.After(3);
    // Choose has already limited the number to the list, so both branches can use it directly. A
    // live unit needs the number itself for its own getters, while a definition needs only the
    // weapon's data.
    if (arms->unit) return WeaponOfUnit(*arms->unit, *w, sub, letter);
    return WeaponOfDefinition(arms->Weapon(*w), sub, letter);
}

// Abilities.

/// The effect of the number after the sub-attribute, or nothing.
std::optional<int> EffectNumber(const AbilityData& data, TextView argument) {
    const auto n = IndexOf(argument);
    // Effects count from 1, and a missing or non-numeric argument fails here as well.
    if (!n || *n < 1 || *n > data.CountEffect()) return std::nullopt;
    return n;
}

/// What unit and definition answer alike, from the ability's definition.
std::optional<Text> AbilityDefinitionValue(const AbilityData& data, TextView sub, TextView extra) {
    if (sub.empty() || sub == u"名称") return data.Name;
    if (sub == u"効果数") return Whole(data.CountEffect());
    if (sub == u"効果タイプ" || sub == u"効果レベル" || sub == u"効果データ") {
        const auto n = EffectNumber(data, extra);
        // An empty text, not nullopt: the word was recognised and only its effect is missing. With
        // nullopt the caller would go on comparing the word with its own list.
        if (!n) return Text{};
        if (sub == u"効果タイプ") return data.EffectType(*n);
        if (sub == u"効果レベル") return Decimal(data.EffectLevel(*n));
        return data.EffectData(*n);
    }
    if (sub == u"必要気力") return Whole(data.NecessaryMorale);
    if (sub == u"属性") return data.Class;
    if (sub == u"必要技能") return data.NecessarySkill;
    // Tells the caller that the word is not a shared one and that it should try its own.
    return std::nullopt;
}

Text AbilityOfUnit(Unit& unit, int a, TextView sub, TextView extra) {
    // The shared words are settled first, so a comparison with one of them further down would
    // never be reached. The name, effects, morale, attributes and skill of a unit's ability
    // therefore come from the definition.
    if (auto shared = AbilityDefinitionValue(unit.Ability(a), sub, extra)) return *shared;
    if (sub == u"射程" || sub == u"最大射程") return Whole(unit.AbilityMaxRange(a));
    // Unlike a weapon's, the minimum range of an ability is asked of the unit.
    if (sub == u"最小射程") return Whole(unit.AbilityMinRange(a));
    if (sub == u"最大使用回数") return Whole(unit.MaxStock(a));
    if (sub == u"使用回数") return Whole(unit.Stock(a));
    if (sub == u"消費ＥＮ") return Whole(unit.AbilityENConsumption(a));
    if (sub == u"属性所有") return Truth(unit.IsAbilityClassifiedAs(a, extra));
    if (sub == u"属性レベル") return Decimal(unit.AbilityLevel(a, extra));
    if (sub == u"属性名称") return Help::AttributeName(&unit, extra, true);
    if (sub == u"属性解説") return Help::AttributeHelpMessage(unit, extra, a, true);
    if (sub == u"使用可") return Truth(IsAbilityAvailable(unit, a, u"移動前"));
    if (sub == u"修得") return Truth(unit.IsAbilityMastered(a));
    return {};
}

Text AbilityOfDefinition(const AbilityData& data, TextView sub, TextView extra) {
    if (auto shared = AbilityDefinitionValue(data, sub, extra)) return *shared;
    if (sub == u"射程" || sub == u"最大射程") return Whole(data.MaxRange);
    if (sub == u"最小射程") return Whole(data.MinRange);
    // A definition has used nothing up, so both words answer with the full stock.
    if (sub == u"最大使用回数" || sub == u"使用回数") return Whole(data.Stock);
    if (sub == u"消費ＥＮ") return Whole(data.ENConsumption);
    if (sub == u"属性所有") return Truth(DefinitionHasAttribute(data.Class, extra));
    if (sub == u"属性レベル") return DefinitionAttributeLevel(data.Class, extra);
    if (sub == u"使用可" || sub == u"修得") return u"1";
    // Also the answer for 属性名称 and 属性解説, which have no branch of their own here.
    return {};
}

Text CountAbility(const Query& query) {
    const auto arms = ArmsOf(query.objects);
    return arms ? Whole(arms->CountAbility()) : Text{};
}

Text Ability(const Query& query) {
    const auto arms = ArmsOf(query.objects);
    if (!arms) return {};
    // Works as in Weapon: a number is a position, other text is a name, and the first match
    // counts.
    const auto a =
        Choose(query.After(1), arms->CountAbility(), [&](int n) -> const Text& { return arms->Ability(n).Name; });
    if (!a) return {};
    const Text& sub = query.After(2);
    // This argument has two uses: the number of an effect for the effect words, and the attribute
    // letter for the attribute words.
    const Text& extra = query.After(3);
    if (arms->unit) return AbilityOfUnit(*arms->unit, *a, sub, extra);
    return AbilityOfDefinition(arms->Ability(*a), sub, extra);
}

// The further words, such as 攻撃力 or 射程, are not in this table. Weapon and Ability read them from
// the second argument after their own word.
constexpr Attribute kWeapons[] = {
    {u"武器数", CountWeapon},
    {u"武器", Weapon},
    {u"アビリティ数", CountAbility},
    {u"アビリティ", Ability},
};

}  // namespace

// The table is constant and static, so the span can outlive the call.
std::span<const Attribute> WeaponAttributes() { return kWeapons; }

}  // namespace qel::Commands::Info
