// The script commands that save, end the stage and touch the funds and the action in progress.
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "harness/answers.h"
#include "platform/answering.h"
#include "platform/files.h"
#include "platform/window.h"
#include "saves_fixture.h"
#include "shell/list_box.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "support/transcript.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel::saves_tests {
namespace {

TEST_F(SavesTest, SaveDataWritesOnlyInsideTheScenarioFolder) {
    struct Case {
        TextView line;
        std::string error;
    };
    const Case cases[] = {
        {u"SaveData \"..\\外.qel\"", "ファイル指定に「..\\」は使えません"},
        {u"SaveData \"sub/../../外.qel\"", "ファイル指定に「../」は使えません"},
        {u"SaveData \"/tmp/外.qel\"", "はシナリオフォルダの中にありません"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(Play(c.line).find(c.error), std::string::npos) << ToUtf8(c.line);
    }
    EXPECT_EQ(Play(u"SaveData \"中.qel\""), "");
    const Text saved = ReadTextFile(InScenario(u"中.qel")).value_or(u"");
    EXPECT_TRUE(saved.starts_with(Concat(FormatNum(Qel::kSaveFormatVersion), kNewLine))) << ToUtf8(saved.substr(0, 20));
}

// Without a file the player chooses one, with the list window kept below the dialog meanwhile.
TEST_F(SavesTest, SaveDataDialogKeepsTheListWindowOutOfItsWay) {
    Window& list = GUI::ListBoxWindow();
    list.Show();
    list.SetTopmost(true);
    bool topmostDuringDialog = true;
    FileDialogQuestion seen;
    // The scenario folder is the run's own, so the path is made once the dialog is up.
    EXPECT_EQ(PlayAnswered(u"SaveData", {[&](const Question& question) {
                               topmostDuringDialog = list.IsTopmost();
                               scripted::ChooseFile(InScenario(u"選んだ.qel"), &seen)(question);
                           }}),
              "");
    EXPECT_FALSE(topmostDuringDialog);
    EXPECT_TRUE(list.IsTopmost());
    EXPECT_EQ(seen.request.fileName, u"セーブデータファイル名");
    EXPECT_TRUE(IsFile(InScenario(u"選んだ.qel")));
    list.Hide();
}

TEST_F(SavesTest, MoneyStaysWithinItsBounds) {
    EXPECT_EQ(Play(u"Money -20000"), "");
    EXPECT_EQ(Qel::Money, 0);
    EXPECT_EQ(Play(u"Money 1000000000"), "");
    EXPECT_EQ(Qel::Money, Qel::kMaxMoney);
    EXPECT_EQ(Play(u"Money 55"), "");
    EXPECT_EQ(Qel::Money, 12'400);
    EXPECT_NE(Play(u"Money").find("Moneyコマンドの引数の数が間違っています"), std::string::npos);
}

TEST_F(SavesTest, FinishUsesOneActionAndLeavesAUnitThatActedAlone) {
    EXPECT_EQ(Play(u"Create 味方 量産機 0 新兵 1 3 3\nFinish 新兵\nFinish 新兵\nCancel"), "");
    const Unit& unit = *Pilots::Item(u"新兵")->Unit;
    EXPECT_EQ(unit.Action(), 0);
    EXPECT_TRUE(Qel::IsCanceled);
    EXPECT_NE(Play(u"Finish a b").find("Finishコマンドの引数の数が違います"), std::string::npos);
}

// Continue in a stage run from the intermission ends the stage and goes back to the intermission
// that is already open, so only the end of the stage is seen.
TEST_F(SavesTest, ContinueWithNoAllyDeployedClearsTheTurnCounter) {
    Qel::IsSubStage = true;
    EXPECT_EQ(Play(u"Continue"), "");
    // No ally ever took the field: the turn counter is cleared and no bonus is given.
    EXPECT_EQ(Qel::Turn, 0);
}

}  // namespace
}  // namespace qel::saves_tests

namespace qel::saves_tests {
namespace {

TEST_F(SavesTest, TheStageEndGivesDeployedAlliesTwiceTheirSpAsExperience) {
    Qel::IsSubStage = true;
    PlayAnswered(Concat(kBattleScene, u"Continue"), {scripted::OnWindow([](Window& window) {
                     Simulate::Click(window, {250, 40});
                 })});
    EXPECT_EQ(Qel::Turn, 3);
    for (const char16_t* ally : {u"新兵", u"古兵"}) {
        Pilot& pilot = *Pilots::Item(ally);
        EXPECT_EQ(pilot.Exp(), 2 * pilot.SP());
    }
    // The enemy gets nothing.
    EXPECT_EQ(Pilots::Item(u"アン")->Exp(), 0);
}

// A support earns the bonus too, but the report names only the pilots seated in their units.
TEST_F(SavesTest, TheStageEndReportsOnlySeatedPilots) {
    Qel::IsSubStage = true;
    Transcript::Watch(true);
    Transcript::Clear();
    PlayAnswered(Concat(kBattleScene, u"Pilot 支援兵 1\nRide 支援兵 量産機\nContinue"),
                 {scripted::OnWindow([](Window& window) {
                     Simulate::Click(window, {250, 40});
                 })});
    Pilot& support = *Pilots::Item(u"支援兵");
    ASSERT_NE(support.Unit, nullptr);
    EXPECT_EQ(support.Unit->CountSupport(), 1);
    EXPECT_EQ(support.Exp(), 2 * support.SP());
    std::vector<Text> report;
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        if (entry.channel == Transcript::Channel::Said && entry.who == u"システム") report.push_back(entry.text);
    }
    Transcript::Watch(false);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_NE(report[0].find(u"新兵 経験値 +"), Text::npos) << ToUtf8(report[0]);
    EXPECT_NE(report[0].find(u"古兵 経験値 +"), Text::npos) << ToUtf8(report[0]);
    EXPECT_EQ(report[0].find(u"支援兵"), Text::npos) << ToUtf8(report[0]);
}

// A unit with nobody seated that its additional pilot commands: the commander is reported.
TEST_F(SavesTest, TheStageEndReportsTheCommanderOfAUnitWithNobodySeated) {
    Qel::IsSubStage = true;
    EXPECT_EQ(Play(u"Create 味方 指揮機 0 新兵 1 3 3"), "");
    Pilot& rookie = *Pilots::Item(u"新兵");
    Unit& unit = *rookie.Unit;
    Pilot& captain = *unit.MainPilot();
    ASSERT_EQ(captain.Name(), u"隊長");
    unit.DeletePilot(1);
    rookie.Unit = nullptr;
    Transcript::Watch(true);
    Transcript::Clear();
    PlayAnswered(u"Continue", {scripted::OnWindow([](Window& window) { Simulate::Click(window, {250, 40}); })});
    std::vector<Text> report;
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        if (entry.channel == Transcript::Channel::Said && entry.who == u"システム") report.push_back(entry.text);
    }
    Transcript::Watch(false);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0], Concat(u"隊長 経験値 +", FormatNum(2 * captain.SP())));
}

}  // namespace
}  // namespace qel::saves_tests
