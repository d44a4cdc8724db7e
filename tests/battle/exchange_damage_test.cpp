// One attack from the roll to the damage: the figures, the number of hits, the narration of the
// result and the order in which the dice are drawn.
#include "battle/attack.h"
#include "battle/special_powers/special_powers.h"
#include "exchange_fixture.h"
#include "map/map_grid.h"
#include "script/variables.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/selection.h"

namespace qel::exchange_tests {
namespace {

class ExchangeDamage : public ExchangeTest {
protected:
    Unit& attacker = Make(u"標準機", Side::Ally, 5, 5);
    Unit& target = Make(u"標準機", Side::Enemy, 5, 6);
    // Hit at 60 %.
    Unit& quick = Make(u"高速機", Side::Enemy, 6, 5);
};

void Calm(Unit& unit) { unit.MainPilot()->SetMoraleRaw(100); }

// The hundred-sided rolls: the critical, then one per hit. The critical is drawn before anything
// else, the hits after the dodges' own rolls, and the roll of the attribute 再 for a re-attack
// last of all.
constexpr int kMissCritical = 100;
constexpr int kLand = 1;
constexpr int kMiss = 100;

TEST_F(ExchangeDamage, AHitBelowTenIsRaisedToTenUnlessTheScenarioLowersTheFloor) {
    struct Case {
        const char16_t* option;
        int damage;
    };
    const Case cases[] = {{nullptr, 10}, {u"ダメージ下限１", 5}, {u"ダメージ下限解除", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option ? ToUtf8(c.option) : "no option");
        if (c.option) DefineOption(c.option);
        Unit& fortress = Make(u"堅牢機", Side::Enemy, 4, 5);
        Rolls({kMissCritical, kLand});
        Attack(attacker, Rifle, fortress, u"", u"", false);
        EXPECT_EQ(fortress.MaxHP() - fortress.HP(), c.damage);
        if (c.option) Expression::UndefineVariable(Concat(u"Option(", c.option, u")"));
        fortress.Status = UnitStatus::Away;
        Map::UnitGrid(4, 5) = nullptr;
    }
}

TEST_F(ExchangeDamage, TheWorkedExampleTakes1800AndHalfWhenGuarding) {
    // Power 2000 × 1.2 on open ground against armour 500 × 1.2.
    Rolls({kMissCritical, kLand});
    Attack(attacker, Rifle, target, u"", u"", false);
    EXPECT_EQ(target.HP(), 3200);
    EXPECT_EQ(LastSaid(), u"標準機は[1800]のダメージを受けた。;残りＨＰは3200（損傷率 = 36％）");
    ASSERT_FALSE(sidesAsked.empty());
    EXPECT_EQ(sidesAsked.front(), 100);
    EXPECT_EQ(sidesAsked.back(), 16);
    EXPECT_EQ(CountAsked(16), 1);
    const int hundredsForOneHit = CountAsked(100);
    // Being hit raises the target's morale, which strengthens its armour.
    EXPECT_EQ(target.MainPilot()->Morale(), 101);

    Calm(target);
    Rolls({kMissCritical, kLand});
    Attack(attacker, Rifle, target, u"", u"防御", false);
    EXPECT_EQ(CountAsked(100), hundredsForOneHit);
    EXPECT_EQ(target.HP(), 2300);
    EXPECT_EQ(LastSaid(),
              u"標準機は防御行動をとった。;標準機は[900]のダメージを受けた。;残りＨＰは2300（損傷率 = 54％）");
}

TEST_F(ExchangeDamage, ALeaderlyAttackIsCriticalWhateverTheRoll) {
    Rolls({kMissCritical, kLand});
    Attack(attacker, Rifle, target, u"統率", u"", false);
    EXPECT_EQ(target.HP(), 5000 - 2700);
    EXPECT_EQ(LastSaid(), u"クリティカル！;標準機は[2700]のダメージを受けた。;残りＨＰは2300（損傷率 = 54％）");
    DefineOption(u"ダメージ倍率低下");
    Calm(target);
    Rolls({kMissCritical, kLand});
    Attack(attacker, Rifle, target, u"統率", u"", false);
    EXPECT_EQ(target.HP(), 2300 - 2160);
}

TEST_F(ExchangeDamage, EachHitOfAMultiHitWeaponIsRolledAndAtLeastOneIsMade) {
    Rolls({kMissCritical, kLand});
    Attack(attacker, Rifle, quick, u"", u"", false);
    const int hundredsForOneHit = CountAsked(100);
    Calm(quick);
    quick.SetHP(5000);
    Rolls({kMissCritical, kLand, kMiss, kLand});
    Attack(attacker, Triple, quick, u"", u"", false);
    EXPECT_EQ(CountAsked(100), hundredsForOneHit + 2);
    EXPECT_EQ(quick.HP(), 5000 - 1200);
    EXPECT_EQ(LastSaid(), u"2回命中し、高速機は[1200]のダメージを受けた。;残りＨＰは3800（損傷率 = 24％）");

    // A level that rounds to nothing still strikes once, and lands its whole damage.
    Calm(quick);
    Rolls({kMissCritical, kLand});
    Attack(attacker, Glancing, quick, u"", u"", false);
    EXPECT_EQ(CountAsked(100), hundredsForOneHit);
    EXPECT_EQ(quick.HP(), 3800 - 1800);
}

TEST_F(ExchangeDamage, ASureDodgeTriesNoDodgeFeatureButEveryHitIsRolled) {
    target.MakeSpecialPowerInEffect(u"見切り");
    Rolls({kLand, kLand, kLand, kLand});
    Attack(attacker, Triple, target, u"", u"", false);
    EXPECT_EQ(target.HP(), 5000);
    EXPECT_EQ(LastSaid(), u"標準機は攻撃をかわした。");
    // The critical and three hits; no coin of the afterimages.
    EXPECT_EQ(CountAsked(100), 4);
    EXPECT_EQ(CountAsked(2), 0);
}

TEST_F(ExchangeDamage, AMissShowsItsOwnTextAndDropsTheReaction) {
    struct Case {
        TextView defMode;
        TextView text;
    };
    for (const Case& c :
         {Case{u"", u"高速機は攻撃をかわした。"}, Case{u"回避", u"高速機は回避運動をとり、攻撃をかわした。"},
          Case{u"防御", u"高速機は防御行動をとったが、攻撃は外れた。"}}) {
        Rolls({kMissCritical, kMiss});
        Attack(attacker, Rifle, quick, u"", c.defMode, false);
        EXPECT_EQ(quick.HP(), 5000) << ToUtf8(c.defMode);
        EXPECT_EQ(LastSaid(), c.text);
    }
    for (const Text& said : Said()) EXPECT_FALSE(Contains(said, u"回避運動をとった。")) << ToUtf8(said);
}

TEST_F(ExchangeDamage, ADestroyedTargetRollsForAHeroUnlessAnEventStrikes) {
    target.SetHP(1000);
    Rolls({kMissCritical, kLand});
    Attack(attacker, Rifle, target, u"", u"", false);
    EXPECT_EQ(target.Status, UnitStatus::Destroyed);
    ASSERT_FALSE(sidesAsked.empty());
    EXPECT_EQ(sidesAsked.back(), 16) << "the hero's roll, made for a pilot without the skill too";
    EXPECT_EQ(CountAsked(16), 1);
    EXPECT_EQ(LastSaid(), u"標準機は[1000]のダメージを受け破壊された。");
    // 3 for the kill and 1 as a pilot of the winning side; the other side's ordinary pilot keeps its own.
    EXPECT_EQ(attacker.MainPilot()->Morale(), 104);

    Unit& other = Make(u"標準機", Side::Enemy, 6, 5);
    other.SetHP(1000);
    Rolls({kMissCritical, kLand});
    Attack(attacker, Rifle, other, u"", u"", true);
    EXPECT_EQ(other.Status, UnitStatus::Destroyed);
    EXPECT_EQ(CountAsked(16), 0);
}

TEST_F(ExchangeDamage, NearDeathLeavesALittleWithoutRollingAHit) {
    attacker.MakeSpecialPowerInEffect(u"瀕死");
    target.SetHP(10);
    Rolls({kMissCritical});
    Attack(attacker, Rifle, target, u"", u"", false);
    EXPECT_EQ(target.HP(), 10);
    // The critical and the re-attack only: no hit is rolled, no dodge or effect is tried.
    EXPECT_EQ(sidesAsked, (std::vector<int>{100, 16}));
    DefineOption(u"ダメージ下限１");
    target.SetHP(2);
    Attack(attacker, Rifle, target, u"", u"", false);
    EXPECT_EQ(target.HP(), 1);
}

TEST_F(ExchangeDamage, DrainAndKillOnlyWeapons) {
    attacker.SetHP(3000);
    Rolls({kMissCritical, kLand});
    Attack(attacker, Bleeder, target, u"", u"", false);
    EXPECT_EQ(target.HP(), 3200);
    EXPECT_EQ(attacker.HP(), 3000 + 1800 / 4);

    // A weapon that only kills leaves a target it cannot destroy untouched.
    Rolls({kMissCritical, kLand});
    Attack(attacker, Killer, target, u"", u"", false);
    EXPECT_EQ(target.HP(), 3200);
    EXPECT_EQ(LastSaid(), u"標準機は攻撃による影響を受けなかった。");
    target.SetHP(1500);
    Rolls({kMissCritical, kLand});
    Attack(attacker, Killer, target, u"", u"防御", false);
    EXPECT_EQ(target.Status, UnitStatus::Destroyed) << "a kill-only weapon is not halved by a guard";
}

}  // namespace
}  // namespace qel::exchange_tests

namespace qel::exchange_tests {
namespace {

TEST_F(ExchangeDamage, ARevivingPowerWorksInAnEventAttackToo) {
    SpecialPowers::InstallActions();
    struct Uninstall {
        ~Uninstall() { SetUnitActions(nullptr); }
    } uninstall;
    Unit& phoenix = Make(u"標準機", Side::Enemy, 4, 5, u"英雄者(ザコ)");
    phoenix.MakeSpecialPowerInEffect(u"不死鳥");
    phoenix.SetHP(1000);
    Rolls({kMissCritical, kLand});
    Attack(attacker, Rifle, phoenix, u"", u"", true);
    EXPECT_EQ(phoenix.Status, UnitStatus::Deployed);
    EXPECT_EQ(phoenix.HP(), phoenix.MaxHP());
    EXPECT_FALSE(phoenix.IsSpecialPowerInEffect(u"不死鳥"));
    // No hero's roll: the power raised it first. The one roll of sixteen is the second strike's.
    EXPECT_EQ(CountAsked(16), 1);
}

TEST_F(ExchangeDamage, AHeroRisesAgainOnARollOfItsLevel) {
    // Away from its allies, whose offers of cover would draw dice of their own.
    Unit& hero = Make(u"標準機", Side::Enemy, 8, 8, u"英雄者(ザコ)");
    hero.SetHP(1000);
    // The other rolls: the dodge's of two sides, then the hero's of sixteen.
    Rolls({kMissCritical, kLand}, {2, 3});
    Attack(attacker, Rifle, hero, u"", u"", false);
    EXPECT_EQ(hero.Status, UnitStatus::Deployed);
    EXPECT_EQ(hero.HP(), 2500);
    // Ten for rising again, one for having been hit.
    EXPECT_EQ(hero.MainPilot()->Morale(), 100 + 10 + 1);
    EXPECT_EQ(LastSaid(), u"英雄者の熱き英雄の心が[標準機]を復活させた！");

    hero.SetHP(1000);
    Rolls({kMissCritical, kLand}, {2, 4});
    Attack(attacker, Rifle, hero, u"", u"", false);
    EXPECT_EQ(hero.Status, UnitStatus::Destroyed);
}

TEST_F(ExchangeDamage, APartWithALevelIsShedOnARollOfTenALevel) {
    for (const int roll : {50, 51}) {
        Unit& parted = Make(u"半分離機", Side::Enemy, 8, 8);
        parted.SetHP(1000);
        // The critical, the hit, the rolls of theft and learning made for every hit, then the part's.
        Rolls({kMissCritical, kLand, 100, 100, roll});
        Attack(attacker, Rifle, parted, u"", u"", false);
        EXPECT_EQ(parted.CurrentForm().Name(), roll <= 50 ? u"コア機" : u"半分離機") << "roll " << roll;
        parted.CurrentForm().Status = UnitStatus::Away;
        Map::UnitGrid(8, 8) = nullptr;
    }
}

TEST_F(ExchangeDamage, ADestroyedUnitShedsItsPartAndTheRestStandsOn) {
    Unit& parted = Make(u"分離機", Side::Enemy, 8, 8);
    parted.SetHP(1000);
    Rolls({kMissCritical, kLand});
    Attack(attacker, Rifle, parted, u"", u"", false);
    Unit& core = parted.CurrentForm();
    ASSERT_EQ(core.Name(), u"コア機");
    EXPECT_EQ(core.Status, UnitStatus::Deployed);
    EXPECT_EQ(core.HP(), core.MaxHP());
    EXPECT_EQ(core.UsedAction, 0) << "a part of the side not in its phase may act in its own";
    EXPECT_EQ(Map::UnitGrid(8, 8), &core);
    EXPECT_EQ(LastSaid(), u"分離機は破壊されたパーツを分離させた。");
    EXPECT_EQ(attacker.MainPilot()->Morale(), 100) << "no morale for a destruction that left a part";
}

}  // namespace
}  // namespace qel::exchange_tests

namespace qel::exchange_tests {
namespace {

TEST_F(ExchangeDamage, ADestructionMovesTheMoraleOfBothSidesByTheirTemper) {
    // The change of each bystander when the allies destroy an enemy, and when an enemy destroys
    // an ally; the option multiplies the temper of the allies who lost a unit, not the winners'.
    struct Bystander {
        const char16_t* pilot;
        Side side;
        int allyWins;
        int allyLoses;
        int allyLosesUnderOption;
    };
    const Bystander bystanders[] = {
        {u"一般兵(ザコ)", Side::Ally, 1, 0, 0},    {u"機械兵(ザコ)", Side::Ally, 0, 0, 0},
        {u"強気兵(ザコ)", Side::Ally, 1, 1, 5},    {u"超強気兵(ザコ)", Side::Ally, 1, 2, 10},
        {u"弱気兵(ザコ)", Side::Ally, 1, -1, -5},  {u"強気兵(ザコ)", Side::Enemy, 1, 1, 1},
        {u"超強気兵(ザコ)", Side::Enemy, 2, 1, 1}, {u"弱気兵(ザコ)", Side::Enemy, -1, 1, 1},
        {u"一般兵(ザコ)", Side::Enemy, 0, 1, 1},   {u"機械兵(ザコ)", Side::Enemy, 0, 0, 0},
        {u"強気兵(ザコ)", Side::Neutral, 0, 0, 0},
    };
    for (const bool fivefold : {false, true}) {
        if (fivefold) DefineOption(u"破壊時味方気力変化５倍");
        for (const bool allyWins : {true, false}) {
            SCOPED_TRACE(
                ToUtf8(Concat(fivefold ? u"under the option, " : u"", allyWins ? u"allies win" : u"allies lose")));
            std::vector<Pilot*> pilots;
            int y = 0;
            for (const Bystander& b : bystanders) {
                // Down the left and right edges, away from the fight.
                Unit& unit = Make(u"標準機", b.side, y < 10 ? 1 : 10, y % 10 + 1, b.pilot);
                ++y;
                pilots.push_back(unit.MainPilot());
            }
            Unit& winner = allyWins ? attacker : Make(u"標準機", Side::Enemy, 7, 7);
            Calm(winner);
            Unit& victim = allyWins ? Make(u"標準機", Side::Enemy, 5, 4) : Make(u"標準機", Side::Ally, 7, 8);
            victim.SetHP(1000);
            Rolls({kMissCritical, kLand});
            Attack(winner, Rifle, victim, u"", u"", false);
            ASSERT_EQ(victim.Status, UnitStatus::Destroyed);
            // Three for the kill, and one as a pilot of the winning side.
            EXPECT_EQ(winner.MainPilot()->Morale(), 100 + 3 + 1);
            for (std::size_t i = 0; i < pilots.size(); ++i) {
                const Bystander& b = bystanders[i];
                const int change = allyWins ? b.allyWins : fivefold ? b.allyLosesUnderOption : b.allyLoses;
                EXPECT_EQ(pilots[i]->Morale(), 100 + change)
                    << ToUtf8(b.pilot) << " of side " << static_cast<int>(b.side);
                pilots[i]->Unit->Status = UnitStatus::Away;
            }
            if (!allyWins) winner.Status = UnitStatus::Away;
            for (int row = 1; row <= 10; ++row) Map::UnitGrid(1, row) = Map::UnitGrid(10, row) = nullptr;
            Map::UnitGrid(7, 7) = nullptr;
        }
    }
}

TEST_F(ExchangeDamage, TheLeaderGetsTheMoraleOfADestructionBySupport) {
    Unit& supporter = Make(u"標準機", Side::Ally, 4, 6);
    target.SetHP(1000);
    Commands::AttackUnit = &attacker;
    Rolls({kMissCritical, kLand});
    Attack(supporter, Rifle, target, u"援護攻撃", u"", false);
    ASSERT_EQ(target.Status, UnitStatus::Destroyed);
    // Three for the kill to the leader; one to every pilot of the winning side.
    EXPECT_EQ(attacker.MainPilot()->Morale(), 104);
    EXPECT_EQ(supporter.MainPilot()->Morale(), 101);
}

TEST_F(ExchangeDamage, ARegeneratorRisesOnItsRollUnlessAPurifierStrikes) {
    struct Case {
        const char* what;
        const char16_t* attackerPilot;
        int weapon;
        int regenerationRoll;
        bool rises;
        std::vector<int> sixteens;
        const char16_t* text;
    };
    const Case cases[] = {
        {"a roll within the level",
         u"一般兵(ザコ)",
         Rifle,
         3,
         true,
         {16, 16},
         u"標準機は再生の力で一瞬にして復活した！"},
        {"a roll beyond it", u"一般兵(ザコ)", Rifle, 4, false, {16, 16}, u"標準機は[1000]のダメージを受け破壊された。"},
        {"a purifying weapon without a purifier",
         u"一般兵(ザコ)",
         Purifying,
         3,
         true,
         {16, 16},
         u"標準機は再生の力で一瞬にして復活した！"},
        {"a purifier prevents it, and nothing is rolled for it",
         u"浄化者(ザコ)",
         Purifying,
         1,
         false,
         {16},
         u"浄化者は浄化を行って[標準機]の復活を防いだ。"},
    };
    int x = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Away from everyone else, whose offers of help would draw dice of their own.
        Unit& striker = Make(u"標準機", Side::Ally, x, 1, c.attackerPilot);
        Unit& target = Make(u"標準機", Side::Enemy, x, 2, u"再生者(ザコ)");
        x += 3;
        target.SetHP(1000);
        // The dodge's roll of two sides; then the hero's, drawn for every pilot, and the regeneration's.
        Rolls({kMissCritical, kLand}, {2, 16, c.regenerationRoll});
        Attack(striker, c.weapon, target, u"", u"", false);
        EXPECT_EQ(target.Status, c.rises ? UnitStatus::Deployed : UnitStatus::Destroyed);
        if (c.rises) {
            EXPECT_EQ(target.HP(), 2500);
        }
        EXPECT_EQ(LastSaid(), c.text);
        std::vector<int> sixteens;
        for (const int sides : sidesAsked) {
            if (sides == 16) sixteens.push_back(sides);
        }
        // The re-attack's roll of sixteen is drawn only when the target still stands.
        if (c.rises) sixteens.pop_back();
        EXPECT_EQ(sixteens, c.sixteens);
    }
}

}  // namespace
}  // namespace qel::exchange_tests

namespace qel::exchange_tests {
namespace {

TEST_F(ExchangeDamage, AnEvadedReflectionIsHalvedTwice) {
    // 60 halved for the evasion and again for the reflection, each time in whole numbers.
    for (const int roll : {15, 16}) {
        quick.SetHP(5000);
        Rolls({kMissCritical, roll});
        Attack(attacker, Rifle, quick, u"反射", u"回避", false);
        EXPECT_EQ(quick.HP(), roll <= 15 ? 5000 - 1800 : 5000) << "roll " << roll;
    }
}

}  // namespace
}  // namespace qel::exchange_tests

namespace qel::exchange_tests {
namespace {

TEST_F(ExchangeDamage, ACounterThatBreaksTheAttackerLeavesTheRestOfTheHitUnsaid) {
    // The attacker fires a weapon of an item, which its remaining part still carries, with a shot
    // left for a second strike.
    Unit& parted = Make(u"分離機", Side::Ally, 1, 1);
    parted.AddItem(*Items::Add(u"連投弾"));
    const int w = parted.CountWeapon();
    parted.SetHP(1000);
    Unit& counter = Make(u"反撃機", Side::Enemy, 1, 2);
    // The critical and the hit; the counter's chance, its critical and its hit.
    Rolls({kMissCritical, kLand, 1, kMissCritical, kLand});
    Attack(parted, w, counter, u"", u"", false);
    ASSERT_EQ(parted.CurrentForm().Name(), u"コア機");
    EXPECT_EQ(counter.HP(), 5000 - 1800);
    EXPECT_EQ(LastSaid(), u"分離機は破壊されたパーツを分離させた。");
    // The destroyed attacker's roll as a hero and the counter's own roll for a second strike; the
    // broken attacker has none.
    EXPECT_EQ(CountAsked(16), 2);
}

}  // namespace
}  // namespace qel::exchange_tests
