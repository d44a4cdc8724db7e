// The status screens' layouts: the order of the swapping sort, the places of the grid, and the
// stand-in crews.
#include <gtest/gtest.h>

#include "data/unit_data.h"
#include "intermission_fixture.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::intermission_tests {
namespace {

/// Looks at the world while the main window waits for the player.
Answer OnMap(std::string description, std::function<void()> check) {
    return Step("look at " + description, [check](const Question& question, Playthrough&) {
        if (question.window == nullptr || question.window != GUI::MainForm()) return Reply::NotMine;
        check();
        return Reply::Looked;
    });
}

/// Each unit's name, rank, place and first pilot, in roster order.
Text Layout() {
    Text layout;
    for (int n = 1; n <= Units::Count(); ++n) {
        Unit& unit = Units::At(n);
        layout += Concat(unit.Name(), unit.Rank(), u"@", unit.X, u",", unit.Y,
                         unit.CountPilot() > 0 ? unit.Pilot(1).Nickname0() : Text{u"無人"},
                         unit.IsConditionSatisfied(u"非操作") ? u"" : u"!", u" ");
    }
    return layout;
}

constexpr TextView kScreenFile = u"scenario\\試験用ステータス表示.eve";

std::vector<ScenarioFile> Screen(TextView prologue) {
    std::vector<ScenarioFile> files = Campaign({});
    // Named as the status screens are, which have a map of forty rows.
    files[0].path = kScreenFile;
    files[0].content = Concat(u"プロローグ:\n", prologue, u"Exit\nスタート:\nMakeUnitList ランク\nExit\n",
                              u"マップコマンド 並べ直す:\nMakeUnitList \"\"\nExit\n");
    return files;
}

TEST(StatusLists, EqualKeysSwapAndTheLastKeyIsKeptForAnEmptyOne) {
    // Ranks 5, 5 and 7 in roster order are laid out 7, then the second 5, then the first.
    Playthrough game{Screen(u"Create 味方 量産機 5 新兵 1 1 1\nCreate 味方 飛行機 5 古兵 1 2 2\nUnit 量産機 7\n")};
    constexpr TextView kExpected = u"量産機5@11,1新兵 飛行機5@6,1古兵 量産機7@1,1パイロット不在 ";
    std::vector<Answer> steps{
        OnMap("the layout", [&] { EXPECT_EQ(Layout(), kExpected); }),
        OpenMapMenu(),
        ChooseMenuItem(u"並べ直す"),
        OnMap("the layout again", [&] { EXPECT_EQ(Layout(), kExpected); }),
    };
    for (Answer& step : QuitFromMainWindow()) steps.push_back(std::move(step));
    EXPECT_EQ(game.Play(kScreenFile, steps), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
}

TEST(StatusLists, TheGridHoldsOneHundredAndTwentyUnits) {
    Playthrough game{Screen(u"For i = 1 To 125\nUnit 量産機 0\nNext\n")};
    int placed = -1;
    std::vector<Answer> steps{OnMap("how many are placed", [&] {
        placed = 0;
        for (int n = 1; n <= Units::Count(); ++n) placed += Units::At(n).Status == UnitStatus::Deployed ? 1 : 0;
    })};
    for (Answer& step : QuitFromMainWindow()) steps.push_back(std::move(step));
    EXPECT_EQ(game.Play(kScreenFile, steps), ExitStatus::Success);
    EXPECT_EQ(placed, 120);
}

std::vector<ScenarioFile> PilotScreen() {
    std::vector<ScenarioFile> files = Campaign({});
    files[0].path = kScreenFile;
    files[0].content =
        u"プロローグ:\nCreate 味方 量産機 0 新兵 1 3 3\nCreate 味方 飛行機 0 古兵 3 4 3\nExit\n"
        u"スタート:\nMakePilotList レベル\nExit\n";
    return files;
}

// Without the common stand-in unit nobody can be seated: the line fails before any pilot has
// left the unit it rode, and the boarded units are still recorded.
TEST(StatusLists, APilotListWithoutTheStandInUnitFailsBeforeAnyPilotLeavesItsUnit) {
    Playthrough game{PilotScreen()};
    Qel::UnitDefList().Delete(kDummyUnitName);
    Text layout;
    Text recorded;
    std::vector<Answer> steps{CloseError(), OnMap("the crews", [&] {
                                  layout = Layout();
                                  recorded = Expression::GetValueAsString(u"搭乗ユニット[新兵]");
                              })};
    for (Answer& step : QuitFromMainWindow()) steps.push_back(std::move(step));
    EXPECT_EQ(game.Play(kScreenFile, steps), ExitStatus::Success);
    ASSERT_FALSE(game.ErrorMessages().empty());
    EXPECT_TRUE(Contains(game.ErrorMessages()[0], u"イベントデータが不正です")) << ToUtf8(game.ErrorMessages()[0]);
    EXPECT_EQ(layout, u"量産機0@3,3新兵! 飛行機0@4,3古兵! ");
    EXPECT_EQ(recorded, u"量産機:1");
}

}  // namespace
}  // namespace qel::intermission_tests
