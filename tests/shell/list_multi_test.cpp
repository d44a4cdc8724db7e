// The multi-select and four-column lists, played through their windows.
#include <gtest/gtest.h>

#include <functional>

#include "base/errors.h"
#include "harness/answers.h"
#include "harness/small_world.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/window.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "units/ports.h"
#include "units/selection.h"

namespace qel {
namespace {

using Step = ScriptedAnswers::Step;

std::vector<Text> Items(int count) {
    std::vector<Text> items{Text{}};
    for (int i = 1; i <= count; ++i) items.push_back(Concat(u"項目", ToText(i)));
    return items;
}

// Points of the multi-select window's buttons and rows.
constexpr Point kSelectFirst{80, 277};
constexpr Point kSelectLast{248, 277};
constexpr Point kSort{416, 277};
constexpr Point kResume{176, 309};
constexpr Point kFinish{340, 309};
Point SelectRow(int row) { return {100, 34 + (row - 1) * 16 + 8}; }

Step Clicks(std::vector<Point> points) {
    return [points](const Question& question) {
        ASSERT_NE(question.window, nullptr);
        for (const Point p : points) Simulate::Click(*question.window, p);
    };
}

using ListMultiTest = SmallWorld;

TEST_F(ListMultiTest, ChoosesFromTheEndUpToTheMaximum) {
    GUI::ListItemID = {u"", u"a", u"b", u"c", u"d", u"e"};
    GUI::ListItemFlag.assign(6, false);
    ScriptedAnswers answers{Clicks({kSelectLast, kFinish})};
    EXPECT_EQ(GUI::MultiSelectListBox(u"出撃", Items(5), u"ユニットを選んでください", 3), 3);
    EXPECT_EQ(GUI::ListItemFlag, (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
}

TEST_F(ListMultiTest, CannotFinishWithMoreThanTheMaximum) {
    GUI::ListItemFlag.assign(6, false);
    bool stillOpen = false;
    ScriptedAnswers answers{Clicks({kSelectLast, SelectRow(1), kFinish}), [&stillOpen](const Question& question) {
                                stillOpen = question.window->IsVisible();
                                // Unchoosing row 1 again brings the count back to 3/3.
                                Simulate::Click(*question.window, SelectRow(1));
                                Simulate::Click(*question.window, SelectRow(3));
                                Simulate::Click(*question.window, kFinish);
                            }};
    EXPECT_EQ(GUI::MultiSelectListBox(u"出撃", Items(5), u"選択", 3), 2);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(GUI::ListItemFlag, (std::vector<bool>{false, false, false, false, true, true}));
}

TEST_F(ListMultiTest, LookingAtTheMapChoosesNothing) {
    GUI::ListItemFlag.assign(6, false);
    ScriptedAnswers answers{Clicks({kSelectFirst, kResume})};
    EXPECT_EQ(GUI::MultiSelectListBox(u"出撃", Items(5), u"選択", 3), 0);
    EXPECT_EQ(GUI::ListItemFlag, std::vector<bool>(6, false));
}

TEST_F(ListMultiTest, ColumnsHoldTwentyFiveRowsWhileFourColumnsHoldEverything) {
    for (const auto& [items, rows] : {std::pair{90, 25}, std::pair{100, 25}, std::pair{101, 24}, std::pair{120, 24}}) {
        EXPECT_EQ(GUI::MultiColumnRows(items), rows) << items;
    }
}

TEST_F(ListMultiTest, APressInTheFourColumnListPicksTheItemUnderIt) {
    // The second column's first row is item 26; greyed items are passed over.
    GUI::ListItemFlag.assign(31, false);
    GUI::ListItemFlag[27] = true;
    const Point secondColumn{8 + 2 + 163 + 20, 8 + 2 + 8};
    const Point greyed{secondColumn.x, secondColumn.y + 16};
    ScriptedAnswers answers{Clicks({greyed, secondColumn})};
    EXPECT_EQ(GUI::MultiColumnListBox(u"スペシャルパワー検索", Items(30), true), 26);
    EXPECT_EQ(GUI::TopItem, 1);

    ScriptedAnswers cancel{[](const Question& question) {
        Simulate::Click(*question.window, {300, 300}, Key::RightButton);
    }};
    EXPECT_EQ(GUI::MultiColumnListBox(u"スペシャルパワー検索", Items(30), true), 0);
}

// A window that opens under a pointer that does not move highlights what lies under it.
TEST_F(ListMultiTest, BothListsOpenWithTheRowUnderAStillPointerHighlighted) {
    struct Case {
        const char* what;
        Point row;
        Point close;
        std::function<void()> open;
    };
    GUI::ListItemFlag.assign(6, false);
    const Case cases[] = {
        {"multi-select", SelectRow(2), kResume, [] { GUI::MultiSelectListBox(u"出撃", Items(5), u"選択", 3); }},
        {"four columns",
         {8 + 2 + 140, 8 + 2 + 16 + 8},
         {300, 430},
         [] { GUI::MultiColumnListBox(u"スペシャルパワー検索", Items(5), true); }},
    };
    for (const Case& c : cases) {
        SetPointerPosition({0, 0});
        Point origin;
        ScriptedAnswers placed{[&](const Question& question) {
            origin = question.window->ClientOrigin();
            Simulate::Click(*question.window, c.close, Key::RightButton);
            Simulate::Click(*question.window, c.close);
        }};
        c.open();
        SetPointerPosition({origin.x + c.row.x, origin.y + c.row.y});
        DoEvents();
        Colour shown = 0;
        ScriptedAnswers look{[&](const Question& question) {
            shown = question.window->Presented().At(c.row.x, c.row.y);
            Simulate::Click(*question.window, c.close, Key::RightButton);
            Simulate::Click(*question.window, c.close);
        }};
        c.open();
        EXPECT_EQ(shown, Rgb(0, 0, 128)) << c.what;
    }
    SetPointerPosition({0, 0});
}

// Sorting by name follows the readings in Japanese order, where hiragana and katakana of one sound
// sort together; then by level, highest first. Each mark goes with its unit.
void DefineUnit(TextView name, TextView reading) {
    IgnoreWarnings warnings;
    Qel::UnitDefList().LoadText(u"unit.txt",
                                Concat(name, u"\n", name, u", ", reading,
                                       u", 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, "
                                       u"60\nAAAA, a.bmp\n"),
                                warnings);
}

TEST_F(ListMultiTest, SortsByReadingInJapaneseOrderThenByLevel) {
    for (const auto& [name, reading] :
         {std::pair{u"馬", u"うま"}, std::pair{u"家鴨", u"アヒル"}, std::pair{u"犬", u"いぬ"}}) {
        DefineUnit(name, reading);
    }
    Unit& horse = DeployOnGround(u"馬", u"アキ", Side::Ally, 1, 1, 5);
    Unit& duck = DeployOnGround(u"家鴨", u"ハル", Side::Ally, 2, 1, 9);
    Unit& dog = DeployOnGround(u"犬", u"ナツ", Side::Ally, 3, 1, 1);
    const std::vector<Text> items{Text{}, u"馬", u"家鴨", u"犬"};
    const auto sortedIds = [&](std::vector<Point> clicks) {
        GUI::ListItemID = {u"", horse.ID, duck.ID, dog.ID};
        GUI::ListItemFlag.assign(4, false);
        clicks.push_back(kFinish);
        ScriptedAnswers answers{Clicks(clicks)};
        EXPECT_EQ(GUI::MultiSelectListBox(u"出撃", items, u"選択", 3), 1);
        return GUI::ListItemID;
    };
    EXPECT_EQ(sortedIds({SelectRow(1), kSort}), (std::vector<Text>{u"", duck.ID, dog.ID, horse.ID}));
    EXPECT_EQ(GUI::ListItemFlag, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(sortedIds({SelectRow(1), kSort, kSort}), (std::vector<Text>{u"", duck.ID, horse.ID, dog.ID}));
    EXPECT_EQ(GUI::ListItemFlag, (std::vector<bool>{false, false, true, false}));
}

// The sort swaps the row it chooses with the one in its place, so two rows that tie may trade
// their order: of two level-5 units above a level-9 one, the lower comes first after the sort.
TEST_F(ListMultiTest, SortingSwapsTheChosenRowIntoPlace) {
    DefineUnit(u"馬", u"うま");
    Unit& first = DeployOnGround(u"馬", u"アキ", Side::Ally, 1, 1, 5);
    Unit& second = DeployOnGround(u"馬", u"ハル", Side::Ally, 2, 1, 5);
    Unit& best = DeployOnGround(u"馬", u"ナツ", Side::Ally, 3, 1, 9);
    GUI::ListItemID = {u"", first.ID, second.ID, best.ID};
    GUI::ListItemFlag.assign(4, false);
    ScriptedAnswers answers{Clicks({SelectRow(1), kSort, kSort, kFinish})};
    EXPECT_EQ(GUI::MultiSelectListBox(u"出撃", {Text{}, u"馬", u"馬", u"馬"}, u"選択", 3), 1);
    EXPECT_EQ(GUI::ListItemID, (std::vector<Text>{u"", best.ID, second.ID, first.ID}));
}

// Showing the unit of the row under the pointer may run script, and script may end the program:
// that end goes through to main, while an error of the unit's leaves the status window as it is.
TEST_F(ListMultiTest, ShowingTheRowsUnitLetsTheProgramsEndThrough) {
    struct FailingStatus final : UnitView {
        bool ends = false;
        Unit* DisplayedUnit() override { return nullptr; }
        void DisplayUnitStatus(Unit&) override {
            if (ends) throw ProgramExit{ExitStatus::Success};
            throw ScriptError{u"表示できません"};
        }
    } status;
    const ScopedUnitView installed{status};
    GUI::CreateMainForm();
    GUI::ShowMainForm();
    const Unit& unit = Place(u"アキ", Side::Ally, 2, 2);
    const std::vector<Text> items{Text{}, u"アキ"};
    const ScriptedAnswers::Step closeList = [](const Question& question) {
        Simulate::Click(*question.window, {2, 2}, Key::RightButton);
    };
    // The plain list shows the unit once the pointer has rested on its row a while.
    const ScriptedAnswers::Step restOnTheRow = [](const Question& question) {
        Simulate::MouseMove(*question.window, GUI::ListBoxRowPoint(1));
        Sleep(150);
    };
    const auto plainList = [&] {
        GUI::ListItemID = {u"", unit.ID};
        ScriptedAnswers answers{restOnTheRow, closeList};
        GUI::ListBox(u"選択", items, u"ユニット");
    };
    // The multi-select list shows its first row's unit as it opens.
    const auto multiSelect = [&] {
        GUI::ListItemID = {u"", unit.ID};
        GUI::ListItemFlag.assign(2, false);
        ScriptedAnswers answers{Clicks({kResume})};
        GUI::MultiSelectListBox(u"出撃", items, u"選択", 1);
    };
    for (const auto& open : {std::function<void()>{plainList}, std::function<void()>{multiSelect}}) {
        status.ends = false;
        EXPECT_NO_THROW(open());
        status.ends = true;
        EXPECT_THROW(open(), ProgramExit);
        GUI::HideListBox();
    }
    GUI::HideMainForm();
}

}  // namespace
}  // namespace qel
