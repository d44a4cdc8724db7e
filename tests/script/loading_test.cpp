#include <gtest/gtest.h>

#include "harness/printers.h"
#include "script/cmd_data.h"
#include "script/labels.h"
#include "script/line_table.h"
#include "script_fixture.h"
#include "support/folders.h"

namespace qel {
namespace {

using testing::HasSubstr;

TEST(Loading, StrayElseIsReportedWithItsFileLineAndNeighboursBeforeThePrologue) {
    ScriptFixture script{u"プロローグ:\nx = 1\nElse\nEndIf\nExit\n"};
    EXPECT_TRUE(script.loadEnded);
    const std::string errors = script.loadErrors;
    EXPECT_THAT(errors, HasSubstr(ToUtf8(Concat(script.path, u"：3行目\r\nElseに対応するIfがありません\r\n"))));
    EXPECT_THAT(errors, HasSubstr(ToUtf8(u"2: x = 1\r\n3: Else\r\n4: EndIf\r\n")));
    // The EndIf after it is accepted: the Else is the only report.
    EXPECT_EQ(errors.find(ToUtf8(u"に対応する")), errors.rfind(ToUtf8(u"に対応する")));
}

TEST(Loading, CommentsContinuationsAndIncludesShapeTheTable) {
    ScriptFixture script{
        u"a = 1 // note\n"
        u"b = \"x//y\" `//`\n"
        u"# whole line\n"
        u"c = 1 + _\n"
        u"2 + _\n"
        u"3\n"
        u"<part.eve>\n"
        u"<Lib\\include.eve>\n"
        u"<x>y\n"
        u"<self.eve>\n",
        {{u"part.eve", u"p = 1\n<part.eve>\nq = 2\n"}, {u"Lib\\include.eve", u"never = 1\n"}},
        u"self.eve"};
    EXPECT_EQ(script.loadErrors, "");
    // The scenario's own library joins the system part ahead of the event file, and is not
    // included a second time by name.
    EXPECT_EQ(Event::LineText(1), u"never = 1");
    EXPECT_EQ(Event::SysEventDataSize, 1);
    const auto line = [](int n) { return Event::LineText(n + 1); };
    const auto number = [](int n) { return Event::SourceLine(n + 1); };
    EXPECT_EQ(line(1), u"a = 1 ");
    EXPECT_EQ(line(2), u"b = \"x//y\" `//`");
    EXPECT_EQ(line(3), u"");
    EXPECT_EQ(line(4), u"");
    EXPECT_EQ(line(6), u"c = 1 + 2 + 3");
    // The included file takes the include line's place, once, with its own numbers.
    EXPECT_EQ(line(7), u"p = 1");
    EXPECT_EQ(line(8), u"q = 2");
    EXPECT_EQ(number(8), 3);
    EXPECT_EQ(line(9), u"<x>y");
    EXPECT_EQ(number(9), 9);
    // A file that includes itself is not read again; the sentinel line follows.
    EXPECT_EQ(line(10), u"");
    EXPECT_EQ(number(10), 10);
}

TEST(Loading, UnclosedBlocksAndBadLabelsAreAllReportedThenTheProgramEnds) {
    ScriptFixture script{u"プロローグ:\nFor i = 1 To 3\nDo\nLoop\nterm：\n"};
    EXPECT_TRUE(script.loadEnded);
    EXPECT_THAT(script.loadErrors, HasSubstr(ToUtf8(u"ラベルの末尾が全角文字になっています")));
    EXPECT_THAT(script.loadErrors, HasSubstr(ToUtf8(u"Forに対応するNextがありません")));
}

TEST(Loading, AFileOfMoreLinesThanItsNumbersHoldStopsTheProgram) {
    constexpr int kMostLines = 32'767;
    const auto lines = [](int count) {
        Text text;
        for (int n = 0; n < count; ++n) text += u"\n";
        return text;
    };
    const ScriptFixture longest{lines(kMostLines)};
    EXPECT_FALSE(longest.loadEnded) << longest.loadErrors;

    const ScriptFixture tooLong{lines(kMostLines + 1)};
    EXPECT_TRUE(tooLong.loadEnded);
    EXPECT_EQ(tooLong.loadErrors,
              ToUtf8(Concat(tooLong.path, u"のロード中にエラーが発生しました\r32767行目のイベントデータが不正です\n")));
}

TEST(Loading, TalkLeftOpenBeforeACommandIsReported) {
    ScriptFixture script{u"プロローグ:\nTalk アオイ\nこんにちは\n\nSwitch x\nEndSw\n"};
    EXPECT_TRUE(script.loadEnded);
    EXPECT_THAT(script.loadErrors, HasSubstr(ToUtf8(u"：2行目\r\nTalkに対応するEndがありません")));

    ScriptFixture speaker{u"プロローグ:\nTalk アオイ\nこんにちは\n\nカナデ\nやあ\nEnd\n"};
    EXPECT_FALSE(speaker.loadEnded) << speaker.loadErrors;

    // Half-width kana are single bytes in the scripts' code page, so such a word reads as a command.
    ScriptFixture narrow{u"プロローグ:\nTalk アオイ\nこんにちは\n\nｶﾅﾃﾞ\nやあ\nEnd\n"};
    EXPECT_TRUE(narrow.loadEnded);
    EXPECT_THAT(narrow.loadErrors, HasSubstr(ToUtf8(u"：2行目\r\nTalkに対応するEndがありません")));
}

TEST(Loading, AskOpensABlockOnlyWithoutOrdinaryChoices) {
    ScriptFixture ends{u"プロローグ:\nAsk 終了\nExit\n"};
    EXPECT_FALSE(ends.loadEnded) << ends.loadErrors;
    ScriptFixture opens{u"プロローグ:\nAsk 通常\nExit\n"};
    EXPECT_TRUE(opens.loadEnded);
}

// Reloading the event file (every stage, every restore) frees the labels it replaces; they are kept
// only while a walk over the labels may still hold them.
TEST(Loading, ReloadingFreesTheReplacedLabelsUnlessAWalkHoldsThem) {
    ScriptFixture script{u"プロローグ:\nExit\n開始:\nExit\n名前:\nReturn\n"};
    ASSERT_EQ(script.loadErrors, "");
    for (int reload = 0; reload < 3; ++reload) Event::LoadEventData(script.path);
    EXPECT_EQ(Event::KeptRemovedLabelCount(), 0U);
    {
        const Event::LabelWalk walk;
        Event::LoadEventData(script.path);
        EXPECT_EQ(Event::KeptRemovedLabelCount(), 3U);
    }
    Event::LoadEventData(script.path);
    EXPECT_EQ(Event::KeptRemovedLabelCount(), 0U);
    EXPECT_GT(Event::FindNormalLabel(u"名前"), 0);
}

}  // namespace
}  // namespace qel
