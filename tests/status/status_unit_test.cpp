// The unit status as the player reads it: the pilot, its statistics and skills, the unit's values,
// conditions and features, and its weapons.
#include <gtest/gtest.h>

#include "base/cp932.h"
#include "harness/temp_folder.h"
#include "platform/images.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "status/panel/status_writer.h"
#include "status/status_panel.h"
#include "status_fixture.h"
#include "support/folders.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::status_tests {
namespace {

class UnitStatusTest : public StatusTest {};

TEST_F(UnitStatusTest, PlainUnitShowsPilotValuesAndWeaponsInColumns) {
    DrawMap({u"....", u".f..", u"...."});
    // Square (2, 2) is the f in the middle row, which is where the forest figures in the area line
    // come from.
    Unit& unit = Place(u"標準機", u"アキラ", 2, 2);
    Status::DisplayUnitStatus(unit);
    Keep("status_plain_classic");

    EXPECT_EQ(Status::DisplayedUnit, &unit);
    EXPECT_EQ(LineStarting(u"アキラ").text, u"アキラ");
    EXPECT_EQ(LineStarting(u"レベル").text, u"レベル 10 (0)");
    EXPECT_EQ(LineStarting(u"気力").text, u"気力 100 (普通)");
    EXPECT_EQ(LineStarting(u"ＳＰ").text, u"ＳＰ 60/60");
    // The statistics line up: each cell of a column begins at the same byte.
    const Text infight = LineStarting(u"格闘").text;
    const Text hit = LineStarting(u"命中").text;
    EXPECT_EQ(infight.find(u"射撃"), hit.find(u"回避"));
    EXPECT_EQ(LineStarting(u"標準機").text, u"標準機");
    EXPECT_EQ(LineStarting(u"地上").text, u"地上 (森林 回+15% 防+10%)");
    EXPECT_EQ(LineStarting(u"ＨＰ").text, u"ＨＰ   3000/3000");
    EXPECT_EQ(LineStarting(u"適応").text, u"適応   AAAB        サイズ Ｍ");
    // Weapons by rising power; the range column ends at byte 34.
    const PanelLine saber = LineStarting(u"ビームサーベル");
    const PanelLine rifle = LineStarting(u"ビームライフル");
    // The definition lists the rifle (power 1800) before the saber (1400), so the order seen here
    // comes from the panel's sorting.
    EXPECT_LT(saber.y, rifle.y);
    EXPECT_EQ(ByteWidth(saber.text), 34);
    EXPECT_EQ(ByteWidth(rifle.text), 34);
    EXPECT_EQ(TextView{rifle.text}.substr(TextView{rifle.text}.size() - 3), u"2-5");

    // Switching resizes the pictures without drawing, hence the second display before anything is
    // read.
    UseLayout(true);
    Status::DisplayUnitStatus(unit);
    Keep("status_plain_wide");
    // Beside the face in the wide panel, and at its left edge below.
    EXPECT_EQ(LineStarting(u"レベル").x, 68);
    EXPECT_EQ(LineStarting(u"格闘").x, 5);
    EXPECT_EQ(ByteWidth(LineStarting(u"ビームライフル").text), 34);
}

// The display under the pointer skips a unit that is already shown, which a test can see from the
// record of written pieces: emptied beforehand, it stays empty unless something is drawn.
TEST_F(UnitStatusTest, PointerOverAUnitDrawsItOnce) {
    DrawMap({u"...."});
    Unit& carrier = Place(u"重装機", u"ミナト", 1, 1);
    Unit& other = Place(u"標準機", u"アキラ", 2, 1);
    Status::InstantUnitStatusDisplay(1, 1);
    EXPECT_EQ(Status::DisplayedUnit, &carrier);
    // Drawn again only for another unit: the record of what was written stays as it was.
    Status::ForgetWrittenPieces();
    Status::InstantUnitStatusDisplay(1, 1);
    EXPECT_TRUE(Status::WrittenPieces().empty());
    Status::InstantUnitStatusDisplay(2, 1);
    EXPECT_EQ(Status::DisplayedUnit, &other);
    // While a unit is launched, its carrier's square shows the unit going out.
    Commands::CommandState = u"ターゲット選択";
    Commands::SelectedCommand = u"発進";
    Commands::SelectedUnit = &carrier;
    Commands::SelectedTarget = &other;
    // The unit shown is already the one going out, from the step before. Clearing it first makes
    // the last check depend on the new display.
    Status::ClearUnitStatus();
    Status::InstantUnitStatusDisplay(1, 1);
    EXPECT_EQ(Status::DisplayedUnit, &other);
}

TEST_F(UnitStatusTest, CrewIndexChoosesWhomToShow) {
    DrawMap({u"...."});
    Unit& unit = Place(u"重装機", u"ミナト", 1, 1);
    Pilot& second = *Pilots::Add(u"アキラ", 5, Side::Ally);
    second.Ride(unit);
    // Index 2 is the second seat, where アキラ sits after ミナト.
    Status::DisplayUnitStatus(unit, 2);
    EXPECT_EQ(LineStarting(u"アキラ").text, u"アキラ");
    EXPECT_EQ(Status::DisplayedPilotIndex, 2);
    // Given the pilot alone, the display works out his seat and records the same index 2.
    Status::DisplayPilotStatus(second);
    EXPECT_EQ(Status::DisplayedPilotIndex, 2);
    Status::DisplayUnitStatus(unit, 0);
    EXPECT_EQ(LineStarting(u"ミナト").text, u"ミナト");
}

// Seats are numbered from 1 with supporters after the regular crew: ミナト is 1, アキラ 2 and サポ 3.
// Index 0 asks for the main pilot, but the seat that was found is what gets recorded.
TEST_F(UnitStatusTest, TheCrewIndexIsKeptAsTheWindowShowsIt) {
    DefinePilot(
        u"サポ\nサポ, さぽ, 女性, 汎用(サポート), AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, "
        u"40\n"
        u"sapo.bmp, -\n");
    DrawMap({u"...."});
    Unit& unit = Place(u"重装機", u"ミナト", 1, 1);
    Pilots::Add(u"アキラ", 5, Side::Ally)->Ride(unit);
    Pilot& support = *Pilots::Add(u"サポ", 5, Side::Ally);
    // The second argument seats her as a supporter, which the CountSupport check below confirms.
    support.Ride(unit, true);
    ASSERT_EQ(unit.CountSupport(), 1);
    ASSERT_EQ(support.Unit, &unit);
    // The main pilot is the one in seat 1: shown as seat 1.
    Status::DisplayUnitStatus(unit, 0);
    EXPECT_EQ(Status::DisplayedPilotIndex, 1);
    Status::DisplayPilotStatus(support);
    EXPECT_EQ(Status::DisplayedPilotIndex, 3);
    EXPECT_EQ(LineStarting(u"サポ").text, u"サポ");
}

TEST_F(UnitStatusTest, UnmannedUnitShowsOnlyLabels) {
    // A pilot named by 追加パイロット takes no seat: with the seats empty the unit is unmanned.
    DefineUnit(
        u"遠隔機\n遠隔機, えんかくき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力\n追加パイロット=アキラ\n"
        u"2000, 100, 800, 80\nAAAA, remote.bmp\nビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n");
    DrawMap({u"...."});
    int x = 0;
    for (const TextView name : {u"試作機", u"遠隔機"}) {
        // Raises x as well as labelling the round, so the two units stand on squares 1 and 2.
        SCOPED_TRACE(++x);
        Unit& unit = Place(name, u"", x, 1);
        Status::DisplayUnitStatus(unit);
        EXPECT_EQ(LineStarting(u"レベル").text, u"レベル");
        // The gap is one space and the empty 5 + 9 cell, 15 blanks, so the second label stays in
        // its column without values.
        EXPECT_EQ(LineStarting(u"格闘").text, u"格闘               射撃");
        EXPECT_FALSE(HasLineContaining(u"ＳＰ"));
        EXPECT_FALSE(HasLineContaining(u"アキラ"));
        EXPECT_TRUE(HasLineContaining(name));
    }
}

// The gauge spans pixels 117 to 205. At 1 HP the share rounds to 0 and pixel 117 alone is green,
// while at 0 HP there is no green at all.
TEST_F(UnitStatusTest, TheHPGaugeIsGreenForTheShareLeftToTheNearestPixel) {
    DrawMap({u"...."});
    Unit& unit = Place(u"標準機", u"アキラ", 1, 1);
    struct Case {
        int hp;
        int lastGreen;  // 117 + 88 × HP / 3000, to the nearest pixel; 116 for none
    };
    // 88 × 2000 / 3000 is 58.67: the bar reaches the 59th pixel.
    for (const Case c : {Case{3000, 205}, Case{2000, 176}, Case{1, 117}, Case{0, 116}}) {
        SCOPED_TRACE(c.hp);
        unit.SetHP(c.hp);
        Status::DisplayUnitStatus(unit);
        const Surface& box = GUI::UnitStatusPicture().surface;
        // Five pixels below the top of the text is a row that crosses the gauge.
        const int y = LineStarting(u"ＨＰ").y + 5;
        // Checks both sides of the border: the last green pixel and the red one after it. At 0 HP
        // there is no green pixel to sample, and at full HP no red one.
        if (c.lastGreen > 116) {
            EXPECT_EQ(box.At(c.lastGreen, y), Rgb(0, 210, 0));
        }
        if (c.lastGreen < 205) {
            EXPECT_EQ(box.At(c.lastGreen + 1, y), Rgb(200, 0, 0));
        }
    }
}

// The unit's own movement is 0, so the figure shown is the teleport's level, and the half must
// survive the formatting.
TEST_F(UnitStatusTest, AUnitThatOnlyTeleportsShowsItsReachWithAHalfLevel) {
    DefineUnit(
        u"跳躍機\n跳躍機, ちょうやくき, 汎用, 1, 2\n陸, 0, M, 1000, 100\n特殊能力\n"
        u"テレポートLv1.5=テレポート 20\n2000, 100, 800, 80\nAAAA, jump.bmp\n"
        u"ビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n");
    DrawMap({u"...."});
    Unit& unit = Place(u"跳躍機", u"アキラ", 1, 1);
    Status::DisplayUnitStatus(unit);
    const Text line = LineStarting(u"タイプ").text;
    // Cuts off the type in front. Were 移動力 missing, substr would throw and so fail the test.
    EXPECT_EQ(TextView{line}.substr(line.find(u"移動力")), u"移動力 1.5");
}

TEST_F(UnitStatusTest, HiddenEnemyShowsQuestionMarksAndNothingBelow) {
    DrawMap({u"...."});
    DefineOption(u"ユニット情報隠蔽");
    Unit& unit = Place(u"重装機", u"ミナト", 1, 1, Side::Enemy);
    Status::DisplayUnitStatus(unit);
    EXPECT_EQ(LineStarting(u"レベル").text, u"レベル ？");
    EXPECT_EQ(LineStarting(u"気力").text, u"気力 ？");
    EXPECT_EQ(LineStarting(u"ＨＰ").text,
              u"ＨＰ   ?????"
              u"/?????");
    EXPECT_EQ(LineStarting(u"装甲").text, u"装甲   ？          運動性 ？");
    EXPECT_FALSE(HasLineContaining(u"メガ粒子砲"));
    EXPECT_FALSE(HasLineContaining(u"底力"));
}

TEST_F(UnitStatusTest, WhatHidesAUnitAndWhatShowsItAgain) {
    DrawMap({u"...."});
    DefineOption(u"ユニット情報隠蔽");
    Unit& known = Place(u"標準機", u"ミナト", 1, 1, Side::Enemy);
    // The option still applies, but this condition on the unit overrides it, so an enemy's values
    // are shown.
    known.AddCondition(u"識別済み", -1);
    Status::DisplayUnitStatus(known);
    EXPECT_NE(LineStarting(u"気力").text, u"気力 ？");
    // The condition hides any unit, an ally too.
    Unit& masked = Place(u"標準機", u"アキラ", 2, 1);
    // Here the name is a condition on one unit, whereas above it was an option for the game.
    masked.AddCondition(u"ユニット情報隠蔽", -1);
    Status::DisplayUnitStatus(masked);
    EXPECT_EQ(LineStarting(u"気力").text, u"気力 ？");
    // An ally's level is its own to know.
    EXPECT_EQ(LineStarting(u"レベル").text, u"レベル 10 (0)");
    EXPECT_FALSE(HasLineContaining(u"ビームライフル"));
}

// 底力 lights up at a quarter of the maximum HP or less. 重装機 has 12000, so 3000 still counts and
// 3001 does not.
TEST_F(UnitStatusTest, SkillsLightUpByTheUnitsState) {
    DrawMap({u"...."});
    Unit& unit = Place(u"重装機", u"ミナト", 1, 1);
    struct Case {
        int hp;
        Colour colour;
    };
    for (const Case& c : {Case{3000, kUsable}, Case{3001, kValue}}) {
        unit.SetHP(c.hp);
        Status::DisplayUnitStatus(unit);
        // The piece is filled with blanks to the 19-byte column, and ColourOf needs them to match.
        EXPECT_EQ(ColourOf(u"底力Lv3            "), c.colour) << c.hp;
    }
    // カウンターLv2 allows two uses, so two spent leave 0.
    unit.UsedCounterAttack = 2;
    Status::DisplayUnitStatus(unit);
    EXPECT_TRUE(HasLineContaining(u"カウンターLv2 (残り0回)"));
}

TEST_F(UnitStatusTest, FeaturesShowWhetherTheyCanWork) {
    DrawMap({u"...."});
    Unit& unit = Place(u"重装機", u"ミナト", 1, 1);
    // The barrier's definition ends in a cost of 10 EN, so 9 greys it out and 10 brings it back.
    unit.SetEN(9);
    Status::DisplayUnitStatus(unit);
    Keep("status_crowded_classic");
    EXPECT_EQ(ColourOf(u"バリア             "), kUnusable);
    EXPECT_TRUE(HasLineContaining(u"盾Lv3(3/3)"));
    EXPECT_TRUE(HasLineContaining(u"ＺＯＣ(直線2マス)"));
    unit.SetEN(10);
    // The third argument is the level of the damage, which is taken off the shield's 3: level 1
    // leaves 2/3, and level 3 leaves 0/3 and greys the shield.
    unit.AddCondition(u"盾ダメージ", -1, 1);
    Status::DisplayUnitStatus(unit);
    EXPECT_EQ(ColourOf(u"バリア             "), kValue);
    EXPECT_EQ(ColourOf(u"盾Lv3(2/3)         "), kValue);
    unit.SetConditionLevel(u"盾ダメージ", 3);
    Status::DisplayUnitStatus(unit);
    EXPECT_EQ(ColourOf(u"盾Lv3(0/3)         "), kUnusable);
    // Damage written without a level has taken nothing off the shield.
    unit.DeleteCondition(u"盾ダメージ");
    unit.AddCondition(u"盾ダメージ", -1);
    Status::DisplayUnitStatus(unit);
    EXPECT_EQ(ColourOf(u"盾Lv3(3/3)         "), kValue);
}

// ミナト has 底力 but not 念動力, so of two features that demand a skill one is listed and the other is
// left out. Switching barriers off greys the first and must not make the second appear.
TEST_F(UnitStatusTest, ABarrierTheCrewCannotRaiseIsLeftOutAlsoWhenSwitchedOff) {
    DefineUnit(
        u"結界機\n結界機, けっかいき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力\n"
        u"バリア=念動バリア 全 0 0 念動力 能力必要, フィールド=底力フィールド 全 0 0 底力 能力必要\n"
        u"2000, 100, 800, 80\nAAAA, ward.bmp\nビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n");
    DrawMap({u"...."});
    Unit& unit = Place(u"結界機", u"ミナト", 1, 1);
    Status::DisplayUnitStatus(unit);
    EXPECT_FALSE(HasLineContaining(u"念動バリア"));
    EXPECT_EQ(ColourOf(u"底力フィールド     "), kValue);
    // Switching barriers off does not bring back one that the crew could never raise.
    unit.AddCondition(u"バリア無効化", -1);
    Status::DisplayUnitStatus(unit);
    EXPECT_FALSE(HasLineContaining(u"念動バリア"));
    EXPECT_EQ(ColourOf(u"底力フィールド     "), kUnusable);
}

TEST_F(UnitStatusTest, WideLayoutFloatsAwayFromThePointer) {
    UseLayout(true);
    DrawMap({u"....", u"...."});
    Unit& unit = Place(u"重装機", u"ミナト", 1, 1);
    // The position is chosen when the status is drawn, so the pointer is set before the display.
    GUI::MouseX = 100;
    Status::DisplayUnitStatus(unit);
    EXPECT_TRUE(GUI::IsStatusPanelVisible());
    // The panel is 235 wide on a 640-pixel view, and 640 - 235 - 5 = 400 leaves a margin of 5 at
    // the right.
    EXPECT_EQ(GUI::StatusPanelPosition(), (Point{400, 10}));
    Keep("status_crowded_wide");
    // 320 is exactly the middle and counts as the right half, so the panel moves to the left edge.
    GUI::MouseX = 320;
    Status::DisplayUnitStatus(unit);
    EXPECT_EQ(GUI::StatusPanelPosition(), (Point{5, 10}));
    Status::ClearUnitStatus();
    EXPECT_FALSE(GUI::IsStatusPanelVisible());
    EXPECT_EQ(Status::DisplayedUnit, nullptr);
}

}  // namespace
}  // namespace qel::status_tests

namespace qel::status_tests {
namespace {

class FaceTest : public StatusTest {
protected:
    // The folder member is constructed before this body runs, so its path exists here; the
    // destructor's body likewise clears the path before the folder is destroyed.
    FaceTest() { Qel::ScenarioPath = folder.path(); }
    ~FaceTest() override { Qel::ScenarioPath.clear(); }
    TempFolder folder;
};

TEST_F(FaceTest, FaceIsFoundInTheScenarioAndAStrayFileStopsTheStatus) {
    DrawMap({u"...."});
    Surface face{32, 32, Rgb(250, 0, 0)};
    // The bytes are PNG under a .bmp name, so the picture has to be recognised by its content.
    folder.WriteBytes(u"Bitmap\\Pilot\\akira.bmp", EncodePng(face));
    Unit& unit = Place(u"標準機", u"アキラ", 1, 1);
    Status::DisplayUnitStatus(unit);
    // Stretched to the whole box.
    EXPECT_EQ(GUI::StatusFacePicture().surface.At(0, 0), Rgb(250, 0, 0));
    // The source is 32 pixels wide, so red at (63, 63) shows that it was scaled to 64 and not
    // merely copied into the corner.
    EXPECT_EQ(GUI::StatusFacePicture().surface.At(63, 63), Rgb(250, 0, 0));

    folder.WriteBytes(u"Bitmap\\Pilot\\minato.bmp", "not a picture");
    Unit& broken = Place(u"試作機", u"ミナト", 2, 1);
    Status::DisplayUnitStatus(broken);
    // Stops the test before errors[0] is read from an empty list. A count of one also shows that
    // the first, valid face raised no error.
    ASSERT_EQ(view.errors.size(), 1U);
    EXPECT_NE(view.errors[0].find(u"の読み込み中にエラーが発生しました。"), Text::npos);
    // The failure ends the drawing before the unit's name is written.
    EXPECT_FALSE(HasLineContaining(u"試作機"));
}

}  // namespace
}  // namespace qel::status_tests
