#include "status/help/feature_help.h"

#include <array>

#include "base/errors.h"
#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "rules/shot.h"
#include "script/expression.h"
#include "status/help/feature_query.h"
#include "status/help/help_frame.h"
#include "status/skill_help.h"
#include "units/unit.h"

namespace qel::Help {
namespace {

/// Features of these kinds with the same data are one defence of the summed level.
bool IsStackingKind(TextView kind) { return IsOneOf(kind, {u"フィールド", u"アーマー", u"レジスト", u"攻撃回避"}); }

/// A position among all features, rounded; none for text that is no number. A number beyond the
/// 16 bits of a position is refused as the look-up error.
std::optional<int> PositionOf(TextView feature) {
    const auto number = ParseNumber(feature);
    if (!number) return std::nullopt;
    return ToInt16(*number);
}

/// The feature's values, or none when the unit holds no feature of that name. A position that
/// holds none is the caller's mistake and fails as the look-up does.
std::optional<FeatureQuery> ReadFeature(Unit& unit, TextView feature) {
    // Not the main pilot itself: asking a unit with nobody aboard for it ends the program, and the
    // player may still open that unit's feature list.
    FeatureQuery q{.unit = unit, .mp = CommanderOf(unit)};
    if (feature == kEquipmentClasses) {
        q.kind = q.name = q.head = Text{kEquipmentClasses};
        return q;
    }
    const UnitFeatureList& all = unit.AllFeatures();
    const auto position = PositionOf(feature);
    const NameOrPosition index = position ? NameOrPosition{*position} : NameOrPosition{feature};
    const FeatureData* record = all.Find(index);
    if (!record) {
        if (position) unit.AllFeature(index);
        return std::nullopt;
    }

    q.kind = unit.AllFeature(index);
    q.name = unit.AllFeatureName(index);
    q.data = unit.AllFeatureData(index);
    q.level = unit.AllFeatureLevel(index);
    q.levelGiven = unit.AllFeatureLevelSpecified(index);
    q.head = Text{Before(q.name, u"Lv")};

    if (IsStackingKind(q.kind)) {
        // The feature's own place is that of its very record, so that it never adds itself.
        for (int i = 1; i <= unit.CountAllFeature(); ++i) {
            if (&all.At(i) == record) continue;
            if (unit.AllFeature(i) == q.kind && unit.AllFeatureData(i) == q.data) q.level += unit.AllFeatureLevel(i);
        }
    }
    return q;
}

constexpr std::array kFamilies = {DefenceFeatureTexts,  CounterFeatureTexts, RecoveryFeatureTexts,
                                  MovementFeatureTexts, FormFeatureTexts,    BoostFeatureTexts};

FeatureComposer ComposerOf(TextView kind) {
    for (const auto family : kFamilies) {
        for (const FeatureTextRow& row : family()) {
            if (row.kind == kind) return row.compose;
        }
    }
    return nullptr;
}

TextView LastElement(TextView data) { return Unquoted(ListIndex(data, ListLength(data))); }

struct Fallback {
    Text text;
    /// The text is final: no scenario text and no life-size wording apply.
    bool final = false;
};

/// For a kind without a text of its own: a granted skill's help, else the feature's last word.
std::optional<Fallback> FallbackText(const FeatureQuery& q, bool granted) {
    if (granted) {
        if (q.mp) {
            if (Text skill = SkillHelpMessage(*q.mp, q.kind); !skill.empty()) return Fallback{std::move(skill), true};
        }
        if (q.data.empty()) return std::nullopt;
        Text text{LastElement(q.data)};
        if (text.empty()) return std::nullopt;
        return Fallback{std::move(text)};
    }
    if (q.data.empty()) {
        // Only a scenario's own text can explain it.
        if (ListIndex(q.unit.AllFeatureData(q.name), 1) != u"解説") return std::nullopt;
        return Fallback{};
    }
    return Fallback{Text{LastElement(q.data)}};
}

/// A feature keyed by the head name whose data begins with "解説" replaces the text.
void ApplyScenarioText(const FeatureQuery& q, Text& text) {
    const Text& own = q.unit.AllFeatureData(q.head);
    if (ListIndex(own, 1) == u"解説") text = Text{Unquoted(ListTail(own, 2))};
}

}  // namespace

Text FeatureHelpMessage(Unit& unit, TextView feature, bool granted) {
    const auto q = ReadFeature(unit, feature);
    if (!q) return {};
    Text text;
    if (const FeatureComposer compose = ComposerOf(q->kind)) {
        auto composed = compose(*q);
        if (!composed) return {};
        text = std::move(*composed);
    } else {
        auto fallback = FallbackText(*q, granted);
        if (!fallback) return {};
        if (fallback->final) return std::move(fallback->text);
        text = std::move(fallback->text);
    }
    ApplyScenarioText(*q, text);
    if (Expression::IsOptionDefined(u"等身大基準")) ReplaceString(text, u"パイロット", u"ユニット");
    return text;
}

void FeatureHelp(Unit& unit, TextView feature, bool granted) {
    Text title{kEquipmentClasses};
    if (feature != kEquipmentClasses) {
        const auto position = PositionOf(feature);
        title = unit.AllFeatureName(position ? NameOrPosition{*position} : NameOrPosition{feature});
    }
    ShowHelp(title, FeatureHelpMessage(unit, feature, granted));
}

}  // namespace qel::Help
