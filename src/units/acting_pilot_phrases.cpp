/*
 * Answers the phrases' questions afresh from Commands::SelectedUnit at each call, so nothing is
 * cached and the answers follow the selection. The pilot questions go through ActingPilot, which
 * gives null when no unit is selected or nobody is aboard; they then fall back to false, zero or a
 * text. The weapon question needs the unit alone.
 */
#include "units/acting_pilot_phrases.h"

#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {

Unit* ActingPilotPhrases::ActingUnit() { return Commands::SelectedUnit; }

Pilot* ActingPilotPhrases::ActingPilot() {
    Unit* unit = ActingUnit();
    // The crew is counted before MainPilot is asked for, so an empty unit gives null here.
    return unit && unit->CountPilot() > 0 ? unit->MainPilot() : nullptr;
}

bool ActingPilotPhrases::HasPilot() const { return ActingPilot() != nullptr; }

bool ActingPilotPhrases::PilotHasSkill(TextView skill) const {
    const Pilot* pilot = ActingPilot();
    return pilot && pilot->IsSkillAvailable(Symbol{skill});
}

Text ActingPilotPhrases::PilotSkillData(TextView skill) const {
    const Pilot* pilot = ActingPilot();
    return pilot ? pilot->SkillData(skill) : Text{};
}

double ActingPilotPhrases::PilotSkillLevel(TextView skill) const {
    const Pilot* pilot = ActingPilot();
    return pilot ? pilot->SkillLevel(skill) : 0;
}

Text ActingPilotPhrases::PilotSkillType(TextView skill) const {
    const Pilot* pilot = ActingPilot();
    return pilot ? pilot->SkillType(skill) : Text{};
}

Text ActingPilotPhrases::PilotSkillName0(TextView skill) const {
    const Pilot* pilot = ActingPilot();
    // Without a pilot the skill's own name comes back, so a phrase still has a word to show.
    return pilot ? pilot->SkillName0(skill) : Text{skill};
}

int ActingPilotPhrases::PilotShooting() const {
    const Pilot* pilot = ActingPilot();
    return pilot ? pilot->Shooting : 0;
}

bool ActingPilotPhrases::HasWeaponNicknamed(TextView nickname) const {
    const Unit* unit = ActingUnit();
    if (!unit) return false;
    for (int w = 1; w <= unit->CountWeapon(); ++w) {
        if (unit->WeaponNickname(w) == nickname) return true;
    }
    return false;
}

}  // namespace qel
