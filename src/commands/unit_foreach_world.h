// The units and pilots that ForEach walks, taken from the rosters.
#pragma once

#include "commands/foreach_sets.h"

namespace qel::Commands {

class RosterForEachWorld : public ForEachWorld {
public:
    std::vector<Text> UnitSetOf(TextView who, TextView statuses, std::vector<int>& places) override;
    std::vector<ListedEntry> PilotList(TextView key) override;
    std::vector<ListedEntry> UnitList(TextView key) override;
    void SelectUnit(TextView id, int place) override;
};

/// Installs RosterForEachWorld. Called once at start-up.
void InstallRosterForEachWorld();

}  // namespace qel::Commands
