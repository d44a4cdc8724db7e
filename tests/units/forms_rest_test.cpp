#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "harness/printers.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "script/variables.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

class RestTest : public FormsTest {
protected:
    RestTest() {
        LoadMap();
        Qel::Phase = u"味方";
        Qel::Turn = 2;
    }
    static int Count(const std::vector<Text>& said, TextView text) {
        return static_cast<int>(std::ranges::count(said, Text{text}));
    }
};

TEST_F(RestTest, NothingHappensInTheFirstAlliedPhase) {
    Qel::Turn = 1;
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    unit.AddCondition(u"毒", 3);
    unit.Rest();
    EXPECT_EQ(unit.HP(), unit.MaxHP());
    EXPECT_EQ(unit.ConditionLifetime(u"毒"), 3);
}

TEST_F(RestTest, PoisonTakesATenthAndNeverTheLastHP) {
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    unit.AddCondition(u"毒", 3);
    unit.Rest();
    EXPECT_EQ(unit.HP(), 1800);
    EXPECT_EQ(unit.ConditionLifetime(u"毒"), 2);
    unit.SetHP(5);
    unit.AddCondition(u"死の宣告", 1);
    unit.Rest();
    EXPECT_EQ(unit.HP(), 1);
}

TEST_F(RestTest, PoisonFollowsTheUnitsDefencesAgainstIt) {
    struct Case {
        std::vector<TextView> defences;  // conditions that give a feature with the data 毒
        bool strongPoison;
        int hp;
    };
    const Case cases[] = {
        {{u"弱点付加"}, false, 1600},
        {{u"耐性付加"}, false, 1900},
        {{u"耐性付加", u"無効化付加"}, false, 2000},
        {{u"耐性付加", u"吸収付加"}, false, 2000},
        {{}, true, 1500},
        {{u"耐性付加"}, true, 1760},
    };
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    for (const Case& c : cases) {
        if (c.strongPoison) DefineGlobal(u"Option(毒効果大)");
        unit.Reset();
        for (TextView defence : c.defences) unit.AddCondition(defence, -1, kDefaultLevel, u"毒");
        unit.AddCondition(u"毒", 3);
        unit.Rest();
        EXPECT_EQ(unit.HP(), c.hp) << c.defences.size() << " " << c.strongPoison;
        Expression::UndefineVariable(u"Option(毒効果大)");
    }
}

TEST_F(RestTest, ASquareGivesNoWeaknessToAUnitImmuneToTheAttribute) {
    Map::MapData(4, 4).terrain = 3;
    Map::MapData(5, 4).terrain = 3;
    Unit& exposed = Deployed(u"ジム", u"新兵", 4, 4);
    Unit& immune = Deployed(u"ジム", u"古兵", 5, 4);
    for (Unit* unit : {&exposed, &immune}) unit->AddCondition(u"弱点付加", -1, kDefaultLevel, u"火");
    immune.AddCondition(u"無効化付加", -1, kDefaultLevel, u"火");
    exposed.Rest();
    immune.Rest();
    EXPECT_EQ(exposed.ConditionLifetime(u"火属性弱点付加"), 10000);
    EXPECT_FALSE(immune.IsConditionSatisfied(u"火属性弱点付加"));
}

TEST_F(RestTest, PoisonAndSquaresMeetTheDefencesAsAnAttackWould) {
    constexpr int kBog = 4;    // ＨＰ減少Lv1=火, 状態付加=毒
    constexpr int kHaunt = 5;  // ＨＰ減少Lv1=魔武
    // 防護機 is immune to 水 and to the effect 劣 by its own features; the conditions add a second.
    Unit& plain = Deployed(u"ジム", u"新兵", 2, 2);
    Unit& guarded = Deployed(u"防護機", u"古兵", 3, 3);
    struct Case {
        const char* what;
        Unit* unit;
        TextView defence;  // a condition that gives a feature
        TextView data;
        int terrain;
        bool poisoned;
        int hp;
        bool poisonedAfter;
    };
    const Case cases[] = {
        {"immune to all by a second feature, poisoned", &guarded, u"無効化付加", u"全", 0, true, 2000, true},
        {"immune to all by a second feature, on the bog", &guarded, u"無効化付加", u"全", kBog, false, 2000, true},
        {"immune to every effect by a second feature", &guarded, u"特殊効果無効化付加", u"全", kBog, false, 1800,
         false},
        {"a mark that the lists do not read", &plain, u"耐性付加", u"!水", kBog, false, 1800, true},
        {"weak to magic, also as a blow", &plain, u"弱点付加", u"魔", kHaunt, false, 1600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Unit& unit = *c.unit;
        Map::MapData(unit.X, unit.Y).terrain = c.terrain;
        unit.Reset();
        unit.AddCondition(c.defence, -1, kDefaultLevel, c.data);
        if (c.poisoned) unit.AddCondition(u"毒", 3);
        unit.Rest();
        EXPECT_EQ(unit.HP(), c.hp);
        EXPECT_EQ(unit.IsConditionSatisfied(u"毒"), c.poisonedAfter);
    }
}

// A square's damage is added to what the unit recovers, and the sum is rounded: 1 % of its own
// and 2.5 % taken by a resisted square make -1.5 %, which rounds to -2 %.
TEST_F(RestTest, ASquaresDamageIsRoundedWithTheRecoveryItMeets) {
    constexpr int kScorched = 7;  // ＨＰ減少Lv0.5=火
    Map::MapData(2, 2).terrain = kScorched;
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    unit.AddCondition(u"ＨＰ回復付加", -1, 0.1);
    unit.AddCondition(u"耐性付加", -1, kDefaultLevel, u"火");
    unit.SetHP(1000);
    unit.Rest();
    EXPECT_EQ(unit.HP(), 960);
}

TEST_F(RestTest, RecoveryBlockedUntilTheCountDownEndsItComesBackInTheSamePhase) {
    constexpr int kSpring = 6;  // ＨＰ回復Lv1
    Map::MapData(2, 2).terrain = kSpring;
    Unit& onSpring = Deployed(u"ジム", u"新兵", 2, 2);
    onSpring.SetHP(1000);
    onSpring.SetEN(50);
    onSpring.AddCondition(u"回復不能", 1);
    onSpring.Rest();
    EXPECT_FALSE(onSpring.IsConditionSatisfied(u"回復不能"));
    EXPECT_EQ(onSpring.HP(), 1200) << "the square's tenth";
    EXPECT_EQ(onSpring.EN(), 55) << "the natural five";

    Unit& ship = Deployed(u"輸送艦", u"機械兵", 6, 6);
    Unit& stored = Crewed(u"変身前", u"古兵");
    stored.Land(ship, true, true);
    stored.SetHP(1000);
    stored.AddCondition(u"回復不能", 1);
    stored.Rest();
    EXPECT_EQ(stored.HP(), 2500) << "half of 3000 in the carrier";

    Unit& still = Deployed(u"ジム", u"ソウ", 3, 3);
    still.SetEN(50);
    still.AddCondition(u"回復不能", 2);
    still.Rest();
    EXPECT_EQ(still.EN(), 50) << "still under it after the count-down";
}

TEST_F(RestTest, AStoredUnitRecoversHalfAndGetsItsAmmunitionBack) {
    Unit& ship = Deployed(u"輸送艦", u"機械兵", 6, 6);
    Unit& unit = Crewed(u"変身前", u"新兵");
    unit.Land(ship, true, true);
    unit.SetHP(1000);
    unit.SetBullet(1, 0);
    unit.Rest();
    EXPECT_EQ(unit.HP(), 2500);
    EXPECT_EQ(unit.Bullet(1), 8);
}

TEST_F(RestTest, TheEndOfAnActivityLimitRetreatsTheUnitOnce) {
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    unit.AddCondition(u"活動限界", 1);
    unit.Rest();
    EXPECT_EQ(unit.Status, UnitStatus::Waiting);
    EXPECT_FALSE(unit.IsConditionSatisfied(u"活動限界"));
    EXPECT_EQ(Map::UnitAtPoint(2, 2), nullptr);
    EXPECT_EQ(Count(view.said, u"ジムは強制的に退却させられた。"), 1);
}

TEST_F(RestTest, AHyperFormOutOfENReturnsOnceEvenWhenItsTimeIsUp) {
    Unit& normal = Deployed(u"ハイパー機", u"新兵", 2, 2);
    normal.Transform(u"ハイパー体");
    Unit& hyper = normal.CurrentForm();
    hyper.AddCondition(u"残り時間", 1);
    hyper.AddCondition(u"ＥＮ低下付加", -1);
    hyper.SetEN(0);
    DefineGlobal(u"Option(ＥＮ自然回復無効)");
    hyper.Rest();
    EXPECT_EQ(&hyper.CurrentForm(), &normal);
    EXPECT_EQ(normal.Status, UnitStatus::Deployed);
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(RestTest, ATimeLimitWithoutANormalFormOrPartsRetreatsTheUnit) {
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    unit.AddCondition(u"残り時間", 1);
    unit.Rest();
    EXPECT_EQ(unit.Status, UnitStatus::Waiting);
    EXPECT_EQ(Map::UnitAtPoint(2, 2), nullptr);
    EXPECT_FALSE(unit.IsConditionSatisfied(u"残り時間"));
    EXPECT_EQ(Count(view.said, u"ジムは制限時間切れのため退却します。"), 1);
}

TEST_F(RestTest, TheCrewRegainsSPAndPlanaBySkill) {
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    Pilot& pilot = *unit.MainPilot();
    const std::pair<TextView, TextView> granted[] = {
        {u"Ability(新兵)", u"ＳＰ回復 精神統一 霊力"},
        {u"Ability(新兵,ＳＰ回復)", u"-1"},
        {u"Ability(新兵,精神統一)", u"-1"},
        {u"Ability(新兵,霊力)", u"10"},
    };
    for (const auto& [name, value] : granted) {
        DefineGlobal(name);
        Expression::SetVariableAsString(name, value);
    }
    pilot.Update();
    ASSERT_EQ(pilot.MaxSP(), 60);
    ASSERT_EQ(pilot.MaxPlana(), 25);
    pilot.SetSP(5);
    pilot.SetPlana(0);
    unit.Rest();
    // 10 \ 8 + 5 for ＳＰ回復; then 60 \ 10 for 精神統一, still below a fifth of the maximum.
    EXPECT_EQ(pilot.SP(), 17);
    EXPECT_EQ(pilot.Plana(), 25 / 16);
    unit.Rest();
    EXPECT_EQ(pilot.SP(), 23) << "no longer below a fifth";
}

TEST_F(RestTest, AUnitOffTheMapReadsNoTerrain) {
    Unit& unit = Crewed(u"ジム", u"新兵");
    unit.X = 0;
    unit.Y = 0;
    unit.SetHP(1000);
    unit.Rest();
    EXPECT_EQ(unit.HP(), 1000);
}

TEST_F(RestTest, AnUnstableUnitGoesBerserkAtAQuarter) {
    Unit& unit = Deployed(u"不安定機", u"新兵", 2, 2);
    unit.SetHP(500);
    unit.Rest();
    EXPECT_TRUE(unit.IsConditionSatisfied(u"暴走"));
}

}  // namespace
}  // namespace qel::units_tests
