// A computer unit's attack on the allied side: the list from which the player chooses the allied
// unit's reaction, and the reactions that need no list.
#include <gtest/gtest.h>

#include "ai/computer_attack.h"
#include "base/dice.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/deploy.h"
#include "harness/kept_pictures.h"
#include "harness/list_steps.h"
#include "harness/script_run.h"
#include "platform/answering.h"
#include "platform/window.h"
#include "player/player_fixture.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "support/game_state.h"
#include "support/settings.h"

namespace qel {
namespace {

// A rifle that reaches four squares, and a unit with only a sword.
constexpr TextView kCombatUnits =
    u"射撃機\n射撃機, しゃげきき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n3000, 100, 500, 60\n"
    u"AAAA, gun.bmp\n"
    u"ライフル, 1200, 1, 4, +0, -, -, -, AAAA, +0, 射\n"
    u"\n"
    u"剣機\n剣機, けんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n3000, 100, 500, 60\n"
    u"AAAA, sword.bmp\n"
    u"ソード, 1500, 1, 1, +0, -, -, -, AAAA, +0, 武\n";

constexpr TextView kSkirmisher =
    u"カイ\nカイ, かい, 男性, 汎用, AAAA, 10\n特殊能力\n遊撃, 0\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\n"
    u"kai.bmp, -\n";

/// Takes the row, or cancels with the right button for row 0; keeps what the list showed.
ScriptedAnswers::Step Answer(int row, std::vector<Text>* shown = nullptr, std::vector<bool>* disabled = nullptr) {
    return [row, shown, disabled](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question));
        if (shown) {
            *shown = GUI::ListBoxRows();
            KeepPicture(*question.window, "reaction_list");
        }
        if (disabled) *disabled = GUI::ListItemFlag;
        if (row == 0)
            Simulate::Click(*question.window, {2, 2}, Key::RightButton);
        else
            ChooseListRow(*question.window, row);
    };
}

class ComputerAttackTest : public PlayerWorld {
protected:
    ComputerAttackTest() {
        static const bool loaded = [] {
            IgnoreWarnings warnings;
            Qel::UnitDefList().LoadText(u"combat.txt", Text{kCombatUnits}, warnings);
            Qel::PilotDefList().LoadText(u"skirmisher.txt", Text{kSkirmisher}, warnings);
            return true;
        }();
        (void)loaded;
        // Every shot hits; no other chance comes true.
        LoadDice([](int sides) { return sides == 100 ? 1 : sides; });
        Qel::Phase = u"敵";
        Qel::AutoDefense = false;
    }
    ~ComputerAttackTest() override {
        LoadDice({});
        GUI::UnloadListBoxes();
        GUI::UnloadMessageForm();
    }

    static Unit& Make(TextView definition, TextView pilot, Side side, int x, int y) {
        return DeployOnGround(definition, pilot, side, x, y);
    }

    static COM::AfterAttack Attack(Unit& actor, Unit& target, COM::ActionState* kept = nullptr) {
        Commands::SelectedUnit = &actor;
        Commands::SelectedTarget = &target;
        COM::ActionState state;
        state.weapon = 1;
        const COM::AfterAttack after = COM::AttackTarget(state);
        if (kept) *kept = state;
        return after;
    }
};

// The list is shown again after a cancel while a reaction can still be chosen; 防御 then holds.
TEST_F(ComputerAttackTest, AnAlliedDefenderChoosesItsReactionFromTheList) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    GUI::CreateMainForm();
    Unit& enemy = Make(u"射撃機", u"ハル", Side::Enemy, 5, 5);
    Unit& ally = Make(u"射撃機", u"アキ", Side::Ally, 6, 5);
    std::vector<Text> rows;
    ScriptedAnswers answers{Answer(0, &rows), Answer(2)};

    EXPECT_EQ(Attack(enemy, ally), COM::AfterAttack::End);

    EXPECT_TRUE(answers.finished());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(FindListRow(u"反撃"), 1);
    EXPECT_EQ(rows[1].substr(0, 9), u"  防御：命中率＝");
    EXPECT_EQ(rows[2].substr(0, 9), u"  回避：命中率＝");
    EXPECT_EQ(Commands::SelectedDefenseOption, u"防御");
    EXPECT_EQ(Commands::SelectedTargetWeapon, -1);
    // A defender that does not counter leaves its attacker whole.
    EXPECT_LT(ally.HP(), ally.MaxHP());
    EXPECT_EQ(enemy.HP(), enemy.MaxHP());
}

TEST_F(ComputerAttackTest, ADefenderOutOfReachSeesItsCounterDisabled) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    GUI::CreateMainForm();
    Unit& enemy = Make(u"射撃機", u"ハル", Side::Enemy, 5, 5);
    Unit& ally = Make(u"剣機", u"アキ", Side::Ally, 8, 5);
    std::vector<Text> rows;
    std::vector<bool> disabled;
    // The disabled row cannot be taken: the list asks again, and evasion is chosen.
    ScriptedAnswers answers{Answer(1, &rows, &disabled), Answer(3)};

    EXPECT_EQ(Attack(enemy, ally), COM::AfterAttack::End);

    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(FindListRow(u"反撃不能"), 1);
    ASSERT_GE(disabled.size(), 4u);
    EXPECT_TRUE(disabled[1]);
    EXPECT_FALSE(disabled[2]);
    EXPECT_FALSE(disabled[3]);
    EXPECT_EQ(Commands::SelectedDefenseOption, u"回避");
    EXPECT_EQ(Commands::SelectedTargetWeapon, 0);
}

// Without a list: a charging ally defends, and with automatic counter mode the computer chooses.
TEST_F(ComputerAttackTest, AChargingAllyDefendsAndAutomaticCounterModeNeedsNoList) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    GUI::CreateMainForm();
    Unit& enemy = Make(u"射撃機", u"ハル", Side::Enemy, 5, 5);
    Unit& charging = Make(u"射撃機", u"アキ", Side::Ally, 6, 5);
    charging.AddCondition(u"チャージ", 1);
    ScriptedAnswers none;

    EXPECT_EQ(Attack(enemy, charging), COM::AfterAttack::End);
    EXPECT_EQ(Commands::SelectedDefenseOption, u"防御");
    EXPECT_EQ(Commands::SelectedTargetWeapon, -1);
    EXPECT_EQ(enemy.HP(), enemy.MaxHP());

    Qel::AutoDefense = true;
    Unit& ready = Make(u"射撃機", u"ナツ", Side::Ally, 5, 6);
    EXPECT_EQ(Attack(enemy, ready), COM::AfterAttack::End);
    // It counters with its rifle of its own accord.
    EXPECT_LT(enemy.HP(), enemy.MaxHP());
    EXPECT_TRUE(none.asked().empty());
}

// The computer's own choice of a defence gives up even a counter that could not reach: the
// defender then neither counters nor shows that the attacker is out of its range.
TEST_F(ComputerAttackTest, ADefenceChosenByTheComputerLeavesNoCounterWeapon) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    GUI::CreateMainForm();
    Qel::AutoDefense = true;
    Unit& enemy = Make(u"射撃機", u"ハル", Side::Enemy, 5, 5);
    Unit& ally = Make(u"剣機", u"アキ", Side::Ally, 8, 5);
    ScriptedAnswers none;

    EXPECT_EQ(Attack(enemy, ally), COM::AfterAttack::End);

    EXPECT_TRUE(none.asked().empty());
    EXPECT_FALSE(Commands::SelectedDefenseOption.empty());
    EXPECT_EQ(Commands::SelectedTargetWeapon, -1);
    EXPECT_TRUE(Commands::SelectedTargetWeaponName.empty());
}

// In the computer's battle the allied defender earns; the computer's own units never do.
TEST_F(ComputerAttackTest, OnlyTheAlliedSideEarnsMoneyInTheComputersBattle) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    GUI::CreateMainForm();
    Qel::AutoDefense = true;
    Qel::Money = 0;
    Unit& weak = Make(u"射撃機", u"ハル", Side::Enemy, 5, 5);
    Unit& ally = Make(u"射撃機", u"アキ", Side::Ally, 6, 5);
    weak.SetHP(1);
    EXPECT_EQ(Attack(weak, ally), COM::AfterAttack::End);
    EXPECT_EQ(weak.Status, UnitStatus::Destroyed);
    // Half the value of 1000.
    EXPECT_EQ(Qel::Money, 500);

    Unit& enemy = Make(u"射撃機", u"ナツ", Side::Enemy, 5, 6);
    ally.SetHP(1);
    EXPECT_EQ(Attack(enemy, ally), COM::AfterAttack::End);
    EXPECT_EQ(ally.Status, UnitStatus::Destroyed);
    EXPECT_EQ(Qel::Money, 500);
}

// A skirmisher that struck after a short move heads for its ordered square, or for safety.
TEST_F(ComputerAttackTest, ASkirmisherMovesAgainTowardItsOrderOrAwayFromDanger) {
    ScriptRun run{u"プロローグ:\n入 = 0\nExit\n進入 カイ 5 5:\n入 = 1\nExit\n"};
    ASSERT_TRUE(run.Run());
    GUI::CreateMainForm();
    Qel::AutoDefense = true;
    Unit& kai = Make(u"剣機", u"カイ", Side::Enemy, 5, 5);
    Unit& ally = Make(u"射撃機", u"アキ", Side::Ally, 6, 5);
    kai.SetMode(u"7 1");
    Commands::SelectedUnitMoveCost = 2;
    COM::ActionState state;

    EXPECT_EQ(Attack(kai, ally, &state), COM::AfterAttack::MoveAgain);
    EXPECT_EQ(run.Value(u"入"), u"1");
    EXPECT_TRUE(state.reMove);
    EXPECT_EQ(state.goalX, 7);
    EXPECT_EQ(state.goalY, 1);

    // Without an order the goal is the safest square of the remaining range, never nearer the ally.
    kai.SetMode(u"通常");
    Commands::SelectedUnitMoveCost = 0;
    EXPECT_EQ(Attack(kai, ally, &state), COM::AfterAttack::MoveAgain);
    EXPECT_TRUE(Map::IsInside(state.goalX, state.goalY));
    EXPECT_GE(std::abs(state.goalX - ally.X) + std::abs(state.goalY - ally.Y), 1);
    EXPECT_EQ(Map::MaskData(state.goalX, state.goalY), Map::kInArea);

    // Speed 3 allows six squares in all: after six there is no second move.
    Commands::SelectedUnitMoveCost = 6;
    EXPECT_EQ(Attack(kai, ally, &state), COM::AfterAttack::End);
    EXPECT_FALSE(state.reMove);
}

}  // namespace
}  // namespace qel
