// Suspend data, quick saves and intermission saves bring back the very same game.
#include <gtest/gtest.h>

#include "base/dice.h"
#include "harness/answers.h"
#include "platform/files.h"
#include "player/turn_and_saves.h"
#include "saves_fixture.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/variables.h"
#include "shell/loading_window.h"
#include "stage/save_files.h"
#include "stage/stage_flow.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::saves_tests {
namespace {

constexpr TextView kQuoted = u"彼は\"よし\"と言った";

void ChangeEverything() {
    Qel::Turn = 9;
    Qel::TotalTurn = 99;
    Qel::Money = 1;
    Expression::SetVariableAsString(u"台詞", u"別の台詞");
    Expression::SetVariableAsString(u"地の変数", u"0");
    Expression::SetVariableAsString(u"次ステージ", u"");
    Units::Item(1)->Status = UnitStatus::Waiting;
}

TEST_F(SavesTest, SuspendDataBringsBackTheSameGameAndTheSameDice) {
    ASSERT_EQ(Play(kBattleScene), "");
    Expression::SetVariableAsString(u"台詞", kQuoted);
    Rolls(3);
    const Text path = InScenario(u"中断.qel");
    const Text saved = Dump(path);
    ASSERT_FALSE(saved.empty());
    const std::vector<int> afterSave = Rolls(5);

    ChangeEverything();
    ASSERT_TRUE(Restore(path, true));

    EXPECT_EQ(Rolls(5), afterSave);
    EXPECT_EQ(Qel::Turn, 3);
    EXPECT_EQ(Qel::TotalTurn, 17);
    EXPECT_EQ(Qel::Money, 12'345);
    EXPECT_EQ(Value(u"台詞"), kQuoted);
    EXPECT_EQ(Value(u"地の変数"), u"42");
    EXPECT_EQ(Units::Count(), 3);
    EXPECT_EQ(Qel::LastSaveDataFileName, path);
    // Everything the file holds is back: writing it again gives the same file, dice aside.
    RndIndex -= 5;
    EXPECT_EQ(Dump(InScenario(u"again.qel")), saved);
}

// A load from inside a battle's event keeps none of the selections that the battle saved: the pops
// still to come on its way out find nothing of the game that the load replaced.
TEST_F(SavesTest, ALoadLeavesNoSavedSelectionOfTheGameItReplaced) {
    ASSERT_EQ(Play(kBattleScene), "");
    const Text path = InScenario(u"中断.qel");
    ASSERT_FALSE(Dump(path).empty());
    Commands::SelectedUnit = Units::Item(1);
    Commands::SaveSelections();
    ASSERT_TRUE(Restore(path, true));
    EXPECT_EQ(Commands::SelectionStackIndex(), 0);
    Commands::RestoreSelections();
    EXPECT_EQ(Commands::SelectedUnit, nullptr);
}

// The scenario's files, the events, the series and the map are each a step: the bar ends full.
TEST_F(SavesTest, ResumingFromTheStartFillsTheLoadingBar) {
    ASSERT_EQ(Play(kBattleScene), "");
    const Text path = InScenario(u"中断.qel");
    ASSERT_FALSE(Dump(path).empty());
    ASSERT_TRUE(Restore(path, false));
    const GUI::LoadingBarState bar = GUI::LastLoadingBar();
    EXPECT_EQ(bar.steps, 5);
    EXPECT_EQ(bar.done, bar.steps);
}

TEST_F(SavesTest, ASharedAdditionalSupportIsBackAboardTheUnitItWasSavedAboard) {
    ASSERT_EQ(Play(u"Create 味方 通信機 0 新兵 1 3 3\nCreate 味方 通信機 0 古兵 1 5 5\n"), "");
    // The support follows the unit that asked for it last: here the first of the two.
    Unit& first = *Units::Item(1);
    ASSERT_NE(first.AdditionalSupport(), nullptr);
    ASSERT_EQ(Pilots::Item(u"通信士")->Unit, &first);
    const Text saved = Dump(InScenario(u"中断.qel"));
    ASSERT_TRUE(Restore(InScenario(u"中断.qel"), true));
    EXPECT_EQ(Pilots::Item(u"通信士")->Unit, Units::Item(1));
    EXPECT_TRUE(Dump(InScenario(u"again.qel")) == saved) << "a second suspend differs";
}

TEST_F(SavesTest, QuickSaveThenQuickLoadReturnsToTheSavedMoment) {
    ASSERT_EQ(Play(kBattleScene), "");
    Commands::QuickSaveCommand();
    EXPECT_TRUE(Qel::IsQuickSaved);
    EXPECT_FALSE(Qel::IsRestartSaved);
    EXPECT_EQ(Qel::LastSaveDataFileName, InScenario(Qel::kQuickSaveFile));
    const std::vector<int> afterSave = Rolls(5);
    ChangeEverything();

    ScriptedAnswers answers{scripted::AnswerBox(MessageAnswer::Ok)};
    Commands::QuickLoadCommand();
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(Rolls(5), afterSave);
    EXPECT_EQ(Qel::Money, 12'345);
    EXPECT_EQ(Units::Item(1)->Status, UnitStatus::Deployed);
}

TEST_F(SavesTest, CancelledQuickLoadAndRestartLeaveTheGameAlone) {
    ASSERT_EQ(Play(kBattleScene), "");
    Commands::QuickSaveCommand();
    ASSERT_TRUE(Qel::TryDumpData(InScenario(Qel::kRestartFile)));
    EXPECT_TRUE(Qel::IsRestartSaved);
    Qel::Money = 7;
    ScriptedAnswers answers{scripted::AnswerBox(MessageAnswer::Cancel), scripted::AnswerBox(MessageAnswer::Cancel)};
    Commands::QuickLoadCommand();
    Commands::RestartCommand();
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(Qel::Money, 7);
}

TEST_F(SavesTest, IntermissionSaveCarriesTheCampaignOver) {
    ASSERT_EQ(Play(kBattleScene), "");
    Expression::SetVariableAsString(u"台詞", kQuoted);
    const Text path = InScenario(u"stage1までクリア.qel");
    ASSERT_TRUE(Qel::SaveData(path));
    ChangeEverything();
    Qel::ReleaseGameState();
    Qel::LoadData(path);
    EXPECT_EQ(Qel::TotalTurn, 17);
    EXPECT_EQ(Qel::Money, 12'345);
    EXPECT_EQ(Value(u"次ステージ"), u"stage2.eve");
    EXPECT_EQ(Value(u"台詞"), kQuoted);
    EXPECT_EQ(Units::Count(), 3);
    EXPECT_NE(Pilots::Item(u"古兵"), nullptr);
}

TEST_F(SavesTest, OwnSavesKeepLineBreaksAndThoseOfVersion240TheirQuotesAsWritten) {
    ASSERT_EQ(Play(kBattleScene), "");
    const Text path = InScenario(u"台詞.qel");
    const Text broken = u"一行目\r\n\"二\"行目";
    Expression::SetVariableAsString(u"台詞", broken);
    ASSERT_TRUE(Qel::SaveData(path));
    Qel::ReleaseGameState();
    Qel::LoadData(path);
    EXPECT_EQ(Value(u"台詞"), broken);

    // Version 2.4.0 writes the text as it is between the quotes; only a doubled quote stands for one.
    Expression::SetVariableAsString(u"台詞", u"TEXT");
    ASSERT_TRUE(Qel::SaveData(path));
    Text file = FileText(path);
    file.replace(0, file.find(kNewLine), u"20400");
    const std::size_t text = file.find(u"\"TEXT\"");
    ASSERT_NE(text, Text::npos);
    file.replace(text, 6, u"\"He said \"no\", \"right\" and a\"\"b\"");
    WriteTextFile(path, file);
    Qel::ReleaseGameState();
    Qel::LoadData(path);
    EXPECT_EQ(Qel::SaveDataVersion, 20400);
    EXPECT_EQ(Value(u"台詞"), u"He said \"no\", \"right\" and a\"b");
}

TEST_F(SavesTest, AStageOutsideTheScenarioFolderIsFoundAgain) {
    ASSERT_EQ(Play(kBattleScene), "");
    const Text elsewhere = u"/elsewhere/stages/外伝.eve";
    Qel::ScenarioFileName = elsewhere;
    const Text path = InScenario(u"外伝を中断.qel");
    EXPECT_TRUE(Contains(Dump(path), u"\"/elsewhere/stages/外伝.eve\""));
    Qel::ScenarioFileName = InScenario(u"story.eve");
    EXPECT_EQ(Qel::ResolveSavedScenario(Qel::SavedScenarioName(elsewhere, Qel::ScenarioPath), Qel::ScenarioPath),
              elsewhere);
    EXPECT_EQ(Qel::ResolveSavedScenario(Qel::SavedScenarioName(InScenario(u"a\\b.eve"), Qel::ScenarioPath),
                                        Qel::ScenarioPath),
              InScenario(u"a\\b.eve"));
}

TEST(SaveNames, MusicAndSuspendNames) {
    struct Case {
        TextView playing, saved;
    };
    for (const Case& c : {Case{u"C:\\Game\\Midi\\battle.mid", u"battle.mid"}, Case{u"title.mid", u"title.mid"},
                          Case{u"Sound\\loop\\a.mp3", u"loop\\a.mp3"}, Case{u"", u""}}) {
        EXPECT_EQ(Qel::SavedMusicName(c.playing), c.saved);
    }
    EXPECT_EQ(Commands::DefaultSuspendFileName(u"C:\\Game\\stage1.eve"), u"stage1を中断.qel");
    EXPECT_EQ(Commands::DefaultSuspendFileName(u"stage1.eve"), u"stage1を中断.qel");
    EXPECT_EQ(Commands::ChosenFolder(u"C:\\Other\\x.qel"), u"C:\\Other\\");
    EXPECT_EQ(Commands::ChosenFolder(u"x.qel"), u"");
}

}  // namespace
}  // namespace qel::saves_tests

namespace qel::saves_tests {
namespace {

// Restart data is written before the start event, which runs again on restoring it.
TEST_F(SavesTest, RestartDataRunsTheStartEventAgain) {
    ASSERT_EQ(Play(Concat(kBattleScene, u"Exit\nスタート:\n開始回数 = 開始回数 + 1\n")), "");
    Qel::Turn = 0;
    ASSERT_TRUE(Qel::TryDumpData(InScenario(Qel::kRestartFile)));
    ASSERT_TRUE(Restore(InScenario(Qel::kRestartFile), true));
    EXPECT_EQ(Value(u"開始回数"), u"1");
    EXPECT_TRUE(Qel::IsRestartSaved);
}

// The start event of resumed restart data still sees the save before it as the last one, so that
// the script's reload goes back there and not to the restart it runs from; once play has resumed,
// the restart is the last save.
TEST_F(SavesTest, ARestartsStartEventReloadsTheSaveBeforeIt) {
    constexpr TextView kReloadOnce =
        u"Exit\nスタート:\nIf Dir(\"印.txt\") = \"\" Then\nOpen \"印.txt\" For 出力 As f\nPrint f 1\nClose f\n"
        u"QuickLoad\nEndIf\n";
    ASSERT_EQ(Play(Concat(kBattleScene, kReloadOnce)), "");
    Qel::Turn = 0;
    ASSERT_TRUE(Qel::TryDumpData(InScenario(Qel::kRestartFile)));
    Qel::Turn = 5;
    Qel::Money = 777;
    ASSERT_TRUE(Qel::TryDumpData(InScenario(Qel::kQuickSaveFile)));
    ASSERT_TRUE(Restore(InScenario(Qel::kRestartFile), true));
    EXPECT_EQ(Qel::Turn, 5);
    EXPECT_EQ(Qel::Money, 777);
    EXPECT_EQ(Qel::LastSaveDataFileName, InScenario(Qel::kRestartFile));
    EXPECT_TRUE(Qel::IsRestartSaved);
}

// The script's own reload goes back to the last save but draws other dice from there.
TEST_F(SavesTest, TheQuickLoadCommandReloadsTheLastSaveWithAnotherSeries) {
    ASSERT_EQ(Play(Concat(kBattleScene, u"Exit\n行動終了 新兵:\nQuickLoad\n")), "");
    ASSERT_TRUE(Qel::TryDumpData(InScenario(Qel::kQuickSaveFile)));
    const int seed = RndSeed;
    Qel::Money = 5;
    Event::HandleEvent(u"行動終了", {u"新兵"});
    EXPECT_EQ(Qel::Money, 12'345);
    EXPECT_EQ(RndSeed, seed + 1);
    EXPECT_TRUE(Qel::IsScenarioFinished);
}

}  // namespace
}  // namespace qel::saves_tests
