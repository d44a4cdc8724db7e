// The hit shown by the engine itself for a weapon without an animation of its own: the moment of
// impact, which for beams follows the attack that was shown.
#include <optional>
#include <span>

#include "battle_fx/animation_requests.h"
#include "battle_fx/auto_effects.h"
#include "battle_fx/effect.h"
#include "battle_fx/held_items.h"
#include "battle_fx/name_colours.h"
#include "battle_fx/weapon_classes.h"
#include "battle_fx/weapon_rules.h"
#include "data/weapon_data.h"
#include "rules/weapon_power.h"
#include "script/expression.h"
#include "shell/sound.h"
#include "units/unit.h"

namespace qel::Effect {
namespace {

/// Rows whose result is worked out rather than written.
enum class Special { None, ChargeWithHeld, BeatingSound, HeavyBlowSound, Explosion, ColouredBreath, NeedsPower };

/// What one row gives.
struct Pick {
    // HitRequest appends 命中 to this stem, so ダメージ is requested as ダメージ命中.
    TextView type;
    // Left empty, it keeps the colour that was found before the row matched, such as that of an
    // energy blade.
    TextView colour;
    TextView wave;
    // Take acts on this after it has copied type, colour and wave, so a special case may overwrite
    // what the row itself wrote.
    Special special = Special::None;
    // A finer table that replaces the row's own result. Take never looks at it, so the lookup has
    // to descend into it before a pick gets there; rows that set it leave the other members at
    // their defaults.
    std::span<const Rule<Pick>> graded = {};
};

Pick Gives(TextView type) { return {.type = type}; }
// The word looked for doubles as the type shown: a name with ドリル gives ドリル命中.
Rule<Pick> Named(TextView word) { return {Contains({word}), Gives(word)}; }

const Test kDual = Contains({u"ダブル", u"ツイン", u"デュアル", u"双", u"二刀", u"２連", u"二連", u"連装"});
// Overlaps kDual, since ダブル, ツイン and everything written with 連 match both. Tables that tell the
// two apart must therefore test kDual first; kCombo then gets what is left, such as コンビネーション or
// the letter 連.
const Test kCombo = Contains({u"ダブル", u"ツイン", u"コンビネーション", u"連"}) || ClassHas({u"連"});
const Test kFlurry = Contains({u"乱打", u"乱舞", u"乱れ", u"百烈"});
const Test kEnergy = Contains({u"ビーム", u"プラズマ", u"レーザー", u"ブラスター", u"ライト"});

int Strikes(const Strike& s) { return CountAttack(*s.unit, s.w); }
int Power(const Strike& s) { return WeaponPower(*s.unit, s.w, u""); }

// Close combat, before the blades of light.

const Rule<Pick> kBeatings[] = {
    {kFlurry, {.type = u"乱打", .special = Special::BeatingSound}},
    {kCombo || Contains({u"触手", u"触腕"}), {.type = u"連打", .special = Special::BeatingSound}},
    {{}, {.type = u"打撃", .special = Special::BeatingSound}},
};

// Has no row for the remaining cases, so the lookup may find nothing and the beating then names no
// wave of its own. ロッド sounds like a whip only as part of a longer name, not when it is the whole
// name.
const Rule<TextView> kBeatingSounds[] = {
    {Contains({u"鞭", u"ウィップ", u"チェーン", u"触手", u"触腕", u"竹刀", u"ハリセン"}) || EndsWith({u"ムチ"}) ||
         (Contains({u"ロッド"}) && !Is({u"ロッド"})),
     u"Whip.wav"},
    {Contains({u"張り手", u"平手", u"ビンタ"}), u"Slap.wav"},
};

// Graded like kBeatings, but the plain case is 強打, which HitAnimation may still soften to 打撃. The
// 乱打 and 連打 rows are never softened.
const Rule<Pick> kHeavyBlows[] = {
    {kFlurry, {.type = u"乱打", .special = Special::HeavyBlowSound}},
    {kCombo, {.type = u"連打", .special = Special::HeavyBlowSound}},
    {{}, {.type = u"強打", .special = Special::HeavyBlowSound}},
};

// The order decides between overlapping words. チャージ stands in two rows: with a weapon held it
// becomes a charge with that weapon, with empty hands it falls through to 強打 and Crash.wav. 拳法
// must come before the row with 拳, and the letter 実 must turn パンチ into ロケットパンチ before the row of
// ordinary punches takes it. The held type is read when the row is tested, not when the table is
// built.
const Rule<Pick> kBlows[] = {
    {Contains({u"突撃", u"突進", u"チャージ"}) && [](const Strike&) { return !HeldWeaponType.empty(); },
     {.special = Special::ChargeWithHeld}},
    {ClassHas({u"実"}) && Contains({u"パンチ", u"ナックル"}), Gives(u"ロケットパンチ")},
    {Contains({u"拳法"}) || EndsWith({u"アーツ", u"ストライク"}), Gives(u"連打")},
    {Contains({u"パンチ",
               u"ナックル",
               u"ブロー",
               u"チョップ",
               u"ビンタ",
               u"殴",
               u"格闘",
               u"トンファー",
               u"棒",
               u"杖",
               u"スタッフ",
               u"メイス",
               u"鞭",
               u"ウィップ",
               u"チェーン",
               u"ロッド",
               u"モーニングスター",
               u"フレイル",
               u"ヌンチャク",
               u"三節根",
               u"バット",
               u"ギター",
               u"竹刀",
               u"ハリセン"}) ||
         EndsWith({u"手", u"腕", u"ムチ"}),
     {.graded = kBeatings}},
    {Contains({u"拳", u"掌", u"打", u"勁", u"ラリアート", u"キック", u"蹴", u"脚", u"ヘッドバッド", u"頭突",
               u"ハンマー", u"槌", u"モール"}) ||
         EndsWith({u"足"}),
     {.graded = kHeavyBlows}},
    Named(u"アッパー"),
    {Contains({u"タックル", u"体当", u"チャージ", u"ぶちかまし", u"バンカー"}),
     {.type = u"強打", .wave = u"Crash.wav"}},
    {Contains({u"怪力"}), {.type = u"超打", .wave = u"Crash.wav"}},
};

// Blades of light: the colour of their energy holds even when no blade is found.

const Rule<TextView> kEnergyColours[] = {
    {Contains({u"プラズマ"}), u"グリーン"},
    {Contains({u"レーザー"}), u"ブルー"},
    {Contains({u"ライト"}), u"イエロー"},
};

// The single characters match anywhere in a name, so 高周波 counts as a long form too.
const Test kLongForm = Contains({u"ハイパー", u"ロング", u"大", u"高"});
const Test kSpinning = Contains({u"回転"});

// The combined rows must come before the single ones. ツインハイパービームサーベル matches kLongForm and kDual
// and gives ダブルハイパービームサーベル; with the bare kLongForm row first, the second blade would be lost.
const Rule<Pick> kEnergyBladeForms[] = {
    {kLongForm && kDual, Gives(u"ダブルハイパービームサーベル")},
    {kLongForm && kSpinning, Gives(u"回転ハイパービームサーベル")},
    {kLongForm, Gives(u"ハイパービームサーベル")},
    {kDual, Gives(u"ダブルビームサーベル")},
    {kSpinning, Gives(u"回転ビームサーベル")},
    {{}, Gives(u"ビームサーベル")},
};

// Reached only when kEnergy holds, so a plain 剣 never gets here. There is no row for the remaining
// cases: a name without any of these blades goes on to kCutsAndHolds.
const Rule<Pick> kEnergyBlades[] = {
    {Contains({u"サーベル", u"セイバー", u"ブレード", u"ソード", u"剣", u"刀"}), {.graded = kEnergyBladeForms}},
    {Contains({u"カッター"}) && kLongForm, Gives(u"エナジーブレード")},
    {Contains({u"カッター"}), Gives(u"エナジーカッター")},
    {Contains({u"ナイフ", u"ダガー"}), Gives(u"ビームナイフ")},
    {Contains({u"ナギナタ"}), Gives(u"回転ビームサーベル")},
};

// Close combat, after the blades of light.

const Rule<Pick> kSlashes[] = {
    {kFlurry, Gives(u"斬撃乱舞")},
    {kDual, Gives(u"連斬撃")},
    {kCombo, Gives(u"ダブル斬撃")},
    {ClassHas({u"火"}), Gives(u"炎斬撃")},
    {ClassHas({u"雷"}), Gives(u"雷斬撃")},
    {ClassHas({u"冷"}), Gives(u"凍斬撃")},
    {Contains({u"唐竹割", u"縦"}), Gives(u"唐竹割")},
    {Contains({u"居合", u"横"}), Gives(u"なぎ払い")},
    {Contains({u"斬"}), Gives(u"大斬撃")},
    {ClassHas({u"Ｊ"}), Gives(u"斬り上げ")},
    {Contains({u"黒", u"闇", u"死", u"ダーク", u"デス"}), Gives(u"黒斬撃")},
    {{}, Gives(u"斬撃")},
};

// There is no row for kDual. ダブル and ツイン still give 連突 because kCombo has them, while 双 alone
// stays 刺突.
const Rule<Pick> kThrusts[] = {
    {kFlurry, Gives(u"乱突")},
    {kCombo, Gives(u"連突")},
    {{}, Gives(u"刺突")},
};

// Whatever the unit holds, with "ダブル" and "連" the other way round from a named blade.
const Rule<Pick> kHeldSlashes[] = {
    {kFlurry, Gives(u"斬撃乱舞")},
    {kDual, Gives(u"ダブル斬撃")},
    {kCombo, Gives(u"連斬撃")},
    {ClassHas({u"火"}), Gives(u"炎斬撃")},
    {ClassHas({u"雷"}), Gives(u"雷斬撃")},
    {ClassHas({u"冷"}), Gives(u"凍斬撃")},
    {ClassHas({u"Ｊ"}), Gives(u"斬り上げ")},
    {{}, Gives(u"斬撃")},
};

// Grades like kBeatings but leaves out the whip and slap sounds, as it serves weapons known by
// their letters 突 and 接 and not by a word in the name.
const Rule<Pick> kPlainBeatings[] = {
    {kFlurry, Gives(u"乱打")},
    {kCombo, Gives(u"連打")},
    {{}, Gives(u"打撃")},
};

// Asks for the unit's item, not for the weapon's name. By the time this runs, the name has matched
// none of the earlier rows of kCutsAndHolds.
const Test kHoldsPolearm = [](const Strike& s) {
    return IsOneOf(HeldItemType(*s.unit), {u"スピア", u"ランス", u"トライデント", u"和槍", u"エストック"});
};

const Rule<Pick> kHeldItems[] = {
    {kHoldsPolearm, {.graded = kThrusts}},
    {{}, {.graded = kHeldSlashes}},
};

// Longer words must precede the words they contain. スクリューバックドライバー contains both バックドライバー and
// ドライバー, and ヒールホールド contains ホールド; in another order they would show the general move. 爪 together
// with アーム likewise comes before 爪 alone. The rows that look only at letters stand last, so that
// they decide nothing a name can settle.
const Rule<Pick> kCutsAndHolds[] = {
    {Contains({u"ソード",   u"剣", u"ナイフ",   u"ダガー", u"シミター", u"サーベル",   u"カットラス",
               u"刀",       u"斬", u"ブレード", u"刃",     u"アックス", u"斧",         u"グレイブ",
               u"ナギナタ", u"切", u"裂",       u"カット", u"カッター", u"スラッシュ", u"居合"}),
     {.graded = kSlashes}},
    {Contains({u"ショーテル"}), Gives(u"ダブル斬撃")},
    {Contains({u"スピア", u"槍", u"ランス", u"ランサー", u"トライデント", u"ジャベリン", u"レイピア"}),
     {.graded = kThrusts}},
    {Contains({u"爪", u"クロー", u"ひっかき"}) && Contains({u"アーム"}), {.type = u"打撃", .wave = u"Crash.wav"}},
    {Contains({u"爪", u"クロー", u"ひっかき"}), Gives(u"爪撃")},
    {Contains({u"噛", u"牙", u"かみつき"}), Gives(u"噛み付き")},
    Named(u"ドリル"),
    Named(u"リボン"),
    {Contains({u"スープレックス", u"投げ"}) || Is({u"返し"}), Gives(u"投げ飛ばし")},
    {Contains({u"ヒールホールド"}), Gives(u"足固め")},
    {Contains({u"ブリーカー"}), Gives(u"背負い固め")},
    {Contains({u"固め", u"ホールド", u"ツイスト", u"絞め", u"締め", u"折り"}), Gives(u"立ち固め")},
    Named(u"ジャイアントスイング"),
    Named(u"地獄車"),
    Named(u"ブレーンバスター"),
    Named(u"スクリューバックドライバー"),
    Named(u"スクリュードライバー"),
    Named(u"バックドライバー"),
    Named(u"ドライバー"),
    {Contains({u"踏み", u"押し"}), Gives(u"踏み潰し")},
    {ClassHas({u"武"}), {.graded = kHeldItems}},
    {ClassHas({u"突"}) && ClassHas({u"接"}), {.graded = kPlainBeatings}},
};

// Thrown weapons and guns.

const Rule<Pick> kThrown[] = {
    {Contains({u"斧", u"アックス", u"トマホーク", u"ソーサー", u"チャクラム"}),
     {.type = u"ダメージ", .wave = u"Saber.wav"}},
    {Contains({u"パンチ", u"ハンマー", u"岩", u"鉄球"}), Gives(u"強打")},
    {Contains({u"石", u"礫", u"分銅", u"ブーメラン"}), Gives(u"打撃")},
    {Contains({u"ナイフ", u"ダガー", u"手裏剣", u"クナイ", u"苦無"}), Gives(u"刺突")},
};

// Tried only for weapons that are not beams, and before kImpacts, where マシンガン would match the
// ending ガン and become a single 銃弾, and 拡散バズーカ would explode. The heavy machine gun row precedes
// the plain one for the same reason.
const Rule<Pick> kGunfire[] = {
    {Contains({u"弓", u"ショートボウ", u"ロングボウ", u"ボウガン", u"矢", u"アロー"}), Gives(u"矢")},
    Named(u"バルカン"),
    {Contains({u"ガトリング", u"チェーンガン", u"ガンランチャー"}), Gives(u"ガトリング")},
    {Contains({u"マシンガン", u"機関銃"}) && Contains({u"ヘビー", u"重"}), Gives(u"ヘビーマシンガン")},
    {Contains({u"マシンガン", u"機関銃"}), Gives(u"マシンガン")},
    {Contains({u"機銃", u"機関砲"}), Gives(u"マシンガン")},
    {Contains({u"マシンキャノン", u"オートキャノン", u"速射砲"}), Gives(u"ヘビーマシンガン")},
    {Contains({u"ショットガン", u"散弾", u"拡散バズーカ"}), Gives(u"ショットガン")},
    {Contains({u"ベアリング", u"クレイモア"}), Gives(u"ベアリング")},
};

// Rays, explosions and elements.

const Rule<Pick> kRays[] = {
    Named(u"怪光線"),
    Named(u"破壊光線"),
};

// Several rows shield a word from a later, wider one: 爆雷 and 雷, アイスストーム and ストーム, poisonous smoke
// and plain smoke, 火炎弾 and 火. 破壊光線 would become 怪光線 in the first row, so kRays must have been
// tried before this table. The last row takes everything left but shows it only when the weapon
// has power; a weapon without power still shows the rows matched by name or letter.
const Rule<Pick> kImpacts[] = {
    {Contains({u"光線"}), Gives(u"怪光線")},
    {Contains({u"ピストル", u"拳銃", u"リボルバー", u"リボルヴァー", u"銃", u"ライフル"}) || EndsWith({u"ガン"}),
     Gives(u"銃弾")},
    Named(u"爆雷"),
    {Contains({u"爆撃"}) || [](const Strike&) { return AttackType == u"投下爆弾"; }, Gives(u"爆撃")},
    {Contains({u"ミサイル", u"ロケット", u"爆弾", u"ダイナマイト", u"榴弾", u"反応弾", u"グレネード", u"手榴弾",
               u"クラッカー", u"ディスチャージャー", u"マイン", u"ボム", u"魚雷", u"機雷", u"バズーカ",
               u"シュツルムファウスト"}),
     {.special = Special::Explosion}},
    {Contains({u"電撃", u"電流", u"エレクト"}), Gives(u"破壊光線")},
    {(Contains({u"雷", u"ライトニング", u"サンダー"}) || EndsWith({u"稲妻"}) || ClassHas({u"電"})) &&
         !ClassHas({u"実"}),
     Gives(u"放電")},
    {Contains({u"吹雪", u"ブリザード", u"アイスストーム"}), Gives(u"吹雪")},
    {Contains({u"ストーム", u"ハリケーン", u"タイフーン", u"台風", u"嵐"}), Gives(u"強風")},
    {Contains({u"ウィンド", u"ウインド", u"風"}), Gives(u"風")},
    {Contains({u"トルネード", u"サイクロン", u"竜巻", u"渦巻"}), Gives(u"竜巻")},
    {Contains({u"泡", u"バブル", u"消火"}), Gives(u"泡")},
    {Contains({u"重力", u"グラビ", u"ブラックホール", u"縮退"}), Gives(u"重力圧縮")},
    {Contains({u"スロウ"}), Gives(u"時間逆行")},
    {(Contains({u"煙", u"スモーク", u"胞子"}) || EndsWith({u"ガス", u"霧"})) &&
         (Contains({u"毒"}) || ClassHas({u"毒"})),
     {.type = u"煙", .colour = u"緑"}},
    {Contains({u"煙", u"スモーク", u"胞子"}) || EndsWith({u"ガス", u"霧"}), Gives(u"煙")},
    Named(u"火炎弾"),
    {Contains({u"火炎放射"}) || EndsWith({u"火炎"}), Gives(u"火炎放射")},
    {EndsWith({u"ファイアー", u"ファイヤー", u"ファイア", u"ファイヤ"}) && !ClassHas({u"実"}) &&
         !BeginsWith({u"フル"}) && ClassHas({u"術"}),
     Gives(u"炎")},
    {EndsWith({u"ファイアー", u"ファイヤー", u"ファイア", u"ファイヤ"}) && !ClassHas({u"実"}) && !BeginsWith({u"フル"}),
     Gives(u"火炎放射")},
    {(Contains({u"息"}) || EndsWith({u"ブレス"})) && !ClassHas({u"実"}),
     {.type = u"火炎放射", .special = Special::ColouredBreath}},
    {Contains({u"火", u"炎", u"焔", u"ファイヤー"}), Gives(u"炎")},
    {(Contains({u"水鉄砲", u"放水", u"水流", u"酸かけ"}) || EndsWith({u"液", u"酸"})) && Contains({u"毒"}),
     {.type = u"飛沫", .colour = u"緑", .wave = u"Splash.wav"}},
    {(Contains({u"水鉄砲", u"放水", u"水流", u"酸かけ"}) || EndsWith({u"液", u"酸"})) && Contains({u"酸"}),
     {.type = u"飛沫", .colour = u"白", .wave = u"Splash.wav"}},
    {Contains({u"水鉄砲", u"放水", u"水流", u"酸かけ"}) || EndsWith({u"液", u"酸"}),
     {.type = u"飛沫", .colour = u"青", .wave = u"Splash.wav"}},
    {Contains({u"吸収", u"ドレイン"}) || ClassHas({u"吸", u"減"}), Gives(u"吸収")},
    {{}, {.type = u"ダメージ", .special = Special::NeedsPower}},
};

// The biggest size wins when a name has several words: 超大型ミサイル matches both 超 and 大 and gives 超爆発.
// The last row matches everything, which lets Explode dereference the lookup unchecked.
const Rule<TextView> kExplosions[] = {
    {Contains({u"核", u"反応", u"アトミック", u"超"}), u"超爆発"},
    {Contains({u"大", u"ビック", u"ジャイアント", u"メガ"}), u"大爆発"},
    {Contains({u"小", u"ミニ", u"マイクロ"}), u"小爆発"},
    {{}, u"爆発"},
};

// Beam hits follow the attack shown; without one, the beam is sized by its name.

struct Renaming {
    TextView from;
    TextView to;
};
// Names are compared whole. An attack that is not listed here keeps its own name as the type of
// the hit.
constexpr Renaming kBeamHitsOfAttacks[] = {
    {u"ビームライフル", u"小ビーム"},
    {u"ダブルビームライフル", u"２連小ビーム"},
    {u"ビームランチャー", u"中ビーム"},
    {u"ダブルビームランチャー", u"２連中ビーム"},
    {u"バスタービームライフル", u"大ビーム"},
    {u"レーザーガン", u"ニードルレーザー"},
    {u"レーザーマシンガン", u"ニードルレーザー連射"},
};

// ハイメガ has to be tested before メガ and ハイ, or it would shrink to 中ビーム. The strike count comes after
// the sizes but before the gun words: ビームキャノン with 3 strikes gives 中ビーム, with 4 it gives
// ニードルレーザー連射.
const Rule<TextView> kBeamSizes[] = {
    {Contains({u"ハイメガ", u"バスター", u"大"}) || BeginsWith({u"ギガ"}), u"大ビーム"},
    {Contains({u"メガ", u"ハイ", u"バズーカ"}), u"中ビーム"},
    {[](const Strike& s) { return Strikes(s) >= 4; } || Contains({u"対空"}), u"ニードルレーザー連射"},
    {Contains({u"ピストル", u"ミニ", u"小"}), u"ニードルレーザー"},
    {Contains({u"ランチャー", u"キャノン", u"カノン", u"砲"}), u"中ビーム"},
    {{}, u"小ビーム"},
};

/// What the hit shows, as the rules build it up.
struct Hit {
    // Owned text rather than a view, because types are also put together here, as with the
    // prefixes 連続 and ２連.
    Text type;
    Text colour;
    Text wave;
    // 0 leaves the number out of the request.
    int count = 0;
    /// A heavy blow of the fist is heard at once.
    bool bazooka = false;
};

// Turns the size of an explosion and the number of strikes into one type. ミサイル with 3 strikes and
// no letter 連 gives 連続爆発 and count 3, requested as 連続爆発命中 3; 大型ミサイル gives 連続大爆発命中 3.
void Explode(Hit& hit, const Strike& strike, int hits) {
    hit.type = *FirstMatch(kExplosions, strike);
    // The largest explosion is shown once, whatever the number of strikes; its count stays 0.
    if (hit.type == u"超爆発") return;
    // With the letter 連 the strikes that landed are counted, otherwise the strikes the weapon
    // makes.
    hit.count = ClassHas({u"連"})(strike) ? hits : Strikes(strike);
    if (hit.count == 1) {
        hit.count = 0;
    } else if (hit.type == u"小爆発") {
        // There is no repeated form of the small size here, so it ends as the same type as a
        // repeated 爆発.
        hit.type = u"連続爆発";
    } else {
        hit.type.insert(0, u"連続");
    }
}

/// False when the row shows nothing.
bool Take(Hit& hit, const Pick& pick, const Strike& strike, int hits) {
    // The type is replaced even by an empty one, since ChargeWithHeld writes its own below. Colour
    // and wave change only when the row has them, which preserves a colour found earlier.
    hit.type = pick.type;
    if (!pick.colour.empty()) hit.colour = pick.colour;
    if (!pick.wave.empty()) hit.wave = pick.wave;
    switch (pick.special) {
        case Special::None: break;
        // With ランス held, the request becomes ランス突撃命中.
        case Special::ChargeWithHeld: hit.type = Concat(HeldWeaponType, u"突撃"); break;
        case Special::BeatingSound:
            if (const TextView* wave = FirstMatch(kBeatingSounds, strike)) hit.wave = *wave;
            break;
        // The row for heavy blows also covers kicks and hammers; only these words of hand and
        // strike set the flag. The sound itself is played later by HitAnimation.
        case Special::HeavyBlowSound: hit.bazooka = Contains({u"拳", u"掌", u"打", u"勁"})(strike); break;
        case Special::Explosion: Explode(hit, strike, hits); break;
        case Special::ColouredBreath: {
            const Text element = ElementColor(strike.name, strike.classes);
            // Any other element keeps the colour found so far and names no wave.
            if (IsOneOf(element, {u"青", u"黄", u"緑", u"白", u"黒"})) {
                hit.colour = element;
                hit.wave = u"Breath.wav";
            }
            break;
        }
        // False still counts as a match, so ChooseHit stops looking and shows nothing.
        case Special::NeedsPower: return Power(strike) != 0;
    }
    return true;
}

void BeamHit(Hit& hit, const Strike& strike) {
    // The attack already shown takes precedence over the weapon's name. The qel:: prefix picks the
    // plain text search; unqualified, the name would mean the builder of tests used in the tables.
    if (qel::Contains(AttackType, u"ビーム") || qel::Contains(AttackType, u"レーザー")) {
        hit.type = AttackType;
        for (const Renaming& row : kBeamHitsOfAttacks) {
            // Compares with AttackType and not with hit.type, so one renaming can never feed
            // another.
            if (row.from == AttackType) hit.type = row.to;
        }
        return;
    }
    hit.type = *FirstMatch(kBeamSizes, strike);
    // Only the small and middle sizes have a twin form here: ２連小ビーム and ２連中ビーム.
    if ((hit.type == u"小ビーム" || hit.type == u"中ビーム") && kDual(strike)) hit.type.insert(0, u"２連");
    // These two override the size and the twin form. Homing is tested last and wins when a name
    // has both.
    if (Contains({u"拡散", u"放射"})(strike)) hit.type = u"拡散ビーム";
    if (Contains({u"ホーミング", u"誘導"})(strike)) hit.type = u"ホーミングレーザー";
}

bool IsCloseCombat(const Strike& strike) {
    // The letter 格 counts only together with 実, while any one of the first three is enough.
    return ClassHas({u"武", u"突", u"接"})(strike) || (ClassHas({u"格"})(strike) && ClassHas({u"実"})(strike));
}

/// Empty when nothing is shown.
std::optional<Hit> ChooseHit(const Strike& strike, int hits) {
    Hit hit;
    // Stays unset until a row matches. The result lambda dereferences it, so it may be called only
    // after settledBy has returned true.
    std::optional<bool> shown;
    // Tells whether a table had a matching row, not whether something is shown: a row that shows
    // nothing also ends the search.
    const auto settledBy = [&](const auto& rules) {
        const Pick* pick = FirstMatch(rules, strike);
        if (pick != nullptr) shown = Take(hit, *pick, strike, hits);
        return pick != nullptr;
    };
    const auto result = [&]() -> std::optional<Hit> { return *shown ? std::optional<Hit>{hit} : std::nullopt; };

    // Weapons with the letter Ｍ bypass all tables and get ダメージ, or nothing when they have no
    // power.
    if (ClassHas({u"Ｍ"})(strike)) {
        if (Power(strike) == 0) return std::nullopt;
        // Called ahead of the condition below because it also fills in the colour; inside the ||
        // it would be skipped for missiles.
        const bool isBeam = BeamColor(strike.name, strike.classes, hit.colour);
        hit.type = u"ダメージ";
        if (Contains({u"ミサイル", u"ロケット"})(strike) || isBeam) hit.wave = u"Explode.wav";
        return hit;
    }
    // A close weapon that none of these tables settles is not given up: it goes on through the
    // thrown weapons, beams and impacts like a distant one.
    if (IsCloseCombat(strike)) {
        if (settledBy(kBlows)) return result();
        if (kEnergy(strike)) {
            // Written into the hit before the blade table is tried. レーザーランサー matches no energy
            // blade, so it ends in kCutsAndHolds as 刺突 but still keeps ブルー.
            if (const TextView* colour = FirstMatch(kEnergyColours, strike)) hit.colour = *colour;
            if (settledBy(kEnergyBlades)) return result();
        }
        if (settledBy(kCutsAndHolds)) return result();
    }
    if (settledBy(kThrown)) return result();
    const bool isBeam = BeamColor(strike.name, strike.classes, hit.colour);
    if (!isBeam && settledBy(kGunfire)) return result();
    // Tried before the beam branch, so a ray named in that table keeps its own animation even when
    // it counts as a beam.
    if (settledBy(kRays)) return result();
    if (isBeam) {
        BeamHit(hit, strike);
        return hit;
    }
    // The return value can be ignored because the last row of kImpacts matches everything, so
    // shown is set afterwards.
    settledBy(kImpacts);
    return result();
}

// Joins the parts in the fixed order type, colour, wave, count and leaves out empty ones without a
// placeholder. 飛沫 with 緑 and Splash.wav becomes 飛沫命中 緑 Splash.wav.
Text HitRequest(const Hit& hit) {
    Text request = Concat(hit.type, u"命中");
    for (const Text* word : {&hit.colour, &hit.wave}) {
        if (!word->empty()) request += Concat(u" ", *word);
    }
    if (hit.count > 0) request += Concat(u" ", hit.count);
    return request;
}

}  // namespace

// Depends on what earlier steps of the same attack left behind: HeldWeaponType, which
// PrepareWeaponAnimation sets, feeds the charge rows, and AttackType feeds the beam and bombing
// rows.
void HitAnimation(Unit& attacker, int w, Unit& target, int hits) {
    // With this option no table is consulted and every hit gets the same request.
    if (Expression::IsOptionDefined(u"戦闘アニメ非自動選択")) return RequestAnimation(u"ダメージ命中");
    const Text name = attacker.WeaponNickname(w);
    const Strike strike{
        .name = name, .classes = attacker.Weapon(w).Class, .unit = &attacker, .w = w, .target = &target};
    std::optional<Hit> hit = ChooseHit(strike, hits);
    if (!hit) return;
    // Done after the choice, so it covers each row that ends in 強打 or 超打, whichever table it came
    // from. A wave such as Crash.wav stays in the request.
    if ((hit->type == u"強打" || hit->type == u"超打") && ClassHas({u"吹", u"Ｋ"})(strike)) hit->type = u"打撃";
    // A colour spelled out in the name overrides the one found from energy, element or row.
    if (const TextView colour = ColourInName(name); !colour.empty()) hit->colour = colour;
    if (hit->bazooka) Sound::PlayWave(u"Bazooka.wav");
    RequestAnimation(HitRequest(*hit));
}

}  // namespace qel::Effect
