/*
 * Turns an attribute code into the name shown to the player. AttributeName asks TableName, which
 * first looks for a row with exactly that code through FindRow and then for a head such as 弱
 * followed by another attribute; Compose joins the parts of the row found, with the scenario's own
 * words filled in. A unit's feature data can replace the result, and names for abilities may get a
 * different ending. KnownAttributeCodes reads the same tables, so a row added to one of them is
 * both named and listed. The lookup map is built once, on first use, and points into these
 * constant tables.
 */
#include "status/attribute_names.h"

#include <span>
#include <unordered_map>

#include "base/lists.h"
#include "status/help/skill_help_figures.h"
#include "units/unit.h"

namespace qel::Help {
namespace {

/// A name, with the scenario's word for a game term in front of it or behind it where it has one,
/// and what follows that word.
struct NameRow {
    // Matched whole, without any level: 低攻 is one key and has nothing to do with the row for 攻.
    TextView code;
    // Looked up through Figures::Term before it is shown; left empty, the name starts with the
    // fixed part.
    TextView termBefore;
    TextView name;
    // Also goes through Figures::Term. 尽 uses it: 全, then the word for ＥＮ, then the tail 消費攻撃.
    TextView termAfter = {};
    TextView tail = {};
};

// Each code may stand here only once: the lookup map keeps the first row of a code and would
// ignore a second one, while KnownAttributeCodes would list both.
constexpr NameRow kNames[] = {
    {u"全", {}, u"全ての攻撃"},
    {u"格", {}, u"格闘系攻撃"},
    {u"射", {}, u"射撃系攻撃"},
    {u"複", {}, u"複合技"},
    {u"Ｐ", {}, u"移動後使用可能攻撃"},
    {u"Ｑ", {}, u"移動後使用不能攻撃"},
    {u"Ｒ", {}, u"低改造武器"},
    {u"改", {}, u"低改造武器"},
    {u"攻", {}, u"攻撃専用"},
    {u"反", {}, u"反撃専用"},
    {u"武", {}, u"格闘武器"},
    {u"突", {}, u"突進技"},
    {u"接", {}, u"接近戦攻撃"},
    {u"Ｊ", {}, u"ジャンプ攻撃"},
    {u"Ｂ", {}, u"ビーム攻撃"},
    {u"実", {}, u"実弾攻撃"},
    {u"オ", {}, u"オーラ技"},
    {u"超", {}, u"サイキック攻撃"},
    {u"シ", {}, u"同調率対象攻撃"},
    {u"サ", {}, u"思念誘導攻撃"},
    {u"体", {}, u"生命力換算攻撃"},
    {u"吸", u"ＨＰ", u"吸収攻撃"},
    {u"減", u"ＥＮ", u"破壊攻撃"},
    {u"奪", u"ＥＮ", u"吸収攻撃"},
    {u"貫", {}, u"貫通攻撃"},
    {u"無", {}, u"バリア無効化攻撃"},
    {u"浄", {}, u"浄化技"},
    {u"封", {}, u"封印技"},
    {u"限", {}, u"限定技"},
    {u"殺", {}, u"抹殺攻撃"},
    {u"浸", {}, u"浸蝕攻撃"},
    {u"破", {}, u"シールド貫通攻撃"},
    {u"♂", {}, u"対男性用攻撃"},
    {u"♀", {}, u"対女性用攻撃"},
    {u"Ａ", {}, u"自動充填式攻撃"},
    {u"Ｃ", {}, u"チャージ式攻撃"},
    {u"合", {}, u"合体技"},
    {u"共", {}, u"弾薬共有武器"},
    {u"斉", {}, u"一斉発射"},
    {u"永", {}, u"永続武器"},
    {u"術", {}, u"術"},
    {u"技", {}, u"技"},
    {u"視", {}, u"視覚攻撃"},
    {u"音", {}, u"音波攻撃"},
    {u"気", u"気力", u"消費攻撃"},
    {u"霊", {}, u"霊力消費攻撃"},
    {u"プ", {}, u"霊力消費攻撃"},
    {u"失", u"ＨＰ", u"消費攻撃"},
    {u"銭", u"資金", u"消費攻撃"},
    {u"消", {}, u"消耗技"},
    {u"自", {}, u"自爆攻撃"},
    {u"変", {}, u"変形技"},
    {u"間", {}, u"間接攻撃"},
    {u"Ｍ直", {}, u"直線型マップ攻撃"},
    {u"Ｍ拡", {}, u"拡散型マップ攻撃"},
    {u"Ｍ扇", {}, u"扇型マップ攻撃"},
    {u"Ｍ全", {}, u"全方位型マップ攻撃"},
    {u"Ｍ投", {}, u"投下型マップ攻撃"},
    {u"Ｍ移", {}, u"移動型マップ攻撃"},
    {u"Ｍ線", {}, u"線状マップ攻撃"},
    {u"識", {}, u"識別型マップ攻撃"},
    {u"縛", {}, u"捕縛攻撃"},
    {u"Ｓ", {}, u"ショック攻撃"},
    {u"劣", {}, u"装甲劣化攻撃"},
    {u"中", {}, u"バリア中和攻撃"},
    {u"石", {}, u"石化攻撃"},
    {u"凍", {}, u"凍結攻撃"},
    {u"痺", {}, u"麻痺攻撃"},
    {u"眠", {}, u"催眠攻撃"},
    {u"乱", {}, u"混乱攻撃"},
    {u"魅", {}, u"魅了攻撃"},
    {u"憑", {}, u"憑依攻撃"},
    {u"盲", {}, u"目潰し攻撃"},
    {u"毒", {}, u"毒攻撃"},
    {u"撹", {}, u"撹乱攻撃"},
    {u"恐", {}, u"恐怖攻撃"},
    {u"不", {}, u"攻撃封印攻撃"},
    {u"止", {}, u"足止め攻撃"},
    {u"黙", {}, u"沈黙攻撃"},
    {u"除", {}, u"特殊効果除去攻撃"},
    {u"即", {}, u"即死攻撃"},
    {u"告", {}, u"死の宣告"},
    {u"脱", u"気力", u"減少攻撃"},
    {u"Ｄ", u"気力", u"吸収攻撃"},
    {u"低攻", {}, u"攻撃力低下攻撃"},
    {u"低防", {}, u"防御力低下攻撃"},
    {u"低運", u"運動性", u"低下攻撃"},
    {u"低移", u"移動力", u"低下攻撃"},
    {u"精", {}, u"精神攻撃"},
    {u"先", {}, u"先制攻撃"},
    {u"後", {}, u"後攻攻撃"},
    {u"連", {}, u"連続攻撃"},
    {u"再", {}, u"再攻撃"},
    {u"吹", {}, u"吹き飛ばし攻撃"},
    {u"Ｋ", {}, u"ノックバック攻撃"},
    {u"引", {}, u"引き寄せ攻撃"},
    {u"転", {}, u"強制転移攻撃"},
    {u"忍", {}, u"暗殺技"},
    {u"尽", {}, u"全", u"ＥＮ", u"消費攻撃"},
    {u"盗", {}, u"盗み"},
    {u"Ｈ", {}, u"ホーミング攻撃"},
    {u"追", {}, u"自己追尾攻撃"},
    {u"有", {}, u"有線式誘導攻撃"},
    {u"誘", {}, u"特殊誘導攻撃"},
    {u"爆", {}, u"爆発攻撃"},
    {u"空", {}, u"対空攻撃"},
    {u"固", {}, u"ダメージ固定攻撃"},
    {u"衰", u"ＨＰ", u"減衰攻撃"},
    {u"滅", u"ＥＮ", u"減衰攻撃"},
    {u"踊", {}, u"踊らせ攻撃"},
    {u"狂", {}, u"狂戦士化攻撃"},
    {u"ゾ", {}, u"ゾンビ化攻撃"},
    {u"害", {}, u"回復能力阻害攻撃"},
    {u"習", {}, u"ラーニング"},
    {u"写", {}, u"能力コピー"},
    {u"化", {}, u"変化"},
    {u"痛", {}, u"クリティカル"},
    {u"援", {}, u"支援専用", u"アビリティ"},
    {u"難", {}, u"高難度", u"アビリティ"},
    {u"地", {}, u"地属性"},
    {u"水", {}, u"水属性"},
    {u"火", {}, u"火属性"},
    {u"風", {}, u"風属性"},
    {u"冷", {}, u"冷属性"},
    {u"雷", {}, u"雷属性"},
    {u"光", {}, u"光属性"},
    {u"闇", {}, u"闇属性"},
    {u"聖", {}, u"聖属性"},
    {u"死", {}, u"死属性"},
    {u"木", {}, u"木属性"},
    {u"魔", {}, u"魔法攻撃"},
    {u"時", {}, u"時間操作攻撃"},
    {u"重", {}, u"重力攻撃"},
    {u"銃", {}, u"銃攻撃"},
    {u"剣", {}, u"剣攻撃"},
    {u"刀", {}, u"刀攻撃"},
    {u"槍", {}, u"槍攻撃"},
    {u"斧", {}, u"斧攻撃"},
    {u"弓", {}, u"弓攻撃"},
    {u"機", {}, u"対機械用攻撃"},
    {u"感", {}, u"対エスパー用攻撃"},
    {u"竜", {}, u"竜殺しの武器"},
    {u"瀕", {}, u"瀕死時限定攻撃"},
    {u"対", {}, u"特定レベル限定攻撃"},
    {u"ラ", {}, u"ラーニング可能技"},
    {u"禁", {}, u"使用禁止"},
    {u"小", {}, u"最小射程"},
    {u"散", {}, u"拡散攻撃"},
};

/// Where an ability's name is not the weapon's with the ending changed.
constexpr NameRow kAbilityNames[] = {
    {u"共", {}, u"使用回数共有", u"アビリティ"},
    {u"音", {}, u"音波", u"アビリティ"},
};

/// Codes made of a head and an attribute: 弱火 gives a weakness to 火.
constexpr NameRow kPrefixNames[] = {
    {u"弱", {}, u"属性弱点付加攻撃"},
    {u"効", {}, u"属性有効付加攻撃"},
    {u"剋", {}, u"属性使用妨害攻撃"},
};

// Returns null for a code without a row of its own, which sends TableName on to the prefix heads.
// The pointers stay valid for the whole run because they refer to the constant tables.
const NameRow* FindRow(TextView code, bool isAbility) {
    static const auto index = [] {
        std::unordered_map<TextView, const NameRow*> built;
        for (const NameRow& row : kNames) built.emplace(row.code, &row);
        return built;
    }();
    // Has to come before the map lookup: 共 and 音 are also in kNames, and the weapon's name would
    // win otherwise.
    if (isAbility)
        for (const NameRow& row : kAbilityNames)
            if (row.code == code) return &row;
    const auto found = index.find(code);
    return found == index.end() ? nullptr : found->second;
}

// The order of the parts is fixed: term, name, term, tail. 吸 gives the word for ＨＰ followed by
// 吸収攻撃. The unit may be null and is only handed on to Term.
Text Compose(const NameRow& row, const Unit* unit) {
    Text name;
    if (!row.termBefore.empty()) name += Figures::Term(row.termBefore, unit);
    name += row.name;
    if (!row.termAfter.empty()) name += Figures::Term(row.termAfter, unit);
    name += row.tail;
    return name;
}

Text TableName(TextView code, bool isAbility, const Unit* unit) {
    if (const NameRow* row = FindRow(code, isAbility)) return Compose(*row, unit);
    // The attribute after the head is put in front of the name as it is written, without a check
    // that it is known: 弱火 leaves 火 and becomes 火属性弱点付加攻撃.
    for (const NameRow& row : kPrefixNames)
        if (code.starts_with(row.code)) return Concat(code.substr(row.code.size()), Compose(row, unit));
    // An empty name means that no table knows the code; AttributeName can still find one in the
    // unit's feature data.
    return {};
}

}  // namespace

Text AttributeName(const Unit* unit, TextView code, bool isAbility) {
    Text name = TableName(code, isAbility, unit);
    if (unit) {
        const Text& data = unit->FeatureData(code);
        // Returning here skips the change of ending below, so a name from the unit's data is shown
        // as written, for weapons and abilities alike. It also gives a name to a code that the
        // tables lack.
        if (ListIndex(data, 1) == u"解説") return Text{ListIndex(data, 2)};
    }
    // Abilities do not attack: their names end in the scenario's word for an ability.
    if (isAbility && (name.ends_with(u"攻撃") || name.ends_with(u"武器")))
        name = Concat(TextView{name}.substr(0, name.size() - 2), Figures::Term(u"アビリティ", unit));
    // Both endings tested above are two characters long, so one cut of 2 fits either. As an
    // ability, 魔 goes from 魔法攻撃 to 魔法 and then gets the word for アビリティ. An empty name has neither
    // ending and stays empty.
    return name;
}

// The views refer to string literals, so they remain valid after the vector is gone. The order is
// that of the tables, and 共 and 音 come twice because the ability table repeats them.
std::vector<TextView> KnownAttributeCodes() {
    std::vector<TextView> codes;
    // Spans let arrays of different lengths go through one loop. A new table of names has to be
    // added to this list to be reported.
    for (const std::span<const NameRow> table :
         {std::span<const NameRow>{kNames}, std::span<const NameRow>{kAbilityNames},
          std::span<const NameRow>{kPrefixNames}}) {
        for (const NameRow& row : table) codes.push_back(row.code);
    }
    return codes;
}

}  // namespace qel::Help
