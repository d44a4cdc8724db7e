// The readying of a weapon that has no animation of its own.
#include "auto_fixture.h"
#include "battle_fx/auto_effects.h"
#include "battle_fx/effect.h"
#include "support/settings.h"
#include "units/item.h"
#include "units/unit.h"

namespace qel::auto_effects_tests {
namespace {

using Readying = AutoEffectsTest;

TEST_F(Readying, RequestsNameTheHeldTypeItsColourSoundAndSecondBlade) {
    struct Case {
        TextView name, classes, request;
    };
    const Case cases[] = {
        {u"ビームサーベル", u"武", u"ビームサーベル準備 ピンク"},
        {u"ツイン電磁ビームサーベル", u"武", u"ビームサーベル準備 ピンク BeamSaber.wav 二刀流"},
        {u"高周波ビームサーベル", u"武", u"ハイパービームサーベル準備 ピンク BeamSaber.wav"},
        {u"プラズマソード", u"武", u"ビームサーベル準備 グリーン"},
        {u"ハイパービームソード", u"武", u"ハイパービームサーベル準備 ピンク"},
        {u"レーザーカッター", u"武", u"エナジーカッター準備"},
        {u"ライトセイバー", u"武", u"ライトセイバー準備 イエロー"},
        {u"ビームライフル", u"Ｂ", u"ビームライフル準備"},
        // A second gun is a second hand's weapon too.
        {u"ダブルビームライフル", u"Ｂ", u"ダブルビームライフル準備 二刀流"},
        {u"ビームライフル", u"ＢＭ", u"ＭＡＰバスタービームライフル準備"},
        {u"メガビームキャノン砲", u"Ｂ", u""},
        {u"ハイパーバズーカ", u"Ｂ", u"ビームランチャー準備"},
        {u"ダブルメガビームランチャーガン", u"Ｂ", u"ダブルビームランチャー準備 二刀流"},
        {u"メガビームライフル", u"Ｂ", u"バスタービームライフル準備"},
        {u"ビームマシンガン", u"Ｂ", u"マシンガン準備"},
        {u"対戦車ライフル", u"", u"ライフル準備"},
        {u"重機関銃", u"実", u"ヘビーマシンガン準備"},
        {u"ロングボウ", u"実", u"弓準備"},
        {u"ミサイル", u"実", u""},
    };
    for (const Case& c : cases) {
        Forget();
        Unit& unit = Armed(c.name, c.classes);
        Effect::PrepareWeaponAnimation(unit, 1);
        const std::vector<Text> expected = c.request.empty() ? std::vector<Text>{} : std::vector<Text>{Text{c.request}};
        EXPECT_EQ(Requests(), expected) << ToUtf8(c.name);
    }
}

TEST_F(Readying, RecordsWhatIsHeldForTheStrikesThatFollow) {
    Effect::HeldWeaponType = u"ソード";
    Effect::PrepareWeaponAnimation(Armed(u"ビームサーベル", u"武"), 1);
    EXPECT_EQ(Effect::HeldWeaponType, u"ビームサーベル");

    // A shuriken is thrown from the hand that holds the sabre.
    Effect::PrepareWeaponAnimation(Armed(u"手裏剣", u"実"), 1);
    EXPECT_EQ(Effect::HeldWeaponType, u"ビームサーベル");

    // A thrust that names no weapon lets go of it, and shows nothing.
    Effect::PrepareWeaponAnimation(Armed(u"正拳", u"突"), 1);
    EXPECT_EQ(Effect::HeldWeaponType, u"");
    EXPECT_EQ(Requests(), std::vector<Text>{u"ビームサーベル準備 ピンク"});
}

TEST_F(Readying, AWeaponOfTheHandTakesTheFirstItemWornThere) {
    Unit& unit = Armed(u"斬りつけ", u"武");
    Item& ring = Hold(unit, u"指輪", u"装飾", u"アクセサリ");
    Item& sword = Hold(unit, u"名刀", u"刀", u"片手");
    Hold(unit, u"槍", u"槍", u"両手");
    Effect::PrepareWeaponAnimation(unit, 1);
    (void)ring;
    // The name 名刀 holds no weapon word, so its class word 刀 decides.
    EXPECT_EQ(Requests(), std::vector<Text>{u"日本刀準備"});

    // The first item in the hands names nothing: nothing is held, though a later one would.
    sword.Activated = false;
    Hold(unit, u"杖", u"杖", u"武器");
    Forget();
    Effect::PrepareWeaponAnimation(unit, 1);
    EXPECT_EQ(Requests(), std::vector<Text>{u"和槍準備"});

    Unit& bare = Armed(u"斬りつけ", u"武");
    Hold(bare, u"お守り", u"装飾", u"片手");
    Hold(bare, u"槍", u"槍", u"両手");
    Forget();
    Effect::HeldWeaponType = u"剣";
    Effect::PrepareWeaponAnimation(bare, 1);
    EXPECT_EQ(Requests(), std::vector<Text>{});
    EXPECT_EQ(Effect::HeldWeaponType, u"");
}

TEST_F(Readying, FlyersAndTheSettingsShowNothingAndHoldNothing) {
    Effect::HeldWeaponType = u"剣";
    Effect::PrepareWeaponAnimation(Armed(u"ビームサーベル", u"武", {.flies = true}), 1);
    EXPECT_EQ(Effect::HeldWeaponType, u"");

    Qel::WeaponAnimation = false;
    Qel::ExtendedAnimation = false;
    Effect::HeldWeaponType = u"剣";
    Effect::PrepareWeaponAnimation(Armed(u"ビームサーベル", u"武"), 1);
    EXPECT_EQ(Effect::HeldWeaponType, u"");
    Qel::ExtendedAnimation = true;
    Effect::PrepareWeaponAnimation(Armed(u"ビームサーベル", u"武"), 1);
    EXPECT_EQ(Effect::HeldWeaponType, u"ビームサーベル");

    // Under the life-size option only a character's own body draws its weapon.
    DefineOption(u"等身大基準");
    Effect::PrepareWeaponAnimation(Armed(u"ナイフ", u"武"), 1);
    EXPECT_EQ(Effect::HeldWeaponType, u"");
    Effect::PrepareWeaponAnimation(Armed(u"ナイフ", u"武", {.hero = true}), 1);
    EXPECT_EQ(Effect::HeldWeaponType, u"ナイフ");
    EXPECT_EQ(Requests(), (std::vector<Text>{u"ビームサーベル準備 ピンク", u"ナイフ準備"}));

    // Without the automatic choice the held type is left as it was.
    DefineOption(u"戦闘アニメ非自動選択");
    Effect::PrepareWeaponAnimation(Armed(u"ソード", u"武"), 1);
    EXPECT_EQ(Effect::HeldWeaponType, u"ナイフ");
    EXPECT_EQ(Requests().size(), 2U);
}

TEST_F(Readying, RareBladesAndGuns) {
    struct Case {
        TextView name, classes, request;
    };
    const Case cases[] = {
        {u"ロングレーザーソード", u"武", u"ハイパービームサーベル準備 ブルー"},
        {u"ビームナイフ", u"武", u"ビームナイフ準備 ピンク"},
        {u"電磁ナイフ", u"武", u"ナイフ準備 BeamSaber.wav"},
        {u"ミニビームガン", u"Ｂ", u"レーザーガン準備"},
        {u"大型ビームライフル", u"Ｂ", u"バスタービームライフル準備"},
        {u"ギガビームガン", u"Ｂ", u"バスタービームライフル準備"},
        {u"ツインメガビームガン", u"Ｂ", u"ダブルビームランチャー準備 二刀流"},
        // A pistol of light is no gun of the beam table: its name ends in neither.
        {u"ビームピストル", u"Ｂ", u"ピストル準備"},
        {u"機銃", u"実", u""},
        {u"サブマシンガン", u"実", u"サブマシンガン準備"},
        {u"ガトリングガン", u"実", u"ガトリング準備"},
        // The rifle row comes first: a water gun ends with 銃.
        {u"放水銃", u"実", u"ライフル準備"},
        {u"放射器", u"実", u"放水銃準備"},
        {u"リボルヴァー", u"実", u"リボルバー準備"},
        {u"ボウガン", u"実", u"クロスボウ準備"},
    };
    for (const Case& c : cases) {
        Forget();
        Unit& unit = Armed(c.name, c.classes);
        Effect::PrepareWeaponAnimation(unit, 1);
        const std::vector<Text> expected = c.request.empty() ? std::vector<Text>{} : std::vector<Text>{Text{c.request}};
        EXPECT_EQ(Requests(), expected) << ToUtf8(c.name);
    }
}

}  // namespace
}  // namespace qel::auto_effects_tests
