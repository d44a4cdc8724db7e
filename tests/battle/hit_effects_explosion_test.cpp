// Self-destruction: the blast on the four neighbours, what spares or saves a unit, and the events
// of the units destroyed and hurt, which may end the stage.
#include <gtest/gtest.h>

#include "base/lists.h"
#include "battle/effects/hit_effects.h"
#include "battle/special_powers/special_powers.h"
#include "data/data_file.h"
#include "data/message_data.h"
#include "harness/answers.h"
#include "harness/printers.h"
#include "harness/script_run.h"
#include "hit_effects_fixture.h"
#include "map/map_grid.h"
#include "script/functions.h"
#include "support/game_state.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel::hit_effects_tests {
namespace {

// The bomber stands at (5, 5), where all four neighbours fit on the map. The pointers stay null
// until Surround() runs, so a test must call it before using them; tests that need special
// neighbours place their own instead.
class Explosion : public HitEffectsTest {
protected:
    Explosion() : bomber(Make(u"標的機", 5, 5, Side::Enemy)) {}

    /// The four neighbours, left, up, down and right.
    void Surround() {
        // These take the default side, Ally, while the bomber is an enemy.
        left = &Make(u"標的機", 4, 5);
        up = &Make(u"標的機", 5, 4);
        down = &Make(u"標的機", 5, 6);
        right = &Make(u"標的機", 6, 5);
    }
    // Compares whole narrations, so a text that is only part of a longer sentence does not count
    // as said.
    static bool WasSaid(TextView text) {
        const std::vector<Text> said = Said();
        return std::find(said.begin(), said.end(), text) != said.end();
    }

    Unit& bomber;
    Unit* left = nullptr;
    Unit* up = nullptr;
    Unit* down = nullptr;
    Unit* right = nullptr;
};

TEST_F(Explosion, EveryNeighbourLosesTheHPThatTheUnitHadLeft) {
    Surround();
    // Two squares from the bomber in the same row, just outside the blast.
    Unit& far = Make(u"標的機", 7, 5);
    // The blast is worth this remaining HP: each neighbour goes from 3000 to 2000, and the 1000
    // lost of 3000 is narrated as 33 %.
    bomber.SetHP(1000);
    SuicidalExplosion(bomber, false);
    EXPECT_EQ(bomber.Status, UnitStatus::Destroyed);
    EXPECT_EQ(bomber.HP(), 0);
    EXPECT_EQ(Map::UnitAtPoint(5, 5), nullptr);
    for (Unit* unit : {left, up, down, right}) EXPECT_EQ(unit->HP(), 2000);
    EXPECT_EQ(far.HP(), 3000);
    const std::vector<Text> said = Said();
    // Stops the test before at(1) could reach past the end: one line for the explosion and one for
    // each of the four neighbours is the least expected.
    ASSERT_GE(said.size(), 5U);
    EXPECT_EQ(said.front(), u"標的機は自爆した。");
    EXPECT_EQ(said.at(1), u"標的機は1000のダメージを受けた。;残りＨＰは2000（損傷率 = 33％）");
}

TEST_F(Explosion, TheLastHPTakesOneFromEachNeighbour) {
    Surround();
    // The smallest blast there can be. It takes exactly 1 (3000 to 2999) and is not raised to a
    // minimum, unlike the 10 that a knock-back crash costs.
    bomber.SetHP(1);
    SuicidalExplosion(bomber, false);
    EXPECT_EQ(left->HP(), 2999);
}

TEST_F(Explosion, WhatSparesOrHoldsANeighbour) {
    Unit& invincible = Make(u"標的機", 4, 5);
    // Invincibility turns the damage into 0, but the hit still counts as one: it is narrated, and
    // it wakes the unit although the sleep had three turns to run.
    invincible.AddCondition(u"無敵", 1);
    invincible.AddCondition(u"睡眠", 3);
    Unit& undying = Make(u"標的機", 5, 4);
    undying.AddCondition(u"不死身", -1);
    // 500 - 1000 would destroy the unit; 不死身 stops the loss at 10 HP.
    undying.SetHP(500);
    Unit& weak = Make(u"標的機", 5, 6);
    weak.AddCondition(u"不死身", -1);
    weak.SetHP(5);
    Unit& unstable = Make(u"不安定機", 6, 5);
    // 1500 - 1000 leaves 500 of 3000, low enough for the feature 不安定 to set off 暴走.
    unstable.SetHP(1500);
    bomber.SetHP(1000);
    SuicidalExplosion(bomber, false);
    EXPECT_EQ(invincible.HP(), 3000);
    EXPECT_FALSE(invincible.IsConditionSatisfied(u"睡眠"));
    EXPECT_TRUE(WasSaid(u"標的機は0のダメージを受けた。;残りＨＰは3000（損傷率 = 0％）"));
    EXPECT_EQ(undying.HP(), 10);
    // Immortality holds a unit up; it never heals one that had less.
    EXPECT_EQ(weak.HP(), 5);
    EXPECT_EQ(unstable.HP(), 500);
    EXPECT_TRUE(unstable.IsConditionSatisfied(u"暴走"));
}

TEST_F(Explosion, ANeighbourDestroyedComesBackUnderRevival) {
    Unit& revived = Make(u"標的機", 4, 5);
    // Both neighbours have 500 HP against a blast of 1000, so this power alone decides which of
    // them comes back.
    revived.MakeSpecialPowerInEffect(u"復活");
    revived.SetHP(500);
    Unit& destroyed = Make(u"標的機", 6, 5);
    destroyed.SetHP(500);
    bomber.SetHP(1000);
    SuicidalExplosion(bomber, false);
    // Revival restores the full 3000, not the 500 from before the blast, and uses the power up.
    EXPECT_EQ(revived.HP(), 3000);
    EXPECT_EQ(revived.Status, UnitStatus::Deployed);
    EXPECT_FALSE(revived.IsSpecialPowerInEffect(u"復活"));
    EXPECT_TRUE(WasSaid(u"標的機は復活した！"));
    EXPECT_EQ(destroyed.Status, UnitStatus::Destroyed);
    EXPECT_TRUE(WasSaid(u"標的機は破壊された"));
}

TEST_F(Explosion, ARevivalThatEndsWithTheTurnIsUsedOnce) {
    // Its last use brings the unit back through a rest of its own, which ends the turn's powers again.
    SpecialPowers::InstallActions();
    Unit& unit = Make(u"標的機", 4, 5);
    unit.MakeSpecialPowerInEffect(u"再起");
    unit.SetHP(500);
    // The fixture gives 再起 the effect 復活 with a duration of ターン, so ending the turn's powers is
    // what uses it. Without a guard against the nested rest, the same power would be found and
    // used again.
    unit.RemoveSpecialPowerInEffect(u"ターン");
    EXPECT_FALSE(unit.IsSpecialPowerInEffect(u"再起"));
    EXPECT_EQ(unit.HP(), unit.MaxHP());
    EXPECT_EQ(unit.Status, UnitStatus::Deployed);
    // The actions are global, so they are taken out again for the tests that follow.
    SetUnitActions(nullptr);
}

TEST_F(Explosion, ASeparatingUnitSurvivesAsItsCore) {
    // Far from the bomber at (5, 5), so that the only unit beside the blast is the neighbour made
    // next.
    Unit& separating = Make(u"分離機", 8, 8, Side::Enemy);
    Unit& neighbour = Make(u"標的機", 8, 7);
    separating.SetHP(1000);
    SuicidalExplosion(separating, false);
    // The core is a Unit of its own. The reference to the separating unit still means the old
    // form, so the surviving one has to be asked for.
    Unit& core = separating.CurrentForm();
    EXPECT_EQ(core.Name(), u"コア機");
    EXPECT_EQ(core.Status, UnitStatus::Deployed);
    // The core starts with its own full HP; the 1000 spent on the blast does not carry over.
    EXPECT_EQ(core.HP(), core.MaxHP());
    EXPECT_EQ(neighbour.HP(), 2000);
    EXPECT_TRUE(WasSaid(u"分離機は破壊されたパーツを分離させた。"));
}

TEST_F(Explosion, TheSeparationIsNarratedByTheUnitThatExploded) {
    // The core's own record would answer the generic key; the exploded form's keyed entry is the one.
    struct : DataReporter {
        void Warn(const DataProblem&) override {}
    } quiet;
    // Both forms get an entry that would fit, with different texts, so the sentence said shows
    // whose entry was looked up.
    Qel::EffectList().LoadText(u"effect.txt",
                               Text{u"分離機\n破壊時分離(分離機)(解説), 外装が吹き飛んだ\n\n"
                                    u"コア機\n分離(解説), 核だけが残った\n"},
                               quiet);
    Unit& separating = Make(u"分離機", 8, 8, Side::Enemy);
    SuicidalExplosion(separating, false);
    // The list is global and the fixture does not reset it, so it is emptied before the next test
    // could read these entries.
    Qel::EffectList().Clear();
    EXPECT_EQ(separating.CurrentForm().Name(), u"コア機");
    EXPECT_TRUE(WasSaid(u"外装が吹き飛んだ"));
    EXPECT_FALSE(WasSaid(u"核だけが残った"));
}

TEST_F(Explosion, AFormThatIsNotDefinedCannotStandAnywhere) {
    // A feature granted in play may name a form that no file defines.
    Unit& separating = Make(u"標的機", 8, 8, Side::Enemy);
    separating.AddCondition(u"パーツ分離付加", -1, kDefaultLevel, u"パーツ分離 幻の機体");
    // Brings the unit's features up to date with the condition just added. The assertion below
    // makes sure the granted feature is really there, since without it the unit would be destroyed
    // for the wrong reason.
    separating.Update();
    ASSERT_EQ(LIndex(separating.FeatureData(u"パーツ分離"), 2), u"幻の機体");
    ScriptedAnswers noErrors;
    SuicidalExplosion(separating, false);
    EXPECT_EQ(separating.Status, UnitStatus::Destroyed);
}

TEST_F(Explosion, AnEventExplosionRaisesAndNarratesNothingForTheUnitsHit) {
    Surround();
    bomber.SetHP(1000);
    // The flag silences the narration of the damage, not the damage itself: the neighbour still
    // drops from 3000 to 2000.
    SuicidalExplosion(bomber, true);
    EXPECT_EQ(left->HP(), 2000);
    for (const Text& said : Said()) EXPECT_EQ(said.find(u"ダメージを受けた"), Text::npos) << ToUtf8(said);
}

// The events need a loaded script; the function ends the stage as a game-over command would.
Value EndStage(const FunctionCall&) {
    Qel::IsScenarioFinished = true;
    return Value::String({});
}

class ExplosionEvents : public Explosion {
protected:
    // Puts a prologue that exits at once in front of the event labels, so running the script loads
    // them without raising any. A failed assertion here leaves only this helper; the calling test
    // goes on.
    void Load(TextView labels) {
        Script::RegisterFunction(u"endstage", EndStage);
        run = std::make_unique<ScriptRun>(Concat(u"プロローグ:\nExit\n", labels));
        ASSERT_TRUE(run->Run());
        // Set after the run, so that the explosion happens in this phase whatever the script left
        // behind.
        Qel::Phase = u"味方";
    }
    Text Value(TextView expression) { return run->Value(expression); }

    std::unique_ptr<ScriptRun> run;
};

TEST_F(ExplosionEvents, TheUnitsDestroyedAndHurtRaiseTheirEvents) {
    Load(u"破壊 全:\nIncr 破壊数\nExit\n損傷率 全 全:\nIncr 損傷数\nExit\n");
    Surround();
    // Below the blast of 1000, so this neighbour is destroyed and raises 破壊, while the other three
    // keep 2000 and raise 損傷率.
    right->SetHP(500);
    bomber.SetHP(1000);
    SuicidalExplosion(bomber, false);
    // The unit itself and its right neighbour are destroyed; three are hurt.
    EXPECT_EQ(Value(u"破壊数"), u"2");
    EXPECT_EQ(Value(u"損傷数"), u"3");
    EXPECT_FALSE(Qel::IsScenarioFinished);
}

TEST_F(ExplosionEvents, AnEventThatEndsTheStageStopsTheBlastAndTellsTheCaller) {
    Load(u"破壊 全:\nx = endstage()\nExit\n");
    Surround();
    bomber.SetHP(1000);
    SuicidalExplosion(bomber, false);
    EXPECT_TRUE(Qel::IsScenarioFinished);
    // The bomber's own destruction event has already ended the stage, so the blast never reaches
    // the neighbours.
    EXPECT_EQ(left->HP(), 3000);
}

TEST_F(ExplosionEvents, ASeparatingUnitRaisesNoDestructionOfItsOwn) {
    Load(u"破壊 全:\nIncr 破壊数\nExit\n");
    // Nobody stands beside it, so any destruction counted would have to be its own.
    Unit& separating = Make(u"分離機", 8, 8, Side::Enemy);
    SuicidalExplosion(separating, false);
    // Never counted: the variable was never made.
    EXPECT_EQ(Value(u"破壊数"), u"破壊数");
}

}  // namespace
}  // namespace qel::hit_effects_tests
