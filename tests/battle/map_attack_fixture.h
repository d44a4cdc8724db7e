// A small field for map weapons: a gunner with a weapon of every area shape at the middle of a
// 10 × 10 plain, targets of two values, partners with and without the combination weapon, and
// dice that always hit.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "base/text.h"
#include "harness/answers.h"
#include "units/unit.h"

namespace qel::map_attack_tests {

/// The weapons of 広域機, in their order.
enum Weapon { Line = 1, WideLine, Sector, Thrown, AllAround, Discerning, Joint, PointLine };
/// The abilities of 修理機, in their order.
enum Ability { HealAround = 1, HealOthers, HardHeal };

class MapAttackTest : public OffscreenTest {
protected:
    MapAttackTest();
    ~MapAttackTest() override;

    /// A unit of that definition on (x, y) with a pilot aboard whose statistics are all 100.
    static Unit& Make(TextView unit, int x, int y, Side side = Side::Enemy, TextView pilot = u"砲手(ザコ)");
    static void DefineOption(TextView name);
    /// The squares inside the area mask, column by column.
    static std::vector<std::pair<int, int>> AreaSquares();
    static std::vector<Text> Said();
};

}  // namespace qel::map_attack_tests
