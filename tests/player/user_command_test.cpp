// The scenario's own unit commands: 使用, the label itself and 使用後, and how the action ends.
#include <gtest/gtest.h>

#include "harness/script_run.h"
#include "player/command_menus_build.h"
#include "player/commands.h"
#include "player_fixture.h"
#include "script/ports.h"
#include "script/variables.h"
#include "shell/command_menus.h"
#include "shell/main_window.h"

namespace qel {
namespace {

using UserCommandTest = PlayerWorld;

// The command counts when 使用 lets it run; 使用後 follows it.
constexpr TextView kCommands =
    u"ユニットコマンド 偵察 全:\nIncr 実行\nIf 返す = 1 Then\nCancel\nEndIf\nExit\n"
    u"使用 アキ 偵察:\nIf 止める = 1 Then\nCancel\nEndIf\nExit\n"
    u"使用後 アキ 偵察:\nIncr 使用後\nExit\n";

struct Case {
    const char16_t* setting;
    int runs;
    int usedActions;
    const char16_t* afterUse;
};

TEST_F(UserCommandTest, TheActionEndsAsTheEventsDecideAndTheScreenIsFreeAfterwards) {
    const Case cases[] = {
        // Before a move the command costs nothing unless its script spends the action.
        {u"", 1, 0, u"1"},
    };
    for (const Case& c : cases) {
        // Globals, so that they outlive the prologue that sets them.
        ScriptRun run{Concat(u"プロローグ:\nGlobal 実行 使用後 止める 返す\nSet 実行 0\nSet 使用後 0\n",
                             *c.setting != u'\0' ? Concat(u"Set ", c.setting, u" 1\n") : Text{}, u"Exit\n", kCommands)};
        ASSERT_TRUE(run.Run());
        Reset();
        Unit& aki = Place(u"アキ", Side::Ally, 5, 5);
        Commands::SelectedUnit = &aki;
        Commands::CommandState = u"コマンド選択";
        ASSERT_TRUE(Commands::BuildUnitCommandMenu());
        ASSERT_EQ(GUI::UnitCommandItemCaption(25), u"偵察");

        Commands::UnitCommand(25);

        SCOPED_TRACE(testing::Message() << "setting " << static_cast<int>(c.setting[0]));
        EXPECT_EQ(run.Value(u"実行"), ToText(c.runs));
        EXPECT_EQ(aki.UsedAction, c.usedActions);
        EXPECT_EQ(run.Value(u"使用後"), c.afterUse);
        EXPECT_EQ(Commands::CommandState, u"ユニット選択");
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
}

// A command that ends the stage still raises its 使用後, and then ends nothing more.
TEST_F(UserCommandTest, ACommandThatEndsTheStageStillHasItsAfterUse) {
    LetScriptsEndTheStage();
    ScriptRun run{
        u"プロローグ:\nGlobal 使用後\nSet 使用後 0\nExit\n"
        u"ユニットコマンド 撤収 全:\nEndStage()\nExit\n"
        u"使用後 アキ 撤収:\nIncr 使用後\nExit\n"};
    ASSERT_TRUE(run.Run());
    Unit& aki = Place(u"アキ", Side::Ally, 5, 5);
    Commands::SelectedUnit = &aki;
    Commands::CommandState = u"コマンド選択";
    ASSERT_TRUE(Commands::BuildUnitCommandMenu());
    ASSERT_EQ(GUI::UnitCommandItemCaption(25), u"撤収");

    Commands::UnitCommand(25);

    EXPECT_EQ(run.Value(u"使用後"), u"1");
    EXPECT_FALSE(Qel::IsScenarioFinished);
    EXPECT_EQ(aki.UsedAction, 0);
    EXPECT_EQ(Commands::CommandState, u"コマンド選択") << "no end of the action after the stage";
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

}  // namespace
}  // namespace qel
