// A unit's own animation and effect scripts: which subroutine each step calls with which
// arguments, scripts written for any weapon, skipping, and what is put back afterwards.
#include <gtest/gtest.h>

#include "battle_fx/unit_animations.h"
#include "commands/unit_foreach_world.h"
#include "data/message_data.h"
#include "fx_fixture.h"
#include "harness/printers.h"
#include "platform/clock.h"
#include "script/events.h"
#include "script/variables.h"
#include "shell/script_drawing_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/script_world.h"
#include "units/selection.h"

namespace qel::fx_tests {
namespace {

using Lines = std::vector<Text>;

// Adds nothing to FxTest but a suite name of its own, so the helpers used below all come from
// there.
class UnitAnimations : public FxTest {};

TEST_F(UnitAnimations, AStepCallsTheFormOfItsWordThatTheSituationNames) {
    struct Case {
        TextView situation;
        TextView calls;
    };
    // The script is the same in each case, so only the situation decides the ending. 攻撃 and 命中 in
    // parentheses give their own forms. Anything else, including 攻撃無効化, which merely begins with
    // 攻撃, gives 発動.
    const Case cases[] = {
        {u"ビームサーベル(攻撃)", u"斬撃攻撃(赤,2)；"},
        {u"ビームサーベル(命中)", u"斬撃命中(赤,2)；"},
        {u"変形(飛行形態)", u"斬撃発動(赤,2)；"},
        {u"ビームサーベル(攻撃無効化)", u"斬撃発動(赤,2)；"},
        {u"回避", u"斬撃発動(赤,2)；"},
    };
    DefineAnimations({u"斬撃攻撃", u"斬撃命中", u"斬撃発動"});
    Unit& unit = Make(u"演出機", u"アキラ");
    for (const Case& c : cases) {
        LoadAnimations(Concat(u"演出機\n", c.situation, u", 斬撃 赤 2\n"));
        // The subroutines append to this variable, so it must be emptied or the calls of the
        // previous case would be counted again.
        Expression::SetVariableAsString(u"calls", u"");
        PlayAnimation(unit, c.situation);
        EXPECT_EQ(Calls(), c.calls) << ToUtf8(c.situation);
        // Each case loads a script under the same unit name, so the previous one is removed first.
        Qel::AnimationList().Clear();
    }
}

TEST_F(UnitAnimations, RareSituationsNameTheirSubroutines) {
    struct Case {
        TextView situation;
        TextView script;
        TextView calls;
    };
    // The moment is looked for in the last parentheses. Those of 合体(合体機) and ハイパーモード(覚醒体) hold no
    // moment, so both end in 発動.
    const Case cases[] = {
        {u"ライフル(クリティカル)", u"斬撃 赤", u"斬撃クリティカル(赤)；"},
        // The last parenthesis names the moment.
        {u"ライフル(攻撃)(反撃)", u"斬撃 赤", u"斬撃反撃(赤)；"},
        {u"合体(合体機)", u"斬撃 赤", u"斬撃発動(赤)；"},
        {u"ハイパーモード(覚醒体)", u"斬撃 赤", u"斬撃発動(赤)；"},
        // A leading "@" names the subroutine as written.
        {u"ライフル(攻撃)", u"@直接 赤", u"直接(赤)；"},
    };
    // 直接 is defined as a bare label, without the 戦闘アニメ_ prefix or a situation's ending. It records
    // its call in the same format as the generated subroutines, so one comparison serves all
    // cases.
    DefineAnimations({u"斬撃クリティカル", u"斬撃反撃", u"斬撃発動"},
                     u"直接:\ncalls = calls & \"直接(\" & Args(1) & \")；\"\nReturn\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    for (const Case& c : cases) {
        LoadAnimations(Concat(u"演出機\n", c.situation, u", ", c.script, u"\n"));
        Expression::SetVariableAsString(u"calls", u"");
        PlayAnimation(unit, c.situation);
        EXPECT_EQ(Calls(), c.calls) << ToUtf8(c.situation);
        Qel::AnimationList().Clear();
    }
}

TEST_F(UnitAnimations, AScriptForTheBareWeaponServesItsStepsOfAnyKind) {
    DefineAnimations({u"デフォルト攻撃", u"ダメージ命中", u"連撃攻撃"});
    Unit& unit = Make(u"演出機", u"アキラ");
    LoadAnimations(u"演出機\nビームサーベル, 光\n");
    PlayAnimation(unit, u"ビームサーベル(攻撃)");
    PlayAnimation(unit, u"ビームサーベル(命中)");
    PlayAnimation(unit, u"ビームサーベル(準備)");
    // The lone step 光 names no label, so the attack and the hit use their default subroutines,
    // while the preparation calls nothing. The last argument, 一括指定, tells a subroutine that the
    // script was written for the bare weapon.
    EXPECT_EQ(Calls(), u"デフォルト攻撃(一括指定)；ダメージ命中(一括指定)；");
    // With more steps, those that name no label are left out.
    Qel::AnimationList().Clear();
    LoadAnimations(u"演出機\nビームサーベル, 光;連撃 3\n");
    Expression::SetVariableAsString(u"calls", u"");
    PlayAnimation(unit, u"ビームサーベル(攻撃)");
    EXPECT_EQ(Calls(), u"連撃攻撃(3,一括指定)；");
    // The step left out is not shown as text either, unlike an unknown step in a script for an
    // exact situation.
    EXPECT_EQ(Said(), Lines{});
}

TEST_F(UnitAnimations, AStepNamingNoLabelIsALineOfText) {
    DefineAnimations({});
    Unit& unit = Make(u"演出機", u"アキラ");
    LoadAnimations(u"演出機\n回避, 見切った\n");
    PlayAnimation(unit, u"回避");
    ASSERT_EQ(Said().size(), 1U);
    // Only the ending is compared because a recorded line begins with its speaker.
    EXPECT_TRUE(Said().front().ends_with(u"見切った"));
}

TEST_F(UnitAnimations, PausesWaitBeforeTheNextCall) {
    DefineAnimations({u"一発動", u"二発動"});
    Unit& unit = Make(u"演出機", u"アキラ");
    LoadAnimations(u"演出機\n回避, 一;5;二;2.5\n");
    const Millis start = Now();
    PlayAnimation(unit, u"回避");
    // One unit is 100 ms and fractions count: 500 + 250 = 750. The last pause is slept too, though
    // no call follows it.
    EXPECT_EQ(Now() - start, 750);
    EXPECT_EQ(Calls(), u"一発動()；二発動()；");
}

TEST_F(UnitAnimations, WithoutMessageWaitsOnlyEndingScriptsPlay) {
    DefineAnimations({u"回避発動", u"終了発動"});
    Unit& unit = Make(u"演出機", u"アキラ");
    LoadAnimations(u"演出機\n回避, 回避\n終了, 終了\n");
    GUI::MessageWait = 0;
    PlayAnimation(unit, u"回避");
    PlayAnimation(unit, u"終了");
    EXPECT_EQ(Calls(), u"終了発動()；");
    // Whether an animation is defined does not depend on the message wait. Only switching battle
    // animation off makes the answer false.
    EXPECT_TRUE(IsAnimationDefined(unit, u"回避"));
    Qel::BattleAnimation = false;
    EXPECT_FALSE(IsAnimationDefined(unit, u"回避"));
}

TEST_F(UnitAnimations, AFailingScriptPutsBackTheDrawingStateAndTheEventsUnits) {
    // The script changes the colour and selects a unit through ForEach, then jumps to a label that
    // does not exist. The error strikes inside the loop, so neither Next nor Return gets to tidy
    // up.
    DefineAnimations({}, u"戦闘アニメ_壊れ発動:\nColor #FF0000\nForEach 味方\nGoto どこにもない\nNext\nReturn\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    LoadAnimations(u"演出機\n回避, 壊れ\n");
    // Values unlike those the script sets, so a colour left behind by it would show in the
    // comparison.
    Event::DrawColor = Rgb(1, 2, 3);
    Event::DrawWidth = 7;
    Event::SelectedTargetForEvent = nullptr;
    Commands::InstallRosterForEachWorld();
    ScriptedAnswers answers{scripted::CloseErrorWindow()};
    PlayAnimation(unit, u"回避");
    // Also proves that the error window did appear; without it the checks below could pass on a
    // script that never failed.
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(Event::DrawColor, Rgb(1, 2, 3));
    EXPECT_EQ(Event::DrawWidth, 7);
    EXPECT_EQ(Event::SelectedTargetForEvent, nullptr);
    EXPECT_EQ(Event::SelectedUnitForEvent, nullptr);
}

TEST_F(UnitAnimations, AScriptErrorEndsTheScript) {
    DefineAnimations({});
    AddSound(u"Swing.wav");
    Unit& unit = Make(u"演出機", u"アキラ");
    // A value that names itself can never be filled in.
    Expression::SetVariableAsString(u"輪", u"$(輪)");
    // The sound exists, so its silence shows that the error ended the whole script and not just
    // the first step.
    LoadAnimations(u"演出機\n回避, $(輪);Swing.wav\n");
    ScriptedAnswers answers{scripted::CloseErrorWindow()};
    PlayAnimation(unit, u"回避");
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(Played(), Lines{});
}

TEST_F(UnitAnimations, AnEffectForTheBareWeaponKeepsTheEventsOpponent) {
    Qel::BattleAnimation = false;
    RegisterUnitSystemVariables();
    Unit& unit = Make(u"演出機", u"アキラ");
    // Both lines print the opponent's pilot. For the bare weapon the event's own target stays in
    // place, here none, so the name is empty. For the exact situation the acting unit is the
    // target while the script runs, so its own pilot's ID appears.
    LoadEffects(u"演出機\nビームサーベル, 相手=$(相手パイロット)\nビームサーベル(攻撃), 相手=$(相手パイロット)\n");
    Event::SelectedTargetForEvent = nullptr;
    SpecialEffect(unit, u"ビームサーベル");
    SpecialEffect(unit, u"ビームサーベル(攻撃)");
    EXPECT_EQ(Said(), (Lines{u"-:相手=", Concat(u"-:相手=", unit.MainPilot()->ID)}));
    EXPECT_EQ(Event::SelectedTargetForEvent, nullptr);
}

TEST_F(UnitAnimations, ClassicSoundsOfEffectsGiveWayToTheLibrarysAnimations) {
    DefineAnimations({u"刺突攻撃", u"白兵武器攻撃", u"ダメージ命中", u"斬撃命中", u"デフォルト攻撃"});
    AddSound(u"Swing.wav");
    AddSound(u"Unknown.wav");
    Unit& unit = Make(u"演出機", u"アキラ");
    // The same wave leads to different subroutines by weapon: Swing.wav is a thrust for ランス and a
    // plain melee blow for ビームサーベル.
    LoadEffects(
        u"演出機\nランス, Swing.wav\nビームサーベル, Swing.wav\nライフル(命中), Unknown.wav\n"
        u"冷凍砲(命中), Slash.wav\n");
    SpecialEffect(unit, u"ランス");
    SpecialEffect(unit, u"ビームサーベル");
    SpecialEffect(unit, u"ライフル(命中)");
    SpecialEffect(unit, u"冷凍砲(命中)");
    // For the unknown wave the hit animation is given "-.wav" and the wave is played separately,
    // as the next check shows. Slash.wav is handed to the subroutine as an argument, so it is
    // absent from the directly played sounds.
    EXPECT_EQ(Calls(), u"刺突攻撃()；白兵武器攻撃()；ダメージ命中(-.wav)；斬撃命中(Slash.wav)；");
    EXPECT_EQ(Played(), Lines{u"Unknown.wav"});
    // In sound mode the wave itself plays.
    Qel::BattleAnimation = false;
    SpecialEffect(unit, u"ランス");
    // Played keeps adding up over the test, so the earlier wave is still at the front.
    EXPECT_EQ(Played(), (Lines{u"Unknown.wav", u"Swing.wav"}));
}

TEST_F(UnitAnimations, AGlassSoundIsAFreezeOnlyForAColdWeapon) {
    DefineAnimations({u"凍結命中"});
    AddSound(u"Glass.wav");
    Unit& unit = Make(u"演出機", u"アキラ");
    LoadEffects(u"演出機\n冷凍砲(命中), Glass.wav\nライフル(命中), Glass.wav\n");
    SpecialEffect(unit, u"冷凍砲(命中)");
    SpecialEffect(unit, u"ライフル(命中)");
    EXPECT_EQ(Calls(), u"凍結命中(Glass.wav)；");
    // For ライフル the same wave neither calls the freeze nor is played directly.
    EXPECT_EQ(Played(), Lines{});
}

}  // namespace
}  // namespace qel::fx_tests
