// Info: the features of units and items and the skills of pilots.
#include "base/lists.h"
#include "commands/alias_feature.h"
#include "commands/info/info_query.h"
#include "data/item_data.h"
#include "data/pilot_data.h"
#include "data/unit_data.h"
#include "status/help/feature_help.h"
#include "status/skill_help.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::Commands::Info {
namespace {

// Every question to a pilot definition passes this same level, so that counts, positions and names
// refer to one list of skills.
constexpr int kTopLevel = 100;

Text SkillsAtTop(const PilotData& data) { return data.Skill(kTopLevel); }

// The first object found answers, in a fixed order that the other attributes share. A bare name
// may have found several objects, so a unit speaks before a pilot or an item of the same name. If
// only a non-pilot or a special power was found, the answer is empty.
Text CountFeature(const Query& query) {
    const Objects& o = query.objects;
    if (o.unit) return Whole(o.unit->CountFeature());
    if (o.unitData) return Whole(o.unitData->CountFeature());
    if (o.pilot) return Whole(o.pilot->CountSkill());
    if (o.pilotData) return Whole(LLength(SkillsAtTop(*o.pilotData)));
    if (o.item) return Whole(o.item->CountFeature());
    if (o.itemData) return Whole(o.itemData->CountFeature());
    return {};
}

Text FeatureAt(const Query& query) {
    // After(1) is the argument that follows the attribute word. When it is missing or no number,
    // the answer is empty, not an error.
    const auto position = IndexOf(query.After(1));
    if (!position) return {};
    const Objects& o = query.objects;
    if (o.unit) return o.unit->Feature(*position);
    if (o.unitData) return o.unitData->Feature(*position);
    if (o.pilot) return o.pilot->Skill(*position);
    // The definition hands out its skills as one list text, so the position picks a word from it.
    // The word is copied before that temporary list goes.
    if (o.pilotData) return Text{LIndex(SkillsAtTop(*o.pilotData), *position)};
    if (o.item) return o.item->Feature(*position);
    if (o.itemData) return o.itemData->Feature(*position);
    return {};
}

/// The argument as the words that take a name or a position read it: an alias stands for its
/// feature, and a number is a position.
struct NameOrIndex {
    // Holds the text after alias look-up, and stays filled even when the text is a number.
    Text name;
    // When set, it takes precedence over the name in the conversions below.
    std::optional<int> position;

    // Units and pilots in play take another argument type than definitions and items do, hence two
    // conversions of the same choice.
    NameOrPosition ForUnitOrPilot() const { return position ? NameOrPosition{*position} : NameOrPosition{name}; }
    KeyOrPosition ForDefinition() const { return position ? KeyOrPosition{*position} : KeyOrPosition{name}; }
    /// A pilot definition knows its skills by name only.
    Text SkillName(const PilotData& data) const { return position ? Text{LIndex(SkillsAtTop(data), *position)} : name; }
};

// The alias is resolved before the number test, so the test sees the feature's name. A resolved
// "2" gives both the name "2" and the position 2.
NameOrIndex ReadNameOrIndex(const Query& query) {
    NameOrIndex argument{FeatureOfAlias(query.After(1)), std::nullopt};
    argument.position = IndexOf(argument.name);
    return argument;
}

Text FeatureName(const Query& query) {
    const NameOrIndex argument = ReadNameOrIndex(query);
    const Objects& o = query.objects;
    if (o.unit) return o.unit->FeatureName(argument.ForUnitOrPilot());
    if (o.unitData) return o.unitData->FeatureName(argument.ForDefinition());
    if (o.pilot) return o.pilot->SkillName(argument.ForUnitOrPilot());
    // The position has to become a skill's name first, through the same list that FeatureAt reads;
    // the definition is then asked by that name.
    if (o.pilotData) return o.pilotData->SkillName(kTopLevel, argument.SkillName(*o.pilotData));
    if (o.item) return o.item->FeatureName(argument.ForDefinition());
    if (o.itemData) return o.itemData->FeatureName(argument.ForDefinition());
    return {};
}

// Takes a name only: a number is looked up as a name, not as a position. The answer is "1" or "0"
// when an object was found and empty when there was none, so a script can tell the cases apart.
Text HasFeature(const Query& query) {
    const Text name = FeatureOfAlias(query.After(1));
    const Objects& o = query.objects;
    if (o.unit) return Truth(o.unit->IsFeatureAvailable(Symbol{name}));
    if (o.unitData) return Truth(o.unitData->IsFeatureAvailable(name));
    if (o.pilot) return Truth(o.pilot->IsSkillAvailable(Symbol{name}));
    if (o.pilotData) return Truth(o.pilotData->IsSkillAvailable(kTopLevel, name));
    if (o.item) return Truth(o.item->IsFeatureAvailable(name));
    if (o.itemData) return Truth(o.itemData->IsFeatureAvailable(name));
    return {};
}

// Goes through Decimal and not Whole because the levels may carry a fraction.
Text FeatureLevel(const Query& query) {
    const NameOrIndex argument = ReadNameOrIndex(query);
    const Objects& o = query.objects;
    if (o.unit) return Decimal(o.unit->FeatureLevel(argument.ForUnitOrPilot()));
    if (o.unitData) return Decimal(o.unitData->FeatureLevel(argument.ForDefinition()));
    if (o.pilot) return Decimal(o.pilot->SkillLevel(argument.ForUnitOrPilot()));
    if (o.pilotData) return Decimal(o.pilotData->SkillLevel(kTopLevel, argument.SkillName(*o.pilotData)));
    if (o.item) return Decimal(o.item->FeatureLevel(argument.ForDefinition()));
    if (o.itemData) return Decimal(o.itemData->FeatureLevel(argument.ForDefinition()));
    return {};
}

Text FeatureData(const Query& query) {
    const NameOrIndex argument = ReadNameOrIndex(query);
    const Objects& o = query.objects;
    if (o.unit) return o.unit->FeatureData(argument.ForUnitOrPilot());
    if (o.unitData) return o.unitData->FeatureData(argument.ForDefinition());
    if (o.pilot) return o.pilot->SkillData(argument.ForUnitOrPilot());
    if (o.pilotData) return o.pilotData->SkillData(kTopLevel, argument.SkillName(*o.pilotData));
    if (o.item) return o.item->FeatureData(argument.ForDefinition());
    if (o.itemData) return o.itemData->FeatureData(argument.ForDefinition());
    return {};
}

// Pilots and their definitions are not asked, so a name that finds nothing else gives an empty
// text.
Text NecessarySkill(const Query& query) {
    const NameOrIndex argument = ReadNameOrIndex(query);
    const Objects& o = query.objects;
    if (o.unit) return o.unit->FeatureNecessarySkill(argument.ForUnitOrPilot());
    if (o.unitData) return o.unitData->FeatureNecessarySkill(argument.ForDefinition());
    if (o.item) return o.item->FeatureNecessarySkill(argument.ForDefinition());
    if (o.itemData) return o.itemData->FeatureNecessarySkill(argument.ForDefinition());
    return {};
}

// Only a unit or pilot in play has help here; definitions and items give an empty text. The name
// is used even when it is a number.
Text FeatureHelp(const Query& query) {
    const NameOrIndex argument = ReadNameOrIndex(query);
    const Objects& o = query.objects;
    if (o.unit) {
        Text help = Help::FeatureHelpMessage(*o.unit, argument.name, false);
        // Both objects are present only after a bare name that fits both. After the kind word ユニット
        // the pilot is null, and the unit's empty help stands.
        if (help.empty() && o.pilot) help = Help::SkillHelpMessage(*o.pilot, argument.name);
        return help;
    }
    if (o.pilot) return Help::SkillHelpMessage(*o.pilot, argument.name);
    return {};
}

// Pairs each word with its function. AttributeTable merges these pairs with the other families,
// where a word already entered by an earlier family keeps its first answer.
constexpr Attribute kFeatures[] = {
    {u"特殊能力数", CountFeature},         {u"特殊能力", FeatureAt},          {u"特殊能力名称", FeatureName},
    {u"特殊能力所有", HasFeature},         {u"特殊能力レベル", FeatureLevel}, {u"特殊能力データ", FeatureData},
    {u"特殊能力必要技能", NecessarySkill}, {u"特殊能力解説", FeatureHelp},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const Attribute> FeatureAttributes() { return kFeatures; }

}  // namespace qel::Commands::Info
