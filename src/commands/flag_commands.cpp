// Marks that other parts of the engine read later, kept as script variables so that scripts see them
// and saves keep them: Disable and Enable switch features, weapons, items and units off and on; Fix
// and Release pin pilots and items against the intermission's exchanges; SetSkill and ClearSkill
// (also SetAbility and ClearAbility) grant and take away skills; SetMessage replaces a crew's next
// line; SetRelation sets how one character stands towards another.
#include <vector>

#include "base/errors.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/global_marks.h"
#include "commands/registry.h"
#include "data/alias_data.h"
#include "data/pilot_data.h"
#include "data/pilot_data_list.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// The value that the Disable and Fix marks carry.
const Value kSet = Value::Number(1);

// The two counts are alternatives, not the ends of a range: 2 and 5 would refuse 3.
void RequireCount(CmdData& line, int low, int high, CmdId id) {
    const int count = line.ArgNum();
    if (count != low && count != high) ThrowArgumentCount(id);
}

[[noreturn]] void ThrowNoCrew() { throw ScriptError{u"指定されたユニットにパイロットが乗っていません"}; }

// Disable and Enable.

struct DisableMark {
    /// Empty for a mark that concerns every unit.
    Text unit;
    Text name;

    // Disable and Enable both build the name here, so one finds what the other wrote: "Disable(S)"
    // for every unit, "Disable(U,S)" for unit U alone.
    Text Variable() const {
        return unit.empty() ? Concat(u"Disable(", name, u")") : Concat(u"Disable(", unit, u",", name, u")");
    }
};

// The unit is kept as written and not resolved to a name or ID, so Enable has to spell it as
// Disable did to find the mark.
DisableMark ReadDisableMark(CmdData& line, CmdId id) {
    RequireCount(line, 2, 3, id);
    if (line.ArgNum() == 2) return {{}, line.GetArgAsString(2)};
    return {line.GetArgAsString(2), line.GetArgAsString(3)};
}

void UpdateNamedUnit(TextView text) {
    // A text that finds no unit is passed over without an error, and the mark stays set. The
    // update goes to the form the unit has now.
    if (Unit* unit = Units::Item(text)) unit->CurrentForm().Update(false);
}

bool CarriesItemNamed(const Unit& unit, TextView name) {
    for (const Item* item : unit.Items()) {
        if (item->Name() == name) return true;
    }
    return false;
}

int ExecDisable(CmdData& line) {
    const DisableMark mark = ReadDisableMark(line, CmdId::Disable);
    if (mark.name.empty()) throw ScriptError{u"Disableコマンドに指定された能力名が空文字列です"};
    const Text variable = mark.Variable();
    // A mark already in place changes nothing, so the updates are skipped.
    if (HasGlobalMark(variable)) return NextLine(line);
    // Written before the updates below, so that they run with the mark in place.
    SetGlobalMark(variable, kSet);
    if (!mark.unit.empty()) {
        UpdateNamedUnit(mark.unit);
        return NextLine(line);
    }
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Status != UnitStatus::Deployed) continue;
        // Only deployed units that have the feature, or carry an item of that exact name, are
        // updated.
        if (unit->IsFeatureAvailable(mark.name) || CarriesItemNamed(*unit, mark.name)) unit->Update(false);
    }
    return NextLine(line);
}

int ExecEnable(CmdData& line) {
    const DisableMark mark = ReadDisableMark(line, CmdId::Enable);
    // The removal reports whether there was a mark. Without one, no unit needs an update.
    if (!RemoveGlobalMark(mark.Variable())) return NextLine(line);
    if (!mark.unit.empty()) {
        UpdateNamedUnit(mark.unit);
        return NextLine(line);
    }
    // Every deployed unit is updated here, without Disable's test for the feature or item.
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Status == UnitStatus::Deployed) unit->Update(false);
    }
    return NextLine(line);
}

// Fix and Release.

// Identifiers and nicknames become the names that the exchanges look for.
Text PilotOrItemName(TextView text) {
    // Pilots are looked up first, so a text that fits both a pilot and an item means the pilot.
    if (Pilots::IsDefined(text)) return Pilots::Item(text)->Name();
    if (Item* item = Items::Item(text)) return item->Name();
    throw ScriptError{Concat(u"パイロット名またはアイテム名", text, u"が間違っています")};
}

// Says which pilot stands for the selected unit when the script names none: its MainPilot or its
// FirstPilot.
enum class Seat { Commander, First };

Text SubjectPilotName(Seat seat) {
    Unit* subject = Event::SelectedUnitForEvent;
    // ThrowNoCrew does not return, so below this line the unit exists and has a crew to take a
    // name from.
    if (subject == nullptr || subject->CountPilot() == 0) ThrowNoCrew();
    return seat == Seat::Commander ? subject->MainPilot()->Name() : subject->FirstPilot()->Name();
}

Text FixMark(CmdData& line, CmdId id, Seat seat) {
    RequireCount(line, 1, 2, id);
    const Text name = line.ArgNum() == 1 ? SubjectPilotName(seat) : PilotOrItemName(line.GetArgAsString(2));
    return Concat(u"Fix(", name, u")");
}

int ExecFix(CmdData& line) {
    SetGlobalMark(FixMark(line, CmdId::Fix, Seat::First), kSet);
    return NextLine(line);
}

int ExecRelease(CmdData& line) {
    // The result is ignored, so releasing what was not fixed is no error.
    RemoveGlobalMark(FixMark(line, CmdId::Release, Seat::Commander));
    return NextLine(line);
}

// SetSkill and ClearSkill.

// The key of the granted skills: the pilot in play, else the data that a later pilot will have.
struct SkillOwner {
    // The ID of a pilot in play, or the data's name while there is none. It becomes the owner part
    // of the mark names.
    Text key;
    Pilot* pilot = nullptr;
};

SkillOwner ReadSkillOwner(CmdData& line) {
    const Text text = line.GetArgAsString(2);
    // The pilot in play comes before the data, so a text that fits both stores the skill under
    // that pilot's ID.
    if (Pilots::IsDefined(text)) {
        Pilot* pilot = Pilots::Item(text);
        return {pilot->ID, pilot};
    }
    if (const PilotData* data = Qel::PilotDefList().Item(text)) return {data->Name, nullptr};
    throw ScriptError{Concat(u"「", text, u"」というパイロットが見つかりません")};
}

// One skill ready to be stored. WriteGrant puts the level first in the mark's value and the data
// after it.
struct Grant {
    Text skill;
    double level = 0;
    Text data;
};

Text LevelText(double level) { return FormatNum(level); }

Text Trimmed(TextView text) { return Text{TrimSpaces(text)}; }

// The script's data, when given, supplies the skill name through its first word, while the stored
// data stays the alias's. Any level but 0 becomes kDefaultLevel.
Grant ExplanationGrant(const AliasEntry& entry, double level, TextView data) {
    return {data.empty() ? entry.Type : Text{LIndex(data, 1)}, level != 0 ? kDefaultLevel : 0, entry.Data};
}

Grant ElementGrant(const AliasEntry& entry, double level, TextView data) {
    Grant grant{entry.Type, level, entry.Data};
    // -1 asks for the alias's own level and is tested first, so nothing is added or multiplied
    // then. Otherwise, with an entry level of 2 and a given 3, a plus entry yields 5, a
    // multiplying one 6 and a plain one 3.
    if (level == -1) {
        grant.level = entry.Level;
    } else if (entry.IsPlusMod) {
        grant.level = level + entry.Level;
    } else if (entry.IsMultMod) {
        grant.level = level * entry.Level;
    }
    // The script's data takes the place of the entry's first word: "B" over "A x y" gives "B x y".
    // Trimming removes the space left when the entry has one word.
    if (!data.empty()) grant.data = Trimmed(Concat(data, u" ", ListTail(entry.Data, 2)));
    if (entry.IsPlusMod || entry.IsMultMod) {
        // Puts the level the script gave, not the computed one, behind the first word: "B x y"
        // with 3 becomes "BLv3 x y".
        grant.data = Trimmed(Concat(LIndex(grant.data, 1), u"Lv", LevelText(level), u" ", ListTail(grant.data, 2)));
    }
    return grant;
}

// An alias grants each of its elements, with its levels added or multiplied as it marks them.
std::vector<Grant> ExpandGrant(const Text& skill, double level, const Text& data) {
    const AliasData* alias = Qel::AliasList().Item(skill);
    // A skill that is no alias is granted just as the script wrote it.
    if (alias == nullptr) return {{skill, level, data}};
    std::vector<Grant> grants;
    for (int n = 1; n <= alias->Count(); ++n) {
        const AliasEntry& entry = alias->Entry(n);
        const bool explanation = LIndex(entry.Data, 1) == u"解説";
        grants.push_back(explanation ? ExplanationGrant(entry, level, data) : ElementGrant(entry, level, data));
    }
    return grants;
}

// Two kinds of mark work together: "Ability(P)" lists the skills of P separated by spaces, and
// "Ability(P,S)" holds the level and data of S. WriteGrant and ClearGrant have to keep both in
// step.
Text SkillListMark(TextView owner) { return Concat(u"Ability(", owner, u")"); }
Text SkillMark(TextView owner, TextView skill) { return Concat(u"Ability(", owner, u",", skill, u")"); }

void WriteGrant(TextView owner, const Grant& grant) {
    const Text list = SkillListMark(owner);
    // The list is created by the first skill and then extended only by words it lacks, so granting
    // a skill again does not repeat it. The skill's own mark below is overwritten each time.
    if (!HasGlobalMark(list)) {
        SetGlobalMark(list, Value::String(grant.skill));
    } else if (const Text skills = GlobalMarkText(list); !HasWord(skills, grant.skill)) {
        SetGlobalMark(list, Value::String(Concat(skills, u" ", grant.skill)));
    }
    const Text level = LevelText(grant.level);
    // The value reads like "2 B x": level first, then the data. ClearGrant relies on this order
    // when it takes the second word.
    SetGlobalMark(SkillMark(owner, grant.skill),
                  Value::String(grant.data.empty() ? level : Concat(level, u" ", grant.data)));
    const TextView firstWord = LIndex(grant.data, 1);
    // Data "B x" at level 2 also sets "Ability(P,B)" to 2, so the skill can be found under that
    // word. Data that is just 非表示 or begins with 解説 gets no such second mark.
    if (!grant.data.empty() && grant.data != u"非表示" && firstWord != u"解説") {
        SetGlobalMark(SkillMark(owner, firstWord), Value::String(level));
    }
}

void UpdateSkillOwner(const SkillOwner& owner) {
    // Skills stored under a data name have no pilot in play, so there is nothing to update.
    if (owner.pilot == nullptr) return;
    owner.pilot->Update();
    Unit* unit = owner.pilot->Unit;
    if (unit == nullptr) return;
    unit->Update(false);
    // The support around a unit is recounted only while it stands on the map.
    if (unit->Status == UnitStatus::Deployed) Pilots::UpdateSupportMod(unit);
}

int ExecSetSkill(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 4 && count != 5) ThrowArgumentCount(CmdId::SetSkill);
    const SkillOwner owner = ReadSkillOwner(line);
    const Text skill = line.GetArgAsString(3);
    const double level = line.GetArgAsDouble(4);
    const Text data = count == 5 ? line.GetArgAsString(5) : Text{};
    for (const Grant& grant : ExpandGrant(skill, level, data)) {
        // A grant without a skill name is skipped, as it would add an empty word to the list.
        if (!grant.skill.empty()) WriteGrant(owner.key, grant);
    }
    // Runs once after all the grants, so an alias with many elements costs one update.
    UpdateSkillOwner(owner);
    return NextLine(line);
}

// The counterpart of ExpandGrant for clearing: an alias stands for the types of all its elements,
// any other text for itself.
std::vector<Text> SkillsNamedBy(const Text& skill) {
    const AliasData* alias = Qel::AliasList().Item(skill);
    if (alias == nullptr) return {skill};
    std::vector<Text> types;
    for (int n = 1; n <= alias->Count(); ++n) types.push_back(alias->AliasType(n));
    return types;
}

void ClearGrant(TextView owner, const Text& skill) {
    const Text mark = SkillMark(owner, skill);
    // Read before the mark is removed, because the value is what tells which second mark belongs
    // to it.
    const Text value = GlobalMarkText(mark);
    // The mark written under the first word of the skill's data goes with it.
    Text dataWord;
    // A value of "2 B x" also removes "Ability(P,B)". A bare "2" has no second word and leaves
    // dataWord empty.
    if (LLength(value) > 1) {
        dataWord = Text{LIndex(value, 2)};
        RemoveGlobalMark(SkillMark(owner, dataWord));
    }
    RemoveGlobalMark(mark);
    const Text list = SkillListMark(owner);
    if (!HasGlobalMark(list)) return;
    Text kept;
    for (TextView word : LSplit(GlobalMarkText(list))) {
        if (word == skill || word == dataWord) continue;
        kept = kept.empty() ? Text{word} : Concat(kept, u" ", word);
    }
    // An emptied list is removed altogether, so that WriteGrant starts a new one instead of adding
    // a space and a word to an empty text.
    if (kept.empty()) {
        RemoveGlobalMark(list);
    } else {
        SetGlobalMark(list, Value::String(kept));
    }
}

int ExecClearSkill(CmdData& line) {
    // Words after the skill are ignored.
    if (line.ArgNum() < 3) ThrowArgumentCount(CmdId::ClearSkill);
    const SkillOwner owner = ReadSkillOwner(line);
    for (const Text& skill : SkillsNamedBy(line.GetArgAsString(3))) ClearGrant(owner.key, skill);
    UpdateSkillOwner(owner);
    return NextLine(line);
}

// SetMessage.

struct Speaker {
    // Filled through CrewedUnit, so it is not null and has a crew by the time ExecSetMessage asks
    // for its main pilot.
    Unit* unit = nullptr;
    /// The whole text of a speaker written as a pilot's name with a text in parentheses.
    Text speakerText;
};

// Hands back the unit it was given, so that callers can test and use it in one expression.
Unit* CrewedUnit(Unit* unit, TextView message) {
    if (unit == nullptr || unit->CountPilot() == 0) throw ScriptError{Text{message}};
    return unit;
}

constexpr TextView kNoCrewForMessage = u"指定されたユニットにはパイロットが乗っていません";

Speaker ReadSpeaker(const Text& who) {
    // Units are tried before pilots, so a text that fits both means the unit.
    if (Unit* unit = Units::Item2(who)) return {CrewedUnit(unit, kNoCrewForMessage), {}};
    Pilot* pilot = nullptr;
    Text speakerText;
    // The whole text is tried before it is split, so a pilot whose own name contains brackets is
    // found as such and speakerText stays empty.
    if (Pilots::IsDefined(who)) {
        pilot = Pilots::Item(who);
    } else if (const std::size_t bracket = who.rfind(u'('); bracket != Text::npos) {
        // Cut at the last "(": "A(B)(C)" looks for a pilot called "A(B)".
        const TextView name = TextView{who}.substr(0, bracket);
        if (Pilots::IsDefined(name)) {
            pilot = Pilots::Item(name);
            speakerText = who;
        }
    }
    if (pilot == nullptr) throw ScriptError{Concat(u"「", who, u"」というパイロットが見つかりません")};
    if (pilot->Unit == nullptr) throw ScriptError{Concat(u"「", who, u"」はユニットに乗っていません")};
    return {CrewedUnit(pilot->Unit, kNoCrewForMessage), std::move(speakerText)};
}

int ExecSetMessage(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 3 && count != 4) ThrowArgumentCount(CmdId::SetMessage);
    const Speaker speaker = count == 3 ? Speaker{CrewedUnit(Event::SelectedUnitForEvent, kNoCrewForMessage), {}}
                                       : ReadSpeaker(line.GetArgAsString(2));
    // Counted from the end, so the situation and the message are found alike with or without a
    // speaker.
    const Text situation = line.GetArgAsString(count - 1);
    const Text message = line.GetArgAsString(count);
    // The crew speaks through its commander, whichever of its pilots was named.
    const Text variable = Concat(u"Message(", speaker.unit->MainPilot()->ID, u",", situation, u")");
    // This word in place of a message withdraws the one set for that commander and situation.
    if (message == u"解除") {
        Expression::UndefineVariable(variable);
    } else if (speaker.speakerText.empty()) {
        Expression::SetVariableAsString(variable, message);
    } else {
        // The speaker's full text goes in front: "A(B)" with the message "M" is stored as
        // "A(B)::M".
        Expression::SetVariableAsString(variable, Concat(speaker.speakerText, u"::", message));
    }
    return NextLine(line);
}

// SetRelation.

Text CharacterName(const Text& text) {
    const PilotData* data = Qel::PilotDefList().Item(text);
    if (data == nullptr) throw ScriptError{u"キャラクター名が間違っています"};
    // The data's name replaces whatever spelling found it, so every way of naming a character
    // leads to the same variable.
    return data->Name;
}

int ExecSetRelation(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 3 && count != 4) ThrowArgumentCount(CmdId::SetRelation);
    const Text first = count == 4 ? CharacterName(line.GetArgAsString(2)) : SubjectPilotName(Seat::Commander);
    const Text second = CharacterName(line.GetArgAsString(count - 1));
    const int value = ToInt16(line.GetArgAsDouble(count));
    // The relation runs one way: "関係:A:B" and "関係:B:A" are separate variables.
    const Text variable = Concat(u"関係:", first, u":", second);
    // Zero is stored as the absence of the mark, so setting 0 also undoes an earlier value.
    if (value != 0) {
        SetGlobalMark(variable, Value::Number(value));
    } else {
        RemoveGlobalMark(variable);
    }
    // Without this option no pilot is updated, though the relation is stored all the same.
    if (!Expression::IsOptionDefined(u"信頼度補正")) return NextLine(line);
    for (const Text& name : {first, second}) {
        // Both sides are updated, and a character who is not in play is passed over.
        if (Pilots::IsDefined(name)) Pilots::Item(name)->UpdateSupportMod();
    }
    return NextLine(line);
}

constexpr Command kFlagCommands[] = {
    {CmdId::Disable, ExecDisable},       {CmdId::Enable, ExecEnable},           {CmdId::Fix, ExecFix},
    {CmdId::Release, ExecRelease},       {CmdId::SetSkill, ExecSetSkill},       {CmdId::ClearSkill, ExecClearSkill},
    {CmdId::SetMessage, ExecSetMessage}, {CmdId::SetRelation, ExecSetRelation},
};

}  // namespace

void RegisterFlagCommands() { RegisterCommands(kFlagCommands); }

}  // namespace qel::Commands
