#include <gtest/gtest.h>

#include "data/battle_config.h"
#include "data/data_file.h"
#include "harness/printers.h"

namespace qel {
namespace {

struct NoWarnings : DataReporter {
    void Warn(const DataProblem& problem) override { ADD_FAILURE() << ToUtf8(problem.message); }
};

void Load(TextView content) {
    NoWarnings reporter;
    Qel::BattleConfigList().LoadText(u"battle.txt", Text{content}, reporter);
}

TEST(BattleConfigFile, TheLastLineOfARecordAndTheLastRecordOfANameCount) {
    Load(
        u"# 命中の計算\n"
        u"命中率\n"
        u"攻撃側補正 - 防御側補正\n"
        u"\n"
        u"ダメージ\n"
        u"攻撃側補正 - 防御側補正\n"
        u"(攻撃側補正 - 防御側補正) * 地形適応\n"
        u"\n"
        u"最終値だけ\n"
        u"\n"
        u"命中率\n"
        u"攻撃側補正 // 防御側は見ない\n");
    BattleConfigDataList& formulas = Qel::BattleConfigList();
    ASSERT_EQ(formulas.Count(), 3);
    EXPECT_EQ(formulas.Item(u"ダメージ")->ConfigCalc, u"(攻撃側補正 - 防御側補正) * 地形適応");
    EXPECT_EQ(formulas.Item(u"最終値だけ")->ConfigCalc, u"");
    EXPECT_EQ(formulas.Item(3)->Name, u"命中率");
    EXPECT_EQ(formulas.Item(u"命中率")->ConfigCalc, u"攻撃側補正");
}

TEST(BattleConfigFormula, AnEmptyFormulaGivesZeroAndTheWordsAreHiddenAfterwards) {
    Load(u"最終ダメージ\n");
    EXPECT_EQ(Qel::BattleConfigList().Item(u"最終ダメージ")->Calculate(), 0);
    EXPECT_FALSE(BCVariable::IsConfig);
}

TEST(BattleConfigFormula, InitialisingResetsEveryValueButTheArmour) {
    BCVariable::AttackValue = 5;
    BCVariable::TerrainAdaption = 0.6;
    BCVariable::SizeModifier = 1.2;
    BCVariable::ArmorValue = 900;
    BCVariable::MinorEnemyModifier = 30;
    BCVariable::InitBCVariable();
    EXPECT_EQ(BCVariable::AttackValue, 0);
    EXPECT_EQ(BCVariable::TerrainAdaption, 1);
    EXPECT_EQ(BCVariable::SizeModifier, 1);
    EXPECT_EQ(BCVariable::MinorEnemyModifier, 0);
    EXPECT_EQ(BCVariable::ArmorValue, 900);
}

}  // namespace
}  // namespace qel
