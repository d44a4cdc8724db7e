// How a speaker written as a variant of a pilot learns the name that the pilot's unit gives it.
#pragma once

#include "data/non_pilot_data.h"

namespace qel {

class UnitPilotNaming final : public PilotNamingPort {
public:
    std::optional<Text> PilotNicknameOfUnit(TextView pilotName) const override;
};

/// Installs UnitPilotNaming for the speakers. Called once at start-up.
void InstallPilotNaming();

}  // namespace qel
