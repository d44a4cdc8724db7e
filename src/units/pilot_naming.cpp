/*
 * Answers the speakers' question for a unit-given nickname through an installed port, with nullopt
 * unless the pilot commands a unit that has one.
 */
#include "units/pilot_naming.h"

#include "data/pilot_data.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel {

std::optional<Text> UnitPilotNaming::PilotNicknameOfUnit(TextView pilotName) const {
    if (!Pilots::IsDefined(pilotName)) return std::nullopt;
    const Pilot* pilot = Pilots::Item(pilotName);
    Unit* unit = pilot ? pilot->Unit : nullptr;
    if (!unit || unit->CountPilot() == 0) return std::nullopt;
    const Pilot* main = unit->MainPilot();
    // The caller may have passed either the name or the nickname.
    const bool commands = main->Name() == pilotName || (main->Data && main->Data->Nickname() == pilotName);
    if (!commands || !unit->IsFeatureAvailable(u"パイロット愛称")) return std::nullopt;
    return unit->FeatureData(u"パイロット愛称");
}

void InstallPilotNaming() {
    // Static, so the pointer stays valid after this call.
    static UnitPilotNaming naming;
    SetPilotNamingPort(&naming);
}

}  // namespace qel
