// The example's data files as the game reads them.
#include <gtest/gtest.h>

#include "base/text.h"
#include "data/special_power.h"
#include "platform/files.h"

namespace qel::example {
namespace {

// The status panel runs the short names of a pilot's powers together, with no separator between
// them, so that a name of two letters or more reads as a word with its neighbours.
TEST(ExampleData, SpecialPowerShortNamesAreSingleLetters) {
    SpecialPowerDataList& powers = Qel::SpecialPowerDefList();
    powers.Clear();
    powers.Load(Concat(ProgramFolder(), u"\\..\\example\\Data\\sp.txt"));
    ASSERT_GT(powers.Count(), 0);
    for (int n = 1; n <= powers.Count(); ++n) {
        const SpecialPowerData& power = *powers.Item(n);
        EXPECT_EQ(power.ShortName.size(), 1U) << ToUtf8(power.Name) << ": " << ToUtf8(power.ShortName);
    }
    powers.Clear();
}

}  // namespace
}  // namespace qel::example
