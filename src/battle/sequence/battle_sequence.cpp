// The order of one battle: the reaction, the events before it, the screen and music, the strikes,
// the rewards, the clean-up, the events after it and the partners' actions.
#include "battle/sequence/battle_sequence.h"

#include "battle/sequence/sequence_state.h"
#include "data/weapon_data.h"
#include "rules/combination.h"
#include "rules/defence_choice.h"
#include "rules/weapon_choice.h"
#include "script/event_outcome.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

using Qel::EventOutcome;

// Fills s.partners for a combination weapon. For any other weapon the list stays empty and the
// shared selection is reset to a single null entry, the form this file uses for "no partners".
void ChoosePartners(BattleState& s) {
    Unit& attacker = s.Attacker();
    s.partners.clear();
    if (!attacker.IsWeaponClassifiedAs(s.w, u"合")) {
        Commands::SelectedPartners.assign(1, nullptr);
        return;
    }
    Unit& target = s.Target();
    // The target's square is passed on only for a weapon of range 1; a longer range passes 0, 0.
    const bool adjacent = attacker.WeaponMaxRange(s.w) == 1;
    s.partners = CombinationPartner(attacker, u"武装", s.w, adjacent ? target.X : 0, adjacent ? target.Y : 0);
    // SpendPartnersActions follows these pointers without a test, so null entries must go here.
    std::erase(s.partners, nullptr);
}

void React(BattleState& s) {
    Commands::UseSupportGuard = true;
    const auto choose = s.policy.chooseReaction ? s.policy.chooseReaction : ChosenReaction;
    const Reaction reaction = choose(s.Attacker(), s.w, s.Target(), s.partners);
    s.tw = reaction.counterWeapon;
    Unit& target = s.Target();
    // The name may belong to a weapon that will not be fired. If the target was going to counter
    // with weapon 3 but defends, s.tw is -1 while namedWeapon is still 3, and counterName is the
    // name of weapon 3. A number outside the target's list gives an empty name.
    const int named = reaction.namedWeapon > 0 ? reaction.namedWeapon : s.tw;
    s.counterName = named >= 1 && named <= target.CountWeapon() ? target.Weapon(named).Name : Text{};
    s.defenceMode = reaction.defence;
}

// Copies the choices into the shared selections. It has to run before the opening events, which
// swap those selections to show the target's side.
void PublishSelection(BattleState& s) {
    Commands::SelectedWeapon = s.w;
    Commands::SelectedWeaponName = s.weaponName;
    Commands::SelectedTargetWeapon = s.tw;
    Commands::SelectedTargetWeaponName = s.counterName;
    Commands::SelectedDefenseOption = s.defenceMode;
    Commands::SupportAttackUnit = nullptr;
    Commands::SupportGuardUnit = nullptr;
    Commands::SupportGuardUnit2 = nullptr;
}

/// How an event before the strikes ends the battle; nothing when it goes on.
std::optional<BattleEnd> OpeningStop(const BattleState& s, EventOutcome outcome, bool firstEvent) {
    if (outcome == EventOutcome::GoOn) return std::nullopt;
    // The computer's battles leave the flags set and report Stopped for a finished stage and a
    // cancel alike. The player's clear the flag and tell the two apart.
    if (!s.policy.clearsStopFlags) return BattleEnd::Stopped;
    if (outcome == EventOutcome::Finished) {
        Qel::IsScenarioFinished = false;
        Commands::SelectedPartners.assign(1, nullptr);
        return BattleEnd::Stopped;
    }
    Qel::IsCanceled = false;
    // A cancel at the weapon's own event keeps the partners for the action's end.
    if (!firstEvent) Commands::SelectedPartners.assign(1, nullptr);
    return BattleEnd::Cancelled;
}

// Raises the user's "使用", the target's "使用" if it counters, and then "攻撃". The first one that
// stops the battle keeps the later ones from being raised.
std::optional<BattleEnd> RaiseOpeningEvents(BattleState& s) {
    if (auto stop = OpeningStop(s, Qel::RaiseEvent(u"使用", {MainPilotID(s.Attacker()), s.weaponName}), true))
        return stop;
    if (s.tw > 0) {
        // The selections are swapped for the target's event only; saved puts them back at the end
        // of the block, on the early return too.
        const Commands::SelectionsSaved saved;
        Commands::SwapSelections();
        if (auto stop = OpeningStop(s, Qel::RaiseEvent(u"使用", {MainPilotID(s.Target()), s.counterName}), false))
            return stop;
    }
    return OpeningStop(s, Qel::RaiseEvent(u"攻撃", {MainPilotID(s.Attacker()), MainPilotID(s.Target())}), false);
}

// PublishSelection has cleared these already, but the opening events run in between. Clearing
// again makes the strikes start without supporters, whatever those events left here.
void ClearSupportGlobals() {
    Commands::SupportAttackUnit = nullptr;
    Commands::SupportGuardUnit = nullptr;
    Commands::SupportGuardUnit2 = nullptr;
}

// Notes HP ratios and the target's square for the events after the battle, which raise "損傷率" only
// when the ratio fell and "進入" only when the square changed. It must run after the opening events
// and before the strikes, or other changes would be counted as the battle's.
void Record(BattleState& s) {
    Commands::AttackUnit = &s.Attacker();
    s.attackerSide = {&s.Attacker(), HPRatio(s.Attacker())};
    s.targetSide = {&s.Target(), HPRatio(s.Target())};
    s.mainGuard = {};
    s.targetX = s.Target().X;
    s.targetY = s.Target().Y;
}

// Accepts null, since a battle may have no supporter or guard, and works on the form that the unit
// has now.
void Refresh(Unit* unit) {
    if (!unit) return;
    Unit& now = unit->CurrentForm();
    now.UpdateCondition(false);
    now.Update();
}

// Closes the window and brings the units up to date before the after-battle events look at them.
// The pointers come from Record and the support selections, and Refresh resolves each to its
// current form.
void CleanUp(BattleState& s) {
    GUI::CloseMessageForm();
    if (s.IsPlayer())
        View().ClearUnitStatus();
    else
        GUI::RedrawScreen();
    for (Unit* unit : {s.attackerSide.unit, Commands::SupportAttackUnit, s.targetSide.unit, s.mainGuard.unit})
        Refresh(unit);
    if (s.w < 1) Commands::SelectedWeaponName.clear();
    // A defence that gave up the counter has left s.tw at -1, so the name published for the events
    // is dropped here.
    if (s.tw < 1) Commands::SelectedTargetWeaponName.clear();
}

// Under the option the partners keep their actions, but the shared selection is reset all the
// same. The check of automatic forms runs last and only where the policy asks for it.
void SpendPartnersActions(BattleState& s) {
    if (!Expression::IsOptionDefined(u"合体技パートナー行動数無消費")) {
        for (Unit* partner : s.partners) partner->CurrentForm().UseAction();
    }
    Commands::SelectedPartners.assign(1, nullptr);
    if (!s.policy.checksAutoForms) return;
    Units::CheckAutoHyperMode();
    Units::CheckAutoNormalMode();
}

/// The reaction, the events before the battle and the screen; a stop when an event ends it.
std::optional<BattleEnd> Prepare(BattleState& s) {
    // The steps feed each other: the reaction needs the partners, the published selection needs
    // the reaction, and the events need the selection. The computer's screen and music come before
    // the events, the player's after them, so a player's battle stopped by an event has not yet
    // changed its music or masked the map.
    Unit& attacker = s.Attacker();
    if (s.IsPlayer() && GUI::NewGUIMode) View().ClearUnitStatus();
    s.weaponName = attacker.Weapon(s.w).Name;
    Commands::SelectedWeaponName = s.weaponName;
    s.usableAfterMove = attacker.IsWeaponClassifiedAs(s.w, u"移動後攻撃可");
    if (!s.IsPlayer()) ShowComputerAttackRange(s);
    ChoosePartners(s);
    if (!s.IsPlayer()) {
        ShowComputerBattleScreen(s);
        PlayComputerBattleMusic(s.Attacker(), s.Target());
    }
    React(s);
    if (!s.IsPlayer()) PlayCounterWeaponMusic(s.Target(), s.tw);
    PublishSelection(s);
    if (auto stop = RaiseOpeningEvents(s)) return stop;
    if (s.IsPlayer()) {
        PlayPlayerBattleMusic(s.Attacker(), s.Target(), s.weaponName);
        ShowPlayerBattleScreen(s);
    }
    return std::nullopt;
}

}  // namespace

// Stores the current form back into the state before returning it. A reference taken earlier may
// point to an old form after a change, so call this again after any step that can transform the
// unit. Target works the same way.
Unit& BattleState::Attacker() {
    attacker = &attacker->CurrentForm();
    return *attacker;
}

Unit& BattleState::Target() {
    target = &target->CurrentForm();
    return *target;
}

// Gives 0 when the maximum HP is not positive, which avoids a division by zero.
double HPRatio(const Unit& unit) { return unit.MaxHP() > 0 ? static_cast<double>(unit.HP()) / unit.MaxHP() : 0; }

Reaction ChosenReaction(Unit& attacker, int w, Unit& target, const std::vector<Unit*>&) {
    Reaction reaction;
    reaction.counterWeapon = COM::SelectWeapon(target, attacker, u"反撃").weapon;
    // A weapon with "間" rules out a counter. This is settled before the defence is chosen, because
    // that choice takes the counter weapon into account.
    if (attacker.IsWeaponClassifiedAs(w, u"間")) reaction.counterWeapon = 0;
    // Saved before the counter can be given up below: with weapon 2 chosen and a defence picked,
    // counterWeapon becomes -1 and namedWeapon stays 2.
    reaction.namedWeapon = reaction.counterWeapon;
    reaction.defence = Text{COM::SelectDefense(attacker, w, target, reaction.counterWeapon)};
    // Defending or evading gives up the counter.
    if (!reaction.defence.empty() && reaction.counterWeapon > 0) reaction.counterWeapon = -1;
    return reaction;
}

// The defaults of BattlePolicy serve the player's attack, so only the reaction is set here;
// ComputerBattlePolicy overrides the ones that differ.
BattlePolicy PlayerBattlePolicy() {
    BattlePolicy policy;
    policy.chooseReaction = ChosenReaction;
    return policy;
}

BattlePolicy ComputerBattlePolicy(Reaction (*chooseReaction)(Unit&, int, Unit&, const std::vector<Unit*>&)) {
    BattlePolicy policy;
    policy.side = BattleSide::Computer;
    policy.supportAttackSwitch = false;
    policy.possessionUsesStoredParty = false;
    policy.reChooseCounterOutOfRange = false;
    policy.alliesNeverCounter = false;
    policy.replaceOtherFormAfterCounter = true;
    // In the NPC phase the allied side's panel comes first, as in the player's own attacks.
    policy.attackerFirstInWindow = Qel::Phase != u"ＮＰＣ";
    policy.clearsStopFlags = false;
    policy.checksAutoForms = false;
    policy.chooseReaction = chooseReaction;
    return policy;
}

// Runs one battle from the shared selections, which the caller must have set. An opening stop
// returns before anything is recorded, struck or cleaned up. Rewards come before CleanUp because
// that closes the message window, and the after-battle events follow once the units are refreshed.
BattleEnd RunBattleSequence(const BattlePolicy& policy, bool moved) {
    BattleState s{policy};
    s.moved = moved;
    s.attacker = Commands::SelectedUnit;
    s.target = Commands::SelectedTarget;
    s.w = Commands::SelectedWeapon;
    // Nothing to fight with or against: a caller's mistake, never a crash.
    if (!s.attacker || !s.target || s.w < 1 || s.w > s.attacker->CountWeapon()) return BattleEnd::Stopped;
    if (auto stop = Prepare(s)) return *stop;
    Record(s);
    ClearSupportGlobals();
    OpenBattleWindow(s);
    RunStrikes(s);
    GiveBattleRewards(s);
    CleanUp(s);
    const BattleEnd end = RaiseAfterBattleEvents(s);
    // After a stop the partners spend no action and automatic forms are not checked. A player's
    // cancel at the attacker's loss event comes back as Completed, so the partners still pay.
    if (end == BattleEnd::Stopped || end == BattleEnd::StoppedLocked) {
        Commands::SelectedPartners.assign(1, nullptr);
        return end;
    }
    SpendPartnersActions(s);
    return BattleEnd::Completed;
}

}  // namespace qel
