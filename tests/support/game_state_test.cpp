/*
 * Checks the clamping of the player's money and the conversion of old unit identifiers.
 */
#include "support/game_state.h"

#include "harness/printers.h"

namespace qel {
namespace {

TEST(GameState, MoneyStaysWithinItsBounds) {
    Qel::Money = 10;
    Qel::IncrMoney(-20);
    EXPECT_EQ(Qel::Money, 0);
    // Needs a 64-bit parameter: cut to 32 bits, the amount would become 705,032,704 before the
    // upper bound was applied.
    Qel::IncrMoney(std::int64_t{5'000'000'000});
    EXPECT_EQ(Qel::Money, Qel::kMaxMoney);
}

TEST(GameState, OldUnitIdentifiersGetTheirColon) {
    // The colon goes before the trailing digits, or at the end without any; an existing one is
    // kept.
    const struct {
        TextView old, converted;
    } cases[] = {{u"ガンダム12", u"ガンダム:12"},
                 {u"ガンダム:12", u"ガンダム:12"},
                 {u"ガンダム", u"ガンダム:"},
                 {u"42", u":42"}};
    for (const auto& c : cases) EXPECT_EQ(Qel::ConvertUnitID(c.old), c.converted);
}

}  // namespace
}  // namespace qel
