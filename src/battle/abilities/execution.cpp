// The frame of one use: the selection, the announcement and the price of a direct use, the
// difficulty, and the effects in their order.
#include <optional>

#include "base/dice.h"
#include "base/general_lib.h"
#include "base/lists.h"
#include "battle/abilities/ability.h"
#include "battle/abilities/ability_use.h"
#include "battle/abilities/narration.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "rules/availability.h"
#include "rules/combination.h"
#include "script/events.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "support/error_report.h"
#include "support/settings.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

bool Carries(const AbilityUse& use, TextView attribute) { return use.User().IsAbilityClassifiedAs(use.a, attribute); }

const AbilityData& AbilityOf(const AbilityUse& use) { return use.User().Ability(use.a); }

void Select(const AbilityUse& use) {
    // Commands and Event each keep their own pair of unit and target, so both must be set to the
    // same units.
    Commands::SelectedUnit = &use.User();
    Event::SelectedUnitForEvent = &use.User();
    Commands::SelectedTarget = use.target;
    Event::SelectedTargetForEvent = use.target;
    Commands::SelectedAbility = use.a;
    Commands::SelectedAbilityName = use.name;
}

void OpenWindowIfHidden(const AbilityUse& use) {
    // A window that is already open keeps the units it shows.
    if (GUI::IsMessageFormVisible()) return;
    if (use.target == &use.User() || !use.target) {
        GUI::OpenMessageForm(&use.User());
    } else {
        GUI::OpenMessageForm(use.target, &use.User());
    }
}

bool HasActivationAnimation(const AbilityUse& use) {
    return IsAnimationDefined(use.User(), Concat(use.name, u"(発動)")) || IsAnimationDefined(use.User(), use.name);
}

void FindPartners(AbilityUse& use) {
    Unit& user = use.User();
    if (!Carries(use, u"合")) {
        // Without "合" the list is emptied and the selection gets a single null entry, so that no
        // partners of an earlier use remain.
        use.partners.clear();
        Commands::SelectedPartners = {nullptr};
        return;
    }
    const int range = user.AbilityMaxRange(use.a);
    // At range 0 the mask is cleared and the user's own square marked before the partners' squares
    // are added below.
    if (range == 0) {
        Map::ClearMask();
        Map::MarkOwnSquare(user.X, user.Y);
    }
    // Only at range 1 are partners sought around the target; otherwise 0, 0 is passed as the
    // position.
    const bool aroundTarget = range == 1 && use.target;
    use.partners = CombinationPartner(user, u"アビリティ", use.a, aroundTarget ? use.target->X : 0,
                                      aroundTarget ? use.target->Y : 0, false);
    // Later loops over the partners dereference each entry without a check and rely on this.
    std::erase(use.partners, nullptr);
    for (Unit* partner : use.partners) Map::MarkOwnSquare(partner->X, partner->Y);
    if (!Qel::BattleAnimation) GUI::MaskScreen();
}

/// Every form that the ability changes a unit into must be defined, and its pilot made, before
/// anything is paid.
bool PrepareForms(const AbilityUse& use) {
    const AbilityData& ability = AbilityOf(use);
    for (int n = 1; n <= ability.CountEffect(); ++n) {
        if (ability.EffectType(n) != u"変身") continue;
        const TextView form = LIndex(ability.EffectData(n), 1);
        const UnitData* data = Qel::UnitDefList().Item(form);
        // A missing form ends the use through Announce with Abort, before UseAbility has charged
        // anything.
        if (!data) {
            GUI::ErrorMessage(Concat(form, u"のデータが定義されていません"));
            return false;
        }
        if (!data->IsFeatureAvailable(u"追加パイロット")) continue;
        const Text pilot{data->FeatureData(u"追加パイロット")};
        if (Pilots::IsDefined(pilot)) continue;
        // The new pilot takes the level of the user's main pilot, or 1 when nobody is aboard.
        const int level = use.User().CountPilot() > 0 ? use.User().MainPilot()->Level() : 1;
        Pilots::Add(pilot, level, use.User().Party0());
    }
    return true;
}

void Speak(AbilityUse& use) {
    // The order is what the player sees: preparation, battle cry, message, use, activation. The
    // window is opened only when there is something to say.
    Unit& user = use.User();
    if (IsAnimationDefined(user, Concat(use.name, u"(準備)"))) PlayAnimation(user, Concat(use.name, u"(準備)"));
    const Text cry = Concat(u"かけ声(", use.name, u")");
    if (IsMessageDefined(user, cry)) {
        OpenWindowIfHidden(use);
        PilotMessage(user, cry);
    }
    if (IsMessageDefined(user, use.name) || IsMessageDefined(user, u"アビリティ")) {
        OpenWindowIfHidden(use);
        PilotMessage(user, use.name, u"アビリティ");
    }
    if (IsAnimationDefined(user, Concat(use.name, u"(使用)"))) {
        PlayAnimation(user, Concat(use.name, u"(使用)"), {}, true);
    }
    if (HasActivationAnimation(use)) {
        PlayAnimation(user, Concat(use.name, u"(発動)"), {}, true);
        // Set for the ability's own animation alone; the branch below plays a stock effect and
        // leaves it false.
        use.animationPlayed = true;
    } else {
        SpecialEffect(user, use.name, {}, true);
    }
}

/// The effect type that names the ability in the narration; a summoning names nothing, and hides
/// the ability's name from what follows.
Text KindOfUse(AbilityUse& use) {
    const AbilityData& ability = AbilityOf(use);
    const bool selfOnly = use.User().AbilityMaxRange(use.a) == 0;
    Text kind;
    for (int n = 1; n <= ability.CountEffect(); ++n) {
        const Text& type = ability.EffectType(n);
        if (type == u"召喚") {
            use.name.clear();
            break;
        }
        if (type == u"解説" || (type == u"再行動" && selfOnly)) continue;
        // Each type that counts overwrites the one before, so the last wins: "回復" followed by "治癒"
        // is narrated as "治癒". Acting again is left out when the ability reaches only its user.
        kind = type;
    }
    return kind;
}

void Narrate(AbilityUse& use, TextView kind) {
    Unit& user = use.User();
    // The ability's own message goes before the general one, and the built sentence comes last.
    // That sentence is dropped when no kind was found or when the user merely transforms itself.
    if (IsSysMessageDefined(user, use.name)) {
        OpenWindowIfHidden(use);
        SysMessage(user, use.name);
    } else if (IsSysMessageDefined(user, u"アビリティ")) {
        OpenWindowIfHidden(use);
        SysMessage(user, u"アビリティ");
    } else if (!kind.empty() && !(kind == u"変身" && user.AbilityMaxRange(use.a) == 0)) {
        OpenWindowIfHidden(use);
        GUI::DisplaySysMessage(AbilityUseSentence(user, use.a, use.target, use.partners));
    }
}

/// False when the ability fails by its difficulty. The die is drawn for every ability.
bool SurvivesDifficulty(const AbilityUse& use) {
    const double difficulty = use.User().AbilityLevel(use.a, u"難");
    // The draw must exceed the level: at difficulty 3 a draw of 3 fails and 4 succeeds.
    if (difficulty < Dice(10)) return true;
    GUI::DisplaySysMessage(u"しかし何もおきなかった…");
    return false;
}

/// A direct use announces itself and pays; false when it ends before its effects.
std::optional<AfterEffect> Announce(AbilityUse& use) {
    if (Qel::BattleAnimation) GUI::RedrawScreen();
    FindPartners(use);
    if (!PrepareForms(use)) return AfterEffect::Abort;
    Speak(use);
    // What was said and shown may have run script that changed the user.
    if (!use.Refind()) return AfterEffect::Abort;
    // KindOfUse runs before the body of Narrate, so after a summoning Narrate already looks for
    // its message under the emptied name.
    Narrate(use, KindOfUse(use));
    // The narration may have run script as well, and the price must be paid by the current form
    // with the right ability number.
    if (!use.Refind()) return AfterEffect::Abort;
    UseAbility(use.User(), use.a);
    // The price is already paid at this point. Stop skips the effects but still leads to the
    // aftermath, where a use without result earns no experience.
    if (!SurvivesDifficulty(use)) return AfterEffect::Stop;
    return std::nullopt;
}

void RemoveBoosts(Unit& target) {
    // The walk goes over a snapshot because the loop deletes conditions from the target.
    for (const UnitCondition& condition : target.Conditions().Snapshot()) {
        const TextView name = condition.Name.text();
        if (name == u"ノーマルモード付加" || condition.Lifetime == 0) continue;
        if (name.find(u"付加") != TextView::npos || name.find(u"強化") != TextView::npos ||
            name.find(u"ＵＰ") != TextView::npos) {
            // Asked again before deleting, since an earlier deletion in this loop may have ended
            // this condition too.
            if (target.IsConditionSatisfied(condition.Name)) target.DeleteCondition(condition.Name);
        }
    }
}

/// The first element of the skill's data that the ability's attributes hold.
bool SkillMatches(Pilot& pilot, TextView skill, TextView attributes) {
    if (!pilot.IsSkillAvailable(Symbol{skill})) return false;
    const Text data = pilot.SkillData(skill);
    for (int i = 1; i <= static_cast<int>(data.size()); ++i) {
        const TextView element = GetClassBundle(data, i);
        // An empty element would be found in any attribute string and so has to be excluded.
        if (!element.empty() && attributes.find(element) != TextView::npos) return true;
    }
    return false;
}

void ScaleBySkills(AbilityUse& use) {
    if (use.User().CountPilot() == 0) return;
    Pilot& pilot = *use.User().MainPilot();
    const Text& attributes = AbilityOf(use).Class;
    if (SkillMatches(pilot, u"得意技", attributes)) {
        // Amount and duration are scaled separately: a level of 10 becomes 12 and 14. When both
        // skills match, the factors multiply to 0.96 and 0.84. Without a pilot both stay 1.
        use.amountFactor *= 1.2;
        use.durationFactor *= 1.4;
    }
    if (SkillMatches(pilot, u"不得手", attributes)) {
        use.amountFactor *= 0.8;
        use.durationFactor *= 0.6;
    }
}

AfterEffect ApplyEffects(AbilityUse& use) {
    Unit& target = use.Target();
    // Immunity is asked only for a target other than the user. Next is returned without an effect
    // having run, so the aftermath of a direct use still follows.
    if (&target != &use.User() && Immune(target, AbilityOf(use).Class)) return AfterEffect::Next;
    if (Carries(use, u"脱")) target.IncreaseMorale(-10);
    if (Carries(use, u"除")) RemoveBoosts(target);
    ScaleBySkills(use);
    // Taken once before the loop, because an effect may change the user's form and `use.a` might
    // then point at another ability.
    const AbilityData& ability = AbilityOf(use);
    for (int n = 1; n <= ability.CountEffect(); ++n) {
        const AbilityEffect& effect = ability.Effect(n);
        const EffectAction action = FindEffectAction(effect.Name);
        if (!action) continue;
        const ScaledEffect scaled{effect, effect.Level * use.amountFactor, effect.Level * use.durationFactor};
        const AfterEffect after = action(use, scaled);
        // Stop ends only the loop, and the target is still updated below. Finish and Abort leave
        // at once and skip that update as well as the aftermath.
        if (after == AfterEffect::Stop) break;
        if (after != AfterEffect::Next) return after;
    }
    // The target may have changed form through an effect, so it is the form now in play that gets
    // updated.
    Unit& now = use.Target().CurrentForm();
    now.Update();
    now.CheckAutoHyperMode();
    now.CheckAutoNormalMode();
    return AfterEffect::Next;
}

/// Runs the use up to its aftermath, with the selection set for it.
AfterEffect Perform(AbilityUse& use) {
    // Declared before Select overwrites the selection, and destroyed on every way out of this
    // function.
    Commands::SelectionsSaved saved;
    Select(use);
    if (use.isMapAbility) {
        // Payment, narration and the difficulty draw are left out here, as they belong to the map
        // ability as a whole.
        if (HasActivationAnimation(use)) {
            PlayAnimation(use.User(), Concat(use.name, u"(発動)"));
            use.animationPlayed = true;
            if (!use.Refind()) return AfterEffect::Abort;
        }
    } else if (const auto early = Announce(use)) {
        return *early;
    }
    return ApplyEffects(use);
}

}  // namespace

bool AbilityUse::Refind() {
    // Both pointers move to the current forms even when the search below fails. `target` refers to
    // the caller's pointer, so the caller sees the change as well.
    user = &user->CurrentForm();
    target = &target->CurrentForm();
    // The old number is tried first, so an unchanged user keeps its position even if the same
    // definition occurs twice. Definitions are compared by address, which works after a summoning
    // has emptied the name.
    if (a >= 1 && a <= user->CountAbility() && &user->Ability(a) == ability) return true;
    for (int i = 1; i <= user->CountAbility(); ++i) {
        if (&user->Ability(i) != ability) continue;
        a = i;
        return true;
    }
    return false;
}

bool AbilityUse::TargetIsUser() const { return target == &user->CurrentForm(); }

bool AbilityUse::ReachesOthers() const { return user->AbilityMaxRange(a) > 0; }

bool ExecuteAbility(Unit& unit, int a, Unit*& target, bool isMapAbility, bool isEvent) {
    // An ability aimed at nobody acts on its user.
    if (!target) target = &unit;
    // The name is copied, so emptying it later does not touch the definition. `target` is bound to
    // the caller's pointer by reference.
    AbilityUse use{&unit, a, &unit.Ability(a), target, isMapAbility, isEvent, unit.Ability(a).Name};
    switch (Perform(use)) {
        case AfterEffect::Finish: return true;
        case AfterEffect::Abort: return false;
        case AfterEffect::Next:
        case AfterEffect::Stop: break;
    }
    // For a map ability the caller settles once for the whole area; settling here would charge the
    // partners for each target.
    if (!isMapAbility) SettleAftermath(use);
    // Still false when the difficulty stopped the use, even though its price was paid.
    return use.result;
}

}  // namespace qel
