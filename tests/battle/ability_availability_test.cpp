// Whether an ability may be used now, whom it may act on and change, and what one use costs.
#include "ability_fixture.h"
#include "map/map_grid.h"
#include "rules/availability.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::ability_tests {
namespace {

using Availability = AbilityTest;

// With nobody aboard, neither the energy nor the attributes are asked about: HealSpell costs 10 EN
// and passes at 0 EN, and Forbidden passes in spite of its attribute 禁. Only the disabling
// variable and the ability number still decide.
TEST_F(Availability, AUnitWithoutPilotsUsesWhatNoScriptDisables) {
    Unit& drone = Unmanned(u"支援機", 5, 5);
    drone.SetEN(0);
    EXPECT_TRUE(IsAbilityAvailable(drone, HealSpell, u"移動前"));
    EXPECT_TRUE(IsAbilityAvailable(drone, Forbidden, u"移動後"));
    Expression::DefineGlobalVariable(u"Disable(回復呪文)");
    EXPECT_FALSE(IsAbilityAvailable(drone, HealSpell, u"移動前"));
    // Ability numbers start at 1, so 0 names no ability and is refused even for a unit without
    // pilots.
    EXPECT_FALSE(IsAbilityAvailable(drone, 0, u"移動前"));
}

// The mode can settle the answer before the ordinary rules are reached, so the same ability gets
// different answers from one unit in one state.
TEST_F(Availability, ModesAnswerPartWay) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    // Charging is offered before the charge is complete; the status lists before the range rules.
    EXPECT_FALSE(IsAbilityAvailable(unit, ChargeOnly, u"移動前"));
    EXPECT_TRUE(IsAbilityAvailable(unit, ChargeOnly, u"チャージ"));
    // The completed charge is what opens ChargeOnly for real use: the question refused at the
    // start is asked again and now passes.
    unit.AddCondition(u"チャージ完了", 1);
    EXPECT_TRUE(IsAbilityAvailable(unit, ChargeOnly, u"移動前"));
    EXPECT_FALSE(IsAbilityAvailable(unit, Forbidden, u"移動前"));
    // Between stages the attribute 禁 no longer counts, although the same unit was refused just
    // before in the mode 移動前.
    EXPECT_TRUE(IsAbilityAvailable(unit, Forbidden, u"インターミッション"));
    // The arguments are name, lifetime, level and data; the data names the form. Update must
    // follow, since it turns the added condition into a feature that the availability rules can
    // see.
    unit.AddCondition(u"ノーマルモード付加", -1, 1, u"支援機");
    unit.Update();
    EXPECT_TRUE(IsAbilityAvailable(unit, TransformSelf, u"ステータス"));
    EXPECT_FALSE(IsAbilityAvailable(unit, TransformSelf, u"移動前"));
}

TEST_F(Availability, AfterMovingOnlyShortReachOrPostMoveAbilities) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    struct Case {
        int ability;
        bool before;
        bool after;
    };
    // The ranges are 1, 1, 3 and 0. ShortRange differs from Repair only by its attribute Ｑ, and
    // that alone bars it after a move. SelfOnly is barred too, so a range below 1 is no pass.
    const Case cases[] = {
        {Repair, true, true},
        {ShortRange, true, false},
        {LongRange, true, false},
        {SelfOnly, true, false},
    };
    for (const Case& c : cases) {
        // The ability number is printed on failure, because the cases share these two lines.
        EXPECT_EQ(IsAbilityAvailable(unit, c.ability, u"移動前"), c.before) << c.ability;
        EXPECT_EQ(IsAbilityAvailable(unit, c.ability, u"移動後"), c.after) << c.ability;
    }
}

TEST_F(Availability, StoresEnergyAndSealsMustAllowTheUse) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    // HealSpell costs 10 EN, so 9 and 10 are the two sides of the limit: having exactly the price
    // is enough.
    unit.SetEN(9);
    EXPECT_FALSE(IsAbilityAvailable(unit, HealSpell, u"移動前"));
    unit.SetEN(10);
    EXPECT_TRUE(IsAbilityAvailable(unit, HealSpell, u"移動前"));
    // Volley has 4 uses and no energy cost, so the empty stock is the only thing that can refuse
    // it.
    unit.SetStock(Volley, 0);
    EXPECT_FALSE(IsAbilityAvailable(unit, Volley, u"移動前"));
    // A seal with no turns left does not hold; 沈黙 silences spells.
    unit.AddCondition(u"術使用不能", -1);
    EXPECT_TRUE(IsAbilityAvailable(unit, HealSpell, u"移動前"));
    unit.AddCondition(u"沈黙", 1);
    EXPECT_FALSE(IsAbilityAvailable(unit, HealSpell, u"移動前"));
    // Unlike 術使用不能 above, a seal on an attribute holds even with a lifetime of -1. The 沈黙 still in
    // force plays no part, since LightRepair carries 光 and not 術.
    unit.AddCondition(u"光属性使用不能", -1);
    EXPECT_FALSE(IsAbilityAvailable(unit, LightRepair, u"移動前"));
}

TEST_F(Availability, ASharedChargeWaitsForTheWeaponThatCharges) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    EXPECT_TRUE(IsAbilityAvailable(unit, SharedCharge, u"移動前"));
    // The condition is named after the weapon 共有砲, which shares 共L1 with this ability. That common
    // level is why a charging weapon blocks an ability of another name.
    unit.AddCondition(u"共有砲充填中", 2);
    EXPECT_FALSE(IsAbilityAvailable(unit, SharedCharge, u"移動前"));
}

TEST_F(Availability, OneSummoningAtATime) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    EXPECT_TRUE(IsAbilityAvailable(unit, SummonFamiliar, u"移動前"));
    Unit& familiar = Unmanned(u"使い魔", 6, 5);
    unit.AddServant(familiar);
    EXPECT_FALSE(IsAbilityAvailable(unit, SummonFamiliar, u"移動前"));
    // The familiar is not taken off the list of servants; its status alone stops it from counting
    // as a summoning in progress.
    familiar.Status = UnitStatus::Waiting;
    EXPECT_TRUE(IsAbilityAvailable(unit, SummonFamiliar, u"移動前"));
}

TEST_F(Availability, AFormThatIsNotDefinedCannotStandAnywhere) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    EXPECT_TRUE(IsAbilityAvailable(unit, ShapeRepair, u"移動前"));
    unit.AddCondition(u"ノーマルモード付加", -1, 1, u"幻機");
    unit.Update();
    // Without the feature the ability is available, as the first check shows. This makes sure the
    // refusal below comes from the undefined form 幻機 and not from a condition that had no effect.
    ASSERT_TRUE(unit.IsFeatureAvailable(u"ノーマルモード"));
    // Asked without a message: an error window would be a question nobody answers.
    EXPECT_FALSE(IsAbilityAvailable(unit, ShapeRepair, u"移動前"));
    // The same condition now names a form that is defined, and the ability opens again.
    unit.AddCondition(u"ノーマルモード付加", -1, 1, u"標的機");
    unit.Update();
    EXPECT_TRUE(IsAbilityAvailable(unit, ShapeRepair, u"移動前"));
}

using Targets = AbilityTest;

TEST_F(Targets, APilotLevelMustBeAMultipleOfTheLevelOfTaiUnlessItRoundsToNought) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    Unit& thirty = Crewed(u"標的機", u"兵士(ザコ)", 6, 5, Side::Ally, 30);
    Unit& thirtyOne = Crewed(u"標的機", u"兵士(ザコ)", 4, 5, Side::Ally, 31);
    // 30 is 10 × 3, while 31 leaves 1 over.
    EXPECT_TRUE(IsAbilityApplicable(unit, LevelThree, thirty));
    EXPECT_FALSE(IsAbilityApplicable(unit, LevelThree, thirtyOne));
    // 対L0.4 rounds to 0, by which no remainder can be taken, so the restriction lapses and 31
    // passes.
    EXPECT_TRUE(IsAbilityApplicable(unit, LevelNought, thirtyOne));
    // Thirty is a multiple of minus three as well.
    EXPECT_TRUE(IsAbilityApplicable(unit, LevelMinusThree, thirty));
    EXPECT_FALSE(IsAbilityApplicable(unit, LevelMinusThree, thirtyOne));
}

TEST_F(Targets, TheUserItselfPassesEverythingButSupportOnly) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    // The technician has the default level of 10, which leaves 1 when divided by 3. As another
    // unit's target it would be refused; as the user it passes.
    EXPECT_TRUE(IsAbilityApplicable(unit, LevelThree, unit));
    EXPECT_FALSE(IsAbilityApplicable(unit, SupportOnly, unit));
}

TEST_F(Targets, ImmunityAndRepairRefusalKeepAbilitiesOff) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    Unit& immune = Crewed(u"光無効機", u"兵士(ザコ)", 6, 5);
    Unit& refusing = Crewed(u"修理不可機", u"兵士(ザコ)", 4, 5);
    EXPECT_FALSE(IsAbilityApplicable(unit, LightRepair, immune));
    EXPECT_TRUE(IsAbilityApplicable(unit, Repair, immune));
    // 修理不可機 lists 修理装置 by name. LongRange heals just as Repair does but is called 遠隔修理, so it
    // still passes.
    EXPECT_FALSE(IsAbilityApplicable(unit, Repair, refusing));
    EXPECT_TRUE(IsAbilityApplicable(unit, LongRange, refusing));
    EXPECT_TRUE(IsAbilityApplicable(unit, Supply, refusing));
}

// The conditions pile up on one unit, so the order of the steps matters: each check relies on what
// the earlier ones left behind.
TEST_F(Targets, EffectsDecideInOrder) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    Unit& whole = Crewed(u"標的機", u"兵士(ザコ)", 6, 5);
    EXPECT_FALSE(IsAbilityEffective(unit, Repair, whole));
    EXPECT_FALSE(IsAbilityEffective(unit, Supply, whole));
    // A negative recovery always counts; a level-less cure needs a curable condition with turns left.
    EXPECT_TRUE(IsAbilityEffective(unit, Drain, whole));
    EXPECT_FALSE(IsAbilityEffective(unit, CureAll, whole));
    whole.AddCondition(u"毒", -1);
    EXPECT_FALSE(IsAbilityEffective(unit, CureAll, whole));
    whole.AddCondition(u"技使用不能", 2);
    EXPECT_TRUE(IsAbilityEffective(unit, CureAll, whole));
    // Antidote cures only 毒 and 麻痺. The poison has a lifetime of -1 and 技使用不能 is not on the list,
    // so nothing here is left for it to cure.
    EXPECT_FALSE(IsAbilityEffective(unit, Antidote, whole));
    whole.SetHP(100);
    EXPECT_TRUE(IsAbilityEffective(unit, Repair, whole));
    // The target still has 100 of its 3000 HP and needs repair, but ゾンビ overrides that need.
    whole.AddCondition(u"ゾンビ", 2);
    EXPECT_FALSE(IsAbilityEffective(unit, Repair, whole));
    EXPECT_TRUE(IsAbilityEffective(unit, Haste, whole));
    whole.AddCondition(u"運動性ＵＰ", 2);
    EXPECT_FALSE(IsAbilityEffective(unit, Haste, whole));
}

TEST_F(Targets, OnlyFriendsAreHelped) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    Unit& npc = Crewed(u"標的機", u"兵士(ザコ)", 6, 5, Side::Npc);
    Unit& enemy = Crewed(u"標的機", u"兵士(ザコ)", 4, 5, Side::Enemy);
    // Both are damaged alike, so only the side can make the difference: an NPC counts as a friend
    // of an ally.
    npc.SetHP(100);
    enemy.SetHP(100);
    EXPECT_TRUE(IsAbilityEffective(unit, Repair, npc));
    EXPECT_FALSE(IsAbilityEffective(unit, Repair, enemy));
}

TEST_F(Targets, CopiesReachOneSizeUpOrDown) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    Unit& large = Crewed(u"大型機", u"兵士(ザコ)", 6, 5);
    Unit& huge = Crewed(u"巨大機", u"兵士(ザコ)", 4, 5);
    Unit& same = Crewed(u"標的機", u"兵士(ザコ)", 5, 6);
    // The user is of size M. L is one step away and passes, LL is two steps away and does not;
    // サイズ制限強 allows no step at all.
    EXPECT_TRUE(IsAbilityEffective(unit, CopyOther, large));
    EXPECT_FALSE(IsAbilityEffective(unit, CopyOther, huge));
    EXPECT_FALSE(IsAbilityEffective(unit, StrictCopy, large));
    EXPECT_TRUE(IsAbilityEffective(unit, StrictCopy, same));
    EXPECT_FALSE(IsAbilityEffective(unit, CopyOther, unit));
}

TEST_F(Targets, UsefulWhenSomeoneInRangeNeedsIt) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    // The distance is 2: inside the range of 3 of LongRange, outside the range of 1 of Repair.
    Unit& near = Crewed(u"標的機", u"兵士(ザコ)", 5, 7);
    EXPECT_FALSE(IsAbilityUseful(unit, LongRange, u"移動前"));
    near.SetHP(100);
    EXPECT_TRUE(IsAbilityUseful(unit, LongRange, u"移動前"));
    EXPECT_FALSE(IsAbilityUseful(unit, Repair, u"移動前"));
    // Being within range says nothing about need; that is asked separately by IsAbilityUseful.
    EXPECT_TRUE(IsTargetWithinAbilityRange(unit, LongRange, near));
    EXPECT_FALSE(IsTargetWithinAbilityRange(unit, Repair, near));
}

TEST_F(Targets, ReachableWhenTheMoveAreaComesWithinRange) {
    Unit& unit = Crewed(u"支援機", u"技師", 1, 1);
    Unit& far = Crewed(u"標的機", u"兵士(ザコ)", 9, 9);
    // The move area is read from the map mask, so the test marks a single square by hand. From (6,
    // 9) the target at (9, 9) is 3 away, enough for LongRange and too far for Repair.
    Map::ClearMask();
    Map::MaskData(6, 9) = Map::kInArea;
    EXPECT_TRUE(IsTargetReachableForAbility(unit, LongRange, far));
    EXPECT_FALSE(IsTargetReachableForAbility(unit, Repair, far));
}

using Price = AbilityTest;

TEST_F(Price, AVolleyLeavesItsCompanionsTheSameShareDroppingTheFraction) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    // UseAbility is given no target: these tests look only at what the user pays. The companions
    // checked below do not carry 斉 themselves; the attribute on the ability used is enough.
    UseAbility(unit, Volley);
    EXPECT_EQ(unit.Stock(Volley), 3);
    // Every other ability keeps at most its maximum × 3 ÷ 4: 4 gives 3, 2 gives 1.
    EXPECT_EQ(unit.Stock(VolleyPartner), 3);
    EXPECT_EQ(unit.Stock(SharedCharge), 1);
}

TEST_F(Price, EnergyHealthAndExhaustionArePaid) {
    Unit& unit = Crewed(u"支援機", u"技師", 5, 5);
    UseAbility(unit, Wasting);
    // The price is 10 of 100 EN, and 失L2 takes two tenths of 3000 HP, which is 600. 消 leaves 消耗
    // for one turn.
    EXPECT_EQ(unit.EN(), 90);
    EXPECT_EQ(unit.HP(), 2400);
    EXPECT_EQ(unit.ConditionLifetime(u"消耗"), 1);
}

TEST_F(Price, TheSpiritPowerLeftIsRoundedRatherThanTheCost) {
    Unit& unit = Crewed(u"支援機", u"霊媒", 5, 5);
    Pilot& medium = *unit.MainPilot();
    medium.SetPlana(11);
    // 11 less 5 × 1.1 is 5.5, which rounds to the even 6; a rounded cost of 6 would leave 5.
    UseAbility(unit, SpiritRepair);
    EXPECT_EQ(medium.Plana(), 6);
}

}  // namespace
}  // namespace qel::ability_tests
