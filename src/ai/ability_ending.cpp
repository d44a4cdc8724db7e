/*
 * Carries one ability of a unit through from its 使用 event to the events that follow it, and
 * answers questions about healing effects and HP. CarryOutAbility leads: it collects partners,
 * runs the ability, raises the later events and only then spends actions. A false result means an
 * event ended the matter and the caller must not go on. Units can change form on the way, so
 * CurrentForm is asked again after such steps.
 */
#include "ai/ability_ending.h"

#include "base/numbers.h"
#include "battle/abilities/ability.h"
#include "data/vocabulary.h"
#include "data/weapon_data.h"
#include "rules/combination.h"
#include "script/event_outcome.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/message_window.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

bool Stopped() { return Qel::IsScenarioFinished || Qel::IsCanceled; }

/// 使用後 for a user still standing, then 破壊 when that event or the ability destroyed it.
bool RaiseAfterEvents(Unit& actor, const Text& name) {
    Unit* user = &actor.CurrentForm();
    // Without a pilot there is no ID to give the events, so none is raised and only the global
    // flags decide.
    if (user->CountPilot() == 0) return !Stopped();
    if (user->Status != UnitStatus::Destroyed) {
        if (Qel::RaiseEvent(u"使用後", {MainPilotID(*user), name}) != Qel::EventOutcome::GoOn) return false;
        user = &actor.CurrentForm();
        if (user->Status != UnitStatus::Destroyed || user->CountPilot() == 0) return true;
    }
    // Reached when the ability destroyed the user, which skips 使用後, or when 使用後 itself did.
    return Qel::RaiseEvent(u"破壊", {MainPilotID(*user)}) == Qel::EventOutcome::GoOn;
}

}  // namespace

std::vector<Unit*> AbilityPartners(Unit& actor, int a) {
    if (!actor.IsAbilityClassifiedAs(a, u"合")) {
        Commands::SelectedPartners.assign(1, nullptr);
        return {};
    }
    std::vector<Unit*> partners = CombinationPartner(actor, u"アビリティ", a);
    // SpendPartnerActions follows each pointer without a test, so empty places must go.
    std::erase(partners, nullptr);
    return partners;
}

void SpendPartnerActions(const std::vector<Unit*>& partners) {
    if (partners.empty() || Expression::IsOptionDefined(u"合体技パートナー行動数無消費")) return;
    for (Unit* partner : partners) partner->CurrentForm().UseAction();
}

bool CarryOutAbility(Unit& actor, int a, Unit& target, OwnAction ownAction) {
    // Copied before anything runs, because the later events still need it when the actor may have
    // another form.
    const Text name = actor.Ability(a).Name;
    Commands::SelectedAbility = a;
    Commands::SelectedAbilityName = name;
    const std::vector<Unit*> partners = AbilityPartners(actor, a);
    if (Qel::RaiseEvent(u"使用", {MainPilotID(actor), name}) != Qel::EventOutcome::GoOn) return false;

    if (&target == &actor) {
        GUI::OpenMessageForm(&actor);
    } else {
        GUI::OpenMessageForm(&target, &actor);
    }
    Unit* aimed = &target;
    ExecuteAbility(actor, a, aimed, false, false);
    GUI::CloseMessageForm();
    Commands::SelectedUnit = &actor.CurrentForm();

    const bool goesOn = RaiseAfterEvents(actor, name);
    // Actions are spent only if play goes on; the partner selection is cleared either way.
    if (goesOn) {
        if (ownAction == OwnAction::Counted) actor.CurrentForm().UseAction();
        SpendPartnerActions(partners);
    }
    Commands::SelectedPartners.assign(1, nullptr);
    return goesOn;
}

std::optional<double> HealingLevel(const Unit& actor, int a) {
    const AbilityData& ability = actor.Ability(a);
    // Effects count from 1. The first 回復 decides, and an empty result differs from level 0.
    for (int i = 1; i <= ability.CountEffect(); ++i) {
        if (ability.EffectType(i) == u"回復") return ability.EffectLevel(i);
    }
    return std::nullopt;
}

bool HasAbilityEffect(const Unit& actor, int a, TextView type) {
    const AbilityData& ability = actor.Ability(a);
    for (int i = 1; i <= ability.CountEffect(); ++i) {
        if (ability.EffectType(i) == type) return true;
    }
    return false;
}

// Level 2 heals 1000; as a spell with Shooting 150 it heals 5 * 2 * 150 = 1500, and without a
// pilot 0.
int HealingAmount(Unit& actor, int a, double level) {
    if (!actor.IsSpellAbility(a)) return RoundToInt(500 * level);
    const int shooting = actor.CountPilot() > 0 ? actor.MainPilot()->Shooting : 0;
    return RoundToInt(5 * level * shooting);
}

int HPPercent(const Unit& unit) {
    const int maxHP = unit.MaxHP();
    if (maxHP <= 0) return 100;
    // Widened so that the product cannot overflow int. The fraction is dropped: 999 of 1000 gives
    // 99.
    return static_cast<int>(std::int64_t{unit.HP()} * 100 / maxHP);
}

}  // namespace qel::COM
