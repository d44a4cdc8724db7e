// The computer's care for its side: the repair device on the most damaged ally, and healing
// abilities on one ally or on a group.
#include <algorithm>
#include <cstdlib>

#include "ai/ability_ending.h"
#include "ai/com.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/map_attack.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/vocabulary.h"
#include "data/weapon_data.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "map/movement_range.h"
#include "platform/clock.h"
#include "rules/availability.h"
#include "script/events.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/view_text.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::COM {
namespace {

constexpr int kNeighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr int kFar = 10000;
/// Units above these HP percentages are neither repaired nor healed.
constexpr int kRepairBelow = 90;
constexpr int kHealBelow = 80;

int SquaredDistance(int x1, int y1, int x2, int y2) { return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2); }
int Distance(int x1, int y1, int x2, int y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }

bool IsMasked(int x, int y) { return !Map::IsInside(x, y) || Map::MaskData(x, y) != Map::kInArea; }

/// The unit may still move in this action, so it may walk to its patient first.
bool MayMoveFirst(const Unit& unit, bool moved) { return !moved && unit.Mode() != u"固定"; }

// Repair.

/// The squares the repairer may reach with the device: beside any square of its move range, its
/// own excepted. Answers the move range, for the walk to the patient.
Map::Table<int> MarkRepairReach(Unit& actor, int reach) {
    Map::AreaInSpeed(actor, false);
    Map::Table<int> moveRange = Map::MaskData;
    const auto inRange = [&](int x, int y) { return Map::IsInside(x, y) && moveRange(x, y) == Map::kInArea; };
    Map::ClearMask();
    for (int x = std::max(1, actor.X - reach); x <= std::min(Map::MapWidth, actor.X + reach); ++x) {
        for (int y = std::max(1, actor.Y - reach); y <= std::min(Map::MapHeight, actor.Y + reach); ++y) {
            bool near = inRange(x, y);
            for (const auto& d : kNeighbours) near = near || inRange(x + d[0], y + d[1]);
            if (near) Map::MaskData(x, y) = Map::kInArea;
        }
    }
    if (Map::IsInside(actor.X, actor.Y)) Map::MaskData(actor.X, actor.Y) = Map::kOutOfArea;
    return moveRange;
}

void MarkNeighboursOnly(const Unit& actor) {
    Map::ClearMask();
    for (const auto& d : kNeighbours) Map::MarkOwnSquare(actor.X + d[0], actor.Y + d[1]);
}

/// The patient's 修理不可 names this device, or names only other devices with "!".
bool RefusesDevice(const Unit& unit, TextView device) {
    if (!unit.IsFeatureAvailable(u"修理不可")) return false;
    const Text& data = unit.FeatureData(u"修理不可");
    const int words = LLength(data);
    for (int i = 2; i <= words; ++i) {
        const TextView word = LIndex(data, i);
        if (word == device) return true;
        if (!word.empty() && word.front() == u'!' && word.substr(1) != device) return true;
    }
    return false;
}

/// Some other unit in reach is damaged enough to be repaired at all. The look for a patient asks
/// the HP before the side, which may roll, so this answers exactly when it would find nobody.
bool AnyoneToRepair(const Unit& actor, int reach, const Unit* given) {
    for (int x = std::max(1, actor.X - reach); x <= std::min(Map::MapWidth, actor.X + reach); ++x) {
        for (int y = std::max(1, actor.Y - reach); y <= std::min(Map::MapHeight, actor.Y + reach); ++y) {
            const Unit* unit = Map::UnitGrid(x, y);
            if (unit && unit != &actor && (!given || unit == given) && HPPercent(*unit) <= kRepairBelow) return true;
        }
    }
    return false;
}

/// The most damaged ally in reach at or below 90 %; of equal ones the last found.
Unit* FindPatient(Unit& actor, int reach, Unit* given, TextView device) {
    Unit* patient = nullptr;
    int threshold = kRepairBelow;
    for (int x = std::max(1, actor.X - reach); x <= std::min(Map::MapWidth, actor.X + reach); ++x) {
        for (int y = std::max(1, actor.Y - reach); y <= std::min(Map::MapHeight, actor.Y + reach); ++y) {
            if (Map::MaskData(x, y) != Map::kInArea) continue;
            Unit* unit = Map::UnitGrid(x, y);
            if (!unit || (given && unit != given)) continue;
            const int percent = HPPercent(*unit);
            if (percent > threshold || !actor.IsAlly(*unit)) continue;
            if (unit->IsConditionSatisfied(u"ゾンビ") || RefusesDevice(*unit, device)) continue;
            patient = unit;
            threshold = percent;
        }
    }
    return patient;
}

void WalkBeside(Unit& actor, const Unit& patient, const Map::Table<int>& moveRange, bool& moved) {
    Map::MaskData = moveRange;
    const bool beside = Distance(actor.X, actor.Y, patient.X, patient.Y) == 1;
    int bound = beside ? 1 : kFar;
    int bestX = actor.X, bestY = actor.Y;
    for (const auto& d : kNeighbours) {
        const int x = patient.X + d[0], y = patient.Y + d[1];
        if (IsMasked(x, y) || Map::UnitGrid(x, y)) continue;
        const int distance = SquaredDistance(x, y, actor.X, actor.Y);
        if (distance >= bound) continue;
        bound = distance;
        bestX = x;
        bestY = y;
    }
    if (bestX == actor.X && bestY == actor.Y) return;
    actor.Move(bestX, bestY);
    moved = true;
}

/// The share of MaxHP the device gives back: it grows with the main pilot's 修理技能.
double RepairPercent(Unit& actor) {
    const double level = actor.FeatureLevel(u"修理装置");
    const double skill = actor.CountPilot() > 0 ? actor.MainPilot()->SkillLevel(u"修理技能") : 0;
    if (level == 1 || level == -1) return 30 + 3 * skill;
    if (level == 2) return 50 + 5 * skill;
    if (level == 3) return 100;
    return 0;
}

void ShowRepair(Unit& actor) {
    if (IsMessageDefined(actor, u"修理")) PilotMessage(actor, u"修理");
    const Text kind = actor.FeatureName(u"修理");
    if (IsAnimationDefined(actor, u"修理", kind)) {
        PlayAnimation(actor, u"修理", kind);
    } else if (IsSpecialEffectDefined(actor, u"修理", kind)) {
        SpecialEffect(actor, u"修理", kind);
    }
}

/// The computer's repair costs it no EN: the device is simply used.
void Repair(Unit& actor, Unit& patient, TextView device) {
    Event::SelectedUnitForEvent = &actor;
    Event::SelectedTargetForEvent = &patient;
    GUI::OpenMessageForm(&patient, &actor);
    ShowRepair(actor);
    GUI::DisplaySysMessage(Concat(actor.Nickname(), u"は[", patient.Nickname(), u"]に[", device, u"]を使った。"));
    const int before = patient.HP();
    patient.RecoverHP(RepairPercent(actor));
    const int gain = patient.HP() - before;
    GUI::DrawSysString(patient.X, patient.Y, Concat(u"+", gain), false);
    GUI::UpdateMessageForm(&patient, &actor);
    // The computer's own line: unlike the player's abilities it keeps the word ＨＰ as it is.
    GUI::DisplaySysMessage(Concat(patient.Nickname(), u"のＨＰが[", gain, u"]回復した。"));
    actor.GetExp(&patient, u"修理");
    if (GUI::MessageWait < 10'000) Sleep(GUI::MessageWait);
    GUI::CloseMessageForm();
    patient.Update();
    patient.CurrentForm().CheckAutoHyperMode();
    patient.CurrentForm().CheckAutoNormalMode();
}

// Healing by ability.

/// The ability chosen so far for the patient.
struct Remedy {
    int a = 0;
    bool afterMove = false;
    int amount = 0;
};

/// A boss other than the healer counts as twice as far from full health.
int NeedPercent(const Unit& actor, const Unit& unit) {
    const int percent = HPPercent(unit);
    return unit.BossRank() >= 0 && &unit != &actor ? percent * 2 - 100 : percent;
}

bool MayUseAfterMove(Unit& actor, int a, bool mayMove) {
    if (!mayMove) return false;
    if (!actor.IsAbilityClassifiedAs(a, u"Ｐ") && actor.AbilityMaxRange(a) != 1) return false;
    if (actor.IsAbilityClassifiedAs(a, u"Ｑ")) return false;
    if (actor.Area == Area::Air || actor.Area == Area::Space) return actor.EN() - actor.AbilityENConsumption(a) >= 5;
    return true;
}

/// While the remedy falls short of the missing HP the larger one wins; once it covers it, the one
/// that also covers it for less EN and no fewer uses.
bool IsBetterRemedy(const Unit& actor, int a, int amount, const Remedy& best, int missing) {
    const AbilityData& ability = actor.Ability(a);
    const auto cheaper = [&] {
        const AbilityData& chosen = actor.Ability(best.a);
        return ability.ENConsumption <= chosen.ENConsumption && ability.Stock >= chosen.Stock;
    };
    if (best.amount < missing) return amount > best.amount || (amount == best.amount && best.a != 0 && cheaper());
    return best.a == 0 || (amount >= missing && cheaper());
}

/// Some unit on the map is damaged enough to be healed at all. Only for an actor whose side test
/// draws no dice, as that test comes first in the search.
bool AnyoneToHeal(const Unit& actor, const Unit* given) {
    for (int i = 1; i <= Units::Count(); ++i) {
        const Unit& unit = Units::At(i);
        if (unit.Status == UnitStatus::Deployed && (!given || &unit == given) &&
            NeedPercent(actor, unit) <= kHealBelow) {
            return true;
        }
    }
    return false;
}

bool HasHealingAbility(const Unit& actor, bool mapAbility) {
    for (int a = 1; a <= actor.CountAbility(); ++a) {
        if (actor.IsAbilityClassifiedAs(a, u"Ｍ") == mapAbility && HealingLevel(actor, a)) return true;
    }
    return false;
}

void WalkWithinReach(Unit& actor, const Unit& patient, int reach, bool& moved) {
    const int own = SquaredDistance(actor.X, actor.Y, patient.X, patient.Y);
    int bound = Distance(actor.X, actor.Y, patient.X, patient.Y) <= reach ? own : kFar;
    int bestX = actor.X, bestY = actor.Y;
    for (int x = std::max(1, patient.X - reach); x <= std::min(Map::MapWidth, patient.X + reach); ++x) {
        for (int y = std::max(1, patient.Y - reach); y <= std::min(Map::MapHeight, patient.Y + reach); ++y) {
            if (Distance(x, y, patient.X, patient.Y) > reach || IsMasked(x, y) || Map::UnitGrid(x, y)) continue;
            const int distance = SquaredDistance(x, y, actor.X, actor.Y);
            if (distance >= bound) continue;
            bound = distance;
            bestX = x;
            bestY = y;
        }
    }
    if (bestX == actor.X && bestY == actor.Y) return;
    actor.Move(bestX, bestY);
    moved = true;
}

// Healing by map ability.

struct Coverage {
    int count = 0;
    int sum = 0;
};

Coverage CountCovered(Unit& actor, int a, int amount, int x1, int y1, int x2, int y2) {
    Coverage coverage;
    for (int x = std::max(1, x1); x <= std::min(Map::MapWidth, x2); ++x) {
        for (int y = std::max(1, y1); y <= std::min(Map::MapHeight, y2); ++y) {
            if (Map::MaskData(x, y) != Map::kInArea) continue;
            Unit* unit = Map::UnitGrid(x, y);
            if (!unit || !IsAbilityApplicable(actor, a, *unit) || unit->IsConditionSatisfied(u"ゾンビ")) continue;
            if (HPPercent(*unit) < 90) ++coverage.count;
            const int maxHP = unit->MaxHP();
            if (maxHP > 0) {
                const std::int64_t healed = std::min(maxHP - unit->HP(), amount);
                coverage.sum += static_cast<int>(healed * 100 / maxHP);
            }
        }
    }
    return coverage;
}

struct MapHealing {
    Coverage coverage;
    int x = 0;
    int y = 0;
};

void LayHealingArea(Unit& actor, int a, int x, int y, int maxRange, int minRange) {
    Map::AreaInRange(x, y, maxRange, minRange, ToWord(actor.Party()));
    if (actor.IsAbilityClassifiedAs(a, u"援") && Map::IsInside(actor.X, actor.Y)) {
        Map::MaskData(actor.X, actor.Y) = Map::kOutOfArea;
    }
}

std::optional<MapHealing> AimMapHealing(Unit& actor, int a, int amount) {
    const int R = actor.AbilityMaxRange(a), r = actor.AbilityMinRange(a);
    if (actor.IsAbilityClassifiedAs(a, u"Ｍ全")) {
        LayHealingArea(actor, a, actor.X, actor.Y, R, r);
        return MapHealing{CountCovered(actor, a, amount, actor.X - R, actor.Y - R, actor.X + R, actor.Y + R), actor.X,
                          actor.Y};
    }
    if (!actor.IsAbilityClassifiedAs(a, u"Ｍ投")) return std::nullopt;
    const int spread = RoundToInt(actor.AbilityLevel(a, u"Ｍ投"));
    std::optional<MapHealing> best;
    for (int x = std::max(1, actor.X - R); x <= std::min(Map::MapWidth, actor.X + R); ++x) {
        for (int y = std::max(1, actor.Y - R); y <= std::min(Map::MapHeight, actor.Y + R); ++y) {
            const int distance = Distance(x, y, actor.X, actor.Y);
            if (distance < r || distance > R) continue;
            LayHealingArea(actor, a, x, y, spread, 1);
            const Coverage coverage = CountCovered(actor, a, amount, x - spread, y - spread, x + spread, y + spread);
            if (coverage.count > 2 && coverage.sum > (best ? best->coverage.sum : 0)) best = MapHealing{coverage, x, y};
        }
    }
    return best;
}

}  // namespace

bool TryRepair(bool& moved, Unit* given) {
    Unit& actor = *Commands::SelectedUnit;
    if (!actor.IsFeatureAvailable(u"修理装置") || actor.Area == Area::Underground) return false;
    if (actor.IsConditionSatisfied(u"狂戦士")) return false;

    const int reach = actor.Speed() + 1;
    if (!AnyoneToRepair(actor, reach, given)) return false;
    const bool walks = MayMoveFirst(actor, moved);
    Map::Table<int> moveRange;
    if (walks) {
        moveRange = MarkRepairReach(actor, reach);
    } else {
        MarkNeighboursOnly(actor);
    }
    const Text device = actor.FeatureName0(u"修理装置");
    Unit* patient = FindPatient(actor, reach, given, device);
    if (!patient) {
        // Put the move range back: an escort fires from it next, and the healer's look, which
        // would lay it again, is skipped when nobody needs healing.
        if (walks) Map::MaskData = moveRange;
        return false;
    }
    Commands::SelectedTarget = patient;
    if (walks) WalkBeside(actor, *patient, moveRange, moved);
    Repair(actor, *patient, device);
    return true;
}

bool TryRecoveryAbility(bool& moved, Unit* given) {
    Unit& actor = *Commands::SelectedUnit;
    if (actor.IsConditionSatisfied(u"狂戦士")) return false;
    Commands::SelectedTarget = nullptr;
    Commands::SelectedAbility = 0;
    if (!HasHealingAbility(actor, false)) return false;
    if (!actor.IsConditionSatisfied(u"混乱") && !AnyoneToHeal(actor, given)) return false;
    const bool mayMove = MayMoveFirst(actor, moved);
    if (mayMove) Map::AreaInSpeed(actor, false);

    const TextView usable = moved ? TextView{u"移動後"} : TextView{u"移動前"};
    int threshold = kHealBelow;
    Unit* patient = nullptr;
    Remedy best;
    for (int a = 1; a <= actor.CountAbility(); ++a) {
        if (actor.IsAbilityClassifiedAs(a, u"Ｍ")) continue;
        const std::optional<double> level = HealingLevel(actor, a);
        if (!level || !IsAbilityAvailable(actor, a, usable)) continue;
        const int amount = HealingAmount(actor, a, *level);
        if (amount <= 0) continue;
        const bool afterMove = MayUseAfterMove(actor, a, mayMove);
        for (int i = 1; i <= Units::Count(); ++i) {
            Unit& unit = Units::At(i);
            if (unit.Status != UnitStatus::Deployed || !actor.IsAlly(unit) || (given && &unit != given)) continue;
            const int percent = NeedPercent(actor, unit);
            if (percent > threshold) continue;
            const bool reachable =
                afterMove ? IsTargetReachableForAbility(actor, a, unit) : IsTargetWithinAbilityRange(actor, a, unit);
            if (!reachable || !IsAbilityApplicable(actor, a, unit) || unit.IsConditionSatisfied(u"ゾンビ")) continue;
            if (&unit != patient) {
                patient = &unit;
                threshold = percent;
                best = {};
            }
            if (IsBetterRemedy(actor, a, amount, best, unit.MaxHP() - unit.HP())) best = {a, afterMove, amount};
        }
    }
    if (best.a == 0 || !patient) return false;

    if (patient != &actor && best.afterMove) {
        // The checks of the abilities may have laid areas of their own over the move range.
        Map::AreaInSpeed(actor, false);
        WalkWithinReach(actor, *patient, actor.AbilityMaxRange(best.a), moved);
    }
    Commands::SelectedTarget = patient;
    CarryOutAbility(actor, best.a, *patient);
    return true;
}

bool TryMapRecoveryAbility(bool& moved) {
    Commands::SelectedAbility = 0;
    Unit& actor = *Commands::SelectedUnit;
    if (actor.IsConditionSatisfied(u"狂戦士") || !HasHealingAbility(actor, true)) return false;

    const TextView usable = moved ? TextView{u"移動後"} : TextView{u"移動前"};
    int chosen = 0;
    MapHealing choice;
    for (int a = actor.CountAbility(); a >= 1; --a) {
        if (!actor.IsAbilityClassifiedAs(a, u"Ｍ")) continue;
        const std::optional<double> level = HealingLevel(actor, a);
        if (!level || !IsAbilityAvailable(actor, a, usable)) continue;
        const std::optional<MapHealing> aim = AimMapHealing(actor, a, HealingAmount(actor, a, *level));
        if (!aim || aim->coverage.count <= 1 || aim->coverage.sum <= choice.coverage.sum) continue;
        chosen = a;
        choice = *aim;
    }
    if (chosen == 0) return false;

    Commands::SelectedAbility = chosen;
    const std::vector<Unit*> partners = AbilityPartners(actor, chosen);
    Commands::SelectedAbilityName = actor.Ability(chosen).Name;
    ExecuteMapAbility(actor, chosen, choice.x, choice.y, false);
    if (!Qel::IsScenarioFinished && !Qel::IsCanceled) SpendPartnerActions(partners);
    Commands::SelectedPartners.assign(1, nullptr);
    return true;
}

}  // namespace qel::COM
