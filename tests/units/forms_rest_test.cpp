#include <gtest/gtest.h>

#include "base/errors.h"
#include "forms_fixture.h"
#include "harness/printers.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "script/variables.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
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

// What a square does, by its features and the unit's defences. The unit starts at 1000 HP of 2000
// and 50 EN of 100, and gains the natural 5 EN.
TEST_F(RestTest, ASquaresFeaturesMeetTheUnitsDefencesAndItsWayOfIgnoringThem) {
    constexpr int kBog = 4;         // ＨＰ減少Lv1=火, 状態付加=毒
    constexpr int kHaunt = 5;       // ＨＰ減少Lv1=魔武
    constexpr int kDepot = 8;       // ＨＰ増加Lv1, ＥＮ増加Lv2
    constexpr int kTurbulence = 9;  // 効果範囲=空中 宇宙, ＨＰ減少Lv1
    struct Grant {
        TextView condition;
        TextView data;
    };
    struct Case {
        const char* what;
        int terrain;
        std::vector<Grant> grants;
        int hp;
        int en;
        bool poisoned;
    };
    const Case cases[] = {
        {"a resistance comes before an immunity", kBog, {{u"耐性付加", u"火"}, {u"無効化付加", u"火"}}, 900, 55, true},
        {"an absorption comes before a resistance", kBog, {{u"吸収付加", u"火"}, {u"耐性付加", u"火"}}, 1200, 55, true},
        {"amounts, not shares", kDepot, {}, 2000, 75, false},
        {"amounts even when terrain is ignored", kDepot, {{u"地形効果無効化付加", u""}}, 2000, 75, false},
        {"out of the square's reach", kTurbulence, {}, 1000, 55, false},
        {"every square ignored", kBog, {{u"地形効果無効化付加", u""}}, 1000, 55, false},
        {"this square ignored by name", kBog, {{u"地形効果無効化付加", u"無効 魔境 毒沼"}}, 1000, 55, false},
        {"another square ignored by name", kHaunt, {{u"地形効果無効化付加", u"無効 毒沼"}}, 800, 55, false},
        {"a one-word list ignores every square", kHaunt, {{u"地形効果無効化付加", u"毒沼"}}, 1000, 55, false},
    };
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Map::MapData(2, 2).terrain = c.terrain;
        unit.Reset();
        for (const Grant& grant : c.grants) unit.AddCondition(grant.condition, -1, kDefaultLevel, grant.data);
        unit.Update();
        unit.SetHP(1000);
        unit.SetEN(50);
        unit.Rest();
        EXPECT_EQ(unit.HP(), c.hp);
        EXPECT_EQ(unit.EN(), c.en);
        EXPECT_EQ(unit.IsConditionSatisfied(u"毒"), c.poisoned);
    }
}

TEST_F(RestTest, ASquaresConditionLastsItsLevelRoundedToEven) {
    constexpr int kMirage = 10;  // 状態付加Lv2.5=混乱
    Map::MapData(2, 2).terrain = kMirage;
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    unit.Rest();
    EXPECT_EQ(unit.ConditionLifetime(u"混乱"), 2);
}

// ＳＰ回復 gives a level's eighth and 5; 精神統一 then adds a tenth of the maximum while the points
// are below a fifth of it, as they stand after ＳＰ回復.
TEST_F(RestTest, SpiritRegeneratesByLevelThenByConcentrationBelowAFifth) {
    struct Case {
        std::vector<TextView> skills;
        int sp;  // of 74, the maximum at level 17: a fifth is 14 and a tenth 7
        int after;
    };
    const Case cases[] = {
        {{u"ＳＰ回復付加"}, 50, 57},
        {{u"精神統一付加"}, 13, 20},
        {{u"精神統一付加"}, 14, 14},
        {{u"ＳＰ回復付加", u"精神統一付加"}, 8, 15},
        {{u"ＳＰ回復付加", u"精神統一付加"}, 6, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sp);
        Unit& unit = Crewed(u"ジム", u"機械兵", 17);
        unit.StandBy(2, 2);
        for (TextView skill : c.skills) unit.AddCondition(skill, -1);
        unit.Update();
        Pilot& pilot = *unit.MainPilot();
        ASSERT_EQ(pilot.MaxSP(), 74);
        pilot.SetSP(c.sp);
        unit.Rest();
        EXPECT_EQ(pilot.SP(), c.after);
        unit.Escape();
        Units::Delete(unit);
        Pilots::Delete(pilot.ID);
    }
}

// The form whose time ran out has been left already: the form taken for want of EN stays.
TEST_F(RestTest, AFormTakenForWantOfENStaysWhenTheTimeOfTheOldOneRunsOut) {
    Unit& first = Deployed(u"三連Ａ", u"新兵", 2, 2);
    first.AddCondition(u"ＥＮ消費付加", -1);
    first.AddCondition(u"残り時間", 1);
    first.Update();
    first.SetEN(0);
    first.Rest();
    Unit& now = first.CurrentForm();
    EXPECT_EQ(now.Name(), u"三連Ｂ");
    EXPECT_EQ(now.Status, UnitStatus::Deployed);
    EXPECT_EQ(Map::UnitAtPoint(2, 2), &now);
    EXPECT_TRUE(view.said.empty());
}

// 起死回生 needs SP, HP and EN each at a fifth of the maximum or below.
TEST_F(RestTest, ALastStandRestoresAUnitDownToAFifthOfEverything) {
    struct Case {
        int hp;  // of 2000
        int en;  // of 100
        int spAboveAFifth;
        int hpAfter;
        int enAfter;
    };
    const Case cases[] = {
        {400, 20, 0, 2000, 100},
        {401, 20, 0, 401, 25},
        {400, 21, 0, 400, 26},
        {400, 20, 1, 400, 25},
    };
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp * 1000 + c.en * 10 + c.spAboveAFifth);
        unit.Reset();
        unit.AddCondition(u"起死回生付加", -1);
        unit.Update();
        Pilot& pilot = *unit.MainPilot();
        const int fifth = pilot.MaxSP() / 5;
        pilot.SetSP(fifth + c.spAboveAFifth);
        unit.SetHP(c.hp);
        unit.SetEN(c.en);
        unit.Rest();
        EXPECT_EQ(unit.HP(), c.hpAfter);
        EXPECT_EQ(unit.EN(), c.enAfter);
        EXPECT_EQ(pilot.SP(), c.hpAfter == 2000 ? pilot.MaxSP() : fifth + c.spAboveAFifth);
    }
}

// A sixteenth of the maximum, and each tenth of the unit's rates rounded before it is divided.
TEST_F(RestTest, PlanaRegeneratesBySixteenthsAndRoundedTenths) {
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    unit.AddCondition(u"霊力付加", -1, 1);
    unit.AddCondition(u"霊力回復付加", -1, 0.6);
    unit.AddCondition(u"霊力消費付加", -1, 0.3);
    unit.Update();
    Pilot& pilot = *unit.MainPilot();
    ASSERT_EQ(pilot.MaxPlana(), 16);
    pilot.SetPlana(0);
    unit.Rest();
    // 16 \ 16 = 1, round(9.6) \ 10 = 1 gained, round(4.8) \ 10 = 0 spent.
    EXPECT_EQ(pilot.Plana(), 2);
}

// Out of EN, a unit takes the first of its other forms that can stand on its square and spends no
// EN, and keeps the EN it had before this phase's change.
TEST_F(RestTest, AUnitOutOfENTakesTheFirstFormThatSpendsNone) {
    Unit& first = Deployed(u"三連Ａ", u"新兵", 2, 2);
    first.AddCondition(u"ＥＮ消費付加", -1);
    Unit& second = *first.OtherForm(u"三連Ｂ");
    second.AddCondition(u"ＥＮ消費付加", -1);
    second.Update();
    first.Update();
    first.SetEN(3);
    first.Rest();
    Unit& now = first.CurrentForm();
    EXPECT_EQ(now.Name(), u"三連Ｃ");
    EXPECT_EQ(now.EN(), 8) << "3 and the natural 5, without the tenth it would spend";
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

// When the time of a special form runs out, a unit with neither a normal form nor parts retreats;
// a combined one splits; a hyper form goes back to its normal form.
TEST_F(RestTest, TheEndOfATimeLimitRetreatsSplitsOrReturnsToTheNormalForm) {
    Unit& plain = Deployed(u"ジム", u"新兵", 2, 2);
    plain.AddCondition(u"残り時間", 1);
    plain.Rest();
    EXPECT_EQ(plain.Status, UnitStatus::Waiting);
    EXPECT_EQ(Map::UnitAtPoint(2, 2), nullptr);
    EXPECT_EQ(Count(view.said, u"ジムは制限時間切れのため退却します。"), 1);

    Unit& front = Deployed(u"前パーツ", u"古兵", 6, 6);
    Unit& back = Deployed(u"後パーツ", u"機械兵", 7, 6);
    Unit& whole = *Units::Add(u"合体後", 0, Side::Ally);
    front.Combine(u"合体後");
    ASSERT_EQ(whole.Status, UnitStatus::Deployed);
    whole.AddCondition(u"残り時間", 1);
    whole.Rest();
    EXPECT_EQ(whole.Status, UnitStatus::OtherForm);
    EXPECT_EQ(front.Status, UnitStatus::Deployed);
    EXPECT_EQ(back.Status, UnitStatus::Deployed);

    Unit& normal = Deployed(u"ハイパー機", u"ソウ", 3, 3);
    normal.Transform(u"ハイパー体");
    Unit& hyper = normal.CurrentForm();
    hyper.AddCondition(u"残り時間", 1);
    hyper.Rest();
    EXPECT_EQ(&hyper.CurrentForm(), &normal);
    EXPECT_EQ(Map::UnitAtPoint(3, 3), &normal);
    EXPECT_EQ(Count(view.said, u"ハイパー体は制限時間切れのため退却します。"), 0);
}

TEST_F(RestTest, TheEndOfATimeLimitIntoANormalFormWhosePilotNoDefinitionKnowsEndsTheProgram) {
    Unit& hyper = Deployed(u"幽常ハイパー", u"新兵", 4, 4);
    hyper.AddCondition(u"残り時間", 1);
    EXPECT_THROW(hyper.Rest(), ProgramExit);
    EXPECT_EQ(view.errors, (std::vector<Text>{u"幽常機の追加パイロット「未登録兵」のデータが見つかりません"}));
    EXPECT_EQ(&hyper.CurrentForm(), &hyper);
}

// A unit that lost the movement of its area stands again on its square and takes the area that
// suits it there.
TEST_F(RestTest, AUnitThatCanNoLongerFlyLandsOnItsSquare) {
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    unit.Area = Area::Air;
    unit.Rest();
    EXPECT_EQ(unit.Area, Area::Ground);
    EXPECT_EQ(Map::UnitAtPoint(2, 2), &unit);
    EXPECT_EQ(unit.Status, UnitStatus::Deployed);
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
