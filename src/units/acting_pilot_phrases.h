// The acting unit and its pilot as the ability phrases see them: the unit of the program-wide
// selection and its main pilot.
#pragma once

#include "data/ability_phrases.h"

namespace qel {

class Pilot;
class Unit;

/// Answers the pilot questions of the phrases. The names of attribute codes belong to the help
/// texts, which lie above the units, so a subclass there answers AttributeName.
class ActingPilotPhrases : public AbilityPhrasePort {
public:
    bool HasPilot() const override;
    bool PilotHasSkill(TextView skill) const override;
    Text PilotSkillData(TextView skill) const override;
    double PilotSkillLevel(TextView skill) const override;
    Text PilotSkillType(TextView skill) const override;
    Text PilotSkillName0(TextView skill) const override;
    int PilotShooting() const override;
    bool HasWeaponNicknamed(TextView nickname) const override;

protected:
    static Unit* ActingUnit();

private:
    static Pilot* ActingPilot();
};

}  // namespace qel
