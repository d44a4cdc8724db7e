// What one use of an ability carries from its announcement through its effects to its aftermath,
// and the table of what each kind of effect does.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;
class AbilityData;
struct AbilityEffect;

struct AbilityUse {
    /// The user and its ability; both follow the user into the form it is in after anything that
    /// may have run script (see Refind).
    Unit* user;
    int a;
    const AbilityData* ability;
    /// The target; a change of its form replaces it by the new form.
    Unit*& target;
    bool isMapAbility = false;
    bool isEvent = false;
    /// The definition name; a summoning empties it for the rest of the use.
    Text name;
    std::vector<Unit*> partners;
    /// The ability's own activation animation was played: the stock ones are not.
    bool animationPlayed = false;
    /// The use took effect.
    bool result = false;
    /// The user's pilot is good ("得意技") or bad ("不得手") at this kind of ability.
    double amountFactor = 1;
    double durationFactor = 1;

    Unit& User() const { return *user; }
    Unit& Target() const { return *target; }
    /// Goes on with the user's current form and finds the ability there again by its definition;
    /// false when that form no longer has it.
    bool Refind();
    /// The target is the user in the form it is in now.
    bool TargetIsUser() const;
    /// The use counts only when it reaches beyond the user itself.
    bool ReachesOthers() const;
};

/// How the effects go on after one of them.
enum class AfterEffect {
    Next,
    /// No further effect of the ability is applied.
    Stop,
    /// The whole use ends now with the result True, without its aftermath.
    Finish,
    /// The whole use ends now with the result False, without its aftermath.
    Abort,
};

/// One effect with its levels scaled by the user's skills.
struct ScaledEffect {
    const AbilityEffect& effect;
    double amount;
    double duration;
};

using EffectAction = AfterEffect (*)(AbilityUse& use, const ScaledEffect& effect);

/// The action of an effect type; null for types that do nothing ("解説" and the unknown).
EffectAction FindEffectAction(TextView type);
/// The effect types that have an action.
std::vector<TextView> AbilityEffectTypes();

// The actions, one file per family.
AfterEffect RecoverHP(AbilityUse& use, const ScaledEffect& effect);
AfterEffect SupplyEN(AbilityUse& use, const ScaledEffect& effect);
AfterEffect RecoverPlana(AbilityUse& use, const ScaledEffect& effect);
AfterEffect RecoverSP(AbilityUse& use, const ScaledEffect& effect);
AfterEffect RaiseMorale(AbilityUse& use, const ScaledEffect& effect);
AfterEffect Reload(AbilityUse& use, const ScaledEffect& effect);
AfterEffect Cure(AbilityUse& use, const ScaledEffect& effect);
AfterEffect GrantSkill(AbilityUse& use, const ScaledEffect& effect);
AfterEffect RaiseSkill(AbilityUse& use, const ScaledEffect& effect);
AfterEffect AddState(AbilityUse& use, const ScaledEffect& effect);
AfterEffect Summon(AbilityUse& use, const ScaledEffect& effect);
AfterEffect Metamorphose(AbilityUse& use, const ScaledEffect& effect);
AfterEffect CopyAbility(AbilityUse& use, const ScaledEffect& effect);
AfterEffect ActAgain(AbilityUse& use, const ScaledEffect& effect);

/// Turns of a timed effect: its duration rounded, at least 1; 10000 when none was written.
int EffectDuration(double durationLevel);

/// The message window's panels show the target and the user, or the user alone.
void RefreshPanels(AbilityUse& use);
/// The display word of a term for the target ("ＨＰ", "装甲" …).
Text TermFor(const AbilityUse& use, TextView word);
/// A condition's name as a narration shows it.
Text ConditionWord(const AbilityUse& use, TextView condition);

/// Everything after a direct use: partners, experience, the user's after-effects, the closing
/// animation and the picture conditions.
void SettleAftermath(AbilityUse& use);

}  // namespace qel
