/*
 * Starts a stage through Qel::StartScenario and judges it by what it leaves behind: a file written
 * by the prologue, the stage variables, or a message box. Both runs end in ProgramExit, which has
 * to be caught before anything can be checked. ScriptRun supplies the folder and script, and
 * ScriptedAnswers stands in for the player.
 */
#include "base/errors.h"
#include "harness/answers.h"
#include "harness/printers.h"
#include "harness/script_run.h"
#include "script/expression.h"
#include "stage/stage_flow.h"
#include "support/folders.h"
#include "support/game_state.h"

namespace qel {
namespace {

TEST(StartScenario, RunsThePrologueWithItsIncludesAndSetsTheStageVariables) {
    ScriptRun run{
        u"<sub\\more.eve>\nプロローグ:\nOpen \"out.txt\" For 出力 As f\nPrint f $(ステージ) $(hello())\nClose "
        u"f\nQuit\n"};
    run.AddFile(u"sub\\more.eve", u"hello:\nReturn やあ\n");
    bool ended = false;
    try {
        Qel::StartScenario(u"story.eve");
    } catch (const ProgramExit&) {
        ended = true;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(run.folder().Read(u"out.txt"), u"story.eve やあ\r\n");
    EXPECT_EQ(run.Value(u"セーブデータファイル名"), u"storyまでクリア.qel");
    EXPECT_EQ(Qel::Phase, u"プロローグ");
}

// A stage file that is nowhere to be found is told in a plain message box with one button, and the
// program ends.
TEST(StartScenario, AMissingStageIsToldInAPlainMessageBoxAndEndsTheProgram) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    MessageBoxQuestion seen;
    ScriptedAnswers answers{scripted::AnswerBox(MessageAnswer::Ok, &seen)};
    SetAnswerer(&answers);
    EXPECT_THROW(Qel::StartScenario(u"missing.eve"), ProgramExit);
    // The answerer is a local object held by pointer, so it is unhooked before the test returns.
    SetAnswerer(nullptr);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(seen.text, u"missing.eveが見つかりません");
    EXPECT_EQ(seen.buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace qel
