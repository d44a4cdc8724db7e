// The pilot part of the unit status in its rarer states: actions left, modified statistics,
// pilots without SP, powers they cannot pay for, and the skill list's layout and counts.
#include <gtest/gtest.h>

#include "base/general_lib.h"
#include "base/text.h"
#include "map/map_grid.h"
#include "rules/support_attack.h"
#include "status/status_panel.h"
#include "status_fixture.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::status_tests {
namespace {

// The base constructor has already loaded the common definitions, so tests here can place those
// units and pilots beside the ones added below.
class PilotStatusTest : public StatusTest {
protected:
    PilotStatusTest() {
        // Quick enough for two actions, without SP, and without a 命中 of its own.
        DefinePilot(
            u"ハヤテ\nハヤテ, はやて, 男性, 汎用, AAAA, 50\n特殊能力\n"
            u"底力Lv3, 1\n回避時気力増加Lv10.5, 1\n切り払いLv1, 1\n援護攻撃Lv2, 1\n耐久Lv1, 1\nハンター=ハンター 獣, "
            u"1\n"
            u"150, 140, 1, 140, 150, 200, 普通\nＳＰ, 0\nhayate.bmp, -\n");
        // A unit that raises its pilot's 格闘 and lowers his 射撃, and one that lends him skills.
        DefineUnit(
            u"強化機\n強化機, きょうかき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力\n格闘強化Lv4, 射撃強化Lv-2\n"
            u"2000, 100, 800, 80\nAAAA, boost.bmp\nビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n");
        // Covers four ways of lending: a new skill, a second ハンター beside the pilot's own, a raise
        // of a skill he already has, and one marked 非表示 that must stay off the list.
        DefineUnit(
            u"付与機\n付与機, ふよき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力\n"
            u"パイロット能力付加=先手必勝, パイロット能力付加=\"ハンター=ハンター 竜\", "
            u"パイロット能力強化=切り払いLv1, "
            u"パイロット能力付加=\"迎撃=非表示\"\n"
            u"2000, 100, 800, 80\nAAAA, lend.bmp\nビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n");
    }
    // Builds the expected text of a statistic: the base right-aligned in 5 columns, then the
    // signed modifier filled up to the width. Cell(150, 20, 9) gives "  150+20" and six blanks, 14
    // columns in all; a modifier of 0 leaves its 9 columns blank.
    static Text Cell(int base, int modifier, int width) {
        if (modifier == 0)
            return Concat(LeftPaddedString(ToText(base), 5), Text(static_cast<std::size_t>(width), u' '));
        // A negative number brings its own minus sign from ToText, so a sign is added for positive
        // ones alone.
        const Text sign = modifier > 0 ? Text{u"+"} : Text{};
        return Concat(LeftPaddedString(ToText(base), 5), RightPaddedString(Concat(sign, ToText(modifier)), width));
    }
};

// ハヤテ has two actions, so none used leaves two (Ｗ), and -1 used leaves three (Ｔ). For an enemy -1
// shows no mark, and the bracketed figure after the level is missing too.
TEST_F(PilotStatusTest, TheLevelLineMarksTwoOrThreeActionsLeft) {
    DrawMap({u"...."});
    struct Case {
        Side side;
        int used;
        TextView expected;
    };
    for (const Case& c : {
             Case{Side::Ally, 0, u"レベル 10 (0) Ｗ"},
             Case{Side::Ally, -1, u"レベル 10 (0) Ｔ"},
             Case{Side::Ally, 1, u"レベル 10 (0)"},
             Case{Side::Enemy, 0, u"レベル 10 Ｗ"},
             Case{Side::Enemy, -1, u"レベル 10"},
         }) {
        // Without this the second round would throw in Place, since ハヤテ can be in play once.
        Units::Clear();
        Pilots::Clear();
        Unit& unit = Place(u"標準機", u"ハヤテ", 1, 1, c.side);
        unit.UsedAction = c.used;
        Status::DisplayUnitStatus(unit);
        EXPECT_EQ(LineStarting(u"レベル").text, c.expected) << c.used;
        if (c.used == 0) {
            EXPECT_EQ(ColourOf(u" Ｗ"), kUsable);
        }
    }
}

TEST_F(PilotStatusTest, StatisticsShowTheBaseAndTheModifierInTheirCells) {
    DrawMap({u"...."});
    Unit& unit = Place(u"強化機", u"ハヤテ", 1, 1);
    Status::DisplayUnitStatus(unit);
    const Pilot& p = *unit.MainPilot();
    // Make sure that the unit really raises one statistic and lowers the other; with modifiers of
    // 0 the comparison below would test blank cells.
    ASSERT_GT(p.InfightMod + p.InfightMod2, 0);
    ASSERT_LT(p.ShootingMod + p.ShootingMod2, 0);
    // The left cell is 9 wide to bring 射撃 to its column; the right one needs no more than 5.
    EXPECT_EQ(LineStarting(u"格闘").text, Concat(u"格闘 ", Cell(p.InfightBase, p.InfightMod + p.InfightMod2, 9),
                                                 u"射撃 ", Cell(p.ShootingBase, p.ShootingMod + p.ShootingMod2, 5)));
    // A statistic the definition leaves below 2 is not shown at all.
    EXPECT_EQ(LineStarting(u"命中").text, Concat(u"命中    --", Text(9, u' '), u"回避 ", Cell(p.Dodge, 0, 9)));
}

TEST_F(PilotStatusTest, APilotWithoutSPHasABlankLineInstead) {
    DrawMap({u"...."});
    Unit& unit = Place(u"標準機", u"ハヤテ", 1, 1);
    Status::DisplayUnitStatus(unit);
    EXPECT_FALSE(HasLineContaining(u"ＳＰ"));
    bool blank = false;
    // The row is still written, as a single space, so it appears among the lines and keeps its
    // height.
    for (const PanelLine& line : PilotLines()) blank = blank || line.text == u" ";
    EXPECT_TRUE(blank);
}

TEST_F(PilotStatusTest, APowerThePilotCannotPayForIsGreyedOut) {
    DrawMap({u"...."});
    Unit& unit = Place(u"標準機", u"アキラ", 1, 1);
    // 30 SP pays for 集中 at 15 but not for 熱血 at 40.
    unit.MainPilot()->SetSP(30);
    Status::DisplayUnitStatus(unit);
    EXPECT_EQ(LineStarting(u"スペシャルパワー").text, u"スペシャルパワー   集中熱血");
    EXPECT_EQ(ColourOf(u"集中"), kValue);
    EXPECT_EQ(ColourOf(u"熱血"), kUnusable);
}

// The option has to be defined before the status is drawn. ハヤテ does have 耐久Lv1, which is listed
// when the option is absent, so its absence here comes from the option.
TEST_F(PilotStatusTest, DefenceGrowthShowsTheDefenceRowInsteadOfTheSkill) {
    DefineOption(u"防御力成長");
    DrawMap({u"...."});
    Unit& unit = Place(u"標準機", u"ハヤテ", 1, 1);
    Status::DisplayUnitStatus(unit);
    EXPECT_EQ(LineStarting(u"防御").text, Concat(u"防御 ", LeftPaddedString(ToText(unit.MainPilot()->Defense()), 5)));
    EXPECT_FALSE(HasLineContaining(u"耐久"));
}

TEST_F(PilotStatusTest, ALongSkillNameTakesALineOfItsOwn) {
    DrawMap({u"...."});
    Unit& unit = Place(u"標準機", u"ハヤテ", 1, 1);
    Status::DisplayUnitStatus(unit);
    EXPECT_EQ(LineStarting(u"底力").text, RightPaddedString(u"底力Lv3", 19));
    // Seven wide characters and "Lv10.5" make 14 + 6 = 20 bytes, one more than the 19 of a column,
    // so the name stands alone and unpadded. It also leaves 底力Lv3 before it without a neighbour.
    EXPECT_EQ(LineStarting(u"回避時").text, u"回避時気力増加Lv10.5");
    // Two short names share a line; a name with its count may outgrow the column.
    EXPECT_EQ(LineStarting(u"切り払い").text, RightPaddedString(u"切り払いLv1", 19));
    // The count brings this to 21 bytes, past the column again.
    EXPECT_EQ(LineStarting(u"援護攻撃").text, u"援護攻撃Lv2 (残り2回)");
    EXPECT_TRUE(HasLineContaining(u"耐久Lv1"));
}

TEST_F(PilotStatusTest, UsesLeftAreCountedOnlyOnAMap) {
    DrawMap({u"...."});
    Unit& unit = Place(u"標準機", u"ハヤテ", 1, 1);
    // DrawMap set the name, so it is cleared after that call and before the status is drawn.
    Map::MapFileName.clear();
    Status::DisplayUnitStatus(unit);
    EXPECT_TRUE(HasLineContaining(RightPaddedString(u"援護攻撃Lv2", 19)));
    EXPECT_FALSE(HasLineContaining(u"残り"));
}

TEST_F(PilotStatusTest, LentSkillsJoinTheList) {
    DrawMap({u"...."});
    Unit& unit = Place(u"付与機", u"ハヤテ", 1, 1);
    // Proves that the raise is in force. Otherwise a single 切り払い below could mean that nothing was
    // lent, rather than that the raise merged with the pilot's own skill.
    ASSERT_TRUE(unit.IsConditionSatisfied(u"切り払い強化２"));
    Status::DisplayUnitStatus(unit);
    int slashes = 0, hunters = 0;
    for (const PanelLine& line : UnitLines()) {
        for (const auto& [text, colour] : line.pieces) {
            // Counts pieces instead of lines, because two skills can share one line; the
            // comparison adds 1 or 0.
            slashes += text.starts_with(u"切り払い");
            hunters += text.find(u"ハンター") != Text::npos;
        }
    }
    EXPECT_EQ(slashes, 1);
    // A lent hunter is listed beside the pilot's own.
    EXPECT_EQ(hunters, 2);
    EXPECT_FALSE(HasLineContaining(u"迎撃"));
    EXPECT_TRUE(HasLineContaining(u"先手必勝"));
}

TEST_F(PilotStatusTest, AConverterThatCapsThePilotGreysOutWhatItCaps) {
    DefinePilot(
        u"ツバサ\nツバサ, つばさ, 女性, 汎用, AAAA, 50\n特殊能力\nオーラLv2, 1\n霊力Lv80, 1\n"
        u"150, 140, 130, 140, 150, 160, 普通\nＳＰ, 40\ntsubasa.bmp, -\n");
    DefineUnit(
        u"聖戦機\n聖戦機, せいせんき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力\nオーラ変換器Lv1, 霊力変換器Lv10\n"
        u"2000, 100, 800, 80\nAAAA, aura.bmp\nビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n");
    DrawMap({u"...."});
    struct Case {
        TextView unit;
        Colour colour;
    };
    // The same pilot rides both units. オーラLv2 exceeds the converter's Lv1 and 霊力Lv80 its Lv10, so
    // both turn grey; 標準機 has no converter and leaves them in the normal colour.
    for (const Case& c : {Case{u"聖戦機", kUnusable}, Case{u"標準機", kValue}}) {
        Units::Clear();
        Pilots::Clear();
        Unit& unit = Place(c.unit, u"ツバサ", 1, 1);
        Status::DisplayUnitStatus(unit);
        Pilot& pilot = *unit.MainPilot();
        // With a maximum of 0 there would be no meaningful figure to look up.
        ASSERT_GT(pilot.MaxPlana(), 0);
        EXPECT_EQ(ColourOf(Concat(ToText(pilot.Plana()), u"/", ToText(pilot.MaxPlana()))), c.colour) << ToUtf8(c.unit);
        EXPECT_EQ(ColourOf(RightPaddedString(u"オーラLv2", 19)), c.colour) << ToUtf8(c.unit);
    }
}

// 援護 covers both attack and guard, and the phase decides which is counted: attacks left in the
// unit's own phase, guards left in the enemy's. 統率 keeps a count of its own, which the used
// support attack does not reduce.
TEST_F(PilotStatusTest, CoverCountsTheGuardsLeftOutsideItsOwnPhase) {
    DefinePilot(
        u"マモル\nマモル, まもる, 男性, 汎用, AAAA, 50\n特殊能力\n援護Lv2, 1\n統率Lv1, 1\n"
        u"150, 140, 130, 140, 150, 160, 普通\nＳＰ, 40\nmamoru.bmp, -\n");
    DrawMap({u"...."});
    Unit& unit = Place(u"標準機", u"マモル", 1, 1);
    unit.UsedSupportAttack = 1;
    // The phase is global, so it is put back at the end. EXPECT checks do not leave the function,
    // so a failed one still reaches that line.
    const Text phase = Qel::Phase;
    Qel::Phase = u"味方";
    Status::DisplayUnitStatus(unit);
    EXPECT_TRUE(HasLineContaining(Concat(u"援護Lv2 (残り", ToText(MaxSupportAttack(unit) - 1), u"回)")));
    EXPECT_TRUE(HasLineContaining(Concat(u"統率Lv1 (残り", ToText(MaxSyncAttack(unit)), u"回)")));
    Qel::Phase = u"敵";
    unit.UsedSupportGuard = MaxSupportGuard(unit);
    Status::DisplayUnitStatus(unit);
    // The text is 17 bytes, so two blanks of padding belong to the piece; with no guards left it
    // is greyed.
    EXPECT_EQ(ColourOf(RightPaddedString(u"援護Lv2 (残り0回)", 19)), kUnusable);
    Qel::Phase = phase;
}

}  // namespace
}  // namespace qel::status_tests
