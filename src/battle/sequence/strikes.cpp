// The strikes of one battle, in their order: the defender's first strike, the main attack, the
// simultaneous support attack, the counter and the ordinary support attack.
#include "base/dice.h"
#include "battle/attack.h"
#include "battle/sequence/sequence_state.h"
#include "battle/status_follow.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "rules/support_attack.h"
#include "rules/weapon_availability.h"
#include "rules/weapon_choice.h"
#include "shell/map_view.h"
#include "shell/message_window.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

constexpr TextView kFirstStrike = u"先制攻撃";

bool HasClass(Unit& unit, int w, TextView attribute) {
    return w >= 1 && w <= unit.CountWeapon() && unit.IsWeaponClassifiedAs(w, attribute);
}

bool IsUsableBeforeMoving(Unit& unit, int w) {
    return w >= 1 && w <= unit.CountWeapon() && IsWeaponAvailable(unit, w, u"移動前");
}

/// Charm, possession and dancing keep a unit from striking `other`; `possessorParty` is the side
/// that a possessed unit's master may not strike.
bool IsHeldBack(Unit& unit, Unit& other, Side otherParty) {
    if (unit.IsConditionSatisfied(u"魅了") && unit.Master == &other) return true;
    if (unit.IsConditionSatisfied(u"憑依") && unit.Master && unit.Master->Party() == otherParty) return true;
    return unit.IsConditionSatisfied(u"踊り");
}

/// The watched unit of a side becomes whoever took the hit in its place.
void TakeGuard(WatchedUnit& watched, Unit* guard, double ratio) {
    if (guard) watched = {guard, ratio};
}

/// The panel shows what the strike left of whoever took part in it.
void FollowStrikeOnStatus(BattleState& s) {
    FollowFightersOnStatus(
        {s.attacker, s.target, Commands::SupportAttackUnit, Commands::SupportGuardUnit, Commands::SupportGuardUnit2});
}

double LevelOfForesight(Unit& unit) {
    if (unit.CountPilot() == 0) return 0;
    return unit.MainPilot()->SkillLevel(u"先読み");
}

/// The attack mode of the defender's first strike; empty when it does not strike first.
Text FirstStrikeMode(BattleState& s) {
    Unit& target = s.Target();
    Unit& attacker = s.Attacker();
    if (target.MaxAction(false) <= 0 || !IsUsableBeforeMoving(target, s.tw)) return {};
    if (target.IsWeaponClassifiedAs(s.tw, u"後")) return {};
    if (HasClass(attacker, s.w, u"後")) return Text{kFirstStrike};
    // The die is drawn whether or not the pilot could read the attack: the series depends on it.
    const int roll = Dice(16);
    if (target.IsWeaponClassifiedAs(s.tw, u"先") || LevelOfForesight(target) >= roll ||
        target.IsUnderSpecialPowerEffect(u"カウンター")) {
        return Text{u"カウンター"};
    }
    if (target.UsedCounterAttack < MaxCounterAttack(target)) {
        ++target.UsedCounterAttack;
        return Text{u"カウンター"};
    }
    return {};
}

void FirstStrike(BattleState& s) {
    const Text mode = FirstStrikeMode(s);
    if (mode.empty()) return;
    Unit& target = s.Target();
    s.defenceMode = kFirstStrike;
    if (target.IsWeaponClassifiedAs(s.tw, u"自")) s.defenderSelfDestructs = true;
    Attack(target, s.tw, s.Attacker(), mode, u"", false);
    FollowStrikeOnStatus(s);
    Commands::SelectedTarget = &s.Target();
    // On either side: a strike of the defender records the attacker's guard in the second record
    // alone, so the first could only name nobody or a guard of the defender, and a guard that fell
    // to this strike would raise no destruction.
    TakeGuard(s.attackerSide, Commands::SupportGuardUnit2, Commands::SupportGuardUnitHPRatio2);
}

Unit* FindSupportAttacker(BattleState& s) {
    Unit& attacker = s.Attacker();
    Unit& target = s.Target();
    if (!IsDeployed(attacker) || !IsDeployed(target)) return nullptr;
    if (s.policy.supportAttackSwitch && !Commands::UseSupportAttack) return nullptr;
    Unit* supporter = LookForSupportAttack(attacker, &target);
    if (HasClass(attacker, s.w, u"合")) return nullptr;
    if (IsHeldBack(attacker, target, target.Party())) return nullptr;
    return supporter;
}

/// The attacker's weapon as it may still be used now: -1 when it cannot strike, 0 out of range.
int MainWeapon(BattleState& s) {
    Unit& attacker = s.Attacker();
    Unit& target = s.Target();
    if (!IsDeployed(attacker) || attacker.MaxAction(true) < 1 || attacker.IsConditionSatisfied(u"攻撃不能") ||
        !IsDeployed(target)) {
        return -1;
    }
    int w = s.w;
    // A change of form during the first strike may have changed the weapon list.
    if (w < 1 || w > attacker.CountWeapon() || attacker.Weapon(w).Name != s.weaponName ||
        !IsWeaponAvailable(attacker, w, s.moved ? u"移動後" : u"移動前")) {
        return -1;
    }
    if (!IsTargetWithinRange(attacker, w, target)) w = 0;
    const Side possessorParty = s.policy.possessionUsesStoredParty ? target.Party0() : target.Party();
    if (IsHeldBack(attacker, target, possessorParty)) return -1;
    return w;
}

void MainAttack(BattleState& s) {
    s.w = MainWeapon(s);
    Commands::SelectedWeapon = s.w;
    Unit& attacker = s.Attacker();
    if (s.w > 0) {
        const bool leads = Commands::SupportAttackUnit && attacker.UsedSyncAttack < MaxSyncAttack(attacker);
        if (attacker.IsWeaponClassifiedAs(s.w, u"自")) s.attackerSelfDestructs = true;
        Attack(attacker, s.w, s.Target(), leads ? u"統率" : u"", s.defenceMode, false);
        FollowStrikeOnStatus(s);
    } else if (s.w == 0) {
        ShowOutOfRange(attacker);
    }
    Commands::SelectedUnit = &s.Attacker();
    s.mainGuard = {Commands::SupportGuardUnit, Commands::SupportGuardUnitHPRatio};
}

void ShowSupporter(BattleState& s, Unit& supporter) {
    if (Map::IsInside(supporter.X, supporter.Y)) Map::MaskData(supporter.X, supporter.Y) = Map::kInArea;
    if (!Qel::BattleAnimation) GUI::MaskScreen();
    if (IsAnimationDefined(supporter, u"サポートアタック開始")) PlayAnimation(supporter, u"サポートアタック開始");
    if (s.policy.attackerFirstInWindow)
        GUI::UpdateMessageForm(&supporter, &s.Target());
    else
        GUI::UpdateMessageForm(&s.Target(), &supporter);
}

/// One support attack; true when the supporter struck.
bool SupportStrike(BattleState& s, TextView mode) {
    Unit& supporter = *Commands::SupportAttackUnit;
    const int sw = COM::SelectWeapon(supporter, s.Target(), u"サポートアタック").weapon;
    if (sw <= 0) return false;
    ShowSupporter(s, supporter);
    Attack(supporter, sw, s.Target(), mode, s.defenceMode, false);
    FollowStrikeOnStatus(s);
    Unit& now = supporter.CurrentForm();
    if (IsAnimationDefined(now, u"サポートアタック終了")) PlayAnimation(now, u"サポートアタック終了");
    ++now.UsedSupportAttack;
    return true;
}

void DropGoneSupporter(BattleState& s) {
    Unit* supporter = Commands::SupportAttackUnit;
    if (!supporter) return;
    if (!IsDeployed(*supporter) || !IsDeployed(s.Attacker()) || !IsDeployed(s.Target()))
        Commands::SupportAttackUnit = nullptr;
}

void SyncSupportAttack(BattleState& s) {
    Unit& attacker = s.Attacker();
    if (!Commands::SupportAttackUnit || attacker.UsedSyncAttack >= MaxSyncAttack(attacker)) return;
    if (SupportStrike(s, u"同時援護攻撃")) ++s.Attacker().UsedSyncAttack;
    s.syncSupportDone = true;
    TakeGuard(s.targetSide, Commands::SupportGuardUnit, Commands::SupportGuardUnitHPRatio);
}

/// The counter weapon as it may still be used now; -1 when the target does not counter.
int CounterWeapon(BattleState& s) {
    Unit& attacker = s.Attacker();
    Unit& target = s.Target();
    if (!IsDeployed(target) || !IsDeployed(attacker)) return -1;
    if (s.policy.alliesNeverCounter && target.Party() == Side::Ally) return -1;
    int tw = s.tw;
    if (tw > 0 && (tw > target.CountWeapon() || target.Weapon(tw).Name != s.counterName ||
                   !IsWeaponAvailable(target, tw, u"移動前"))) {
        tw = -1;
    }
    if (tw > 0 && !IsTargetWithinRange(target, tw, attacker)) {
        if (s.policy.reChooseCounterOutOfRange) {
            tw = COM::SelectWeapon(target, attacker, u"反撃").weapon;
            if (HasClass(attacker, s.w, u"間")) tw = 0;
            if (tw > 0) {
                s.counterName = target.Weapon(tw).Name;
                Commands::SelectedTargetWeaponName = s.counterName;
            }
        } else {
            tw = 0;
        }
    }
    if (target.MaxAction(false) == 0 || IsHeldBack(target, attacker, attacker.Party())) return -1;
    return tw;
}

void TakeCurrentForms(BattleState& s) {
    if (!s.policy.replaceOtherFormAfterCounter) return;
    if (s.attacker->Status == UnitStatus::OtherForm) Commands::SelectedUnit = &s.attacker->CurrentForm();
    if (s.target->Status == UnitStatus::OtherForm) Commands::SelectedTarget = &s.target->CurrentForm();
}

void Counter(BattleState& s) {
    if (s.defenceMode == kFirstStrike) return;
    s.tw = CounterWeapon(s);
    Unit& target = s.Target();
    if (s.tw < 1 || !s.defenceMode.empty()) {
        if (s.tw == 0 && target.X == s.targetX && target.Y == s.targetY)
            ShowOutOfRange(target);
        else
            s.tw = -1;
    } else {
        if (target.IsWeaponClassifiedAs(s.tw, u"自")) s.defenderSelfDestructs = true;
        Attack(target, s.tw, s.Attacker(), u"", u"", false);
        FollowStrikeOnStatus(s);
        TakeCurrentForms(s);
        TakeGuard(s.attackerSide, Commands::SupportGuardUnit2, Commands::SupportGuardUnitHPRatio2);
    }
    Commands::SelectedTargetWeapon = s.tw;
}

void OrdinarySupportAttack(BattleState& s) {
    Unit* supporter = Commands::SupportAttackUnit;
    if (!s.syncSupportDone && supporter && IsDeployed(*supporter) && IsDeployed(s.Attacker()) &&
        IsDeployed(s.Target())) {
        SupportStrike(s, u"援護攻撃");
        TakeGuard(s.targetSide, Commands::SupportGuardUnit, Commands::SupportGuardUnitHPRatio);
    }
    Commands::SelectedTarget = &s.Target();
}

}  // namespace

void ShowOutOfRange(Unit& unit) {
    if (IsAnimationDefined(unit, u"射程外"))
        PlayAnimation(unit, u"射程外");
    else
        SpecialEffect(unit, u"射程外");
    PilotMessage(unit, u"射程外");
}

void RunStrikes(BattleState& s) {
    FirstStrike(s);
    Commands::SupportAttackUnit = FindSupportAttacker(s);
    MainAttack(s);
    DropGoneSupporter(s);
    SyncSupportAttack(s);
    Counter(s);
    OrdinarySupportAttack(s);
}

}  // namespace qel
