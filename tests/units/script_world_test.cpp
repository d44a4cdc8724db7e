/*
 * Short scripts are run against real units and pilots to check what the script language sees of
 * them: loops, system variables, conditions, assignments, event labels and battle formulas. The
 * fixture installs the unit side behind the script's ports, Crewed puts a piloted unit into the
 * roster, and Prologue wraps statements into a script that ScriptRun executes. Results are read
 * back as script variables or from the units themselves. Some tests skip the script and question a
 * UnitScriptWorld directly. Selection and event units are shared globals, which the tests set
 * before asking.
 */
#include <gtest/gtest.h>

#include "base/scope.h"
#include "commands/unit_foreach_world.h"
#include "data/battle_config.h"
#include "harness/printers.h"
#include "harness/script_run.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/formula_words.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/script_world.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"
#include "units_fixture.h"

namespace qel::units_tests {
namespace {

class ScriptWorldTest : public UnitsTest {
protected:
    ScriptWorldTest() {
        InstallUnitScriptWorld();
        Commands::InstallRosterForEachWorld();
        RegisterUnitSystemVariables();
    }
    // The ports outlive a single test, so they are emptied here, or later tests would go on
    // reaching this world.
    ~ScriptWorldTest() override {
        Script::SetWorldPort(nullptr);
        Commands::SetForEachWorld(nullptr);
    }

    // Makes a unit with a level 1 pilot and ties both ends of the link. The pilot's name must not
    // belong to a living pilot yet: Add would return null, and the result is dereferenced
    // unchecked.
    static Unit& Crewed(TextView unit, TextView pilot, Side side, UnitStatus status) {
        Unit& made = *Units::Add(unit, 0, side);
        made.Status = status;
        Pilot& seated = *Pilots::Add(pilot, 1, side);
        seated.Unit = &made;
        made.AddPilot(seated);
        return made;
    }

    // The lines become the body of the prologue label, and the closing Exit ends it, so callers
    // pass bare statements.
    static Text Prologue(TextView lines) { return Concat(u"プロローグ:\n", lines, u"\nExit\n"); }

    // Asked directly by tests that need an exact return value or an exception rather than a
    // script's result.
    UnitScriptWorld world;
};

TEST_F(ScriptWorldTest, ForEachVisitsTheSidesUnitsInPlayInRosterOrder) {
    // Four units sort out the filters: deployed and stored allies count as in play, a waiting ally
    // does not, and the enemy belongs to another side. 味方数 counts the same two allies that the
    // first loop visits.
    Unit& kei = Crewed(u"ジム", u"ケイ", Side::Ally, UnitStatus::Deployed);
    Crewed(u"ジム", u"リン", Side::Ally, UnitStatus::Waiting);
    Unit& stored = *Units::Add(u"ガンタンク", 0, Side::Ally);
    stored.Status = UnitStatus::Stored;
    Units::Add(u"ジム", 0, Side::Enemy)->Status = UnitStatus::Deployed;
    ScriptRun run{
        Prologue(u"r = \"\"\nForEach 味方\n  r = r & 対象ユニットＩＤ & \"/\"\nNext\n"
                 u"w = \"\"\nForEach 全 待機\n  w = w & 対象パイロット\nNext\nn = 味方数")};
    ASSERT_TRUE(run.Run());
    EXPECT_EQ(run.Value(u"r"), Concat(kei.ID, u"/", stored.ID, u"/"));
    EXPECT_EQ(run.Value(u"w"), u"リン");
    EXPECT_EQ(run.Value(u"n"), u"2");
}

TEST_F(ScriptWorldTest, ThePilotListGoesFromTheHighestLevelInTheOrderOfItsExchanges) {
    // The key is level, then experience. リン (5) changes places with ケイ, giving リン, ケイ, ミナ, ソウ;
    // then ソウ (3, 200) changes places with ケイ, giving リン, ソウ, ミナ, ケイ. ミナ and ケイ tie, so no further
    // exchange follows, and the roster numbers read 2, 4, 3, 1.
    const struct {
        TextView name;
        int level;
        int exp;
    } pilots[] = {{u"ケイ", 3, 100}, {u"リン", 5, 0}, {u"ミナ", 3, 100}, {u"ソウ", 3, 200}};
    for (const auto& p : pilots) {
        Pilot& made = *Pilots::Add(p.name, p.level, Side::Ally);
        made.SetLevelRaw(p.level);
        made.SetExpRaw(p.exp);
    }
    ScriptRun run{Prologue(u"r = \"\"\nForEach p In パイロット一覧(レベル)\n  r = r & p & \"/\"\nNext")};
    ASSERT_TRUE(run.Run()) << run.errors();
    // Each exchange sends ケイ further back, so that it ends behind ミナ, whose key is the same.
    EXPECT_EQ(run.Value(u"r"),
              Concat(Pilots::At(2).ID, u"/", Pilots::At(4).ID, u"/", Pilots::At(3).ID, u"/", Pilots::At(1).ID, u"/"));
}

TEST_F(ScriptWorldTest, FormulaWordsReadTheUnitsOfTheFight) {
    InstallUnitFormulaWords();
    Unit& attacker = Crewed(u"ジム", u"ケイ", Side::Ally, UnitStatus::Deployed);
    Pilot& kei = *attacker.MainPilot();
    kei.SetMoraleRaw(121);
    kei.MoraleMod = 10;
    attacker.SetHP(700);
    ScriptRun run{Prologue(u"")};
    ASSERT_TRUE(run.Run());
    // Two roles are filled: words such as 気力 read the unit in MeUnit, while the words for the
    // attacking side read AttackerUnit. Both are put back when the scope ends.
    const ScopedValue me{BCVariable::MeUnit, &attacker};
    const ScopedValue side{BCVariable::AttackerUnit, &attacker};
    const auto formula = [](TextView text) { return BattleConfigData{u"test", Text{text}}.Calculate(); };
    // Morale counts with its modifier: 121 + 10 = 131. So 131 × 10000 + 1 × 1000 + 700 = 1311700,
    // and the factors keep the three readings apart in one number.
    EXPECT_EQ(formula(u"気力 * 10000 + ＬＶ * 1000 + 現在ＨＰ"), 1'311'700);
    EXPECT_EQ(formula(Concat(u"iif(攻撃側ユニットＩＤ = \"", attacker.ID, u"\", 1, 0)")), 1);
    // Without a defender its word is no variable and reads as its own name.
    EXPECT_EQ(formula(u"iif(防御側ユニットＩＤ = \"防御側ユニットＩＤ\", 1, 0)"), 1);
    Expression::DefineGlobalVariable(u"Option(気力効果小)");
    // The option halves what lies above 100: 31 / 2 = 15.5, cut to 15, hence 115.
    EXPECT_EQ(formula(u"気力"), 115);
    EXPECT_EQ(Expression::GetValueAsString(u"現在ＨＰ"), u"現在ＨＰ") << "only inside a formula";
    Expression::UndefineVariable(u"Option(気力効果小)");
}

TEST_F(ScriptWorldTest, APilotsNameAsAConditionAsksWhetherItsUnitIsInPlay) {
    Crewed(u"ジム", u"ケイ", Side::Ally, UnitStatus::Stored);
    Crewed(u"ジム", u"リン", Side::Ally, UnitStatus::Waiting);
    // The answer has three values. Stored counts as in play and Waiting does not, while a word
    // that names no pilot gives nullopt rather than false, so that the caller can tell it from a
    // pilot out of play.
    EXPECT_EQ(world.IsPilotInPlay(u"ケイ"), true);
    EXPECT_EQ(world.IsPilotInPlay(u"リン"), false);
    EXPECT_EQ(world.IsPilotInPlay(u"味方"), std::nullopt);
    ScriptRun run{Prologue(u"a = iif(ケイ, 1, 2)\nb = iif(リン, 1, 2)\nc = iif(not リン, 1, 2)")};
    ASSERT_TRUE(run.Run()) << testing::PrintToString(run.errors());
    EXPECT_EQ(run.Value(u"a"), u"1");
    EXPECT_EQ(run.Value(u"b"), u"2");
    EXPECT_EQ(run.Value(u"c"), u"1");
}

TEST_F(ScriptWorldTest, TheSelectionsWeaponsAreReportedForTheEventsUnits) {
    Unit& attacker = Crewed(u"ジム", u"ケイ", Side::Ally, UnitStatus::Deployed);
    Unit& defender = Crewed(u"ジム", u"リン", Side::Enemy, UnitStatus::Deployed);
    Commands::SelectedUnit = &attacker;
    Commands::SelectedTarget = &defender;
    Commands::SelectedWeapon = 2;
    Commands::SelectedWeaponName = u"ビーム";
    Commands::SelectedTargetWeapon = 0;
    Commands::SelectedDefenseOption = u"回避";
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    // The event's units are the reverse of the selection's: the defender is the subject. The
    // weapon has to be found by asking which selected unit it belongs to, not by position, so the
    // attacker's ビーム appears as the opponent's.
    Event::SelectedUnitForEvent = &defender;
    Event::SelectedTargetForEvent = &attacker;
    EXPECT_EQ(run.Value(u"対象ユニット"), u"リン");
    EXPECT_EQ(run.Value(u"相手ユニットＩＤ"), attacker.ID);
    // The defender has no weapon number, and the chosen defence is reported in place of a weapon
    // name.
    EXPECT_EQ(run.Value(u"対象ユニット使用武器"), u"回避");
    EXPECT_EQ(run.Value(u"相手ユニット使用武器"), u"ビーム");
    EXPECT_EQ(run.Value(u"相手ユニット使用武器番号"), u"2");
    EXPECT_EQ(run.Value(u"対象ユニット使用アビリティ"), u"");
    // These globals are cleared by hand so that later tests do not start with a weapon chosen.
    Commands::SelectedWeapon = 0;
    Commands::SelectedWeaponName.clear();
    Commands::SelectedDefenseOption.clear();
}

TEST_F(ScriptWorldTest, LabelsNamePilotsByNameNicknameOrSide) {
    Unit& kei = Crewed(u"ジム", u"ケイ", Side::Ally, UnitStatus::Deployed);
    Crewed(u"ジム", u"リン", Side::Enemy, UnitStatus::Deployed);
    ScriptRun run{u"プロローグ:\nExit\n破壊 ケイ:\nk = 1\nExit\n破壊 敵:\ne = 1\nExit\n全滅 味方:\nz = 1\nExit\n"};
    ASSERT_TRUE(run.Run());
    // The status is set before the event is raised, since the check for a side with no units left
    // looks at what is still on the map. That check runs the 全滅 label without a call of its own
    // here.
    kei.Status = UnitStatus::Destroyed;
    Event::HandleEvent(u"破壊", {u"ケイ"});
    EXPECT_EQ(run.Value(u"k"), u"1");
    // The label for the enemy side did not run for an ally, and a variable that was not set reads
    // as its own name.
    EXPECT_EQ(run.Value(u"e"), u"e");
    EXPECT_EQ(run.Value(u"z"), u"1") << "no ally is left on the map";
    Event::HandleEvent(u"破壊", {u"リン"});
    EXPECT_EQ(run.Value(u"e"), u"1");
}

TEST_F(ScriptWorldTest, ResolvingAPilotPositionOfALabel) {
    Crewed(u"ジム", u"ケイ", Side::Enemy, UnitStatus::Deployed);
    struct Case {
        TextView label;
        TextView event;
        TextView resolvedLabel;
        TextView resolvedEvent;
    };
    // Both texts are rewritten so that a plain comparison decides the match. For ジム against ケイ
    // both become ジム and match; for リン, who is not in play, both stay as written and differ.
    const Case cases[] = {
        {u"敵", u"ケイ", u"敵", u"敵"},            // a side stands for the pilot's side
        {u"ケイ", u"ケイ", u"ケイ", u"ケイ"},      // by name
        {u"ジム", u"ケイ", u"ジム", u"ジム"},      // a unit definition: the pilot's unit
        {u"リン", u"ケイ", u"リン", u"ケイ"},      // a defined pilot not in play
        {u"誰か:2", u"誰か:3", u"誰か", u"誰か"},  // unknown: compared without the serial
    };
    for (const Case& c : cases) {
        // The call changes its arguments in place, so each case works on copies.
        Text label{c.label};
        Text event{c.event};
        world.ResolvePilotPosition(label, event);
        EXPECT_EQ(label, c.resolvedLabel) << ToUtf8(c.label);
        EXPECT_EQ(event, c.resolvedEvent) << ToUtf8(c.label);
    }
}

TEST_F(ScriptWorldTest, EnteringACornerSquareRaisesItsEdges) {
    Map::SetMapSize(10, 10);
    const std::vector<Text> texts = world.EventTexts(u"進入", {u"ケイ", u"1", u"1"});
    // Square (1, 1) touches the west and the north edge, so the exits follow the entry as texts of
    // their own. The size is asserted first because the lines below index into the list.
    ASSERT_EQ(texts.size(), 4U);
    EXPECT_EQ(texts[0], u"進入 ケイ 1 1");
    EXPECT_EQ(texts[2], u"脱出 ケイ W");
    EXPECT_EQ(texts[3], u"脱出 ケイ N");
}

TEST_F(ScriptWorldTest, ADestroyedCarrierTakesItsLoadWithIt) {
    Unit& carrier = Crewed(u"ガンタンク", u"ケイ", Side::Ally, UnitStatus::Deployed);
    Unit& first = Crewed(u"ジム", u"リン", Side::Ally, UnitStatus::Stored);
    Unit& second = *Units::Add(u"ジム", 0, Side::Ally);
    // This unit gets no pilot, which is why the last text below ends in a space with no name
    // behind it.
    second.Status = UnitStatus::Stored;
    carrier.LoadUnit(first);
    carrier.LoadUnit(second);
    // Another ally remains deployed, and the exact list below contains no 全滅 text.
    Crewed(u"ジム", u"ゲスト", Side::Ally, UnitStatus::Deployed);
    // The call does more than list texts: it also empties the carrier and destroys its load, which
    // the checks on status, HP and the count aboard confirm.
    const std::vector<Text> texts = world.EventTexts(u"破壊", {u"ケイ"});
    EXPECT_EQ(texts, (std::vector<Text>{u"破壊 ケイ", u"マップ攻撃破壊 リン", u"マップ攻撃破壊 "}));
    EXPECT_EQ(carrier.CountUnitOnBoard(), 0);
    EXPECT_EQ(first.Status, UnitStatus::Destroyed);
    EXPECT_EQ(second.HP(), 0);
}

TEST_F(ScriptWorldTest, AssigningToAPilotOnFootChangesNoUnit) {
    Unit& subject = Crewed(u"ジム", u"ケイ", Side::Ally, UnitStatus::Deployed);
    Pilots::Add(u"リン", 1, Side::Ally);
    subject.SetHP(300);
    subject.SetEN(40);
    Commands::SelectedUnit = &subject;
    // A known pilot who rides nothing names no unit; only a name nobody knows means the subject.
    ScriptRun run{Prologue(u"hp(誰か) = 7\nhp(リン) = 5\nen(リン) = 6\naction(リン) = 0")};
    ASSERT_TRUE(run.Run()) << run.errors();
    // The assignment through リン runs after the one through 誰か, so a 7 that survives shows that the
    // 5 went nowhere.
    EXPECT_EQ(subject.HP(), 7);
    EXPECT_EQ(subject.EN(), 40);
    EXPECT_EQ(subject.UsedAction, 0);
}

TEST_F(ScriptWorldTest, AssigningSPThroughAUnitWithoutAPilotEndsTheProgram) {
    const Unit& empty = *Units::Add(u"ジム", 0, Side::Ally);
    for (const TextView head : {u"sp", u"plana"}) {
        // The view keeps collecting messages, and the whole list is compared below, so the first
        // turn's error must not remain for the second.
        view.errors.clear();
        ScriptRun run{Prologue(Concat(head, u"(", empty.ID, u") = 5"))};
        EXPECT_FALSE(run.Run()) << ToUtf8(head);
        EXPECT_EQ(view.errors, std::vector<Text>{u"ユニット「ジム」にパイロットが乗っていません"});
    }
}

// A dead pilot answers to no name, as for hp(): its name means the subject's commander.
TEST_F(ScriptWorldTest, AssigningSPByADeadPilotsNameReachesTheSubjectsCommander) {
    Unit& subject = Crewed(u"ジム", u"ケイ", Side::Ally, UnitStatus::Deployed);
    Pilot& kei = *subject.MainPilot();
    Pilot& rin = *Pilots::Add(u"リン", 1, Side::Ally);
    rin.Alive = false;
    // Noted beforehand because the new value on ケイ alone would not show whether リン was written as
    // well.
    const int rinsSP = rin.SP();
    Commands::SelectedUnit = &subject;
    ScriptRun run{Prologue(u"sp(リン) = 7")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(kei.SP(), 7);
    EXPECT_EQ(rin.SP(), rinsSP);
}

TEST_F(ScriptWorldTest, AnArgumentNamesAUnitByIdentifierOrByItsPilot) {
    Unit& unit = Crewed(u"ジム", u"ケイ", Side::Ally, UnitStatus::Deployed);
    Pilots::Add(u"リン", 1, Side::Ally);
    EXPECT_EQ(world.UnitOfArgument(unit.ID, false), &unit);
    EXPECT_EQ(world.UnitOfArgument(u"ケイ", false), &unit);
    // The flag decides about a pilot who rides nothing: true accepts that and gives null, false
    // makes it a ScriptError.
    EXPECT_EQ(world.UnitOfArgument(u"リン", true), nullptr);
    EXPECT_THROW(world.UnitOfArgument(u"リン", false), ScriptError);
    EXPECT_THROW(world.PilotOfArgument(u"誰か"), ScriptError);
    // A pilot out of play is found by nobody's name but its own, and a command refuses it.
    Pilot& mina = *Pilots::Add(u"ミナ", 1, Side::Ally);
    // The flag does not soften this case: even with true, the name of a dead pilot throws instead
    // of giving null.
    mina.Alive = false;
    EXPECT_THROW(world.PilotOfArgument(u"ミナ"), ScriptError);
    EXPECT_THROW(world.UnitOfArgument(u"ミナ", true), ScriptError);
}

}  // namespace
}  // namespace qel::units_tests
