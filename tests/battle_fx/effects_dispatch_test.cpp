// Animation requests, critical hits, and what is shown when a defence stops or absorbs an attack.
#include <gtest/gtest.h>

#include "battle_fx/animation_calls.h"
#include "battle_fx/effect.h"
#include "data/message_data.h"
#include "fx_fixture.h"
#include "harness/printers.h"
#include "script/variables.h"
#include "shell/battle_message.h"
#include "shell/sound.h"
#include "support/settings.h"
#include "units/selection.h"

namespace qel::fx_tests {
namespace {

using Lines = std::vector<Text>;

class Effects : public FxTest {};

// The first word picks the label, with the 戦闘アニメ_ prefix optional, and the remaining words become
// its arguments. The second request shows that they stay unevaluated: $(x) and 1+1 arrive as
// typed, not as a variable's value and 2.
TEST_F(Effects, ARequestCallsItsLabelWithEveryWordAsALiteral) {
    DefineAnimations({u"バリア発動"});
    Effect::ShowAnimation(u"バリア発動 - 攻撃無効化");
    Effect::ShowAnimation(u"戦闘アニメ_バリア発動 $(x) 1+1");
    EXPECT_EQ(Calls(), u"バリア発動(-,攻撃無効化)；バリア発動($(x),1+1)；");
}

TEST_F(Effects, AnAnimationPartOfABattleLinePlaysThroughTheRequests) {
    DefineAnimations({u"爆発命中"});
    // The fixture does not reset this port on teardown, so the test has to set it back to null
    // itself before it ends.
    GUI::SetBattleAnimationPort(&Effect::AnimationPort());
    GUI::DisplayBattleMessage(u"システム", u"@爆発命中 大");
    GUI::SetBattleAnimationPort(nullptr);
    EXPECT_EQ(Calls(), u"爆発命中(大)；");
}

TEST_F(Effects, NothingIsCalledInSoundModeOrWhileMessagesDoNotWait) {
    DefineAnimations({u"爆発命中"});
    // This has to follow DefineAnimations, which switches BattleAnimation on. The two conditions
    // are then tried one at a time: animation off with the normal wait, then animation on with a
    // wait of zero.
    Qel::BattleAnimation = false;
    Effect::ShowAnimation(u"爆発命中");
    Qel::BattleAnimation = true;
    GUI::MessageWait = 0;
    Effect::ShowAnimation(u"爆発命中");
    EXPECT_EQ(Calls(), u"");
}

TEST_F(Effects, AMissingLabelIsReportedAndTheBattleGoesOn) {
    DefineAnimations({});
    Text shown;
    // The scripted answer must be in place before the request, because it closes the error window
    // and copies its text into `shown`.
    ScriptedAnswers answers{scripted::CloseErrorWindow(&shown)};
    Effect::ShowAnimation(u"謎の技発動 1");
    EXPECT_EQ(shown, u"サブルーチン「戦闘アニメ_謎の技発動」が見つかりません");
}

// An empty effect list gives the default label. With the rifle, ショック is called bare, 即死 is skipped
// by the flag and 麻痺 has no label. With the freezer, ショック gets the argument -.wav, and 即死 plays
// because the flag is not passed.
TEST_F(Effects, ACriticalHitShowsTheAnimationsOfItsEffects) {
    DefineAnimations({u"デフォルトクリティカル", u"ショッククリティカル", u"即死クリティカル"});
    Unit& unit = Make(u"演出機", u"アキラ");
    Commands::SelectedUnit = &unit;
    Effect::CriticalEffect(u"", Rifle);
    // Types without a label pass in silence; the instant-death one may be skipped.
    Effect::CriticalEffect(u" ショック 即死 麻痺", Rifle, true);
    Effect::CriticalEffect(u" ショック 即死", Freezer);
    EXPECT_EQ(Calls(),
              u"デフォルトクリティカル()；ショッククリティカル()；ショッククリティカル(-.wav)；即死クリティカル()；");
}

// The small shield of 演出盾機 yields the argument 28, and a unit without a shield yields none. Once
// the option is defined, even the shielded unit is shown without an argument.
TEST_F(Effects, ShieldsAreShownByTheirKind) {
    DefineAnimations({u"シールド防御発動"});
    Unit& shielded = Make(u"演出盾機", u"アキラ");
    Unit& bare = Make(u"演出機", u"ケン", Side::Enemy, 6, 5);
    Effect::ShieldDefenseEffect(shielded);
    Effect::ShieldDefenseEffect(bare);
    DefineOption(u"戦闘アニメ非自動選択");
    Effect::ShieldDefenseEffect(shielded);
    EXPECT_EQ(Calls(), u"シールド防御発動(28)；シールド防御発動()；シールド防御発動()；");
}

class Negation : public FxTest {
protected:
    // The base constructor has already reset the world, and the two units below are made before
    // this body runs, so the labels and sounds are added to a populated map.
    Negation() {
        DefineAnimations({u"バリア発動", u"ビームコート発動", u"粒子集中発動", u"銃弾命中"});
        AddSound(u"Charge.wav");
        AddSound(u"BeamCoat.wav");
    }
    // Fixes the attack as a rifle hit, so that a test varies just the defence. Zero damage stands
    // for a blocked attack and a negative value for an absorbed one. The default cost of 10 keeps
    // a barrier out of the costs-nothing case.
    void Negate(int damage, TextView name, TextView data, int enCost = 10) {
        Effect::NegateEffect(attacker, defender, Rifle, u"ライフル", damage, name, data, enCost, u"命中！;", false);
    }
    Unit& attacker = Make(u"演出機", u"ケン", Side::Enemy, 6, 5);
    Unit& defender = Make(u"演出機", u"アキラ");
};

// A defence named バリア needs no argument. Another name follows a dash as the second argument, and
// an empty name is replaced there by 攻撃無効化.
TEST_F(Negation, ABarrierIsShownByItsName) {
    Negate(0, u"バリア", u"バリア 全 1000");
    Negate(0, u"フィールド", u"フィールド 全 1000");
    Negate(0, u"", u"");
    EXPECT_EQ(Calls(), u"バリア発動()；バリア発動(-,フィールド)；バリア発動(-,攻撃無効化)；");
}

TEST_F(Negation, ABarrierThatCostNothingAndCannotBeCancelledIsNotShown) {
    // The attack is then seen to land.
    Negate(0, u"バリア", u"バリア 全 1000 バリア無効化無効", 0);
    EXPECT_EQ(Calls(), u"銃弾命中()；");
    // Emptied so that the next expectation sees the second attack alone; the labels append to this
    // variable.
    Expression::SetVariableAsString(u"calls", u"");
    Negate(0, u"バリア", u"バリア 全 1000 バリア無効化無効", 5);
    EXPECT_EQ(Calls(), u"バリア発動()；");
}

// A name is put in brackets and followed by が. Without a name, が is used when there is defence
// data and は when there is none. Zero damage ends in 防いだ, negative damage in 吸収した.
TEST_F(Negation, TheNarrationEndsByTheKindOfDefence) {
    Negate(0, u"", u"");
    Negate(-100, u"", u"");
    Negate(0, u"フィールド", u"");
    Negate(0, u"", u"Ｂ 全");
    Negate(-100, u"コート", u"コート Ｂ");
    Lines narration;
    for (const Text& line : Said()) {
        // Said() writes the speaker before the colon, so a line beginning with a colon has no
        // speaker and is taken as narration.
        if (line.starts_with(u":")) narration.push_back(line);
    }
    EXPECT_EQ(narration, (Lines{u":命中！;演出機は攻撃を防いだ。", u":命中！;演出機は攻撃を吸収した。",
                                u":命中！;演出機の[フィールド]が攻撃を防いだ。", u":命中！;演出機が攻撃を防いだ。",
                                u":命中！;演出機の[コート]が攻撃を吸収した。"}));
}

// For バリア both files hold a matching entry, so the pilot's specific line and the unit's own
// narration are used. For フィールド the pilot falls back to the plain 攻撃無効化 line, and the narration to
// the built-in sentence.
TEST_F(Negation, TheDefendersOwnNarrationAndLineComeFirst) {
    LoadEffects(u"演出機\n攻撃無効化(バリア)(解説), 光の壁が弾いた\n");
    LoadMessages(u"アキラ\n攻撃無効化(バリア), 効かない！\n攻撃無効化, 無駄だ\n");
    Negate(0, u"バリア", u"");
    Negate(0, u"フィールド", u"");
    Lines lines;
    // Cuts off the speaker but keeps the colon, so that speech and narration can be compared in
    // the order they were shown.
    for (const Text& line : Said()) lines.push_back(line.substr(line.find(u':')));
    EXPECT_EQ(lines,
              (Lines{u":効かない！", u":光の壁が弾いた", u":無駄だ", u":命中！;演出機の[フィールド]が攻撃を防いだ。"}));
}

// Absorbing plays Charge.wav alone, although the data also holds Ｂ. Blocking with Ｂ plays
// BeamCoat.wav, and no label is called in either case.
TEST_F(Negation, InSoundModeAbsorbingChargesAndABeamCoatSoundsOnce) {
    Qel::BattleAnimation = false;
    Negate(-100, u"", u"Ｂ");
    Negate(0, u"", u"Ｂ");
    EXPECT_EQ(Played(), (Lines{u"Charge.wav", u"BeamCoat.wav"}));
    EXPECT_EQ(Calls(), u"");
}

TEST_F(Negation, WithoutMessageWaitsOnlyTheNarrationIsShown) {
    GUI::MessageWait = 0;
    Negate(0, u"バリア", u"");
    Negate(-100, u"", u"Ｂ");
    EXPECT_EQ(Calls(), u"");
    EXPECT_EQ(Played(), Lines{});
    EXPECT_EQ(Said().size(), 2U);
}

}  // namespace
}  // namespace qel::fx_tests
