/*
 * Loads formulas from text into the shared list and evaluates them. A formula's words read static
 * values of BCVariable, so a test sets those first and then calls Calculate. The words have
 * meaning only while BCVariable::IsConfig is on; outside a formula they are plain text.
 */
#include <gtest/gtest.h>

#include "base/scope.h"
#include "data/battle_config.h"
#include "data/data_file.h"
#include "harness/printers.h"
#include "script/expression.h"
#include "script/ports.h"

namespace qel {
namespace {

// A warning fails the test, so each Load also checks that its text is read without complaint.
struct NoWarnings : DataReporter {
    void Warn(const DataProblem& problem) override { ADD_FAILURE() << ToUtf8(problem.message); }
};

void Load(TextView content) {
    NoWarnings reporter;
    Qel::BattleConfigList().LoadText(u"battle.txt", Text{content}, reporter);
}

// The last line of a record is its formula, so the second line of ダメージ wins, and a name alone
// leaves the formula empty. The second 命中率 replaces the first and moves to the end, which gives
// three records and not four. It also shows that a trailing // comment is cut and that the last
// record needs no blank line after it.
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

TEST(BattleConfigFormula, EachWordReadsItsValueOnlyWhileAFormulaRuns) {
    struct Case {
        TextView word;
        // A plain function pointer is enough because the lambdas capture nothing and write static
        // members.
        void (*set)();
        double value;
    };
    const Case cases[] = {
        {u"武器番号", [] { BCVariable::WeaponNumber = 3; }, 3},
        {u"攻撃値", [] { BCVariable::AttackValue = 1200; }, 1200},
        {u"攻撃側補正", [] { BCVariable::AttackerModifier = 130; }, 130},
        {u"防御側補正", [] { BCVariable::DefenderModifier = -20; }, -20},
        {u"地形適応", [] { BCVariable::TerrainAdaption = 0.8; }, 0.8},
        {u"サイズ補正", [] { BCVariable::SizeModifier = 1.2; }, 1.2},
        {u"最終値", [] { BCVariable::LastValue = 75; }, 75},
        {u"武器威力", [] { BCVariable::WeaponPowerValue = 1800; }, 1800},
        {u"装甲値", [] { BCVariable::ArmorValue = 900; }, 900},
        {u"ザコ補正", [] { BCVariable::MinorEnemyModifier = 30; }, 30},
    };
    for (const Case& c : cases) {
        c.set();
        BattleConfigData formula{.Name = u"ダメージ", .ConfigCalc = Text{c.word}};
        EXPECT_EQ(formula.Calculate(), c.value) << ToUtf8(c.word);
        // Once the formula has ended, the word evaluates to its own spelling, as an undefined
        // variable does.
        EXPECT_EQ(Expression::GetValueAsString(c.word), c.word) << ToUtf8(c.word);
    }
}

TEST(BattleConfigFormula, AFormulaInsideAnotherLeavesTheWordsToTheOuterOne) {
    const BattleConfigData inner{.Name = u"命中補正", .ConfigCalc = u"攻撃値"};
    {
        // Turning the flag on by hand imitates an outer formula. The inner Calculate must leave it
        // on, or the rest of the outer formula would lose its words; the end of the block restores
        // the old value.
        const ScopedValue outer{BCVariable::IsConfig, true};
        inner.Calculate();
        EXPECT_TRUE(BCVariable::IsConfig);
    }
    EXPECT_FALSE(BCVariable::IsConfig);
    EXPECT_EQ(Script::FormulaVariables(), nullptr);
}

TEST(BattleConfigFormula, InitialisingResetsEveryValueButTheArmour) {
    BCVariable::AttackValue = 5;
    BCVariable::TerrainAdaption = 0.6;
    BCVariable::SizeModifier = 1.2;
    BCVariable::ArmorValue = 900;
    BCVariable::MinorEnemyModifier = 30;
    BCVariable::InitBCVariable();
    EXPECT_EQ(BCVariable::AttackValue, 0);
    // The two factors go back to 1, which leaves a product unchanged, while the attack value and
    // the enemy modifier go back to 0.
    EXPECT_EQ(BCVariable::TerrainAdaption, 1);
    EXPECT_EQ(BCVariable::SizeModifier, 1);
    EXPECT_EQ(BCVariable::MinorEnemyModifier, 0);
    // The armour outlives the reset, so a later formula sees the old 900 until somebody sets it
    // again.
    EXPECT_EQ(BCVariable::ArmorValue, 900);
}

}  // namespace
}  // namespace qel
