// The attack command as the player gives it: the unit menu, the weapon list, a click on the enemy,
// the battle and the end of the action; and the way back from the weapon list.
#include <gtest/gtest.h>

#include "base/dice.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/deploy.h"
#include "harness/kept_pictures.h"
#include "harness/list_steps.h"
#include "harness/script_run.h"
#include "map/map_grid.h"
#include "platform/answering.h"
#include "player/commands.h"
#include "player_fixture.h"
#include "script/ports.h"
#include "script/variables.h"
#include "shell/command_menu_window.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"

namespace qel {
namespace {

// A rifle that reaches four squares, and a sword that reaches one and may be used after moving.
constexpr TextView kArmedUnits =
    u"武装機\n武装機, ぶそうき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n3000, 100, 500, 60\n"
    u"AAAA, armed.bmp\n"
    u"ライフル, 1200, 1, 4, +0, -, -, -, AAAA, +0, 射\n"
    u"ソード, 1500, 1, 1, +0, -, -, -, AAAA, +0, 武\n";

constexpr TextView kSkirmisher =
    u"カイ\nカイ, かい, 男性, 汎用, AAAA, 10\n特殊能力\n遊撃, 0\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\n"
    u"kai.bmp, -\n";

ScriptedAnswers::Step ChooseMenuItem(TextView caption) {
    return [caption](const Question& question) {
        GUI::CommandMenuWindow& menu = GUI::TheCommandMenuWindow();
        ASSERT_EQ(question.window, &menu.window);
        for (int row = 0; row < static_cast<int>(menu.rows().size()); ++row) {
            if (menu.rows()[static_cast<std::size_t>(row)].caption != caption) continue;
            Simulate::MouseMove(menu.window, menu.RowPoint(row));
            Simulate::Click(menu.window, menu.RowPoint(row));
            return;
        }
        FAIL() << "no menu item " << ToUtf8(caption);
    };
}

ScriptedAnswers::Step ChooseWeapon(int row, std::vector<Text>* rows) {
    return [row, rows](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question));
        KeepPicture(*question.window, "weapon_list");
        if (rows) *rows = GUI::ListBoxRows();
        ChooseListRow(*question.window, row);
    };
}

ScriptedAnswers::Step CancelTheList() {
    return [](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question));
        Simulate::Click(*question.window, {2, 2}, Key::RightButton);
    };
}

class AttackCommandTest : public PlayerWorld {
protected:
    AttackCommandTest() {
        static const bool loaded = [] {
            IgnoreWarnings warnings;
            Qel::UnitDefList().LoadText(u"armed.txt", Text{kArmedUnits}, warnings);
            Qel::PilotDefList().LoadText(u"skirmisher.txt", Text{kSkirmisher}, warnings);
            return true;
        }();
        (void)loaded;
        // Every shot hits; no other chance comes true.
        LoadDice([](int sides) { return sides == 100 ? 1 : sides; });
        Map::MapFileName = u"stage.map";
    }
    ~AttackCommandTest() override {
        LoadDice({});
        // The windows go while the toolkit is still there to take them down.
        GUI::UnloadListBoxes();
        GUI::UnloadMessageForm();
    }

    static Unit& Armed(TextView pilot, Side side, int x, int y) { return DeployOnGround(u"武装機", pilot, side, x, y); }

    static void PointAt(const Unit& unit) {
        GUI::MouseX = (unit.X - GUI::MapX + GUI::MainWidth / 2) * 32 + 16;
        GUI::MouseY = (unit.Y - GUI::MapY + GUI::MainHeight / 2) * 32 + 16;
        ASSERT_EQ(GUI::PixelToMapX(static_cast<int>(GUI::MouseX)), unit.X);
        ASSERT_EQ(GUI::PixelToMapY(static_cast<int>(GUI::MouseY)), unit.Y);
    }
};

TEST_F(AttackCommandTest, TheChosenWeaponHitsTheClickedEnemyAndTheUnitWaits) {
    ScriptRun run{
        u"プロローグ:\n記録 = \"\"\nExit\n"
        u"使用 アキ ライフル:\n記録 = 記録 & \"使用,\"\nExit\n"
        u"攻撃 アキ ハル:\n記録 = 記録 & \"攻撃,\"\nExit\n"
        u"攻撃後 アキ ハル:\n記録 = 記録 & \"攻撃後,\"\nExit\n"
        u"行動終了 アキ:\n記録 = 記録 & \"行動終了,\"\nExit\n"};
    ASSERT_TRUE(run.Run());
    GUI::CreateMainForm();
    Unit& aki = Armed(u"アキ", Side::Ally, 5, 5);
    Unit& haru = Armed(u"ハル", Side::Enemy, 6, 5);
    std::vector<Text> rows;
    ScriptedAnswers answers{ChooseMenuItem(u"攻撃"), ChooseWeapon(1, &rows)};

    PointAt(aki);
    Commands::ProceedCommand(false);
    ASSERT_TRUE(answers.finished());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].find(u"ライフル"), Text::npos);
    EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
    EXPECT_EQ(Commands::SelectedCommand, u"攻撃");
    EXPECT_EQ(Commands::SelectedWeapon, 1);
    // The enemy beside the unit may be clicked; a square beyond the rifle's reach may not.
    EXPECT_EQ(Map::MaskData(6, 5), Map::kInArea);
    EXPECT_EQ(Map::MaskData(10, 10), Map::kOutOfArea);
    KeepPicture(*GUI::MainForm(), "attack_targets");

    PointAt(haru);
    Commands::ProceedCommand(false);

    EXPECT_LT(haru.HP(), haru.MaxHP());
    EXPECT_EQ(run.Value(u"記録"), u"使用,攻撃,攻撃後,行動終了,");
    EXPECT_EQ(aki.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

TEST_F(AttackCommandTest, CancellingTheWeaponListGivesTheUnitBackItsAction) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    GUI::CreateMainForm();
    Unit& aki = Armed(u"アキ", Side::Ally, 5, 5);
    Armed(u"ハル", Side::Enemy, 6, 5);
    ScriptedAnswers answers{ChooseMenuItem(u"攻撃"), CancelTheList()};

    PointAt(aki);
    Commands::ProceedCommand(false);

    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(Commands::SelectedWeapon, 0);
    EXPECT_EQ(aki.UsedAction, 0);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// After moving only the weapons usable after a move are offered, and the state says so; an event
// that ends the stage before the strikes gives the map back unlocked, in the state it left.
TEST_F(AttackCommandTest, AfterAMoveTheTargetStateIsTheAfterMoveOneAndAStageEndUnlocks) {
    ScriptRun run{u"プロローグ:\nExit\n攻撃 アキ ハル:\nGameOver\nExit\n"};
    run.AddFile(u"Data\\System\\GameOver.eve", u"プロローグ:\nExit\n");
    ASSERT_TRUE(run.Run());
    GUI::CreateMainForm();
    Unit& aki = Armed(u"アキ", Side::Ally, 5, 5);
    Unit& haru = Armed(u"ハル", Side::Enemy, 6, 5);
    Commands::SelectedUnit = &aki;
    Commands::CommandState = u"移動後コマンド選択";
    std::vector<Text> rows;
    ScriptedAnswers answers{ChooseWeapon(1, &rows), ChooseWeapon(2, nullptr)};
    Commands::StartAttackCommand();
    ASSERT_TRUE(answers.finished());
    EXPECT_EQ(Commands::CommandState, u"移動後ターゲット選択");
    // The rifle cannot be fired after a move: choosing it leaves the list open, and the sword is taken.
    EXPECT_EQ(Commands::SelectedWeapon, 2);

    Commands::SelectedTarget = &haru;
    Commands::FinishAttackCommand();
    EXPECT_EQ(haru.HP(), haru.MaxHP());
    EXPECT_EQ(Commands::CommandState, u"移動後ターゲット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// A stop after the strikes returns at once: no end of the action, the state as the event left it.
// The stage ended in the target's loss leaves the selections as that event saw them and the screen
// locked for the stage flow.
TEST_F(AttackCommandTest, AStopAfterTheStrikesLeavesWhatTheEventLeft) {
    struct Case {
        const char* what;
        TextView script;
        bool locked;
        bool swapped;
    };
    const Case cases[] = {
        {"cancel in 攻撃後", u"攻撃後 アキ ハル:\nCancel\nExit\n", false, false},
        {"stage ends in 使用後", u"使用後 アキ ライフル:\nGameOver\nExit\n", false, false},
        {"stage ends in the target's loss", u"損傷率 ハル 0:\nGameOver\nExit\n", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptRun run{Concat(u"プロローグ:\nExit\n", c.script)};
        run.AddFile(u"Data\\System\\GameOver.eve", u"プロローグ:\nExit\n");
        ASSERT_TRUE(run.Run());
        Reset();
        GUI::CreateMainForm();
        Unit& aki = Armed(u"アキ", Side::Ally, 5, 5);
        Unit& haru = Armed(u"ハル", Side::Enemy, 6, 5);
        Commands::SelectedUnit = &aki;
        Commands::SelectedTarget = &haru;
        Commands::SelectedWeapon = 1;
        Commands::CommandState = u"ターゲット選択";

        Commands::FinishAttackCommand();

        EXPECT_LT(haru.HP(), haru.MaxHP());
        EXPECT_EQ(aki.UsedAction, 0);
        EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
        EXPECT_EQ(Script::Screen().IsGUILocked(), c.locked);
        EXPECT_EQ(Commands::SelectedUnit, c.swapped ? &haru : &aki);
        EXPECT_FALSE(Qel::IsScenarioFinished);
        EXPECT_FALSE(Qel::IsCanceled);
        if (c.locked) GUI::UnlockGUI();
        Commands::SelectionStack.clear();
    }
}

// A skirmisher that struck with a sword after moving two of its six squares may move again.
TEST_F(AttackCommandTest, ASkirmisherGetsASecondMoveAfterItsAttack) {
    ScriptRun run{u"プロローグ:\n入 = 0\nExit\n進入 カイ 5 5:\n入 = 1\nExit\n"};
    ASSERT_TRUE(run.Run());
    GUI::CreateMainForm();
    Unit& kai = Armed(u"カイ", Side::Ally, 5, 5);
    Unit& haru = Armed(u"ハル", Side::Enemy, 6, 5);
    Commands::SelectedUnit = &kai;
    Commands::SelectedTarget = &haru;
    Commands::SelectedWeapon = 2;
    Commands::SelectedUnitMoveCost = 2;
    Commands::CommandState = u"移動後ターゲット選択";

    Commands::FinishAttackCommand();

    EXPECT_LT(haru.HP(), haru.MaxHP());
    EXPECT_EQ(run.Value(u"入"), u"1");
    EXPECT_EQ(Commands::SelectedCommand, u"再移動");
    EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
    EXPECT_EQ(kai.UsedAction, 0);
    EXPECT_FALSE(Script::Screen().IsGUILocked());

    // With the rifle, which cannot be fired after moving, the action simply ends.
    Commands::SelectedWeapon = 1;
    Commands::SelectedTarget = &haru;
    Commands::CommandState = u"ターゲット選択";
    Commands::FinishAttackCommand();
    EXPECT_EQ(kai.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
}

}  // namespace
}  // namespace qel
