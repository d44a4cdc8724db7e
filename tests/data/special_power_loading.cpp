/*
 * Checks how special power text becomes records, how an effect element is split into type, level
 * and data, and how a malformed record is reported. Loading goes through the shared list
 * Qel::SpecialPowerDefList(), so records from one Load are still there for the next, which the
 * redefinition test relies on and the fault table undoes with Clear. Effect splitting is tested on
 * a SpecialPowerData of its own, without the list.
 */
#include <gtest/gtest.h>

#include "data/data_file.h"
#include "data/special_power.h"
#include "harness/printers.h"
#include "load_support.h"

namespace qel {
namespace {

using data_tests::Warnings;

void Load(TextView content, DataReporter& reporter) {
    Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{content}, reporter);
}

// For content that must load without a warning. Content that is expected to warn goes through the
// overload that takes a reporter.
void Load(TextView content) {
    Warnings reporter;
    Load(content, reporter);
    EXPECT_TRUE(reporter.problems.empty());
}

// The call is qualified because this function shares its name with the helper that catches the
// fault.
DataProblem FaultOf(TextView content) {
    return data_tests::FaultOf(
        [content](DataReporter& reporter) { Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{content}, reporter); });
}

// Each record leaves something out to show the default. 必中 has no animation field, so its own name
// is used; アイ has no reading, so あい is made from the name. The line starting with # must be
// skipped without ending up in either record.
constexpr TextView kTwoPowers =
    u"必中, ひっちゅう\n"
    u"必中, 5, 自分, 攻撃, -, -\n"
    u"絶対命中\n"
    u"次の攻撃が必ず命中する。\n"
    u"\n"
    u"# 愛の効果は必中を含む\n"
    u"アイ\n"
    u"愛, 60, 自分, ターン, 技量 非ボス, -, 愛, 特殊\n"
    u"ＨＰ回復Lv5 気力増加Lv1 スペシャルパワー=必中\n"
    u"いろいろ起きる。\n";

TEST(SpecialPowerFile, ReadsEveryFieldOfARecord) {
    Load(kTwoPowers);
    ASSERT_EQ(Qel::SpecialPowerDefList().Count(), 2);
    const SpecialPowerData& hit = *Qel::SpecialPowerDefList().Item(u"必中");
    EXPECT_EQ(hit.KanaName, u"ひっちゅう");
    EXPECT_EQ(hit.ShortName, u"必中");
    EXPECT_EQ(hit.SPConsumption, 5);
    EXPECT_EQ(hit.TargetType, u"自分");
    EXPECT_EQ(hit.Duration, u"攻撃");
    EXPECT_EQ(hit.Animation, u"必中");
    EXPECT_EQ(hit.Comment, u"次の攻撃が必ず命中する。");

    const SpecialPowerData& love = *Qel::SpecialPowerDefList().Item(2);
    EXPECT_EQ(love.Name, u"アイ");
    EXPECT_EQ(love.KanaName, u"あい");
    EXPECT_EQ(love.NecessaryCondition, u"技量 非ボス");
    // Everything from the seventh field on is the animation, so its comma is kept and not refused
    // as a surplus field.
    EXPECT_EQ(love.Animation, u"愛, 特殊");
    ASSERT_EQ(love.CountEffect(), 3);
    EXPECT_EQ(love.EffectType(1), u"ＨＰ回復");
    EXPECT_EQ(love.EffectLevel(1), 5);
    EXPECT_EQ(love.EffectData(1), u"");
    EXPECT_EQ(love.EffectType(3), u"スペシャルパワー");
    EXPECT_EQ(love.EffectLevel(3), 0);
    EXPECT_EQ(love.EffectData(3), u"必中");
}

TEST(SpecialPowerFile, ARedefinitionReplacesThePowerWholeAndMovesItLast) {
    Load(kTwoPowers);
    SpecialPowerData* old = Qel::SpecialPowerDefList().Item(u"必中");
    Load(u"必中\n必中, 10, 味方, 即効, -, -, -\nＨＰ回復Lv10\n回復する。\n");
    const SpecialPowerData& now = *Qel::SpecialPowerDefList().Item(2);
    EXPECT_EQ(now.Name, u"必中");
    // A dash written in the animation field is stored as it stands. The default from the name is
    // for a missing field.
    EXPECT_EQ(now.Animation, u"-");
    EXPECT_EQ(now.CountEffect(), 1);
    // The old record is retired, not freed, since a unit may still have it in effect.
    EXPECT_EQ(old->SPConsumption, 5);
}

TEST(SpecialPowerEffects, ElementsSplitIntoTypeLevelAndData) {
    struct Case {
        TextView element;
        TextView type;
        double level;
        TextView data;
    };
    // Data with a level or an equals sign of its own is rewritten as name, level and rest with
    // blanks between: バリアLv2=500 becomes "バリア 2 500". Without a level the middle stays empty, so
    // A=B gives two blanks in a row. 付加 with a bare name is the special case that writes -1000 as
    // the level.
    const Case cases[] = {
        {u"イベント=\"会話 開始\"", u"イベント", 0, u"会話 開始"},
        {u"付加=バリア", u"付加", 0, u"バリア -1000"},
        {u"付加=バリアLv2=500", u"付加", 0, u"バリア 2 500"},
        {u"X=A=B", u"X", 0, u"A  B"},
        {u"X=ALv2", u"X", 0, u"A 2"},
        {u"付加Lv3=バリア", u"付加", 3, u"バリア -1000"},
        // An "Lv" behind the data's "=" belongs to its rest and never has to be a number; without
        // a level of the effect's own, it makes the record malformed (see the faults below).
        {u"XLv1=A=BLvZ", u"X", 1, u"A  BLvZ"},
        {u"X=ALv2=B", u"X", 0, u"A 2 B"},
    };
    for (const Case& c : cases) {
        SpecialPowerData power;
        Text line{c.element};
        power.SetEffect(line);
        ASSERT_EQ(power.CountEffect(), 1) << ToUtf8(c.element);
        EXPECT_EQ(power.EffectType(1), c.type) << ToUtf8(c.element);
        EXPECT_EQ(power.EffectLevel(1), c.level) << ToUtf8(c.element);
        EXPECT_EQ(power.EffectData(1), c.data) << ToUtf8(c.element);
    }
}

TEST(SpecialPowerEffects, TheSearchFollowsNamedPowersAndEndsOnACycle) {
    // A names B and B names A back, so a search that forgot where it had been would not end. 絶対回避
    // is found one step away, in B.
    Load(
        u"A\nA, 1, 自分, 即効, -, -\nスペシャルパワー=B\nA。\n\n"
        u"B\nB, 1, 自分, 即効, -, -\nスペシャルパワー=A 精神コマンド=C 絶対回避\nB。\n\n"
        u"C\nC, 1, 自分, 即効, -, -\n挑発\nC。\n");
    const SpecialPowerData& a = *Qel::SpecialPowerDefList().Item(u"A");
    EXPECT_TRUE(a.IsEffectAvailable(u"絶対回避"));
    // A name that occurs nowhere forces the search round the whole cycle before it can answer.
    EXPECT_FALSE(a.IsEffectAvailable(u"絶対命中"));
    // Only "スペシャルパワー" effects are followed.
    EXPECT_FALSE(a.IsEffectAvailable(u"挑発"));
}

TEST(SpecialPowerFile, AMalformedRecordIsReportedWithItsLineAndName) {
    struct Case {
        TextView file;
        int line;
        TextView message;
    };
    // A line that ends after 自分 and one that ends after 攻撃 both report the duration as missing. An
    // empty message marks faults that have no wording of their own: a level that is no number, an
    // open quote, or a cost of 99999, which is refused here and not cut to a limit.
    const Case cases[] = {
        {u"熱 血\n", 1, u"名称に半角スペースは使用出来ません。"},
        {u"熱（血）\n", 1, u"名称に全角括弧は使用出来ません。"},
        {u"熱血, ねっけつ, x\n", 1, u"読み仮名の後に余分なデータが指定されています。"},
        {u"熱血\n熱血\n", 2, u"消費ＳＰが抜けています。"},
        {u"熱血\n熱血, 40\n", 2, u"対象が抜けています。"},
        {u"熱血\n熱血, 40, 自分\n", 2, u"効果時間が抜けています。"},
        {u"熱血\n熱血, 40, 自分, 攻撃\n", 2, u"効果時間が抜けています。"},
        {u"熱血\n熱血, 40, 自分, 攻撃, -\n", 2, u"使用条件が抜けています。"},
        {u"熱血\n熱血, 40, 1, 攻撃, -, -\n", 2, u"対象が間違っています。"},
        {u"熱血\n熱血, 40, 自分, 2, -, -\n", 2, u"効果時間が間違っています。"},
        {u"熱血\n熱血, 40, 自分, 攻撃, 3, -\n", 2, u"適用条件が間違っています。"},
        {u"熱血\n熱血, 40, 自分, 攻撃, -, -\n", 2, u"効果が指定されていません。"},
        {u"熱血\n熱血, 40, 自分, 攻撃, -, -\nダメージ増加Lv1\n", 3, u"解説が指定されていません。"},
        {u"熱血\n熱血, 40, 自分, 攻撃, -, -\nダメージ増加LvX\n解説\n", 3, u""},
        {u"熱血\n熱血, 40, 自分, 攻撃, -, -\nダメージ増加 \"x\n解説\n", 3, u""},
        {u"熱血\n熱血, 99999, 自分, 攻撃, -, -\nダメージ増加\n解説\n", 2, u""},
        {u"熱血\n熱血, 40, 自分, 攻撃, -, -\nX=A=BLv2\n解説\n", 3, u""},
        {u"熱血\n熱血, 40, 自分, 攻撃, -, -\n付加=\"A=B Lv2\"\n解説\n", 3, u""},
    };
    for (const Case& c : cases) {
        // The rows share one list and reuse the name 熱血, so without this a row could be read as a
        // redefinition.
        Qel::SpecialPowerDefList().Clear();
        const DataProblem problem = FaultOf(c.file);
        EXPECT_EQ(problem.message, c.message) << ToUtf8(c.file);
        EXPECT_EQ(problem.lineNumber, c.line) << ToUtf8(c.file);
        EXPECT_EQ(problem.fileName, u"sp.txt");
    }
    EXPECT_EQ(FaultOf(u"熱血\n熱血, 40, 1, 攻撃, -, -\n").recordName, u"熱血");
}

TEST(SpecialPowerFile, ACostThatIsNoNumberIsWarnedAboutAndCountsAsZero) {
    Warnings reporter;
    Load(u"熱血\n熱血, たくさん, 自分, 攻撃, -, -\nダメージ増加\n解説\n", reporter);
    ASSERT_EQ(reporter.problems.size(), 1U);
    EXPECT_EQ(reporter.problems[0].message, u"消費ＳＰの設定が間違っています。");
    EXPECT_EQ(reporter.problems[0].lineNumber, 2);
    // The warning does not stop the load: the record is stored and can be looked up.
    EXPECT_EQ(Qel::SpecialPowerDefList().Item(u"熱血")->SPConsumption, 0);
}

}  // namespace
}  // namespace qel
