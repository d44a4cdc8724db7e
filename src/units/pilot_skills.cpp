// A pilot's runtime skills: the list that Update builds, and every question asked of it. A unit
// grants or strengthens the skills of its lead pilots through conditions named after the skill
// with 付加, 付加２, 強化 or 強化２; those are found without building their names, so that a
// question allocates nothing.
#include "units/pilot_skills.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/errors.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/alias_data.h"
#include "data/pilot_data.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

// The list.

const SkillData& PilotSkillList::At(int position) const {
    if (position < 1 || position > Count()) throw RangeError{u"no such skill"};
    return *entries_[static_cast<std::size_t>(position - 1)].record;
}

Symbol PilotSkillList::KeyAt(int position) const {
    if (position < 1 || position > Count()) throw RangeError{u"no such skill"};
    return entries_[static_cast<std::size_t>(position - 1)].key;
}

void PilotSkillList::Append(Symbol key, const SkillData& record) {
    entries_.push_back({key, &record, Symbol{record.Name}});
    keys_.Add(key);
}

void PilotSkillList::AppendOwned(Symbol key, std::unique_ptr<SkillData> record) {
    Append(key, *record);
    owned_.push_back(std::move(record));
}

void PilotSkillList::Clear() {
    entries_.clear();
    keys_.Clear();
    // A caller may still hold a granted record while script runs; they are few and small.
    for (auto& record : owned_) retired_.push_back(std::move(record));
    owned_.clear();
}

namespace {

constexpr TextView kHidden = u"非表示";

bool IsRepeatable(TextView name) {
    return name == u"ＳＰ消費減少" || name == u"スペシャルパワー自動発動" || name == u"ハンター";
}

double ReadLevel(double level) { return level == kDefaultLevel ? 1 : level; }

/// The unit whose skill conditions this pilot sees: only a lead pilot (in command, or in the first
/// seat) of a unit with conditions and crew sees them.
const Unit* LeadUnit(const Pilot& pilot) {
    qel::Unit* unit = pilot.Unit;
    if (!unit || unit->CountCondition() == 0 || unit->CountPilot() == 0) return nullptr;
    if (unit->FirstPilot() == &pilot) return unit;
    return pilot.IsMainPilotOf(*unit) ? unit : nullptr;
}

/// LeadUnit for a unit known to have conditions. No seat means no first pilot and no main pilot.
bool SeesConditionsOf(const Pilot& pilot, qel::Unit& unit) {
    return unit.FirstPilot() == &pilot || (unit.CountPilot() > 0 && pilot.IsMainPilotOf(unit));
}

/// The four conditions through which a unit speaks for one skill, found in one pass over the
/// unit's conditions without building their names.
struct SkillConditions {
    const UnitCondition* granted = nullptr;   // 付加
    const UnitCondition* granted2 = nullptr;  // 付加２
    const UnitCondition* raised = nullptr;    // 強化
    const UnitCondition* raised2 = nullptr;   // 強化２

    bool Any() const { return granted || granted2 || raised || raised2; }
    const UnitCondition* Of(TextView suffix) const {
        if (suffix == u"付加") return granted;
        if (suffix == u"付加２") return granted2;
        if (suffix == u"強化") return raised;
        return suffix == u"強化２" ? raised2 : nullptr;
    }
};

SkillConditions FindSkillConditions(const qel::Unit* unit, TextView skill, std::uint32_t hash);

/// The conditions for a skill, when the pilot is one that sees them. The conditions are looked at
/// first: most units have none for the skill asked, and then who leads does not matter.
SkillConditions LeadConditions(const Pilot& pilot, TextView skill, std::uint32_t hash) {
    const SkillConditions found = FindSkillConditions(pilot.Unit, skill, hash);
    return found.Any() && LeadUnit(pilot) ? found : SkillConditions{};
}

/// Calls `take`(ending, condition) for each condition of the list that grants or raises the skill,
/// in list order. `hash` is `HashIgnoringCase`(skill): the list keeps the few conditions that name
/// a skill, so this compares hashes and builds no name. A skill's name from the pilot's list is
/// interned like the conditions' own, so the same name is usually found at the same address.
template <class Take>
void ForEachSkillCondition(const ConditionList& conditions, TextView skill, std::uint32_t hash, Take take) {
    for (const SkillConditionEntry& entry : conditions.SkillConditionEntries()) {
        const TextView named = entry.skill.text();
        if (entry.skill.hash() != hash || named.size() != skill.size()) continue;
        if (named.data() != skill.data() && named != skill && !EqualsIgnoringCase(named, skill)) continue;
        take(entry.ending, conditions.Entries()[static_cast<std::size_t>(entry.position)]);
    }
}

/// The first condition of each ending wins.
SkillConditions FindSkillConditions(const qel::Unit* unit, TextView skill, std::uint32_t hash) {
    if (!unit || !unit->Conditions().MayNameSkill(hash)) return {};
    // Kept in locals rather than in the struct being built, so that they can stay in registers.
    const UnitCondition* granted = nullptr;
    const UnitCondition* granted2 = nullptr;
    const UnitCondition* raised = nullptr;
    const UnitCondition* raised2 = nullptr;
    ForEachSkillCondition(unit->Conditions(), skill, hash, [&](SkillEnding ending, const UnitCondition& condition) {
        switch (ending) {
            case SkillEnding::Granted: granted = granted ? granted : &condition; break;
            case SkillEnding::Granted2: granted2 = granted2 ? granted2 : &condition; break;
            case SkillEnding::Raised: raised = raised ? raised : &condition; break;
            case SkillEnding::Raised2: raised2 = raised2 ? raised2 : &condition; break;
        }
    });
    return {granted, granted2, raised, raised2};
}

const UnitCondition* SkillCondition(const qel::Unit* unit, TextView skill, TextView suffix) {
    return FindSkillConditions(unit, skill, HashIgnoringCase(skill)).Of(suffix);
}

bool IsHiddenKind(TextView name) {
    return name.ends_with(u"ＵＰ") || name.ends_with(u"ＤＯＷＮ") || name == u"追加レベル" || name == u"メッセージ" ||
           name == u"魔力所有";
}

bool DefenceGrows() {
    return Expression::IsOptionDefined(u"防御力成長") || Expression::IsOptionDefined(u"防御力レベルアップ");
}

bool IsHiddenDurability(TextView name) { return name == u"耐久" && DefenceGrows(); }

Text RemoveOuterBrackets(TextView text) {
    if (!text.starts_with(u'(')) return Text{text};
    const TextView inner = text.substr(1);
    const auto close = inner.rfind(u')');
    return Text{close == TextView::npos ? inner : inner.substr(0, close)};
}

Text CutAtLv(TextView text) {
    const auto at = text.find(u"Lv");
    return Text{at == TextView::npos ? text : text.substr(0, at)};
}

Text FirstWord(TextView data) { return Text{ListIndex(data, 1)}; }

Text AbilityName(const Pilot& pilot) { return Concat(u"Ability(", pilot.ID, u")"); }
Text AbilityName(const Pilot& pilot, TextView skill) { return Concat(u"Ability(", pilot.ID, u",", skill, u")"); }

Text GlobalText(TextView name) { return Expression::GetVariable(name, ValueType::String).AsText(); }

/// The first alias whose first entry is of that skill.
const AliasData* AliasOf(TextView skill) {
    const AliasDataList& aliases = Qel::AliasList();
    for (int position = 1; position <= aliases.Count(); ++position) {
        const AliasData* alias = aliases.Item(position);
        if (alias->Count() > 0 && alias->AliasType(1) == skill) return alias;
    }
    return nullptr;
}

/// The names shown for a skill that a variable grants: the definition's wording at this level.
void ApplyGrantedName(const Pilot& pilot, TextView name, Text& shown) {
    if (!shown.empty() || !Expression::IsGlobalVariableDefined(AbilityName(pilot, name))) return;
    shown = pilot.Data ? pilot.Data->SkillName(pilot.Level(), name) : Text{};
    if (Contains(shown, kHidden)) shown = Text{kHidden};
}

/// The 付加 conditions' wording without a level, then, while nothing is shown yet, the 強化 ones'.
void ApplyConditionNames(const qel::Unit* unit, TextView name, Text& shown) {
    for (TextView suffix : {TextView{u"付加２"}, TextView{u"付加"}}) {
        if (const UnitCondition* condition = SkillCondition(unit, name, suffix)) {
            const Text word = FirstWord(unit->ConditionData(condition->Name));
            if (!word.empty()) {
                shown = word;
            } else if (shown.empty()) {
                shown = Text{name};
            }
            if (Contains(shown, kHidden)) shown = Text{kHidden};
        }
    }
    for (TextView suffix : {TextView{u"強化２"}, TextView{u"強化"}}) {
        if (!shown.empty()) break;
        if (const UnitCondition* condition = SkillCondition(unit, name, suffix)) {
            shown = FirstWord(unit->ConditionData(condition->Name));
            if (shown.empty()) shown = Text{name};
            if (Contains(shown, kHidden)) shown = Text{kHidden};
        }
    }
}

/// One entry of the working list from which the skill list is built.
struct WorkingSkill {
    Text name;
    const SkillData* record = nullptr;
    std::unique_ptr<SkillData> granted;
};

WorkingSkill* FindWorking(std::vector<WorkingSkill>& list, TextView name, TextView data) {
    const bool repeatable = IsRepeatable(name);
    for (WorkingSkill& entry : list) {
        if (!EqualsIgnoringCase(entry.name, name)) continue;
        if (!repeatable) return &entry;
        if (entry.record && entry.record->StrData == data) return &entry;
    }
    return nullptr;
}

void AddDefinitionSkills(const Pilot& pilot, std::vector<WorkingSkill>& list) {
    if (!pilot.Data) return;
    for (int position = 1; position <= pilot.Data->CountSkillEntries(); ++position) {
        const SkillData& skill = pilot.Data->SkillEntry(position);
        if (skill.NecessaryLevel > pilot.Level()) continue;
        WorkingSkill* held = FindWorking(list, skill.Name, skill.StrData);
        if (!held) {
            list.push_back({skill.Name, &skill, nullptr});
        } else if (skill.NecessaryLevel > held->record->NecessaryLevel) {
            // The latest acquired entry wins; on a tie the first stays.
            held->record = &skill;
            held->granted.reset();
        }
    }
}

void AddGrantedSkills(const Pilot& pilot, std::vector<WorkingSkill>& list) {
    const Text listName = AbilityName(pilot);
    if (!Expression::IsGlobalVariableDefined(listName)) return;
    const Text names = GlobalText(listName);
    const SplitList words = ListSplit(names);
    for (TextView name : words.elements) {
        const Text value = GlobalText(AbilityName(pilot, name));
        const Text data{ListTail(value, 2)};
        WorkingSkill* entry = FindWorking(list, name, data);
        if (!entry) entry = &list.emplace_back(WorkingSkill{Text{name}, nullptr, nullptr});
        const double level = StrToDbl(ListIndex(value, 1));
        entry->granted.reset();
        entry->record = nullptr;
        if (level == 0) continue;  // taken away
        auto record = std::make_unique<SkillData>();
        record->Name = Text{name};
        record->Level = level == -1 ? kDefaultLevel : level;
        record->StrData = data;
        entry->record = record.get();
        entry->granted = std::move(record);
    }
}

void DropDisabledSkills(const Pilot& pilot, std::vector<WorkingSkill>& list) {
    if (!pilot.Unit) return;
    for (WorkingSkill& entry : list) {
        if (!entry.record) continue;
        const Text disabled = Concat(entry.name, u"使用不能");
        if (pilot.Unit->IsConditionSatisfied(disabled) && pilot.Unit->ConditionLifetime(disabled) > 0) {
            entry.record = nullptr;
            entry.granted.reset();
        }
    }
}

bool StandsEarlier(const std::vector<WorkingSkill>& list, std::size_t position) {
    for (std::size_t earlier = 0; earlier < position; ++earlier) {
        if (EqualsIgnoringCase(list[earlier].name, list[position].name)) return true;
    }
    return false;
}

}  // namespace

// Building the list.

void Pilot::UpdateSkills() {
    skills_.Clear();
    std::vector<WorkingSkill> list;
    AddDefinitionSkills(*this, list);
    AddGrantedSkills(*this, list);
    DropDisabledSkills(*this, list);
    for (std::size_t position = 0; position < list.size(); ++position) {
        WorkingSkill& entry = list[position];
        if (!entry.record) continue;
        const Symbol key = IsRepeatable(entry.name) && StandsEarlier(list, position)
                               ? Symbol{Concat(entry.name, u":", static_cast<int>(position + 1))}
                               : Symbol{entry.name};
        if (entry.granted) {
            skills_.AppendOwned(key, std::move(entry.granted));
        } else {
            skills_.Append(key, *entry.record);
        }
    }
}

// Questions.

Text Pilot::Skill(const NameOrPosition& index) const {
    const struct SkillData* skill = skills_.Find(index);
    if (!skill) throw RangeError{Concat(u"no skill ", index.AsText())};
    return skill->Name;
}

bool Pilot::IsSkillAvailable(Symbol name) const {
    if (skills_.ContainsKey(name)) return true;
    const SkillConditions found = LeadConditions(*this, name.text(), name.hash());
    if (!found.Any()) return false;
    if (found.granted || found.granted2) return true;
    return (found.raised && found.raised->Level > 0) || (found.raised2 && found.raised2->Level > 0);
}

namespace {

/// What a question needs to know about the entry it names.
struct SkillQuery {
    const SkillData* record;
    TextView name;
    std::uint32_t hash;
    bool repeatableByNumber;
};

SkillQuery Lookup(const PilotSkillList& skills, const NameOrPosition& index) {
    if (const PilotSkillList::Entry* entry = skills.FindEntry(index)) {
        const SkillData* record = entry->record;
        return {record, entry->name.text(), entry->name.hash(), index.IsPosition() && IsRepeatable(record->Name)};
    }
    if (index.IsPosition()) return {nullptr, TextView{}, HashIgnoringCase({}), false};
    return {nullptr, index.Name().text(), index.Name().hash(), false};
}

}  // namespace

namespace {

/// What the lead unit's conditions make of a level: one that grants the skill replaces it (付加
/// before 付加２), and those that raise it add to it. The first condition of each ending counts.
/// Apart from WithConditions, so that a question about a skill that no condition names does not
/// pay for this part's registers.
[[gnu::noinline]] double WithNamedConditions(const Pilot& pilot, const qel::Unit& unit, TextView skill,
                                             std::uint32_t hash, double level) {
    // Gathered here rather than through FindSkillConditions: a struct handed back costs more than
    // the rest of the question.
    const UnitCondition* seen[4] = {};
    bool any = false;
    ForEachSkillCondition(unit.Conditions(), skill, hash, [&](SkillEnding ending, const UnitCondition& condition) {
        const UnitCondition*& slot = seen[static_cast<int>(ending)];
        if (slot) return;
        slot = &condition;
        any = true;
    });
    if (!any || !SeesConditionsOf(pilot, *pilot.Unit)) return level;
    const auto [granted, granted2, raised, raised2] = seen;
    if (granted) {
        level = ReadLevel(granted->Level);
    } else if (granted2) {
        level = ReadLevel(granted2->Level);
    }
    if (raised) level += ReadLevel(raised->Level);
    if (raised2) level += ReadLevel(raised2->Level);
    return level;
}

inline double WithConditions(const Pilot& pilot, TextView skill, std::uint32_t hash, double level) {
    const qel::Unit* unit = pilot.Unit;
    // Most units have no condition for the skill asked: one bit says so.
    if (!unit || !unit->Conditions().MayNameSkill(hash)) return level;
    return WithNamedConditions(pilot, *unit, skill, hash, level);
}

}  // namespace

double Pilot::SkillLevel(const NameOrPosition& index, TextView mode) const {
    // The question asked most, by name and with no mode, goes the short way.
    if (!index.IsPosition() && mode.empty()) {
        const PilotSkillList::Entry* entry = skills_.FindEntry(index);
        if (!entry) return WithConditions(*this, index.Name().text(), index.Name().hash(), 0);
        return WithConditions(*this, entry->name.text(), entry->name.hash(), ReadLevel(entry->record->Level));
    }
    const SkillQuery query = Lookup(skills_, index);
    if (!query.record && index.IsPosition()) return 0;
    double level = query.record ? ReadLevel(query.record->Level) : 0;
    if (mode == u"修正値") {
        level = 0;
    } else if (mode == u"基本値") {
        return level;
    }
    if (query.repeatableByNumber) return level;
    return WithConditions(*this, query.name, query.hash, level);
}

bool Pilot::IsSkillLevelSpecified(const NameOrPosition& index) const {
    const SkillQuery query = Lookup(skills_, index);
    if (query.record) return query.record->Level != kDefaultLevel;
    if (index.IsPosition()) return false;
    const SkillConditions found = LeadConditions(*this, query.name, query.hash);
    if (!found.Any()) return false;
    if (found.granted) {
        if (found.granted->Level != kDefaultLevel) return true;
    } else if (found.granted2 && found.granted2->Level != kDefaultLevel) {
        return true;
    }
    return found.raised || found.raised2;
}

Text Pilot::SkillData(const NameOrPosition& index) const {
    const SkillQuery query = Lookup(skills_, index);
    if (!query.record && index.IsPosition()) return {};
    Text data = query.record ? query.record->StrData : Text{};
    if (query.repeatableByNumber) return data;
    const SkillConditions found = LeadConditions(*this, query.name, query.hash);
    if (!found.Any()) return data;
    if (found.granted) {
        data = found.granted->StrData;
    } else if (found.granted2) {
        data = found.granted2->StrData;
    }
    for (const UnitCondition* raised : {found.raised, found.raised2}) {
        if (raised && !raised->StrData.empty()) data = raised->StrData;
    }
    return data;
}

Text Pilot::SkillName(const NameOrPosition& index) const {
    const SkillQuery query = Lookup(skills_, index);
    const TextView n = query.name;
    Text shown;
    if (query.record) {
        if (IsHiddenKind(n)) return Text{kHidden};
        if (n == u"得意技" || n == u"不得手") return Text{n};
        shown = FirstWord(query.record->StrData);
        if (shown.empty()) shown = Text{n};
        if (shown == u"非表示" || shown == u"解説") return Text{kHidden};
        if (query.record->Level != kDefaultLevel && !Contains(shown, u"Lv") && !shown.starts_with(u'(')) {
            shown = Concat(shown, u"Lv", LevelText(query.record->Level));
        }
    } else {
        if (index.IsPosition()) return {};
        if (n == u"得意技" || n == u"不得手") return Text{n};
    }
    if (IsHiddenDurability(n)) return Text{kHidden};
    ApplyGrantedName(*this, n, shown);
    if (query.repeatableByNumber) {
        shown = RemoveOuterBrackets(shown);
        return n == u"ＳＰ消費減少" ? CutAtLv(shown) : shown;
    }
    if (const qel::Unit* unit = LeadUnit(*this)) {
        for (TextView suffix : {TextView{u"付加２"}, TextView{u"付加"}}) {
            const UnitCondition* condition = SkillCondition(unit, n, suffix);
            if (!condition) continue;
            const Text word = FirstWord(unit->ConditionData(condition->Name));
            if (!word.empty()) {
                shown = word;
            } else if (shown.empty()) {
                shown = Text{n};
            }
            if (Contains(shown, kHidden)) shown = Text{kHidden};
            if (condition->Level != kDefaultLevel) shown = Concat(CutAtLv(shown), u"Lv", LevelText(condition->Level));
        }
        for (TextView suffix : {TextView{u"強化２"}, TextView{u"強化"}}) {
            const UnitCondition* condition = SkillCondition(unit, n, suffix);
            if (!condition) continue;
            if (shown.empty()) {
                shown = FirstWord(unit->ConditionData(condition->Name));
                if (shown.empty()) shown = Text{n};
                if (Contains(shown, kHidden)) shown = Text{kHidden};
                shown += u"Lv0";
            }
            if (n != u"同調率" && n != u"霊力") {
                const double level = condition->Level;
                shown += level >= 0 ? Concat(u"+", LevelText(level)) : LevelText(level);
            }
        }
    }
    if (IsHiddenKind(n)) return Text{kHidden};
    if (n == u"階級" || n == u"同調率" || n == u"霊力" || n == u"ＳＰ消費減少") shown = CutAtLv(shown);
    shown = RemoveOuterBrackets(shown);
    return shown.empty() ? Text{n} : shown;
}

Text Pilot::SkillName0(const NameOrPosition& index) const {
    const SkillQuery query = Lookup(skills_, index);
    const TextView n = query.name;
    Text shown;
    if (query.record) {
        if (IsHiddenKind(n)) return Text{kHidden};
        if (n == u"得意技" || n == u"不得手") return Text{n};
        shown = FirstWord(query.record->StrData);
        if (shown.empty()) shown = Text{n};
        if (shown == kHidden) return Text{kHidden};
    } else {
        if (index.IsPosition()) return {};
        if (n == u"得意技" || n == u"不得手") return Text{n};
    }
    if (IsHiddenDurability(n)) return Text{kHidden};
    ApplyGrantedName(*this, n, shown);
    if (query.repeatableByNumber) return shown;
    ApplyConditionNames(LeadUnit(*this), n, shown);
    if (shown.empty()) {
        const AliasData* alias = AliasOf(n);
        if (alias) return alias->Name;
        shown = Text{n};
    }
    if (IsHiddenKind(n)) return Text{kHidden};
    return CutAtLv(RemoveOuterBrackets(shown));
}

Text Pilot::SkillNameForNS(TextView name) const {
    if (name.ends_with(u"ＵＰ") || name.ends_with(u"ＤＯＷＮ") || name == u"メッセージ") return Text{name};
    Text shown;
    if (const struct SkillData* record = skills_.Find(Symbol{name})) {
        shown = FirstWord(record->StrData);
        if (shown.empty()) shown = Text{name};
    }
    ApplyGrantedName(*this, name, shown);
    ApplyConditionNames(LeadUnit(*this), name, shown);
    if (shown.empty() || shown == kHidden) {
        if (const AliasData* alias = AliasOf(name)) return alias->Name;
        shown = Text{name};
    }
    return CutAtLv(RemoveOuterBrackets(shown));
}

Text Pilot::SkillType(TextView shownName) const {
    if (shownName.empty()) return {};
    const Text head = CutAtLv(shownName);
    if (const AliasData* alias = Qel::AliasList().Item(head); alias && alias->Count() > 0) return alias->AliasType(1);
    for (int position = 1; position <= skills_.Count(); ++position) {
        const struct SkillData& record = skills_.At(position);
        if (record.Name == head) return record.Name;
        const TextView word = ListIndex(record.StrData, 1);
        if (word == head) return record.Name;
        if (word.size() >= 2 && word.starts_with(u'(') && word.ends_with(u')') &&
            word.substr(1, word.size() - 2) == shownName) {
            return record.Name;
        }
    }
    Text type = head;
    if (const qel::Unit* unit = LeadUnit(*this)) {
        for (const UnitCondition& condition : unit->Conditions().Entries()) {
            const TextView name = condition.Name.text();
            const TextView suffix = name.ends_with(u"付加２") ? TextView{u"付加２"} : TextView{u"付加"};
            if (!name.ends_with(suffix)) continue;
            if (ListIndex(unit->ConditionData(condition.Name), 1) == head) {
                return Text{name.substr(0, name.size() - suffix.size())};
            }
        }
    }
    return type;
}

}  // namespace qel
