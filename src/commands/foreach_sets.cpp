/*
 * Builds the list of texts that a ForEach loop walks, in one go when its line runs.
 * BuildForEachSet picks the source by argument count: the short forms ask the installed world for
 * unit identifiers, while the long form reads a pilot or unit list, an array, a variable's words
 * or a literal list. The world is a shared pointer set through SetForEachWorld and read through
 * ForEachUnits. An empty set is a normal answer, on which ExecForEach goes on below the matching
 * Next.
 */
#include "commands/foreach_sets.h"

#include "base/lists.h"
#include "commands/conventions.h"
#include "script/expression.h"
#include "script/variables.h"

namespace qel::Commands {
namespace {

// Returned by reference so that SetForEachWorld can write the pointer. The world is not owned here
// and has to outlive its use.
ForEachWorld*& InstalledWorld() {
    static ForEachWorld* world = nullptr;
    return world;
}

bool PassesStatus(TextView status, TextView statuses) {
    // Even 全 leaves out units whose status is one of these four.
    if (statuses == u"全") return !IsOneOf(status, {u"他形態", u"旧主形態", u"旧形態", u"破棄"});
    // A substring test, so that "出撃 格納" admits both words.
    return Contains(statuses, status);
}

using Who = UnitFormFilter::Who;

Who KindOfWho(TextView who) {
    if (who == u"全") return Who::All;
    // A word that is neither 全 nor a side counts as a pilot's identifier, so a misspelt side
    // matches no unit instead of raising an error.
    return IsOneOf(who, {u"味方", u"ＮＰＣ", u"敵", u"中立"}) ? Who::Side : Who::Pilot;
}

bool IsOfWho(TextView party, TextView pilot, TextView who, Who kind) {
    if (kind == Who::All) return true;
    if (kind == Who::Side) return party == who;
    // Without this test an empty `who` would equal the empty pilot of an unmanned unit.
    if (pilot.empty()) return false;
    // The identifier matches whole or up to a colon: for `who` "A", "A:1" passes but "AB" does
    // not. The size test keeps the index within the text.
    return pilot == who ||
           (pilot.size() > who.size() && pilot.substr(0, who.size()) == who && pilot[who.size()] == u':');
}

std::vector<Text> Elements(TextView list) {
    std::vector<Text> elements;
    // The words are copied, since the list passed in may be a temporary.
    for (const TextView element : ListSplit(list).elements) elements.emplace_back(element);
    return elements;
}

// For a list key "パイロット一覧(レベル)": the text between the first "(" and the last character,
// evaluated.
Text ListKey(TextView setText) {
    const std::size_t open = setText.find(u'(');
    // For "パイロット一覧(レベル)" the bracket is at 7 and the size is 12, so 12 - 7 - 2 = 3 characters
    // remain: "レベル".
    const TextView inner = setText.substr(open + 1, setText.size() - open - 2);
    return Expression::GetValueAsString(inner);
}

std::vector<Text> ArraySet(VariableScopeKind scope, TextView name) {
    std::vector<Text> set;
    for (const VarData* element : Expression::ArrayElements(scope, name)) {
        const TextView full = element->Name;
        // The first "[" and the last "]" bound the index, so "a[b[1]]" gives "b[1]". The set holds
        // the indexes, not the values stored under them.
        const std::size_t open = full.find(u'[');
        const std::size_t close = full.rfind(u']');
        if (open == TextView::npos || close == TextView::npos || close < open) continue;
        set.emplace_back(full.substr(open + 1, close - open - 1));
    }
    // With no elements to walk, the variable's own value is split into words.
    if (set.empty()) set = Elements(Expression::GetVariable(name, ValueType::String).AsText());
    return set;
}

bool IsEnclosed(TextView text, char16_t open, char16_t close) {
    return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::vector<Text> VariableFormSet(TextView stored) {
    Text text{stored};
    if (!text.empty() && text.front() == u'$') text.erase(0, 1);
    if (StartsWithIgnoringCase(text, u"eval(") && text.back() == u')') {
        // For "eval(x)" this takes one character from place 5. The result replaces the text before
        // the tests below, so an eval may yield the name of an array or a list form.
        text = Expression::GetValueAsString(TextView{text}.substr(5, text.size() - 6));
    }
    // The key is evaluated once: it may run script or roll the dice.
    if (text.starts_with(u"パイロット一覧(")) {
        const Text key = ListKey(text);
        return OrderedList(ForEachUnits().PilotList(key), key == u"名称");
    }
    if (text.starts_with(u"ユニット一覧(")) {
        const Text key = ListKey(text);
        return OrderedList(ForEachUnits().UnitList(key), key == u"名称");
    }
    if (const auto scope = Expression::ScopeOf(text)) return ArraySet(*scope, text);
    if (IsEnclosed(text, u'(', u')') || IsEnclosed(text, u'"', u'"') || IsEnclosed(text, u'`', u'`') ||
        (StartsWithIgnoringCase(text, u"list(") && text.back() == u')')) {
        return Elements(Expression::GetValueAsString(text));
    }
    // A text of no known form gives an empty set, so the loop is passed over without an error.
    return {};
}

}  // namespace

void SetForEachWorld(ForEachWorld* world) { InstalledWorld() = world; }
// The fallback answers with empty lists and selects nothing, so callers need no null test.
ForEachWorld& ForEachUnits() {
    static ForEachWorld none;
    return InstalledWorld() != nullptr ? *InstalledWorld() : none;
}

// The filter keeps views, so both texts must outlive it.
UnitFormFilter::UnitFormFilter(TextView who, TextView statuses)
    : who_(who), statuses_(statuses), kind_(KindOfWho(who)) {}

bool UnitFormFilter::Admits(TextView party, TextView status, TextView mainPilotId) const {
    return IsOfWho(party, mainPilotId, who_, kind_) && PassesStatus(status, statuses_);
}

std::vector<Text> UnitSet(const std::vector<RosterUnit>& roster, TextView who, TextView statuses) {
    std::vector<Text> set;
    set.reserve(roster.size());
    const UnitFormFilter filter{who, statuses};
    for (const RosterUnit& unit : roster) {
        if (filter.Admits(unit.party, unit.status, unit.mainPilotId)) set.push_back(unit.id);
    }
    return set;
}

// Leaves `places` empty, and AssignElement then passes 0 as the place to SelectUnit.
std::vector<Text> ForEachWorld::UnitSetOf(TextView who, TextView statuses, std::vector<int>& /*places*/) {
    return UnitSet(Roster(), who, statuses);
}

// Takes the entries by value because it swaps them and moves their identifiers out. Keys 3, 7, 5
// become 7, 3, 5 and then 7, 5, 3. The bound is written `place + 1 < size` because `size - 1`
// would wrap round for an empty list.
std::vector<Text> OrderedList(std::vector<ListedEntry> entries, bool byName) {
    // A selection sort: only a strictly better entry replaces the candidate.
    for (std::size_t place = 0; place + 1 < entries.size(); ++place) {
        std::size_t best = place;
        for (std::size_t i = place + 1; i < entries.size(); ++i) {
            const bool better =
                byName ? ToLower(entries[i].kana) < ToLower(entries[best].kana) : entries[i].key > entries[best].key;
            if (better) best = i;
        }
        if (best != place) std::swap(entries[place], entries[best]);
    }
    std::vector<Text> ids;
    ids.reserve(entries.size());
    for (ListedEntry& entry : entries) ids.push_back(std::move(entry.id));
    return ids;
}

std::vector<Text> BuildForEachSet(CmdData& line, std::vector<int>& places) {
    switch (line.ArgNum()) {
        case 2:
        case 3: {
            const Text who = line.GetArgAsString(2);
            Text statuses = line.ArgNum() == 3 ? line.GetArgAsString(3) : Text{u"出撃 格納"};
            // PassesStatus knows only the short word, so the longer spelling is changed to it
            // here.
            if (statuses == u"全て") statuses = u"全";
            return ForEachUnits().UnitSetOf(who, statuses, places);
        }
        // The count includes the command word; argument 2 is the variable that AssignElement fills
        // on each pass.
        case 4: return VariableFormSet(line.GetArg(4));
        default: ThrowArgumentCount(CmdId::ForEach);
    }
}

}  // namespace qel::Commands
