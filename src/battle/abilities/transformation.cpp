// Effects that change what a unit is or how often it acts: a timed change of the target's form,
// the user taking on the target's unit, and an action given back.
#include "base/lists.h"
#include "battle/abilities/ability_use.h"
#include "data/unit_data.h"
#include "data/vocabulary.h"
#include "data/weapon_data.h"
#include "shell/message_text.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

Text WordsFrom(TextView list, int first) {
    Text words;
    for (int i = first; i <= LLength(list); ++i) {
        if (!words.empty()) words += u' ';
        words += LIndex(list, i);
    }
    return words;
}

/// The timed form lasts the duration; without one it stays until it is changed back.
void Limit(Unit& form, double duration) {
    if (duration > 0) form.AddCondition(u"残り時間", EffectDuration(duration));
}

/// The way back to the form the unit came from, with the options kept for the return.
void RememberWayBack(Unit& form, TextView formerName, TextView options) {
    form.AddCondition(u"ノーマルモード付加", UnitCondition::kPermanent, 1, Concat(formerName, u" ", options));
}

}  // namespace

AfterEffect Metamorphose(AbilityUse& use, const ScaledEffect& effect) {
    Unit& t = use.Target();
    if (t.IsFeatureAvailable(u"ノーマルモード")) return AfterEffect::Next;
    const Text& data = effect.effect.Data;
    const Text form{LIndex(data, 1)};
    // A form that no definition describes is no form to change into.
    if (!t.IsOtherFormDefined(form) && !Qel::UnitDefList().IsDefined(form)) return AfterEffect::Stop;
    const Text former = t.Name();
    t.Transform(form);
    use.target = &t.CurrentForm();
    Limit(use.Target(), effect.duration);
    RememberWayBack(use.Target(), former, WordsFrom(data, 2));
    return AfterEffect::Stop;
}

AfterEffect CopyAbility(AbilityUse& use, const ScaledEffect& effect) {
    Unit& user = use.User();
    if (user.IsFeatureAvailable(u"ノーマルモード")) return AfterEffect::Next;
    Unit& t = use.Target();
    const Text former = user.Name();
    user.Transform(t.Name());
    Unit& copy = user.CurrentForm();
    if (&copy == &user) return AfterEffect::Next;
    Limit(copy, effect.duration);
    RememberWayBack(copy, former, effect.effect.Data);
    copy.AddCondition(u"能力コピー", UnitCondition::kPermanent);
    if (t.CountPilot() > 0) {
        Pilot& model = *t.MainPilot();
        copy.AddCondition(u"パイロット画像", UnitCondition::kPermanent, 0, Concat(u"非表示 ", model.Bitmap()));
        copy.AddCondition(u"メッセージ", UnitCondition::kPermanent, 0, Concat(u"非表示 ", model.MessageType()));
    }
    // The way back and the borrowed looks work from the next recomputation on.
    copy.Update();
    return AfterEffect::Finish;
}

AfterEffect ActAgain(AbilityUse& use, const ScaledEffect&) {
    Unit& t = use.Target();
    if (use.TargetIsUser()) {
        --t.UsedAction;
        return AfterEffect::Next;
    }
    if (t.Action() != 0 || t.MaxAction() <= 0) return AfterEffect::Next;
    t.UsedAction = std::min(t.UsedAction, t.MaxAction()) - 1;
    GUI::DisplaySysMessage(Concat(t.Nickname(), u"を行動可能にした。"));
    use.result = true;
    return AfterEffect::Next;
}

}  // namespace qel
