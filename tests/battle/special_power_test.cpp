// Special powers: on whom they act, what they change, what they say, and their animations.
#include <gtest/gtest.h>

#include "base/dice.h"
#include "battle/special_powers/power_reports.h"
#include "battle/special_powers/special_powers.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/script_run.h"
#include "map/map_grid.h"
#include "platform/clock.h"
#include "script/expression.h"
#include "script/variables.h"
#include "shell/message_window.h"
#include "shell/script_drawing_state.h"
#include "shell/view_pictures.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// Both units share their figures, 2000 HP and 100 EN, which the expected values below are computed
// from. They differ in the 不安定 feature, which only the second has and the damage test relies on.
constexpr TextView kUnits =
    u"三座機\n三座機, さんざき, 汎用, 3, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, three.bmp\n"
    u"\n"
    u"不安定機\n不安定機, ふあんていき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n不安定\n"
    u"2000, 100, 600, 60\nAAAA, unstable.bmp\n";

constexpr TextView kPilots =
    u"アキ\nアキ, あき, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\naki.bmp, -\n"
    u"\n"
    u"ハル\nハル, はる, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nharu.bmp, -\n"
    u"\n"
    u"ナツ\nナツ, なつ, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nnatsu.bmp, "
    u"-\n"
    u"\n"
    u"フユ\nフユ, ふゆ, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nfuyu.bmp, -\n"
    u"\n"
    u"兵士(ザコ)\n兵士, へいし, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, "
    u"40\nsoldier.bmp, -\n";

// Short name, SP, target, duration, conditions, a sixth field, then the animation (the name when absent).
constexpr TextView kPowers =
    u"治療, ちりょう\n治療, 10, 味方, 即効, -, -, -\nＨＰ回復Lv3\n説明\n\n"
    u"呪い, のろい\n呪い, 10, 味方, 即効, -, -, -\nＨＰ回復Lv-1\n説明\n\n"
    u"補給, ほきゅう\n補給, 10, 味方, 即効, -, -, -\nＨＰ回復Lv3 ＥＮ回復Lv3\n説明\n\n"
    u"激励, げきれい\n激励, 10, 味方, 即効, -, -, -\nＳＰ回復Lv1\n説明\n\n"
    u"乱撃, らんげき\n乱撃, 10, 敵, 即効, -, -, -\nランダムダメージLv10\n説明\n\n"
    u"消耗, しょうもう\n消耗, 10, 敵, 即効, -, -, -\nＥＮ減少Lv5\n説明\n\n"
    u"浄化, じょうか\n浄化, 10, 味方, 即効, -, -, -\n状態回復\n説明\n\n"
    u"加速, かそく\n加速, 10, 味方, 即効, -, -, -\n行動数増加\n説明\n\n"
    u"身代, みがわり\n身代, 10, 味方, ターン, -, -, -\nみがわり\n説明\n\n"
    u"集中, しゅうちゅう\n集中, 10, 味方, ターン, 隣接 非ボス, -, -\n回避率増加Lv30\n説明\n\n"
    u"狙撃, そげき\n狙撃, 10, 敵, 即効, 射程Lv2, -, -\nＨＰ減少Lv1\n説明\n\n"
    u"砲撃, ほうげき\n砲撃, 10, 全敵, 即効, -, -, -\nＨＰ減少Lv1\n説明\n\n"
    u"無言, むごん\n無言, 10, 自分, 即効, -, -\n気力増加Lv1\n説明\n\n"
    u"自爆, じばく\n自爆, 10, 自分, 即効, -, -\n自爆\n説明\n\n"
    u"演出, えんしゅつ\n演出, 10, 自分, 即効, -, -, 3;hit.wav;@演出関数 甲 乙\n気力増加Lv1\n説明\n\n"
    u"失敗, しっぱい\n失敗, 10, 自分, 即効, -, -, Left(1)\n気力増加Lv1\n説明\n";

// Drops every problem the loaders report, so a mistake in the texts above does not stop the
// loading. It comes to light only when a test uses the definition.
class IgnoreWarnings : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// Loads the definitions and empties the world before the fixture's own units are made.
class PowerWorld : public OffscreenTest {
protected:
    PowerWorld() {
        // The fixture is constructed anew for each test, but a local static is initialised once
        // per process, so the definitions are loaded by the first test and shared by the later
        // ones. Reset leaves them alone.
        static const bool loaded = [] {
            IgnoreWarnings warnings;
            Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, warnings);
            Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, warnings);
            Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{kPowers}, warnings);
            return true;
        }();
        (void)loaded;
        // This has to happen in the base constructor. C++ runs it before the member initialisers
        // of SpecialPowerTest, so the hero is made in an already empty world. A Reset in the
        // derived constructor's body would clear the hero away again.
        Reset();
        GUI::MessageWait = 0;
    }
    // A message form left open by one test would make the later check that a script's use shows no
    // form fail. The derived members are gone by now, but hero and user are references and own
    // nothing.
    ~PowerWorld() override {
        GUI::CloseMessageForm();
        Reset();
    }

    static void Reset() {
        Units::Clear();
        Units::ReleaseRetired();
        Pilots::Clear();
        Pilots::ReleaseRetired();
        Event::GlobalVariableList.Clear();
        Map::SetMapSize(10, 10);
        // These pointers may still name units of the roster cleared above, so they are nulled
        // along with it.
        Commands::SelectedUnit = Commands::SelectedTarget = nullptr;
        // One test switches this setting off, and it would stay off for the tests that follow.
        Qel::SpecialPowerAnimation = true;
    }
};

class SpecialPowerTest : public PowerWorld {
protected:
    // The name must be one of those in kPowers, since the result of the lookup is dereferenced
    // unchecked. The reference points into the shared list, so tests that need another animation
    // build their own SpecialPowerData.
    static const SpecialPowerData& Power(TextView name) { return *Qel::SpecialPowerDefList().Item(name); }

    // The unit and pilot names must come from kUnits and kPilots. Pilots board in the order given,
    // and a test reads them back as Pilot(1), Pilot(2) and so on. The default crew serves the
    // hero; the other units are given theirs by name.
    static Unit& Make(TextView name, Side side, int x, int y, std::initializer_list<TextView> crew = {u"アキ"}) {
        Unit& unit = *Units::Add(name, 0, side);
        for (TextView pilot : crew) Pilots::Add(pilot, 1, side)->Ride(unit);
        unit.X = x;
        unit.Y = y;
        unit.Area = Area::Ground;
        unit.Status = UnitStatus::Deployed;
        // A position is kept twice, in the unit's X and Y and in the grid, and both must agree.
        // Nothing checks whether the square is taken: a second unit at the same place would
        // replace the first in the grid.
        Map::UnitGrid(x, y) = &unit;
        return unit;
    }

    // Declared before user because members are initialised in declaration order, and user is read
    // from the hero's crew.
    Unit& hero = Make(u"三座機", Side::Ally, 5, 5);
    Pilot& user = *hero.MainPilot();
};

TEST_F(SpecialPowerTest, RecoveryActsOnlyWhereSomethingIsMissing) {
    Unit& ally = Make(u"三座機", Side::Ally, 6, 5, {u"ハル"});
    EXPECT_FALSE(SpecialPowers::Effective(Power(u"治療"), user, ally));
    // At full HP there is nothing to restore, so the power is neither offered nor reported as
    // having acted.
    EXPECT_FALSE(SpecialPowers::Apply(Power(u"治療"), &user, ally, false, false));
    EXPECT_EQ(ally.HP(), 2000);

    ally.SetHP(500);
    EXPECT_TRUE(SpecialPowers::Effective(Power(u"治療"), user, ally));
    EXPECT_TRUE(SpecialPowers::Apply(Power(u"治療"), &user, ally, false, false));
    // Level 3 restores three tenths of the maximum: 2000 × 3 ÷ 10 = 600, and 500 + 600 = 1100.
    EXPECT_EQ(ally.HP(), 1100);

    // A negative level always acts, and lowers.
    ally.SetHP(2000);
    EXPECT_TRUE(SpecialPowers::Effective(Power(u"呪い"), user, ally));
    SpecialPowers::Apply(Power(u"呪い"), &user, ally, true, false);
    // Level -1 takes one tenth of the maximum: 2000 - 200 = 1800.
    EXPECT_EQ(ally.HP(), 1800);
}

TEST_F(SpecialPowerTest, TheMessagesNameTheTermAndWhoLost) {
    EXPECT_EQ(SpecialPowers::GainMessage(u"アキ", u"ＨＰ", 300, 3), u"アキのＨＰが300回復した。");
    // The amount is printed without its sign; the change from 回復 to 減少 already tells the
    // direction.
    EXPECT_EQ(SpecialPowers::GainMessage(u"アキ", u"ＨＰ", -200, -1), u"アキのＨＰが200減少した。");
    Unit& enemy = Make(u"三座機", Side::Enemy, 7, 7, {u"ハル"});
    // With the hero selected, another unit's loss is worded as inflicted (を…減少させた) and the hero's
    // own as suffered (が…減少した).
    Commands::SelectedUnit = &hero;
    EXPECT_EQ(SpecialPowers::LossMessage(enemy, u"ＥＮ", 40), Concat(enemy.Nickname(), u"のＥＮを40減少させた。"));
    EXPECT_EQ(SpecialPowers::LossMessage(hero, u"ＥＮ", 40), Concat(hero.Nickname(), u"のＥＮが40減少した。"));
    EXPECT_EQ(SpecialPowers::DamageMessage(u"敵", 120), u"敵に120のダメージを与えた。");
}

TEST_F(SpecialPowerTest, SpIsSharedAmongEveryoneAboard) {
    user.SetSP(10);
    // A lone pilot receives the full 10 per level, so 10 becomes 20. The formula for a crew would
    // give 2 + 10 = 12, so one pilot aboard is a case of its own.
    SpecialPowers::Apply(Power(u"激励"), &user, hero, true, false);
    EXPECT_EQ(user.SP(), 20);

    Unit& crewed = Make(u"三座機", Side::Ally, 6, 6, {u"ハル", u"ナツ", u"フユ"});
    for (int i = 1; i <= 3; ++i) crewed.Pilot(i).SetSP(10);
    // The division drops its remainder: 2 + 3 = 5 for each of the three, and 10 + 5 = 15.
    SpecialPowers::Apply(Power(u"激励"), &user, crewed, true, false);
    // 2 × 1 + 10 ÷ 3 each.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(crewed.Pilot(i).SP(), 15) << i;
}

TEST_F(SpecialPowerTest, DamageNeverTakesHpBelowTenAndUnsettlesTheUnstable) {
    Unit& enemy = Make(u"不安定機", Side::Enemy, 7, 7, {u"ハル"});
    // HP starts just 5 above the floor of 10, so every roll of 5 or more ends at exactly 10 and
    // the random amount does not matter.
    enemy.SetHP(15);
    SpecialPowers::Apply(Power(u"乱撃"), &user, enemy, true, false);
    EXPECT_EQ(enemy.HP(), 10);
    EXPECT_TRUE(enemy.IsConditionSatisfied(u"暴走"));

    Unit& other = Make(u"三座機", Side::Enemy, 8, 8, {u"ナツ"});
    other.AddCondition(u"無敵", 1);
    // 無敵 keeps the power from being offered. It is removed before the use below so that the drain
    // itself can be measured.
    EXPECT_FALSE(SpecialPowers::Effective(Power(u"消耗"), user, other));
    other.DeleteCondition(u"無敵");
    SpecialPowers::Apply(Power(u"消耗"), &user, other, true, false);
    // Level 5 drains half of the maximum EN: 100 - 50 = 50.
    EXPECT_EQ(other.EN(), 50);
    EXPECT_FALSE(GUI::IsMessageFormVisible()) << "a script's use shows nothing";
}

TEST_F(SpecialPowerTest, OnlyCurableConditionsAndSpareActionsCount) {
    // A lifetime of -1 makes the condition permanent, and 浄化 does not count it. It is the only
    // condition at this point, so the power has nothing to cure.
    hero.AddCondition(u"麻痺", -1);
    EXPECT_FALSE(SpecialPowers::Effective(Power(u"浄化"), user, hero));
    hero.AddCondition(u"毒", 2);
    hero.AddCondition(u"火属性使用不能", 2);
    hero.AddCondition(u"属性使用不能", 2);
    EXPECT_TRUE(SpecialPowers::Effective(Power(u"浄化"), user, hero));
    SpecialPowers::Apply(Power(u"浄化"), &user, hero, true, false);
    EXPECT_FALSE(hero.IsConditionSatisfied(u"毒"));
    EXPECT_FALSE(hero.IsConditionSatisfied(u"火属性使用不能"));
    EXPECT_TRUE(hero.IsConditionSatisfied(u"麻痺")) << "permanent";
    EXPECT_TRUE(hero.IsConditionSatisfied(u"属性使用不能")) << "the name must be longer than its ending";

    // The permanent condition survived the cure and is removed by hand, so that the actions below
    // are counted without paralysis.
    hero.DeleteCondition(u"麻痺");
    // Three actions left: not offered, yet a use still adds one.
    hero.UsedAction = hero.MaxAction() - 3;
    EXPECT_FALSE(SpecialPowers::Effective(Power(u"加速"), user, hero));
    SpecialPowers::Apply(Power(u"加速"), &user, hero, true, false);
    // The difference is compared, not the two counters, so the test does not fix which of them the
    // power changes. It also shows that Apply acts where Effective has said no.
    EXPECT_EQ(hero.MaxAction() - hero.UsedAction, 4);
}

TEST_F(SpecialPowerTest, LastingPowersAreOfferedOnceAndGuardNobodyOfTheirOwn) {
    Unit& ally = Make(u"三座機", Side::Ally, 6, 5, {u"ハル"});
    // みがわり cannot be used on the unit its own user is aboard.
    EXPECT_FALSE(SpecialPowers::Effective(Power(u"身代"), user, hero));
    EXPECT_TRUE(SpecialPowers::Effective(Power(u"身代"), user, ally));
    // False does not mean failure here: the next line finds the power in effect. For a lasting
    // power, success has to be read from the unit and not from this result.
    EXPECT_FALSE(SpecialPowers::Apply(Power(u"身代"), &user, ally, true, false));
    EXPECT_TRUE(ally.IsSpecialPowerInEffect(u"身代"));
    // The power remembers the pilot who used it by ID.
    EXPECT_EQ(ally.SpecialPowerData(u"身代"), user.ID);
    EXPECT_FALSE(SpecialPowers::Effective(Power(u"身代"), user, ally));
}

TEST_F(SpecialPowerTest, UsageConditionsMeasureTheDistanceFromTheUser) {
    Unit& near = Make(u"三座機", Side::Ally, 6, 5, {u"ハル"});
    Unit& far = Make(u"三座機", Side::Ally, 7, 5, {u"ナツ"});
    // From the hero at (5,5), near at (6,5) is 1 square away and far at (7,5) is 2, so only near
    // is adjacent.
    EXPECT_TRUE(SpecialPowers::Effective(Power(u"集中"), user, near));
    EXPECT_FALSE(SpecialPowers::Effective(Power(u"集中"), user, far)) << "隣接";
    // Boss rank 0 already counts as a boss, so the test for a boss cannot be "greater than zero".
    near.SetBossRank(0);
    EXPECT_FALSE(SpecialPowers::Effective(Power(u"集中"), user, near)) << "非ボス";

    Unit& enemy = Make(u"三座機", Side::Enemy, 5, 7, {u"兵士(ザコ)"});
    EXPECT_TRUE(SpecialPowers::Effective(Power(u"狙撃"), user, enemy));
    // The unit moves from (5,7), 2 squares away and just within range, to (5,8), 3 away. The old
    // square is emptied, and the distance follows from the unit's Y.
    Map::UnitGrid(5, 7) = nullptr;
    enemy.Y = 8;
    EXPECT_FALSE(SpecialPowers::Effective(Power(u"狙撃"), user, enemy)) << "射程Lv2";
}

TEST_F(SpecialPowerTest, ImmunityToPowersDiffersBetweenTheWholeSideAndOneTarget) {
    Unit& shielded = Make(u"三座機", Side::Enemy, 2, 2, {u"ハル"});
    Unit& warded = Make(u"三座機", Side::Enemy, 3, 3, {u"ナツ"});
    shielded.AddCondition(u"スペシャルパワー無効化", -1);
    warded.AddCondition(u"スペシャルパワー無効", -1);
    // スペシャルパワー無効化 stops a power aimed at one target, though the use on the whole side below still
    // reaches this unit.
    EXPECT_FALSE(SpecialPowers::Effective(Power(u"狙撃"), user, shielded));

    SpecialPowers::Execute(Power(u"砲撃"), user, true);
    // 砲撃 takes one tenth of the maximum: 2000 - 200 = 1800. The ward スペシャルパワー無効 keeps the other
    // enemy at 2000 even against a power for the whole side.
    EXPECT_EQ(shielded.HP(), 1800);
    EXPECT_EQ(warded.HP(), 2000);
    EXPECT_EQ(hero.HP(), 2000);
    // The count agrees with Execute: the shielded unit is included and the warded one is not.
    EXPECT_EQ(SpecialPowers::CountTarget(Power(u"砲撃"), user), 1);
}

TEST_F(SpecialPowerTest, UsefulAndCountTargetWalkTheRoster) {
    Make(u"三座機", Side::Ally, 6, 5, {u"ハル"}).SetHP(100);
    Make(u"三座機", Side::Npc, 7, 5, {u"ナツ"}).SetHP(100);
    Make(u"三座機", Side::Enemy, 8, 5, {u"兵士(ザコ)"}).SetHP(100);
    EXPECT_TRUE(SpecialPowers::Useful(Power(u"治療"), user));
    // The ally and the NPC count. The hero is at full HP, and the damaged enemy is on the wrong
    // side.
    EXPECT_EQ(SpecialPowers::CountTarget(Power(u"治療"), user), 2);
    EXPECT_EQ(SpecialPowers::CountTarget(Power(u"乱撃"), user), 1);
}

// Animations are skipped while messages do not wait.
class SpecialPowerAnimation : public SpecialPowerTest {
protected:
    // Runs after PowerWorld's constructor has set the wait to 0, so 700 holds during the test. The
    // next test's PowerWorld sets it to 0 again.
    SpecialPowerAnimation() { GUI::MessageWait = 700; }
};

TEST_F(SpecialPowerAnimation, FallsBackToTheCallersTextUnlessSomethingIsShown) {
    Qel::SpecialPowerAnimation = false;
    EXPECT_FALSE(SpecialPowers::PlayAnimation(Power(u"演出")));
    Qel::SpecialPowerAnimation = true;
    // An animation of "-" asks for nothing to be shown and still returns true, so the caller does
    // not fall back to its text.
    EXPECT_TRUE(SpecialPowers::PlayAnimation(Power(u"治療"))) << "an animation of \"-\"";
    // 無言 has no animation field, so its own name is tried. With no such subroutine or event in the
    // script, the result is false.
    EXPECT_FALSE(SpecialPowers::PlayAnimation(Power(u"無言"))) << "no label and no event";
}

TEST_F(SpecialPowerAnimation, AnEventLabelStandsInExceptForSelfDestruction) {
    // Exit ends the prologue, so Run itself never reaches the two event labels. A variable can
    // become 1 only if PlayAnimation calls its event.
    ScriptRun run{u"プロローグ:\nExit\n特殊効果 無言:\nSet 見た 1\nExit\n特殊効果 自爆:\nSet 爆 1\nExit\n"};
    ASSERT_TRUE(run.Run());
    EXPECT_TRUE(SpecialPowers::PlayAnimation(Power(u"無言")));
    EXPECT_EQ(run.Value(u"見た"), u"1");
    EXPECT_FALSE(SpecialPowers::PlayAnimation(Power(u"自爆")));
    // Only "not 1" is required, which leaves open how a variable that was never set reads.
    EXPECT_NE(run.Value(u"爆"), u"1");
}

TEST_F(SpecialPowerAnimation, APendingWaitIsSleptBeforeTheCallAndItsArgumentsArePassed) {
    ScriptRun run{u"プロローグ:\nExit\n演出関数:\nSet 一 Args(1)\nSet 二 Args(2)\nReturn\n"};
    ASSERT_TRUE(run.Run());
    const Millis start = Now();
    EXPECT_TRUE(SpecialPowers::PlayAnimation(Power(u"演出")));
    EXPECT_EQ(run.Value(u"一"), u"甲");
    EXPECT_EQ(run.Value(u"二"), u"乙");
    // The leading step "3" stands for 300 ms. The sound comes in between, and the wait is still
    // slept by the time the call returns. The comparison allows for extra time spent elsewhere.
    EXPECT_GE(Now() - start, 300);
}

TEST_F(SpecialPowerAnimation, StepsSplitIntoElementsThatKeepQuotesAndBracketsWhole) {
    ScriptRun run{u"プロローグ:\nExit\n演出関数:\nSet 一 Args(1)\nSet 二 Args(2)\nReturn\n"};
    ASSERT_TRUE(run.Run());
    // Reset does not cover the map's file name, so this test saves it and puts it back itself.
    const Text previousMap = Map::MapFileName;
    Map::MapFileName = u"test.map";
    // The view starts away from the hero's square, so finding it at (5,5) proves that the centring
    // step took place.
    GUI::MapX = GUI::MapY = 1;
    SpecialPowerData power;
    power.Name = u"区切り";
    // The unit's ID is cut out of a quoted text with a blank in it, inside one bracketed element.
    power.Animation = Concat(u"@演出関数 \"甲 乙\" 丙;center Left(\"", hero.ID, u" 余り\", ", Length(hero.ID), u")");
    // The first step must give two arguments, 甲 乙 and 丙. In the second, Left cuts the text back to
    // the hero's ID. If the blank inside its brackets split the element, the centring step would
    // receive only a fragment.
    EXPECT_TRUE(SpecialPowers::PlayAnimation(power));
    Map::MapFileName = previousMap;
    EXPECT_EQ(run.Value(u"一"), u"甲 乙");
    EXPECT_EQ(run.Value(u"二"), u"丙");
    EXPECT_EQ(GUI::MapX, 5);
    EXPECT_EQ(GUI::MapY, 5);
}

TEST_F(SpecialPowerAnimation, AStepThatClosesABracketFirstCallsNothingByName) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    SpecialPowerData power;
    power.Name = u"閉じ括弧";
    power.Animation = u"@)";
    // Nothing is opened for the bracket to close, so the step holds no name to call. That counts
    // as played and not as a reason to fall back to the caller's text.
    EXPECT_TRUE(SpecialPowers::PlayAnimation(power));
}

TEST_F(SpecialPowerAnimation, TheDrawingStateIsPutBackAfterAnError) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    // An arbitrary width that a return to defaults would be unlikely to produce by accident.
    Event::DrawWidth = 7;
    Text shown;
    // Left(1) lacks its second argument and raises a script error, whose window has to be closed
    // for the test to go on. The answers keep the address of shown, so shown is declared first.
    ScriptedAnswers answers{scripted::CloseErrorWindow(&shown)};
    SetAnswerer(&answers);
    SpecialPowers::PlayAnimation(Power(u"失敗"));
    // The answerer is a local object, so the pointer to it must be withdrawn before the test ends.
    SetAnswerer(nullptr);
    EXPECT_EQ(Event::DrawWidth, 7);
}

}  // namespace
}  // namespace qel
