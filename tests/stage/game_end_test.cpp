// The lost game and the way out: each runs the system script of its name and its prologue.
#include <gtest/gtest.h>

#include "base/errors.h"
#include "harness/script_run.h"
#include "stage/stage_flow.h"
#include "support/game_state.h"

namespace qel {
namespace {

// The ending script's prologue runs for every label of it, the starred one included.
constexpr TextView kStarredPrologue = u"*プロローグ:\nGlobal 終幕\nSet 終幕 1\nExit\n";

TEST(GameEnd, AGameOverScriptWhosePrologueIsStarredRuns) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    run.AddFile(u"Data\\System\\GameOver.eve", kStarredPrologue);
    ASSERT_TRUE(run.Run());
    EXPECT_NO_THROW(Qel::GameOver());
    EXPECT_EQ(run.Value(u"終幕"), u"1");
    EXPECT_EQ(Qel::ScenarioFileName, run.folder() / u"Data\\System\\GameOver.eve");
}

TEST(GameEnd, AnExitScriptWhosePrologueIsStarredRunsBeforeTheProgramEnds) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    run.AddFile(u"Data\\System\\Exit.eve", kStarredPrologue);
    ASSERT_TRUE(run.Run());
    const Text scenario = Qel::ScenarioFileName;
    EXPECT_THROW(Qel::ExitGame(), ProgramExit);
    EXPECT_EQ(run.Value(u"終幕"), u"1");
    EXPECT_EQ(Qel::ScenarioFileName, scenario);
}

}  // namespace
}  // namespace qel
