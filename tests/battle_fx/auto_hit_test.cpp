// The hit of a weapon that has no animation of its own.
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
    int hits = 0;
};

class Hits : public AutoEffectsTest {
protected:
    void ExpectHits(std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            Unit& attacker = Armed(c.name, c.classes, c.build);
            Forget();
            Effect::HitAnimation(attacker, 1, Target(), c.hits);
            EXPECT_EQ(Requests(), c.requests) << ToUtf8(c.name) << " " << ToUtf8(c.classes);
        }
    }
    Unit& Target() {
        if (target_ == nullptr) target_ = &Armed(u"盾", u"");
        return *target_;
    }

private:
    Unit* target_ = nullptr;
};

TEST_F(Hits, CloseCombat) {
    ExpectHits({
        {u"ビームサーベル", u"武", {u"ビームサーベル命中"}},
        {u"ツインビームサーベル", u"武", {u"ダブルビームサーベル命中"}},
        {u"回転ハイパービームソード", u"武", {u"回転ハイパービームサーベル命中"}},
        {u"プラズマソード", u"武", {u"ビームサーベル命中 グリーン"}},
        // The colour of a blade of light stays when no blade is found.
        {u"レーザーアックス", u"武", {u"斬撃命中 ブルー"}},
        {u"居合斬り", u"武火", {u"炎斬撃命中"}},
        {u"居合斬り", u"武火連", {u"ダブル斬撃命中"}},
        {u"ダブルソード", u"武", {u"連斬撃命中"}},
        {u"縦一文字斬り", u"武", {u"唐竹割命中"}},
        {u"鉄拳", u"突Ｋ", {u"打撃命中"}},
        {u"ムチ", u"武", {u"打撃命中 Whip.wav"}},
        {u"ビンタ", u"格実", {u"打撃命中 Slap.wav"}},
        {u"ロッド", u"武", {u"打撃命中"}},
        {u"タックル", u"突", {u"強打命中 Crash.wav"}},
        {u"アームクロー", u"武", {u"打撃命中 Crash.wav"}},
        {u"ジャイアントスイング", u"格実", {u"ジャイアントスイング命中"}},
        {u"スクリュードライバー", u"格実", {u"スクリュードライバー命中"}},
        {u"頭上攻撃", u"突接", {u"打撃命中"}},
        // "格" alone is not close combat for the hit: nothing matches, and the damage is shown.
        {u"正拳突き", u"格", {u"ダメージ命中"}},
        {u"正拳突き", u"格", {}, {.power = 0}},
    });
}

TEST_F(Hits, AHeavyFistIsHeardAtOnce) {
    Effect::HitAnimation(Armed(u"鉄拳", u"突"), 1, Armed(u"盾", u""), 0);
    EXPECT_EQ(Timeline(), (std::vector<Text>{u"0 Bazooka.wav", u"0 @強打命中"}));
}

TEST_F(Hits, AChargeAndAWeaponOfTheHandFollowWhatIsHeld) {
    Effect::HeldWeaponType = u"ランス";
    ExpectHits({{u"突撃", u"武", {u"ランス突撃命中"}}});
    Effect::HeldWeaponType.clear();
    Unit& lancer = Armed(u"攻撃", u"武");
    Hold(lancer, u"長柄", u"ランス", u"両手");
    Unit& swordsman = Armed(u"攻撃", u"武");
    Hold(swordsman, u"剣", u"剣", u"片手");
    Forget();
    Effect::HitAnimation(lancer, 1, Target(), 0);
    Effect::HitAnimation(swordsman, 1, Target(), 0);
    Effect::HitAnimation(Armed(u"ダブル攻撃", u"武"), 1, Target(), 0);
    EXPECT_EQ(Requests(), (std::vector<Text>{u"刺突命中", u"斬撃命中", u"ダブル斬撃命中"}));
}

TEST_F(Hits, ThrownWeaponsGunsAndExplosions) {
    ExpectHits({
        {u"トマホーク", u"実", {u"ダメージ命中 Saber.wav"}},
        {u"ブーメラン", u"実", {u"打撃命中"}},
        {u"ガトリング砲", u"実", {u"ガトリング命中"}},
        {u"ヘビーマシンガン", u"実", {u"ヘビーマシンガン命中"}},
        {u"ライフル", u"実", {u"銃弾命中"}},
        {u"マイクロミサイルランチャー", u"実", {u"連続爆発命中 4"}},
        {u"大型ミサイル", u"実", {u"大爆発命中"}},
        {u"核ミサイル", u"実", {u"超爆発命中"}},
        {u"ミサイル", u"実連", {u"連続爆発命中 3"}, {}, 3},
        // No hits passed: no count, but still a series.
        {u"ミサイル", u"実連", {u"連続爆発命中"}},
        {u"ＭＡＰミサイル", u"Ｍ", {u"ダメージ命中 Explode.wav"}},
        {u"ＭＡＰミサイル", u"Ｍ", {}, {.power = 0}},
        {u"サンダー", u"", {u"放電命中"}},
        {u"サンダー", u"実", {u"ダメージ命中"}},
        {u"アイスブレス", u"", {u"火炎放射命中 白 Breath.wav"}},
        // A red breath keeps no colour and no sound.
        {u"ファイヤーブレス", u"", {u"火炎放射命中"}},
        {u"毒液", u"", {u"飛沫命中 緑 Splash.wav"}},
        {u"溶解酸", u"", {u"飛沫命中 白 Splash.wav"}},
        {u"ドレイン", u"", {u"吸収命中"}},
        {u"破壊光線", u"Ｂ", {u"破壊光線命中"}},
    });
}

TEST_F(Hits, BeamsFollowTheAttackShownOrTheirName) {
    Effect::AttackType = u"ダブルビームランチャー";
    ExpectHits({{u"ビームライフル", u"Ｂ", {u"２連中ビーム命中"}}});
    Effect::AttackType = u"拡散ビーム";
    ExpectHits({{u"ホーミングビーム", u"Ｂ", {u"拡散ビーム命中"}}});
    Effect::AttackType = u"ミサイル";
    ExpectHits({
        {u"ビームライフル", u"Ｂ", {u"小ビーム命中"}},
        {u"メガビームライフル", u"Ｂ", {u"中ビーム命中"}},
        {u"ツインビームキャノン", u"", {u"２連中ビーム命中"}},
        {u"拡散ビーム砲", u"", {u"拡散ビーム命中"}},
        {u"ホーミング拡散ビーム", u"", {u"ホーミングレーザー命中"}},
        {u"プラズマ砲", u"", {u"中ビーム命中 オレンジ"}},
        {u"レッドビーム", u"", {u"小ビーム命中 赤"}},
    });
    // A bomb dropped by the attack lands as a bombing, whatever its name.
    Effect::AttackType = u"投下爆弾";
    ExpectHits({{u"落下物", u"", {u"爆撃命中"}}});
}

// The words of the hit are spelt their own way, unlike those of the attack: each table keeps its own.
TEST_F(Hits, KeepTheirOwnSpellingOfWords) {
    ExpectHits({
        {u"三節根", u"武", {u"打撃命中"}},
        {u"三節棍", u"武", {u"斬撃命中"}},
        {u"ヘッドバッド", u"突", {u"強打命中"}},
        {u"ヘッドバット", u"突", {u"打撃命中"}},
        {u"ビックミサイル", u"実", {u"大爆発命中"}},
        {u"ビッグミサイル", u"実", {u"爆発命中"}},
    });
}

TEST_F(Hits, WithoutTheAutomaticChoiceEveryHitIsDamage) {
    DefineOption(u"戦闘アニメ非自動選択");
    ExpectHits(
        {{u"ビームサーベル", u"武", {u"ダメージ命中"}}, {u"ＭＡＰ兵器", u"Ｍ", {u"ダメージ命中"}, {.power = 0}}});
}

TEST_F(Hits, RareBlowsSlashesThrowsAndExplosions) {
    ExpectHits({
        // Only a rod that is more than a rod cracks like a whip.
        {u"ロッド", u"武", {u"打撃命中"}},
        {u"スタンロッド", u"武", {u"打撃命中 Whip.wav"}},
        {u"張り手", u"突", {u"打撃命中 Slap.wav"}},
        {u"触手", u"突", {u"連打命中 Whip.wav"}},
        {u"バンカー", u"突Ｋ", {u"打撃命中 Crash.wav"}},
        {u"ビームナギナタ", u"武", {u"回転ビームサーベル命中"}},
        {u"レーザーブレード", u"武", {u"ビームサーベル命中 ブルー"}},
        // A blade of light that is no sabre keeps its colour for the slash.
        {u"プラズマアックス", u"武", {u"斬撃命中 グリーン"}},
        {u"二刀斬り", u"武", {u"連斬撃命中"}},
        {u"縦斬り", u"武", {u"唐竹割命中"}},
        {u"横斬り", u"武", {u"なぎ払い命中"}},
        {u"斬鉄", u"武", {u"大斬撃命中"}},
        {u"ソード", u"武Ｊ", {u"斬り上げ命中"}},
        {u"ダークソード", u"武", {u"黒斬撃命中 黒"}},
        {u"アームクロー", u"武", {u"打撃命中 Crash.wav"}},
        {u"返し", u"突", {u"投げ飛ばし命中"}},
        {u"スクリューバックドライバー", u"接", {u"スクリューバックドライバー命中"}},
        {u"トマホーク", u"実", {u"ダメージ命中 Saber.wav"}},
        {u"ハンマー", u"実", {u"強打命中"}},
        {u"散弾銃", u"実", {u"ショットガン命中"}},
        {u"速射砲", u"実", {u"ヘビーマシンガン命中"}},
        {u"ライフル", u"実", {u"銃弾命中"}},
        {u"マイクロミサイル", u"実", {u"連続爆発命中 2"}},
        {u"大型ミサイルランチャー", u"実", {u"連続大爆発命中 4"}},
        {u"反応弾", u"実", {u"超爆発命中"}},
        // A series counts the strikes that hit; with none passed the series form stays.
        {u"ミサイル", u"実連L3", {u"連続爆発命中 2"}, {}, 2},
        {u"ミサイル", u"実連L3", {u"連続爆発命中"}},
        {u"サンダー", u"", {u"放電命中"}},
        {u"呪文", u"電", {u"放電命中"}},
        {u"スロウ", u"", {u"時間逆行命中"}},
        {u"ただの棒", u"", {}, {.power = 0}},
    });
}

TEST_F(Hits, ABeamWithoutARecordedBeamIsSizedAndHomingWins) {
    Effect::AttackType = u"デフォルト";
    ExpectHits({
        {u"ホーミングビーム", u"Ｂ", {u"ホーミングレーザー命中"}},
        {u"対空ビーム", u"Ｂ", {u"ニードルレーザー連射命中"}},
        {u"ミニビーム", u"Ｂ", {u"ニードルレーザー命中"}},
        {u"ギガビーム", u"Ｂ", {u"大ビーム命中"}},
        {u"２連ビーム", u"Ｂ", {u"２連小ビーム命中"}},
    });
    Effect::AttackType = u"レーザーマシンガン";
    ExpectHits({{u"ビームマシンガン", u"Ｂ", {u"ニードルレーザー連射命中"}}});
}

}  // namespace
}  // namespace qel::auto_effects_tests
