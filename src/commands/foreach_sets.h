// The element sets of ForEach: units of a side or a pilot, the pilot and unit lists, the elements
// of an array and the words of a list.
#pragma once

#include <vector>

#include "base/text.h"
#include "script/cmd_data.h"

namespace qel::Commands {

/// What the sets of units and pilots need to know of one roster entry, in roster order.
struct RosterUnit {
    Text id;
    /// The side the unit was created on (Unit.Party0).
    Text party;
    Text status;
    /// Empty when no pilot is aboard.
    Text mainPilotId;
};

/// One entry of the pilot or unit list with its sort keys.
struct ListedEntry {
    Text id;
    Text kana;
    double key = 0;
};

/// The world behind the unit forms, installed by the units layer at start-up; without it there
/// are no units and no pilots.
class ForEachWorld {
public:
    virtual ~ForEachWorld() = default;
    virtual std::vector<RosterUnit> Roster() { return {}; }
    /// Pilots in play and not away, less those that are their unit's main pilot without its
    /// first seat; each with the number that `key` sorts by (0 for an unknown key).
    virtual std::vector<ListedEntry> PilotList(TextView /*key*/) { return {}; }
    /// Units deployed, stored or waiting, with the number that `key` sorts by.
    virtual std::vector<ListedEntry> UnitList(TextView /*key*/) { return {}; }
    /// Makes the unit with that identifier the event's subject; none when it has gone.
    virtual void SelectUnit(TextView /*id*/) {}
};
/// Null restores the world without units.
void SetForEachWorld(ForEachWorld* world);
ForEachWorld& ForEachUnits();

/// The unit forms: units of `who` (全, a side, or a pilot) whose status passes `statuses`.
std::vector<Text> UnitSet(const std::vector<RosterUnit>& roster, TextView who, TextView statuses);
/// The order of the pilot and unit lists: by reading ascending for 名称, else by key descending,
/// the earlier entry first among equals.
std::vector<Text> OrderedList(std::vector<ListedEntry> entries, bool byName);

/// The set of a ForEach line, built when the line runs.
std::vector<Text> BuildForEachSet(CmdData& line);

}  // namespace qel::Commands
