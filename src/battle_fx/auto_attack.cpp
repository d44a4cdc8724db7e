// The strike shown by the engine itself for a weapon without an animation of its own: an attack
// type found by keyword rules, with its strike count, picture, colour and sound.
#include <algorithm>
#include <span>

#include "battle_fx/animation_requests.h"
#include "battle_fx/auto_effects.h"
#include "battle_fx/effect.h"
#include "battle_fx/held_items.h"
#include "battle_fx/name_colours.h"
#include "battle_fx/weapon_classes.h"
#include "battle_fx/weapon_rules.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "platform/clock.h"
#include "script/expression.h"
#include "shell/sound.h"
#include "units/unit.h"

namespace qel::Effect {
namespace {

// None leaves the count out of the request, Strikes asks CountAttack for the weapon's own number,
// and Fixed takes the row's `fixed` whatever the weapon's number is.
enum class Count { None, Strikes, Fixed };
/// Rows whose type is worked out rather than written.
enum class Special { None, ChargeWithHeld, ColouredBreath, BeamCannon };

/// What one row gives.
struct Pick {
    // Written without the closing 攻撃, which AttackRequest adds. The renaming and map tables look
    // types up by this exact text, so a type changed in a row has to be changed there as well.
    TextView type;
    Count count = Count::None;
    int fixed = 0;
    // An empty bitmap, colour or wave means that the row has no say in it: Take then keeps what
    // the attack already has, such as the colour of a beam.
    TextView bitmap;
    TextView colour;
    TextView wave;
    /// A rail gun's discharge is heard before the attack is shown.
    bool thunder = false;
    Special special = Special::None;
    // A second table that tells apart weapons matching the same row. Take reads nothing from it,
    // so the inner row has to be picked before Take is called.
    std::span<const Rule<Pick>> graded = {};
};

Pick Gives(TextView type) { return {.type = type}; }
Pick Counted(TextView type) { return {.type = type, .count = Count::Strikes}; }
// For rows whose keyword is also the attack type: Named(u"ドリル") looks for ドリル and gives ドリル.
Rule<Pick> Named(TextView word) { return {Contains({word}), Gives(word)}; }

const Test kDual = Contains({u"ダブル", u"ツイン", u"デュアル", u"双", u"二刀", u"２連", u"二連", u"連装"});
// The class 連 is enough by itself, so a weapon with a plain name can still get the repeated form
// of a blow or slash.
const Test kCombo = Contains({u"ダブル", u"ツイン", u"コンビネーション", u"コンボ", u"連"}) || ClassHas({u"連"});
// クラッシュ, スラッシュ, スプラッシュ and フラッシュ also end in ラッシュ and would pass for a flurry without the
// exclusion. It limits only the ending: スラッシュ乱舞 still counts through 乱舞.
const Test kFlurry =
    Contains({u"乱打", u"乱舞", u"乱れ", u"百烈"}) ||
    (EndsWith({u"ラッシュ"}) && !Contains({u"クラッシュ", u"スラッシュ", u"スプラッシュ", u"フラッシュ"}));
const Test kSpinning = Contains({u"回転"});
const Test kRising = ClassHas({u"Ｊ"});
// Lets kRanged treat a reach of exactly 1 differently: bombs give 投下爆弾 instead of グレネード, and
// lightning words give 破壊光線 instead of 落雷.
const Test kCloseRange = [](const Strike& s) { return s.unit->Weapon(s.w).MaxRange == 1; };

int Strikes(const Strike& s) { return CountAttack(*s.unit, s.w); }

// Close combat.

const Rule<Pick> kBlowGrades[] = {
    {kFlurry, Gives(u"乱打")},
    {!kCombo && kRising, Gives(u"アッパー")},
    {!kCombo, Gives(u"打突")},
    {{}, Gives(u"連打")},
};

// The first matching grade wins, so the order ranks the traits: 回転連剣 has both 連 and 回転 and gets
// 白兵連撃, not 白兵回転. The last row has no test and takes whatever is left.
const Rule<Pick> kWeaponGrades[] = {
    {kFlurry, Gives(u"白兵乱撃")}, {kCombo, Gives(u"白兵連撃")}, {kSpinning, Gives(u"白兵回転")},
    {kRising, Gives(u"振り上げ")}, {{}, Gives(u"白兵武器")},
};

// The black slash comes after the grades for movement, so 黒刀 gives 黒斬撃 only when it is neither a
// flurry, a combination, spinning nor of class Ｊ.
const Rule<Pick> kSlashGrades[] = {
    {kFlurry, Gives(u"白兵乱撃")},
    {kCombo, Gives(u"ダブル斬撃")},
    {kSpinning, Gives(u"白兵回転")},
    {kRising, Gives(u"振り上げ")},
    {Contains({u"ブラック", u"黒"}), Gives(u"黒斬撃")},
    {{}, Gives(u"斬撃")},
};

const Rule<Pick> kThrustGrades[] = {
    {kFlurry, Gives(u"乱突")},
    {kCombo, Gives(u"連突")},
    {{}, Gives(u"刺突")},
};

// Serves weapons of class 武 whose name told nothing: the item in the unit's hand then decides
// between the thrusting and the ordinary grades.
const Test kHoldsPolearm = [](const Strike& s) {
    return IsOneOf(HeldItemType(*s.unit), {u"スピア", u"ランス", u"トライデント", u"和槍", u"エストック"});
};

const Rule<Pick> kHeldItemGrades[] = {
    {kHoldsPolearm, {.graded = kThrustGrades}},
    {{}, {.graded = kWeaponGrades}},
};

// Rows are tried from the top, so special words stand above general ones and the classes 武 and 突
// come last. With HeldWeaponType set, ランスチャージ becomes a charge with that weapon; with it empty the
// name falls through to the タックル row, which also lists チャージ. There is no row for everything: a
// weapon without a match goes on to the later tables.
const Rule<Pick> kCloseCombat[] = {
    {ClassHas({u"Ｍ移"}), Gives(u"ＭＡＰ移動タックル")},
    {Contains({u"突撃", u"突進", u"チャージ"}) && [](const Strike&) { return !HeldWeaponType.empty(); },
     {.special = Special::ChargeWithHeld}},
    {Contains({u"拳法"}) || EndsWith({u"アーツ", u"ストライク"}), Gives(u"連打")},
    {Contains({u"触手", u"触腕"}), Gives(u"白兵連撃")},
    {Contains({u"パンチ", u"チョップ", u"ナックル", u"ブロー", u"拳", u"掌", u"打", u"勁", u"殴"}) ||
         EndsWith({u"手", u"腕"}),
     {.graded = kBlowGrades}},
    {Contains({u"格闘", u"怪力"}), Gives(u"格闘")},
    {Contains({u"タックル", u"体当", u"チャージ", u"ぶちかまし", u"かみつき"}), Gives(u"タックル")},
    {Contains({u"キック", u"蹴", u"脚"}) || EndsWith({u"足"}), Gives(u"キック")},
    {Contains({u"ヘッドバット", u"頭突"}), Gives(u"ヘッドバット")},
    Named(u"アッパー"),
    {Contains({u"ソード", u"剣", u"ナイフ", u"ダガー", u"シミター", u"サーベル", u"カットラス", u"カッター", u"鞭",
               u"ウィップ", u"ハンマー", u"ロッド", u"クロー", u"爪", u"ひっかき", u"アーム"}) ||
         EndsWith({u"ムチ", u"尾"}),
     {.graded = kWeaponGrades}},
    {Contains({u"刀", u"斬", u"ブレード", u"刃", u"アックス", u"斧", u"カット", u"カッター", u"スラッシュ", u"居合"}),
     {.graded = kSlashGrades}},
    {Contains({u"サイズ", u"鎌", u"グレイブ", u"ナギナタ"}), Gives(u"振り下ろし")},
    {Contains({u"ショーテル"}), Gives(u"ダブル斬撃")},
    Named(u"円月殺法"),
    Named(u"鎖鉄球"),
    Named(u"モーニングスター"),
    Named(u"フレイル"),
    Named(u"分銅"),
    {Contains({u"チェーン"}) && !Contains({u"チェーンソー"}), Gives(u"チェーン")},
    Named(u"ヌンチャク"),
    Named(u"三節棍"),
    {Contains({u"スピア", u"槍", u"ランス", u"ランサー", u"トライデント", u"ジャベリン", u"レイピア"}) ||
         Is({u"ロッド"}),
     {.graded = kThrustGrades}},
    Named(u"ドリル"),
    Named(u"チェーンソー"),
    {ClassHas({u"武"}), {.graded = kHeldItemGrades}},
    {ClassHas({u"突"}) && ClassHas({u"接"}), Gives(u"格闘")},
};

// A match here keeps a weapon out of kCloseCombat whatever its other classes. Only the class 実
// opens kThrownWeapons, though; a weapon that matched by name alone goes on to the beam, gun and
// ranged rules.
const Test kThrown = Contains({u"投", u"飛び"}) || EndsWith({u"スロー", u"スロウ"}) || ClassHas({u"実"});

// Thrown and physical weapons.

const Rule<Pick> kThrownWeapons[] = {
    {Contains({u"槍", u"スピア"}), Gives(u"投げ槍")},
    {Contains({u"ナイフ", u"ダガー", u"クナイ", u"苦無"}), Gives(u"投げナイフ")},
    {Contains({u"石", u"礫"}), Gives(u"石")},
    Named(u"岩"),
    Named(u"鉄球"),
    Named(u"ダイナマイト"),
    {Contains({u"爆弾"}) && Contains({u"投げ"}), Gives(u"爆弾")},
    {Contains({u"ハンドグレネード"}), Gives(u"グレネード投げ")},
    {Contains({u"トマホーク"}), Gives(u"トマホーク投擲")},
    {Contains({u"アックス", u"斧"}) && Contains({u"グレート", u"両", u"バトル"}), Gives(u"両刃斧投擲")},
    {Contains({u"アックス", u"斧"}), Gives(u"片刃斧投擲")},
    {Contains({u"サイズ", u"大鎌"}), Gives(u"大鎌投擲")},
    {Contains({u"鎌"}), Gives(u"鎌投擲")},
    Named(u"ブーメラン"),
    Named(u"チャクラム"),
    Named(u"手裏剣"),
    Named(u"手榴弾"),
    Named(u"ポテトマッシャー"),
    Named(u"火炎瓶"),
    Named(u"手錠"),
    Named(u"フープ"),
    Named(u"扇子"),
    {Contains({u"札"}), Gives(u"お札")},
    {Contains({u"弓", u"ショートボウ", u"ロングボウ"}), Gives(u"弓矢")},
    {Contains({u"矢", u"アロー"}) && [](const Strike& s) { return Strikes(s) < 2; }, Gives(u"矢")},
    {Contains({u"矢", u"アロー"}), Gives(u"矢連射")},
    {Contains({u"鞭", u"ウィップ"}) || EndsWith({u"ムチ"}), Gives(u"白兵武器")},
    {Contains({u"触手", u"触腕"}), Gives(u"白兵連撃")},
    {Contains({u"鎖鉄球", u"ハンマー"}), Gives(u"鎖鉄球")},
    Named(u"分銅"),
    Named(u"チェーン"),
    {Contains({u"パンチ", u"ナックル"}), Gives(u"ロケットパンチ")},
};

// Hand-held guns.

const Test kBeamGunWord =
    Contains({u"ライフル", u"ガン", u"ピストル", u"バズーカ"}) || (EndsWith({u"銃"}) && !EndsWith({u"機銃"}));
// バズーカ counts as a large weapon in itself, so a beam bazooka gives ビームランチャー even without メガ or ハイ
// in its name.
const Test kMega = Contains({u"メガ", u"ハイ", u"バズーカ"});
// From four strikes on, the rows using this test fail and the weapon ends at レーザーマシンガン. ツインビームライフル
// gives ダブルビームライフル with 2 strikes and レーザーマシンガン with 4. The large guns are matched earlier,
// whatever their count.
const Test kFewStrikes = [](const Strike& s) { return Strikes(s) < 4; };
constexpr TextView kBusterRifleBitmap = u"Weapon\\EFFECT_BusterRifle01.bmp";

const Rule<Pick> kBeamGuns[] = {
    {ClassHas({u"Ｍ"}), Gives(u"ＭＡＰバスタービームライフル")},
    {Contains({u"ハイメガ", u"バスター", u"大"}) || BeginsWith({u"ギガ"}), Gives(u"バスタービームライフル")},
    {kMega && kDual && Contains({u"ライフル"}), {.type = u"ダブルビームランチャー", .bitmap = kBusterRifleBitmap}},
    {kMega && kDual, Gives(u"ダブルビームランチャー")},
    {kMega && Contains({u"ライフル"}), {.type = u"ビームランチャー", .bitmap = kBusterRifleBitmap}},
    {kMega, Gives(u"ビームランチャー")},
    {kFewStrikes && Contains({u"ピストル", u"ミニ", u"小"}), Gives(u"レーザーガン")},
    {kFewStrikes && kDual, Gives(u"ダブルビームライフル")},
    {kFewStrikes, Gives(u"ビームライフル")},
    {{}, {.type = u"レーザーマシンガン", .bitmap = u"Weapon\\EFFECT_Rifle01.bmp"}},
};

// Longer names must stand above the words they contain, as サブマシンガン does above マシンガン and 対戦車ライフル
// above ライフル. 機銃 is kept out of the rifle row, so 対空機銃 finds nothing here and is left to kRanged.
const Rule<Pick> kGuns[] = {
    {Contains({u"クロスボウ", u"ボウガン"}), Gives(u"クロスボウ")},
    Named(u"バズーカ"),
    Named(u"対戦車ライフル"),
    Named(u"対物ライフル"),
    {Contains({u"ピストル", u"拳銃"}), Gives(u"ピストル")},
    {Contains({u"リボルバー", u"リボルヴァー"}), Gives(u"リボルバー")},
    {Contains({u"ライフル"}) || (EndsWith({u"銃"}) && !EndsWith({u"機銃"})), Gives(u"ライフル")},
    Named(u"サブマシンガン"),
    {Contains({u"マシンガン", u"機関銃"}) && Contains({u"ヘビー", u"重"}), Gives(u"ヘビーマシンガン")},
    {Contains({u"マシンガン", u"機関銃"}), Gives(u"マシンガン")},
    Named(u"ガトリング"),
    {Contains({u"ショットガン", u"ライアットガン"}), Gives(u"ショットガン")},
    {Contains({u"レールガン", u"リニアガン"}), {.type = u"キャノン砲", .thunder = true}},
    {EndsWith({u"ガン"}), Gives(u"ライフル")},
};

// Ranged and energy attacks.

const Rule<Pick> kMissiles[] = {
    {Contains({u"ドリル"}), Gives(u"ドリルミサイル")},
    {Contains({u"大型", u"ビッグ", u"対艦"}), {.type = u"スーパーミサイル", .count = Count::Fixed, .fixed = 1}},
    {Contains({u"小型"}), Counted(u"小型ミサイル")},
    {Contains({u"ランチャー", u"ポッド", u"マイクロ", u"スプレー"}),
     {.type = u"小型ミサイル", .count = Count::Fixed, .fixed = 6}},
    {{}, Counted(u"ミサイル")},
};

// Narrow rows must precede the wide ones that would swallow them: 毒液 has to meet the row with 毒
// before the one for any name ending in 液, or it would be drawn as water. Spells come after the
// element words, so they get the default picture only when no earlier word fits, and the beam row
// follows them. The last row takes everything, so this table always gives a pick.
const Rule<Pick> kRanged[] = {
    {Contains({u"ミサイル", u"ロケット"}), {.graded = kMissiles}},
    {Contains({u"グレネード", u"ディスチャージャー"}), Counted(u"グレネード")},
    {Contains({u"シュツルムファウスト"}),
     {.type = u"実弾発射", .count = Count::Strikes, .bitmap = u"Bullet\\EFFECT_BazookaBullet01.bmp"}},
    {Contains({u"爆弾", u"爆撃", u"爆雷"}) && kCloseRange, Gives(u"投下爆弾")},
    {Contains({u"爆弾", u"爆撃", u"爆雷"}), Counted(u"グレネード")},
    Named(u"光子魚雷"),
    Named(u"怪光線"),
    Named(u"破壊光線"),
    {Contains({u"消火"}), Gives(u"消火器")},
    {Contains({u"放水", u"水流"}), Gives(u"放水銃")},
    {(Contains({u"水鉄砲"}) || EndsWith({u"液"})) && Contains({u"毒"}),
     {.type = u"実弾発射", .bitmap = u"Bullet\\EFFECT_Venom01.bmp", .wave = u"Bow.wav"}},
    {Contains({u"水鉄砲"}) || EndsWith({u"液"}),
     {.type = u"実弾発射", .bitmap = u"Bullet\\EFFECT_WaterShot01.bmp", .wave = u"Bow.wav"}},
    {Contains({u"重力", u"グラビ", u"ブラックホール", u"縮退"}), Gives(u"重力弾")},
    {Contains({u"落雷"}) || EndsWith({u"稲妻"}), Gives(u"落雷")},
    {Contains({u"雷", u"ライトニング", u"サンダー"}) && !ClassHas({u"実"}) && kCloseRange,
     {.type = u"破壊光線", .wave = u"Thunder.wav"}},
    {Contains({u"雷", u"ライトニング", u"サンダー"}) && !ClassHas({u"実"}), Gives(u"落雷")},
    {Contains({u"電撃", u"電流", u"エレクト"}), {.type = u"破壊光線", .wave = u"Thunder.wav"}},
    {Contains({u"エネルギー弾"}), {.type = u"球電", .wave = u"Beam.wav"}},
    {Contains({u"泡", u"バブル"}), Gives(u"泡")},
    {Contains({u"音波", u"サウンド", u"ソニック", u"ウェーブ", u"叫び"}) ||
         (ClassHas({u"音"}) && Contains({u"ショック", u"咆哮"})),
     Gives(u"音波")},
    {Contains({u"歌", u"ソング"}), Gives(u"音符")},
    {Contains({u"針", u"ニードル"}) && [](const Strike& s) { return Strikes(s) > 1; }, Gives(u"ニードル連射")},
    {Contains({u"針", u"ニードル"}), Gives(u"ニードル")},
    {Contains({u"津波", u"ダイダル"}), Gives(u"津波")},
    {Contains({u"コメット"}), Gives(u"流星")},
    {Contains({u"メテオ", u"隕石"}), Gives(u"隕石")},
    {Contains({u"竜巻", u"渦巻", u"トルネード", u"サイクロン"}), Gives(u"竜巻")},
    {Contains({u"つらら"}), Gives(u"氷弾")},
    {Contains({u"つぶて"}), Gives(u"岩弾")},
    {Contains({u"吹雪", u"ブリザード", u"アイスストーム"}), Gives(u"吹雪")},
    {Contains({u"ストーム", u"ハリケーン", u"タイフーン", u"台風", u"嵐"}), Gives(u"強風")},
    {Contains({u"ウィンド", u"ウインド", u"風"}), Gives(u"風")},
    {(Contains({u"煙", u"スモーク", u"胞子"}) || EndsWith({u"ガス", u"霧"})) &&
         (Contains({u"毒"}) || ClassHas({u"毒"})),
     {.type = u"煙", .colour = u"緑"}},
    {Contains({u"煙", u"スモーク", u"胞子"}) || EndsWith({u"ガス", u"霧"}), Gives(u"煙")},
    Named(u"火炎弾"),
    {Contains({u"火炎放射"}) || EndsWith({u"火炎"}), {.type = u"火炎放射", .wave = u"AntiShipMissile.wav"}},
    {EndsWith({u"ファイアー", u"ファイヤー", u"ファイア", u"ファイヤ"}) && !ClassHas({u"実"}) &&
         !BeginsWith({u"フル"}) && ClassHas({u"術"}),
     Gives(u"炎投射")},
    {EndsWith({u"ファイアー", u"ファイヤー", u"ファイア", u"ファイヤ"}) && !ClassHas({u"実"}) && !BeginsWith({u"フル"}),
     {.type = u"火炎放射", .wave = u"AntiShipMissile.wav"}},
    {(Contains({u"息"}) || EndsWith({u"ブレス"})) && !ClassHas({u"実"}),
     {.type = u"火炎放射", .wave = u"Breath.wav", .special = Special::ColouredBreath}},
    {Contains({u"エネルギー波"}), {.type = u"波動放射", .wave = u"Beam.wav"}},
    {Contains({u"衝撃"}), {.type = u"波動放射", .colour = u"白", .wave = u"Bazooka.wav"}},
    Named(u"気弾"),
    {Contains({u"ソニックブレード"}), Gives(u"気斬")},
    {ClassHas({u"魔"}) || [](const Strike& s) { return s.unit->IsSpellWeapon(s.w); },
     {.type = u"デフォルト", .wave = u"Whiz.wav"}},
    {[](const Strike& s) { return s.isBeam; }, {.special = Special::BeamCannon}},
    {Contains({u"光線"}), Gives(u"怪光線")},
    Named(u"バルカン"),
    {Contains({u"機銃", u"機関砲"}), Gives(u"機関砲")},
    {Contains({u"チェーンガン", u"ガンランチャー"}), Gives(u"内蔵ガトリング")},
    {Contains({u"マシンキャノン", u"オートキャノン", u"速射砲"}), Gives(u"重機関砲")},
    {Contains({u"ベアリング", u"クレイモア"}), Gives(u"ベアリング")},
    {Contains({u"有線"}), Gives(u"２ＷＡＹ射出")},
    {Contains({u"砲", u"キャノン", u"カノン", u"弾"}) && Contains({u"リニア", u"レール", u"電磁"}),
     {.type = u"キャノン砲", .count = Count::Strikes, .thunder = true}},
    {Contains({u"砲", u"キャノン", u"カノン", u"弾"}), Counted(u"キャノン砲")},
    {{}, Gives(u"デフォルト")},
};

// Size words outrank the number of strikes: a メガ beam with 4 strikes stays 中ビーム. ハイメガ stands above
// メガ, since a name with the first also contains the second.
const Rule<TextView> kBeamCannons[] = {
    {ClassHas({u"Ｍ"}), u"ＭＡＰビーム"},
    {Contains({u"ハイメガ", u"バスター", u"大"}) || BeginsWith({u"ギガ"}), u"大ビーム"},
    {Contains({u"メガ", u"ハイ"}), u"中ビーム"},
    {[](const Strike& s) { return Strikes(s) >= 4; } || Contains({u"対空"}), u"ニードルレーザー連射"},
    {Contains({u"ミニ", u"小"}), u"ニードルレーザー"},
    {Contains({u"ランチャー", u"キャノン", u"カノン", u"砲"}), u"中ビーム"},
    {{}, u"小ビーム"},
};

/// A unit that holds no gun fires what it has built in.
struct Renaming {
    TextView from;
    TextView to;
};
// Types are compared whole, so ビームライフル does not match ダブルビームライフル and the order of rows does not
// matter. A type without a row is handled by BuildInGun.
constexpr Renaming kBuiltInGuns[] = {
    {u"ＭＡＰバスタービームライフル", u"ＭＡＰビーム"},
    {u"バスタービームライフル", u"大ビーム"},
    {u"ダブルビームランチャー", u"２連中ビーム"},
    {u"ビームランチャー", u"中ビーム"},
    {u"ダブルビームライフル", u"２連小ビーム"},
    {u"ビームライフル", u"小ビーム"},
    {u"レーザーマシンガン", u"ニードルレーザー連射"},
    {u"レーザーガン", u"ニードルレーザー"},
    {u"サブマシンガン", u"機関砲"},
    {u"マシンガン", u"機関砲"},
    {u"ヘビーマシンガン", u"重機関砲"},
    {u"ガトリング", u"内蔵ガトリング"},
    {u"ショットガン", u"ベアリング"},
};

// Map attacks.
constexpr TextView kMapPrefixed[] = {
    u"矢",
    u"小型ミサイル",
    u"ミサイル",
    u"スーパーミサイル",
    u"グレネード",
    u"キャノン砲",
    u"大キャノン砲",
    u"ＩＣＢＭ",
    u"シュートカッター",
    u"球電",
    u"氷弾",
    u"火炎弾",
    u"岩弾",
    u"発光",
    u"落雷",
    u"放電",
    u"氷柱",
    u"つらら",
    u"凍結",
    u"吹雪",
    u"風",
    u"強風",
    u"竜巻",
    u"津波",
    u"泡",
    u"音符",
    u"オールレンジ",
    u"煙",
    u"気弾",
    u"連気弾",
    u"気斬",
    u"波動放射",
};
// Types whose map form has a different name, not just the prefix. Several may share one form: 炎投射
// and 火炎放射 both become ＭＡＰ炎.
constexpr Renaming kMapRenamed[] = {
    {u"炎", u"ＭＡＰ炎"},
    {u"炎投射", u"ＭＡＰ炎"},
    {u"火炎放射", u"ＭＡＰ炎"},
    {u"ニードル", u"ＭＡＰニードル"},
    {u"ニードル連射", u"ＭＡＰニードル"},
    {u"投下爆弾", u"ＭＡＰ爆発"},
    {u"重力弾", u"ＭＡＰブラックホール"},
};
// Tested against the weapon's name, not its attack type, and only when neither type table has an
// entry. Without a match the type stays as it is, which suits ＭＡＰビーム, already a map form.
const Rule<Pick> kMapByName[] = {
    {Contains({u"フラッシュ", u"閃光"}), Gives(u"ＭＡＰフラッシュ")},
    {Contains({u"ダーク", u"闇"}), Gives(u"ＭＡＰダークネス")},
    {Contains({u"地震", u"クウェイク", u"クエイク"}), {.type = u"ＭＡＰ地震", .wave = u"Explode(Far).wav"}},
    {Contains({u"核", u"アトミック"}), Gives(u"ＭＡＰ核爆発")},
};

// Returns a pointer into the table, or null when no row has exactly this type.
const Renaming* Find(std::span<const Renaming> table, TextView type) {
    for (const Renaming& row : table) {
        if (row.from == type) return &row;
    }
    return nullptr;
}

/// What the attack shows, as the rules build it up.
struct Attack {
    Text type;
    // Zero keeps the number out of the request.
    int count = 0;
    Text bitmap;
    Text colour;
    Text wave;
    // Shown as a request of its own ahead of the attack; empty means none. Only BeamCannon sets
    // it, so a hand-held gun renamed to 大ビーム has no preparation.
    Text preparation;
    /// Chosen by the hand-held gun rules.
    bool gun = false;
    bool thunder = false;
};

void BeamCannon(Attack& attack, const Strike& strike) {
    // Dereferenced without a check, which relies on the last row of kBeamCannons matching
    // everything.
    attack.type = *FirstMatch(kBeamCannons, strike);
    // A map beam takes neither the preparation nor the double or spread form.
    if (attack.type == u"ＭＡＰビーム") return;
    if (attack.type == u"大ビーム") attack.preparation = u"粒子集中";
    // ツインビームキャノン with 2 strikes gives 中ビーム through キャノン and becomes ２連中ビーム here. The next line
    // replaces the whole type, so a spread beam loses the ２連 again.
    if ((attack.type == u"小ビーム" || attack.type == u"中ビーム") && kDual(strike)) attack.type.insert(0, u"２連");
    if (Contains({u"拡散", u"放射", u"ホーミング", u"誘導"})(strike)) attack.type = u"拡散ビーム";
}

void Take(Attack& attack, const Pick& pick, const Strike& strike) {
    // Empty for the rows with ChargeWithHeld or BeamCannon; the switch below fills it in, so it
    // has to run after this line.
    attack.type = pick.type;
    if (pick.count == Count::Strikes) attack.count = Strikes(strike);
    if (pick.count == Count::Fixed) attack.count = pick.fixed;
    if (!pick.bitmap.empty()) attack.bitmap = pick.bitmap;
    if (!pick.colour.empty()) attack.colour = pick.colour;
    if (!pick.wave.empty()) attack.wave = pick.wave;
    attack.thunder = attack.thunder || pick.thunder;
    switch (pick.special) {
        case Special::None: break;
        // A HeldWeaponType of ランス gives ランス突撃, which is requested as ランス突撃攻撃.
        case Special::ChargeWithHeld: attack.type = Concat(HeldWeaponType, u"突撃"); break;
        case Special::ColouredBreath: {
            const Text element = ElementColor(strike.name, strike.classes);
            // Any other answer is dropped, and the attack keeps the colour it had.
            if (IsOneOf(element, {u"赤", u"青", u"黄", u"緑", u"白", u"黒"})) attack.colour = element;
            break;
        }
        case Special::BeamCannon: BeamCannon(attack, strike); break;
    }
}

bool IsCloseCombat(const Strike& strike) { return ClassHas({u"武", u"突", u"接", u"格"})(strike) && !kThrown(strike); }

// Tries the tables from the closest fit to the loosest: close combat, thrown weapons, guns, then
// kRanged. The strike is taken by value because isBeam is set on it along the way; the caller's
// copy stays unmarked.
Attack ChooseAttack(Strike strike) {
    Attack attack;
    // Changes the attack only on a match, so a table that finds nothing leaves it ready for the
    // next one.
    const auto settledBy = [&](const auto& rules) {
        const Pick* pick = FirstMatch(rules, strike);
        if (pick != nullptr) Take(attack, *pick, strike);
        return pick != nullptr;
    };
    if (IsCloseCombat(strike) && settledBy(kCloseCombat)) return attack;
    if (ClassHas({u"実"})(strike) && settledBy(kThrownWeapons)) return attack;

    // Asked before the gun tables because it chooses between them. The colour goes straight into
    // the attack, where it lasts unless a row brings its own.
    if (BeamColor(strike.name, strike.classes, attack.colour)) {
        // A beam without a gun's name is fired from the unit itself.
        strike.isBeam = true;
        if (kBeamGunWord(strike)) {
            // kBeamGuns ends with a row for everything, so each beam weapon with a gun's name
            // counts as a gun and may be renamed by BuildInGun.
            attack.gun = settledBy(kBeamGuns);
            return attack;
        }
    } else if (settledBy(kGuns)) {
        attack.gun = true;
        return attack;
    }
    // A beam arrives here with isBeam set, without which the BeamCannon row could not match. The
    // result can be ignored, since the last row settles every strike.
    settledBy(kRanged);
    return attack;
}

bool HoldsNoGun(Unit& unit) {
    // Only a unit that moves in the air and nowhere else matches: the text has to be exactly 空. A
    // unit without data goes on to the next test, which counts non-heroes as gunless when the
    // option 等身大基準 is defined.
    if (unit.Data != nullptr && unit.Data->Transportation == u"空") return true;
    return Expression::IsOptionDefined(u"等身大基準") && !unit.IsHero();
}

void BuildInGun(Attack& attack) {
    if (const Renaming* row = Find(kBuiltInGuns, attack.type)) {
        attack.type = row->to;
    } else {
        // A gun without a built-in counterpart, such as クロスボウ or ピストル, keeps its type and is
        // requested with this bitmap name in place of its own.
        attack.bitmap = u"-.bmp";
    }
}

// The type tables come before the name's words, so a weapon already typed as 吹雪 becomes ＭＡＰ吹雪 even
// with 核 in its name. Strike count, bitmap and colour found by the earlier rules are kept for the
// map form.
void SpreadOverMap(Attack& attack, const Strike& strike) {
    if (std::ranges::find(kMapPrefixed, TextView{attack.type}) != std::end(kMapPrefixed)) {
        attack.type.insert(0, u"ＭＡＰ");
    } else if (const Renaming* row = Find(kMapRenamed, attack.type)) {
        attack.type = row->to;
    } else if (const Pick* pick = FirstMatch(kMapByName, strike)) {
        attack.type = pick->type;
        // Of the rows in kMapByName only the earthquake brings a sound; with the others the sound
        // chosen earlier stays.
        if (!pick->wave.empty()) attack.wave = pick->wave;
    }
}

// シュツルムファウスト with 2 strikes gives "実弾発射攻撃 2 Bullet\EFFECT_BazookaBullet01.bmp". Empty parts are
// left out without a placeholder, so a word's position depends on which parts before it are
// present.
Text AttackRequest(const Attack& attack) {
    Text request = Concat(attack.type, u"攻撃");
    if (attack.count > 0) request += Concat(u" ", attack.count);
    for (const Text* word : {&attack.bitmap, &attack.colour, &attack.wave}) {
        if (!word->empty()) request += Concat(u" ", *word);
    }
    return request;
}

void Show(const Attack& attack) {
    if (attack.thunder) {
        Sound::PlayWave(u"Thunder.wav");
        Sleep(300);
    }
    if (!attack.preparation.empty()) {
        // For a red 大ビーム this sends "粒子集中準備 赤" before the attack itself, so both are drawn in the
        // same colour.
        Text request = Concat(attack.preparation, u"準備");
        if (!attack.colour.empty()) request += Concat(u" ", attack.colour);
        RequestAnimation(request);
    }
    RequestAnimation(AttackRequest(attack));
}

}  // namespace

// Chooses the attack, then adjusts it in a fixed order: a gun is first turned into a built-in
// weapon, and only the resulting type is looked up for its map form. The renaming and the map step
// both work on the bare type, before AttackRequest adds 攻撃.
void AttackAnimation(Unit& unit, int w) {
    // Leaves before AttackType is set, so that variable keeps its earlier value under this option.
    if (Expression::IsOptionDefined(u"戦闘アニメ非自動選択")) return RequestAnimation(u"デフォルト攻撃");
    const Text name = unit.WeaponNickname(w);
    const Strike strike{.name = name, .classes = unit.Weapon(w).Class, .unit = &unit, .w = w};
    Attack attack = ChooseAttack(strike);
    if (attack.gun && HoldsNoGun(unit)) BuildInGun(attack);
    if (ClassHas({u"Ｍ"})(strike)) SpreadOverMap(attack, strike);
    // Shared with other code, and set after both renamings so that it names the attack really
    // shown.
    AttackType = attack.type;
    // A colour in the weapon's name has the last word, over that of the beam, the breath's element
    // or the row.
    if (const TextView colour = ColourInName(name); !colour.empty()) attack.colour = colour;
    Show(attack);
}

}  // namespace qel::Effect
