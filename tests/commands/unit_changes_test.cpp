// Transform, Combine, Split, ChangeMode, ChangeUnitBitmap and ChangeParty: a script changes what a
// unit is, and the lines after it act on the unit now in play.
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "map/map_grid.h"
#include "unit_commands_fixture.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::unit_commands_tests {
namespace {

class UnitChanges : public UnitCommandsTest {};

bool Has(const std::string& errors, const char* message) { return errors.find(message) != std::string::npos; }

// The last Transform names the form already in play, so the empty result also shows that asking
// for the current form is no error.
TEST_F(UnitChanges, AfterTransformTheLinesActOnTheNewForm) {
    // Moving the form left behind would fail: it is no longer on the map.
    EXPECT_EQ(Run(u"Create 味方 変身前 0 新兵 1 3 3\nTransform 変身後\nMove 6 6\nTransform 変身後"), "");
    Unit& unit = UnitOf(u"新兵");
    EXPECT_EQ(unit.Name(), u"変身後");
    EXPECT_EQ(unit.X, 6);
    EXPECT_EQ(Map::UnitAtPoint(6, 6), &unit);
}

TEST_F(UnitChanges, CombineKeepsTheActionsUsedAndSplitLeadsWithTheFirstPart) {
    // The prologue only makes the two parts and, off the map, the whole; each turn label waits
    // until the test raises it, which leaves room to change state in between.
    EXPECT_EQ(
        RunScript(
            u"プロローグ:\nCreate 味方 前パーツ 0 新兵 1 3 3\nCreate 味方 後パーツ 0 古兵 1 4 3\nUnit 合体後 0\nExit\n"
            u"ターン 1 味方:\nSelect 新兵\nCombine 合体後\nChangeMode 合体\nExit\n"
            u"ターン 2 味方:\nSelect 新兵\nSplit\nChangeMode 分離\nExit\n"),
        "");
    // Set after the prologue and before turn 1, so the 1 checked on the whole below was carried
    // over from the part.
    UnitOf(u"新兵").UsedAction = 1;
    EXPECT_EQ(Raise(u"ターン", {u"1", u"味方"}), "");
    // Looked up afresh, because the pilot now rides another unit than before Combine.
    Unit& whole = UnitOf(u"新兵");
    ASSERT_EQ(whole.Name(), u"合体後");
    EXPECT_EQ(whole.Status, UnitStatus::Deployed);
    EXPECT_EQ(whole.UsedAction, 1);
    EXPECT_EQ(whole.StoredMode(), u"合体");

    EXPECT_EQ(Raise(u"ターン", {u"2", u"味方"}), "");
    // The front part is the first one named in the definition's 分離 entry, so the ChangeMode after
    // Split, which names nobody, must reach it and not 後パーツ.
    Unit* front = Units::Item(u"前パーツ");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->Status, UnitStatus::Deployed);
    EXPECT_EQ(front->StoredMode(), u"分離");
}

TEST_F(UnitChanges, CombineAndSplitRefuseWhatCannotBeDone) {
    std::string errors = Run(u"Create 味方 前パーツ 0 新兵 1 3 3\nCombine 謎の機体");
    EXPECT_TRUE(Has(errors, "「謎の機体」というユニットが見つかりません")) << errors;
    errors = Run(u"Create 味方 量産機 0 新兵 1 3 3\nSplit");
    EXPECT_TRUE(Has(errors, "量産機は分離できません")) << errors;
}

TEST_F(UnitChanges, ChangeModeReadsADestinationOrAWhoAndAMode) {
    struct Case {
        TextView line;
        TextView subjectMode;
        TextView enemyMode;
    };
    // Two words can be either kind: "3 5" is all numbers and becomes the subject's destination,
    // while "敵 0" opens with a side and leaves 0 as that side's mode. A unit that the line does
    // not reach shows 通常.
    const Case cases[] = {
        // clang-format off
        {u"ChangeMode 3 5", u"3 5", u"通常"},
        {u"ChangeMode 敵 0", u"通常", u"0"},
        {u"ChangeMode 敵 逃亡", u"通常", u"逃亡"},
        {u"ChangeMode 敵 4 9", u"通常", u"4 9"},
        {u"ChangeMode 固定", u"固定", u"通常"},
        // clang-format on
    };
    for (const Case& c : cases) {
        // The waiting enemy is reached too: a side means every unit of it.
        EXPECT_EQ(Run(Concat(u"Create 敵 量産機 0 古兵 1 9 9\nUnit 小型機 0\nChangeParty 敵\n"
                             u"Create 味方 量産機 0 新兵 1 3 3\n",
                             c.line)),
                  "")
            << ToUtf8(c.line);
        EXPECT_EQ(UnitOf(u"新兵").StoredMode(), c.subjectMode) << ToUtf8(c.line);
        EXPECT_EQ(UnitOf(u"古兵").StoredMode(), c.enemyMode) << ToUtf8(c.line);
        // 小型機 carries no pilot to look it up by, so it is reached by its place in the roster: it
        // was made second.
        EXPECT_EQ(Units::At(2).StoredMode(), c.enemyMode) << ToUtf8(c.line);
    }
}

TEST_F(UnitChanges, ChangeModeReachesThePilotsMadeUniqueFromOneIdentifier) {
    EXPECT_EQ(Run(u"Create 敵 量産機 0 新兵 1 3 3 隊長\nCreate 敵 量産機 0 古兵 1 5 5 隊長\n"
                  u"Create 敵 量産機 0 アン 1 7 7 隊長\nCreate 敵 量産機 0 ベン 1 9 9\nChangeMode 隊長 待機"),
              "");
    // A repeated identifier gets a number: the third 隊長 is kept as 隊長:3, and ChangeMode 隊長 must
    // still find it.
    EXPECT_EQ(Pilots::Item2(u"隊長:3")->Unit->StoredMode(), u"待機");
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Units::At(n).StoredMode(), u"待機") << n;
    EXPECT_EQ(Units::At(4).StoredMode(), u"通常");
}

TEST_F(UnitChanges, ChangeModeRefusesADestinationOffTheMapOrAnUnknownName) {
    std::string errors = Run(u"Create 敵 量産機 0 新兵 1 3 3\nChangeMode 敵 21 3");
    EXPECT_TRUE(Has(errors, "ChangeModeコマンドの目的地の座標が不正です")) << errors;
    errors = Run(u"Create 敵 量産機 0 新兵 1 3 3\nChangeMode 誰か 逃亡");
    EXPECT_TRUE(Has(errors, "「誰か」というパイロットが見つかりません")) << errors;
}

TEST_F(UnitChanges, ChangeUnitBitmapSwapsHidesAndRestoresThePicture) {
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 3 3\nChangeUnitBitmap 新兵 Other.BMP"), "");
    Unit& unit = UnitOf(u"新兵");
    // The condition keeps the file name behind a leading word, while Bitmap() gives the file name
    // alone.
    EXPECT_EQ(unit.ConditionData(u"ユニット画像"), u"非表示 Other.BMP");
    EXPECT_EQ(unit.Bitmap(), u"Other.BMP");

    // "-" ends the replaced picture, and 非表示 then sets a condition of its own, so only the second
    // condition is left at the end.
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 3 3\nChangeUnitBitmap Other.bmp\nChangeUnitBitmap -\n"
                  u"ChangeUnitBitmap 非表示"),
              "");
    Unit& hidden = UnitOf(u"新兵");
    EXPECT_FALSE(hidden.IsConditionSatisfied(u"ユニット画像"));
    EXPECT_TRUE(hidden.IsConditionSatisfied(u"非表示付加"));
    EXPECT_EQ(hidden.BitmapID, -1);

    const std::string errors = Run(
        u"Create 味方 量産機 0 新兵 1 3 3\nChangeUnitBitmap 非表示\nChangeUnitBitmap 非表示解除\nChangeUnitBitmap 絵");
    EXPECT_TRUE(Has(errors, "ビットマップファイル名が不正です")) << errors;
    // The lines ahead of the failing one keep their effect, so 非表示解除 has already ended the hiding.
    EXPECT_FALSE(UnitOf(u"新兵").IsConditionSatisfied(u"非表示付加"));
}

TEST_F(UnitChanges, ChangePartyMovesAUnitOrOnlyAPilotWithoutOne) {
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 3 3\nPilot アン 1\nChangeParty 新兵 ＮＰＣ\nChangeParty アン 敵"), "");
    // 新兵 rides a unit, so the change is read from the unit; アン rides none, so only the pilot's own
    // side can change.
    EXPECT_EQ(UnitOf(u"新兵").Party0(), Side::Npc);
    EXPECT_EQ(PilotNamed(u"アン").Party, Side::Enemy);

    std::string errors = Run(u"Create 味方 量産機 0 新兵 1 3 3\nChangeParty 仲間");
    EXPECT_TRUE(Has(errors, "陣営の指定が間違っています")) << errors;
    // With two words the first is read as a pilot even when it spells a side, unlike in
    // ChangeMode.
    errors = Run(u"ChangeParty 敵 味方");
    EXPECT_TRUE(Has(errors, "「敵」というパイロットが見つかりません")) << errors;
}

TEST_F(UnitChanges, AWrongCountEndsTheLabelWithTheCommandsMessage) {
    const std::pair<TextView, const char*> cases[] = {
        {u"Launch 新兵 1 2 3", "Launchコマンドの引数の数が違います"},
        {u"Escape 新兵 古兵", "Escapeコマンドの引数の数が違います"},
        {u"Land", "Landコマンドの引数の数が違います"},
        {u"ChangeArea 新兵 地上 空中", "ChangeAreaコマンドの引数の数が違います"},
        {u"Ride", "Rideコマンドの引数の数が違います"},
        {u"GetOff 新兵 古兵", "GetOffコマンドの引数の数が違います"},
        {u"Select", "Selectコマンドの引数の数が違います"},
        {u"SelectTarget 新兵 古兵", "SelectTargetコマンドの引数の数が違います"},
        {u"Transform", "Transformコマンドの引数の数が違います"},
        {u"Combine 新兵 合体後 余分", "Combineコマンドの引数の数が違います"},
        {u"Split 新兵 余分", "Splitコマンドの引数の数が違います"},
        {u"ChangeMode", "ChangeModeコマンドの引数の数が違います"},
        {u"ChangeUnitBitmap", "ChangeUnitBitmapコマンドの引数の数が違います"},
        {u"ChangeParty 新兵 敵 余分", "ChangePartyコマンドの引数の数が違います"},
        {u"Organize 3 10", "Organizeコマンドの引数の数が違います"},
    };
    for (const auto& [line, message] : cases) {
        // The Move shows whether the label went on after the error: if it ran, X would be 9 in
        // place of 3.
        const std::string errors = Run(Concat(u"Create 味方 量産機 0 新兵 1 3 3\n", line, u"\nMove 新兵 9 9"));
        EXPECT_TRUE(Has(errors, message)) << ToUtf8(line) << "\n" << errors;
        EXPECT_EQ(UnitOf(u"新兵").X, 3) << ToUtf8(line);
    }
}

}  // namespace
}  // namespace qel::unit_commands_tests
