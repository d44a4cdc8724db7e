// The weapon list of a real unit, shown in the list window and answered with the weapon's number.
#include <gtest/gtest.h>

#include "data/data_file.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/list_steps.h"
#include "shell/list_box.h"
#include "shell/weapon_list.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// Three weapons of the same power: A needs nothing, B has bullets, C uses EN.
constexpr TextView kUnit =
    u"試験機\n試験機, しけんき, 汎用, 1, 2\n陸, 5, M, 3000, 120\n特殊能力なし\n3000, 150, 800, 70\nAAAA, t.bmp\n"
    u"格闘, 1000, 1, 1, +0, -, -, -, AAAA, +0, 格\n"
    u"機関砲, 1000, 1, 2, +10, 10, -, -, AAAA, +0, 実\n"
    u"ビーム砲, 1000, 2, 4, -5, -, 20, -, AABA, +5, Ｂ\n"
    u"===\n"
    u"修理装置, 回復Lv1, 1, 3, -, -, -\n"
    u"説明技, 解説=\"味方一体の傷を癒やし、力を取り戻させる\", 0, 2, 10, -, Ｐ\n"
    u"\n"
    u"亜機\n亜機, あき, 汎用, 1, 2\n陸, 5, M, 3000, 120\n特殊能力なし\n3000, 150, 800, 70\nAAAA, a.bmp\n";

// Drops the warnings raised while the unit text is loaded.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

class WeaponListPlay : public OffscreenTest {
protected:
    // The reporter is a local, as it is needed just for the load. The definitions must be in place
    // before a test adds a unit by name.
    WeaponListPlay() {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnit}, quiet);
    }
    // The roster and the list windows are shared by the whole program, so both are emptied for the
    // next test.
    ~WeaponListPlay() override {
        Units::Clear();
        GUI::UnloadListBoxes();
    }
};

TEST_F(WeaponListPlay, ShowsTheWeaponsInOrderAndAnswersTheChosenOnesNumber) {
    Unit* unit = Units::Add(u"試験機", 0, Side::Ally);
    ASSERT_NE(unit, nullptr);
    std::vector<Text> shown;
    ScriptedAnswers answers{[&shown](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question));
        // Copies the rows while the question is open, since the choice that follows ends it.
        shown = GUI::ListBoxRows();
        ChooseListRow(*question.window, 1);
    }};
    // Equal powers are ordered by what the weapons use, so the rows are weapons 2, 1 and 3.
    // Choosing row 1 must answer 2, the weapon's number in the unit's data and not the row's.
    EXPECT_EQ(GUI::WeaponListBox(*unit, u"武器一覧", u"一覧"), 2);
    // Stops the test here on a wrong count, because the lines below index the rows.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].starts_with(u"  機関砲")) << ToUtf8(shown[0]);
    EXPECT_TRUE(shown[1].starts_with(u"  格闘")) << ToUtf8(shown[1]);
    EXPECT_TRUE(shown[2].starts_with(u"  ビーム砲")) << ToUtf8(shown[2]);
    EXPECT_NE(shown[2].find(u"2-4"), Text::npos) << ToUtf8(shown[2]);
    // Listed only: the window stays for the caller to hide.
    EXPECT_TRUE(GUI::IsListBoxVisible());
}

TEST_F(WeaponListPlay, ACancelAnswersZeroAndAnUnknownModeShowsNothing) {
    Unit* unit = Units::Add(u"試験機", 0, Side::Ally);
    ASSERT_NE(unit, nullptr);
    ScriptedAnswers answers{[](const Question& question) {
        // A right click on the list is the cancel. It is the one scripted answer, used up by the
        // first call.
        Simulate::Click(*question.window, {2, 2}, Key::RightButton);
    }};
    EXPECT_EQ(GUI::WeaponListBox(*unit, u"武器選択", u"移動前"), 0);
    // In this mode the list is hidden once answered, unlike the listing mode, which leaves it
    // open.
    EXPECT_FALSE(GUI::IsListBoxVisible());
    EXPECT_EQ(GUI::WeaponListBox(*unit, u"武器選択", u"何か"), 0);
    EXPECT_TRUE(answers.finished());
}

// Two abilities fill three rows, as the second one's effect runs over. Row 3 is that overflow, so
// choosing it must answer ability 2.
TEST_F(WeaponListPlay, ALongEffectTakesASecondRowThatChoosesTheSameAbility) {
    Unit* unit = Units::Add(u"試験機", 0, Side::Ally);
    ASSERT_NE(unit, nullptr);
    std::vector<Text> shown;
    ScriptedAnswers answers{[&shown](const Question& question) {
        shown = GUI::ListBoxRows();
        ChooseListRow(*question.window, 3);
    }};
    EXPECT_EQ(GUI::AbilityListBox(*unit, u"アビリティ一覧", u"一覧"), 2);
    ASSERT_EQ(shown.size(), 3u);
    // Fifteen full-width characters take 30 columns. A sixteenth would pass the limit of 31, so it
    // starts the next row, and two spaces fill the effect column up to 32.
    EXPECT_EQ(shown[1], u"  説明技               味方一体の傷を癒やし、力を取り     -  2  10 Ｐ");
    EXPECT_EQ(shown[2], Concat(u"  ", Text(21, u' '), u"戻させる"));
}

// IDs and flags are parallel lists with a filler at entry 0, and a sort has to move both together.
TEST_F(WeaponListPlay, SortingTheMultiSelectListKeepsEachMarkWithItsUnit) {
    Unit* first = Units::Add(u"試験機", 0, Side::Ally);
    Unit* second = Units::Add(u"亜機", 0, Side::Ally);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    GUI::ListItemID = {Text{}, first->ID, second->ID};
    GUI::ListItemFlag.assign(3, false);
    // These points hit the sort and finish buttons by position, so a change to the window's layout
    // has to be followed here.
    constexpr Point kSort{412, 277};
    constexpr Point kFinish{340, 309};
    ScriptedAnswers answers{[&](const Question& question) {
        // Marks the first row, 試験機, before any sorting.
        Simulate::Click(*question.window, {100, 42});
        // By name, then by level, then by name again.
        for (int i = 0; i < 3; ++i) Simulate::Click(*question.window, kSort);
        Simulate::Click(*question.window, kFinish);
    }};
    EXPECT_EQ(GUI::MultiSelectListBox(u"出撃", {Text{}, u"試験機", u"亜機"}, u"選択", 1), 1);
    // Sorting by name puts 亜機 first, so the marked 試験機 moves from entry 1 to entry 2. Had the
    // flags stayed behind, the mark would now belong to 亜機.
    EXPECT_EQ(GUI::ListItemID, (std::vector<Text>{Text{}, second->ID, first->ID}));
    EXPECT_EQ(GUI::ListItemFlag, (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace qel
