// What every feature's explanation is made from: the feature as the unit holds it, and the clauses
// that several families of texts share.
#pragma once

#include <optional>
#include <span>

#include "base/text.h"

namespace qel {
class Pilot;
class Unit;
}  // namespace qel

namespace qel::Help {

/// One feature of one unit, read afresh for each request.
struct FeatureQuery {
    Unit& unit;
    /// Null for a unit with nobody aboard: its crew then has no skills at all.
    Pilot* mp;
    Text kind;
    Text name;
    Text data;
    /// Features of a few kinds with equal data are explained with their levels added up.
    double level = 0;
    bool levelGiven = false;
    /// The display name cut before its first "Lv".
    Text head;

    /// The 1-based data word; empty beyond the last.
    TextView Word(int i) const;
    int WordCount() const;
    bool IsNumeric(int i) const;
    /// The word as a whole number; 0 when it is missing or no number.
    int Value(int i) const;
    /// The scenario's word for a game term.
    Text Term(TextView word) const;

    // The crew's skills as the main pilot holds them; level 0 and the skill's own word without one.
    Text PilotSkillName(TextView skill) const;
    double PilotSkillLevel(TextView skill) const;
    bool PilotHasSkill(TextView skill) const;
    /// The skill kind that an option word stands for.
    Text SkillKindOf(TextView word) const;
};

/// A composer returns nothing when the request must end without any text at all.
using FeatureText = std::optional<Text>;
using FeatureComposer = FeatureText (*)(const FeatureQuery&);

struct FeatureTextRow {
    TextView kind;
    FeatureComposer compose;
};

// Figures as the texts show them.

/// Plain decimals, no grouping, at most 15 significant digits.
Text Figure(double value);
/// Rounded half to even first.
Text RoundedFigure(double value);
/// The chance in percent that a level gives out of 16.
int SixteenthChance(double level);
/// A text that begins with a double quote loses its first and its last character.
TextView Unquoted(TextView text);

// Clauses shared by the texts; `i` is the data word read.

/// 「attribute」属性を持つ, or を持たない after "!"; nothing for a missing word or "全".
Text AttributeClause(const FeatureQuery& q, int i);

struct EnClauseStyle {
    /// Used when the word is missing or no number.
    std::optional<Text> fallback;
    /// What stands before the amount consumed.
    TextView consumeLead = u";発動時に";
    /// The term itself, or a row's literal word.
    bool literalEn = false;
};
Text EnClause(const FeatureQuery& q, int i, const EnClauseStyle& style = {});

/// The morale needed, when above 50; `newLine` puts it on a line of its own.
Text MoraleClause(const FeatureQuery& q, int i, bool newLine = false);

/// The allies covered by an area feature whose radius is word 2, and that radius.
struct RangeClause {
    Text text;
    int radius;
};
RangeClause AllyRange(const FeatureQuery& q);

/// How the option words at the end of a feature's data change its strength.
struct StrengthOptions {
    int firstWord;
    double skillFactor;
    double planaFactor;
    double syncFactor;
    TextView close;
    /// The sentence that ends a 中和 option.
    TextView neutralEnding;
    enum class Words {
        All,
        /// バリア無効化無効 is read as a skill.
        AllButBarrierImmunity,
        /// Only 能力必要 and the skill words: the rest are read as skills.
        SkillsOnly,
    } words;
};
Text StrengthOptionClauses(const FeatureQuery& q, const StrengthOptions& options);

// The families of texts, each a table from kind to composer.

std::span<const FeatureTextRow> DefenceFeatureTexts();
std::span<const FeatureTextRow> CounterFeatureTexts();
std::span<const FeatureTextRow> RecoveryFeatureTexts();
std::span<const FeatureTextRow> MovementFeatureTexts();
std::span<const FeatureTextRow> FormFeatureTexts();
std::span<const FeatureTextRow> BoostFeatureTexts();

}  // namespace qel::Help
