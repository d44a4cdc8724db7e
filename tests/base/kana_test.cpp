/*
 * Checks the conversions between half-width, full-width, katakana and hiragana text, and the name
 * comparison that ignores those differences along with letter case.
 */
#include "base/kana.h"

#include "harness/printers.h"

namespace qel {
namespace {

TEST(Kana, HalfWidthBecomesFullWidthWithVoicedKanaJoined) {
    // A half-width voiced mark is a character of its own, so ｶﾞ shrinks from two characters to
    // one. Where no joined kana exists, as for ｱﾞ or ﾄﾟ, the mark stays behind as a full-width
    // character.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Ab1 !~", u"Ａｂ１\u3000！～"},
        {u"ｶﾞﾝﾀﾞﾑ", u"ガンダム"},
        {u"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", u"パピプペポ"},
        {u"ｳﾞｧ", u"ヴァ"},
        {u"ｱﾞﾏﾟ", u"ア゛マ゜"},
        {u"ﾞｰ｢｣｡､･ｦｯ", u"゛ー「」。、・ヲッ"},
        {u"漢字かなカナ", u"漢字かなカナ"},
        {u"ﾂﾞﾄﾟ", u"ヅト゜"},
    };
    for (const auto& [text, wide] : cases) EXPECT_EQ(ToFullWidth(text), wide) << ToUtf8(text);
}

TEST(Kana, KatakanaBecomesHiragana) {
    EXPECT_EQ(StrToHiragana(u"アイ・ガンダム ァヲンヽヾ"), u"あい・がんだむ ぁをんゝゞ");
    // The code page has no hiragana for these, so they stay as they are.
    EXPECT_EQ(StrToHiragana(u"ヴヵヶｱ漢A"), u"ヴヵヶｱ漢A");
}

TEST(Kana, NamesCompareBlindToCaseWidthAndKanaType) {
    const std::pair<const char16_t*, const char16_t*> same[] = {
        {u"ガンダム", u"がんだむ"}, {u"ｶﾞﾝﾀﾞﾑ", u"ガンダム"}, {u"ABC", u"ａｂｃ"}, {u"ヴ", u"ｳﾞ"},
        {u"a b", u"A\u3000B"},
    };
    for (const auto& [a, b] : same) EXPECT_EQ(CompareNames(a, b), 0) << ToUtf8(a) << " " << ToUtf8(b);

    // Katakana sorts as its hiragana, so ア comes before い. Digits come before Latin letters, then
    // kana, then kanji.
    const std::pair<const char16_t*, const char16_t*> ordered[] = {
        {u"あ", u"い"}, {u"ア", u"い"}, {u"か", u"が"}, {u"ab", u"abc"},
        {u"Z", u"あ"},  {u"1", u"a"},   {u"ん", u"亜"}, {u"ｱ", u"イ"},
    };
    for (const auto& [a, b] : ordered) {
        EXPECT_LT(CompareNames(a, b), 0) << ToUtf8(a) << " " << ToUtf8(b);
        EXPECT_GT(CompareNames(b, a), 0) << ToUtf8(b) << " " << ToUtf8(a);
    }
}

}  // namespace
}  // namespace qel
