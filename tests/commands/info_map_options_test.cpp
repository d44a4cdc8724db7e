/*
 * Checks what Info answers about items, special powers, the map with its squares, and options. The
 * item and power tests compare against the loaded definitions, while the map tests share a fixture
 * that prepares the square (3, 4) and clears the map's file name, draw mode and filter mark
 * afterwards. Much of what is asked lives in globals (the map, the settings, the definition lists)
 * which the tests write directly. A test that changes a definition or the AutoDefense setting
 * therefore puts it back before it ends.
 */
#include <gtest/gtest.h>

#include "data/item_data.h"
#include "data/special_power.h"
#include "data/terrain.h"
#include "harness/printers.h"
#include "info_fixture.h"
#include "map/map_grid.h"
#include "support/folders.h"
#include "support/settings.h"
#include "units/unit.h"

namespace qel::commands_tests {
namespace {

using InfoItemsAndPowers = InfoWorldTest;

TEST_F(InfoItemsAndPowers, ItemsAnswerFromTheOwnedItemOrTheDefinition) {
    NewItem(u"剣");
    // Only 剣 has been made, so 増加装甲 is answered from its definition even under the kind アイテム. ジム
    // is no item, so asking for its item class gives the empty text.
    const struct {
        std::vector<Text> arguments;
        TextView answer;
    } cases[] = {
        {{u"アイテム", u"剣", u"アイテムクラス"}, u"剣"},
        {{u"アイテム", u"剣", u"装備個所"}, u"片手"},
        {{u"アイテム", u"増加装甲", u"最大ＨＰ修正値"}, u"2000"},
        {{u"増加装甲", u"最大ＥＮ修正値"}, u"10"},
        {{u"増加装甲", u"装甲修正値"}, u"100"},
        {{u"増加装甲", u"運動性修正値"}, u"5"},
        {{u"増加装甲", u"移動力修正値"}, u"1"},
        {{u"ジム", u"アイテムクラス"}, u""},
    };
    for (const auto& c : cases) EXPECT_EQ(Info(c.arguments), c.answer) << ToUtf8(c.arguments.back());
}

TEST_F(InfoItemsAndPowers, SpecialPowersAnswerTheirDataAndEffects) {
    // Effects are numbered from 1. 集中 has two, so 2 names the last one, while 3 and the non-number
    // 一 both give the empty text instead of failing. The last case asks ケイ, who is no special
    // power, for a cost.
    const struct {
        std::vector<Text> arguments;
        TextView answer;
    } cases[] = {
        {{u"集中", u"短縮名"}, u"集中"},
        {{u"集中", u"消費ＳＰ"}, u"15"},
        {{u"集中", u"対象"}, u"自分"},
        {{u"鉄壁", u"持続期間"}, u"敵ターン"},
        {{u"集中", u"効果数"}, u"2"},
        {{u"集中", u"効果タイプ", u"2"}, u"命中率増加"},
        {{u"鉄壁", u"効果レベル", u"1"}, u"0.5"},
        {{u"集中", u"効果タイプ", u"3"}, u""},
        {{u"集中", u"効果タイプ", u"一"}, u""},
        {{u"集中", u"解説文"}, u"説明"},
        {{u"ケイ", u"消費ＳＰ"}, u""},
    };
    for (const auto& c : cases) EXPECT_EQ(Info(c.arguments), c.answer) << ToUtf8(c.arguments[1]);
}

// An item's comment is one line; a special power's keeps its line breaks.
TEST_F(InfoItemsAndPowers, OnlyItemCommentsLoseTheirLineBreaks) {
    ItemData& sword = *Qel::ItemDefList().Item(u"剣");
    SpecialPowerData& focus = *Qel::SpecialPowerDefList().Item(u"集中");
    // The definitions are shared with other tests, so the old comments are kept and written back
    // at the end. EXPECT_EQ goes on after a mismatch and still reaches those lines; an ASSERT
    // would return before them.
    const Text swordComment = sword.Comment;
    const Text focusComment = focus.Comment;
    // Each pair of \r\n becomes a single space, not two, which is why the answer is "a b c".
    sword.Comment = u"a\r\nb\r\nc";
    focus.Comment = u"a\r\nb";
    NewItem(u"剣");
    EXPECT_EQ(Info({u"アイテム", u"剣", u"解説文"}), u"a b c");
    EXPECT_EQ(Info({u"アイテムデータ", u"剣", u"コメント"}), u"a b c");
    EXPECT_EQ(Info({u"集中", u"解説文"}), u"a\r\nb");
    sword.Comment = swordComment;
    focus.Comment = focusComment;
}

// Prepares one square with values that are easy to tell apart, and resets the globals the tests
// change, since these outlive the test object.
class InfoMap : public InfoWorldTest {
protected:
    InfoMap() {
        TerrainData& plain = Qel::TerrainList().Item(7);
        plain.Name = u"草原";
        plain.Bitmap = u"plain";
        // Info answers half of the stored cost, so this 3 reads as 1.5.
        plain.MoveCost = 3;
        plain.HitMod = 5;
        Map::MapData(3, 4).terrain = 7;
        // Two digits, so that the padded file name plain0012.bmp differs from the plain
        // plain12.bmp.
        Map::MapData(3, 4).picture = 12;
    }
    ~InfoMap() override {
        Map::MapFileName.clear();
        Map::MapDrawMode.clear();
        // A mark left over would add マップ限定 to the time of day read by a later test.
        Map::IsMapOnlyFilter = false;
    }
    // Takes the coordinates as text, the way a script passes them, so that a test can also send
    // one that is no number.
    static Text Square(TextView x, TextView y, TextView word) {
        return Commands::AnswerInfo({u"マップ", Text{x}, Text{y}, Text{word}});
    }
};

TEST_F(InfoMap, TheFileNameIsRelativeToTheScenarioFolderWhenItLiesThere) {
    EXPECT_EQ(Info({u"マップ", u"ファイル名"}), u"");
    Map::MapFileName = Concat(Qel::ScenarioPath, u"map\\stage1.map");
    EXPECT_EQ(Info({u"マップ", u"ファイル名"}), u"map\\stage1.map");
    // This path does not begin with the scenario folder, so it comes back whole.
    Map::MapFileName = u"D:\\elsewhere\\stage1.map";
    EXPECT_EQ(Info({u"マップ", u"ファイル名"}), u"D:\\elsewhere\\stage1.map");
    EXPECT_EQ(Info({u"マップ", u"幅"}), u"20");
    EXPECT_EQ(Info({u"マップ", u"高さ"}), u"15");
}

TEST_F(InfoMap, TheTimeOfDayWritesTheFilterRedFirst) {
    EXPECT_EQ(Info({u"マップ", u"時間帯"}), u"昼");
    Map::MapDrawMode = u"夜";
    EXPECT_EQ(Info({u"マップ", u"時間帯"}), u"夜");
    Map::MapDrawMode = u"フィルタ";
    Map::MapDrawFilterColor = 0x0000FF;  // red, stored blue first
    Map::MapDrawFilterTransparency = 0.5;
    Map::IsMapOnlyFilter = true;
    EXPECT_EQ(Info({u"マップ", u"時間帯"}), u"#FF0000 50% マップ限定");
    // Blue is 10, green 20 and red 30 in hexadecimal, so the answer turns the pairs round to
    // #302010. The strength 0.333 keeps its fraction and reads 33.3%, while 0.5 above reads 50%
    // without a decimal.
    Map::MapDrawFilterColor = 0x102030;
    Map::MapDrawFilterTransparency = 0.333;
    EXPECT_EQ(Info({u"マップ", u"時間帯"}), u"#302010 33.3% マップ限定");
    // Any other mode carries the mark too; the plain daylight of no mode does not.
    Map::MapDrawMode = u"夜";
    EXPECT_EQ(Info({u"マップ", u"時間帯"}), u"夜 マップ限定");
    Map::MapDrawMode.clear();
    EXPECT_EQ(Info({u"マップ", u"時間帯"}), u"昼");
}

TEST_F(InfoMap, SquaresAnswerTheirTerrainAndTheirUnit) {
    EXPECT_EQ(Square(u"3", u"4", u"地形名"), u"草原");
    EXPECT_EQ(Square(u"3", u"4", u"移動コスト"), u"1.5");
    EXPECT_EQ(Square(u"3", u"4", u"回避修正"), u"5");
    // The form decides how picture 12 of plain is spelled: 1 pads the number to four digits, 2
    // puts that same name in a folder called after the bitmap, and 0 writes the number as it is.
    Map::MapImageNameForm(3, 4) = 1;
    EXPECT_EQ(Square(u"3", u"4", u"ビットマップ名"), u"plain0012.bmp");
    Map::MapImageNameForm(3, 4) = 2;
    EXPECT_EQ(Square(u"3", u"4", u"ビットマップ名"), u"plain\\plain0012.bmp");
    Map::MapImageNameForm(3, 4) = 0;
    EXPECT_EQ(Square(u"3", u"4", u"ビットマップ名"), u"plain12.bmp");
    EXPECT_EQ(Square(u"3", u"4", u"レイヤービットマップ名"), u"");
    EXPECT_EQ(Square(u"3", u"4", u"ユニットＩＤ"), u"");
    Unit& ball = Crewed(u"ボール");
    Map::SetUnitAtPoint(3, 4, &ball);
    EXPECT_EQ(Square(u"3", u"4", u"ユニットＩＤ"), ball.ID);
    // The map is 20 × 15, so x = 0, x = 21 and y = 16 lie just outside it, and 三 is not read as a
    // number. All four give the empty text.
    for (const auto& [x, y] : {std::pair{u"0", u"4"}, {u"21", u"4"}, {u"3", u"16"}, {u"三", u"4"}}) {
        EXPECT_EQ(Square(x, y, u"地形名"), u"") << ToUtf8(x) << "," << ToUtf8(y);
    }
    EXPECT_EQ(Square(u"3", u"4", u"ない言葉"), u"");
}

TEST_F(InfoMap, OptionsReadTheSettingsAndTheScriptOptions) {
    Qel::BattleAnimation = true;
    EXPECT_EQ(Info({u"オプション", u"BattleAnimation"}), u"On");
    Qel::BattleAnimation = false;
    EXPECT_EQ(Info({u"オプション", u"BattleAnimation"}), u"Off");
    EXPECT_EQ(Info({u"オプション", u"MessageWait"}), ToText(GUI::MessageWait));
    // A name that is neither a setting nor a script option in force answers Off, not the empty
    // text.
    EXPECT_EQ(Info({u"オプション", u"まだない設定"}), u"Off");
    // Spelled otherwise, it is a script option.
    Qel::AutoDefense = true;
    EXPECT_EQ(Info({u"オプション", u"AutoDeffence"}), u"On");
    // The setting is still true here; this name asks for a script option, which nobody has set,
    // hence Off.
    EXPECT_EQ(Info({u"オプション", u"AutoDefense"}), u"Off");
    Qel::AutoDefense = false;
    EXPECT_EQ(Eval(u"Info(オプション, まだない設定)"), u"Off");
}

}  // namespace
}  // namespace qel::commands_tests
