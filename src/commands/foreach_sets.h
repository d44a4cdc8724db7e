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
    /// The unit forms' set: the identifiers of the roster's units of `who` whose status passes
    /// `statuses`. A world may answer it without making the whole roster first, and may give in
    /// `places` where each stands, for SelectUnit.
    virtual std::vector<Text> UnitSetOf(TextView who, TextView statuses, std::vector<int>& places);
    /// Pilots in play and not away, less those that are their unit's main pilot without its
    /// first seat; each with the number that `key` sorts by (0 for an unknown key).
    virtual std::vector<ListedEntry> PilotList(TextView /*key*/) { return {}; }
    /// Units deployed, stored or waiting, with the number that `key` sorts by.
    virtual std::vector<ListedEntry> UnitList(TextView /*key*/) { return {}; }
    /// Makes the unit with that identifier the event's subject; none when it has gone.
    /// `place` is where UnitSetOf found it, or 0.
    virtual void SelectUnit(TextView /*id*/, int /*place*/) {}
};
/// Null restores the world without units.
void SetForEachWorld(ForEachWorld* world);
ForEachWorld& ForEachUnits();

/// The unit forms: units of `who` (全, a side, or a pilot) whose status passes `statuses`.
std::vector<Text> UnitSet(const std::vector<RosterUnit>& roster, TextView who, TextView statuses);
/// Whether a unit of that side, status and main pilot (empty for none) belongs to the unit form's set.
class UnitFormFilter {
public:
    /// What the form's first word names: every unit, a side or a pilot.
    enum class Who { All, Side, Pilot };
    UnitFormFilter(TextView who, TextView statuses);
    bool Admits(TextView party, TextView status, TextView mainPilotId) const;

private:
    TextView who_;
    TextView statuses_;
    Who kind_;
};
/// The order of the pilot and unit lists: by reading ascending for 名称, else by key descending,
/// the earlier entry first among equals.
std::vector<Text> OrderedList(std::vector<ListedEntry> entries, bool byName);

/// The set of a ForEach line, built when the line runs; a unit form also gives its units' places.
std::vector<Text> BuildForEachSet(CmdData& line, std::vector<int>& places);

}  // namespace qel::Commands
