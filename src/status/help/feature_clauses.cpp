/*
 * Turns the data words of one feature into the Japanese clauses from which its explanation is
 * joined. FeatureQuery reads the words by position and asks the pilot or unit for names and
 * levels, while the clause functions choose the wording. A clause with nothing to say comes back
 * empty, so callers can join clauses without testing them. StrengthOptionClauses walks the
 * trailing option words, trying each first as a fixed sentence and then as a skill that changes
 * the strength.
 */
#include <algorithm>

#include "base/kana.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "script/expression.h"
#include "status/help/feature_query.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::Help {

TextView FeatureQuery::Word(int i) const { return LIndex(data, i); }
int FeatureQuery::WordCount() const { return LLength(data); }
bool FeatureQuery::IsNumeric(int i) const { return IsNumber(Word(i)); }
int FeatureQuery::Value(int i) const { return StrToLng(Word(i)); }
Text FeatureQuery::Term(TextView word) const { return Expression::Term(word, &unit, 0); }

// With no pilot aboard the skill is shown under the word itself, its level is 0 and it counts as
// not held, so callers need no null test.
Text FeatureQuery::PilotSkillName(TextView skill) const { return mp ? mp->SkillName0(Symbol{skill}) : Text{skill}; }
double FeatureQuery::PilotSkillLevel(TextView skill) const { return mp ? mp->SkillLevel(Symbol{skill}) : 0; }
bool FeatureQuery::PilotHasSkill(TextView skill) const { return mp && mp->IsSkillAvailable(Symbol{skill}); }
// Without a pilot to resolve the word, only the level is cut off: "霊力Lv3" becomes "霊力".
Text FeatureQuery::SkillKindOf(TextView word) const { return mp ? mp->SkillType(word) : Text{Before(word, u"Lv")}; }

Text Figure(double value) { return FormatNum(value); }
Text RoundedFigure(double value) { return FormatNum(RoundToInt(value)); }
// The division is between integers and drops the remainder: level 5 gives 500 / 16 = 31, not
// 31.25.
int SixteenthChance(double level) { return RoundToInt(100 * level) / 16; }

// The last character is dropped along with the opening quote, so a text that opens with a quote
// must also close with one.
TextView Unquoted(TextView text) {
    if (!text.starts_with(u'"')) return text;
    return DropRight(Mid(text, 2), 1);
}

// A leading "!" turns the condition round, to attacks without the attribute. An empty word or 全
// sets no condition, and the sentence then speaks of attacks in general.
Text AttributeClause(const FeatureQuery& q, int i) {
    const TextView attribute = q.Word(i);
    if (attribute.empty() || attribute == u"全") return {};
    if (attribute.starts_with(u'!')) return Concat(u"「", Mid(attribute, 2), u"」属性を持たない");
    return Concat(u"「", attribute, u"」属性を持つ");
}

// The fallback is only for a word that is no number. A written 0 gives no clause at all, even when
// the style has a fallback.
Text EnClause(const FeatureQuery& q, int i, const EnClauseStyle& style) {
    if (!q.IsNumeric(i)) return style.fallback.value_or(Text{});
    const TextView amount = q.Word(i);
    const Text en = style.literalEn ? Text{u"ＥＮ"} : q.Term(u"ＥＮ");
    const int value = q.Value(i);
    // A negative cost is a gain. Mid from the second character drops the minus, so "-5" reads as
    // an increase of 5.
    if (value < 0) return Concat(u";発動時に", Mid(amount, 2), en, u"増加。");
    if (value >= 1) return Concat(style.consumeLead, amount, en, u"消費。");
    return {};
}

Text MoraleClause(const FeatureQuery& q, int i, bool newLine) {
    // A threshold of 50 or less is left out as if there were no condition; 51 is the first that is
    // shown.
    if (q.Value(i) <= 50) return {};
    return Concat(newLine ? u";" : u"", q.Term(u"気力"), q.Word(i), u"以上で使用可能。");
}

// Gives the radius both as text and as a number, because the area barriers work out their default
// EN cost from it. "1" and a word that is no number both mean adjacent units.
RangeClause AllyRange(const FeatureQuery& q) {
    if (q.IsNumeric(2) && q.Word(2) != u"1") {
        return {Concat(u"半径", ToFullWidth(q.Word(2)), u"マス以内の味方ユニットに対する"), q.Value(2)};
    }
    return {Text{u"隣接する味方ユニットに対する"}, 1};
}

namespace {

/// The sentence of an option word that names no skill, or nothing for such a word that the
/// options do not recognise.
std::optional<Text> FixedOptionSentence(const FeatureQuery& q, const StrengthOptions& options, TextView kind) {
    using Words = StrengthOptions::Words;
    // An empty text and nullopt differ here: the empty text marks the word as dealt with and adds
    // nothing, while nullopt passes it on to be explained as a skill.
    if (kind == u"能力必要") return Text{};
    // Must stand before the tests below, so that rows limited to skills may leave neutralEnding
    // empty.
    if (options.words == Words::SkillsOnly) return std::nullopt;
    if (kind == u"相殺") return Concat(u";", q.head, u"を持つユニット同士の場合、隣接時に効果は相殺。");
    if (kind == u"中和") return Concat(u";", q.head, u"を持つユニット同士の場合、", options.neutralEnding);
    if (kind == u"近接無効") return Text{u";「武」「突」「接」による攻撃には無効。"};
    if (kind == u"手動") return Text{u";防御選択時にのみ発動。"};
    if (kind == u"バリア無効化無効" && options.words == Words::All)
        return Text{u";バリア無効化によって無効化されない。"};
    return std::nullopt;
}

// The synchronisation and 霊力 factors are separate because those figures run on other scales than
// skill levels.
double DefaultFactor(const StrengthOptions& options, TextView kind) {
    if (kind == u"霊力") return options.planaFactor;
    if (kind == u"同調率") return options.syncFactor;
    return options.skillFactor;
}

Text SkillOptionSentence(const FeatureQuery& q, const StrengthOptions& options, TextView word, TextView kind,
                         double factor) {
    // Strength is measured from a synchronisation of 30. With factor 20, a value of 40 gives
    // "+200" and 25 gives "-100"; the plus is written only from 30 up, as the figure below that
    // has its own minus.
    if (kind == u"同調率") {
        const double sync = q.unit.SyncLevel();
        if (sync <= 0) return {};
        return Concat(u";パイロットの", q.PilotSkillName(word),
                      sync >= 30 ? u"により強度が変化(+" : u"により強度が変化(", Figure(factor * (sync - 30)),
                      options.close);
    }
    const auto increase = [&](double level) {
        return Concat(u";パイロットの", q.PilotSkillName(word), u"により強度が増加(+", Figure(factor * level),
                      options.close);
    };
    if (kind == u"霊力") return increase(q.unit.PlanaLevel());
    if (kind == u"オーラ") return increase(q.unit.AuraLevel());
    if (kind == u"超能力") return increase(q.unit.PsychicLevel());
    return Concat(u";パイロットの", q.unit.SkillName0(Symbol{word}), u"レベルにより強度が増加(+",
                  Figure(factor * q.unit.SkillLevel(Symbol{word}, 1)), options.close);
}

}  // namespace

Text StrengthOptionClauses(const FeatureQuery& q, const StrengthOptions& options) {
    Text text;
    for (int i = options.firstWord; i <= q.WordCount(); ++i) {
        TextView word = q.Word(i);
        std::optional<double> written;
        // An option may carry its factor after a star: "霊力*15" weighs 霊力 by 15. The star part must
        // be cut off before the kind is looked up.
        if (const std::size_t star = word.find(u'*'); star != TextView::npos) {
            written = StrToDbl(word.substr(star + 1));
            word = word.substr(0, star);
        }
        const Text kind = q.SkillKindOf(word);
        if (const auto fixed = FixedOptionSentence(q, options, kind)) {
            text += *fixed;
            continue;
        }
        // A written factor of -1 stands for the kind's own.
        const double factor = written && *written != -1 ? *written : DefaultFactor(options, kind);
        // The kind selects the rule and the default factor, while the word as written gives the
        // name that is shown.
        text += SkillOptionSentence(q, options, word, kind, factor);
    }
    return text;
}

}  // namespace qel::Help
