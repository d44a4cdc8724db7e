/*
 * Checks how a panel writes a value and its maximum: padded to line up, with question marks for
 * numbers that are unknown or above the limit.
 */
#include <gtest/gtest.h>

#include "shell/message_window.h"

namespace qel {
namespace {

TEST(MessagePanel, PadsValuesToTheWidthOfTheirMaximum) {
    struct Case {
        int value;
        int max;
        bool unknown;
        int limit;
        TextView shown;
    };
    // The 5 is padded to five places and not six, because its maximum 123456 is above 99999 and
    // shows as five question marks.
    const Case cases[] = {
        {123, 4500, false, 99999, u" 123/4500"},
        {5, 123456, false, 99999,
         u"    5/"
         u"?????"},
        {123456, 123456, false, 99999,
         u"?????"
         u"/?????"},
        {50, 80, true, 99999,
         u"?????"
         u"/?????"},
        {7, 150, false, 999, u"  7/150"},
        {7, 1500, false, 999,
         u"  7/"
         u"???"},
        {7, 150, true, 999,
         u"???"
         u"/???"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GUI::PanelValueText(c.value, c.max, c.value, c.unknown, c.limit), c.shown) << c.value << "/" << c.max;
    }
}

}  // namespace
}  // namespace qel
