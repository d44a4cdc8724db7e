/*
 * Loads pilot definitions from short texts and checks the stored pilots, the warnings and the
 * faults. The PilotFile tests go through the loader: Load fills the fixture's own list and gathers
 * warnings, while Fault reads into a new list and returns the report that stopped it. The
 * PilotSkills tests pass by the loader and add skills straight to a PilotData, to pin down how
 * levels, names and aliases are worked out. Special powers and aliases live in program-wide lists,
 * which have to be filled before a pilot that uses them is read.
 */
#include <gtest/gtest.h>

#include "data/alias_data.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "harness/printers.h"
#include "load_support.h"

namespace qel {
namespace {

using data_tests::FaultOf;
using data_tests::Warnings;

// The test framework makes a new fixture object for each test, so the list and the warnings start
// empty. Within one test, warnings of several loads add up in order.
class PilotFile : public testing::Test {
protected:
    // Runs once for the suite. A pilot's line may name only powers that are defined, or it draws a
    // warning. The definitions also give the usual costs: 15 for 集中 and 20 for 必中.
    static void SetUpTestSuite() {
        Warnings warnings;
        Qel::SpecialPowerDefList().LoadText(
            u"sp.txt",
            u"集中, しゅうちゅう\n集中, 15, 自分, ターン, -, -\n回避率増加Lv30\n説明\n\n"
            u"必中, ひっちゅう\n必中, 20, 自分, ターン, -, -\n絶対命中\n説明\n",
            warnings);
    }

    void Load(TextView content) { list.LoadText(u"pilot.txt", Text{content}, warnings); }
    static DataProblem Fault(TextView content) {
        return FaultOf([&](Warnings& w) {
            PilotDataList fresh;
            fresh.LoadText(u"pilot.txt", Text{content}, w);
        });
    }

    PilotDataList list;
    Warnings warnings;
};

// After the picture line, "===" opens the features, then the weapons, then the abilities. In the
// skill line "Lv3, 20" has no name and so belongs to the skill before it.
constexpr TextView kAmuro =
    u"アムロ\n"
    u"アムロ・レイ, あむろれい, 男性, 主人公, AABA, 150\n"
    u"特殊能力\n"
    u"ニュータイプLv1, 1, ニュータイプLv2, 10, Lv3, 20\n"
    u"底力, 5\n"
    u"150, 160, 170, 180, 190, 200, 普通\n"
    u"ＳＰ, 50, 集中, 1, 必中=10, 5\n"
    u"Amuro.bmp, Amuro.mid\n"
    u"===\n"
    u"再攻撃, 援護=\"射撃, 格闘\"\n"
    u"===\n"
    u"ビームガン, 900, 1, 2, 0, -, 5, -, AAAA, 0, B\n"
    u"===\n"
    u"応急修理, 回復Lv1, 1, 1, 0, 0, -\n";

TEST_F(PilotFile, ReadsAWholeRecord) {
    Load(kAmuro);
    // The streamed text is evaluated only when the check fails, so at(0) is not called on an empty
    // list.
    EXPECT_TRUE(warnings.problems.empty()) << ToUtf8(warnings.Messages().at(0));
    const PilotData& p = *list.Item(u"アムロ");
    EXPECT_EQ(p.Nickname(), u"アムロ・レイ");
    EXPECT_EQ(p.KanaName(), u"あむろれい");
    EXPECT_EQ(p.Sex, u"男性");
    EXPECT_EQ(p.Class, u"主人公");
    EXPECT_EQ(p.Adaption, u"AABA");
    EXPECT_EQ(p.ExpValue, 150);
    EXPECT_EQ(p.Infight, 150);
    EXPECT_EQ(p.Intuition, 200);
    EXPECT_EQ(p.Personality, u"普通");
    EXPECT_EQ(p.SP, 50);
    EXPECT_EQ(p.Bitmap(), u"Amuro.bmp");
    EXPECT_EQ(p.BGM, u"Amuro.mid");
    // The levels are learnt at 1, 10 and 20. Pilot level 15 lies between the last two and gives 2,
    // while 20 itself already gives 3.
    EXPECT_EQ(p.SkillLevel(15, u"ニュータイプ"), 2);
    EXPECT_EQ(p.SkillLevel(20, u"ニュータイプ"), 3);
    // Lists the skills learnt by level 5, with a blank after each name, the last one too.
    EXPECT_EQ(p.Skill(5), u"ニュータイプ 底力 ");
    // Keys must differ, so a repeated skill gets a number: the third entry, with two before it,
    // ends in 2.
    EXPECT_EQ(p.SkillKey(3), u"ニュータイプ2");
    EXPECT_EQ(p.CountSpecialPower(4), 1);
    EXPECT_EQ(p.SpecialPower(5, 2), u"必中");
    // The "=10" in the pilot's line overrides the cost of 20 from the definition; 集中 has none and
    // keeps its 15.
    EXPECT_EQ(p.SpecialPowerCost(u"必中"), 10);
    EXPECT_EQ(p.SpecialPowerCost(u"集中"), 15);
    EXPECT_EQ(p.FeatureData(u"再攻撃"), u"");
    EXPECT_EQ(p.Feature(2), u"援護");
    EXPECT_EQ(p.FeatureData(2), u"射撃, 格闘");
    EXPECT_EQ(p.CountWeapon(), 1);
    EXPECT_EQ(p.CountAbility(), 1);
}

TEST_F(PilotFile, TheProfileLineReadsTheOptionalFieldsByCount) {
    // Nickname, class, adaption and experience are required. With one more field, a sex such as 男性
    // is taken as the sex and other text as the reading. With two more, the order is reading, then
    // sex, so record C draws both warnings: 女性 stands in the place of the reading, and 男 is no
    // accepted sex.
    Load(
        u"A\nA, B, C, AAAA, 100\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\na.bmp, -\n\n"
        u"B\nＢ, 男性, C, AAAA, 100\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\na.bmp, -\n\n"
        u"C\nC, 女性, 男, C, AAAA, 100\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\na.bmp, -\n");
    EXPECT_EQ(list.Item(u"A")->KanaName(), u"B");
    EXPECT_EQ(list.Item(u"B")->Sex, u"男性");
    EXPECT_EQ(list.Item(u"B")->KanaName(), u"Ｂ");
    EXPECT_EQ(warnings.Messages(),
              (std::vector<Text>{u"読み仮名の設定が抜けています。", u"性別の設定が間違っています。"}));
}

TEST_F(PilotFile, SkillLevelsFollowTheLevelOfThePilot) {
    Load(u"A\nA, C, AAAA, 1\n特殊能力, X, 1, Lv2, 10\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\na.bmp, -\n");
    const PilotData& p = *list.Item(u"A");
    EXPECT_EQ(p.SkillLevel(5, u"X"), 1);
    EXPECT_EQ(p.SkillLevel(10, u"X"), 2);
    EXPECT_EQ(p.SkillLevel(0, u"X"), 0);
    EXPECT_EQ(p.SkillName(10, u"X"), u"XLv2");
}

TEST(PilotSkills, TheScanStopsAtTheFirstSkillNotYetLearnt) {
    // The entry listed first needs level 10, so at level 7 the scan ends there and never reaches
    // the one learnt at 5. Entries of a skill therefore have to stand in rising order of level.
    PilotData p;
    p.AddSkill(u"X", 3, u"", 10);
    p.AddSkill(u"X", 4, u"", 5);
    EXPECT_EQ(p.SkillLevel(7, u"X"), 0);
    p.AddSkill(u"Z", 2, u"", 0);
    // At pilot level 0 the skill counts as available, yet its level and data come back empty.
    EXPECT_TRUE(p.IsSkillAvailable(0, u"Z"));
    EXPECT_EQ(p.SkillLevel(0, u"Z"), 0);
    EXPECT_EQ(p.SkillData(0, u"Z"), u"");
}

TEST(PilotSkills, NamesDataAndTypes) {
    PilotData p;
    // The first word of the data is the name shown, and a level above the default is added to it:
    // 見せる名Lv2. Data of 非表示 or 解説 hides the name, 霊力 is shown without its level, and brackets
    // around the data are taken off.
    p.AddSkill(u"Y", kDefaultLevel, u"見せる名 x", 1);
    p.AddSkill(u"Y", 2, u"", 3);  // takes the data of the call before
    p.AddSkill(u"隠し", 1, u"非表示", 1);
    p.AddSkill(u"霊力", 2, u"", 1);
    p.AddSkill(u"説明", 1, u"解説 何か", 1);
    p.AddSkill(u"括弧", kDefaultLevel, u"(外す)", 1);
    EXPECT_EQ(p.SkillData(3, u"Y"), u"見せる名 x");
    EXPECT_EQ(p.SkillName(3, u"Y"), u"見せる名Lv2");
    EXPECT_EQ(p.SkillName(1, u"隠し"), u"非表示");
    EXPECT_EQ(p.SkillName(1, u"説明"), u"非表示");
    EXPECT_EQ(p.SkillName(1, u"霊力"), u"霊力");
    EXPECT_EQ(p.SkillName(1, u"括弧"), u"外す");
    // The way back from shown data to the skill; text that matches no skill is returned as it
    // came.
    EXPECT_EQ(p.SkillType(u"見せる名 x"), u"Y");
    EXPECT_EQ(p.SkillType(u"無い"), u"無い");
    EXPECT_EQ(p.SkillLevel2(3, u"見せる名 x"), 2);
}

TEST(PilotSkills, AliasesExpandWithTheWrittenLevelAndData) {
    Warnings warnings;
    Qel::AliasList().LoadText(u"alias.txt", u"強化\n攻撃Lv+1=攻 a b\n防御=非表示\n", warnings);
    PilotData p;
    // The default level is taken as 1, and "Lv+1" raises it to 2 for the first entry. The written
    // 新 takes the place of 攻, the first word of the alias data, and Lv1 is appended. The second
    // entry keeps its 非表示.
    p.AddSkill(u"強化", kDefaultLevel, u"新", 4);
    EXPECT_EQ(p.CountSkillEntries(), 2);
    EXPECT_EQ(p.SkillEntry(1).Name, u"攻撃");
    EXPECT_EQ(p.SkillEntry(1).Level, 2);
    EXPECT_EQ(p.SkillEntry(1).StrData, u"新 a bLv1");
    EXPECT_EQ(p.SkillEntry(2).Level, 1);  // The level taken as 1 sticks.
    EXPECT_EQ(p.SkillEntry(2).StrData, u"非表示");
    // The key is built from the name of the alias, not from 防御, the skill it stands for.
    EXPECT_EQ(p.SkillKey(2), u"強化1");
    // The alias list is shared by the whole program; left filled, it would expand 強化 in later
    // tests.
    Qel::AliasList().Clear();
}

TEST(PilotSkills, AnAliasWithoutEntriesAddsNothing) {
    Warnings warnings;
    Qel::AliasList().LoadText(u"alias.txt", u"空\n", warnings);  // cut off by the end of the file
    PilotData p;
    p.AddSkill(u"空", 2, u"", 1);
    EXPECT_EQ(p.CountSkillEntries(), 0);
    // Data that begins with 解説 bypasses the alias, so the skill is stored as an ordinary entry.
    p.AddSkill(u"空", 2, u"解説 説明", 1);
    EXPECT_EQ(p.CountSkillEntries(), 1);
    Qel::AliasList().Clear();
}

TEST_F(PilotFile, SkillLineWarningsAndFaults) {
    // In block form a level that is no number and a missing level both warn, and the record is
    // still loaded.
    Load(u"A\nA, C, AAAA, 1\n特殊能力\nX, x, Y\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\na.bmp, -\n");
    EXPECT_EQ(warnings.Messages(), (std::vector<Text>{u"特殊能力「X」の修得レベルが間違っています。",
                                                      u"特殊能力「Y」の修得レベルが間違っています。"}));
    EXPECT_EQ(list.Item(u"A")->CountSkillEntries(), 1);

    struct Case {
        TextView skills;
        TextView message;
    };
    // On the keyword's own line the same slips stop the load. A comma at the end tells what is
    // missing: after a level it is the next skill, after a name it is the level. The fault for "Y
    // 2" names X, the last skill read.
    const Case cases[] = {
        {u"特殊能力, X, 1,", u"行末の「,」の後に特殊能力指定が抜けています。"},
        {u"特殊能力, X,", u"行末の「,」の後に特殊能力レベル指定が抜けています。"},
        {u"特殊能力, X 1", u"行頭から1番目の特殊能力の指定の後に「,」が抜けています。"},
        {u"特殊能力, X, 1, Y 2", u"特殊能力「X」のレベル指定の後に「,」が抜けています。"},
        {u"特殊能力, Lv2, 1", u"行頭から1番目の特殊能力の名前「Lv2」が不正です"},
        {u"特殊能力, X, 1, Lvx, 2", u"特殊能力「X」のレベル指定が不正です"},
        {u"特殊能力, XLvx, 1", u""},
    };
    for (const auto& c : cases) {
        const auto fault = Fault(Concat(u"A\nA, C, AAAA, 1\n", c.skills, u"\n1, 1, 1, 1, 1, 1, 普通\n"));
        EXPECT_EQ(fault.message, c.message) << ToUtf8(c.skills);
        EXPECT_EQ(fault.recordName, u"A");
    }
    // The end of the file inside a block.
    EXPECT_EQ(Fault(u"A\nA, C, AAAA, 1\n特殊能力\nX, 1\n").message, u"特殊能力の設定が抜けています。");
}

TEST_F(PilotFile, BlockFormForgivesOlderHabits) {
    // The name with a blank is warned about but stored whole. A level without a name takes the
    // name before it on the same line, but not across lines, so the "Lv3" that opens the second
    // line gives an entry with an empty name.
    Load(
        u"A\nA, C, AAAA, 1\n特殊能力\n先手必勝 強, 1, X, 1, Lv2.5, 3\nLv3, 5\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\na.bmp, "
        u"-\n");
    EXPECT_EQ(warnings.Messages(), std::vector<Text>{u"行頭から1番目の特殊能力名の設定が間違っています。"});
    const PilotData& p = *list.Item(u"A");
    EXPECT_EQ(p.SkillEntry(1).Name, u"先手必勝 強");
    EXPECT_EQ(p.SkillEntry(3).Level, 2);  // rounded half to even
    EXPECT_EQ(p.SkillEntry(4).Name, u"");
}

TEST_F(PilotFile, PowersPicturesAndMusic) {
    // An unknown power is passed over, while 必中 with a bad level is kept and available from level
    // 1. A bad SP becomes 1. The closing bracket after bgm.mid draws no warning, but bgm.ogg does
    // and is replaced by "-.mid".
    Load(
        u"A\nA, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通, 余分\nＳＰ, 50, 集中, 1, 無い, 2, 必中, x, 集中\n"
        u"a.bmp, bgm.mid)\n\n"
        u"B\nB, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰ, x\nb.png, bgm.ogg\n");
    EXPECT_EQ(
        warnings.Messages(),
        (std::vector<Text>{u"行末に余分なコンマが付けられています。", u"無いというスペシャルパワーは存在しません。",
                           u"スペシャルパワー「必中」の獲得レベルが間違っています。",
                           u"スペシャルパワー「集中」の獲得レベル指定が抜けています。", u"ＳＰの設定が間違っています。",
                           u"ビットマップの設定が間違っています。", u"ＭＩＤＩの設定が間違っています。"}));
    const PilotData& a = *list.Item(u"A");
    EXPECT_EQ(a.Personality, u"普通");
    EXPECT_EQ(a.BGM, u"bgm.mid)");
    EXPECT_EQ(a.CountSpecialPower(1), 2);
    EXPECT_TRUE(a.IsSpecialPowerAvailable(1, u"必中"));
    const PilotData& b = *list.Item(u"B");
    EXPECT_EQ(b.SP, 1);
    EXPECT_EQ(b.BGM, u"-.mid");
    EXPECT_TRUE(b.IsBitmapMissing);
}

TEST_F(PilotFile, ARedefinitionNeverClearsAMissingPortrait) {
    const TextView record = u"\nA, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\n";
    // The first record marks the portrait as missing because of its .png name. The second stores
    // a.bmp, which Bitmap0 shows, but the mark stays and Bitmap goes on giving "-.bmp".
    Load(Concat(u"A", record, u"a.png, -\n\nA", record, u"a.bmp, -\n"));
    EXPECT_TRUE(list.Item(u"A")->IsBitmapMissing);
    EXPECT_EQ(list.Item(u"A")->Bitmap0(), u"a.bmp");
    EXPECT_EQ(list.Item(u"A")->Bitmap(), u"-.bmp");
}

TEST_F(PilotFile, TheFeatureSectionRefusesNumbersAndEmptyElements) {
    Load(u"A\nA, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\na.bmp, -\n===\nX, 3, , Y\n5\n");
    // Positions count from 1 and start again on each line: 3 is the second element, the gap the
    // third, and 5 the first of its line. Refused elements take no index, so Y is feature 2.
    EXPECT_EQ(warnings.Messages(), (std::vector<Text>{u"行頭から2番目の特殊能力の設定が間違っています。",
                                                      u"行頭から3番目の特殊能力の設定が間違っています。",
                                                      u"行頭から1番目の特殊能力の設定が間違っています。"}));
    const PilotData& a = *list.Item(u"A");
    ASSERT_EQ(a.CountFeature(), 2);
    EXPECT_EQ(a.Feature(2), u"Y");
}

TEST_F(PilotFile, AStrayLineAfterThePictureIsPassedOver) {
    // おまけ follows the picture line without a blank line between; it is neither a fault nor the
    // name of a new pilot.
    Load(
        u"A\nA, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\na.bmp, -\nおまけ\n"
        u"B\nB, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\nb.bmp, -\n");
    EXPECT_TRUE(list.IsDefined2(u"B"));
    EXPECT_FALSE(list.IsDefined2(u"おまけ"));
}

TEST_F(PilotFile, NicknamesFindPilotsButDoNotRedefineThem) {
    const TextView record = u"\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\na.bmp, -\n\n";
    // Q is already the nickname of P when the record Q is read, but redefinition goes by name, so
    // a new pilot is made. Names match without regard to case: "p" changes P, which keeps its
    // first spelling.
    Load(Concat(u"P\nQ, C, AAAA, 1\n特殊能力なし", record, u"Q\nＱ, C, AAAA, 1\n特殊能力なし", record,
                u"p\nＰ, C, AAAA, 2\n特殊能力なし", record));
    EXPECT_EQ(list.Count(), 3);  // The dummy, P and Q; "p" redefined P.
    EXPECT_EQ(list.Item(u"Q")->Nickname(), u"Ｑ");
    EXPECT_EQ(list.Item(u"Ｐ")->Name, u"P");
    EXPECT_EQ(list.Item(u"P")->ExpValue, 2);
    EXPECT_EQ(list.Item(u"パイロット不在")->Name, kDummyPilotName);
    // IsDefined2 looks at names alone, while IsDefined and Item also try nicknames.
    EXPECT_FALSE(list.IsDefined2(u"Ｐ"));
    EXPECT_FALSE(list.IsDefined(u"誰でもない"));
}

TEST_F(PilotFile, ARedefinitionKeepsWhatItRefuses) {
    Load(u"A\nA, 女性, 剣士, AAAA, 1\n特殊能力, X, 1\n1, 2, 3, 4, 5, 6, 普通\nＳＰ, 5, 集中, 1\na.png, -\n");
    const PilotData* first = list.Item(u"A");
    EXPECT_TRUE(first->IsBitmapMissing);
    Load(u"A\nA, 不明, 男, 7, AAAA, 1\n特殊能力なし\nx, 2, 3, 4, 5, 6, 9\nＳＰなし\na.bmp, -\n");
    const PilotData* again = list.Item(u"A");
    // The pilot is changed in place, so pointers taken earlier see the new values. Refused fields
    // keep the old ones: 男 as sex, 7 as class, x as Infight and 9 as personality. ＳＰなし leaves SP
    // at 5 but removes the powers, and the skills go too.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Sex, u"女性");
    EXPECT_EQ(again->Class, u"剣士");
    EXPECT_EQ(again->Infight, 1);
    EXPECT_EQ(again->Personality, u"普通");
    EXPECT_EQ(again->SP, 5);
    EXPECT_EQ(again->CountSkillEntries(), 0);
    EXPECT_EQ(again->CountSpecialPower(99), 0);
    EXPECT_TRUE(again->IsBitmapMissing);
}

TEST_F(PilotFile, ANumberAboveItsLimitStoresTheLimit) {
    // Values over 9999 are cut to it without a warning, even 1e10, which is far beyond the range
    // of an int.
    Load(u"A\nA, C, AAAA, 99999\n特殊能力なし\n99999, 1e10, 99999, 99999, 99999, 99999, 普通\nＳＰ, 99999\na.bmp, -\n");
    EXPECT_TRUE(warnings.problems.empty());
    const PilotData& p = *list.Item(u"A");
    EXPECT_EQ(p.ExpValue, 9999);
    for (const int statistic : {p.Infight, p.Shooting, p.Hit, p.Dodge, p.Technique, p.Intuition}) {
        EXPECT_EQ(statistic, 9999);
    }
    EXPECT_EQ(p.SP, 9999);
    // Below the field's least value, with no lower limit to hold it, the record is malformed.
    const DataProblem fault = Fault(u"A\nA, C, AAAA, 1\n特殊能力なし\n-40000, 1, 1, 1, 1, 1, 普通\n");
    EXPECT_EQ(fault.message, u"");
    EXPECT_EQ(fault.recordName, u"A");
    EXPECT_EQ(Fault(u"A\nA, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰ, -40000\n").message, u"");
}

TEST_F(PilotFile, FatalFaultsOfTheFixedLines) {
    struct Case {
        TextView content;
        TextView message;
    };
    // A profile line needs four to six fields, so three and seven both fail. The half-width "SP"
    // is not taken for the keyword ＳＰ, and the fault says that the powers are missing.
    const Case cases[] = {
        {u"A, B\n", u"名称の設定が抜けています。"},
        {u"A（B）\n", u"名称に全角括弧は使用出来ません"},
        {u"A\nA, C, 1\n", u"設定に抜けがあります。"},
        {u"A\nA, a, b, c, d, e, f\n", u"余分な「,」があります。"},
        {u"A\nA, C, AAAA, 1\n特殊能力なし\n\n", u"格闘攻撃力の設定が抜けています。"},
        {u"A\nA, C, AAAA, 1\n特殊能力なし\n1, 1, 1\n", u"回避の設定が抜けています。"},
        {u"A\nA, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1,\n", u"性格の設定が抜けています。"},
        {u"A\nA, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰ\n", u"ＳＰ値の設定が抜けています。"},
        {u"A\nA, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nSP, 1\n", u"スペシャルパワーの設定が抜けています。"},
        {u"A\nA, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\na.bmp\n",
         u"ＭＩＤＩの設定が抜けています。"},
    };
    for (const auto& c : cases) EXPECT_EQ(Fault(c.content).message, c.message) << ToUtf8(c.content);
}

}  // namespace
}  // namespace qel
