// Effects that give back what a unit has lost without a level: ammunition and good health.
#include "base/general_lib.h"
#include "base/lists.h"
#include "battle/abilities/ability_use.h"
#include "battle_fx/effect.h"
#include "data/weapon_data.h"
#include "rules/ability_targeting.h"
#include "script/expression.h"
#include "shell/message_text.h"
#include "units/unit.h"

namespace qel {
namespace {

bool IsPartlyUsed(const Unit& unit, int w) { return unit.Bullet(w) < unit.MaxBullet(w); }

// `which` may be a class attribute found in the weapon's class or the weapon's full nickname; part
// of a nickname does not match.
bool Matches(const Unit& unit, int w, TextView which) {
    return InStrNotNest(unit.Weapon(w).Class, which) > 0 || unit.WeaponNickname(w) == which;
}

/// Refills the matching weapons that are not full; the last one refilled, or 0.
int RefillMatching(Unit& unit, TextView which) {
    int last = 0;
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        // Full weapons are passed over, which is what lets a result of 0 tell the caller that
        // nothing was refilled.
        if (!IsPartlyUsed(unit, w) || !Matches(unit, w, which)) continue;
        unit.SetBullet(w, unit.MaxBullet(w));
        last = w;
    }
    return last;
}

/// Weapons and abilities that share ammunition ("共" of one level) are refilled together.
void RefillShared(Unit& unit, double level) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (unit.IsWeaponClassifiedAs(w, u"共") && unit.WeaponLevel(w, u"共") == level) {
            unit.SetBullet(w, unit.MaxBullet(w));
        }
    }
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (unit.IsAbilityClassifiedAs(a, u"共") && unit.AbilityLevel(a, u"共") == level) {
            unit.SetStock(a, unit.MaxStock(a));
        }
    }
}

bool ReloadNamed(Unit& t, TextView which) {
    const int last = RefillMatching(t, which);
    // The matching weapons of the other forms are refilled as well, but their results are not
    // used: the current form alone decides whether the reload took effect.
    for (int i = 1; i <= t.CountOtherForm(); ++i) RefillMatching(*t.OtherForm(i), which);
    if (last == 0) return false;
    // `last` is a weapon number of the current form, so 共 and its level are looked up on t.
    if (t.IsWeaponClassifiedAs(last, u"共")) RefillShared(t, t.WeaponLevel(last, u"共"));
    // Syncing comes after the refills, so that it works from the final counts.
    t.SyncBullet();
    return true;
}

// Two items share ammunition when their 共 levels are equal; carrying 共 alone is not enough.
bool SharesWithSomeWeapon(const Unit& unit, double level) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (unit.IsWeaponClassifiedAs(w, u"共") && unit.WeaponLevel(w, u"共") == level) return true;
    }
    return false;
}

bool ReloadAll(Unit& t) {
    bool partlyUsed = false;
    // Stops at the first weapon that is not full. If there is none the reload does nothing, even
    // if an ability's stock is low.
    for (int w = 1; w <= t.CountWeapon() && !partlyUsed; ++w) partlyUsed = IsPartlyUsed(t, w);
    if (!partlyUsed) return false;
    t.BulletSupply();
    for (int a = 1; a <= t.CountAbility(); ++a) {
        // Only stock shared with a weapon comes back. An ability without 共, or whose level no
        // weapon has, keeps its count.
        if (t.IsAbilityClassifiedAs(a, u"共") && SharesWithSomeWeapon(t, t.AbilityLevel(a, u"共"))) {
            t.SetStock(a, t.MaxStock(a));
        }
    }
    t.SyncBullet();
    return true;
}

/// A cure reaches what will wear off; what lasts until removed, or ends at the next update, stays.
bool IsCurable(const Unit& t, TextView condition) {
    return t.IsConditionSatisfied(condition) && t.ConditionLifetime(condition) >= 1;
}

Text CuredName(const AbilityUse& use, TextView condition) {
    // 装甲 goes through TermFor, so this name follows the term in use for it; other conditions are
    // shown by their own names.
    if (condition == u"装甲劣化") return Concat(TermFor(use, u"装甲"), u"劣化");
    return Text{condition};
}

}  // namespace

AfterEffect Reload(AbilityUse& use, const ScaledEffect& effect) {
    Unit& t = use.Target();
    const Text& which = effect.effect.Data;
    // Empty data means all weapons. If nothing was refilled, neither message nor success follows.
    if (!(which.empty() ? ReloadAll(t) : ReloadNamed(t, which))) return AfterEffect::Next;
    GUI::DisplaySysMessage(Concat(t.Nickname(), u"の武装の使用回数が回復した。"));
    if (use.ReachesOthers()) use.result = true;
    return AfterEffect::Next;
}

AfterEffect Cure(AbilityUse& use, const ScaledEffect& effect) {
    Unit& t = use.Target();
    // Played before anything is looked up, so it appears even if there turns out to be nothing to
    // cure.
    if (!use.animationPlayed && (use.User().IsSpellAbility(use.a) || use.User().IsAbilityClassifiedAs(use.a, u"魔"))) {
        Effect::ShowAnimation(u"回復魔法発動");
    }
    const Text& list = effect.effect.Data;
    // With a list, only the conditions named in it are tried, and each one cured is announced on
    // its own. Without one, all cures below share a single message.
    if (!list.empty()) {
        for (const TextView word : LSplit(list)) {
            if (!IsCurable(t, word)) continue;
            t.DeleteCondition(word);
            RefreshPanels(use);
            GUI::DisplaySysMessage(Concat(t.Nickname(), u"の[", CuredName(use, word), u"]が回復した。"));
            use.result = true;
        }
        return AfterEffect::Next;
    }
    for (const TextView condition : kCurableConditions) {
        if (!IsCurable(t, condition)) continue;
        t.DeleteCondition(condition);
        use.result = true;
    }
    // The loop deletes conditions as it goes, so it walks a snapshot and not the list being
    // changed. IsCurable still asks the unit itself.
    for (const UnitCondition& condition : t.Conditions().Snapshot()) {
        const TextView name = condition.Name.text();
        if (!IsAttributeSeal(name) || !IsCurable(t, name)) continue;
        t.DeleteCondition(name);
        use.result = true;
    }
    if (use.result) {
        RefreshPanels(use);
        GUI::DisplaySysMessage(Concat(t.Nickname(), u"の状態が回復した。"));
    }
    return AfterEffect::Next;
}

}  // namespace qel
