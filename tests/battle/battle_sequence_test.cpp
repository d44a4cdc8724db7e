// The battle that follows a chosen attack: the events around it in their order, the stops that
// events can make, the differences between the two sides, and the money of a victory.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/scope.h"
#include "battle/sequence/battle_sequence.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "exchange_fixture.h"
#include "harness/script_run.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "script/variables.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::exchange_tests {
namespace {

class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// A rifle; a weapon of indirect fire, against which nobody counters; one that always lets the
// defender strike first; and a unit worth more than the money can hold.
constexpr TextView kSequenceUnits =
    u"順序機\n順序機, じゅんじょき, 汎用, 1, 2\n陸, 3, M, 1000, 100\n特殊能力なし\n5000, 100, 500, 60\n"
    u"AAAA, seq.bmp\n"
    u"ライフル, 1000, 1, 4, +0, -, -, -, AAAA, +0, 射\n"
    u"間接砲, 1000, 1, 4, +0, -, -, -, AAAA, +0, 射間\n"
    u"後撃砲, 1000, 1, 4, +0, -, -, -, AAAA, +0, 射後\n"
    u"\n"
    u"吹飛機\n吹飛機, ふきとばしき, 汎用, 1, 2\n陸, 3, M, 1000, 100\n特殊能力なし\n5000, 100, 500, 60\n"
    u"AAAA, blow.bmp\n"
    u"吹飛砲, 1000, 1, 4, +0, -, -, -, AAAA, +0, 射吹L1\n"
    u"\n"
    u"無人順序機\n無人順序機, むじんじゅんじょき, 汎用, 1, 2\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"追加パイロット=一般兵(ザコ)\n5000, 100, 500, 60\nAAAA, drone.bmp\n"
    u"ライフル, 1000, 1, 4, +0, -, -, -, AAAA, +0, 射\n"
    u"\n"
    u"富豪機\n富豪機, ふごうき, 汎用, 1, 2\n陸, 3, M, 1999999998, 100\n特殊能力なし\n5000, 100, 500, 60\n"
    u"AAAA, rich.bmp\n"
    u"ライフル, 1000, 1, 4, +0, -, -, -, AAAA, +0, 射\n";

constexpr TextView kSequencePilots =
    u"商人(ザコ)\n商人, しょうにん, 男性, 汎用, AAAA, 10\n特殊能力\n資金獲得Lv5, 0\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nmerchant.bmp, -\n"
    u"\n"
    u"隊長(ザコ)\n隊長, たいちょう, 男性, 汎用, AAAA, 10\n特殊能力\n統率Lv1, 0\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nleader.bmp, -\n";

enum SequenceWeapon { SeqRifle = 1, Indirect, Late };

// Every event of a battle adds its word to 記録, with the weapon where it names one.
constexpr TextView kRecorder =
    u"プロローグ:\n記録 = \"\"\nExit\n"
    u"使用 全 ライフル:\n記録 = 記録 & \"使用ライフル,\"\nExit\n"
    u"使用 全 間接砲:\n記録 = 記録 & \"使用間接砲,\"\nExit\n"
    u"使用 全 後撃砲:\n記録 = 記録 & \"使用後撃砲,\"\nExit\n"
    u"攻撃 全 全:\n記録 = 記録 & \"攻撃,\"\nExit\n"
    u"損傷率 全 0:\n記録 = 記録 & \"損傷率,\"\nExit\n"
    u"破壊 全:\n記録 = 記録 & \"破壊,\"\nExit\n"
    u"使用後 全 ライフル:\n記録 = 記録 & \"使用後ライフル,\"\nExit\n"
    u"使用後 全 間接砲:\n記録 = 記録 & \"使用後間接砲,\"\nExit\n"
    u"使用後 全 後撃砲:\n記録 = 記録 & \"使用後後撃砲,\"\nExit\n"
    u"攻撃後 全 全:\n記録 = 記録 & \"攻撃後,\"\nExit\n"
    u"進入 全 8 5:\n記録 = 記録 & \"進入,\"\nExit\n";

class BattleSequenceTest : public ExchangeTest {
protected:
    BattleSequenceTest() {
        static const bool loaded = [] {
            Quiet quiet;
            Qel::UnitDefList().LoadText(u"sequence_units.txt", Text{kSequenceUnits}, quiet);
            Qel::PilotDefList().LoadText(u"sequence_pilots.txt", Text{kSequencePilots}, quiet);
            return true;
        }();
        (void)loaded;
        Qel::IsScenarioFinished = Qel::IsCanceled = false;
        Commands::UseSupportAttack = true;
        Commands::CommandState = u"ターゲット選択";
    }

    /// Every hit lands and no critical hit or special chance happens.
    void EveryShotHits() { Rolls(std::vector<int>(40, 1)); }

    static void Select(Unit& attacker, int w, Unit& target) {
        Commands::SelectedUnit = &attacker;
        Commands::SelectedWeapon = w;
        Commands::SelectedTarget = &target;
    }
};

TEST_F(BattleSequenceTest, ThePlayersAttackRaisesItsEventsAroundTheStrikesInOrder) {
    ScriptRun run{kRecorder};
    ASSERT_TRUE(run.Run());
    Unit& attacker = Make(u"順序機", Side::Ally, 5, 5);
    Unit& enemy = Make(u"順序機", Side::Enemy, 6, 5, u"機械兵(ザコ)");
    Select(attacker, SeqRifle, enemy);
    EveryShotHits();

    EXPECT_EQ(RunBattleSequence(PlayerBattlePolicy(), false), BattleEnd::Completed);

    // The enemy counters with its rifle: both are hurt, and each weapon's events come in the
    // attacker's, then the defender's order.
    EXPECT_EQ(run.Value(u"記録"),
              u"使用ライフル,使用ライフル,攻撃,損傷率,損傷率,使用後ライフル,使用後ライフル,攻撃後,");
    EXPECT_LT(enemy.HP(), enemy.MaxHP());
    EXPECT_LT(attacker.HP(), attacker.MaxHP());
    EXPECT_EQ(Commands::AttackUnit, &attacker);
    EXPECT_EQ(Commands::SelectedTarget, nullptr);
    EXPECT_EQ(Commands::SelectedTargetWeaponName, u"ライフル");
}

TEST_F(BattleSequenceTest, IndirectFireMeetsNoCounterAndALateWeaponIsStruckFirst) {
    ScriptRun run{kRecorder};
    ASSERT_TRUE(run.Run());
    Unit& attacker = Make(u"順序機", Side::Ally, 5, 5);
    Unit& enemy = Make(u"順序機", Side::Enemy, 6, 5, u"機械兵(ザコ)");
    Select(attacker, Indirect, enemy);
    EveryShotHits();
    EXPECT_EQ(RunBattleSequence(PlayerBattlePolicy(), false), BattleEnd::Completed);
    EXPECT_EQ(run.Value(u"記録"), u"使用間接砲,攻撃,損傷率,使用後間接砲,攻撃後,");
    EXPECT_EQ(attacker.HP(), attacker.MaxHP());

    // Against a weapon that strikes late the defender's weapon fires first, and there is no
    // counter afterwards; its "使用後" is still raised.
    Expression::SetVariableAsString(u"記録", u"");
    attacker.FullRecover();
    enemy.FullRecover();
    Select(attacker, Late, enemy);
    EveryShotHits();
    EXPECT_EQ(RunBattleSequence(PlayerBattlePolicy(), false), BattleEnd::Completed);
    EXPECT_EQ(run.Value(u"記録"), u"使用後撃砲,使用ライフル,攻撃,損傷率,損傷率,使用後後撃砲,使用後ライフル,攻撃後,");
    EXPECT_EQ(Commands::SelectedTargetWeapon, 1);
}

// A target knocked off its square arrives where it lands, after the end of the attack.
TEST_F(BattleSequenceTest, ATargetKnockedAwayRaisesItsEntryLast) {
    ScriptRun run{kRecorder};
    ASSERT_TRUE(run.Run());
    Unit& attacker = Make(u"吹飛機", Side::Ally, 5, 5);
    Unit& enemy = Make(u"順序機", Side::Enemy, 6, 5, u"機械兵(ザコ)");
    Select(attacker, 1, enemy);
    EveryShotHits();
    EXPECT_EQ(RunBattleSequence(PlayerBattlePolicy(), false), BattleEnd::Completed);
    // A critical hit throws it a square further.
    EXPECT_EQ(enemy.X, 8);
    const Text record = run.Value(u"記録");
    EXPECT_TRUE(record.ends_with(u"攻撃後,進入,")) << ToUtf8(record);
}

// A unit with nobody aboard fights on; the events that would name its pilot are left out.
TEST_F(BattleSequenceTest, ATargetWithoutCrewIsHitAndItsEventsAreSkipped) {
    ScriptRun run{kRecorder};
    ASSERT_TRUE(run.Run());
    Unit& attacker = Make(u"順序機", Side::Ally, 5, 5);
    Unit& empty = *Units::Add(u"順序機", 0, Side::Enemy);
    Place(empty, 6, 5);
    Select(attacker, SeqRifle, empty);
    EveryShotHits();
    EXPECT_EQ(RunBattleSequence(PlayerBattlePolicy(), false), BattleEnd::Completed);
    EXPECT_LT(empty.HP(), empty.MaxHP());
    // The events of the two sides carry a blank column, which no label for a pilot answers.
    EXPECT_EQ(run.Value(u"記録"), u"使用ライフル,使用後ライフル,");
}

// A unit commanded by its additional pilot has nobody in its seats: it cannot strike, but the loss
// that the counter deals it is told all the same.
TEST_F(BattleSequenceTest, TheAttackersLossIsToldWithNobodyInItsSeats) {
    ScriptRun run{kRecorder};
    ASSERT_TRUE(run.Run());
    Unit& attacker = *Units::Add(u"無人順序機", 0, Side::Ally);
    Place(attacker, 5, 5);
    ASSERT_EQ(attacker.CountPilot(), 0);
    Unit& enemy = Make(u"順序機", Side::Enemy, 6, 5, u"機械兵(ザコ)");
    Select(attacker, SeqRifle, enemy);
    EveryShotHits();
    EXPECT_EQ(RunBattleSequence(PlayerBattlePolicy(), false), BattleEnd::Completed);
    EXPECT_LT(attacker.HP(), attacker.MaxHP());
    EXPECT_EQ(run.Value(u"記録"), u"使用ライフル,使用ライフル,攻撃,損傷率,使用後ライフル,攻撃後,");
}

// The stage ended in the target's loss: the player's battle stops with the selections still
// swapped; the computer's puts them back and leaves the flag to its phase.
TEST_F(BattleSequenceTest, AStageEndedInTheTargetsLossStopsWithTheSelectionsItSaw) {
    for (const bool computer : {false, true}) {
        SCOPED_TRACE(computer ? "computer" : "player");
        // Afresh each time: the end of the game loads a script of its own.
        ScriptRun run{u"プロローグ:\nExit\n損傷率 全 0:\nGameOver\nExit\n攻撃後 全 全:\n後 = 1\nExit\n"};
        run.AddFile(u"Data\\System\\GameOver.eve", u"プロローグ:\nExit\n");
        ASSERT_TRUE(run.Run());
        Unit& attacker = Make(u"順序機", Side::Ally, 5, 5);
        Unit& enemy = Make(u"順序機", Side::Enemy, 6, 5, u"機械兵(ザコ)");
        Select(attacker, Indirect, enemy);
        EveryShotHits();
        const BattlePolicy policy = computer ? ComputerBattlePolicy(ChosenReaction) : PlayerBattlePolicy();
        EXPECT_EQ(RunBattleSequence(policy, false), computer ? BattleEnd::Stopped : BattleEnd::StoppedLocked);
        EXPECT_LT(enemy.HP(), enemy.MaxHP());
        EXPECT_NE(run.Value(u"後"), u"1");
        EXPECT_EQ(Commands::SelectedUnit, computer ? &attacker : &enemy);
        EXPECT_EQ(Qel::IsScenarioFinished, computer);
        Qel::IsScenarioFinished = false;
        Commands::SelectionStack.clear();
        enemy.Status = attacker.Status = UnitStatus::Away;
        Map::UnitGrid(5, 5) = Map::UnitGrid(6, 5) = nullptr;
    }
}

// A stage that the target's loss starts anew begins with nothing saved of the battle that ended
// the last one, though the player's battle leaves its selections as they stood.
TEST_F(BattleSequenceTest, AStageStartedInTheTargetsLossBeginsWithNoSavedSelection) {
    ScriptRun run{u"プロローグ:\nExit\n破壊 全:\nExec 次.eve\nExit\n"};
    run.AddFile(u"次.eve", u"プロローグ:\nExit\nスタート:\nExit\n");
    ASSERT_TRUE(run.Run());
    Unit& attacker = Make(u"順序機", Side::Ally, 5, 5);
    Unit& enemy = Make(u"順序機", Side::Enemy, 6, 5, u"機械兵(ザコ)");
    enemy.SetHP(100);
    Select(attacker, Indirect, enemy);
    EveryShotHits();
    EXPECT_EQ(RunBattleSequence(PlayerBattlePolicy(), false), BattleEnd::StoppedLocked);
    EXPECT_EQ(enemy.Status, UnitStatus::Destroyed);
    EXPECT_EQ(Commands::SelectionStackIndex(), 0);
}

struct SupportCase {
    const char* label;
    bool computer;
    bool useSupport;
    TextView attackerPilot;
    int supports;
    int syncs;
};

// The supporter joins once: beside a leader at once, else after the counter; the player's switch
// only binds the player's attacks.
TEST_F(BattleSequenceTest, ASupporterJoinsOnceAtTheTimeItsLeaderAllows) {
    const SupportCase cases[] = {
        {"player, support on", false, true, u"一般兵(ザコ)", 1, 0},
        {"player, support off", false, false, u"一般兵(ザコ)", 0, 0},
        {"computer, switch ignored", true, false, u"一般兵(ザコ)", 1, 0},
        {"player, with a leader", false, true, u"隊長(ザコ)", 1, 1},
    };
    ScriptRun run{kRecorder};
    ASSERT_TRUE(run.Run());
    for (const SupportCase& c : cases) {
        SCOPED_TRACE(c.label);
        Unit& attacker = Make(u"順序機", Side::Ally, 5, 5, c.attackerPilot);
        Unit& supporter = Make(u"順序機", Side::Ally, 5, 6, u"援護者(ザコ)");
        Unit& enemy = Make(u"大型機", Side::Enemy, 6, 5, u"機械兵(ザコ)");
        Select(attacker, SeqRifle, enemy);
        Commands::UseSupportAttack = c.useSupport;
        EveryShotHits();
        const BattlePolicy policy = c.computer ? ComputerBattlePolicy(ChosenReaction) : PlayerBattlePolicy();
        EXPECT_EQ(RunBattleSequence(policy, false), BattleEnd::Completed);
        EXPECT_EQ(supporter.UsedSupportAttack, c.supports);
        EXPECT_EQ(attacker.UsedSyncAttack, c.syncs);
        for (Unit* unit : {&attacker, &supporter, &enemy}) unit->Status = UnitStatus::Away;
        for (Unit* unit : {&attacker, &supporter, &enemy}) Map::UnitGrid(unit->X, unit->Y) = nullptr;
    }
}

struct StopCase {
    const char* label;
    TextView script;
    BattleEnd end;
    bool struck;
};

// A cancel before the strikes only ends the action; an end of the stage stops everything; a
// cancel after the strikes stops what is left.
TEST_F(BattleSequenceTest, EventsThatCancelOrEndTheStageStopTheBattleWhereTheyRun) {
    const StopCase cases[] = {
        {"cancel in 使用", u"使用 全 全:\nCancel\nExit\n", BattleEnd::Cancelled, false},
        {"cancel in 攻撃", u"攻撃 全 全:\nCancel\nExit\n", BattleEnd::Cancelled, false},
        {"stage ends in 攻撃", u"攻撃 全 全:\nGameOver\nExit\n", BattleEnd::Stopped, false},
        {"cancel in 使用後", u"使用後 全 全:\nCancel\nExit\n", BattleEnd::Stopped, true},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptRun run{Concat(u"プロローグ:\nExit\n", c.script, u"攻撃後 全 全:\n後 = 1\nExit\n")};
        run.AddFile(u"Data\\System\\GameOver.eve", u"プロローグ:\nExit\n");
        ASSERT_TRUE(run.Run());
        Unit& attacker = Make(u"順序機", Side::Ally, 5, 5);
        Unit& enemy = Make(u"順序機", Side::Enemy, 6, 5, u"機械兵(ザコ)");
        Select(attacker, SeqRifle, enemy);
        EveryShotHits();
        EXPECT_EQ(RunBattleSequence(PlayerBattlePolicy(), false), c.end);
        EXPECT_EQ(enemy.HP() < enemy.MaxHP(), c.struck);
        EXPECT_NE(run.Value(u"後"), u"1");
        // The player's command has acted on the flag: nothing is left for the next command.
        EXPECT_FALSE(Qel::IsCanceled);
        EXPECT_FALSE(Qel::IsScenarioFinished);
        enemy.Status = attacker.Status = UnitStatus::Away;
    }
}

// The die of the first strike is drawn in every battle, whether or not the defender's pilot can
// read the attack; a defender with counters left strikes first until they are used up.
TEST_F(BattleSequenceTest, TheFirstStrikeDieIsAlwaysDrawnAndCountersRunOut) {
    ScriptRun run{kRecorder};
    ASSERT_TRUE(run.Run());
    Unit& attacker = Make(u"順序機", Side::Ally, 5, 5);
    Unit& defender = Make(u"大型機", Side::Enemy, 6, 5, u"先手(ザコ)");
    for (const int used : {1, 2, 2}) {
        Select(attacker, SeqRifle, defender);
        Rolls(std::vector<int>(40, 100));
        EXPECT_EQ(RunBattleSequence(PlayerBattlePolicy(), false), BattleEnd::Completed);
        // The die comes before any roll of the strikes.
        const auto firstDie = std::find(sidesAsked.begin(), sidesAsked.end(), 16);
        ASSERT_NE(firstDie, sidesAsked.end());
        EXPECT_EQ(std::find(sidesAsked.begin(), firstDie, 100), firstDie);
        EXPECT_EQ(defender.UsedCounterAttack, used);
    }
}

TEST_F(BattleSequenceTest, OnlyTheComputersBattleLetsAnAlliedTargetCounterAndKeepsTheFlags) {
    ScriptRun run{kRecorder};
    ASSERT_TRUE(run.Run());
    const auto computersChoice = [](Unit& a, int w, Unit& t, const std::vector<Unit*>& p) {
        return ChosenReaction(a, w, t, p);
    };
    for (const bool computer : {false, true}) {
        SCOPED_TRACE(computer ? "computer" : "player");
        Expression::SetVariableAsString(u"記録", u"");
        Unit& attacker = Make(u"順序機", Side::Enemy, 5, 5, u"機械兵(ザコ)");
        Unit& ally = Make(u"順序機", Side::Ally, 6, 5);
        Select(attacker, SeqRifle, ally);
        EveryShotHits();
        const BattlePolicy policy = computer ? ComputerBattlePolicy(computersChoice) : PlayerBattlePolicy();
        EXPECT_EQ(RunBattleSequence(policy, false), BattleEnd::Completed);
        EXPECT_EQ(attacker.HP() < attacker.MaxHP(), computer);
        ally.Status = attacker.Status = UnitStatus::Away;
    }

    ScriptRun cancelling{u"プロローグ:\nExit\n攻撃 全 全:\nCancel\nExit\n"};
    ASSERT_TRUE(cancelling.Run());
    Unit& attacker = Make(u"順序機", Side::Enemy, 5, 5, u"機械兵(ザコ)");
    Unit& ally = Make(u"順序機", Side::Ally, 6, 5);
    Select(attacker, SeqRifle, ally);
    EXPECT_EQ(RunBattleSequence(ComputerBattlePolicy(computersChoice), false), BattleEnd::Stopped);
    EXPECT_TRUE(Qel::IsCanceled);
    EXPECT_EQ(ally.HP(), ally.MaxHP());
}

TEST_F(BattleSequenceTest, AGuardThatTookTheFirstStrikeForTheComputerRaisesItsEvents) {
    ScriptRun run{
        u"プロローグ:\n損傷数 = 0\n破壊数 = 0\nExit\n損傷率 全 全:\nIncr 損傷数\nExit\n破壊 全:\nIncr 破壊数\nExit\n"};
    ASSERT_TRUE(run.Run());
    const ScopedValue phase{Qel::Phase, Text{u"敵"}};
    for (const bool falls : {false, true}) {
        SCOPED_TRACE(falls ? "the guard falls" : "the guard is hurt");
        Expression::SetVariableAsLong(u"損傷数", 0);
        Expression::SetVariableAsLong(u"破壊数", 0);
        Unit& actor = Make(u"順序機", Side::Enemy, 5, 5);
        Unit& guard = Make(u"大型機", Side::Enemy, 4, 5, u"守護者(ザコ)");
        Unit& ally = Make(u"順序機", Side::Ally, 6, 5);
        if (falls) guard.SetHP(100);
        // The late weapon lets the ally strike first, and the actor's neighbour takes that hit by
        // a special power.
        actor.MakeSpecialPowerInEffect(u"身代わり", guard.MainPilot()->ID);
        Select(actor, Late, ally);
        EveryShotHits();
        EXPECT_EQ(RunBattleSequence(ComputerBattlePolicy(ChosenReaction), false), BattleEnd::Completed);
        ASSERT_EQ(actor.HP(), actor.MaxHP());
        ASSERT_LT(ally.HP(), ally.MaxHP());
        // The guard is watched for the actor's side, as in the player's battle.
        EXPECT_EQ(run.Value(u"損傷数"), falls ? u"1" : u"2");
        EXPECT_EQ(run.Value(u"破壊数"), falls ? u"1" : u"0");
        for (Unit* unit : {&actor, &guard, &ally}) {
            if (unit->Status == UnitStatus::Deployed) Map::UnitGrid(unit->X, unit->Y) = nullptr;
            unit->Status = UnitStatus::Away;
        }
    }
}

TEST_F(BattleSequenceTest, VictoryMoneyIsHalfTheValueWithTheSkillAndNeverOverflows) {
    Unit& plain = Make(u"順序機", Side::Ally, 5, 5);
    Unit& merchant = Make(u"順序機", Side::Ally, 6, 5, u"商人(ザコ)");
    EXPECT_EQ(MoneyForVictory(plain, 1), 0);
    EXPECT_EQ(MoneyForVictory(plain, 2001), 1000);
    // Level 5: half again, rounded to the even neighbour.
    EXPECT_EQ(MoneyForVictory(merchant, 2001), 1500);
    EXPECT_EQ(MoneyForVictory(merchant, 1001), 750);
    // 999,999,999 × 15 does not fit in 32 bits: the product is taken in full, then capped.
    EXPECT_EQ(MoneyForVictory(merchant, 1999999998), Qel::kMaxMoney);
    // An allied summoned unit rounds before dividing and knows no cap of its own.
    EXPECT_EQ(MoneyForVictory(merchant, 1001, false), 750);
    EXPECT_EQ(MoneyForVictory(merchant, 1999999998, false), Qel::kMaxMoney);
}

TEST_F(BattleSequenceTest, DestroyingTheTargetPaysAndSaysSo) {
    ScriptRun run{kRecorder};
    ASSERT_TRUE(run.Run());
    Qel::Money = 0;
    Unit& attacker = Make(u"順序機", Side::Ally, 5, 5, u"商人(ザコ)");
    Unit& rich = Make(u"富豪機", Side::Enemy, 6, 5, u"機械兵(ザコ)");
    rich.SetHP(1);
    Select(attacker, SeqRifle, rich);
    EveryShotHits();
    EXPECT_EQ(RunBattleSequence(PlayerBattlePolicy(), false), BattleEnd::Completed);
    EXPECT_EQ(rich.Status, UnitStatus::Destroyed);
    // Data hold values up to 9,999,999: half of it, and half again for the skill.
    EXPECT_EQ(Qel::Money, 7499998);
    EXPECT_EQ(run.Value(u"記録"), u"使用ライフル,使用ライフル,攻撃,破壊,使用後ライフル,");
    bool told = false;
    for (const Text& said : Said()) told = told || said.find(u"7499998の資金を得た。") != Text::npos;
    EXPECT_TRUE(told);
}

// The status panel as a battle sees it: which unit it shows and the HP each drawing read.
class StatusPanelRecorder : public UnitView {
public:
    void DisplayUnitStatus(Unit& unit) override {
        shown = &unit;
        drawnHP.push_back(unit.HP());
    }
    void ClearUnitStatus() override { shown = nullptr; }
    Unit* DisplayedUnit() override { return shown; }

    Unit* shown = nullptr;
    std::vector<int> drawnHP;
};

TEST_F(BattleSequenceTest, TheStatusPanelFollowsTheDamageOfEachStrike) {
    ScriptRun run{kRecorder};
    ASSERT_TRUE(run.Run());
    const auto computersChoice = [](Unit& a, int w, Unit& t, const std::vector<Unit*>& p) {
        return ChosenReaction(a, w, t, p);
    };
    StatusPanelRecorder panel;
    const ScopedUnitView installed{panel};

    // The computer's attacker is shown while it acts; the ally's counter hurts it.
    Unit& enemy = Make(u"順序機", Side::Enemy, 5, 5, u"機械兵(ザコ)");
    Unit& ally = Make(u"順序機", Side::Ally, 6, 5);
    Select(enemy, SeqRifle, ally);
    EveryShotHits();
    panel.shown = &enemy;
    EXPECT_EQ(RunBattleSequence(ComputerBattlePolicy(computersChoice), false), BattleEnd::Completed);
    ASSERT_LT(enemy.HP(), enemy.MaxHP());
    ASSERT_FALSE(panel.drawnHP.empty());
    EXPECT_EQ(panel.drawnHP.front(), enemy.MaxHP());
    EXPECT_EQ(panel.drawnHP.back(), enemy.HP());
    EXPECT_EQ(panel.shown, &enemy);

    // The player's target, shown as it was chosen, is drawn after the main attack with what it
    // has left; the panel is emptied when the battle ends.
    ally.Status = enemy.Status = UnitStatus::Away;
    Unit& attacker = Make(u"順序機", Side::Ally, 5, 5);
    Unit& target = Make(u"順序機", Side::Enemy, 6, 5, u"機械兵(ザコ)");
    Select(attacker, SeqRifle, target);
    EveryShotHits();
    panel.shown = &target;
    panel.drawnHP.clear();
    EXPECT_EQ(RunBattleSequence(PlayerBattlePolicy(), false), BattleEnd::Completed);
    ASSERT_FALSE(panel.drawnHP.empty());
    EXPECT_EQ(panel.drawnHP.front(), target.HP());
    EXPECT_LT(target.HP(), target.MaxHP());
    EXPECT_EQ(panel.shown, nullptr);

    // A unit that takes no part is left alone; a shown unit that is destroyed is drawn at 0 HP as
    // the blow lands, and the panel is emptied once it has gone.
    target.Status = attacker.Status = UnitStatus::Away;
    Unit& bystander = Make(u"順序機", Side::Ally, 9, 9);
    for (const bool showTheVictim : {false, true}) {
        Unit& victim = Make(u"順序機", Side::Enemy, 6, 5, u"機械兵(ザコ)");
        victim.SetHP(1);
        Unit& shooter = Make(u"順序機", Side::Ally, 5, 5);
        Select(shooter, SeqRifle, victim);
        EveryShotHits();
        panel.shown = showTheVictim ? &victim : &bystander;
        panel.drawnHP.clear();
        EXPECT_EQ(RunBattleSequence(ComputerBattlePolicy(computersChoice), false), BattleEnd::Completed);
        EXPECT_EQ(victim.Status, UnitStatus::Destroyed);
        EXPECT_EQ(panel.drawnHP, showTheVictim ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(panel.shown, showTheVictim ? nullptr : &bystander);
        shooter.Status = UnitStatus::Away;
    }
}

}  // namespace
}  // namespace qel::exchange_tests
