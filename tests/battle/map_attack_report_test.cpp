// What a map attack tells afterwards: the level-up report of the user's pilot, and the damage
// events of the targets, also of a guard that stood in for one.
#include <algorithm>
#include <memory>

#include "battle/map_attack.h"
#include "harness/script_run.h"
#include "map_attack_fixture.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::map_attack_tests {
namespace {

// A label for every damage rate from 1 to 100; each fires when the rate is at least its own, and
// being starred they all run, so the count they leave is the rate raised.
Text DamageRateLabels() {
    Text labels;
    for (int rate = 1; rate <= 100; ++rate) labels += Concat(u"*損傷率 全 ", rate, u":\nIncr 損傷値\nExit\n");
    return labels + u"*損傷率 全 全:\nIncr 損傷数\nExit\n";
}

// What 全周砲 does to a 的機 with the fixture's dice.
constexpr int kAllAroundDamage = 2700;

class MapAttackReport : public MapAttackTest {
protected:
    void Load(TextView labels) {
        run = std::make_unique<ScriptRun>(Concat(u"プロローグ:\nExit\n", labels));
        ASSERT_TRUE(run->Run());
        Qel::Phase = u"味方";
    }
    Text Value(TextView expression) { return run->Value(expression); }

    std::unique_ptr<ScriptRun> run;
};

TEST_F(MapAttackReport, ALevelGainedIsReportedOnceWithTheNewSkillsAndPowers) {
    Load(u"レベルアップ 全:\nIncr 昇格数\nExit\n");
    Unit& rookie = Make(u"広域機", 5, 5, Side::Ally, u"新人(ザコ)");
    Pilot& pilot = *rookie.MainPilot();
    pilot.SetExp(499);
    Make(u"的機", 6, 5);
    Make(u"的機", 4, 5);
    MapAttack(rookie, AllAround, 5, 5);
    ASSERT_EQ(pilot.Level(), 11);
    const int gained = 500 + pilot.Exp() - 499;
    const Text expected = Concat(u"新人は", gained, u"の経験値を獲得し、レベル[11]にレベルアップ。",
                                 u";援護Lv1 => 援護Lv2。;底力を習得。;スペシャルパワー「閃光」を習得。");
    const std::vector<Text> said = Said();
    EXPECT_EQ(std::count(said.begin(), said.end(), expected), 1);
    // The experience of each target is not reported on its own, and there is no plain line.
    for (const Text& line : said) {
        if (line != expected) {
            EXPECT_EQ(line.find(u"経験値"), Text::npos) << ToUtf8(line);
        }
    }
    EXPECT_EQ(Value(u"昇格数"), u"1");
}

TEST_F(MapAttackReport, TheDamageRateIsTheShareOfMaxHPLostRoundedDown) {
    Load(DamageRateLabels());
    Unit& gunner = Make(u"広域機", 5, 5, Side::Ally);
    Unit& target = Make(u"的機", 6, 5);
    // Left with 200 of 3000 HP: 2800 × 100 ÷ 3000 is 93, where a hundred less the share kept
    // (200 × 100 ÷ 3000, rounded down) would give 94.
    target.SetHP(200 + kAllAroundDamage);
    MapAttack(gunner, AllAround, 5, 5);
    ASSERT_EQ(target.HP(), 200) << "the damage of the weapon changed";
    EXPECT_EQ(Value(u"損傷数"), u"1");
    EXPECT_EQ(Value(u"損傷値"), u"93");
}

TEST_F(MapAttackReport, AGuardThatTookTheHitRaisesTheDamageEventInsteadOfTheTarget) {
    Load(DamageRateLabels());
    Unit& gunner = Make(u"広域機", 5, 5, Side::Ally);
    Unit& target = Make(u"的機", 6, 5);
    // Out of the area, it stands in by a special power cast on the target.
    Unit& guard = Make(u"的機", 9, 9);
    target.MakeSpecialPowerInEffect(u"庇い立て", guard.MainPilot()->ID);
    MapAttack(gunner, AllAround, 5, 5);
    EXPECT_EQ(target.HP(), target.MaxHP());
    ASSERT_LT(guard.HP(), guard.MaxHP());
    EXPECT_EQ(guard.X, 9);
    EXPECT_EQ(Value(u"損傷数"), u"1");
    EXPECT_EQ(Value(u"損傷値"), ToText((guard.MaxHP() - guard.HP()) * 100 / guard.MaxHP()));
}

}  // namespace
}  // namespace qel::map_attack_tests
