#include "harness/printers.h"
#include "harness/script_run.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/hot_points.h"
#include "script/line_table.h"

namespace qel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

Text Prologue(TextView lines) { return Concat(u"プロローグ:\n", lines, u"\nExit\n"); }

TEST(ScriptManagement, RequireLoadsAFileOnceAndOnlyRecordsItWhenLoaded) {
    ScriptRun run{Prologue(u"Require extra.eve\nRequire extra.eve\nRequire lib.eve")};
    run.AddFile(u"extra.eve", u"追加:\nn = n + 1\nReturn 済み\n");
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_THAT(run.errors(), HasSubstr("lib.eve」が見つかりません。"));
    // The failed name was not recorded, so it can be required again later.
    EXPECT_THAT(std::vector<Text>(Event::RequiredEventFileNames.begin() + 1, Event::RequiredEventFileNames.end()),
                ElementsAre(u"extra.eve"));
}

TEST(ScriptManagement, RequiredLabelsCanBeCalled) {
    ScriptRun run{Prologue(u"Require extra.eve\nr = 追加()\nCall 追加")};
    run.AddFile(u"extra.eve", u"追加:\nn = n + 1\nReturn 済み\n");
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_THAT(run.errors(), IsEmpty());
    EXPECT_EQ(run.Value(u"r"), u"済み");
    EXPECT_EQ(run.Value(u"n"), u"2");
}

TEST(ScriptManagement, OptionsAndTermsAreGlobalVariables) {
    ScriptRun run{Prologue(u"Option 速攻\nOption 消す\nOption 消す 解除\nRenameTerm HP 体力\nRenameTerm 気力 やる気")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_TRUE(Expression::IsOptionDefined(u"速攻"));
    EXPECT_FALSE(Expression::IsOptionDefined(u"消す"));
    EXPECT_EQ(run.Value(u"ShortTerm(HP)"), u"体力");
    EXPECT_EQ(run.Value(u"Term(気力)"), u"やる気");
}

TEST(ScriptManagement, ClearEventSwitchesOffTheRunningLabel) {
    ScriptRun run{u"プロローグ:\nRestoreEvent 無い\nClearEvent\nExit\n"};
    ASSERT_TRUE(run.Run()) << run.errors();
    run.Value(u"1");
    EXPECT_FALSE(Event::IsEventDefined(u"プロローグ"));
}

// What a stage's script laid on the view goes with the stage.
TEST(ScriptManagement, ClearingTheScenarioTakesItsHotPointsAway) {
    ScriptRun run{Prologue(u"HotPoint 決定 10 10 32 32")};
    ASSERT_TRUE(run.Run()) << run.errors();
    ASSERT_EQ(Event::HotPointList.size(), 1u);
    Event::ClearEventData();
    EXPECT_TRUE(Event::HotPointList.empty());
}

TEST(ScriptManagement, QuitEndsTheProgramWithFilesWritten) {
    ScriptRun run{Prologue(u"Open \"log.txt\" For 出力 As f\nPrint f bye\nQuit\nnever = 1")};
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(run.folder().Read(u"log.txt"), u"bye\r\n");
    EXPECT_EQ(run.Value(u"never"), u"never");
}

}  // namespace
}  // namespace qel
