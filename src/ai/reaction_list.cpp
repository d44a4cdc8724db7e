/*
 * Settles how a defender answers an attack: with a counter weapon, by defending or evading, or not
 * at all. DefenderReaction sends a 味方 unit that can act to the list unless automatic defence is
 * on, lets ChosenReaction decide for others that can act, and leaves the rest at most a defence.
 * The list repeats until a choice is complete, and keeps the support guard and the switch for
 * using it in Commands rather than in the returned reaction.
 */
#include "ai/reaction_list.h"

#include <algorithm>

#include "data/weapon_data.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "rules/critical.h"
#include "rules/defence_choice.h"
#include "rules/hit_probability.h"
#include "rules/support_attack.h"
#include "rules/weapon_power.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/weapon_list.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

constexpr TextView kCounter = u"反撃";
constexpr TextView kNoCounter = u"反撃不能";
constexpr TextView kGuardOn = u"援護防御：使用する (";
constexpr TextView kGuardOff = u"援護防御：使用しない (";

// These numbers index both the item texts and their flags. Element 0 is a blank filler, so the
// rows start at 1; the guard row exists only when a guard was found.
enum Row { kCounterRow = 1, kDefendRow = 2, kEvadeRow = 3, kGuardRow = 4 };

bool HidesHitRates() { return Expression::IsOptionDefined(u"予測命中率非表示"); }

Text PilotNickname(Unit& unit) { return unit.CountPilot() > 0 ? unit.MainPilot()->Nickname() : Text{}; }

/// The rates that the list shows for the attack as it would land on the defender.
struct Rates {
    // Kept uncapped and cut to 100 only for display, because the evade row halves the raw rate:
    // 160 shows as 100, and as 80 rather than 50 when evading.
    int hit;
    int critical;
};

Text AttackSummary(Unit& actor, int w, Rates rates) {
    Text text = Concat(u"反撃：", actor.WeaponNickname(w), u" 攻撃力=", WeaponPower(actor, w));
    if (!HidesHitRates()) text += Concat(u" 命中率=", std::min(rates.hit, 100), u"％（", rates.critical, u"％）");
    return text;
}

// The critical rate is worked out anew for the defence named by the word, whereas the hit rate
// arrives already adjusted by the caller.
Text DefenceRow(Unit& actor, int w, Unit& target, TextView word, int hit) {
    if (HidesHitRates()) return Text{word};
    return Concat(word, u"：命中率＝", std::min(hit, 100), u"％（", CriticalProbability(actor, w, target, word),
                  u"％）");
}

Text GuardRow(Unit& guard, bool on) {
    Text text = Concat(on ? kGuardOn : kGuardOff, guard.Nickname());
    if (!Expression::IsOptionDefined(u"等身大基準")) text += Concat(u"/", PilotNickname(guard));
    return text + u")";
}

/// The heading of the weapon list from which the counter weapon is picked.
Text CounterHeading(Unit& actor, int w, Unit& target, Rates rates) {
    Text text = Concat(u"反撃：", actor.WeaponNickname(w), u" 攻撃力=", WeaponPower(actor, w));
    if (!HidesHitRates())
        text += Concat(u" 命中率=", std::min(rates.hit, 100), u"％（", rates.critical, u"％）", u" ： ");
    // Without a pilot there are no abilities to show, so the heading ends after the attack.
    if (target.CountPilot() == 0) return text;
    Pilot& pilot = *target.MainPilot();
    return text + Concat(pilot.Nickname(), u" ", Expression::Term(u"格闘", &target), pilot.Infight, u" ",
                         Expression::Term(pilot.HasMana() ? u"魔力" : u"射撃", &target), pilot.Shooting);
}

/// With battle animations the map was left bright; the list needs the attack's range shown.
void ShowRangeUnderAnimations(Unit& actor, int w, Unit& target, const std::vector<Unit*>& partners) {
    if (!Qel::BattleAnimation) return;
    // The range is laid out first, then the squares of the partners and both fighters are marked
    // on it, and the screen is masked last so that it shows them all.
    Map::AreaInRange(actor.X, actor.Y, actor.WeaponMaxRange(w), actor.Weapon(w).MinRange, u"空間");
    for (const Unit* partner : partners) {
        // The partner list can hold null entries.
        if (partner) Map::MarkOwnSquare(partner->X, partner->Y);
    }
    Map::MarkOwnSquare(actor.X, actor.Y);
    Map::MarkOwnSquare(target.X, target.Y);
    GUI::MaskScreen();
}

void CloseList() {
    GUI::HideListBox();
    GUI::RemovePartsOnListBox();
    // Needed under the same setting that made ShowRangeUnderAnimations mask the screen.
    if (Qel::BattleAnimation) GUI::RefreshScreen();
}

}  // namespace

Reaction DefenderReaction(Unit& actor, int w, Unit& target, const std::vector<Unit*>& partners) {
    if (target.MaxAction() > 0) {
        if (target.Party() == Side::Ally && !Qel::AutoDefense)
            return ChooseReactionFromList(actor, w, target, partners);
        Reaction reaction = ChosenReaction(actor, w, target, partners);
        // Bracing itself, the defender gives up even a counter that could not reach: it is not
        // shown out of range later, and its weapon goes unnamed.
        if (!reaction.defence.empty()) reaction.counterWeapon = reaction.namedWeapon = -1;
        return reaction;
    }
    // A unit that cannot act never counters; one that is charging or spent still braces itself.
    Reaction reaction;
    if (target.Party() == Side::Ally &&
        (target.IsConditionSatisfied(u"チャージ") || target.IsConditionSatisfied(u"消耗")))
        reaction.defence = u"防御";
    return reaction;
}

Reaction ChooseReactionFromList(Unit& actor, int w, Unit& target, const std::vector<Unit*>& partners) {
    ShowRangeUnderAnimations(actor, w, target, partners);
    const Rates rates{HitProbability(actor, w, target, true), CriticalProbability(actor, w, target)};
    const Text caption = AttackSummary(actor, w, rates);
    const Text info = Concat(target.Nickname0(), u" ", PilotNickname(target));

    // The roles turn round here: the target is the one striking back. An attack with a weapon of
    // class 間 rules out a counter even when the target could otherwise make one.
    const bool canCounter = CanCounterAttack(target, actor) && !actor.IsWeaponClassifiedAs(w, u"間");
    std::vector<Text> items{Text{}, Text{canCounter ? kCounter : kNoCounter},
                            DefenceRow(actor, w, target, u"防御", rates.hit),
                            DefenceRow(actor, w, target, u"回避", rates.hit / 2)};
    Unit* guard = LookForSupportGuard(target, actor, w);
    // Stored even when null, so that a guard found for an earlier attack does not linger.
    Commands::SupportGuardUnit = guard;
    if (guard) items.push_back(GuardRow(*guard, Commands::UseSupportGuard));
    GUI::AddPartsToListBox();

    const bool noDefence = target.IsFeatureAvailable(u"防御不可");
    const bool noEvasion = target.IsFeatureAvailable(u"回避不可") || target.IsConditionSatisfied(u"移動不能");
    Reaction reaction;
    for (;;) {
        // Set again on each pass. Unless a weapon is picked, -1 says that a counter was possible
        // but given up, and 0 that there was none to make: a unit that defends ends with -1 if it
        // could have countered, else with 0.
        reaction.counterWeapon = canCounter ? -1 : 0;
        // A true flag bars its row. The guard row, when present, stays false and can be switched
        // at any time.
        GUI::ListItemFlag.assign(items.size(), false);
        GUI::ListItemFlag[kCounterRow] = !canCounter;
        GUI::ListItemFlag[kDefendRow] = noDefence;
        GUI::ListItemFlag[kEvadeRow] = noEvasion;
        GUI::TopItem = 1;
        const int choice = GUI::ListBox(caption, items, info, u"連続表示,カーソル移動");
        if (choice == kCounterRow) {
            const int tw = GUI::WeaponListBox(target, CounterHeading(actor, w, target, rates), u"反撃");
            // Nothing was picked from the weapon list, so the player returns to the choice of
            // reactions.
            if (tw == 0) continue;
            reaction.counterWeapon = tw;
            break;
        }
        if (choice == kDefendRow || choice == kEvadeRow) {
            reaction.defence = choice == kDefendRow ? u"防御" : u"回避";
            break;
        }
        if (choice == kGuardRow && guard) {
            // Switching the guard is not itself a reaction: the row gets its new text and the list
            // opens again, with the setting kept for the reaction chosen afterwards.
            Commands::UseSupportGuard = !Commands::UseSupportGuard;
            items[kGuardRow] = GuardRow(*guard, Commands::UseSupportGuard);
            continue;
        }
        // The list cannot be left by a cancel while a reaction remains to be chosen.
        if (choice == 0 && !canCounter && noDefence && noEvasion) break;
    }
    // Both fields agree on every way out of the loop, including the cancel allowed when all three
    // reactions are barred, which leaves 0 and no defence.
    reaction.namedWeapon = reaction.counterWeapon;
    CloseList();
    return reaction;
}

}  // namespace qel::COM
