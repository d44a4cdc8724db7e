// A unit's own narration of its battle moments: which file and record answer, and what is shown.
#include <gtest/gtest.h>

#include "battle_fx/script_records.h"
#include "battle_fx/system_messages.h"
#include "fx_fixture.h"
#include "harness/printers.h"
#include "support/settings.h"
#include "units/selection.h"

namespace qel::fx_tests {
namespace {

using Lines = std::vector<Text>;

class Narration : public FxTest {};

TEST_F(Narration, TheExtendedFileWinsWhileItIsInUseWhateverItsKey) {
    // The two records differ in both file and key. The extended file answers first although its
    // entry is under 汎用 and lacks the バリア qualifier; once it is switched off, the unit's specific
    // entry is reached.
    LoadAnimations(u"演出機\n回避(バリア)(解説), 通常の特定\n");
    LoadExtAnimations(u"汎用\n回避(解説), 拡張の一般\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    SysMessage(unit, u"回避", u"バリア");
    Qel::ExtendedAnimation = false;
    SysMessage(unit, u"回避", u"バリア");
    EXPECT_EQ(Said(), (Lines{u"-:拡張の一般", u"-:通常の特定"}));
}

// The general record 汎用 wins because it holds the specific key, while the unit's own record holds
// just the plain one.
TEST_F(Narration, WithinAFileTheKeyComesBeforeTheRecord) {
    LoadEffects(u"演出機\n攻撃無効化(解説), 機体の一般\n\n汎用\n攻撃無効化(バリア)(解説), 汎用の特定\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    SysMessage(unit, u"攻撃無効化", u"バリア");
    EXPECT_EQ(Said(), (Lines{u"-:汎用の特定"}));
}

TEST_F(Narration, ADashCountsAsAnEntryAndShowsNothing) {
    LoadEffects(u"演出機\n回避(解説), -\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    EXPECT_TRUE(IsSysMessageDefined(unit, u"回避"));
    EXPECT_FALSE(IsSysMessageDefined(unit, u"破壊"));
    SysMessage(unit, u"回避");
    EXPECT_EQ(Said(), Lines{});
}

TEST_F(Narration, PlaceholdersUseDefinitionNamesAndTheAppendedTextFollowsAStop) {
    LoadEffects(u"演出専用機\n攻撃(解説), $(ユニット)の$(武器)が$(相手ユニット)へ[$(相手武器)]\n");
    Unit& unit = Make(u"演出専用機", u"アキラ");
    Unit& enemy = Make(u"演出機", u"ケン", Side::Enemy, 6, 5);
    Commands::SelectedUnit = &unit;
    Commands::SelectedWeapon = Freezer;
    Commands::SelectedTarget = &enemy;
    // Zero means no weapon, so $(相手武器) becomes empty and leaves the bare brackets in the expected
    // line.
    Commands::SelectedTargetWeapon = 0;
    SysMessage(unit, u"攻撃", {}, u"命中率 80％");
    EXPECT_EQ(Said(), (Lines{u"-:カスタム改の冷凍砲が演出機へ[].命中率 80％"}));
}

TEST_F(Narration, TheBaseNicknameDropsLeadsAndEndings) {
    // 指揮官用リーオー型カスタム改 loses the lead up to 用, then the one up to 型, and finally the ending 改, which
    // leaves カスタム. Names such as 専用 and 作業用 stay whole, since cutting them would leave nothing,
    // and a bracket at the very start is not treated as an ending.
    const std::pair<TextView, TextView> cases[] = {
        {u"量産型ゲシュペンスト", u"ゲシュペンスト"},
        {u"指揮官用リーオー型カスタム改", u"カスタム"},
        {u"陸戦用ジム改(後期型)", u"ジム"},
        {u"ザク改", u"ザク"},
        {u"専用", u"専用"},
        {u"作業用", u"作業用"},
        {u"(仮)試作機", u"(仮)試作機"},
    };
    for (const auto& [nickname, base] : cases) EXPECT_EQ(BaseNickname(nickname), base) << ToUtf8(nickname);
}

}  // namespace
}  // namespace qel::fx_tests
