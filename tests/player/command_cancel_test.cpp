// One step back in the command state.
#include <gtest/gtest.h>

#include "harness/script_run.h"
#include "player/commands.h"
#include "player_fixture.h"
#include "script/ports.h"

namespace qel {
namespace {

using CommandCancelTest = PlayerWorld;

// Each row of the table is written straight into the static Commands fields, CancelCommand runs
// once, and the fields, the unit's used actions and the screen lock are compared. In the third row
// the state returns to ユニット選択 while 再移動 stays the selected command and UsedAction goes to 1.
TEST_F(CommandCancelTest, EachStateStepsBackAndASecondMoveEndsTheAction) {
    struct Case {
        const char16_t* state;
        const char16_t* command;
        const char16_t* stateAfter;
        const char16_t* commandAfter;
        int usedActions;
    };
    const Case cases[] = {
        {u"ユニット選択", u"", u"ユニット選択", u"", 0},
        {u"コマンド選択", u"移動", u"ユニット選択", u"", 0},
        // The second move after an attack cannot be refused without ending the action.
        {u"ターゲット選択", u"再移動", u"ユニット選択", u"再移動", 1},
    };
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    for (const Case& c : cases) {
        // The Commands fields outlive an iteration, so each case resets the world, places its unit
        // again and only then points SelectedUnit at it.
        Reset();
        Unit& aki = Place(u"アキ", Side::Ally, 5, 5);
        Commands::SelectedUnit = &aki;
        Commands::CommandState = c.state;
        Commands::SelectedCommand = c.command;
        Commands::CancelCommand();
        SCOPED_TRACE(ToUtf8(c.state));
        EXPECT_EQ(Commands::CommandState, c.stateAfter);
        EXPECT_EQ(Commands::SelectedCommand, c.commandAfter);
        EXPECT_EQ(aki.UsedAction, c.usedActions);
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
}

}  // namespace
}  // namespace qel
