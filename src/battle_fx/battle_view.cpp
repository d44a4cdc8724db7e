/*
 * Connects the units' view interface to the battle presentation: each override passes its
 * arguments straight to a free function and keeps no state, so what is defined and what is shown
 * is decided entirely by those functions.
 */
#include "battle_fx/battle_view.h"

#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/unit_animations.h"

namespace qel {

bool BattleUnitView::IsMessageDefined(Unit& unit, TextView situation) {
    return qel::IsMessageDefined(unit, situation, false);
}
void BattleUnitView::PilotMessage(Unit& unit, TextView situation) { qel::PilotMessage(unit, situation, {}); }
bool BattleUnitView::IsAnimationDefined(Unit& unit, TextView situation) {
    // The qel:: prefix is required here and in the similar forwards below; an unqualified call
    // would find this member again and recurse without end.
    return qel::IsAnimationDefined(unit, situation);
}
void BattleUnitView::PlayAnimation(Unit& unit, TextView situation) { qel::PlayAnimation(unit, situation); }
bool BattleUnitView::IsSpecialEffectDefined(Unit& unit, TextView situation) {
    return qel::IsSpecialEffectDefined(unit, situation);
}
void BattleUnitView::SpecialEffect(Unit& unit, TextView situation) { qel::SpecialEffect(unit, situation); }
void BattleUnitView::DieAnimation(Unit& unit) { Effect::DieAnimation(unit); }
void BattleUnitView::ExplodeAnimation(TextView size, int x, int y) { Effect::ExplodeAnimation(size, x, y); }

}  // namespace qel
