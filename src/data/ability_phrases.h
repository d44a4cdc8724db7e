// The short phrases that the ability list shows for each effect: how much is restored, what is
// granted, whom it summons, how long it lasts. They are scaled for the pilot of the acting unit.
#pragma once

#include "base/text.h"

namespace qel {

/// What the phrases ask of the unit that is acting now and of the help texts, which lie above
/// the definitions. The world implements it and wires it at start-up.
class AbilityPhrasePort {
public:
    virtual ~AbilityPhrasePort() = default;
    /// False when no unit is acting or it carries no pilot; the pilot questions are then not asked.
    virtual bool HasPilot() const = 0;
    virtual bool PilotHasSkill(TextView skill) const = 0;
    virtual Text PilotSkillData(TextView skill) const = 0;
    virtual double PilotSkillLevel(TextView skill) const = 0;
    virtual Text PilotSkillType(TextView skill) const = 0;
    /// The display name without level; "霊力" and the like.
    virtual Text PilotSkillName0(TextView skill) const = 0;
    virtual int PilotShooting() const = 0;
    /// True when one of the acting unit's weapons shows that nickname.
    virtual bool HasWeaponNicknamed(TextView nickname) const = 0;
    /// The help text's name of a weapon attribute code, for the acting unit or for none; empty when unknown.
    virtual Text AttributeName(TextView code, bool ofActingUnit) const = 0;
};

/// Null until the world is wired: phrases are then made as for a unit without a pilot, and an
/// attribute code names itself.
void SetAbilityPhrasePort(const AbilityPhrasePort* port);

}  // namespace qel
