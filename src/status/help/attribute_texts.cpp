/*
 * Writes the explanation of one attribute for a weapon or ability, given a question that holds the
 * code's head, its level, the unit and its main pilot. AttributeCodeText looks the head up in four
 * groups in turn: fixed sentences, sentences that grow under an option, sentences composed by a
 * function, and critical effects with a duration. What none of them knows is tried as 弱, 効 or 剋
 * followed by an attribute. The tables are constant, and the maps over them are built once, at the
 * first question. Having no text and having an empty text are different results, and callers rely
 * on the difference.
 */
#include "status/help/attribute_texts.h"

#include <algorithm>
#include <unordered_map>

#include "base/lists.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "status/help/skill_help_figures.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel::Help {
namespace {

using namespace Figures;
using Compose = Text (*)(const AttributeQuestion&);

// Every game term that a scenario may rename should pass through here or through braces in Expand;
// a term written straight into a sentence stays fixed.
Text T(const AttributeQuestion& q, TextView word) { return Term(word, &q.unit); }
bool Option(TextView name) { return Expression::IsOptionDefined(name); }
double L(const AttributeQuestion& q) { return q.level; }
/// For codes whose text needs a level and that were written without one: the level a code counts
/// as when none is written.
double LevelOrOne(const AttributeQuestion& q) { return q.hasLevel ? q.level : 1; }
// For codes that have a separate sentence without a level: a written level of 0 or less gets that
// sentence too. LevelOrOne differs, since it keeps a written 0 and replaces only a level that is
// absent.
bool PositiveLevel(const AttributeQuestion& q) { return q.hasLevel && q.level > 0; }
// Only the ability's noun is the scenario's to rename; the one for weapons is fixed.
Text Noun(const AttributeQuestion& q) { return q.isAbility ? T(q, u"アビリティ") : Text{u"攻撃"}; }
// The pilot is null with nobody aboard, so it is tested first; such a unit gets the shooting
// wording.
bool UsesMagic(const AttributeQuestion& q) { return q.mainPilot && q.mainPilot->HasMana(); }
/// The name that the main pilot gives a skill kind; the kind itself with nobody aboard.
Text K(const AttributeQuestion& q, TextView kind) {
    return q.mainPilot ? q.mainPilot->SkillName0(Text{kind}) : Text{kind};
}

/// Texts written with the scenario's words in braces, "{ＨＰ}", and the noun of weapons or
/// abilities as "{*}".
Text Expand(const AttributeQuestion& q, TextView pattern) {
    // Copies the pattern piece by piece, with `at` marking the first character not yet handled. In
    // "{ＨＰ}に" the braces are at 0 and 3, the word is the two characters between them, and copying
    // resumes at 4.
    Text text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find(u'{', at);
        const std::size_t close = open == TextView::npos ? TextView::npos : pattern.find(u'}', open);
        // Reached when no brace is left or when one is never closed: the rest is copied as it
        // stands, brace included, and the loop ends.
        if (close == TextView::npos) {
            text += pattern.substr(at);
            break;
        }
        text += pattern.substr(at, open - at);
        const TextView word = pattern.substr(open + 1, close - open - 1);
        // The replacement goes straight into the result and is not scanned again, so braces inside
        // a scenario's word would be shown literally.
        text += word == u"*" ? Noun(q) : T(q, word);
        at = close + 1;
    }
    return text;
}

/// Texts that read the scenario's words at most: for weapons, and for abilities where they differ.
struct WordedRow {
    TextView code;
    // A pattern for Expand, so words in braces are replaced.
    TextView text;
    // Left empty, abilities get the same text as weapons.
    TextView abilityText = {};
};

// A code belongs in just one of the four tables. This one is asked first, so a code repeated in a
// later table would never be reached there.
constexpr WordedRow kWorded[] = {
    {u"Ｐ", u"射程にかかわらず移動後に使用可能。"},
    {u"Ｑ", u"射程にかかわらず移動後は使用不能。"},
    {u"攻", u"攻撃時にのみ使用可能。"},
    {u"反", u"反撃時にのみ使用可能。"},
    {u"武", u"この武器を使って実弾攻撃などを切り払うことが可能。切り払いの対象になる。"},
    {u"突", u"切り払いの対象になる。"},
    {u"接", u"投げ技等、相手に密着して繰り出す格闘戦攻撃。;切り払い無効。"},
    {u"Ｊ", u"ジャンプ攻撃時の地形適応を指定したレベルだけ上げる。"},
    {u"Ｂ", u"対ビーム用防御能力の対象になる。"},
    {u"無", u"バリアやフィールドなどの防御能力の効果を無視してダメージを与える。"},
    {u"浸", u"シールド防御を無視してダメージを与える。"},
    {u"破", u"シールド防御の効果を半減させる。"},
    {u"封", u"特定の弱点を持つ敵にのみ有効な武装。弱点をついたときにのみダメージを与えることが出来る。"},
    {u"限",
     u"特定の弱点を持つ敵にのみ有効な武装。限定属性以降に指定した属性で;"
     u"弱点をついたときにのみダメージを与えることが出来る。"},
    {u"殺", u"相手を一撃で倒せる場合にのみ有効な攻撃。;相手は防御＆シールド防御出来ない。"},
    {u"♂", u"男性にのみ有効。"},
    {u"♀", u"女性にのみ有効。"},
    {u"Ｃ", u"チャージコマンドを使用してチャージ完了の状態にならないと使用不能。"},
    {u"永", u"切り払いや迎撃されない限り弾数が減少しない。"},
    {u"視", u"視覚に働きかける攻撃。盲目状態のユニットには効かない。"},
    {u"消", u"使用後に1ターン消耗状態に陥り、回避・反撃不能。"},
    {u"自", u"使用後に自爆。"},
    {u"間", u"視界外などから間接的に攻撃を行うことにより相手の反撃を封じる武器。"},
    {u"Ｍ直", u"上下左右の一方向に対する直線状の効果範囲を持つ。"},
    {u"Ｍ拡", u"上下左右の一方向に対する幅３マスの直線状の効果範囲を持つ。"},
    {u"Ｍ扇", u"上下左右の一方向に対する扇状の効果範囲を持つ。;扇の広がり方の度合いはレベルによって異なる。"},
    {u"Ｍ全", u"ユニットの周り全域に対する効果範囲を持つ。"},
    {u"Ｍ投", u"指定した地点を中心とした一定範囲の効果範囲を持つ。"},
    {u"Ｍ移", u"使用後に指定した地点までユニットが移動し、ユニットが通過した場所が効果範囲になる。"},
    {u"Ｍ線", u"指定した地点とユニットを結ぶ直線が効果範囲になる。"},
    {u"識", u"効果範囲内にいる味方ユニットを自動的に識別し、敵のみにダメージを与える。"},
    {u"即", u"クリティカル発生時に相手を即死させる。"},
    {u"先", u"反撃時でも相手より先に攻撃する。"},
    {u"後", u"反撃時ではない場合も相手より後に攻撃する。"},
    {u"引", u"クリティカル発生時に相手ユニットを隣接するマスまで引き寄せる。"},
    {u"精", u"精神に働きかける攻撃。性格が「機械」のユニットには効かない。シールドを無効化。"},
    {u"援", u"自分以外のユニットに対してのみ使用可能。"},
    {u"習", u"クリティカル発生時に相手の持つ技を習得出来る。;ただし、習得可能な技を相手が持っていなければ無効。"},
    {u"化", u"クリティカル発生時に相手ユニットに変身する。;ただし、既に変身している場合は使用できない。"},
    {u"重", u"重力を使った攻撃。"},
    {u"機", u"機械(ロボット、アンドロイド)に対し特に有効な攻撃。"},
    {u"感", u"エスパー(超能力者)に対し特に有効な攻撃。"},
    {u"竜", u"竜族(ドラゴン)に対し特に有効な武器。"},
    {u"禁", u"現在の状況下では使用することが出来ません。"},
    {u"散", u"相手から２マス以上離れていると命中率が上昇し、与えるダメージが減少する。"},
    {u"格", u"パイロットの{格闘}を使って攻撃力を算出。"},
    {u"体", u"生命力を攻撃力に換える攻撃。ユニットの{ＨＰ}によって攻撃力が変化する。"},
    {u"吸", u"与えたダメージの１／４を吸収し、自分の{ＨＰ}に変換。"},
    {u"減", u"{ＨＰ}にダメージを与えると同時に相手の{ＥＮ}を減少させる。"},
    {u"奪", u"{ＨＰ}にダメージを与えると同時に相手の{ＥＮ}を減少させ、減少させた{ＥＮ}の半分を自分のものにする。"},
    {u"斉", u"弾数制の武器全ての弾数を消費して攻撃を行う。", u"回数制の{アビリティ}全ての使用回数を消費する。"},
    {u"音", u"声などの音を使った攻撃であることを示す｡沈黙状態の時には使用不能｡ ",
     u"声などの音を使った{アビリティ}であることを示す｡沈黙状態の時には使用不能｡ "},
    {u"除", u"クリティカル発生時に相手にかけられた{アビリティ}による特殊効果を打ち消す。",
     u"{アビリティ}実行時に、それまでに相手にかけられていた{アビリティ}による特殊効果が解除される。"},
    {u"忍",
     u"物音を立てずに攻撃し、ステルス状態の際に{ＣＴ率}に+10のボーナス。"
     u"一撃で相手を倒した場合は自分から攻撃をかけてもステルス状態が維持される。"},
    {u"盗",
     u"クリティカル発生時に敵から持ち物を盗む。;盗めるものは通常は{資金}(普通に倒した時の半分の額)だが、"
     u"相手によってはアイテムを入手することもある。"},
    {u"固",
     u"パイロットの{気力}や攻撃力、防御側の{装甲}にかかわらず武器の攻撃力と同じダメージを与える攻撃。"
     u"ただし、ユニットランクが上がっても攻撃力は増えない。{スペシャルパワー}や{地形適応}によるダメージ修正は有効。"},
    {u"写",
     u"クリティカル発生時に相手ユニットに変身する。;ただし、既に変身している場合は使用できない。"
     u"また、相手と２段階以上{サイズ}が異なる場合は無効。"},
    {u"魔", u"魔力を帯びた攻撃。", u"魔法による{アビリティ}。"},
    {u"時", u"時の流れを操る{*}。"},
    {u"瀕", u"瀕死時にのみ使用可能な{*}。"},
    {u"ラ", u"ラーニングが可能な{*}。"},
    {u"地", u"大地の力を借りた{*}。"},
    {u"水", u"水を使った{*}。"},
    {u"火", u"火を使った{*}。"},
    {u"風", u"風を使った{*}。"},
    {u"冷", u"冷気による{*}。"},
    {u"雷", u"電撃による{*}。"},
    {u"光", u"光の力を使った{*}。"},
    {u"闇", u"闇の力を使った{*}。"},
    {u"聖", u"聖なる力を借りた{*}。"},
    {u"死", u"死の力を使った{*}。"},
    {u"木", u"樹木の力を借りた{*}。"},
    {u"銃", u"銃を使った攻撃。"},
    {u"剣", u"剣を使った攻撃。"},
    {u"刀", u"刀を使った攻撃。"},
    {u"槍", u"槍を使った攻撃。"},
    {u"斧", u"斧を使った攻撃。"},
    {u"弓", u"弓を使った攻撃。"},
};

/// Guided and area attacks, whose texts grow a sentence under an option of the battle rules.
struct OptionRow {
    // These texts are joined without Expand, unlike those in kWorded and kEffects: braces written
    // here would reach the player.
    TextView code;
    TextView before;
    // The name of the option that must be defined for optionText to appear between the other two
    // parts.
    TextView option;
    // Where `after` follows, this may end in a linking word such as また、, so the sentence has to
    // read correctly both with it and without it.
    TextView optionText;
    TextView after = {};
};

constexpr OptionRow kOptional[] = {
    {u"実", u"切り払いと迎撃の対象になる。", u"距離修正", u"長距離の敵を攻撃する際もダメージが低下しない。"},
    {u"Ｈ", u"レーダー等でターゲットを追尾する攻撃。;", u"距離修正", u"長距離の敵を攻撃する際も命中率が低下しないが、",
     u"ＥＣＭによる影響を強く受ける。攻撃側が撹乱等の状態に陥っても命中率が低下しない。"},
    {u"追", u"自己判断能力を持ち、ターゲットを追尾する攻撃。;", u"距離修正",
     u"長距離の敵を攻撃する際も命中率が低下しない。また、", u"攻撃側が撹乱等の状態に陥っても命中率が低下しない。"},
    {u"有", u"有線による誘導でターゲットを追尾する攻撃。;", u"距離修正",
     u"長距離の敵を攻撃する際も命中率が低下しない。また、",
     u"ＥＣＭによる影響を受けない。しかし、スペシャルパワーやアイテムの効果によって射程が増加しない。"},
    {u"誘", u"電波妨害を受けない特殊な手段による誘導でターゲットを追尾する攻撃。;", u"距離修正",
     u"長距離の敵を攻撃する際も命中率が低下しない。また、", u"ＥＣＭによる影響を受けない。"},
    {u"爆", u"爆発によりダメージを与える攻撃。;", u"距離修正", u"長距離の敵を攻撃する際もダメージが低下しない。"},
    {u"空", u"空中にいるターゲットを攻撃することを目的とした攻撃。", u"高度修正",
     u"地上から空中にいる敵を攻撃する際に命中率が低下しない。"},
};

// Pilot statistics and skills.

TextView ShootingWord(const AttributeQuestion& q) { return UsesMagic(q) ? u"魔力" : u"射撃"; }
// The statistic is 魔力 when the main pilot has mana and 射撃 otherwise, and that word is then
// replaced by the scenario's term.
Text Shooting(const AttributeQuestion& q) {
    return Concat(u"パイロットの", T(q, ShootingWord(q)), u"を使って攻撃力を算出。");
}
// The opening sentence and the statistic named after it depend on the same test, so the two cannot
// disagree about magic and shooting.
Text Combined(const AttributeQuestion& q) {
    return Concat(UsesMagic(q) ? u"格闘と魔法の両方を使った攻撃。" : u"格闘と射撃の両方を使った攻撃。", u"パイロットの",
                  T(q, u"格闘"), u"と", T(q, ShootingWord(q)), u"の", u"平均値を使って攻撃力を算出する。");
}
// The kind goes through K and not T, because a pilot may have a name of its own for the skill.
Text SkillPower(const AttributeQuestion& q, TextView kind) {
    return Concat(u"パイロットの", K(q, kind), u"レベルによって攻撃力が変化。");
}
Text AuraArt(const AttributeQuestion& q) { return SkillPower(q, u"オーラ"); }
Text PsychicArt(const AttributeQuestion& q) { return SkillPower(q, u"超能力"); }
// Not built on SkillPower, whose sentence speaks of the skill's level; this one names the rate
// itself.
Text SyncArt(const AttributeQuestion& q) { return Concat(u"パイロットの", K(q, u"同調率"), u"によって攻撃力が変化。"); }
// The optional clause ends in また、 and therefore has to stand before the sentence about ＥＣＭ.
Text MindGuided(const AttributeQuestion& q) {
    return Concat(u"パイロットの", K(q, u"超感覚"), u"レベルによって射程が変化。",
                  Option(u"距離修正") ? u"距離による命中率低下がない。また、" : u"", u"ＥＣＭによる影響を受けない。");
}
Text Purifying(const AttributeQuestion& q) { return Concat(u"敵の", K(q, u"再生"), u"能力を無効化。"); }
/// A hidden skill is still named by its kind.
Text ShownTechnique(const AttributeQuestion& q, TextView kind) {
    const Text shown = K(q, kind);
    return shown == u"非表示" ? Text{kind} : shown;
}
// Weapons get the cost and the silence rule; abilities get a sentence about power between the two.
Text SpellArt(const AttributeQuestion& q) {
    return Concat(ShownTechnique(q, u"術"), u"技能によって", T(q, u"ＥＮ"), u"消費量が減少。",
                  q.isAbility ? Concat(u";パイロットの", T(q, u"魔力"), u"によって威力が増減する。") : Text{},
                  u";沈黙状態の時には使用不能｡");
}
Text FeatArt(const AttributeQuestion& q) {
    return Concat(ShownTechnique(q, u"技"), u"技能によって", T(q, u"ＥＮ"), u"消費量が減少。");
}

// Upgrades, costs and counts from the level.

Text LowUpgrade(const AttributeQuestion& q) {
    // The sentence without a level says half, the same as level 5. Any written level counts, at 10
    // percent each: level 7 gives 70.
    if (!q.hasLevel) return u"ユニットランクや特殊能力による攻撃力上昇が通常の半分。";
    return Concat(u"ユニットランクや特殊能力による攻撃力上昇が", Figure(10 * L(q)), u"％になる。");
}
// The same scale as LowUpgrade, but the sentence speaks only of the unit's rank and not of special
// abilities.
Text LowRank(const AttributeQuestion& q) {
    if (!q.hasLevel) return u"ユニットランクによる攻撃力上昇が通常の半分。";
    return Concat(u"ユニットランクによる攻撃力上昇が", Figure(10 * L(q)), u"％になる。");
}
Text Piercing(const AttributeQuestion& q) {
    if (!PositiveLevel(q)) return Concat(u"相手の", T(q, u"装甲"), u"を半分とみなしてダメージ計算を行う。");
    // Each level takes a tenth off the armour counted: level 3 leaves 70 percent. Level 5 would
    // equal the half named in the sentence without a level.
    return Concat(u"相手の", T(q, u"装甲"), u"を本来の", Figure(100 - 10 * L(q)),
                  u"％の値とみなしてダメージ計算を行う。");
}
// Five points for each level: 5 without a level, 15 at level 3.
Text MoraleCost(const AttributeQuestion& q) { return Concat(u"使用時に気力", Figure(5 * LevelOrOne(q)), u"を消費。"); }
// Serves both 霊 and プ, at the same five points a level; the word for what is spent comes from the
// pilot's skill name.
Text PlanaCost(const AttributeQuestion& q) {
    return Concat(u"使用時に", Figure(5 * LevelOrOne(q)), K(q, u"霊力"), u"を消費。");
}
Text HPCost(const AttributeQuestion& q) {
    // A tenth of the maximum for each level, rounded before the division, which then drops the
    // fraction. With a maximum of 3456, level 2 gives 6912 and so 691; without a level it is 345.
    const int lost = Rounded(LevelOrOne(q) * q.unit.MaxHP()) / 10;
    return Concat(u"使用時に", Figure(lost), u"の", T(q, u"ＨＰ"), u"を失う。");
}
Text MoneyCost(const AttributeQuestion& q) {
    // The level is rounded to a whole number and held at 1 or more, so the price is never below
    // one share. With a unit value of 5000, level 2 costs 1000, and both no level and level 0 cost
    // 500.
    const int factor = q.hasLevel ? std::max(Rounded(L(q)), 1) : 1;
    return Concat(u"使用時に", Figure(MulDiv(factor, q.unit.Value(), 10)), u"の", T(q, u"資金"), u"が必要。;",
                  T(q, u"資金"), u"が足りない場合は使用不可。");
}
// Abilities return early because only weapons turn the energy into damage. A weapon with a
// positive level also gets the formula, in which what is left beyond the required amount is
// multiplied by that level.
Text AllEnergy(const AttributeQuestion& q) {
    const Text en = T(q, u"ＥＮ");
    if (q.isAbility) return Concat(u"使用後に", en, u"が0になる。");
    if (!PositiveLevel(q)) return Concat(u"全", en, u"を使って攻撃し、使用後にＥＮが0になる。");
    return Concat(u"全", en, u"を使って攻撃し、使用後に", en, u"が0になる。;", u"(残り", en, u"－必要", en, u")×",
                  WideFigure(L(q)), u"だけ攻撃力が上昇。");
}
// Sharing goes by equal level, so the second sentence appears only when a positive level is
// written.
Text Shared(const AttributeQuestion& q) {
    if (q.isAbility) {
        const Text ability = T(q, u"アビリティ");
        return Concat(
            u"複数の", ability, u"で使用回数を共有していることを示す。",
            PositiveLevel(q) ? Concat(u";同レベルの使用回数共有", ability, u"間で使用回数を共有している。") : Text{});
    }
    return Concat(u"複数の武器で弾薬を共有していることを示す。",
                  PositiveLevel(q) ? u";同レベルの弾薬共有武器間で弾薬を共有している。" : u"");
}

/// What else a recharging weapon or ability takes out of use with it.
Text LinkedRecharge(const AttributeQuestion& q) {
    // Two separate links are checked, by equal nickname and by sharing, and both sentences may
    // appear.
    const Unit& u = q.unit;
    Text text;
    const int count = q.isAbility ? u.CountAbility() : u.CountWeapon();
    // Weapons and abilities are numbered from 1, so the count itself is a valid position.
    for (int other = 1; other <= count; ++other) {
        // Without this the entry would match its own nickname and the sentence would always
        // appear.
        if (other == q.index) continue;
        const Text nick = q.isAbility ? u.AbilityNickname(other) : u.WeaponNickname(other);
        if (nick != q.nick) continue;
        text += q.isAbility ? Concat(u"同名の", T(q, u"アビリティ"), u"も連動して使用不能になる。")
                            : Text{u"同名の武器も連動して使用不能になる。"};
        // The sentence is the same however many others carry the nickname, so one match is enough.
        break;
    }
    if (q.isAbility) {
        // The class 共 alone does not bring the sentence: the entry's own Stock must also be 0.
        // Weapons follow the same rule with Bullet.
        if (u.Ability(q.index).Stock == 0 && u.IsAbilityClassifiedAs(q.index, u"共"))
            text += Concat(u"同レベルの使用回数共有", T(q, u"アビリティ"), u"も連動して使用不能になる。");
    } else if (u.Weapon(q.index).Bullet == 0 && u.IsWeaponClassifiedAs(q.index, u"共")) {
        text += u"同レベルの弾薬共有武器も連動して使用不能になる。";
    }
    return text;
}
// The level is the number of turns, 1 when none is written.
Text Recharge(const AttributeQuestion& q) {
    return Concat(u"使用すると", Figure(LevelOrOne(q)), u"ターン後に再チャージが完了するまで使用不能。",
                  LinkedRecharge(q));
}
Text Burst(const AttributeQuestion& q) {
    // The level is the number of strikes. The damage formula below is only shown to the player;
    // nothing here calculates it.
    return Concat(Figure(LevelOrOne(q)), u"回連続して攻撃を行う。;",
                  u"攻撃によって与えるダメージは下記の式で計算される。;", u"  通常のダメージ量 × 命中回数 ／ 攻撃回数");
}
Text Repeat(const AttributeQuestion& q) { return Concat(Figure(Chance(LevelOrOne(q))), u"%の確率で再攻撃。"); }
// Ten percent for each level: 10 without a level, 30 at level 3.
Text Difficult(const AttributeQuestion& q) { return Concat(Figure(10 * LevelOrOne(q)), u"%の確率で失敗する。"); }
Text Critical(const AttributeQuestion& q) {
    // The bonus for one level. Two levels are added to the written one: no level gives (1 + 2) *
    // 25 + 100 = 175 percent, or 130 with the option; level 2 gives 200 or 140.
    const int step = Option(u"ダメージ倍率低下") ? 10 : 25;
    return Concat(u"クリティカル発生時に通常の ", Figure((LevelOrOne(q) + 2) * step + 100), u"% のダメージを与える。");
}
// The share that remains, not the share lost: level 1, or no level, leaves 3/4. The level is
// rounded first, and one outside 1 to 3 gives an empty word.
TextView Fraction(const AttributeQuestion& q) {
    switch (Rounded16(LevelOrOne(q))) {
        case 1: return u"3/4";
        case 2: return u"1/2";
        case 3: return u"1/4";
        default: return u"";
    }
}
Text Decay(const AttributeQuestion& q, TextView pool) {
    return Concat(u"クリティカル発生時に敵の", T(q, pool), u"を現在値の ", Fraction(q), u" まで減少させる。");
}
Text HPDecay(const AttributeQuestion& q) { return Decay(q, u"ＨＰ"); }
Text ENDecay(const AttributeQuestion& q) { return Decay(q, u"ＥＮ"); }
// `lowered` and `raised` are the ends of the sentence after the number. No level means 10 points,
// as level 2 does. A negative level turns the effect round and the sign moves into the words:
// level -3 reads as 15 with `raised`.
Text MoraleDrain(const AttributeQuestion& q, TextView lowered, TextView raised) {
    const Text morale = T(q, u"気力");
    if (!q.hasLevel) return Concat(u"相手の", morale, u"を10", lowered);
    if (L(q) >= 0) return Concat(u"相手の", morale, u"を", Figure(Rounded16(5 * L(q))), lowered);
    return Concat(u"相手の", morale, u"を", Figure(Rounded16(-5 * L(q))), raised);
}
Text Demoralise(const AttributeQuestion& q) { return MoraleDrain(q, u"低下させる。", u"増加させる。"); }
// Who gains also turns with the sign: the attacker absorbs half of a loss, or gives half of an
// increase.
Text MoraleAbsorb(const AttributeQuestion& q) {
    return MoraleDrain(q, u"低下させ、その半分を吸収する。", u"増加させ、その半分を与える。");
}
// Has no fallback for a missing level; Blow and Doom call it only after PositiveLevel has held.
Text WideCount(const AttributeQuestion& q) { return WideFigure(Rounded16(L(q))); }
// The two sentences describe different rules. Without a positive level the target moves one
// square, and only on a critical hit. With one it is always moved that far, and a critical hit
// adds a square: level 2 gives 2, or 3 on a critical.
Text Blow(const AttributeQuestion& q, TextView limit) {
    if (!PositiveLevel(q)) return Concat(u"クリティカル発生時に相手ユニットを１マス吹き飛ばす。", limit);
    return Concat(u"相手ユニットを", WideCount(q), u"マス吹き飛ばす。;", u"クリティカル発生時は吹き飛ばし距離＋１。",
                  limit);
}
Text BlowAway(const AttributeQuestion& q) { return Blow(q, u""); }
// The limit is a temporary text passed as a view. It lives until Blow has returned a text of its
// own, so Blow must not keep the view.
Text KnockBack(const AttributeQuestion& q) { return Blow(q, Concat(T(q, u"サイズ"), u"制限あり。")); }
// For codes that have no sentence of their own for a missing level, which then counts as 1.
Text WideLevelOrOne(const AttributeQuestion& q) { return WideFigure(Rounded16(LevelOrOne(q))); }
Text Teleport(const AttributeQuestion& q) {
    return Concat(u"クリティカル発生時に相手ユニットを", WideLevelOrOne(q),
                  u"マス強制テレポートさせる。テレポート先はランダムに選ばれる。");
}
// Without a positive level the critical hit sets the value to 1 at once; with one it starts a
// countdown of that many turns.
Text Doom(const AttributeQuestion& q) {
    if (!PositiveLevel(q)) return Concat(u"クリティカル発生時に相手の", T(q, u"ＨＰ"), u"を１にする。");
    return Concat(u"クリティカル発生時に相手を「死の宣告」状態にし、", WideCount(q), u"ターン後に", T(q, u"ＨＰ"),
                  u"を１にする。");
}
Text LevelBound(const AttributeQuestion& q) {
    return Concat(u"相手のメインパイロットのレベルが", WideLevelOrOne(q), u"の倍数の場合にのみ有効な", Noun(q), u"。");
}
Text MinimumRange(const AttributeQuestion& q) { return Concat(u"最小射程が", WideLevelOrOne(q), u"になる。"); }

// Partners and forms.

/// A unit definition's shown name, else the word as written.
Text UnitNickname(TextView name) {
    // A name without a unit definition is no error here and is shown as it was written.
    const UnitData* data = Qel::UnitDefList().Item(name);
    return data ? data->Nickname() : Text{name};
}
// The partners come from the unit's 合体技 feature whose data begins with the name of this weapon or
// ability. The comparison uses the name and not the nickname that the player sees.
Text Combination(const AttributeQuestion& q) {
    Unit& u = q.unit;
    const Text* partners = nullptr;
    // The loop stops at the first match, so a second feature for the same name has no effect.
    for (int i = 1; i <= u.CountFeature() && !partners; ++i)
        if (u.Feature(i) == u"合体技" && LIndex(u.FeatureData(i), 1) == q.name) partners = &u.FeatureData(i);
    if (!partners) {
        // The error is reported and an empty text returned, not nullopt: AttributeHelpMessage
        // recognises that pair and shows no help at all.
        View().ErrorMessage(Concat(u.Name(), u"の合体技「", q.name, u"」に対応した合体技能力がありません"));
        return {};
    }
    const Text data = *partners;  // the nicknames below may run script
    // The first element is the attack's own name, so two elements mean exactly one partner.
    if (LLength(data) == 2) {
        const Text partner = UnitNickname(LIndex(data, 2));
        // A partner with the same nickname as this unit is introduced with 他の, or the sentence
        // would seem to name the unit itself.
        return Concat(partner != u.Nickname() ? partner : Concat(u"他の", partner), u"と協力して行う技。");
    }
    Text text = u"以下のユニットと協力して行う技。;";
    // Starts at 2 to skip the attack's name.
    for (int i = 2; i <= LLength(data); ++i) text += Concat(UnitNickname(LIndex(data, i)), u"  ");
    return text;
}
// The target form comes from the 変形技 feature that begins with this name. Failing that, it is the
// first element of ノーマルモード.
Text Transformation(const AttributeQuestion& q) {
    Unit& u = q.unit;
    Text form;
    if (u.IsFeatureAvailable(u"変形技")) {
        for (int i = 1; i <= u.CountFeature(); ++i) {
            // Other features, and 変形技 features for other attacks, are passed over; the first that
            // matches decides.
            if (u.Feature(i) != u"変形技" || LIndex(u.FeatureData(i), 1) != q.name) continue;
            form = Text{LIndex(u.FeatureData(i), 2)};
            break;
        }
    }
    // Covers both a unit without the feature and one whose 変形技 features name other attacks only.
    if (form.empty()) form = Text{LIndex(u.FeatureData(u"ノーマルモード"), 1)};
    if (const UnitData* data = Qel::UnitDefList().Item(form)) {
        const Text nickname = data->Nickname();
        // When both forms have the same nickname the definition's name is kept, since the text
        // would otherwise say that the unit changes into itself.
        if (nickname != u.Nickname()) form = nickname;
    }
    return Concat(u"使用後に", form, u"へ変化する。");
}

struct ComposedRow {
    TextView code;
    // Gets the whole question, since some of these need the unit, the name or the position and not
    // only the level.
    Compose compose;
};

// 霊 and プ share one function; the other codes have one each.
constexpr ComposedRow kComposed[] = {
    {u"射", Shooting},       {u"複", Combined},   {u"オ", AuraArt},      {u"超", PsychicArt},   {u"シ", SyncArt},
    {u"サ", MindGuided},     {u"浄", Purifying},  {u"術", SpellArt},     {u"技", FeatArt},      {u"Ｒ", LowUpgrade},
    {u"改", LowRank},        {u"貫", Piercing},   {u"気", MoraleCost},   {u"霊", PlanaCost},    {u"プ", PlanaCost},
    {u"失", HPCost},         {u"銭", MoneyCost},  {u"尽", AllEnergy},    {u"共", Shared},       {u"Ａ", Recharge},
    {u"連", Burst},          {u"再", Repeat},     {u"難", Difficult},    {u"痛", Critical},     {u"衰", HPDecay},
    {u"滅", ENDecay},        {u"脱", Demoralise}, {u"Ｄ", MoraleAbsorb}, {u"吹", BlowAway},     {u"Ｋ", KnockBack},
    {u"転", Teleport},       {u"告", Doom},       {u"対", LevelBound},   {u"小", MinimumRange}, {u"合", Combination},
    {u"変", Transformation},
};

// Special effects of critical hits: a lead, how long the effect lasts, and its ending.

struct EffectRow {
    TextView code;
    // Everything before the duration. As the duration is inserted between this and the ending, the
    // lead has to stop right after its particle and the ending has to supply the verb.
    TextView lead;
    TextView ending;
    /// The level of a code written without one, or 0 where such a code has its own sentence.
    int defaultLevel;
    // The complete sentence for a code without a level, with no duration in it. Rows with a
    // default level of 0 need it, or the text would say that the effect lasts for the battle only.
    TextView withoutLevel = {};
};

constexpr TextView kOnCritical = u"クリティカル発生時に相手を";

// 縛 without a level joins kOnCritical, two turns and 行動不能にする。; 縛 with level 4 says four turns
// instead.
constexpr EffectRow kEffects[] = {
    {u"縛", kOnCritical, u"行動不能にする。", 2},
    {u"Ｓ", kOnCritical, u"行動不能にする。", 1},
    {u"劣", u"クリティカル発生時に相手の装甲を", u"半減させる。", 0, u"クリティカル発生時に相手の装甲を半減させる。"},
    {u"中", u"クリティカル発生時に相手が持つバリア等の防御能力を", u"無効化する。", 1},
    {u"石", kOnCritical, u"石化させる。", 0, u"クリティカル発生時に相手を石化させる。"},
    {u"凍", kOnCritical, u"凍らせる。;凍結した相手は{装甲}が半減するが、ダメージを与えると凍結は解除される。", 3},
    {u"痺", kOnCritical, u"麻痺させる。", 3},
    {u"眠", kOnCritical,
     u"眠らせる。;眠った相手への攻撃のダメージは１.５倍になるが、睡眠も解除される。;性格が機械の敵には無効。", 3},
    {u"乱", kOnCritical, u"混乱させる。", 3},
    {u"魅", kOnCritical, u"魅了する。", 3},
    {u"憑", kOnCritical, u"乗っ取って支配する。", 0, u"クリティカル発生時に相手を乗っ取って支配する。"},
    {u"盲", kOnCritical, u"盲目にする。", 3},
    {u"毒", kOnCritical, u"毒状態にする。", 3},
    {u"撹", kOnCritical, u"撹乱する。", 2},
    {u"恐", kOnCritical, u"恐怖に陥れる。", 3},
    {u"不", kOnCritical, u"攻撃不能にする。", 1},
    {u"止", kOnCritical, u"移動不能にする。", 1},
    {u"黙", kOnCritical, u"沈黙状態にする。", 3},
    {u"低攻", u"クリティカル発生時に相手の攻撃力を", u"低下させる。", 3},
    {u"低防", u"クリティカル発生時に相手の{装甲}を", u"低下させる。", 3},
    {u"低運", u"クリティカル発生時に相手の{運動性}を", u"低下させる。", 3},
    {u"低移", u"クリティカル発生時に相手の{移動力}を", u"低下させる。。", 3},
    {u"踊", kOnCritical, u"踊らせる。", 3},
    {u"狂", kOnCritical, u"狂戦士状態にする。", 3},
    {u"害", kOnCritical, u"自己回復不能状態にする。", 0, u"クリティカル発生時に相手の自己回復能力を破壊する。"},
    {u"ゾ", kOnCritical, u"ゾンビ状態にする。", 0, u"クリティカル発生時に相手をゾンビ状態にする。"},
};

// A level of 0 or less means that the effect lasts for the current battle only, and no number is
// shown.
Text Duration(double level) {
    return level > 0 ? Concat(WideFigure(Rounded16(level)), u"ターン") : Text{u"その戦闘中のみ"};
}

Text Effect(const AttributeQuestion& q, TextView lead, TextView ending, int defaultLevel, TextView withoutLevel) {
    // Only a level that is absent leads here. 石 alone gets its own sentence, while 石 with a
    // written level 0 goes on and is said to last for the battle.
    if (!q.hasLevel && !withoutLevel.empty()) return Expand(q, withoutLevel);
    const double level = q.hasLevel ? q.level : defaultLevel;
    return Concat(Expand(q, lead), Duration(level), Expand(q, ending));
}

/// What 剋 takes out of use, by the attribute that follows it.
Text HinderedArts(TextView attribute) {
    // Arts that have a name of their own, which replaces the general wording about weapons and
    // abilities of an attribute.
    constexpr std::pair<TextView, TextView> kArts[] = {
        {u"オ", u"オーラ"}, {u"超", u"超能力"}, {u"シ", u"同調率"}, {u"サ", u"超感覚、知覚強化"},
        {u"霊", u"霊力"},   {u"術", u"術"},     {u"技", u"技"},
    };
    // Only the whole attribute matches: 剋術 names 術, while 剋火 falls through to the weapons and
    // abilities of the 火 attribute.
    for (const auto& [code, arts] : kArts)
        if (attribute == code) return Text{arts};
    return Concat(attribute, u"属性の武器、アビリティ");
}

/// 弱, 効 and 剋 followed by an attribute: weakness, effectiveness or a ban given on a critical hit.
std::optional<Text> AttributeEffect(const AttributeQuestion& q) {
    const TextView head = q.head;
    // Taking the attribute off below needs at least one character.
    if (head.empty()) return std::nullopt;
    // A view into the question's head, so it must not outlive the question; Effect copies it into
    // the text it returns.
    const TextView attribute = head.substr(1);
    const Text ending = u"付加する。";
    // 弱火 with level 2 gives a weakness to 火 for two turns. Without a level each of the three heads
    // counts as 3, and since none has a sentence without a level, a duration is always stated.
    if (head.starts_with(u"弱"))
        return Effect(q, Concat(u"クリティカル発生時に相手に", attribute, u"属性に対する弱点を"), ending, 3, {});
    if (head.starts_with(u"効"))
        return Effect(q, Concat(u"クリティカル発生時に相手に", attribute, u"属性に対する有効を"), ending, 3, {});
    if (head.starts_with(u"剋"))
        return Effect(q, Concat(u"クリティカル発生時に相手の", HinderedArts(attribute), u"を"), u"使用不能にする。", 3,
                      {});
    // The code is unknown to every table and has none of the three heads.
    return std::nullopt;
}

// Keys and row pointers refer to the constant tables, which last for the whole run, so nothing is
// copied or freed.
struct CodeIndex {
    std::unordered_map<TextView, const WordedRow*> worded;
    std::unordered_map<TextView, const OptionRow*> optional;
    std::unordered_map<TextView, Compose> composed;
    std::unordered_map<TextView, const EffectRow*> effects;
};

const CodeIndex& Index() {
    // Built by the first call and never changed afterwards. Within a table the first row of a code
    // wins, as emplace does not overwrite.
    static const CodeIndex index = [] {
        CodeIndex built;
        for (const WordedRow& row : kWorded) built.worded.emplace(row.code, &row);
        for (const OptionRow& row : kOptional) built.optional.emplace(row.code, &row);
        for (const ComposedRow& row : kComposed) built.composed.emplace(row.code, row.compose);
        for (const EffectRow& row : kEffects) built.effects.emplace(row.code, &row);
        return built;
    }();
    return index;
}

}  // namespace

// The head is looked up without its level and must match a key entirely. nullopt tells the caller
// that there is no explanation; an empty text comes from a combination whose feature was not
// found.
std::optional<Text> AttributeCodeText(const AttributeQuestion& q) {
    const CodeIndex& index = Index();
    if (const auto row = index.worded.find(q.head); row != index.worded.end()) {
        const WordedRow& r = *row->second;
        return Expand(q, q.isAbility && !r.abilityText.empty() ? r.abilityText : r.text);
    }
    if (const auto row = index.optional.find(q.head); row != index.optional.end()) {
        const OptionRow& r = *row->second;
        // With the option undefined the middle part drops out: 実 then says only that it can be
        // parried and intercepted.
        return Concat(r.before, Option(r.option) ? r.optionText : u"", r.after);
    }
    // Runs the composing function now, on each question, so the text follows the unit and pilot as
    // they are at this moment.
    if (const auto row = index.composed.find(q.head); row != index.composed.end()) return row->second(q);
    if (const auto row = index.effects.find(q.head); row != index.effects.end()) {
        const EffectRow& r = *row->second;
        return Effect(q, r.lead, r.ending, r.defaultLevel, r.withoutLevel);
    }
    // Comes last because its heads are matched as prefixes: a code listed in a table that happens
    // to begin with one of them keeps its own text.
    return AttributeEffect(q);
}

}  // namespace qel::Help
