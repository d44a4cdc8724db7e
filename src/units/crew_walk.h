// The crew as the skill questions see it: the pilot in command, the other seats of a unit with
// seats, the supports, and the additional support. Walked in place, so that asking allocates nothing.
#pragma once

#include "data/unit_data.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

enum class CrewWalk { Whole, WithoutAdditionalSupport };

/// Calls `visit` for each member until it answers false. Nothing without crew.
template <class Visit>
void ForEachCrewMember(Unit& unit, Visit visit, CrewWalk walk = CrewWalk::Whole) {
    if (unit.CountPilot() == 0) return;
    if (!visit(*unit.MainPilot())) return;
    if (unit.Data && unit.Data->PilotNum > 0) {
        for (int seat = 2; seat <= unit.CountPilot(); ++seat) {
            if (!visit(unit.Pilot(seat))) return;
        }
    }
    for (int position = 1; position <= unit.CountSupport(); ++position) {
        if (!visit(unit.Support(position))) return;
    }
    if (walk == CrewWalk::Whole && unit.IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* support = unit.AdditionalSupport()) visit(*support);
    }
}

}  // namespace qel
