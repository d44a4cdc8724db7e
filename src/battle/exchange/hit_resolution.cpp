// A hit that landed: who takes it, what the defences leave of it, and what it sets off besides.
#include <algorithm>

#include "base/numbers.h"
#include "battle/defence/defences.h"
#include "battle/effects/hit_effects.h"
#include "battle/exchange/attack_state.h"
#include "battle/exchange/guard_record.h"
#include "battle/show_situation.h"
#include "battle/support_help.h"
#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "data/special_power.h"
#include "map/map_grid.h"
#include "rules/damage.h"
#include "rules/shot.h"
#include "rules/support_attack.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/map_view.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "shell/unit_images.h"
#include "support/settings.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {

// Needs the guard's HP from before the damage. An attacker that is itself on the defence writes
// the second pair, so a strike back does not overwrite the guard of the main attack.
void RecordGuard(AttackState& s) {
    Unit& guard = *s.guard;
    // The cast keeps the fraction: 1500 of 3000 HP gives 0.5, where whole-number division would
    // give 0.
    const double ratio = static_cast<double>(guard.HP()) / guard.MaxHP();
    if (s.attacker->IsDefense()) {
        Commands::SupportGuardUnit2 = &guard;
        Commands::SupportGuardUnitHPRatio2 = ratio;
    } else {
        Commands::SupportGuardUnit = &guard;
        Commands::SupportGuardUnitHPRatio = ratio;
    }
}

namespace {

/// The caster of a みがわり on the target guards it, when the caster's unit is on the map.
Unit* SubstituteGuard(AttackState& s) {
    Unit& target = *s.target;
    Unit* guard = nullptr;
    // Each power is visited once, in order, even when the removal below leaves it in effect.
    for (const UnitCondition& entry : target.SpecialPowersInEffect().Snapshot()) {
        // The list is a snapshot, so an entry may have been removed by an earlier turn of the
        // loop.
        if (!target.IsSpecialPowerInEffect(entry.Name)) continue;
        const SpecialPowerData* power = target.SpecialPower(entry.Name);
        if (!power || !power->IsEffectAvailable(u"みがわり")) continue;
        const Text caster = target.SpecialPowerData(entry.Name);
        if (!Pilots::IsDefined(caster)) continue;
        Pilot* pilot = Pilots::Item(caster);
        Unit* unit = pilot ? pilot->Unit : nullptr;
        // Reset for each known caster, so the last one decides: if its unit is not deployed, the
        // result is null even when an earlier caster could have guarded.
        guard = nullptr;
        if (unit) {
            Unit& form = unit->CurrentForm();
            if (form.Status == UnitStatus::Deployed) guard = &form;
        }
        // Done whether or not the caster's unit could step in.
        target.RemoveSpecialPowerInEffect(u"みがわり");
    }
    return guard;
}

Unit* SeekGuard(AttackState& s) {
    Unit& target = *s.target;
    // みがわり goes first and works in event attacks too. When it yields nobody, no other guard is
    // looked for.
    if (target.IsUnderSpecialPowerEffect(u"みがわり")) return SubstituteGuard(s);
    if (s.defMode == u"援護防御" || s.isEvent) return nullptr;
    Unit* guard = nullptr;
    if (target.IsDefense() && Commands::UseSupportGuard) {
        guard = LookForSupportGuard(target, *s.attacker, s.w);
        if (guard) {
            s.supportGuard = true;
            // The use is counted on being chosen, before it is known whether the hit does any
            // damage.
            ++guard->UsedSupportGuard;
        }
    }
    // Fallback when support guard is not allowed or finds nobody.
    if (!guard) guard = LookForGuardHelp(target, *s.attacker, s.w, s.critical);
    return guard;
}

// Has to run while s.target is still the defended unit, whose commander gives the names for the
// lines.
void SayGuardLine(AttackState& s, Unit& guard) {
    Pilot* defended = CommanderOf(*s.target);
    const Text name = defended ? defended->Name() : Text{};
    const Text nickname = defended ? defended->Nickname() : Text{};
    if (s.supportGuard) {
        for (const Text& situation : {Concat(u"サポートガード(", name, u")"),
                                      Concat(u"サポートガード(", nickname, u")"), Text{u"サポートガード"}}) {
            if (IsMessageDefined(guard, situation)) {
                PilotMessage(guard, situation);
                return;
            }
        }
        return;
    }
    for (const Text& situation : {Concat(u"かばう(", name, u")"), Concat(u"かばう(", nickname, u")")}) {
        if (IsMessageDefined(guard, situation)) {
            PilotMessage(guard, situation);
            // Set only when a line was really spoken. ApplyInstantDeath and ShowCritical read it,
            // together with supportGuard, to treat the unit hit as a guard.
            s.guardLineSpoken = true;
            return;
        }
    }
}

void SlideGuardIn(AttackState& s, Unit& guard) {
    if (!Qel::BattleAnimation) return;
    // The guard's own animation replaces the slide, and holding the right button skips the slide.
    // It starts from guard.X and guard.Y, so it must run before StepIn overwrites them.
    if (IsAnimationDefined(guard, u"サポートガード開始")) {
        PlayAnimation(guard, u"サポートガード開始");
    } else if (!GUI::IsRButtonPressed(false)) {
        const int steps = s.supportGuard ? 4 : 2;
        const int time = s.supportGuard ? 80 : 50;
        GUI::MoveUnitBitmap2(guard, guard.X, guard.Y, s.targetX, s.targetY, time, steps);
    }
}

// Puts the guard in the target's place for the rest of the attack. The order matters: lines and
// narration use the old target, the slide uses the guard's old square, and only then do
// coordinates, grid and pointers change.
void StepIn(AttackState& s, Unit& guard) {
    guard.Update(false);
    const Side side = s.attacker->Party();
    if (side != Side::Ally && side != Side::Npc) {
        GUI::UpdateMessageForm(s.attacker, &guard);
    } else {
        GUI::UpdateMessageForm(&guard, s.attacker);
    }
    // Without animations the guard's square is marked as in the area for a single redraw, then
    // gets its mask back, so the map's mask is the same afterwards.
    if (!Qel::BattleAnimation && Map::IsInside(guard.X, guard.Y) && Map::MaskData(guard.X, guard.Y) != Map::kInArea) {
        const int mask = Map::MaskData(guard.X, guard.Y);
        Map::MaskData(guard.X, guard.Y) = Map::kInArea;
        GUI::MaskScreen();
        Map::MaskData(guard.X, guard.Y) = mask;
    }
    SayGuardLine(s, guard);
    // Assigned, not appended: the narration starts afresh with the guarding.
    s.narration = Concat(PilotNickname(guard), u"は[", PilotNickname(*s.target), u"]をかばった。;");
    // The target may have been moved since the attack began: the guard goes where it stands now,
    // so that no unit is left on two squares.
    s.targetX = s.target->X;
    s.targetY = s.target->Y;
    s.targetArea = s.target->Area;
    SlideGuardIn(s, guard);
    // Clears the square only if the grid really holds the guard there, so another unit's entry is
    // not wiped out.
    if (Map::IsInside(guard.X, guard.Y) && Map::UnitGrid(guard.X, guard.Y) == &guard) {
        Map::UnitGrid(guard.X, guard.Y) = nullptr;
    }
    // Kept before the overwrite below; Remove uses these values to send the guard back.
    s.guardHomeX = guard.X;
    s.guardHomeY = guard.Y;
    s.guardHomeArea = guard.Area;
    guard.X = s.targetX;
    guard.Y = s.targetY;
    guard.Area = s.targetArea;
    if (Map::IsInside(s.targetX, s.targetY)) Map::UnitGrid(s.targetX, s.targetY) = &guard;
    s.guard = &guard;
    // From here each step that reads s.target, the selection or the event target meets the guard.
    s.target = &guard;
    Commands::SelectedTarget = &guard;
    Event::SelectedTargetForEvent = &guard;
}

void TakeHitAsGuard(AttackState& s) {
    Unit& guard = *s.guard;
    s.hpBefore = guard.HP();
    // The earlier damage was worked out against the defended unit, so it is computed again for the
    // guard, with the critical on top.
    s.damage = Damage(*s.attacker, s.w, guard, true, false);
    if (s.critical) s.damage = CriticalDamage(s, s.damage);
    // A guard does not dodge: the full number of hits counts as landed.
    s.hitsLanded = s.hits;
    // The guard counts as defending, which lets CheckDefences halve the damage.
    s.defMode = u"防御";
    RecordGuard(s);
}

void ArrangeGuard(AttackState& s) {
    // A guard found once stays for the attack: later hits skip the search and StepIn, but the
    // damage is worked out anew each time.
    if (!s.guard) {
        // A みがわり whose caster rides the target itself makes the target its own guard: it takes
        // every hit, defending.
        if (Unit* guard = SeekGuard(s)) StepIn(s, *guard);
    }
    if (s.guard) TakeHitAsGuard(s);
}

enum class Defended { No, Yes };

// Runs from parry to halving, dummy, shield and the remaining defences. Yes means that the hit is
// over with s.damage at 0.
Defended CheckDefences(AttackState& s) {
    Unit& attacker = *s.attacker;
    {
        // The braces end this scope right after the parry, so a strike set off inside it cannot
        // leave the guard record changed.
        const KeepGuardRecord keep{s};
        if (CheckParryFeature(attacker, s.w, s.target, s.targetX, s.targetY, s.attackMode, s.defMode, s.damage,
                              s.narration, s.QuietOrCovered())) {
            s.damage = 0;
            return Defended::Yes;
        }
    }
    // The attacker may have another form after the parry check. The reference above still names
    // the earlier one, so the code below goes through s.attacker.
    s.attacker = &s.attacker->CurrentForm();
    Unit& target = *s.target;
    // Defending halves the damage, 1001 becoming 500, unless the weapon is 殺 or the target is
    // under 無防備 or has 防御不可.
    if (!s.attacker->IsWeaponClassifiedAs(s.w, u"殺") && s.defMode == u"防御" &&
        !target.IsUnderSpecialPowerEffect(u"無防備") && !target.IsFeatureAvailable(u"防御不可")) {
        s.damage /= 2;
    }
    if (CheckDummyFeature(*s.attacker, s.w, target, s.quiet)) {
        s.damage = 0;
        return Defended::Yes;
    }
    // Stays unset by a hit that a parry or a dummy stopped.
    s.reachedDefences = true;
    CheckShieldFeature(*s.attacker, s.w, target, s.damage, s.quiet, s.shieldUsed, s.shieldMessageShown);
    if (CheckDefenseFeature(*s.attacker, s.w, s.target, s.targetX, s.targetY, s.attackMode, s.defMode, s.damage,
                            s.narration, s.QuietOrCovered(), s.barrierPierced)) {
        if (!s.quiet) PilotMessage(*s.attacker, Concat(s.weaponName, u"(攻撃無効化)"));
        s.damage = 0;
        return Defended::Yes;
    }
    return Defended::No;
}

void ShowHit(AttackState& s) {
    Unit& attacker = *s.attacker;
    // Cleared first, so that the callback below can tell whether the situation made a sound of its
    // own; the standard hit effect is for when it did not.
    Sound::IsWavePlayed = false;
    const Text hit = Concat(s.weaponName, u"(命中)");
    if (!s.quiet) PilotMessage(attacker, hit);
    const bool animation = IsAnimationDefined(attacker, hit) || IsAnimationDefined(attacker, s.weaponName);
    PlaySituation(attacker, hit, {}, animation, [&] {
        if (!Sound::IsWavePlayed) Effect::HitEffect(attacker, s.w, *s.target, s.hitsLanded);
    });
    if (IsSysMessageDefined(attacker, hit)) SysMessage(attacker, hit);
}

/// Invincibility and kill-only weapons leave the target untouched.
bool IsUnaffected(AttackState& s) {
    Unit& attacker = *s.attacker;
    Unit& target = *s.target;
    if (target.IsConditionSatisfied(u"無敵")) {
        if (!s.quiet) {
            PilotMessage(target, u"攻撃無効化");
            PilotMessage(attacker, Concat(s.weaponName, u"(攻撃無効化)"));
        }
        GUI::DisplaySysMessage(Concat(s.narration, target.Nickname(), u"は[", s.weaponNickname, u"]を無効化した！"));
        s.damage = 0;
        return true;
    }
    // A 殺 weapon works only when it would kill: 900 damage against 1000 HP does nothing, 1000 goes
    // through.
    if (attacker.IsWeaponClassifiedAs(s.w, u"殺") && s.damage < target.HP()) {
        GUI::DisplaySysMessage(Concat(s.narration, target.Nickname(), u"は攻撃による影響を受けなかった。"));
        return true;
    }
    return false;
}

void Displace(AttackState& s) {
    // A guard holds its place, so none of the three movements applies to it. Otherwise they are
    // independent, and a weapon with several classes makes each in turn.
    if (s.defMode == u"援護防御" || s.guard) return;
    Unit& attacker = *s.attacker;
    if (attacker.IsWeaponClassifiedAs(s.w, u"吹") || attacker.IsWeaponClassifiedAs(s.w, u"Ｋ")) {
        CheckBlowAttack(attacker, s.w, *s.target, s.damage, s.narration, s.attackMode, s.defMode, s.effectList);
    }
    if (attacker.IsWeaponClassifiedAs(s.w, u"引")) {
        CheckDrawAttack(attacker, s.w, *s.target, s.narration, s.defMode, s.effectList);
    }
    if (attacker.IsWeaponClassifiedAs(s.w, u"転")) {
        CheckTeleportAwayAttack(attacker, s.w, *s.target, s.narration, s.defMode, s.effectList);
    }
}

bool EnergyShieldCanAct(AttackState& s) {
    Unit& target = *s.target;
    // More than 5 EN is required, so the 5 that ShieldStops takes never bring it to zero.
    return target.IsFeatureAvailable(u"エネルギーシールド") && target.EN() > 5 &&
           !s.attacker->IsWeaponClassifiedAs(s.w, u"無") && !s.attacker->IsUnderSpecialPowerEffect(u"防御能力無効化");
}

/// Shields keep a share of the damage; an energy shield absorbs a fixed amount, and may stop it.
bool ShieldStops(AttackState& s) {
    Unit& target = *s.target;
    const bool breaker = s.attacker->IsWeaponClassifiedAs(s.w, u"破");
    if (s.shieldUsed) {
        const bool small = target.IsFeatureAvailable(u"小型シールド");
        // From 1200 damage a shield leaves 600 and a small one 800; against a 破 weapon they leave
        // 900 and 1000.
        const int keep = breaker ? (small ? 5 : 3) : (small ? 2 : 1);
        const int of = breaker ? (small ? 6 : 4) : (small ? 3 : 2);
        s.damage = MulDiv(s.damage, keep, of);
    }
    if (!EnergyShieldCanAct(s)) return false;
    // The EN is paid whether or not the shield stops the hit.
    target.SetEN(target.EN() - 5);
    // Level 3 absorbs 300, or 150 against a 破 weapon. Damage equal to the amount is stopped as
    // well.
    const int absorbed = RoundToInt(target.FeatureLevel(u"エネルギーシールド") * (breaker ? 50 : 100));
    if (absorbed < s.damage) {
        s.damage -= absorbed;
        return false;
    }
    if (s.IsReflection()) {
        GUI::UpdateMessageForm(s.attacker);
    } else {
        GUI::UpdateMessageForm(s.attacker, &target);
    }
    const Text shield = target.FeatureName0(u"エネルギーシールド");
    if (!s.quiet) {
        const Text own = Concat(u"攻撃無効化(", shield, u")");
        PilotMessage(target, IsMessageDefined(target, own) ? TextView{own} : TextView{u"攻撃無効化"});
    }
    PlayOwnShow(target, u"攻撃無効化", shield);
    GUI::DisplaySysMessage(Concat(s.narration, shield, u"が攻撃を防いだ。"));
    return true;
}

void HoldBack(AttackState& s) {
    Unit& target = *s.target;
    bool holds = target.IsConditionSatisfied(u"不死身");
    if (!holds && s.attacker->IsUnderSpecialPowerEffect(u"てかげん") && !s.CountsAsSupport()) {
        const Pilot* own = CommanderOf(*s.attacker);
        const Pilot* other = CommanderOf(target);
        // てかげん needs a commander on both sides and a strictly higher Technique; equal skill does
        // not hold back.
        holds = own && other && own->Technique > other->Technique;
    }
    if (!holds) return;
    const int hp = target.HP();
    if (hp > 10) {
        // Leaves 10 HP: with 100 HP, 95 damage becomes 90, while 60 is untouched. A target at 10
        // or less takes nothing.
        if (hp - s.damage < 10) s.damage = hp - 10;
    } else {
        s.damage = 0;
    }
}

void ApplyInstantDeath(AttackState& s) {
    Unit& target = *s.target;
    // Instant death does not take a unit that stepped in as support guard or with a spoken line.
    if (Contains(s.effectList, u"即死") && !s.supportGuard && !s.guardLineSpoken) {
        s.narration += Concat(s.weaponNickname, u"が", target.Nickname(),
                              target.IsHero() ? u"の命を奪った。;" : u"を一撃で破壊した。;");
        s.damage = target.HP();
    } else {
        // Capped at the HP left, 5000 against 1200 becoming 1200, so DrainEnergy measures the HP
        // really lost.
        s.damage = std::min(s.damage, target.HP());
    }
}

void DrainEnergy(AttackState& s) {
    Unit& attacker = *s.attacker;
    Unit& target = *s.target;
    const bool lowers = attacker.IsWeaponClassifiedAs(s.w, u"減") && !SpecialEffectImmune(target, u"減");
    // 減 goes before 奪: a weapon with both only lowers, unless the target is immune to 減.
    const bool steals = !lowers && attacker.IsWeaponClassifiedAs(s.w, u"奪") && !SpecialEffectImmune(target, u"奪");
    if (!lowers && !steals) return;
    const Text term = Expression::Term(u"ＥＮ", &target, 0);
    if (lowers) {
        s.narration += Concat(s.weaponNickname, u"が[", target.Nickname(), u"]の", term, u"を低下させた。;");
    } else {
        s.narration += Concat(attacker.Nickname(), u"は[", target.Nickname(), u"]の", term, u"を吸収した。;");
    }
    const int before = target.EN();
    // EN falls by the share of full HP that the damage makes up: 1000 of 4000 HP costs 50 of 200
    // EN.
    const double loss = static_cast<double>(target.MaxEN()) * s.damage / target.MaxHP();
    target.SetEN(RoundToInt(std::max(0.0, before - loss)));
    // The attacker gains half of what was really lost: 25 for a loss of 50, but 15 when only 30
    // was left. The sum is made in 64 bits so that it cannot overflow.
    if (steals) attacker.SetEN(static_cast<std::int64_t>(attacker.EN()) + (before - target.EN()) / 2);
}

void ShowCritical(AttackState& s) {
    if (s.effectList.empty() && !s.critical) return;
    Unit& attacker = *s.attacker;
    const Text critical = Concat(s.weaponName, u"(クリティカル)");
    if (!s.quiet) PilotMessage(attacker, critical);
    PlaySituation(attacker, critical, {}, IsAnimationDefined(attacker, critical),
                  [&] { Effect::CriticalEffect(s.effectList, s.w, s.supportGuard || s.guardLineSpoken); });
}

}  // namespace

// Each step works on the s.damage that the one before left. The guard comes first because the
// defences asked are those of s.target.
HitOutcome ResolveHit(AttackState& s) {
    ArrangeGuard(s);
    if (CheckDefences(s) == Defended::Yes) return HitOutcome::Stopped;
    ShowHit(s);
    if (IsUnaffected(s)) return HitOutcome::Stopped;
    Displace(s);
    if (s.critical) s.narration += u"クリティカル！;";
    if (ShieldStops(s)) return HitOutcome::Stopped;
    // After the shields and before HoldBack, so that the 10 HP it spares are reckoned from the
    // final figure.
    s.damage = LandedDamage(s.damage);
    HoldBack(s);
    // The last argument says whether the damage so far would finish the target. ApplyInstantDeath
    // must follow, as it looks for 即死 among the effects.
    CauseEffect(*s.attacker, s.w, *s.target, s.narration, s.effectList, s.defMode, s.damage >= s.target->HP());
    ApplyInstantDeath(s);
    DrainEnergy(s);
    ShowCritical(s);
    return HitOutcome::Damage;
}

}  // namespace qel
