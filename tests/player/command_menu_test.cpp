// What the unit and map command menus offer, and what a click on the view opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "harness/script_run.h"
#include "platform/answering.h"
#include "player/command_menus_build.h"
#include "player/commands.h"
#include "player_fixture.h"
#include "script/expression.h"
#include "script/ports.h"
#include "script/variables.h"
#include "shell/command_menu_window.h"
#include "shell/command_menus.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"

namespace qel {
namespace {

// Menus are checked in two ways: by building the item tables and comparing the captions left
// visible, and by sending a click through ProceedCommand with scripted answers that work the open
// window. Both depend on static state (SelectedUnit, CommandState, MapFileName, the pointer),
// which a test sets before the call that reads it.
class CommandMenuTest : public PlayerWorld {
protected:
    // Captions keep the order of the item table, so comparing the result with an Items list checks
    // both what is offered and in which order.
    static std::vector<Text> ShownUnitItems() {
        std::vector<Text> shown;
        for (const GUI::MenuItem& item : GUI::UnitCommandItems()) {
            if (item.visible) shown.push_back(item.caption);
        }
        return shown;
    }
    static std::vector<Text> ShownMapItems() {
        std::vector<Text> shown;
        for (const GUI::MenuItem& item : GUI::MapCommandItems()) {
            if (item.visible) shown.push_back(item.caption);
        }
        return shown;
    }
};

using Items = std::vector<Text>;

TEST_F(CommandMenuTest, AnAllyThatCanActMovesAndOneThatHasActedOnlyLooks) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    Unit& aki = Place(u"アキ", Side::Ally, 5, 5);
    // BuildUnitCommandMenu takes no argument and works on SelectedUnit, so the unit has to be
    // selected first.
    Commands::SelectedUnit = &aki;
    ASSERT_TRUE(Commands::BuildUnitCommandMenu());
    EXPECT_EQ(ShownUnitItems(), (Items{u"移動", u"武装一覧"}));

    // Using up all actions removes 移動, but the menu is still built because 武装一覧 needs no action.
    aki.UsedAction = aki.MaxAction();
    ASSERT_TRUE(Commands::BuildUnitCommandMenu());
    EXPECT_EQ(ShownUnitItems(), (Items{u"武装一覧"}));

    Commands::BuildAfterMoveMenu();
    EXPECT_EQ(ShownUnitItems(), (Items{u"待機"}));
}

TEST_F(CommandMenuTest, UserCommandsFollowTheirPrefixAndWhoMayUseThem) {
    // The prefix decides when a label is offered: none, only before a move (前); *, before and
    // after it (前後); -*, before it and once the unit has acted (行動済); **, in all three menus (常時).
    // The word after the name says who may use it, so 敵 shuts out this ally, and a last argument
    // of 0 hides 条件.
    ScriptRun run{
        u"プロローグ:\nExit\n"
        u"ユニットコマンド 前 全:\nExit\n"
        u"*ユニットコマンド 前後 味方:\nExit\n"
        u"-*ユニットコマンド 行動済 アキ:\nExit\n"
        u"**ユニットコマンド 常時 全:\nExit\n"
        u"ユニットコマンド 敵専用 敵:\nExit\n"
        u"ユニットコマンド 条件 全 0:\nExit\n"};
    ASSERT_TRUE(run.Run());
    Unit& aki = Place(u"アキ", Side::Ally, 5, 5);
    Commands::SelectedUnit = &aki;
    ASSERT_TRUE(Commands::BuildUnitCommandMenu());
    EXPECT_EQ(ShownUnitItems(), (Items{u"移動", u"武装一覧", u"前", u"前後", u"行動済", u"常時"}));
    // User commands follow the built-in items in the first menu but stand before 待機 here.
    Commands::BuildAfterMoveMenu();
    EXPECT_EQ(ShownUnitItems(), (Items{u"前後", u"常時", u"待機"}));
    aki.UsedAction = aki.MaxAction();
    ASSERT_TRUE(Commands::BuildUnitCommandMenu());
    EXPECT_EQ(ShownUnitItems(), (Items{u"武装一覧", u"行動済", u"常時"}));
}

TEST_F(CommandMenuTest, TheMapMenuOffersSavesOnlyWhereTheScenarioAllowsThem) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    Commands::BuildMapCommandMenu();
    EXPECT_EQ(ShownMapItems(), (Items{u"部隊表"}));

    // With no map name the menu holds 部隊表 alone; setting the name is enough to bring in the other
    // items.
    Map::MapFileName = u"stage.map";
    Commands::BuildMapCommandMenu();
    EXPECT_EQ(ShownMapItems(), (Items{u"ターン終了", u"中断", u"部隊表", u"全体マップ", u"自動反撃モード", u"設定変更",
                                      u"クイックセーブ"}));

    // This one option removes both 中断 and クイックセーブ. The change shows only after the menu is built
    // again.
    Expression::DefineGlobalVariable(u"Option(クイックセーブ不可)");
    Commands::BuildMapCommandMenu();
    EXPECT_EQ(ShownMapItems(), (Items{u"ターン終了", u"部隊表", u"全体マップ", u"自動反撃モード", u"設定変更"}));
}

// Only applicable labels count; the first ten fill the menu, and each runs its own label.
TEST_F(CommandMenuTest, UserMapCommandsFillTenItemsAndRunTheirLabel) {
    Text script = u"プロローグ:\nSet 選んだ 0\nExit\nマップコマンド 偵察 0:\nExit\nマップコマンド 見張り 1:\nExit\n";
    // Each label stores its own number in 選んだ, so the value read afterwards tells which one ran.
    for (int i = 1; i <= 10; ++i) {
        script += Concat(u"マップコマンド 命令", ToText(i), u":\nSet 選んだ ", ToText(i), u"\nExit\n");
    }
    ScriptRun run{script};
    ASSERT_TRUE(run.Run());
    Commands::BuildMapCommandMenu();
    Items expected{u"部隊表", u"見張り"};
    // 偵察 drops out because its condition is 0. 見張り and 命令1 to 命令9 take the ten places, and 命令10,
    // the eleventh that applies, is left out.
    for (int i = 1; i <= 9; ++i) expected.push_back(Concat(u"命令", ToText(i)));
    EXPECT_EQ(ShownMapItems(), expected);

    Commands::CommandState = u"マップコマンド";
    // The argument is not a position among the shown captions: 命令2 is fourth there, after 部隊表, 見張り
    // and 命令1, yet 8 selects it.
    Commands::MapCommand(8);
    EXPECT_EQ(run.Value(u"選んだ"), u"2");
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// Writes nothing unless QEL_PICTURES is set. The folder must already exist, since ofstream creates
// the file but no directories.
void SavePicture(const Window& window, const std::string& name) {
    const char* folder = std::getenv("QEL_PICTURES");
    if (folder == nullptr) return;
    std::ofstream{std::string{folder} + "/" + name + ".png", std::ios::binary} << window.Picture();
}

// A right click on an empty square opens the map menu; choosing 自動反撃モード twice changes nothing.
TEST_F(CommandMenuTest, ARightClickOnAnEmptySquareOpensTheMapMenu) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    Map::MapFileName = u"stage.map";
    GUI::CreateMainForm();
    // The starting value is remembered instead of assumed, so the expectations hold whichever way
    // the mode was set.
    const bool before = Qel::AutoDefense;
    const auto chooseAutoDefense = [](const Question& question) {
        GUI::CommandMenuWindow& menu = GUI::TheCommandMenuWindow();
        ASSERT_EQ(question.window, &menu.window);
        SavePicture(menu.window, "map_command_menu");
        for (int row = 0; row < static_cast<int>(menu.rows().size()); ++row) {
            if (menu.rows()[static_cast<std::size_t>(row)].caption != u"自動反撃モード") continue;
            Simulate::MouseMove(menu.window, menu.RowPoint(row));
            Simulate::Click(menu.window, menu.RowPoint(row));
        }
    };
    // One step for each pass of the loop below; finished() at the end shows that both menus really
    // opened.
    ScriptedAnswers answers{chooseAutoDefense, chooseAutoDefense};
    for (int i = 0; i < 2; ++i) {
        GUI::MouseX = GUI::MouseY = 1;
        Commands::ProceedCommand(true);
        // The first choice flips the mode and the second restores it, which also leaves the static
        // setting as the test found it.
        EXPECT_EQ(Qel::AutoDefense, i == 0 ? !before : before);
        EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    }
    EXPECT_TRUE(answers.finished());
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// The end of a walk: the after-move menu, 待機, and the action counted.
TEST_F(CommandMenuTest, AfterAWalkTheMenuOffersWaitWhichEndsTheAction) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    Map::MapFileName = u"stage.map";
    GUI::CreateMainForm();
    GUI::MouseX = GUI::MouseY = 40;
    // The square is computed from the same pixel as the pointer, so the click lands on the unit
    // however the view is scaled or scrolled.
    Unit& aki = Place(u"アキ", Side::Ally, GUI::PixelToMapX(40), GUI::PixelToMapY(40));
    Commands::SelectedUnit = &aki;
    Commands::SelectedCommand = u"移動";
    // The state is set by hand in place of a real walk, so the click goes straight to the
    // after-move menu.
    Commands::CommandState = u"移動後コマンド選択";
    ScriptedAnswers answers{[](const Question& question) {
        GUI::CommandMenuWindow& menu = GUI::TheCommandMenuWindow();
        ASSERT_EQ(question.window, &menu.window);
        SavePicture(menu.window, "after_move_menu");
        for (int row = 0; row < static_cast<int>(menu.rows().size()); ++row) {
            if (menu.rows()[static_cast<std::size_t>(row)].caption == u"待機")
                Simulate::Click(menu.window, menu.RowPoint(row));
        }
    }};
    Commands::ProceedCommand(false);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(aki.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

}  // namespace
}  // namespace qel
