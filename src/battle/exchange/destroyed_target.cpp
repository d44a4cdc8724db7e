// A destroyed target's fate: revival, purification, separation of a part, morale and removal.
#include <vector>

#include "base/dice.h"
#include "base/lists.h"
#include "battle/exchange/attack_state.h"
#include "battle/exchange/destroyed_target.h"
#include "battle/show_situation.h"
#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "battle_fx/unit_animations.h"
#include "rules/form_fit.h"
#include "rules/shot.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/message_text.h"
#include "shell/sound.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

/// The feature パーツ分離 names the form that is left; none when it cannot stand on the square.
Text SurvivingPart(Unit& unit) {
    // An empty Text covers both refusals, no such feature and no room for the form, so
    // RollSeparation needs just one test.
    if (!unit.IsFeatureAvailable(u"パーツ分離")) return {};
    const Text form{LIndex(unit.FeatureData(u"パーツ分離"), 2)};
    return CanFormStandHere(unit, form) ? form : Text{};
}

// A name of 非表示 marks a skill that hides its name. Printing the marker in a message would make no
// sense, so the skill's own word stands in.
Text ShownSkillName(Pilot& pilot, Symbol skill) {
    Text name = pilot.SkillName0(skill);
    return name == u"非表示" ? Text{skill.text()} : name;
}

// The spoken line and the unit's show are those of 復活 for both skills; sysSituation alone tells
// the two apart. The fallback text is displayed just when no system message is defined for that
// situation and skill.
void ShowRevival(AttackState& s, TextView sysSituation, TextView skillName, const Text& fallback) {
    Unit& target = *s.target;
    if (IsMessageDefined(target, u"復活")) PilotMessage(target, u"復活");
    PlayOwnShow(target, u"復活");
    if (IsSysMessageDefined(target, sysSituation, skillName)) {
        SysMessage(target, sysSituation, skillName);
    } else {
        GUI::DisplaySysMessage(fallback);
    }
}

/// The attacker's pilot that can purify, or null.
Pilot* FindPurifier(Unit& attacker) {
    // Must come before MainPilot(), whose result is dereferenced below.
    if (attacker.CountPilot() == 0) return nullptr;
    Pilot* main = attacker.MainPilot();
    if (main->IsSkillAvailable(u"浄化")) return main;
    // The main pilot has been asked already, so the seats start from 2; the supports follow, and
    // the first pilot found with the skill wins.
    for (int seat = 2; seat <= attacker.CountPilot(); ++seat) {
        if (attacker.Pilot(seat).IsSkillAvailable(u"浄化")) return &attacker.Pilot(seat);
    }
    for (int i = 1; i <= attacker.CountSupport(); ++i) {
        if (attacker.Support(i).IsSkillAvailable(u"浄化")) return &attacker.Support(i);
    }
    // A hero purifies even without the skill. Null for others lets the 再生 draw in TryRevival go
    // ahead.
    return attacker.IsHero() ? main : nullptr;
}

// Only presents the rite; what stops the revival is TryRevival returning Destroyed afterwards.
void Purify(AttackState& s, Pilot& purifier) {
    Unit& attacker = *s.attacker;
    struct Rite {
        TextView word;
    };
    // 浄化 is tried before 浄解, and within each word the line for this weapon before the general one.
    // The first line found is spoken with the show of the same word; when neither word has a line,
    // no show is played.
    for (const Rite rite : {Rite{u"浄化"}, Rite{u"浄解"}}) {
        const Text own = Concat(rite.word, u"(", s.weaponName, u")");
        const TextView line = IsMessageDefined(attacker, own)         ? TextView{own}
                              : IsMessageDefined(attacker, rite.word) ? rite.word
                                                                      : TextView{};
        if (line.empty()) continue;
        PilotMessage(attacker, line);
        PlayOwnShow(attacker, rite.word, s.weaponName);
        break;
    }
    if (IsSysMessageDefined(attacker, u"浄化")) {
        SysMessage(attacker, u"浄化");
    } else {
        GUI::DisplaySysMessage(
            Concat(purifier.Nickname(), u"は浄化を行って[", s.target->Nickname(), u"]の復活を防いだ。"));
    }
}

enum class Revival { Revived, Destroyed };

// The first rule that applies decides: the 復活 power, then the bars on revival, then the 英雄 skill,
// then 再生, which a 浄 weapon can cancel. Destroyed only means that nothing revived the target;
// DestroyTarget may still separate it.
Revival TryRevival(AttackState& s) {
    Unit& target = *s.target;
    if (target.IsUnderSpecialPowerEffect(u"復活")) {
        target.RemoveSpecialPowerInEffect(u"破壊");
        return Revival::Revived;
    }
    // Placed after the 復活 power, which therefore works even here, and before both skills, so no
    // number is drawn.
    if (s.isEvent || s.attacker->IsUnderSpecialPowerEffect(u"絶対破壊")) return Revival::Destroyed;
    Pilot* pilot = CommanderOf(target);
    const double heroLevel = pilot ? pilot->SkillLevel(u"英雄") : 0;
    // Drawn for every pilot, with the skill or without, and also for a unit without a crew.
    if (heroLevel >= Dice(16) && pilot != nullptr) {
        target.SetHP(target.MaxHP() / 2);
        // This morale gain belongs to 英雄 alone; 再生 restores the same half of the HP without it.
        target.IncreaseMorale(10, false);
        const Text skill = ShownSkillName(*pilot, u"英雄");
        ShowRevival(s, u"復活", skill,
                    Concat(pilot->Nickname(), u"の熱き", skill, u"の心が[", target.Nickname(), u"]を復活させた！"));
        return Revival::Revived;
    }
    if (!pilot || !pilot->IsSkillAvailable(u"再生")) return Revival::Destroyed;
    // Purification is settled before the 再生 draw, so a purified target makes no second draw. It
    // cannot undo a revival by 英雄, which has returned by now.
    if (s.attacker->IsWeaponClassifiedAs(s.w, u"浄")) {
        if (Pilot* purifier = FindPurifier(*s.attacker)) {
            Purify(s, *purifier);
            return Revival::Destroyed;
        }
    }
    if (pilot->SkillLevel(u"再生") >= Dice(16)) {
        target.SetHP(target.MaxHP() / 2);
        const Text skill = ShownSkillName(*pilot, u"再生");
        ShowRevival(s, u"再生", skill, Concat(target.Nickname(), u"は", skill, u"の力で一瞬にして復活した！"));
        return Revival::Revived;
    }
    return Revival::Destroyed;
}

// Plays one show at most. The lambda walks a range of the situations and stops at the first that
// the unit defines.
void PlaySeparation(Unit& target) {
    const std::vector<Text> situations = SeparationSituations(target);
    const auto first = [&](int from, int to, bool animation) {
        for (int i = from; i < to; ++i) {
            const Text& situation = situations[static_cast<std::size_t>(i)];
            if (animation ? IsAnimationDefined(target, situation) : IsSpecialEffectDefined(target, situation)) {
                animation ? PlayAnimation(target, situation) : SpecialEffect(target, situation);
                return true;
            }
        }
        return false;
    };
    // Entries 0 to 2 are the 破壊時分離 situations, 3 to 5 the 分離 ones; within each group animations go
    // before special effects. The last range ends at 5 because the plain 分離 effect is the fallback
    // below, played without asking whether it is defined.
    if (first(0, 3, true) || first(0, 3, false) || first(3, 6, true) || first(3, 5, false)) return;
    SpecialEffect(target, u"分離");
}

void Separate(AttackState& s) {
    Unit& old = *s.target;
    if (!old.IsHero()) {
        if (Qel::BattleAnimation) {
            Effect::ExplodeAnimation(old.Size(), old.X, old.Y);
        } else {
            Sound::PlayWave(u"Explode.wav");
        }
    }
    PlaySeparation(old);
    // Situations and nickname are taken before Transform, since they must describe the form that
    // broke.
    const std::vector<Text> situations = SeparationSituations(old);
    const Text oldNickname = old.Nickname();
    old.Transform(LIndex(old.FeatureData(u"パーツ分離"), 2));
    Unit& now = old.CurrentForm();
    now.SetHP(now.MaxHP());
    // During its own side's phase the new form has its actions used up, so separation does not
    // grant another move.
    if (ToWord(now.Party()) == Qel::Phase) now.UsedAction = now.MaxAction();
    bool said = false;
    for (const Text& situation : situations) {
        if (IsSysMessageDefined(old, situation)) {
            SysMessage(old, situation);
            said = true;
            break;
        }
    }
    // Without a system message the text depends on the unit: a non-hero sheds its broken part, a
    // hero with a new nickname changes into it, and a hero whose nickname stays the same is said
    // to have changed and come back.
    if (!said) {
        const Text newNickname = now.Nickname();
        if (!old.IsHero()) {
            GUI::DisplaySysMessage(Concat(oldNickname, u"は破壊されたパーツを分離させた。"));
        } else if (oldNickname != newNickname) {
            GUI::DisplaySysMessage(Concat(oldNickname, u"は", newNickname, u"に変化した。"));
        } else {
            GUI::DisplaySysMessage(Concat(oldNickname, u"は変化し、蘇った。"));
        }
    }
    // All three pointers have to follow to the new form, or the rest of the exchange and the
    // events would go on with the form left behind.
    s.target = &now;
    Commands::SelectedTarget = &now;
    Event::SelectedTargetForEvent = &now;
}

/// The winners each gain one; the side that lost a unit feels it by temper, five times over for
/// the player's allies under the option.
int MoraleForDestruction(const Pilot& pilot, Side attackerSide, Side targetSide) {
    const Text personality = pilot.Personality();
    // The attacker's side is tested first, so when both sides are the same each pilot counts as a
    // winner. 機械 pilots gain nothing.
    if (pilot.Party == attackerSide) return personality != u"機械" ? 1 : 0;
    if (pilot.Party != targetSide) return 0;
    int change = 0;
    if (personality == u"超強気") change = 2;
    if (personality == u"強気") change = 1;
    if (personality == u"弱気") change = -1;
    // With the option 弱気 gives -5 and 超強気 +10. The winners' single point has returned above and is
    // not multiplied.
    if (pilot.Party == Side::Ally && Expression::IsOptionDefined(u"破壊時味方気力変化５倍")) change *= 5;
    return change;
}

void GiveDestructionMorale(AttackState& s) {
    Unit* winner = s.attacker;
    // In a support attack the 3 points go to the unit being supported, in its current form, and
    // not to the one that struck.
    if (s.CountsAsSupport() && Commands::AttackUnit) winner = &Commands::AttackUnit->CurrentForm();
    winner->IncreaseMorale(3, false);
    const Side attackerSide = s.attacker->Party();
    const Side targetSide = s.target->Party();
    for (Pilot* pilot : Pilots::Snapshot()) {
        // Pilots whose unit is not on the map feel nothing.
        if (!pilot->Unit || pilot->Unit->Status != UnitStatus::Deployed) continue;
        const int change = MoraleForDestruction(*pilot, attackerSide, targetSide);
        if (change != 0) pilot->SetMorale(pilot->Morale() + change);
    }
}

void Remove(AttackState& s) {
    Unit& target = *s.target;
    // Comes before Die, while the target still stands among the deployed units.
    if (!s.IsMapAttack()) GiveDestructionMorale(s);
    if (IsMessageDefined(target, u"脱出") && !s.isEvent) {
        Pilot* pilot = CommanderOf(target);
        // The escape line is held back when a 破壊 event exists for this pilot, which can then tell
        // the scene itself.
        if (!pilot || !Event::IsEventDefined(Concat(u"破壊 ", pilot->ID), true)) PilotMessage(target, u"脱出");
    }
    // A guard was moved to the defender's square when it stepped in; without animations it gets
    // its own coordinates back before it dies.
    if (!Qel::BattleAnimation && s.guard) {
        s.guard->X = s.guardHomeX;
        s.guard->Y = s.guardHomeY;
        s.guard->Area = s.guardHomeArea;
    }
    target.Die(false);
}

}  // namespace

void DestroyTarget(AttackState& s) {
    Unit& target = *s.target;
    AddHitCount(s);
    if (IsSysMessageDefined(target, u"破壊")) {
        SysMessage(target, u"破壊");
    } else {
        GUI::DisplaySysMessage(
            Concat(s.narration, target.Nickname(), u"は[", s.damage,
                   target.IsHero() ? u"]のダメージを受け倒された。" : u"]のダメージを受け破壊された。"));
    }
    // Revival wins over separation: a revived target keeps its form even if s.separation was
    // drawn.
    if (TryRevival(s) == Revival::Revived) return;
    if (s.separation) {
        Separate(s);
        return;
    }
    Remove(s);
}

void RollSeparation(AttackState& s) {
    Unit& target = *s.target;
    // Leaves s.separation as it was for a target that still has HP or has no form to become.
    if (target.HP() > 0 || SurvivingPart(target).empty()) return;
    if (target.IsFeatureLevelSpecified(u"パーツ分離")) {
        // Level 3 separates on a draw of 30 or less; a feature without a stated level separates
        // without a draw.
        s.separation = 10 * target.FeatureLevel(u"パーツ分離") >= Dice(100);
    } else {
        s.separation = true;
    }
}

// PlaySeparation picks entries by index, so the order and the split into three and three must stay
// as they are.
std::vector<Text> SeparationSituations(Unit& unit) {
    const Text part = unit.FeatureName(u"パーツ分離");
    return {Concat(u"破壊時分離(", unit.Name(), u")"), Concat(u"破壊時分離(", part, u")"), Text{u"破壊時分離"},
            Concat(u"分離(", unit.Name(), u")"),       Concat(u"分離(", part, u")"),       Text{u"分離"}};
}

}  // namespace qel
