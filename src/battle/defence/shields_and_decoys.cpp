// Two defences between the parry and the barriers: a decoy that takes the hit in the defender's
// place, and a shield that the defender raises against it (the exchange applies its reduction).
#include "base/dice.h"
#include "base/numbers.h"
#include "battle/defence/defence_common.h"
#include "battle/defence/defence_showing.h"
#include "battle/defence/defences.h"
#include "battle/show_situation.h"
#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "rules/damage.h"
#include "rules/shot.h"
#include "shell/message_text.h"
#include "units/unit.h"

namespace qel {
namespace {

constexpr int kShieldDie = 16;

// The decoy.

bool HasDecoy(const Unit& defender) {
    if (defender.IsConditionSatisfied(u"ダミー付加")) return true;
    return defender.IsFeatureAvailable(u"ダミー") &&
           defender.FeatureLevel(u"ダミー") > defender.ConditionLevel(u"ダミー破壊");
}

Text DecoyName(const Unit& defender) {
    const Text name{Before(ShownFeatureName(defender, u"ダミー", true), u"Lv")};
    return name.empty() ? Text{u"ダミー"} : name;
}

/// A granted decoy counts its uses down; the unit's own decoys are counted as spent, for good.
void SpendDecoy(Unit& defender) {
    if (defender.IsConditionSatisfied(u"ダミー付加")) {
        const double left = defender.ConditionLevel(u"ダミー付加") - 1;
        if (left <= 0) {
            defender.DeleteCondition(u"ダミー付加");
        } else {
            defender.SetConditionLevel(u"ダミー付加", left);
        }
    } else if (defender.IsConditionSatisfied(u"ダミー破壊")) {
        defender.SetConditionLevel(u"ダミー破壊", defender.ConditionLevel(u"ダミー破壊") + 1);
    } else {
        defender.AddCondition(u"ダミー破壊", UnitCondition::kPermanent, 1);
    }
}

// The shield.

bool MayRaiseShield(Unit& attacker, int w, Unit& defender, int dmg) {
    if (dmg <= 0 || MainPilotSkillLevel(defender, u"Ｓ防御") <= 0) return false;
    if (defender.HasAnyCondition({u"行動不能", u"麻痺", u"石化", u"凍結", u"睡眠"})) return false;
    if (defender.IsUnderSpecialPowerEffect(u"行動不能") || defender.IsUnderSpecialPowerEffect(u"無防備")) return false;
    for (const TextView piercing : {u"精", u"殺", u"浸"}) {
        if (attacker.IsWeaponClassifiedAs(w, piercing)) return false;
    }
    return !attacker.IsUnderSpecialPowerEffect(u"シールド防御無効化");
}

struct ShieldKind {
    Symbol feature;
    /// Added to the pilot's shield skill.
    int bonus;
    bool needsEnergy;
};

// The first that the defender has is raised.
constexpr ShieldKind kShields[] = {
    {u"シールド", 0, false},     {u"小型シールド", 0, false},       {u"エネルギーシールド", 0, true},
    {u"大型シールド", 1, false}, {u"アクティブシールド", 2, false},
};

/// An energy shield needs energy, and nothing that goes through defences.
bool IsUsable(const ShieldKind& kind, const Unit& attacker, int w, const Unit& defender) {
    if (!defender.IsFeatureAvailable(kind.feature)) return false;
    if (!kind.needsEnergy) return true;
    return defender.EN() >= 6 && !GoesThroughDefences(attacker, w);
}

/// What the exchange will leave of the hit after the shield.
int DamageAfterShield(const Unit& attacker, int w, const Unit& defender, int dmg) {
    const bool breaking = attacker.IsWeaponClassifiedAs(w, u"破");
    int left = 0;
    if (defender.IsFeatureAvailable(u"小型シールド")) {
        left = breaking ? MulDiv(dmg, 5, 6) : MulDiv(dmg, 2, 3);
    } else {
        left = breaking ? MulDiv(dmg, 3, 4) : dmg / 2;
    }
    return LandedDamage(left);
}

/// The defender says its shield line, unless the hit will destroy it anyway.
void SayShieldLine(Unit& defender, TextView name, bool& shieldMessageShown) {
    const Text named = Situation(u"シールド防御", name);
    if (IsMessageDefined(defender, named)) {
        PilotMessage(defender, named);
        shieldMessageShown = true;
    } else if (IsMessageDefined(defender, u"シールド防御")) {
        PilotMessage(defender, u"シールド防御");
        shieldMessageShown = true;
    }
}

}  // namespace

bool CheckDummyFeature(Unit& attacker, int w, Unit& target, bool beQuiet) {
    if (!HasDecoy(target)) return false;
    ShowHitTaken(attacker, w, target, beQuiet);
    const Text name = DecoyName(target);
    if (!beQuiet) SayDefenceLine(target, u"ダミー", name);
    PlayOwnShow(target, u"ダミー", name);
    if (!NarrateOwn(target, u"ダミー", name)) {
        GUI::DisplaySysMessage(Concat(target.Nickname(), u"は[", name, u"]を身代わりにして攻撃をかわした。"));
    }
    SpendDecoy(target);
    return true;
}

void CheckShieldFeature(Unit& attacker, int w, Unit& target, int dmg, bool beQuiet, bool& shieldUsed,
                        bool& shieldMessageShown) {
    if (!MayRaiseShield(attacker, w, target, dmg)) return;
    const ShieldKind* shield = nullptr;
    for (const ShieldKind& kind : kShields) {
        if (IsUsable(kind, attacker, w, target)) {
            shield = &kind;
            break;
        }
    }
    if (!shield) return;
    const Text name = target.FeatureName(shield->feature);
    const int defence = RoundToInt(MainPilotSkillLevel(target, u"Ｓ防御") + shield->bonus);
    if (defence < Dice(kShieldDie) && !IsUnderSpecialDefence(target)) return;
    shieldUsed = true;

    if (DamageAfterShield(attacker, w, target, dmg) < target.HP() && !beQuiet) {
        SayShieldLine(target, name, shieldMessageShown);
    }
    if (PlayOwnShow(target, u"シールド防御", name) == OwnShow::None) Effect::ShieldDefenseEffect(target);
}

}  // namespace qel
