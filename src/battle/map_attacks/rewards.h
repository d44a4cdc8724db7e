// What the player's side earns from a map attack: experience for every enemy hit or destroyed,
// for the partners too, money for every enemy destroyed, and one report of it all.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;

/// The main pilot and the funds as they stood before the first exchange, for the report.
struct RewardSnapshot {
    struct Skill {
        Text name;
        double baseLevel = 0;
        Text shownName;
    };
    bool hasPilot = false;
    int level = 0;
    std::vector<Text> specialPowers;
    std::vector<Skill> skills;
    int money = 0;
};
RewardSnapshot TakeRewardSnapshot(Unit& user);

/// Pays for the targets (each taken in its current form) and reports; answers the money paid for
/// the last enemy destroyed, 0 when none was. A level-up event that ends the stage leaves
/// `Qel::IsScenarioFinished` set, and the caller stops.
int GiveMapAttackRewards(Unit& user, const std::vector<Unit*>& targets, const std::vector<Unit*>& partners,
                         const RewardSnapshot& before);

/// Half the value of a destroyed unit, raised by "獲得資金増加" and the crew's "資金獲得".
int MoneyForDestroying(Unit& user, Unit& destroyed);

}  // namespace qel
