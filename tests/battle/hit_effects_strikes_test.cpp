// Automatic counters and additional attacks: when each fires, what it costs and says, which dice
// it draws, and the depth at which strikes that set each other off stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/scope.h"
#include "battle/attack.h"
#include "battle/effects/hit_effects.h"
#include "battle/effects/strike_chain.h"
#include "harness/printers.h"
#include "hit_effects_fixture.h"
#include "map/map_grid.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::hit_effects_tests {
namespace {

// The weapons of every unit but the attacker.
constexpr int kCounterGun = 1;
constexpr int kChaseGun = 2;

class Strikes : public HitEffectsTest {
protected:
    Strikes() : attacker(Make(u"攻撃機", 4, 5)) {}

    /// Whether the defender's counter fired: it is narrated.
    bool Countered(Unit& defender, int dmg, TextView attackMode = {}, TextView defMode = {}, int w = Plain) {
        said_ = Said().size();
        rolled_ = Rolls().size();
        Unit* target = &defender;
        CheckAutoAttack(attacker, w, target, attackMode, defMode, dmg, false);
        return Said().size() > said_;
    }
    /// Whether the chaser made its additional attack on the attacker: it is narrated.
    bool Chased(Unit& chaser, int dmg, TextView attackMode = {}) {
        said_ = Said().size();
        rolled_ = Rolls().size();
        Unit* target = &attacker;
        CheckAdditionalAttack(chaser, kCounterGun, target, false, attackMode, {}, dmg);
        return Said().size() > said_;
    }
    /// The first narration of the last strike; the strike's own exchange follows it.
    Text FirstSaid() const { return Said().at(said_); }
    /// The rolls of the last strike, its own exchange's included.
    std::size_t RolledSince() const { return Rolls().size() - rolled_; }
    /// The feature's own chance is the first roll of the strike.
    int FirstRollSides() const { return Rolls().at(rolled_).sides; }

    Unit& attacker;
    std::size_t said_ = 0;
    std::size_t rolled_ = 0;
};

TEST_F(Strikes, ACounterFiresWithItsWeaponAndSaysSo) {
    Unit& defender = Make(u"反撃機", 5, 5, Side::Enemy);
    FixDice({}, 100);
    EXPECT_TRUE(Countered(defender, 1000));
    EXPECT_EQ(defender.EN(), 190);
    EXPECT_EQ(FirstSaid(), u"反撃機は反撃砲で反撃した。");
    EXPECT_EQ(FirstRollSides(), 100);
}

TEST_F(Strikes, ACounterOfLevelTwoStandsAThousandDamage) {
    Unit& defender = Make(u"反撃機", 5, 5, Side::Enemy);
    FixDice({}, 1);
    EXPECT_TRUE(Countered(defender, 1000));
    EXPECT_FALSE(Countered(defender, 1001));
    // The die is drawn all the same.
    EXPECT_EQ(RolledSince(), 1U);
    // Written without a level it stands anything.
    Unit& unlimited = Make(u"全自動反撃機", 4, 4, Side::Enemy);
    EXPECT_TRUE(Countered(unlimited, 4'000'000));
}

TEST_F(Strikes, NothingAnswersSomeAttacks) {
    Unit& defender = Make(u"反撃機", 5, 5, Side::Enemy);
    for (const TextView mode : {u"自動反撃", u"反射", u"当て身技"}) {
        FixDice({}, 1);
        EXPECT_FALSE(Countered(defender, 0, mode)) << ToUtf8(mode);
        EXPECT_TRUE(Rolls().empty());
    }
}

TEST_F(Strikes, ACounterNeedsTheDefenderToActUnlessFullyAutomatic) {
    Unit& defender = Make(u"反撃機", 5, 5, Side::Enemy);
    Unit& automatic = Make(u"全自動反撃機", 5, 4, Side::Enemy);
    for (Unit* unit : {&defender, &automatic}) unit->AddCondition(u"行動不能", 2);
    ASSERT_EQ(defender.MaxAction(), 0);
    FixDice({}, 1);
    EXPECT_FALSE(Countered(defender, 0));
    Place(automatic, 5, 5);
    EXPECT_TRUE(Countered(automatic, 0));
}

TEST_F(Strikes, ACounterOfTheSideInPhaseInsideAnEnemysStrikeKeepsTheBattlesGuardRecords) {
    const ScopedValue phase{Qel::Phase, Text{u"味方"}};
    Unit& ally = Make(u"全自動反撃機", 5, 5, Side::Ally);
    Unit& enemy = Make(u"攻撃機", 6, 5, Side::Enemy);
    // What an earlier strike of the battle left behind.
    Commands::SupportGuardUnit = &attacker;
    Commands::SupportGuardUnit2 = &attacker;
    FixDice({}, 1);
    Attack(enemy, Plain, ally, u"", u"", false);
    ASSERT_LT(enemy.HP(), enemy.MaxHP()) << "the ally's counter fired";
    EXPECT_EQ(Commands::SupportGuardUnit, &attacker);
    EXPECT_EQ(Commands::SupportGuardUnit2, &attacker);
}

TEST_F(Strikes, AManualCounterWorksOnlyWhenTheDefenderGuards) {
    Unit& defender = Make(u"手動反撃機", 5, 5, Side::Enemy);
    FixDice({}, 1);
    EXPECT_FALSE(Countered(defender, 0, {}, u"回避"));
    EXPECT_TRUE(Countered(defender, 0, {}, u"防御"));
}

TEST_F(Strikes, ACounterWeaponOutOfRangeIsSkippedAfterItsDie) {
    Unit& defender = Make(u"反撃機", 6, 5, Side::Enemy);
    FixDice({}, 1);
    EXPECT_FALSE(Countered(defender, 0));
    EXPECT_EQ(Rolls().size(), 1U);
}

TEST_F(Strikes, EachCounterFeatureFiresOnItsOwn) {
    Unit& defender = Make(u"二重反撃機", 5, 5, Side::Enemy);
    FixDice({}, 1);
    const std::size_t said = Said().size();
    Unit* target = &defender;
    CheckAutoAttack(attacker, Plain, target, {}, {}, 0, false);
    const std::vector<Text> all = Said();
    const auto counters = std::count_if(all.begin() + static_cast<std::ptrdiff_t>(said), all.end(),
                                        [](const Text& text) { return text.ends_with(u"で反撃した。"); });
    EXPECT_EQ(counters, 2);
    EXPECT_EQ(target, &defender);
}

TEST_F(Strikes, WhatACounterAsksOfTheAttackAndTheDefender) {
    struct Case {
        TextView unit;
        int w;
        int dmg;
        bool fires;
    };
    const Case cases[] = {
        // A counter that close combat gets through.
        {u"近接無効反撃機", Plain, 0, true},
        {u"近接無効反撃機", Slash, 0, false},
        // Only the attributes of its list set it off.
        {u"射撃反撃機", Slash, 0, true},
        {u"射撃反撃機", Plain, 0, false},
        // A skill bonus of nothing leaves the limit of the level, unless the skill is required.
        {u"霊力反撃機", Plain, 1000, true},
        {u"霊力反撃機", Plain, 1001, false},
        {u"能力必要反撃機", Plain, 0, false},
        // The pilot's morale is below what the feature needs.
        {u"気力反撃機", Plain, 0, false},
    };
    for (const Case& c : cases) {
        Unit& defender = Make(c.unit, 5, 5, Side::Enemy);
        FixDice({}, 1);
        EXPECT_EQ(Countered(defender, c.dmg, {}, {}, c.w), c.fires) << ToUtf8(c.unit) << " " << c.w << " " << c.dmg;
        // One die for the feature; a counter that fires goes on to its own exchange.
        if (c.fires) {
            EXPECT_EQ(FirstRollSides(), 100);
        } else {
            EXPECT_EQ(RolledSince(), 1U);
        }
        Map::UnitGrid(5, 5) = nullptr;
        defender.Status = UnitStatus::Waiting;
    }
}

TEST_F(Strikes, ACounterOfTheSameKindNextToItCancelsOrWeakensOne) {
    Unit& countering = Make(u"反撃機", 6, 6, Side::Ally);
    const auto fires = [&](TextView unit, int dmg) {
        Unit& defender = Make(unit, 6, 5, Side::Enemy);
        Unit* target = &defender;
        const std::size_t said = Said().size();
        FixDice({}, 1);
        CheckAutoAttack(countering, kChaseGun, target, {}, {}, dmg, false);
        Map::UnitGrid(6, 5) = nullptr;
        defender.Status = UnitStatus::Waiting;
        return Said().size() > said;
    };
    EXPECT_FALSE(fires(u"相殺反撃機", 0));
    // Level 2 less the attacker's 2 leaves nothing.
    EXPECT_FALSE(fires(u"中和反撃機", 0));
    // Not next to each other, neither works.
    Place(countering, 6, 7);
    EXPECT_TRUE(fires(u"相殺反撃機", 0));
}

TEST_F(Strikes, AnAdditionalAttackFiresWithItsWeaponAndSaysSo) {
    Unit& chaser = Make(u"追撃機", 5, 5, Side::Enemy);
    FixDice({}, 100);
    EXPECT_TRUE(Chased(chaser, 0));
    // Each additional attack may set off another, for 20 EN each, until the EN runs out.
    EXPECT_EQ(chaser.EN(), 0);
    EXPECT_EQ(FirstSaid(), u"追撃機はさらに[追撃砲]で攻撃を加えた。");
}

TEST_F(Strikes, AdditionalAttacksThatAreLimited) {
    Unit& unchained = Make(u"連鎖不可追撃機", 5, 5, Side::Enemy);
    Unit& onHit = Make(u"命中時追撃機", 5, 4, Side::Enemy);
    struct Case {
        Unit* chaser;
        int dmg;
        TextView mode;
        bool fires;
    };
    const Case cases[] = {
        {&unchained, 0, {}, true},
        {&unchained, 0, u"追加攻撃", false},
        {&onHit, 0, {}, false},
        {&onHit, 1, {}, true},
    };
    for (const Case& c : cases) {
        FixDice({}, 1);
        EXPECT_EQ(Chased(*c.chaser, c.dmg, c.mode), c.fires) << ToUtf8(c.chaser->Name()) << " " << c.dmg;
        if (c.fires) {
            EXPECT_EQ(FirstRollSides(), 100);
        } else {
            EXPECT_EQ(RolledSince(), 1U);
        }
    }
}

TEST_F(Strikes, TheTriggerOfAnAdditionalAttack) {
    Unit& named = Make(u"名指し追撃機", 5, 5, Side::Enemy);
    Unit& shooting = Make(u"射撃追撃機", 5, 4, Side::Enemy);
    FixDice({}, 1);
    for (Unit* chaser : {&named, &shooting}) {
        Unit* target = &attacker;
        const std::size_t said = Said().size();
        CheckAdditionalAttack(*chaser, kCounterGun, target, false, {}, {}, 0);
        ASSERT_GT(Said().size(), said) << ToUtf8(chaser->Name());
        EXPECT_TRUE(Said().at(said).ends_with(u"]で攻撃を加えた。")) << ToUtf8(chaser->Name());
    }
    // Named for another weapon, the first does not follow the chase gun.
    Unit* target = &attacker;
    const std::size_t said = Said().size();
    CheckAdditionalAttack(named, kChaseGun, target, false, {}, {}, 0);
    EXPECT_EQ(Said().size(), said);
}

TEST_F(Strikes, AnAdditionalAttackOutOfRangeIsSkippedAfterItsDie) {
    Unit& chaser = Make(u"追撃機", 9, 5, Side::Enemy);
    FixDice({}, 1);
    EXPECT_FALSE(Chased(chaser, 0));
    EXPECT_EQ(Rolls().size(), 1U);
}

TEST_F(Strikes, StrikesThatSetEachOtherOffStopAtFifty) {
    Unit& defender = Make(u"反撃機", 5, 5, Side::Enemy);
    Unit& chaser = Make(u"追撃機", 5, 4, Side::Enemy);
    std::vector<std::unique_ptr<Battle::ChainedStrike>> chain;
    while (Battle::ChainedStrikes < Battle::kMaxChainedStrikes - 1) {
        chain.push_back(std::make_unique<Battle::ChainedStrike>());
    }
    FixDice({}, 1);
    EXPECT_TRUE(Countered(defender, 0));
    EXPECT_TRUE(Chased(chaser, 0));
    // The strikes in progress are counted back down.
    EXPECT_EQ(Battle::ChainedStrikes, Battle::kMaxChainedStrikes - 1);

    chain.push_back(std::make_unique<Battle::ChainedStrike>());
    FixDice({}, 1);
    EXPECT_FALSE(Countered(defender, 0));
    EXPECT_FALSE(Chased(chaser, 0));
    EXPECT_TRUE(Rolls().empty());
}

}  // namespace
}  // namespace qel::hit_effects_tests
