// The unit commands 武装一覧 and アビリティ一覧: the attributes of a weapon or ability with their names
// and explanations, and its range on the map.
#include "lists_fixture.h"
#include "map/map_grid.h"
#include "player/attribute_rows.h"
#include "status/attribute_help.h"
#include "status/attribute_names.h"

namespace qel {
namespace {

using namespace list_steps;
using Commands::WrittenAttribute;
using Texts = std::vector<Text>;

// The wait for a click is a global flag that outlives a test, so it is cleared before and after
// each one; otherwise a range shown in one test would count in the next.
class WeaponListTest : public ListsWorld {
protected:
    WeaponListTest() { Commands::IsWaitingClick = false; }
    ~WeaponListTest() override { Commands::IsWaitingClick = false; }
    static Texts RowTexts(Unit& unit, int index, bool isAbility) {
        Texts texts;
        for (const Commands::AttributeRow& row : Commands::AttributeRows(unit, index, isAbility))
            texts.push_back(row.text);
        return texts;
    }
    // Tells ExpectBackOnTheMap whether the last thing done included a range display, and so which
    // value the flag must have.
    enum class Range { Shown, NotShown };
    /// A range display leaves the wait for a click marked; the script's own wait clears it.
    static void ExpectBackOnTheMap(Range range) {
        EXPECT_FALSE(GUI::IsListBoxVisible());
        EXPECT_FALSE(Script::Screen().IsGUILocked());
        EXPECT_EQ(Commands::CommandState, u"ユニット選択");
        EXPECT_EQ(Commands::IsWaitingClick, range == Range::Shown);
    }
    // Weapons are numbered from 1, since 0 in SelectedWeapon means that none is selected.
    enum Weapon { BeamGun = 1, Sword, Fist };
};

// Ｍ and 弱 join the character after them into one code, and L with a number, which may be negative
// or a fraction, gives the level of the code before it. In the first case Ｂ stands alone, Ｍ投 has
// level 2, and 武 is dropped because it follows the bar.
TEST_F(WeaponListTest, AttributesAreReadWithTheirLevelsUpToABar) {
    struct Case {
        TextView classes;
        std::vector<WrittenAttribute> expected;
    };
    const Case cases[] = {
        {u"ＢＭ投L2|武", {{u"Ｂ"}, {u"Ｍ投", u"2", true}}},
        {u"格L-1.5射", {{u"格", u"-1.5", true}, {u"射"}}},
        {u"弱火Ｍ直", {{u"弱火"}, {u"Ｍ直"}}},
        {u"|格", {}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        const std::vector<WrittenAttribute> read = Commands::ReadAttributes(c.classes);
        // The sizes must match before the loop, which indexes both vectors.
        ASSERT_EQ(read.size(), c.expected.size()) << ToUtf8(c.classes);
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].code, c.expected[i].code) << ToUtf8(c.classes);
            EXPECT_EQ(read[i].level, c.expected[i].level) << ToUtf8(c.classes);
            EXPECT_EQ(read[i].hasLevel, c.expected[i].hasLevel) << ToUtf8(c.classes);
        }
    }
}

// A wide character counts two bytes: Ｂ gets six blanks, and Ｍ投L2, at six bytes, gets two.
TEST_F(WeaponListTest, RowsPadTheCodeToEightBytesAndTheRangeRowNeedsAMap) {
    Unit& unit = PlaceUnit(u"観測機", u"ナギ", Side::Ally, 5, 5);
    EXPECT_EQ(RowTexts(unit, BeamGun, false),
              (Texts{u"Ｂ      ビーム攻撃", u"Ｍ投L2  投下型マップ攻撃レベル２", u"射程範囲"}));
    EXPECT_EQ(RowTexts(unit, Fist, false), (Texts{u"射程範囲"}));
    // Without a map file the range row is left out, so a weapon with no attributes has no rows at
    // all.
    Map::MapFileName.clear();
    EXPECT_EQ(RowTexts(unit, BeamGun, false), (Texts{u"Ｂ      ビーム攻撃", u"Ｍ投L2  投下型マップ攻撃レベル２"}));
    EXPECT_TRUE(RowTexts(unit, Fist, false).empty());
}

// In the mask 0 is a square in reach and -1 one out of it. Distance is columns plus rows: from 5,
// 5 the square 10, 6 is 5 + 1 = 6 away and still reached, while 10, 7 is 7 away.
TEST_F(WeaponListTest, AThrownAttackReachesFartherByItsLevel) {
    Unit& unit = PlaceUnit(u"観測機", u"ナギ", Side::Ally, 5, 5);
    Commands::MarkRangeArea(unit, BeamGun, false);
    // Range 1 to 4, and 2 more for the level: up to 6.
    EXPECT_EQ(Map::MaskData(6, 5), 0);
    EXPECT_EQ(Map::MaskData(10, 6), 0);
    EXPECT_EQ(Map::MaskData(10, 7), -1);
}

// A right click on the unit opens its weapons; the help of an attribute, then the range, which
// waits for a click; closing both lists ends the command.
TEST_F(WeaponListTest, AWeaponsAttributesExplainThemselvesAndShowItsRange) {
    // The unit is put on whatever square lies under pixel 40, 40, so the right click lands on it.
    GUI::MouseX = GUI::MouseY = 40;
    Unit& unit = PlaceUnit(u"観測機", u"ナギ", Side::Ally, GUI::PixelToMapX(40), GUI::PixelToMapY(40));
    ShownList weapons;
    ShownList attributes;
    // Both start at values that the final checks reject, so the test fails if the range is never
    // shown.
    int inside = 1;
    int outside = 0;
    // The mask is read before the click is answered, while the range is still on display.
    const auto clickWhileShown = [&](const Question& question) {
        inside = Map::MaskData(unit.X + 6, unit.Y);
        outside = Map::MaskData(unit.X + 7, unit.Y);
        ClickView("weapon_range")(question);
    };
    ScriptedAnswers answers{Noting(weapons, ChooseHolding(u"ビーム砲"), "weapon_list"),
                            Noting(attributes, Choose(u"Ｍ投L2  投下型マップ攻撃レベル２"), "weapon_attributes"),
                            ReadMessage("attribute_help"),
                            Choose(Commands::kRangeRow),
                            clickWhileShown,
                            CancelList(),
                            CancelList()};
    Commands::ProceedCommand(true);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(weapons.caption, u"武装一覧");
    EXPECT_EQ(attributes.caption, u"武器属性一覧");
    EXPECT_EQ(attributes.heading, u"属性    効果");
    EXPECT_EQ(attributes.rows.size(), 3u);
    const Text help = Help::AttributeHelpMessage(unit, u"Ｍ投L2", BeamGun, false);
    // An empty help text would make the comparison of messages below prove little.
    ASSERT_FALSE(help.empty());
    EXPECT_EQ(SystemMessages(),
              (Texts{Concat(u"<b>", Help::AttributeHelpTitle(unit, u"Ｍ投L2", false), u"</b>;", help)}));
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(outside, -1);
    EXPECT_EQ(Commands::SelectedWeapon, 0);
    ExpectBackOnTheMap(Range::Shown);
}

// When the range is the only row, the attribute list is skipped. The right button ends the display
// as well, and a single cancel then closes the weapon list.
TEST_F(WeaponListTest, AWeaponWithOnlyItsRangeShowsItAtOnceUntilAClick) {
    Unit& unit = PlaceUnit(u"観測機", u"ナギ", Side::Ally, 5, 5);
    Commands::SelectedUnit = &unit;
    ScriptedAnswers answers{ChooseHolding(u"拳"), ClickView({}, Key::RightButton), CancelList()};
    Commands::WeaponListCommand();
    EXPECT_TRUE(answers.finished());
    EXPECT_TRUE(SystemMessages().empty());
    ExpectBackOnTheMap(Range::Shown);
}

// The attribute list is cancelled without showing a range, so the flag stays as the constructor
// left it.
TEST_F(WeaponListTest, TheAbilityListNamesItsAttributesAsAbilities) {
    Unit& unit = PlaceUnit(u"観測機", u"ナギ", Side::Ally, 5, 5);
    Commands::SelectedUnit = &unit;
    ShownList abilities;
    ShownList attributes;
    ScriptedAnswers answers{Noting(abilities, ChooseNumber(1)), Noting(attributes, CancelList()), CancelList()};
    Commands::AbilityListCommand();
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(abilities.caption, u"アビリティ一覧");
    EXPECT_EQ(attributes.caption, u"アビリティ属性一覧");
    ASSERT_EQ(attributes.rows.size(), 2u);
    EXPECT_EQ(attributes.rows[0], Concat(u"Ｐ      ", Help::AttributeName(&unit, u"Ｐ", true)));
    EXPECT_EQ(Commands::SelectedAbility, 0);
    ExpectBackOnTheMap(Range::NotShown);
}

}  // namespace
}  // namespace qel
