/*
 * Checks how speaker and alias text becomes records, which problems only warn and which end the
 * load with a fault. Each test fills its own list through LoadText, or hands single lines to
 * AddAlias, and reads the records back by key or position. The naming port is set outside the list
 * and would outlast it, so the test that installs one also puts null back.
 */
#include <gtest/gtest.h>

#include "data/alias_data.h"
#include "data/non_pilot_data.h"
#include "data/vocabulary.h"
#include "harness/printers.h"
#include "load_support.h"

namespace qel {
namespace {

using data_tests::FaultOf;
using data_tests::Warnings;

TEST(NonPilotFile, RecordsNeedNoEmptyLineAndNicknamesFindThem) {
    NonPilotDataList list;
    // A new list already holds the narrator, so the four records loaded below bring the count to
    // 5.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(u"ナレーター")->Nickname(), u"ナレーター");
    Warnings warnings;
    list.LoadText(u"non_pilot.txt", u"X\nY, x.bmp\nZ\nＺさん, z.bmp\nY\n本物, y.bmp\n主人公の友\n主人公, h.bmp\n",
                  warnings);
    EXPECT_TRUE(warnings.problems.empty());
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Item(u"Y")->Nickname0(), u"本物");  // the key comes before the nickname
    EXPECT_EQ(list.Item(u"Ｚさん")->Name, u"Z");
    // Only the stored nickname counts, never its expansion.
    EXPECT_EQ(list.Item(u"主人公")->Name, u"主人公の友");
    // IsDefined2 does not accept a nickname, although Item found this very record by the same
    // text.
    EXPECT_FALSE(list.IsDefined2(u"Ｚさん"));
}

TEST(NonPilotFile, ARefusedPortraitKeepsTheOldOne) {
    NonPilotDataList list;
    Warnings warnings;
    list.LoadText(u"non_pilot.txt", u"X\nX, x.bmp\n\nx\n新, x.png\n", warnings);
    EXPECT_EQ(warnings.Messages(), std::vector<Text>{u"ビットマップの設定が間違っています。"});
    EXPECT_EQ(list.Count(), 2);  // "x" differs only in case: the same speaker
    EXPECT_EQ(list.Item(u"X")->Nickname0(), u"新");
    EXPECT_EQ(list.Item(u"X")->Bitmap(), u"x.bmp");
}

TEST(NonPilotFile, Faults) {
    struct Case {
        TextView content, message;
    };
    const Case cases[] = {
        {u"X, Y\n", u"名称の設定が抜けています。"},
        {u"X\nY\n", u"ビットマップの設定が抜けています。"},
        {u"X\n, y.bmp\n", u"愛称の設定が間違っています。"},
        {u"X\n", u"ビットマップの設定が抜けています。"},
    };
    for (const auto& c : cases) {
        // A new list for each row keeps X from being a redefinition of the X in the row before.
        const auto fault =
            FaultOf([&](Warnings& w) { NonPilotDataList{}.LoadText(u"non_pilot.txt", Text{c.content}, w); });
        EXPECT_EQ(fault.message, c.message) << ToUtf8(c.content);
    }
}

// Answers only for the bare name アムロ, so a lookup for アムロ(怒) gets a name only if the bracketed
// part is dropped first. The $(愛称) in the answer is expanded afterwards, which gives アムロ少尉.
struct VariantNaming : PilotNamingPort {
    std::optional<Text> PilotNicknameOfUnit(TextView pilot) const override {
        if (pilot == u"アムロ") return Text{u"$(愛称)少尉"};
        return std::nullopt;
    }
};

TEST(NonPilotFile, AVariantOfAPilotTakesTheNameItsUnitGives) {
    NonPilotDataList list;
    Warnings warnings;
    list.LoadText(u"non_pilot.txt", u"アムロ(怒)\nアムロ, a.bmp\n(誰)\n誰か, b.bmp\n", warnings);
    VariantNaming naming;
    SetPilotNamingPort(&naming);
    EXPECT_EQ(list.Item(u"アムロ(怒)")->Nickname(), u"アムロ少尉");
    EXPECT_EQ(list.Item(u"(誰)")->Nickname(), u"誰か");
    // The port points at a local object and must be reset before that object goes out of scope.
    // Without a port the stored nickname is used again.
    SetPilotNamingPort(nullptr);
    EXPECT_EQ(list.Item(u"アムロ(怒)")->Nickname(), u"アムロ");
}

TEST(AliasEntry, ParsesModifiersRequirementsAndData) {
    struct Case {
        TextView line, type;
        double level;
        bool plus, times;
        TextView data, skill, condition;
    };
    // The sign behind Lv sets a flag and is not part of the level: Lv+2 stores 2 with plus set. An
    // Lv behind the equals sign belongs to the data, so xLv2 leaves the level at its default.
    // Skill brackets are recognised behind the condition; in front of it they stay in the type.
    const Case cases[] = {
        {u"名前Lv+2=データ", u"名前", 2, true, false, u"データ", u"", u""},
        {u"名前Lv*3", u"名前", 3, false, true, u"", u"", u""},
        {u"名前=xLv2", u"名前", kDefaultLevel, false, false, u"xLv2", u"", u""},
        {u"名前 <条件> (技能)", u"名前", kDefaultLevel, false, false, u"", u"技能", u"条件"},
        {u"名前 (技能) <条件>", u"名前 (技能)", kDefaultLevel, false, false, u"", u"", u"条件"},
    };
    for (const auto& c : cases) {
        AliasData alias;
        alias.AddAlias(c.line);
        EXPECT_EQ(alias.AliasType(1), c.type) << ToUtf8(c.line);
        EXPECT_EQ(alias.AliasLevel(1), c.level) << ToUtf8(c.line);
        EXPECT_EQ(alias.AliasLevelIsPlusMod(1), c.plus);
        EXPECT_EQ(alias.AliasLevelIsMultMod(1), c.times);
        EXPECT_EQ(alias.EntryData(1), c.data);
        EXPECT_EQ(alias.AliasNecessarySkill(1), c.skill);
        EXPECT_EQ(alias.AliasNecessaryCondition(1), c.condition) << ToUtf8(c.line);
    }
}

TEST(AliasFile, ALaterRecordReplacesAnEarlierOne) {
    AliasDataList list;
    Warnings warnings;
    list.LoadText(u"alias.txt", u"A\nB\nC\n\nD\nE\n", warnings);
    list.LoadText(u"alias.txt", u"a\nF\n", warnings);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(u"A")->Count(), 1);
    EXPECT_EQ(list.Item(u"A")->AliasType(1), u"F");
    // The replaced record now stands behind D and carries the name as last written.
    EXPECT_EQ(list.Item(2)->Name, u"a");
}

TEST(AliasFile, Faults) {
    struct Case {
        TextView content, message;
        int line;
    };
    const Case cases[] = {
        {u"A B\nC\n", u"名称に半角スペースは使用出来ません。", 1},
        {u"A,B\nC\n", u"名称の設定が抜けています。", 1},
        {u"A\n\nB\nC\n", u"エリアス対象のデータが定義されていません。", 2},
        {u"A\nB\nCLv+x\n", u"", 3},
    };
    for (const auto& c : cases) {
        const auto fault = FaultOf([&](Warnings& w) { AliasDataList{}.LoadText(u"alias.txt", Text{c.content}, w); });
        EXPECT_EQ(fault.message, c.message) << ToUtf8(c.content);
        EXPECT_EQ(fault.lineNumber, c.line) << ToUtf8(c.content);
    }
}

}  // namespace
}  // namespace qel
