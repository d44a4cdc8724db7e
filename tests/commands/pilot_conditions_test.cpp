// If with a pilot's name: the pilot counts while its unit is on the map or stowed in a carrier.
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "unit_commands_fixture.h"

namespace qel::unit_commands_tests {
namespace {

class PilotConditions : public UnitCommandsTest {};

TEST_F(PilotConditions, APilotCountsOnTheMapOrStowed) {
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 3 3\nCreate 味方 輸送艦 0 古兵 1 5 5\nCreate 味方 量産機 0 ダン 1 7 7\n"
                  u"Land ダン 古兵\nIf 新兵 Then\n a = 1\nEndIf\nIf ダン Then\n b = 1\nEndIf\n"
                  u"Escape 新兵\nIf 新兵 Then\n c = 1\nEndIf\nIf not 新兵 Then\n d = 1\nEndIf\n"
                  u"Pilot アン 1\nIf アン Then\n e = 1\nEndIf\nIf Not アン Then\n f = 1\nEndIf"),
              "");
    EXPECT_EQ(Value(u"a"), u"1");
    EXPECT_EQ(Value(u"b"), u"1");
    EXPECT_EQ(Value(u"c"), u"c");
    EXPECT_EQ(Value(u"d"), u"1");
    EXPECT_EQ(Value(u"e"), u"e");
    EXPECT_EQ(Value(u"f"), u"1");
}

}  // namespace
}  // namespace qel::unit_commands_tests
