/*
 * Decides by party which occupied squares belong to an area, in two ways. One thins out a mask
 * that is already laid, using a list of conditions that can turn an ally into a target; the other
 * is a plain test of party for marking squares from nothing. Neither looks at empty squares, and
 * both treat Ally and ＮＰＣ units as one side through IsAllySide.
 */
#include "map/party_filter.h"

#include "map/map_grid.h"
#include "units/unit.h"

namespace qel::Map {

bool StaysInArea(const Unit& unit, PartyWord word, std::initializer_list<Symbol> targetConditions) {
    const Side party = unit.Party();
    switch (word) {
        case PartyWord::Ally:
        case PartyWord::Npc: return IsAllySide(party);
        case PartyWord::EnemyOfAlly:
        // The list is searched only for a unit of the allied side; other sides stay without it.
        case PartyWord::EnemyOfNpc: return !IsAllySide(party) || unit.HasAnyCondition(targetConditions);
        case PartyWord::Enemy: return party == Side::Enemy;
        case PartyWord::EnemyOfEnemy: return party != Side::Enemy;
        case PartyWord::Neutral: return party == Side::Neutral;
        case PartyWord::EnemyOfNeutral: return party != Side::Neutral;
        case PartyWord::Space: return false;
        case PartyWord::Any: return true;
    }
    return true;
}

void FilterByParty(int left, int right, int top, int bottom, PartyWord word,
                   std::initializer_list<Symbol> targetConditions) {
    if (word == PartyWord::Any) return;
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            const Unit* unit = UnitGrid(x, y);
            // An empty square keeps whatever the mask held. The bounds are used as given, so the
            // caller clips them to the map.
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
        // Any ends here too, so every unit is marked for it.
        default: return true;
    }
}

}  // namespace qel::Map
