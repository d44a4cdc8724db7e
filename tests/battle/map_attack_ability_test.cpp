// A map ability: whom an area heals, the failure by difficulty and the events of the use.
#include <algorithm>

#include "battle/map_attack.h"
#include "map_attack_fixture.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::map_attack_tests {
namespace {

// The base constructor has reset the rosters and fixed the dice before the healer is made here, so
// the unit stays on the field through the test body.
class MapAbility : public MapAttackTest {
protected:
    MapAbility() : healer(Make(u"修理機", 5, 5, Side::Ally)) {}

    Unit& healer;
};

TEST_F(MapAbility, AnAreaAroundTheUserHealsTheUserTooUnlessItIsForOthersOnly) {
    Unit& near = Make(u"的機", 6, 5, Side::Ally);
    for (const Ability a : {HealAround, HealOthers}) {
        // Both are hurt again on each pass, because the heal of the pass before may have left them
        // above 1000.
        healer.SetHP(1000);
        near.SetHP(1000);
        ExecuteMapAbility(healer, a, 5, 5, true);
        EXPECT_GT(near.HP(), 1000) << a;
        EXPECT_EQ(healer.HP() > 1000, a == HealAround) << a;
    }
}

TEST_F(MapAbility, AUnitAtFullStrengthIsNoTargetAndGivesNoExperience) {
    Unit& whole = Make(u"的機", 6, 5, Side::Ally);
    ExecuteMapAbility(healer, HealOthers, 5, 5);
    EXPECT_EQ(whole.HP(), whole.MaxHP());
    EXPECT_EQ(healer.MainPilot()->Exp(), 0);

    // The same use now has a hurt target, so the experience can only come from the healing.
    whole.SetHP(1000);
    ExecuteMapAbility(healer, HealOthers, 5, 5);
    EXPECT_GT(healer.MainPilot()->Exp(), 0);
}

TEST_F(MapAbility, TheHighestDifficultyAlwaysFails) {
    Unit& near = Make(u"的機", 6, 5, Side::Ally);
    near.SetHP(1000);
    ExecuteMapAbility(healer, HardHeal, 5, 5, true);
    EXPECT_EQ(near.HP(), 1000);
    // Unchanged HP alone would also fit a target that was never reached; the spoken line shows
    // that the use failed.
    const std::vector<Text> said = Said();
    EXPECT_NE(std::find(said.begin(), said.end(), Text{u"しかし何もおきなかった…"}), said.end());
}

}  // namespace
}  // namespace qel::map_attack_tests
