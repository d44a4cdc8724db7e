// The shields, barriers, fields, protections, armour, resistance and the features that turn
// damage into HP or EN.
#include <cmath>

#include "base/numbers.h"
#include "status/help/feature_query.h"

namespace qel::Help {
namespace {

constexpr TextView kShieldSkill = u"Ｓ防御";

// What the shield texts need of the pilot's skill, read together so that name, level and
// possession refer to the same skill.
struct ShieldSkill {
    Text name;
    double level;
    // Kept apart from the level because the large and active shields give their bonus levels only
    // to a pilot who has the skill.
    bool held;
};

ShieldSkill ShieldSkillOf(const FeatureQuery& q) {
    return {q.PilotSkillName(kShieldSkill), q.PilotSkillLevel(kShieldSkill), q.PilotHasSkill(kShieldSkill)};
}

/// "SLv/16の確率(n%)で" with the pilot's own chance.
Text ShieldChance(const ShieldSkill& s) { return Concat(s.name, u"Lv/16の確率(", SixteenthChance(s.level), u"%)で"); }

// The chance is the pilot's and not the feature's: skill level 4 gives 400 / 16 = 25%.
FeatureText Shield(const FeatureQuery& q) {
    return Concat(ShieldChance(ShieldSkillOf(q)), u"防御を行い、", u"ダメージを半減。");
}

FeatureText LargeShield(const FeatureQuery& q) {
    const ShieldSkill s = ShieldSkillOf(q);
    // Without the skill the chance is 0, so the extra level cannot give an untrained pilot a
    // chance. Skill level 4 counts as 5 and gives 31%.
    const int chance = s.held ? SixteenthChance(s.level + 1) : 0;
    return Concat(u"(", s.name, u"Lv+1)/16の確率(", chance, u"%)で防御を行い、", u"ダメージを半減。");
}

FeatureText SmallShield(const FeatureQuery& q) {
    return Concat(ShieldChance(ShieldSkillOf(q)), u"防御を行い、", u"ダメージを2/3に減少。");
}

FeatureText EnergyShield(const FeatureQuery& q) {
    Text text = Concat(ShieldChance(ShieldSkillOf(q)), u"防御を行い、");
    // A positive level takes off a further 100 per level after halving, so level 2 gives 200. At 0
    // or below only the halving is mentioned.
    if (q.level > 0) {
        text += Concat(u"ダメージを半減した上で更に", Figure(100 * q.level), u"減少。");
    } else {
        text += u"ダメージを半減。";
    }
    return text + u"発動時に5ＥＮ消費。「無」属性を持つ武器には無効。";
}

FeatureText ActiveShield(const FeatureQuery& q) {
    const ShieldSkill s = ShieldSkillOf(q);
    // The two bonus levels need the skill, too; skill level 3 counts as 5 and gives 31%.
    const int chance = SixteenthChance(s.held ? s.level + 2 : s.level);
    return Concat(u"(", s.name, u"Lv+2)/16の確率(", chance, u"%)で防御を行い、", u"ダメージを半減。");
}

FeatureText Buckler(const FeatureQuery& q) {
    // This is the pilot's skill level and sets the reduction, while the feature's own level below
    // is the number of hits the shield lasts.
    const double level = ShieldSkillOf(q).level;
    // The base of 400 counts only from a positive skill level: level 3 gives 700, level 0 gives 0.
    const double reduction = level > 0 ? 100 * level + 400 : level;
    return Concat(Figure(q.level), u"回、攻撃によって貫通されるまでシールド防御を行い、", u"ダメージを減少させる(-",
                  RoundedFigure(reduction), u")。;",
                  u"ただし攻撃側が「破」属性を持っていた場合、一度に２回分破壊される。;",
                  u"ダメージの減少量はパイロットの", ShieldSkillOf(q).name, u"レベルによって決まる。");
}

// The barrier family: one sentence of strength between clauses that the rows place.

enum class Opening { None, ShieldChance, AllyRange };
// A barrier voids attacks up to a limit, a field takes off a fixed amount, and a protection takes
// off a percentage.
enum class Strength { Barrier, Field, Protection };
// What is said about the EN cost when its word is no number. The Plain form writes ＥＮ literally,
// the Term forms ask for the unit's term, and PerRadius grows with the area.
enum class EnFallback { None, Plain10, Term10, Term10SameLine, PerRadius };

// The traits in which the nine kinds differ; Barrier reads them instead of having a function for
// each kind.
struct BarrierRow {
    TextView kind;
    Opening opening;
    Strength strength;
    EnFallback enFallback;
    /// Protections weigh their options at a twentieth of a barrier's.
    bool protectionOptions;
    // Ends the parenthesis around an option's figure.
    TextView close;
};

// The first row is also the one used for a kind that is not found, so its place matters.
constexpr BarrierRow kBarriers[] = {
    {u"バリア", Opening::None, Strength::Barrier, EnFallback::Plain10, false, u")。"},
    {u"バリアシールド", Opening::ShieldChance, Strength::Barrier, EnFallback::Term10SameLine, false, u")。"},
    {u"広域バリア", Opening::AllyRange, Strength::Barrier, EnFallback::PerRadius, false, u")。"},
    {u"フィールド", Opening::None, Strength::Field, EnFallback::None, false, u")。"},
    {u"アクティブフィールド", Opening::ShieldChance, Strength::Field, EnFallback::None, false, u")。"},
    {u"広域フィールド", Opening::AllyRange, Strength::Field, EnFallback::PerRadius, false, u")。"},
    {u"プロテクション", Opening::None, Strength::Protection, EnFallback::Term10, true, u")。"},
    {u"アクティブプロテクション", Opening::ShieldChance, Strength::Protection, EnFallback::Term10, true, u"%)。"},
    {u"広域プロテクション", Opening::AllyRange, Strength::Protection, EnFallback::PerRadius, true, u")。"},
};

// For level 2 a barrier stops attacks of up to 2000, a field takes off 1000 and a protection 20%.
// Fields and protections put a negative level into words as an increase and show the figure
// without its sign.
Text StrengthSentence(Strength strength, double level) {
    switch (strength) {
        case Strength::Barrier: return Concat(u"ダメージ", RoundedFigure(1000 * level), u"以下の攻撃を無効化。");
        case Strength::Field:
            return Concat(u"攻撃のダメージを", RoundedFigure(500 * std::abs(level)),
                          level >= 0 ? u"減少させる。" : u"増加させる。");
        case Strength::Protection:
            // Level 10 already removes all damage, and what goes beyond it is absorbed: level 12
            // gives 120 - 100 = 20%.
            if (level > 10) return Concat(u"攻撃のダメージを", RoundedFigure(10 * level - 100), u"%吸収する。");
            return Concat(u"攻撃のダメージを", RoundedFigure(10 * std::abs(level)),
                          level >= 0 ? u"%減少させる。" : u"%増加させる。");
    }
    return {};
}

EnClauseStyle EnStyleOf(const FeatureQuery& q, EnFallback fallback, int radius) {
    switch (fallback) {
        case EnFallback::None: return {};
        case EnFallback::Plain10: return {.fallback = Text{u";発動時に10ＥＮ消費。"}};
        case EnFallback::Term10: return {.fallback = Concat(u";発動時に10", q.Term(u"ＥＮ"), u"消費。")};
        case EnFallback::Term10SameLine:
            // Both texts lack the leading line break, so the cost stays on the same line whether
            // it is written in the data or taken from the fallback.
            return {.fallback = Concat(u"発動時に10", q.Term(u"ＥＮ"), u"消費。"), .consumeLead = u"発動時に"};
        case EnFallback::PerRadius:
            // The default cost is 20 per square of radius, so a radius of 3 costs 60.
            return {.fallback = Concat(u";発動時に", Figure(20 * radius), q.Term(u"ＥＮ"), u"消費。")};
    }
    return {};
}

// A new kind needs a row in kBarriers as well as in kRows; with only the latter it would be
// described as a plain barrier.
const BarrierRow& BarrierRowOf(TextView kind) {
    for (const BarrierRow& row : kBarriers) {
        if (row.kind == kind) return row;
    }
    return kBarriers[0];
}

// Explains all nine barrier kinds by joining the clauses in a fixed order, with the row choosing
// the variants. Word order without an area: attribute 2, EN 3, morale 4, options from 5.
FeatureText Barrier(const FeatureQuery& q) {
    const BarrierRow& row = BarrierRowOf(q.kind);
    const bool area = row.opening == Opening::AllyRange;
    // An area feature puts its radius first and moves every other word one place on.
    const int shift = area ? 1 : 0;
    // Worked out for every row, but its text and radius are used only by the area rows.
    const RangeClause range = AllyRange(q);

    Text text;
    if (row.opening == Opening::ShieldChance) text += Concat(ShieldChance(ShieldSkillOf(q)), u"発動し、");
    if (area) text += range.text;
    text += AttributeClause(q, 2 + shift);
    text += StrengthSentence(row.strength, q.level);
    text += EnClause(q, 3 + shift, EnStyleOf(q, row.enFallback, range.radius));
    text += MoraleClause(q, 4 + shift, area);
    // The area forms end here, so no option words are read for them and the options below can
    // count on an unshifted word order.
    if (area) return text + u";ただし攻撃側も有効範囲内にいる場合は無効化。";

    // A protection's figure is a percentage, hence the much smaller factors: a skill level adds 5
    // to it, against 200 for a barrier or field.
    const StrengthOptions options{
        .firstWord = 5,
        .skillFactor = row.protectionOptions ? 5 : 200.0,
        .planaFactor = row.protectionOptions ? 0.2 : 10,
        .syncFactor = row.protectionOptions ? 0.5 : 20,
        .close = row.close,
        .neutralEnding = u"隣接時にレベル分だけ効果を中和。",
        .words = StrengthOptions::Words::All,
    };
    return text + StrengthOptionClauses(q, options);
}

// There is no EN word here, so morale is word 3 and the options begin at 4. Level 3 reads as 300
// more armour, level -3 as 300 less.
FeatureText Armour(const FeatureQuery& q) {
    const StrengthOptions options{.firstWord = 4,
                                  .skillFactor = 50,
                                  .planaFactor = 2,
                                  .syncFactor = 5,
                                  .close = u")。",
                                  .neutralEnding = {},
                                  .words = StrengthOptions::Words::SkillsOnly};
    return Concat(AttributeClause(q, 2), u"攻撃に対して装甲を", RoundedFigure(100 * std::abs(q.level)),
                  q.level >= 0 ? u"増加させる。" : u"減少させる。", MoraleClause(q, 3),
                  StrengthOptionClauses(q, options));
}

FeatureText Resistance(const FeatureQuery& q) {
    // Not the armour's factors: the figure is a share of the damage, and the damage rule weighs a
    // resistance's options by these, so the armour's would state ten times what happens.
    const StrengthOptions options{.firstWord = 4,
                                  .skillFactor = 5,
                                  .planaFactor = 0.2,
                                  .syncFactor = 0.5,
                                  .close = u"%)。",
                                  .neutralEnding = {},
                                  .words = StrengthOptions::Words::SkillsOnly};
    Text strength;
    // Follows the same rule as the protections: level 3 reduces by 30%, and level 12 absorbs the
    // 20% beyond full reduction.
    if (q.level > 10) {
        strength = Concat(Figure(RoundToInt(10 * q.level) - 100), u"%吸収する。");
    } else {
        strength = Concat(RoundedFigure(10 * std::abs(q.level)), q.level >= 0 ? u"%軽減させる。" : u"%増加させる。");
    }
    return Concat(AttributeClause(q, 2), u"攻撃に対してダメージを", strength, MoraleClause(q, 3),
                  StrengthOptionClauses(q, options));
}

// The feature's own level sets the chance, with no pilot skill involved: level 4 gives 25%.
FeatureText Fusion(const FeatureQuery& q) {
    return Concat(Figure(q.level), u"/16の確率(", SixteenthChance(q.level), u"%)で発動し、", u"ダメージを",
                  q.Term(u"ＨＰ"), u"に変換。;", u"ただし、「武」「突」「接」による攻撃には無効。");
}

FeatureText Conversion(const FeatureQuery& q) {
    // The rate must not be rounded to a whole number, as level 5 is 0.05 and would turn into 0. At
    // that level 200 damage gives 10 EN.
    return Concat(AttributeClause(q, 2), u"攻撃を受けた際にダメージを", q.Term(u"ＥＮ"), u"に変換。;", u"変換効率は ",
                  q.Term(u"ＥＮ"), u"増加 ＝ ", Figure(0.01 * q.level), u" × ダメージ");
}

FeatureText BeamAbsorption(const FeatureQuery&) { return Text{u"ビームによる攻撃のダメージをＨＰに変換"}; }

// The nine barrier names lead to one function, which tells them apart again by the query's kind.
constexpr FeatureTextRow kRows[] = {
    {u"シールド", Shield},
    {u"大型シールド", LargeShield},
    {u"小型シールド", SmallShield},
    {u"エネルギーシールド", EnergyShield},
    {u"アクティブシールド", ActiveShield},
    {u"盾", Buckler},
    {u"バリア", Barrier},
    {u"バリアシールド", Barrier},
    {u"広域バリア", Barrier},
    {u"フィールド", Barrier},
    {u"アクティブフィールド", Barrier},
    {u"広域フィールド", Barrier},
    {u"プロテクション", Barrier},
    {u"アクティブプロテクション", Barrier},
    {u"広域プロテクション", Barrier},
    {u"アーマー", Armour},
    {u"レジスト", Resistance},
    {u"融合", Fusion},
    {u"変換", Conversion},
    {u"ビーム吸収", BeamAbsorption},
};

}  // namespace

std::span<const FeatureTextRow> DefenceFeatureTexts() { return kRows; }

}  // namespace qel::Help
