// Create, Unit and Pilot bring units and pilots into play from a script.
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "unit_commands_fixture.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::unit_commands_tests {
namespace {

class UnitCreation : public UnitCommandsTest {};

TEST_F(UnitCreation, CreateBringsTheLevelAndTheSquareIntoRange) {
    // The mode marks the unit that the next line takes for its subject.
    EXPECT_EQ(Run(u"Create 敵 量産機 0 新兵 150 0 500\nChangeMode 目印"), "");
    Unit& unit = UnitOf(u"新兵");
    // 150 comes down to 99, column 0 goes up to 1 and row 500 comes down to 15, the last row of
    // the map.
    EXPECT_EQ(PilotNamed(u"新兵").Level(), 99);
    EXPECT_EQ(unit.X, 1);
    EXPECT_EQ(unit.Y, 15);
    EXPECT_EQ(unit.Status, UnitStatus::Deployed);
    EXPECT_EQ(unit.Party0(), Side::Enemy);
    EXPECT_EQ(PilotNamed(u"新兵").Party, Side::Enemy);
    EXPECT_EQ(unit.HP(), unit.MaxHP());
    EXPECT_EQ(unit.StoredMode(), u"目印");
}

// The definition of ハイパー機 carries an automatic ハイパーモード entry, so the unit has already changed form
// by the time Create ends, and ChangeMode must not mark the form left behind.
TEST_F(UnitCreation, AUnitThatEntersInItsHyperFormIsTheSubjectInThatForm) {
    EXPECT_EQ(Run(u"Create 味方 ハイパー機 0 新兵 1 3 3\nChangeMode 目印"), "");
    Unit& unit = UnitOf(u"新兵");
    EXPECT_EQ(unit.Name(), u"ハイパー体");
    EXPECT_EQ(unit.StoredMode(), u"目印");
    EXPECT_EQ(Map::UnitAtPoint(3, 3), &unit);
}

TEST_F(UnitCreation, LevelsOutsideTheLimitAreBroughtIn) {
    struct Case {
        TextView written;
        bool beyondLimit;
        int level;
    };
    // The upper bound is 99, or 999 with the option; the lower bound is 1 in both cases.
    const Case cases[] = {
        {u"150", false, 99}, {u"150", true, 150}, {u"5000", true, 999}, {u"0", false, 1}, {u"-3", true, 1},
    };
    for (const Case& c : cases) {
        // The option has to stand ahead of Create in the script, because the level is limited
        // while Create runs.
        const Text option = c.beyondLimit ? Text{u"Global Option(レベル限界突破)\n"} : Text{};
        EXPECT_EQ(Run(Concat(option, u"Create 味方 量産機 0 新兵 ", c.written, u" 3 3")), "");
        EXPECT_EQ(PilotNamed(u"新兵").Level(), c.level) << ToUtf8(c.written) << c.beyondLimit;
        Units::Clear();
        Pilots::Clear();
    }
}

// アニメ非表示 in the last place is taken as an option and not as an identifier; in the second line the
// identifier stands before the option 非同期.
TEST_F(UnitCreation, LastWordIsAnOptionOrThePilotIdentifier) {
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 5 2 2 アニメ非表示\n"
                  u"Create 味方 量産機 0 新兵 5 4 4 隊長 非同期\n"
                  u"Create 味方 量産機 0 新兵 5 6 6 隊長"),
              "");
    EXPECT_EQ(Units::Count(), 3);
    ASSERT_NE(Pilots::Item2(u"隊長"), nullptr);
    // Column 4 shows that the identifier stays with the second unit, the first to use it.
    EXPECT_EQ(Pilots::Item2(u"隊長")->Unit->X, 4);
    // The roster makes a repeated identifier unique.
    EXPECT_EQ(Pilots::Count(), 3);
    EXPECT_NE(Units::At(3).MainPilot()->ID, u"隊長");
}

TEST_F(UnitCreation, BadArgumentsEndTheLabelBeforeAnythingIsMade) {
    struct Case {
        TextView line;
        std::string message;
    };
    // Each row breaks one argument or the count, so the message tells which check answered.
    const Case cases[] = {
        {u"Create 味方 量産機 0 新兵 5 3 3 隊長 速く", "Createコマンドの引数の数が違います"},
        {u"Create 仲間 量産機 0 新兵 5 3 3", "所属の指定「仲間」が間違っています"},
        {u"Create 味方 謎の機体 0 新兵 5 3 3", "指定したユニット「謎の機体」のデータが見つかりません"},
        {u"Create 味方 量産機 高い 新兵 5 3 3", "ユニットのランクが不正です"},
        {u"Create 味方 量産機 0 謎の人 5 3 3", "指定したパイロット「謎の人」のデータが見つかりません"},
        {u"Create 味方 量産機 0 新兵 強い 3 3", "パイロットのレベルが不正です"},
        {u"Create 味方 量産機 0 新兵 5 左 3", "Ｘ座標の値が不正です"},
        {u"Create 味方 量産機 0 新兵 5 3 下", "Ｙ座標の値が不正です"},
        {u"Unit 謎の機体 0", "指定したユニット「謎の機体」のデータが見つかりません"},
        {u"Pilot 新兵 3 先輩 余分", "Pilotコマンドの引数の数が違います"},
        {u"Pilot 謎の人 3", "指定したパイロット「謎の人」のデータが見つかりません"},
    };
    for (const Case& c : cases) {
        // The extra Unit line would raise the count to 1 if the label went on after the error.
        const std::string errors = Run(Concat(c.line, u"\nUnit 小型機 0"));
        EXPECT_NE(errors.find(c.message), std::string::npos) << ToUtf8(c.line) << "\n" << errors;
        EXPECT_EQ(Units::Count(), 0) << ToUtf8(c.line);
        EXPECT_EQ(Pilots::Count(), 0) << ToUtf8(c.line);
    }
}

TEST_F(UnitCreation, UnitAndPilotMakeAlliesOffTheMap) {
    EXPECT_EQ(Run(u"Unit 量産機 \"3\"\nPilot 新兵 \"40\"\nPilot 古兵 12 先輩\nChangeMode 目印"), "");
    ASSERT_EQ(Units::Count(), 1);
    Unit& unit = Units::At(1);
    // The rank was written in quotes, and "3" ends here as 0; the quoted level "40" likewise ends
    // as 1, the lowest, while the bare 12 is kept.
    EXPECT_EQ(unit.Rank(), 0);
    EXPECT_EQ(unit.Party0(), Side::Ally);
    EXPECT_EQ(unit.Status, UnitStatus::Waiting);
    EXPECT_EQ(unit.CountPilot(), 0);
    // The Pilot lines in between leave the subject alone, so ChangeMode still reaches the unit.
    EXPECT_EQ(unit.StoredMode(), u"目印");
    EXPECT_EQ(PilotNamed(u"新兵").Level(), 1);
    EXPECT_EQ(PilotNamed(u"新兵").Unit, nullptr);
    ASSERT_NE(Pilots::Item2(u"先輩"), nullptr);
    EXPECT_EQ(Pilots::Item2(u"先輩")->Level(), 12);
}

}  // namespace
}  // namespace qel::unit_commands_tests
