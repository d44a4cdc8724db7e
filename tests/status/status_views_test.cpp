// The global status, the attack prediction, the conditions and the wide panel's style: what the
// player reads while choosing, and what scripts may change.
#include <gtest/gtest.h>

#include "script/expression.h"
#include "script/variables.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "status/panel/status_writer.h"
#include "status/status_panel.h"
#include "status_fixture.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::status_tests {
namespace {

// Checks what the player sees while pointing at a square or choosing a target, and how the panel
// redraws itself. The displays take much of their input from globals: the mouse position for the
// global status, and the command state, chosen unit, weapon and phase for the prediction. PointAt
// and ChooseTargetWith therefore have to run before the display call, and a later call goes on
// using what they set. The remaining tests cover conditions, the style variables of the wide
// panel, and drawings that must leave the panel as it was.
class ViewsTest : public StatusTest {
protected:
    // Puts the mouse five pixels inside the square, clear of its edge, so that turning the pixel
    // back into a square gives the same x and y.
    static void PointAt(int x, int y) {
        GUI::MouseX = GUI::MapToPixelX(x) + 5;
        GUI::MouseY = GUI::MapToPixelY(y) + 5;
    }
    // Sets all that the prediction looks at on the attacker's side. Weapons are counted from 1,
    // and 0 means that none is chosen. The attacker is kept by address, so it must still exist
    // when the status is displayed.
    static void ChooseTargetWith(Unit& attacker, int weapon) {
        Commands::CommandState = u"ターゲット選択";
        Commands::SelectedCommand = u"攻撃";
        Commands::SelectedUnit = &attacker;
        Commands::SelectedWeapon = weapon;
        Qel::Phase = u"味方";
    }
};

// The heights grow in steps of 16. Plain ground and forest take 106; the base adds one line for HP
// and EN together, 122; the rough square adds 摩擦 and 状態付加, 138; the last square needs separate
// lines for HP and EN, also 138. Column 0 lies outside the map and leaves only 42.
TEST_F(ViewsTest, GlobalStatusHeightCountsEveryLineItWrites) {
    DrawMap({u".fbrw"});
    struct Case {
        int x;
        int height;
    };
    // 摩擦 and 状態付加 write a line each, and each line has its room.
    for (const Case& c : {Case{0, 42}, Case{1, 106}, Case{2, 106}, Case{3, 122}, Case{4, 138}, Case{5, 138}}) {
        EXPECT_EQ(Status::GlobalStatusHeight(c.x, 1), c.height) << c.x;
    }
}

TEST_F(ViewsTest, GlobalStatusShowsTurnFundsAndTheSquare) {
    DrawMap({u".fbrw", u"....."});
    Qel::Turn = 3;
    Qel::Money = 12345;
    PointAt(4, 1);
    Status::DisplayGlobalStatus();
    Keep("global_rough_classic");
    EXPECT_EQ(LineStarting(u"ターン数").text, u"ターン数 3");
    EXPECT_EQ(LineStarting(u"資金").text, u"資金     12345");
    EXPECT_EQ(LineStarting(u"(4,1)").text, u"(4,1) 荒地");
    EXPECT_EQ(LineStarting(u"回避").text, u"回避 -10%  防御 +0%");
    EXPECT_EQ(LineStarting(u"摩擦").text, u"摩擦Lv2");
    EXPECT_EQ(LineStarting(u"麻痺").text, u"麻痺状態付加");
    // The global status is about a square, so no unit may count as the displayed one.
    EXPECT_EQ(Status::DisplayedUnit, nullptr);

    PointAt(2, 1);
    Status::DisplayGlobalStatus();
    EXPECT_EQ(LineStarting(u"(2,1)").text, u"(2,1) 森林");
    EXPECT_EQ(LineStarting(u"回避").text, u"回避 +15%  防御 +10%");

    UseLayout(true);
    PointAt(3, 1);
    Status::DisplayGlobalStatus();
    // The command machine shows the panel; the status only draws it.
    EXPECT_FALSE(GUI::IsStatusPanelVisible());
    // The same 122 that GlobalStatusHeight gives for square 3: the picture is sized to the lines
    // it will hold.
    EXPECT_EQ(GUI::UnitStatusPicture().height(), 122);
    EXPECT_EQ(LineStarting(u"ＨＰ").text, u"ＨＰ +10%  ＥＮ +20%");
    // Comes after the check that the panel is hidden; shown any earlier, it would make that check
    // fail.
    GUI::ShowStatusPanel({5, 10});
    Keep("global_base_wide");
}

// The steps build on one another: the target loses its EN, then the option hides the damage, then
// the phase changes. From the second step on the target has 0 EN, so there is no answer left to
// predict.
TEST_F(ViewsTest, PredictionShowsDamageHitAndTheAnswer) {
    DrawMap({u"....."});
    Unit& attacker = Place(u"標準機", u"アキラ", 1, 1);
    Unit& target = Place(u"試作機", u"ミナト", 2, 1, Side::Enemy);
    ChooseTargetWith(attacker, 1);
    Status::DisplayUnitStatus(target);
    Keep("prediction_classic");
    EXPECT_EQ(LineStarting(u"攻撃  ").text, u"攻撃     ビームライフル");
    EXPECT_TRUE(TextView{LineStarting(u"ダメージ").text}.starts_with(u"ダメージ "));
    EXPECT_TRUE(LineStarting(u"命中率").text.ends_with(u"％）"));
    // The target answers with its own weapon, predicted the same way.
    EXPECT_EQ(LineStarting(u"反撃").text, u"反撃     ビームガン");
    // Two damage lines are expected, one for the attack and one for the answer. The space after
    // the word keeps longer words that begin with it out of the count.
    int damageLines = 0;
    for (const PanelLine& line : UnitLines()) damageLines += line.text.starts_with(u"ダメージ ") ? 1 : 0;
    EXPECT_EQ(damageLines, 2);
    // Without EN it cannot act, so it cannot answer.
    target.SetEN(0);
    Status::DisplayUnitStatus(target);
    EXPECT_EQ(ColourOf(u"反撃不能"), kLabel);
    EXPECT_FALSE(HasLineContaining(u"反撃     "));

    DefineOption(u"予測ダメージ非表示");
    Status::DisplayUnitStatus(target);
    EXPECT_FALSE(HasLineContaining(u"ダメージ"));
    // The option hides the damage alone; the chance to hit has to stay.
    EXPECT_TRUE(HasLineContaining(u"命中率"));

    // These phases replace the one ChooseTargetWith set. The target and weapon are still chosen,
    // so the phase by itself has to switch the prediction off.
    for (TextView phase : {u"プロローグ", u"エピローグ"}) {
        Qel::Phase = Text{phase};
        Status::DisplayUnitStatus(target);
        EXPECT_FALSE(HasLineContaining(u"命中率")) << ToUtf8(phase);
    }
}

// The option that hides a unit's information is on throughout, and the attack line must still
// appear once a weapon is chosen. Weapon 0 gives no line; weapon 2 of 標準機 is ビームサーベル.
TEST_F(ViewsTest, NoWeaponChosenMeansNoAttackLine) {
    DrawMap({u"....."});
    DefineOption(u"ユニット情報隠蔽");
    Unit& attacker = Place(u"標準機", u"アキラ", 1, 1);
    Unit& hidden = Place(u"試作機", u"ミナト", 2, 1, Side::Enemy);
    ChooseTargetWith(attacker, 0);
    Status::DisplayUnitStatus(hidden);
    EXPECT_FALSE(HasLineContaining(u"攻撃     "));
    ChooseTargetWith(attacker, 2);
    Status::DisplayUnitStatus(hidden);
    EXPECT_EQ(LineStarting(u"攻撃  ").text, u"攻撃     ビームサーベル");
}

// A lifetime of 30 goes unmentioned for 運動性ＵＰ but is written out for 攻撃属性付加, so no single limit
// serves every kind. 識別済み is left out by its kind, and 毒 because its data says 非表示.
TEST_F(ViewsTest, ConditionsAreListedWithTheirTurns) {
    DrawMap({u"....."});
    Unit& unit = Place(u"試作機", u"アキラ", 1, 1);
    unit.AddCondition(u"運動性ＵＰ", 30);
    unit.AddCondition(u"装甲劣化", 3);
    unit.AddCondition(u"攻撃属性付加", 30, kDefaultLevel, u"火");
    unit.AddCondition(u"格闘強化", 5, 2, u"熱血");
    unit.AddCondition(u"射撃強化", 5, 2, u"熱血");
    unit.AddCondition(u"識別済み", -1);
    unit.AddCondition(u"毒", 2, kDefaultLevel, u"非表示");
    Status::DisplayUnitStatus(unit);
    EXPECT_TRUE(HasLineContaining(u"運動性ＵＰ"));
    EXPECT_FALSE(HasLineContaining(u"運動性ＵＰ 残り"));
    EXPECT_TRUE(HasLineContaining(u"装甲劣化 残り3ターン"));
    EXPECT_TRUE(HasLineContaining(u"火属性付加 残り30ターン"));
    // 格闘強化 and 射撃強化 come from the same 熱血 with the same level and turns, so they read alike and
    // must be written once. The whole line is compared, so a second copy would be counted.
    int boosts = 0;
    for (const PanelLine& line : UnitLines()) boosts += line.text == u"熱血強化Lv2 残り5ターン" ? 1 : 0;
    EXPECT_EQ(boosts, 1);
    EXPECT_FALSE(HasLineContaining(u"識別済み"));
    EXPECT_FALSE(HasLineContaining(u"毒"));
}

TEST_F(ViewsTest, MissingOrWrongDataWordsReadAsZero) {
    DrawMap({u"....."});
    Unit& unit = Place(u"試作機", u"アキラ", 1, 1);
    // At 0 EN any cost above zero would turn a feature unusable, so the plain colour shows that
    // the cost was read as zero.
    unit.SetEN(0);
    Status::DisplayUnitStatus(unit);
    // Neither needs EN or morale when its numbers are missing or not numbers.
    EXPECT_EQ(ColourOf(u"超回避             "), kValue);
    EXPECT_EQ(ColourOf(u"緊急テレポート     "), kValue);
}

// The panel reads its style from global variables, with colours given as numbers in text. At width
// 2 the far corner of the frame ends at (233, 458), so the last column and row, (234, 459),
// already show the background.
TEST_F(ViewsTest, ScriptsStyleTheWidePanel) {
    UseLayout(true);
    DrawMap({u"....."});
    Unit& unit = Place(u"試作機", u"アキラ", 1, 1);
    Expression::DefineGlobalVariable(u"StatusWindow(FrameColor)");
    Expression::SetVariableAsString(u"StatusWindow(FrameColor)", ToText(Rgb(255, 0, 0)));
    Expression::DefineGlobalVariable(u"StatusWindow(BackBolor)");
    Expression::SetVariableAsString(u"StatusWindow(BackBolor)", ToText(Rgb(255, 255, 200)));
    Expression::DefineGlobalVariable(u"StatusWindow(FrameWidth)");
    Expression::SetVariableAsString(u"StatusWindow(FrameWidth)", u"2");
    Status::DisplayUnitStatus(unit);
    const Surface& panel = GUI::UnitStatusPicture().surface;
    EXPECT_EQ(panel.At(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(panel.At(233, 458), Rgb(255, 0, 0));
    EXPECT_EQ(panel.At(234, 459), Rgb(255, 255, 200));
    EXPECT_EQ(panel.At(100, 300), Rgb(255, 255, 200));
}

TEST_F(ViewsTest, TheFrameIsCentredOnItsWidth) {
    UseLayout(true);
    DrawMap({u"....."});
    Unit& unit = Place(u"試作機", u"アキラ", 1, 1);
    Expression::DefineGlobalVariable(u"StatusWindow(FrameColor)");
    Expression::SetVariableAsString(u"StatusWindow(FrameColor)", ToText(Rgb(255, 0, 0)));
    Expression::DefineGlobalVariable(u"StatusWindow(FrameWidth)");
    struct Case {
        TextView width;
        Point inside;  // the first pixel in from the top-left corner that the frame leaves alone
        Point corner;  // the bottom-right corner of the frame
    };
    // Width 1: from (0, 0) to (234, H - 1); width 3: lines three pixels wide around (1, 1) and (233, H - 2).
    for (const Case& c : {Case{u"1", {1, 1}, {234, 459}}, Case{u"3", {3, 3}, {234, 459}}}) {
        // The width is read again at each display, so changing the variable and drawing once more
        // is enough. Width 3 around 1 covers pixels 0 to 2, which makes 3 the first one inside;
        // around 233 it covers 232 to 234.
        Expression::SetVariableAsString(u"StatusWindow(FrameWidth)", c.width);
        Status::DisplayUnitStatus(unit);
        const Surface& panel = GUI::UnitStatusPicture().surface;
        EXPECT_EQ(panel.At(0, 0), Rgb(255, 0, 0)) << ToUtf8(c.width);
        EXPECT_EQ(panel.At(c.corner.x, c.corner.y), Rgb(255, 0, 0)) << ToUtf8(c.width);
        EXPECT_NE(panel.At(c.inside.x, c.inside.y), Rgb(255, 0, 0)) << ToUtf8(c.width);
    }
}

// A request that cannot be met must neither clear the panel nor change DisplayedUnit. 試作機 is shown
// first so that there is something to keep.
TEST_F(ViewsTest, WhatIsNotShownLeavesThePanelAlone) {
    DrawMap({u"....."});
    Unit& shown = Place(u"試作機", u"アキラ", 1, 1);
    Status::DisplayUnitStatus(shown);
    Unit& lost = Place(u"標準機", u"ミナト", 2, 1);
    lost.Status = UnitStatus::Destroyed;
    Status::DisplayUnitStatus(lost);
    EXPECT_EQ(Status::DisplayedUnit, &shown);
    // A pilot who is aboard nothing has no status to show, and the program goes on.
    Pilot& walker = *lost.MainPilot();
    // Leaves the pilot with no unit, so there is none to take the status from.
    walker.GetOff();
    Status::DisplayPilotStatus(walker);
    EXPECT_EQ(Status::DisplayedUnit, &shown);
    EXPECT_TRUE(HasLineContaining(u"試作機"));
}

// Shown again with a few figures moved, the classic boxes keep what did not change and draw the
// rest: every pixel is as a drawing of the whole panel from clean boxes makes it.
TEST_F(ViewsTest, ShowingTheSameUnitAgainLeavesThePixelsOfAWholeDrawing) {
    DrawMap({u"....."});
    Unit& unit = Place(u"試作機", u"アキラ", 1, 1);
    // The changes add up, since each works on the unit as the one before left it. The first
    // changes nothing and tests a plain repeat. The last sets HP to 0 without setting the
    // destroyed state, so the unit is still drawn.
    const struct {
        const char* change;
        void (*apply)(Unit&);
    } changes[] = {
        {"nothing", [](Unit&) {}},
        {"a strike", [](Unit& u) { u.SetHP(u.HP() / 3); }},
        {"energy spent", [](Unit& u) { u.SetEN(u.EN() - 7); }},
        {"morale", [](Unit& u) { u.MainPilot()->SetMorale(u.MainPilot()->Morale() + 5); }},
        {"a new line", [](Unit& u) { u.AddCondition(u"装甲劣化", 3); }},
        {"destroyed but shown", [](Unit& u) { u.SetHP(0); }},
    };
    Status::DisplayUnitStatus(unit);
    for (const auto& c : changes) {
        c.apply(unit);
        Status::DisplayUnitStatus(unit);
        // Both surfaces are copied, because the pictures are drawn over below and a reference
        // would compare them with themselves.
        const Surface pilotShown = GUI::PilotStatusPicture().surface;
        const Surface unitShown = GUI::UnitStatusPicture().surface;
        // Empties the boxes so that the next display has nothing to keep and draws the whole
        // panel. That drawing is also what the next change starts from.
        Status::ClearUnitStatus();
        Status::DisplayUnitStatus(unit);
        EXPECT_TRUE(pilotShown == GUI::PilotStatusPicture().surface) << c.change;
        EXPECT_TRUE(unitShown == GUI::UnitStatusPicture().surface) << c.change;
    }
}

TEST_F(ViewsTest, ShowingAUnitBringsItUpToDate) {
    DrawMap({u"....."});
    Unit& unit = Place(u"試作機", u"アキラ", 1, 1);
    unit.AddCondition(u"分身付加", -1);
    Status::DisplayUnitStatus(unit);
    // The condition grants 分身, and nothing here refreshes the unit by hand, so displaying it has
    // to bring its features up to date.
    EXPECT_TRUE(unit.IsFeatureAvailable(u"分身"));
}

// The same ally is shown twice with the same weapon chosen. Awake it gets no attack line; once 睡眠
// is added it counts as a target and gets one.
TEST_F(ViewsTest, ASleepingAllyIsATargetThatCannotAnswer) {
    DrawMap({u"....."});
    Unit& attacker = Place(u"重装機", u"アキラ", 1, 1);
    Unit& ally = Place(u"試作機", u"ミナト", 2, 1);
    ChooseTargetWith(attacker, 4);
    Status::DisplayUnitStatus(ally);
    EXPECT_FALSE(HasLineContaining(u"攻撃     "));
    ally.AddCondition(u"睡眠", 2);
    Status::DisplayUnitStatus(ally);
    EXPECT_EQ(LineStarting(u"攻撃  ").text, u"攻撃     メガ粒子砲");
    // It cannot act, so it cannot answer.
    EXPECT_EQ(ColourOf(u"反撃不能"), kLabel);
}

TEST_F(ViewsTest, ADamageThatWouldDestroyTheTargetIsMarked) {
    DrawMap({u"....."});
    Unit& attacker = Place(u"重装機", u"アキラ", 1, 1);
    Unit& target = Place(u"試作機", u"ミナト", 2, 1, Side::Enemy);
    ChooseTargetWith(attacker, 4);
    // With 1 HP left, any damage at all would destroy the target.
    target.SetHP(1);
    Status::DisplayUnitStatus(target);
    const PanelLine damage = LineStarting(u"ダメージ");
    // Stops here if the line is not split into a label and a figure, since the figure is read next
    // as the second piece.
    ASSERT_EQ(damage.pieces.size(), 2U);
    EXPECT_EQ(damage.pieces[1].second, Rgb(190, 0, 0));
    // Unless its values are unknown.
    target.AddCondition(u"データ不明", -1);
    Status::DisplayUnitStatus(target);
    EXPECT_EQ(LineStarting(u"ダメージ").pieces[1].second, kValue);
}

// A loss from the square names its cause, 毒, and the flat gain of EN has no percent sign. Unlike
// the base, which fits both on one line, HP and EN take a line each here, and the two spaces after
// each value belong to the text.
TEST_F(ViewsTest, GlobalStatusNamesTheDamageAndGainOfASquare) {
    DrawMap({u".fbrw"});
    PointAt(5, 1);
    Status::DisplayGlobalStatus();
    EXPECT_EQ(LineStarting(u"(5,1)").text, u"(5,1) 荒野");
    EXPECT_EQ(LineStarting(u"回避").text, u"回避 +0%  防御 +0%");
    EXPECT_EQ(LineStarting(u"ＨＰ").text, u"ＨＰ -10% (毒)  ");
    EXPECT_EQ(LineStarting(u"ＥＮ").text, u"ＥＮ +20  ");
}

}  // namespace
}  // namespace qel::status_tests
