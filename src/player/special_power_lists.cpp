/*
 * Gathers and filters what the special power commands offer, and shows it in one list.
 * PowersByReading supplies the powers, IsKnownByAllyOnTheMap tells for each whether a fighting
 * ally knows it, and the caller turns those answers into the flags for ChooseFromPowerList. The
 * list works through the list box's global flags, comments and top row, which it sets anew each
 * time.
 */
#include "player/special_power_lists.h"

#include "base/exchange_sort.h"
#include "data/special_power.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {

bool IsAllyPowerCall(const SpecialPowerData& power) {
    // Only the first effect decides; the count is tested first because a power may have no
    // effects.
    return power.CountEffect() > 0 && power.EffectType(1) == kAllyPowerEffect;
}

std::vector<const SpecialPowerData*> PowersByReading(bool withAllyPowerCalls) {
    std::vector<const SpecialPowerData*> powers;
    const SpecialPowerDataList& list = Qel::SpecialPowerDefList();
    for (int i = 1; i <= list.Count(); ++i) {
        const SpecialPowerData* power = list.Item(i);
        if (power == nullptr || power->ShortName == u"非表示") continue;
        if (!withAllyPowerCalls && IsAllyPowerCall(*power)) continue;
        powers.push_back(power);
    }
    ExchangeSort(powers, [](const SpecialPowerData* a, const SpecialPowerData* b) {
        return ToLower(a->KanaName) < ToLower(b->KanaName);
    });
    return powers;
}

std::vector<Pilot*> FightingCrew(Unit& unit) {
    std::vector<Pilot*> crew;
    if (unit.CountPilot() > 0) {
        // A pilot in seat 1 who is not the main pilot is left out, as the loop starts at seat 2. A
        // main pilot in a later seat is entered twice, which does not alter a search that stops at
        // the first match.
        if (Pilot* main = unit.MainPilot()) crew.push_back(main);
        for (int i = 2; i <= unit.CountPilot(); ++i) crew.push_back(&unit.Pilot(i));
    }
    for (int i = 1; i <= unit.CountSupport(); ++i) crew.push_back(&unit.Support(i));
    if (unit.IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* additional = unit.AdditionalSupport()) crew.push_back(additional);
    }
    return crew;
}

bool IsKnownByAllyOnTheMap(TextView power) {
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Status != UnitStatus::Deployed || unit->IsConditionSatisfied(u"憑依")) continue;
        for (Pilot* pilot : FightingCrew(*unit)) {
            if (pilot->Party == Side::Ally && pilot->IsSpecialPowerAvailable(power)) return true;
        }
    }
    return false;
}

const SpecialPowerData* ChooseFromPowerList(const std::vector<const SpecialPowerData*>& powers,
                                            const std::vector<bool>& unavailable) {
    std::vector<Text> rows{Text{}};
    GUI::ListItemComment = {Text{}};
    GUI::ListItemFlag = {false};
    for (std::size_t i = 0; i < powers.size(); ++i) {
        rows.push_back(powers[i]->Name);
        GUI::ListItemComment.push_back(powers[i]->Comment);
        // `unavailable` is read by the index of `powers`, so it must be at least as long.
        GUI::ListItemFlag.push_back(unavailable[i]);
    }
    GUI::TopItem = 1;
    const int chosen = GUI::MultiColumnListBox(Concat(Expression::Term(u"スペシャルパワー"), u"検索"), rows, true);
    if (chosen < 1 || chosen > static_cast<int>(powers.size())) return nullptr;
    return powers[static_cast<std::size_t>(chosen - 1)];
}

}  // namespace qel::Commands
