/*
 * Derives from a weapon's name and class string what a battle animation needs: the kind of held
 * weapon, the number of strikes, the beam colour and the element colour. The choices live in rule
 * tables read from the top by FirstMatch, where the first fitting row wins. The order of rows is
 * therefore part of the logic, and narrow rules must stand above the broader ones that would also
 * fit. Some functions settle special cases by class or name before or after they ask a table.
 */
#include "battle_fx/weapon_classes.h"

#include "base/numbers.h"
#include "battle_fx/weapon_rules.h"
#include "data/weapon_data.h"
#include "units/unit.h"

namespace qel::Effect {
namespace {

/// The name alone names the weapon: it contains the word, and the word is the type.
Rule<TextView> Named(TextView word) { return {Contains({word}), word}; }

// Held weapons. Energy blades are tried first; any other energy weapon goes on with the rest.
const Test kEnergy = Contains({u"ビーム", u"プラズマ", u"レーザー", u"ブラスター", u"ライト"});
// Needs a word from each group, so a plain "ソード" is left to the rows for ordinary swords.
const Test kEnergyBlade = kEnergy && Contains({u"サーベル", u"セイバー", u"ブレード", u"ソード", u"剣", u"刀"});
const Test kEnergyCutter = kEnergy && Contains({u"カッター"});
// The single characters count anywhere in the name: "高熱ビームソード" is a long form because of "高".
const Test kLongForm = Contains({u"ハイパー", u"ロング", u"大", u"高"});
// Shared by two rows: a sign of throwing or the class "実" makes a throwing knife, and the rest
// stay knives.
const Test kKnife = Contains({u"ナイフ", u"ダガー", u"短刀", u"小刀"});
const Test kAxe = Contains({u"アックス", u"斧"});
const Test kPunch = Contains({u"パンチ", u"ナックル"});
const Test kHammer = Contains({u"ハンマー"});

// "手裏剣" has three characters and ends in "剣", so below the short "剣" rows it would come out as a
// plain sword. Likewise "小太刀" must be tried before "太刀". Check a new row against every broader one
// above it.
const Rule<TextView> kHeldWeapons[] = {
    {kEnergyBlade && kLongForm, u"ハイパービームサーベル"},
    {kEnergyBlade && Contains({u"セイバー"}), u"ライトセイバー"},
    {kEnergyBlade, u"ビームサーベル"},
    {kEnergyCutter && kLongForm, u"エナジーブレード"},
    {kEnergyCutter, u"エナジーカッター"},
    {kEnergy && Contains({u"ナイフ", u"ダガー"}), u"ビームナイフ"},

    {kKnife && (Contains({u"投", u"飛び"}) || EndsWith({u"スロー", u"スロウ"}) || ClassHas({u"実"})), u"投げナイフ"},
    {kKnife, u"ナイフ"},

    {Contains({u"ショートソード", u"短剣", u"スモールソード", u"小剣"}), u"ショートソード"},
    {Contains({u"グレートソード", u"大剣", u"ハンデッドソード", u"両手剣"}), u"大剣"},
    {Contains({u"ロングソード", u"長剣", u"バスタードソード"}) || Is({u"ソード"}), u"ソード"},
    Named(u"手裏剣"),
    {EndsWith({u"剣"}) && (AtMostCharacters(3) || EndsWith({u"の剣"})) && Contains({u"ブラック", u"黒"}), u"黒剣"},
    {EndsWith({u"剣"}) && (AtMostCharacters(3) || EndsWith({u"の剣"})), u"剣"},
    Named(u"ソードブレイカー"),
    Named(u"レイピア"),
    {Contains({u"シミター", u"サーベル", u"カットラス", u"三日月刀"}), u"シミター"},
    Named(u"ショーテル"),
    {Contains({u"ナギナタ", u"薙刀", u"グレイブ"}), u"ナギナタ"},
    Named(u"竹刀"),
    {Contains({u"脇差", u"小太刀"}), u"脇差"},
    {Contains({u"太刀"}) || Is({u"刀", u"日本刀"}), u"日本刀"},
    Named(u"忍者刀"),
    Named(u"十手"),
    Named(u"青龍刀"),
    Named(u"トマホーク"),
    {kAxe && Contains({u"グレート", u"両", u"バトル"}), u"両刃斧"},
    {kAxe, u"片刃斧"},
    {Contains({u"サイズ", u"大鎌"}), u"大鎌"},
    Named(u"鎌"),
    {Contains({u"スタッフ", u"杖"}), u"杖"},
    Named(u"棍棒"),
    Named(u"警棒"),
    {Is({u"棒"}), u"棒"},
    Named(u"鉄パイプ"),
    Named(u"スタンロッド"),
    Named(u"スパナ"),
    Named(u"メイス"),
    // A fist that is not launched holds nothing, and no later word may say otherwise.
    {kPunch && ClassHas({u"実"}), u"ロケットパンチ"},
    {kPunch, u""},
    Named(u"ウォーハンマー"),
    Named(u"木槌"),
    Named(u"ピコピコハンマー"),
    {kHammer && ClassHas({u"実"}), u"鎖鉄球"},
    {kHammer, u"ハンマー"},
    {Contains({u"槌"}), u"ハンマー"},
    {EndsWith({u"モール"}), u"モール"},
    {Contains({u"鞭", u"ウィップ"}) || EndsWith({u"ムチ"}), u"鞭"},
    {Is({u"サイ"}), u"サイ"},
    Named(u"トンファー"),
    {Contains({u"鉄の爪"}), u"クロー"},
    Named(u"ハルバード"),
    Named(u"モーニングスター"),
    Named(u"フレイル"),
    Named(u"鎖鉄球"),
    Named(u"分銅"),
    Named(u"ヌンチャク"),
    Named(u"三節棍"),
    Named(u"チェーン"),
    Named(u"ブーメラン"),
    Named(u"チャクラム"),
    Named(u"ソーサー"),
    Named(u"クナイ"),
    {Contains({u"石", u"礫"}), u"石"},
    Named(u"岩"),
    Named(u"鉄球"),
    Named(u"手榴弾"),
    Named(u"ポテトスマッシャー"),
    Named(u"ダイナマイト"),
    {Contains({u"爆弾"}) && Contains({u"投げ"}), u"爆弾"},
    Named(u"火炎瓶"),
    {Contains({u"ネット", u"網", u"手錠"}), u"ネット"},
    {EndsWith({u"コマ"}), u"コマ"},
    {Contains({u"札"}), u"お札"},
    Named(u"リボン"),
    Named(u"フープ"),
    Named(u"カタログ"),
    Named(u"フライパン"),
    Named(u"トンボ"),
    Named(u"モップ"),
    Named(u"唐傘"),
    Named(u"金属バット"),
    Named(u"釘バット"),
    {EndsWith({u"バット"}) && !Contains({u"ヘッドバット"}), u"バット"},
    Named(u"扇子"),
    Named(u"ギター"),
    Named(u"ハリセン"),
    {Is({u"ゴルフドライバー"}), u"ゴルフドライバー"},
    {Contains({u"トライデント", u"三叉槍", u"ジャベリン"}), u"トライデント"},
    Named(u"スピア"),
    {Contains({u"槍"}), u"和槍"},
    {Contains({u"ランス", u"ランサー"}), u"ランス"},
    {Contains({u"パイク"}), u"ランス"},
    Named(u"エストック"),
    {Is({u"ロッド"}), u"ロッド"},
    Named(u"ドリル"),
};

// Strike counts written in the name after "連". "１連" and "一連" stand before "１０連" and "十連",
// so that eleven strikes count as six.
const Rule<int> kSeriesCounts[] = {
    {Contains({u"２４連", u"２２連"}), 8},      {Contains({u"２０連", u"二十連"}), 8},
    {Contains({u"１８連", u"十八連"}), 7},      {Contains({u"１６連", u"十六連"}), 7},
    {Contains({u"１４連", u"十四連"}), 7},      {Contains({u"１２連", u"十二連"}), 6},
    {Contains({u"１連", u"一連"}), 6},          {Contains({u"１０連", u"十連"}), 6},
    {Contains({u"９連", u"九連"}), 5},          {Contains({u"８連", u"八連"}), 5},
    {Contains({u"７連", u"七連"}), 5},          {Contains({u"６連", u"六連"}), 4},
    {Contains({u"５連", u"五連"}), 4},          {Contains({u"４連", u"四連"}), 4},
    {Contains({u"３連", u"三連"}), 3},          {Contains({u"２連", u"二連"}), 2},
    {Contains({u"連打", u"連射", u"多連"}), 3}, {{}, 2},
};

// Used only for names without "連". Larger counts come first, so "ダブルバルカン" counts as 4 and not 2.
// "インパルス" contains "パルス" and has to be shut out by name.
const Rule<int> kVolleyCounts[] = {
    {Contains({u"全弾", u"斉", u"乱射", u"フルファイア", u"スプリット", u"マルチ", u"パラレル", u"分身", u"乱打",
               u"乱舞", u"乱れ", u"百烈", u"千本", u"千手", u"ファンネル", u"ビット"}),
     4},
    {Contains({u"マシンガン", u"機銃", u"機関銃", u"バルカン", u"ガトリング", u"速射", u"ロケットランチャー",
               u"ミサイルランチャー", u"ミサイルポッド"}) ||
         (Contains({u"パルス"}) && !Contains({u"インパルス"})),
     4},
    {Contains({u"トリプル", u"インコム", u"ファミリア", u"爆撃", u"爆弾", u"爆雷", u"艦載機"}), 3},
    {Contains({u"ツイン", u"ダブル", u"デュアル", u"マイクロ", u"双", u"二丁", u"二刀"}), 2},
    {{}, 1},
};

// Beam colours. A colour from this table makes the weapon a beam.
const Rule<TextView> kBeamColours[] = {
    {Contains({u"反物質", u"熱線", u"ブラスター"}), u"レッド"},
    {Contains({u"メガ粒子"}), u"イエロー"},
    {Contains({u"フェイザー", u"粒子"}), u"ピンク"},
    {Contains({u"冷凍", u"冷線", u"フリーザー"}), u"ブルー"},
    {Contains({u"中間子", u"中性子", u"ニュートロン", u"ニュートリノ"}), u"グリーン"},
    {Contains({u"プラズマ"}), u"オレンジ"},
    {Contains({u"レーザー", u"光子"}), u"イエロー"},
    {Contains({u"陽子"}), u"ホワイト"},
};

// The characters form a set, not a word: any one of them stands for the colour.
struct ElementCharacters {
    TextView characters;
    TextView colour;
};
// No character is in two groups, so the order of the groups does not matter.
constexpr ElementCharacters kElementCharacters[] = {
    {u"炎焔火血灼熱溶", u"赤"},     {u"水海流波河", u"青"},
    {u"風嵐旋樹木草葉芽毒", u"緑"}, {u"邪闇暗死冥獄悪夜重影陰呪殺", u"黒"},
    {u"土地金砂岩石山岳", u"黄"},   {u"生命魅誘乱♂♀", u"桃"},
    {u"聖光星月氷雪冷凍冬", u"白"}, {u"日陽", u"橙"},
};

// The upper row wins when a name holds words of two elements: "ダークファイヤー" is "赤".
const Rule<TextView> kElementWords[] = {
    {Contains({u"ファイヤー", u"フレア", u"ヒート", u"ブラッド"}), u"赤"},
    {Contains({u"ウォーター", u"アクア"}), u"青"},
    {Contains({u"ウッド", u"フォレスト", u"ポイズン"}), u"緑"},
    {Contains({u"イビル", u"エビル", u"ダーク", u"デス", u"ナイト", u"シャドウ", u"カース", u"カーズ"}), u"黒"},
    {Contains({u"アース", u"サンド", u"ロック", u"ストーン"}), u"黄"},
    {Contains({u"ライフ"}), u"桃"},
    {Contains({u"ホーリー", u"スター", u"ムーン", u"コールド", u"アイス", u"フリーズ"}), u"白"},
    {Contains({u"サン"}), u"橙"},
};

TextView ColourOfCharacter(char16_t c) {
    for (const ElementCharacters& group : kElementCharacters) {
        // The qualifier is needed, because plain Contains builds a rule test in this namespace.
        if (qel::Contains(group.characters, c)) return group.colour;
    }
    return {};
}

}  // namespace

Text WeaponType(TextView name, TextView classes) {
    const TextView* type = FirstMatch(kHeldWeapons, Strike{.name = name, .classes = classes});
    // Empty both when no row fits and when the row for unlaunched punches does, so callers cannot
    // tell the two apart.
    return type ? Text{*type} : Text{};
}

int CountAttack(Unit& unit, int w) {
    // Kept in a variable because the strike refers to it while the tables are read.
    const Text name = unit.WeaponNickname(w);
    const Strike strike{.name = name, .classes = unit.Weapon(w).Class, .unit = &unit, .w = w};
    // The level is not bounded: a weapon may show a dozen strikes.
    if (ClassHas({u"連"})(strike)) return RoundToInt(unit.WeaponLevel(w, u"連"));
    // "三連砲" gives 3, and "連装砲", which has no count, gets 2 from the last row. Volley words are no
    // longer looked at, so "連装バルカン" is 2 as well. Both count tables must end in a row that fits
    // everything, since the result is used without a null check.
    if (qel::Contains(name, u"連")) return *FirstMatch(kSeriesCounts, strike);
    return *FirstMatch(kVolleyCounts, strike);
}

bool BeamColor(TextView name, TextView classes, Text& colour) {
    const Strike strike{.name = name, .classes = classes};
    // Class "実" rules out a beam whatever the name says, and the caller's colour stays as it was.
    if (ClassHas({u"実"})(strike)) return false;
    bool isBeam = qel::Contains(name, u"ビーム") || ClassHas({u"Ｂ"})(strike);
    if (!isBeam && name.ends_with(u"ガス")) return false;
    // A table colour replaces the one passed in. "メガ粒子砲" gets "イエロー" because its row stands above
    // the one for "粒子".
    if (const TextView* found = FirstMatch(kBeamColours, strike)) {
        colour = *found;
        return true;
    }
    // Ions and electrons are coloured, but only a gun's or cannon's name makes them a beam.
    if (colour.empty() && Contains({u"イオン", u"電子"})(strike)) colour = u"ブルー";
    // A colour passed in by the caller counts here too. "イオン砲" becomes a blue beam, while
    // "イオンエンジン" leaves the colour set to "ブルー" although the result is false.
    if (!isBeam && !colour.empty()) isBeam = EndsWith({u"光線", u"砲", u"銃"})(strike);
    return isBeam;
}

Text ElementColor(TextView name, TextView classes) {
    // The name is read to its end before the classes, and the first listed character decides: "水炎"
    // is "青".
    for (const TextView part : {name, classes}) {
        for (const char16_t c : part) {
            if (const TextView colour = ColourOfCharacter(c); !colour.empty()) return Text{colour};
        }
    }
    // Words come last, so a "ファイヤー" whose class string holds "水" is "青" and not "赤".
    const TextView* word = FirstMatch(kElementWords, Strike{.name = name, .classes = classes});
    return word ? Text{*word} : Text{};
}

}  // namespace qel::Effect
