// The rows of the weapon and ability lists.
#include <gtest/gtest.h>

#include "base/cp932.h"
#include "shell/weapon_rows.h"

namespace qel {
namespace {

using GUI::WeaponSortKey;

// Each key holds power, EN and bullets, in that order. The result lists weapon numbers, counted
// from 1, in the order they are shown: {2, 1, 3} puts the second weapon on top. Equal keys must
// keep their order, so the sort has to be stable.
TEST(WeaponListOrder, AscendsByPowerAndBreaksTiesByWhatEachWeaponUses) {
    struct Case {
        const char* what;
        std::vector<WeaponSortKey> keys;
        std::vector<int> order;
    };
    const Case cases[] = {
        // A without EN or bullets, B with 10 bullets, C using 20 EN.
        {"equal powers", {{1000, 0, 0}, {1000, 0, 10}, {1000, 20, 0}}, {2, 1, 3}},
        {"powers", {{1800, 0, 0}, {1200, 0, 0}, {1500, 0, 0}}, {2, 3, 1}},
        {"more EN goes later", {{1000, 30, 0}, {1000, 10, 0}}, {2, 1}},
        {"more bullets go first", {{1000, 0, 5}, {1000, 0, 10}}, {2, 1}},
        {"plain weapons keep their order", {{1000, 0, 0}, {1000, 0, 0}}, {1, 2}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(GUI::WeaponOrder(c.keys), c.order) << c.what;
}

// Bullets, EN and morale are left unset. The rows show a dash for the first two and leave morale
// out.
GUI::WeaponColumns Sword(int power) {
    GUI::WeaponColumns c;
    c.name = u"ビームサーベル";
    c.power = power;
    c.range = GUI::RangeText(1, 1);
    c.hit = GUI::Signed(10);
    c.critical = GUI::Signed(-5);
    c.adaption = u"AAAA";
    // The part from the bar onwards does not appear in the rows, which end in 格 alone.
    c.weaponClass = u"格|(射)";
    return c;
}

TEST(WeaponListRows, ColumnsLineUpWhateverThePower) {
    EXPECT_EQ(GUI::WeaponRow(Sword(1400)), u"ビームサーベル             1400    1 +10  -   -  -5 AAAA 格");
    // Widths are counted in bytes, with a full-width character as two. The fifth digit takes a
    // column of the padding before the power, so the later columns stay where they are.
    EXPECT_EQ(ByteWidth(GUI::WeaponRow(Sword(12345))), ByteWidth(GUI::WeaponRow(Sword(1400))));
    // The counter list gives a fifth digit no room: its row grows by one byte.
    EXPECT_EQ(GUI::CounterWeaponRow(Sword(12345)), u"ビームサーベル               12345  +10   -5  -   - AAAA 格");

    GUI::WeaponColumns rifle = Sword(1800);
    rifle.range = GUI::RangeText(2, 5);
    rifle.bullets = 8;
    rifle.en = 10;
    rifle.morale = 110;
    EXPECT_EQ(GUI::WeaponRow(rifle), u"ビームサーベル             1800  2-5 +10  8  10  -5 AAAA 気110 格");
    // Hit and critical are plain texts, so the same columns can hold signed corrections or
    // percentages.
    rifle.hit = u"100%";
    rifle.critical = u"5%";
    // The counter row leaves out the range and puts the critical straight after the hit, ahead of
    // bullets and EN.
    EXPECT_EQ(GUI::CounterWeaponRow(rifle), u"ビームサーベル               1800 100%   5%  8  10 AAAA 気110 格");
}

TEST(AbilityListRows, EffectsOfSomeTurnsShareTheirBracket) {
    using Phrases = std::vector<GUI::EffectPhrase>;
    struct Case {
        Phrases effects;
        TextView text;
    };
    // Neighbouring effects with the same turn count are joined by a comma, and the bracket is
    // written once at the end. With 3 turns and 1 turn each keeps its own. An empty phrase leaves
    // no gap, and a 解説 phrase replaces all the others.
    const Case cases[] = {
        {Phrases{{u"付加", u"攻撃力強化(3ターン)"}, {u"付加", u"防御力強化(3ターン)"}},
         u"攻撃力強化、防御力強化(3ターン)"},
        {Phrases{{u"付加", u"攻撃力強化(3ターン)"}, {u"付加", u"防御力強化(1ターン)"}},
         u"攻撃力強化(3ターン) 防御力強化(1ターン)"},
        {Phrases{{u"回復", u"ＨＰ回復"}, {u"補給", u""}, {u"補給", u"ＥＮ回復"}}, u"ＨＰ回復 ＥＮ回復"},
        {Phrases{{u"回復", u"ＨＰ回復"}, {u"解説", u"味方を癒す"}, {u"補給", u"ＥＮ回復"}}, u"味方を癒す"},
    };
    for (const Case& c : cases) EXPECT_EQ(GUI::AbilityEffectText(c.effects), c.text);
}

TEST(AbilityListRows, ALongEffectGoesOnARowOfItsOwn) {
    // Forty half-width characters, so the cut after 31 leaves 9 for the second row.
    const Text effect = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    const GUI::EffectLines lines = GUI::SplitEffectText(effect);
    // The first part is filled to 32 columns, which keeps at least one space before the range.
    EXPECT_EQ(lines.first, Concat(effect.substr(0, 31), u" "));
    EXPECT_EQ(lines.rest, effect.substr(31));
    // A full-width character that would straddle the cut goes whole to the rest.
    const GUI::EffectLines wide = GUI::SplitEffectText(Concat(Text(30, u'a'), u"回復する"));
    // A full-width character after 30 columns would end at column 32, past the limit of 31. The
    // cut therefore falls at 30 and two spaces fill the line.
    EXPECT_EQ(wide.first, Concat(Text(30, u'a'), u"  "));
    EXPECT_EQ(wide.rest, u"回復する");
    // A text that fits leaves the rest empty, so there is nothing for a second row.
    EXPECT_EQ(GUI::SplitEffectText(u"ＨＰ回復").rest, u"");

    GUI::AbilityColumns c;
    c.name = u"修理装置";
    c.effect = lines.first;
    c.minRange = 1;
    c.maxRange = 1;
    c.stock = 3;
    c.abilityClass = u"Ｐ";
    const Text row = GUI::AbilityRow(c);
    // The name takes 21 columns and the effect 32, which together reach column 53, so no padding
    // is added. Equal minimum and maximum ranges print as one number, and the unset EN as a dash.
    EXPECT_EQ(row, Concat(u"修理装置             ", lines.first, Text(53 - 21 - 32, u' '), u"   1  3   - Ｐ"));
    // The 21 spaces stand in for the name column and put the rest right under the start of the
    // effect.
    EXPECT_EQ(GUI::ContinuationRow(lines.rest), Concat(Text(21, u' '), lines.rest));
}

}  // namespace
}  // namespace qel
