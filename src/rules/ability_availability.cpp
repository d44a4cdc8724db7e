/*
 * Decides whether a unit can use one of its abilities now, and whether the use would achieve
 * anything. IsAbilityAvailable runs a fixed chain of refusals, and the mode word picks how far
 * down it goes, so a status screen and a unit about to act share the same early tests.
 * IsAbilityUseful starts from that answer and then scans the map for a unit the ability would
 * change. Asking is not free of effects: on the map, a successful combination test fills
 * Commands::SelectedPartners.
 */
#include <algorithm>
#include <cstdlib>

#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "rules/availability.h"
#include "rules/form_fit.h"
#include "rules/power_seals.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

constexpr TextView kAttributeSeal = u"属性使用不能";

bool Carries(const Unit& unit, int a, TextView attribute) { return unit.IsAbilityClassifiedAs(a, attribute); }

int RoundedLevel(const Unit& unit, int a, TextView attribute) { return RoundToInt(unit.AbilityLevel(a, attribute)); }

// Carrying 霊 settles the answer, so プ is read only without it, the same order in which UseAbility
// charges. The cost is compared unrounded: level 1.5 asks 7.5, which 7 does not cover and 8 does.
bool LacksPlana(Unit& unit, int a, Pilot& pilot) {
    for (const TextView attribute : {TextView{u"霊"}, TextView{u"プ"}}) {
        if (Carries(unit, a, attribute)) return 5 * unit.AbilityLevel(a, attribute) > pilot.Plana();
    }
    return false;
}

bool IsSealed(const Unit& unit, int a) {
    for (const UseBan& ban : kUseBans) {
        // These bans count only while their lifetime is above 0; the named seals below count by
        // being present.
        if (unit.ConditionLifetime(ban.condition) > 0 && Carries(unit, a, ban.attribute)) return true;
    }
    const Text& attributes = unit.Ability(a).Class;
    for (int i = 1; i <= unit.CountCondition(); ++i) {
        const Text name = unit.Condition(i);
        if (!IsAttributeSeal(name)) continue;
        // Cutting off the ending leaves the attribute: "火属性使用不能" seals abilities whose Class holds
        // "火".
        if (InStrNotNest(attributes, TextView{name}.substr(0, name.size() - kAttributeSeal.size())) > 0) return true;
    }
    return false;
}

// A level that rounds below 1 counts as 1: with a unit value of 3000, level 2 costs 600 and level
// 0 costs 300.
int MoneyCost(const Unit& unit, int a) { return MulDiv(std::max(RoundedLevel(unit, a, u"銭"), 1), unit.Value(), 10); }

bool CanPay(Unit& unit, int a) {
    const AbilityData& ability = unit.Ability(a);
    // A MaxStock below 1 means that uses are not counted.
    if (unit.MaxStock(a) >= 1 && unit.Stock(a) <= 0) return false;
    if (ability.ENConsumption > 0 && unit.EN() < unit.AbilityENConsumption(a)) return false;
    if (unit.Party() == Side::Ally && Carries(unit, a, u"銭") && Qel::Money < MoneyCost(unit, a)) return false;
    return true;
}

/// Weapons and abilities that share a charge ("共" of one level) wait for one another.
bool IsCharging(Unit& unit, int a) {
    // The condition is named after the nickname, so abilities with the same nickname charge
    // together.
    if (unit.IsConditionSatisfied(ChargingCondition(unit.AbilityNickname(a)))) return true;
    if (!Carries(unit, a, u"共")) return false;
    const int level = RoundedLevel(unit, a, u"共");
    return IsSharedChargeCharging(unit, level);
}

bool StateAllows(Unit& unit, int a) {
    if (unit.IsConditionSatisfied(u"移動不能") && Carries(unit, a, u"Ｍ移")) return false;
    if (unit.IsConditionSatisfied(u"沈黙") && (unit.IsSpellAbility(a) || Carries(unit, a, u"音"))) return false;
    if (unit.IsConditionSatisfied(u"狂戦士") && unit.IsSpellAbility(a)) return false;
    // With false, the partners' EN, morale and 霊力 are tested too, not just their position and
    // state.
    if (Carries(unit, a, u"合") && !IsCombinationAbilityAvailable(unit, a, false)) return false;
    if (Carries(unit, a, u"変") && !CanTransformAfterUse(unit, unit.Ability(a).Name)) return false;
    // Integer division: with 4003 maximum HP the limit is 1000, and 1001 HP is too much.
    if (Carries(unit, a, u"瀕") && unit.HP() > unit.MaxHP() / 4) return false;
    if (IsCharging(unit, a)) return false;
    return !Carries(unit, a, u"禁");
}

bool IsDeployedForm(Unit& unit) { return IsOnMapOrStored(unit.CurrentForm()); }

/// A servant changed into a combined unit is looked through to the combination's parts.
bool ServantStillOut(Unit& servant) {
    Unit& form = servant.CurrentForm();
    if (IsOnMapOrStored(form)) return true;
    // Any other status ends the search, and the servant no longer blocks a new summoning.
    if (form.Status != UnitStatus::OldMainForm && form.Status != UnitStatus::OldForm) return false;
    for (int i = 1; i <= form.CountFeature(); ++i) {
        if (form.Feature(i) != u"合体") continue;
        if (Unit* part = Units::Item(LIndex(form.FeatureData(i), 2)); part && IsDeployedForm(*part)) return true;
    }
    return false;
}

/// One summoning at a time, and only of what can be made and crewed.
bool CanSummon(Unit& unit, TextView summoned) {
    for (int i = 1; i <= unit.CountServant(); ++i) {
        if (ServantStillOut(*unit.Servant(i))) return false;
    }
    const UnitData* data = Qel::UnitDefList().Item(summoned);
    if (!data) return false;
    const Text pilotName{data->FeatureData(u"追加パイロット")};
    if (!Qel::PilotDefList().IsDefined(pilotName)) return false;
    // Pilots marked this way may crew several units; a named pilot must not already be in one that
    // is out or stored.
    if (pilotName.find(u"(汎用)") != Text::npos || pilotName.find(u"(ザコ)") != Text::npos) return true;
    if (!Pilots::IsDefined(pilotName)) return true;
    const Pilot* pilot = Pilots::Item(pilotName);
    return !(pilot->Unit && IsOnMapOrStored(*pilot->Unit));
}

bool SummonsAllowed(Unit& unit, int a) {
    const AbilityData& ability = unit.Ability(a);
    for (int n = 1; n <= ability.CountEffect(); ++n) {
        if (ability.EffectType(n) == u"召喚" && !CanSummon(unit, ability.EffectData(n))) return false;
    }
    return true;
}

/// A unit that changes itself must not be changed already, and must fit its new form's ground.
bool SelfTransformationAllowed(Unit& unit, int a) {
    if (unit.AbilityMaxRange(a) != 0) return true;
    const AbilityData& ability = unit.Ability(a);
    for (int n = 1; n <= ability.CountEffect(); ++n) {
        if (ability.EffectType(n) != u"変身") continue;
        if (unit.IsFeatureAvailable(u"ノーマルモード")) return false;
        if (!CanFormStandHere(unit, LIndex(ability.EffectData(n), 1))) return false;
    }
    return true;
}

// One-square abilities work after a move unless Ｑ forbids it; every other range, 0 included, needs
// Ｐ.
bool UsableAfterMoving(const Unit& unit, int a) {
    const int range = unit.AbilityMaxRange(a);
    if (range == 1) return !Carries(unit, a, u"Ｑ");
    return Carries(unit, a, u"Ｐ");
}

}  // namespace

// The ending alone is no seal: IsSealed would cut it down to an empty attribute.
bool IsAttributeSeal(TextView condition) {
    return condition.size() > kAttributeSeal.size() && condition.ends_with(kAttributeSeal);
}

bool IsAbilityAvailable(Unit& unit, int a, TextView mode) {
    if (a <= 0 || a > unit.CountAbility()) return false;
    if (unit.IsDisabled(unit.Ability(a).Name)) return false;
    // Must stay ahead of MainPilot(), and lets an uncrewed unit pass without the tests below.
    if (unit.CountPilot() == 0) return true;
    if (!unit.IsAbilityMastered(a) || !unit.IsAbilityEnabled(a)) return false;
    if (mode == u"インターミッション" || mode.empty()) return true;
    Pilot& pilot = *unit.MainPilot();
    const int morale = unit.Ability(a).NecessaryMorale;
    if (morale > 0 && pilot.Morale() < morale) return false;
    if (LacksPlana(unit, a, pilot)) return false;
    if (IsSealed(unit, a)) return false;
    if (!CanPay(unit, a)) return false;
    if (!StateAllows(unit, a)) return false;
    // A charge is begun while チャージ完了 is still absent, so this mode leaves before that test.
    if (mode == u"チャージ") return true;
    if (Carries(unit, a, u"Ｃ") && !unit.IsConditionSatisfied(u"チャージ完了")) return false;
    if (!SummonsAllowed(unit, a)) return false;
    if (mode == u"ステータス") return true;
    if (!SelfTransformationAllowed(unit, a)) return false;
    if (mode == u"移動前") return true;
    return UsableAfterMoving(unit, a);
}

bool IsAbilityUseful(Unit& unit, int a, TextView mode) {
    if (!IsAbilityAvailable(unit, a, mode)) return false;
    // These attributes, like a summoning, count as useful with no unit in range.
    if (Carries(unit, a, u"Ｍ投") || Carries(unit, a, u"Ｍ扇") || Carries(unit, a, u"Ｍ移")) return true;
    const AbilityData& ability = unit.Ability(a);
    for (int n = 1; n <= ability.CountEffect(); ++n) {
        if (ability.EffectType(n) == u"召喚") return true;
    }
    const int lo = unit.AbilityMinRange(a);
    const int hi = unit.AbilityMaxRange(a);
    // The loops cover a square clipped to the map, and the distance test cuts it to a diamond.
    // From (2, 5) with range 1 to 3, x runs from 1 to 5, and (4, 7) is skipped at distance 4.
    for (int x = std::max(unit.X - hi, 1); x <= std::min(unit.X + hi, Map::MapWidth); ++x) {
        for (int y = std::max(unit.Y - hi, 1); y <= std::min(unit.Y + hi, Map::MapHeight); ++y) {
            const int d = std::abs(x - unit.X) + std::abs(y - unit.Y);
            if (d < lo || d > hi) continue;
            Unit* other = Map::UnitGrid(x, y);
            if (other && IsAbilityEffective(unit, a, *other)) return true;
        }
    }
    return false;
}

bool IsCombinationAbilityAvailable(Unit& unit, int a, bool onlyCheck) {
    return IsCombinationAvailable(unit, u"アビリティ", a, onlyCheck);
}

}  // namespace qel
