// One owned item: what it forwards to its definition, whether a unit may use it, and its record
// in suspend data.
#include "units/item.h"

#include "base/lists.h"
#include "base/scope.h"
#include "data/alias_data.h"
#include "data/item_data.h"
#include "script/events.h"
#include "script/expression.h"
#include "units/disable_marks.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {

namespace {

// The getters below return references, so the empty answer has to be an object that outlives the
// call.
const Text kNoText;

}  // namespace

const Text& Item::Name() const { return Data ? Data->Name : kNoText; }

void Item::SetName(TextView name) { Data = Qel::ItemDefList().Item(name); }

Text Item::Nickname() const {
    if (!Data) return {};
    const ScopedValue subject{Event::SelectedUnitForEvent, Unit};
    // Expansion rewrites the text in place, hence a local copy; the definition is shared by the
    // items of that name and must keep its unexpanded form.
    Text nickname = Data->Nickname();
    Expression::ReplaceSubExpression(nickname);
    return nickname;
}

Text Item::KanaName() const {
    if (!Data) return {};
    const ScopedValue subject{Event::SelectedUnitForEvent, Unit};
    Text kana = Data->KanaName();
    Expression::ReplaceSubExpression(kana);
    return kana;
}

const Text& Item::Class() const { return Data ? Data->Class : kNoText; }

// Brackets are matched from the end, so a qualifier may itself contain a pair: 剣(勇者(男)専用) gives 剣.
// Without a matching opening bracket the class is returned whole.
Text Item::Class0() const {
    const TextView text = Class();
    constexpr TextView kOwnerEnd = u"専用)";
    if (!text.ends_with(kOwnerEnd)) return Text{text};
    int depth = 1;
    // Starts one before the last character, whose closing bracket the initial depth of 1 already
    // counts.
    for (std::size_t i = text.size() - 1; i-- > 0;) {
        if (text[i] == u')') {
            ++depth;
        } else if (text[i] == u'(') {
            if (--depth == 0) return Text{text.substr(0, i)};
        }
    }
    return Text{text};
}

const Text& Item::Part() const { return Data ? Data->Part : kNoText; }
int Item::HP() const { return Data ? Data->HP : 0; }
int Item::EN() const { return Data ? Data->EN : 0; }
int Item::Armor() const { return Data ? Data->Armor : 0; }
int Item::Mobility() const { return Data ? Data->Mobility : 0; }
int Item::Speed() const { return Data ? Data->Speed : 0; }
// Without a definition an item still takes up one place, while its other figures read as 0.
int Item::Size() const { return Data ? Data->Size() : 1; }

int Item::CountFeature() const { return Data ? Data->CountFeature() : 0; }
// Needs a definition, as do FeatureName, Weapon and Ability. Loops bounded by the matching count
// never get here without one, since the count is then 0.
const Text& Item::Feature(KeyOrPosition index) const { return Data->Feature(index); }
Text Item::FeatureName(KeyOrPosition index) const { return Data->FeatureName(index); }
double Item::FeatureLevel(KeyOrPosition index) const { return Data ? Data->FeatureLevel(index) : 0; }
const Text& Item::FeatureData(KeyOrPosition index) const { return Data ? Data->FeatureData(index) : kNoText; }
const Text& Item::FeatureNecessarySkill(KeyOrPosition index) const {
    return Data ? Data->FeatureNecessarySkill(index) : kNoText;
}
bool Item::IsFeatureAvailable(TextView name) const { return Data && Data->IsFeatureAvailable(name); }
int Item::CountWeapon() const { return Data ? Data->CountWeapon() : 0; }
const WeaponData& Item::Weapon(KeyOrPosition index) const { return Data->Weapon(index); }
int Item::CountAbility() const { return Data ? Data->CountAbility() : 0; }
const AbilityData& Item::Ability(KeyOrPosition index) const { return Data->Ability(index); }

// Who may use it.

namespace {

/// The body part that the unit's 装備個所 must name for an item worn there; empty for none.
TextView BodyPartFor(TextView part) {
    if (IsOneOf(part, {u"片手", u"両手", u"盾"})) return u"腕";
    if (IsOneOf(part, {u"肩", u"両肩"})) return u"肩";
    if (part == u"体") return u"体";
    if (part == u"頭") return u"頭";
    return {};
}

// Only weapon and armor parts are checked against a proficiency; an item for any other part fits
// by class.
bool ClassFits(const Item& item, qel::Unit& unit) {
    const TextView part = item.Part();
    Text classes;
    if (IsOneOf(part, {u"武器", u"片手", u"両手"})) {
        classes = unit.WeaponProficiency();
    } else if (IsOneOf(part, {u"盾", u"体", u"頭"})) {
        classes = unit.ArmorProficiency();
    } else {
        return true;
    }
    // The leading blank keeps the last proficiency a word of its own. The two added words let
    // items of class 固定 or 汎用 pass for every unit.
    classes += u" 固定 汎用";
    return HasWord(classes, item.Class0());
}

TextView WithoutQuotes(TextView data) {
    if (data.size() >= 2 && data.front() == u'"' && data.back() == u'"') return data.substr(1, data.size() - 2);
    return data;
}

/// The item itself gives the skill its test asks for, through a grant of its own.
bool GrantsSkill(const Item& item, qel::Unit& unit, TextView kind) {
    Pilot* main = unit.CountPilot() > 0 ? unit.MainPilot() : nullptr;
    for (int position = 1; position <= item.CountFeature(); ++position) {
        const TextView name = item.Feature(position);
        if (name != u"パイロット能力付加" && name != u"パイロット能力強化") continue;
        // The feature data may be quoted and may carry data of its own: "A=B" in quotes is
        // compared as A.
        const TextView granted = Before(WithoutQuotes(item.FeatureData(position)), u"=");
        if (granted == kind) return true;
        // Without a pilot only a literal match of the name counts, since the comparisons below are
        // made only with a main pilot at hand.
        if (!main) continue;
        // An alias stands for several skills, so one matching entry is enough; any other name is
        // compared in the form the main pilot gives it.
        if (const AliasData* alias = Qel::AliasList().Item(granted)) {
            for (int j = 1; j <= alias->Count(); ++j) {
                if (alias->AliasType(j) == kind) return true;
            }
        } else if (main->SkillType(granted) == kind) {
            return true;
        }
    }
    return false;
}

bool IsExcused(const Item& item, qel::Unit& unit, TextView data) {
    // Only an item this unit already carries is excused; one being considered for equipping has to
    // meet the test in full.
    if (item.Unit != &unit) return false;
    const Text kind = unit.CountPilot() > 0 ? unit.MainPilot()->SkillType(data) : Text{data};
    // A test for the item's own name or class followed by 装備 is met by wearing the item: an item
    // named X excuses X装備.
    if (kind == Concat(item.Name(), u"装備") || kind == Concat(item.Class0(), u"装備")) return true;
    return GrantsSkill(item, unit, kind);
}

}  // namespace

bool Item::IsAvailable(qel::Unit& unit) const {
    if (!Data) return false;
    // The general mark is asked first, which spares building the variable's name and looking it up
    // when nothing is disabled.
    if (AnyDisableMark() && Expression::IsGlobalVariableDefined(Concat(u"Disable(", Name(), u")"))) return false;
    if (const TextView body = BodyPartFor(Part()); !body.empty()) {
        if (!Contains(unit.FeatureData(u"装備個所"), body)) return false;
    }
    if (!ClassFits(*this, unit)) return false;
    if (!IsFeatureAvailable(u"必要技能") && !IsFeatureAvailable(u"不必要技能")) return true;
    for (int position = 1; position <= CountFeature(); ++position) {
        const TextView name = Feature(position);
        const bool needed = name == u"必要技能";
        if (!needed && name != u"不必要技能") continue;
        const Text& data = FeatureData(position);
        // One comparison serves both kinds: 必要技能 passes when the skill test is satisfied, 不必要技能
        // when it is not. The features are joined by "and", so a single one that neither passes
        // nor is excused makes the item unavailable.
        if (unit.IsNecessarySkillSatisfied(data, nullptr) == needed) continue;
        if (!IsExcused(*this, unit, data)) return false;
    }
    return true;
}

// Suspend data.

void Item::Dump(RecordWriter& writer) const {
    // The first line holds name, identifier and existence flag, the second the carrier's
    // identifier or "-". The three reading passes below each step over exactly these two lines, so
    // a change to the layout has to be made in all of them.
    writer.Write(Name(), ID, Exist);
    writer.Write(Unit ? TextView{Unit->ID} : TextView{u"-"});
}

void Item::Restore(RecordReader& reader) {
    const Text name = reader.ReadText();
    // Checked before binding, so that an item restored without an exception has a definition.
    if (!Qel::ItemDefList().IsDefined(name)) throw RecordError{u"a saved item has no definition"};
    SetName(name);
    ID = reader.ReadText();
    if (ID.empty()) throw RecordError{u"a saved item has no identifier"};
    Exist = reader.ReadBool();
    // The carrier's line is left for RestoreLinkInfo, which looks the unit up in the units'
    // roster.
    reader.SkipLines(1);
}

void Item::RestoreLinkInfo(RecordReader& reader) {
    reader.SkipLines(1);
    const Text carrier = reader.ReadText();
    // When no unit answers to the identifier, Unit keeps its value, which is null for an item that
    // Restore has just filled.
    if (qel::Unit* unit = Units::Item(carrier)) Unit = unit;
}

// Nothing is read, but both lines must be passed so that the next item's record starts in the
// right place.
void Item::RestoreParameter(RecordReader& reader) { reader.SkipLines(2); }

}  // namespace qel
