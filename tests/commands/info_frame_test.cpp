/*
 * Exercises the general behaviour of Info: which object a kind word or a bare name selects, what
 * comes back when nothing matches, and how a live pilot's values differ from those of its
 * definition. Units and pilots are created through the fixture, and questions mostly go straight
 * to Info as a list of arguments; the last two tests go through script text, so argument parsing
 * and error reporting take part too. A question without an answer gives the empty text, whereas a
 * 特殊能力 index out of range throws RangeError, which a script run reports as bad event data.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "harness/printers.h"
#include "info_fixture.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::commands_tests {
namespace {

using InfoFrame = InfoWorldTest;

TEST_F(InfoFrame, NothingToAskGivesTheEmptyText) {
    Crewed(u"ジム", {u"ケイ"});
    EXPECT_EQ(Info({}), u"");
    EXPECT_EQ(Info({u"", u"名称"}), u"");
    EXPECT_EQ(Info({u"ユニットデータ", u"ザク", u"名称"}), u"");
    EXPECT_EQ(Info({u"ユニットデータ", u"ザク", u"ＨＰ"}), u"");
    // The unit is found here, so the empty text comes from the word, first an unknown one and then
    // none at all.
    EXPECT_EQ(Info({u"ジム", u"何でもない言葉"}), u"");
    EXPECT_EQ(Info({u"ジム"}), u"");
}

TEST_F(InfoFrame, AKindWordFindsOnlyThatKind) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    // A unit answers to its ID as well as its name. ケイ gives ケイ as a pilot but 語り部ケイ under 非戦闘員,
    // so the kind word decides between objects that share a name. アイテム finds 剣 although this test
    // made no item.
    const struct {
        std::vector<Text> arguments;
        TextView answer;
    } cases[] = {
        {{u"ユニット", gm.ID, u"名称"}, u"ジム"},
        {{u"ユニット", u"ジム", u"名称"}, u"ジム"},
        {{u"ユニットデータ", u"ボール", u"名称"}, u"ボール"},
        {{u"パイロット", u"ケイ", u"名称"}, u"ケイ"},
        {{u"パイロットデータ", u"リン", u"性別"}, u"女性"},
        {{u"非戦闘員", u"ケイ", u"愛称"}, u"語り部ケイ"},
        {{u"アイテム", u"剣", u"名称"}, u"剣"},
        {{u"アイテムデータ", u"増加装甲", u"名称"}, u"増加装甲"},
        {{u"スペシャルパワー", u"集中", u"読み仮名"}, u"しゅうちゅう"},
        // A kind that is not the object's finds nothing.
        {{u"パイロット", u"ボール", u"名称"}, u""},
        {{u"ユニット", u"ケイ", u"名称"}, u""},
    };
    for (const auto& c : cases) EXPECT_EQ(Info(c.arguments), c.answer) << ToUtf8(c.arguments[0]);
}

TEST_F(InfoFrame, ABareNameAnswersFromTheFirstObjectInPrecedence) {
    Walker(u"ケイ");
    // ケイ is a pilot, a pilot definition and a character: the pilot comes first.
    EXPECT_EQ(Info({u"ケイ", u"愛称"}), u"ケイ");
    EXPECT_EQ(Info({u"ナレーター", u"愛称"}), u"語り手");
    EXPECT_EQ(Info({u"ナレーター", u"読み仮名"}), u"");
    EXPECT_EQ(Info({u"ナレーター", u"グラフィック"}), u"-.bmp");
    EXPECT_EQ(Info({u"ジム", u"読み仮名"}), u"じむ");
    EXPECT_EQ(Info({u"集中", u"名称"}), u"集中");
}

TEST_F(InfoFrame, TerrainAdaptionOfAUnitIsFourLetters) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    // Written AABD; the pilot's ranks shape the unit's.
    const Text letters = Info({u"ユニット", gm.ID, u"地形適応"});
    // Asserted, because the loop below indexes letters 0 to 3 and must not run on a shorter text.
    ASSERT_EQ(letters.size(), 4u);
    for (int area = 1; area <= 4; ++area) {
        const int rank = gm.Adaption(area);
        // Rank 1 is D, 2 is C, 3 is B, 4 is A and 5 is S; a rank outside 1 to 5 counts as E.
        const char16_t expected = rank >= 1 && rank <= 5 ? u"EDCBAS"[rank] : u'E';
        EXPECT_EQ(letters[static_cast<std::size_t>(area - 1)], expected) << area;
    }
    EXPECT_EQ(Info({u"ユニットデータ", u"ジム", u"地形適応"}), u"AABD");
}

TEST_F(InfoFrame, PilotValuesOfThePilotAndOfItsDefinition) {
    Pilot& kei = Walker(u"ケイ", 10);
    // At level 10 ケイ knows 集中 and 鉄壁 but not yet 挑発, while the definition lists all three. レベル and
    // 格闘基本値 exist only for a live pilot, so the definition answers them with the empty text.
    const struct {
        TextView word;
        Text pilot;
        TextView definition;
    } cases[] = {
        {u"格闘", ToText(kei.Infight), u"120"},
        {u"反応", ToText(kei.Intuition), u"170"},
        {u"性格", u"強気", u"強気"},
        {u"ＭＩＤＩ", u"kei.mid", u"kei.mid"},
        {u"グラフィック", u"kei.bmp", u"kei.bmp"},
        {u"最大ＳＰ", ToText(kei.MaxSP()), u"40"},
        {u"レベル", u"10", u""},
        {u"格闘基本値", ToText(kei.InfightBase), u""},
        {u"スペシャルパワー", u"集中 鉄壁", u"集中 鉄壁 挑発"},
        {u"精神", u"集中 鉄壁", u"集中 鉄壁 挑発"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Info({u"パイロット", u"ケイ", Text{c.word}}), c.pilot) << ToUtf8(c.word);
        EXPECT_EQ(Info({u"パイロットデータ", u"ケイ", Text{c.word}}), c.definition) << ToUtf8(c.word);
    }
    EXPECT_EQ(Info({u"パイロット", u"ケイ", u"スペシャルパワー所有", u"鉄壁"}), u"1");
    EXPECT_EQ(Info({u"パイロット", u"ケイ", u"スペシャルパワー所有", u"挑発"}), u"0");
    EXPECT_EQ(Info({u"パイロットデータ", u"ケイ", u"精神コマンド所有", u"挑発"}), u"1");
    EXPECT_EQ(Info({u"パイロット", u"ケイ", u"スペシャルパワーコスト", u"集中"}),
              ToText(kei.SpecialPowerCost(u"集中")));
}

TEST_F(InfoFrame, AMainPilotWithoutSPAnswersWithTheFirstPilotsPool) {
    Unit& command = Crewed(u"指揮機", {u"リン"});
    Pilot& mina = *command.MainPilot();
    // Only リン was put aboard, yet the main pilot must be ミナ. Without this stop the lines below
    // could compare リン with herself and pass for nothing.
    ASSERT_EQ(mina.Name(), u"ミナ");
    const Pilot& rin = command.Pilot(1);
    EXPECT_EQ(Info({u"パイロット", mina.ID, u"最大ＳＰ"}), ToText(rin.MaxSP()));
    EXPECT_EQ(Info({u"パイロット", mina.ID, u"スペシャルパワー"}), u"集中");
}

TEST_F(InfoFrame, APilotWithoutSPInASeatThatDoesNotCommandAnswersForItself) {
    // ミナ sits second here, so the first pilot's pool is not lent to her: her own maximum is 0 and
    // her list of powers is empty.
    Crewed(u"ジム", {u"リン", u"ミナ"});
    EXPECT_EQ(Info({u"パイロット", u"ミナ", u"最大ＳＰ"}), u"0");
    EXPECT_EQ(Info({u"パイロット", u"ミナ", u"スペシャルパワー"}), u"");
    EXPECT_EQ(Info({u"パイロット", u"リン", u"スペシャルパワー"}), u"集中");
}

TEST_F(InfoFrame, AnIndexBeyondSixteenBitsFailsTheQuery) {
    Crewed(u"ジム", {u"ケイ"});
    // 70000 must not wrap round to 70000 − 65536 = 4464. The 9 below fits in sixteen bits but lies
    // beyond the abilities of ジム, and fails with the same error.
    EXPECT_THROW(Info({u"ジム", u"特殊能力", u"70000"}), RangeError);
    EXPECT_THROW(Info({u"ジム", u"特殊能力", u"9"}), RangeError);
}

TEST_F(InfoFrame, AFailedQueryEndsTheLineAsBadData) {
    ScriptRun run{u"プロローグ:\nx = Info(ユニットデータ, ジム, 特殊能力, 9)\ny = 1\nExit\n"};
    run.Run();
    EXPECT_NE(run.errors().find("イベントデータが不正です"), std::string::npos) << run.errors();
    // The run ends at the failing line, so y is never set to 1; this tells a stopped script from
    // one that only logs the error.
    EXPECT_NE(run.Value(u"y"), u"1");
}

TEST_F(InfoFrame, ScriptsAskThroughTheInfoFunction) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    EXPECT_EQ(Eval(Concat(u"Info(ユニット, ", gm.ID, u", 最大ＨＰ)")), u"3000");
    EXPECT_EQ(Eval(u"Info(ケイ, 性別)"), u"男性");
    EXPECT_EQ(Eval(u"Info(マップ, 幅)"), u"20");
}

}  // namespace
}  // namespace qel::commands_tests
