/*
 * Replaces the "$(...)" marks of a text with names, weapons and damage of a unit and its opponent.
 * FillPlaceholders builds a table of marks and value makers for the wanted style, and ReplaceAll
 * runs its rows one after another, so a value that contains the mark of a later row is still
 * filled in. The makers run only for marks that occur, and refer to the unit and the weapon name
 * without owning them, so the table must not outlive the call. The opponent comes from the
 * selection in Commands.
 */
#include "battle_fx/placeholders.h"

#include <functional>
#include <optional>

#include "data/weapon_data.h"
#include "script/expression.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

// Without the mark the text comes back whole. The result is a view into the argument, which must
// stay alive as long as it is used.
TextView CutAt(TextView text, TextView mark) {
    const std::size_t at = text.find(mark);
    return at == TextView::npos ? text : text.substr(0, at);
}

// Each cut works on what the last one left, so the text ends at the earliest mark whatever their
// order: "剣<火>(改)" cut at "(" and "<" becomes "剣".
Text CutAtAll(TextView text, std::initializer_list<TextView> marks) {
    for (TextView mark : marks) text = CutAt(text, mark);
    return Text{text};
}

Text PilotName(Unit& unit) {
    Pilot* pilot = unit.CountPilot() > 0 ? unit.MainPilot() : nullptr;
    return pilot != nullptr ? CutAtAll(pilot->Nickname(), {u"("}) : Text{};
}

Text DamageRatio(const Unit& unit) {
    const int max = unit.MaxHP();
    if (max <= 0) return u"0";
    // Widened to 64 bits before multiplying, so that large HP values do not overflow. The division
    // drops the fraction: 1999 of 3000 HP gives 100100 / 3000, shown as "33".
    return ToText(static_cast<std::int64_t>(max - unit.HP()) * 100 / max);
}

struct Sides {
    Unit* opponent = nullptr;
    int ownWeapon = 0;
    int opponentWeapon = 0;
};

// A unit other than the selected one is taken for the target, with the two weapon numbers swapped
// to match.
Sides SidesOf(const Unit& unit) {
    if (&unit == Commands::SelectedUnit) {
        return {Commands::SelectedTarget, Commands::SelectedWeapon, Commands::SelectedTargetWeapon};
    }
    return {Commands::SelectedUnit, Commands::SelectedTargetWeapon, Commands::SelectedWeapon};
}

bool HasWeapon(const Unit& unit, int w) { return w >= 1 && w <= unit.CountWeapon(); }

using Value = std::function<std::optional<Text>()>;

struct Placeholder {
    TextView name;
    Value value;
};

/// Replaces each occurrence from left to right, going on after what was put in, so that a value
/// holding the placeholder does not feed on itself. The value is made once, when first needed.
void ReplaceAll(Text& text, const Placeholder& placeholder) {
    std::optional<Text> value;
    bool asked = false;
    std::size_t from = 0;
    while ((from = text.find(placeholder.name, from)) != Text::npos) {
        if (!asked) {
            value = placeholder.value();
            asked = true;
        }
        // No value means that the mark stays in the text as written, here and at its later
        // occurrences.
        if (!value) return;
        text.replace(from, placeholder.name.size(), *value);
        from += value->size();
    }
}

std::vector<Placeholder> SpokenLinePlaceholders(Unit& unit, TextView weaponName) {
    const Sides sides = SidesOf(unit);
    Unit* opponent = sides.opponent;
    const auto ofOpponent = [opponent](auto make) -> Value {
        return [opponent, make]() -> std::optional<Text> {
            // In a spoken line the marks for the opponent stay in the text when there is none;
            // narration replaces them with empty text instead.
            if (opponent == nullptr) return std::nullopt;
            return make(*opponent);
        };
    };
    const int opponentWeapon = sides.opponentWeapon;
    return {
        {u"$(ユニット)", [&unit] { return SpokenUnitName(unit); }},
        {u"$(機体)", [&unit] { return SpokenUnitName(unit); }},
        {u"$(パイロット)", [&unit] { return PilotName(unit); }},
        {u"$(武器)",
         [weaponName] {
             // Works on its own copy, since the expressions in the name are replaced in place.
             // Cutting comes afterwards, so brackets brought in by an expression are cut too.
             Text name{weaponName};
             Expression::ReplaceSubExpression(name);
             return CutAtAll(name, {u"(", u"<", u"＜"});
         }},
        {u"$(損傷率)", [&unit] { return DamageRatio(unit); }},
        {u"$(相手ユニット)", ofOpponent([](Unit& u) { return SpokenUnitName(u); })},
        {u"$(相手機体)", ofOpponent([](Unit& u) { return SpokenUnitName(u); })},
        {u"$(相手パイロット)", ofOpponent([](Unit& u) { return PilotName(u); })},
        {u"$(相手武器)", ofOpponent([opponentWeapon](Unit& u) {
             return HasWeapon(u, opponentWeapon) ? CutAtAll(u.WeaponNickname(opponentWeapon), {u"<", u"＜"}) : Text{};
         })},
        {u"$(相手損傷率)", ofOpponent([](Unit& u) { return DamageRatio(u); })},
    };
}

std::vector<Placeholder> NarrationPlaceholders(Unit& unit) {
    const Sides sides = SidesOf(unit);
    Unit* opponent = sides.opponent;
    const auto ofOpponent = [opponent](auto make) -> Value {
        return [opponent, make]() -> std::optional<Text> { return opponent == nullptr ? Text{} : make(*opponent); };
    };
    const int ownWeapon = sides.ownWeapon;
    const int opponentWeapon = sides.opponentWeapon;
    return {
        {u"$(ユニット)", [&unit] { return SpokenUnitName(unit); }},
        {u"$(機体)", [&unit] { return SpokenUnitName(unit); }},
        {u"$(パイロット)", [&unit] { return PilotName(unit); }},
        {u"$(武器)",
         [&unit, ownWeapon] {
             // Narration takes the weapon from the selection and not from the caller's weapon
             // name; a number out of range gives empty text.
             return HasWeapon(unit, ownWeapon) ? CutAtAll(unit.Weapon(ownWeapon).Name, {u"(", u"<"}) : Text{};
         }},
        {u"$(損傷率)", [&unit] { return DamageRatio(unit); }},
        {u"$(相手ユニット)", ofOpponent([](Unit& u) { return SpokenUnitName(u); })},
        {u"$(相手機体)", ofOpponent([](Unit& u) { return SpokenUnitName(u); })},
        {u"$(相手パイロット)", ofOpponent([](Unit& u) { return PilotName(u); })},
        {u"$(相手武器)", ofOpponent([opponentWeapon](Unit& u) {
             return HasWeapon(u, opponentWeapon) ? CutAtAll(u.Weapon(opponentWeapon).Name, {u"(", u"<", u"＜"})
                                                 : Text{};
         })},
        {u"$(相手損傷率)", ofOpponent([](Unit& u) { return DamageRatio(u); })},
    };
}

}  // namespace

Text SpokenUnitName(Unit& unit) {
    const Text nickname = unit.Nickname();
    TextView name = CutAt(nickname, u"(");
    // Keeps what follows the owner's mark, whose two characters the + 2 skips: "太郎専用機(改)" is first
    // cut to "太郎専用機" and then becomes "機".
    if (const std::size_t own = name.find(u"専用"); own != TextView::npos) name = name.substr(own + 2);
    return Text{name};
}

void FillPlaceholders(Text& text, Unit& unit, TextView weaponName, PlaceholderStyle style) {
    // Texts without a mark leave here, before the table with its function objects is built.
    if (text.find(u"$(") == Text::npos) return;
    const std::vector<Placeholder> table =
        style == PlaceholderStyle::SpokenLine ? SpokenLinePlaceholders(unit, weaponName) : NarrationPlaceholders(unit);
    for (const Placeholder& placeholder : table) ReplaceAll(text, placeholder);
}

}  // namespace qel
