#include "base/records.h"
#include "data/data_folders.h"
#include "harness/printers.h"
#include "harness/script_run.h"
#include "platform/window.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/hot_points.h"
#include "script/line_table.h"
#include "script/saved_variables.h"
#include "shell/main_window.h"
#include "support/game_state.h"

namespace qel {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

Text Prologue(TextView lines) { return Concat(u"プロローグ:\n", lines, u"\nExit\n"); }

std::vector<Text> RequiredNames() {
    return {Event::RequiredEventFileNames.begin() + 1, Event::RequiredEventFileNames.end()};
}

// A name is recorded before its file is looked for, and again once the file has loaded; a name
// that is recorded is never looked for again, even when its file has turned up since.
TEST(ScriptManagement, RequireRecordsTheNameFirstAndLoadsAFileOnce) {
    ScriptRun run{Concat(Prologue(u"Require extra.eve\nRequire extra.eve\nRequire lib.eve\nnever = 1"),
                         u"エピローグ:\nRequire lib.eve\nr = 遅れ()\nExit\n")};
    run.AddFile(u"extra.eve", u"追加:\nn = n + 1\nReturn 済み\n");
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_THAT(run.errors(), HasSubstr("lib.eve」が見つかりません。"));
    EXPECT_EQ(run.Value(u"never"), u"never");
    EXPECT_THAT(RequiredNames(), ElementsAre(u"extra.eve", u"extra.eve", u"lib.eve"));

    run.AddFile(u"lib.eve", u"遅れ:\nReturn 読んだ\n");
    Event::HandleEvent(u"エピローグ");
    EXPECT_EQ(run.Value(u"r"), u"遅れ()");
    EXPECT_THAT(RequiredNames(), ElementsAre(u"extra.eve", u"extra.eve", u"lib.eve"));
}

// The saved list may name a file that never loaded; restoring it passes that name over.
TEST(ScriptManagement, ARestoreLoadsTheRequiredFilesThatExistAndKeepsEveryName) {
    ScriptRun run{Prologue(u"Require extra.eve\nRequire lib.eve")};
    run.AddFile(u"extra.eve", u"追加:\nReturn 済み\n");
    ASSERT_TRUE(run.Run()) << run.errors();
    RecordWriter out;
    Event::SaveEventData(out);

    Event::LoadEventData(run.folder() / u"story.eve", u"リストア");
    RecordReader in{out.text()};
    EXPECT_NO_THROW(Event::RestoreEventData(in, Qel::kVersionNumber));
    EXPECT_EQ(run.Value(u"追加()"), u"済み");
    EXPECT_THAT(RequiredNames(), ElementsAre(u"extra.eve", u"extra.eve", u"lib.eve"));
}

// A title whose folder no root holds cannot be included, and a save naming it could never be
// opened: the program ends.
TEST(ScriptManagement, LoadOfAMissingDataFolderEndsTheProgram) {
    ScriptRun run{Prologue(u"Load 無いデータ\nnever = 1")};
    EXPECT_FALSE(run.Run());
    EXPECT_THAT(run.errors(), HasSubstr("データ「無いデータ」のフォルダが見つかりません"));
}

/// Notes, at every step of a folder's load, whether the main window shows the hourglass.
class PointerWatch final : public Qel::LoadingProgress {
public:
    void Advance() override { busy.push_back(GUI::MainForm()->HasBusyPointer()); }
    std::vector<bool> busy;
};

// The hourglass shows while the folders load and goes with the command; a title loaded already
// loads nothing.
TEST(ScriptManagement, LoadShowsTheHourglassWhileItsFoldersLoad) {
    ScriptRun run{Prologue(u"Load 共有\nLoad 共有\nr = 共有ラベル()")};
    run.AddFile(u"Data\\共有\\include.eve", u"共有ラベル:\nReturn 読んだ\n");
    GUI::CreateMainForm();
    PointerWatch watch;
    Qel::SetLoadingProgress(&watch);
    ASSERT_TRUE(run.Run()) << run.errors();
    Qel::SetLoadingProgress(nullptr);
    EXPECT_EQ(run.Value(u"r"), u"読んだ");
    EXPECT_FALSE(watch.busy.empty());
    EXPECT_THAT(watch.busy, Each(true));
    EXPECT_FALSE(GUI::MainForm()->HasBusyPointer());
    GUI::UnloadMainForm();
}

TEST(ScriptManagement, RequiredLabelsCanBeCalled) {
    ScriptRun run{Prologue(u"Require extra.eve\nr = 追加()\nCall 追加")};
    run.AddFile(u"extra.eve", u"追加:\nn = n + 1\nReturn 済み\n");
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_THAT(run.errors(), IsEmpty());
    EXPECT_EQ(run.Value(u"r"), u"済み");
    EXPECT_EQ(run.Value(u"n"), u"2");
}

// A line that assigns arithmetic keeps its target while the table stays as it is; a call in the
// value that loads a file changes the table, and the line finds its target again.
TEST(ScriptManagement, AnAssignmentWhoseValueLoadsAFileStillAssigns) {
    ScriptRun run{Concat(Prologue(u"s = 0\nFor i = 1 To 3\n  s = s + 足す(i)\nNext\nr = 追加()"),
                         u"足す:\nIf Args(1) = 2 Then\n  Require extra.eve\nEndIf\nReturn (Args(1) * 10)\n")};
    run.AddFile(u"extra.eve", u"追加:\nReturn 済み\n");
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_THAT(run.errors(), IsEmpty());
    EXPECT_EQ(run.Value(u"s"), u"60");
    EXPECT_EQ(run.Value(u"r"), u"済み");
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
