/*
 * Orders weapons and lays out list rows as padded text. The row functions join fixed-width columns
 * measured in bytes, so a changed width must be matched in the list headings and in
 * ContinuationRow. SplitEffectText prepares the effect column that AbilityRow then places.
 */
#include "shell/weapon_rows.h"

#include "base/cp932.h"
#include "base/general_lib.h"

namespace qel::GUI {
namespace {

// Weapon k stays in front of weapon j when this holds.
bool GoesBefore(const WeaponSortKey& k, const WeaponSortKey& j) {
    if (k.power < j.power) return true;
    if (k.power != j.power) return false;
    // The needs of j choose the test. At equal power, j with EN 10 passes k with EN 20, while j
    // with 5 bullets stays behind k with 10.
    if (j.en > 0) return j.en >= k.en;
    if (j.bullets > 0) return j.bullets <= k.bullets;
    return k.en <= 0 && k.bullets <= 0;
}

Text Dash(int width) { return LeftPaddedString(u"-", width); }

// Bullets, EN, adaption, morale and class: the columns both kinds of weapon row end with.
Text Tail(const WeaponColumns& c, bool criticalBetween) {
    // Negative means the weapon uses none; 0 is a real count and is printed.
    Text row = c.bullets < 0 ? Dash(3) : LeftPaddedString(ToText(c.bullets), 3);
    row += c.en < 0 ? Dash(4) : LeftPaddedString(ToText(c.en), 4);
    if (criticalBetween) row += LeftPaddedString(c.critical, 4);
    row += Concat(u" ", c.adaption);
    if (c.morale > 0) row += Concat(u" 気", ToText(c.morale));
    row += Concat(u" ", ShownClass(c.weaponClass));
    return row;
}

// Names and powers keep the row's width when the power needs five places.
Text NameAndPower(const WeaponColumns& c, int nameWidth) {
    // Both forms fill 31 bytes: 27 + 4 up to 9999, and 26 + 5 for 12000.
    if (c.power > 9999) {
        return Concat(RightPaddedString(c.name, nameWidth - 1), LeftPaddedString(ToText(c.power), 5));
    }
    return Concat(RightPaddedString(c.name, nameWidth), LeftPaddedString(ToText(c.power), 4));
}

// Characters come off the end until the text fits.
Text CutToBytes(TextView text, int bytes) {
    // Whole characters are removed, so a two-byte character is never split and the result may be a
    // byte short.
    Text cut{text};
    while (!cut.empty() && ByteWidth(cut) > bytes) cut.pop_back();
    return cut;
}

}  // namespace

// Inserts each weapon behind the last one that GoesBefore keeps in front: powers 1500, 900, 1500
// with no EN or bullets give 2, 1, 3. GoesBefore is true for equal keys, which keeps equals in
// number order but makes it unfit as a std::sort comparison.
std::vector<int> WeaponOrder(const std::vector<WeaponSortKey>& keys) {
    std::vector<int> order;
    for (int j = 1; j <= static_cast<int>(keys.size()); ++j) {
        const WeaponSortKey& key = keys[static_cast<std::size_t>(j - 1)];
        std::size_t at = order.size();
        while (at > 0 && !GoesBefore(keys[static_cast<std::size_t>(order[at - 1] - 1)], key)) --at;
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), j);
    }
    return order;
}

Text Signed(int value) { return value >= 0 ? Concat(u"+", ToText(value)) : ToText(value); }

Text RangeText(int minRange, int maxRange) {
    if (maxRange < 2) return u"1";
    return Concat(ToText(minRange), u"-", ToText(maxRange));
}

Text ShownClass(TextView weaponClass) {
    // The position counts from 1, and 0 means no bar: "ab|c" gives 3 and keeps two characters.
    const int bar = InStrNotNest(weaponClass, u"|");
    return Text{bar > 0 ? weaponClass.substr(0, static_cast<std::size_t>(bar - 1)) : weaponClass};
}

Text WeaponRow(const WeaponColumns& c) {
    return Concat(NameAndPower(c, 27), LeftPaddedString(c.range, 5), LeftPaddedString(c.hit, 4), Tail(c, true));
}

Text CounterWeaponRow(const WeaponColumns& c) {
    // The counter list keeps its name column whatever the power: a fifth digit widens the row.
    return Concat(RightPaddedString(c.name, 29), LeftPaddedString(ToText(c.power), 4), LeftPaddedString(c.hit, 5),
                  LeftPaddedString(c.critical, 5), Tail(c, false));
}

Text AbilityEffectText(const std::vector<EffectPhrase>& effects) {
    Text text;
    for (const EffectPhrase& effect : effects) {
        if (effect.type == u"解説") {
            text = effect.text;
            break;
        }
        if (effect.text.empty()) continue;
        const std::size_t open = effect.text.find(u'(');
        // "A(3ターン)" followed by "B(3ターン)" becomes "A、B(3ターン)": the second name goes in before the
        // bracket already there. A bracket not seen yet is appended whole below.
        if (effect.text.find(u"ターン)") != Text::npos && open != Text::npos) {
            const TextView bracket = TextView{effect.text}.substr(open);
            const std::size_t shared = text.find(bracket);
            if (shared != Text::npos) {
                text.insert(shared, Concat(u"、", TextView{effect.text}.substr(0, open)));
                continue;
            }
        }
        text += Concat(u" ", effect.text);
    }
    // Each appended phrase brings a space in front, so the first one is trimmed off.
    TrimString(text);
    return text;
}

EffectLines SplitEffectText(TextView text) {
    // Up to 32 bytes pass unchanged. Seventeen two-byte characters (34 bytes) are cut to 15,
    // padded to 32, and the other two go to the rest.
    if (ByteWidth(text) <= 32) return {Text{text}, {}};
    Text first = CutToBytes(text, 31);
    Text rest{text.substr(first.size())};
    return {RightPaddedString(first, 32), std::move(rest)};
}

Text AbilityRow(const AbilityColumns& c) {
    // Name 20, gap 1 and effect 32 make the 53.
    Text row = RightPaddedString(Concat(RightPaddedString(c.name, 20), u" ", c.effect), 53);
    if (c.maxRange == 1) {
        row += u"   1";
    } else if (c.maxRange == 0) {
        row += u"   -";
    } else {
        row += LeftPaddedString(Concat(ToText(c.minRange), u"-", ToText(c.maxRange)), 4);
    }
    row += c.stock < 0 ? Dash(3) : LeftPaddedString(ToText(c.stock), 3);
    row += c.en < 0 ? Dash(4) : LeftPaddedString(ToText(c.en), 4);
    if (c.morale > 0) row += Concat(u" 気", ToText(c.morale));
    row += Concat(u" ", ShownClass(c.abilityClass));
    return row;
}

// The 21 spaces match AbilityRow's name column and gap, so the rest lines up under the effect.
Text ContinuationRow(TextView rest) { return Concat(Text(21, u' '), rest); }

}  // namespace qel::GUI
