#include <gtest/gtest.h>

#include "harness/printers.h"
#include "script_fixture.h"

namespace qel {

TEST(Smoke, RecursiveLabelComputesAFactorial) {
    ScriptFixture script{
        u"プロローグ:\n"
        u"x = Fact(5)\n"
        u"Exit\n"
        u"Fact:\n"
        u"If Args(1) <= 1 Then\n"
        u"  Return 1\n"
        u"EndIf\n"
        u"Return (Args(1) * Fact(Args(1) - 1))\n"};
    ASSERT_EQ(script.loadErrors, "");
    EXPECT_EQ(script.RunPrologue(), "");
    EXPECT_EQ(script.Value(u"x"), u"120");
}

}  // namespace qel
