// The sounds of a battle while animations are off: wave files chosen from a weapon's shown name
// and letters, repeated once per strike, with the pauses that give them their rhythm.
#include <algorithm>
#include <span>
#include <vector>

#include "battle_fx/auto_effects.h"
#include "battle_fx/effect.h"
#include "battle_fx/unit_animations.h"
#include "battle_fx/weapon_classes.h"
#include "battle_fx/weapon_rules.h"
#include "data/weapon_data.h"
#include "platform/clock.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "support/settings.h"
#include "units/unit.h"

namespace qel::Effect {
namespace {

/// A wave, or a pause when the wave is empty.
struct Step {
    // PlaySteps tells the two kinds of step apart by this alone, so a step never both plays and
    // pauses.
    TextView wave;
    Millis pause = 0;
};

/// A pattern of sounds: an opening once, then the repeated steps once per strike, `gap` apart.
struct Tune {
    // Played once before the repeats, whatever the number of strikes.
    std::vector<Step> opening;
    std::vector<Step> repeated;
    // Slept between two repeats only, not after the last.
    Millis gap = 0;
    /// Repeated once per strike, and at least once; else played once.
    bool perStrike = false;
    // Play does not read this, so the finer table must be resolved during the lookup, before the
    // tune is played.
    std::span<const Rule<Tune>> graded = {};
};

Step Pause(Millis ms) { return {.pause = ms}; }
Tune Once(TextView wave) { return {.repeated = {{wave}}}; }
/// The wave once per strike, `every` apart.
Tune Every(TextView wave, Millis every) { return {.repeated = {{wave}}, .gap = every, .perStrike = true}; }
/// A swing, a pause, then the wave once per strike.
Tune SwingThen(Millis pause, TextView wave, Millis every) {
    // With a pause of 190, Slash.wav, 350 and 2 strikes this plays Swing.wav, waits 190 ms, plays
    // Slash.wav, waits 350 ms and plays Slash.wav again.
    return {.opening = {{u"Swing.wav"}, Pause(pause)}, .repeated = {{wave}}, .gap = every, .perStrike = true};
}
// Everything goes into the opening, so the sequence is heard once even for several strikes.
Tune Sequence(std::vector<Step> steps) { return {.opening = std::move(steps)}; }
// A row with this still matches and so ends the search, which keeps later rows from adding a
// sound.
const Tune kSilence{};

void PlaySteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (step.wave.empty()) {
            Sleep(step.pause);
        } else {
            Sound::PlayWave(step.wave);
        }
    }
}

void Play(const Tune& tune, int strikes) {
    PlaySteps(tune.opening);
    if (tune.repeated.empty()) return;
    // A strike count of 0 still gives one sound, since a tune is played only for something that
    // happens.
    const int times = tune.perStrike ? std::max(strikes, 1) : 1;
    for (int i = 1; i <= times; ++i) {
        if (i > 1) Sleep(tune.gap);
        PlaySteps(tune.repeated);
    }
}

// False without a target, as in the strikes built for attacks, dodges and parries.
const Test kHeroTarget = [](const Strike& s) { return s.target != nullptr && s.target->IsHero(); };
const Test kBladeOfEnergy = Contains({u"ビーム", u"プラズマ", u"レーザー"});

// Hits of weapons that are not held, thrust, touching or solid.
const Rule<Tune> kDistantHits[] = {
    {Contains({u"ストーム", u"トルネード", u"ハリケーン", u"タイフーン", u"サイクロン", u"ブリザード", u"竜巻", u"渦巻",
               u"台風", u"嵐"}),
     kSilence},
    {EndsWith({u"液"}), Once(u"Inori.wav")},
    {Contains({u"発火", u"パイロキネシス"}), Once(u"Fire.wav")},
    {Is({u"テレキネシス"}), Once(u"Crash.wav")},
    {Contains({u"吸収"}), Once(u"Charge.wav")},
    {ClassHas({u"核"}), Once(u"Explode(Nuclear).wav")},
    {!kHeroTarget, Every(u"Explode(Small).wav", 130)},
    {{}, kSilence},
};

// A blade of metal against a hero is heard as a swing and a cut. Energy blades, and all blades
// against other targets, share Saber.wav.
const Rule<Tune> kSlashSounds[] = {
    {kHeroTarget && !(kBladeOfEnergy || Contains({u"セイバー"})), SwingThen(190, u"Slash.wav", 350)},
    {{}, Every(u"Saber.wav", 350)},
};
const Rule<Tune> kStabSounds[] = {
    {kHeroTarget && !(kBladeOfEnergy || Contains({u"ランサー"})), SwingThen(190, u"Stab.wav", 350)},
    {{}, Every(u"Saber.wav", 350)},
};
// Unlike cuts and stabs, bites have no swing and make no exception for energy weapons.
const Rule<Tune> kBiteSounds[] = {
    {kHeroTarget, Every(u"Stab.wav", 350)},
    {{}, Every(u"Saber.wav", 350)},
};

// Names come first, letters last. 手裏剣 contains 剣 and is excluded from the blades so that it
// reaches the stabbing row. 拳法 and 鉄拳 must be caught before the row with the bare 拳, which would
// play Bazooka.wav for them. A solid weapon that matches no name and has neither 武 nor 突 gives a
// small explosion, or silence against a hero.
const Rule<Tune> kCloseHits[] = {
    {Contains({u"ディスカッター", u"リッパー", u"スパイド", u"居合", u"閃"}), SwingThen(200, u"Sword.wav", 200)},
    {Contains({u"プログレッシブナイフ", u"ドリル"}), Once(u"Drill.wav")},
    {Contains({u"サーベル",   u"セイバー",   u"ソード",   u"ブレード", u"スパッド",   u"セーバー",   u"ダガー",
               u"ナイフ",     u"トマホーク", u"メイス",   u"アックス", u"グレイブ",   u"ナギナタ",   u"ビアンキ",
               u"ウェッブ",   u"ザンバー",   u"マーカー", u"バスター", u"ブラスター", u"クロー",     u"ジザース",
               u"ブーメラン", u"ソーサー",   u"レザー",   u"レイバー", u"サイズ",     u"ショーテル", u"カッター",
               u"スパイク",   u"カトラス",   u"エッジ",   u"切",       u"斬",         u"刀",         u"刃",
               u"斧",         u"鎌",         u"かま",     u"カマ",     u"爪",         u"かぎづめ",   u"ハサミ",
               u"バサミ",     u"羽"}) ||
         (Contains({u"剣"}) && !Contains({u"手裏剣"})),
     {.graded = kSlashSounds}},
    {Contains({u"ランサー", u"ランス", u"スピア", u"トライデント", u"ハーケン", u"槍", u"もり", u"手裏剣", u"苦無",
               u"クナイ"}) ||
         (Contains({u"突き"}) && !Contains({u"拳", u"頭"})),
     {.graded = kStabSounds}},
    {Contains({u"牙", u"ファング", u"噛", u"かみつき", u"顎"}), {.graded = kBiteSounds}},
    {Contains({u"ストライク", u"アーツ", u"拳法", u"振動拳"}), Once(u"Combo.wav")},
    {Contains({u"格闘",         u"パンチ",     u"キック",     u"チョップ", u"ナックル",   u"ブロー",
               u"ハンマー",     u"トンファー", u"ヌンチャク", u"パイプ",   u"ラリアット", u"アーム",
               u"ヘッドバット", u"スリング",   u"頭突き",     u"脚",       u"蹴",         u"棒",
               u"石",           u"角",         u"尻尾",       u"鉄腕"}),
     Every(u"Punch.wav", 120)},
    {Contains({u"体当たり", u"タックル", u"ぶちかまし", u"突進", u"突撃", u"怪力", u"鉄拳", u"メガトンパンチ", u"鉄球",
               u"ボール", u"車輪", u"キャタピラ", u"シールド"}),
     Once(u"Crash.wav")},
    {Contains({u"拳", u"掌", u"打", u"勁"}), Every(u"Bazooka.wav", 120)},
    {Contains({u"踏み", u"押し", u"ドロップ"}), Once(u"Shock(Low).wav")},
    {Contains({u"張り手", u"ビンタ"}), Every(u"Slap.wav", 120)},
    {Contains({u"弓", u"矢", u"アロー", u"ボーガン", u"ボウガン", u"ショートボウ", u"ロングボウ", u"針", u"ニードル"}),
     Every(u"Stab.wav", 120)},
    {Contains({u"鞭", u"ムチ", u"ウイップ", u"チェーン", u"ロッド", u"テンタク", u"テイル", u"尾", u"触手", u"触腕",
               u"舌", u"巻き", u"糸"}),
     Once(u"Whip.wav")},
    {Contains({u"投げ", u"スープレック"}) || (Contains({u"返し"}) && ClassHas({u"突"})),
     {.repeated = {{u"Swing.wav"}, Pause(500), {u"Shock(Low).wav"}}, .gap = 700, .perStrike = true}},
    {Contains({u"大雪山おろし"}),
     Sequence(
         {{u"Swing.wav"}, Pause(700), {u"Swing.wav"}, Pause(500), {u"Swing.wav"}, Pause(300), {u"Shock(Low).wav"}})},
    {Contains({u"関節", u"固め", u"折り", u"締め", u"絞め", u"アームロック", u"ホールド"}),
     Sequence({{u"Swing.wav"}, Pause(190), {u"BreakOff.wav"}})},
    {ClassHas({u"核"}) || Contains({u"核", u"反応弾"}), Once(u"Explode(Nuclear).wav")},
    {Contains({u"ミサイル", u"ロケット", u"魚雷", u"マルチポッド", u"マルチランチャー", u"爆弾", u"爆雷", u"爆撃"}) ||
         EndsWith({u"マイン", u"ボム"}),
     Every(u"Explode(Small).wav", 130)},
    {Contains({u"アンカー"}), kSilence},
    {ClassHas({u"武"}), Every(u"Saber.wav", 350)},
    {ClassHas({u"突"}), Every(u"Punch.wav", 120)},
    {!kHeroTarget, Every(u"Explode(Small).wav", 130)},
    {{}, kSilence},
};

/// What one row of the attack sounds gives.
struct Shot {
    TextView wave;
    /// The wave instead when the letters have Ｂ; none for the same wave either way.
    TextView beamWave;
    /// Replaces the strike count when above 0.
    int count = 0;
    // Takes precedence over count, but only for weapons with the letter Ｂ.
    int beamCount = 0;
    /// A rail gun: the discharge, then its shells.
    bool rail = false;
    std::span<const Rule<Shot>> graded = {};
};

const Rule<Shot> kBreathSounds[] = {
    {ClassHas({u"火"}), {.wave = u"AntiShipMissile.wav"}},
    {ClassHas({u"冷"}), {.wave = u"Storm.wav"}},
    {ClassHas({u"闇"}), {.wave = u"GunPod.wav"}},
    {ClassHas({u"水"}), {.wave = u"Hide.wav"}},
    {{}, {.wave = u"AntiShipMissile.wav"}},
};

// Narrow words stand before the wide ones they contain: 対空砲 before 砲, アサルトライフル before ライフル, ロケット砲
// before ロケット, 機雷 and 爆雷 before 雷. ビームライフル is taken by the row for ビーム, so it plays Beam.wav with
// the letter Ｂ and LaserGun.wav without it. The letters Ｂ and 銃 alone decide only at the very end.
// There is no row for the remaining cases, so an unknown weapon attacks silently.
const Rule<Shot> kShots[] = {
    {Contains({u"主砲", u"副砲"}), {.wave = u"Cannon.wav", .beamWave = u"Beam.wav"}},
    {Contains({u"対空砲"}), {.wave = u"MachineCannon.wav", .beamWave = u"Beam.wav", .beamCount = 4}},
    {Contains({u"レーザー", u"光線", u"凝集光", u"熱線", u"冷線", u"衝撃波", u"電磁波", u"電波", u"音波", u"磁力",
               u"ブラックホール", u"縮退", u"ウェーブ", u"波動", u"ソニック", u"スパーク", u"エネルギー"}),
     {.wave = u"LaserGun.wav"}},
    {Contains({u"粒子",           u"陽電子",       u"陽子",         u"ブラスター",   u"ブラスト",     u"フェイザー",
               u"ディスラプター", u"スマッシャー", u"スラッシャー", u"フラッシャー", u"ディバイダー", u"ドライバー",
               u"シュトラール",   u"ニュートロン", u"プラズマ",     u"イオン",       u"プロミネンス", u"ハイドロ",
               u"インパルス",     u"フレイム",     u"サンシャイン"}),
     {.wave = u"Beam.wav"}},
    {Contains({u"シューター"}) && ClassHas({u"実"}), {.wave = u"Missile.wav"}},
    {Contains({u"シューター"}), {.wave = u"Beam.wav"}},
    {Contains({u"ビーム"}) && Contains({u"バルカン", u"マシンガン"}),
     {.wave = u"LaserGun.wav", .beamWave = u"Beam.wav", .count = 4}},
    {Contains({u"ビーム"}), {.wave = u"LaserGun.wav", .beamWave = u"Beam.wav"}},
    {Contains({u"機関銃", u"機銃", u"マシンガン", u"アサルトライフル", u"チェーンライフル", u"パレットライフル",
               u"マウラー砲", u"ＳＭＧ"}),
     {.wave = u"MachineGun.wav", .beamWave = u"LaserGun.wav", .count = 1}},
    {Contains({u"機関砲", u"速射砲", u"マシンキャノン", u"モーターカノン", u"ガンクラスター", u"チェーンガン"}),
     {.wave = u"MachineCannon.wav", .beamWave = u"LaserGun.wav", .count = 1}},
    {Contains({u"ガンポッド", u"バルカン", u"ガトリング", u"ハンドレールガン"}),
     {.wave = u"GunPod.wav", .beamWave = u"LaserGun.wav", .count = 1}},
    {Contains({u"リニアキャノン", u"レールキャノン", u"リニアカノン", u"レールカノン", u"リニアガン", u"レールガン"}) ||
         (Contains({u"電磁"}) && Contains({u"砲"})),
     {.rail = true}},
    {Contains({u"ライフル"}), {.wave = u"Rifle.wav", .beamWave = u"Beam.wav"}},
    {Contains({u"バズーカ", u"ジャイアントバズ", u"シュツルムファウスト", u"グレネード", u"グレネイド", u"ナパーム",
               u"クレイモア", u"ロケット砲", u"迫撃砲", u"無反動砲"}),
     {.wave = u"Bazooka.wav", .beamWave = u"Beam.wav"}},
    {Contains({u"自動砲", u"オートキャノン"}), {.wave = u"FastGun.wav", .count = 1}},
    {Contains({u"弓", u"アロー", u"ボーガン", u"ボウガン", u"ロングボウ", u"ショートボウ", u"針", u"髪"}),
     {.wave = u"Bow.wav"}},
    {Contains({u"マイン", u"クラッカー", u"手投弾", u"手榴弾", u"投げ", u"スリング", u"手裏剣", u"苦無", u"クナイ"}),
     {.wave = u"Swing.wav"}},
    {Contains({u"爆弾", u"爆雷", u"爆撃"}), {.wave = u"Bomb.wav"}},
    {Contains({u"機雷"}), {.wave = u"Explode.wav"}},
    {(Contains({u"マイクロミサイル"}) && ClassHas({u"Ｍ"})) || Contains({u"全方位ミサイル"}),
     {.wave = u"MicroMissile.wav", .count = 1}},
    {Contains({u"ミサイル", u"ロケット", u"魚雷", u"反応弾", u"マルチポッド", u"マルチランチャー", u"ショット",
               u"フルファイア", u"ストリーム", u"ナックル", u"パンチ", u"鉄腕", u"発射", u"射出", u"ランチャー",
               u"ＡＴＭ", u"ＡＡＭ", u"ＡＧＭ"}),
     {.wave = u"Missile.wav", .beamWave = u"Beam.wav"}},
    {Contains({u"砲", u"弾", u"キャノン", u"カノン", u"ボム", u"火球"}),
     {.wave = u"Cannon.wav", .beamWave = u"Beam.wav"}},
    {Contains({u"ガン", u"ピストル", u"リボルヴァー", u"マグナム", u"ライアット", u"銃"}),
     {.wave = u"Gun.wav", .beamWave = u"Beam.wav"}},
    {Contains({u"ソニックブレード", u"ビームカッター", u"スライサー"}), {.wave = u"Saber.wav"}},
    {Contains({u"重力", u"グラビ"}), {.wave = u"Shock(Low).wav"}},
    {Contains({u"ストーム", u"トルネード", u"ハリケーン", u"タイフーン", u"サイクロン", u"ブリザード", u"竜巻", u"渦巻",
               u"台風", u"嵐", u"吹雪", u"フリーザー", u"テレキネシス"}),
     {.wave = u"Storm.wav", .count = 1}},
    {Contains({u"ブーメラン", u"ウェッブ"}), {.wave = u"Swing.wav", .count = 5}},
    {Contains({u"サンダー", u"ライトニング", u"ボルト", u"稲妻", u"放電", u"電撃", u"電流", u"雷"}) ||
         ClassHas({u"雷"}),
     {.wave = u"Thunder.wav", .count = 1}},
    {Contains({u"火炎放射"}), {.wave = u"AntiShipMissile.wav"}},
    {Contains({u"火炎", u"焔"}), {.wave = u"Fire.wav", .count = 1}},
    {Contains({u"魔法", u"サイコキネシス", u"糸", u"アンカー"}) || ClassHas({u"魔"}), {.wave = u"Whiz.wav"}},
    {Contains({u"泡", u"バブル"}), {.wave = u"Bubble.wav"}},
    {EndsWith({u"液"}), {.wave = u"Shower.wav"}},
    {EndsWith({u"ブレス", u"の息"}), {.graded = kBreathSounds}},
    {Contains({u"一斉射撃"}), {.wave = u"MultipleRocketLauncher(Light).wav", .count = 1}},
    {ClassHas({u"Ｂ"}), {.wave = u"Beam.wav"}},
    {ClassHas({u"銃"}), {.wave = u"Gun.wav"}},
};

// What answers a parried strike.
const Rule<TextView> kParryAnswers[] = {
    {Contains({u"弓", u"アロー", u"ロングボウ", u"ショートボウ", u"ボーガン", u"ボウガン", u"針", u"ニードル",
               u"ランサー", u"ダガー", u"剣"}) ||
         ClassHas({u"銃", u"格", u"武", u"突"}),
     u"Sword.wav"},
    {ClassHas({u"実"}), u"Explode(Small).wav"},
    {ClassHas({u"Ｂ"}), u"BeamCoat.wav"},
    {{}, u"Explode(Small).wav"},
};

// The same words as the whip row of kCloseHits; keep both in step, or a whip could hit with one
// sound and miss without its swing.
const Test kWhipLike = Contains({u"鞭", u"ムチ", u"ウイップ", u"チェーン", u"ロッド", u"テンタク", u"テイル", u"尾",
                                 u"触手", u"触腕", u"舌", u"巻き", u"糸"});

// The shown name is passed in by the caller, which has already fetched it. Without a target, tests
// such as kHeroTarget come out false.
Strike StrikeOf(Unit& unit, int w, const Text& name, Unit* target = nullptr) {
    return {.name = name, .classes = unit.Weapon(w).Class, .unit = &unit, .w = w, .target = target};
}

// Decides which weapons get no attack sound. It asks the unit about the letters instead of reading
// the weapon's class alone, and adds two cases by name: ビームサーベル whatever its letters, and 銃剣 when
// the class has 武.
bool IsCloseCombat(Unit& unit, int w, const Strike& strike) {
    if (unit.IsWeaponClassifiedAs(w, u"武") || unit.IsWeaponClassifiedAs(w, u"突") ||
        unit.IsWeaponClassifiedAs(w, u"接"))
        return true;
    return Contains({u"ビームサーベル"})(strike) || (ClassHas({u"武"})(strike) && Contains({u"銃剣"})(strike));
}

void PlayShots(const Shot& shot, const Strike& strike, int count) {
    const bool beam = ClassHas({u"Ｂ"})(strike);
    // Rail guns leave before the counts and the beam wave are looked at: one Thunder.wav, 300 ms,
    // then Cannon.wav once per strike.
    if (shot.rail) {
        return Play(
            {.opening = {{u"Thunder.wav"}, Pause(300)}, .repeated = {{u"Cannon.wav"}}, .gap = 130, .perStrike = true},
            count);
    }
    // The row's own count comes first so that beamCount can replace it. 対空砲 with the letter Ｂ
    // always plays Beam.wav 4 times; without it, MachineCannon.wav follows the strike count.
    if (shot.count > 0) count = shot.count;
    if (beam && shot.beamCount > 0) count = shot.beamCount;
    const TextView wave = beam && !shot.beamWave.empty() ? shot.beamWave : shot.wave;
    // A thrown weapon's swing takes longer than a shot.
    const Millis pause = wave == u"Swing.wav" ? 130 + 150 : 130;
    // Unlike Play, this also pauses after the last shot, which holds back whatever comes next.
    for (int i = 1; i <= count; ++i) {
        Sound::PlayWave(wave);
        Sleep(pause);
    }
}

}  // namespace

int CountAttackEffect(Unit& unit, int w, int hits) {
    // With a short message wait the sounds are not repeated, even when several strikes landed.
    if (GUI::MessageWait <= 200) return 1;
    // Landed strikes are returned uncapped, while the weapon's own count is limited to 4 below:
    // with 連 and 6 hits the result is 6, with 6 strikes and no hits passed in it is 4.
    if (hits > 0 && qel::Contains(unit.Weapon(w).Class, u"連")) return hits;
    return std::min(CountAttack(unit, w), 4);
}

void PrepareWeaponSound(Unit& unit, int w) {
    Sound::IsWavePlayed = false;
    const Text name = unit.WeaponNickname(w);
    const Strike strike = StrikeOf(unit, w, name);
    // The energy words may stand anywhere in the name, but セイバー, ライトセイバー and ランサー count only as
    // the whole name.
    if (ClassHas({u"武", u"突"})(strike) &&
        (Contains({u"ビーム", u"プラズマ", u"レーザー", u"ブラスター", u"高周波", u"電磁"})(strike) ||
         Is({u"セイバー", u"ライトセイバー", u"ランサー"})(strike))) {
        Sound::PlayWave(u"BeamSaber.wav");
    }
    Sound::IsWavePlayed = false;
}

void AttackSound(Unit& unit, int w) {
    Sound::IsWavePlayed = false;
    // Skips the sounds and their pauses; the flag has already been reset above.
    if (GUI::IsRButtonPressed(false)) return;
    const Text name = unit.WeaponNickname(w);
    const Strike strike = StrikeOf(unit, w, name);
    if (!IsCloseCombat(unit, w, strike)) {
        // Passing 0 for the hits means that the number of shots always comes from the weapon's own
        // strike count.
        if (const Shot* shot = FirstMatch(kShots, strike)) PlayShots(*shot, strike, CountAttackEffect(unit, w, 0));
    }
    Sound::IsWavePlayed = false;
}

void HitSound(Unit& attacker, int w, Unit& target, int /*hits*/) {
    if (GUI::IsRButtonPressed(false)) return;
    const Text name = attacker.WeaponNickname(w);
    const Strike strike = StrikeOf(attacker, w, name, &target);
    // The letter 実 also leads to the close table here, although such a weapon may have had an
    // attack sound of its own. The reference extends the life of the chosen span, and the tables
    // it points into are static.
    const auto& table = ClassHas({u"武", u"突", u"接", u"実"})(strike) ? std::span<const Rule<Tune>>{kCloseHits}
                                                                       : std::span<const Rule<Tune>>{kDistantHits};
    // The landed hits are ignored and 0 is passed instead, so attack and hit repeat by the same
    // rule.
    if (const Tune* tune = FirstMatch(table, strike)) Play(*tune, CountAttackEffect(attacker, w, 0));
    Sound::IsWavePlayed = false;
}

void DodgeEffect(Unit& unit, int w) {
    // Effects are looked up under the weapon's real name; the shown name is used further down only
    // to classify it.
    const Text& ownName = unit.Weapon(w).Name;
    const Text missed = Concat(ownName, u"(回避)");
    // An effect defined for the miss wins in both modes, so this has to come before the test for
    // battle animation.
    if (IsSpecialEffectDefined(unit, missed)) return SpecialEffect(unit, missed);
    if (Qel::BattleAnimation) return;
    // The weapon's own effect already swings; a second swing would echo it.
    if (SpecialEffectData(unit, ownName) == u"Swing.wav") return;
    const Text name = unit.WeaponNickname(w);
    const Strike strike = StrikeOf(unit, w, name);
    // Solid weapons swing only when they are whip-like; other solid weapons miss in silence.
    if (ClassHas({u"武", u"突", u"接"})(strike) || (ClassHas({u"実"})(strike) && kWhipLike(strike))) {
        Sound::PlayWave(u"Swing.wav");
    }
}

void ParryEffect(Unit& unit, int w, Unit& /*defender*/) {
    if (GUI::IsRButtonPressed(false)) return;
    const Text name = unit.WeaponNickname(w);
    const Strike strike = StrikeOf(unit, w, name);
    // Rapid-fire weapons are parried 4 times even when a short message wait would reduce the count
    // to 1.
    const int parries = Contains({u"マシンガン", u"機関銃", u"アサルトライフル", u"バルカン"})(strike)
                            ? 4
                            : CountAttackEffect(unit, w, 0);
    // Dereferenced unchecked because the last row of the table matches everything.
    const TextView answer = *FirstMatch(kParryAnswers, strike);
    // One round is Saber.wav, 100 ms and the answer, with 130 ms before the next round.
    Play({.repeated = {{u"Saber.wav"}, Pause(100), {answer}}, .gap = 130, .perStrike = true}, parries);
    Sound::IsWavePlayed = false;
}

}  // namespace qel::Effect
