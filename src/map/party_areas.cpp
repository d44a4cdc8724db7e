/*
 * Marks squares in the shared mask, either those within a distance band around a point or those
 * whose occupant fits a party word. The range form lays the whole band first and then takes out
 * occupants that do not fit, so its empty squares remain marked. The unit form starts from a
 * cleared mask and adds only occupied squares. Both read the occupants from UnitGrid and leave
 * their result in MaskData, where the next call replaces it.
 */
#include "map/party_filter.h"

#include <algorithm>
#include <cstdlib>

#include "map/map_grid.h"
#include "units/unit.h"

namespace qel::Map {

bool StaysInArea(const Unit& unit, PartyWord word, std::initializer_list<Symbol> targetConditions) {
    const Side party = unit.Party();
    switch (word) {
        case PartyWord::Ally:
        case PartyWord::Npc: return IsAllySide(party);
        case PartyWord::EnemyOfAlly:
        // The conditions count only for these two words: a confused ally (混乱) stays under
        // kRangeTargetConditions but not under kMoveActionTargetConditions, which lacks that
        // condition.
        case PartyWord::EnemyOfNpc: return !IsAllySide(party) || unit.HasAnyCondition(targetConditions);
        case PartyWord::Enemy: return party == Side::Enemy;
        case PartyWord::EnemyOfEnemy: return party != Side::Enemy;
        case PartyWord::Neutral: return party == Side::Neutral;
        case PartyWord::EnemyOfNeutral: return party != Side::Neutral;
        // No occupant stays, so only empty squares are left in the area.
        case PartyWord::Space: return false;
        case PartyWord::Any: return true;
    }
    return true;
}

void FilterByParty(int left, int right, int top, int bottom, PartyWord word,
                   std::initializer_list<Symbol> targetConditions) {
    // Every occupant would stay, so the walk over the grid can be skipped.
    if (word == PartyWord::Any) return;
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            const Unit* unit = UnitGrid(x, y);
            // Squares are only taken out here, never added, so the area must be marked before the
            // filter runs.
            if (unit != nullptr && !StaysInArea(*unit, word, targetConditions)) MaskData(x, y) = kOutOfArea;
        }
    }
}

bool IsMarkedForParty(const Unit& unit, PartyWord word) {
    const Side party = unit.Party();
    switch (word) {
        case PartyWord::Ally: return IsAllySide(party);
        case PartyWord::EnemyOfAlly: return !IsAllySide(party);
        case PartyWord::Enemy: return party == Side::Enemy;
        case PartyWord::EnemyOfEnemy: return party != Side::Enemy;
        case PartyWord::Neutral: return party == Side::Neutral;
        case PartyWord::EnemyOfNeutral: return party != Side::Neutral;
        default: return true;
    }
}

void AreaInRange(int x, int y, int maxRange, int minRange, TextView party) {
    ClearMask();
    const int left = std::max(x - maxRange, 1);
    const int right = std::min(x + maxRange, MapWidth);
    const int top = std::max(y - maxRange, 1);
    const int bottom = std::min(y + maxRange, MapHeight);
    for (int i = left; i <= right; ++i) {
        for (int j = top; j <= bottom; ++j) {
            const int distance = std::abs(i - x) + std::abs(j - y);
            // The band is measured in steps, not by the box: around (5, 5) with a range of 2 to 3,
            // (7, 6) at 3 is marked, while (6, 5) at 1 and (8, 8) at 6 are not.
            if (distance >= minRange && distance <= maxRange) MaskData(i, j) = kInArea;
        }
    }
    FilterByParty(left, right, top, bottom, ParsePartyWord(party), kRangeTargetConditions);
    // Set last, so the centre is marked even when minRange is above 0 or the filter has just
    // removed its occupant.
    MaskData(x, y) = kInArea;
}

void AreaWithUnit(TextView party) {
    ClearMask();
    const PartyWord word = ParsePartyWord(party);
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) {
            const Unit* unit = UnitGrid(x, y);
            // The test ignores conditions, so an ally under 魅了 is not marked for EnemyOfAlly.
            if (unit != nullptr && IsMarkedForParty(*unit, word)) MaskData(x, y) = kInArea;
        }
    }
}

}  // namespace qel::Map
