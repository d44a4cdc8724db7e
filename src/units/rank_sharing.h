// Which combined unit shares a rise in rank with the unit that takes part in it.
#pragma once

namespace qel {

class Unit;
class UnitData;

/// The first 合体 of the unit that names a defined unit which is the main one of several (three
/// words) or one that lasts (any other count); its parts rise in rank together. Null when none.
const UnitData* RankSharingCombination(const Unit& unit);

}  // namespace qel
