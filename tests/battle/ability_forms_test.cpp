// Changes of form by abilities: the target's timed transformation and the user's copy of another
// unit, with the way back that each leaves.
#include "ability_fixture.h"
#include "base/lists.h"
#include "battle/abilities/ability.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::ability_tests {
namespace {

class Forms : public AbilityTest {
protected:
    Forms() : user(Crewed(u"支援機", u"技師", 5, 5)), target(Crewed(u"標的機", u"兵士(ザコ)", 6, 5)) {}

    Unit& user;
    Unit& target;
};

TEST_F(Forms, ATransformationReplacesTheTargetAndEndsTheEffects) {
    target.SetHP(1500);
    Unit* t = &target;
    EXPECT_FALSE(ExecuteAbility(user, TransformThenHeal, t));
    ASSERT_NE(t, &target);
    EXPECT_EQ(t->Name(), u"変身後");
    EXPECT_EQ(target.Status, UnitStatus::OtherForm);
    // The half of its HP that it had, and no healing after the change.
    EXPECT_EQ(t->HP(), t->MaxHP() / 2);
    EXPECT_TRUE(t->IsFeatureAvailable(u"ノーマルモード"));
    EXPECT_EQ(t->ConditionData(u"ノーマルモード付加"), u"標的機 ");
    EXPECT_FALSE(t->IsConditionSatisfied(u"残り時間"));
}

TEST_F(Forms, ATimedTransformationLastsItsLevel) {
    Unit* t = &target;
    ExecuteAbility(user, TransformOther, t);
    EXPECT_EQ(t->ConditionLifetime(u"残り時間"), 2);
    // A unit that is transformed already is left as it is.
    Unit* again = t;
    ExecuteAbility(user, TransformOther, again);
    EXPECT_EQ(again, t);
}

TEST_F(Forms, ACopyTurnsTheUserIntoTheTargetsUnitAndEndsTheUse) {
    Unit& large = Crewed(u"大型機", u"兵士(ザコ)", 4, 5);
    Unit* t = &large;
    EXPECT_TRUE(ExecuteAbility(user, CopyOther, t));
    Unit& copy = user.CurrentForm();
    EXPECT_EQ(copy.Name(), u"大型機");
    EXPECT_TRUE(copy.IsConditionSatisfied(u"能力コピー"));
    EXPECT_EQ(copy.ConditionData(u"パイロット画像"), u"非表示 兵士(ザコ).bmp");
    EXPECT_EQ(LIndex(copy.FeatureData(u"ノーマルモード"), 1), u"支援機");
    // No experience: the use ends before its aftermath.
    EXPECT_EQ(copy.MainPilot()->Exp(), 0);
}

TEST_F(Forms, ASummonOfAnUndefinedUnitEndsTheUseWithItsMessage) {
    Unit* t = &target;
    Text shown;
    ScriptedAnswers answers{scripted::CloseErrorWindow(&shown)};
    EXPECT_FALSE(ExecuteAbility(user, SummonUndefined, t));
    EXPECT_EQ(shown, u"幻のデータが定義されていません");
}

}  // namespace
}  // namespace qel::ability_tests
