// The strike of a weapon that has no animation of its own.
#include "auto_fixture.h"
#include "battle_fx/auto_effects.h"
#include "battle_fx/effect.h"
#include "units/unit.h"

namespace qel::auto_effects_tests {
namespace {

struct Case {
    TextView name, classes;
    std::vector<Text> requests;
    Build build = {};
};

class Attacks : public AutoEffectsTest {
protected:
    void ExpectAttacks(std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            Unit& unit = Armed(c.name, c.classes, c.build);
            Forget();
            Effect::AttackAnimation(unit, 1);
            EXPECT_EQ(Requests(), c.requests) << ToUtf8(c.name) << " " << ToUtf8(c.classes);
        }
    }
};

TEST_F(Attacks, CloseCombatIsGradedByFlurryComboAndLetters) {
    ExpectAttacks({
        {u"百烈拳", u"格", {u"乱打攻撃"}},
        {u"正拳突き", u"格", {u"打突攻撃"}},
        {u"正拳突き", u"格Ｊ", {u"アッパー攻撃"}},
        {u"連続パンチ", u"格", {u"連打攻撃"}},
        {u"ナックルラッシュ", u"格", {u"乱打攻撃"}},
        // "…ラッシュ" is no flurry when it is a crash or a splash.
        {u"パンチクラッシュ", u"格", {u"打突攻撃"}},
        {u"斬艦刀", u"武", {u"斬撃攻撃"}},
        {u"ダブルブレード", u"武", {u"ダブル斬撃攻撃"}},
        {u"黒の刀", u"武", {u"黒斬撃攻撃 黒"}},
        {u"回転ソード", u"武", {u"白兵回転攻撃"}},
        {u"ソード", u"武連L2", {u"白兵連撃攻撃"}},
        {u"触手", u"格", {u"白兵連撃攻撃"}},
        {u"ハンマー", u"武", {u"白兵武器攻撃"}},
        {u"大鎌", u"武", {u"振り下ろし攻撃"}},
        {u"チェーンソー", u"武", {u"チェーンソー攻撃"}},
        // The weapon words come first, so a rod is never thrust.
        {u"ロッド", u"武", {u"白兵武器攻撃"}},
        {u"スピア", u"武", {u"刺突攻撃"}},
        {u"体当たり", u"突接", {u"タックル攻撃"}},
        {u"ぶつかり", u"突接", {u"格闘攻撃"}},
        {u"突進", u"Ｍ移突", {u"ＭＡＰ移動タックル攻撃"}},
    });
}

TEST_F(Attacks, AChargeTakesWhatIsHeldAndOtherwiseFallsThrough) {
    Effect::HeldWeaponType = u"ビームサーベル";
    ExpectAttacks({{u"ビームサーベル突撃", u"武", {u"ビームサーベル突撃攻撃"}}});
    Effect::HeldWeaponType.clear();
    ExpectAttacks({{u"ビームサーベル突撃", u"武", {u"白兵武器攻撃"}}});
}

TEST_F(Attacks, AWeaponOfTheHandIsGradedByTheItemHeld) {
    Unit& lancer = Armed(u"攻撃", u"武");
    Hold(lancer, u"長柄", u"ランス", u"両手");
    Effect::AttackAnimation(lancer, 1);
    Unit& swordsman = Armed(u"攻撃", u"武Ｊ");
    Hold(swordsman, u"剣", u"剣", u"片手");
    Effect::AttackAnimation(swordsman, 1);
    Unit& empty = Armed(u"攻撃", u"武");
    Effect::AttackAnimation(empty, 1);
    EXPECT_EQ(Requests(), (std::vector<Text>{u"刺突攻撃", u"振り上げ攻撃", u"白兵武器攻撃"}));
}

TEST_F(Attacks, ThrownWeaponsLeaveCloseCombat) {
    ExpectAttacks({
        {u"投げナイフ", u"武実", {u"投げナイフ攻撃"}},
        // Thrown but not solid: neither close combat nor a thrown weapon.
        {u"投げナイフ", u"武", {u"デフォルト攻撃"}},
        {u"斧", u"武実", {u"片刃斧投擲攻撃"}},
        {u"ブーメラン", u"実", {u"ブーメラン攻撃"}},
        {u"アロー", u"実", {u"矢攻撃"}},
        {u"連射アロー", u"実", {u"矢連射攻撃"}},
        {u"ロケットパンチ", u"実", {u"ロケットパンチ攻撃"}},
        // A solid weapon without a thrown word goes on to the guns.
        {u"ミサイル", u"実", {u"ミサイル攻撃 1"}},
    });
}

TEST_F(Attacks, HandGunsAndBeams) {
    ExpectAttacks({
        {u"ビームライフル", u"Ｂ", {u"ビームライフル攻撃"}},
        {u"ビームライフル", u"Ｂ", {u"小ビーム攻撃"}, {.flies = true}},
        {u"プラズマライフル", u"", {u"ビームライフル攻撃 オレンジ"}},
        {u"メガビームライフル", u"", {u"ビームランチャー攻撃 Weapon\\EFFECT_BusterRifle01.bmp"}},
        {u"ハイメガビームライフル", u"", {u"バスタービームライフル攻撃"}},
        {u"ハイメガランチャー", u"Ｂ", {u"粒子集中準備", u"大ビーム攻撃"}},
        {u"メガ粒子砲", u"", {u"中ビーム攻撃 イエロー"}},
        {u"バスタービーム砲", u"", {u"粒子集中準備", u"大ビーム攻撃"}},
        {u"ビームマシンガン", u"", {u"レーザーマシンガン攻撃 Weapon\\EFFECT_Rifle01.bmp"}},
        {u"ビームマシンガン", u"", {u"ニードルレーザー連射攻撃 Weapon\\EFFECT_Rifle01.bmp"}, {.flies = true}},
        {u"拡散ビーム砲", u"", {u"拡散ビーム攻撃"}},
        {u"ツインビームキャノン", u"", {u"２連中ビーム攻撃"}},
        {u"ビームキャノン", u"ＢＭ", {u"ＭＡＰビーム攻撃"}},
        {u"対戦車ライフル", u"", {u"対戦車ライフル攻撃"}},
        // A name ending in 銃 is a rifle before it is a machine gun.
        {u"重機関銃", u"", {u"ライフル攻撃"}},
        {u"重マシンガン", u"", {u"ヘビーマシンガン攻撃"}},
        {u"重マシンガン", u"", {u"重機関砲攻撃"}, {.flies = true}},
        // A gun with no built-in twin keeps its type but shows no hand-held picture.
        {u"バズーカ", u"", {u"バズーカ攻撃 -.bmp"}, {.flies = true}},
    });
}

TEST_F(Attacks, RangedAndEnergyAttacks) {
    ExpectAttacks({
        {u"ミサイルポッド", u"", {u"小型ミサイル攻撃 6"}},
        {u"大型ミサイル", u"", {u"スーパーミサイル攻撃 1"}},
        {u"小型ミサイル", u"", {u"小型ミサイル攻撃 1"}},
        {u"ドリルミサイル", u"", {u"ドリルミサイル攻撃"}},
        {u"ホーミングミサイル", u"Ｍ", {u"ＭＡＰミサイル攻撃 1"}},
        {u"爆弾", u"", {u"投下爆弾攻撃"}, {.maxRange = 1}},
        {u"爆弾", u"", {u"グレネード攻撃 3"}},
        {u"毒液", u"", {u"実弾発射攻撃 Bullet\\EFFECT_Venom01.bmp Bow.wav"}},
        {u"サンダー", u"", {u"破壊光線攻撃 Thunder.wav"}, {.maxRange = 1}},
        {u"サンダー", u"", {u"落雷攻撃"}},
        {u"毒霧", u"", {u"煙攻撃 緑"}},
        {u"ファイヤーブレス", u"", {u"火炎放射攻撃 赤 Breath.wav"}},
        {u"ファイヤー", u"術", {u"炎投射攻撃"}},
        {u"衝撃波", u"", {u"波動放射攻撃 白 Bazooka.wav"}},
        // Sound waves come before the sonic blade, which is never reached.
        {u"ソニックブレード", u"", {u"音波攻撃"}},
        {u"ファイアボール", u"魔", {u"デフォルト攻撃 Whiz.wav"}},
        {u"ファイアボール", u"", {u"デフォルト攻撃"}},
        {u"怪光線", u"", {u"怪光線攻撃"}},
        {u"火炎放射", u"Ｍ", {u"ＭＡＰ炎攻撃 AntiShipMissile.wav"}},
        {u"大地震", u"Ｍ", {u"ＭＡＰ地震攻撃 Explode(Far).wav"}},
        {u"フラッシュ", u"Ｍ", {u"ＭＡＰフラッシュ攻撃"}},
    });
}

// The words of the attack are spelt their own way, unlike those of the hit and the held weapon.
TEST_F(Attacks, KeepTheirOwnSpellingOfWords) {
    ExpectAttacks({
        {u"三節棍", u"武", {u"三節棍攻撃"}},
        {u"三節根", u"武", {u"白兵武器攻撃"}},
        {u"ポテトマッシャー", u"実", {u"ポテトマッシャー攻撃"}},
        {u"ポテトスマッシャー", u"実", {u"デフォルト攻撃"}},
    });
}

TEST_F(Attacks, RecordsTheAttackTypeForTheHit) {
    Effect::AttackAnimation(Armed(u"ダブルビームライフル", u"Ｂ"), 1);
    EXPECT_EQ(Effect::AttackType, u"ダブルビームライフル");
    DefineOption(u"戦闘アニメ非自動選択");
    Effect::AttackAnimation(Armed(u"ミサイル", u""), 1);
    EXPECT_EQ(Effect::AttackType, u"ダブルビームライフル");
    EXPECT_EQ(Requests(), (std::vector<Text>{u"ダブルビームライフル攻撃", u"デフォルト攻撃"}));
}

TEST_F(Attacks, ARailGunIsHeardBeforeItIsSeen) {
    Effect::AttackAnimation(Armed(u"レールガン", u""), 1);
    Effect::AttackAnimation(Armed(u"リニアキャノン", u""), 1);
    EXPECT_EQ(Timeline(), (std::vector<Text>{u"0 Thunder.wav", u"300 @キャノン砲攻撃", u"300 Thunder.wav",
                                             u"600 @キャノン砲攻撃 1"}));
}

TEST_F(Attacks, RareBeamsMapWordsAndColours) {
    ExpectAttacks({
        {u"ファイヤー", u"", {u"火炎放射攻撃 AntiShipMissile.wav"}},
        // A full volley is no fire.
        {u"フルファイヤー", u"", {u"デフォルト攻撃"}},
        {u"連射ニードル", u"", {u"ニードル連射攻撃"}},
        // A beam without a gun word goes to the beam cannons before the vulcans.
        {u"ビームバルカン", u"", {u"ニードルレーザー連射攻撃"}},
        {u"対空ビーム砲", u"", {u"ニードルレーザー連射攻撃"}},
        {u"ミニビーム砲", u"", {u"ニードルレーザー攻撃"}},
        {u"ビーム砲", u"", {u"中ビーム攻撃"}},
        {u"ビーム", u"", {u"小ビーム攻撃"}},
        {u"２連ビーム", u"", {u"２連小ビーム攻撃"}},
        {u"ホーミングレーザー", u"", {u"拡散ビーム攻撃 イエロー"}},
        {u"キャノン", u"Ｍ", {u"ＭＡＰキャノン砲攻撃 1"}},
        {u"爆弾", u"Ｍ", {u"ＭＡＰ爆発攻撃"}, {.maxRange = 1}},
        {u"グラビティ", u"Ｍ", {u"ＭＡＰブラックホール攻撃"}},
        {u"アトミックバズーカ", u"Ｍ", {u"ＭＡＰ核爆発攻撃"}},
        {u"闇の波動", u"Ｍ", {u"ＭＡＰダークネス攻撃 黒"}},
        {u"ダークフラッシュ", u"Ｍ", {u"ＭＡＰフラッシュ攻撃 黒"}},
        {u"ブラウンビーム", u"", {u"小ビーム攻撃 橙"}},
        {u"ソニックスラッシュ", u"武", {u"斬撃攻撃"}},
        {u"鉄腕", u"格", {u"打突攻撃"}},
        {u"石つぶて", u"実", {u"石攻撃"}},
        {u"三連矢", u"実", {u"矢連射攻撃"}},
    });
}

TEST_F(Attacks, ARailGunOfAFlyerKeepsItsTypeWithoutAHandHeldPicture) {
    ExpectAttacks({{u"レールガン", u"", {u"キャノン砲攻撃 -.bmp"}, {.flies = true}}});
}

}  // namespace
}  // namespace qel::auto_effects_tests
