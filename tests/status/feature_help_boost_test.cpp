// Boosts of the pilot's statistics and of the unit's parameters.
#include <gtest/gtest.h>

#include "feature_help_fixture.h"

namespace qel::status_tests {
namespace {

using BoostFeatureHelp = FeatureHelpTest;

struct Case {
    TextView features;
    TextView feature;
    TextView expected;
};

TEST_F(BoostFeatureHelp, EachKindStatesItsFigures) {
    // Pilot values move by 5 a level: level 2 gives +10, -1 gives -5, and 0.5 works out at 2.5 and
    // is shown as +2. For the unit it is 200 HP, 10 EN, 100 armour, 5 mobility or 1 movement a
    // level, and 5% in the 割合 rows, so ＨＰ強化Lv1.5 adds 300. A morale word that is no number, like
    // 高め, adds no clause. The line mark before that clause is missing for 命中強化, and the texts must
    // keep this difference.
    for (const Case& c : {
             Case{u"格闘強化Lv2", u"格闘強化", u"パイロットの格闘を+10。"},
             Case{u"格闘強化Lv-1", u"格闘強化", u"パイロットの格闘を-5。"},
             Case{u"格闘強化Lv0.5", u"格闘強化", u"パイロットの格闘を+2。"},
             Case{u"格闘強化Lv1=格闘強化 120", u"格闘強化", u"パイロットの格闘を+5。;気力120以上で発動。"},
             Case{u"格闘強化Lv1=格闘強化 高め", u"格闘強化", u"パイロットの格闘を+5。"},
             Case{u"命中強化Lv1=命中強化 120", u"命中強化", u"パイロットの命中を+5。気力120以上で発動。"},
             Case{u"射撃強化Lv1", u"射撃強化", u"パイロットの射撃を+5。"},
             Case{u"回避強化Lv1", u"回避強化", u"パイロットの回避を+5。"},
             Case{u"技量強化Lv1", u"技量強化", u"パイロットの技量を+5。"},
             Case{u"反応強化Lv1", u"反応強化", u"パイロットの反応を+5。"},
             Case{u"ＨＰ強化Lv1.5", u"ＨＰ強化", u"最大ＨＰを300増加。"},
             Case{u"ＥＮ強化Lv-2", u"ＥＮ強化", u"最大ＥＮを20減少。"},
             Case{u"装甲強化Lv1=装甲強化 130", u"装甲強化", u"装甲を100増加。;気力130以上で発動。"},
             Case{u"運動性強化Lv2", u"運動性強化", u"運動性を10増加。"},
             Case{u"移動力強化Lv-1", u"移動力強化", u"移動力を1減少。"},
             Case{u"移動力強化Lv2", u"移動力強化", u"移動力を2増加。"},
             Case{u"ＨＰ割合強化Lv3", u"ＨＰ割合強化", u"最大ＨＰを15%分増加。"},
             Case{u"ＥＮ割合強化Lv-1", u"ＥＮ割合強化", u"最大ＥＮを5%分減少。"},
             Case{u"装甲割合強化Lv2", u"装甲割合強化", u"装甲を10%分増加。"},
             Case{u"運動性割合強化Lv1", u"運動性割合強化", u"運動性を5%分増加。"},
         }) {
        Unit& unit = Make({.features = c.features});
        // The whole definition is printed, since 格闘強化 alone would fit several rows.
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

TEST_F(BoostFeatureHelp, AShootingBoostOfAMagicUserNamesMagic) {
    // The skill 魔力所有 alone changes the word: the same boost reads 射撃 in the table above, and the
    // figure stays +5.
    Unit& unit = Make({.features = u"射撃強化Lv1", .skills = u"魔力所有, 1"});
    EXPECT_EQ(Explain(unit, u"射撃強化"), u"パイロットの魔力を+5。");
}

}  // namespace
}  // namespace qel::status_tests
