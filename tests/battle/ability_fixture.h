// A small world for the tests of abilities: a repair unit with one ability of each kind, targets
// with and without crew, forms to change into, servants to summon, on a 10 × 10 map of plain land
// with a strip of sea; the toolkit runs off screen so that what is narrated can be read.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "base/text.h"
#include "harness/answers.h"
#include "units/unit.h"

namespace qel::ability_tests {

/// The abilities of 支援機, in their order.
enum Ability {
    Repair = 1,
    Supply,
    CureAll,
    Antidote,
    HealSpell,
    HardRepair,
    SacrificeRepair,
    ReloadAll,
    ReloadMissiles,
    Haste,
    GrantResistance,
    SummonFamiliar,
    TransformOther,
    TransformSelf,
    ExtraAction,
    SpiritRestore,
    Encourage,
    LevelThree,
    LevelNought,
    SharedCharge,
    CopyOther,
    StrictCopy,
    ChargeOnly,
    Forbidden,
    LongRange,
    ShortRange,
    SelfOnly,
    Volley,
    VolleyPartner,
    Wasting,
    Drain,
    HealThenCure,
    TransformThenHeal,
    RaiseLevel,
    SummonMany,
    SupportOnly,
    LightRepair,
    SpiritShare,
    SpiritDrain,
    SummonSpirit,
    SummonUndefined,
    HardSacrifice,
    ShapeRepair,
    HealingStaff,
    HealingSong,
    HealingDance,
    GrantGuard,
    RaiseUnwritten,
    SpiritRepair,
    SpiritSpell,
    SpiritSiphon,
    EncourageSpell,
    SpiritShareSpell,
    SupplySpell,
    LevelMinusThree,
};

/// The weapons of 支援機.
enum Weapon { Missile = 1, SharedGun };

class AbilityTest : public OffscreenTest {
protected:
    AbilityTest();
    ~AbilityTest() override;

    /// A unit of that definition with a pilot of that definition aboard, standing on (x, y);
    /// every statistic of the pilot 100, morale 100.
    static Unit& Crewed(TextView unit, TextView pilot, int x, int y, Side side = Side::Ally, int level = 10);
    static Unit& Unmanned(TextView unit, int x, int y, Side side = Side::Ally);
    /// Seats one more pilot.
    static void Seat(Unit& unit, TextView pilot, int level = 10);
    static void DefineOption(TextView name);
    /// What the message window has narrated since the test began, in order.
    static std::vector<Text> Narrated();
    /// Rolls every die to `face` (1 to 10 for the difficulty).
    static void FixDice(int face);
};

}  // namespace qel::ability_tests
