// The shields, barriers, fields, protections, armour and conversions.
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "feature_help_fixture.h"

namespace qel::status_tests {
namespace {

using DefenceFeatureHelp = FeatureHelpTest;

// The skills matter more here than in the other feature tests, as the chance of a shield and the
// strength of several defences depend on the pilot.
struct Case {
    TextView features;
    TextView skills;
    TextView feature;
    TextView expected;
};

TEST_F(DefenceFeatureHelp, ShieldsStateTheChanceThatThePilotsSkillGives) {
    // The chance is the Ｓ防御 level, plus 1 for 大型シールド and 2 for アクティブシールド, out of 16 and cut to a
    // whole percent. Level 3 gives 3/16 = 18%, 4/16 = 25% and 5/16 = 31%. Without the skill the
    // chance is 0%, not 1/16 or 2/16, although the formula is still shown. エネルギーシールド takes off a
    // further 100 a level, so 1.5 gives 150, and a missing level counts as 1. The level of 盾 is
    // the number of times it holds.
    for (const Case& c : {
             Case{u"シールド", u"Ｓ防御Lv3, 1", u"シールド", u"Ｓ防御Lv/16の確率(18%)で防御を行い、ダメージを半減。"},
             Case{u"大型シールド", u"Ｓ防御Lv3, 1", u"大型シールド",
                  u"(Ｓ防御Lv+1)/16の確率(25%)で防御を行い、ダメージを半減。"},
             Case{u"大型シールド", u"", u"大型シールド", u"(Ｓ防御Lv+1)/16の確率(0%)で防御を行い、ダメージを半減。"},
             Case{u"アクティブシールド", u"Ｓ防御Lv3, 1", u"アクティブシールド",
                  u"(Ｓ防御Lv+2)/16の確率(31%)で防御を行い、ダメージを半減。"},
             Case{u"アクティブシールド", u"", u"アクティブシールド",
                  u"(Ｓ防御Lv+2)/16の確率(0%)で防御を行い、ダメージを半減。"},
             Case{u"小型シールド", u"Ｓ防御Lv3, 1", u"小型シールド",
                  u"Ｓ防御Lv/16の確率(18%)で防御を行い、ダメージを2/3に減少。"},
             Case{u"エネルギーシールドLv1.5", u"Ｓ防御Lv3, 1", u"エネルギーシールド",
                  u"Ｓ防御Lv/16の確率(18%)で防御を行い、ダメージを半減した上で更に150減少。"
                  u"発動時に5ＥＮ消費。「無」属性を持つ武器には無効。"},
             Case{u"エネルギーシールド", u"", u"エネルギーシールド",
                  u"Ｓ防御Lv/16の確率(0%)で防御を行い、ダメージを半減した上で更に100減少。"
                  u"発動時に5ＥＮ消費。「無」属性を持つ武器には無効。"},
             Case{u"盾Lv3", u"Ｓ防御Lv2, 1", u"盾",
                  u"3回、攻撃によって貫通されるまでシールド防御を行い、ダメージを減少させる(-600)。;"
                  u"ただし攻撃側が「破」属性を持っていた場合、一度に２回分破壊される。;"
                  u"ダメージの減少量はパイロットのＳ防御レベルによって決まる。"},
             Case{u"盾Lv3", u"", u"盾",
                  u"3回、攻撃によって貫通されるまでシールド防御を行い、ダメージを減少させる(-0)。;"
                  u"ただし攻撃側が「破」属性を持っていた場合、一度に２回分破壊される。;"
                  u"ダメージの減少量はパイロットのＳ防御レベルによって決まる。"},
         }) {
        Unit& unit = Make({.features = c.features, .skills = c.skills});
        // Both strings are printed, because the same shield appears with and without the skill.
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features) << " / " << ToUtf8(c.skills);
    }
}

TEST_F(DefenceFeatureHelp, BarriersFieldsAndProtectionsAssembleTheirClauses) {
    // A barrier stops 1000 damage a level and a field takes off 500, a missing level counting as
    // 1. A barrier with no cost word, or one that is no number, costs 10 EN; for the 広域 kinds it
    // is 20 for each square of radius, so 2 costs 40 and 3 costs 60. Protection works by 10% a
    // level, and what goes beyond 100% is absorbed: level 12 gives 120 - 100 = 20%. An attribute
    // with ! before it turns "has" into "has not". Morale is left out at 50 or below.
    for (const Case& c : {
             Case{u"バリアLv1=Ｉフィールド 全 5 120", u"", u"バリア",
                  u"ダメージ1000以下の攻撃を無効化。;発動時に5ＥＮ消費。気力120以上で使用可能。"},
             Case{u"バリア=光壁 ビーム -5", u"", u"バリア",
                  u"「ビーム」属性を持つダメージ1000以下の攻撃を無効化。;発動時に5ＥＮ増加。"},
             Case{u"バリア=光壁 !実 0 50", u"", u"バリア", u"「実」属性を持たないダメージ1000以下の攻撃を無効化。"},
             Case{u"バリア=光壁 ! 0", u"", u"バリア", u"「」属性を持たないダメージ1000以下の攻撃を無効化。"},
             Case{u"バリア=光壁", u"", u"バリア", u"ダメージ1000以下の攻撃を無効化。;発動時に10ＥＮ消費。"},
             Case{u"バリア=光壁 全 多い", u"", u"バリア", u"ダメージ1000以下の攻撃を無効化。;発動時に10ＥＮ消費。"},
             Case{u"バリアシールドLv2=盾 全 15", u"Ｓ防御Lv3, 1", u"バリアシールド",
                  u"Ｓ防御Lv/16の確率(18%)で発動し、ダメージ2000以下の攻撃を無効化。発動時に15ＥＮ消費。"},
             Case{u"バリアシールドLv2=盾", u"Ｓ防御Lv3, 1", u"バリアシールド",
                  u"Ｓ防御Lv/16の確率(18%)で発動し、ダメージ2000以下の攻撃を無効化。発動時に10ＥＮ消費。"},
             Case{u"広域バリア=広域 2", u"", u"広域バリア",
                  u"半径２マス以内の味方ユニットに対するダメージ1000以下の攻撃を無効化。;発動時に40ＥＮ消費。"
                  u";ただし攻撃側も有効範囲内にいる場合は無効化。"},
             Case{u"広域バリア=広域 1 全 5 120", u"", u"広域バリア",
                  u"隣接する味方ユニットに対するダメージ1000以下の攻撃を無効化。;発動時に5ＥＮ消費。;"
                  u"気力120以上で使用可能。"
                  u";ただし攻撃側も有効範囲内にいる場合は無効化。"},
             Case{u"広域フィールドLv2=広域 1", u"", u"広域フィールド",
                  u"隣接する味方ユニットに対する攻撃のダメージを1000減少させる。;発動時に20ＥＮ消費。"
                  u";ただし攻撃側も有効範囲内にいる場合は無効化。"},
             Case{u"フィールド=壁", u"", u"フィールド", u"攻撃のダメージを500減少させる。"},
             Case{u"フィールドLv-1=壁 全 0 40", u"", u"フィールド", u"攻撃のダメージを500増加させる。"},
             Case{u"アクティブフィールド=壁 全 10", u"", u"アクティブフィールド",
                  u"Ｓ防御Lv/16の確率(0%)で発動し、攻撃のダメージを500減少させる。;発動時に10ＥＮ消費。"},
             Case{u"プロテクションLv12=守り", u"", u"プロテクション",
                  u"攻撃のダメージを20%吸収する。;発動時に10ＥＮ消費。"},
             Case{u"プロテクションLv3=守り 全 0", u"", u"プロテクション", u"攻撃のダメージを30%減少させる。"},
             Case{u"プロテクションLv-2=守り 全 0", u"", u"プロテクション", u"攻撃のダメージを20%増加させる。"},
             Case{u"アクティブプロテクションLv3=守り 全 0", u"Ｓ防御Lv3, 1", u"アクティブプロテクション",
                  u"Ｓ防御Lv/16の確率(18%)で発動し、攻撃のダメージを30%減少させる。"},
             Case{u"広域プロテクションLv3=守り 3 全", u"", u"広域プロテクション",
                  u"半径３マス以内の味方ユニットに対する攻撃のダメージを30%減少させる。;発動時に60ＥＮ消費。"
                  u";ただし攻撃側も有効範囲内にいる場合は無効化。"},
         }) {
        Unit& unit = Make({.features = c.features, .skills = c.skills});
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

TEST_F(DefenceFeatureHelp, OptionWordsSayHowTheCrewStrengthensTheFeature) {
    // Words after the cost and the morale are either skills or rules. A 念動力 of level 2 adds 2 *
    // 200 = 400 to a barrier and 2 * 5 = 10 to a protection. 同調率 adds nothing for a pilot without
    // that skill, and 能力必要 gives no sentence. The other rule words give theirs in the order in
    // which they are written, each after a line mark.
    for (const Case& c : {
             Case{u"フィールド=壁 全 0 0 同調率", u"", u"フィールド", u"攻撃のダメージを500減少させる。"},
             Case{u"バリア=光壁 全 0 0 念動力", u"念動力Lv2, 1", u"バリア",
                  u"ダメージ1000以下の攻撃を無効化。;パイロットの念動力レベルにより強度が増加(+400)。"},
             Case{u"プロテクション=守り 全 0 0 念動力", u"念動力Lv2, 1", u"プロテクション",
                  u"攻撃のダメージを10%減少させる。;パイロットの念動力レベルにより強度が増加(+10)。"},
             Case{u"アクティブプロテクション=守り 全 0 0 念動力*-1", u"念動力Lv2, 1", u"アクティブプロテクション",
                  u"Ｓ防御Lv/16の確率(0%)で発動し、攻撃のダメージを10%減少させる。"
                  u";パイロットの念動力レベルにより強度が増加(+10%)。"},
             Case{u"バリア=光壁 全 0 0 能力必要 手動 近接無効 相殺 中和 バリア無効化無効", u"", u"バリア",
                  u"ダメージ1000以下の攻撃を無効化。;防御選択時にのみ発動。;「武」「突」「接」による攻撃には無効。"
                  u";光壁を持つユニット同士の場合、隣接時に効果は相殺。"
                  u";光壁を持つユニット同士の場合、隣接時にレベル分だけ効果を中和。"
                  u";バリア無効化によって無効化されない。"},
         }) {
        Unit& unit = Make({.features = c.features, .skills = c.skills});
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

TEST_F(DefenceFeatureHelp, ArmourAndResistanceReadOnlyTheirSkillWords) {
    // These two have no cost word: the number after the attribute is the morale, as the 120 of
    // アーマーLv-1 shows. Words after it are read as skills, so 手動 turns into a skill with +0 here,
    // though for a barrier it is a rule. Armour gains 100 a level and 50 for each level of 念動力, so
    // level 2 adds 100. Asking for アーマー:2 still gives the sum of both features, 100 + 200 = 300. A
    // resistance of level 12 absorbs 120 - 100 = 20%.
    for (const Case& c : {
             Case{u"アーマーLv2=装甲 全", u"", u"アーマー", u"攻撃に対して装甲を200増加させる。"},
             Case{u"アーマーLv-1=装甲 ビーム 120", u"", u"アーマー",
                  u"「ビーム」属性を持つ攻撃に対して装甲を100減少させる。気力120以上で使用可能。"},
             Case{u"アーマー=装甲 全 0 能力必要 手動 念動力", u"念動力Lv2, 1", u"アーマー",
                  u"攻撃に対して装甲を100増加させる。;パイロットの手動レベルにより強度が増加(+0)。"
                  u";パイロットの念動力レベルにより強度が増加(+100)。"},
             Case{u"レジストLv12=耐性 全", u"", u"レジスト", u"攻撃に対してダメージを20%吸収する。"},
             Case{u"レジストLv3=耐性 全", u"", u"レジスト", u"攻撃に対してダメージを30%軽減させる。"},
             Case{u"レジストLv-2=耐性 全", u"", u"レジスト", u"攻撃に対してダメージを20%増加させる。"},
             Case{u"アーマーLv1=装甲 全, アーマーLv2=装甲 全", u"", u"アーマー:2",
                  u"攻撃に対して装甲を300増加させる。"},
         }) {
        Unit& unit = Make({.features = c.features, .skills = c.skills});
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

TEST_F(DefenceFeatureHelp, ConversionsNameWhatDamageBecomes) {
    // 融合 works from its own level, 3/16 = 18%, and needs no pilot skill. 変換 returns 0.01 of the
    // damage as EN for each level, so level 10 gives 0.1.
    for (const Case& c : {
             Case{u"融合Lv3", u"", u"融合",
                  u"3/16の確率(18%)で発動し、ダメージをＨＰに変換。;ただし、「武」「突」「接」による攻撃には無効。"},
             Case{u"変換Lv10=変換 ビーム", u"", u"変換",
                  u"「ビーム」属性を持つ攻撃を受けた際にダメージをＥＮに変換。;変換効率は ＥＮ増加 ＝ 0.1 × ダメージ"},
             Case{u"ビーム吸収", u"", u"ビーム吸収", u"ビームによる攻撃のダメージをＨＰに変換"},
         }) {
        Unit& unit = Make({.features = c.features, .skills = c.skills});
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

TEST_F(DefenceFeatureHelp, PlanaAndSynchroOptionsUseThePilotsValues) {
    // One unit carries all three features, so that the same 霊力 can be seen weighed three ways: by
    // the factor 5 written after the barrier's word, by 2 for armour and by 0.2 for the
    // resistance.
    Unit& psychic =
        Make({.features = u"バリア=光壁 全 0 0 霊力*5, アーマー=装甲 全 0 霊力, レジスト=耐性 全 0 念動力 霊力",
              .skills = u"念動力Lv2, 1\n霊力Lv30, 1"});
    // The value is asked of the unit instead of being written as 30, so the expected texts follow
    // whatever the unit works out from the skill and its level.
    const double plana = psychic.PlanaLevel();
    // With a value of 0 the three figures could no longer tell one factor from another, so the
    // test stops here in that case.
    ASSERT_GT(plana, 0);
    EXPECT_EQ(
        Explain(psychic, u"バリア"),
        Concat(u"ダメージ1000以下の攻撃を無効化。;パイロットの霊力により強度が増加(+", FormatNum(5 * plana), u")。"));
    EXPECT_EQ(
        Explain(psychic, u"アーマー"),
        Concat(u"攻撃に対して装甲を100増加させる。;パイロットの霊力により強度が増加(+", FormatNum(2 * plana), u")。"));
    // A resistance is weighed with the factors of the damage rule: 5 a skill level, 0.2 a point of 霊力.
    EXPECT_EQ(Explain(psychic, u"レジスト"),
              Concat(u"攻撃に対してダメージを10%軽減させる。;パイロットの念動力レベルにより強度が増加(+10%)。"
                     u";パイロットの霊力により強度が増加(+",
                     FormatNum(0.2 * plana), u"%)。"));

    Unit& synchro = Make({.features = u"フィールド=壁 全 0 0 同調率", .skills = u"同調率Lv20, 1"});
    const double sync = synchro.SyncLevel();
    ASSERT_GT(sync, 0);
    // Below 30 the figure is negative: a value of 20 would give 20 * (20 - 30) = -200. This holds
    // the test to the case where synchronisation weakens the field.
    ASSERT_LT(sync, 30);
    // The sentence says 変化 and has no plus sign of its own, since the number can carry a minus.
    // The 霊力 sentences above say 増加 and write the plus themselves.
    EXPECT_EQ(Explain(synchro, u"フィールド"),
              Concat(u"攻撃のダメージを500減少させる。;パイロットの同調率により強度が変化(",
                     FormatNum(20 * (sync - 30)), u")。"));
}

TEST_F(DefenceFeatureHelp, WordsThatReadAsNumbersOnlyJustSo) {
    // A radius of 1.0 is spelt out as １．０ yet costs the same 20 EN as a radius of 1, so the
    // wording goes by the text and the cost by the value. Level 10 of a protection is still a
    // reduction, by 100%; absorption starts above it. エネルギーシールドLv-1 loses the part about a further
    // reduction and keeps the halving. 変換Lv3 gives 3 * 0.01 = 0.03.
    for (const Case& c : {
             // An EN word is weighed rounded: 0.4 costs nothing, 0.6 costs what is written.
             Case{u"バリア=光壁 全 0.4", u"", u"バリア", u"ダメージ1000以下の攻撃を無効化。"},
             Case{u"バリア=光壁 全 0.6", u"", u"バリア", u"ダメージ1000以下の攻撃を無効化。;発動時に0.6ＥＮ消費。"},
             Case{u"バリア=光壁 全 -0.4", u"", u"バリア", u"ダメージ1000以下の攻撃を無効化。"},
             // Only the consumption loses its line break in a shielded barrier.
             Case{u"バリアシールド=盾 全 -5", u"", u"バリアシールド",
                  u"Ｓ防御Lv/16の確率(0%)で発動し、ダメージ1000以下の攻撃を無効化。;発動時に5ＥＮ増加。"},
             // Morale above 50 once rounded, written as it stands.
             Case{u"フィールド=壁 全 0 50.6", u"", u"フィールド",
                  u"攻撃のダメージを500減少させる。気力50.6以上で使用可能。"},
             Case{u"フィールド=壁 全 0 50.4", u"", u"フィールド", u"攻撃のダメージを500減少させる。"},
             // A radius written otherwise than "1" is named, in full width.
             Case{u"広域バリア=広域 1.0", u"", u"広域バリア",
                  u"半径１．０マス以内の味方ユニットに対するダメージ1000以下の攻撃を無効化。;発動時に20ＥＮ消費。"
                  u";ただし攻撃側も有効範囲内にいる場合は無効化。"},
             Case{u"プロテクションLv10=守り 全 0", u"", u"プロテクション", u"攻撃のダメージを100%減少させる。"},
             Case{u"エネルギーシールドLv-1", u"", u"エネルギーシールド",
                  u"Ｓ防御Lv/"
                  u"16の確率(0%)で防御を行い、ダメージを半減。発動時に5ＥＮ消費。「無」属性を持つ武器には無効。"},
             Case{u"変換Lv3=変換 全", u"", u"変換",
                  u"攻撃を受けた際にダメージをＥＮに変換。;変換効率は ＥＮ増加 ＝ 0.03 × ダメージ"},
         }) {
        Unit& unit = Make({.features = c.features, .skills = c.skills});
        // Rows here differ from one another by as little as a decimal, so the full definition is
        // printed to tell them apart.
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

}  // namespace
}  // namespace qel::status_tests
