// The order of names that the player sorts: Japanese, whatever the script, width or case.
#include "platform/collation.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(Collation, KanaOfOneSoundSortTogetherWhateverTheirScriptWidthOrCase) {
    struct Case {
        TextView a;
        TextView b;
        int order;
    };
    const Case cases[] = {
        {u"あいう", u"アイウ", 0}, {u"アイウ", u"ｱｲｳ", 0},       {u"abc", u"ABC", 0},    {u"ＡＢＣ", u"abc", 0},
        {u"いぬ", u"ウマ", -1},    {u"アヒル", u"いぬ", -1},     {u"うま", u"エビ", -1}, {u"か", u"が", -1},
        {u"が", u"き", -1},        {u"ねこ", u"ネコヤナギ", -1}, {u"", u"あ", -1},       {u"zebra", u"あ", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareInCollation(c.a, c.b)), c.order) << ToUtf8(c.a) << " " << ToUtf8(c.b);
        EXPECT_EQ(Sign(CompareInCollation(c.b, c.a)), -c.order) << ToUtf8(c.b) << " " << ToUtf8(c.a);
    }
}

}  // namespace
}  // namespace qel
