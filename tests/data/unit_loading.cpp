/*
 * Checks how unit text becomes UnitData records with their features, weapons and abilities, how
 * numbers are limited, and which mistakes warn and which end the load. Loaded keeps a list
 * together with its warnings, so a second Load on the same object redefines units and adds to the
 * same warnings. FaultOf is used where the load has to stop. Weapons replaced by a redefinition
 * and units deleted from a list are held in a retired store outside the list, where they stay
 * readable until Definitions::ReleaseRetired is called.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "data/retired.h"
#include "data/unit_data.h"
#include "harness/printers.h"
#include "load_support.h"

namespace qel {
namespace {

using data_tests::FaultOf;
using data_tests::Warnings;

// The order of the lines is fixed: name, class, movement, features, combat values, adaption with
// picture, weapons, then === and the abilities. The feature block may take several lines and ends
// at the first line that starts with a number, here 3000.
constexpr TextView kGundam =
    u"ガンダム, がんだむ\n"
    u"ガンダム, がんだむ, 汎用, 1, 2\n"
    u"陸, 5, M, 3000, 120\n"
    u"特殊能力\n"
    u"バリアLv2, ビーム吸収=\"ビーム, 実弾\"\n"
    u"シールド\n"
    u"3000, 150, 800, 70\n"
    u"BABB, Gundam.BMP\n"
    u"ビームライフル, 1400, 1, 4, +10, 8, -, -, AABA, +5, B\n"
    u"ビームサーベル, 1600, 1, 1, +20, -, 5, -, AAAA, +10, 武\n"
    u"===\n"
    u"修理装置, 回復Lv1, 1, 3, -, -, -\n";

struct Loaded {
    UnitDataList list;
    Warnings warnings;
};

void Load(Loaded& loaded, TextView content) { loaded.list.LoadText(u"unit.txt", Text{content}, loaded.warnings); }

TEST(UnitFile, ReadsAWholeRecord) {
    Loaded loaded;
    Load(loaded, kGundam);
    EXPECT_TRUE(loaded.warnings.problems.empty());
    const UnitData& unit = *loaded.list.Item(u"ガンダム");
    // The dummy that is in the list from the start has ID 0, so the first unit loaded gets 1.
    EXPECT_EQ(unit.ID, 1);
    EXPECT_EQ(unit.Nickname(), u"ガンダム");
    EXPECT_EQ(unit.KanaName(), u"がんだむ");
    EXPECT_EQ(unit.Class, u"汎用");
    EXPECT_EQ(unit.PilotNum, 1);
    EXPECT_EQ(unit.ItemNum, 2);
    EXPECT_EQ(unit.Transportation, u"陸");
    EXPECT_EQ(unit.Speed, 5);
    EXPECT_EQ(unit.Size, u"M");
    EXPECT_EQ(unit.Value, 3000);
    EXPECT_EQ(unit.ExpValue, 120);
    EXPECT_EQ(unit.HP, 3000);
    EXPECT_EQ(unit.EN, 150);
    EXPECT_EQ(unit.Armor, 800);
    EXPECT_EQ(unit.Mobility, 70);
    EXPECT_EQ(unit.Adaption, u"BABB");
    EXPECT_EQ(unit.Bitmap(), u"Gundam.BMP");
    ASSERT_EQ(unit.CountFeature(), 3);
    EXPECT_EQ(unit.FeatureLevel(u"バリア"), 2);
    // The quotes are dropped from unit feature data, while the comma they protect stays.
    EXPECT_EQ(unit.FeatureData(2), u"ビーム, 実弾");
    EXPECT_EQ(unit.Feature(3), u"シールド");
    ASSERT_EQ(unit.CountWeapon(), 2);
    EXPECT_EQ(unit.Weapon(2).ENConsumption, 5);
    ASSERT_EQ(unit.CountAbility(), 1);
    EXPECT_EQ(unit.Ability(1).Stock, 3);
}

TEST(UnitFile, HoldsTheDummyFromTheStart) {
    UnitDataList list;
    EXPECT_EQ(list.Count(), 1);
    const UnitData& dummy = *list.Item(1);
    EXPECT_EQ(dummy.Name, kDummyUnitName);
    EXPECT_EQ(dummy.ID, 0);
    EXPECT_EQ(dummy.Nickname(), u"ユニット無し");
    EXPECT_EQ(dummy.FeatureData(u"ダミーユニット"), u"システム用非表示能力");
}

TEST(UnitFile, RecordsEndAtTheFileEndOrAtAbilitiesWithoutWeapons) {
    Loaded loaded;
    // In A the line === follows the picture directly, so the record has abilities but no weapons.
    // B stops right after its picture name, without even a line break, and is still complete.
    Load(loaded,
         u"A\nA, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力なし\n1, 1, 1, 1\nAAAA, a.bmp\n===\n能力, 回復Lv1, 1, 1, 0, 0, "
         u"-\n\n"
         u"B\nB, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力, X, , Y\n1, 1, 1, 1\nAAAA, b.bmp");
    // On the 特殊能力 line the count starts behind the keyword: X is the first piece and the empty one
    // the second. It is skipped, which leaves B with two features.
    EXPECT_EQ(loaded.warnings.Messages(), std::vector<Text>{u"2番目の特殊能力の設定が間違っています。"});
    EXPECT_EQ(loaded.list.Item(u"A")->CountWeapon(), 0);
    EXPECT_EQ(loaded.list.Item(u"A")->CountAbility(), 1);
    EXPECT_EQ(loaded.list.Item(u"A")->KanaName(), u"A");
    EXPECT_EQ(loaded.list.Item(u"B")->CountFeature(), 2);
    EXPECT_EQ(loaded.list.Item(u"B")->ID, 2);
}

TEST(UnitFile, SeatsAndOtherRefusedFields) {
    struct Case {
        TextView seats;
        int stored;
        bool warns;
    };
    // Brackets are stored as a minus sign, so (2) becomes -2. The number is checked before the
    // sign is put on: (0) is refused, replaced by 1 and stored as -1. Too many seats are cut to 99
    // without a warning, while a word that is no number gives 1 and warns.
    const Case cases[] = {
        {u"(2)", -2, false}, {u"0", 1, true}, {u"120", 99, false}, {u"(0)", -1, true}, {u"x", 1, true}};
    for (const auto& c : cases) {
        Loaded loaded;
        Load(loaded, Concat(u"A\nA, 汎用, ", c.seats, u", 4\n陸, 5, M, 0, 0\n特殊能力なし\n1, 1, 1, 1\nAAAA, a.bmp\n"));
        EXPECT_EQ(loaded.list.Item(u"A")->PilotNum, c.stored) << ToUtf8(c.seats);
        EXPECT_EQ(loaded.warnings.problems.size(), c.warns ? 1U : 0U) << ToUtf8(c.seats);
    }
    Loaded loaded;
    // Seven fields are refused here and the load still runs to the end, with the warnings in the
    // order of the file. Each field falls back to its own default. The size is case-sensitive, so
    // m does not count as M, and an adaption of three letters is refused whole.
    Load(loaded, u"A\nA, 1, 1, x\n陸, 5, m, 0, 0\n特殊能力なし\nx, y, 1, 1\nAAA, a.png\n");
    EXPECT_EQ(loaded.warnings.Messages(),
              (std::vector<Text>{u"ユニットクラスの設定が間違っています。", u"アイテム数の設定が間違っています。",
                                 u"サイズの設定が間違っています。", u"最大ＨＰの設定が間違っています。",
                                 u"最大ＥＮの設定が間違っています。", u"地形適応の設定が間違っています。",
                                 u"ビットマップの設定が間違っています。"}));
    const UnitData& unit = *loaded.list.Item(u"A");
    EXPECT_EQ(unit.Class, u"汎用");
    EXPECT_EQ(unit.ItemNum, 4);
    EXPECT_EQ(unit.Size, u"M");
    EXPECT_EQ(unit.HP, 1000);
    EXPECT_EQ(unit.EN, 100);
    EXPECT_EQ(unit.Adaption, u"AAAA");
    EXPECT_TRUE(unit.IsBitmapMissing);
    EXPECT_EQ(unit.Bitmap(), u"-.bmp");
}

TEST(UnitFile, ANumberAboveItsLimitStoresTheLimit) {
    Loaded loaded;
    // 1e10 does not fit a 32-bit integer, so it can be stored only because the limit is applied
    // before the conversion. Cutting a number to its limit gives no warning.
    Load(loaded,
         u"A\nA, 汎用, 1, 99999\n陸, 99999, M, 1e10, 99999\n特殊能力なし\n1e10, 99999, 1e10, 99999\nAAAA, a.bmp\n");
    EXPECT_TRUE(loaded.warnings.problems.empty());
    const UnitData& unit = *loaded.list.Item(u"A");
    EXPECT_EQ(unit.ItemNum, 99);
    EXPECT_EQ(unit.Speed, 99);
    EXPECT_EQ(unit.Value, 9999999);
    EXPECT_EQ(unit.ExpValue, 9999);
    EXPECT_EQ(unit.HP, 9999999);
    EXPECT_EQ(unit.EN, 9999);
    EXPECT_EQ(unit.Armor, 99999);
    EXPECT_EQ(unit.Mobility, 9999);
    // Seats far below one are refused like zero, not taken for a number too large.
    for (const auto& [seats, stored] : {std::pair<TextView, int>{u"-70000", 1}, {u"(-70000)", -1}}) {
        Loaded refused;
        Load(refused, Concat(u"A\nA, 汎用, ", seats, u", 4\n陸, 5, M, 0, 0\n特殊能力なし\n1, 1, 1, 1\nAAAA, a.bmp\n"));
        EXPECT_EQ(refused.list.Item(u"A")->PilotNum, stored);
        EXPECT_EQ(refused.warnings.Messages(), std::vector<Text>{u"パイロット数の設定が間違っています。"});
    }
}

TEST(UnitFile, ARedefinitionRefillsInPlace) {
    Loaded loaded;
    Load(loaded, kGundam);
    const UnitData* first = loaded.list.Item(u"ガンダム");
    // Taken before the redefinition, so that the old weapon can be read through it afterwards.
    const WeaponData* oldWeapon = &first->Weapon(1);
    // The first record uses the reading of ガンダム as its name and must not be matched to it. The
    // second has no weapon or ability lines, so the counts of 0 below show that the old ones are
    // dropped and not carried over.
    Load(loaded,
         u"がんだむ\nG, 汎用, 1, 4\n陸, x, M, 0, 0\n特殊能力, 新能力\n1, 1, 1, 1\nAAAA, a.txt\n"
         u"剣, 1, 1, 1, 0, -, -, -, AAAA, 0, 武\n\n"
         u"ガンダム\nG, 汎用, 1, 4\n陸, 7, M, 0, 0\n特殊能力, 新能力\n1, 1, 1, 1\nAAAA, g.bmp\n");
    EXPECT_EQ(loaded.list.Count(), 3);  // The dummy, ガンダム and がんだむ, which is another name.
    const UnitData* again = loaded.list.Item(u"ガンダム");
    // The record is filled again at the same address with the same ID, so pointers to a unit
    // survive a redefinition.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->ID, 1);
    EXPECT_EQ(again->Speed, 7);
    EXPECT_EQ(again->CountFeature(), 1);
    EXPECT_EQ(again->CountWeapon(), 0);
    EXPECT_EQ(again->CountAbility(), 0);
    // The old weapon is retired, not freed: a runtime unit may still point at it.
    EXPECT_EQ(oldWeapon->Name, u"ビームライフル");
    EXPECT_GT(Definitions::RetiredCount(), 0);
}

TEST(UnitFile, ARedefinitionNeverClearsAMissingPicture) {
    Loaded loaded;
    Load(loaded, u"A\nA, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力なし\n1, 1, 1, 1\nAAAA, a.png\n");
    EXPECT_TRUE(loaded.list.Item(u"A")->IsBitmapMissing);
    // A refused picture name is not stored at all, so Bitmap0 is empty here.
    EXPECT_EQ(loaded.list.Item(u"A")->Bitmap0(), u"");
    Load(loaded, u"A\nA, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力なし\n1, 1, 1, 1\nAAAA, a.bmp\n");
    EXPECT_TRUE(loaded.list.Item(u"A")->IsBitmapMissing);
    // The new name is stored, but the flag from the first load still decides what Bitmap returns.
    EXPECT_EQ(loaded.list.Item(u"A")->Bitmap0(), u"a.bmp");
    EXPECT_EQ(loaded.list.Item(u"A")->Bitmap(), u"-.bmp");
}

TEST(UnitFile, FeatureBlockEndsAtANumberOrReportsTheMissingEnd) {
    Loaded loaded;
    Load(loaded, u"A\nA, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力\nX, Y\n,Z\n3000, 150, 800, 70\nAAAA, a.bmp\n");
    EXPECT_EQ(loaded.list.Item(u"A")->CountFeature(), 3);
    EXPECT_EQ(loaded.list.Item(u"A")->HP, 3000);
    // In a block the pieces are counted from the start of their own line, so the empty piece
    // before Z is number 1 although X and Y came earlier. Z itself is kept, which makes three
    // features.
    EXPECT_EQ(loaded.warnings.Messages(), std::vector<Text>{u"行頭から1番目の特殊能力の設定が間違っています。"});

    // The block has no end mark of its own, so a file that stops before a number line is a fault
    // and not an empty set of combat values.
    const auto fault = FaultOf([](Warnings& w) {
        UnitDataList list;
        list.LoadText(u"unit.txt", u"A\nA, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力\nX, Y\n", w);
    });
    EXPECT_EQ(fault.message, u"特殊能力の設定が抜けています。");
    EXPECT_EQ(fault.recordName, u"A");
}

TEST(UnitFile, FatalFaultsNameTheFileLineAndRecord) {
    struct Case {
        TextView content;
        TextView message;
        int line;
    };
    // The class line has four fields, or five when a reading stands in second place; three are too
    // few and six too many. The line number is that of the last line read, so in the last row,
    // where the file ends before the feature line, it stays at 3. The rows with an empty message
    // fail on an unclosed bracket, a level that is no number, or a number that does not fit.
    const Case cases[] = {
        {u"A B\n", u"名称に半角スペースは使用出来ません。", 1},
        {u"A（1）\n", u"名称に全角括弧は使用出来ません。", 1},
        {u"A\"\n", u"名称に\"は使用出来ません。", 1},
        {u"A, a, b\n", u"読み仮名の後に余分なデータが指定されています。", 1},
        {u"A\nA, 汎用, 1\n", u"設定に抜けがあります。", 2},
        {u"A\nA, a, 汎用, 1, 4, 5\n", u"余分な「,」があります。", 2},
        {u"A\n, 汎用, 1, 4\n", u"愛称の設定が抜けています。", 2},
        {u"A\nA, 汎用, (1, 4\n", u"", 2},
        {u"A\nA, 汎用, 1, \n", u"アイテム数の設定が抜けています。", 2},
        {u"A\nA, 汎用, 1, 4\n陸\n", u"移動力の設定が抜けています。", 3},
        {u"A\nA, 汎用, 1, 4\n陸, 5, M, 0\n", u"経験値の設定が抜けています。", 3},
        {u"A\nA, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊\n", u"特殊能力の設定が抜けています。", 4},
        {u"A\nA, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力なし\n1, 1, 1\n", u"運動性の設定が抜けています。", 5},
        {u"A\nA, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力なし\n1, 1, 1, 1\nAAAA\n", u"ビットマップの設定が抜けています。",
         6},
        // Numbers that still do not fit once limited: no lower limit holds them.
        {u"A\nA, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力なし\n-1e10, 1, 1, 1\n", u"", 5},
        {u"A\nA, 汎用, 1, -40000\n", u"", 2},
        {u"A\nA, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力なし\n1, -40000, 1, 1\n", u"", 5},
        {u"A\nA, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力, XLvy\n", u"", 4},
        {u"A\nA, 汎用, 1, 4\n陸, 5, M, 0, 0\n", u"特殊能力の設定が抜けています。", 3},
    };
    for (const auto& c : cases) {
        const auto fault = FaultOf([&](Warnings& w) {
            UnitDataList list;
            // The path has a directory in it to show that the fault repeats the file name as it
            // was passed.
            list.LoadText(u"Data\\unit.txt", Text{c.content}, w);
        });
        EXPECT_EQ(fault.message, c.message) << ToUtf8(c.content);
        EXPECT_EQ(fault.lineNumber, c.line) << ToUtf8(c.content);
        EXPECT_EQ(fault.fileName, u"Data\\unit.txt");
    }
}

}  // namespace
}  // namespace qel

namespace qel {
namespace {

TEST(DefinitionList, ADeletedRecordStaysReadableUntilReleased) {
    UnitDataList list;
    // Add returns a reference to the record in the list, and that reference is used below after
    // the record has left the list.
    UnitData& unit = list.Add(u"消える");
    unit.AddFeature(u"バリアLv3");
    list.Delete(u"消える");
    EXPECT_FALSE(list.IsDefined(u"消える"));
    EXPECT_EQ(unit.FeatureLevel(u"バリア"), 3);
    // This ends the life of the retired record, so unit must not be used from here on.
    Definitions::ReleaseRetired();
    EXPECT_EQ(Definitions::RetiredCount(), 0);
    // Deleting a name the list does not have throws; it is not passed over in silence.
    EXPECT_THROW(list.Delete(u"消える"), RangeError);
}

}  // namespace
}  // namespace qel
