// Which occupied squares an area keeps for the kind of unit it is meant for.
#pragma once

#include <initializer_list>

#include "base/symbol.h"
#include "base/text.h"
#include "map/area_shapes.h"

namespace qel {

class Unit;

namespace Map {

/// The conditions under which an allied unit still counts as a target of the enemy's areas.
inline constexpr std::initializer_list<Symbol> kRangeTargetConditions = {u"暴走", u"魅了", u"混乱", u"憑依", u"睡眠"};
inline constexpr std::initializer_list<Symbol> kMoveActionTargetConditions = {u"暴走", u"魅了", u"憑依"};

/// Whether an occupied square stays in an area meant for `word`.
bool StaysInArea(const Unit& unit, PartyWord word, std::initializer_list<Symbol> targetConditions);
/// Removes from the mask, within the columns and rows given, the occupied squares that do not stay.
void FilterByParty(int left, int right, int top, int bottom, PartyWord word,
                   std::initializer_list<Symbol> targetConditions);
/// Whether AreaWithUnit marks the unit's square.
bool IsMarkedForParty(const Unit& unit, PartyWord word);

}  // namespace Map
}  // namespace qel
