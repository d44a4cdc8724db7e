// Counters, follow-ups, evasions, restrictions, jamming and the morale boost.
#include <gtest/gtest.h>

#include "feature_help_fixture.h"

namespace qel::status_tests {
namespace {

using CounterFeatureHelp = FeatureHelpTest;

// The first field defines the unit's features, the third picks the one to explain. They differ
// because a definition also holds a level and option words, and may list several features.
struct Case {
    TextView features;
    TextView skills;
    TextView feature;
    TextView expected;
};

TEST_F(CounterFeatureHelp, CountersNameTheirChanceWeaponAndLimit) {
    // After the shown name come the weapon, the attribute, the chance, the EN cost and the morale,
    // then option words; 広域阻止 has its radius in place of a weapon. A limit is 500 damage a level,
    // so 阻止Lv3 stops up to 1500. A chance of 100 leaves out the percentage, and a cost of 0 its
    // clause. A negative cost reads as a gain: -5 becomes 5ＥＮ増加. An @ before the attribute word
    // names a weapon instead, as in @ビーム兵器.
    for (const Case& c : {
             Case{u"当て身技Lv1=当て身 ビームサーベル(格闘) 全 30 10", u"", u"当て身技",
                  u"攻撃を30%の確率で受け止め、ビームサーベルで反撃。;発動時に10ＥＮ消費。"},
             Case{u"当て身技Lv3=当て身 剣 全 30 0 120 相殺", u"", u"当て身技",
                  u"ダメージ1500までの攻撃を30%の確率で受け止め、剣で反撃。;気力120以上で使用可能。"
                  u";当て身を持つユニット同士の場合、隣接時に効果は相殺。"},
             Case{u"阻止Lv3=阻止 全 50", u"", u"阻止", u"ダメージ1500以下の攻撃を50%の確率で阻止。"},
             Case{u"反射=反射 ビーム 100", u"", u"反射", u"「ビーム」属性を持つ攻撃を反射。"},
             Case{u"反射=反射 全 100 0 0 中和 バリア無効化無効", u"", u"反射",
                  u"攻撃を反射。;反射を持つユニット同士の場合、隣接時にレベル分だけ効果を中和。"
                  u";パイロットのバリア無効化無効レベルにより強度が増加(+0)。"},
             Case{u"自動反撃=反撃 ライフル 全 100", u"", u"自動反撃",
                  u"攻撃を受けた際にライフルによる自動反撃が発動する。"},
             Case{u"自動反撃Lv2=反撃 ライフル 全 40 5 0 中和", u"", u"自動反撃",
                  u"ダメージ1000までの攻撃を受けた際に40%の確率で、ライフルによる自動反撃が発動する。;"
                  u"発動時に5ＥＮ消費。"
                  u";反撃を持つユニット同士の場合、隣接時にレベル分だけ効果を相殺。"},
             Case{u"広域阻止=広域阻止 2 全 70 10 120", u"", u"広域阻止",
                  u"半径２マス以内の味方ユニットに対する攻撃を70%の確率で阻止。;"
                  u"発動時に10ＥＮ消費。気力120以上で使用可能。"
                  u";ただし攻撃側も有効範囲内にいる場合は無効化。"},
             Case{u"追加攻撃=追撃 ミサイル @ビーム兵器 100 -5 0 連鎖不可", u"", u"追加攻撃",
                  u"ビーム兵器による攻撃の後に、ミサイルによる追撃を行う。;発動時に5ＥＮ増加。連鎖不可。"},
             Case{u"追加攻撃=追撃 ミサイル 実 50", u"", u"追加攻撃",
                  u"「実」属性を持つ武器による攻撃の後に、50%の確率でミサイルによる追撃を行う。"},
             Case{u"追加攻撃=追撃 砲 @ 100", u"", u"追加攻撃", u"による攻撃の後に、砲による追撃を行う。"},
             Case{u"追加攻撃=追撃 ミサイル", u"", u"追加攻撃",
                  u"攻撃の後に、Lv/16の確率(0%)でミサイルによる追撃を行う。"},
         }) {
        Unit& unit = Make({.features = c.features, .skills = c.skills});
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

TEST_F(CounterFeatureHelp, AChanceWordMayNameASkillWithALevelAdded) {
    // With 切り払い at level 4 the chances are 4/16 = 25%, (4 + 2)/16 = 37.5% and (4 - 1)/16 = 18.75%.
    // The last two are cut to 37 and 18, not rounded, and the added number is shown in the formula
    // with its sign.
    Unit& unit = Make({.features = u"阻止=阻止 全 切り払い, 反射=反射 全 切り払い+2, 当て身技=当て身 剣 全 切り払い-1",
                       .skills = u"切り払いLv4, 1"});
    EXPECT_EQ(Explain(unit, u"阻止"), u"攻撃を切り払いLv/16の確率(25%)で阻止。");
    EXPECT_EQ(Explain(unit, u"反射"), u"攻撃を(切り払いLv+2)/16の確率(37%)で反射。");
    EXPECT_EQ(Explain(unit, u"当て身技"), u"攻撃を(切り払いLv-1)/16の確率(18%)で受け止め、剣で反撃。");
}

TEST_F(CounterFeatureHelp, EvasionsAndRestrictions) {
    // 超回避 and 緊急テレポート gain 10% a level, so 2.5 gives 25%. Two 攻撃回避 features add up before the text
    // is made: levels 2 and 3 leave 100 - 50 = 50% of the hit chance. Negative levels turn the
    // wording round, as with level -1, which gives 110% and 増加. ＥＣＭ moves by 5% a level, so -2
    // also ends at 110%. For 緊急テレポート the first number is the reach in squares, not a cost.
    for (const Case& c : {
             Case{u"分身", u"", u"分身", u"50%の確率で攻撃を完全に回避。;発動条件：気力130以上"},
             Case{u"超回避Lv2.5=超回避 10 120 手動", u"", u"超回避",
                  u"あらゆる攻撃を25%の確率で回避。;発動時に10ＥＮ消費。;気力120以上で使用可能。;"
                  u"回避選択時にのみ発動。"},
             Case{u"緊急テレポートLv3=緊急 5 0 0 手動", u"", u"緊急テレポート",
                  u"攻撃を受けた際に30%の確率でテレポートし、攻撃を回避。;テレポート先は5マス以内の範囲の内、"
                  u"最も敵から遠い地点から選ばれる。;回避選択時にのみ発動。"},
             Case{u"ダミーLv2=身代わり人形", u"", u"ダミー", u"身代わり人形を身代わりにして攻撃を2回まで回避。"},
             Case{u"攻撃回避Lv3=回避 全", u"", u"攻撃回避", u"攻撃の命中率を本来の70%に減少させる。"},
             Case{u"攻撃回避Lv2=回避 全, 攻撃回避Lv3=回避 全", u"", u"攻撃回避",
                  u"攻撃の命中率を本来の50%に減少させる。"},
             Case{u"攻撃回避Lv-1=回避 格 60", u"", u"攻撃回避",
                  u"「格」属性を持つ攻撃の命中率を本来の110%に増加させる。気力60以上で使用可能。"},
             Case{u"抵抗力Lv2", u"", u"抵抗力", u"武器の特殊効果を受ける確率を20%減少させる。"},
             Case{u"抵抗力Lv-1", u"", u"抵抗力", u"武器の特殊効果を受ける確率を10%増加させる。"},
             Case{u"防御不可", u"", u"防御不可", u"攻撃を受けた際に防御運動を取ることが出来ない。"},
             Case{u"回避不可", u"", u"回避不可", u"攻撃を受けた際に回避運動を取ることが出来ない。"},
             Case{u"ＥＣＭLv-2=ジャマー", u"", u"ＥＣＭ",
                  u"半径３マス以内の味方ユニットに対する攻撃の命中率を元の110%"
                  u"に増加させる。同時に相手のジャマー能力の効果を無効化。"
                  u";思念誘導攻撃や近接攻撃には無効。"},
             Case{u"ブースト", u"", u"ブースト", u"気力130以上で発動し、ダメージを 25% アップ。"},
         }) {
        Unit& unit = Make({.features = c.features, .skills = c.skills});
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

TEST_F(CounterFeatureHelp, TheBoostIsSmallerWhenDamageMultipliersAreLowered) {
    Unit& unit = Make({.features = u"ブースト"});
    // The unit exists before the option is defined and the lower figure still appears, so the
    // option is read when the text is built, not when the unit is made.
    DefineOption(u"ダメージ倍率低下");
    EXPECT_EQ(Explain(unit, u"ブースト"), u"気力130以上で発動し、ダメージを 20% アップ。");
}

TEST_F(CounterFeatureHelp, RareChancesLimitsAndRoundings) {
    // Small levels keep their scale: 反射Lv0.5 has a limit of 0.5 * 500 = 250. ＥＣＭLv0.5 gives 100 -
    // 2.5 = 97.5% and keeps its fraction, whereas the hit chance of 攻撃回避 is shown as a whole
    // number. A radius of 1 is worded as 隣接する instead of a number of squares.
    for (const Case& c : {
             // Only the word "100" is a sure chance; the same value written otherwise is a percentage.
             Case{u"反射=反射 全 100.0", u"", u"反射", u"攻撃を100.0%の確率で反射。"},
             Case{u"反射Lv0.5=反射 全 50", u"", u"反射", u"ダメージ250までの攻撃を50%の確率で反射。"},
             Case{u"追加攻撃=追撃 連鎖不可砲 全 100", u"", u"追加攻撃",
                  u"攻撃の後に、連鎖不可砲による追撃を行う。連鎖不可。"},
             Case{u"広域阻止=広域阻止 1 全 100 0 120", u"", u"広域阻止",
                  u"隣接する味方ユニットに対する攻撃を阻止。気力120以上で使用可能。"
                  u";ただし攻撃側も有効範囲内にいる場合は無効化。"},
             // 100 - 3.5 goes to the even 96.
             Case{u"攻撃回避Lv0.35=回避 全", u"", u"攻撃回避", u"攻撃の命中率を本来の96%に減少させる。"},
             Case{u"ＥＣＭLv0.5=ジャマー", u"", u"ＥＣＭ",
                  u"半径３マス以内の味方ユニットに対する攻撃の命中率を元の97.5%"
                  u"に減少させる。同時に相手のジャマー能力の効果を無効化。;思念誘導攻撃や近接攻撃には無効。"},
         }) {
        Unit& unit = Make({.features = c.features, .skills = c.skills});
        // Explain is asked for the bare feature name, without the level or the words after the
        // equals sign.
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

}  // namespace
}  // namespace qel::status_tests
