// Organize: the player picks the allies that go into the stage from a list sorted by experience,
// and the chosen ones stand around a square.
#include <gtest/gtest.h>

#include <vector>

#include "harness/answers.h"
#include "harness/printers.h"
#include "map/map_grid.h"
#include "platform/window.h"
#include "shell/list_box.h"
#include "unit_commands_fixture.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::unit_commands_tests {
namespace {

using Step = ScriptedAnswers::Step;

// Points of the multi-select window: a row, and the button that ends the choice.
Point Row(int row) { return {100, 34 + (row - 1) * 16 + 8}; }
constexpr Point kFinish{340, 309};

/// Notes the identifiers of the units listed, in list order, and chooses the first rows.
Step Choose(std::vector<Text>* listed, int rows = 1) {
    return [listed, rows](const Question& question) {
        ASSERT_NE(question.window, nullptr);
        listed->assign(GUI::ListItemID.begin() + 1, GUI::ListItemID.end());
        for (int row = 1; row <= rows; ++row) Simulate::Click(*question.window, Row(row));
        Simulate::Click(*question.window, kFinish);
    };
}

// Four waiting allies, one of them a two-seat unit with one pilot, and a carrier.
constexpr TextView kParty =
    u"Unit 量産機 0\nPilot アン 3\nRide アン 量産機:1\n"
    u"Unit 小型機 0\nPilot ベン 7\nRide ベン 小型機:2\n"
    u"Unit 飛行機 0\nPilot シン 7\nRide シン 飛行機:3\n"
    u"Unit 複座機 0\nPilot ダン 9\nRide ダン 複座機:4\n"
    u"Unit 輸送艦 0\nPilot 古兵 1\nRide 古兵 輸送艦:5\n"
    u"Unit 宇宙機 0\nPilot 新兵 1\nRide 新兵 宇宙機:6\n";

class Organize : public UnitCommandsTest {};

TEST_F(Organize, ListsTheMostExperiencedFirstAndDeploysTheChosenApart) {
    std::vector<Text> listed;
    EXPECT_EQ(RunAnswered(Concat(kParty, u"Organize 2 10 10"), {Choose(&listed, 2)}), "");
    // Equal levels keep the roster's order; a two-seat unit with one pilot is left out, and so
    // is a space unit on land.
    EXPECT_EQ(listed, (std::vector<Text>{u"小型機:2", u"飛行機:3", u"量産機:1", u"輸送艦:5"}));
    const Unit& small = *Units::Item(u"小型機:2");
    const Unit& plane = *Units::Item(u"飛行機:3");
    EXPECT_EQ(small.Status, UnitStatus::Deployed);
    EXPECT_EQ(plane.Status, UnitStatus::Deployed);
    EXPECT_EQ(Units::Item(u"量産機:1")->Status, UnitStatus::Waiting);
    for (const Unit* unit : {&small, &plane}) {
        EXPECT_EQ(Distance({unit->X, unit->Y}, {10, 10}) % 2, 0) << ToUtf8(unit->ID);
        EXPECT_EQ(Map::UnitAtPoint(unit->X, unit->Y), unit);
    }
}

TEST_F(Organize, ExperienceBreaksTheTieOfLevels) {
    std::vector<Text> listed;
    EXPECT_EQ(RunAnswered(u"Unit 量産機 0\nPilot アン 10\nRide アン 量産機:1\nUnit 小型機 0\nPilot ベン 11\n"
                          u"Ride ベン 小型機:2\nUnit 飛行機 0\nPilot シン 10\nRide シン 飛行機:3\nOrganize 1 5 5 密集",
                          {Choose(&listed)}),
              "");
    EXPECT_EQ(listed, (std::vector<Text>{u"小型機:2", u"量産機:1", u"飛行機:3"}));
}

TEST_F(Organize, FiltersAndMapsNarrowTheList) {
    struct Case {
        TextView words;
        int terrain;
        std::vector<Text> listed;
    };
    const Case cases[] = {
        {u"M", kPlain, {u"小型機:2", u"量産機:1"}},
        {u"LL", kPlain, {u"小型機:2", u"飛行機:3", u"量産機:1", u"輸送艦:5"}},
        {u"母艦ユニット", kPlain, {u"輸送艦:5"}},
        {u"通常ユニット 非同期", kPlain, {u"小型機:2", u"飛行機:3", u"量産機:1"}},
        {u"宇宙用 汎用", kSpace, {u"飛行機:3", u"量産機:1", u"輸送艦:5", u"宇宙機:6"}},
        {u"アニメ非表示", kSky, {u"飛行機:3"}},
    };
    for (const Case& c : cases) {
        FillMap(c.terrain);
        std::vector<Text> listed;
        EXPECT_EQ(RunAnswered(Concat(kParty, u"Organize 6 3 3 ", c.words), {Choose(&listed)}), "") << ToUtf8(c.words);
        EXPECT_EQ(listed, c.listed) << ToUtf8(c.words);
    }
}

TEST_F(Organize, NoCandidateShowsNoList) {
    EXPECT_EQ(RunAnswered(u"Create 味方 量産機 0 新兵 1 3 3\nUnit 小型機 0\nOrganize 3 10 10", {}), "");
    EXPECT_EQ(Units::Item(u"小型機:2")->Status, UnitStatus::Waiting);
}

TEST_F(Organize, ACountBelowOneIsRefused) {
    const std::string errors = Run(Concat(kParty, u"Organize 0 10 10"));
    EXPECT_NE(errors.find("ユニット数が不正です"), std::string::npos) << errors;
}

}  // namespace
}  // namespace qel::unit_commands_tests
