// The start of an attack and each of its passes, up to the hit rolls, with the whole of a miss.
#include "battle/attack.h"

#include <algorithm>

#include "base/dice.h"
#include "base/numbers.h"
#include "battle/defence/defences.h"
#include "battle/exchange/attack_state.h"
#include "battle/exchange/guard_record.h"
#include "battle/show_situation.h"
#include "battle/support_help.h"
#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "rules/combination.h"
#include "rules/hit.h"
#include "rules/shot.h"
#include "rules/support_attack.h"
#include "rules/weapon_availability.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "shell/view_pictures.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {

// Carries an attack through one pass, or two when a re-attack is granted. Attack fills an
// AttackState, points the shared selections at both sides, runs RunPass and finishes with
// CloseAttack. A pass settles the hit rate, damage, critical and helpers, shows the strike, then
// ends in an absolute power, a dodge, a miss or a landed hit. The steps hand their results on
// through hitRate, damage and critical in the state, so their order in RunPass decides the
// outcome. attackDepth sits outside that state because strikes nest.
bool AttackState::CountsAsSupport() const { return Contains(attackMode, u"援護攻撃"); }

// Besides answering, this replaces attacker and, on success, w, so a Unit reference taken from the
// state earlier may name the form that was left. When the weapon is gone, w keeps its old number
// and 0 comes back, so test the result before using w.
int AttackState::CurrentWeapon() {
    attacker = &attacker->CurrentForm();
    const int found = attacker->WeaponNumberOf(weaponData, w);
    if (found > 0) w = found;
    return found;
}

// Goes through CurrentWeapon, so merely asking can change attacker and w. If the current form
// lacks the weapon, the answer is false.
bool AttackState::Has(TextView attribute) {
    const int current = CurrentWeapon();
    return current > 0 && attacker->IsWeaponClassifiedAs(current, attribute);
}

Text PilotNickname(Unit& unit) {
    Pilot* pilot = CommanderOf(unit);
    return pilot ? pilot->Nickname() : Text{};
}

int CriticalDamage(AttackState& s, int damage) {
    const bool lowered = Expression::IsOptionDefined(u"ダメージ倍率低下");
    const bool painful = s.attacker->IsWeaponClassifiedAs(s.w, u"痛");
    const double step = lowered ? 0.1 : 0.25;
    double factor = lowered ? 1.2 : 1.5;
    // The level replaces the default factor. Level 0 gives the usual 1.5 (1.2 when lowered); level
    // 1 gives 1 + 0.25 * 3 = 1.75, or 1 + 0.1 * 3 = 1.3 when lowered.
    if (painful) factor = 1 + step * (s.attacker->WeaponLevel(s.w, u"痛") + 2);
    return RoundToInt(damage * factor);
}

namespace {

// Nested strikes share the battle's guard record; only the outermost attack may clear it. A strike
// made from inside an attack (a counter of the side in phase, or one that script makes while a
// guard falls) would otherwise lose the guard whose destruction and damage the battle still has
// to raise.
int attackDepth = 0;

// These modes run without the attacker's spoken lines and the opening narration. ShowStrike still
// plays the strike itself for "自動反撃".
bool IsQuietMode(TextView mode) { return IsOneOf(mode, {u"マップ攻撃", u"反射", u"当て身技", u"自動反撃"}); }

void SelectForAttack(AttackState& s, Unit& target) {
    // A reflection turns the recorded sides round. The old target must move to the unit slots
    // before the target slots are overwritten with the attacker.
    if (s.IsReflection()) {
        Commands::SelectedUnit = Commands::SelectedTarget;
        Event::SelectedUnitForEvent = Event::SelectedTargetForEvent;
        Commands::SelectedTarget = s.attacker;
        Event::SelectedTargetForEvent = s.attacker;
    } else {
        // If the target is the unit now selected, its chosen weapon moves to the target's slots
        // first, because the last two assignments of this function overwrite SelectedWeapon and
        // its name.
        if (Commands::SelectedUnit == &target) {
            Commands::SelectedTargetWeapon = Commands::SelectedWeapon;
            Commands::SelectedTargetWeaponName = Commands::SelectedWeaponName;
        }
        Commands::SelectedUnit = s.attacker;
        Event::SelectedUnitForEvent = s.attacker;
        Commands::SelectedTarget = &target;
        Event::SelectedTargetForEvent = &target;
    }
    Commands::SelectedWeapon = s.w;
    Commands::SelectedWeaponName = s.weaponName;
}

void PrepareScreen() {
    if (!Qel::BattleAnimation) return;
    if (GUI::MainWidth != 15) View().ClearUnitStatus();
    if (!Expression::IsOptionDefined(u"戦闘中画面初期化無効")) GUI::RedrawScreen(false);
}

// Clears what belongs to one pass, so that a re-attack inherits no shield, barrier or effect from
// the first. The guard, its home square and the separation flag are left alone, as they span both
// passes. Both units are updated here because RunPass computes the rates straight afterwards.
void StartPass(AttackState& s) {
    for (Unit* unit : {s.attacker, s.target}) {
        unit->Update(false);
        if (Pilot* pilot = CommanderOf(*unit)) pilot->UpdateSupportMod();
    }
    // Drain measures the HP lost against this value.
    s.hpBefore = s.target->HP();
    s.effectList.clear();
    s.narration.clear();
    s.critical = false;
    s.supportGuard = s.guardLineSpoken = false;
    s.shieldUsed = s.shieldMessageShown = s.barrierPierced = false;
    s.hits = 1;
    s.hitsLanded = 0;
}

void RollCritical(AttackState& s) {
    if (s.damage <= 0 || !s.attacker->IsNormalWeapon(s.w)) return;
    const int probability = CriticalProbability(*s.attacker, s.w, *s.target, s.defMode);
    // Drawn even when the mode makes the hit critical anyway, so that the series advances alike.
    const int roll = Dice(100);
    // The roll succeeds on equality: a probability of 30 turns a roll of 30 into a critical and a
    // roll of 31 into none. The two modes named here need no luck, but still need positive damage
    // and a normal weapon.
    s.critical = probability >= roll || IsOneOf(s.attackMode, {u"統率", u"同時援護攻撃"});
}

void UnmaskForHelper(const Unit& unit) {
    if (Map::IsInside(unit.X, unit.Y)) Map::MaskData(unit.X, unit.Y) = Map::kInArea;
    if (!Qel::BattleAnimation) GUI::MaskScreen();
}

// Finds either the partners of a combination weapon or a single helper whose joining makes the hit
// critical. It must run after RollCritical, whose result it reads, and before RunPass applies
// CriticalDamage, or the helper's critical would add nothing. A re-attack, a map attack and a
// reflection get no help.
void SeekHelpers(AttackState& s) {
    if (s.reattackPass || s.IsMapAttack() || s.IsReflection()) return;
    Unit& attacker = *s.attacker;
    if (attacker.IsWeaponClassifiedAs(s.w, u"合")) {
        // A weapon of range 1 searches round the target's square; for longer ranges 0, 0 is passed
        // instead of a square.
        const bool adjacent = attacker.WeaponMaxRange(s.w) == 1;
        s.partners = CombinationPartner(attacker, u"武装", s.w, adjacent ? s.targetX : 0, adjacent ? s.targetY : 0);
        // Away from a map the search only counts the partners; nobody there joins the strike.
        std::erase(s.partners, nullptr);
        for (Unit* partner : s.partners) {
            if (Map::IsInside(partner->X, partner->Y)) Map::MaskData(partner->X, partner->Y) = Map::kInArea;
        }
        if (!s.partners.empty() && !Qel::BattleAnimation) GUI::MaskScreen();
        // A combination weapon stops here even with no partner found, so it gets no helper's
        // critical.
        return;
    }
    // Help is sought only for a hit that would do damage and is not yet critical; a support attack
    // gets none itself.
    if (s.critical || s.damage < 1 || s.CountsAsSupport()) return;
    const bool nearby = attacker.Weapon(s.w).MaxRange < 2;
    Unit* helper = LookForAttackHelp(attacker, nearby ? s.targetX : attacker.X, nearby ? s.targetY : attacker.Y);
    if (!helper) return;
    UnmaskForHelper(*helper);
    Pilot* pilot = CommanderOf(*helper);
    Text name = pilot ? pilot->Name() : Text{};
    // The line is looked up under the helper's name first and falls back to the nickname.
    if (pilot && !IsMessageDefined(attacker, Concat(u"連携攻撃(", name, u")"), true)) name = pilot->Nickname();
    PilotMessage(attacker, Concat(u"連携攻撃(", name, u")"));
    s.critical = true;
}

void PlayPreparation(AttackState& s) {
    Unit& attacker = *s.attacker;
    const Text situation = Concat(s.weaponName, u"(準備)");
    // A preparation animation of its own is enough. The weapon's general animation counts only
    // while weapon animations are on and the option does not hide preparations.
    const bool animation = IsAnimationDefined(attacker, situation) ||
                           (IsAnimationDefined(attacker, s.weaponName) && Qel::WeaponAnimation &&
                            !Expression::IsOptionDefined(u"武器準備アニメ非表示"));
    PlaySituation(attacker, situation, {}, animation, [&] { Effect::PrepareWeaponEffect(attacker, s.w); });
}

// Speaks at most one line, so the order of the list is its priority; if none is defined the unit
// stays silent.
void FirstDefinedLine(Unit& unit, std::initializer_list<TextView> situations) {
    for (TextView situation : situations) {
        if (IsMessageDefined(unit, situation)) {
            PilotMessage(unit, situation);
            return;
        }
    }
}

void SayOpeningLines(AttackState& s) {
    Unit& attacker = *s.attacker;
    if (s.reattackPass) {
        PilotMessage(attacker, u"再攻撃");
        return;
    }
    // CountsAsSupport looks for part of the mode's text, so "同時援護攻撃" takes this branch as well as
    // "援護攻撃".
    if (s.CountsAsSupport()) {
        // The supported unit may be absent or have nobody aboard; then only the general line is
        // tried.
        Unit* leader = Commands::AttackUnit ? &Commands::AttackUnit->CurrentForm() : nullptr;
        Pilot* pilot = leader ? CommanderOf(*leader) : nullptr;
        const Text name = pilot ? Concat(u"サポートアタック(", pilot->Name(), u")") : Text{};
        const Text nickname = pilot ? Concat(u"サポートアタック(", pilot->Nickname(), u")") : Text{};
        if (pilot) {
            FirstDefinedLine(attacker, {name, nickname, u"サポートアタック"});
        } else {
            FirstDefinedLine(attacker, {u"サポートアタック"});
        }
        return;
    }
    if (s.attackMode == u"カウンター") {
        PilotMessage(attacker, u"カウンター");
        return;
    }
    // The battle cry needs a weapon with a line of its own; generic weapon names and combination
    // weapons go without.
    if (IsOneOf(s.weaponName, {u"格闘", u"射撃", u"攻撃"}) || !IsMessageDefined(attacker, s.weaponName) ||
        attacker.IsWeaponClassifiedAs(s.w, u"合")) {
        return;
    }
    const Text own = Concat(u"かけ声(", s.weaponName, u")");
    if (IsMessageDefined(attacker, own)) {
        PilotMessage(attacker, own);
    } else {
        PilotMessage(attacker, attacker.IsDefense() ? u"かけ声(反撃)" : u"かけ声");
    }
}

void PlayStrike(AttackState& s) {
    Unit& attacker = *s.attacker;
    const Text counter = Concat(s.weaponName, u"(反撃)");
    // A counter animation takes precedence, but only while the attacker is the defending side;
    // otherwise the ordinary strike is tried.
    if (attacker.IsDefense() && IsAnimationDefined(attacker, counter)) {
        PlayAnimation(attacker, counter);
        return;
    }
    const Text strike = Concat(s.weaponName, u"(攻撃)");
    if (IsAnimationDefined(attacker, strike) || IsAnimationDefined(attacker, s.weaponName)) {
        PlayAnimation(attacker, strike);
        return;
    }
    PlaySituation(attacker, s.weaponName, {}, false, [&] {
        // The default effect is held back when a sound has already been played. ShowStrike clears
        // the flag before the attack line and the strike.
        if (!Sound::IsWavePlayed) Effect::AttackEffect(attacker, s.w);
    });
}

void ShowStrike(AttackState& s) {
    if (Qel::BattleAnimation) {
        if (IsOneOf(s.attackMode, {u"援護攻撃", u"同時援護攻撃"})) Effect::ShowAnimation(u"援護攻撃発動");
        if (s.attackMode == u"カウンター") Effect::ShowAnimation(u"カウンター発動");
    }
    // Must be tested before quiet: an automatic counter is a quiet mode too, and would otherwise
    // return without showing its strike.
    if (s.attackMode == u"自動反撃") {
        PlayStrike(s);
        return;
    }
    if (s.quiet) return;
    PlayPreparation(s);
    SayOpeningLines(s);
    Sound::IsWavePlayed = false;
    if (!s.reattackPass)
        PilotMessage(*s.attacker, s.weaponName, s.attackMode == u"カウンター" ? u"カウンター" : u"攻撃");
    PlayStrike(s);
}

// Choosing to evade is not enough: the attacker's sure hit, or a target that is defenceless,
// unable to evade or unable to move, cancels the halving.
bool HitRateIsHalvedByEvasion(AttackState& s) {
    const Unit& target = *s.target;
    return s.defMode == u"回避" && !s.attacker->IsUnderSpecialPowerEffect(u"絶対命中") &&
           !target.IsUnderSpecialPowerEffect(u"無防備") && !target.IsFeatureAvailable(u"回避不可") &&
           !target.IsConditionSatisfied(u"移動不能");
}

/// The absolute powers take the target's HP, or all of it but a little, without any defence.
bool ResolveAbsolutePower(AttackState& s) {
    Unit& attacker = *s.attacker;
    const bool nearDeath = attacker.IsUnderSpecialPowerEffect(u"絶対瀕死");
    if (!nearDeath && !attacker.IsUnderSpecialPowerEffect(u"絶対破壊")) return false;
    const Text hit = Concat(s.weaponName, u"(命中)");
    if (!s.quiet) PilotMessage(attacker, hit);
    const bool animation = IsAnimationDefined(attacker, hit) || IsAnimationDefined(attacker, s.weaponName);
    PlaySituation(attacker, hit, {}, animation, [&] {
        if (!Sound::IsWavePlayed) Effect::HitEffect(attacker, s.w, *s.target, 0);
    });
    const int hp = s.target->HP();
    if (nearDeath) {
        const bool lowFloor =
            Expression::IsOptionDefined(u"ダメージ下限解除") || Expression::IsOptionDefined(u"ダメージ下限１");
        const int left = lowFloor ? 1 : 10;
        // With 500 HP the near-death power deals 490 and leaves 10, or deals 499 under the lower
        // floor. A target already at or below the floor takes 0, so the power cannot raise its HP.
        s.damage = hp <= left ? 0 : hp - left;
    } else {
        s.damage = hp;
    }
    return true;
}

void ShowMiss(AttackState& s) {
    Unit& attacker = *s.attacker;
    Unit& target = *s.target;
    const Text dodge = Concat(s.weaponName, u"(回避)");
    // The attacker's dodge situation for this weapon comes first; the target's own one is nested
    // as its fallback, and the plain dodge effect as the fallback of that.
    PlaySituation(attacker, dodge, {}, IsAnimationDefined(attacker, dodge), [&] {
        PlaySituation(target, u"回避", {}, IsAnimationDefined(target, u"回避"),
                      [&] { Effect::DodgeEffect(attacker, s.w); });
    });
    if (!s.quiet) {
        PilotMessage(target, u"回避");
        PilotMessage(attacker, dodge);
    }
    // A defined system message replaces the built sentence entirely.
    if (IsSysMessageDefined(target, u"回避")) {
        SysMessage(target, u"回避");
        return;
    }
    TextView ending = u"は攻撃をかわした。";
    if (s.defMode == u"回避") {
        ending = target.IsConditionSatisfied(u"踊り") ? u"は激しく踊りながら攻撃をかわした。"
                                                      : u"は回避運動をとり、攻撃をかわした。";
    } else if (s.defMode == u"防御") {
        ending = u"は防御行動をとったが、攻撃は外れた。";
    }
    GUI::DisplaySysMessage(Concat(target.Nickname(), ending));
}

void RollHits(AttackState& s) {
    Unit& attacker = *s.attacker;
    // A multi-hit weapon whose level rounds to nothing still strikes once.
    s.hits = attacker.IsWeaponClassifiedAs(s.w, u"連") ? std::max(1, RoundToInt(attacker.WeaponLevel(s.w, u"連"))) : 1;
    s.hitsLanded = 0;
    for (int i = 0; i < s.hits; ++i) {
        if (s.hitRate >= Dice(100)) ++s.hitsLanded;
    }
    // Damage shrinks with the share of strikes that landed: 1000 with 2 of 3 hits gives 2000 / 3 =
    // 666. The product is taken in 64 bits so that large damage cannot overflow, and hits is at
    // least 1, so the division is sound.
    s.damage = static_cast<int>(static_cast<std::int64_t>(s.damage) * s.hitsLanded / s.hits);
}

void RunPass(AttackState& s) {
    StartPass(s);
    s.hitRate = HitProbability(*s.attacker, s.w, *s.target, true);
    s.damage = Damage(*s.attacker, s.w, *s.target, true, s.CountsAsSupport());
    RollCritical(s);
    s.partners.clear();
    Commands::SelectedPartners.assign(1, nullptr);
    SeekHelpers(s);
    if (s.critical) s.damage = CriticalDamage(s, s.damage);
    ShowStrike(s);
    if (!s.IsMapAttack() && !s.IsReflection()) {
        UseWeapon(*s.attacker, s.w);
        GUI::UpdateMessageForm(s.attacker, s.target);
    }
    // The halvings come before the narration and the rolls, so both see the reduced rate. They
    // stack with integer division: 75 becomes 37 for evasion and then 18 for a reflection.
    if (HitRateIsHalvedByEvasion(s)) s.hitRate /= 2;
    if (s.IsReflection()) s.hitRate /= 2;
    if (!s.quiet) ShowOpeningNarration(s);
    // Starts the pass's narration; later steps append to it, so assigning it after them would lose
    // their lines.
    s.narration = ReactionSentence(s);
    // An absolute power replaces the computed damage and bypasses the dodge check, the rolls and
    // ResolveHit.
    if (ResolveAbsolutePower(s)) {
        ApplyDamage(s);
        return;
    }
    if (s.hitRate > 0) {
        // The dodge check runs inside the keeper's scope, which closes before the hits are rolled.
        // A rate of 0 skips the check and ends as a plain miss.
        const KeepGuardRecord keep{s};
        if (CheckDodgeFeature(*s.attacker, s.w, s.target, s.targetX, s.targetY, s.attackMode, s.defMode, s.damage,
                              s.quiet)) {
            s.damage = 0;
            return;
        }
    }
    RollHits(s);
    if (s.hitsLanded == 0) {
        ShowMiss(s);
        return;
    }
    if (ResolveHit(s) == HitOutcome::Damage) ApplyDamage(s);
}

}  // namespace

void Attack(Unit& attacker, int w, Unit& target, TextView attackMode, TextView defMode, bool isEvent) {
    AttackState s;
    s.striker = s.attacker = &attacker;
    s.w = w;
    s.attackMode = Text{attackMode};
    s.defMode = Text{defMode};
    s.isEvent = isEvent;
    s.weaponData = &attacker.Weapon(w);
    s.weaponName = s.weaponData->Name;
    s.weaponNickname = attacker.WeaponNickname(w);
    s.firstTarget = s.target = &target;

    // Must be taken before SelectForAttack overwrites the selections.
    const Commands::SelectionsSaved selections;
    SelectForAttack(s, target);
    if (!attacker.IsDefense() && attackDepth == 0) {
        Commands::SupportGuardUnit = nullptr;
        Commands::SupportGuardUnit2 = nullptr;
    }
    ++attackDepth;
    struct DepthGuard {
        // Lowers the depth on each way out, an exception included; a count left raised would stop
        // later attacks from clearing the guard record.
        ~DepthGuard() { --attackDepth; }
    } depth;
    s.quiet = IsQuietMode(s.attackMode);
    PrepareScreen();
    s.targetX = target.X;
    s.targetY = target.Y;
    s.targetArea = target.Area;

    RunPass(s);
    if (GrantsReattack(s)) {
        s.reattackPass = true;
        RunPass(s);
        // The second answer is not used, so an attack has no third pass.
        GrantsReattack(s);
    }
    CloseAttack(s);
}

}  // namespace qel
