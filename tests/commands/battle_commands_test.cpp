// Attack, MapAttack, MapAbility, UseAbility, SpecialPower and StopSummoning: the participants,
// weapons and selections that they hand to the battle, and their errors.
#include "base/dice.h"
#include "harness/printers.h"
#include "script/events.h"
#include "support/game_state.h"
#include "unit_world_fixture.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

using BattleCommandsTest = UnitWorldTest;

// Puts units on the fixture's map, runs single command lines that address them by ID, and checks
// what the battle leaves behind: hit points, powers in effect, the global selections and the error
// text. ErrorOf returns an empty text when a line reports nothing. Where a line names no unit, the
// command works with Event::SelectedUnitForEvent, so the tests set that before such lines. Make
// creates a unit without placing it, which gives the cases where a participant is not on the map.
TEST_F(BattleCommandsTest, AnAttackWithAnAbsentSideOnlyRedrawsTheMap) {
    Unit& attacker = Deployed(u"試作機", 1, 1);
    Unit& waiting = Make(u"試作機", Side::Enemy, {u"ハル"});
    // The weapon name does not exist either, yet no error comes: a side that is off the map ends
    // the command before the weapon matters.
    EXPECT_EQ(ErrorOf(Concat(u"Attack ", attacker.ID, u" 無い武器 ", waiting.ID, u" 自動")), u"");
    EXPECT_EQ(view.redraws, 1);
}

TEST_F(BattleCommandsTest, AnAttackNamesOnlyOrdinaryWeaponsAndPutsTheSelectionBack) {
    Unit& attacker = Deployed(u"試作機", 1, 1);
    Unit& defender = Deployed(u"試作機", 2, 1, Side::Enemy, {u"ハル"});
    const Text head = Concat(u"Attack ", attacker.ID, u" ");
    const Text tail = Concat(u" ", defender.ID, u" ");
    // The unit does have マップ砲, as the map attack test shows, but Attack treats a map weapon as
    // missing.
    EXPECT_EQ(ErrorOf(Concat(head, u"マップ砲", tail, u"防御")),
              Concat(u"ユニット「試作機」には武装「マップ砲」は存在しません"));
    // The word after the defender is its reaction. One that is no known reaction is taken as the
    // name of a weapon to counter with, hence the weapon error.
    EXPECT_EQ(ErrorOf(Concat(head, u"ビーム", tail, u"光線")), u"ユニット「試作機」には武装「光線」は存在しません");
    EXPECT_EQ(ErrorOf(Concat(head, u"ビーム", tail, u"防御 本気")), u"Attackコマンドのオプションが不正です");
    EXPECT_EQ(ErrorOf(Concat(head, u"ビーム")), u"Attackコマンドの引数の数が違います");

    // The defender and weapon 3 are deliberately not what this attack uses, so finding them
    // afterwards shows that the selection was put back.
    Commands::SelectedUnit = &defender;
    Commands::SelectedWeapon = 3;
    Run(Concat(head, u"ビーム", tail, u"ビーム 通常戦闘"));
    EXPECT_EQ(Commands::SelectedUnit, &defender);
    EXPECT_EQ(Commands::SelectedWeapon, 3);
    EXPECT_EQ(Qel::Phase, u"味方");
    EXPECT_FALSE(view.messageFormOpen);
}

TEST_F(BattleCommandsTest, AMapAttackAimsAtASquareInsideTheMap) {
    Unit& unit = Deployed(u"試作機", 5, 5);
    Event::SelectedUnitForEvent = &unit;
    // Coordinates outside the map are pulled to its nearest edge: 0 30 becomes 1, 10 here, and 12
    // 3 becomes 10, 3 below.
    Run(u"MapAttack マップ砲 0 30 通常戦闘");
    EXPECT_EQ(Commands::SelectedX, 1);
    EXPECT_EQ(Commands::SelectedY, 10);
    EXPECT_EQ(Commands::SelectedWeapon, 0);
    Run(Concat(u"MapWeapon ", unit.ID, u" マップ砲 12 3"));
    EXPECT_EQ(Commands::SelectedX, 10);
    EXPECT_EQ(Commands::SelectedY, 3);

    // ビーム is an ordinary weapon and 修理装置 an ordinary ability, so the map commands refuse both
    // names even though the unit has them.
    EXPECT_EQ(ErrorOf(u"MapAttack ビーム 1 1"), u"マップ攻撃名が間違っています");
    EXPECT_EQ(ErrorOf(u"MapAttack マップ砲 1"), u"MapAttackコマンドの引数の数が違います");
    EXPECT_EQ(ErrorOf(u"MapAbility 修理装置 1 1"), u"アビリティ名が間違っています");
    EXPECT_EQ(ErrorOf(u"MapAbility 広域修理 1"), u"MapAbilityコマンドの引数の数が違います");
    Event::SelectedUnitForEvent = &Make(u"試作機", Side::Ally, {u"ハル"});
    EXPECT_EQ(ErrorOf(u"MapAttack マップ砲 1 1"), u"試作機は出撃していません");
    EXPECT_EQ(ErrorOf(u"MapAbility 広域修理 1 1"), u"試作機は出撃していません");
}

TEST_F(BattleCommandsTest, UseAbilityFallsBackToTheUnitActingOnItself) {
    Unit& subject = Deployed(u"母艦機", 1, 1, Side::Ally, {u"ハル"});
    Unit& user = Deployed(u"試作機", 3, 3);
    // The event's unit is a different one, so the repair seen below must come from the unit named
    // in the line.
    Event::SelectedUnitForEvent = &subject;
    // Lowered first, since a repair at full hit points would not show.
    user.SetHP(100);
    Run(Concat(u"UseAbility ", user.ID, u" 修理装置"));
    EXPECT_GT(user.HP(), 100);
    EXPECT_EQ(user.Stock(1), 1);
    EXPECT_EQ(ErrorOf(Concat(u"UseAbility ", user.ID, u" 無い技")), u"アビリティ名が間違っています");
    EXPECT_EQ(ErrorOf(u"UseAbility"), u"UseAbilityコマンドの引数の数が違います");
}

TEST_F(BattleCommandsTest, ALastingPowerGoesOnTheTargetInTheNameOfTheUsersCommander) {
    Unit& user = Deployed(u"試作機", 1, 1);
    Unit& target = Deployed(u"試作機", 2, 2, Side::Ally, {u"ハル"});
    Run(Concat(u"SpecialPower ", user.ID, u" 集中 ", target.ID));
    EXPECT_TRUE(target.IsSpecialPowerInEffect(u"集中"));
    // The data kept with the power is the name of the user's pilot, アキ, and not that of the
    // target's own pilot, ハル.
    EXPECT_EQ(target.SpecialPowerData(u"集中"), u"アキ");
    EXPECT_FALSE(user.IsSpecialPowerInEffect(u"集中"));

    Event::SelectedUnitForEvent = &user;
    Run(Concat(u"Mind 挑発 ", target.ID));  // a taunt takes its target after its name
    EXPECT_TRUE(target.IsSpecialPowerInEffect(u"挑発"));
    Run(u"Mind 集中");
    EXPECT_TRUE(user.IsSpecialPowerInEffect(u"集中"));
}

// Without a target an immediate power aims at the event's opponent, and the battle's target of
// before comes back afterwards.
TEST_F(BattleCommandsTest, AnImmediatePowerAimsAtTheEventsOpponent) {
    Unit& user = Deployed(u"試作機", 1, 1);
    Unit& opponent = Deployed(u"試作機", 2, 2, Side::Enemy, {u"ハル"});
    Unit& other = Deployed(u"試作機", 3, 3, Side::Enemy, {u"ナツ"});
    Event::SelectedUnitForEvent = &user;
    Event::SelectedTargetForEvent = &opponent;
    // With no earlier target there is nothing to put back, so the opponent stays selected. Once
    // other is selected, the same command must leave other in place.
    Commands::SelectedTarget = nullptr;
    user.SetHP(100);
    EXPECT_EQ(ErrorOf(u"SpecialPower 根性"), u"");
    EXPECT_GT(user.HP(), 100);
    EXPECT_EQ(Commands::SelectedTarget, &opponent);
    Commands::SelectedTarget = &other;
    EXPECT_EQ(ErrorOf(u"SpecialPower 根性"), u"");
    EXPECT_EQ(Commands::SelectedTarget, &other);
    EXPECT_EQ(ErrorOf(Concat(u"SpecialPower ", user.ID, u" 根性 ", opponent.ID)), u"");
    EXPECT_EQ(Commands::SelectedTarget, &other);
}

// Only a power that acts in the name of a pilot, or carries one to its target, needs a crew: a
// lasting power on the user itself goes on a unit without one. Asking for the missing commander
// ends the program, as it does everywhere.
TEST_F(BattleCommandsTest, APowerWithoutAPilotEndsTheProgramAndOneWithoutADefinitionIsAnError) {
    Unit& empty = Deployed(u"試作機", 1, 1, Side::Ally, {});
    Unit& target = Deployed(u"試作機", 2, 2, Side::Ally, {u"ハル"});
    Event::SelectedUnitForEvent = &empty;
    EXPECT_EQ(ErrorOf(u"SpecialPower 集中"), u"");
    EXPECT_TRUE(empty.IsSpecialPowerInEffect(u"集中"));
    const Text nobody = u"ユニット「試作機」にパイロットが乗っていません";
    // The first line is an immediate power used by the empty unit, the second a lasting power that
    // it would carry to another unit. Both need the commander's name.
    for (const Text& line : {Text{u"SpecialPower 根性"}, Concat(u"SpecialPower ", empty.ID, u" 集中 ", target.ID)}) {
        // Errors pile up in the view, so the list is emptied for the exact comparison below to see
        // one message per line.
        view.errors.clear();
        EXPECT_THROW(Run(line), ProgramExit) << ToUtf8(line);
        EXPECT_EQ(view.errors, std::vector<Text>{nobody}) << ToUtf8(line);
    }
    EXPECT_FALSE(target.IsSpecialPowerInEffect(u"集中"));
    EXPECT_EQ(ErrorOf(u"SpecialPower 奇跡"),
              u"SpecialPowerコマンドで指定されたスペシャルパワー「奇跡」が見つかりません");
    EXPECT_EQ(ErrorOf(u"SpecialPower"), u"SpecialPowerコマンドの引数の数が違います");
    EXPECT_EQ(ErrorOf(u"StopSummoning a b"), u"StopSummoningコマンドの引数の数が違います");

    // A removed unit whose only commander would be its additional pilot has nobody to use the power.
    Unit& removed = Make(u"指揮機", Side::Ally, {});
    removed.Status = UnitStatus::Discarded;
    Event::SelectedUnitForEvent = &removed;
    // Unlike the crewless unit above, this one gets an ordinary script error and the program goes
    // on.
    EXPECT_EQ(ErrorOf(u"SpecialPower 根性"), u"指定されたユニットにパイロットが乗っていません");
}

// With every roll at its lowest, every shot hits.
class SureHits {
public:
    SureHits() {
        LoadDice([](int) { return 1; });
    }
    // Takes the fixed roll away again however the test is left, so that later tests do not inherit
    // it.
    ~SureHits() { LoadDice({}); }
};

TEST_F(BattleCommandsTest, TheDefenderCountersOnlyWhenItsReactionAllows) {
    // Needs a name: a temporary would be destroyed at the end of this statement, and the dice
    // would be back to normal before the first attack.
    const SureHits hits;
    Unit& attacker = Deployed(u"試作機", 1, 1);
    Unit& defender = Deployed(u"試作機", 2, 1, Side::Enemy, {u"ハル"});
    const Text head = Concat(u"Attack ", attacker.ID, u" ビーム ", defender.ID, u" ");
    Run(Concat(head, u"反撃不能"));
    EXPECT_LT(defender.HP(), defender.MaxHP());
    EXPECT_EQ(attacker.HP(), attacker.MaxHP());

    Run(Concat(head, u"ビーム"));
    EXPECT_LT(attacker.HP(), attacker.MaxHP());
    const int hpAfterCounter = attacker.HP();

    // With 1 hit point left, the sure hit brings the defender down before it can answer. The
    // reaction is the same ビーム that countered above, so the attacker's unchanged hit points show
    // that a fallen defender does not shoot.
    defender.SetHP(1);
    Run(Concat(head, u"ビーム"));
    EXPECT_NE(defender.Status, UnitStatus::Deployed);
    EXPECT_EQ(attacker.HP(), hpAfterCounter);
}

}  // namespace
}  // namespace qel
