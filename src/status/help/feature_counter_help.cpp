// The counters that catch, reflect or stop an attack, the automatic counter-attacks and follow-up
// attacks, the evasions, the features that forbid a reaction, the jamming and the morale boost.
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "script/expression.h"
#include "status/help/feature_query.h"
#include "units/unit.h"

namespace qel::Help {
namespace {

/// The endings of a chance clause: after a number, for a sure chance, after a skill's chance.
struct ChanceEndings {
    TextView numeric;
    TextView sure;
    // Has to begin by closing the parenthesis that ChanceClause opens before the percentage; the
    // numeric ending follows a bare number and must not.
    TextView skill;
};

/// A chance written as a number, as a skill of the crew, or as a skill with a level added.
Text ChanceClause(const FeatureQuery& q, int i, const ChanceEndings& endings) {
    const TextView word = q.Word(i);
    // Compared as text, so only the exact word "100" takes the sure ending; "80" is followed by
    // the numeric one.
    if (q.IsNumeric(i)) return word == u"100" ? Text{endings.sure} : Concat(word, endings.numeric);
    // InStr counts from 1 and gives 0 when nothing is found, so the larger result is the position
    // of whichever sign is present, and 0 means a plain skill name.
    const int sign = std::max(InStr(word, u"+"), InStr(word, u"-"));
    if (sign == 0) {
        const Symbol skill{word};
        return Concat(q.unit.SkillName0(skill), u"Lv/16の確率(", SixteenthChance(q.unit.SkillLevel(skill, 1)),
                      endings.skill);
    }
    const Symbol skill{Left(word, sign - 1)};
    // The sign stays with the number, so it serves for display and for the sum alike. "Ｓ防御+2" has
    // its sign at 4, which leaves "Ｓ防御" and "+2"; at skill level 3 the chance is that of level 5,
    // 31%.
    const TextView added = Mid(word, sign);
    return Concat(u"(", q.unit.SkillName0(skill), u"Lv", added, u")/16の確率(",
                  SixteenthChance(q.unit.SkillLevel(skill, 1) + StrToLng(added)), endings.skill);
}

/// The weapon of a counter, without its parenthesised note.
TextView WeaponName(const FeatureQuery& q) { return Before(q.Word(2), u"("); }

/// The largest damage the counter takes, for a level other than 1.
Text DamageLimit(const FeatureQuery& q, TextView limitWord) {
    // Level 1 states no limit, so the sentence covers attacks of every strength. Level 2 gives
    // 1000 and level 0.5 gives 250.
    if (q.level == 1) return {};
    return Concat(u"ダメージ", RoundedFigure(500 * q.level), limitWord);
}

// The counters share their factors and differ only in where the options begin and how neutralising
// is worded.
StrengthOptions CounterOptions(int firstWord, TextView neutralEnding) {
    return {.firstWord = firstWord,
            .skillFactor = 200,
            .planaFactor = 10,
            .syncFactor = 20,
            .close = u")。",
            .neutralEnding = neutralEnding,
            .words = StrengthOptions::Words::AllButBarrierImmunity};
}

constexpr TextView kOffsetEnding = u"隣接時にレベル分だけ効果を相殺。";
constexpr TextView kNeutralEnding = u"隣接時にレベル分だけ効果を中和。";
constexpr ChanceEndings kCatchEndings{u"%の確率で受け止め、", u"受け止め、", u"%)で受け止め、"};
constexpr ChanceEndings kReflectEndings{u"%の確率で反射。", u"反射。", u"%)で反射。"};
constexpr ChanceEndings kBlockEndings{u"%の確率で阻止。", u"阻止。", u"%)で阻止。"};
// The sure ending is empty because the sentence runs straight on to the weapon: at "100" the
// counter simply happens.
constexpr ChanceEndings kCounterEndings{u"%の確率で、", u"", u"%)で、"};
constexpr ChanceEndings kFollowUpEndings{u"%の確率で", u"", u"%)で"};

// Word order: weapon 2, attribute 3, chance 4, EN 5, morale 6, options from 7. The positions
// passed to the clauses must move together if a word is added.
FeatureText Catch(const FeatureQuery& q) {
    return Concat(AttributeClause(q, 3), DamageLimit(q, u"までの"), u"攻撃を", ChanceClause(q, 4, kCatchEndings),
                  WeaponName(q), u"で反撃。", EnClause(q, 5), MoraleClause(q, 6, true),
                  StrengthOptionClauses(q, CounterOptions(7, kOffsetEnding)));
}

// Names no weapon, so every word stands one place earlier than in Catch and the options begin at
// 6.
FeatureText Reflect(const FeatureQuery& q) {
    return Concat(AttributeClause(q, 2), DamageLimit(q, u"までの"), u"攻撃を", ChanceClause(q, 3, kReflectEndings),
                  EnClause(q, 4), MoraleClause(q, 5, true),
                  StrengthOptionClauses(q, CounterOptions(6, kNeutralEnding)));
}

FeatureText Block(const FeatureQuery& q) {
    return Concat(AttributeClause(q, 2), DamageLimit(q, u"以下の"), u"攻撃を", ChanceClause(q, 3, kBlockEndings),
                  EnClause(q, 4), MoraleClause(q, 5, true),
                  StrengthOptionClauses(q, CounterOptions(6, kNeutralEnding)));
}

// Word 2 is the radius here, which puts the attribute at 3. Options are not read for the area
// form.
FeatureText AreaBlock(const FeatureQuery& q) {
    return Concat(AllyRange(q).text, AttributeClause(q, 3), DamageLimit(q, u"以下の"), u"攻撃を",
                  ChanceClause(q, 4, kBlockEndings), EnClause(q, 5), MoraleClause(q, 6),
                  u";ただし攻撃側も有効範囲内にいる場合は無効化。");
}

// Shares the word order of Catch, but the chance belongs to the counter-attack and not to stopping
// the blow.
FeatureText AutoCounter(const FeatureQuery& q) {
    return Concat(AttributeClause(q, 3), DamageLimit(q, u"までの"), u"攻撃を受けた際に",
                  ChanceClause(q, 4, kCounterEndings), WeaponName(q), u"による自動反撃が発動する。", EnClause(q, 5),
                  MoraleClause(q, 6, true), StrengthOptionClauses(q, CounterOptions(7, kOffsetEnding)));
}

/// The attacks that a follow-up follows: a weapon group after "@", else an attribute.
Text FollowedAttacks(const FeatureQuery& q) {
    // Without a restriction nothing is put in front, and the caller's sentence starts directly
    // with the attack.
    const TextView attacks = q.Word(3);
    if (attacks.empty() || attacks == u"全") return {};
    if (attacks.starts_with(u'@')) return Concat(Mid(attacks, 2), u"による");
    return Concat(u"「", attacks, u"」属性を持つ武器による");
}

FeatureText FollowUp(const FeatureQuery& q) {
    // The level is not used: a follow-up has no damage limit, and its chance comes from word 4.
    return Concat(FollowedAttacks(q), u"攻撃の後に、", ChanceClause(q, 4, kFollowUpEndings), WeaponName(q),
                  u"による追撃を行う。", EnClause(q, 5, {.literalEn = true}), MoraleClause(q, 6, true),
                  Contains(q.data, u"連鎖不可") ? u"連鎖不可。" : u"");
}

FeatureText Doubles(const FeatureQuery& q) {
    return Concat(u"50%の確率で攻撃を完全に回避。;", u"発動条件：", q.Term(u"気力"), u"130以上");
}

FeatureText SuperEvasion(const FeatureQuery& q) {
    // Each level is worth 10 percent, so level 3 reads as 30%.
    return Concat(u"あらゆる攻撃を", Figure(10 * q.level), u"%の確率で回避。", EnClause(q, 2), MoraleClause(q, 3, true),
                  q.Word(4) == u"手動" ? u";回避選択時にのみ発動。" : u"");
}

// Word 2 is the reach of the teleport, so EN, morale and 手動 stand one place later than in
// SuperEvasion.
FeatureText EmergencyTeleport(const FeatureQuery& q) {
    return Concat(u"攻撃を受けた際に", Figure(10 * q.level), u"%の確率で", u"テレポートし、攻撃を回避。;",
                  u"テレポート先は", q.Word(2), u"マス以内の範囲の内、", u"最も敵から遠い地点から選ばれる。",
                  EnClause(q, 3), MoraleClause(q, 4, true), q.Word(5) == u"手動" ? u";回避選択時にのみ発動。" : u"");
}

FeatureText Dummy(const FeatureQuery& q) {
    // The level is a number of uses, not a chance.
    return Concat(q.head, u"を身代わりにして攻撃を", Figure(q.level), u"回まで回避。");
}

FeatureText Evasion(const FeatureQuery& q) {
    // States what is left of the hit rate, not the change: level 3 gives 70% and level -2 gives
    // 120%, with the verb following the sign.
    return Concat(AttributeClause(q, 2), u"攻撃の命中率を本来の", RoundedFigure(100 - 10 * q.level),
                  q.level >= 0 ? u"%に減少させる。" : u"%に増加させる。", MoraleClause(q, 3));
}

FeatureText Fortitude(const FeatureQuery& q) {
    if (q.level >= 0) return Concat(u"武器の特殊効果を受ける確率を", Figure(10 * q.level), u"%減少させる。");
    // The factor is negated so that the figure stays positive beside 増加: level -2 reads as 20%.
    return Concat(u"武器の特殊効果を受ける確率を", Figure(-10 * q.level), u"%増加させる。");
}

FeatureText NoDefence(const FeatureQuery&) { return Text{u"攻撃を受けた際に防御運動を取ることが出来ない。"}; }
FeatureText NoEvasion(const FeatureQuery&) { return Text{u"攻撃を受けた際に回避運動を取ることが出来ない。"}; }

FeatureText Jamming(const FeatureQuery& q) {
    // The remaining hit rate falls by 5 points per level, so level 4 gives 80%. The radius of 3 is
    // part of the fixed text and does not depend on the data.
    return Concat(u"半径３マス以内の味方ユニットに対する攻撃の命中率を元の", Figure(100 - 5 * q.level),
                  q.level >= 0 ? u"%に減少させる。" : u"%に増加させる。", u"同時に相手の", q.head,
                  u"能力の効果を無効化。", u";思念誘導攻撃や近接攻撃には無効。");
}

FeatureText Boost(const FeatureQuery& q) {
    // The option changes only the figure in the text, 20% instead of 25%; the morale of 130 is the
    // same in both.
    return Concat(q.Term(u"気力"), Expression::IsOptionDefined(u"ダメージ倍率低下")
                                       ? u"130以上で発動し、ダメージを 20% アップ。"
                                       : u"130以上で発動し、ダメージを 25% アップ。");
}

constexpr FeatureTextRow kRows[] = {
    {u"当て身技", Catch},     {u"反射", Reflect},         {u"阻止", Block},
    {u"広域阻止", AreaBlock}, {u"自動反撃", AutoCounter}, {u"追加攻撃", FollowUp},
    {u"分身", Doubles},       {u"超回避", SuperEvasion},  {u"緊急テレポート", EmergencyTeleport},
    {u"ダミー", Dummy},       {u"攻撃回避", Evasion},     {u"抵抗力", Fortitude},
    {u"防御不可", NoDefence}, {u"回避不可", NoEvasion},   {u"ＥＣＭ", Jamming},
    {u"ブースト", Boost},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const FeatureTextRow> CounterFeatureTexts() { return kRows; }

}  // namespace qel::Help
