// The last defensive check of a hit: damage that is absorbed or useless is settled first, then the
// energy barriers act (those of nearby allies, then the defender's own), then conversion, beam
// absorption, the physical shield and fusion.
//
// A barrier nullifies a hit of up to 1000 damage a level and lets a stronger one through
// untouched; a field nullifies up to 500 a level and takes 500 a level off a stronger one; a
// protection takes a tenth of the damage off for each level.
#include <optional>

#include "base/dice.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/defence/defence_common.h"
#include "battle/defence/defence_options.h"
#include "battle/defence/defence_showing.h"
#include "battle/defence/defence_steps.h"
#include "battle/defence/defences.h"
#include "battle/show_situation.h"
#include "battle_fx/effect.h"
#include "data/weapon_data.h"
#include "rules/critical.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "units/unit.h"

namespace qel {
namespace {

enum class BarrierType { Barrier, Field, Protection };

struct OwnBarrier {
    Symbol feature;
    BarrierType type;
    int defaultCost;
    /// Raised by the pilot's shield skill, with a roll, and only by a unit that can act.
    bool active;
    /// The feature whose name a barrier without a name of its own shows.
    Symbol nameSource;
    bool nameSourceWithLevel;
    /// The line of an offset barrier shows the feature's name with its level.
    bool offsetShowsLevel;
};

// Tried in this order, each name in one pass over the defender's features.
constexpr OwnBarrier kOwnBarriers[] = {
    {u"バリア", BarrierType::Barrier, 10, false, u"広域バリア", false, true},
    {u"フィールド", BarrierType::Field, 0, false, u"バリア", true, false},
    {u"プロテクション", BarrierType::Protection, 10, false, u"バリア", true, false},
    {u"バリアシールド", BarrierType::Barrier, 10, true, u"反射", false, true},
    {u"アクティブフィールド", BarrierType::Field, 0, true, u"反射", false, true},
    {u"アクティブプロテクション", BarrierType::Protection, 10, true, u"反射", false, true},
};

constexpr int kShieldSkillDie = 16;

bool Nullified(const DefenceCase& hit, int dmg, TextView name, TextView data, int cost, TextView msg) {
    Effect::NegateEffect(hit.attacker, hit.defender, hit.w, hit.attacker.WeaponNickname(hit.w), dmg, name, data, cost,
                         msg, hit.beQuiet);
    return true;
}

/// Damage that heals, or a hit that can do nothing: the check ends before any feature acts.
std::optional<bool> Settle(const DefenceCase& hit, int dmg, TextView msg) {
    Unit& attacker = hit.attacker;
    Unit& defender = hit.defender;
    const int power = attacker.Weapon(hit.w).Power;
    if (dmg < 0) {
        defender.SetHP(static_cast<std::int64_t>(defender.HP()) - dmg);
        RefreshPanels(attacker, defender, hit.attackMode);
        return Nullified(hit, dmg, u"吸収", {}, 0, msg);
    }
    if (dmg == 0 && power > 0) {
        if (attacker.IsWeaponClassifiedAs(hit.w, u"封") || attacker.IsWeaponClassifiedAs(hit.w, u"限")) {
            GUI::DisplaySysMessage(
                Concat(msg, defender.Nickname(), u"には[", attacker.WeaponNickname(hit.w), u"]は通用しない。"));
            return true;
        }
        return Nullified(hit, dmg, {}, {}, 0, msg);
    }
    // A status weapon whose effect cannot take hold.
    if (!attacker.IsNormalWeapon(hit.w) && CriticalProbability(attacker, hit.w, defender, hit.defMode) == 0 &&
        power == 0) {
        return Nullified(hit, dmg, {}, {}, 0, msg);
    }
    return std::nullopt;
}

Text OwnBarrierName(const Unit& defender, int feature, const OwnBarrier& kind) {
    Text name = defender.FeatureName0(feature);
    if (name.empty()) name = ShownFeatureName(defender, kind.nameSource, kind.nameSourceWithLevel);
    if (name.empty()) name = Text{kind.feature.text()};
    return name;
}

/// Whether the barrier stands against this hit at all, before its effect.
bool IsRaised(const DefenceCase& hit, const OwnBarrier& kind, TextView data, bool off, int dmg) {
    Unit& defender = hit.defender;
    if (off || defender.EN() < DataNumber(data, 3, kind.defaultCost)) return false;
    if (MoraleOf(defender) < DataNumber(data, 4)) return false;
    if (!Covers(defender, LIndex(data, 2), hit.attacker, hit.w)) return false;
    if (kind.active) {
        // The pilot's roll comes before the damage is weighed, so that it is thrown for a harmless
        // hit too.
        const double shieldSkill = MainPilotSkillLevel(defender, u"Ｓ防御");
        if (shieldSkill <= 0) return false;
        if (shieldSkill < Dice(kShieldSkillDie) && !IsUnderSpecialDefence(defender)) return false;
    }
    return kind.type != BarrierType::Protection || dmg >= 1;
}

void AppendPierced(const DefenceCase& hit, TextView name, Text& msg) {
    msg += Concat(hit.attacker.WeaponNickname(hit.w), u"が[", name, u"]を貫いた。;");
}

bool ActAsBarrier(const DefenceCase& hit, TextView name, TextView data, double level, double bonus, int cost, int dmg,
                  Text& msg, bool& barrierPierced) {
    SpendEN(hit.defender, cost);
    if (1000 * level + bonus >= dmg) {
        if (cost != 0) RefreshPanels(hit.attacker, hit.defender, hit.attackMode);
        return Nullified(hit, dmg, name, data, cost, msg);
    }
    if ((level > 0 || bonus > 0) && !Contains(msg, Concat(u"[", name, u"]を貫いた"))) {
        barrierPierced = true;
        AppendPierced(hit, name, msg);
        PlayOwnShow(hit.defender, u"バリア貫通", name);
    }
    return false;
}

bool ActAsField(const DefenceCase& hit, TextView name, TextView data, double level, double bonus, int cost, int& dmg,
                Text& msg) {
    SpendEN(hit.defender, cost);
    if (500 * level + bonus >= dmg) {
        if (cost != 0) RefreshPanels(hit.attacker, hit.defender, hit.attackMode);
        return Nullified(hit, dmg, name, data, cost, msg);
    }
    if (level > 0 || bonus > 0) {
        dmg = RoundToInt(dmg - 500 * level - bonus);
        if (!Contains(msg, Concat(u"[", name, u"]を貫いた"))) AppendPierced(hit, name, msg);
    }
    return false;
}

bool ActAsProtection(const DefenceCase& hit, TextView name, TextView data, double level, double bonus, int cost,
                     int& dmg, Text& msg) {
    Unit& defender = hit.defender;
    dmg = RoundToInt(dmg * (100 - 10 * level - bonus)) / 100;
    if (cost != 0) {
        SpendEN(defender, cost);
        RefreshPanels(hit.attacker, defender, hit.attackMode);
    }
    if (dmg < 1) {
        Nullified(hit, dmg, name, data, cost, msg);
        // A share above the whole heals.
        defender.SetHP(static_cast<std::int64_t>(defender.HP()) - dmg);
        GUI::UpdateMessageForm(&hit.attacker, &defender);
        return true;
    }
    if ((level > 0 || bonus > 0) && !Contains(msg, Concat(u"[", name, u"]"))) {
        msg += Concat(u"[", name, u"]がダメージを減少させた。;");
    }
    return false;
}

bool WeighOwnBarrier(const DefenceCase& hit, const OwnBarrier& kind, int feature, int& dmg, Text& msg,
                     bool& barrierPierced) {
    Unit& defender = hit.defender;
    const Text name = OwnBarrierName(defender, feature, kind);
    const Text data = defender.FeatureData(feature);
    const Text offsetName = kind.offsetShowsLevel ? defender.FeatureName(feature) : name;
    const DefenceOptionQuery query{hit.attacker, hit.w, defender, hit.tx,     hit.ty, hit.defMode,
                                   kind.feature, data,  5,        offsetName, msg};
    const DefenceOptionResult options = ReadDefenceOptions(query, defender.FeatureLevel(feature));
    const bool off =
        options.off || (defender.IsConditionSatisfied(u"バリア無効化") && !Contains(data, u"バリア無効化無効"));
    if (!IsRaised(hit, kind, data, off, dmg)) return false;

    const int cost = DataNumber(data, 3, kind.defaultCost);
    switch (kind.type) {
        case BarrierType::Barrier:
            return ActAsBarrier(hit, name, data, options.limitLevel, options.bonus, cost, dmg, msg, barrierPierced);
        case BarrierType::Field: return ActAsField(hit, name, data, options.limitLevel, options.bonus, cost, dmg, msg);
        case BarrierType::Protection:
            return ActAsProtection(hit, name, data, options.limitLevel, options.bonus, cost, dmg, msg);
    }
    return false;
}

bool IsNullifiedByOwnBarriers(const DefenceCase& hit, int& dmg, Text& msg, bool& barrierPierced) {
    Unit& defender = hit.defender;
    const bool mayRaise = defender.MaxAction() > 0 && !defender.IsUnderSpecialPowerEffect(u"無防備");
    for (const OwnBarrier& kind : kOwnBarriers) {
        if (kind.active && !mayRaise) continue;
        if (!defender.IsFeatureAvailable(kind.feature)) continue;
        for (int i = 1; i <= defender.CountFeature(); ++i) {
            if (defender.Feature(i) != kind.feature.text()) continue;
            if (WeighOwnBarrier(hit, kind, i, dmg, msg, barrierPierced)) return true;
        }
    }
    return false;
}

}  // namespace

bool CheckDefenseFeature(Unit& attacker, int w, Unit*& target, int tx, int ty, TextView attackMode, TextView defMode,
                         int& dmg, Text& msg, bool beQuiet, bool& barrierPierced) {
    const DefenceCase hit{attacker, w, *target, tx, ty, attackMode, defMode, beQuiet};
    if (const std::optional<bool> settled = Settle(hit, dmg, msg)) return *settled;

    if (!GoesThroughDefences(attacker, w)) {
        if (IsNullifiedByAreaBarriers(hit, dmg, msg)) return true;
        if (IsNullifiedByOwnBarriers(hit, dmg, msg, barrierPierced)) return true;
        ConvertDamageToEnergy(hit, dmg);
        if (IsBeamAbsorbed(hit, dmg, msg)) return true;
    }
    // Solid defences, which no attribute switches off; a weapon without power meets none of them.
    if (attacker.Weapon(w).Power != 0) {
        if (IsStoppedByPhysicalShield(hit, dmg)) return true;
        if (IsFused(hit, dmg, msg)) return true;
    }
    return false;
}

}  // namespace qel
