// The units' view of the crew's lines and of their animations, as the battle presentation plays
// them. The program's view of the units derives from it.
#pragma once

#include "units/ports.h"

namespace qel {

class BattleUnitView : public UnitView {
public:
    bool IsMessageDefined(Unit& unit, TextView situation) override;
    void PilotMessage(Unit& unit, TextView situation) override;
    bool IsAnimationDefined(Unit& unit, TextView situation) override;
    void PlayAnimation(Unit& unit, TextView situation) override;
    bool IsSpecialEffectDefined(Unit& unit, TextView situation) override;
    void SpecialEffect(Unit& unit, TextView situation) override;
    void DieAnimation(Unit& unit) override;
    void ExplodeAnimation(TextView size, int x, int y) override;
};

}  // namespace qel
