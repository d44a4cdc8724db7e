// Recovery and drain, repair and supply, converters and stealth.
#include <gtest/gtest.h>

#include "feature_help_fixture.h"

namespace qel::status_tests {
namespace {

using RecoveryFeatureHelp = FeatureHelpTest;

// No speed is given here, as none of these texts depends on it; units take the default of 3.
struct Case {
    TextView features;
    TextView feature;
    TextView expected;
};

// Recovery and drain come to ten percent a level, 2.5 giving 25%, and a missing level counts as 1.
// Repair has a step for each of the levels 1, 2 and 3: 30%, 50% and full. Converters state their
// upper limit when a level is written and leave it out otherwise. In 修理不可 a word marked with ! is
// the exception that still heals. Stealth without a level reaches three cells.
TEST_F(RecoveryFeatureHelp, EachKindStatesItsFigures) {
    for (const Case& c : {
             Case{u"ＨＰ回復Lv2.5", u"ＨＰ回復", u"毎ターン最大ＨＰの25%分のＨＰを回復。"},
             Case{u"ＥＮ回復Lv1", u"ＥＮ回復", u"毎ターン最大ＥＮの10%分のＥＮを回復。"},
             Case{u"霊力回復Lv2", u"霊力回復", u"毎ターン最大霊力の20%分の霊力を回復。"},
             Case{u"ＨＰ消費Lv1", u"ＨＰ消費", u"毎ターン最大ＨＰの10%分のＨＰを消費。"},
             Case{u"ＥＮ消費", u"ＥＮ消費", u"毎ターン最大ＥＮの10%分のＥＮを消費。"},
             Case{u"霊力消費Lv1", u"霊力消費", u"毎ターン最大霊力の10%分の霊力を消費。"},
             Case{u"修理装置Lv1=修理装置", u"修理装置", u"他のユニットのＨＰを最大ＨＰの30%だけ回復。"},
             Case{u"修理装置Lv2=修理装置", u"修理装置", u"他のユニットのＨＰを最大ＨＰの50%だけ回復。"},
             Case{u"修理装置Lv3=修理装置", u"修理装置", u"他のユニットのＨＰを全快。"},
             Case{u"修理装置Lv4=修理装置", u"修理装置", u"他のユニットのＨＰ"},
             Case{u"補給装置=補給装置", u"補給装置",
                  u"他のユニットのＥＮと弾薬を全快。;ただしユニットのパイロットの気力は-10。"},
             Case{u"修理不可=修理不可 修理装置 !応急修理", u"修理不可",
                  u"修理装置ではＨＰを回復出来ない。応急修理以外ではＨＰを回復出来ない。"
                  u";ただし、スペシャルパワーや地形、母艦による回復は可能。"},
             Case{u"霊力変換器Lv80", u"霊力変換器", u"霊力に合わせて各種能力が上昇する。;（霊力上限 = 80）"},
             Case{u"霊力変換器", u"霊力変換器", u"霊力に合わせて各種能力が上昇する。"},
             Case{u"オーラ変換器Lv3", u"オーラ変換器",
                  u"オーラレベルに合わせて各種能力が上昇する。;（オーラ上限レベル = 3）"},
             Case{u"サイキックドライブLv2", u"サイキックドライブ",
                  u"超能力レベルごとに装甲+100、運動性+5;（超能力上限レベル = 2）"},
             Case{u"シンクロドライブLv90", u"シンクロドライブ",
                  u"同調率に合わせて各種能力が上昇する。;（同調率上限 = 90%）"},
             Case{u"ステルスLv5", u"ステルス",
                  u"敵から５マス以内にいない限り発見されない。ただし自分から攻撃すると１ターン無効。"},
             Case{u"ステルス", u"ステルス",
                  u"敵から３マス以内にいない限り発見されない。ただし自分から攻撃すると１ターン無効。"},
             Case{u"ステルス無効化", u"ステルス無効化", u"敵のステルス能力を無効化する。"},
         }) {
        Unit& unit = Make({.features = c.features});
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

// The pilot's skill 霊力 carries the name 神通力 in its data, and that name replaces both mentions in
// the text. The skill's level of 10 plays no part in the percentage.
TEST_F(RecoveryFeatureHelp, PilotSkillsAreNamedAsThePilotNamesThem) {
    Unit& unit = Make({.features = u"霊力回復Lv1", .skills = u"霊力Lv10=神通力, 1"});
    EXPECT_EQ(Explain(unit, u"霊力回復"), u"毎ターン最大神通力の10%分の神通力を回復。");
}

// The option is defined after the unit was made and updated, so the text must read it at the time
// of the request.
TEST_F(RecoveryFeatureHelp, SupplyAfterMovingMayBeForbidden) {
    Unit& unit = Make({.features = u"補給装置=補給装置"});
    DefineOption(u"移動後補給不可");
    EXPECT_EQ(Explain(unit, u"補給装置"),
              u"他のユニットのＥＮと弾薬を全快。;ただしユニットのパイロットの気力は-10。移動後は使用不可。");
}

// Repair matches whole levels, so 1.5 is not rounded to a neighbouring step and no amount follows.
// Stealth does keep the fraction and writes it in full-width digits. An empty list for 修理不可 leaves
// just the closing sentence with its separator.
TEST_F(RecoveryFeatureHelp, RareLevelsAndEmptyLists) {
    for (const Case& c : {
             Case{u"修理装置Lv1.5=修理装置", u"修理装置", u"他のユニットのＨＰ"},
             Case{u"修理不可=修理不可", u"修理不可", u";ただし、スペシャルパワーや地形、母艦による回復は可能。"},
             Case{u"ステルスLv1.5", u"ステルス",
                  u"敵から１．５マス以内にいない限り発見されない。ただし自分から攻撃すると１ターン無効。"},
         }) {
        Unit& unit = Make({.features = c.features});
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

}  // namespace
}  // namespace qel::status_tests
