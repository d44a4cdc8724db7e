#include "base/cp932.h"

#include "harness/printers.h"

namespace qel {
namespace {

struct Character {
    char16_t character;
    const char* bytes;
};

// The characters that code page 932 tells apart from other Japanese code pages, and a few of its
// extensions, with their bytes.
constexpr Character kCharacters[] = {
    {u'A', "A"},         {u'\\', "\\"},       {u'~', "~"},         {u'ｱ', "\xB1"},          {u'あ', "\x82\xA0"},
    {u'～', "\x81\x60"}, {u'―', "\x81\x5C"},  {u'－', "\x81\x7C"}, {u'∥', "\x81\x61"},      {u'￢', "\x81\xCA"},
    {u'①', "\x87\x40"},  {u'㈱', "\x87\x8A"}, {u'髙', "\xFB\xFC"}, {u'\u3000', "\x81\x40"},
};

TEST(Cp932, CharactersTakeTheirCodePageBytesBothWays) {
    for (const auto& [character, bytes] : kCharacters) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(EncodeCp932(TextView{&character, 1}), bytes);
        EXPECT_EQ(DecodeCp932(bytes), TextView(&character, 1));
    }
}

TEST(Cp932, DuplicatedCharactersAreWrittenInTheirStandardForm) {
    // Two rows of the code page repeat some symbols; reading either gives the same character.
    EXPECT_EQ(DecodeCp932("\x87\x90"), u"≒");
    EXPECT_EQ(DecodeCp932("\x81\xE0"), u"≒");
    EXPECT_EQ(EncodeCp932(u"≒"), "\x81\xE0");
}

TEST(Cp932, BytesThatMeanNothingBecomeMiddleDots) {
    EXPECT_EQ(DecodeCp932("\x80"
                          "a\xA0\xFD\xFE\xFF"),
              u"・a・・・・");
    // A lead byte takes only a byte that can follow it, so the text after it survives.
    EXPECT_EQ(DecodeCp932("\x82 abc"), u"・ abc");
    EXPECT_EQ(DecodeCp932("\x82\x0D\x0A"), u"・\r\n");
    EXPECT_EQ(DecodeCp932("ab\x82"), u"ab・");
    // A valid pair with no character is one dot.
    EXPECT_EQ(DecodeCp932("\x85\x40z"), u"・z");
}

TEST(Cp932, EveryPairOfBytesDecodesAndWhatItGivesEncodesAgain) {
    for (int lead = 0; lead < 256; ++lead) {
        for (int trail = 0; trail < 256; ++trail) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const Text text = DecodeCp932(std::string_view{pair, 2});
            ASSERT_FALSE(text.empty());
            for (const char16_t c : text) {
                if (c == u'・') continue;
                EXPECT_EQ(DecodeCp932(EncodeCp932(TextView{&c, 1})), TextView(&c, 1));
            }
        }
    }
}

TEST(Cp932, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(EncodeCp932(u"a\u00E9\u4E02b"), "a??b");
    EXPECT_EQ(EncodeCp932(u"\U0001F600"), "??");
    EXPECT_EQ(Cp932Code(u'\u00E9'), '?');
}

TEST(Cp932, CodesAndByteWidths) {
    EXPECT_EQ(Cp932Code(u'A'), 0x41);
    EXPECT_EQ(Cp932Code(u'ｱ'), 0xB1);
    EXPECT_EQ(Cp932Code(u'あ'), 0x82A0);
    EXPECT_EQ(Cp932Code(u'\0'), 0);
    EXPECT_EQ(FromCp932Code(0x82A0), u'あ');
    EXPECT_EQ(FromCp932Code(0x82A0 - 0x10000), u'あ');
    EXPECT_EQ(FromCp932Code(0x41), u'A');
    EXPECT_EQ(FromCp932Code(0x80), u'・');
    EXPECT_EQ(FromCp932Code(0x8220), u'・');
    EXPECT_EQ(FromCp932Code(0x12345), u'・');

    EXPECT_EQ(ByteWidth(u"aｱあ\u00E9"), 5);
    EXPECT_EQ(ByteWidth(u'漢'), 2);
    EXPECT_EQ(ByteWidth(u'ｱ'), 1);
    EXPECT_EQ(ByteWidth(u'\u00E9'), 1);
    EXPECT_EQ(ByteWidth(u"漢字abc"), static_cast<int>(EncodeCp932(u"漢字abc").size()));
}

}  // namespace
}  // namespace qel
