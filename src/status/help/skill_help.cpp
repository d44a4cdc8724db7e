#include "status/skill_help.h"

#include "base/general_lib.h"
#include "base/lists.h"
#include "data/unit_data.h"
#include "script/variables.h"
#include "status/help/help_frame.h"
#include "status/help/skill_help_figures.h"
#include "status/help/skill_texts.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Help {
namespace {

using Figures::Unquoted;

/// The units whose "解説" features may explain the skill: the shown unit, then the status-display
/// dummy that it stands in for.
struct ShownUnits {
    const Unit* shown = nullptr;
    const Unit* dummy = nullptr;
};

/// In the intermission's pilot lists a pilot sits in a dummy unit; a local variable names the unit
/// that the pilot really rides, whose words and features the text should use.
ShownUnits FindShownUnits(const Pilot& pilot) {
    const Unit* unit = pilot.Unit;
    if (!unit || unit->Name() != kDummyUnitName) return {unit, nullptr};
    const Text variable = Concat(u"搭乗ユニット[", pilot.ID, u"]");
    if (!Expression::IsLocalVariableDefined(variable)) return {unit, nullptr};
    const VarData* record = Event::LocalVariableList.Find(variable);
    if (!record || record->StringValue().empty()) return {unit, nullptr};
    // A name of no unit leaves the text without a shown unit: global words, no features.
    return {Units::Item(record->StringValue()), unit};
}

bool IsExplanation(TextView data) { return ListIndex(data, 1) == u"解説"; }
Text LastElement(TextView data) { return Unquoted(ListIndex(data, ListLength(data))); }

/// The last "解説" text of the unit's active features of that name; `text` unchanged when none.
void TakeFeatureExplanations(const Unit* unit, TextView name, Text& text) {
    if (!unit) return;
    for (int i = 1; i <= unit->CountFeature(); ++i) {
        if (unit->Feature(i) != name) continue;
        const Text& data = unit->FeatureData(i);
        if (IsExplanation(data)) text = LastElement(data);
    }
}

void TakeUnitsExplanations(const ShownUnits& units, TextView name, Text& text) {
    TakeFeatureExplanations(units.shown, name, text);
    TakeFeatureExplanations(units.dummy, name, text);
}

SkillQuestion Ask(Pilot& pilot, TextView skill, const ShownUnits& units) {
    SkillQuestion q{pilot};
    if (IsNumber(skill)) {
        const int position = Figures::Rounded16(StrToDbl(skill));
        q.kind = pilot.Skill(position);
        const NameOrPosition index{position};
        q.level = pilot.SkillLevel(index);
        q.data = pilot.SkillData(index);
        q.nameWithLevel = pilot.SkillName(index);
        q.name = pilot.SkillName0(index);
        q.levelGiven = pilot.IsSkillLevelSpecified(index);
    } else {
        q.kind = pilot.SkillType(Before(skill, u"Lv"));
        const NameOrPosition index{q.kind};
        q.level = pilot.SkillLevel(index);
        q.data = pilot.SkillData(index);
        q.nameWithLevel = pilot.SkillName(index);
        q.name = pilot.SkillName0(index);
        q.levelGiven = pilot.IsSkillLevelSpecified(index);
    }
    q.unit = units.shown;
    return q;
}

/// Under life-size play the pilot and its unit are one: the words for pilots give way.
void ApplyLifeSizeWording(Text& text) {
    if (!Expression::IsOptionDefined(u"等身大基準")) return;
    ReplaceString(text, u"メインパイロット", u"ユニット");
    ReplaceString(text, u"サポートパイロット", u"サポート");
    ReplaceString(text, u"パイロットレベル", u"レベル");
    ReplaceString(text, u"パイロット", u"ユニット");
}

}  // namespace

Text SkillHelpMessage(Pilot& pilot, TextView skill) {
    const ShownUnits units = FindShownUnits(pilot);
    const SkillQuestion q = Ask(pilot, skill, units);
    Text text;
    if (auto own = SkillKindText(q)) {
        text = std::move(*own);
    } else {
        // A kind without a text of its own is explained only by the scenario.
        if (IsExplanation(q.data)) return LastElement(q.data);
        TakeUnitsExplanations(units, q.kind, text);
        if (text.empty()) return {};
    }
    // The skill's own data is read as asked: a skill explained this way is shown under no name of
    // its own, so its name would find nothing.
    if (IsExplanation(q.data)) text = LastElement(q.data);
    TakeUnitsExplanations(units, q.name, text);
    ApplyLifeSizeWording(text);
    return text;
}

void SkillHelp(Pilot& pilot, TextView skill) {
    const Text title =
        IsNumber(skill) ? pilot.SkillName(Figures::Rounded16(StrToDbl(skill))) : pilot.SkillName(Before(skill, u"Lv"));
    ShowHelp(title, SkillHelpMessage(pilot, skill));
}

}  // namespace qel::Help
